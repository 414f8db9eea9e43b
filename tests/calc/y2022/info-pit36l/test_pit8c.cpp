/*
 * Exercises the PIT-8C form in its three areas: the scholarship amounts, the securities sections
 * with their totals, and the revenue under article 19 with its choice of taxation. A test fills
 * input boxes, recalculates through Przelicz and compares derived amounts, result flags and
 * findings. Sections are reached by index through Przychody, Koszty and InneKoszty, where one
 * index means one section. Kw reads an amount, with -1 for an empty box, so empty and 0 are told
 * apart throughout.
 */
#include "info_fixture_8c.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/info-pit36l/pit8c.h"

namespace test_pit8c {

using namespace info8c_test;
using Ex2022::uPIT8C::TPIT8C;
using kit::Wpisz;

namespace {

// Gives a test its own form set with a single PIT-8C, so amounts typed in one test cannot reach
// another.
class PIT8C : public InfoSuite {
protected:
    void SetUp() override {
        Z = Zestaw();
        F = Dodaj<TPIT8C>(Z, "TPIT8C");
        ASSERT_NE(F, nullptr);
    }
    TZestawFormularzy* Z = nullptr;
    TPIT8C* F = nullptr;
};

TEST_F(PIT8C, CaptionVersionAndTreeOrder) {
    EXPECT_EQ(F->GetCaption(), QStringLiteral("PIT-8C"));
    EXPECT_EQ(F->GetVersion(), QStringLiteral("8"));
    // The position in this list is part of the check: a child that is moved, added or dropped
    // fails the test even if its class is right.
    const QStringList klasy = {"TRokPodatkowy",
                               "TNazwaOpisPlatnika",
                               "TDaneIdentOsFiz",
                               "TPIT8C_Stypendium",
                               "TPIT8C_ZbyciePapierWartosc",
                               "TPIT8C_PrawaPapierWartosc",
                               "TPIT8C_ZbycieInstrFin",
                               "TPIT8C_ZbycieUdzialowSpolka",
                               "TPIT8C_ObjecieUdzialowSpolka",
                               "TPIT8C_PrzychodRazemArt30bUst2",
                               "TPIT8C_KosztUzyskPrzychRazemArt30bUst2",
                               "TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2",
                               "TPIT8C_DochodRazemArt30bUst2",
                               "TPIT8C_StrataRazemArt30bUst2",
                               "TPIT8C_PrzychodZbyciePapierWartoscArt19",
                               "TPIT8C_InformPrzychodPapierWartoscAOpodatk",
                               "TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19",
                               "TPIT8C_KosztZbyciePapierWartoscArt19"};
    // Stops the test on a different count, so the loop below cannot index past the end of the
    // list.
    ASSERT_EQ(F->ChildCount(), klasy.size());
    for (int i = 0; i < F->ChildCount(); ++i)
        EXPECT_EQ(F->GetChilds(i)->ClassName(), klasy[i]) << i;
    // Samples the order inside single sections by index, which the loop over the form's direct
    // children does not reach.
    EXPECT_EQ(F->Sekcje[0]->GetChilds(2)->ClassName(),
              QStringLiteral("TPIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc"));
    EXPECT_EQ(F->Sekcje[4]->GetChilds(0)->ClassName(),
              QStringLiteral("TPIT8C_PrzychodObjecieUdzialowSpolka"));
    EXPECT_EQ(F->PIT8C_StypendiumZalPobranaPrzezPlatnika->ClassName(),
              QStringLiteral("TPIT8C_StypendiumZalPobranaPrzezPlatnika"));
    EXPECT_EQ(F->NIEPodlegaOpodatk->ClassName(), QStringLiteral("TNIEPodlegaOpodatk"));
    EXPECT_EQ(F->PodlegaOpodatkCzesc->GetCaption(), QStringLiteral("podlega opodatkowaniu w części"));
}

// Revenue, payer's costs and other costs of section 23 against the totals 33-36 (-1: empty).
TEST_F(PIT8C, TotalsIncomeAndLoss) {
    // The first three fields are the inputs of section 0 and r2 is the revenue of section 3. The
    // others are the expected totals: revenue, payer's costs, income, loss and other costs.
    struct Wiersz {
        double r, k, inne, r2;
        double p33, k34, i35, s36, inne0;
    };
    // Row by row: 1000 - 1200 leaves income empty and a loss of 200. The 50 of other costs changes
    // just its own total, as the second row shows the same loss without it. 800 - 800 fills income
    // and loss with 0. With nothing typed the totals stay empty. 1000 + 250.5 - 300 gives an
    // income of 950.5. Other costs alone fill no total but their own.
    const Wiersz tabela[] = {
        {1000, 1200, 50, -1, 1000, 1200, -1, 200, 50},
        {1000, 1200, -1, -1, 1000, 1200, -1, 200, -1},
        {800, 800, -1, -1, 800, 800, 0, 0, -1},
        {-1, -1, -1, -1, -1, -1, -1, -1, -1},
        {1000, 300, -1, 250.5, 1250.5, 300, 950.5, -1, -1}, // a second section adds to the totals
        {-1, -1, 70, -1, -1, -1, -1, -1, 70},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.r);
        // All four inputs are written on each pass, -1 included, because the form is shared by the
        // rows and an amount left over would enter the next totals.
        Wpisz(F->Przychody[0], w.r);
        Wpisz(F->Koszty[0], w.k);
        Wpisz(F->InneKoszty[0], w.inne);
        Wpisz(F->Przychody[3], w.r2);
        Przelicz(F);
        EXPECT_EQ(Kw(F->PIT8C_PrzychodRazemArt30bUst2), w.p33);
        EXPECT_EQ(Kw(F->PIT8C_KosztUzyskPrzychRazemArt30bUst2), w.k34);
        EXPECT_EQ(Kw(F->PIT8C_DochodRazemArt30bUst2), w.i35);
        EXPECT_EQ(Kw(F->PIT8C_StrataRazemArt30bUst2), w.s36);
        EXPECT_EQ(Kw(F->PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2), w.inne0);
    }
}

TEST_F(PIT8C, TaxedArt19RevenueFollowsTheChoice) {
    auto* b37 = F->PIT8C_PrzychodZbyciePapierWartoscArt19;
    auto* b37b = F->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19;
    b37->SetValue(Zl(500));
    // Taxed in full means the taxed revenue is a copy of the whole revenue, and the user has
    // nothing to type.
    F->PodlegaOpodatkCalosc->SetValue(true);
    Przelicz(F);
    EXPECT_EQ(Kw(b37b), 500);
    EXPECT_TRUE(b37b->GetIsResultField());
    // Not taxable empties the box but keeps it computed, so the user cannot type an amount there.
    F->NIEPodlegaOpodatk->SetValue(true);
    Przelicz(F);
    EXPECT_TRUE(b37b->GetEmpty());
    EXPECT_TRUE(b37b->GetIsResultField());
    // from "in full" to "in part": the computed value goes, the box becomes an input
    F->PodlegaOpodatkCalosc->SetValue(true);
    Przelicz(F);
    // Comes straight after "in full", while the box holds a computed 500. That amount must not
    // survive as if the user had typed it.
    F->PodlegaOpodatkCzesc->SetValue(true);
    Przelicz(F);
    EXPECT_TRUE(b37b->GetEmpty());
    EXPECT_FALSE(b37b->GetIsResultField());
    // a typed amount stays while "in part" or nothing is chosen
    b37b->SetValue(Zl(200));
    Przelicz(F);
    EXPECT_EQ(Kw(b37b), 200);
    // Clearing the choice is not the same as choosing "not taxable": the typed 200 has to survive
    // it.
    F->PIT8C_InformPrzychodPapierWartoscAOpodatk->SetEmpty(true);
    Przelicz(F);
    EXPECT_EQ(Kw(b37b), 200);
}

TEST_F(PIT8C, PartlyTaxedRevenueChecks) {
    auto* b37b = F->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19;
    F->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zl(500));
    // "In part" makes the taxed amount an input, and the three steps walk it through empty, equal
    // to the whole 500, and above it at 600. A part has to be smaller than the whole, so equality
    // is reported as well.
    F->PodlegaOpodatkCzesc->SetValue(true);
    Przelicz(F);
    EXPECT_EQ(Waga(b37b, QStringLiteral("nie podano kwoty przychodu podlegającej opodatkowaniu")), errLow);
    b37b->SetValue(Zl(500));
    Przelicz(F);
    EXPECT_EQ(Waga(b37b, QStringLiteral("jest równa kwocie z poz.")), errMid);
    b37b->SetValue(Zl(600));
    Przelicz(F);
    EXPECT_EQ(Waga(b37b, QStringLiteral("przekracza kwotę z poz.")), errMid);
    // The finding about equality from the step before must have gone, leaving the one about
    // excess.
    EXPECT_EQ(b37b->ErrorCount(), 1);
    // The sentence has to begin with the number of the chosen option and end with the number of
    // the revenue box. Both are read from the boxes and not written out here.
    const QString t = Teksty(b37b).value(0);
    EXPECT_TRUE(t.startsWith(QStringLiteral("W poz. ") + F->PodlegaOpodatkCzesc->NumerPola()))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(F->PIT8C_PrzychodZbyciePapierWartoscArt19->NumerPola() + QLatin1Char('.')));
}

