/*
 * Turns the CSV text of the version list into records, sorts them newest first and removes those
 * outside the filter. Version texts become one 64-bit number, and sorting and filtering both
 * compare these numbers. The text and the filter limits have to be set before the list is
 * processed, because processing rebuilds the records from the text. The sort order is one atomic
 * setting shared by all lists of the process.
 */
#include "services/ver_list.h"

#include "base/exception.h"

#include <QDate>
#include <QLoggingCategory>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <cstdint>

Q_LOGGING_CATEGORY(lcVerList, "ryco.services.verlist")

namespace ver_list {
// Holds the enum as an int; SortType and SetSortType do the casts.
std::atomic<int> gSortType{static_cast<int>(TSortType::stVersion)};

// One part of a version text: a signed 32-bit integer, decimal or hexadecimal ($ or 0x), leading blanks and
// a sign allowed, nothing after the digits.
std::optional<qint32> ParseIntPart(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A lone sign or prefix such as "-" or "$" leaves no digits and is refused.
    const QStringView digits = text.mid(i);
    if (digits.isEmpty()) return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        // QChar::isDigit also accepts digits of other scripts, hence the extra test for ASCII. The
        // -1 marks a character that is no digit in this base.
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                      : base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f'
                          ? c.toLower().unicode() - 'a' + 10
                          : -1;
        if (d < 0 || d >= base) return std::nullopt;
        value = value * base + d;
        // Checked after each digit, so the value stays within 32 bits before the next
        // multiplication and the 64-bit type cannot overflow, however long the text is.
        if (value > 0xFFFFFFFFLL) return std::nullopt;
    }
    if (base == 10) {
        // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
        if (negative ? value > 0x80000000LL : value > 0x7FFFFFFFLL) return std::nullopt;
        return static_cast<qint32>(negative ? -value : value);
    }
    // Hexadecimal may use the full 32 bits; the sign then applies to that 32-bit value, negated in a wider
    // type: what leaves the 32-bit range ("-$80000000") is refused.
    const qint64 v = static_cast<qint32>(static_cast<quint32>(value));
    // "$FFFFFFFF" is -1 as a 32-bit value, so "-$FFFFFFFF" gives 1.
    const qint64 signedValue = negative ? -v : v;
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<qint32>(signedValue);
}

// The upper half (parts one and two) is compared as signed, the lower half as unsigned. A first
// part of 32768 or more therefore sorts below 0, while a third part of 40000 is above 30000.
// Subtracting the numbers would not keep this order.
int CompareNumbers(quint64 a, quint64 b) {
    const qint32 ah = static_cast<qint32>(a >> 32), bh = static_cast<qint32>(b >> 32);
    if (ah != bh) return ah < bh ? -1 : 1;
    const quint32 al = static_cast<quint32>(a), bl = static_cast<quint32>(b);
    if (al != bl) return al < bl ? -1 : 1;
    return 0;
}

// The code -2 is also below zero, so a caller that tests only for "less than" takes an unreadable
// text for a lower version.
int CompareListVersions(const QString& a, const QString& b, bool dropPrefix) {
    const auto va = ParseVersionText(a, dropPrefix);
    if (!va) return -2;
    const auto vb = ParseVersionText(b, dropPrefix);
    if (!vb) return -2;
    return CompareNumbers(*va, *vb);
}
} // namespace ver_list

std::optional<quint64> ParseVersionText(const QString& text, bool dropPrefix) {
    QStringView rest(text);
    if (dropPrefix && rest.startsWith(u"V_")) rest = rest.mid(2);
    if (rest.isEmpty()) return std::nullopt;
    quint64 result = 0;
    for (int part = 0; part < 4 && !rest.isEmpty(); ++part) {
        const qsizetype dot = rest.indexOf(u'.');
        const QStringView piece = dot < 0 ? rest : rest.left(dot);
        const auto value = ver_list::ParseIntPart(piece);
        if (!value) return std::nullopt;
        result |= static_cast<quint64>(static_cast<quint16>(*value)) << (48 - 16 * part);
        rest = dot < 0 ? QStringView() : rest.mid(dot + 1);
    }
    return result;
}

int CompareVersions(const QString& a, const QString& b) {
    return ver_list::CompareListVersions(a, b, true);
}

void TFiltr::Clear() {
    FromVersion.clear();
    ToVersion.clear();
    FromDate.clear();
    ToDate.clear();
}

// Creating a list sets the order of the whole process back to version order, so date order has to
// be chosen after the last list was made.
TListVersions::TListVersions() : FFiltr(std::make_unique<TFiltr>()) {
    ver_list::gSortType = static_cast<int>(TSortType::stVersion);
}

TListVersions::~TListVersions() = default;

TSortType TListVersions::SortType() {
    return static_cast<TSortType>(ver_list::gSortType.load());
}
void TListVersions::SetSortType(TSortType value) {
    ver_list::gSortType = static_cast<int>(value);
}

// Returns a copy, which stays valid when Filtruj later rebuilds the records.
TRecordVersion TListVersions::item(int index) const {
    if (index < 0 || index >= Count())
        throw ERycoError(QStringLiteral("Indeks listy wersji poza zakresem (%1).").arg(index));
    return FItems[static_cast<size_t>(index)];
}

