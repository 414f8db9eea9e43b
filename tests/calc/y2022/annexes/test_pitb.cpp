/*
 * Tests the PIT/B annex under the PIT-36 and under the linear-rate return, together with the
 * country lookup. Amounts typed into part B and the partnership blocks pass through Przelicz,
 * which works out shares, income, loss and the totals; the tests then read boxes with Odczyt or
 * search the findings with Zawiera. Totals, numbering and the right to fill part B depend on where
 * an annex stands in its list, so several tests add or remove annexes and recalculate before they
 * read again.
 */
#include "annexes_fixture_pitb.h"

namespace annexes_pitb_test {

using TSpolka = TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce;

class PitB : public PitBFixture {
protected:
    // Index 1 gives the first partnership block; any other index gives the second.
    static TSpolka* Sp(TPITB* b, int i = 1) {
        return i == 1 ? b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1
                      : b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2;
    }
    static TPITB_DaneDotyczaceDzialalnosciGospodarczej* B(TPITB* b) {
        return b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
    }
};

TEST_F(PitB, IncomeAndLossOfPartBAndPartnership) {
    // In this table -1 marks a side without an amount. Revenue 1000 less cost 400 gives income 600
    // and no loss, while equal amounts give 0 on both sides. The last row shows that a revenue of
    // 0 with no cost is already enough for zeros, whereas two blank inputs leave both results
    // blank.
    struct Row {
        double R, K, D, S;
    } rows[] = {
        {1000, 1000, 0, 0}, {1000, 400, 600, -1}, {400, 1000, -1, 600}, {-1, -1, -1, -1}, {0, -1, 0, 0}};
    for (const Row& row : rows) {
        TPITSkala* r = PIT36();
        TPITB* b = DodajB(r);
        Wpisz(B(b)->PITB_PrzychDG->PITB_ppKrajPrzychDG, row.R);
        Wpisz(B(b)->PITB_KosztyDG->PITB_ppKrajKosztyDG, row.K);
        // The partnership gets the same amounts and no share is typed: its income and loss come
        // from its own revenue and cost, before any part is assigned to the taxpayer.
        Wpisz(Sp(b)->PITB_PrzychSP->PITB_ppKrajPrzychSP, row.R);
        Wpisz(Sp(b)->PITB_KosztySP->PITB_ppKrajKosztySP, row.K);
        Przelicz(r);
        EXPECT_EQ(Odczyt(B(b)->PITB_DochodDG), row.D) << row.R << "/" << row.K;
        EXPECT_EQ(Odczyt(B(b)->PITB_StrataDG), row.S) << row.R << "/" << row.K;
        EXPECT_EQ(Odczyt(Sp(b)->PITB_DochodSP), row.D);
        EXPECT_EQ(Odczyt(Sp(b)->PITB_StrataSP), row.S);
    }
}

// The share rounds half away from zero at the grosz; more than six decimals of the share give an Info.
TEST_F(PitB, ShareOfPartnershipRevenueAndItsDecimals) {
    // The share 33.3333333 has seven decimals: it gives 333.333333 from 1000, kept as 333.33, and
    // brings the Info. With six decimals the amount is the same and the Info is absent. The share
    // 50.0005 gives 500.005, and the half grosz goes up to 500.01.
    struct Row {
        double U;
        double Wynik;
        bool Info;
    } rows[] = {{33.3333333, 333.33, true},
                {33.33, 333.3, false},
                {33.333333, 333.33, false},
                {50.0005, 500.01, false}};
    for (const Row& row : rows) {
        TPITSkala* r = PIT36();
        TSpolka* s = Sp(DodajB(r));
        s->PITB_Udzial->SetValue(row.U);
        s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zl(1000));
        Przelicz(r);
        EXPECT_EQ(Odczyt(s->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika), row.Wynik) << row.U;
        EXPECT_EQ(Zawiera(s->PITB_Udzial, QStringLiteral("z dowolną ilością miejsc po przecinku")), row.Info)
            << row.U << Bledy(s->PITB_Udzial).toStdString();
    }
}

