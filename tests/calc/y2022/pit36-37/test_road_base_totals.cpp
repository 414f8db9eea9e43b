/*
 * Checks the summing steps of the return: sources into totals, deductions into the tax base, and
 * the halving of that base. Where a test starts in the middle of this chain, it types the
 * intermediate amounts under the user lock, so the full calculation in Przelicz keeps them and
 * works on from there.
 */
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

namespace road_base_totals_test {

class RoadBaseTotals : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    // The two kind marks are cast to TEnumItem so that one conditional expression can choose
    // between them. The calculation that follows hands the test a return already settled for its
    // variant.
    TPITSkala* Zeznanie(bool pPIT36, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        auto* r = Dodaj<TPITSkala>(FZestawy.back(), QStringLiteral("TPITSkala"));
        (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
            ->SetValue(true);
        Przelicz(r);
        return r;
    }
};

// 50000 - 3000 gives 47000. The disposal then adds 100 of revenue and 400 of costs to their
// totals, 50100 and 3400, but total income stays at 47000 rather than 46700: the loss of 300 is
// not set against the income from employment.
TEST_F(RoadBaseTotals, TotalsAddTheSourcesAndStayEmptyWithoutIncome) {
    TPITSkala* r = Zeznanie(false);
    auto* razem = r->RazemDochodyMalzonkow->DochodyOsoby(kdPod);
    Przelicz(r);
    EXPECT_TRUE(razem->PIT36PIT37_RazemPrzych->GetEmpty());
    EXPECT_TRUE(razem->PIT36PIT37_RazemDochod->GetEmpty());
    auto* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
    sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zl(50000));
    sp->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zl(3000));
    Przelicz(r);
    EXPECT_EQ(razem->PIT36PIT37_RazemPrzych->GetValue(), Zl(50000));
    EXPECT_EQ(razem->PIT36PIT37_RazemKoszty->GetValue(), Zl(3000));
    EXPECT_EQ(razem->PIT36PIT37_RazemDochod->GetValue(), Zl(47000));

    // On a PIT-36 the disposal of things counts too; a loss adds nothing.
    r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    auto* od = r->DochodyOdplatZbycInnychRzeczy->DochodyOsoby(kdPod);
    od->PIT36_PrzychOdplatZbycInnychRzeczy->Kraj->SetValue(Zl(100));
    od->PIT36_KosztyOdplatZbycInnychRzeczy->Kraj->SetValue(Zl(400));
    Przelicz(r);
    EXPECT_EQ(razem->PIT36PIT37_RazemPrzych->GetValue(), Zl(50100));
    EXPECT_EQ(razem->PIT36PIT37_RazemKoszty->GetValue(), Zl(3400));
    EXPECT_EQ(razem->PIT36PIT37_RazemDochod->GetValue(), Zl(47000));
}

// PIT-37: the base is the income after deductions less the housing deduction, halved for joint
// taxation and single parents, in whole złoty half away from zero.
TEST_F(RoadBaseTotals, Pit37BaseIsHalvedForJointTaxationAndSingleParents) {
    // 200001 / 2 = 100000.5 goes up to 100001, and (50000 - 1000) / 2 = 24500. With nothing typed
    // the base stays empty for an individual but is 0 for joint taxation.
    struct Row {
        TEnumRodzajRozliczenia Rodzaj;
        double Dochod, Mieszk, Wynik;
    } rows[] = {{rroMalzonkowRazem, 200001, -1, 100001},
                {rroOsobySamotnieWychowujacejDziecko, 50000, 1000, 24500},
                {rroPodatnika, 10000.49, 0, 10000},
                {rroPodatnika, -1, -1, -1},
                {rroMalzonkowRazem, -1, -1, 0}};
    for (const Row& row : rows) {
        TPITSkala* r = Zeznanie(false, row.Rodzaj);
        auto* o = r->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod);
        for (auto [pole, v] : {std::pair{o->PIT36PIT37_DochodPoOdliczeniach, row.Dochod},
                               std::pair{o->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu, row.Mieszk}}) {
            // A negative entry leaves the box to the calculation, while 0 is typed and locked like
            // any other amount.
            if (v >= 0) {
                pole->SetValue(Zl(v));
                pole->SetCalcLockByUser(true);
            }
        }
        Przelicz(r);
        TPFKwotowe* baza = r->ObliczeniePodatku->PIT36PIT37_PodstawaObliczeniaPodatku;
        if (row.Wynik < 0)
            EXPECT_TRUE(baza->GetEmpty()) << row.Dochod;
        else
            EXPECT_EQ(baza->GetValue(), Zl(row.Wynik)) << row.Dochod;
    }
}

// 60000 + 40001 = 100001 is shown before halving, and 50000.5 becomes 50001 after it. The set
// stays joint when the return is turned into a PIT-36S, so the variant alone has to drop both the
// spouse's 40001 and the halving.
TEST_F(RoadBaseTotals, Pit36BaseAddsBothPersonsAndHalvesJointly) {
    TPITSkala* r = Zeznanie(true, rroMalzonkowRazem);
    auto* g1 = r->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(kdPod);
    auto* g2 = r->KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(kdMal);
    g1->PIT36_PodstOblPodatPoOdlicz->SetValue(Zl(60000));
    g1->PIT36_PodstOblPodatPoOdlicz->SetCalcLockByUser(true);
    g2->PIT36_PodstOblPodatPoOdlicz->SetValue(Zl(40001));
    g2->PIT36_PodstOblPodatPoOdlicz->SetCalcLockByUser(true);
    Przelicz(r);
    TObliczeniePodatku* op = r->ObliczeniePodatku;
    EXPECT_EQ(op->PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc->GetValue(), Zl(100001));
    EXPECT_EQ(op->PIT36PIT37_PodstawaObliczeniaPodatku->GetValue(), Zl(50001));
    // PIT-36S: the own person alone, never halved.
    r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
    Przelicz(r);
    EXPECT_EQ(op->PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc->GetValue(), Zl(60000));
    EXPECT_EQ(op->PIT36PIT37_PodstawaObliczeniaPodatku->GetValue(), Zl(60000));
}

} // namespace road_base_totals_test
