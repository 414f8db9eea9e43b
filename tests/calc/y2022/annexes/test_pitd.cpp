/*
 * Checks how the PIT/D annex of a 2022 return works out deductions, splits them between two
 * spouses and reports findings on its fields. Tests write input fields, run Przelicz on the annex
 * or on the whole return, then read amounts through GetValue and GetEmpty and messages through
 * Zawiera or Teksty, so a changed input needs another Przelicz before amounts or messages are read
 * again. Amounts flow from the inputs to a total, then to the PIT-36/PIT-37 part left after the
 * PIT-28 part, and last to the two personal shares. Tests that need PIT-36 or separate taxation
 * build a return of their own.
 */
#include "annexes_fixture_pitd.h"

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/place_boxes.h"

#include <optional>
#include <sstream>

namespace pitd_test {

using namespace pitd_fixture;

// Gives each test a fresh joint PIT-37 with one PIT/D. Joint taxation matters to the expected
// messages: several split checks report differently on a joint PIT-37 than on PIT-36 or on
// separate returns.
class PitD : public AnnexSet {
protected:
    // A failed ASSERT here keeps GoogleTest from running the test body, so the tests use R and D
    // without checking them again.
    void SetUp() override {
        R = Zeznanie(rroMalzonkowRazem, 37);
        ASSERT_NE(R, nullptr);
        D = PITD(R);
        ASSERT_NE(D, nullptr);
        // The annex is calculated once before the user types, as after adding it in the program.
        Przelicz(R);
    }
    // Picks the node by position, not by person: kdPod means the first node. The two agree on D,
    // but on an annex of the spouse's own return the first node holds the spouse.
    TPITD_DaneOsobyFizycznej* Osoba(TKogoDane p) { return D->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(p); }
    // Positional like Osoba, for the identification blocks.
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* Ident(TKogoDane p) {
        return D->PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(p);
    }
    // Plain pointers that this class does not delete; R belongs to a form set, which the
    // round-trip test reaches through GetContextClass.
    TPITSkala* R = nullptr;
    TPITD* D = nullptr;
};

// Pins the child list exactly, names and order together, so adding, moving or renaming a child
// node has to be matched here.
TEST_F(PitD, TreeInCreationOrderWithPersonGroupsOfTheAnnex) {
    EXPECT_EQ(D->GetCaption(), "PIT/D");
    EXPECT_EQ(D->GetVersion(), "25");
    QStringList klasy;
    for (int i = 0; i < D->ChildCount(); ++i)
        klasy << D->GetChilds(i)->ClassName();
    EXPECT_EQ(klasy, (QStringList{"TPITD_DaneIdentyfikacyjneMalzonkow", "TRok", "TPITD_OrzeczenieSeparacji",
                                  "TPITD_OdliczOdDoch_Odsetki", "TPITD_OdliczOdDoch_Odsetki_PIT28",
                                  "TPITD_OdliczOdDoch_Odsetki_PIT36PIT37", "TPITD_WydatkiMieszkaniowe_opis",
                                  "TPITD_WydatkiMieszkaniowe", "TPITD_OdliczBezPokryciaWDochodzie",
                                  "TPITD_OgolemDoOdliczeniaOdDochodu", "TPITD_OdliczOdDoch_PrawaNabyte_PIT28",
                                  "TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37",
                                  "TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa",
                                  "TPITD_KwotaOdliczBezPokryciaWLatachUbieglych",
                                  "TPITD_OgolemDoOdliczeniaOdPodatku", "TPITD_OdliczOdPod_PIT28",
                                  "TPITD_OdliczOdPod_PIT36PIT37", "TPITD_DaneMalzonkow", "TIdDaneDoStopk"}));
    // Six children match the six inputs that the loan limit test fills: year, loan, interest,
    // non-deductible part, total expenses and self-calculated relief.
    EXPECT_EQ(D->PITD_OdliczOdDoch_Odsetki->ChildCount(), 6);
    EXPECT_EQ(Osoba(kdPod)->ChildCount(), 6);
    // The caption quotes the number of another field, so it has to follow when the housing
    // expenses field is renumbered.
    EXPECT_TRUE(
        D->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaSplaconychOdsetek_KasaMieszk->GetCaption()
            .contains(D->PITD_WydatkiMieszkaniowe->PITD_ppPoniesioneWydatkiMieszkaniowe->NumerPola()));
    // Both identifiers are open at the start, unlike on PIT/DS, where NIP alone is enabled.
    EXPECT_TRUE(Ident(kdPod)->NrIdent->NIPEnabled());
    EXPECT_TRUE(Ident(kdPod)->NrIdent->PESELEnabled());
    // A person without a node gives a null pointer, so the helpers are safe to dereference for
    // kdPod and kdMal alone.
    EXPECT_EQ(Osoba(kdUndef), nullptr);
}

// Separates the two ways of finding a node. GetDaneOsobyFizycznej goes by position and
// DochodyOsoby by person; on this annex they cross, so asking one for kdPod gives the node the
// other returns for kdMal.
TEST_F(PitD, SpouseAnnexHoldsTheSpouseInItsFirstNode) {
    // The spouse's own return in a separate settlement carries the spouse's PIT/D.
    TPITSkala* mal = Zeznanie(rroMalzonkowOsobno, 37, kdMal);
    TPITD* d = PITD(mal);
    ASSERT_NE(d, nullptr);
    TPITD_DaneOsobyFizycznej* pierwszy = d->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdPod);
    // The caption belongs to the position, so it still names the taxpayer although the node holds
    // the spouse.
    EXPECT_EQ(pierwszy->GetCaption(), "Dane podatnika");
    EXPECT_EQ(pierwszy->GetKogoDane(), kdMal);
    EXPECT_EQ(d->PITD_DaneMalzonkow->DochodyOsoby(kdMal), pierwszy);
    EXPECT_EQ(d->PITD_DaneMalzonkow->DochodyOsoby(kdPod),
              d->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdMal));
    // The identification blocks must swap in step with the amount nodes, or a name and its share
    // would belong to different people.
    EXPECT_EQ(d->PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdPod)->GetKogoDane(), kdMal);
    EXPECT_EQ(d->PITD_DaneIdentyfikacyjneMalzonkow->DaneIdentyfikacyjneOsoby(kdPod),
              d->PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdMal));
}