TEST_F(PitB, ExemptRevenueLowersTheShareExceptOnTheSVariant) {
    for (bool s36 : {false, true}) {
        TPITSkala* r = PIT36(s36);
        TPITB* b = DodajB(r);
        TSpolka* s = Sp(b);
        auto* pp = s->PITB_PrzychPodatnika;
        // Half of 100 is 50. On the plain variant the exempt 80 is taken off, and the -30 that
        // results is shown as 0 with a finding. On the S variant nothing is taken off: the 50
        // stays, and the finding falls on the exempt box, which must not be filled there.
        s->PITB_Udzial->SetValue(50);
        s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zl(100));
        pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152->SetValue(Zl(80));
        Przelicz(r);
        EXPECT_EQ(Odczyt(pp->PITB_ppKrajPrzychPodatnika), s36 ? 50 : 0);
        EXPECT_EQ(Zawiera(pp->PITB_ppKrajPrzychPodatnika, QStringLiteral("nie może być mniejsza od zera")),
                  !s36);
        // The box number is asked from the node, so the expected text follows the numbering of the
        // form.
        const QString sTekst =
            QStringLiteral("Dołączono PIT/B do PIT-36S i wypełniono poz. %1 - popraw dane.")
                .arg(pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152->NumerPola());
        EXPECT_EQ(Zawiera(pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152, sTekst), s36)
            << Bledy(pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152).toStdString();
    }
    // Exempt revenue without the partnership's revenue: nothing can be computed.
    TPITSkala* r = PIT36();
    auto* pp = Sp(DodajB(r))->PITB_PrzychPodatnika;
    pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153->SetValue(Zl(10));
    Przelicz(r);
    // Empty, not zero: this tells a share that cannot be worked out from the case above, where 50
    // less 80 ends as 0.
    EXPECT_TRUE(pp->PITB_ppZagrPrzychPodatnika->GetEmpty());
    EXPECT_TRUE(
        Zawiera(pp->PITB_ppZagrPrzychPodatnika, QStringLiteral("Program nie może obliczyć wartości w poz.")));
}

TEST_F(PitB, IgnoreShareFlagsTurnTheTaxpayerBoxesIntoInput) {
    TPITSkala* r = PIT36();
    TSpolka* s = Sp(DodajB(r));
    auto* pp = s->PITB_PrzychPodatnika;
    auto* pk = s->PITB_KosztyPodatnika;
    s->PITB_Udzial->SetValue(50);
    s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zl(1000));
    s->PITB_PrzychSP->PITB_ppZagrPrzychSP->SetValue(Zl(400));
    s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zl(200));
    // With the flags still off, half of 1000 and half of 200 are computed into the taxpayer's
    // domestic boxes, so there is something for the flags to clear.
    Przelicz(r);
    EXPECT_EQ(Odczyt(pp->PITB_ppKrajPrzychPodatnika), 500);
    EXPECT_EQ(Odczyt(pk->PITB_ppKrajKosztyPodatnika), 100);
    EXPECT_TRUE(pp->PITB_ppKrajPrzychPodatnika->GetIsResultField());

    pp->PITB_ppZagrPrzychPodatnika->SetValue(Zl(123)); // typed: stays
    pp->PITB_ppIgnorujUdzialProcentPrzych->SetValue(true);
    pk->PITB_ppIgnorujUdzialProcentKoszty->SetValue(true);
    Wszystkie(r);
    // The domestic boxes held only computed amounts, so they are emptied when the flags turn them
    // into input, and the check then asks for them. The foreign amount was typed before the flag
    // was set and is kept.
    EXPECT_TRUE(pp->PITB_ppKrajPrzychPodatnika->GetEmpty());
    EXPECT_FALSE(pp->PITB_ppKrajPrzychPodatnika->GetIsResultField());
    EXPECT_EQ(Odczyt(pp->PITB_ppZagrPrzychPodatnika), 123);
    EXPECT_TRUE(pk->PITB_ppKrajKosztyPodatnika->GetEmpty());
    EXPECT_TRUE(Zawiera(
        pp->PITB_ppKrajPrzychPodatnika,
        QStringLiteral("a nie podano przychodu podlegającego opodatkowaniu przypadającego na podatnika")));
    EXPECT_TRUE(
        Zawiera(pk->PITB_ppKrajKosztyPodatnika,
                QStringLiteral("a nie podano kosztów uzyskania przychodu przypadających na podatnika")));

    // With the flags off again the share applies at once: 500 and 100 return without retyping the
    // partnership's amounts.
    pp->PITB_ppIgnorujUdzialProcentPrzych->SetValue(false);
    pk->PITB_ppIgnorujUdzialProcentKoszty->SetValue(false);
    Przelicz(r);
    EXPECT_EQ(Odczyt(pp->PITB_ppKrajPrzychPodatnika), 500);
    EXPECT_TRUE(pp->PITB_ppKrajPrzychPodatnika->GetIsResultField());
    EXPECT_EQ(Odczyt(pk->PITB_ppKrajKosztyPodatnika), 100);
    EXPECT_FALSE(pk->PITB_ppKrajKosztyPodatnika->GetIsResultField());
}

