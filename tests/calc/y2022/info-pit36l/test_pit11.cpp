/*
 * Checks the rules of a single PIT-11: a test types a few amounts or ticks, calculates with
 * Przelicz, then reads totals, empty boxes and message texts. Some findings appear only after
 * Sprawdzaj turns the wider checking on. When that happens after a calculation, InvalidateBranch
 * has to come before the next Przelicz so that the form is worked out again. Tests that loop over
 * cases make a new form for each case, so no typed value carries over.
 */
#include "info_fixture_pit11.h"

#include "calc/framework/box_sums.h"

namespace tpit11 {

using namespace Ex2022::uPIT11;

// ---------------------------------------------------------------- 50 %-cost sections

TEST_F(PIT11Test, EmploymentTotalsFollowTheDomesticBoxesInTheSimplifiedScope) {
    // Amounts are in grosze and -1 means an empty box, in the input and in the expected results.
    // In the second row 100000 - 150000 is cut to 0. With nothing typed the income stays empty,
    // but 50 % costs alone already make it 0.
    struct Row {
        int64_t R, K, K50, D;
    } rows[] = {{100000, 25000, -1, 75000}, {100000, 150000, -1, 0}, {-1, -1, -1, -1}, {-1, -1, 5000, 0}};
    for (const Row& row : rows) {
        TPIT11* f = PIT11(Zestaw());
        kit::WpiszGr(f->SPKraj->PrzychodSP, row.R);
        kit::WpiszGr(f->SPKraj->KosztUstawaSP, row.K);
        kit::WpiszGr(f->SPKraj->Koszty50ProcSPKraj, row.K50);
        Przelicz(f);
        EXPECT_EQ(Grosze(f->SP->PrzychodSP), row.R);
        // No revenue under 50 % costs is typed in these rows, so its total must stay empty, also
        // in the row that has such costs.
        EXPECT_EQ(Grosze(f->SP->Przychod50ProcKosztySP), -1);
        EXPECT_EQ(Grosze(f->SP->KosztySP), row.K);
        EXPECT_EQ(Grosze(f->SP->DochodSP), row.D) << row.R << " " << row.K;
    }
}

TEST_F(PIT11Test, ExtendedScopeKeepsTypedCostsButRevenueFollowsTheDomesticBoxes) {
    TPIT11* f = PIT11(Zestaw());
    f->Zakres->Rozszerzony->SetValue(true);
    f->SPKraj->PrzychodSP->SetValue(Zl(1000));
    f->SPKraj->KosztUstawaSP->SetValue(Zl(250));
    // This differs from the 250 in the domestic box on purpose, so the result shows which cost
    // amount was used.
    f->SP->KosztySP->SetValue(Zl(400));
    Przelicz(f);
    EXPECT_EQ(f->SP->PrzychodSP->GetValue(), Zl(1000));
    EXPECT_EQ(f->SP->KosztySP->GetValue(), Zl(400));
    // 1000 - 400 = 600; costs taken from the domestic box would give 750.
    EXPECT_EQ(f->SP->DochodSP->GetValue(), Zl(600));
}

TEST_F(PIT11Test, HalfOfRevenueCapsTheLumpSumAuthorCostsUnder26) {
    // Half of 100001 gr is 50000.5 gr. A cost of 50001 still passes and 50002 does not, so the
    // half grosz is rounded up in the limit.
    for (auto [koszty, blad] : {std::pair{50001, false}, std::pair{50002, true}}) {
        TPIT11* f = PIT11(Zestaw());
        Sprawdzaj(f, true);
        f->PIT11_SPDo26LatKraj->PIT11_Przychod50ProcKosztySPDo26LatKraj->SetValue(::Gr(100001));
        f->PIT11_SPDo26LatKraj->PIT11_Koszty50ProcSPDo26LatKraj->SetValue(::Gr(koszty));
        Przelicz(f);
        TKwota2Nieujemna* k50 = f->PIT11_SPDo26LatKraj->PIT11_Koszty50ProcSPDo26LatKraj;
        EXPECT_EQ(Ma(k50, QStringLiteral("przekracza 50% kwoty")), blad)
            << koszty << Tekst(k50).toStdString();
        // The message also has to name the revenue box that the costs were compared with.
        if (blad) {
            EXPECT_TRUE(
                Ma(k50, f->PIT11_SPDo26LatKraj->PIT11_Przychod50ProcKosztySPDo26LatKraj->NumerPola()));
        }
    }
}

TEST_F(PIT11Test, PercentSignsReadAsOnePercentWithOrWithoutDoubling) {
    // Doubled in the employment text, single in the under-26 one: both read "50%".
    const QString tekst = QStringLiteral("(tj. 50% czy faktyczne).");
    TPIT11* f = PIT11(Zestaw());
    f->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zl(100));
    // Revenue under 50 % costs is present while the kind of costs is left open, which is what
    // makes the form ask for it.
    f->SP->RodzajStosKosztSP->SetEmpty(true);
    Przelicz(f);
    EXPECT_TRUE(Ma(f->SP->RodzajStosKosztSP->Faktyczne, tekst))
        << Tekst(f->SP->RodzajStosKosztSP->Faktyczne).toStdString();
    TPIT11* g = PIT11(Zestaw());
    g->PIT11_SPDo26LatKraj->PIT11_Przychod50ProcKosztySPDo26LatKraj->SetValue(Zl(100));
    g->PIT11_SPDo26Lat->PIT11_RodzajStosKosztSPDo26Lat->SetEmpty(true);
    Przelicz(g);
    EXPECT_TRUE(Ma(g->PIT11_SPDo26Lat->PIT11_RodzajStosKosztSPDo26Lat->Faktyczne, tekst));
}