TEST_F(PIT8C, ChoiceAskedOnlyForPositiveRevenue) {
    const QString msg = QStringLiteral("Nie określono informacji czy przychód");
    // Zero is typed and therefore filled, yet there is nothing to tax, so the question must not
    // appear.
    F->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zl(0));
    Przelicz(F);
    EXPECT_EQ(Waga(F->PodlegaOpodatkCalosc, msg), errUndef);
    F->PIT8C_PrzychodZbyciePapierWartoscArt19->SetValue(Zl(10));
    Przelicz(F);
    // The question is put on each of the three options, so it is visible at whichever one the user
    // looks.
    for (TEnumItem* o : {F->PodlegaOpodatkCalosc, F->PodlegaOpodatkCzesc, F->NIEPodlegaOpodatk})
        EXPECT_EQ(Waga(o, msg), errLow) << o->ClassName().toStdString();
    // box 37 missing while part E holds data
    F->PIT8C_PrzychodZbyciePapierWartoscArt19->SetEmpty(true);
    // A cost without revenue is enough to make the revenue box be asked for, even with the
    // taxation choice also given or missing.
    F->PIT8C_KosztZbyciePapierWartoscArt19->SetValue(Zl(5));
    Przelicz(F);
    EXPECT_EQ(Waga(F->PIT8C_PrzychodZbyciePapierWartoscArt19,
                   QStringLiteral("a nie podano kwoty przychodu w poz.")),
              errLow);
}

