#pragma once
// Tagged value of the plug-in, its arithmetic and the text helpers shared by its units.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <exception>
#include <string>

namespace RycoPrep {

// The plug-in's one exception type, with a Polish message.
class EPrepError : public std::exception {
public:
    explicit EPrepError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

enum class TValueKind { Empty, Integer, Int64, Float, Currency, Date, String, Boolean, WordArray };

// A value that can be empty, an integer, a float, a currency (ten-thousandths), a date (day number
// since 30-12-1899), a text, a Boolean or an array of 16-bit numbers. Its text form is stable and
// locale-independent: equality of values is decided on it.
class TValue {
public:
    TValue() = default;
    static TValue FromInt(qint32 v);
    static TValue FromInt64(qint64 v);
    static TValue FromFloat(double v);
    static TValue FromCurrencyRaw(qint64 tenThousandths);
    static TValue FromCurrency(double v);
    static TValue FromDate(double dayNumber);
    static TValue FromString(const QString& v);
    static TValue FromBool(bool v);
    static TValue FromWords(const QVector<quint16>& v);

    TValueKind Kind() const { return FKind; }
    bool IsEmpty() const { return FKind == TValueKind::Empty; }
    bool IsIntegerKind() const { return FKind == TValueKind::Integer || FKind == TValueKind::Int64; }
    bool IsFloatKind() const {
        return FKind == TValueKind::Float || FKind == TValueKind::Currency || FKind == TValueKind::Date;
    }
    bool IsNumeric() const { return IsIntegerKind() || IsFloatKind(); }

    qint64 IntValue() const { return FInt; }     // Integer, Int64, Currency (raw)
    double FloatValue() const { return FFloat; } // Float, Date
    const QString& StrValue() const { return FStr; }
    bool BoolValue() const { return FInt != 0; }
    const QVector<quint16>& Words() const { return FWords; }

    // Numeric content as a double (0 for non-numbers).
    double AsDouble() const;
    // Text form (invariant: decimal point, no thousands separator, dates MM/dd/yyyy).
    QString ToString() const;
    bool operator==(const TValue& o) const;
    bool operator!=(const TValue& o) const { return !(*this == o); }

private:
    TValueKind FKind = TValueKind::Empty;
    qint64 FInt = 0;
    double FFloat = 0;
    QString FStr;
    QVector<quint16> FWords;
};

using TValues = QVector<TValue>;

// Day numbers of the Delphi-style date values.
double DateToDayNumber(const QDate& date);
QDate DayNumberToDate(double dayNumber);

// Conversions where an empty value (or an empty text form) means zero; a text that is no number raises.
double ValueToExtended(const TValue& v);
qint32 ValueToInteger(const TValue& v);
qint64 ValueToInt64(const TValue& v);
qint64 ValueToCurrency(const TValue& v); // ten-thousandths

TValue _AddValues(const TValue& a, const TValue& b);

// Value with the addition as an operator.
struct TValueEx {
    TValue FValue;
    TValueEx() = default;
    TValueEx(const TValue& v) : FValue(v) {}
    TValueEx(const QString& s) : FValue(TValue::FromString(s)) {}
    operator TValue() const { return FValue; }
};
TValueEx operator+(const TValueEx& a, const TValue& b);
TValueEx operator+(const TValue& a, const TValueEx& b);

// Rounds to a power of ten (digit -2 keeps two decimals, 2 rounds to hundreds), halves away from zero.
double RoundToDigit(qint8 digit, double value);

bool ArrayFindText(const QStringList& arr, const QString& text, int& index, bool ignoreCase);
bool ArrayContainsText(const QStringList& arr, const QString& text, bool ignoreCase);
void ArrayAppend(QStringList& arr, const QString& text);
QString ArrayJoinLines(const QStringList& arr);
void ArrayClear(QStringList& arr);
int ArrayCount(const QStringList& arr);
bool ArrayIsEmpty(const QStringList& arr);
bool TextInList(const QString& text, const QStringList& list, bool ignoreCase);

// Positions are 0-based.
bool FindClosingBracket(const QString& text, int openPos, int& closePos, QChar closeChar);
QStringList SplitOutsideBrackets(const QString& text, QChar separator, QChar openChar, bool strip,
                                 QChar closeChar);

// Reads a decimal number written with '.' (no thousands separator); false when it does not read.
bool TryReadDotFloat(const QString& text, double& value);
// Reads an amount written with the given decimal separator into ten-thousandths (at most four decimals).
bool TryReadCurrency(const QString& text, QChar decimalSeparator, qint64& raw);
// Writes ten-thousandths as the shortest decimal text with '.'.
QString CurrencyRawToString(qint64 raw);

} // namespace RycoPrep