// The granted interest shrinks when the loan is above the limit for the completion year, and again
// by the non-deductible part n of the total expenses w. For 2005 a loan of 378000 lets half
// through and 150000 all of it; n = 20000 of w = 100000 takes off a fifth. Both together give
// 10000 x 1/2 x 4/5 = 4000.
TEST_F(PitD, InterestUnderTheLoanLimit) {
    // An absent value means an empty field, which is not the same as zero; an absent wynik expects
    // an empty result. A self-calculated amount replaces the computed one: 1234.56 typed gives
    // 1234.56, not 10000.
    const struct {
        std::optional<int> rok;
        std::optional<double> kredyt, odsetki, n, w, samodzielnie;
        std::optional<double> wynik;
        const char* komunikatRoku;
        const char* komunikatN;
    } przypadki[] = {
        {2005, 378000, 10000, {}, {}, {}, 5000, nullptr, nullptr},
        {2005, 150000, 10000, {}, {}, {}, 10000, nullptr, nullptr},
        {2005, 150000, 10000, 20000, 100000, {}, 8000, nullptr, nullptr},
        {2005, 378000, 10000, 20000, 100000, {}, 4000, nullptr, nullptr},
        {2001, 150000, 10000, {}, {}, {}, {}, "w latach 2002-2022", nullptr},
        {{}, 150000, 10000, {}, {}, {}, {}, "Nie wpisano roku", nullptr},
        {2005, 150000, 10000, {}, {}, 1234.56, 1234.56, nullptr, nullptr},
        {2005, {}, {}, {}, {}, {}, {}, nullptr, nullptr},
        // N above W: the whole interest within the limit, and N is reported.
        {2005, 150000, 10000, 50000, 20000, {}, 10000, nullptr, "jest większa od łącznej kwoty"},
        // ... but without a loan limit for the year nothing is granted.
        {2023, 150000, 10000, 50000, 20000, {}, {}, "w latach 2002-2022", "jest większa od łącznej kwoty"},
        {2022, 374290, 1000, {}, {}, {}, 1000, nullptr, nullptr},
    };
    TPITD_OdliczOdDoch_Odsetki* o = D->PITD_OdliczOdDoch_Odsetki;
    // Row number, counted from 1, that names the failing case in the output.
    int nr = 0;
    for (const auto& p : przypadki) {
        ++nr;
        // Empties the field when the row has no value. All rows share one annex, so an input left
        // alone would carry over from the previous row.
        auto wpisz = [](TPFKwotowe* pPole, std::optional<double> v) {
            if (v)
                pPole->SetValue(Zl(*v));
            else
                pPole->SetEmpty(true);
        };
        if (p.rok)
            o->PITD_ppRokZakonczeniaInwestycji->SetValue(*p.rok);
        else
            o->PITD_ppRokZakonczeniaInwestycji->SetEmpty(true);
        wpisz(o->PITD_ppKwotaKredytu, p.kredyt);
        wpisz(o->PITD_ppKwotaZaplaconychOdsetek, p.odsetki);
        wpisz(o->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz, p.n);
        wpisz(o->PITD_ppLacznaKwotaPoniesionychWydatkow, p.w);
        wpisz(o->PITD_ppKwotaUlgiObliczonaSamodzielnie, p.samodzielnie);
        // Recalculating the annex is enough here, as all inputs of the interest lie on it.
        Przelicz(D);
        if (p.wynik)
            EXPECT_EQ(o->GetValue(), Zl(*p.wynik)) << nr;
        else
            EXPECT_TRUE(o->GetEmpty()) << nr;
        // With a null text the short circuit makes both sides false, so the findings are searched
        // just for rows that name a message.
        EXPECT_EQ(p.komunikatRoku != nullptr, p.komunikatRoku && Zawiera(o->PITD_ppRokZakonczeniaInwestycji,
                                                                         QString::fromUtf8(p.komunikatRoku)))
            << nr;
        EXPECT_EQ(p.komunikatN != nullptr,
                  p.komunikatN &&
                      Zawiera(o->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz, QString::fromUtf8(p.komunikatN)))
            << nr;
    }
}