TEST_F(PIT11Test, ActualCostsPointTheRowUpAndLumpSumCostsClearIt) {
    TPIT11* f = PIT11(Zestaw());
    TPrAutor* a = f->PrAutor;
    // Option 0 is actual costs and option 1 the lump sum. The row follows this choice during the
    // calculation, not at the moment the option is set.
    a->RodzajStosKosztPrAutor->SetValue(0);
    Przelicz(f);
    EXPECT_TRUE(a->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->GetValue());
    a->RodzajStosKosztPrAutor->SetValue(1);
    Przelicz(f);
    // The whole row goes empty; it does not move to the lower position.
    EXPECT_TRUE(a->WierszPrzychodKosztyZKosztamiFaktPrAutor->GetEmpty());
}

TEST_F(PIT11Test, WorkingSeniorFindingsComeFromItsCalculation) {
    TPIT11* f = PIT11(Zestaw());
    Sprawdzaj(f, true);
    // Only an advance is typed, without revenue. The finding lands on the taxable revenue box and
    // names the 50 % revenue box as the other place where the amount may belong.
    f->PIT11_SPWiekEmerytalny->PIT11_ZaliczkaSPWiekEmerytalny->SetValue(Zl(10));
    Przelicz(f);
    TKwota2Nieujemna* r = f->PIT11_SPWiekEmerytalnyKraj->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne;
    EXPECT_TRUE(Ma(
        r,
        QStringLiteral("lub/i w poz. %1 .")
            .arg(f->PIT11_SPWiekEmerytalnyKraj->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj->NumerPola())))
        << Tekst(r).toStdString();
}

// The row rule of this section runs in its calculation too; its finding must still come out of the check.
TEST_F(PIT11Test, WorkingSeniorRowTickedBesideLumpSumCostsIsReported) {
    TPIT11* f = PIT11(Zestaw());
    TPIT11_SPWiekEmerytalny* s = f->PIT11_SPWiekEmerytalny;
    TRodzajKosztowFakt50Procent* rodzaj = s->PIT11_RodzajStosKosztSPWiekEmerytalny;
    TWierszNaFormKosztFakt* wiersz = s->PIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny;
    // Box numbers are read from the form instead of being written out, so the expected text fits
    // whatever numbering its version has.
    const QString tekst =
        QStringLiteral("Nie należy wypełniać poz. %1 jeśli w poz. %2 zaznaczono kwadrat \"50%\".")
            .arg(wiersz->NumerPola(), rodzaj->NumerPola());
    // With 50 % costs chosen and no tick by the user, the calculation leaves the row empty and
    // there is nothing to report.
    rodzaj->SetValue(1);
    Przelicz(f);
    EXPECT_TRUE(wiersz->GetEmpty());
    EXPECT_FALSE(Ma(wiersz->GornePoz, tekst));
    wiersz->GornePoz->SetValue(true); // the user's tick stays beside the 50 % costs
    Przelicz(f);
    EXPECT_TRUE(wiersz->GornePoz->GetValue());
    EXPECT_TRUE(Ma(wiersz->GornePoz, tekst)) << Tekst(wiersz->GornePoz).toStdString();
    // Back on actual costs the same tick agrees with the choice, so the finding must disappear
    // without the tick being touched.
    rodzaj->SetValue(0);
    Przelicz(f);
    EXPECT_FALSE(Ma(wiersz->GornePoz, tekst)) << Tekst(wiersz->GornePoz).toStdString();
}

