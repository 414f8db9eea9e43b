/*
 * Follows the PIT-28 calculation from typed revenue through deductions, tax bases and lump sums to
 * the amount payable or overpaid, together with the messages it raises on the way. A test types
 * input boxes, recalculates the set and then reads the computed boxes, since nothing derived is
 * current before a recalculation. Small local helpers pin computed boxes, choose the exemption,
 * answer the advances question and look for messages. Pinning lets a test feed one stage with
 * round numbers without building up the stages before it. Expected amounts depend on where
 * rounding happens, so percentages, grosze and whole złoty are rounded at separate steps.
 */
#include "pit28_fixture.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/capital-foreign/pitwzr.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"

namespace test_pit28_tax {

using namespace pit28_test;
using namespace Ex2022::uPIT28;

namespace {
// A computed box given a value the calculation must keep.
void Zablokuj(TPoleFormularza* p, double v) {
    // Amount boxes take exact money and other numeric boxes a long double. A box of neither kind
    // keeps its present value and is only locked.
    if (auto* k = dynamic_cast<TPFKwotowe*>(p))
        k->SetValue(Zl(v));
    else if (auto* d = dynamic_cast<TPFDouble*>(p))
        d->SetValue(static_cast<long double>(v));
    // The lock is what makes a later recalculation keep the value. It stays on, so a test may
    // change the box again with SetValue alone.
    p->SetCalcLockByUser(true);
}
// pKwadrat is the square's number on the form, counted from 1, while the options are indexed from
// 0: square 3 ticks item 2. Some tests call this again to move the choice to another square.
void Zwolnienie(TPIT28* f, int pKwadrat) {
    f->PIT28_CzyZwolnienie->GetItems(pKwadrat - 1)->SetValue(true);
}
// Answers the yes/no question on the advances total. With "Tak" the calculation sums the monthly
// advances; with "Nie" it leaves the total to the user. The cast is needed to reach the two
// options.
void Przenies(TPIT28* f, bool pTak) {
    auto* p = dynamic_cast<Ex2022::UPITClasses::TPoleLogiczneTakNie*>(
        f->PIT28_SumaZaliczekWplaconych_DodatkDzialan);
    (pTak ? p->Tak : p->Nie)->SetValue(true);
}
// Compares only the start of a message, so that a test can quote its fixed opening and leave out
// box numbers or amounts that follow.
bool Zawiera(TFormNode* p, const QString& pPoczatek) {
    for (const QString& t : Teksty(p))
        if (t.startsWith(pPoczatek)) return true;
    return false;
}
} // namespace

// ProcentKwoty takes a percentage, RyczaltOdPodstawy a rate in tenths of a percent, so 85 means
// 8.5 %. Halves of a grosz go up: 0.01 % of 50 is 0.005 and gives 0.01, and 8.5 % of 12345 is
// 1049.325 and gives 1049.33.
TEST(PIT28Arithmetic, SharesAndRatesAreExactAndRoundHalfAway) {
    EXPECT_EQ(ProcentKwoty(Zl(100), 33.33), Zl(33.33));
    EXPECT_EQ(ProcentKwoty(Zl(50), 0.01), Zl(0.01));
    EXPECT_EQ(ProcentKwoty(Zl(10000), 60), Zl(6000));
    EXPECT_EQ(RyczaltOdPodstawy(Zl(12345), 85), Zl(1049.33));
    EXPECT_EQ(RyczaltOdPodstawy(Zl(12345), 55), Zl(678.98));
    EXPECT_EQ(RyczaltOdPodstawy(Zl(1), 85), Zl(0.09));
    // The rate may be a multiple: five times 3 % is passed as 150, that is 15 %, as the Art. 17
    // lump sum needs.
    EXPECT_EQ(RyczaltOdPodstawy(Zl(10000), 5 * 30), Zl(1500));
}

// The 10000 is split 60 to 40, giving 6000 and 4000. The 8.5 % line has only 1500 of revenue, so
// 2500 is lost there and is not moved to the 3 % line, which still deducts 6000.
TEST_F(PIT28Test, DeductionIsSpreadByShareAndTrimmedWithoutMovingTheRest) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 20000);
    Wpisz(f->PIT28_pp1PrzychDG85Polska, 1500);
    Zablokuj(f->PIT28_OdliczeniaOgolem, 10000);
    // The shares are pinned because the typed revenues would yield about 93 % and 7 %, not the
    // round split the test needs.
    Zablokuj(f->PIT28_UdzialProcentowyPrzychRazem30, 60);
    Zablokuj(f->PIT28_UdzialProcentowyPrzychRazemDGiSP85, 40);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OdliczenieOd30->GetValue(), Zl(6000));
    // The part before trimming keeps its own box, so the 4000 stays readable after the deduction
    // itself has been cut to 1500; the message quotes it.
    EXPECT_EQ(f->PIT28_OdliczenieOd85DGiSPBezLimitu->GetValue(), Zl(4000));
    EXPECT_EQ(f->PIT28_OdliczenieOd85DGiSP->GetValue(), Zl(1500));
    const QStringList t = Teksty(f->PIT28_OdliczenieOd85DGiSP);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains("4 000,00")) << t[0].toStdString();
    EXPECT_TRUE(t[0].endsWith(f->PIT28_PrzychRazemDGiSP85->NumerPola() + ".")) << t[0].toStdString();
    EXPECT_TRUE(Teksty(f->PIT28_OdliczenieOd30).isEmpty());
    EXPECT_EQ(f->PIT28_PrzychPoOdlicz30->GetValue(), Zl(14000));
    EXPECT_EQ(f->PIT28_PrzychPoOdlicz85DGiSP->GetValue(), Zl(0));
    // 20000 less 6000 on the 3 % line, plus nothing left on the 8.5 % line.
    EXPECT_EQ(f->PIT28_PrzychodPoOdliczeniachLacznie->GetValue(), Zl(14000));
    // No rate line without a share; no Art. 17 deduction without Art. 17 shares.
    EXPECT_TRUE(f->PIT28_OdliczenieOd20->GetEmpty());
    EXPECT_TRUE(f->PIT28_OdliczenieOdArt17->GetEmpty());
}