// Without total expenses the share of the non-deductible part cannot be worked out, so the finding
// goes to the missing field and not to the one filled in.
TEST_F(PitD, NonDeductibleLoanPartWithoutTotalExpensesIsReported) {
    TPITD_OdliczOdDoch_Odsetki* o = D->PITD_OdliczOdDoch_Odsetki;
    o->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz->SetValue(Zl(1000));
    Przelicz(D);
    EXPECT_TRUE(Zawiera(o->PITD_ppLacznaKwotaPoniesionychWydatkow, "należy podać łączną kwotę wydatków"));
}

// The deduction is the smaller of the expenses p and the limit left, lp - lw, and never goes below
// zero. With 12000 granted and 10000 used, 2000 is left: expenses of 5000 are cut to 2000, while
// 1500 pass whole.
TEST_F(PitD, HousingExpensesWithinTheRemainingLimit) {
    TPITD_WydatkiMieszkaniowe* w = D->PITD_WydatkiMieszkaniowe;
    // Empty expenses give an empty result, but expenses without limits give 0. The informacja flag
    // expects the message about a cut amount; it stays off when the used limit is above the
    // granted one, although the result is 0 there too.
    const struct {
        std::optional<double> p, lp, lw, wynik;
        bool informacja;
    } przypadki[] = {
        {5000, 12000, 10000, 2000, true}, {1500, 12000, 10000, 1500, false}, {5000, {}, {}, 0, false},
        {5000, 10000, 12000, 0, false},   {{}, 12000, 10000, {}, false},
    };
    for (const auto& c : przypadki) {
        // The pairs hold field pointers, so writing through pole changes the annex itself. The
        // braced list compiles because the three pairs have the same type.
        for (auto [pole, v] : {std::pair{w->PITD_ppPoniesioneWydatkiMieszkaniowe, c.p},
                               std::pair{w->PITD_ppPrzyslugujacyLimitOdliczen, c.lp},
                               std::pair{w->PITD_ppWykorzystanyLimitOdliczen, c.lw}}) {
            if (v)
                pole->SetValue(Zl(*v));
            else
                pole->SetEmpty(true);
        }
        Przelicz(D);
        if (c.wynik)
            EXPECT_EQ(w->GetValue(), Zl(*c.wynik)) << *c.lp;
        else
            EXPECT_TRUE(w->GetEmpty());
        EXPECT_EQ(Zawiera(w->PITD_ppPoniesioneWydatkiMieszkaniowe, "przekracza przysługujący limit"),
                  c.informacja);
    }
    // The used limit above the granted one is reported on the used limit.
    EXPECT_FALSE(Zawiera(w->PITD_ppWykorzystanyLimitOdliczen, "przekracza przysługujący limit odliczeń"));
    // The last row left 12000 granted, so 13000 used is the first state here in which this finding
    // is checked as present.
    w->PITD_ppWykorzystanyLimitOdliczen->SetValue(Zl(13000));
    Przelicz(D);
    EXPECT_TRUE(Zawiera(w->PITD_ppWykorzystanyLimitOdliczen,
                        "przekracza przysługujący limit odliczeń w latach 1992-2022."));
    // The total of deductions from income adds the deductions carried over.
    D->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zl(100));
    Przelicz(D);
    // The total is 100 and nothing more, because the last row left the expenses empty and no
    // interest was typed.
    EXPECT_EQ(D->PITD_OgolemDoOdliczeniaOdDochodu->GetValue(), Zl(100));
}