// ---------------------------------------------------------------- the form

TEST_F(PIT11Test, FirstPit11OfAPersonTurnsTheAutomaticSplitsOn) {
    TZestawFormularzy* z = Zestaw();
    TTestowyPodatnik* pod = Osoba(z, kdPod);
    // The form is made only for its effect on the taxpayer, so the returned pointer is dropped.
    PIT11(z);
    for (TPFLogiczne* s : pod->Podzial) {
        EXPECT_TRUE(s->GetValue());
        // Switched off again so that the second form would be caught if it turned them on.
        s->SetValue(false);
    }
    // Tells the test taxpayer that a PIT-11 already exists, so the next form no longer counts as
    // the first.
    pod->FPIT11Istnieje = true;
    PIT11(z);
    for (TPFLogiczne* s : pod->Podzial)
        EXPECT_FALSE(s->GetValue()) << "a second one leaves them";
    for (TPFLogiczne* s : Osoba(z, kdMal)->Podzial)
        EXPECT_FALSE(s->GetValue()) << "never the other person's";
}

TEST_F(PIT11Test, Under26BoxesOfAnOlderTaxpayerAreReportedOnTheFirstFilled) {
    // Dwa fills a second box, Zasilek uses the maternity box in place of the employment one, and
    // Bledy is the expected number of messages. Someone born on 31 December 1995 turned 26 in 2021
    // and is reported; one day younger means turning 26 within 2022, which is accepted. Version 28
    // does not report the maternity box, and version 0 reports nothing here.
    struct Row {
        QDate Urodzenie;
        QString Wersja;
        bool Dwa, Zasilek;
        int Bledy;
    } rows[] = {{QDate(1995, 12, 31), "29", false, false, 1}, {QDate(1996, 1, 1), "29", false, false, 0},
                {QDate(1990, 5, 5), "29", true, false, 1},    {QDate(1990, 5, 5), "28", false, true, 0},
                {QDate(1990, 5, 5), "29", false, true, 1},    {QDate(1990, 5, 5), "0", false, false, 0}};
    for (const Row& row : rows) {
        TPIT11* f = PIT11(Zestaw(), kdPod, row.Wersja);
        f->DaneIdentOsFiz->DataUrodzenia->SetDate(row.Urodzenie);
        TPFKwotowe* wpisany =
            row.Zasilek ? static_cast<TPFKwotowe*>(f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148)
                        : f->PIT11_SPDo26LatKraj->PIT11_PrzychodSPDo26LatKraj;
        wpisany->SetValue(Zl(100));
        // In version 29 the maternity part makes the pkt 148 total, which comes first in the list.
        TPoleFormularza* pierwszy =
            row.Zasilek ? static_cast<TPoleFormularza*>(f->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148)
                        : wpisany;
        if (row.Dwa) f->PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj->SetValue(Zl(50));
        Przelicz(f);
        const QString t = Tekst(pierwszy);
        // The messages are counted, not just searched for, because two filled boxes must still
        // give a single one.
        EXPECT_EQ(t.count(QStringLiteral("do ukończenia 26. roku życia - popraw")), row.Bledy)
            << row.Wersja.toStdString();
        if (row.Dwa) {
            // The second filled box is listed after a comma in the message of the first.
            EXPECT_TRUE(t.contains(QStringLiteral(", ") +
                                   f->PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj->NumerPola()))
                << t.toStdString();
        }
    }
}

