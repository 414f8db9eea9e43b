// The rows of parts B and C of PIT/O no. 1 on a real PIT-37: donations from part D and the 6 % limit,
// the rows with their own yearly limits, the other reliefs, the joined descriptions and the footer.
#include "pito_fixture.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit36-37/taxbase_common.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"
#include "calc/y2022/pito/pito_rows.h"

namespace pito_rows_test {

using namespace pito_fixture;
using namespace Ex2022::PITOClasses;

// Shared by the tests below: Zalacznik builds a return with a fixed income, Czesc reaches a
// donation amount in part D, and W and Darowizna open a row of part B or C as its concrete type.
// On a row, Wpis holds the amount entered or summed before limits and carries the messages about
// it, while the row's own value is the amount that may be deducted. Most tests compare the two.
class PitORows : public PitOSet {
protected:
    // A PIT-37 of one taxpayer with the given income and PIT/O no. 1.
    TPITO* Zalacznik(double pDochod, TPITSkala** pZeznanie = nullptr) {
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Zeznanie(z, 37);
        auto* d = TbKwotaKlasy(r->RazemDochodyMalzonkow->OsobaBezwzgledna(kdPod),
                               QStringLiteral("TPIT36PIT37_RazemDochod"));
        // The total income is typed over and locked, so a recalculation cannot replace it with a
        // sum of the boxes it comes from, which stay blank here. Without the lock the limits
        // tested below would have no known base.
        d->SetValue(Zl(pDochod));
        d->SetCalcLockByUser(true);
        // Only tests that add a second annex, set the tax or reach the form set ask for the
        // return.
        if (pZeznanie) *pZeznanie = r;
        return Dodaj(r);
    }
    // pSekcja is the zero-based donee section, pPozycja the kind of donation, which decides the
    // row of part B that receives the amount: 1 feeds the public benefit row, 2 religious worship,
    // 6 COVID-19 and 8 separate acts. The casts are unchecked, so the index must point to a real
    // donee section.
    static TKwota2Nieujemna* Czesc(TPITO* o, int pSekcja, int pPozycja) {
        auto* s = static_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
            o->PITO_InformacjaOObdarowanymIDarowiznie[pSekcja]);
        return s->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)->PITO_KwotaDarowizny->CzescPozycji(
            pPozycja);
    }
    static TWierszDarowizny* Darowizna(TPITO* o, TKwota2Nieujemna* pWiersz) {
        (void)o;
        return static_cast<TWierszDarowizny*>(pWiersz);
    }
    // An unchecked cast: pass only boxes that really are rows with a Wpis, since a plain amount
    // box would give undefined behaviour.
    static TWierszPITO* W(TKwota2Nieujemna* p) { return static_cast<TWierszPITO*>(p); }
};

TEST_F(PitORows, PublicBenefitDonationIsCappedAtSixPercentWithTheShortMessage) {
    TPITO* o = Zalacznik(10000);
    // 6 % of 10,000 is 600, so the entry stays at 1,000 and the row is cut to 600.
    Czesc(o, 0, 1)->SetValue(Zl(1000));
    Sprawdz(o);
    auto* w = Darowizna(o, B(o, 1)->PITO_DarowiznaLimitowanaPozytekPubliczny);
    EXPECT_EQ(B(o, 1)->PITO_Limit6ProcDarowizn->GetValue(), Zl(600));
    EXPECT_EQ(w->Wpis->GetValue(), Zl(1000));
    EXPECT_EQ(w->GetValue(), Zl(600));
    const QStringList t = Teksty(w->Wpis);
    ASSERT_EQ(t.filter(QStringLiteral("do wysokości 6% dochodu")).size(), 1) << t.join('|').toStdString();
    // With no deduction in the rows above, the message must not speak of a reduced limit. Calling
    // first() is possible because the assertion above has already proved that a text with 6%
    // exists.
    EXPECT_FALSE(t.filter(QStringLiteral("6%")).first().contains(QStringLiteral("pomniejszonego")));
    EXPECT_TRUE(t.filter(QStringLiteral("6%"))
                    .first()
                    .contains(QStringLiteral("z poz. <poz_TPIT36PIT37_RazemDochod_id")))
        << "the base box of the return is named";
}

