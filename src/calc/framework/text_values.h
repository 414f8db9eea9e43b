#pragma once
// Typed texts read as numbers, amounts and dates in the program's fixed format (decimal comma, spaces
// between thousands, arithmetic expressions, "dd-MM-yyyy" dates that exist): the one place of those rules.
// Every amount read from text above the framework comes through here (tools/check-amount-readers keeps it
// so), so one text reads the same on screen, on import and on carry-over.

#include "base/currency.h"

#include <QDate>
#include <QString>

#include <cstdint>

struct TFormatSettings;

// Every blank-like character (a tab, a no-break or narrow no-break space and the like) as a plain blank: the
// readers below take each of them as a blank.
QString WithPlainBlanks(const QString& Text);
// "." and "," become the decimal separator; the blank-like characters go.
QString NormalizeNumberText(const QString& Text);
// Without spaces, and evaluated when it is an arithmetic expression; otherwise unchanged.
QString EvaluateNumberExpression(const QString& Text);
QString DecimalSeparatorToComma(const QString& Text);
// An amount text rounded the way a box of that output format, rounding kind and step keeps it.
QString RoundCurrencyText(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit);
// The text without the currency at its end ("zł" in any case, a blank before it or not) and the blanks
// around it; a "zł" inside the digits stays (10 zł 000 is no 10 000).
QString RemoveCurrencyText(const QString& Text);

// A whole number; spaces between the digits are allowed.
bool TryReadWholeNumberText(const QString& Text, int& Value);
// A number as typed: either decimal separator, spaces, an expression.
bool TryReadNumberText(const QString& Text, long double& Value);
bool TryReadNumberText(const QString& Text, double& Value);
// An amount as typed: a number with or without the currency at its end, rounded as the box keeps it. No
// exponent, no "." before exactly three digits (a group of thousands in Polish use, never grosze), and no
// blank inside the digits but between groups of three as the program writes them (1 234 567,50). An amount
// in brackets is the negative it means in accounts ("(12,50)" is -12,50; "(-12,50)" no amount).
bool TryReadAmountText(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit,
                       Currency& Value);
// The same without the box's rounding.
bool TryReadAmountText(const QString& Text, Currency& Value);
// An amount or a number without arithmetic, for boxes that take no sums: either decimal separator,
// spaces between thousands; an amount may end in the currency ("12 zł"). The reader of amounts typed by
// hand, imported or carried over from an earlier year. As typed amounts: no exponent, no "." before exactly
// three digits.
bool TryReadPlainAmountText(const QString& Text, Currency& Value);
bool TryReadPlainNumberText(const QString& Text, long double& Value);
bool TryReadPlainNumberText(const QString& Text, double& Value);
// An amount as the program writes it (decimal comma, no spaces, no currency): the stored files and the texts
// the program computes.
bool TryReadStoredAmountText(const QString& Text, Currency& Value);
// The same in the notation a file format or a peer fixes for itself (its decimal separator).
bool TryReadStoredAmountText(const QString& Text, const TFormatSettings& Notation, Currency& Value);
// A typed amount as a box of that output format takes it: true with Value for an amount of the program's
// format as typed; otherwise false with Text what the typing evaluates to (spaces gone, either separator,
// an expression), in the output format when that is a number; a text no typed amount reads (85.000, 5 zł 50)
// comes back as it is.
bool ReadTypedAmountText(const QString& Typed, const QString& OutputFormat, Currency& Value, QString& Text);
// "true"/"false" in any case, or a number with either decimal separator (non-zero is true).
bool TryReadYesNoText(const QString& Text, bool& Value);

// A date of the program's format; eight characters of which the digits make one are read too
// ("01022022"). An impossible date (31-02-2022) is no date.
bool TryTextToDate(const QString& Text, QDate& Date);
QString DateToText(const QDate& Date);
// A date of the stored files' format, "dd-MM-yyyy" (a day or month of one digit too) whatever format the
// program was given; an impossible date is no date.
bool TryReadStoredDateText(const QString& Text, QDate& Date);
QString StoredDateText(const QDate& Date);