// Three annexes: the totals sit on the last; part B belongs on the first; a removal moves both roles.
TEST_F(PitB, TotalsOnTheLastAnnexAndRolesFollowRemovals) {
    TPITSkala* r = PIT36();
    TPITB* b1 = DodajB(r);
    TPITB* b2 = DodajB(r);
    TPITB* b3 = DodajB(r);
    // Part B is filled on the first annex and a partnership on the second, so the totals on the
    // third can be right only if they gather amounts from the whole list.
    B(b1)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(1000));
    B(b1)->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zl(300));
    TSpolka* s = Sp(b2);
    s->PITB_Udzial->SetValue(50);
    s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Zl(600));
    s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Zl(200));
    s->PITB_ZagranicaSPiPodatn[0]->PITB_ppZagrPrzychSP->SetValue(Zl(100));
    s->PITB_ZagranicaSPiPodatn[0]->PITB_ppZagrPrzychIKosztPodatnikaKraj->SetValue(QStringLiteral("Niemcy"));
    B(b3)->PITB_ZagranicaDG[0]->PITB_ppZagrKraj->SetValue(
        QStringLiteral("Francja")); // a country alone is no data
    Wszystkie(r);
    for (TPITB* b : {b1, b2})
        for (TFormNode* p : std::initializer_list<TFormNode*>{
                 b->PITB_LacznyPrzychPrzedDolicz, b->PITB_LaczneKosztyPrzedDolicz,
                 b->PITB_LacznyDochodPrzedDolicz, b->PITB_LacznaStrataPrzedDolicz, b->PITB_StrataPoZmniejsz,
                 b->PITB_DochodPodlegDolicz, b->PITB_DochodPoDolicz, b->PITB_LaczneKwoty->PITB_LacznyPrzych,
                 b->PITB_LaczneKwoty->PITB_LacznyDochod, b->PITB_LaczneKwoty->PITB_LacznaStrata})
            EXPECT_TRUE(p->GetEmpty()) << p->ClassName().toStdString();
    // Domestic revenue is 1000 plus half of 600, which makes 1300; foreign revenue is half of 100;
    // cost is 300 plus half of 200, which makes 400. Income is therefore 1300 + 50 - 400 = 950,
    // and the total revenue 1350 joins the domestic and foreign parts.
    EXPECT_EQ(Odczyt(b3->PITB_LacznyPrzychPrzedDolicz->PITB_ppKrajLacznyPrzychPrzedDolicz), 1300);
    EXPECT_EQ(Odczyt(b3->PITB_LacznyPrzychPrzedDolicz->PITB_ppZagrLacznyPrzychPrzedDolicz), 50);
    EXPECT_EQ(Odczyt(b3->PITB_LaczneKosztyPrzedDolicz->PITB_ppKrajLaczneKosztyPrzedDolicz), 400);
    EXPECT_EQ(Odczyt(b3->PITB_LacznyDochodPrzedDolicz), 950);
    EXPECT_EQ(Odczyt(b3->PITB_LaczneKwoty->PITB_LacznyPrzych), 1350);
    EXPECT_EQ(Odczyt(b3->PITB_LaczneKwoty->PITB_LacznyDochod), 950);
    EXPECT_EQ(Odczyt(b3->PITB_LaczneKwoty->PITB_LacznaStrata), 0);
    EXPECT_EQ(b3->PITB_NrZalacznika->GetValue(), 3);
    // The third annex is not the first, yet the lone country in its part B brings no finding about
    // the wrong place.
    EXPECT_FALSE(Zawiera(B(b3)->PITB_StrataDG, QStringLiteral("Część B")));

    // A typed total on the second; part B on the second.
    b2->PITB_LacznyPrzychPrzedDolicz->PITB_ppKrajLacznyPrzychPrzedDolicz->SetValue(Zl(5));
    // The lock keeps the typed 5 from being replaced in the pass, so that the finding about a
    // total outside the last annex has something to point at.
    b2->PITB_LacznyPrzychPrzedDolicz->PITB_ppKrajLacznyPrzychPrzedDolicz->SetCalcLockByUser(true);
    B(b2)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(10));
    Przelicz(r);
    auto* typed = b2->PITB_LacznyPrzychPrzedDolicz->PITB_ppKrajLacznyPrzychPrzedDolicz;
    EXPECT_TRUE(Zawiera(
        typed, QStringLiteral("Poz. %1 wypełnia się tylko w ostatnim PIT/B.").arg(typed->NumerPola())))
        << Bledy(typed).toStdString();
    EXPECT_TRUE(
        Zawiera(B(b2)->PITB_StrataDG, QStringLiteral("wypełnia się tylko na pierwszym załączniku PIT/B")));

    // Removing the first: the former second is now the first and may carry part B.
    typed->SetCalcLockByUser(false);
    ASSERT_TRUE(r->RycoB->RycoBOsoby(kdPod)->RemoveItem(0));
    Przelicz(r);
    EXPECT_EQ(b2->PITB_NrZalacznika->GetValue(), 1);
    EXPECT_EQ(b3->PITB_NrZalacznika->GetValue(), 2);
    EXPECT_FALSE(Zawiera(B(b2)->PITB_StrataDG, QStringLiteral("Część B")));
    // The 1000 of the removed annex is gone: 10 from part B of b2 and 300, its half of the
    // partnership's 600, make 310. The 5 typed into the total earlier takes no part in the sum.
    EXPECT_EQ(Odczyt(b3->PITB_LacznyPrzychPrzedDolicz->PITB_ppKrajLacznyPrzychPrzedDolicz), 310);
}

