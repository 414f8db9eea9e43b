/*
 * Drives TPITTPNew reports inside a form set and checks numbering, the cap on nested reports,
 * findings on rows and questions, the attached ORD-ZU statement, and saving and loading. The main
 * report comes from Dodaj, and further ones are nested through its RycoTPNew list, which answers
 * null when it refuses. Findings are read after a recalculation, either
 * PrzeliczBezSprawdzaniaWszystkiego or Przelicz(z, true), and the choice matters because missing
 * data is reported only in check-all mode. The later steps of a test build on the values set by
 * the earlier ones, so their order has to stay.
 */
#include "stmta_fixture.h"

#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pittp.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "test_kit.h"

namespace test_pittp {

using namespace stmta_test;

namespace {

using PitTp = Stmta;

// Elements named pName under pNode, depth first.
QList<pugi::xml_node> Elementy(pugi::xml_node pNode, const char* pName) {
    // The descendant axis leaves pNode itself out and yields document order, so a report comes
    // before the reports nested in it. The list holds handles into the document, which must
    // therefore outlive it.
    QList<pugi::xml_node> l;
    for (const pugi::xpath_node& n : pNode.select_nodes((std::string("descendant::") + pName).c_str()))
        l << n.node();
    return l;
}

} // namespace

// A report standing alone has an empty number box. The first nested report makes the main one
// "(1)", and nested ones follow in the order they were added.
TEST_F(PitTp, NestedReportsAreNumbered) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITTPNew>(z, "TPITTPNew");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The main report has no caption of its own; a nested one is labelled "PIT-TP". The same class
    // serves both roles, and CzymJestemWStosDoPITTP tells them apart.
    EXPECT_TRUE(f->GetCaption().isEmpty());
    EXPECT_TRUE(f->CzymJestemWStosDoPITTP->Glowny->GetValue());
    EXPECT_FALSE(f->Zagniezdzony());
    EXPECT_TRUE(f->PITTPNew_DaneIdentyfPodmNr->GetEmpty());
    TPITTPNew* a = f->RycoTPNew->AddPITTPNew();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCaption(), "PIT-TP");
    EXPECT_TRUE(a->CzymJestemWStosDoPITTP->Zalacznik->GetValue());
    // The number boxes are read after a fresh calculation, since adding a report also changes what
    // the main one shows: from empty to "(1)".
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITTPNew_DaneIdentyfPodmNr->GetValue(), "(1)");
    EXPECT_EQ(a->PITTPNew_DaneIdentyfPodmNr->GetValue(), "(2)");
    TPITTPNew* b = f->RycoTPNew->AddPITTPNew();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(b->PITTPNew_DaneIdentyfPodmNr->GetValue(), "(3)");
    // A nested report takes no reports of its own.
    EXPECT_EQ(a->RycoTPNew->AddPITTPNew(), nullptr);
    // The refusal leaves its reason on the list that was asked, here the one of the nested report,
    // not on the main report's list.
    EXPECT_EQ(a->RycoTPNew->LastErrorMessage(),
              "Do dalszego podmiotu PIT-TP nie dołącza się kolejnych formularzy PIT-TP.");
}

// Fills the list to its limit and asks for one more. Together with the main report that makes 999
// reports.
TEST_F(PitTp, AtMost998NestedReports) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITTPNew>(z, "TPITTPNew");
    for (int i = 0; i < TRycoTPNew::kLimit; ++i)
        ASSERT_NE(f->RycoTPNew->AddPITTPNew(), nullptr);
    // A refused add returns null, sets LastError() to 2 and leaves the count alone, so callers
    // have to test the pointer before using it.
    EXPECT_EQ(f->RycoTPNew->AddPITTPNew(), nullptr);
    EXPECT_EQ(f->RycoTPNew->LastError(), 2);
    // The literal pins the value of kLimit: changing the constant passes the loop above but fails
    // here.
    EXPECT_EQ(f->RycoTPNew->Count(), 998);
}

