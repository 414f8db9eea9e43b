/*
 * Checks the tax part of the PIT-36L step by step: base, 19 % tax, foreign tax credit, tax due,
 * amount payable, lump-sum tax and monthly advances. A test either types inputs with Wpisz or sets
 * an intermediate field and locks it with SetCalcLockByUser, which lets it start in the middle of
 * the chain. The recalculation must come after the inputs and before Odczyt reads a result. Loops
 * build a new form for each row, so no lock or value carries over.
 */
#include "pit36l_fixture.h"

namespace pit36l_test {

// Base rounded half away from zero to whole złoty, 19 % to the grosz.
TEST_F(PIT36LTest, TaxAtNineteenPercentOfRoundedBase) {
    // The middle row shows that the tax comes from the rounded base: 10001 × 19 % = 1900.19, while
    // 10000.50 × 19 % would give 1900.10 to the grosz.
    struct Row {
        double Dochod, Podstawa, Podatek;
    } const rows[] = {{10000, 10000, 1900}, {10000.50, 10001, 1900.19}, {10000.49, 10000, 1900}};
    for (const Row& r : rows) {
        TPIT36L* f = PIT36L(Zestaw());
        Wpisz(f->PIT36L_ppPrzychDGUtrataPrawIDoliczen, r.Dochod);
        PrzeliczBezSprawdzaniaWszystkiego(f);
        // The amount before rounding stays in its own field, grosze included.
        EXPECT_EQ(Odczyt(f->PIT36L_PodstawObliczPodatkPrzedZaokragl), r.Dochod);
        EXPECT_EQ(Odczyt(f->PIT36L_PodstawaObliczeniaPodatku), r.Podstawa) << r.Dochod;
        EXPECT_EQ(Odczyt(f->PIT36L_ObliczonyPodatek), r.Podatek) << r.Dochod;
    }
    TPIT36L* f = PIT36L(Zestaw());
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // With nothing entered the tax box stays empty, which is not the same as a zero.
    EXPECT_TRUE(f->PIT36L_ObliczonyPodatek->GetEmpty());
}

// Foreign revenue 20 000, costs 5 000, income 20 000, tax 3 800: the limit is 2 850.
TEST_F(PIT36LTest, ForeignTaxCreditLimit) {
    // The limit is 3800 × (20000 - 5000) / 20000 = 2850. A foreign tax of 1000 fits below it and
    // passes whole; 3000 is cut to 2850.
    struct Row {
        double T, Ulga;
    } const rows[] = {{1000, 1000}, {3000, 2850}};
    for (const Row& r : rows) {
        TPIT36L* f = PIT36L(Zestaw());
        auto* zg = dynamic_cast<TPITZG*>(f->PIT36L_RycoZG->AddItem());
        ASSERT_NE(zg, nullptr);
        // Revenue and costs through the locked parts; the tax through the annex.
        f->PIT36L_ppPrzychDGZZagr->SetValue(Zl(20000));
        f->PIT36L_ppPrzychDGZZagr->SetCalcLockByUser(true);
        f->PIT36L_ppKosztyDGZZagr->SetValue(Zl(5000));
        f->PIT36L_ppKosztyDGZZagr->SetCalcLockByUser(true);
        f->PIT36L_DochodDG->SetValue(Zl(20000));
        f->PIT36L_DochodDG->SetCalcLockByUser(true);
        f->PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5->SetValue(Zl(r.T));
        f->PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5->SetCalcLockByUser(true);
        PrzeliczBezSprawdzaniaWszystkiego(f);
        // The tax is not locked: 3800 is calculated as 19 % of the locked income of 20000.
        EXPECT_EQ(Odczyt(f->PIT36L_ObliczonyPodatek), 3800);
        EXPECT_EQ(Odczyt(f->PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5), 2850);
        EXPECT_EQ(Odczyt(f->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5), r.Ulga);
    }
}

TEST_F(PIT36LTest, ForeignTaxWithoutForeignRevenueGivesZeroAndMessage) {
    TPIT36L* f = PIT36L(Zestaw());
    f->PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5->SetValue(Zl(100));
    f->PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5->SetCalcLockByUser(true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // With no foreign revenue and no income there is no share to credit, so the 100 gives 0, and
    // the message lands on the revenue field that was left without an amount.
    EXPECT_EQ(Odczyt(f->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5), 0);
    EXPECT_TRUE(Zawiera(f->PIT36L_ppPrzychDGZZagr, QStringLiteral("kwoty przychodu uzyskanego za granicą")));
}

// Tax due 5 000 and payments 6 200: overpayment 1 200,00 (grosze) or 1 200 (whole złoty in the S variant).
TEST_F(PIT36LTest, AmountPayableAndOverpayment) {
    for (bool s : {false, true}) {
        TPIT36L* f = PIT36L(Zestaw());
        NaS(f, s);
        f->PIT36L_ObliczonyPodatek->SetValue(Zl(5000));
        f->PIT36L_ObliczonyPodatek->SetCalcLockByUser(true);
        // Month arrays are indexed from 1, so this is the advance for January.
        Wpisz(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[1], 6200);
        PrzeliczBezSprawdzaniaWszystkiego(f);
        EXPECT_EQ(Odczyt(f->PIT36L_PodatekNalezny), 5000);
        EXPECT_EQ(Odczyt(f->PIT36L_SumaWplatDokonPrzezPodatn), 6200);
        // 5000 - 6200 is negative: the amount payable stops at 0 and the 1200 appears as
        // overpayment.
        EXPECT_EQ(Odczyt(f->PIT36L_KwotaDoZaplaty), 0);
        EXPECT_EQ(Odczyt(f->PIT36L_Nadplata), 1200);
        auto* n = dynamic_cast<TKwota2NieujemnaORTKwotaCNieujemna*>(f->PIT36L_Nadplata);
        // Both variants give the same 1200 here, so the rounding flag is what separates them.
        EXPECT_EQ(n->Rounded(), s);
    }
}

TEST_F(PIT36LTest, TaxDueRoundsHalfAwayFromZero) {
    // Locking the tax after deductions isolates the last rounding. The half case also rules out
    // rounding to even, which would turn 1234.50 into 1234.
    for (auto [po, nal] : {std::pair{1234.50, 1235.0}, {1234.49, 1234.0}}) {
        TPIT36L* f = PIT36L(Zestaw());
        f->PIT36L_PodatekPoOdliczeniu->SetValue(Zl(po));
        f->PIT36L_PodatekPoOdliczeniu->SetCalcLockByUser(true);
        PrzeliczBezSprawdzaniaWszystkiego(f);
        EXPECT_EQ(Odczyt(f->PIT36L_PodatekNalezny), nal);
    }
}

// Lump-sum tax abroad: part 2 rounds to whole złoty; a part 1 with grosze writes the note once.
TEST_F(PIT36LTest, LumpSumTaxAbroadAndTheNote) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_pp2ZryczPodObliczOdPrzychPozaRP, 101.40);
    Wpisz(f->PIT36L_pp2PodatekZaplZaGranicaArt30aUst9, 50);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    // 101.40 - 50 = 51.40, rounded to 51. With no grosze left, no note is written.
    EXPECT_EQ(Odczyt(f->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica), 51);
    EXPECT_TRUE(f->PIT36L_InneInformacje->GetEmpty());
    TPIT36L* g = PIT36L(Zestaw());
    Wpisz(g->PIT36L_pp1ZryczPodObliczOdPrzychPozaRP, 10.25);
    Wpisz(g->PIT36L_pp1PodatekZaplZaGranicaArt30aUst9, 0);
    // The typed text already holds a note with another box number, to show that the calculation
    // replaces an old note and keeps the text before it.
    g->PIT36L_InneInformacje->SetValue(
        QStringLiteral("Tel. 123. Kwotę w poz. 99 obliczono z zastosowaniem przypisu 5)."));
    Przelicz(g, true);
    // While the user's typing holds the box, the text stays as typed.
    EXPECT_TRUE(g->PIT36L_InneInformacje->GetValue().contains(QStringLiteral("poz. 99")));
    // The short lock has to be released and the box marked for calculation before its text may be
    // rewritten.
    g->PIT36L_InneInformacje->SetShortLock(false);
    g->PIT36L_InneInformacje->SetToCalculate(true);
    Przelicz(g, true);
    EXPECT_EQ(Odczyt(g->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica), 10.25);
    // The expected number is taken from the field itself, so the test survives a renumbering of
    // the boxes.
    const QString nota = QStringLiteral("Kwotę w poz. ") +
                         g->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica->NumerPola() +
                         QStringLiteral(" obliczono z zastosowaniem przypisu 5).");
    EXPECT_EQ(g->PIT36L_InneInformacje->GetValue(), QStringLiteral("Tel. 123. ") + nota);
    // A further calculation must find its own note and not add a second one.
    g->PIT36L_InneInformacje->SetToCalculate(true);
    Przelicz(g, true);
    EXPECT_EQ(g->PIT36L_InneInformacje->GetValue().count(QStringLiteral("przypisu 5)")), 1);
    EXPECT_TRUE(Zawiera(g->PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica, QStringLiteral("przypisu 5)")));
    // The lump-sum amounts are left out of the S variant's amount payable.
    EXPECT_EQ(Odczyt(g->PIT36L_KwotaDoZaplaty), 10.25);
    NaS(g, true);
    PrzeliczBezSprawdzaniaWszystkiego(g);
    EXPECT_EQ(Odczyt(g->PIT36L_KwotaDoZaplaty), 0);
    // Switching to S removes the note together with the space before it and leaves the user's own
    // text.
    EXPECT_EQ(g->PIT36L_InneInformacje->GetValue(), QStringLiteral("Tel. 123."));
}

// Paid months follow the due months while the switch says "Tak".
TEST_F(PIT36LTest, PaidMonthsFollowDueMonthsWhenSwitchIsYes) {
    TPIT36L* f = PIT36L(Zestaw());
    Wpisz(f->PIT36L_NaleznZalArt44Ust1Pkt1M[1], 300);
    // Month 2 is paid but has no amount due, so it shows whether the switch overwrites typed
    // payments.
    Wpisz(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[2], 50);
    f->PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne->GetItems(0)->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(f);
    EXPECT_EQ(Odczyt(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[1]), 300);
    // The typed 50 is gone. Odczyt gives -1 here, distinct from a real 0, and the paid total below
    // is 300, not 350.
    EXPECT_EQ(Odczyt(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[2]), -1);
    EXPECT_EQ(Odczyt(f->PIT36L_ZaplaconZalArt44Ust1Pkt1Razem), 300);
    EXPECT_EQ(Odczyt(f->PIT36L_NaleznZalArt44Ust1Pkt1Razem), 300);
}

} // namespace pit36l_test
