/*
 * Exercises the TAPAP form inside a form set: which boxes a nested copy may use, the findings on
 * related entities, signature and period, and the trip through XML. A test makes a fresh set, adds
 * the form for a person, types values, recalculates and reads values or finding texts back. Two
 * recalculations are in play: after PrzeliczBezSprawdzaniaWszystkiego some findings must still be
 * missing, and Przelicz(z, true) brings them out. The last two tests take in three other statement
 * classes that share a set with this form.
 */
#include "stmta_fixture.h"

#include "calc/y2022/capital-foreign/apap.h"
#include "calc/y2022/capital-foreign/pittp.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/identification_data.h"
#include "test_kit.h"

namespace test_apap {

using namespace stmta_test;

namespace {

using Apap = Stmta;

// This finding sits on the first entity's name box but speaks for the whole array, so
// RelatedEntities reads it there even when the typing was done in the second entity.
const QString kBrakPodmiotu = QStringLiteral(
    "Nie podano informacji o żadnym podmiocie powiązanym, którego dotyczy uprzednie porozumienie cenowe.");

} // namespace

// The owner has 23 children and the nested form 22, because the nested one makes no footer node:
// its IdDaneDoStopk is the owner's pointer.
TEST_F(Apap, NestedFormHasNoFooterAndOnlyItsOwnBoxesEnabled) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TAPAP>(z, "TAPAP");
    EXPECT_EQ(f->ChildCount(), 23);
    EXPECT_TRUE(f->APAP_CzymJestem->Glowny->GetValue());
    TAPAP* p = f->APAPy->AddAPAP();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetCaption(), "APA-P");
    EXPECT_EQ(p->ChildCount(), 22);
    EXPECT_TRUE(p->APAP_CzymJestem->Zalacznik->GetValue());
    EXPECT_EQ(p->IdDaneDoStopk, f->IdDaneDoStopk);
    // These boxes belong to the owner, so the nested form has them off, while its identifier and
    // entity boxes stay open. The same number box is enabled on the owner, so nesting decides
    // this, not the class.
    EXPECT_FALSE(p->APAP_NumerUprzPorozCenow->GetEnabled());
    EXPECT_FALSE(p->CelZlozenia->KorektaZeznania->GetEnabled());
    EXPECT_FALSE(p->DaneIdentyfikacyjne->Nazwisko->GetEnabled());
    EXPECT_FALSE(p->APAP_RodzajPorozum->GetItems(2)->GetEnabled());
    EXPECT_TRUE(p->DaneIdentyfikacyjne->NrIdent->GetEnabled());
    EXPECT_TRUE(p->APAP_PodmPowiaz[1]->Kraj->GetEnabled());
    EXPECT_TRUE(f->APAP_NumerUprzPorozCenow->GetEnabled());
    // Nesting ends at one level: the list inside a nested form hands back null, so a caller must
    // test the result.
    EXPECT_EQ(p->APAPy->AddAPAP(), nullptr);
    // Clearing the whole form keeps the marker.
    p->SetDeepEmpty(true);
    EXPECT_TRUE(p->APAP_CzymJestem->Zalacznik->GetValue());
}

