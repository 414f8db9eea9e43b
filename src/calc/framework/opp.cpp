/*
 * Turns a delimited text table into lines, indexes them by KRS number and answers lookups from one
 * shared list. load() settles the line breaks, finds the header and its columns, then maps numbers
 * to line positions; a lookup splits the matching line again into the current record, from which
 * the name and place are read. The shared list is created on demand under oppMutex. A lookup
 * changes that list's current record, so the C entry point holds the mutex until both texts are
 * copied.
 */
#include "calc/framework/opp.h"

#include <QMutex>
#include <cstring>
#include <memory>

namespace opp_impl {

// Commas and unquoted spaces separate items; quotes are respected and removed.
QStringList splitOppLine(const QString& line) {
    QStringList items;
    QString cur;
    bool inQuotes = false, had = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c == u'"') {
                // A doubled quote inside a quoted field stands for one quote character: "A ""B"""
                // is read as A "B".
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
            had = true;
        } else if (c == u',' || c == u' ') {
            // An empty item counts when a comma ends it or when it was quoted, while extra spaces
            // add none: A,,B gives three items, but A and B parted by two spaces give two.
            if (!cur.isEmpty() || had || c == u',') items << cur;
            cur.clear();
            had = false;
        } else {
            cur += c;
            had = true;
        }
    }
    // Nothing is added after a trailing comma, so "A," gives one item and a record may be shorter
    // than the header; field() allows for that.
    if (!cur.isEmpty() || had) items << cur;
    return items;
}

// A lone CR or LF (a break inside a quoted name) is dropped; a pair of break bytes is a line end.
QByteArray normaliseBreaks(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (!isBreak(c)) {
            out += c;
            continue;
        }
        if (i + 1 < in.size() && isBreak(in[i + 1])) {
            out += '\n';
            ++i;
        }
        // a single break byte joins the two pieces
    }
    return out;
}

QByteArray normaliseBreaksLf(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    bool inQuotes = false;
    for (const char c : in) {
        // A doubled quote flips the flag twice, so the state after it is right without special
        // handling.
        if (c == '"') inQuotes = !inQuotes;
        if (c == '\r') continue;
        if (c == '\n' && inQuotes) continue;
        out += c;
    }
    return out;
}

std::unique_ptr<TBazaKRS> oppShared;
QMutex oppMutex;

// The copy is allocated with new[] and must go back through FreeOPPText. One extra unit holds the
// terminating zero: a text of 3 units takes 4.
char16_t* dupText(const QString& s) {
    auto* p = new char16_t[static_cast<size_t>(s.size()) + 1];
    std::memcpy(p, s.utf16(), static_cast<size_t>(s.size()) * sizeof(char16_t));
    p[s.size()] = 0;
    return p;
}

} // namespace opp_impl

using namespace opp_impl;

TBazaKRS::TBazaKRS(const TResourceModule* module) {
    QByteArray bytes;
    if (LoadResourceToStream(u"WYKAZ_OPP"_qs, bytes, module)) load(bytes);
}

TBazaKRS TBazaKRS::FromBytes(const QByteArray& bytes) {
    TBazaKRS b{Empty{}};
    b.load(bytes);
    return b;
}

