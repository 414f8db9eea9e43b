#include "pit36l_fixture.h"

namespace pit36l_test {

// Exempt revenue summing to the limit passes; one grosz more reports on the first filled box.
TEST_F(PIT36LTest, ExemptRevenueLimit) {
    for (double nadwyzka : {0.0, 0.01}) {
        TPIT36L* f = PIT36L(Zestaw());
        const Currency limit = f->GlobalSettings()->LimitPodatkowy(61, 2022);
        f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153->SetValue(limit - Zl(1000));
        f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154->SetValue(Zl(1000 + nadwyzka));
        PrzeliczBezSprawdzaniaWszystkiego(f);
        EXPECT_EQ(Zawiera(f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, QStringLiteral("przekroczyła limit")),
                  nadwyzka > 0);
        EXPECT_FALSE(
            Zawiera(f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154, QStringLiteral("przekroczyła limit")));
    }
}

TEST_F(PIT36LTest, YearOfExemptionMustBeWithinFiveYears) {
    for (int rok : {2016, 2017, 2021, 2022}) {
        TPIT36L* f = PIT36L(Zestaw());
        f->PIT36L_RokZwolnieniaArt44Ust7a->SetValue(rok);
        Przelicz(f, true);
        EXPECT_EQ(Zawiera(f->PIT36L_RokZwolnieniaArt44Ust7a, QStringLiteral("można doliczać przez 5 lat")),
                  rok == 2016 || rok == 2022)
            << rok;
        EXPECT_TRUE(Zawiera(f->PIT36L_RokZwolnieniaArt44Ust7a, QStringLiteral("podatnik korzystał")));
    }
}

TEST_F(PIT36LTest, AdvancesDueAgainstTheMonths) {
    TPIT36L* f = PIT36L(Zestaw());
    NaS(f, true);
    Wpisz(f->PIT36L_ZaliczkaDG, 1000);
    Wpisz(f->PIT36L_NaleznZalArt44Ust1Pkt1M[1], 900);
    Przelicz(f, true);
    EXPECT_TRUE(Zawiera(f->PIT36L_NaleznZalArt44Ust1Pkt1M[1], QStringLiteral("różni się od kwoty z poz.")));
    // With a loss and months 1-3 at 300 followed by a 0, the difference is accepted.
    TPIT36L* g = PIT36L(Zestaw());
    NaS(g, true);
    DodajB(g, 100, 500);
    Wpisz(g->PIT36L_ZaliczkaDG, 1000);
    for (int m = 1; m <= 3; ++m)
        Wpisz(g->PIT36L_NaleznZalArt44Ust1Pkt1M[m], 300);
    Wpisz(g->PIT36L_NaleznZalArt44Ust1Pkt1M[4], 0);
    Przelicz(g, true);
    EXPECT_GT(g->PIT36L_StrataDG->GetValue(), Currency());
    EXPECT_FALSE(Zawiera(g->PIT36L_NaleznZalArt44Ust1Pkt1M[1], QStringLiteral("różni się")));
}

TEST_F(PIT36LTest, BoxChecksOfTitlesAndChoices) {
    TPIT36L* f = PIT36L(Zestaw());
    f->PIT36L_TytulDoliczeniaDoPodatku->SetValue(QStringLiteral("ulga"));
    f->PIT36L_WybMetUstalRoznKursArt14bUst2->SetValue(true);
    f->PIT36L_RezygnZeStosUstalRoznKursArt14bUst2->SetValue(true);
    f->PIT36L_KorzystZeZwolnArt21Ust1Pkt63b->SetValue(true);
    f->PIT36L_PodpisPodatnika->SetValue(QStringLiteral("Jan"));
    Przelicz(f, true);
    EXPECT_TRUE(Zawiera(f->PIT36L_DoliczeniaDoPodatku, QStringLiteral("pomimo podania tytułu")));
    EXPECT_TRUE(
        Zawiera(f->PIT36L_RezygnZeStosUstalRoznKursArt14bUst2, QStringLiteral("Zaznaczono jednocześnie")));
    EXPECT_TRUE(
        Zawiera(f->PIT36L_KorzystZeZwolnArt21Ust1Pkt63b, QStringLiteral("należy wypełnić załącznik PIT/SE")));
    EXPECT_TRUE(Zawiera(f->PIT36L_PodpisPodatnika, QStringLiteral("własnoręczny podpis")));
}

// PIT/WZ totals change the loss when there is one, else the base.
TEST_F(PIT36LTest, PITWZTotalsGoToLossOrBase) {
    TPIT36L* f = PIT36L(Zestaw());
    f->PIT36L_RycoWZ->AddItem();
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 10000);
    f->PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L->SetValue(Zl(2000));
    f->PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L->SetCalcLockByUser(true);
    Wpisz(f->PIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat, 50000);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG), -1);
    EXPECT_EQ(Odczyt(f->PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG), 2000);
    EXPECT_EQ(Odczyt(f->PIT36L_PodstOblPodatPoZwiekszZmniejsz), 12000);
    EXPECT_EQ(Odczyt(f->PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat), 12000);
    EXPECT_EQ(Odczyt(f->PIT36L_PodstOblPodatPoOdlicz), 0);
    EXPECT_TRUE(Zawiera(f->PIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat,
                        QStringLiteral("Kwotę odliczenia skorygowano")));
}