// Works through one report in stages, with the findings counted per box, so a box that gains a
// second message fails the test as well.
TEST_F(PitTp, QuestionsAndRows) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITTPNew>(z, "TPITTPNew");
    // A row with only the country codes: three findings in check-all mode, none otherwise.
    f->PITTPNew_SprzedTowar->KodyPanstw->SetValue(QStringLiteral("DE"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(f->PITTPNew_SprzedTowar->Wartosc->OdPolDo10).isEmpty());
    Przelicz(z, true);
    EXPECT_EQ(Teksty(f->PITTPNew_SprzedTowar->Wartosc->OdPolDo10).size(), 1);
    // A missing answer to a yes/no question is reported on its Tak box, which is why the finding
    // is looked up there and not on the question node.
    EXPECT_EQ(Teksty(f->PITTPNew_SprzedTowar->WylacznieZPowiazanymi->Tak).size(), 1);
    EXPECT_TRUE(
        MaTekst(f->PITTPNew_SprzedTowar->ProcUdzial,
                QStringLiteral("Nie podano procentowego udziału w przychodach, pomimo podania innych danych "
                               "dotyczących tego samego rodzaju transakcji / innych zdarzeń.")));
    // The filled box has nothing to report, and neither has the untouched NabycTowar row: a gap
    // counts only in a row that already holds some data.
    EXPECT_TRUE(Teksty(f->PITTPNew_SprzedTowar->KodyPanstw).isEmpty());
    EXPECT_TRUE(Teksty(f->PITTPNew_NabycTowar->Wartosc->OdPolDo10).isEmpty());

    // Compensation questions follow the restructuring question.
    f->PITTPNew_ZmianWFunkcjachRyzykachAktywach->Nie->SetValue(true);
    // An answer is given here although the question it depends on says no, which is an error even
    // outside check-all mode.
    f->PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(
        MaTekst(f->PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz->Tak,
                QStringLiteral("Niepotrzebnie określono odpowiedź na pytanie w poz. %1, ponieważ w poz. %2 "
                               "nie zaznaczono \"tak\".")
                    .arg(f->PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz->NumerPola(),
                         f->PITTPNew_ZmianWFunkcjachRyzykachAktywach->NumerPola())));
    // The answer is emptied so that all four compensation questions stand unanswered when the
    // restructuring question turns to yes.
    f->PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz->SetEmpty(true);
    f->PITTPNew_ZmianWFunkcjachRyzykachAktywach->Tak->SetValue(true);
    Przelicz(z, true);
    // With the restructuring answered yes, each of the four becomes required and gets exactly one
    // finding in check-all mode.
    for (TPITTPNew_TakNie* r : {f->PITTPNew_RekompPieniezZaPrzenNaRzeczPodmPowiaz,
                                f->PITTPNew_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz,
                                f->PITTPNew_RekompPieniezZaPrzejeteOdPodmPowiaz,
                                f->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz})
        EXPECT_EQ(Teksty(r->Tak).size(), 1);

    // The entity count has three digits.
    const QString dlugi =
        QStringLiteral("W poz. %1 tekst jest zbyt długi. Maksymalna długość tekstu to 3 zn.")
            .arg(f->PITTPNew_LacznaLiczbaPodmiot->NumerPola());
    // Both sides of the length limit are tried: 999 has three digits and passes, 1000 has four and
    // is reported.
    f->PITTPNew_LacznaLiczbaPodmiot->SetValue(999);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(MaTekst(f->PITTPNew_LacznaLiczbaPodmiot, dlugi));
    f->PITTPNew_LacznaLiczbaPodmiot->SetValue(1000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(MaTekst(f->PITTPNew_LacznaLiczbaPodmiot, dlugi));

    // The share keeps its decimals.
    f->PITTPNew_NabycTowar->ProcUdzial->SetValue(12.345L);
    // The value is set as a long double and compared as a double, so the comparison allows a small
    // tolerance.
    EXPECT_NEAR(static_cast<double>(f->PITTPNew_NabycTowar->ProcUdzial->GetValue()), 12.345, 1e-9);
    // The format "0" does not round the stored value: 12.345 was read back whole just above.
    EXPECT_EQ(f->PITTPNew_NabycTowar->ProcUdzial->OutputFormat(), "0");
}

// Takes one report with an ORD-ZU attached through three states of its purpose: none chosen, an
// ordinary filing and a correction. The message about the statement belongs to the second state
// only.
TEST_F(PitTp, StatementOnAFiling) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITTPNew>(z, "TPITTPNew");
    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    const QString t =
        QStringLiteral("Załączono ORD-ZU, a nie określono korekty jako celu złożenia sprawozdania.");
    Przelicz(z, true);
    EXPECT_TRUE(MaTekst(f->PITTPNew_CelZlozeniaSprawozdania->ZlozenieZeznania,
                        QStringLiteral("Nie podano celu złożenia sprawozdania.")));
    // While no purpose is chosen, that gap alone is reported, so the user does not get two
    // messages about the same choice.
    EXPECT_FALSE(MaTekst(f->PITTPNew_CelZlozeniaSprawozdania->ZlozenieZeznania, t));
    f->PITTPNew_CelZlozeniaSprawozdania->ZlozenieZeznania->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(MaTekst(f->PITTPNew_CelZlozeniaSprawozdania->ZlozenieZeznania, t));
    f->PITTPNew_CelZlozeniaSprawozdania->KorektaZeznania->SetValue(true);
    Przelicz(z, true);
    EXPECT_FALSE(MaTekst(f->PITTPNew_CelZlozeniaSprawozdania->KorektaZeznania, t));
}