TEST_F(PitORows, SecondDonationTakesWhatTheLimitLeavesAndSpeaksOfTheRowsAbove) {
    TPITO* o = Zalacznik(10000);
    // Two donees and two kinds of donation share one limit of 600: the first row takes 500, so 100
    // of the second 500 is left. This time the message has to mention the rows above.
    Czesc(o, 0, 1)->SetValue(Zl(500));
    Czesc(o, 1, 2)->SetValue(Zl(500));
    Sprawdz(o);
    EXPECT_EQ(B(o, 1)->PITO_DarowiznaLimitowanaPozytekPubliczny->GetValue(), Zl(500));
    auto* w = Darowizna(o, B(o, 1)->PITO_DarowiznaLimitowanaKultReligijny);
    EXPECT_EQ(w->GetValue(), Zl(100));
    EXPECT_EQ(Teksty(w->Wpis)
                  .filter(QStringLiteral("pomniejszonego o odliczenia z wierszy powyższych części B"))
                  .size(),
              1)
        << Teksty(w->Wpis).join('|').toStdString();
}

TEST_F(PitORows, SixPercentLimitRoundsOnceHalfAwayFromZero) {
    // 6 % of 100.25 is 6.015, exactly half a grosz between two amounts; the expected 6.02 rules
    // out truncation to 6.01.
    TPITO* o = Zalacznik(100.25);
    Przelicz(o);
    EXPECT_EQ(B(o, 1)->PITO_Limit6ProcDarowizn->GetValue(), Zl(6.02));
}

TEST_F(PitORows, CovidDonationIsCappedOnlyByTheIncomeLeft) {
    TPITO* o = Zalacznik(1000);
    // The first donation uses up the whole 6 % limit (60 of 1,000). The COVID-19 row still gets
    // 1,000 - 60 = 940, which shows that it ignores that limit but does count the deduction above
    // it.
    Czesc(o, 0, 1)->SetValue(Zl(60));
    Czesc(o, 0, 6)->SetValue(Zl(2000));
    Przelicz(o);
    EXPECT_EQ(B(o, 1)->PITO_DarowiznaLimitowanaPozytekPubliczny->GetValue(), Zl(60));
    EXPECT_EQ(B(o, 1)->PITO_DarowiznaLimitowanaPrzeciwCOVID19->GetValue(), Zl(940));
}

TEST_F(PitORows, PartDOfTheSecondAnnexCountsOnTheFirst) {
    TPITSkala* r = nullptr;
    TPITO* o = Zalacznik(10000, &r);
    TPITO* o2 = Dodaj(r);
    Czesc(o, 0, 8)->SetValue(Zl(100));
    // Another section of another annex of the same return: the entry on the first annex becomes
    // 100 + 50 = 150, and the second annex's own row must stay empty so that the 50 is not
    // deducted twice.
    Czesc(o2, 3, 8)->SetValue(Zl(50));
    Przelicz(o);
    EXPECT_EQ(Darowizna(o, B(o, 1)->PITO_DarowiznaOdrebneUstawy)->Wpis->GetValue(), Zl(150));
    EXPECT_EQ(B(o, 1)->PITO_DarowiznaOdrebneUstawy->GetValue(), Zl(150));
    EXPECT_TRUE(B(o2, 1)->PITO_DarowiznaOdrebneUstawy->GetEmpty()) << "PIT/O no. 2 computes nothing";
}