// A share of 0 differs from no share at all. Here the Art. 17 total must come out as 0, whereas
// the previous test, which has no Art. 17 shares, expects it empty.
TEST_F(PIT28Test, Art17DeductionWithZeroSharesIsZeroNotEmpty) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1Przych30art17InnePolska, 1000);
    Zablokuj(f->PIT28_OdliczeniaOgolem, 500);
    for (TPFProcent* p : {f->PIT28_UdzialProcentowyPrzych30art17, f->PIT28_UdzialProcentowyPrzych55art17})
        Zablokuj(p, 0);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OdliczenieOdArt17->GetValue(), Zl(0));
    EXPECT_FALSE(f->PIT28_OdliczenieOdArt17->GetEmpty());
    // For a zero share the part before trimming is empty while the trimmed part is 0, so the two
    // boxes must not be treated alike.
    EXPECT_TRUE(f->PIT28_OdliczenieOd30Art17BezLimitu->GetEmpty());
    EXPECT_EQ(f->PIT28_OdliczenieOd30Art17->GetValue(), Zl(0));
    // A share above the revenue is trimmed, with the message on the Art. 17 box.
    f->PIT28_UdzialProcentowyPrzych30art17->SetValue(100.0L);
    // The share box is still locked from the loop above and now holds 100 %, so the whole 1200
    // falls on a line with revenue of 1000.
    Zablokuj(f->PIT28_OdliczeniaOgolem, 1200);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OdliczenieOd30Art17BezLimitu->GetValue(), Zl(1200));
    EXPECT_EQ(f->PIT28_OdliczenieOd30Art17->GetValue(), Zl(1000));
    EXPECT_EQ(f->PIT28_OdliczenieOdArt17->GetValue(), Zl(1000));
    EXPECT_EQ(Teksty(f->PIT28_OdliczenieOdArt17).size(), 1);
    EXPECT_EQ(f->PIT28_PrzychPoOdlicz30Art17->GetValue(), Zl(0));
}

TEST_F(PIT28Test, HealthContributionsAreCappedAndSpreadOverBusinessRates) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 3000);
    Wpisz(f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a, 5000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Contributions of 5000 are cut to the business revenue of 3000. The message goes to the box
    // the user typed in, not to the computed one.
    EXPECT_EQ(f->PIT28_SkladkUbezpZdrowotnArt11Ust1a->GetValue(), Zl(3000));
    EXPECT_EQ(Teksty(f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a).size(), 1);
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30->GetValue(), Zl(3000));
    EXPECT_EQ(f->PIT28_PrzychPoOdlicz30->GetValue(), Zl(0));

    // 1 000 against a limit of 500 (revenue 10 000 less the rate deduction 9 500).
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 10000);
    Wpisz(f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a, 1000);
    Zablokuj(f->PIT28_OdliczenieOd30, 9500);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The full 1000 is recorded before trimming, and only the trimmed box drops to 500, with one
    // message.
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu->GetValue(), Zl(1000));
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30->GetValue(), Zl(500));
    EXPECT_EQ(Teksty(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30).size(), 1);
    // The rate deduction now uses up the revenue of 10000, so the limit is 0. The deduction
    // becomes 0 without a message, unlike the cut to 500.
    Zablokuj(f->PIT28_OdliczenieOd30, 10000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30->GetValue(), Zl(0));
    EXPECT_TRUE(Teksty(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30).isEmpty());

    // The S variant empties the parts before trimming and the Art. 17 box, and keeps the rest.
    NaS(f, true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu->GetEmpty());
    EXPECT_TRUE(f->PIT28_OdliczenieArt11Ust1aIUst3aOdArt17->GetEmpty());
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30->GetValue(), Zl(0));
}

TEST_F(PIT28Test, TaxBaseAndLumpSumByRate) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // Recalculating an untouched return must leave bases and lump sums empty, not 0.
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_PodstObliczRyczalt30->GetEmpty());
    EXPECT_TRUE(f->PIT28_Ryczalt->GetEmpty());
    Wpisz(f->PIT28_pp1PrzychDG85Polska, 12345);
    Wpisz(f->PIT28_pp1PrzychDG55Polska, 12345);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000.50);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PodstObliczRyczalt85DGiSP->GetValue(), Zl(12345));
    EXPECT_EQ(f->PIT28_Ryczalt85DGiSP->GetValue(), Zl(1049.33));
    EXPECT_EQ(f->PIT28_Ryczalt55->GetValue(), Zl(678.98));
    // The base is rounded to whole złoty before the rate is applied: 1000.50 becomes 1001, and 3 %
    // of it is 30.03.
    EXPECT_EQ(f->PIT28_PodstObliczRyczalt30->GetValue(), Zl(1001));
    EXPECT_EQ(f->PIT28_Ryczalt30->GetValue(), Zl(30.03));
    // The total adds the line amounts already rounded to grosze: 1049.33 + 678.98 + 30.03 =
    // 1758.34.
    EXPECT_EQ(f->PIT28_Ryczalt->GetValue(), Zl(1049.33 + 678.98 + 30.03));
}

