/*
 * Checks how a PIT-36L arrives at income, loss and the deductions taken from them, starting from
 * PIT/B and PIT/ZG annexes or from directly entered amounts. Entered amounts mostly go into boxes
 * with pp in their names, and a recalculation writes the accepted, possibly reduced, amount to a
 * matching box without it. Where a cap applies, the tests also check which box gets the message.
 * Odczyt gives -1 for an empty box, which these tests keep apart from a calculated 0. The limits
 * come from the form's settings, so the tests do not repeat their values.
 */
#include "pit36l_fixture.h"

namespace pit36l_test {

// Business income and loss from the closing PIT/B plus the revenue increase U.
TEST_F(PIT36LTest, BusinessIncomeAndLossFromClosingPITB) {
    // R is revenue, K costs and U the increase; D and S are the expected income and loss. In the
    // second row 10000 - 13000 + 1000 leaves a loss of 2000; in the third U = 5000 uses up the
    // loss of 3000 and leaves 2000 of income. A loss that U has used up reads 0, while a row that
    // had income from the start leaves the loss box empty, read as -1.
    struct Row {
        double R, K, U, D, S;
    } const rows[] = {
        {30000, 20000, 500, 10500, -1}, // income 10 000 and no loss
        {10000, 13000, 1000, 0, 2000},  // loss 3 000
        {10000, 13000, 5000, 2000, 0},
        {10000, 10000, -1, 0, 0}, // break-even
    };
    for (const Row& r : rows) {
        // Each row gets its own set, so annexes do not pile up and the PIT/B count stays at 1.
        TZestawFormularzy* z = Zestaw();
        TPIT36L* f = PIT36L(z);
        DodajB(f, r.R, r.K);
        Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, r.U);
        PrzeliczBezSprawdzaniaWszystkiego(f);
        EXPECT_EQ(Odczyt(f->PIT36L_DochodDG), r.D) << r.R << "/" << r.K << "/" << r.U;
        EXPECT_EQ(Odczyt(f->PIT36L_StrataDG), r.S) << r.R << "/" << r.K << "/" << r.U;
        // The revenue box holds the annex revenue alone; U enters only the income and loss.
        EXPECT_EQ(Odczyt(f->PIT36L_ppPrzychDG), r.R);
        EXPECT_EQ(Odczyt(f->PIT36L_ppKosztyDG), r.K);
        EXPECT_EQ(f->PIT36L_IloscPITB->GetValue(), 1);
    }
}

// With a disabled first annex the closing (last) PIT/B still gives revenue, costs, income and loss.
TEST_F(PIT36LTest, DisabledFirstPITBLeavesTheClosingOneInCharge) {
    TPIT36L* f = PIT36L(Zestaw());
    TPITB* b1 = DodajB(f, 5000, 1000);
    DodajB(f, 7000, 2000);
    b1->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // The last annex keeps the totals over the enabled annexes.
    auto* tot = dynamic_cast<TPITB*>(f->PIT36L_RycoB->GetItem(1))->PITB_LaczneKwoty;
    // Compared with the closing annex's own totals instead of fixed sums, so the test pins where
    // the return takes its figures from.
    EXPECT_EQ(f->PIT36L_ppPrzychDG->GetValue(), tot->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych->GetValue());
    EXPECT_EQ(f->PIT36L_DochodDG->GetValue(), tot->PITB_LacznyDochod->GetValue());
    // Two annexes are attached, but the disabled one is not counted.
    EXPECT_EQ(f->PIT36L_IloscPITB->GetValue(), 1);
}

TEST_F(PIT36LTest, IncomeWithoutAnnexTakesUAndAnswersATypedValue) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 700);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // With no annex the increase of 700 is the whole income, and the loss box stays empty instead
    // of showing 0.
    EXPECT_EQ(Odczyt(f->PIT36L_DochodDG), 700);
    EXPECT_EQ(Odczyt(f->PIT36L_StrataDG), -1);
    // Typing an income by hand while no PIT/B is attached is what brings up the missing-annex
    // message.
    f->PIT36L_DochodDG->SetValue(Zl(800));
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_TRUE(Zawiera(f->PIT36L_DochodDG, QStringLiteral("Nie załączono załącznika(-ów) PIT/B.")));
}

TEST_F(PIT36LTest, SpecialBranchesWithEqualRevenueAndCostsGiveZeroes) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen, 4000);
    // 4000 - 4000 has to fill both boxes with 0; an empty box would read -1 and fail the checks.
    f->PIT36L_KosztyDSPR->SetValue(Zl(4000));
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_DochodDSPR), 0);
    EXPECT_EQ(Odczyt(f->PIT36L_StrataDSPR), 0);
}

