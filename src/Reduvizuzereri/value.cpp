/*
 * Stores a value as a kind tag plus the payload field that kind uses, and converts, adds, compares
 * and prints such values. The factories set tag and payload; the ValueTo functions read a value
 * back as a number, and _AddValues relies on them when the two kinds differ. Amounts travel as
 * whole ten-thousandths in FInt, so adding them involves no binary fractions. A value that cannot
 * be converted raises EPrepError, while the TryRead functions report failure through their result.
 * The remaining functions search string lists, match brackets and split text, and keep no state.
 */
#include "Reduvizuzereri/value.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <limits>

namespace RycoPrep {

TValue TValue::FromInt(qint32 v) {
    TValue r;
    r.FKind = TValueKind::Integer;
    r.FInt = v;
    return r;
}
TValue TValue::FromInt64(qint64 v) {
    TValue r;
    r.FKind = TValueKind::Int64;
    r.FInt = v;
    return r;
}
TValue TValue::FromFloat(double v) {
    TValue r;
    r.FKind = TValueKind::Float;
    r.FFloat = v;
    return r;
}
// Takes the amount already scaled: 12500 stands for 1.25. Passing an unscaled number here makes
// the amount ten thousand times too small.
TValue TValue::FromCurrencyRaw(qint64 raw) {
    TValue r;
    r.FKind = TValueKind::Currency;
    r.FInt = raw;
    return r;
}
// Rounds to the nearest ten-thousandth, halves away from zero: 1.23456 becomes 12345.6 and is
// stored as 12346.
TValue TValue::FromCurrency(double v) {
    return FromCurrencyRaw(qint64(std::llround(v * 10000.0)));
}
TValue TValue::FromDate(double dayNumber) {
    TValue r;
    r.FKind = TValueKind::Date;
    r.FFloat = dayNumber;
    return r;
}
TValue TValue::FromString(const QString& v) {
    TValue r;
    r.FKind = TValueKind::String;
    r.FStr = v;
    return r;
}
TValue TValue::FromBool(bool v) {
    TValue r;
    r.FKind = TValueKind::Boolean;
    r.FInt = v ? 1 : 0;
    return r;
}
TValue TValue::FromWords(const QVector<quint16>& v) {
    TValue r;
    r.FKind = TValueKind::WordArray;
    r.FWords = v;
    return r;
}

// Currency is scaled back here, so callers never see raw ten-thousandths. Text also gives 0, even
// when it holds digits; ValueToExtended is the function that parses it.
double TValue::AsDouble() const {
    switch (FKind) {
    case TValueKind::Integer:
    case TValueKind::Int64:
        return double(FInt);
    case TValueKind::Currency:
        return double(FInt) / 10000.0;
    case TValueKind::Float:
    case TValueKind::Date:
        return FFloat;
    case TValueKind::Boolean:
        return FInt ? 1 : 0;
    default:
        return 0;
    }
}

static const QDate kValueDateBase(1899, 12, 30);

double DateToDayNumber(const QDate& date) {
    return double(kValueDateBase.daysTo(date));
}

// The limit keeps the conversion to qint64 in range, and beyond it, as for NaN and infinity, the
// result is an invalid date. The floor drops the time of day: 1.75 gives 31-12-1899, the same day
// as 1.0.
QDate DayNumberToDate(double dayNumber) {
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 3.0e6) return QDate();
    return kValueDateBase.addDays(qint64(std::floor(dayNumber)));
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3. Negative zero loses
// its sign, and the upper-casing turns the exponent mark into E, as in 1E+20.
static QString valueFloatToString(double d) {
    if (std::isnan(d)) return QStringLiteral("NAN");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString s = QString::number(d, 'g', 15);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.toUpper();
}

QString CurrencyRawToString(qint64 raw) {
    bool neg = raw < 0;
    // The lowest qint64 has no positive counterpart, so the magnitude is formed by adding 1 before
    // negating and again afterwards in unsigned arithmetic. For -12500 this gives 12500, which
    // prints as -1.25.
    quint64 a = neg ? quint64(-(raw + 1)) + 1 : quint64(raw);
    QString s = QString::number(a / 10000);
    quint64 frac = a % 10000;
    if (frac) {
        // Padding to four places keeps leading zeros before the trailing ones are cut: a remainder
        // of 50 becomes 0050 and then 005, so raw 10050 prints as 1.005.
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return neg ? QLatin1Char('-') + s : s;
}

QString TValue::ToString() const {
    switch (FKind) {
    case TValueKind::Empty:
        return QString();
    case TValueKind::Integer:
    case TValueKind::Int64:
        return QString::number(FInt);
    case TValueKind::Float:
        return valueFloatToString(FFloat);
    case TValueKind::Currency:
        return CurrencyRawToString(FInt);
    case TValueKind::Date: {
        QDate d = DayNumberToDate(FFloat);
        // A day number outside the range of DayNumberToDate is still printed, as a plain number.
        if (!d.isValid()) return valueFloatToString(FFloat);
        QString s = d.toString(QStringLiteral("MM/dd/yyyy"));
        double frac = FFloat - std::floor(FFloat);
        // The time is appended only when there is a day fraction, so 1.5 ends in 12:00:00 and 1.0
        // is the date alone. A fraction that rounds up to 86400 seconds is held at 23:59:59,
        // because addSecs would wrap to midnight of the same printed day.
        if (frac > 0) {
            int secs = int(std::llround(frac * 86400.0));
            if (secs >= 86400) secs = 86399;
            s += QLatin1Char(' ') + QTime(0, 0).addSecs(secs).toString(QStringLiteral("HH:mm:ss"));
        }
        return s;
    }
    case TValueKind::String:
        return FStr;
    case TValueKind::Boolean:
        return FInt ? QStringLiteral("True") : QStringLiteral("False");
    case TValueKind::WordArray: {
        QStringList parts;
        for (quint16 w : FWords)
            parts << QString::number(w);
        return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    }
    return QString();
}

// Compares the kind first, then only the payload of that kind. Integer 1 and Int64 1 are therefore
// unequal, as are Float 1 and Currency 1, though all of them print as 1.
bool TValue::operator==(const TValue& o) const {
    if (FKind != o.FKind) return false;
    switch (FKind) {
    case TValueKind::Empty:
        return true;
    case TValueKind::Float:
    case TValueKind::Date:
        return FFloat == o.FFloat;
    case TValueKind::String:
        return FStr == o.FStr;
    case TValueKind::WordArray:
        return FWords == o.FWords;
    default:
        return FInt == o.FInt;
    }
}

bool TryReadDotFloat(const QString& text, double& value) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
              c == QLatin1Char('e') || c == QLatin1Char('E')))
            return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Builds the amount digit by digit in integers, without passing through a double. raw is written
// only on success, so a caller's earlier value survives a failed read.
bool TryReadCurrency(const QString& text, QChar decimalSeparator, qint64& raw) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    bool neg = false;
    int i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        neg = t[0] == QLatin1Char('-');
        i = 1;
    }
    quint64 whole = 0;
    int digits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i) {
        if (whole > 922337203685476ULL) return false;
        whole = whole * 10 + quint64(t[i].digitValue());
        ++digits;
    }
    quint64 frac = 0;
    int fracDigits = 0;
    if (i < t.size() && t[i] == decimalSeparator) {
        ++i;
        for (; i < t.size() && t[i].isDigit(); ++i) {
            if (fracDigits >= 4) {
                // more than four decimals: round half away from zero on the fifth
                if (fracDigits == 4 && t[i].digitValue() >= 5) frac += 1;
                ++fracDigits;
                continue;
            }
            frac = frac * 10 + quint64(t[i].digitValue());
            ++fracDigits;
            ++digits;
        }
        // Short fractions are scaled up to four places: the 5 of 1.5 becomes 5000.
        for (int k = fracDigits; k < 4; ++k)
            frac *= 10;
    }
    // Leftover characters mean the text is no amount, and so does a lone sign or separator. One
    // digit on either side of the separator is enough, so both .5 and 5. are read.
    if (i != t.size() || digits == 0) return false;
    // Adding, rather than joining digits, lets a rounded fraction carry: 0.99995 leaves frac at
    // 10000, which makes exactly 1.
    qint64 v = qint64(whole * 10000 + frac);
    raw = neg ? -v : v;
    return true;
}