TEST_F(PIT11Test, SimplifiedScopeReportsForeignPensionOnTheFirstFilledBox) {
    TPIT11* f = PIT11(Zestaw());
    // Two boxes that do not belong in the simplified scope are filled, and each must get its own
    // text.
    f->InneZrodla->DochodZwolnionyOdPodatku->SetValue(Zl(5));
    // The income of a plain section follows its revenue; the value just typed stays for this calculation.
    f->EmeryturaRentaZagr->Dochod->SetValue(Zl(100));
    Przelicz(f);
    EXPECT_TRUE(Ma(f->EmeryturaRentaZagr->Dochod, QStringLiteral("emerytur - rent zagranicznych")));
    EXPECT_TRUE(Ma(f->InneZrodla->DochodZwolnionyOdPodatku, QStringLiteral("metoda wyłączenia z progresją")));
    // The extended scope permits the foreign pension, so the same amount is no longer reported.
    f->Zakres->Rozszerzony->SetValue(true);
    Przelicz(f);
    EXPECT_FALSE(Ma(f->EmeryturaRentaZagr->Dochod, QStringLiteral("emerytur")));
}

TEST_F(PIT11Test, Art20RevenueTotalIsEmptyOnlyWhenAllFourAreEmpty) {
    TPIT11* f = PIT11(Zestaw());
    Sprawdzaj(f, true);
    Przelicz(f);
    // With no summand the total is empty, not zero.
    EXPECT_TRUE(f->PIT11_RazemPrzychodArt20Ust1->GetEmpty());
    f->PIT11_InforPrzychodArt20Ust1_2->PIT11_KwPrzychodArt20Ust1->SetValue(Zl(100));
    Przelicz(f);
    EXPECT_EQ(f->PIT11_RazemPrzychodArt20Ust1->GetValue(), Zl(100));
    // An amount without its kind is reported at the kind box of the same entry, not at the total.
    EXPECT_TRUE(Ma(f->PIT11_InforPrzychodArt20Ust1_2->PIT11_RodzajPrzychod,
                   QStringLiteral("Nie podano rodzaju przychodu")));
}

// A disabled summand adds nothing, also when the user's sum rows keep it from reading empty.
TEST_F(PIT11Test, ADisabledSummandWithTheUsersSumRowsAddsNothing) {
    TPIT11* f = PIT11(Zestaw());
    f->PIT11_pp1SkladkaZUS->SetValue(Zl(100));
    // The sum row carries 50, so the box would count as filled if only emptiness were looked at.
    f->PIT11_pp2SkladkaZUS->Sumator()->AddItem(QStringLiteral("50"), QStringLiteral("wiersz"), 0, false);
    f->PIT11_pp2SkladkaZUS->SetEnabled(false);
    Przelicz(f);
    // Checked after the calculation, because a box that had been enabled again would make the sum
    // below prove nothing.
    ASSERT_FALSE(f->PIT11_pp2SkladkaZUS->GetEnabled());
    // Only the first box counts; adding the disabled one would give 150.
    EXPECT_EQ(f->PIT11_SkladkaZUS->GetValue(), Zl(100));
}

// ---------------------------------------------------------------- exempt revenue

