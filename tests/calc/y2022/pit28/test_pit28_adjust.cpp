/*
 * Covers how the increases and decreases of PIT/WZR annexes change the revenue of a PIT-28. Totals
 * come from the annex list, are limited by the available revenue, spread over the tax rates by
 * their share of revenue, and then added to or taken from the revenue at each rate. What cannot be
 * deducted is carried to later years, and decreases from earlier years enter through a box of
 * their own. The tests type revenue, add annexes with WZR, recalculate the set and compare amounts
 * by rate.
 */
#include "pit28_fixture.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"

namespace test_pit28_adjust {

using namespace pit28_test;

namespace {
// A PIT/WZR with one value in a decrease list (0) and one in an increase list (1).
TPITWZR* WZR(TPIT28* f, double pZmniejszenie, double pZwiekszenie) {
    // The annex goes into the form's own list, which the totals are read from. Zero leaves a side
    // unfilled, so a test can have a decrease without an increase.
    auto* a = dynamic_cast<TPITWZR*>(f->PITWZRy->AddItem());
    EXPECT_NE(a, nullptr);
    if (pZmniejszenie > 0) a->Wiersz(0, 0)->Wartosc->SetValue(Zl(pZmniejszenie));
    if (pZwiekszenie > 0) a->Wiersz(1, 0)->Wartosc->SetValue(Zl(pZwiekszenie));
    return a;
}
} // namespace

TEST_F(PIT28Test, WithoutPITWZRRevenueStaysAsDeducted) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // Revenue at a single rate: with no annex it passes through unchanged as 700, while a rate
    // without revenue stays empty and the annex totals stay empty too.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 700);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9->GetEmpty());
    EXPECT_TRUE(f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8->GetEmpty());
    EXPECT_TRUE(f->PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9->GetEmpty());
    EXPECT_EQ(f->PIT28_PrzychPoZwiekszIZmniejsz30->GetValue(), Zl(700));
    EXPECT_TRUE(f->PIT28_PrzychPoZwiekszIZmniejsz55->GetEmpty());
    // A typed total without an annex is reported.
    f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8->SetValue(Zl(5));
    // The lock keeps the typed 5 through the recalculation, which would otherwise be free to
    // replace it.
    f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8->SetCalcLockByUser(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    TError* e = f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8->ValueNotEqualMessage();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetText().startsWith("Nie załączono załącznika(-ów) PIT/WZR."));
    // The message is handed over to the caller, so the test frees it.
    delete e;
}

TEST_F(PIT28Test, DecreaseIsCappedSpreadAndCarried) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // No deductions: the revenue after deductions is the revenue, 3 000 in all.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1500);
    Wpisz(f->PIT28_pp1PrzychDG55Polska, 1500);
    // The decrease of 5000 meets revenue of 3000: 3000 is used, split 1500 and 1500 over two equal
    // rates, and 5000 - 3000 = 2000 is carried to later years.
    WZR(f, 5000, 0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9->GetValue(), Zl(3000));
    // Capping the total is not silent; it leaves one finding on the box.
    EXPECT_EQ(Teksty(f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9).size(), 1);
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9->GetValue(), Zl(1500));
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych55Art11Ust4Pkt1Ust9->GetValue(), Zl(1500));
    EXPECT_EQ(f->PIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9->GetValue(), Zl(3000));
    EXPECT_EQ(f->PIT28_WartNierozliczZmniejszPrzychNaKolejnLata->GetValue(), Zl(2000));
    // An odd grosz goes half away from zero at each rate.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 5000);
    Wpisz(f->PIT28_pp1PrzychDG55Polska, 5000);
    // The first annex must go, or its 5000 would be part of the new total.
    f->PITWZRy->RemoveItem(0);
    WZR(f, 1000.01, 0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Half of 1000.01 is 500.005, which becomes 500.01 at both rates. The combined total adds the
    // rounded parts, so 1000.02 is one grosz more than the annex gave.
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych30Art11Ust4Pkt1Ust9->GetValue(), Zl(500.01));
    EXPECT_EQ(f->PIT28_LacznaWartZmniejszPrzychArt11Ust4Pkt1Ust9->GetValue(), Zl(1000.02));
    // The revenue of 10000 covers the whole decrease, so the carried amount is empty and not 0.
    EXPECT_TRUE(f->PIT28_WartNierozliczZmniejszPrzychNaKolejnLata->GetEmpty());
}

TEST_F(PIT28Test, TotalsReadTheLastAnnexOfTheList) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 100000);
    WZR(f, 100, 10);
    TPITWZR* srodek = WZR(f, 200, 20);
    WZR(f, 300, 30);
    // A disabled annex in the middle separates two things: it is still an item of the list, so the
    // last one has index 2, but its amounts and its place in the count drop out.
    srodek->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The last annex keeps the sums of the enabled annexes of the list.
    auto* ostatni = dynamic_cast<TPITWZR*>(f->PITWZRy->GetItem(2));
    // The expected values are read from the annex and not written out, so this checks the transfer
    // between forms and leaves the adding up to the annex.
    EXPECT_EQ(f->PIT28_WartZmniejszPrzychArt11Ust4Pkt1Ust9->GetValue(), ostatni->Suma(0)->GetValue());
    EXPECT_EQ(f->PIT28_WartZwiekszPrzychArt11Ust4Pkt2Ust8->GetValue(), ostatni->Suma(1)->GetValue());
    // There is revenue at one rate only, so that rate receives the whole increase.
    EXPECT_EQ(f->PIT28_WartZwiekszPrzych30Art11Ust4Pkt2Ust8->GetValue(), ostatni->Suma(1)->GetValue());
    EXPECT_EQ(f->PIT28_PrzychPoZwiekszIZmniejsz30->GetValue(),
              Zl(100000) + ostatni->Suma(1)->GetValue() - ostatni->Suma(0)->GetValue());
    // Two and not three, as the disabled annex is not counted.
    EXPECT_EQ(f->PIT28_IloscPITWZR->GetValue(), 2);
}