TEST_F(PitORows, DoneeSectionChecks) {
    TPITO* o = Zalacznik(10000);
    auto* s =
        static_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(o->PITO_InformacjaOObdarowanymIDarowiznie[0]);
    // An amount without a donee calls for both the name and the country.
    Czesc(o, 0, 2)->SetValue(Zl(10));
    Sprawdz(o);
    EXPECT_TRUE(Teksty(s->PITO_NazwaObdarowanego).contains(QStringLiteral("Nie podano nazwy pełnej.")));
    EXPECT_TRUE(Teksty(s->PITO_KrajObdarowanego).contains(QStringLiteral("Nie podano kraju.")));
    // Now the opposite case. The amount has to be emptied first, otherwise the section would hold
    // a name and an amount and the missing amount could not be reported. The message is expected
    // at position 1, although the earlier amount stood at position 2.
    Czesc(o, 0, 2)->SetEmpty(true);
    s->PITO_NazwaObdarowanego->SetValue(QStringLiteral("Fundacja"));
    Sprawdz(o);
    EXPECT_EQ(Teksty(Czesc(o, 0, 1)).filter(QStringLiteral("odpowiednim podpolu")).size(), 1);
}

// Rows with their own yearly limits: which bound is tighter decides the value and the message.
TEST_F(PitORows, RowsWithYearlyLimits) {
    // Znak ticks the mark of the internet or IKZE row and has no effect for the other two; a null
    // Fragment means that no message may appear. For the internet row, 1,000 is cut to the yearly
    // 760, but 700 with an income of 500 is cut to 500, because there the income is the tighter
    // bound. The IKZE mark raises the limit, so 9,000 is cut to 7,106.40 without it and passes
    // whole with it.
    const struct {
        double Dochod, Kwota;
        bool Znak;
        int Wiersz; // 11 internet, 12 thermo, 13 IKZE, 14 union dues
        double Wynik;
        const char* Fragment;
    } przypadki[] = {
        {50000, 1000, false, 11, 760,
         "Skorygowano kwotę wydatków poniesionych z tytułu użytkowania sieci Internet"},
        {50000, 1000, true, 11, 0, "nie przysługuje, ponieważ zaznaczono kwadrat"},
        {500, 700, false, 11, 500, "do wysokości dochodu podatnika"},
        {50000, 9000, false, 13, 7106.40, "(IKZE) skorygowano do górnego limitu"},
        {50000, 9000, true, 13, 9000, nullptr},
        {100000, 60000, false, 12, 53000, "termomodernizacyjnego skorygowano do górnego limitu"},
        {50000, 800, false, 14, 500, "na rzecz związków zawodowych do"},
        {300, 800, false, 14, 300, "do wysokości dochodu podatnika"},
        {50000, 0, false, 13, 0, nullptr},
    };
    for (const auto& c : przypadki) {
        // Built anew for every case, since the expected values assume that no other row has
        // already taken part of the income.
        TPITO* o = Zalacznik(c.Dochod);
        TOdliczeniaOdDochodu* g = B(o, 1);
        TWierszPITO* w = c.Wiersz == 11   ? W(g->PITO_UlgaInternetowa)
                         : c.Wiersz == 12 ? W(g->PITO_Termomodernizacja)
                         : c.Wiersz == 13 ? W(g->PITO_WplatyNaIKZE)
                                          : W(g->PITO_SkladkiCzlonkowskieZwiazkiZawodowe);
        w->Wpis->SetValue(Zl(c.Kwota));
        // The marks belong to the concrete row classes, so the cast is made only when the row
        // number confirms the type.
        if (c.Znak && c.Wiersz == 11)
            static_cast<TPITO_UlgaInternetowa*>(w)->PITO_ppUlgaInternetowa->SetValue(true);
        if (c.Znak && c.Wiersz == 13)
            static_cast<TPITO_WplatyNaIKZE*>(w)->PITO_ppWplatyNaIKZEProwadzPozarolDzial->SetValue(true);
        Sprawdz(o);
        // A result of 0 must be a written zero and not an empty box; the cases of the ticked
        // internet mark and the typed IKZE zero depend on this difference.
        ASSERT_FALSE(w->GetEmpty()) << c.Wiersz << " " << c.Kwota;
        EXPECT_EQ(w->GetValue(), Zl(c.Wynik)) << c.Wiersz << " " << c.Kwota;
        const QStringList t = Teksty(w->Wpis);
        if (c.Fragment)
            EXPECT_EQ(t.filter(QString::fromUtf8(c.Fragment)).size(), 1) << t.join('|').toStdString();
        else
            EXPECT_TRUE(t.isEmpty()) << t.join('|').toStdString();
    }
}