TEST_F(PIT11Test, Pkt148TotalAndItsLimitFollowTheVersion) {
    TZestawFormularzy* z = Zestaw();
    // Read from the settings so that the cases sit exactly around the limit, whatever its value.
    const Currency limit = z->GlobalSettings()->LimitPodatkowy(57, 2022);
    struct Row {
        // A raw -1 leaves the box empty, while Currency() types a zero. With 50000 and 40000 both
        // parts are filled and the finding goes to the standard-cost one. The third case adds up
        // to exactly the limit and passes. Maternity benefit alone fills the total in version 29
        // but not in version 28, and version 0 leaves the total empty even with an amount typed.
        QString Wersja;
        Currency Ryczalt, Zlecenie, Zasilek;
        int Cel; // 0 none, 1 standard-cost part, 2 mandate part
        bool Pusty;
    } rows[] = {{"28", Zl(50000), Zl(40000), Currency(), 1, false},
                {"28", Currency(), limit + Zl(1), Currency(), 2, false},
                {"28", limit - Zl(1), Zl(1), Currency(), 0, false},
                {"29", Currency::FromRaw(-1), Currency::FromRaw(-1), Zl(100), 0, false},
                {"28", Currency::FromRaw(-1), Currency::FromRaw(-1), Zl(100), 0, true},
                {"0", Zl(100), Currency::FromRaw(-1), Currency::FromRaw(-1), 0, true}};
    for (const Row& row : rows) {
        TPIT11* f = PIT11(Zestaw(), kdPod, row.Wersja);
        auto wpisz = [](TPFKwotowe* p, Currency v) {
            // Skips the raw -1 cases, so those boxes are never written and stay empty.
            if (v.Raw >= 0) p->SetValue(v);
        };
        wpisz(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, row.Ryczalt);
        wpisz(f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148, row.Zlecenie);
        wpisz(f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148, row.Zasilek);
        Przelicz(f);
        EXPECT_EQ(f->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148->GetEmpty(), row.Pusty)
            << row.Wersja.toStdString();
        const QString limitTekst = QStringLiteral("przekracza limit");
        // Checking both boxes in each case also proves that the finding is not repeated on the
        // other part.
        EXPECT_EQ(Ma(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, limitTekst), row.Cel == 1);
        EXPECT_EQ(Ma(f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148, limitTekst), row.Cel == 2);
    }
    TPIT11* f = PIT11(z, kdPod, "29");
    f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148->SetValue(Zl(100));
    Przelicz(f);
    EXPECT_EQ(f->PIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148->GetValue(), Zl(100));
}

TEST_F(PIT11Test, ExemptKindBoxMustAgreeWithItsRevenue) {
    for (const char* wersja : {"28", "29"}) {
        TPIT11* f = PIT11(Zestaw(), kdPod, QString::fromLatin1(wersja));
        Sprawdzaj(f, true);
        // Both kinds of mismatch are set up at once: pkt 153 is ticked without revenue, and pkt
        // 154 has revenue without a tick. The arrays start at pkt 152, so index 1 is pkt 153 and
        // index 2 is pkt 154.
        f->PIT11_RodzajPrzychoduZwolnionego->PIT11_PrzychodZwolnionyArt21Ust1Pkt153->SetValue(true);
        f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt[2]->SetValue(Zl(10));
        Przelicz(f);
        TPFLogiczne* b153 = f->PIT11_RodzajPrzychoduZwolnionego->PIT11_PrzychodZwolnionyArt21Ust1Pkt153;
        const QString t = Tekst(b153);
        EXPECT_TRUE(t.startsWith(QStringLiteral("Zaznaczono kwadrat w poz. ") + b153->NumerPola()))
            << t.toStdString();
        // The maternity revenue box is named among the boxes to fill in version 29 only.
        EXPECT_EQ(t.contains(f->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt[1]->NumerPola()),
                  QString(wersja) == "29");
        EXPECT_TRUE(Ma(f->PIT11_RodzajPrzychoduZwolnionego->PIT11_PrzychodZwolnionyArt21Ust1Pkt154,
                       QStringLiteral("a nie zaznaczono kwadratu")));
    }
}

TEST_F(PIT11Test, TaxableSeniorRevenueAsksForThePkt152To154Row) {
    TZestawFormularzy* z = Zestaw();
    TTestowyPodatnik* p = Osoba(z, kdPod);
    TPIT11* f = PIT11(z);
    f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[2]->SetValue(Zl(1000));
    Przelicz(f);
    TPFEnum* w = f->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154;
    EXPECT_FALSE(Ma(w->GetItems(0), QStringLiteral("podlega opodatkowaniu")))
        << "no aggregate answer, no finding";
    // The finding depends on what the taxpayer answers for the whole settlement, so the same typed
    // 1000 gives nothing before these fields are set and a finding after.
    p->FCheck1 = p->FPIT37 = p->FWzorzecB = true;
    p->FSenior = Zl(500);
    // The fields above are plain members of the test taxpayer, and setting them does not mark the
    // form as changed.
    f->InvalidateBranch();
    Przelicz(f);
    EXPECT_TRUE(Ma(w->GetItems(0),
                   QStringLiteral("podlega opodatkowaniu, zaznacz kwadrat w poz. ") + w->NumerPola()));
}