// Walks one annex through states that each bring out a different finding; the steps build on each
// other, so their order matters.
TEST_F(PitD, HousingDescriptionLimitAndSavingsInterestFindings) {
    TPITD_WydatkiMieszkaniowe* w = D->PITD_WydatkiMieszkaniowe;
    TPFKwotowe* p = w->PITD_ppPoniesioneWydatkiMieszkaniowe;
    p->SetValue(Zl(1000));
    w->PITD_ppWykorzystanyLimitOdliczen->SetValue(Zl(0));
    Przelicz(D);
    // Expenses without the granted limit (the amount is then 0) and without their kind.
    EXPECT_TRUE(Zawiera(w->PITD_ppPrzyslugujacyLimitOdliczen,
                        "pomimo niepodania limitu przysługującego w latach 1992-2022."));
    // The missing kind is reported once there is an amount to deduct. Without a granted limit the
    // amount is 0, so this finding waits.
    EXPECT_FALSE(Zawiera(D->PITD_WydatkiMieszkaniowe_opis, "Nie wpisano rodzaju wydatków"));
    // Granting 5000 with 0 used makes the whole 1000 deductible, and the question about its kind
    // comes up.
    w->PITD_ppPrzyslugujacyLimitOdliczen->SetValue(Zl(5000));
    Przelicz(D);
    EXPECT_EQ(w->GetValue(), Zl(1000));
    EXPECT_TRUE(
        Zawiera(D->PITD_WydatkiMieszkaniowe_opis, "Nie wpisano rodzaju wydatków poniesionych w 2022 r."));
    // The kind without amounts.
    D->PITD_WydatkiMieszkaniowe_opis->SetValue(QStringLiteral("remont"));
    // Emptying the expenses while the kind stays typed turns the check round: now the amount is
    // what is missing.
    p->SetEmpty(true);
    Przelicz(D);
    EXPECT_TRUE(Zawiera(p, "pomimo wpisania rodzaju wydatku mieszkaniowego"));
    // Repaid interest above the full expenses, by a plain number.
    p->SetValue(Zl(1000));
    D->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaSplaconychOdsetek_KasaMieszk->SetValue(
        Zl(1500.50));
    Przelicz(D);
    // 1500.50 - 1000 = 500.50, printed without the trailing zero. The split messages write their
    // amounts with two decimals, so the two formats must not be merged.
    EXPECT_TRUE(
        Zawiera(D->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaSplaconychOdsetek_KasaMieszk,
                " o 500,5 zł."));
}

// The relief is 30% of the further expenses d, cut to what is left of a limit of 11340 or, once u
// is used, of 35910. So 10000 gives 3000, 50000 gives 11340 instead of 15000, and 10000 with 35000
// used gives 35910 - 35000 = 910.
TEST_F(PitD, SavingsBankRelief) {
    auto* k = D->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa;
    // Repaid interest o does not change the relief: 10000 gives 3000 with or without 1000 repaid.
    // A used limit without expenses gives an empty result, not 0.
    const struct {
        std::optional<double> d, u, o, wynik;
    } przypadki[] = {
        {10000, {}, {}, 3000},   {50000, {}, {}, 11340},  {10000, 35000, {}, 910},
        {10000, 35910, 1000, 0}, {10000, {}, 1000, 3000}, {{}, 1000, {}, {}},
    };
    for (const auto& c : przypadki) {
        for (auto [pole, v] : {std::pair{k->PITD_ppKwotaDalszychWydatkow_KasaMieszk, c.d},
                               std::pair{k->PITD_ppWykorzystanyLimit_KasaMieszk, c.u},
                               std::pair{k->PITD_ppKwotaSplaconychOdsetek_KasaMieszk, c.o}}) {
            if (v)
                pole->SetValue(Zl(*v));
            else
                pole->SetEmpty(true);
        }
        Przelicz(D);
        if (c.wynik) {
            EXPECT_EQ(k->GetValue(), Zl(*c.wynik));
            // With no carried-over relief and no PIT-28 part, the amount passes unchanged to the
            // total and to the PIT-36/PIT-37 part.
            EXPECT_EQ(D->PITD_OgolemDoOdliczeniaOdPodatku->GetValue(), Zl(*c.wynik));
            EXPECT_EQ(D->PITD_OdliczOdPod_PIT36PIT37->GetValue(), Zl(*c.wynik));
        } else {
            // Emptiness has to travel the same way, so that an unused relief does not print zeros
            // further down.
            EXPECT_TRUE(k->GetEmpty());
            EXPECT_TRUE(D->PITD_OgolemDoOdliczeniaOdPodatku->GetEmpty());
            EXPECT_TRUE(D->PITD_OdliczOdPod_PIT36PIT37->GetEmpty());
        }
    }
}