TEST_F(PitORows, ThermoRowIsZeroWhenTheInternetRowUsedTheIncome) {
    TPITO* o = Zalacznik(500);
    // The income of 500 is below the yearly internet limit, so this row takes all of it and the
    // 100 typed for thermo-modernisation has nothing left to reduce. That row must then show 0 and
    // not stay empty, as the person did enter an expense.
    W(B(o, 1)->PITO_UlgaInternetowa)->Wpis->SetValue(Zl(700));
    W(B(o, 1)->PITO_Termomodernizacja)->Wpis->SetValue(Zl(100));
    Przelicz(o);
    EXPECT_EQ(B(o, 1)->PITO_UlgaInternetowa->GetValue(), Zl(500));
    EXPECT_FALSE(B(o, 1)->PITO_Termomodernizacja->GetEmpty());
    EXPECT_EQ(B(o, 1)->PITO_Termomodernizacja->GetValue(), Zl(0));
}

TEST_F(PitORows, SharesDeductHalfOfTheExpensesWithinTheirLimit) {
    TPITO* o = Zalacznik(1000000);
    auto* w = static_cast<TPITO_WydatkiNaNabycieObjecieUdzialowAkcji*>(
        B(o, 1)->PITO_WydatkiNaNabycieObjecieUdzialowAkcji);
    // Here the expense is typed in its own box and Wpis is computed from it: half of 100,000.01 is
    // 50,000.005, rounded up to 50,000.01. Half of the later 600,000 is 300,000, which the row's
    // limit cuts to 250,000.
    w->PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji->SetValue(Zl(100000.01));
    Przelicz(o);
    EXPECT_EQ(w->Wpis->GetValue(), Zl(50000.01));
    EXPECT_EQ(w->GetValue(), Zl(50000.01));
    w->PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji->SetValue(Zl(600000));
    Przelicz(o);
    EXPECT_EQ(w->GetValue(), Zl(250000));
}

TEST_F(PitORows, OtherReliefsFromIncomeExceptTheMonumentRow) {
    TPITO* o = Zalacznik(3000);
    // The internet row takes 100 of the 3,000, so the 5,000 of other reliefs is cut to 2,900.
    W(B(o, 1)->PITO_UlgaInternetowa)->Wpis->SetValue(Zl(100));
    W(B(o, 1)->PITO_InneUlgiOdDochodu)->Wpis->SetValue(Zl(5000));
    Sprawdz(o);
    EXPECT_EQ(B(o, 1)->PITO_InneUlgiOdDochodu->GetValue(), Zl(2900));
    const QStringList t = Teksty(W(B(o, 1)->PITO_InneUlgiOdDochodu)->Wpis);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t.first().contains(QStringLiteral("części B z wyjątkiem odliczenia z poz. ")))
        << t.first().toStdString();
    // The monument row is left out of the rows that reduce this limit, and the message has to name
    // it. Its number is read from the box, so the test does not depend on the form's numbering.
    EXPECT_TRUE(t.first().contains(B(o, 1)->PITO_UlgaNaZabytki->NumerPola()));
}