TEST_F(PitB, IncomeFromPitIpAddsToTheLoss) {
    // B27 is the loss left, B28 the part of the PIT/IP income that exceeds the loss, and B29 the
    // income after adding it. A loss of 1000 against 300 leaves a loss of 700; a loss of 300
    // against 1000 is used up and leaves 700 as income; equal amounts leave 0 everywhere.
    struct Row {
        double Strata, IP, B27, B28, B29;
    } rows[] = {{1000, 300, 700, 0, 0}, {300, 1000, 0, 700, 700}, {500, 500, 0, 0, 0}};
    for (const Row& row : rows) {
        TPITSkala* r = PIT36();
        TPITB* b = DodajB(r);
        // The loss is made from cost alone: with a revenue of 0 it equals the typed cost.
        B(b)->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zl(row.Strata));
        B(b)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(0));
        TPITIP* ip = DodajIP(r);
        ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1
            ->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a->SetValue(Zl(row.IP));
        Przelicz(r);
        EXPECT_EQ(Odczyt(b->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1), row.IP);
        EXPECT_EQ(Odczyt(b->PITB_StrataPoZmniejsz), row.B27) << row.Strata << "/" << row.IP;
        EXPECT_EQ(Odczyt(b->PITB_DochodPodlegDolicz), row.B28);
        EXPECT_EQ(Odczyt(b->PITB_DochodPoDolicz), row.B29);
        EXPECT_EQ(Odczyt(b->PITB_LaczneKwoty->PITB_LacznyDochod), row.B29);
        EXPECT_EQ(Odczyt(b->PITB_LaczneKwoty->PITB_LacznaStrata), row.B27);
    }
}