static double valueTextToDouble(const QString& s) {
    double d = 0;
    if (!TryReadDotFloat(s, d)) throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową liczbą.").arg(s));
    return d;
}

// Empty text counts as zero, but text of spaces only is refused, since TryReadDotFloat trims it
// and finds nothing. A Boolean passes through AsDouble as 1 or 0.
double ValueToExtended(const TValue& v) {
    if (v.IsEmpty()) return 0;
    if (v.Kind() == TValueKind::String) {
        if (v.StrValue().isEmpty()) return 0;
        return valueTextToDouble(v.StrValue());
    }
    if (v.Kind() == TValueKind::WordArray)
        throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową liczbą.").arg(v.ToString()));
    return v.AsDouble();
}

qint64 ValueToInt64(const TValue& v) {
    // Whole numbers are returned directly, because a double cannot hold every qint64 exactly.
    if (v.IsIntegerKind()) return v.IntValue();
    if (v.Kind() == TValueKind::String && !v.StrValue().isEmpty()) {
        bool ok = false;
        // Text must be written as a whole number: "12.5" raises, whereas a Float of 12.5 reaches
        // the rounding below and gives 13. Empty text also goes on below and ends as 0.
        qint64 r = v.StrValue().trimmed().toLongLong(&ok);
        if (!ok)
            throw EPrepError(
                QStringLiteral("\"%1\" nie jest prawidłową liczbą całkowitą.").arg(v.StrValue()));
        return r;
    }
    double d = ValueToExtended(v);
    // The bound lies just under the qint64 limit of about 9.22e18, so llround stays within range.
    if (std::fabs(d) > 9.2e18) throw EPrepError(QStringLiteral("Zbyt duża liczba \"%1\".").arg(v.ToString()));
    return qint64(std::llround(d));
}