TEST_F(PitORows, OtherTaxReliefsAreZeroWhenEarlierRowsTakeTheTax) {
    TPITSkala* r = nullptr;
    TPITO* o = Zalacznik(10000, &r);
    // The tax is fixed at 300 and locked so that it does not follow from the income of 10,000. The
    // first relief takes all 300, leaving 0 for both the 50 and the 80 below.
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Zl(300));
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    W(C(o, 1)->PITO_UlgaZaWyszkolenieUczniow)->Wpis->SetValue(Zl(300));
    W(C(o, 1)->PITO_SkladkiZUSAktywiz)->Wpis->SetValue(Zl(50));
    W(C(o, 1)->PITO_InneUlgiOdPodatku)->Wpis->SetValue(Zl(80));
    Sprawdz(o);
    EXPECT_EQ(C(o, 1)->PITO_SkladkiZUSAktywiz->GetValue(), Zl(0));
    EXPECT_EQ(C(o, 1)->PITO_InneUlgiOdPodatku->GetValue(), Zl(0));
    EXPECT_EQ(
        Teksty(W(C(o, 1)->PITO_SkladkiZUSAktywiz)->Wpis).filter(QStringLiteral("o odliczenia z poz.")).size(),
        1);
    // The last row has its own wording, "o inne odliczenia", which the text of the row checked
    // before it does not need to match.
    EXPECT_EQ(Teksty(W(C(o, 1)->PITO_InneUlgiOdPodatku)->Wpis)
                  .filter(QStringLiteral("o inne odliczenia z poz."))
                  .size(),
              1);
}

TEST_F(PitORows, DescriptionsAreJoinedAndFooterCopied) {
    TPITSkala* r = nullptr;
    TPITO* o = Zalacznik(10000, &r);
    TPITO* o2 = Dodaj(r);
    TPITO* o3 = Dodaj(r);
    // The first description keeps its capital and the next one is joined after a comma with a
    // small initial, giving "Ulga A, ulga B". For the tax reliefs only the second block is filled,
    // so "Ulga C" stands alone, with no leading comma and its capital kept.
    B(o, 1)->PITO_ppInneUlgiOdDochodu_opis->SetValue(QStringLiteral("Ulga A"));
    B(o, 2)->PITO_ppInneUlgiOdDochodu_opis->SetValue(QStringLiteral("Ulga B"));
    C(o, 2)->PITO_ppInneUlgiOdPodatku_opis->SetValue(QStringLiteral("Ulga C"));
    Przelicz(o);
    EXPECT_EQ(o->PITO_InneUlgiOdDochodu_opis->GetValue(), QStringLiteral("Ulga A, ulga B"));
    EXPECT_EQ(o->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis->GetValue(), QStringLiteral("Ulga C"));
    // The last of three annexes is compared, so the footer has to reach beyond the second one.
    EXPECT_EQ(static_cast<TPFTekst*>(o3->IdDaneDoStopk)->GetValue(),
              static_cast<TPFTekst*>(o->IdDaneDoStopk)->GetValue());
    (void)o2;
}

TEST_F(PitORows, MissingAmountOfADescribedReliefOnlyInCheckAllMode) {
    TPITO* o = Zalacznik(10000);
    B(o, 1)->PITO_ppInneUlgiOdDochodu_opis->SetValue(QStringLiteral("Ulga"));
    // A plain recalculation stays silent about the missing amount, so a person who has typed the
    // description first is not warned too early; Sprawdz then reports it.
    Przelicz(o);
    TKwota2Nieujemna* wpis = W(B(o, 1)->PITO_InneUlgiOdDochodu)->Wpis;
    EXPECT_TRUE(Teksty(wpis).isEmpty());
    Sprawdz(o);
    EXPECT_EQ(Teksty(wpis).filter(QStringLiteral("Nie podano kwoty ulgi w poz.")).size(), 1);
}

} // namespace pito_rows_test

#include "calc/y2022/pito/pito_rehab.h"

