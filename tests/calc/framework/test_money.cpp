#include "base/exception.h"
#include "calc/framework/money.h"

#include <gtest/gtest.h>

namespace {

struct CurrCase {
    uint8_t Type;
    double Step;
    long double Value;
    int64_t Plain; // RoundToDigitCurr, ten-thousandths
    int64_t Eps;   // RoundToDigitCurrEps
};

class MoneyCurrRounding : public ::testing::TestWithParam<CurrCase> {};

TEST_P(MoneyCurrRounding, PlainAndEpsTolerance) {
    const CurrCase& c = GetParam();
    EXPECT_EQ(RoundToDigitCurr(c.Type, c.Step, c.Value).Raw, c.Plain);
    EXPECT_EQ(RoundToDigitCurrEps(c.Type, c.Step, c.Value).Raw, c.Eps);
    // The same amounts given as money must round alike (computed exactly on the integer).
    const Currency money = Currency::FromDouble(c.Value);
    EXPECT_EQ(RoundCurrToDigit(c.Type, c.Step, money).Raw, c.Plain);
    EXPECT_EQ(RoundCurrToDigitEps(c.Type, c.Step, money).Raw, c.Eps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyCurrRounding,
    ::testing::Values(
        // half-way at grosze
        CurrCase{rtNearest, 0.01, 2.345, 23500, 23500}, CurrCase{rtNearest, 0.01, 2.3449, 23400, 23400},
        CurrCase{rtNearest, 0.01, -2.345, -23500, -23500},
        // negatives are symmetric
        CurrCase{rtUp, 0.01, -2.341, -23500, -23500}, CurrCase{rtDown, 0.01, -2.349, -23400, -23400},
        // values on the grid stay, also when the floating value lies just below it
        CurrCase{rtUp, 0.01, 2.34, 23400, 23400}, CurrCase{rtDown, 0.01, 2.34, 23400, 23400},
        CurrCase{rtDown, 0.01, 0.29, 2900, 2900}, CurrCase{rtUp, 1, 100.0, 1000000, 1000000},
        // hundreds: the tolerance decides 149.9
        CurrCase{rtNearest, 100, 149.4, 1000000, 1000000}, CurrCase{rtNearest, 100, 149.8, 1000000, 1000000},
        CurrCase{rtNearest, 100, 149.9, 2000000, 1000000}, CurrCase{rtNearest, 100, 150, 2000000, 2000000},
        CurrCase{rtNearest, 100, 249.5, 2000000, 2000000},
        // steps count only by their power of ten
        CurrCase{rtDown, 0.05, 2.349, 23400, 23400}, CurrCase{rtDown, 5, 19.99, 100000, 100000},
        CurrCase{rtUp, 50, 101, 2000000, 2000000},
        // rtNone and unknown bytes leave the amount (to ten-thousandths)
        CurrCase{rtNone, 0.01, 2.34567, 23457, 23457}, CurrCase{7, 0.01, 2.34567, 23457, 23457},
        CurrCase{rtNearest, 0.01, 0, 0, 0}));

TEST(Money, ToleranceOnTheFourthDecimal) {
    // 2.344995 zł is off the money grid: only the floating routines see it.
    EXPECT_EQ(RoundToDigitCurr(rtNearest, 0.01, 2.344995L).Raw, 23500);
    EXPECT_EQ(RoundToDigitCurrEps(rtNearest, 0.01, 2.344995L).Raw, 23400);
    EXPECT_EQ(RoundTo2DecimalsCurr(2.344995L).Raw, 23400);
    EXPECT_EQ(RoundTo2DecimalsCurr(2.345L).Raw, 23500);
    EXPECT_EQ(RoundTo2DecimalsCurr(-0.005L).Raw, -100);
    // money with a half grosz at the fourth decimal
    EXPECT_EQ(RoundCurrToDigit(rtNearest, 0.01, Currency::FromRaw(23450)).Raw, 23500);
    EXPECT_EQ(RoundCurrToDigit(rtNearest, 0.01, Currency::FromRaw(23449)).Raw, 23400);
    EXPECT_EQ(RoundCurrToDigit(rtNearest, 1, Currency::FromRaw(24991)).Raw, 30000);
    EXPECT_EQ(RoundCurrToDigitEps(rtNearest, 1, Currency::FromRaw(24991)).Raw, 20000);
}

TEST(Money, FloatingRoutines) {
    EXPECT_DOUBLE_EQ(RoundToDigit(rtNearest, 0.01, 2.345), 2.35);
    EXPECT_DOUBLE_EQ(RoundToDigit(rtDown, 0.01, 2.349), 2.34);
    EXPECT_DOUBLE_EQ(RoundToDigit(rtUp, 0.01, 2.341), 2.35);
    EXPECT_DOUBLE_EQ(RoundToDigit(rtNearest, 100, 149.9), 200);
    EXPECT_DOUBLE_EQ(RoundToDigit(rtNone, 0.01, 2.34567), 2.34567);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundToDigitExt(rtNearest, 0.001, 1.23451L)), 1.235);
    // within 1e-9 of zero rtNearest hands the value back untouched
    EXPECT_EQ(RoundToDigit(rtNearest, 0.01, 1e-10), 1e-10);
    EXPECT_EQ(RoundToDigitExt(rtNearest, 1, -5e-10L), -5e-10L);
    EXPECT_EQ(RoundToDigitCurr(rtNearest, 0.01, 1e-10L).Raw, 0);
    // rtUp moves any real remainder outward, even a tiny one
    EXPECT_DOUBLE_EQ(RoundToDigit(rtUp, 0.01, 1e-6), 0.01);
}

