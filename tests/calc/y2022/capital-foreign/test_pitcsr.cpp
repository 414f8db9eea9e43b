/*
 * Checks how TPITCSR caps its summed costs at the business income, takes that income from the
 * person's returns, judges its two heading marks and survives a save and load. The tests build a
 * set with Zestaw, add forms, type into fields, recalculate and then read values and finding
 * texts. Results and findings follow from a recalculation, so a changed input needs a new Przelicz
 * or PrzeliczBezSprawdzaniaWszystkiego call before it is asserted on.
 */
#include "stmta_fixture.h"

#include "calc/y2022/capital-foreign/ordzu.h"
#include "calc/y2022/capital-foreign/pitcsr.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"

namespace test_pitcsr {

using namespace stmta_test;

namespace {

class PitCsr : public Stmta {
protected:
    // Marks one of the two heading variants, because a form with neither mark carries a finding on
    // SkresleniePITCSR. Tests about the marks themselves add the form with Dodaj instead.
    TPITCSR* CSR(TZestawFormularzy* z, TKogoDane pKogo = kdPod) {
        TPITCSR* f = Dodaj<TPITCSR>(z, "TPITCSR", pKogo);
        f->SkresleniePITCSRS->SetValue(true);
        return f;
    }
};

const QString kKorekta =
    QStringLiteral("Skorygowano sumę kosztów, o których mowa w art. 26ha ustawy, do wysokości "
                   "dochodu z pozarolniczej działalności gospodarczej uzyskanego przez "
                   "podatnika w roku podatkowym.");

} // namespace

TEST_F(PitCsr, TotalCappedAtTheIncome) {
    TZestawFormularzy* z = Zestaw();
    TPITCSR* f = CSR(z);
    EXPECT_EQ(f->GetCaption(), "PIT-CSR/CSRS");
    // Indexes 0 and 9 lie far apart, so the sum 6000 + 4000 = 10000 shows that distant cost rows
    // are counted.
    f->PITCSR_Koszt[0]->SetValue(Zl(6000));
    f->PITCSR_Koszt[9]->SetValue(Zl(4000));
    f->PITCSR_DochodPozarolnDG->SetValue(Zl(4000));
    Przelicz(z, true);
    EXPECT_EQ(f->PITCSR_SumaKosztArt26haPrzedLimit->GetValue(), Zl(10000));
    // The smaller of costs 10000 and income 4000 is kept here, while the field before the limit
    // still shows the full 10000.
    EXPECT_EQ(f->PITCSR_SumaKosztArt26ha->GetValue(), Zl(4000));
    EXPECT_TRUE(Teksty(f->PITCSR_SumaKosztArt26ha).contains(kKorekta));
    EXPECT_FALSE(Teksty(f->PITCSR_CzyObliczDochodPozarolnDG->Tak).isEmpty());

    // An empty income: the total is empty, with the same finding, and the income is reported missing.
    f->PITCSR_DochodPozarolnDG->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_TRUE(f->PITCSR_SumaKosztArt26ha->GetEmpty());
    EXPECT_TRUE(Teksty(f->PITCSR_SumaKosztArt26ha).contains(kKorekta));
    EXPECT_TRUE(Teksty(f->PITCSR_DochodPozarolnDG)
                    .contains(QStringLiteral("Nie podano dochodu z pozarolniczej działalności gospodarczej "
                                             "uzyskanego przez podatnika w roku podatkowym.")));
    // Income above the costs: the total stands.
    f->PITCSR_DochodPozarolnDG->SetValue(Zl(20000));
    Przelicz(z, true);
    EXPECT_EQ(f->PITCSR_SumaKosztArt26ha->GetValue(), Zl(10000));
    EXPECT_FALSE(Teksty(f->PITCSR_SumaKosztArt26ha).contains(kKorekta));
}

TEST_F(PitCsr, OnlyAPIT36AndAPIT36LAreSources) {
    TZestawFormularzy* z = Zestaw();
    // Passing false gives a PIT-37, which is no income source for this form. The income therefore
    // stays empty and is not flagged as a result, although the "Tak" box asks for the calculation.
    Skala(z, false, Currency());
    TPITCSR* f = CSR(z);
    f->PITCSR_CzyObliczDochodPozarolnDG->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PITCSR_DochodPozarolnDG->GetEmpty());
    EXPECT_FALSE(f->PITCSR_DochodPozarolnDG->GetIsResultField());
    auto* l = Dodaj<TPIT36L>(z, "TPIT36L");
    l->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Zl(5000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITCSR_DochodPozarolnDG->GetValue(), Zl(5000));
    EXPECT_TRUE(f->PITCSR_DochodPozarolnDG->GetIsResultField());
}