TEST_F(PitB, Box26WithoutPitIpAsksForIt) {
    TPITSkala* r = PIT36();
    TPITB* b = DodajB(r);
    auto* p26 = b->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1;
    Przelicz(r);
    EXPECT_TRUE(p26->GetEmpty());
    EXPECT_TRUE(p26->GetIsResultField());
    // The amount is typed and locked with no PIT/IP on the return, so the text says that the annex
    // is lacking. Once one is added, the text for the same box says instead that the annex's
    // amount will be carried over.
    p26->SetValue(Zl(100));
    p26->SetCalcLockByUser(true);
    EXPECT_TRUE(Niezgodna(p26).startsWith(QStringLiteral("Nie załączono załącznika PIT/IP. Do poz. ") +
                                          p26->NumerPola()));
    DodajIP(r);
    EXPECT_TRUE(Niezgodna(p26).startsWith(
        QStringLiteral("Do poz. %1 zostanie przeniesiona kwota z załącznika PIT/IP.").arg(p26->NumerPola())));
}

TEST_F(PitB, CountryChecks) {
    const QString polska = QStringLiteral("Wpisano \"Polska\", a pole jest na nazwę kraju z zagranicy");
    const QString nieznany = QStringLiteral("nie została odnaleziona w tablicy wyboru");
    TPITSkala* r = PIT36();
    TPITB* b = DodajB(r);
    auto* przych = B(b)->PITB_PrzychDG;
    // The rows trip several checks in one go. "POLSKA " is taken for Poland despite its case and
    // trailing blank, and has no amounts; the first extra row has revenue but no country; the next
    // two both name Germany, with different case and a leading blank, and so count as a repeat.
    przych->PITB_ppZagrKraj->SetValue(QStringLiteral("POLSKA "));
    B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrPrzychDG->SetValue(Zl(10));
    B(b)->PITB_ZagranicaDG[1]->PITB_ppZagrKraj->SetValue(QStringLiteral("niemcy"));
    B(b)->PITB_ZagranicaDG[2]->PITB_ppZagrKraj->SetValue(QStringLiteral(" Niemcy"));
    B(b)->PITB_ZagranicaDG[2]->PITB_ppZagrKosztyDG->SetValue(Zl(5));
    Przelicz(r);
    // This finding already comes from a plain pass; the others are looked for after the check of
    // all errors is switched on.
    EXPECT_TRUE(Zawiera(przych->PITB_ppZagrKraj, polska)) << "in every mode";
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(przych->PITB_ppZagrKraj, QStringLiteral("Podano kraj, a nie podano kwot")));
    EXPECT_TRUE(Zawiera(przych->PITB_ppZagrKraj, nieznany));
    EXPECT_TRUE(
        Zawiera(B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrKraj, QStringLiteral("Nie podano kraju uzyskania")));
    EXPECT_FALSE(Zawiera(B(b)->PITB_ZagranicaDG[2]->PITB_ppZagrKraj, nieznany))
        << "found without regard to case";
    // The repeated country is reported on the first filled country box of part B.
    EXPECT_TRUE(Zawiera(przych->PITB_ppZagrKraj, QStringLiteral("powtórzono taką samą nazwę kraju")));
    // This row has a revenue of 10 and no cost, so the finding about revenue must be absent and
    // the one about cost present.
    EXPECT_TRUE(Zawiera(B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrPrzychDG,
                        QStringLiteral("a nie podano kwoty przychodu")) == false);
    EXPECT_TRUE(Zawiera(B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrKosztyDG,
                        QStringLiteral("a nie podano kwoty kosztów uzyskania przychodu")));
}

TEST_F(PitB, PartnershipChecks) {
    TPITSkala* r = PIT36();
    TSpolka* s = Sp(DodajB(r), 2);
    // The NIP and the share alone make the block count as started, so its name and amounts are
    // asked for. The number is wrong by its checksum: the weighted sum of the first nine digits
    // leaves 10 modulo 11, which no single check digit can match.
    s->PITB_NIPSP->SetValue(QStringLiteral("1234567890"));
    s->PITB_Udzial->SetValue(120);
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(s->PITB_PrzychSP->PITB_ppKrajPrzychSP,
                        QStringLiteral("Nie podano przychodu i kosztów uzyskania przychodu spółki.")));
    EXPECT_TRUE(Zawiera(s->PITB_NazwaSpolki, QStringLiteral("Nie podano nazwy spółki.")));
    EXPECT_TRUE(Zawiera(s->PITB_Udzial, QStringLiteral("Wpisany procent udziału przekracza 100.")));
    EXPECT_TRUE(Zawiera(s->PITB_NIPSP, QStringLiteral("Wpisano błędny NIP.")));
}