// Losses of earlier years are capped by the income, with the message on the business part.
TEST_F(PIT36LTest, LossesCappedByIncomeInBothVariants) {
    for (bool s : {false, true}) {
        TPIT36L* f = PIT36L(Zestaw());
        NaS(f, s);
        Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 3000);
        Wpisz(f->PIT36L_ppStratyZLatUbieglychDG, 5000);
        Przelicz(f, true);
        // The loss of 5000 is cut to the income of 3000. The message quotes the 5000 that was
        // entered, so the user can see what was reduced.
        EXPECT_EQ(Odczyt(f->PIT36L_StratyZLatUbieglych), 3000) << s;
        EXPECT_TRUE(
            Zawiera(f->PIT36L_ppStratyZLatUbieglychDG,
                    QStringLiteral("Kwotę strat z lat ubiegłych (tj. kwotę 5 000,00 zł) skorygowano")))
            << Teksty(f->PIT36L_ppStratyZLatUbieglychDG).join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(PIT36LTest, ContributionsCappedByIncomeLessLosses) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 2000);
    Wpisz(f->PIT36L_ppStratyZLatUbieglychDG, 500);
    Wpisz(f->PIT36L_pp1SkladkiZUS, 4000);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // The cap is what the losses leave: 2000 - 500 = 1500. The 4000 entered is cut to that, and
    // the income after deductions drops to 0.
    EXPECT_EQ(Odczyt(f->PIT36L_SkladkiZUS), 1500);
    EXPECT_TRUE(Zawiera(f->PIT36L_pp1SkladkiZUS, QStringLiteral("Kwotę składek na ubezpieczenia społeczne")));
    EXPECT_EQ(Odczyt(f->PIT36L_DochodPoOdliczeniach), 0);
}

// Relief of art. 26ga: 10 % of business income 1 234,56 is 123,46, with the 10 % message alone.
TEST_F(PIT36LTest, TrialProductionReliefCappedAtTenPercentOfIncome) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 1234.56);
    // 200 is over the 10 % cap but well under the whole income, so one message is expected and a
    // second would mean that the income cap fired as well.
    Wpisz(f->PIT36L_ppOdliczZTytKosztProdProbnArt26ga, 200);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_OdliczZTytKosztProdProbnArt26ga), 123.46);
    const QStringList t = Teksty(f->PIT36L_ppOdliczZTytKosztProdProbnArt26ga);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("10% dochodu")));
}

// The chain: each relief is capped by what the earlier ones left.
TEST_F(PIT36LTest, ReliefChainCapsEachByWhatIsLeft) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 1000);
    // Traced through the chain: 600 fits into 1000 and leaves 400, the next 600 is cut to 400, and
    // the last 100 finds nothing left and becomes 0. The order of the reliefs therefore decides
    // which of them is reduced.
    Wpisz(f->PIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha, 600);
    Wpisz(f->PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 600);
    Wpisz(f->PIT36L_ppOdliczZTytKUPRobotyzacArt52jb, 100);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha), 600);
    EXPECT_EQ(Odczyt(f->PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj), 400);
    EXPECT_EQ(Odczyt(f->PIT36L_OdliczZTytKUPRobotyzacArt52jb), 0);
    EXPECT_EQ(Odczyt(f->PIT36L_DochodPoOdliczeniach), 0);
    EXPECT_TRUE(Zawiera(f->PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
                        QStringLiteral("pomniejszonej o odliczenia")));
    // The first relief fitted in full, so it must carry no message.
    EXPECT_EQ(Teksty(f->PIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha).size(), 0);
}

TEST_F(PIT36LTest, HealthContributionsCappedByIncomeAndLimit) {
    TPIT36L* f = PIT36L(Zestaw());
    const Currency limit = f->GlobalSettings()->LimitPodatkowy(69, 2022);
    // The income is set high enough for the limit, not the income, to be what cuts the amount.
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 100000);
    f->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2->SetValue(limit + Zl(1));
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2->GetValue(), limit);
    EXPECT_TRUE(
        Zawiera(f->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2, QStringLiteral("do wysokości limitu")));
    // The same form is switched to the S variant, where this deduction does not apply: the result
    // box must become empty, not keep the limit from the earlier recalculation.
    NaS(f, true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_TRUE(f->PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2->GetEmpty());
}

// Lost deductions: without a loss the whole amount raises the base; with a larger loss it lowers the loss.
TEST_F(PIT36LTest, LostDeductionsChangeLossOrBase) {
    TPIT36L* f = PIT36L(Zestaw());
    DodajB(f, 10000, 13000);
    // The loss is 3000. An amount of 1000 fits into it, leaving a loss of 2000 and nothing to add
    // to the base. The 5000 entered later takes all 3000 of the loss, and the remaining 2000
    // raises the base.
    Wpisz(f->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, 1000);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_ZmniejszenieStratyDG), 1000);
    EXPECT_EQ(Odczyt(f->PIT36L_ZwiekszPodstObliczPodatDG), 0);
    EXPECT_EQ(Odczyt(f->PIT36L_StrataDGPoZmniejszeniach), 2000);
    Wpisz(f->PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, 5000);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_ZmniejszenieStratyDG), 3000);
    EXPECT_EQ(Odczyt(f->PIT36L_ZwiekszPodstObliczPodatDG), 2000);
    // A fully consumed loss leaves this box empty, not 0.
    EXPECT_EQ(Odczyt(f->PIT36L_StrataDGPoZmniejszeniach), -1);
}

} // namespace pit36l_test