TEST_F(PitCsr, PIT36AndPIT36LAdd) {
    TZestawFormularzy* z = Zestaw();
    Skala(z, true, Zl(30000));
    auto* l = Dodaj<TPIT36L>(z, "TPIT36L");
    // The sources are added together: 30000 from the PIT-36 and 5000 from the PIT-36L give 35000.
    // Choosing "Nie" afterwards empties the computed amount.
    l->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Zl(5000));
    TPITCSR* f = CSR(z);
    f->PITCSR_CzyObliczDochodPozarolnDG->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITCSR_DochodPozarolnDG->GetValue(), Zl(35000));
    f->PITCSR_CzyObliczDochodPozarolnDG->Nie->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PITCSR_DochodPozarolnDG->GetEmpty());
}

TEST_F(PitCsr, SpouseTakesTheSpouseColumnOfTheJointPIT36) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Skala(z, true, Zl(30000));
    auto* d = r->DochodyDG->DochodyOsoby(kdMal)->PIT36_DochodDG;
    d->SetValue(Zl(12000));
    // The lock keeps the typed 12000 through the recalculation. The same return holds 30000 for
    // the taxpayer, so 12000 on the spouse's form proves that one column was read, not the other
    // one and not their sum of 42000.
    d->SetCalcLockByUser(true);
    TPITCSR* f = CSR(z, kdMal);
    f->PITCSR_CzyObliczDochodPozarolnDG->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PITCSR_DochodPozarolnDG->GetValue(), Zl(12000));
}

TEST_F(PitCsr, HeadingMarksAndTheStruckVariantsBoxes) {
    TZestawFormularzy* z = Zestaw();
    TPITCSR* f = Dodaj<TPITCSR>(z, "TPITCSR");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Teksty(f->SkresleniePITCSR)
                    .contains(QStringLiteral("Nie skreślono żadnego z \"PIT-CSR\" i \"PIT-CSRS\".")));
    f->SkresleniePITCSR->SetValue(true);
    f->SkresleniePITCSRS->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(f->GetSTypeFormul());
    EXPECT_TRUE(Teksty(f->SkresleniePITCSR)
                    .contains(QStringLiteral("Skreślono jednocześnie \"PIT-CSR\" i \"PIT-CSRS\".")));
    // PIT-CSRS (the living variant struck) with the signatures typed: one finding on the form, the first box.
    f->SkresleniePITCSRS->SetValue(false);
    f->PITCSR_PodpisPodatnika->SetValue(QStringLiteral("Jan"));
    f->PITCSR_ImieNazwisPodpisUprawnZaPodatn->SetValue(QStringLiteral("Anna"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->GetSTypeFormul());
    // Comparing the whole list proves there is exactly one finding. Two signature boxes are
    // filled, yet only the first one's number is named; TPITRB names both and puts the finding on
    // the signature box.
    EXPECT_EQ(Teksty(f),
              QStringList{QStringLiteral("Skreślono \"PIT-CSR\" i wypełniono poz. %1 - popraw dane.")
                              .arg(f->PITCSR_PodpisPodatnika->NumerPola())});
    EXPECT_TRUE(Teksty(f->SkresleniePITCSR).isEmpty());
}

TEST_F(PitCsr, SavesAndLoadsWithItsStatementAndSlip) {
    TZestawFormularzy* z = Zestaw();
    TPITCSR* f = CSR(z);
    f->PITCSR_Koszt[3]->SetValue(Zl(900));
    ASSERT_NE(f->ORDZUy->AddORDZU(), nullptr);
    ASSERT_NE(f->USPWy->AddUSPW(), nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    auto* g = dynamic_cast<TPITCSR*>(k->FindFormKogo(QStringLiteral("TPITCSR"), kdPod));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ORDZUy->Count(), 1);
    EXPECT_EQ(g->USPWy->Count(), 1);
    // The attached ORD-ZU is what turns the form into a correction, and that state must hold after
    // loading too.
    EXPECT_TRUE(g->IsKorekta());
    EXPECT_EQ(g->PITCSR_SumaKosztArt26haPrzedLimit->GetValue(), Zl(900));
    pugi::xml_document drugi;
    TZestawFormularzy* k2 = Kopia(k, drugi);
    // The second copy is compared with the first, so this checks that a loaded set saves and loads
    // without further change.
    EXPECT_TRUE(Xml(k2) == Xml(k));
}

} // namespace test_pitcsr