// Two rates are chosen so that each side of the comparison wins once. On 10000, five times 3 % is
// 1500, below three quarters (7500); five times 17 % is 8500, so there the 7500 applies. Together
// they make 9000.
TEST_F(PIT28Test, Art17LumpSumIsTheLesserOfFiveTimesTheRateAndThreeQuarters) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1Przych30art17InnePolska, 10000);
    Wpisz(f->PIT28_pp1Przych170art17InnePolska, 10000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PodstObliczRyczalt30Art17->GetValue(), Zl(10000));
    EXPECT_EQ(f->PIT28_RyczaltKarny30Art17->GetValue(), Zl(1500));
    EXPECT_EQ(f->PIT28_RyczaltPrzychod30Art17->GetValue(), Zl(7500));
    EXPECT_EQ(f->PIT28_Ryczalt30Art17->GetValue(), Zl(1500));
    EXPECT_EQ(f->PIT28_RyczaltKarny170Art17->GetValue(), Zl(8500));
    EXPECT_EQ(f->PIT28_Ryczalt170Art17->GetValue(), Zl(7500));
    EXPECT_EQ(f->PIT28_RyczaltArt17->GetValue(), Zl(9000));
    EXPECT_EQ(f->PIT28_PodstObliczRyczaltArt17->GetValue(), Zl(20000));
    EXPECT_EQ(f->PIT28_Ryczalt->GetValue(), Zl(9000));

    // "samodzielnie" clears the calculated values; what the user types then stays.
    auto* sposob =
        dynamic_cast<TPIT28_SposobObliczenia*>(f->PIT28_ppWartZmniejszPrzychArt17Art11Ust4Pkt1Ust9);
    sposob->ObliczanaSamodzielnie->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(f->PIT28_RyczaltArt17->GetEmpty());
    EXPECT_TRUE(f->PIT28_PodstObliczRyczaltArt17->GetEmpty());
    // Under this choice the total stops being a result box, which is why the values typed below
    // survive recalculation.
    EXPECT_FALSE(f->PIT28_RyczaltArt17->GetIsResultField());
    Wpisz(f->PIT28_PodstObliczRyczaltArt17, 15000);
    Przelicz(z, true);
    // The base alone is not enough: with 15000 typed and the lump sum empty, the user is asked for
    // the lump sum.
    EXPECT_TRUE(Zawiera(f->PIT28_RyczaltArt17, "Nie podano ryczałtu od przychodów określonych"));
    Wpisz(f->PIT28_RyczaltArt17, 2000);
    Przelicz(z, true);
    // Neither typed value is derived again from the revenue lines, which still hold 10000 each.
    EXPECT_EQ(f->PIT28_PodstObliczRyczaltArt17->GetValue(), Zl(15000));
    EXPECT_EQ(f->PIT28_RyczaltArt17->GetValue(), Zl(2000));
    EXPECT_TRUE(Teksty(f->PIT28_RyczaltArt17).isEmpty());
}

// The limit is the lump sum times the foreign part of the revenue: 3400 × 10000 / 40000 = 850. The
// three amounts sit below, on and above it; only the one above is cut and reported.
TEST_F(PIT28Test, ForeignTaxIsCreditedUpToTheRateLimit) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG85Polska, 30000);
    Wpisz(f->PIT28_pp1PrzychDG85Zagranica, 10000);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85, 500);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The later figures rest on this lump sum, 8.5 % of 30000 + 10000, so the test stops here if
    // it differs.
    ASSERT_EQ(f->PIT28_Ryczalt85DGiSP->GetValue(), Zl(3400));
    EXPECT_EQ(f->PIT28_PodatekZaplaconyZaGranica->GetValue(), Zl(500));
    EXPECT_TRUE(Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85).isEmpty());
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85, 850);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PodatekZaplaconyZaGranica->GetValue(), Zl(850));
    EXPECT_TRUE(Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85).isEmpty());
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85, 900);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PodatekZaplaconyZaGranica->GetValue(), Zl(850));
    const QStringList t = Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].endsWith("(tj. do kwoty 850,00 zł).")) << t[0].toStdString();
    // The lump sum of 3400 less the credited 850, not less the 900 typed.
    EXPECT_EQ(f->PIT28_RyczaltOdPrzychodowEwidencjonowanych->GetValue(), Zl(2550));
}

// Four rate lines each get a foreign tax of 50 without usable foreign revenue, and the outcome
// depends on the line's guard and on whether the revenue is 0 or empty. A limit of 0 gives a
// trimming message, a skipped line gives none, and empty foreign revenue is reported as missing.
TEST_F(PIT28Test, ForeignTaxGuardsAndMissingRevenue) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // 10 %: the guard is the rate total; foreign revenue of 0 gives a limit of 0,00.
    Wpisz(f->PIT28_pp1PrzychDG100Polska, 1000);
    Wpisz(f->PIT28_pp1PrzychDG100Zagranica, 0);
    Wpisz(f->PIT28_pp2PrzychDG100Zagranica, 0);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych100, 50);
    // 3 %: the guard is the foreign revenue.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000);
    Wpisz(f->PIT28_pp1PrzychDG30Zagranica, 0);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych30, 50);
    // 2 % with foreign revenue 0 and no other revenue: no division, no credit.
    Wpisz(f->PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica, 0);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych20, 50);
    // 5,5 % without foreign revenue.
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych55, 50);
    Przelicz(z, true);
    // None of the four typed amounts is credited, yet the total is 0 and not empty.
    EXPECT_EQ(f->PIT28_PodatekZaplaconyZaGranica->GetValue(), Zl(0));
    EXPECT_EQ(Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych100).size(), 1);
    EXPECT_TRUE(Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych30).isEmpty());
    EXPECT_TRUE(Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych20).isEmpty());
    EXPECT_TRUE(
        Zawiera(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych55,
                "Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo podania kwoty podatku (od "
                "przychodów objętych ryczałtem według stawki 5,5%)."));
}

TEST_F(PIT28Test, ForeignTaxWithoutForeignRevenueNamesItsRevenue) {
    // The produce's 2 % and the 2 % determined under art. 17 share the rate but not the words.
    const struct {
        // A pointer to member lets the same table drive both the typing and the checking, so a new
        // case needs only one more row.
        TPFKwotowe* TPIT28::*Podatek;
        const char* Przychody;
    } kPrzypadki[] = {
        {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych20, "objętych ryczałtem według stawki 2%"},
        {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem125,
         "z najmu objętych ryczałtem według stawki 12,5%"},
        {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzychDGiSP85,
         "z działalności objętych ryczałtem według stawki 8,5%"},
        {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17,
         "określonych przez organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki 2%"},
        {&TPIT28::PIT28_ppPodatekZaplaconyZaGranicaPrzych150art17,
         "określonych przez organ podatkowy na podstawie art. 17 ustawy objętych ryczałtem według stawki "
         "15%"},
    };
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    for (const auto& p : kPrzypadki)
        Wpisz(f->*p.Podatek, 50);
    Przelicz(z, true);
    for (const auto& p : kPrzypadki) {
        const QString oczekiwany =
            QStringLiteral("Nie wykazano kwoty przychodu uzyskanego za granicą, pomimo "
                           "podania kwoty podatku (od przychodów ") +
            QString::fromUtf8(p.Przychody) + QStringLiteral(").");
        // The comparison is with a whole one-element list, so a second message on the box, or a
        // changed word, fails the case.
        EXPECT_EQ(Teksty(f->*p.Podatek), QStringList{oczekiwany}) << p.Przychody;
    }
    EXPECT_EQ(f->PIT28_PodatekZaplaconyZaGranica->GetValue(), Zl(0));
}