void TBazaKRS::load(const QByteArray& bytes) {
    // A file with LF-only line ends has single break bytes between records, so there a
    // break ends a line unless it stands inside a quoted field.
    const bool crlf = bytes.contains("\r\n");
    QString text = QString::fromUtf8(crlf ? normaliseBreaks(bytes) : normaliseBreaksLf(bytes));
    // A mark left here would become part of the first header cell, and that column would not be
    // found by name.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    FList = text.split(u'\n');
    if (FList.size() < 2) return;
    int header = -1;
    // Lines above the header are passed over: the first line with a KRS column is taken as the
    // header. A name or place column that is absent stays at -1, which field() reads as an empty
    // text.
    for (int l = 0; l < FList.size() && header < 0; ++l) {
        const QStringList items = splitOppLine(FList[l].toUpper());
        int k = static_cast<int>(items.indexOf(u"NR KRS"_qs));
        if (k < 0) k = static_cast<int>(items.indexOf(u"KRS"_qs));
        if (k < 0) continue;
        header = l;
        iKRS = k;
        iNazwa = static_cast<int>(items.indexOf(u"NAZWA OPP"_qs));
        iMiejscowosc = static_cast<int>(items.indexOf(u"MIEJSCOWOSC"_qs));
        if (iMiejscowosc < 0) iMiejscowosc = static_cast<int>(items.indexOf(u"MIEJSCOWOŚĆ"_qs));
    }
    // Without a header the index stays empty, so OrganisationCount() is 0 although Count() still
    // counts the lines.
    if (header < 0) return;
    for (int l = header + 1; l < FList.size(); ++l) {
        const QStringList items = splitOppLine(FList[l]);
        if (iKRS >= items.size()) continue;
        QString krs = items[iKRS];
        // Restores leading zeros: 12345 is indexed as 0000012345. Texts of ten or more characters
        // are kept as they are.
        if (krs.size() < 10) krs = krs.rightJustified(10, u'0');
        FSortKRS.insert(krs.toUpper(), l);
    }
}

// The number is not padded here, so the caller passes it with its leading zeros. If it is listed
// twice, the later line is found. On a miss the previously selected record stays current, so test
// the result before reading Nazwa() or Miejscowosc().
bool TBazaKRS::FindOPP(const QString& krs) {
    auto it = FSortKRS.constFind(krs.toUpper());
    if (it == FSortKRS.constEnd()) return false;
    SetCurrentIndex(it.value());
    return true;
}

// The index counts lines of the text, header included. One out of range is stored but gives an
// empty record.
void TBazaKRS::SetCurrentIndex(int index) {
    FCurrentIndex = index;
    FCurrentRecord = (index >= 0 && index < FList.size()) ? splitOppLine(FList[index]) : QStringList();
}

QString TBazaKRS::field(int column) const {
    return (column >= 0 && column < FCurrentRecord.size()) ? FCurrentRecord[column] : QString();
}

// The module matters only for the call that creates the list; later calls return the existing one
// until FreeBazaKRS() drops it.
TBazaKRS& GetBazaKRS(const TResourceModule* module) {
    QMutexLocker lock(&oppMutex);
    if (!oppShared) {
        try {
            oppShared = std::make_unique<TBazaKRS>(module);
        } catch (...) {
            // A failed load leaves an empty list in place, so callers get a usable reference and
            // later calls do not try to load again.
            oppShared.reset(new TBazaKRS(TBazaKRS::FromBytes({})));
        }
    }
    return *oppShared;
}

bool WykazOPPWczytany() {
    // GetBazaKRS() locks the same non-recursive mutex, so it has to return before the lock below
    // is taken; the other order would deadlock.
    TBazaKRS& baza = GetBazaKRS();
    QMutexLocker lock(&oppMutex);
    return baza.OrganisationCount() > 0;
}

void FreeBazaKRS() {
    QMutexLocker lock(&oppMutex);
    oppShared.reset();
}

// Exceptions end here as false, because they must not cross the C interface.
extern "C" bool FindOPP(const char16_t* krs, char16_t** nazwa, char16_t** miejscowosc) {
    try {
        if (nazwa) *nazwa = nullptr;
        if (miejscowosc) *miejscowosc = nullptr;
        if (!krs) return false;
        TBazaKRS& baza = GetBazaKRS();
        QMutexLocker lock(&oppMutex);
        if (!baza.FindOPP(QString::fromUtf16(krs))) return false;
        if (nazwa) *nazwa = dupText(baza.Nazwa());
        if (miejscowosc) *miejscowosc = dupText(baza.Miejscowosc());
        return true;
    } catch (...) {
        return false;
    }
}

extern "C" void FreeOPPText(char16_t* text) {
    delete[] text;
}