// The PIT-36/PIT-37 part is the interest less the part taken on PIT-28: 10000 - 4000 = 6000.
TEST_F(PitD, Pit28PartAboveTheTotalLeavesZeroAndIsReported) {
    TPITD_OdliczOdDoch_Odsetki* o = D->PITD_OdliczOdDoch_Odsetki;
    o->PITD_ppRokZakonczeniaInwestycji->SetValue(2005);
    o->PITD_ppKwotaKredytu->SetValue(Zl(150000));
    o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zl(10000));
    D->PITD_OdliczOdDoch_Odsetki_PIT28->SetValue(Zl(4000));
    Przelicz(D);
    EXPECT_EQ(D->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->GetValue(), Zl(6000));
    EXPECT_FALSE(Zawiera(D->PITD_OdliczOdDoch_Odsetki_PIT28, "Należy zmniejszyć"));
    // 12000 is more than the 10000 available. The rest stops at 0 instead of turning negative, and
    // the finding goes to the typed PIT-28 field.
    D->PITD_OdliczOdDoch_Odsetki_PIT28->SetValue(Zl(12000));
    Przelicz(D);
    EXPECT_EQ(D->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->GetValue(), Currency());
    // The 0 must be a real value, since an empty field would mean that there was nothing to
    // divide.
    EXPECT_FALSE(D->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->GetEmpty());
    EXPECT_TRUE(Zawiera(D->PITD_OdliczOdDoch_Odsetki_PIT28, "jest większa od kwoty odliczeń z poz."));
    // With both inputs empty the PIT-36/PIT-37 part is empty.
    for (TPFKwotowe* p : std::initializer_list<TPFKwotowe*>{
             o->PITD_ppKwotaKredytu, o->PITD_ppKwotaZaplaconychOdsetek, D->PITD_OdliczOdDoch_Odsetki_PIT28})
        p->SetEmpty(true);
    Przelicz(D);
    EXPECT_TRUE(D->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->GetEmpty());
}

// The two shares follow each other: the one typed last stays and the other becomes the total less
// that share. Neither is locked here; a lock on both would stop the remainder from being filled
// in.
TEST_F(PitD, TypedShareLeavesTheRemainderToTheOtherPerson) {
    D->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaDalszychWydatkow_KasaMieszk->SetValue(
        Zl(10000));
    Przelicz(D);
    ASSERT_EQ(D->PITD_OdliczOdPod_PIT36PIT37->GetValue(), Zl(3000));
    TPFKwotowe* u1 = Osoba(kdPod)->PITD_KwotaOdliczOdPod_PIT36PIT37;
    TPFKwotowe* u2 = Osoba(kdMal)->PITD_KwotaOdliczOdPod_PIT36PIT37;
    // 3000 - 1000.50 = 1999.50 goes to the spouse.
    u1->SetValue(Zl(1000.50));
    Przelicz(D);
    EXPECT_EQ(u2->GetValue(), Zl(1999.50));
    // The filled share stays an ordinary input, so the user can still type over it, as the next
    // step does.
    EXPECT_FALSE(u2->GetIsResultField());
    // The other way round: the second share typed, the first follows.
    u2->SetValue(Zl(500));
    Przelicz(D);
    // 3000 - 500 = 2500 replaces the 1000.50 typed before, so an earlier entry without a lock does
    // not hold.
    EXPECT_EQ(u1->GetValue(), Zl(2500));
    // A share above the total leaves 0 to the other.
    u1->SetValue(Zl(4000));
    Przelicz(D);
    EXPECT_EQ(u2->GetValue(), Currency());
    u1->SetEmpty(true);
    Przelicz(D);
    // Clearing the typed share clears the computed one too, instead of giving the spouse the whole
    // 3000.
    EXPECT_TRUE(u2->GetEmpty());
    // The interest part splits in the same way.
    TPITD_OdliczOdDoch_Odsetki* o = D->PITD_OdliczOdDoch_Odsetki;
    o->PITD_ppRokZakonczeniaInwestycji->SetValue(2005);
    o->PITD_ppKwotaKredytu->SetValue(Zl(150000));
    o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zl(10000));
    // Typed on the spouse's side this time, so the taxpayer gets 10000 - 4000 = 6000.
    Osoba(kdMal)->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37->SetValue(Zl(4000));
    Przelicz(D);
    EXPECT_EQ(Osoba(kdPod)->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37->GetValue(), Zl(6000));
}

// Looks at pairs of shares that do not add up to their total, which takes locks on both sides of a
// pair.
TEST_F(PitD, SplitChecks) {
    D->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaDalszychWydatkow_KasaMieszk->SetValue(
        Zl(10000));
    D->PITD_OdliczOdDoch_Odsetki_PIT28->SetValue(Zl(1000));
    D->PITD_OdliczOdDoch_Odsetki->PITD_ppKwotaUlgiObliczonaSamodzielnie->SetValue(Zl(1000));
    TPFKwotowe* p28_1 = Osoba(kdPod)->PITD_KwotaOdliczOdDoch_Odsetki_PIT28;
    TPFKwotowe* p28_2 = Osoba(kdMal)->PITD_KwotaOdliczOdDoch_Odsetki_PIT28;
    p28_1->SetValue(Zl(700));
    p28_2->SetValue(Zl(500));
    // Without the locks the recalculation would replace one share by the remainder, and the sum
    // would always fit.
    p28_1->SetCalcLockByUser(true);
    p28_2->SetCalcLockByUser(true);
    TPFKwotowe* pod1 = Osoba(kdPod)->PITD_KwotaOdliczOdPod_PIT36PIT37;
    TPFKwotowe* pod2 = Osoba(kdMal)->PITD_KwotaOdliczOdPod_PIT36PIT37;
    // 1000 + 1000 is below the relief of 3000, a shortfall that would be reported if the split
    // were wanted at all.
    pod1->SetValue(Zl(1000));
    pod1->SetCalcLockByUser(true);
    pod2->SetValue(Zl(1000));
    pod2->SetCalcLockByUser(true);
    Przelicz(D);
    // Over the total: M1 on the spouse's share with the excess.
    EXPECT_TRUE(Zawiera(p28_2, "jest większa od kwoty z poz.")) << Teksty(p28_2).join('|').toStdString();
    // 700 + 500 = 1200 against a total of 1000, so 200 too much.
    EXPECT_TRUE(Zawiera(p28_2, "o 200,00."));
    // Jointly taxed, the tax shares are not filled (M6); below the total nothing more.
    EXPECT_TRUE(Zawiera(pod2, "Wybrano rozliczenie małżonków RAZEM"));
    EXPECT_FALSE(Zawiera(pod2, "jest mniejsza od kwoty"));
    // Under the total (PIT-28 interest): M2 with the shortfall.
    p28_2->SetValue(Zl(100));
    Przelicz(D);
    EXPECT_TRUE(Zawiera(p28_2, "jest mniejsza od kwoty z poz.")) << Teksty(p28_2).join('|').toStdString();
    EXPECT_TRUE(Zawiera(p28_2, "o 200,00 zł."));
}

