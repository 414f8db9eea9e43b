/*
 * Checks and converts text that people type or read: dates against a format pattern, Polish
 * identification numbers, captions with person tags, HTML and command line switches. The date
 * functions start from one splitter that cuts pattern and text alike, so that their parts can be
 * paired, and they leave the date result untouched on failure. Identifier recognition looks at the
 * shape alone, while the two number checks also verify the check digit, so a recognised number can
 * still fail its check. The command line list is kept between calls, and callers can change it
 * through the returned reference.
 */
#include "Reduvizuzereri/utils.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace RycoPrep {

// Keeps empty parts, so n separators give n + 1 parts: "1..24" yields "1", "" and "24", and an
// empty text yields one empty part. The callers depend on this when they compare part counts.
static QStringList utilsSplitAny(const QString& text, const QString& seps) {
    QStringList parts;
    QString cur;
    for (QChar c : text) {
        if (seps.contains(c)) {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur;
    return parts;
}

// Pairs each part of the text with the pattern part at the same position and rewrites text only if
// no part is faulty. With dd-MM-yyyy and '-', "5.3.24" becomes "05-03-2024". A false result with
// an empty errText means that the part counts differ.
bool CheckDateText(QString& text, QString& errText, const TFormatSettings& settings) {
    errText.clear();
    // Any of these may be typed, whatever the pattern uses; the result is joined with the
    // configured separator.
    QString seps = QStringLiteral("/.-\\");
    if (!settings.DateSeparator.isNull()) seps += settings.DateSeparator;
    const QStringList fmt = utilsSplitAny(settings.ShortDateFormat, seps);
    const QStringList parts = utilsSplitAny(text, seps);
    if (fmt.size() != parts.size()) return false;
    const int currentYear = QDate::currentDate().year();
    QStringList msgs;
    // -1 means not read yet or rejected, which keeps a bad month or year out of the day limit.
    int year = -1, month = -1;
    QVector<int> values(parts.size(), 0);
    QVector<QChar> kinds(parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        // The first letter of the pattern part decides its kind, in either case. A part of another
        // kind is not checked, only padded.
        const QChar k = fmt[i].isEmpty() ? QChar() : fmt[i][0].toLower();
        kinds[i] = k;
        const QString& p = parts[i];
        bool ok = false;
        const int v = p.toInt(&ok);
        values[i] = v;
        if (k == QLatin1Char('y')) {
            if (!ok)
                msgs << QStringLiteral("Nieprawidłowy zapis roku: %1.").arg(p);
            else if (v > currentYear + 100)
                msgs << QStringLiteral("Nieprawidłowy rok: %1.").arg(p);
            else
                year = v;
        } else if (k == QLatin1Char('m')) {
            if (!ok)
                msgs << QStringLiteral("Nieprawidłowy zapis miesiąca: %1.").arg(p);
            else if (v < 1 || v > 12)
                msgs << QStringLiteral("Niewłaściwy numer miesięca: %1.").arg(p);
            else
                month = v;
        } else if (k == QLatin1Char('d')) {
            if (!ok) {
                msgs << QStringLiteral("Nieprawidłowy zapis dnia: %1.").arg(p);
            } else {
                int maxDay = 31;
                // The month length needs a year and month already read from parts to the left of
                // the day, as in yyyy-MM-dd, where 2023-02-29 meets a limit of 28. Until both are
                // known the limit stays 31.
                if (year >= 0 && month >= 0) {
                    // Expands short years by the same rule as the output step below; keep the two
                    // alike, so that leap days are judged for the year that gets written. With
                    // 2025 as the current year the pivot is 26: 26 becomes 2026 and 27 becomes
                    // 1927.
                    int fullYear = year;
                    if (fullYear < 100)
                        fullYear = fullYear > currentYear - 1999 ? 1900 + fullYear : 2000 + fullYear;
                    else if (fullYear < 1000)
                        fullYear += 2000;
                    const QDate first(fullYear, month, 1);
                    maxDay = first.isValid() ? first.daysInMonth() : 31;
                }
                if (v < 1 || v > maxDay) msgs << QStringLiteral("Niewłaściwy numer dnia: %1.").arg(p);
            }
        }
    }
    // Tested only after the loop, so one call reports all bad parts, one per line.
    if (!msgs.isEmpty()) {
        errText = msgs.join(QStringLiteral("\r\n"));
        return false;
    }
    QStringList out;
    for (int i = 0; i < parts.size(); ++i) {
        if (kinds[i] == QLatin1Char('y')) {
            // The year is written in full even if the pattern has only "yy".
            int y = values[i];
            if (y < 100)
                y = y > currentYear - 1999 ? 1900 + y : 2000 + y;
            else if (y < 1000)
                y += 2000;
            out << QString::number(y);
        } else {
            // Pads to the width of the pattern part, so "5" under "dd" gives "05"; a longer part
            // is kept.
            QString p = parts[i];
            while (p.size() < fmt[i].size())
                p.prepend(QLatin1Char('0'));
            out << p;
        }
    }
    text = out.join(settings.DateSeparator);
    return true;
}

// Reorders the parts without checking them as a date: "05-03-2024" from dd-MM-yyyy to yyyy-MM-dd
// gives "2024-03-05". On false, result is not written.
bool ConvertDateText(const QString& text, const TFormatSettings& fromSettings,
                     const TFormatSettings& toSettings, QString& result) {
    // Only the patterns are compared; if they are equal, the text is passed on without being
    // split.
    if (fromSettings.ShortDateFormat == toSettings.ShortDateFormat) {
        result = text;
        return true;
    }
    const QString base = QStringLiteral("~-/\\.:,");
    const QString fromSeps = base + fromSettings.DateSeparator;
    const QString toSeps = base + toSettings.DateSeparator;
    const QStringList fromFmt = utilsSplitAny(fromSettings.ShortDateFormat, fromSeps);
    const QStringList toFmt = utilsSplitAny(toSettings.ShortDateFormat, toSeps);
    if (fromFmt.size() != toFmt.size()) return false;
    const QStringList parts = utilsSplitAny(text, fromSeps);
    if (parts.size() != fromFmt.size()) return false;
    QStringList out;
    for (const QString& tp : toFmt) {
        QString found;
        // Parts are paired by first letter, ignoring case, so "d" finds "dd". Digits are copied
        // without padding, and a target part with no partner comes out empty.
        for (int i = 0; i < fromFmt.size(); ++i)
            if (!tp.isEmpty() && !fromFmt[i].isEmpty() && fromFmt[i][0].toLower() == tp[0].toLower()) {
                found = parts[i];
                break;
            }
        out << found;
    }
    result = out.join(toSettings.DateSeparator);
    if (fromSettings.DateSeparator != toSettings.DateSeparator && !fromSettings.DateSeparator.isNull())
        result.replace(fromSettings.DateSeparator, toSettings.DateSeparator);
    return true;
}

// For dd-MM-yyyy with '-' the short form is "dzień-mc-rok" and the long one "dzień-miesiąc-rok"; a
// part starting with another letter shows as "?".
static QString utilsDateCaption(const TFormatSettings& settings, bool longForm) {
    QString seps = QStringLiteral("-./");
    if (!settings.DateSeparator.isNull()) seps += settings.DateSeparator;
    QStringList words;
    for (const QString& p : utilsSplitAny(settings.ShortDateFormat, seps)) {
        const QChar c = p.isEmpty() ? QChar() : p[0].toUpper();
        if (c == QLatin1Char('Y'))
            words << QStringLiteral("rok");
        else if (c == QLatin1Char('M'))
            words << (longForm ? QStringLiteral("miesiąc") : QStringLiteral("mc"));
        else if (c == QLatin1Char('D'))
            words << QStringLiteral("dzień");
        else
            words << QStringLiteral("?");
    }
    return words.join(settings.DateSeparator);
}

QString DateFormatCaption(const TFormatSettings& settings) {
    return utilsDateCaption(settings, false);
}
QString DateFormatCaptionLong(const TFormatSettings& settings) {
    return utilsDateCaption(settings, true);
}

// Compares the whole word with exact case, which is why each grammatical form is listed in three
// spellings. Other words come back unchanged.
QString SpouseWord(const QString& word) {
    static const char* const pairs[][2] = {
        {"podatnik", "małżonek"},      {"Podatnik", "Małżonek"},      {"PODATNIK", "MAŁŻONEK"},
        {"podatnika", "małżonka"},     {"Podatnika", "Małżonka"},     {"PODATNIKA", "MAŁŻONKA"},
        {"podatnikowi", "małżonkowi"}, {"Podatnikowi", "Małżonkowi"}, {"PODATNIKOWI", "MAŁŻONKOWI"}};
    for (const auto& p : pairs)
        if (word == QString::fromUtf8(p[0])) return QString::fromUtf8(p[1]);
    return word;
}

// Turns "%Podatnika%" into "Małżonka" for kd_malzonka and into "Podatnika" for the other values of
// kogo.
QString ReplaceCaptionTags(const QString& text, TKogoData kogo, int num) {
    QString r = text;
    const QString tagStart = QStringLiteral("%podatnik");
    int guard = 0;
    // Each pass strips the percent signs from one tag, so that tag is not found again; the counter
    // caps the passes at 1000.
    while (guard++ < 1000) {
        const int p = int(r.toLower().indexOf(tagStart));
        if (p < 0) break;
        int end = int(r.indexOf(QLatin1Char('%'), p + tagStart.size()));
        // Without a closing '%' the tag runs to the end of the text, so "dane %podatnik" becomes
        // "dane podatnik".
        const QString tag = end < 0 ? r.mid(p) : r.mid(p, end - p + 1);
        QString word = QString(tag).remove(QLatin1Char('%'));
        if (kogo == kd_malzonka) word = SpouseWord(word);
        const int at = int(r.indexOf(tag, 0, Qt::CaseInsensitive));
        r.replace(at, tag.size(), word);
    }
    // A num of 0 or less leaves the [#] marker in the text.
    if (num > 0) r.replace(QStringLiteral("[#]"), QString::number(num));
    return r;
}

void NormalizePathText(QString& path) {
    path = TDataPath::NormalizePath(path);
}
QString NormalizePathTextDP(const QString& path) {
    TDataPath p(path);
    p.NormalizePath();
    return p.ToString();
}

QString HtmlToPlainText(const QString& html) {
    QString t = html;
    // Script and style blocks go first, together with their contents, which the general tag
    // removal below would leave in the text. The back reference makes the closing name match the
    // opening one.
    t.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption));
    // Line breaks and closing block tags must become newlines before the other tags are dropped,
    // or neighbouring paragraphs would run together.
    t.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
    t.replace(QRegularExpression(QStringLiteral("</(p|div|li|h[1-6]|tr)>"),
                                 QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Strips blanks around each newline but keeps the newline itself, so empty lines inside the
    // text survive.
    t.replace(QRegularExpression(QStringLiteral("[ \t\r]*\n[ \t\r]*")), QStringLiteral("\n"));
    t.replace(QRegularExpression(QStringLiteral("[ \t]+")), QStringLiteral(" "));
    struct Ent {
        const char* name;
        const char* text;
    };
    // Decoded after tag removal, so "&lt;b&gt;" survives as the visible text "<b>". "&amp;" has to
    // stay last: decoded first, it would turn "&amp;lt;" into "&lt;" and then into "<".
    static const Ent ents[] = {{"&nbsp;", "\xC2\xA0"}, {"&lt;", "<"},   {"&gt;", ">"}, {"&quot;", "\""},
                               {"&#39;", "'"},         {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& e : ents)
        t.replace(QLatin1String(e.name), QString::fromUtf8(e.text), Qt::CaseInsensitive);
    static const QRegularExpression num(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString out;
    int last = 0;
    auto it = num.globalMatch(t);
    while (it.hasNext()) {
        auto m = it.next();
        out += t.mid(last, m.capturedStart() - last);
        bool ok = false;
        // An x selects base 16, so "&#65;" and "&#x41;" both give "A". A number that does not
        // parse, is 0 or lies above U+10FFFF is left out of the result.
        uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        if (ok && code > 0 && code < 0x110000)
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        last = int(m.capturedEnd());
    }
    out += t.mid(last);
    return out.trimmed();
}

bool CheckPESEL(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 11) return false;
    static const int w[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    // isDigit() also accepts digits of other scripts, so the upper bound limits the text to ASCII.
    for (int i = 0; i < 11; ++i)
        if (!t[i].isDigit() || t[i].unicode() > '9') return false;
    for (int i = 0; i < 10; ++i)
        sum += w[i] * t[i].digitValue();
    // The outer % 10 covers sums that are multiples of ten: a sum of 101 requires a last digit of
    // 9, a sum of 100 gives 10 and so requires 0.
    return (10 - sum % 10) % 10 == t[10].digitValue();
}

bool CheckNIP(const QString& text) {
    QString t = text.trimmed();
    // 12 is ten digits and 15 is the dashed form, each with two characters in front; these are
    // dropped whatever they are.
    if (t.size() == 12 || t.size() == 15) t = t.mid(2);
    if (t.size() == 13) {
        // Accepts the groupings 3-3-2-2 (dashes at 3, 7, 10) and 3-2-2-3 (dashes at 3, 6, 9).
        const bool a = t[3] == QLatin1Char('-') && t[7] == QLatin1Char('-') && t[10] == QLatin1Char('-');
        const bool b = t[3] == QLatin1Char('-') && t[6] == QLatin1Char('-') && t[9] == QLatin1Char('-');
        if (!a && !b) return false;
        t.remove(QLatin1Char('-'));
    } else if (t.size() > 10) {
        return false;
    }
    // Catches short input and also a dashed text with more than three dashes, which is too short
    // once they are removed.
    if (t.size() != 10) return false;
    static const int w[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        if (t[i].unicode() < '0' || t[i].unicode() > '9') return false;
    for (int i = 0; i < 9; ++i)
        sum += w[i] * t[i].digitValue();
    // A weighted sum of 118 leaves 8 when divided by 11, so the tenth digit must be 8.
    return (sum % 11) % 10 == t[9].digitValue();
}

// Returns 0 for blank text, 3 for the shape CheckPESEL expects, 2 for one of the shapes of
// CheckNIP and 1 for anything else. No check digit is computed, and dashes are counted without
// regard to their position.
int RecognizeIdentifierKind(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    auto allDigits = [](const QString& s) {
        for (QChar c : s)
            if (c.unicode() < '0' || c.unicode() > '9') return false;
        return !s.isEmpty();
    };
    auto digitsAndDashes = [](const QString& s, int& dashes) {
        // Reset on each call, because the same counter is passed in for more than one attempt.
        dashes = 0;
        for (QChar c : s) {
            if (c == QLatin1Char('-'))
                ++dashes;
            else if (c.unicode() < '0' || c.unicode() > '9')
                return false;
        }
        return true;
    };
    if (t.size() == 11 && allDigits(t)) return 3;
    if (t.size() == 10 && allDigits(t)) return 2;
    int dashes = 0;
    if (t.size() == 13 && digitsAndDashes(t, dashes) && dashes == 3) return 2;
    // The scan must stand before the tests of dashes, since it sets the count they read.
    if ((t.size() == 12 || t.size() == 15) && digitsAndDashes(t.mid(2), dashes) &&
        ((t.size() == 12 && dashes == 0) || (t.size() == 15 && dashes == 3)))
        return 2;
    return 1;
}

QStringList& CmdLineParams() {
    // Filled once, on the first call, so the QCoreApplication object has to exist by then; later
    // calls return the same list with any changes made to it.
    static QStringList args = QCoreApplication::arguments();
    return args;
}

bool CmdLineSwitchExists(const QString& Name) {
    // std::as_const keeps the range loop from detaching the shared list.
    for (const QString& a : std::as_const(CmdLineParams())) {
        QString n = a.section(QLatin1Char('='), 0, 0);
        // Removes one leading sign only: "-name=1", "/name" and "name" all match "name", but
        // "--name" leaves "-name" and does not.
        if (n.startsWith(QLatin1Char('-')) || n.startsWith(QLatin1Char('/'))) n = n.mid(1);
        if (n.compare(Name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

} // namespace RycoPrep