qint32 ValueToInteger(const TValue& v) {
    qint64 r = ValueToInt64(v);
    if (r > std::numeric_limits<qint32>::max() || r < std::numeric_limits<qint32>::min())
        throw EPrepError(QStringLiteral("Zbyt duża liczba \"%1\".").arg(v.ToString()));
    return qint32(r);
}

// 64-bit sums and scalings of whole numbers and amounts: past the range they are refused, never wrapped.
static qint64 checkedSum(qint64 a, qint64 b, const TValue& shown) {
    // The shown operand serves only to name a value in the message; it takes no part in the sum.
    qint64 r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw EPrepError(QStringLiteral("Zbyt duża liczba \"%1\".").arg(shown.ToString()));
    return r;
}

// Returns ten-thousandths, and takes an exact route for amounts, whole numbers and text. Only the
// other kinds go through a double, where 9.2e14 is the largest size that still fits after scaling
// by 10000.
qint64 ValueToCurrency(const TValue& v) {
    if (v.Kind() == TValueKind::Currency) return v.IntValue();
    if (v.IsIntegerKind()) {
        qint64 r = 0;
        if (__builtin_mul_overflow(v.IntValue(), qint64(10000), &r))
            throw EPrepError(QStringLiteral("Zbyt duża kwota \"%1\".").arg(v.ToString()));
        return r;
    }
    if (v.Kind() == TValueKind::String && !v.StrValue().isEmpty()) {
        qint64 raw = 0;
        if (!TryReadCurrency(v.StrValue(), QLatin1Char('.'), raw))
            throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową kwotą.").arg(v.StrValue()));
        return raw;
    }
    double d = ValueToExtended(v);
    if (std::fabs(d) > 9.2e14) throw EPrepError(QStringLiteral("Zbyt duża kwota \"%1\".").arg(v.ToString()));
    return qint64(std::llround(d * 10000.0));
}

static const char kAddValuesError[] = "_AddValues: Niewłaściwe TValue.Kind.";