// The same kind of return, joint, is treated differently by form: PIT-37 rejects a filled split of
// income deductions and PIT-36 asks for one.
TEST_F(PitD, JointSplitOfIncomeDeductionsOnPit37AndPit36) {
    D->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zl(500));
    TPFKwotowe* u1 = Osoba(kdPod)->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37;
    TPFKwotowe* u2 = Osoba(kdMal)->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37;
    u1->SetValue(Zl(300));
    // Locked so that the sum stays at 400 against 500; otherwise the spouse's share would be
    // filled up to 200 and there would be no shortfall to suppress.
    u1->SetCalcLockByUser(true);
    u2->SetValue(Zl(100));
    u2->SetCalcLockByUser(true);
    Przelicz(D);
    ASSERT_EQ(D->PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37->GetValue(), Zl(500));
    // On a joint PIT-37 the split is not filled; the shortfall is not reported then.
    EXPECT_TRUE(Zawiera(u2, "Na PIT-37 wybrano rozliczenie małżonków RAZEM"))
        << Teksty(u2).join('|').toStdString();
    EXPECT_FALSE(Zawiera(u2, "jest mniejsza od kwoty"));
    // A joint PIT-36 wants the split.
    TPITSkala* r36 = Zeznanie(rroMalzonkowRazem, 36);
    TPITD* d36 = PITD(r36);
    ASSERT_NE(d36, nullptr);
    Przelicz(r36);
    d36->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zl(500));
    Przelicz(r36);
    // The finding sits on the spouse's share, the later of the two, even though both are empty.
    TPFKwotowe* s2 =
        d36->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdMal)->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37;
    EXPECT_TRUE(Zawiera(s2, "a nie wypełniono poz.")) << Teksty(s2).join('|').toStdString();
    EXPECT_TRUE(Zawiera(s2, "- popraw dane."));
}

// A filled share implies a second person, so the spouse's data are expected. The finding lands on
// the birth date and not on the share.
TEST_F(PitD, ShareWithoutSpouseDataIsReportedOnTheSpouseBirthDate) {
    Osoba(kdPod)->PITD_KwotaOdliczOdDoch_Odsetki_PIT28->SetValue(Zl(10));
    Przelicz(D);
    EXPECT_TRUE(Zawiera(Ident(kdMal)->DataUrodzenia,
                        "Wypełniono część \"Wniosek małżonków\", a nie podano danych małżonka."))
        << Teksty(Ident(kdMal)->DataUrodzenia).join('|').toStdString();
    // The form set sees the annex through its identification view.
    auto* id = dynamic_cast<Ex2022::IZalacznikIdentyfikacja*>(D);
    // The cast checks that the annex implements the identification interface; a null here means
    // the annex does not offer this view.
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->NrZalacznika(), 1);
    EXPECT_EQ(id->DaneIdentyfikacyjneBloku(kdMal), Ident(kdMal));
    EXPECT_FALSE(id->BezDanychMalzonka());
    D->PITD_OrzeczenieSeparacji->SetValue(true);
    // Read without a recalculation in between, so the answer has to come from the current state of
    // the separation field.
    EXPECT_TRUE(id->BezDanychMalzonka());
}

// With separate taxation, a relief and a spouse's name on the annex but no shares, the split
// counts as forgotten.
TEST_F(PitD, MissingSplitWithSpouseDataOutsideJointTaxation) {
    TPITSkala* r = Zeznanie(rroMalzonkowOsobno, 36);
    TPITD* d = PITD(r);
    ASSERT_NE(d, nullptr);
    d->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaDalszychWydatkow_KasaMieszk->SetValue(
        Zl(10000));
    // A surname alone is enough to count as data of the spouse.
    d->PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdMal)->Nazwisko->SetValue(
        QStringLiteral("Nowak"));
    Przelicz(d);
    TPFKwotowe* u2 = d->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdMal)->PITD_KwotaOdliczOdPod_PIT36PIT37;
    EXPECT_TRUE(Zawiera(u2, "Podano dane małżonka i wypełniono poz.")) << Teksty(u2).join('|').toStdString();
}

