/*
 * Checks the 2022 tax scale and the way it feeds a PIT-36 or PIT-37, using amounts worked out by
 * hand. The first tests call RtPodatekWgSkali and RtPodatekObliczony directly and take only the
 * global settings from the fixture's form R. The later ones type source boxes into R, run Przelicz
 * and follow the amounts from box to box down to the amount to pay or the totals of the monthly
 * advances.
 */
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_scale.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"
#include "kit/scale_return_fixture.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace road_tax_test {

class RoadTax : public TZeznanieSkaliTest {};

TEST_F(RoadTax, ScaleOf2022) {
    // The cases sit on both sides of each threshold. 12 % of 30,000 is 3,600, which the reduction
    // of 3,600 brings to 0; 120,000 gives 14,400 - 3,600 = 10,800; above that the rate is 32 %, so
    // 200,000 gives 10,800 + 25,600 = 36,400.
    const struct {
        double podstawa, podatek;
    } przypadki[] = {{30000, 0}, {30001, 0.12}, {120000, 10800}, {120001, 10800.32}, {0, 0}, {200000, 36400}};
    for (const auto& p : przypadki)
        EXPECT_EQ(RtPodatekWgSkali(R->GlobalSettings(), Zl(p.podstawa), false), Zl(p.podatek)) << p.podstawa;
}

TEST_F(RoadTax, ComputedTaxDoublesForJointAndUsesTheRateOfProgression) {
    RtDanePodatku d;
    // The base is not halved here: the scale gives 7,200 - 3,600 = 3,600 for 60,000, and doubling
    // makes it 7,200. For 20,000 the scale gives 0, and so does the double.
    d.Podstawa = Zl(60000);
    EXPECT_EQ(RtPodatekObliczony(R->GlobalSettings(), d), Zl(7200)); // no method chosen: as joint taxation
    d.Podstawa = Zl(20000);
    EXPECT_EQ(RtPodatekObliczony(R->GlobalSettings(), d), Zl(0));
    // Domestic 100,000 and foreign 50,000 on an ordinary individual PIT-36: 20,400 / 150,000 = 13.60 %.
    RtDanePodatku p;
    // The 20,400 is 10,800 plus 32 % of the 30,000 above 120,000. The resulting rate is applied to
    // the domestic 100,000 alone, hence 13,600.
    p.Podstawa = p.DochodPrzedZagr = Zl(100000);
    p.Zagranica1 = Zl(50000);
    p.ZwyklyPIT36 = p.Indywidualne = true;
    EXPECT_EQ(RtPodatekObliczony(R->GlobalSettings(), p), Zl(13600));
    // A foreign income of 0 is no progression; on a PIT-37 a foreign income is ignored.
    p.Zagranica1 = Zl(0);
    // Without progression the plain scale applies: 12,000 - 3,600 = 8,400.
    EXPECT_EQ(RtPodatekObliczony(R->GlobalSettings(), p), Zl(8400));
    p.Zagranica1 = Zl(50000);
    p.PIT37 = true;
    EXPECT_EQ(RtPodatekObliczony(R->GlobalSettings(), p), Zl(8400));
    // Nothing to divide by: no rate, no tax.
    RtDanePodatku n;
    n.Zagranica1 = Zl(-5000);
    n.Podstawa = Zl(1000);
    n.Indywidualne = true;
    EXPECT_EQ(RtPodatekObliczony(R->GlobalSettings(), n), Zl(0));
}

TEST_F(RoadTax, Pit37WithEmploymentReachesTaxAndAmountToPay) {
    R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    R->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->SetValue(true);
    auto* sp = R->DochodyStosunekPracy->DochodyOsoby(kdPod);
    // Against a tax of 3,240, advances of 3,000 leave 240 to pay, 4,000 leave 760 overpaid, and
    // exactly 3,240 leaves 0 in both boxes.
    const struct {
        double zaliczki, doZaplaty, nadplata;
    } przypadki[] = {{3000, 240, 0}, {4000, 0, 760}, {3240, 0, 0}};
    for (const auto& p : przypadki) {
        sp->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zl(60000));
        sp->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(Zl(3000));
        sp->PIT36PIT37_ZalSP->SetValue(Zl(p.zaliczki));
        Przelicz(R);
        // Income 57,000 reaches the base through the totals and the income after deductions.
        EXPECT_EQ(
            R->OdliczeniaOdDochoduMalzonkow->GetDochody(kdPod)->PIT36PIT37_DochodPoOdliczeniach->GetValue(),
            Zl(57000));
        EXPECT_EQ(R->ObliczeniePodatku->PIT36PIT37_PodstawaObliczeniaPodatku->GetValue(), Zl(57000));
        // Base 57,000: 12 % less 3,600 = 3,240; whole złoty from the tax due on.
        EXPECT_EQ(R->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->GetValue(), Zl(3240));
        EXPECT_EQ(R->ObliczenieZobowiazaniaPodatkowego->PIT36PIT37_PodatekNalezny->GetValue(), Zl(3240));
        EXPECT_EQ(R->KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty->GetValue(), Zl(p.doZaplaty)) << p.zaliczki;
        EXPECT_EQ(R->KwDoZaplaty->PIT36PIT37_Nadplata->GetValue(), Zl(p.nadplata)) << p.zaliczki;
        EXPECT_TRUE(R->ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek->GetEmpty());
        // The 1.5 % share for a public-benefit organisation is worked out from this tax due.
        EXPECT_EQ(R->PITSkala_OPP->MaxKwotaOPP(), Currency::FromDouble(48.60));
    }
}

TEST_F(RoadTax, PaidMonthsCopyTheDueMonthsAndTotalsSumThem) {
    auto* due = R->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(kdPod);
    auto* paid = R->PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(kdPod);
    Przelicz(R);
    EXPECT_TRUE(due->Razem()->GetEmpty());
    due->GetKwotyWMiesiacach(1)->SetValue(Zl(1000));
    // Month 3 is typed as 0 while month 2 is left alone, so the totals meet both a zero and an
    // empty month.
    due->GetKwotyWMiesiacach(3)->SetValue(Zl(0));
    paid->Pytanie()->GetItems(0)->SetValue(true);
    Przelicz(R);
    EXPECT_EQ(due->Razem()->GetValue(), Zl(1000));
    EXPECT_EQ(paid->GetKwotyWMiesiacach(1)->GetValue(), Zl(1000));
    // A due month that was never typed must be copied as empty, not as 0.
    EXPECT_TRUE(paid->GetKwotyWMiesiacach(2)->GetEmpty());
    EXPECT_EQ(paid->Razem()->GetValue(), Zl(1000));
    EXPECT_EQ(R->KwDoZaplaty->PIT36_SumaWplaconychZaliczek_DodatkDzialan->EnumCount(), 3);
}

} // namespace road_tax_test