TEST_F(PIT28Test, ForeignTaxOnPIT28SLeavesRentalOutOfTheTotal) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    NaS(f, true);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 10000);
    Wpisz(f->PIT28_pp1PrzychDG30Zagranica, 10000);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych30, 100);
    // The rental line has foreign revenue as well as foreign tax, so its absence from the total
    // comes from the S variant and not from missing data.
    Wpisz(f->PIT28_pp1PrzychNajem85Zagranica, 1000);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzychNajem85, 100);
    Wpisz(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych20, 100);
    Przelicz(z, true);
    // 3 %: limit 10 000 × 600 / 20 000 = 300; the 2 % block does not run.
    EXPECT_EQ(f->PIT28_PodatekZaplaconyZaGranica->GetValue(), Zl(100));
    EXPECT_TRUE(Teksty(f->PIT28_ppPodatekZaplaconyZaGranicaPrzych20).isEmpty());
}

// The lump sum is 3 % of 22222 + 11111, that is 999.99, and the exempt part comes from the second
// source alone: 3 % of 11111 is 333.33.
TEST_F(PIT28Test, ExemptPartOfTheTaxDue) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 22222);
    Wpisz(f->PIT28_pp2PrzychDG30Polska, 11111);
    Zwolnienie(f, 3);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    ASSERT_EQ(f->PIT28_Ryczalt->GetValue(), Zl(999.99));
    // Nothing else reduces or adds: the exempt part is E itself, 333,33 -> 333.
    EXPECT_EQ(f->PIT28_KwotaNaleznegoRyczaltu->GetValue(), Zl(1000));
    EXPECT_EQ(f->PIT28_ppKwotaNaleznegoRyczaltu->GetValue(), Zl(333));
    // With an addition the share q = 0,33 applies to the tax due of 1 000.
    Wpisz(f->PIT28_DoliczeniaDoRyczaltu, 0.01);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_RyczaltOdPrzychodowEwidencjonowanych->GetValue(), Zl(1000));
    EXPECT_EQ(f->PIT28_KwotaNaleznegoRyczaltu->GetValue(), Zl(1000));
    // The share 333.33 / 999.99 is rounded to 0.33 before use, so adding one grosz moves the
    // exempt part from 333 to 330.
    EXPECT_EQ(f->PIT28_ppKwotaNaleznegoRyczaltu->GetValue(), Zl(330));
    // The organisation maximum follows the tax due: 1,5 % of 1 000.
    EXPECT_EQ(f->OPP->MaxKwotaOPP(), Zl(15));
}

TEST_F(PIT28Test, AdvancesGivePayableOrOverpaid) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG100Polska, 50000); // tax due 5 000
    Zwolnienie(f, 3);
    for (TPFKwotowe* m : Zaliczki(f))
        Wpisz(m, 1000);
    Przenies(f, true);
    Przelicz(z, true);
    // Twelve advances of 1000 against a tax due of 5000 leave 7000 overpaid.
    EXPECT_EQ(f->PIT28_SumaZaliczekWplaconych->GetValue(), Zl(12000));
    EXPECT_EQ(Teksty(f->PIT28_SumaZaliczekWplaconych).size(), 1);
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(0));
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), Zl(7000));
    // 5 000 against 5 000: both 0, not empty.
    for (TPFKwotowe* m : Zaliczki(f))
        m->SetEmpty(true);
    Wpisz(f->PIT28_Zaliczka12, 5000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(0));
    EXPECT_FALSE(f->PIT28_KwotaDoZaplaty->GetEmpty());
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), Zl(0));
    EXPECT_FALSE(f->PIT28_Nadplata->GetEmpty());
    // The repayment of an earlier exemption is added to the tax due.
    Wpisz(f->PIT28_KwotaSplatyKredytuPodatkowego, 300);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // 5000 of tax due plus the repayment of 300, less the advance of 5000.
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(300));
    // Switching the question to "Nie" empties the computed total, a typed one stays.
    Przenies(f, false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // The December advance of 5000 is still typed, so the empty total shows that the months are no
    // longer summed after "Nie".
    EXPECT_TRUE(f->PIT28_SumaZaliczekWplaconych->GetEmpty());
    Wpisz(f->PIT28_SumaZaliczekWplaconych, 4000);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_SumaZaliczekWplaconych->GetValue(), Zl(4000));
    // The typed total counts, not the month: 5000 + 300 - 4000 = 1300.
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(1300));
}

