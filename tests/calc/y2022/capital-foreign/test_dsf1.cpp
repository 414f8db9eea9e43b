// The solidarity levy return: the levy chain, the parts taken from the person's other returns, the health
// contribution limit, the correction purpose and a save and load through the set's XML.
#include "cfc_fixture.h"

#include "calc/framework/box_sums.h"

#include "calc/y2022/annexes/uspw.h"

namespace cfc_test {
namespace {

using Ex2022::UDSF1::TDSF1;

// Walks the chain on one set of figures: 1 200 000 less the 1 000 000 threshold leaves a base of
// 200 000, 4% of that is 8 000, and tax paid abroad is then taken off the levy itself, not off the
// base.
TEST_F(Cfc, LevyIsFourPercentAboveTheMillionLessForeignTax) {
    TZestawFormularzy* z = Zestaw();
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    // Nie leaves the income parts to be typed; with Tak they are taken from the person's other
    // returns, as a later test shows.
    d->ppLacznDochod->Nie->SetValue(true);
    d->ppLacznDochodSkala->SetValue(Zl(1200000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d->LacznDochod->GetValue(), Zl(1200000));
    EXPECT_EQ(d->DochodPoPomniejszen->GetValue(), Zl(1200000));
    EXPECT_EQ(d->PodstObliczDaninSolidarn->GetValue(), Zl(200000));
    EXPECT_EQ(d->DaninaSolidarnosciow->GetValue(), Zl(8000));
    EXPECT_EQ(d->NaleznDaninSolidarnDoZaplat->GetValue(), Zl(8000));
    d->PodatZaplacZaGranic->SetValue(Zl(1000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d->NaleznDaninSolidarnDoZaplat->GetValue(), Zl(7000));
    // 8 000 - 9 000 would be -1 000, but the amount due stops at 0.
    d->PodatZaplacZaGranic->SetValue(Zl(9000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d->NaleznDaninSolidarnDoZaplat->GetValue(), Zl(0));

    // just below the threshold nothing is due; contributions larger than the income leave 0
    d->ppLacznDochodSkala->SetValue(Zl(999999.99));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d->PodstObliczDaninSolidarn->GetValue(), Zl(0));
    EXPECT_EQ(d->DaninaSolidarnosciow->GetValue(), Zl(0));
    // 999 999.99 - 2 000 000 is negative, so the income after deductions is held at 0. GetEmpty is
    // checked apart from the value to tell a computed 0 from a blank box.
    d->KwotArt30fUst5->SetValue(Zl(2000000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(d->DochodPoPomniejszen->GetEmpty());
    EXPECT_EQ(d->DochodPoPomniejszen->GetValue(), Zl(0));
    // The set is for 2022, yet this form carries 2023; the period of its payment slip depends on
    // that year.
    EXPECT_EQ(static_cast<Ex2022::UPITClasses::TRok_NowaAnaliza*>(d->Rok)->GetValue(), 2023);
}

// A variant sum leaves a disabled part out, also when the user's sum rows keep it from reading empty.
TEST_F(Cfc, LevyIncomeLeavesADisabledPartWithTheUsersSumRowsOut) {
    TZestawFormularzy* z = Zestaw();
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    d->ppLacznDochod->Nie->SetValue(true);
    d->ppLacznDochodSkala->SetValue(Zl(1200000));
    // The row gives the box a sum of its own, 500. Were the disabled box still counted, the total
    // would read 1 200 500.
    d->ppLacznDochodPapiery->Sumator()->AddItem(QStringLiteral("500"), QStringLiteral("wiersz"), 0, false);
    d->ppLacznDochodPapiery->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Checked after the calculation, because a box switched back on by it would make the total
    // below prove nothing.
    ASSERT_FALSE(d->ppLacznDochodPapiery->GetEnabled());
    EXPECT_EQ(d->LacznDochod->GetValue(), Zl(1200000));
}

TEST_F(Cfc, TotalAtTheMillionIsReportedInCheckAllMode) {
    TZestawFormularzy* z = Zestaw();
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    d->ppLacznDochod->Nie->SetValue(true);
    // Exactly 1 000 000 is not above the threshold, so the finding is due here; one grosz more, 1
    // 000 000.01, removes it.
    d->ppLacznDochodSkala->SetValue(Zl(1000000));
    const QString tekst = QStringLiteral("Obowiązek składania DSF-1 nie dotyczy osób fizycznych");
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(MaKomunikat(d->LacznDochod, tekst, errHigh));
    Przelicz(z, true);
    EXPECT_TRUE(MaKomunikat(d->LacznDochod, tekst, errHigh));
    d->ppLacznDochodSkala->SetValue(Zl(1000000.01));
    Przelicz(z, true);
    EXPECT_FALSE(MaKomunikat(d->LacznDochod, tekst, errHigh));
}

// With Tak chosen, the income parts come from the returns in the same set. PIT-37 gives 1 103 000
// - 3 000 = 1 100 000 and PIT-38 gives 50 000 + 10 000 = 60 000. The total is 1 160 000, the base
// 160 000 and the levy 6 400.
TEST_F(Cfc, OnYesIncomeAndContributionsComeFromTheOtherReturns) {
    TZestawFormularzy* z = Zestaw();
    TPITSkala* r = PIT37(z);
    ASSERT_NE(r, nullptr);
    auto* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
    sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zl(1103000));
    sp->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zl(3000));
    auto* p38 = Dodaj<Ex2022::UPIT38::TPIT38>(z, "TPIT38");
    ASSERT_NE(p38, nullptr);
    p38->ppInnePrzychody_Przych->SetValue(Zl(50000));
    p38->pp1PrzychWalutWirtual->SetValue(Zl(10000));
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    d->ppLacznDochod->Tak->SetValue(true);
    d->ppSkladNaUbezp->Tak->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The source figures are asserted first, so a fault in PIT-38 stops the test here and is not
    // taken for one in the levy form.
    ASSERT_EQ(p38->RazemDochod->GetValue(), Zl(50000));
    ASSERT_EQ(p38->DochodWalutWirtual->GetValue(), Zl(10000));
    EXPECT_EQ(d->ppLacznDochodSkala->GetValue(), Zl(1100000));
    // A part filled from a return is marked as a result field. The linear-tax part has no source
    // yet, so it stays empty and unmarked.
    EXPECT_TRUE(d->ppLacznDochodSkala->GetIsResultField());
    EXPECT_EQ(d->ppLacznDochodPapiery->GetValue(), Zl(60000));
    EXPECT_TRUE(d->ppLacznDochodLiniowka->GetEmpty()) << "no linear-tax return";
    EXPECT_FALSE(d->ppLacznDochodLiniowka->GetIsResultField());
    EXPECT_EQ(d->LacznDochod->GetValue(), Zl(1160000));
    EXPECT_EQ(d->PodstObliczDaninSolidarn->GetValue(), Zl(160000));
    EXPECT_EQ(d->DaninaSolidarnosciow->GetValue(), Zl(6400));

    // a linear-tax return adds its income and contributions
    auto* l = Dodaj<TPIT36L>(z, "TPIT36L");
    // The return joins a set that has already been calculated, so the next calculation must notice
    // it and fill parts that were empty before.
    ASSERT_NE(l, nullptr);
    // Business income 100 000 and special-branch income 40 000 with no annexes behind them.
    l->PIT36L_ppPrzychDGUtrataPrawIDoliczen->SetValue(Zl(100000));
    l->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen->SetValue(Zl(40000));
    l->PIT36L_pp1SkladkiZUS->SetValue(Zl(12000));
    l->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2->SetValue(Zl(9000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d->ppLacznDochodLiniowka->GetValue(), Zl(140000));
    EXPECT_EQ(d->ppSkladLiniowka->GetValue(), Zl(12000));
    // Of the 9 000 typed in the linear-tax return 8 700 is let through, and an errInfo finding
    // tells the user that the amount was changed.
    EXPECT_EQ(d->ppSkladZdrowot->GetValue(), Zl(8700)) << "health contributions cut to the limit";
    EXPECT_TRUE(MaKomunikat(d->ppSkladZdrowot, QStringLiteral("Skorygowano kwotę w poz."), errInfo));
    EXPECT_EQ(d->LacznDochod->GetValue(), Zl(1300000));
    EXPECT_EQ(d->DochodPoPomniejszen->GetValue(), Zl(1300000) - d->SkladNaUbezp->GetValue());
    // 12 000 + 8 700 = 20 700 is fixed by this test. The contributions from PIT-37 are not, so
    // their computed box is added instead of a number.
    EXPECT_EQ(d->SkladNaUbezp->GetValue(), Zl(20700) + d->ppSkladSkala->GetValue());
}

// Tak with no PIT-38 in the set must not wipe what the user typed. On the contribution side Nie is
// chosen, and the typed 9 000 is kept although it is above the 8 700 limit: the user gets an
// errMid finding, where a value taken from a return is cut.
TEST_F(Cfc, WithoutTheSourceATypedValueStaysAndATypedHealthExcessIsReported) {
    TZestawFormularzy* z = Zestaw();
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    d->ppLacznDochod->Tak->SetValue(true);
    d->ppLacznDochodPapiery->SetValue(Zl(25000));
    d->ppSkladNaUbezp->Nie->SetValue(true);
    d->ppSkladZdrowot->SetValue(Zl(9000));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(d->ppLacznDochodPapiery->GetValue(), Zl(25000)) << "no PIT-38: the typed value stays";
    EXPECT_EQ(d->ppSkladZdrowot->GetValue(), Zl(9000));
    EXPECT_TRUE(MaKomunikat(d->ppSkladZdrowot,
                            QStringLiteral("Łączna wysokość składek na ubezpieczenie zdrowotne"), errMid));
}

TEST_F(Cfc, AnOrdZuMakesItACorrectionAndTheFormSurvivesSaveAndLoad) {
    TZestawFormularzy* z = Zestaw();
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    d->ppLacznDochod->Nie->SetValue(true);
    d->ppLacznDochodSkala->SetValue(Zl(1500000));
    // The purpose is set to a first filing on purpose: the attached ORD-ZU has to turn it into a
    // correction during the calculation.
    d->CelZlozenia->ZlozenieZeznania->SetValue(true);
    auto* o = dynamic_cast<TORDZU*>(d->ORDZUy->AddORDZU());
    ASSERT_NE(o, nullptr);
    o->ORDZU_UzasadnPrzyczynZlozeniaKorekty->SetValue(QStringLiteral("Pominięto dochód."));
    d->USPWy->AddItem();
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(d->CelZlozenia->KorektaZeznania->GetValue());

    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    EXPECT_TRUE(k->OdrzuconeFormularze().isEmpty());
    // The ORD-ZU and the slip are children of the levy form, so the set still counts one form.
    ASSERT_EQ(k->FormCount(), 1);
    auto* kd = dynamic_cast<TDSF1*>(k->FormAt(0));
    ASSERT_NE(kd, nullptr);
    EXPECT_EQ(kd->ORDZUy->Count(), 1);
    EXPECT_EQ(kd->USPWy->Count(), 1);
    // (1 500 000 - 1 000,000) x 4% = 20 000, which shows that the result came through the load
    // along with the typed income.
    EXPECT_EQ(kd->DaninaSolidarnosciow->GetValue(), Zl(20000));
    EXPECT_TRUE(kd->CelZlozenia->KorektaZeznania->GetValue());
    EXPECT_EQ(kd->ppLacznDochodSkala->GetValue(), Zl(1500000));
    EXPECT_EQ(kd->ID(), d->ID()) << "node numbers come back";
}

// Both slips are of the same class, so the difference in period comes from the form that owns
// them: 2023 gives "23R" and the PIT-37 of 2022 gives "22R".
TEST_F(Cfc, TheLevySlipTakesTheLevyYearAsItsPeriod) {
    TZestawFormularzy* z = Zestaw();
    TPITSkala* r = PIT37(z);
    ASSERT_NE(r, nullptr);
    auto* slip37 = dynamic_cast<TUSPW*>(r->USPWy->AddUSPW());
    auto* d = Dodaj<TDSF1>(z, "TDSF1");
    ASSERT_NE(d, nullptr);
    auto* slip = dynamic_cast<TUSPW*>(d->USPWy->AddUSPW());
    ASSERT_NE(slip37, nullptr);
    ASSERT_NE(slip, nullptr);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(slip->USPW_Okres->GetValue(), QStringLiteral("23R"));
    EXPECT_EQ(slip37->USPW_Okres->GetValue(), QStringLiteral("22R"));
    // a year emptied over the computed one leaves the period empty, with its finding
    d->Rok->SetCalcLockByUser(true);
    // Without the lock set just before, the calculation would write the year back and the period
    // would not become empty.
    d->Rok->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_TRUE(slip->USPW_Okres->GetEmpty());
    EXPECT_TRUE(MaKomunikat(slip->USPW_Okres, QStringLiteral("Nie podano okresu."), errLow));
}

} // namespace
} // namespace cfc_test