TEST_F(PitB, SameSuspensionTextOnTwoAnnexes) {
    TPITSkala* r = PIT36();
    TPITB* b1 = DodajB(r);
    TPITB* b2 = DodajB(r);
    // The texts differ in letter case only and still count as identical. The revenue of 10 is put
    // on the first of two annexes to bring the finding that it belongs on the last.
    b1->PITB_OpisZawieszDG->SetValue(QStringLiteral("Zawieszenie"));
    b2->PITB_OpisZawieszDG->SetValue(QStringLiteral("ZAWIESZENIE"));
    b1->PITB_PrzychZawieszWykonywDG->SetValue(Zl(10));
    Wszystkie(r);
    EXPECT_TRUE(Zawiera(b2->PITB_OpisZawieszDG,
                        QStringLiteral("na kilku PIT/B załączonych do PIT-36 wpisano identyczny")));
    EXPECT_TRUE(Zawiera(b1->PITB_PrzychZawieszWykonywDG, QStringLiteral("wykazuje się na ostatnim PIT/B")));
}

// The harmful-list clearing keeps foreign amounts of listed countries only; an empty country is not listed.
TEST_F(PitB, ClearingByTheHarmfulJurisdictionList) {
    TPITSkala* r = PIT36();
    TPITB* b = DodajB(r);
    auto* przych = B(b)->PITB_PrzychDG;
    przych->PITB_ppZagrPrzychDG->SetValue(Zl(100));
    B(b)->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zl(40));
    // The lower-case name still matches the Andora entry set for the suite, so its 70 stays, while
    // the 50 of Niemcy is cleared. The 100 and 40 above have no country and go as well.
    B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrKraj->SetValue(QStringLiteral("andora"));
    B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrPrzychDG->SetValue(Zl(70));
    B(b)->PITB_ZagranicaDG[1]->PITB_ppZagrKraj->SetValue(QStringLiteral("Niemcy"));
    B(b)->PITB_ZagranicaDG[1]->PITB_ppZagrPrzychDG->SetValue(Zl(50));
    TSpolka* s = Sp(b);
    // Only the revenue side gets the ignore-share flag, which makes the taxpayer's foreign revenue
    // an input, and so the clearing takes it. The cost of 9 has no such flag and stays; its lock
    // keeps the passes from putting a computed share in its place.
    s->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych->SetValue(true);
    s->PITB_PrzychSP->PITB_ppZagrPrzychSP->SetValue(Zl(300));
    s->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika->SetValue(Zl(30));
    s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika->SetValue(Zl(9));
    s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika->SetCalcLockByUser(true);
    Przelicz(r);
    // Part B and the partnership are each cleared by a call of their own. The pass that follows
    // shows that the calculation does not bring the cleared amounts back.
    B(b)->CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
    s->CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
    Przelicz(r);
    EXPECT_TRUE(przych->PITB_ppZagrPrzychDG->GetEmpty());
    EXPECT_TRUE(B(b)->PITB_KosztyDG->PITB_ppZagrKosztyDG->GetEmpty());
    EXPECT_EQ(Odczyt(B(b)->PITB_ZagranicaDG[0]->PITB_ppZagrPrzychDG), 70);
    EXPECT_TRUE(B(b)->PITB_ZagranicaDG[1]->PITB_ppZagrPrzychDG->GetEmpty());
    EXPECT_EQ(B(b)->PITB_ZagranicaDG[1]->PITB_ppZagrKraj->GetValue(), QStringLiteral("Niemcy"))
        << "countries stay";
    EXPECT_TRUE(s->PITB_PrzychSP->PITB_ppZagrPrzychSP->GetEmpty());
    EXPECT_TRUE(s->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika->GetEmpty()) << "revenue flag set";
    EXPECT_EQ(Odczyt(s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika), 9) << "cost flag not set";
}