TEST_F(PIT28Test, ExemptionChoiceSteersThePayable) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG100Polska, 60000);
    Wpisz(f->PIT28_pp2PrzychDG100Polska, 40000); // tax due 10 000
    // The presence of this annex is what makes the exempt part under box 2 a value the user has to
    // type.
    f->PITWZRy->AddItem();
    Zwolnienie(f, 2);
    Wpisz(f->PIT28_SumaZaliczekWplaconych, 7000);
    Przenies(f, false);
    Wpisz(f->PIT28_KwotaSplatyKredytuPodatkowego, 500);
    Przelicz(z, true);
    ASSERT_EQ(f->PIT28_KwotaNaleznegoRyczaltu->GetValue(), Zl(10000));
    // Box 2 with a PIT/WZR: the exempt part is typed, and reported while empty.
    EXPECT_TRUE(f->PIT28_ppKwotaNaleznegoRyczaltu->GetEmpty());
    EXPECT_TRUE(Zawiera(f->PIT28_ppKwotaNaleznegoRyczaltu, "Nie podano kwoty \"W tym kwota należnego"));
    Wpisz(f->PIT28_ppKwotaNaleznegoRyczaltu, 4000);
    Przelicz(z, true);
    EXPECT_EQ(f->PIT28_ppKwotaNaleznegoRyczaltu->GetValue(), Zl(4000));
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(0));
    // 10000 less the exempt 4000 leaves 6000 against advances of 7000. Were the repayment of 500
    // added, only 500 would be overpaid.
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), Zl(1000));
    // The typed repayment is not added with box 2; the choice check names it.
    // Messages of a choice box go to its options.
    EXPECT_TRUE(Zawiera(f->PIT28_CzyZwolnienie->GetItems(0), "Podano kwotę 20% należnego ryczałtu"));
    // An exempt part above the tax due is refused.
    Wpisz(f->PIT28_ppKwotaNaleznegoRyczaltu, 12000);
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(f->PIT28_ppKwotaNaleznegoRyczaltu, "\"W tym kwota należnego ryczałtu OBJĘTEGO"));

    // Box 1: nothing payable; typed advances are reported.
    Zwolnienie(f, 1);
    Wpisz(f->PIT28_Zaliczka05, 100);
    Przelicz(z, true);
    // Box 1 leaves both results empty, where an even settlement under box 3 shows 0 in both.
    EXPECT_TRUE(f->PIT28_KwotaDoZaplaty->GetEmpty());
    EXPECT_TRUE(f->PIT28_Nadplata->GetEmpty());
    EXPECT_TRUE(Zawiera(f->PIT28_Zaliczka05, "Zaznaczono kwadrat nr 1 w poz."));
    EXPECT_TRUE(Zawiera(f->PIT28_SumaZaliczekWplaconych, "Zaznaczono kwadrat nr 1 w poz."));
    // A value the user keeps in a result box is reported.
    f->PIT28_Nadplata->SetValue(Zl(10));
    // Without the lock the recalculation would empty this box again and there would be nothing to
    // report.
    f->PIT28_Nadplata->SetCalcLockByUser(true);
    Przelicz(z, true);
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), Zl(10));
    EXPECT_TRUE(Zawiera(f->PIT28_Nadplata, "Zaznaczono kwadrat nr 1 w poz."));
}

TEST_F(PIT28Test, RepaymentYearChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000);
    Zwolnienie(f, 3);
    Wpisz(f->PIT28_KwotaSplatyKredytuPodatkowego, 100);
    const QString zly = "Zwolnienie, o którym mowa w art. 21 ust. 6-13";
    // The pairs straddle both ends of the accepted range: 2017 and 2021 pass, 2016 and 2022 are
    // reported.
    for (auto [rok, blad] : {std::pair{2016, true}, {2017, false}, {2021, false}, {2022, true}}) {
        f->PIT28_RokZaciagnieciaKredytuPodatkowego->SetValue(rok);
        Przelicz(z, true);
        EXPECT_EQ(Zawiera(f->PIT28_RokZaciagnieciaKredytuPodatkowego, zly), blad) << rok;
    }
    // An amount repaid with no year gives its own message, separate from the one for a year out of
    // range.
    f->PIT28_RokZaciagnieciaKredytuPodatkowego->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(f->PIT28_RokZaciagnieciaKredytuPodatkowego, "Nie podano roku objętego zwolnieniem"));
}

TEST_F(PIT28Test, PITODeductionFromTaxIsCapped) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 10000); // 300,00
    Zwolnienie(f, 3);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // With no PIT/O attached the deduction is empty, not 0.
    EXPECT_TRUE(f->PIT28_OdliczeniaRyczaltuPITO->GetEmpty());
    auto* o = dynamic_cast<TPITO*>(f->PIT28_RycoO->AddItem());
    ASSERT_NE(o, nullptr);
    // The annex's total kept above the lump sum (the annex caps its own items first).
    TPFKwotowe* ulga =
        o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_RazemOdliczeniaOdPodatku;
    ulga->SetValue(Zl(500));
    ulga->SetCalcLockByUser(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // Confirms that the annex really offers 500, so that the 300 below can only come from the cap
    // at the lump sum (3 % of 10000).
    ASSERT_EQ(o->RazemOdliczeniaOdPodatku(kdPod), Zl(500));
    EXPECT_EQ(f->PIT28_OdliczeniaRyczaltuPITO->GetValue(), Zl(300));
    EXPECT_EQ(Teksty(f->PIT28_OdliczeniaRyczaltuPITO).size(), 1);
    EXPECT_EQ(f->PIT28_RyczaltPoOdliczeniach->GetValue(), Zl(0));
    // A deduction equal to the lump sum passes without a message; only an excess is reported.
    ulga->SetValue(Zl(300));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OdliczeniaRyczaltuPITO->GetValue(), Zl(300));
    EXPECT_TRUE(Teksty(f->PIT28_OdliczeniaRyczaltuPITO).isEmpty());
    // A disabled annex is not read.
    o->SetEnabled(false);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_OdliczeniaRyczaltuPITO->GetEmpty());
    // The caller owns the returned error and has to delete it, and the null check before its use
    // stops the test early.
    TError* e = f->PIT28_OdliczeniaRyczaltuPITO->ValueNotEqualMessage();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->GetText().startsWith("Do poz. ")) << e->GetText().toStdString();
    delete e;
}