TEST_F(PIT11Test, ScholarshipAboveItsLimitIsReportedInCheckAllModeOnly) {
    TZestawFormularzy* z = Zestaw();
    const Currency limit = z->GlobalSettings()->LimitPodatkowy(35, 2022);
    // The limit itself is still allowed; a single grosz above it is reported.
    for (auto [kwota, blad] : {std::pair{limit, false}, std::pair{limit + ::Gr(1), true}}) {
        TPIT11* f = PIT11(z);
        Sprawdzaj(f, true);
        f->PIT11_PrzychStypendiumArt21Ust1Pkt40b->SetValue(kwota);
        Przelicz(f);
        EXPECT_EQ(
            Ma(f->PIT11_PrzychStypendiumArt21Ust1Pkt40b, QStringLiteral("Kwota stypendium przekracza limit")),
            blad);
    }
}

TEST_F(PIT11Test, ContributionsOnExemptRevenueNeedTheRevenue) {
    TPIT11* f = PIT11(Zestaw());
    f->PIT11_SkladkaZUSPrzychodZwolniony->SetValue(Zl(10));
    f->PIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami->SetValue(Zl(10));
    f->PIT11_pp1SkladkaZUS->SetValue(Zl(5));
    f->PIT11_pp2SkladkaZUS->SetValue(Zl(7));
    Przelicz(f);
    // 5 + 7 = 12, the sum of the two partial boxes.
    EXPECT_EQ(f->PIT11_SkladkaZUS->GetValue(), Zl(12));
    // The first partial box is empty and adds nothing, so the 10 passes through unchanged.
    EXPECT_EQ(f->PIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami->GetValue(), Zl(10));
    EXPECT_TRUE(Teksty(f->PIT11_SkladkaZUSPrzychodZwolniony).isEmpty()) << "check-all mode only";
    Sprawdzaj(f, true);
    // No box has changed since the last calculation, so the form must be marked by hand for the
    // extra checks to run.
    f->InvalidateBranch();
    Przelicz(f);
    EXPECT_TRUE(Ma(f->PIT11_SkladkaZUSPrzychodZwolniony, QStringLiteral("Nie wykazano przychodu")));
    // The finding has to point to the under-26 revenue box, where the missing amount belongs.
    EXPECT_TRUE(Ma(f->PIT11_pp2SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami,
                   f->PIT11_SPDo26LatKraj->PIT11_PrzychodSPDo26LatKraj->NumerPola()));
    EXPECT_TRUE(Ma(f->PIT11_pp2SkladkaZUS, QStringLiteral("Nie wykazano przychodu")));
}

// ---------------------------------------------------------------- personal activity and plain sections

TEST_F(PIT11Test, PersonalActivityChecksFollowTheKindOfActivity) {
    TPIT11* f = PIT11(Zestaw());
    TDzialOs* d = f->DzialOs;
    d->RodzajDzialWykOs->Art13Pkt7->SetValue(true);
    d->PrzychodDzialOsKraj->SetValue(Zl(100));
    d->KosztyDzialOsKraj->SetValue(Zl(300));
    d->KosztyFaktyczneDzialOsKraj->SetValue(Zl(10));
    Przelicz(f);
    // 100 - 300 would be negative, so the income stops at zero.
    EXPECT_EQ(d->Dochod->GetValue(), Currency());
    // With pkt 7 chosen, an amount of actual costs is out of place and the user is told to remove
    // it.
    EXPECT_TRUE(Ma(d->KosztyFaktyczneDzialOsKraj, QStringLiteral("Usuń wprowadzone dane.")));
}