TEST_F(PitB, CaptionsFollowTheReturn) {
    TPITSkala* r = PIT36();
    TPITB* b = DodajB(r);
    TPIT36L* l = PIT36L();
    TPITB* bl = l->PIT36L_RycoB->AddPITB();
    // The same box cites a different article of the act depending on the return its annex hangs
    // under, so the expected text leaves that spot open for each case.
    const QString k1 =
        QStringLiteral("Przychód uzyskany z zagranicy, o którym mowa w %1 ustawy (wykazany także w "
                       "informacji PIT/ZG)");
    EXPECT_EQ(B(b)->PITB_PrzychDG->PITB_ppZagrPrzychDG->GetCaption(),
              k1.arg(QStringLiteral("art. 27 ust. 9 i 9a")));
    EXPECT_EQ(B(bl)->PITB_PrzychDG->PITB_ppZagrPrzychDG->GetCaption(),
              k1.arg(QStringLiteral("art. 30c ust. 4 i 5")));
    EXPECT_EQ(B(bl)->PITB_ZagranicaDG[4]->PITB_ppZagrPrzychDG->GetCaption(),
              k1.arg(QStringLiteral("art. 30c ust. 4 i 5")));
    EXPECT_TRUE(Sp(b)->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154->GetCaption().endsWith(
        QStringLiteral("na PIT-36 / PIT-36L wynikające z:\r\nulga dla pracujących seniorów, o której mowa w "
                       "art. 21 ust. "
                       "1 pkt 154 ustawy")));
    EXPECT_EQ(b->GetCaption(), QStringLiteral("PIT/B"));
    EXPECT_EQ(b->GetVersion(), QStringLiteral("15"));
    // A fixed count: when a box joins or leaves this list, the number here has to change with it.
    EXPECT_EQ(b->ListaNieWypelnianychNaS().size(), 63);
    // One country box per row, shown under both of its numbers.
    int kraje = 0;
    for (int i = 0; i < B(b)->PITB_ZagranicaDG[0]->ChildCount(); ++i)
        kraje += JestKlasy(B(b)->PITB_ZagranicaDG[0]->GetChilds(i), QStringLiteral("TPITB_ppZagrKraj"));
    EXPECT_EQ(kraje, 1);
}

// Under the linear-rate return's own list: totals on its last annex, box 26 from its first PIT/IP, the
// S-variant finding names PIT-36LS.
TEST_F(PitB, WorksUnderTheLinearReturnList) {
    TPIT36L* l = PIT36L(true);
    TPITB* b1 = l->PIT36L_RycoB->AddPITB();
    TPITB* b2 = l->PIT36L_RycoB->AddPITB();
    B(b1)->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zl(700));
    B(b1)->PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt153->SetValue(Zl(1));
    TPITIP* ip = l->PIT36L_RycoIP->AddPITIP();
    ip->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a
        ->SetValue(Zl(50));
    Przelicz(l);
    EXPECT_TRUE(b1->PITB_LaczneKwoty->PITB_LacznyPrzych->GetEmpty());
    // The 700 typed on the first annex shows up only in the totals of the second. The exempt 1
    // does not lower it; on this S variant it only brings the finding checked below.
    EXPECT_EQ(Odczyt(b2->PITB_LaczneKwoty->PITB_LacznyPrzych), 700);
    EXPECT_EQ(Odczyt(b2->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1), 50);
    EXPECT_TRUE(b1->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1->GetEmpty());
    EXPECT_EQ(b2->PITB_NrZalacznika->GetValue(), 2);
    EXPECT_TRUE(Zawiera(B(b1)->PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt153,
                        QStringLiteral("Dołączono PIT/B do PIT-36LS i wypełniono poz.")));
    // The remaining annex is now first and last at once, but holds no revenue of its own, so its
    // total goes from 700 to empty, not to zero.
    ASSERT_TRUE(l->PIT36L_RycoB->RemoveItem(0));
    Przelicz(l);
    EXPECT_EQ(b2->PITB_NrZalacznika->GetValue(), 1);
    EXPECT_TRUE(b2->PITB_LaczneKwoty->PITB_LacznyPrzych->GetEmpty());
}