TEST_F(PIT28Test, PaymentTerminalReliefIsLimitedAndCapped) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    const Currency lim72 = f->GlobalSettings()->LimitPodatkowy(72, 2022);
    const Currency lim70 = f->GlobalSettings()->LimitPodatkowy(70, 2022);
    // Limits of zero would let the comparisons below pass without showing anything, so the test
    // requires them to be positive.
    ASSERT_GT(lim72, Currency());
    ASSERT_GT(lim70, Currency());
    TPFKwotowe* e = f->PIT28_ppTerminalPlatniczyArt11Ust3a;
    TPFKwotowe* r = f->PIT28_TerminalPlatniczyArt11Ust3a;
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(r->GetEmpty());
    EXPECT_TRUE(f->PIT28_ppTerminalPlatniczy200ProcPoniesWydatk->GetEmpty());
    // The revenue is large to keep the income cap out of the way while the statutory limits are
    // tested.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000000);
    // Ust. 2: 200 % up to limit 72; equal passes, above it is the limit with its message.
    f->PIT28_ppTerminalPlatniczyRodzajWydatkow->GetItems(1)->SetValue(true);
    // Half the raw limit, doubled by the 200 % rule, lands exactly on the limit. This needs an
    // even raw value, as integer division would otherwise lose one unit.
    e->SetValue(Currency::FromRaw(lim72.Raw / 2));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_ppTerminalPlatniczy200ProcPoniesWydatk->GetValue(), lim72);
    EXPECT_EQ(r->GetValue(), lim72);
    EXPECT_TRUE(Teksty(e).isEmpty());
    // Typing the limit itself doubles to twice the limit, so the result is cut back to it and
    // reported once.
    e->SetValue(lim72);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(r->GetValue(), lim72);
    ASSERT_EQ(Teksty(e).size(), 1);
    EXPECT_TRUE(
        Teksty(e)[0].startsWith("Skorygowano kwotę w poz. " + r->NumerPola() + " do wysokości limitu"));
    // Ust. 1 for an exempt taxpayer: limit 70; the 200 % box empties.
    f->PIT28_ppTerminalPlatniczyRodzajWydatkow->GetItems(0)->SetValue(true);
    f->PIT28_ppTerminalPlatniczyRodzajPodatnika->GetItems(0)->SetValue(true);
    e->SetValue(lim70 + Zl(1));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_ppTerminalPlatniczy200ProcPoniesWydatk->GetEmpty());
    EXPECT_EQ(r->GetValue(), lim70);
    // The relief goes into the deductions total with the health contributions.
    EXPECT_EQ(f->PIT28_OdliczeniaOgolemArt11Ust1aIUst3a->GetValue(), lim70);
    // The income cap: business revenue less the health contributions; 0 or less gives 0 and the message.
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 100);
    // Revenue of 100 less contributions of 100 leaves no income. The message appears although the
    // typed expense is 0, because it depends on the cap and not on an excess.
    Wpisz(f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a, 100);
    e->SetValue(Zl(0));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(r->GetValue(), Zl(0));
    EXPECT_EQ(Teksty(e).size(), 1);
}

// Moves through the incomplete combinations in turn: a choice without an amount, an amount without
// the kind of expense, then the first kind of expense without the kind of taxpayer. Messages are
// looked for on the first option of a choice, since the choice box passes them down.
TEST_F(PIT28Test, PaymentTerminalChoiceChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    TPFEnum* k = f->PIT28_ppTerminalPlatniczyRodzajWydatkow;
    TPFEnum* p = f->PIT28_ppTerminalPlatniczyRodzajPodatnika;
    p->GetItems(1)->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(f->PIT28_ppTerminalPlatniczyArt11Ust3a,
                        "Zaznaczono rodzaj wydatków i/lub rodzaj podatnika, a nie podano kwoty w poz. "));
    Wpisz(f->PIT28_ppTerminalPlatniczyArt11Ust3a, 100);
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(k->GetItems(0), "Nie określono rodzaju wydatków."));
    EXPECT_TRUE(Zawiera(p->GetItems(0), "Rodzaj podatnika określa się tylko"));
    k->GetItems(0)->SetValue(true);
    p->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(p->GetItems(0), "Nie określono rodzaju podatnika."));
}

TEST_F(PIT28Test, RefundAccountChecks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // A valid account typed with blanks and dashes is stored clean; an invalid one as typed.
    f->PIT28_NumerIBAN->SetValue(QStringLiteral("PL61 1090-1014 0000 0712 1981 2874"));
    // The tidying happens in SetValue, before any recalculation. The second number differs only in
    // its last digit, which breaks the check digits, so it keeps its blanks and dashes.
    EXPECT_EQ(f->PIT28_NumerIBAN->GetValue(), "PL61109010140000071219812874");
    f->PIT28_NumerIBAN->SetValue(QStringLiteral("PL61 1090-1014 0000 0712 1981 2875"));
    EXPECT_EQ(f->PIT28_NumerIBAN->GetValue(), "PL61 1090-1014 0000 0712 1981 2875");
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(f->PIT28_NumerIBAN, "Pełny numer rachunku wydaje się niepoprawny."));
    // Abroad: no validity test, the SWIFT code is required and of 8 to 11 characters.
    f->PIT28_KrajSiedzibyBankuOddz->SetValue(QStringLiteral("Niemcy"));
    Przelicz(z, true);
    EXPECT_FALSE(Zawiera(f->PIT28_NumerIBAN, "Pełny numer"));
    EXPECT_TRUE(Zawiera(f->PIT28_KodSWIFT, "W przypadku rachunku zagranicznego należy podać kod SWIFT."));
    // Lengths 7, 8, 11 and 12 test both ends of the allowed range.
    for (auto [kod, blad] :
         {std::pair{"ABCDEFG", true}, {"ABCDEFGH", false}, {"ABCDEFGHIJK", false}, {"ABCDEFGHIJKL", true}}) {
        f->PIT28_KodSWIFT->SetValue(QString::fromLatin1(kod));
        Przelicz(z, true);
        EXPECT_EQ(Zawiera(f->PIT28_KodSWIFT, "Kod SWIFT powinien mieć od 8 do 11 znaków"), blad) << kod;
    }
    // The home country is recognised in lower case too, and entering it is reported because the
    // box is meant for accounts abroad.
    f->PIT28_KrajSiedzibyBankuOddz->SetValue(QStringLiteral("polska"));
    Przelicz(z, true);
    EXPECT_TRUE(
        Zawiera(f->PIT28_KrajSiedzibyBankuOddz, "Kraj siedziby banku (oddziału) uzupełnić wyłącznie"));
    // PIT-28 asks for the holder without an overpayment.
    EXPECT_TRUE(Zawiera(f->PIT28_PosiadaczRachunku, "Nie podano posiadacza rachunku."));
    // The copy switch with an empty first name gives the surname alone.
    f->DaneIdentyfikacyjneIAdres->Nazwisko->SetValue(QStringLiteral("KOWALSKA"));
    f->PIT28_ppPosiadaczRachunkuPrzepisz->SetValue(true);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_PosiadaczRachunku->GetValue(), "KOWALSKA");
    // The S variant checks nothing of the block.
    NaS(f, true);
    // The copy switch goes off before the holder is cleared; left on, the recalculation would fill
    // the name in again and hide what is being tested.
    f->PIT28_ppPosiadaczRachunkuPrzepisz->SetValue(false);
    f->PIT28_PosiadaczRachunku->SetEmpty(true);
    Przelicz(z, true);
    EXPECT_FALSE(Zawiera(f->PIT28_PosiadaczRachunku, "Nie podano posiadacza"));
    EXPECT_FALSE(Zawiera(f->PIT28_KrajSiedzibyBankuOddz, "Kraj siedziby"));
}

