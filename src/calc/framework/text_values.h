#pragma once
// Typed texts read as numbers, amounts and dates in the program's fixed format (decimal comma, spaces
// between thousands, arithmetic expressions, "dd-MM-yyyy" dates that exist): the one place of those rules,
// called by the settlement's boxes and by the windows.

#include "base/currency.h"

#include <QDate>
#include <QString>

#include <cstdint>

// "." and "," become the decimal separator; spaces and no-break spaces go.
QString NormalizeNumberText(const QString& Text);
// Without spaces, and evaluated when it is an arithmetic expression; otherwise unchanged.
QString EvaluateNumberExpression(const QString& Text);
QString DecimalSeparatorToComma(const QString& Text);
// An amount text rounded the way a box of that output format, rounding kind and step keeps it.
QString RoundCurrencyText(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit);
// The text without the currency (" zł", in any case).
QString RemoveCurrencyText(const QString& Text);

// A whole number; spaces between the digits are allowed.
bool TryReadWholeNumberText(const QString& Text, int& Value);
// A number as typed: either decimal separator, spaces, an expression.
bool TryReadNumberText(const QString& Text, long double& Value);
// An amount as typed: a number with or without the currency, rounded as the box keeps it.
bool TryReadAmountText(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit,
                       Currency& Value);
// The same without the box's rounding.
bool TryReadAmountText(const QString& Text, Currency& Value);
// "true"/"false" in any case, or a number with either decimal separator (non-zero is true).
bool TryReadYesNoText(const QString& Text, bool& Value);

// A date of the program's format; eight characters of which the digits make one are read too
// ("01022022"). An impossible date (31-02-2022) is no date.
bool TryTextToDate(const QString& Text, QDate& Date);
QString DateToText(const QDate& Date);
