/*
 * Tests the PIT/MIT annex, of which several copies can hang on one list of a scale-rate or linear
 * return. Recalculating the return writes the length of the list into its copies and checks that
 * the tax base is given on the first copy. Both results depend on the sibling copies, so the tests
 * recalculate the whole return and not a single annex.
 */
#include "pitds_fixture.h"

namespace pitmit_test {

using namespace pitds_fixture;

using PitMIT = PitDSFixture;

// A refused annex is a nonfatal failure that prints the list's own error text. The test then goes
// on with a null pointer, so a caller that needs to stop must assert on the result.
TPITMIT* DodajMIT(TPITSkala* r, TKogoDane k) {
    auto* m = dynamic_cast<TPITMIT*>(r->RycoMIT->RycoMITOsoby(k)->AddPITMIT());
    EXPECT_NE(m, nullptr) << r->RycoMIT->RycoMITOsoby(k)->LastErrorMessage().toStdString();
    return m;
}

TEST_F(PitMIT, TreeInCreationOrder) {
    TPITMIT* m = DodajMIT(PIT36(), kdPod);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetCaption(), "PIT/MIT");
    ASSERT_EQ(m->ChildCount(), 11);
    EXPECT_EQ(m->GetChilds(3)->ClassName(), "TPITMIT_LacznaLiczbaSkladZal");
    EXPECT_EQ(m->GetChilds(8)->ClassName(), "TPITMIT_OkreslSrodkTrw");
    EXPECT_EQ(m->GetChilds(9)->ClassName(), "TPITMIT_PodstOpodatk");
    EXPECT_EQ(m->GetChilds(10)->ClassName(), "TIdDaneDoStopk");
    // Index 11 carries the caption XII, so the index is one below the numeral on the form.
    EXPECT_EQ(m->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[11]->GetCaption(), "XII");
    EXPECT_FALSE(m->DaneIdentyfikacyjne->NrIdent->PESELEnabled());
    EXPECT_FALSE(m->DaneIdentyfikacyjne->NrIdent->SkresleniePESEL->GetEnabled());
}

TEST_F(PitMIT, EachAnnexCountsItsOwnList) {
    // A joint return: two of the taxpayer and one of the spouse.
    TPITSkala* r = PIT36(rroMalzonkowRazem);
    TPITMIT* a = DodajMIT(r, kdPod);
    TPITMIT* b = DodajMIT(r, kdPod);
    TPITMIT* c = DodajMIT(r, kdMal);
    Przelicz(r);
    // The count goes by person and not by return: the taxpayer's two copies both show 2 and the
    // spouse's shows 1, although the return holds three.
    EXPECT_EQ(a->PITMIT_LacznaLiczbaSkladZal->GetValue(), 2);
    EXPECT_EQ(b->PITMIT_LacznaLiczbaSkladZal->GetValue(), 2);
    EXPECT_EQ(c->PITMIT_LacznaLiczbaSkladZal->GetValue(), 1);
    // The spouse's own PIT-36 in separate settlements.
    TPITSkala* s =
        dynamic_cast<TPITSkala*>(Zestaw(rroMalzonkowOsobno)->AddForm(QStringLiteral("TPITSkala"), kdMal));
    ASSERT_NE(s, nullptr);
    s->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    s->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    TFormNode* w = s->RycoMIT->RycoMITOsoby(kdMal)->AddItem();
    // AddItem returns the base type, and the cast proves that the list created a TPITMIT.
    ASSERT_NE(dynamic_cast<TPITMIT*>(w), nullptr);
    Przelicz(s);
    EXPECT_EQ(dynamic_cast<TPITMIT*>(w)->PITMIT_LacznaLiczbaSkladZal->GetValue(), 1);
    // A typed count that differs.
    EXPECT_EQ(
        QString(std::unique_ptr<TError>(a->PITMIT_LacznaLiczbaSkladZal->ValueNotEqualMessage())->GetText()),
        "Podano liczbę składanych załączników PIT/MIT niezgodną z ilością faktycznie załączonych.");
}

TEST_F(PitMIT, TaxBaseOnlyOnTheFirstAnnexAndRowChecks) {
    TPITSkala* r = PIT36();
    TPITMIT* a = DodajMIT(r, kdPod);
    TPITMIT* b = DodajMIT(r, kdPod);
    b->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[2]->SetValue(Zl(1200));
    b->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[5]->SetValue(Zl(100));
    a->PITMIT_OkreslSrodkTrw[0]->PITMIT_NazwSrodkTrw->SetValue(QStringLiteral("Budynek"));
    a->PITMIT_OkreslSrodkTrw[1]->PITMIT_Liczba->SetValue(2);
    Przelicz(r);
    // Two rows are filled on the second copy, but the finding stands on the first of them, 2, and
    // is not repeated on 5. The demand for a base goes to row 0 of the first copy and leaves the
    // second copy alone.
    auto* mb = b->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk;
    EXPECT_TRUE(Zawiera(mb[2], "tylko na jednym załączniku - na pierwszym"));
    EXPECT_FALSE(Zawiera(mb[5], "tylko na jednym"));
    EXPECT_TRUE(
        Zawiera(a->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[0], "Nie podano podstawy opodatkowania."));
    EXPECT_FALSE(Zawiera(mb[0], "Nie podano podstawy opodatkowania."));
    EXPECT_TRUE(
        Zawiera(a->PITMIT_OkreslSrodkTrw[0]->PITMIT_Liczba, "Nie podano liczby pomimo podania nazwy"));
    EXPECT_TRUE(Zawiera(a->PITMIT_OkreslSrodkTrw[1]->PITMIT_NazwSrodkTrw, "pomimo podania liczby."));
    // An amount in the last row is enough to lift the demand that was shown on row 0.
    a->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[11]->SetValue(Zl(10));
    Przelicz(r);
    EXPECT_FALSE(Zawiera(a->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[0], "Nie podano podstawy"));
}

TEST_F(PitMIT, LinearRateReturnCountsItsList) {
    TPIT36L* l = PIT36L();
    // The linear return has a single list without a split by person. AddItem and AddPITMIT both
    // add to it, which makes the count 2 and puts b in second place.
    auto* a = dynamic_cast<TPITMIT*>(l->PIT36L_RycoMIT->AddItem());
    TPITMIT* b = l->PIT36L_RycoMIT->AddPITMIT();
    ASSERT_NE(a, nullptr);
    b->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[0]->SetValue(Zl(5));
    Przelicz(l);
    EXPECT_EQ(a->PITMIT_LacznaLiczbaSkladZal->GetValue(), 2);
    EXPECT_TRUE(Zawiera(b->PITMIT_PodstOpodatk->PITMIT_PodstOpodatk[0], "na pierwszym"));
}

} // namespace pitmit_test
