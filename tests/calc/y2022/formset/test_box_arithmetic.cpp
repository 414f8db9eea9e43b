/*
 * Pins how amounts are read from form boxes, added up, written back and halved, keeping an empty
 * box apart from one that holds zero. A shared fixture builds four boxes under one form set:
 * empty, filled, disabled, and disabled with the user's sum rows. The reading tests put these
 * through two meanings of "filled": one takes a disabled box that has sum rows, the other takes no
 * disabled box. The writing and halving tests run tables of amounts instead, and each test builds
 * its own data, so their order does not matter.
 */
#include "formset_fixture.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include <gtest/gtest.h>

namespace test_box_arithmetic {

// One box of each state the meanings tell apart.
struct TStany {
    // Has to stay the first member: members are initialised in declaration order, and the boxes
    // below are created under this set.
    SetPtr Set = MakeSet();
    TKwota2* Pusty = TFormNode::CreateObj<TKwota2>(Set.get());
    TKwota2* Pelny = TFormNode::CreateObj<TKwota2>(Set.get());
    TKwota2* Wylaczony = TFormNode::CreateObj<TKwota2>(Set.get());
    TKwota2* WylaczonyZSuma = TFormNode::CreateObj<TKwota2>(Set.get());
    TStany() {
        Pelny->SetValue(Currency::FromInt(100));
        // Holds 20 but has no sum rows, so once disabled it reads as empty and its 20 must stay
        // out of the totals.
        Wylaczony->SetValue(Currency::FromInt(20));
        Wylaczony->SetEnabled(false);
        // The box gets no SetValue call; this one row, worth 3, is the whole source of the amount
        // read from it later.
        WylaczonyZSuma->Sumator()->AddItem(QStringLiteral("3"), QStringLiteral("wiersz"), 0, false);
        WylaczonyZSuma->SetEnabled(false);
    }
};

TEST(BoxArithmetic, NotEmptyTakesADisabledBoxOnlyWithTheUsersSumRows) {
    TStany b;
    EXPECT_FALSE(NiePuste(nullptr));
    EXPECT_FALSE(NiePuste(b.Pusty));
    EXPECT_TRUE(NiePuste(b.Pelny));
    EXPECT_FALSE(NiePuste(b.Wylaczony));
    EXPECT_TRUE(NiePuste(b.WylaczonyZSuma));
    EXPECT_EQ(KwotaNiePustego(b.WylaczonyZSuma), Currency::FromInt(3));
    // The optional result keeps "no amount" distinct from zero, while WartoscNiePustego turns the
    // same absence, and a null box, into zero.
    EXPECT_EQ(KwotaNiePustego(b.Pusty), std::nullopt);
    EXPECT_EQ(WartoscNiePustego(b.WylaczonyZSuma), Currency::FromInt(3));
    EXPECT_EQ(WartoscNiePustego(b.Wylaczony), Currency());
    EXPECT_EQ(WartoscNiePustego(nullptr), Currency());
    // 100 from the filled box plus 3 from the sum row; the disabled 20 is left out.
    EXPECT_EQ(SumaNiePustych({b.Pusty, b.Pelny, b.Wylaczony, b.WylaczonyZSuma}), Currency::FromInt(103));
}

TEST(BoxArithmetic, EnabledNotEmptyLeavesEveryDisabledBoxOut) {
    TStany b;
    EXPECT_FALSE(WlaczoneNiePuste(nullptr));
    EXPECT_FALSE(WlaczoneNiePuste(b.Pusty));
    EXPECT_TRUE(WlaczoneNiePuste(b.Pelny));
    EXPECT_FALSE(WlaczoneNiePuste(b.Wylaczony));
    EXPECT_FALSE(WlaczoneNiePuste(b.WylaczonyZSuma));
    EXPECT_EQ(KwotaWlaczonegoNiePustego(b.Pelny), Currency::FromInt(100));
    EXPECT_EQ(KwotaWlaczonegoNiePustego(b.WylaczonyZSuma), std::nullopt);
    EXPECT_EQ(WartoscWlaczonegoNiePustego(b.Pelny), Currency::FromInt(100));
    EXPECT_EQ(WartoscWlaczonegoNiePustego(b.WylaczonyZSuma), Currency());
    EXPECT_EQ(WartoscWlaczonegoNiePustego(b.Pusty), Currency());
    // The row worth 3 no longer counts because its box is disabled, so the same four boxes give
    // 100 instead of 103.
    EXPECT_EQ(SumaWlaczonychNiePustych({b.Pusty, b.Pelny, b.Wylaczony, b.WylaczonyZSuma}),
              Currency::FromInt(100));
}

TEST(BoxArithmetic, SumsOfEmptyBoxesStayEmptyAndZeroCounts) {
    TStany b;
    EXPECT_EQ(SumaNiePustych({b.Pusty, b.Wylaczony}), std::nullopt);
    EXPECT_EQ(SumaWlaczonychNiePustych({b.Pusty, b.WylaczonyZSuma}), std::nullopt);
    EXPECT_EQ(SumaNiePustych({}), std::nullopt);
    // An entered zero is an amount: the box stops being empty and the sum becomes zero instead of
    // nullopt.
    b.Pusty->SetValue(Currency());
    EXPECT_EQ(SumaWlaczonychNiePustych({b.Pusty}), Currency());
    // Boxes are not deduplicated, so one listed twice adds its 100 twice.
    const QList<TPFKwotowe*> lista{b.Pelny, b.Pelny};
    EXPECT_EQ(SumaWlaczonychNiePustych(lista), Currency::FromInt(200));
}

TEST(BoxArithmetic, AYesNoBoxIsFilledWhenTicked) {
    SetPtr set = MakeSet();
    auto* t = TFormNode::CreateObj<TPFLogiczne>(set.get());
    EXPECT_FALSE(NiePuste(t));
    t->SetValue(true);
    EXPECT_TRUE(NiePuste(t));
    EXPECT_TRUE(WlaczoneNiePuste(t));
    EXPECT_TRUE(NiePuste(t));
    t->SetEnabled(false);
    EXPECT_FALSE(WlaczoneNiePuste(t));
}

TEST(BoxArithmetic, SetOrEmptyEmptiesByItsRule) {
    const std::optional<Currency> brak;
    const Currency minus = Currency::FromInt(-5), zero, plus = Currency::FromInt(7);
    struct TPrzypadek {
        TPustaGdy Regula;
        std::optional<Currency> Kwota;
        bool Pusta;
    };
    // Each rule meets a missing, negative, zero and positive amount. BrakKwoty empties on the
    // first alone, Zero also on zero, and NieDodatnia on everything but the positive 7.
    const TPrzypadek przypadki[] = {
        {TPustaGdy::BrakKwoty, brak, true},   {TPustaGdy::BrakKwoty, minus, false},
        {TPustaGdy::BrakKwoty, zero, false},  {TPustaGdy::BrakKwoty, plus, false},
        {TPustaGdy::Zero, brak, true},        {TPustaGdy::Zero, minus, false},
        {TPustaGdy::Zero, zero, true},        {TPustaGdy::Zero, plus, false},
        {TPustaGdy::NieDodatnia, brak, true}, {TPustaGdy::NieDodatnia, minus, true},
        {TPustaGdy::NieDodatnia, zero, true}, {TPustaGdy::NieDodatnia, plus, false},
    };
    SetPtr set = MakeSet();
    auto* b = TFormNode::CreateObj<TKwota2>(set.get());
    for (size_t i = 0; i < std::size(przypadki); ++i) {
        const TPrzypadek& p = przypadki[i];
        // Refilled before each case; otherwise a box emptied by an earlier case would pass as
        // emptied by this one.
        b->SetValue(Currency::FromInt(99));
        UstawLubOproznij(b, p.Kwota, p.Regula);
        EXPECT_EQ(b->GetEmpty(), p.Pusta) << "case " << i;
        // Rows with a missing amount all expect an empty box, so the optional is dereferenced only
        // when it holds a value.
        if (!p.Pusta) {
            EXPECT_EQ(b->GetValue(), *p.Kwota) << "case " << i;
        }
        UstawLubOproznij(nullptr, p.Kwota, p.Regula); // no box: nothing happens
    }
    // The rule of most callers: only a missing amount empties.
    UstawLubOproznij(b, zero);
    EXPECT_FALSE(b->GetEmpty());
}

TEST(BoxArithmetic, ZeroWhenBelowZeroKeepsEveryOtherAmount) {
    EXPECT_EQ(ZeroGdyUjemna(Currency::FromRaw(-1)), Currency());
    EXPECT_EQ(ZeroGdyUjemna(Currency()), Currency());
    EXPECT_EQ(ZeroGdyUjemna(Currency::FromRaw(1)), Currency::FromRaw(1));
    // Nullopt comes back only when both amounts are missing; a present zero beside a missing
    // amount still gives zero.
    EXPECT_EQ(SumaObecnych(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(SumaObecnych(Currency(), std::nullopt), Currency());
    EXPECT_EQ(SumaObecnych(std::nullopt, Currency::FromInt(2)), Currency::FromInt(2));
    EXPECT_EQ(SumaObecnych(Currency::FromInt(1), Currency::FromInt(2)), Currency::FromInt(3));
}

// The two halves part on an odd last place: the first cuts it toward zero and leaves the rounding to the
// box, the second gives it to the larger half and rounds to grosze itself.
TEST(BoxArithmetic, TheTwoHalvesDifferOnAnOddLastPlace) {
    struct TPrzypadek {
        int64_t Raw, PrzedZaokragleniem, DoGroszy, UcietaDoGroszy;
    };
    // Raw counts ten-thousandths, so 100 is one grosz.
    const TPrzypadek przypadki[] = {
        {100, 50, 100, 100},       // 0,0100: an even amount halves exactly
        {99, 49, 100, 0},          // 0,0099: 0,00495 is cut to 0,0049, the larger half 0,0050 rounds up
        {-99, -49, -100, 0},       // the same below zero, away from zero
        {1, 0, 0, 0},              // 0,0001
        {12345, 6172, 6200, 6200}, // 1,2345
        {9980, 4990, 5000, 5000},  // 0,998: 0,499 of a grosz rounds up in both
    };
    for (const TPrzypadek& p : przypadki) {
        const Currency v = Currency::FromRaw(p.Raw);
        EXPECT_EQ(PolowaPrzedZaokragleniem(v).Raw, p.PrzedZaokragleniem) << p.Raw;
        EXPECT_EQ(PolowaDoGroszy(v).Raw, p.DoGroszy) << p.Raw;
        // For 12345 the halves 6172 and 6173 both round to 6200. The two routes part when the
        // halves fall on either side of the rounding point, as 49 and 50 do for 99.
        EXPECT_EQ(DoGroszy(PolowaPrzedZaokragleniem(v)).Raw, p.UcietaDoGroszy) << p.Raw;
    }
}

TEST(BoxArithmetic, AllEmptyReadsTheBoxesAsNotEmptyDoes) {
    TStany b;
    EXPECT_TRUE(WszystkiePuste({}));
    // A null pointer counts as an empty box here, and so does a disabled one without sum rows.
    EXPECT_TRUE(WszystkiePuste({b.Pusty, b.Wylaczony, nullptr}));
    EXPECT_FALSE(WszystkiePuste({b.Pusty, b.WylaczonyZSuma}));
    EXPECT_FALSE(WszystkiePuste({b.Pelny}));
}

} // namespace test_box_arithmetic