TEST_F(Apap, RelatedEntities) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TAPAP>(z, "TAPAP");
    TAPAP_PodmPowiaz* s1 = f->APAP_PodmPowiaz[0];
    TAPAP_PodmPowiaz* s2 = f->APAP_PodmPowiaz[1];
    Przelicz(z, true);
    EXPECT_TRUE(MaTekst(s1->APAP_NazwaPelnaNazwisko, kBrakPodmiotu));
    // With no entity typed, the one overall finding is enough; the box's own finding waits until
    // that entity has some data.
    EXPECT_FALSE(MaTekst(s1->APAP_NazwaPelnaNazwisko, QStringLiteral("Nie podano nazwy pełnej / nazwiska.")));
    // One filled box makes the entity count as begun: the overall finding goes, and the missing
    // name and country are reported on this entity.
    s2->KodPocztowy->SetValue(QStringLiteral("1234"));
    Przelicz(z, true);
    EXPECT_FALSE(MaTekst(s1->APAP_NazwaPelnaNazwisko, kBrakPodmiotu));
    EXPECT_TRUE(MaTekst(s2->APAP_NazwaPelnaNazwisko, QStringLiteral("Nie podano nazwy pełnej / nazwiska.")));
    EXPECT_TRUE(MaTekst(s2->Kraj, QStringLiteral("Nie podano kraju.")));
    // "1234" is too short for a Polish postcode, yet while the country is empty neither the code
    // nor the voivodeship is judged.
    EXPECT_FALSE(MaTekst(s2->KodPocztowy, QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
    EXPECT_FALSE(MaTekst(s2->Wojewodztwo, QStringLiteral("Nie podano województwa.")));

    // The country is matched without regard to letter case. The same "1234" that passed above now
    // draws the postcode finding.
    for (const char* kraj : {"polska", "POLSKA", "Polska"}) {
        s2->Kraj->SetValue(QString::fromLatin1(kraj));
        Przelicz(z, true);
        EXPECT_TRUE(MaTekst(s2->Wojewodztwo, QStringLiteral("Nie podano województwa."))) << kraj;
        EXPECT_TRUE(MaTekst(s2->Powiat, QStringLiteral("Nie podano powiatu.")));
        EXPECT_TRUE(MaTekst(s2->Gmina, QStringLiteral("Nie podano gminy.")));
        EXPECT_TRUE(MaTekst(s2->KodPocztowy, QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
    }
    s2->Kraj->SetValue(QStringLiteral("Niemcy"));
    Przelicz(z, true);
    EXPECT_FALSE(MaTekst(s2->Gmina, QStringLiteral("Nie podano gminy.")));

    // A NIP and a foreign number together.
    s2->APAP_IdentPodatkNIP->SetValue(QStringLiteral("5260250274"));
    s2->APAP_NrIdentPodmZagranicz->SetValue(QStringLiteral("X1"));
    s2->APAP_RodzNumerIdent->SetValue(QStringLiteral("TIN"));
    s2->APAP_KrajWydanNumerIdent->SetValue(QStringLiteral("DE"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The clash shows in two steps: kind and issuing country get one finding each here, the number
    // box stays silent until the check-all run.
    EXPECT_EQ(Teksty(s2->APAP_RodzNumerIdent).size(), 1);
    EXPECT_EQ(Teksty(s2->APAP_KrajWydanNumerIdent).size(), 1);
    EXPECT_TRUE(Teksty(s2->APAP_NrIdentPodmZagranicz).isEmpty());
    Przelicz(z, true);
    EXPECT_EQ(Teksty(s2->APAP_NrIdentPodmZagranicz).size(), 1);
}

TEST_F(Apap, SignatureAndPeriod) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TAPAP>(z, "TAPAP");
    f->APAP_PodpisPodatnika->SetValue(QStringLiteral("Jan"));
    // The end value, 44000, is below the start, 45000, so the period runs backwards. The plain
    // calculation lets it pass.
    f->APAP_OkresObowUprzPorozCenowOd->SetValue(45000.0);
    f->APAP_OkresObowUprzPorozCenowDo->SetValue(44000.0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(
        MaTekst(f->APAP_PodpisPodatnika,
                QStringLiteral("Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis.")));
    EXPECT_TRUE(Teksty(f->APAP_OkresObowUprzPorozCenowDo).isEmpty());
    Przelicz(z, true);
    EXPECT_EQ(Teksty(f->APAP_OkresObowUprzPorozCenowDo).size(), 1);
    EXPECT_EQ(Teksty(f->APAP_RodzajPorozum->GetItems(0)),
              QStringList{QStringLiteral("Nie zaznaczono rodzaju porozumienia.")});
}

TEST_F(Apap, SavesAndLoadsWithOneNestedForm) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TAPAP>(z, "TAPAP");
    f->APAP_NumerUprzPorozCenow->SetValue(QStringLiteral("APA/1/2022"));
    TAPAP* p = f->APAPy->AddAPAP();
    p->APAP_PodmPowiaz[0]->APAP_NazwaPelnaNazwisko->SetValue(QStringLiteral("Spółka B"));
    // Slot 1 is filled and slot 0 left blank, so a load that closed up the gap would fail the
    // check below.
    p->APAP_IndywidInform[1]->APAP_TrescInform->SetValue(QStringLiteral("treść"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    auto* g = dynamic_cast<TAPAP*>(k->FindFormKogo(QStringLiteral("TAPAP"), kdPod));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->APAPy->Count(), 1);
    auto* p2 = static_cast<TAPAP*>(g->APAPy->GetItem(0));
    EXPECT_EQ(p2->ID(), p->ID());
    EXPECT_TRUE(p2->Zagniezdzony());
    EXPECT_EQ(g->APAP_NumerUprzPorozCenow->GetValue(), "APA/1/2022");
    EXPECT_EQ(p2->APAP_PodmPowiaz[0]->APAP_NazwaPelnaNazwisko->GetValue(), "Spółka B");
    EXPECT_EQ(p2->APAP_IndywidInform[1]->APAP_TrescInform->GetValue(), "treść");
    EXPECT_FALSE(p2->APAP_NumerUprzPorozCenow->GetEnabled());
    EXPECT_TRUE(Xml(k) == Xml(z));
}

TEST_F(Apap, FormsBeyondTheLimitAndUnderANestedFormAreRefusedAndReported) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TAPAP>(z, "TAPAP");
    f->APAPy->AddAPAP();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    pugi::xml_node glowny = doc.document_element().child("TAPAP");
    pugi::xml_node pierwszy = glowny.select_node("descendant::TAPAP").node();
    ASSERT_TRUE(pierwszy);
    // The saved person of a nested form is not read: it is its owner's.
    pierwszy.attribute("kogodata") = "kdMal";
    // The inner copy goes in before the loop, so the copies made there carry one too. With kLimit
    // at 99 the document ends with 1 + 99 = 100 nested forms, each holding a deeper one.
    pierwszy.last_child().append_copy(pierwszy);
    for (int i = 0; i < TAPAPy::kLimit; ++i)
        pierwszy.parent().append_copy(pierwszy);
    TZestawFormularzy* k = Zestaw();
    k->LoadFromNode(doc.document_element());
    auto* g = dynamic_cast<TAPAP*>(k->FindFormKogo(QStringLiteral("TAPAP"), kdPod));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->APAPy->Count(), 99);
    EXPECT_EQ(static_cast<TAPAP*>(g->APAPy->GetItem(0))->GetKogoDane(), kdPod);
    QStringList powody;
    for (const TOdrzuconyElement& o : k->OdrzuconeFormularze())
        powody << o.Powod;
    EXPECT_EQ(
        powody.count(QStringLiteral("Do informacji APA-P można dołączyć najwyżej 99 formularzy APA-P.")), 1);
    EXPECT_EQ(powody.count(QStringLiteral("Do formularza APA-P nie dołącza się kolejnych formularzy APA-P.")),
              99);
    // One refusal is for the hundredth form and 99 are for the deeper forms of those accepted. The
    // refused form's own inner copy adds no entry, or there would be 101.
    EXPECT_EQ(powody.size(), 100);
}

TEST_F(Apap, EveryFormIsMadeForAPerson) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    for (const char* k : {"TPITRB", "TPITCSR", "TPITTPNew", "TAPAP"}) {
        // The class is looked up by its text name, so ClassName is checked too: a name registered
        // to another class would still give a pointer.
        TFormularzKogoData* f = z->AddForm(QString::fromLatin1(k), kdMal);
        ASSERT_NE(f, nullptr) << k;
        EXPECT_EQ(f->ClassName(), QString::fromLatin1(k));
        EXPECT_EQ(f->GetKogoDane(), kdMal);
    }
}

TEST_F(Apap, AllFourStatementsOfAPersonSaveAndLoadTogether) {
    TZestawFormularzy* z = Zestaw();
    Dodaj<TFormularzKogoData>(z, "TPITRB");
    Dodaj<TFormularzKogoData>(z, "TPITCSR");
    auto* tp = Dodaj<TPITTPNew>(z, "TPITTPNew");
    tp->RycoTPNew->AddPITTPNew();
    auto* ap = Dodaj<TAPAP>(z, "TAPAP");
    ap->APAPy->AddAPAP();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    // The two nested forms are not counted here: they belong to their owners' lists, not to the
    // set.
    EXPECT_EQ(k->FormCount(), 4);
    EXPECT_TRUE(Xml(k) == Xml(z));
}

} // namespace test_apap