namespace pito_rows_test {

// Inherits the helpers of PitORows and adds a shortcut to the rehabilitation details behind the
// row of part B.
class PitORehab : public PitORows {
protected:
    static TPITO_pp1Rehabilitacyjne* R(TPITO* o) {
        return static_cast<TPITO_Rehabilitacyjne*>(B(o, 1)->PITO_Rehabilitacyjne)->PITO_pp1Rehabilitacyjne;
    }
};

TEST_F(PitORehab, MonthlyMedicinesAboveTheThresholdAndTheYearlyItems) {
    TPITO* o = Zalacznik(50000);
    TPITO_pp1Rehabilitacyjne* r = R(o);
    // Medicines count above 100 a month: 150 gives 50, exactly 100 gives a written 0, and a month
    // without expenses stays empty.
    r->PITO_ppLeki[0]->SetValue(Zl(150));
    r->PITO_ppLeki[1]->SetValue(Zl(100));
    // The assistance dog is cut from 3,000 to 2,280 with a message, while the car at exactly 2,280
    // passes without one, so the limit itself is still allowed. The sum is 50 + 0 + 2,280 + 2,280
    // + 10 = 4,620, carried unchanged to the row of part B.
    r->PITO_PiesAsystujacy->SetValue(Zl(3000));
    r->PITO_SamochodOsobowy->SetValue(Zl(2280));
    r->PITO_OdliczeniaRehabilitacyjneBezLimitu->SetValue(Zl(10));
    Sprawdz(o);
    EXPECT_EQ(r->PITO_ppLekiDoOdliczenia[0]->GetValue(), Zl(50));
    ASSERT_FALSE(r->PITO_ppLekiDoOdliczenia[1]->GetEmpty());
    EXPECT_EQ(r->PITO_ppLekiDoOdliczenia[1]->GetValue(), Zl(0));
    EXPECT_TRUE(r->PITO_ppLekiDoOdliczenia[2]->GetEmpty());
    EXPECT_EQ(r->PITO_PiesAsystujacyDoOdliczenia->GetValue(), Zl(2280));
    EXPECT_EQ(
        Teksty(r->PITO_PiesAsystujacy).filter(QStringLiteral("dotyczące psa asystującego do limitu")).size(),
        1);
    EXPECT_EQ(r->PITO_SamochodOsobowyDoOdliczenia->GetValue(), Zl(2280));
    EXPECT_TRUE(Teksty(r->PITO_SamochodOsobowy).isEmpty());
    EXPECT_EQ(r->GetValue(), Zl(50 + 0 + 2280 + 2280 + 10));
    EXPECT_EQ(B(o, 1)->PITO_Rehabilitacyjne->GetValue(), Zl(4620));
}

TEST_F(PitORehab, SwitchOnKeepsTypedDeductionsAndChecksTheThreshold) {
    TPITO* o = Zalacznik(50000);
    TPITO_pp1Rehabilitacyjne* r = R(o);
    // 80 is below the monthly threshold, so the computed deduction is 0, and a computed value
    // earns no message.
    r->PITO_ppLeki[0]->SetValue(Zl(80));
    Sprawdz(o);
    EXPECT_EQ(r->PITO_ppLekiDoOdliczenia[0]->GetValue(), Zl(0));
    EXPECT_TRUE(Teksty(r->PITO_ppLekiDoOdliczenia[0]).isEmpty())
        << Teksty(r->PITO_ppLekiDoOdliczenia[0]).join('|').toStdString();
    r->PITO_ppRehabNieObliczajAutomatem->SetValue(true);
    Przelicz(o);
    EXPECT_TRUE(r->PITO_ppLekiDoOdliczenia[0]->GetEmpty()) << "the computed deduction is cleared once";
    // Typed after the computed value has been cleared. The next check must keep this 10 and
    // complain instead, because an expense of 80 allows no deduction.
    r->PITO_ppLekiDoOdliczenia[0]->SetValue(Zl(10));
    Sprawdz(o);
    EXPECT_EQ(r->PITO_ppLekiDoOdliczenia[0]->GetValue(), Zl(10));
    EXPECT_EQ(Teksty(r->PITO_ppLekiDoOdliczenia[0]).filter(QStringLiteral("mniej niż 100,00 zł")).size(), 1)
        << Teksty(r->PITO_ppLekiDoOdliczenia[0]).join('|').toStdString();
}

// The threshold and the yearly limits bind the person once over the annexes of all returns.
TEST_F(PitORehab, ChecksOverThePersonsReturns) {
    TPITSkala* s = nullptr;
    TPITO* o = Zalacznik(50000, &s);
    TZestawFormularzy* z = s->GetContextClass<TZestawFormularzy>();
    auto* p28 = Forma<TPIT28>(z, "TPIT28");
    p28->PIT28_pp1PrzychDG30Polska->SetValue(Zl(50000));
    TPITO* o28 = p28->PIT28_RycoO->AddPITO();
    // With the automatic computation off, the typed deductions stand and are only checked. Over
    // both returns the month has 300 of expenses and, with the threshold taken once, 200 to
    // deduct; the typed 50 + 50 fits.
    for (TPITO* a : {o, o28}) {
        R(a)->PITO_ppRehabNieObliczajAutomatem->SetValue(true);
        R(a)->PITO_ppLeki[4]->SetValue(Zl(150));
        R(a)->PITO_ppLekiDoOdliczenia[4]->SetValue(Zl(50));
    }
    // Each amount is below the yearly 2,280, but together they make 3,000, so both annexes must
    // carry the message.
    R(o)->PITO_PiesAsystujacy->SetValue(Zl(2000));
    R(o28)->PITO_PiesAsystujacy->SetValue(Zl(1000));
    Sprawdz(z);
    const QString suma = QStringLiteral("Suma kwot do odliczenia za dany miesiąc");
    EXPECT_TRUE(Teksty(R(o)->PITO_ppLekiDoOdliczenia[4]).filter(suma).isEmpty());
    for (TPITO* a : {o, o28})
        EXPECT_EQ(Teksty(R(a)->PITO_PiesAsystujacy)
                      .filter(QStringLiteral("łącznie na wszystkich PIT/O podatnik"))
                      .size(),
                  1);
    // 120 + 120 = 240 exceeds the 200 left after a single threshold, and the message is expected
    // on both annexes.
    for (TPITO* a : {o, o28})
        R(a)->PITO_ppLekiDoOdliczenia[4]->SetValue(Zl(120));
    Sprawdz(z);
    for (TPITO* a : {o, o28})
        EXPECT_EQ(Teksty(R(a)->PITO_ppLekiDoOdliczenia[4]).filter(suma).size(), 1)
            << Teksty(R(a)->PITO_ppLekiDoOdliczenia[4]).join('|').toStdString();
}

} // namespace pito_rows_test

