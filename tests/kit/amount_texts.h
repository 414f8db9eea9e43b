#pragma once
// The one table of amount texts every reader of amounts is run against, with what each kind of reading makes
// of them: the texts a person types, imports or carries over (either decimal separator, blanks between
// thousands, the currency), and the texts the program or a file format writes in its own notation.

#include <cmath>

namespace amount_texts {

struct TAmountText {
    const char* Text;
    double Typed;  // as typed by hand, imported or carried over; NAN: not an amount
    double Stored; // as the program writes it (decimal comma, nothing else)
    double Dot;    // in a notation of its own with a decimal point
};

// "1.234,50" is no amount anywhere: a dot before a comma could be a thousands mark or a slip. Typed, a dot
// before exactly three digits groups thousands in Polish use and is no decimal point, and an exponent is no
// amount a person writes; a notation of its own reads both.
inline constexpr TAmountText AmountTexts[] = {
    {"1 234,50", 1234.5, NAN, NAN},
    {"1.234,50", NAN, NAN, NAN},
    {"1234.5", 1234.5, NAN, 1234.5},
    {"12 zł", 12, NAN, NAN},
    {"-0,01", -0.01, -0.01, NAN},
    {"1e3", NAN, 1000, 1000},
    {"85.000", NAN, NAN, 85},
    {"12.50", 12.5, NAN, 12.5},
    // Every blank-like character is a blank (no-break and narrow no-break spaces as a plain one): between
    // groups of three it groups thousands, anywhere else in the digits the text is no amount.
    {"1\u00A0234,50", 1234.5, NAN, NAN},
    {"1\u202F234,50", 1234.5, NAN, NAN},
    {"85.\u00A0000", NAN, NAN, NAN},
    {"1001\u00A099", NAN, NAN, NAN},
    {"0.9\u00A0\u00A029", NAN, NAN, NAN},
    // An amount in brackets is the negative it means in accounts; with a sign of its own it means nothing
    // sure.
    {"(12,50)", -12.5, NAN, NAN},
    {"( 1 234,5 zł )", -1234.5, NAN, NAN},
    {"(12.50) zł", -12.5, NAN, NAN},
    {"(-12,50)", NAN, NAN, NAN},
    {"(+12,50)", NAN, NAN, NAN},
};

} // namespace amount_texts
