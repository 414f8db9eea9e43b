/*
 * Checks the calculation and findings of the PIT/SE annex on a PIT-36 return. A test builds a
 * return, adds annexes to the taxpayer's list, types amounts, runs Przelicz or the check-all
 * Wszystkie, then reads amounts and finding texts off the boxes. Results also hang on the annex
 * number: the part-D cap and total belong to annex number 1, the box-42 total to the last annex,
 * so the order of adding matters.
 */
#include "annexes_fixture_pitb.h"

#include "calc/y2022/annexes/pitse.h"

namespace annexes_pitb_test {

class PitSE : public PitBFixture {
protected:
    static TPITSE* DodajSE(TPITSkala* r) {
        auto* l = r->RycoSE->RycoSEOsoby(kdPod);
        auto* z = dynamic_cast<TPITSE*>(l->AddPITSE());
        EXPECT_NE(z, nullptr) << l->LastErrorMessage().toStdString();
        return z;
    }
    static TKwota2Nieujemna* D33a(TPITSE* z, int k = 0) {
        return z->PITSE_DaneDotRozliczPomocPublicz[k]->PITSE_ppDochodPodlegZwolnienZPodatk;
    }
    static TKwota2Nieujemna* D33(TPITSE* z, int k = 0) {
        return z->PITSE_DaneDotRozliczPomocPublicz[k]->PITSE_DochodPodlegZwolnienZPodatk;
    }
};

TEST_F(PitSE, PartCIncomeAndLoss) {
    struct Row {
        double P, K, D, S;
    } rows[] = {{100, 150, 0, 50}, {150, 100, 50, 0}, {100, 100, 0, 0}, {-1, -1, -1, -1}};
    // Revenue 100 against cost 150 gives loss 50 and income 0, and equal amounts give 0 in both.
    // The row of -1 expects that marker back, so a row without amounts must not yield 0.
    for (const Row& row : rows) {
        TPITSkala* r = PIT36();
        TPITSE* z = DodajSE(r);
        Wpisz(z->PITSE_DecyzPrzychDG, row.P);
        Wpisz(z->PITSE_DecyzKosztUzyskPrzychDG, row.K);
        Przelicz(r);
        EXPECT_EQ(Odczyt(z->PITSE_DecyzDochodDG), row.D) << row.K;
        EXPECT_EQ(Odczyt(z->PITSE_DecyzStrataDG), row.S) << row.K;
        EXPECT_EQ(z->PITSE_NrZalacznika->GetValue(), 1);
    }
}

TEST_F(PitSE, PartDCappedAndSummedOnTheFirstAnnex) {
    TPITSkala* r = PIT36();
    DodajB(r);
    TPITSE* z1 = DodajSE(r);
    TPITSE* z2 = DodajSE(r);
    // Part C gives 25000 + 15000 = 40000 with no costs. Part D asks for 30000 + 20000 = 50000 over
    // two annexes, so the boxes keep their amounts while the total on annex number 1 stops at
    // 40000; the second annex shows no total.
    Wpisz(z1->PITSE_ZezwolPrzychDG, 25000);
    Wpisz(z1->PITSE_DecyzPrzychDG, 15000);
    Wpisz(D33a(z1), 30000);
    Wpisz(D33a(z2), 20000);
    Przelicz(r);
    EXPECT_EQ(z2->PITSE_NrZalacznika->GetValue(), 2);
    EXPECT_EQ(Odczyt(D33(z1)), 30000);
    EXPECT_EQ(Odczyt(D33(z2)), 20000);
    EXPECT_EQ(Odczyt(z1->PITSE_RazemDochodPodlegZwolnienZPodatk), 40000);
    EXPECT_EQ(Odczyt(z2->PITSE_RazemDochodPodlegZwolnienZPodatk), -1);
    EXPECT_TRUE(Zawiera(z1->PITSE_RazemDochodPodlegZwolnienZPodatk, "Suma kwot z poz."));
    EXPECT_TRUE(Zawiera(D33a(z2), "Przypis nr 9 na PIT/SE")) << Bledy(D33a(z2)).toStdString();
    EXPECT_FALSE(Zawiera(D33a(z1), "Przypis nr 9"));
    // Part D above the part-C income of annex number 1 is cut to it.
    Wpisz(D33a(z1), 45000);
    Przelicz(r);
    EXPECT_EQ(Odczyt(D33(z1)), 40000);
    EXPECT_TRUE(Zawiera(D33a(z1), "Skorygowano kwotę w poz."));
}

TEST_F(PitSE, NoAnnexNumberOneAndPartCOnAnotherAnnex) {
    TPITSkala* r = PIT36();
    TPITSE* z = DodajSE(r);
    z->PITSE_NrZalacznika->SetValue(2);
    // The lock keeps the typed 2, as the calculation numbers a sole annex 1. With no annex number
    // 1 there is no part-C income to measure against, so the typed 100 is cut to 0 although this
    // annex holds 5000 in part C.
    z->PITSE_NrZalacznika->SetCalcLockByUser(true);
    Wpisz(z->PITSE_ZezwolPrzychDG, 5000);
    Wpisz(D33a(z), 100);
    Przelicz(r);
    EXPECT_EQ(Odczyt(D33(z)), 0);
    EXPECT_TRUE(Zawiera(D33a(z), "Skorygowano kwotę w poz."));
    EXPECT_TRUE(Zawiera(z->PITSE_ZezwolPrzychDG, "część C wypełnia tylko w załączniku nr 1"));
    EXPECT_TRUE(Zawiera(z->PITSE_NrZalacznika, "niezgodny z kolejnością"));
    // Annex number 1 without a PIT/B, in check-all mode.
    TPITSkala* r2 = PIT36();
    TPITSE* z2 = DodajSE(r2);
    Wszystkie(r2);
    EXPECT_TRUE(Zawiera(z2, "Do zeznania załączono PIT/SE bez PIT/B"));
    DodajB(r2);
    Wszystkie(r2);
    EXPECT_FALSE(Zawiera(z2, "bez PIT/B"));
}

TEST_F(PitSE, TotalOfBox42OnTheLastAnnexAndTheReliefPartOnSeveral) {
    TPITSkala* r = PIT36();
    TPITSE* z1 = DodajSE(r);
    Wpisz(z1->PITSE_KoszKwalifikOdlicOdPodstUlgBR, 10);
    Przelicz(r);
    EXPECT_FALSE(Zawiera(z1->PITSE_KoszKwalifikOdlicOdPodstUlgBR, "Na kilku załącznikach"));
    TPITSE* z2 = DodajSE(r);
    // A different box filled on the second annex is enough to bring the finding, which must then
    // appear once.
    z2->PITSE_NrZezwDecyzOWspPoniesKosztKwalifik->SetValue(QStringLiteral("Z/1"));
    Wpisz(z1->PITSE_DaneCofnZezwUchylDecOWspar[1]->PITSE_MaxDopPomocPublWiecejNizJedno, 300);
    Wpisz(z2->PITSE_DaneCofnZezwUchylDecOWspar[0]->PITSE_PodatNiezaplOdDochOsiagnZDG, 200);
    // The last annex gathers 300 from row 1 of the first and 200 from row 0 of the second, giving
    // 500. The 1 typed here, on the first annex, draws a finding instead.
    Wpisz(z1->PITSE_RazemPodatekPodlegDoliczArt21Ust5c, 1);
    Przelicz(r);
    EXPECT_EQ(Ile(z1->PITSE_KoszKwalifikOdlicOdPodstUlgBR, errMid), 1);
    EXPECT_TRUE(Zawiera(z1->PITSE_KoszKwalifikOdlicOdPodstUlgBR, "Na kilku załącznikach"));
    EXPECT_EQ(Odczyt(z2->PITSE_RazemPodatekPodlegDoliczArt21Ust5c), 500);
    EXPECT_TRUE(Zawiera(z1->PITSE_RazemPodatekPodlegDoliczArt21Ust5c, "wypełnia się tylko w ostatnim"));
}

TEST_F(PitSE, RequiredBoxesOfTheSections) {
    TPITSkala* r = PIT36();
    DodajB(r);
    TPITSE* z = DodajSE(r);
    TPITSE_DaneDotZezwDecOWspar* b = z->PITSE_DaneDotZezwDecOWspar[1];
    // One filled box makes the row count as started and its other boxes required; "123" also fails
    // as a NIP. Row 0 is left untouched and must stay free of findings.
    b->PITSE_IdPodatkNIP->SetValue(QStringLiteral("123"));
    TPITSE_DaneCofnZezwUchylDecOWspar* e = z->PITSE_DaneCofnZezwUchylDecOWspar[0];
    Wpisz(e->PITSE_PodatekZaplCofnUchylUiszczWRozlicz, 5);
    Wszystkie(r);
    EXPECT_TRUE(
        Zawiera(b->PITSE_NrZezwolDecyzOWspar, "Nie podano numeru zezwolenia lub decyzji o wsparciu."));
    EXPECT_TRUE(Zawiera(b->Kwoty[0], "Nie podano kwot dotyczących"));
    EXPECT_TRUE(Zawiera(b->PITSE_IdPodatkNIP, "Wpisano błędny NIP."));
    EXPECT_TRUE(Zawiera(b->PITSE_UdzialPodatnWSpolceNiebedaOsPrawn, "Nie podano udziału"));
    EXPECT_EQ(b->Kwoty[1]->ErrorCount(), 0) << "the amounts are optional";
    EXPECT_TRUE(Zawiera(e->PITSE_NrCofnZezwUchylDecOWspar, "Nie podano numeru cofniętego"));
    EXPECT_TRUE(Zawiera(e->PITSE_DataCofnZezwUchylDecOWspar, "Nie podano daty cofniętego"));
    EXPECT_EQ(z->PITSE_DaneDotZezwDecOWspar[0]->PITSE_NrZezwolDecyzOWspar->ErrorCount(), 0);
}

} // namespace annexes_pitb_test