TEST(Money, RoundToWhole) {
    EXPECT_EQ(RoundToWhole(rtNone, -2.7), -2);
    EXPECT_EQ(RoundToWhole(rtNearest, 2.5), 3);
    EXPECT_EQ(RoundToWhole(rtNearest, 2.4991), 3);
    EXPECT_EQ(RoundToWhole(rtNearest, 2.4989), 2);
    EXPECT_EQ(RoundToWhole(rtNearest, -2.5), -3);
    EXPECT_EQ(RoundToWhole(rtUp, -2.1), -3);
    EXPECT_EQ(RoundToWhole(rtDown, 2.9), 2);
    EXPECT_THROW(RoundToWhole(rtNone, 1e30), ERycoError);
}

TEST(Money, StepExponent) {
    const std::pair<double, int> cases[] = {{1, 0},   {0.01, -2}, {0.5, -1}, {0.05, -2}, {0.001, -3}, {10, 1},
                                            {100, 2}, {5, 1},     {50, 2},   {1.05, 1},  {0, -255}};
    for (auto [step, exponent] : cases)
        EXPECT_EQ(RoundStepExponent(step), exponent) << step;
}

TEST(Money, OutOfRangeThrowsInsteadOfWrapping) {
    EXPECT_THROW(RoundCurrToDigit(rtUp, 100, Currency::Max()), ERycoError);
    EXPECT_THROW(RoundToDigitCurr(rtNone, 0.01, 1e18L), ERycoError);
    EXPECT_EQ(RoundCurrToDigit(rtDown, 1, Currency::Max()).Raw, INT64_MAX / 10000 * 10000);
    // steps finer than the money grid change nothing
    EXPECT_EQ(RoundCurrToDigit(rtUp, 0.00001, Currency::FromRaw(12345)).Raw, 12345);
}

// Grids up to 10^18 ten-thousandths are divided in 64 bits, wider ones in 128: both exact, alike at the seam,
// at the ends of the money range and on either side of the half-way thresholds.
TEST(Money, ExactAtEveryGridWidth) {
    struct Case {
        uint8_t Type;
        double Step;
        int64_t Raw;
        int64_t Plain; // RoundCurrToDigit
        int64_t Eps;   // RoundCurrToDigitEps
    };
    const Case cases[] = {
        {rtUp, 0.01, 1, 100, 100},
        {rtUp, 0.01, -1, -100, -100},
        {rtNearest, 0.01, INT64_MIN, INT64_MIN + 8, INT64_MIN + 8},
        {rtDown, 0.01, INT64_MAX, INT64_MAX - 7, INT64_MAX - 7},
        {rtNearest, 1e14, 8'499'999'999'999'999'999, 9'000'000'000'000'000'000, 9'000'000'000'000'000'000},
        {rtNearest, 1e14, 8'498'000'000'000'000'000, 8'000'000'000'000'000'000, 8'000'000'000'000'000'000},
        {rtNearest, 1e14, 8'499'999'000'000'000'000, 9'000'000'000'000'000'000, 8'000'000'000'000'000'000},
        {rtDown, 1e14, -8'999'999'999'999'999'999, -8'000'000'000'000'000'000, -8'000'000'000'000'000'000},
        {rtUp, 1e14, 9'000'000'000'000'000'000, 9'000'000'000'000'000'000, 9'000'000'000'000'000'000},
        {rtNearest, 1e15, 4'000'000'000'000'000'000, 0, 0},
        {rtDown, 1e15, INT64_MAX, 0, 0},
        {rtUp, 1e20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundCurrToDigit(c.Type, c.Step, Currency::FromRaw(c.Raw)).Raw, c.Plain) << c.Raw;
        EXPECT_EQ(RoundCurrToDigitEps(c.Type, c.Step, Currency::FromRaw(c.Raw)).Raw, c.Eps) << c.Raw;
    }
    EXPECT_EQ(RoundCurrToDigit(rtUp, 1e14, Currency::FromRaw(9'000'000'000'999'999'999)).Raw,
              9'000'000'000'000'000'000);
    EXPECT_THROW(RoundCurrToDigit(rtUp, 1e14, Currency::FromRaw(9'000'000'001'000'000'000)), ERycoError);
    EXPECT_THROW(RoundCurrToDigit(rtNearest, 1e15, Currency::FromRaw(5'000'000'000'000'000'000)), ERycoError);
    EXPECT_EQ(RoundCurrToDigit(rtUp, 1e15, Currency::FromRaw(9'999'999'999)).Raw, 0);
    EXPECT_THROW(RoundCurrToDigit(rtUp, 1e15, Currency::FromRaw(-10'000'000'000)), ERycoError);
}

TEST(Money, DecimalPlaces) {
    EXPECT_EQ(DecimalPlaces(12.5L), 1);
    EXPECT_EQ(DecimalPlaces(12.0L), 0);
    EXPECT_EQ(DecimalPlaces(0.1L + 0.2L), 1);
    EXPECT_EQ(DecimalPlaces(-3.125L), 3);
    EXPECT_EQ(DecimalPlaces(0.0001L), 4);
}

} // namespace