TEST_F(PitTp, SavesAndLoadsWithTwoNestedReports) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITTPNew>(z, "TPITTPNew");
    f->PITTPNew_NazwaPelna->SetValue(QStringLiteral("Główny"));
    TPITTPNew* a = f->RycoTPNew->AddPITTPNew();
    TPITTPNew* b = f->RycoTPNew->AddPITTPNew();
    a->PITTPNew_NazwaPelna->SetValue(QStringLiteral("Drugi"));
    b->PITTPNew_NazwaPelna->SetValue(QStringLiteral("Trzeci"));
    b->PITTPNew_WyplWynUslug->ProcUdzial->SetValue(7.5L);
    // Made in document order, so the loaded nodes keep their numbers.
    ASSERT_NE(b->ORDZUy->AddORDZU(), nullptr);
    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    // Calculated before the copy is made, so that the number boxes, such as "(3)" on the last
    // report, are filled when the set is saved.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    // The nested reports share the class of the main one, so the lookup has to return the outer
    // report; the two items counted below confirm it did.
    auto* g = dynamic_cast<TPITTPNew*>(k->FindFormKogo(QStringLiteral("TPITTPNew"), kdPod));
    ASSERT_NE(g, nullptr);
    // Stops the test when an item is missing, because both are fetched by index and cast without a
    // check.
    ASSERT_EQ(g->RycoTPNew->Count(), 2);
    auto* a2 = static_cast<TPITTPNew*>(g->RycoTPNew->GetItem(0));
    auto* b2 = static_cast<TPITTPNew*>(g->RycoTPNew->GetItem(1));
    EXPECT_EQ(a2->ID(), a->ID());
    EXPECT_EQ(b2->ID(), b->ID());
    EXPECT_EQ(g->PITTPNew_NazwaPelna->GetValue(), "Główny");
    EXPECT_EQ(a2->PITTPNew_NazwaPelna->GetValue(), "Drugi");
    EXPECT_EQ(b2->PITTPNew_NazwaPelna->GetValue(), "Trzeci");
    EXPECT_TRUE(b2->CzymJestemWStosDoPITTP->Zalacznik->GetValue());
    EXPECT_EQ(b2->PITTPNew_DaneIdentyfPodmNr->GetValue(), "(3)");
    EXPECT_NEAR(static_cast<double>(b2->PITTPNew_WyplWynUslug->ProcUdzial->GetValue()), 7.5, 1e-9);
    // Each statement stays with its own report.
    EXPECT_EQ(g->ORDZUy->Count(), 1);
    // The zero matters as much as the ones: it shows that the statement of the third report did
    // not slide to its neighbour.
    EXPECT_EQ(a2->ORDZUy->Count(), 0);
    EXPECT_EQ(b2->ORDZUy->Count(), 1);
    // Comparing the whole documents also covers the boxes that are not checked one by one above.
    EXPECT_TRUE(Xml(k) == Xml(z));
}

// The add method refuses both kinds of surplus report, so the excess is built directly in the
// saved XML and then loaded into a fresh set.
TEST_F(PitTp, ReportsBeyondTheLimitAndUnderANestedReportAreRefusedAndReported) {
    TZestawFormularzy* z = Zestaw();
    auto* f = Dodaj<TPITTPNew>(z, "TPITTPNew");
    f->RycoTPNew->AddPITTPNew();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    QList<pugi::xml_node> zagn = Elementy(doc.document_element(), "TPITTPNew");
    // One main and one nested report are expected; document order makes the main one zagn[0].
    ASSERT_EQ(zagn.size(), 2);
    // The inner copy goes in before the siblings are made, so every sibling carries one nested
    // report of its own.
    pugi::xml_node glowny = zagn[0], pierwszy = zagn[1];
    // A nested report holding a nested report.
    pierwszy.first_child().append_copy(pierwszy);
    // One over the limit.
    for (int i = 1; i < TRycoTPNew::kLimit + 1; ++i)
        pierwszy.parent().append_copy(pierwszy);
    // 999 reports directly under the main one, each holding one more, make 1998 elements.
    ASSERT_EQ(glowny.select_nodes("descendant::TPITTPNew").size(),
              static_cast<size_t>(TRycoTPNew::kLimit + 1 + 999));

    TZestawFormularzy* k = Zestaw();
    k->LoadFromNode(doc.document_element());
    auto* g = dynamic_cast<TPITTPNew*>(k->FindFormKogo(QStringLiteral("TPITTPNew"), kdPod));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->RycoTPNew->Count(), TRycoTPNew::kLimit);
    int pelna = 0, zagniezdzone = 0;
    for (const TOdrzuconyElement& o : k->OdrzuconeFormularze()) {
        EXPECT_EQ(o.Klasa, "TPITTPNew");
        // Both kinds of refusal share the code 2, so only the text of the reason tells them apart.
        EXPECT_EQ(o.Kod, 2);
        if (o.Powod == QStringLiteral("Sprawozdanie PIT/TP może objąć najwyżej 998 dalszych podmiotów."))
            ++pelna;
        else if (o.Powod ==
                 QStringLiteral("Do dalszego podmiotu PIT-TP nie dołącza się kolejnych formularzy PIT-TP."))
            ++zagniezdzone;
    }
    EXPECT_EQ(pelna, 1);
    // Each of the 998 accepted reports refuses the one inside it. The 999th is refused as a whole,
    // so its inner report gets no entry and the total is 999, not 1000.
    EXPECT_EQ(zagniezdzone, TRycoTPNew::kLimit);
    // The sum fails if some entry carries a reason that matched neither text.
    EXPECT_EQ(k->OdrzuconeFormularze().size(), pelna + zagniezdzone);
}

} // namespace test_pittp