// A line with n commas outside quotation marks gives n + 1 fields, so an empty line gives one
// empty field. Quotation marks may open inside a field: a"b,c"d is the single field ab,cd. An
// unclosed mark takes the rest of the line into its field.
QStringList SplitVersionCsvLine(const QString& line) {
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    current += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    fields << current;
    return fields;
}

std::optional<TRecordVersion> ParseVersionLine(const QString& line) {
    const QStringList f = SplitVersionCsvLine(line);
    auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
    TRecordVersion r;
    r.wersja = field(0);
    r.url = field(1);
    r.opis = field(2);
    static const QString kOldPrefix = QStringLiteral("05.06.2013 - wersja 1.1.1.0 - ");
    const qsizetype at = r.opis.indexOf(kOldPrefix);
    if (at >= 0) r.opis.remove(at, kOldPrefix.size());
    bool ok = false;
    // The number packs a DOS date in the upper 16 bits and a DOS time in the lower. For 1120232389
    // the halves are 17093 and 25541: year 33 + 1980, month 6, day 5, and 12:30:10, as seconds are
    // counted in twos. Zero gives month 0 and is refused.
    const quint32 packed = static_cast<quint32>(field(3).toInt(&ok));
    const quint32 hi = ok ? packed >> 16 : 0, lo = ok ? packed & 0xFFFF : 0;
    const QDate date((hi >> 9) + 1980, (hi >> 5) & 15, hi & 31);
    const QTime time(lo >> 11, (lo >> 5) & 63, (lo & 31) * 2);
    if (!ok || !date.isValid() || !time.isValid()) return std::nullopt;
    // The time is only checked, not kept. Year-first text with fixed widths sorts like the date,
    // which the sort and the filter rely on.
    r.data = date.toString(QStringLiteral("yyyy-MM-dd"));
    r.AppName = field(4);
    return r;
}

// With an empty text the earlier records stay as they are; otherwise they are always rebuilt, so a
// changed filter never works on an already filtered list.
void TListVersions::Filtruj() {
    if (FText.isEmpty()) return;
    FItems.clear();
    const QStringList lines = FText.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r')) line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty()) break; // the line break that ends the text opens no row
        if (line.startsWith(QStringLiteral("wersja,plik,opis,data"))) continue;
        auto rec = ParseVersionLine(line);
        if (!rec) {
            qCWarning(lcVerList).noquote() << "Pominięto wiersz listy wersji bez poprawnej daty:" << (i + 1);
            continue;
        }
        FItems.push_back(std::move(*rec));
    }

    // Newest first. Unreadable versions go after all readable ones, in their present order, so the order is
    // a strict weak one whatever the list holds.
    if (SortType() == TSortType::stVersion) {
        struct Keyed {
            std::optional<quint64> key;
            TRecordVersion rec;
        };
        // Each version is parsed once, before sorting. The braces evaluate left to right, so the
        // key is taken before the record is moved away. A leading "V_" is not dropped here, so
        // such a record sorts among the unreadable ones.
        std::vector<Keyed> keyed;
        keyed.reserve(FItems.size());
        for (auto& r : FItems)
            keyed.push_back({ParseVersionText(r.wersja, false), std::move(r)});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.key.has_value() != b.key.has_value()) return a.key.has_value();
            return a.key && ver_list::CompareNumbers(*a.key, *b.key) > 0;
        });
        FItems.clear();
        for (auto& k : keyed)
            FItems.push_back(std::move(k.rec));
    } else {
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const TRecordVersion& a, const TRecordVersion& b) { return a.data > b.data; });
    }

    const TFiltr& f = *FFiltr;
    const bool hasFrom = !f.FromVersion.isEmpty(), hasTo = !f.ToVersion.isEmpty();
    const bool hasFromDate = !f.FromDate.isEmpty(), hasToDate = !f.ToDate.isEmpty();
    // Runs from the end so that an erase does not shift the records still to be checked.
    for (int i = Count() - 1; i >= 0; --i) {
        const TRecordVersion& r = FItems[static_cast<size_t>(i)];
        bool remove = false;
        // The lower version limit is exclusive and the upper one inclusive: from 1.0 to 2.0 keeps
        // 2.0 but not 1.0. An unreadable version compares as -2, so it is removed whenever a lower
        // limit is set and kept when only an upper one is.
        if (hasFrom && hasTo) {
            remove =
                CompareVersions(r.wersja, f.FromVersion) <= 0 || CompareVersions(r.wersja, f.ToVersion) > 0;
        } else if (hasFrom) {
            remove = CompareVersions(r.wersja, f.FromVersion) != 1;
        } else if (hasTo) {
            remove = CompareVersions(r.wersja, f.ToVersion) > 0;
        }
        // Both date limits are exclusive and compared as text, so they must be written as
        // yyyy-mm-dd like the records.
        if (!remove) {
            if (hasFromDate && hasToDate)
                remove = r.data <= f.FromDate || r.data >= f.ToDate;
            else if (hasFromDate)
                remove = r.data <= f.FromDate;
            else if (hasToDate)
                remove = r.data >= f.ToDate;
        }
        if (remove) FItems.erase(FItems.begin() + i);
    }
}