TEST_F(PIT8C, ScholarshipAmountsAndChecks) {
    F->PIT8C_WyplaconaKwStypendium->SetValue(Zl(5000));
    F->PIT8C_KwWolnaStypendium->SetValue(Zl(3800));
    Przelicz(F);
    // 5000 - 3800 = 1200. A positive remainder with no advance typed brings up the question about
    // the advance.
    EXPECT_EQ(Kw(F->PIT8C_KwStypendiumPoOdliczKwWolnej), 1200);
    EXPECT_EQ(Waga(F->PIT8C_StypendiumZalPobranaPrzezPlatnika, QStringLiteral("Nie podano kwoty zaliczki")),
              errLow);
    EXPECT_EQ(F->PIT8C_KwWolnaStypendium->ErrorCount(), 0); // at the limit
    // above the limit of kind 35 and above the paid amount: both findings
    F->PIT8C_WyplaconaKwStypendium->SetValue(Zl(3000));
    // One grosz above the limit and also more than the 3000 paid, so two separate rules fire on
    // this box. 3000 - 3800.01 is negative, and the remainder is held at 0.
    F->PIT8C_KwWolnaStypendium->SetValue(Zl(3800.01));
    F->PIT8C_StypendiumZalPobranaPrzezPlatnika->SetValue(Zl(0));
    Przelicz(F);
    EXPECT_EQ(Kw(F->PIT8C_KwStypendiumPoOdliczKwWolnej), 0);
    EXPECT_EQ(Waga(F->PIT8C_KwWolnaStypendium, QStringLiteral("nie może przekroczyć wypłaconej kwoty")),
              errHigh);
    // Teksty returns a list, so contains asks for an element equal to the whole sentence, limit
    // amount included, where Waga is given a fragment.
    EXPECT_TRUE(
        Teksty(F->PIT8C_KwWolnaStypendium)
            .contains(QStringLiteral("Kwota wolna na podstawie art. 21 ust. 1 pkt 40b ustawy przekracza "
                                     "roczny limit zwolnienia w wysokości 3800 zł.")))
        << Teksty(F->PIT8C_KwWolnaStypendium).join('|').toStdString();
    // The advance was typed as 0, which is not the same as missing.
    EXPECT_EQ(F->PIT8C_StypendiumZalPobranaPrzezPlatnika->ErrorCount(), 0);
    // the free amount alone: the paid amount and advance are asked for
    F->PIT8C_WyplaconaKwStypendium->SetEmpty(true);
    F->PIT8C_StypendiumZalPobranaPrzezPlatnika->SetEmpty(true);
    F->PIT8C_KwWolnaStypendium->SetValue(Zl(100));
    Przelicz(F);
    EXPECT_EQ(Waga(F->PIT8C_WyplaconaKwStypendium, QStringLiteral("Nie podano wypłaconej kwoty stypendium.")),
              errLow);
    // With the paid amount empty the remainder is still 0 and not empty, because the free amount
    // is filled.
    EXPECT_EQ(Kw(F->PIT8C_KwStypendiumPoOdliczKwWolnej), 0);
    // nothing at all: nothing derived, nothing reported
    F->PIT8C_KwWolnaStypendium->SetEmpty(true);
    Przelicz(F);
    EXPECT_TRUE(F->PIT8C_KwStypendiumPoOdliczKwWolnej->GetEmpty());
    EXPECT_EQ(F->PIT8C_WyplaconaKwStypendium->ErrorCount() + F->PIT8C_KwWolnaStypendium->ErrorCount(), 0);
}