TEST_F(PIT11Test, MaternityBenefitsOfAWorkingSenior) {
    TPIT11* f = PIT11(Zestaw());
    Sprawdzaj(f, true);
    TPIT11_ZasilkiMacierzynskieWiekEmerytalny* s = f->PIT11_ZasilkiMacierzynskieWiekEmerytalny;
    // An advance with no revenue at all: the finding sits on the taxable box and also names the
    // exempt one, since either could be the missing amount.
    s->ZaliczkaPobranaPrzezPlatnika->SetValue(Zl(5));
    Przelicz(f);
    EXPECT_TRUE(Ma(s->PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane,
                   s->PIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione->NumerPola()));
    s->PIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione->SetValue(Zl(100));
    s->PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane->SetValue(Zl(50));
    Przelicz(f);
    // 100 exempt and 50 taxable give 150. There are no costs in this section, so the income equals
    // the revenue.
    EXPECT_EQ(s->Przychod->GetValue(), Zl(150));
    EXPECT_EQ(s->Dochod->GetValue(), Zl(150));
}

// ---------------------------------------------------------------- mandate contracts

TEST_F(PIT11Test, MandateContractTotals) {
    TPIT11* f = PIT11(Zestaw());
    TPIT11_UmowaZlecPonad26Lat* u = f->PIT11_UmowaZlecPonad26Lat;
    u->PIT11_PrzychodUmowaZlecKraj->SetValue(Zl(1000));
    u->PIT11_PrzychodUmowaZlecKrajRodzina4Plus->SetValue(Zl(500));
    u->PIT11_KosztyUmowaZlecKraj->SetValue(Zl(300));
    u->PIT11_KosztyFaktyczneUmowaZlecKraj->SetValue(Zl(900));
    Przelicz(f);
    // 1000 + 500 = 1500 of revenue. Only the 300 counts as costs, because the 900 of actual costs
    // stays out of the total, and 1500 - 300 = 1200.
    EXPECT_EQ(u->PIT11_PrzychodUmowaZlec->GetValue(), Zl(1500));
    EXPECT_EQ(u->PIT11_KosztyUmowaZlec->GetValue(), Zl(300));
    EXPECT_EQ(u->PIT11_DochodUmowaZlec->GetValue(), Zl(1200));
    // Both cost amounts are filled and neither kind is chosen, so the form asks which one applies.
    EXPECT_TRUE(
        Ma(u->PIT11_RodzajStosKosztUmowaZlecKraj->GetItems(0), QStringLiteral("(tj. 20% czy faktyczne)")));
}

TEST_F(PIT11Test, MandateUnder26WithOnlyTheAdvance) {
    TPIT11* f = PIT11(Zestaw());
    f->PIT11_UmowaZlecDo26Lat->PIT11_ZaliczkaUmowaZlec->SetValue(Zl(10));
    Przelicz(f);
    // Outside the wider checking mode a lone advance draws no message.
    EXPECT_TRUE(Teksty(f->PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj).isEmpty());
    Sprawdzaj(f, true);
    f->InvalidateBranch();
    Przelicz(f);
    // Compared as a whole, so no other message may stand beside this one.
    EXPECT_EQ(Tekst(f->PIT11_UmowaZlecDo26Lat->PIT11_PrzychodUmowaZlecKraj),
              QStringLiteral("Nie podano kwoty przychodu."));
    // Without revenue the income stays empty; a zero would look like a calculated result.
    EXPECT_TRUE(f->PIT11_UmowaZlecDo26Lat->PIT11_DochodUmowaZlec->GetEmpty());
}

TEST_F(PIT11Test, MandateOfAWorkingSeniorAddsTheTaxedPart) {
    TPIT11* f = PIT11(Zestaw());
    TPIT11_UmowaZlecWiekEmerytalny* u = f->PIT11_UmowaZlecWiekEmerytalny;
    u->PIT11_PrzychodUmowaZlecKrajOpodatkowane->SetValue(Zl(700));
    u->PIT11_KosztyUmowaZlecKrajOpodatkowane->SetValue(Zl(900));
    Przelicz(f);
    EXPECT_EQ(u->PIT11_PrzychodUmowaZlec->GetValue(), Zl(700));
    // 700 - 900 is cut to zero, as in the other sections.
    EXPECT_EQ(u->PIT11_DochodUmowaZlec->GetValue(), Currency());
}

} // namespace tpit11