// Variant-style sum of two non-empty values of different kinds.
static TValue addValuesMixed(const TValue& a, const TValue& b) {
    // Text is admitted here and parsed later, so unreadable text raises the conversion error
    // instead of this one. Booleans and word arrays are rejected.
    auto numeric = [](const TValue& v) { return v.IsNumeric() || v.Kind() == TValueKind::String; };
    if (!numeric(a) || !numeric(b)) throw EPrepError(QString::fromUtf8(kAddValuesError));
    // One text operand makes the sum a Float: "2" plus Integer 3 gives 5 as a Float. Two texts do
    // not get here, as _AddValues joins them.
    if (a.Kind() == TValueKind::String || b.Kind() == TValueKind::String) {
        double da = ValueToExtended(a), db = ValueToExtended(b);
        return TValue::FromFloat(da + db);
    }
    if (a.IsIntegerKind() && b.IsIntegerKind())
        return TValue::FromInt64(checkedSum(a.IntValue(), b.IntValue(), b));
    bool anyFloat = a.Kind() == TValueKind::Float || b.Kind() == TValueKind::Float ||
                    a.Kind() == TValueKind::Date || b.Kind() == TValueKind::Date;
    if (!anyFloat) // currency with an integer stays exact
        return TValue::FromCurrencyRaw(checkedSum(ValueToCurrency(a), ValueToCurrency(b), b));
    // Once a Float or Date takes part the result is a Float, so a date plus a whole number comes
    // back as a day number and no longer as a Date.
    return TValue::FromFloat(a.AsDouble() + b.AsDouble());
}

// Equal kinds are handled first, then empties, then mixed kinds. An empty operand is neutral and
// the other returns with its kind intact, even a Boolean, although two Booleans raise.
TValue _AddValues(const TValue& a, const TValue& b) {
    if (a.Kind() == b.Kind()) {
        switch (a.Kind()) {
        case TValueKind::Empty:
            return TValue();
        case TValueKind::Integer:
            // Unsigned arithmetic makes 32-bit sums wrap instead of raising: 2147483647 + 1 gives
            // -2147483648. The Int64 and Currency cases are checked.
            return TValue::FromInt(qint32(quint32(a.IntValue()) + quint32(b.IntValue())));
        case TValueKind::Int64:
            return TValue::FromInt64(checkedSum(a.IntValue(), b.IntValue(), b));
        case TValueKind::String:
            // Two texts are concatenated even when both hold numbers: "1" and "2" give "12".
            return TValue::FromString(a.StrValue() + b.StrValue());
        case TValueKind::Currency:
            return TValue::FromCurrencyRaw(checkedSum(a.IntValue(), b.IntValue(), b));
        case TValueKind::Float:
        case TValueKind::Date:
            return TValue::FromFloat(a.FloatValue() + b.FloatValue());
        default:
            throw EPrepError(QString::fromUtf8(kAddValuesError));
        }
    }
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return addValuesMixed(a, b);
}

TValueEx operator+(const TValueEx& a, const TValue& b) {
    return TValueEx(_AddValues(a.FValue, b));
}
TValueEx operator+(const TValue& a, const TValueEx& b) {
    return TValueEx(_AddValues(a, b.FValue));
}

double RoundToDigit(qint8 digit, double value) {
    long double v = value;
    long double sign = v < 0 ? -1 : 1;
    int ad = digit < 0 ? -digit : digit;
    // Nine is the highest power of ten that fits the qint32 factor; larger digits are treated as
    // 9.
    if (ad > 9) ad = 9;
    qint32 factor = 1;
    for (int i = 0; i < ad; ++i)
        factor *= 10;
    auto roundAway = [&](long double y) {
        long double whole = std::trunc(y);
        long double frac = std::fabs(y - whole);
        // guard against binary representation of exact halves (0.25*10 = 2.4999...)
        if (frac >= 0.5L - 1e-9L) whole += sign;
        return whole;
    };
    if (digit <= 0) {
        long double y = v * factor;
        return double(roundAway(y) / factor);
    }
    // Positive digits divide first and scale back afterwards: 1250 with digit 2 becomes 12.5, then
    // 13, then 1300.
    long double y = v / factor;
    return double(qint64(roundAway(y)) * qint64(factor));
}