TEST_F(PIT8C, SectionRevenueAskedWhenCostsFilled) {
    // Only the other costs are filled here, which shows that they too make a section count as
    // used.
    F->InneKoszty[2]->SetValue(Zl(10));
    Przelicz(F);
    EXPECT_EQ(Teksty(F->Przychody[2]), QStringList{QStringLiteral("Nie podano kwoty przychodu.")});
    EXPECT_EQ(Waga(F->Przychody[2], QStringLiteral("przychodu")), errLow);
    // A typed zero answers the question; the rule asks for a filled box and not for a positive
    // amount.
    F->Przychody[2]->SetValue(Zl(0));
    Przelicz(F);
    EXPECT_EQ(F->Przychody[2]->ErrorCount(), 0);
}

// Filled means not empty: a disabled cost box that keeps the user's sum rows is filled, while the totals,
// as sums, leave it out.
TEST_F(PIT8C, ADisabledBoxWithTheUsersSumRowsIsFilledButNotSummed) {
    // The 40 is added as a sum row because such rows remain when the box is disabled.
    F->Koszty[2]->Sumator()->AddItem(QStringLiteral("40"), QStringLiteral("wiersz"), 0, false);
    F->Koszty[2]->SetEnabled(false);
    Przelicz(F);
    // Without this premise the test could pass on an enabled box and say nothing about disabled
    // ones.
    ASSERT_FALSE(F->Koszty[2]->GetEnabled());
    EXPECT_EQ(Teksty(F->Przychody[2]), QStringList{QStringLiteral("Nie podano kwoty przychodu.")});
    // The total is empty and not 40 or 0: the disabled box is skipped, and no other cost box is
    // filled.
    EXPECT_TRUE(F->PIT8C_KosztUzyskPrzychRazemArt30bUst2->GetEmpty());
}

} // namespace

} // namespace test_pit8c