// On a business loss the same totals change the loss, and the base is left alone.
TEST_F(PIT36LTest, PITWZTotalsOnALossChangeTheLoss) {
    TPIT36L* f = PIT36L(Zestaw());
    f->PIT36L_RycoWZ->AddItem();
    DodajB(f, 10000, 15000);
    for (const auto& [box, zl] :
         {std::pair{f->PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L, 1000},
          std::pair{f->PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L, 2000}}) {
        box->SetValue(Zl(zl));
        box->SetCalcLockByUser(true);
    }
    PrzeliczBezSprawdzaniaWszystkiego(f);
    ASSERT_EQ(Odczyt(f->PIT36L_StrataDG), 5000);
    EXPECT_EQ(Odczyt(f->PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG), 1000);
    EXPECT_EQ(Odczyt(f->PIT36L_StrataPoZwiekszDG), 6000);
    EXPECT_EQ(Odczyt(f->PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG), 2000);
    EXPECT_EQ(Odczyt(f->PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG), 4000);
    EXPECT_EQ(Odczyt(f->PIT36L_KwDoliczenDoPodstOblPodatDG), 0);
    EXPECT_EQ(Odczyt(f->PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG), -1);
    EXPECT_EQ(Odczyt(f->PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG), -1);
    // The special branches have no loss: their part of a base change is empty too.
    EXPECT_EQ(Odczyt(f->PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR), -1);
}

} // namespace pit36l_test

namespace pit36l_test {

// Exempt revenue of pkt 153: the domestic part from the business part and both partnership blocks of every
// PIT/B, the foreign part from PIT/ZG; the amount is their sum.
TEST_F(PIT36LTest, ExemptRevenuePartsFromPITBAndPITZG) {
    TPIT36L* f = PIT36L(Zestaw());
    TPITB* b1 = DodajB(f, 1000, 0);
    TPITB* b2 = DodajB(f, 1000, 0);
    Wpisz(b1->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt153,
          100);
    Wpisz(b2->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt153,
          50);
    auto* zg = dynamic_cast<TPITZG*>(f->PIT36L_RycoZG->AddItem());
    TPFKwotowe* zagr = zg->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLinArt21Ust1Pkt153;
    zagr->SetValue(Zl(30));
    zagr->SetCalcLockByUser(true);
    f->PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153->SetValue(true);
    Przelicz(f, true);
    EXPECT_EQ(Odczyt(f->PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj), 150);
    EXPECT_EQ(Odczyt(f->PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr), 30);
    EXPECT_EQ(Odczyt(f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153), 180);
    EXPECT_TRUE(f->PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153->GetIsResultField());
    // Ticked without a PIT/O: the families 4+ message.
    EXPECT_TRUE(Zawiera(f->PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153,
                        QStringLiteral("należy do zeznania dołączyć PIT/O")));
    EXPECT_TRUE(Odczyt(f->PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj) == -1);
}

// The refund account is checked only with an overpayment.
TEST_F(PIT36LTest, RefundAccountCheckedWithAnOverpayment) {
    TPIT36L* f = PIT36L(Zestaw());
    f->PIT36L_PosiadaczRachunku->SetValue(QStringLiteral("Jan Kowalski"));
    Przelicz(f, true);
    EXPECT_FALSE(Zawiera(f->PIT36L_NumerIBAN, QStringLiteral("Nie podano numeru IBAN.")));
    Wpisz(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[1], 100);
    Przelicz(f, true);
    EXPECT_EQ(Odczyt(f->PIT36L_Nadplata), 100);
    EXPECT_TRUE(Zawiera(f->PIT36L_NumerIBAN, QStringLiteral("Nie podano numeru IBAN.")));
    EXPECT_TRUE(Zawiera(f->PIT36L_WalutaProwadzonRachun, QStringLiteral("Nie podano waluty")));
}

} // namespace pit36l_test

namespace pit36l_test {

// Part C of PIT/Z filled while the five-year statement is cleared: the return's message goes to the first
// filled box of the part in tree order (the annex reports its own typed box besides).
TEST_F(PIT36LTest, PartCOfPITZNeedsTheStatement) {
    TPIT36L* f = PIT36L(Zestaw());
    DodajB(f, 100, 0);
    auto* z = dynamic_cast<TPITZ*>(f->PIT36L_RycoZ->AddItem());
    ASSERT_NE(z, nullptr);
    z->PITZ_ppKrajPrzychodZPITB->SetValue(Zl(500));
    z->PITZ_ppKrajPrzychodZPITB->SetCalcLockByUser(true);
    TPFLogiczne* flaga = f->PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f;
    flaga->SetValue(false);
    flaga->SetCalcLockByUser(true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    const QString tekst = QStringLiteral("Część C na PIT/Z wypełniają podatnicy");
    EXPECT_TRUE(Zawiera(z->PITZ_PrzychodZPITB, tekst));
    flaga->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_FALSE(Zawiera(z->PITZ_PrzychodZPITB, tekst));
}

// The lump-sum tax parts in grosze round away from zero.
TEST_F(PIT36LTest, LumpSumGroszePartsRoundAwayFromZero) {
    TPIT36L* f = PIT36L(Zestaw());
    f->PIT36L_pp1ZryczPodDochArt29_30_30a->SetAsText(QStringLiteral("10,001"));
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_pp1ZryczPodDochArt29_30_30a), 10.01);
    EXPECT_EQ(Odczyt(f->PIT36L_ZryczPodDochArt29_30_30a), 10.01);
}

} // namespace pit36l_test