static bool arrayTextEquals(const QString& a, const QString& b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        // Folds only a to z, so Polish letters such as ą and Ą remain different even when case is
        // ignored.
        if (x.unicode() >= 'a' && x.unicode() <= 'z') x = QChar(x.unicode() - 32);
        if (y.unicode() >= 'a' && y.unicode() <= 'z') y = QChar(y.unicode() - 32);
        if (x != y) return false;
    }
    return true;
}

// Duplicates yield the first position; index is set to -1 when nothing matches.
bool ArrayFindText(const QStringList& arr, const QString& text, int& index, bool ignoreCase) {
    for (int i = 0; i < arr.size(); ++i)
        if (arrayTextEquals(arr[i], text, ignoreCase)) {
            index = i;
            return true;
        }
    index = -1;
    return false;
}
bool ArrayContainsText(const QStringList& arr, const QString& text, bool ignoreCase) {
    int i;
    return ArrayFindText(arr, text, i, ignoreCase);
}
void ArrayAppend(QStringList& arr, const QString& text) {
    arr.append(text);
}
QString ArrayJoinLines(const QStringList& arr) {
    return arr.join(QStringLiteral("\r\n"));
}
void ArrayClear(QStringList& arr) {
    arr.clear();
}
int ArrayCount(const QStringList& arr) {
    return int(arr.size());
}
bool ArrayIsEmpty(const QStringList& arr) {
    return arr.isEmpty();
}
bool TextInList(const QString& text, const QStringList& list, bool ignoreCase) {
    return ArrayContainsText(list, text, ignoreCase);
}

// Whatever stands at openPos counts as the opening character. In "a(b(c)d)" from position 1 the
// inner pair raises and lowers the depth, and closePos becomes 7. On failure closePos is left
// untouched.
bool FindClosingBracket(const QString& text, int openPos, int& closePos, QChar closeChar) {
    if (openPos < 0 || openPos >= text.size()) return false;
    QChar openChar = text[openPos];
    int depth = 1;
    for (int i = openPos + 1; i < text.size(); ++i) {
        QChar c = text[i];
        // The closing character is tested first, so when both characters are the same, as with
        // quotes, the next occurrence closes.
        if (c == closeChar) {
            if (depth == 1) {
                closePos = i;
                return true;
            }
            --depth;
        } else if (c == openChar) {
            ++depth;
        }
    }
    return false;
}

// Separators inside brackets do not split, and a closing bracket ends its part even without a
// separator: "a,b(c,d)e" gives "a", "b(c,d)" and "e". Empty text gives one empty part, while a
// separator at the very end adds none.
QStringList SplitOutsideBrackets(const QString& text, QChar separator, QChar openChar, bool strip,
                                 QChar closeChar) {
    QStringList parts;
    if (!text.contains(separator) && !text.contains(openChar)) {
        parts << text;
    } else {
        int start = 0;
        int i = 0;
        const int n = int(text.size());
        while (i < n) {
            QChar c = text[i];
            if (c == separator) {
                parts << text.mid(start, i - start);
                start = i + 1;
                ++i;
            } else if (c == openChar) {
                int close = -1;
                // With no matching close, the rest of the text stays together as one part. Moving
                // start to the end keeps the final step from adding it twice.
                if (!FindClosingBracket(text, i, close, closeChar)) {
                    parts << text.mid(start);
                    start = n;
                    break;
                }
                parts << text.mid(start, close + 1 - start);
                start = close + 1;
                i = close + 1;
            } else {
                ++i;
            }
        }
        if (start < n) parts << text.mid(start);
    }
    if (strip) {
        for (QString& p : parts) {
            QString t = p.trimmed();
            // Only a part that is bracketed as a whole loses its brackets, one layer of them;
            // "b(c,d)" stays as it is. Parts without brackets keep their surrounding spaces.
            if (t.size() >= 2 && t.startsWith(openChar) && t.endsWith(closeChar)) p = t.mid(1, t.size() - 2);
        }
    }
    return parts;
}

} // namespace RycoPrep