#include "calc/y2022/formset/owner_account.h"

namespace pito_rows_test {

// The set-level rules read the real annexes: the person's thermo-modernisation total over all annexes
// and the vocational-training donation of a person without business revenue.
TEST_F(PitORows, SetRulesReadTheRealAnnexes) {
    TPITSkala* r = nullptr;
    TPITO* o = Zalacznik(100000, &r);
    TPITO* o2 = Dodaj(r);
    TZestawFormularzy* z = r->GetContextClass<TZestawFormularzy>();
    // Neither 40,000 nor 20,000 breaks the limit of 53,000 seen in the row test, but their total
    // of 60,000 does. The second amount is set on the row itself, not on its Wpis, because a
    // further annex does not compute the row.
    W(B(o, 1)->PITO_Termomodernizacja)->Wpis->SetValue(Zl(40000));
    B(o2, 1)->PITO_Termomodernizacja->SetValue(Zl(20000)); // further annexes keep what they hold
    // Position 4 is the vocational training donation; the return has no business revenue, so the
    // set must report it.
    Czesc(o, 2, 4)->SetValue(Zl(100));
    Sprawdz(z);
    auto* para = dynamic_cast<Ex2022::UPITClasses::TTermomodernizacjaWydatkiOgolemMalzonkow*>(
        z->TermomodernizacjaWydatkiOgolemMalzonkow);
    // The cast gives null if the node has another type, so the test stops here before using it.
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->GetTermomodernizacjaWydatkiOgolemOsoby(kdPod)->TermomodernizacjaWydatkiOgolem->GetValue(),
              Zl(60000));
    EXPECT_EQ(Teksty(z).filter(QStringLiteral("przedsięwzięcia termomodernizacyjnego danej osoby")).size(), 1)
        << Teksty(z).join('|').toStdString();
    EXPECT_EQ(Teksty(z).filter(QStringLiteral("na cele kształcenia zawodowego")).size(), 1)
        << Teksty(z).join('|').toStdString();
}

} // namespace pito_rows_test