TEST_F(PIT28Test, RefundAccountWithOverpayment) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 1000);
    Zwolnienie(f, 3);
    Wpisz(f->PIT28_SumaZaliczekWplaconych, 100);
    f->PIT28_WalutaProwadzonRachun->SetValue(QStringLiteral("XYZ"));
    Przelicz(z, true);
    // Advances of 100 less 3 % of 1000 leave 70. The overpayment is what makes the missing IBAN an
    // error here.
    ASSERT_EQ(f->PIT28_Nadplata->GetValue(), Zl(70));
    EXPECT_TRUE(Zawiera(f->PIT28_NumerIBAN, "Nie podano numeru IBAN."));
    EXPECT_TRUE(Zawiera(f->PIT28_PosiadaczRachunku, "Nie podano posiadacza rachunku."));
    // The code is checked once some other bank detail is given.
    EXPECT_FALSE(Zawiera(f->PIT28_WalutaProwadzonRachun, "Podano błędną walutę"));
    // The holder's name is enough as another bank detail to bring the currency check into play, so
    // the unchanged "XYZ" is now reported.
    f->PIT28_PosiadaczRachunku->SetValue(QStringLiteral("JAN KOWALSKI"));
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(f->PIT28_WalutaProwadzonRachun, "Podano błędną walutę"));
    f->PIT28_WalutaProwadzonRachun->SetValue(QStringLiteral("PLN"));
    Przelicz(z, true);
    EXPECT_FALSE(Zawiera(f->PIT28_WalutaProwadzonRachun, "Podano błędną walutę"));
}

// The two reliefs are wrong in opposite ways: the first has an amount without its tick, the second
// a tick without its amount, so both directions of the check are covered.
TEST_F(PIT28Test, ExemptRevenueBoxesAgreeWithTheirTicks) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152, 1000);
    f->PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153->SetValue(true);
    Przelicz(z, true);
    EXPECT_TRUE(Zawiera(f->PIT28_UlgaNaPowrotArt21Ust1Pkt152, "Nie zaznaczono kwadratu w poz. "));
    EXPECT_TRUE(Zawiera(f->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt153, "Nie podano kwoty ulgi dla rodzin 4+"));
    EXPECT_TRUE(
        Zawiera(f->PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153, "W przypadku zaznaczenia kwadratu w poz. "));
    // Working seniors: born in 1962 passes, in 1963 fails in every mode.
    f->PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154->SetValue(true);
    auto* data = f->DaneIdentyfikacyjneIAdres->DataUrodzenia;
    const QString senior = "Ulga dla pracujących seniorów";
    // The two dates are adjacent days on either side of the year boundary, so the test catches a
    // shift of the limit by even one day.
    data->SetAsText(QStringLiteral("31-12-1962"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_FALSE(Zawiera(f->PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154, senior));
    data->SetAsText(QStringLiteral("01-01-1963"));
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(Zawiera(f->PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154, senior));
    NaS(f, true);
    Przelicz(z, true);
    EXPECT_FALSE(Zawiera(f->PIT28_UlgaDlaPracujSeniorArt21Ust1Pkt154, senior));
    EXPECT_FALSE(Zawiera(f->PIT28_UlgaNaPowrotArt21Ust1Pkt152, "Nie zaznaczono kwadratu"));
}

namespace {
// Own business at 3 % and 8.5 %, rental at 8.5 %, a loss, contributions, a terminal relief, a PIT/O
// deduction from tax of 200 and twelve advances.
void DaneZeznania(TPIT28* f, double pZaliczka) {
    f->PIT28_pp1PrzychDG30Polska->SetValue(Zl(100000));
    f->PIT28_pp1PrzychDG85Polska->SetValue(Zl(50000));
    f->PIT28_pp1PrzychNajem85Polska->SetValue(Zl(20000));
    f->PIT28_pp2StratyZLatUbieglychDG->SetValue(Zl(5000));
    f->PIT28_ppSkladkiZUS->SetValue(Zl(6000));
    f->PIT28_ppSkladkUbezpZdrowotnArt11Ust1a->SetValue(Zl(3000));
    f->PIT28_ppTerminalPlatniczyArt11Ust3a->SetValue(Zl(500));
    f->PIT28_ppTerminalPlatniczyRodzajWydatkow->GetItems(0)->SetValue(true);
    f->PIT28_ppTerminalPlatniczyRodzajPodatnika->GetItems(1)->SetValue(true);
    auto* o = dynamic_cast<TPITO*>(f->PIT28_RycoO->AddItem());
    // A fatal assertion ends only this helper, not the test that called it; the remaining boxes
    // would then stay unset and the caller would carry on.
    ASSERT_NE(o, nullptr);
    TPFKwotowe* ulga =
        o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_InneUlgiOdPodatku;
    ulga->SetValue(Zl(200));
    // The lock keeps the annex's calculation from replacing the 200 that the expected tax due
    // relies on.
    ulga->SetCalcLockByUser(true);
    for (TPFKwotowe* m : Zaliczki(f))
        m->SetValue(Zl(pZaliczka));
    Przenies(f, true);
}
} // namespace

// Traces one return through all stages. The revenue of 170000 gives shares of 58.82 %, 29.41 % and
// 11.76 %, which add up to 99.99 %, so the deductions by rate total 10998.90 and not the full
// 11000.
TEST_F(PIT28Test, ReturnReachesPayableOrOverpaid) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    DaneZeznania(f, 500);
    Zwolnienie(f, 3);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_OdliczeniaOgolem->GetValue(), Zl(11000));
    EXPECT_EQ(f->PIT28_OdliczenieOd30->GetValue(), Zl(6470.20));
    EXPECT_EQ(f->PIT28_OdliczenieOd85DGiSP->GetValue(), Zl(3235.10));
    EXPECT_EQ(f->PIT28_OdliczenieOd85Najem->GetValue(), Zl(1293.60));
    EXPECT_EQ(f->PIT28_TerminalPlatniczyArt11Ust3a->GetValue(), Zl(500));
    EXPECT_EQ(f->PIT28_OdliczeniaOgolemArt11Ust1aIUst3a->GetValue(), Zl(3500));
    // Contributions and terminal relief are spread over business revenue only: 66.67 % and 33.33 %
    // of 3500. The rental line gets no part of them.
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30->GetValue(), Zl(2333.45));
    EXPECT_EQ(f->PIT28_OdliczenieArt11Ust1aIUst3aOd85->GetValue(), Zl(1166.55));
    // 100000 - 6470.20 - 2333.45 = 91196.35, rounded to 91196. The other bases follow in the same
    // way, from 45598.35 and 18706.40.
    EXPECT_EQ(f->PIT28_PodstObliczRyczalt30->GetValue(), Zl(91196));
    EXPECT_EQ(f->PIT28_PodstObliczRyczalt85DGiSP->GetValue(), Zl(45598));
    EXPECT_EQ(f->PIT28_PodstObliczRyczalt85Najem->GetValue(), Zl(18706));
    EXPECT_EQ(f->PIT28_Ryczalt->GetValue(), Zl(2735.88 + 3875.83 + 1590.01));
    EXPECT_EQ(f->PIT28_OdliczeniaRyczaltuPITO->GetValue(), Zl(200));
    // 8201.72 less the PIT/O deduction of 200 is 8001.72, rounded to 8002.
    EXPECT_EQ(f->PIT28_KwotaNaleznegoRyczaltu->GetValue(), Zl(8002));
    EXPECT_EQ(f->PIT28_SumaZaliczekWplaconych->GetValue(), Zl(6000));
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(2002));
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), Zl(0));
    // Higher advances: the overpayment.
    for (TPFKwotowe* m : Zaliczki(f))
        Wpisz(m, 800);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), Zl(0));
    // Twelve advances of 800 make 9600, which is 1598 above the tax due of 8002.
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), Zl(1598));
    // Box 2 without exempt revenue: nothing; box 1: nothing either.
    Zwolnienie(f, 2);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_KwotaDoZaplaty->GetEmpty());
    EXPECT_TRUE(f->PIT28_Nadplata->GetEmpty());
    Zwolnienie(f, 1);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    EXPECT_TRUE(f->PIT28_KwotaDoZaplaty->GetEmpty());
    EXPECT_TRUE(f->PIT28_Nadplata->GetEmpty());
}

