/*
 * Tests the TPIT16A form: its child order and captions, the filing or correction choice that
 * follows attached ORD-ZU annexes, the checks on monthly amounts and signature, and the refusal of
 * annexes on load. Each test starts from a new set holding one such form, built by the fixture. A
 * test fills boxes, runs Przelicz and only then reads calculated values and messages, since both
 * are brought up to date by the recalculation. The last test goes through the set's XML and
 * changes the form registry, which outlives a single set.
 */
#include "info_fixture_8c.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/info-pit36l/pit16a.h"

namespace test_pit16a {

using namespace info8c_test;
using Ex2022::UPIT16A::TPIT16A;

namespace {

class PIT16A : public InfoSuite {
protected:
    // The fatal assertion matters here: when SetUp fails fatally, GoogleTest skips the test body,
    // so no test dereferences a null F.
    void SetUp() override {
        Z = Zestaw();
        F = Dodaj<TPIT16A>(Z, "TPIT16A");
        ASSERT_NE(F, nullptr);
    }
    TEnumItem* Zlozenie() { return F->PIT16A_CelZlozeniaFormularza->ZlozenieZeznania; }
    TEnumItem* Korekta() { return F->PIT16A_CelZlozeniaFormularza->KorektaZeznania; }
    // Not a plain getter: each call tries to attach another annex. On refusal it returns null and
    // prints the container's last error, and as the check here is non-fatal, callers assert the
    // result themselves.
    TORDZU* ORDZU() {
        auto* a = dynamic_cast<TORDZU*>(F->AddORDZU());
        EXPECT_NE(a, nullptr) << F->ORDZUy->LastErrorMessage().toStdString();
        return a;
    }
    TZestawFormularzy* Z = nullptr;
    TPIT16A* F = nullptr;
};

TEST_F(PIT16A, TreeCaptionsAndIdentification) {
    EXPECT_EQ(F->GetCaption(), QStringLiteral("PIT-16A"));
    EXPECT_EQ(F->GetVersion(), QStringLiteral("9"));
    // Fatal because the reads below go up to index 32, the last of 33 children. The paid amounts
    // start at 5 and the deducted ones at 17, twelve places later, which matches monthly boxes
    // indexed 0 (I) to 11 (XII).
    ASSERT_EQ(F->ChildCount(), 33);
    EXPECT_EQ(F->GetChilds(1)->ClassName(), QStringLiteral("TPIT16A_Rok"));
    EXPECT_EQ(F->GetChilds(5)->ClassName(), QStringLiteral("TPIT16A_ZaplaconaKwotaSkladki"));
    EXPECT_EQ(F->GetChilds(17)->ClassName(), QStringLiteral("TPIT16A_OdliczonaKwotaSkladki"));
    EXPECT_EQ(F->GetChilds(31), F->ORDZUy);
    EXPECT_EQ(F->GetChilds(32)->ClassName(), QStringLiteral("TIdDaneDoStopk"));
    EXPECT_EQ(F->ZaplaconaKwotaSkladki[0]->GetCaption(), QStringLiteral("Zapłacona składka I"));
    EXPECT_EQ(F->OdliczonaKwotaSkladki[11]->GetCaption(), QStringLiteral("Odliczona składka XII"));
    EXPECT_EQ(Zlozenie()->GetCaption(), QStringLiteral("Złożenie deklaracji"));
    EXPECT_EQ(Korekta()->GetCaption(), QStringLiteral("Korekta deklaracji"));
    auto* dane =
        dynamic_cast<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej*>(F->DaneIdentyfikacyjne);
    ASSERT_NE(dane, nullptr);
    // The form identifies the taxpayer by NIP alone, so the PESEL choice is off and the number box
    // carries the NIP caption.
    EXPECT_FALSE(dane->NrIdent->PESELEnabled());
    EXPECT_TRUE(dane->NrIdent->NIPEnabled());
    EXPECT_EQ(dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetCaption(),
              QStringLiteral("Identyfikator podatkowy NIP"));
}

TEST_F(PIT16A, PurposeFollowsTheOrdZuAnnexes) {
    F->SetIsCheckAllErrors(true);
    Przelicz(F);
    EXPECT_FALSE(F->PIT16A_CelZlozeniaFormularza->GetIsResultField());
    EXPECT_EQ(Waga(Zlozenie(), QStringLiteral("Nie podano celu złożenia formularza.")), errLow);
    EXPECT_EQ(Waga(F->PIT16A_US, QStringLiteral("Nie podano urzędu")), errLow);
    Zlozenie()->SetValue(true);
    Przelicz(F);
    EXPECT_FALSE(F->IsKorekta());
    // The call itself attaches the annex. The correction state does not follow until the next
    // recalculation, which then also clears the first-filing box ticked above.
    ASSERT_NE(ORDZU(), nullptr);
    EXPECT_EQ(F->LiczbaORDZU(), 1);
    Przelicz(F);
    EXPECT_TRUE(F->IsKorekta());
    EXPECT_FALSE(Zlozenie()->GetValue());
    // the user's first filing held against the calculation is reported
    Zlozenie()->SetCalcLockByUser(true);
    // With both boxes locked, the recalculation leaves the user's choice alone. The annex is still
    // attached, so the contradiction shows up as a message instead of a silent switch to
    // correction.
    Korekta()->SetCalcLockByUser(true);
    Zlozenie()->SetValue(true);
    Przelicz(F);
    EXPECT_FALSE(F->IsKorekta());
    EXPECT_EQ(Waga(Zlozenie(), QStringLiteral("Załączono ORD-ZU, a nie określono korekty")), errLow);
}

TEST_F(PIT16A, MonthlyAmountsAndSignature) {
    // One grosz below zero is the nearest failing amount, and the 0 in the other box is the
    // boundary that must pass without an error. Index 3 is the fourth month.
    F->ZaplaconaKwotaSkladki[3]->SetValue(Zl(-0.01));
    F->OdliczonaKwotaSkladki[3]->SetValue(Zl(0));
    F->PIT16A_PodpisPodatnika->SetValue(QStringLiteral("Jan"));
    Przelicz(F);
    // The negative amount is reported but kept as entered, not reset to zero.
    EXPECT_EQ(Kw(F->ZaplaconaKwotaSkladki[3]), -0.01);
    EXPECT_EQ(Waga(F->ZaplaconaKwotaSkladki[3], QStringLiteral("Kwota nie może być ujemna.")), errMid);
    EXPECT_EQ(F->OdliczonaKwotaSkladki[3]->ErrorCount(), 0);
    EXPECT_EQ(Waga(F->PIT16A_PodpisPodatnika, QStringLiteral("własnoręczny podpis")), errMid);
}

TEST_F(PIT16A, OneStatementPerDeclarationAndRefusedAnnexesReported) {
    ASSERT_NE(ORDZU(), nullptr);
    // A declaration, like a return, holds one statement of reasons.
    EXPECT_EQ(F->AddORDZU(), nullptr);
    EXPECT_EQ(F->ORDZUy->LastError(), 2);
    EXPECT_EQ(F->LiczbaORDZU(), 1);
    pugi::xml_document doc;
    Z->SaveToDocument(doc);
    // A crafted file with a second statement: the first loads, the second is refused and reported.
    pugi::xml_node el =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TORDZU"; });
    ASSERT_TRUE(el);
    // The copy lands beside the original under the same parent, so the loader meets two annexes
    // where the form accepts one.
    el.parent().append_copy(el);
    TZestawFormularzy* kopia = Zestaw();
    kopia->LoadFromNode(doc.document_element());
    auto* f = dynamic_cast<TPIT16A*>(kopia->FormAt(0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LiczbaORDZU(), 1);
    ASSERT_EQ(f->OdrzuconeZalaczniki().size(), 1);
    EXPECT_EQ(f->OdrzuconeZalaczniki()[0].Klasa, QStringLiteral("TORDZU"));
    // The same code 2 as for the direct second AddORDZU above, so loading and adding by hand
    // report the limit alike.
    EXPECT_EQ(f->OdrzuconeZalaczniki()[0].Kod, 2);
    // Without the annex class every saved statement is refused with the unknown-kind code.
    TFormRegistry::Unregister(QStringLiteral("TORDZU"));
    EXPECT_EQ(f->AddORDZU(), nullptr);
    TZestawFormularzy* bez = Zestaw();
    bez->LoadFromNode(doc.document_element());
    // Registered again straight after the load and before the assertions below, because a fatal
    // one would leave the test early and later tests would lack the class.
    RejestrujKlasyORDZU();
    auto* g = dynamic_cast<TPIT16A*>(bez->FormAt(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->LiczbaORDZU(), 0);
    // The document still holds both statements. With the class unregistered neither loads, so the
    // list has two entries and the count is 0.
    ASSERT_EQ(g->OdrzuconeZalaczniki().size(), 2);
    EXPECT_EQ(g->OdrzuconeZalaczniki()[1].Kod, 4);
}

} // namespace

} // namespace test_pit16a