TEST_F(PitB, AnnexNumberChecks) {
    TPITSkala* r = PIT36();
    TPITB* b = DodajB(r);
    Przelicz(r);
    EXPECT_EQ(Niezgodna(b->PITB_NrZalacznika),
              QStringLiteral("Zawartość pola jest niezgodna z obliczonym numerem."));
    // The number 100 has three characters where two are allowed. The lock keeps the pass from
    // putting the computed number back before the length is checked.
    b->PITB_NrZalacznika->SetValue(100);
    b->PITB_NrZalacznika->SetCalcLockByUser(true);
    Przelicz(r);
    EXPECT_TRUE(Zawiera(b->PITB_NrZalacznika, QStringLiteral("Maksymalna długość tekstu to 2 zn.")));
}

TEST(PitBKraje, LookupIgnoresCaseAndOuterBlanks) {
    TDMKraje kraje;
    new TDMKraj(&kraje, QStringLiteral("DE"), QStringLiteral("NIEMCY"));
    new TDMKraj(&kraje, QStringLiteral("CZ"), QStringLiteral("Czechy"));
    // The tab and the blanks around the name are dropped and case is ignored, but the entry has to
    // match as a whole. A text of blanks alone finds nothing.
    auto k = PITB_ZnajdzKraj(kraje, QStringLiteral("\t czechy  "));
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->Kod, QStringLiteral("CZ"));
    EXPECT_FALSE(PITB_ZnajdzKraj(kraje, QStringLiteral("   ")).has_value());
    EXPECT_FALSE(PITB_ZnajdzKraj(kraje, QStringLiteral("Austria")).has_value());
    // Austria was looked up in vain just before, so this also shows that an earlier miss is not
    // remembered once the entry exists.
    new TDMKraj(&kraje, QStringLiteral("AT"), QStringLiteral("AUSTRIA"));
    EXPECT_TRUE(PITB_ZnajdzKraj(kraje, QStringLiteral("Austria")).has_value())
        << "the index follows the dictionary";
}

// A dictionary re-sorted by use keeps its size and first entry; the index still follows it, and entries
// used equally keep their order.
TEST(PitBKraje, TheIndexFollowsAReSortByUse) {
    TDMKraje kraje(QStringLiteral("KrajeTestu"));
    auto* austria = new TDMKraj(&kraje, QStringLiteral("AT"), QStringLiteral("AUSTRIA"));
    new TDMKraj(&kraje, QStringLiteral("BE"), QStringLiteral("BELGIA"));
    new TDMKraj(&kraje, QStringLiteral("DK"), QStringLiteral("DANIA"));
    auto* czechy = new TDMKraj(&kraje, QStringLiteral("CZ"), QStringLiteral("CZECHY"));
    // The count of 5 keeps AUSTRIA in front for the whole test, so the re-sort further down
    // changes neither the first entry nor the size. The lookup before it makes sure that an index
    // built on the old order is already in use.
    austria->UsedCount = 5;
    kraje.SortUsedCount();
    ASSERT_EQ(PITB_ZnajdzKraj(kraje, QStringLiteral("Czechy"))->Kod, QStringLiteral("CZ"));
    // One use lifts CZECHY from fourth to second place, and BELGIA and DANIA, both unused, move
    // back by one in their old order. An index still holding the old positions would now answer
    // Belgia with CZ, which is why every moved entry is looked up again below.
    czechy->IncUsedCount();
    QStringList order;
    for (int i = 0; i < kraje.Count(); ++i)
        order << kraje.GetItem(i)->KodKraju;
    EXPECT_EQ(order, (QStringList{"AT", "CZ", "BE", "DK"}));
    EXPECT_EQ(PITB_ZnajdzKraj(kraje, QStringLiteral("Czechy"))->Kod, QStringLiteral("CZ"));
    EXPECT_EQ(PITB_ZnajdzKraj(kraje, QStringLiteral("Belgia"))->Kod, QStringLiteral("BE"));
    EXPECT_EQ(PITB_ZnajdzKraj(kraje, QStringLiteral("Dania"))->Kod, QStringLiteral("DK"));
}

} // namespace annexes_pitb_test