namespace pit36l_test {

// With the progression flag forced on, a PIT/ZG of a harmful tax jurisdiction drops out of the foreign sums.
TEST_F(PIT36LTest, HarmfulCountrySkippedOnlyWithProgression) {
    // The country list is shared beyond this form, so the current one is kept here and put back at
    // the end of the test.
    const QList<TPanstwoSzkodliwaKonkurencjaPodatkowa> dotad = PanstwaSzkodliwejKonkurencji();
    TPanstwoSzkodliwaKonkurencjaPodatkowa wpis;
    // The name is in capitals here and in mixed case on the annex; the final sum of 300 shows that
    // the match ignores case.
    wpis.Name = QStringLiteral("WYSPY TESTOWE");
    UstawPanstwaSzkodliwejKonkurencji({wpis});
    TPIT36L* f = PIT36L(Zestaw());
    for (auto [kraj, kwota] :
         {std::pair{QStringLiteral("Wyspy Testowe"), 500.0}, {QStringLiteral("NIEMCY"), 300.0}}) {
        auto* zg = dynamic_cast<TPITZG*>(f->PIT36L_RycoZG->AddItem());
        ASSERT_NE(zg, nullptr);
        zg->Panstwo->SetValue(kraj);
        TPFKwotowe* p = zg->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin;
        p->SetValue(Zl(kwota));
        // The lock keeps the amount set by hand; this box is normally calculated within the annex.
        p->SetCalcLockByUser(true);
    }
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // Without progression both countries count: 500 + 300. With the flag on, the listed country's
    // 500 drops out and 300 is left.
    EXPECT_EQ(Odczyt(f->PIT36L_ppPrzychDGZZagr), 800);
    f->PIT36L_Progresja->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_ppPrzychDGZZagr), 300);
    UstawPanstwaSzkodliwejKonkurencji(dotad);
}

} // namespace pit36l_test

namespace pit36l_test {

// Sales-growth relief above limit 68 within the income: the limit with its message only; the terminal
// relief's limit message goes to the expenses box for kind 70 and to the relief box for kind 71.
TEST_F(PIT36LTest, ReliefLimitsAndWhereTheirMessagesGo) {
    TPIT36L* f = PIT36L(Zestaw());
    const Currency l68 = f->GlobalSettings()->LimitPodatkowy(68, 2022);
    // The income lies far above the limit, so the income cap stays quiet and the single message
    // must be the one about the limit.
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 10000000);
    f->PIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb->SetValue(l68 + Zl(1));
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(f->PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb->GetValue(), l68);
    const QStringList t = Teksty(f->PIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("do wysokości limitu")));
    for (int rodzaj : {0, 1}) {
        TPIT36L* g = PIT36L(Zestaw());
        // The index picks both the taxpayer choice ticked below and the limit kind expected for
        // it: 0 goes with 70 and 1 with 71.
        const Currency limit = g->GlobalSettings()->LimitPodatkowy(rodzaj == 0 ? 70 : 71, 2022);
        Wpisz(g->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 10000000);
        g->PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd->SetValue(limit + Zl(1));
        g->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow->GetItems(0)->SetValue(true);
        g->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika->GetItems(rodzaj)->SetValue(true);
        PrzeliczBezSprawdzaniaWszystkiego(g);
        EXPECT_EQ(g->PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd->GetValue(), limit) << rodzaj;
        TFormNode* naE = g->PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd;
        TFormNode* naR = g->PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd;
        // The two checks together make the message exclusive: for each kind one box carries it and
        // the other must not.
        EXPECT_EQ(Zawiera(naE, QStringLiteral("do wysokości limitu")), rodzaj == 0) << rodzaj;
        EXPECT_EQ(Zawiera(naR, QStringLiteral("do wysokości limitu")), rodzaj == 1) << rodzaj;
    }
}

// PIT-36LS caps the reliefs by the business income less losses, the deceased's loss and PIT/O.
TEST_F(PIT36LTest, ReliefsInTheSVariantUseTheirOwnCap) {
    TPIT36L* f = PIT36L(Zestaw());
    NaS(f, true);
    Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, 1000);
    Wpisz(f->PIT36L_ppStrataNieodliczPrzezZmarlPrzeds, 300);
    // The special-branch income of 5000 must not widen the cap. The relief is limited to 1000 -
    // 300 = 700 from the business part, although 2000 is entered.
    Wpisz(f->PIT36L_ppPrzychDSPRUtrataPrawIDoliczen, 5000);
    Wpisz(f->PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 2000);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_StrataNieodliczPrzezZmarlPrzeds), 300);
    EXPECT_EQ(Odczyt(f->PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj), 700);
    EXPECT_EQ(Odczyt(f->PIT36L_DochodPoOdliczeniach), 0);
    EXPECT_TRUE(Zawiera(f->PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj,
                        QStringLiteral("do wysokości kwoty z poz.")));
}

} // namespace pit36l_test