// Marking a separation clears the spouse's fields that carry no user lock. Locked ones survive and
// keep the finding alive until the user removes them.
TEST_F(PitD, SeparationEmptiesTheSpouseDataTheUserDidNotType) {
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* m = Ident(kdMal);
    m->Nazwisko->SetValue(QStringLiteral("Nowak"));
    m->PierwszeImie->SetValue(QStringLiteral("Anna"));
    // The lock is what marks the name as typed by the user; SetValue alone, as for the surname,
    // does not protect it.
    m->PierwszeImie->SetCalcLockByUser(true);
    Przelicz(D);
    D->PITD_OrzeczenieSeparacji->SetValue(true);
    Przelicz(D);
    EXPECT_TRUE(m->Nazwisko->GetEmpty());
    EXPECT_EQ(m->PierwszeImie->GetValue(), "Anna");
    EXPECT_TRUE(Zawiera(D->PITD_OrzeczenieSeparacji, "należy wypełnić dwa odrębne zeznania"));
    // Nothing of the spouse left: neither the separation nor the spouse's identification checks report.
    m->PierwszeImie->SetCalcLockByUser(false);
    m->PierwszeImie->SetEmpty(true);
    Przelicz(D);
    EXPECT_TRUE(Teksty(D->PITD_OrzeczenieSeparacji).isEmpty());
    EXPECT_TRUE(Teksty(m->Nazwisko).isEmpty());
    EXPECT_TRUE(Teksty(m->PierwszeImie).isEmpty());
}

// The statement that there is no spouse contradicts a filled share, even one in the taxpayer's own
// node. The finding goes to the statement, not to the amount.
TEST_F(PitD, NoSpouseDeclaredWithAShareFilledIsReported) {
    Ident(kdPod)->PodatnBezMalzonk->SetValue(true);
    Osoba(kdPod)->PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28->SetValue(Zl(10));
    Przelicz(D);
    EXPECT_TRUE(Zawiera(Ident(kdPod)->PodatnBezMalzonk, "nie należy podawać na PIT/D danych i kwot małżonka"))
        << Teksty(Ident(kdPod)->PodatnBezMalzonk).join('|').toStdString();
}

// The check reaches across annexes: the year typed on PIT/D is compared with the one on PIT-2K of
// the same return.
TEST_F(PitD, CompletionYearComparedWithTheFirstPit2K) {
    TPIT2K* k = PIT2K(R);
    ASSERT_NE(k, nullptr);
    TPITD_OdliczOdDoch_Odsetki* o = D->PITD_OdliczOdDoch_Odsetki;
    o->PITD_ppRokZakonczeniaInwestycji->SetValue(2005);
    o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zl(1000));
    k->PIT2K_RokZakonczeniaBudowy->SetValue(2006);
    // The whole return is recalculated here, because the changed value lies on another annex than
    // the one that reports.
    Przelicz(R);
    EXPECT_TRUE(Zawiera(o->PITD_ppRokZakonczeniaInwestycji, "jest niezgodny z podanym w załączniku PIT-2K"));
    // Equal years must take the earlier finding away again, not just keep a new one from
    // appearing.
    k->PIT2K_RokZakonczeniaBudowy->SetValue(2005);
    Przelicz(R);
    EXPECT_FALSE(Zawiera(o->PITD_ppRokZakonczeniaInwestycji, "jest niezgodny z podanym w załączniku PIT-2K"));
}

