/*
 * Turns numbers, money and dates into text and back according to a set of format settings. The
 * readers for floats and money share one splitter, which separates sign, digits and exponent;
 * floats then go through from_chars, while money stays in whole-number arithmetic. The writers
 * start from a rounded string of decimal digits and add separators. Two sets of settings are kept
 * for the life of the program: the Polish locale's, which is constant, and the calculation set,
 * whose date format can be replaced. Readers return false on bad text and leave the caller's value
 * unchanged.
 */
#include "base/format_settings.h"

#include <mutex>

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace format_settings_detail {

// Finds the separator inside a format pattern: dd.MM.yyyy gives the dot. Apostrophes are skipped
// because they only mark quoted text in Qt patterns.
QChar FirstNonLetter(const QString& format, QChar fallback) {
    for (QChar c : format)
        if (!c.isLetter() && c != u'\'') return c;
    return fallback;
}

// Takes the values from Qt's Polish locale. Its separators are strings and may be empty, hence the
// checks before the first character is taken; a null thousand separator later means no grouping.
TFormatSettings BuildLocale() {
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    TFormatSettings fs;
    const QString dec = pl.decimalPoint();
    const QString group = pl.groupSeparator();
    fs.DecimalSeparator = dec.isEmpty() ? QChar(u',') : dec.at(0);
    fs.ThousandSeparator = group.isEmpty() ? QChar() : group.at(0);
    fs.ShortDateFormat = pl.dateFormat(QLocale::ShortFormat);
    fs.LongDateFormat = pl.dateFormat(QLocale::LongFormat);
    fs.ShortTimeFormat = pl.timeFormat(QLocale::ShortFormat);
    fs.LongTimeFormat = pl.timeFormat(QLocale::LongFormat);
    fs.DateSeparator = FirstNonLetter(fs.ShortDateFormat, u'.');
    fs.TimeSeparator = FirstNonLetter(fs.ShortTimeFormat, u':');
    fs.CurrencyString = pl.currencySymbol();
    fs.CurrencyDecimals = 2;
    return fs;
}

// Starts from the locale and then fixes the listed members, so these no longer depend on Qt's
// locale data. The date separator and the short date format must agree, because TryStrToDate uses
// both.
TFormatSettings BuildCalc() {
    TFormatSettings fs = BuildLocale();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u' ';
    fs.DateSeparator = u'-';
    fs.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    fs.CurrencyString = QStringLiteral("zł");
    return fs;
}

bool IsBlank(QChar c) {
    return c.unicode() <= u' ';
}

// The number syntax shared by the float and money readers, split into its parts.
struct NumberText {
    bool Negative = false;
    std::string IntDigits;
    std::string FracDigits;
    long Exponent = 0;
};

// Accepts blanks around the number, a sign, digits with one decimal separator, and an exponent.
// With a comma as separator, -12,5e3 gives Negative, 12, 5 and 3. Thousand separators are not
// accepted, so 1 000 fails. The output must be freshly constructed, because digits are appended to
// it.
bool SplitNumber(const QString& text, QChar decimalSeparator, NumberText& out) {
    qsizetype b = 0, e = text.size();
    while (b < e && IsBlank(text.at(b)))
        ++b;
    while (e > b && IsBlank(text.at(e - 1)))
        --e;
    qsizetype i = b;
    if (i < e && (text.at(i) == u'+' || text.at(i) == u'-')) {
        out.Negative = text.at(i) == u'-';
        ++i;
    }
    while (i < e && text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9')
        out.IntDigits.push_back(static_cast<char>(text.at(i++).unicode()));
    if (i < e && text.at(i) == decimalSeparator) {
        ++i;
        while (i < e && text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9')
            out.FracDigits.push_back(static_cast<char>(text.at(i++).unicode()));
    }
    // Digits may be absent on one side of the separator but not on both, so ,5 and 5, are accepted
    // while a lone separator is not.
    if (out.IntDigits.empty() && out.FracDigits.empty()) return false;
    if (i < e && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        bool negExp = false;
        if (i < e && (text.at(i) == u'+' || text.at(i) == u'-')) {
            negExp = text.at(i) == u'-';
            ++i;
        }
        bool any = false;
        while (i < e && text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9') {
            any = true;
            // Stops growing once it reaches six digits, so a long exponent cannot overflow; the
            // rest is still consumed and the callers judge the size.
            if (out.Exponent < 100000) out.Exponent = out.Exponent * 10 + (text.at(i).unicode() - u'0');
            ++i;
        }
        if (!any) return false;
        if (negExp) out.Exponent = -out.Exponent;
    }
    // Anything left before the trailing blanks makes the whole text invalid.
    return i == e;
}

// 15 significant digits of |v| (trailing zeros removed) with the decimal exponent of the first digit.
void SignificantDigits(long double v, std::string& digits, int& exponent) {
    char buf[64];
    // Precision 14 means one digit before the point and 14 after it, 15 in all. For 123 the text
    // is 1.23000000000000e+02, which leaves digits 123 and exponent 2.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    const auto ePos = s.find('e');
    digits.clear();
    for (size_t i = 0; i < ePos; ++i)
        if (s[i] != '.') digits.push_back(s[i]);
    exponent = std::stoi(s.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// |v| in fixed form rounded half away from zero at `decimals`: integer digits without leading zeros
// (empty for zero) and exactly `decimals` fraction digits.
void FixedDigits(long double v, int decimals, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.assign(static_cast<size_t>(decimals), '0');
    if (v == 0) return;
    std::string d;
    int x = 0;
    SignificantDigits(v, d, x);
    // Counts the digits that survive: those before the point plus the decimals. For 9.995 with two
    // decimals it is 0 + 1 + 2 = 3. A negative count means the value is below a tenth of the last
    // place and rounds to zero.
    const long keep = static_cast<long>(x) + 1 + decimals;
    if (keep < 0) return;
    // The first digit lies just past the last kept place and alone decides. With two decimals
    // 0.005 becomes a 1 in the second place, and 0.004 stays zero.
    if (keep == 0) {
        if (d[0] < '5') return;
        d.assign(1, '1');
        x += 1;
    } else if (keep < static_cast<long>(d.size())) {
        const bool up = d[static_cast<size_t>(keep)] >= '5';
        d.resize(static_cast<size_t>(keep));
        if (up) {
            // Carries through trailing nines. For 9.995 the kept 999 turns into 000, a leading 1
            // is added and the exponent rises, giving 10.00.
            long i = keep - 1;
            while (i >= 0 && d[static_cast<size_t>(i)] == '9')
                d[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                d.insert(d.begin(), '1');
                x += 1;
            } else {
                ++d[static_cast<size_t>(i)];
            }
        }
    }
    // Reads the digit at a decimal place, 0 being the units and -1 the tenths; places outside the
    // stored digits read as zero.
    auto digitAt = [&](long place) {
        const long idx = x - place;
        return idx >= 0 && idx < static_cast<long>(d.size()) ? d[static_cast<size_t>(idx)] : '0';
    };
    for (long place = x; place >= 0; --place)
        intPart.push_back(digitAt(place));
    for (int j = 0; j < decimals; ++j)
        fracPart[static_cast<size_t>(j)] = digitAt(-1 - j);
    // Values below one leave the integer part empty, so the format decides whether a zero is
    // written.
    const auto nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

QString NonFinite(long double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

struct FormatItem {
    enum Kind { Digit, Zero, Point, Literal } K;
    QString Text;
};

// The parsed form of one format section. For #,##0.00 it holds four integer placeholders, one
// forced integer digit, two fraction placeholders, at least two decimals, and grouping switched
// on.
struct FormatSection {
    std::vector<FormatItem> Items;
    bool Thousands = false;
    int IntPlaceholders = 0, FracPlaceholders = 0, ForcedInt = 0, MinDecimals = 0;
    bool HasPoint = false;
};

FormatSection ParseSection(const QString& f) {
    FormatSection s;
    int firstZero = -1;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == u'"' || c == u'\'') {
            // Quoted text is copied literally; without a closing quote it runs to the end of the
            // section.
            const qsizetype end = f.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? f.size() : end;
            s.Items.push_back({FormatItem::Literal, f.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            s.Items.push_back({c == u'0' ? FormatItem::Zero : FormatItem::Digit, {}});
            if (s.HasPoint) {
                ++s.FracPlaceholders;
                // The last 0 after the point sets the least number of decimals, so 0.0# writes one
                // or two.
                if (c == u'0') s.MinDecimals = s.FracPlaceholders;
            } else {
                if (c == u'0' && firstZero < 0) firstZero = s.IntPlaceholders;
                ++s.IntPlaceholders;
            }
        } else if (c == u'.') {
            // Only the first point counts; later ones are dropped.
            if (!s.HasPoint) s.Items.push_back({FormatItem::Point, {}});
            s.HasPoint = true;
        } else if (c == u',') {
            s.Thousands = true;
        } else {
            s.Items.push_back({FormatItem::Literal, QString(c)});
        }
    }
    // digits from the first "0" of the integer part on are always written
    s.ForcedInt = firstZero < 0 ? 0 : s.IntPlaceholders - firstZero;
    return s;
}

// Splits at semicolons outside quotes. The quotes stay in the pieces, because ParseSection still
// needs them to recognise literals.
QStringList SplitSections(const QString& format) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

// Writes the digits into the section's placeholders, with literals kept in their places. The
// digits must already be rounded to the section's fraction placeholders; here they are only padded
// or trimmed. With #,##0.00 and the calculation settings, 1234 and 50 become 1 234,50.
QString RenderSection(const FormatSection& s, const std::string& intDigits, const std::string& fracDigits,
                      const TFormatSettings& fs) {
    std::string intStr = intDigits;
    if (static_cast<int>(intStr.size()) < s.ForcedInt)
        intStr.insert(0, static_cast<size_t>(s.ForcedInt) - intStr.size(), '0');
    std::string frac = fracDigits;
    // Drops trailing zeros down to the required decimals: 0.0# shows 2.50 with one decimal.
    while (static_cast<int>(frac.size()) > s.MinDecimals && frac.back() == '0')
        frac.pop_back();
    const int len = static_cast<int>(intStr.size());
    const int placeholders = s.IntPlaceholders;
    QString out;
    auto emitDigit = [&](int index) {
        out += QLatin1Char(intStr[static_cast<size_t>(index)]);
        const int pos = len - 1 - index; // place from the decimal point
        // A separator follows a digit when the number of integer digits still to come is a
        // multiple of three and not zero.
        if (s.Thousands && !fs.ThousandSeparator.isNull() && pos > 0 && pos % 3 == 0)
            out += fs.ThousandSeparator;
    };
    int k = 0, j = 0;
    bool intDone = false;
    for (const FormatItem& it : s.Items) {
        switch (it.K) {
        case FormatItem::Digit:
        case FormatItem::Zero:
            if (!intDone && k < placeholders) {
                const int pos = placeholders - 1 - k;
                if (k == 0) {
                    // The first placeholder also takes every digit that does not fit the others.
                    // For 1234567 in four placeholders it writes 1234, and the remaining three
                    // write 5, 6 and 7.
                    for (int i = 0; i < len && len - 1 - i >= pos; ++i)
                        emitDigit(i);
                } else if (pos < len) {
                    emitDigit(len - 1 - pos);
                }
                ++k;
            } else {
                if (j < static_cast<int>(frac.size())) out += QLatin1Char(frac[static_cast<size_t>(j)]);
                ++j;
            }
            break;
        case FormatItem::Point:
            // With no integer placeholder, as in .00, the whole integer part is written at the
            // point.
            if (placeholders == 0)
                for (int i = 0; i < len; ++i)
                    emitDigit(i);
            intDone = true;
            // The separator is left out when no decimals remain, so 5 in 0.## is written without
            // one.
            if (!frac.empty()) out += fs.DecimalSeparator;
            break;
        case FormatItem::Literal:
            out += it.Text;
            break;
        }
    }
    return out;
}

} // namespace format_settings_detail

namespace format_settings_detail {
// Built on first use, which C++ makes happen once even when several threads call it.
TFormatSettings& CalcSettingsStore() {
    static TFormatSettings fs = BuildCalc();
    return fs;
}
std::mutex& CalcSettingsLock() {
    static std::mutex lock;
    return lock;
}
} // namespace format_settings_detail

// Returns the shared instance itself, so a later SetCalcDateFormat shows through references
// already held.
const TFormatSettings& CalcFormatSettings() {
    return format_settings_detail::CalcSettingsStore();
}

// Both values are set together because TryStrToDate splits by the separator and takes the field
// order from the format; a pair that disagrees would make it refuse dates that DateToStr wrote.
void SetCalcDateFormat(QChar pDateSeparator, const QString& pShortDateFormat) {
    std::lock_guard lock(format_settings_detail::CalcSettingsLock());
    TFormatSettings& fs = format_settings_detail::CalcSettingsStore();
    fs.DateSeparator = pDateSeparator;
    fs.ShortDateFormat = pShortDateFormat;
}

const TFormatSettings& LocaleFormatSettings() {
    static const TFormatSettings fs = format_settings_detail::BuildLocale();
    return fs;
}

// Rebuilds the number in the plain form that from_chars reads: a point for the decimals and no
// plus sign. With a comma as separator, +1,5e3 becomes 1.5e3 and yields 1500.
bool TryStrToFloat(const QString& Text, long double& Value, const TFormatSettings& Settings) {
    using namespace format_settings_detail;
    NumberText n;
    if (!SplitNumber(Text, Settings.DecimalSeparator, n)) return false;
    // Appended piece by piece: GCC 12 takes a literal joined to a string for an overlapping copy
    // (-Wrestrict).
    std::string s(n.Negative ? "-" : "");
    s.append(n.IntDigits.empty() ? std::string_view("0") : std::string_view(n.IntDigits));
    if (!n.FracDigits.empty()) s.append(1, '.').append(n.FracDigits);
    if (n.Exponent != 0) s.append(1, 'e').append(std::to_string(n.Exponent));
    long double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Refuses results out of range; Value is assigned only after this check.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

// Reads through the long double version and refuses values beyond the range of double, where the
// conversion would have no defined result.
bool TryStrToFloat(const QString& Text, double& Value, const TFormatSettings& Settings) {
    long double v = 0;
    if (!TryStrToFloat(Text, v, Settings) || std::fabs(v) > static_cast<long double>(DBL_MAX)) return false;
    Value = static_cast<double>(v);
    return true;
}

// Reads money without floating point: the digits are one whole number that is scaled to
// ten-thousandths and rounded half to even. 1,23455 keeps 12345, and the tie goes up to 12346;
// 1,23445 stays at 12344.
bool TryStrToCurr(const QString& Text, Currency& Value, const TFormatSettings& Settings) {
    using namespace format_settings_detail;
    NumberText n;
    if (!SplitNumber(Text, Settings.DecimalSeparator, n)) return false;
    std::string digits = n.IntDigits + n.FracDigits;
    long shift = n.Exponent - static_cast<long>(n.FracDigits.size()) + 4; // raw = digits × 10^shift
    const auto nz = digits.find_first_not_of('0');
    // Only zeros, so the result is zero whatever the exponent; this also ensures that there is a
    // first non-zero digit below.
    if (nz == std::string::npos) {
        Value = Currency();
        return true;
    }
    digits.erase(0, nz);
    const long kept = static_cast<long>(digits.size()) + shift; // digits that stay left of the unit place
    // The 64-bit range needs at most 19 digits. Refusing more here keeps the loops short and the
    // 128-bit product far from overflow.
    if (kept > 19) return false;
    __int128 raw = 0;
    if (shift >= 0) {
        for (char c : digits)
            raw = raw * 10 + (c - '0');
        for (long i = 0; i < shift; ++i)
            raw *= 10;
    } else {
        for (long i = 0; i < kept; ++i)
            raw = raw * 10 + (digits[static_cast<size_t>(i)] - '0');
        if (kept >= 0) {
            const char first = digits[static_cast<size_t>(kept)];
            const bool restNonZero =
                digits.find_first_not_of('0', static_cast<size_t>(kept) + 1) != std::string::npos;
            // Above half rounds up; exactly half does so only when the last kept digit is odd.
            if (first > '5' || (first == '5' && (restNonZero || (raw & 1)))) raw += 1;
        }
        // kept < 0: below half a ten-thousandth
    }
    if (n.Negative) raw = -raw;
    // Checked after the sign is applied, because the negative range reaches one further than the
    // positive.
    if (raw > INT64_MAX || raw < INT64_MIN) return false;
    Value = Currency::FromRaw(static_cast<int64_t>(raw));
    return true;
}

// Writes at most 15 significant digits without trailing zeros or grouping.
QString FloatToStr(long double Value, const TFormatSettings& Settings) {
    using namespace format_settings_detail;
    if (!std::isfinite(Value)) return NonFinite(Value);
    if (Value == 0) return QStringLiteral("0");
    std::string d;
    int x = 0;
    SignificantDigits(Value, d, x);
    QString out = Value < 0 ? QStringLiteral("-") : QString();
    // Exponents from -5 to 14 use the plain form. Outside them 1.5e20 is written 1,5E20 with a
    // comma as separator.
    if (x >= 15 || x < -5) {
        out += QLatin1Char(d[0]);
        if (d.size() > 1) out += Settings.DecimalSeparator + QString::fromLatin1(d.substr(1));
        out += QLatin1Char('E') + QString::number(x);
        return out;
    }
    if (x >= 0) {
        std::string intPart = d.substr(0, std::min<size_t>(d.size(), static_cast<size_t>(x) + 1));
        // Fills up zeros that were trimmed as trailing digits: 1200 arrives as 12 with exponent 3.
        intPart.resize(static_cast<size_t>(x) + 1, '0');
        out += QString::fromLatin1(intPart);
        if (d.size() > static_cast<size_t>(x) + 1)
            out += Settings.DecimalSeparator + QString::fromLatin1(d.substr(static_cast<size_t>(x) + 1));
    } else {
        // An exponent of -3 needs two zeros after the separator, so 0.005 comes out as 0,005.
        out += QLatin1Char('0') + Settings.DecimalSeparator + QString(-x - 1, u'0') + QString::fromLatin1(d);
    }
    return out;
}

// The format may have up to three sections in use: positive, negative and zero. The value is first
// rounded by the first section, and that result decides which one applies.
QString FormatFloat(const QString& Format, long double Value, const TFormatSettings& Settings) {
    using namespace format_settings_detail;
    if (!std::isfinite(Value)) return NonFinite(Value);
    if (Format.isEmpty()) return FloatToStr(Value, Settings);
    const QStringList sections = SplitSections(Format);
    FormatSection s = ParseSection(sections.at(0));
    std::string intDigits, fracDigits;
    FixedDigits(Value, s.FracPlaceholders, intDigits, fracDigits);
    // Tested after rounding, so -0.001 in 0.00 counts as zero and gets no minus.
    const bool zero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    QString sign;
    if (zero && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        s = ParseSection(sections.at(2));
        FixedDigits(0, s.FracPlaceholders, intDigits, fracDigits);
    } else if (!zero && Value < 0) {
        if (sections.size() >= 2 && !sections.at(1).isEmpty()) {
            // The negative section gets no automatic minus: with 0.00;(0.00) the value -1.5 is
            // written in brackets only. It is rounded again because its number of decimals may
            // differ.
            s = ParseSection(sections.at(1));
            FixedDigits(Value, s.FracPlaceholders, intDigits, fracDigits);
        } else {
            sign = QStringLiteral("-");
        }
    }
    return sign + RenderSection(s, intDigits, fracDigits, Settings);
}

// Works on the whole number of ten-thousandths, so no binary error enters. Digits is limited to 0
// to 4, the precision that money has; the general format takes all four and then trims zeros.
QString CurrToStrF(Currency Value, TFloatFormat Format, int Digits, const TFormatSettings& Settings) {
    if (Format == ffGeneral) Digits = 4;
    Digits = std::clamp(Digits, 0, 4);
    __int128 div = 1;
    for (int i = Digits; i < 4; ++i)
        div *= 10;
    // Widened to 128 bits before the sign is turned, since the lowest 64-bit value has no positive
    // counterpart.
    __int128 raw = Value.Raw;
    const bool negative = raw < 0;
    if (negative) raw = -raw;
    __int128 q = raw / div;
    // Rounds half away from zero, unlike the half-to-even rule in TryStrToCurr. With two decimals
    // 1.2350 divides into 123 and remainder 50, and becomes 1.24.
    if ((raw % div) * 2 >= div) ++q;
    __int128 unit = 1;
    for (int i = 0; i < Digits; ++i)
        unit *= 10;
    std::string intPart = std::to_string(static_cast<unsigned long long>(q / unit));
    std::string frac;
    if (Digits > 0) {
        frac = std::to_string(static_cast<unsigned long long>(q % unit));
        // Restores leading zeros: for 1.05 the remainder is 5 and must be written as 05.
        frac.insert(0, static_cast<size_t>(Digits) - frac.size(), '0');
    }
    if (Format == ffGeneral)
        while (!frac.empty() && frac.back() == '0')
            frac.pop_back();
    // An amount that rounds to zero gets no minus sign.
    QString out = negative && q != 0 ? QStringLiteral("-") : QString();
    const bool group = (Format == ffNumber || Format == ffCurrency) && !Settings.ThousandSeparator.isNull();
    for (size_t i = 0; i < intPart.size(); ++i) {
        out += QLatin1Char(intPart[i]);
        const size_t pos = intPart.size() - 1 - i;
        if (group && pos > 0 && pos % 3 == 0) out += Settings.ThousandSeparator;
    }
    if (!frac.empty()) out += Settings.DecimalSeparator + QString::fromLatin1(frac);
    if (Format == ffCurrency && !Settings.CurrencyString.isEmpty()) out += u' ' + Settings.CurrencyString;
    return out;
}

// Gives the shortest exact text: 12.5000 is written 12,5 with a comma as separator.
QString CurrToStr(Currency Value, const TFormatSettings& Settings) {
    return CurrToStrF(Value, ffGeneral, 4, Settings);
}

bool TryStrToDate(const QString& Text, QDate& Value, const TFormatSettings& Settings) {
    const QString text = Text.trimmed();
    const QStringList parts = text.split(Settings.DateSeparator);
    if (parts.size() != 3) return false;
    // Order of the fields as the short date format writes them.
    const QString f = Settings.ShortDateFormat.toLower();
    // Records where each field first appears in the format; sorted by position, the entries tell
    // which part is the day, the month and the year. For dd-MM-yyyy the positions are 0, 3 and 6.
    struct Field {
        qsizetype At;
        char Kind;
    } order[3] = {{f.indexOf(u'd'), 'd'}, {f.indexOf(u'm'), 'm'}, {f.indexOf(u'y'), 'y'}};
    for (const Field& fl : order)
        if (fl.At < 0) return false;
    std::sort(std::begin(order), std::end(order), [](const Field& a, const Field& b) { return a.At < b.At; });
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts.at(i);
        // The year needs exactly four digits, while the day and month may have one or two, so
        // 5-3-2024 is accepted and 05-03-24 is not.
        const qsizetype maxLen = order[i].Kind == 'y' ? 4 : 2;
        const qsizetype minLen = order[i].Kind == 'y' ? 4 : 1;
        if (p.size() < minLen || p.size() > maxLen) return false;
        int v = 0;
        for (QChar c : p) {
            if (c.unicode() < u'0' || c.unicode() > u'9') return false;
            v = v * 10 + (c.unicode() - u'0');
        }
        (order[i].Kind == 'd' ? day : order[i].Kind == 'm' ? month : year) = v;
    }
    const QDate d(year, month, day);
    // QDate rejects days that do not exist, such as 31 February.
    if (!d.isValid()) return false;
    Value = d;
    return true;
}

// The separator comes from the format pattern itself, not from DateSeparator. An invalid date
// gives empty text, which TryStrToDate refuses to read.
QString DateToStr(const QDate& Value, const TFormatSettings& Settings) {
    return Value.isValid() ? Value.toString(Settings.ShortDateFormat) : QString();
}
