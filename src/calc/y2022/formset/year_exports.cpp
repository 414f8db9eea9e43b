/*
 * Wraps the limit table and the year settings in C functions that exchange plain numbers, pointers
 * and UTF-16 buffers. The named functions first turn the name into a kind, then share Value and
 * Text with the Ex variants. Those two helpers do the lookup and turn an exception into NaN or -1.
 * The named functions need a try block of their own because the name lookup runs outside the
 * helpers.
 */
#include "calc/y2022/formset/year_exports.h"

#include "calc/framework/limit_names.h"
#include "calc/y2022/formset/limit_table.h"
#include "calc/y2022/formset/pit_global_settings.h"

#include <QDate>
#include <QString>
#include <cstring>
#include <limits>

namespace year_exports_detail {

// A null name becomes an empty one; any other must end with a zero, since fromUtf16 gets no
// length.
QString NameText(const char16_t* pName) {
    return pName ? QString::fromUtf16(pName) : QString();
}

// Writes as much of the text as fits, always terminated when there is room for the zero.
int PutText(char16_t* pBuffer, int pSize, const QString& pText) {
    if (pBuffer && pSize > 0) {
        // With pSize 4 and the text "abcdef", n is 3: "abc" and the zero are written and 6 is
        // returned.
        const int n = std::min<int>(pText.size(), pSize - 1);
        if (n > 0) std::memcpy(pBuffer, pText.utf16(), size_t(n) * sizeof(char16_t));
        pBuffer[n] = 0;
    }
    return static_cast<int>(pText.size());
}

long double Value(uint8_t pKind, int pYear) {
    try {
        int64_t value = 0;
        uint8_t valueKind = 0;
        QString format;
        LimitPodatkowyTabela(pKind, pYear, value, valueKind, format);
        // The table holds ten-thousandths: 12345600 comes out as 1234.56.
        return static_cast<long double>(value) / 10000.0L;
    } catch (...) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
}

int Text(char16_t* pBuffer, int pSize, int pKind, int pYear) {
    // Emptied first, so that the early returns below leave a terminated text behind.
    PutText(pBuffer, pSize, QString());
    // Kind 0 gives an empty text of length 0, not an error.
    if (pKind == 0) return 0;
    try {
        // Tested while still an int: narrowed first, 300 would become kind 44.
        if (pKind < 0 || pKind > kLimitPodatkowyMaxKind) return -1;
        return PutText(pBuffer, pSize, LimitPodatkowyTekst(static_cast<uint8_t>(pKind), pYear));
    } catch (...) {
        PutText(pBuffer, pSize, QString());
        return -1;
    }
}

double DayNumber(const QDate& pDate) {
    // 1900-01-01 gives 2.0.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(pDate));
}

} // namespace year_exports_detail

extern "C" {

int GetRokPodatkowy() {
    return kRokPodatkowy;
}

bool SetCzyKomunikatPrzekazanieDlaOPP(bool Value) {
    SetDomyslnieCzyKomunikatPrzekazanieDlaOPP(Value);
    return Value;
}

void GetOkresRozliczen(double* Start, double* End) {
    QDate start, end;
    OkresRozliczen(start, end);
    // Either pointer may be null when the caller wants only one of the dates.
    if (Start) *Start = year_exports_detail::DayNumber(start);
    if (End) *End = year_exports_detail::DayNumber(end);
}

long double LimitPodatkowy(const char16_t* Name, int Year) {
    try {
        const int kind = LimitPodatkowyKind(year_exports_detail::NameText(Name));
        return year_exports_detail::Value(static_cast<uint8_t>(kind), Year);
    } catch (...) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
}

long double LimitPodatkowyEx(uint8_t Kind, int Year) {
    return year_exports_detail::Value(Kind, Year);
}

int LimitPodatkowyAsText(char16_t* Text, int TextSize, const char16_t* Name, int Year) {
    try {
        const int kind = LimitPodatkowyKind(year_exports_detail::NameText(Name));
        return year_exports_detail::Text(Text, TextSize, kind, Year);
    } catch (...) {
        year_exports_detail::PutText(Text, TextSize, QString());
        return -1;
    }
}

int LimitPodatkowyAsTextEx(char16_t* Text, int TextSize, uint8_t Kind, int Year) {
    return year_exports_detail::Text(Text, TextSize, Kind, Year);
}
}