TEST_F(PIT28Test, EarlierYearDecreasesAreCappedAndArt17CanBeTyped) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 4000);
    // 10000 from earlier years meets revenue of 4000, so 4000 is used, all of it at the single
    // rate, and a finding marks the typed box.
    Wpisz(f->PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych, 10000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // This total is taken before the earlier years' decreases, so they leave it at 4000.
    EXPECT_EQ(f->PIT28_LacznPrzychPoZwiekszIZmniejsz->GetValue(), Zl(4000));
    EXPECT_EQ(f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych->GetValue(), Zl(4000));
    EXPECT_EQ(Teksty(f->PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych).size(), 1);
    EXPECT_EQ(f->PIT28_WartNieodlWPoprzedLatZmniejszPrzych30->GetValue(), Zl(4000));
    // "samodzielnie" on the increase selector: the Art. 17 increase and revenue become typed boxes.
    auto* sposob = dynamic_cast<Ex2022::uPIT28::TPIT28_SposobObliczenia*>(
        f->PIT28_ppWartZwiekszPrzychArt17Art11Ust4Pkt2Ust8);
    ASSERT_NE(sposob, nullptr);
    EXPECT_EQ(sposob->ObliczanaSamodzielnie->GetCaption(), "samodzielnie");
    sposob->ObliczanaSamodzielnie->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(f->PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8->GetIsResultField());
    EXPECT_FALSE(f->PIT28_PrzychPoZwiekszIZmniejszArt17->GetIsResultField());
    // An amount no rule would produce here, so its survival shows that the calculation leaves the
    // box alone.
    Wpisz(f->PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8, 77);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8->GetValue(), Zl(77));
}

TEST_F(PIT28Test, Art17IncreaseAndDecreaseAreSpreadOverItsRatesByRevenueShare) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // Revenue of the business and of art. 17 at two rates: 4 000, 1 000 and 3 000 of 8 000 in all.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 4000);
    Wpisz(f->PIT28_pp1Przych30art17InnePolska, 1000);
    Wpisz(f->PIT28_pp1Przych170art17InnePolska, 3000);
    // Arguments are decrease first, increase second: 80 lowers the revenue and 800 raises it.
    WZR(f, 80, 800);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 1000 / 8000 is 12.5% and 3000 / 8000 is 37.5%. The base is the revenue of business and art.
    // 17 together, so the business holds the other 50%.
    EXPECT_EQ(f->PIT28_UdzialProcentowyPrzychRazem30Art17SPRZiDG->GetValue(), 12.5);
    EXPECT_EQ(f->PIT28_UdzialProcentowyPrzychRazem170Art17SPRZiDG->GetValue(), 37.5);
    // 800 * 12.5% = 100 and 800 * 37.5% = 300. The art. 17 total is therefore 400, and the other
    // 400 falls to the business.
    EXPECT_EQ(f->PIT28_WartZwiekszPrzych30Art17Art11Ust4Pkt2Ust8->GetValue(), Zl(100));
    EXPECT_EQ(f->PIT28_WartZwiekszPrzych170Art17Art11Ust4Pkt2Ust8->GetValue(), Zl(300));
    EXPECT_EQ(f->PIT28_WartZwiekszPrzychArt17Art11Ust4Pkt2Ust8->GetValue(), Zl(400));
    // The decrease uses the same shares: 80 * 12.5% = 10 and 80 * 37.5% = 30.
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych30Art17Art11Ust4Pkt1Ust9->GetValue(), Zl(10));
    EXPECT_EQ(f->PIT28_WartZmniejszPrzych170Art17Art11Ust4Pkt1Ust9->GetValue(), Zl(30));
    // A rate without revenue has no share, and its box stays empty and not 0.
    EXPECT_TRUE(f->PIT28_WartZwiekszPrzych55Art17Art11Ust4Pkt2Ust8->GetEmpty());
    // 1000 + 100 - 10 = 1090 and 3000 + 300 - 30 = 3270, together 4360.
    EXPECT_EQ(f->PIT28_PrzychPoZwiekszIZmniejsz30Art17->GetValue(), Zl(1090));
    EXPECT_EQ(f->PIT28_PrzychPoZwiekszIZmniejsz170Art17->GetValue(), Zl(3270));
    EXPECT_EQ(f->PIT28_PrzychPoZwiekszIZmniejszArt17->GetValue(), Zl(4360));
    // The business side is 4000 + 400 - 40 = 4360. It equals the art. 17 total because both sides
    // hold half of the revenue, so this line alone would not notice the two being swapped.
    EXPECT_EQ(f->PIT28_PrzychPoZwiekszIZmniejsz30->GetValue(), Zl(4360));
}

} // namespace test_pit28_adjust