namespace pito_rows_test {

// A donation entry typed over its part D sum is kept by the user's lock and told where it comes from.
TEST_F(PitORows, TypedDonationEntryPointsToPartD) {
    TPITO* o = Zalacznik(10000);
    Czesc(o, 0, 8)->SetValue(Zl(100));
    auto* w = Darowizna(o, B(o, 1)->PITO_DarowiznaOdrebneUstawy);
    // Part D gives 100. The lock lets the typed 300 survive the check, and the message then tells
    // the person that the entry is normally computed from part D.
    w->Wpis->SetValue(Zl(300));
    w->Wpis->SetCalcLockByUser(true);
    Sprawdz(o);
    EXPECT_EQ(w->Wpis->GetValue(), Zl(300));
    EXPECT_EQ(Teksty(w->Wpis)
                  .filter(QStringLiteral("zostanie obliczona na podstawie kwot wpisanych w części(-ach) D"))
                  .size(),
              1)
        << Teksty(w->Wpis).join('|').toStdString();
}

} // namespace pito_rows_test

namespace pito_rows_test {

// The IKZE row on a PIT-28 asks for the business mark when the return shows business revenue of the
// person; rental revenue alone is no business.
TEST_F(PitORows, IkzeBusinessMarkFollowsTheBusinessRevenueOfThePit28) {
    const QString m = QStringLiteral("Na rozliczeniu wykazano dane z pozarolniczej działalności");
    // Dzialalnosc chooses which revenue box gets the 50,000, business or rental, and Znak whether
    // the mark is ticked. Only business revenue without the mark should bring the message.
    const struct {
        bool Dzialalnosc, Znak;
        int Komunikaty;
    } przypadki[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
    for (const auto& c : przypadki) {
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        auto* p28 = Forma<TPIT28>(z, "TPIT28");
        (c.Dzialalnosc ? p28->PIT28_pp1PrzychDG30Polska : p28->PIT28_pp1PrzychNajem85Polska)
            ->SetValue(Zl(50000));
        TPITO* o = p28->PIT28_RycoO->AddPITO();
        auto* w = static_cast<TPITO_WplatyNaIKZE*>(B(o, 1)->PITO_WplatyNaIKZE);
        w->Wpis->SetValue(Zl(1000));
        w->PITO_ppWplatyNaIKZEProwadzPozarolDzial->SetValue(c.Znak);
        Sprawdz(z);
        // The message is looked for on the mark, not on the amount, as the mark is what the person
        // has to change.
        EXPECT_EQ(Teksty(w->PITO_ppWplatyNaIKZEProwadzPozarolDzial).filter(m).size(), c.Komunikaty)
            << c.Dzialalnosc << c.Znak
            << Teksty(w->PITO_ppWplatyNaIKZEProwadzPozarolDzial).join('|').toStdString();
    }
}

} // namespace pito_rows_test