// Fills both annexes, saves the form set, loads it into a new one and compares values, then checks
// that a second save and load give the same text.
TEST_F(PitD, JointReturnWithPitDAndPit2KRoundTripsThroughTheFormSet) {
    TPITD_OdliczOdDoch_Odsetki* o = D->PITD_OdliczOdDoch_Odsetki;
    o->PITD_ppRokZakonczeniaInwestycji->SetValue(2005);
    o->PITD_ppKwotaKredytu->SetValue(Zl(378000));
    o->PITD_ppKwotaZaplaconychOdsetek->SetValue(Zl(10000));
    Ident(kdMal)->Nazwisko->SetValue(QStringLiteral("Nowak"));
    // The interest allowed is 5000, half of 10000, so a typed 3000 leaves 2000 to the spouse. One
    // typed and one computed share both go into the document.
    Osoba(kdPod)->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37->SetValue(Zl(3000));
    Przelicz(R);
    ASSERT_EQ(D->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->GetValue(), Zl(5000));
    ASSERT_EQ(Osoba(kdMal)->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37->GetValue(), Zl(2000));
    EXPECT_EQ(Ident(kdMal)->Nazwisko->GetValue(), "Nowak");
    TPIT2K* k = PIT2K(R);
    ASSERT_NE(k, nullptr);
    k->PIT2K_RokZakonczeniaBudowy->SetValue(2005);
    k->PIT2K_RodzajInwestycji->BudowaBudynkuMieszkaln->SetValue(true);
    Przelicz(R);
    // Looks for the bare annex name, so any finding on this field that mentions PIT-2K fails the
    // test.
    EXPECT_FALSE(Zawiera(o->PITD_ppRokZakonczeniaInwestycji, "PIT-2K"));

    pugi::xml_document doc;
    R->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    TZestawFormularzy* cel = Zestaw(rroMalzonkowRazem);
    cel->LoadFromNode(doc.document_element());
    ASSERT_EQ(cel->FormCount(), 1);
    auto* w = dynamic_cast<TPITSkala*>(cel->FormAt(0));
    ASSERT_NE(w, nullptr);
    // An annex that the loader cannot place is listed as rejected, so an empty list shows that
    // both were accepted.
    EXPECT_TRUE(w->OdrzuconeZalaczniki().isEmpty());
    ASSERT_EQ(w->RycoD->Count(), 1);
    ASSERT_EQ(w->Ryco2K->Count(), 1);
    auto* d2 = dynamic_cast<TPITD*>(w->RycoD->GetItem(0));
    auto* k2 = dynamic_cast<TPIT2K*>(w->Ryco2K->GetItem(0));
    ASSERT_NE(d2, nullptr);
    ASSERT_NE(k2, nullptr);
    // Recalculated after loading, so the checks below cover loaded inputs and the results derived
    // from them together.
    Przelicz(w);
    EXPECT_EQ(d2->PITD_OdliczOdDoch_Odsetki->GetValue(), Zl(5000));
    EXPECT_EQ(d2->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdPod)
                  ->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37->GetValue(),
              Zl(3000));
    EXPECT_EQ(d2->PITD_DaneMalzonkow->GetDaneOsobyFizycznej(kdMal)
                  ->PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37->GetValue(),
              Zl(2000));
    // Compared with the source annex, which is still alive in its own form set and was not changed
    // by saving.
    EXPECT_EQ(d2->PITD_DaneIdentyfikacyjneMalzonkow->GetDaneIdentyfikacyjne(kdMal)->Nazwisko->GetValue(),
              Ident(kdMal)->Nazwisko->GetValue());
    EXPECT_EQ(k2->PIT2K_RokZakonczeniaBudowy->GetValue(), 2005);
    EXPECT_TRUE(k2->PIT2K_RodzajInwestycji->BudowaBudynkuMieszkaln->GetValue());
    EXPECT_EQ(k2->GetCaption(), "PIT-2K");
    // Saved and loaded once more, the document stays the same, node numbers and order included (the first
    // load turns computed values into loaded ones).
    pugi::xml_document drugi, trzeci;
    cel->SaveToDocument(drugi);
    TZestawFormularzy* cel2 = Zestaw(rroMalzonkowRazem);
    cel2->LoadFromNode(drugi.document_element());
    ASSERT_EQ(cel2->FormCount(), 1);
    // Recalculated before saving, as the first loaded set was, so both texts describe a calculated
    // state.
    Przelicz(cel2->FormAt(0));
    cel2->SaveToDocument(trzeci);
    std::ostringstream a, b;
    drugi.save(a);
    trzeci.save(b);
    // A text comparison, so a changed attribute or a moved node fails it even when all amounts
    // agree.
    EXPECT_EQ(a.str(), b.str());
}

// The person of an annex comes from the return that holds it. A differing attribute in the
// document neither changes that person nor gets the annex rejected.
TEST_F(PitD, SavedAnnexTakesTheReturnsPersonWhateverItsAttributeSays) {
    pugi::xml_document doc;
    R->GetContextClass<TZestawFormularzy>()->SaveToDocument(doc);
    // Searches the whole tree and takes the first match, which is enough as the fixture adds one
    // PIT/D.
    pugi::xml_node el =
        doc.find_node([](const pugi::xml_node& n) { return std::string(n.name()) == "TPITD"; });
    ASSERT_TRUE(el);
    // Changes the document in memory after saving; R itself keeps its person.
    el.attribute("kogodata") = "7";
    TZestawFormularzy* cel = Zestaw(rroMalzonkowRazem);
    cel->LoadFromNode(doc.document_element());
    auto* w = dynamic_cast<TPITSkala*>(cel->FormAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->RycoD->Count(), 1);
    EXPECT_EQ(static_cast<TPITD*>(w->RycoD->GetItem(0))->GetKogoDane(), kdPod);
    EXPECT_TRUE(w->OdrzuconeZalaczniki().isEmpty());
}

} // namespace pitd_test
