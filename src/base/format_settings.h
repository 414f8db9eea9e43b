#pragma once
// Number and date formats passed explicitly to every conversion: there is no process-wide mutable format.

#include "base/currency.h"

#include <QChar>
#include <QDate>
#include <QString>

struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator; // null: no thousands separator
    QChar DateSeparator = u'-';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd-MM-yyyy"); // Qt date format letters
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString CurrencyString;
    int CurrencyFormat = 0; // position of the currency text, as the locale record numbers it
    int CurrencyDecimals = 2;
};

// The calculations' fixed Polish format: "," decimals, " " thousands, "dd-MM-yyyy", "zł".
const TFormatSettings& CalcFormatSettings();
// The date separator and short date format of those settings: start-up configuration (set before any
// form set works; the setters are serialised, readers take no lock).
void SetCalcDateFormat(QChar pDateSeparator, const QString& pShortDateFormat);
// The Polish locale's own settings (the fallback when a text does not read with CalcFormatSettings).
const TFormatSettings& LocaleFormatSettings();

enum TFloatFormat : uint8_t { ffGeneral, ffFixed, ffNumber, ffCurrency };

// Optional blanks, sign, digits with at most one decimal separator, optional exponent ("E5", "e-3").
// No thousands separators. Fails on an empty text, an overflow, or anything else.
bool TryStrToFloat(const QString& Text, long double& Value, const TFormatSettings& Settings);
bool TryStrToFloat(const QString& Text, double& Value, const TFormatSettings& Settings);
// The same syntax read exactly (no floating step); more than four decimals round half to even.
bool TryStrToCurr(const QString& Text, Currency& Value, const TFormatSettings& Settings);

// General format: up to 15 significant digits, no trailing zeros, scientific ("1,5E-6") only for values
// below 0.00001 or with more than 15 integer digits.
QString FloatToStr(long double Value, const TFormatSettings& Settings);
// Format strings with 0 # . , placeholders, quoted literals and up to three sections
// (positive;negative;zero).
// "." and "," in the format stand for the separators of Settings. Rounds half away from zero.
QString FormatFloat(const QString& Format, long double Value, const TFormatSettings& Settings);
// Exact money text; Digits (0-4) decimals rounded half away from zero. ffGeneral drops trailing zeros,
// ffNumber groups thousands, ffCurrency groups thousands and appends " " + CurrencyString.
QString CurrToStrF(Currency Value, TFloatFormat Format, int Digits, const TFormatSettings& Settings);
QString CurrToStr(Currency Value, const TFormatSettings& Settings);

// Day, month and year in the order of ShortDateFormat, split by DateSeparator; day and month with one or
// two digits, the year with four.
bool TryStrToDate(const QString& Text, QDate& Value, const TFormatSettings& Settings);
QString DateToStr(const QDate& Value, const TFormatSettings& Settings);
