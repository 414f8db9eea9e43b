#pragma once
// Rounding of amounts at a decimal position given by a step (0.01 grosze, 1 złoty, 100 hundreds),
// and the moves between floating values and money.

#include "base/currency.h"

#include <cstdint>

// Passed around as a byte; any value above rtDown behaves as rtNone.
enum TRoundType : uint8_t {
    rtNone = 0,
    rtNearest = 1, // half away from zero, with a tolerance on the half-way test
    rtUp = 2,      // away from zero
    rtDown = 3,    // toward zero
};

double RoundToDigit(uint8_t RoundType, double Step, double Value);
long double RoundToDigitExt(uint8_t RoundType, double Step, long double Value);
// Value in złoty; the result is money. rtNone: Value × 10,000 rounded to the nearest, ties to even.
Currency RoundToDigitCurr(uint8_t RoundType, double Step, long double Value);
// As RoundToDigitCurr with the tighter half-way tolerance 1e-7 (instead of 0.001).
Currency RoundToDigitCurrEps(uint8_t RoundType, double Step, long double Value);
// Money in, money out; computed exactly on the ten-thousandths. rtNone: the value unchanged.
Currency RoundCurrToDigit(uint8_t RoundType, double Step, Currency Value);
Currency RoundCurrToDigitEps(uint8_t RoundType, double Step, Currency Value);
// Rounds at step 1 and truncates to an integer; rtNone truncates toward zero.
int64_t RoundToWhole(uint8_t RoundType, double Value);
// Always rtNearest at 0.01 with tolerance 1e-7.
Currency RoundTo2DecimalsCurr(long double Value);
// Number of digits after the decimal separator of the value written in the general format.
int DecimalPlaces(long double Value);

// Decimal position of a step: 0.01 gives -2, 1 gives 0, 100 gives 2 (only the power of ten counts).
int RoundStepExponent(double Step);