TEST_F(PIT28Test, SameDataOnPIT28STakeTheShortRoad) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    // The variant is chosen before the shared data is typed, and the same helper is used so that
    // any difference in the result comes from the variant.
    NaS(f, true);
    DaneZeznania(f, 500);
    PrzeliczBezSprawdzaniaWszystkiego(z);
    // No health-contribution deduction, no social contributions, the rental lines left out of the total.
    EXPECT_TRUE(f->PIT28_OdliczenieArt11Ust1aIUst3aOd30BezLimitu->GetEmpty());
    // Only the rate deduction is taken off the revenue here; on the ordinary return the health and
    // terminal part would be subtracted as well.
    EXPECT_EQ(WartoscWlaczonegoNiePustego(f->PIT28_PrzychPoOdlicz30),
              WartoscWlaczonegoNiePustego(f->FPIT28_PrzychRazem30) -
                  WartoscWlaczonegoNiePustego(f->PIT28_OdliczenieOd30));
    // The expected total is built from the two business lines alone, so a rental amount slipping
    // into the sum would fail the test.
    const Currency ryczalt = WartoscWlaczonegoNiePustego(f->PIT28_Ryczalt30) +
                             WartoscWlaczonegoNiePustego(f->PIT28_Ryczalt85DGiSP);
    EXPECT_EQ(f->PIT28_Ryczalt->GetValue(), ryczalt);
    const Currency nalezny = RoundCurrToDigit(rtNearest, 1, ryczalt - Zl(200));
    EXPECT_EQ(f->PIT28_KwotaNaleznegoRyczaltu->GetValue(), nalezny);
    // Twelve advances of 500 make 6000. Clamping both differences at zero keeps the two checks
    // valid whichever way the balance falls.
    EXPECT_EQ(f->PIT28_KwotaDoZaplaty->GetValue(), ZeroGdyUjemna(nalezny - Zl(6000)));
    EXPECT_EQ(f->PIT28_Nadplata->GetValue(), ZeroGdyUjemna(Zl(6000) - nalezny));
}

TEST_F(PIT28Test, HousingReliefFromTaxIsCappedAndAsksForPITD) {
    TZestawFormularzy* z = Zestaw();
    TPIT28* f = PIT28(z);
    Wpisz(f->PIT28_pp1PrzychDG30Polska, 10000); // 300,00
    Wpisz(f->PIT28_OdliczMieszkOdPodPrzedLimitem, 500);
    Przelicz(z, true);
    // The typed 500 is limited to the lump sum of 300, the remaining 200 is carried to later
    // years, and nothing is left of the tax due.
    EXPECT_EQ(f->PIT28_OdliczMieszkOdPodPoLimicie->GetValue(), Zl(300));
    EXPECT_EQ(f->PIT28_UlgiMieszkDoOdliczOdPodWLatachNast->GetValue(), Zl(200));
    EXPECT_EQ(f->PIT28_KwotaNaleznegoRyczaltu->GetValue(), Zl(0));
    EXPECT_TRUE(Zawiera(f->PIT28_OdliczMieszkOdPodPrzedLimitem,
                        "Kwotę odliczeń mieszkaniowych od ryczałtu wpisuje się na załączniku PIT/D."));
}

} // namespace test_pit28_tax
