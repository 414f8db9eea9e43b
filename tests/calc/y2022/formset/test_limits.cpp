/*
 * Pins down the 2022 limit table and checks that the ways to read it agree: the table function
 * with its output arguments, the text function, the settings object, and the exports that fill a
 * char16_t buffer or return a long double. Amounts travel as integers scaled by 10,000, with the
 * largest int64_t standing for "no limit", and a separate value kind says how to read them.
 * Unknown kinds raise an exception inside the library but come out of the exports as NaN, an empty
 * text or a return code. The last test changes a process-wide default and has to put it back.
 */
#include "base/exception.h"
#include "calc/framework/limit_names.h"
#include "calc/y2022/formset/limit_table.h"
#include "calc/y2022/formset/pit_global_settings.h"
#include "calc/y2022/formset/year_exports.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cmath>
#include <limits>

namespace {

struct Row {
    int kind;
    // The date in kind 1 uses the same scale: day 45048 counted from 30 December 1899 is 2 May
    // 2023, stored as 450480000.
    int64_t raw; // scaled by 10,000
    // In k2022, 3 marks the date, 2 an amount that may have a fraction, 1 a whole number, and 0
    // goes with kMax.
    int valueKind;
    // Decimals appear with a comma and two digits, or not at all: 71064000 is 7106.4 and reads
    // "7106,40", while 30000000 reads "3000".
    const char16_t* text;
};

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The whole 2022 table.
const Row k2022[] = {
    {1, 45048LL * 10000, 3, u"02-05-2023"},
    {2, 30000000, 2, u"3000"},
    {3, 45000000, 2, u"4500"},
    {4, 71064000, 2, u"7106,40"},
    {5, 106596000, 2, u"10659,60"},
    {6, 3742900000, 2, u"374290"},
    {7, 1200000000, 2, u"120000"},
    {8, 54000000, 2, u"5400"},
    {9, 36000000, 2, u"3600"},
    {10, 45000000, 2, u"4500"},
    {11, 30000000, 2, u"3000"},
    {12, 1000000, 2, u"100"},
    {13, 22800000, 2, u"2280"},
    {14, 22800000, 2, u"2280"},
    {15, 22800000, 2, u"2280"},
    {16, 22800000, 2, u"2280"},
    {17, 7600000, 2, u"760"},
    {18, 1120000000, 2, u"112000"},
    {19, 560000000, 2, u"56000"},
    {20, 926700, 2, u"92,67"},
    {21, 1666700, 2, u"166,67"},
    {22, 2250000, 2, u"225"},
    {23, 120000, 1, u"12"},
    {24, 320000, 1, u"32"},
    {25, 1200000000, 2, u"120000"},
    {26, kMax, 0, u"<BRAK LIMITU>"},
    {27, 108000000, 2, u"10800"},
    {28, kMax, 0, u"<BRAK LIMITU>"},
    {29, 90000, 1, u"9"},
    {30, 160612800, 2, u"16061,28"},
    {31, 2500000, 2, u"250"},
    {32, 3000000, 2, u"300"},
    {33, 2500000, 2, u"250"},
    {34, 30000000, 2, u"3000"},
    {35, 38000000, 2, u"3800"},
    {36, kMax, 0, u"<BRAK LIMITU>"},
    {37, kMax, 0, u"<BRAK LIMITU>"},
    {38, kMax, 0, u"<BRAK LIMITU>"},
    {39, kMax, 0, u"<BRAK LIMITU>"},
    {40, 36000000, 2, u"3600"},
    {41, kMax, 0, u"<BRAK LIMITU>"},
    {42, kMax, 0, u"<BRAK LIMITU>"},
    {43, kMax, 0, u"<BRAK LIMITU>"},
    {44, kMax, 0, u"<BRAK LIMITU>"},
    {45, kMax, 0, u"<BRAK LIMITU>"},
    {46, kMax, 0, u"<BRAK LIMITU>"},
    {47, 30900, 2, u"3,09"},
    {48, 55600, 2, u"5,56"},
    {49, 75000, 2, u"7,50"},
    {50, 11120400, 2, u"1112,04"},
    {51, 20000400, 2, u"2000,04"},
    {52, 27000000, 2, u"2700"},
    {53, 160612800, 2, u"16061,28"},
    {54, 1000000000, 2, u"100000"},
    {55, 1000000000, 2, u"100000"},
    {56, 530000000, 2, u"53000"},
    {57, 855280000, 2, u"85528"},
    {58, 855280000, 2, u"85528"},
    {59, 855280000, 2, u"85528"},
    {60, 855280000, 2, u"85528"},
    {61, 855280000, 2, u"85528"},
    {62, 5000000, 1, u"500"},
    {63, 2500000000, 1, u"250000"},
    {64, 5000000000, 1, u"500000"},
    {65, 10000000000, 2, u"1000000"},
    {66, 330000, 1, u"33"},
    {67, 13600000, 1, u"1360"},
    {68, 10000000000, 2, u"1000000"},
    {69, 87000000, 2, u"8700"},
    {70, 25000000, 2, u"2500"},
    {71, 10000000, 2, u"1000"},
    {72, 20000000, 2, u"2000"},
};

// Wraps a buffer-filling export so that its text can be compared as a QString. The buffer starts
// uninitialised and fromUtf16 reads up to the terminator, so fn has to write one even when it
// reports failure.
QString AsText(int (*fn)(char16_t*, int, uint8_t, int), uint8_t kind, int year, int* result = nullptr) {
    char16_t buf[64];
    const int r = fn(buf, 64, kind, year);
    if (result) *result = r;
    return QString::fromUtf16(buf);
}

} // namespace

TEST(LimitTable, Every2022EntryWithItsKindFormatAndText) {
    // Stops at once if a row is dropped, since the loop would simply check fewer kinds and still
    // pass.
    ASSERT_EQ(std::size(k2022), 72u);
    TPITGlobalSettings settings(nullptr);
    for (const Row& r : k2022) {
        SCOPED_TRACE(r.kind);
        int64_t value = 0;
        // 99 occurs in no row, so a lookup that leaves the output untouched fails the comparison
        // below.
        uint8_t valueKind = 99;
        QString format;
        LimitPodatkowyTabela(uint8_t(r.kind), 2022, value, valueKind, format);
        EXPECT_EQ(value, r.raw);
        EXPECT_EQ(valueKind, r.valueKind);
        // The format depends on the fraction alone. kMax % 10000 is 5807, so entries without a
        // limit are expected to carry "0.00" as well, although their text is a fixed phrase.
        EXPECT_EQ(format, r.raw % 10000 ? QStringLiteral("0.00") : QStringLiteral("0"));
        EXPECT_EQ(LimitPodatkowyTekst(uint8_t(r.kind), 2022), QString::fromUtf16(r.text));
        EXPECT_EQ(settings.LimitPodatkowy(r.kind, 2022).Raw, r.raw);
        EXPECT_EQ(settings.LimitPodatkowyAsText(r.kind, 2022), QString::fromUtf16(r.text));
    }
}

TEST(LimitTable, YearsOutsideTheTable) {
    int64_t value = 0;
    uint8_t valueKind = 0;
    QString format;
    // Housing investment limit by the investment year.
    const std::pair<int, int64_t> kind6[] = {{2001, 0},      {2002, 189000}, {2007, 189000}, {2008, 212870},
                                             {2009, 243460}, {2010, 264810}, {2011, 325990}, {2015, 325990},
                                             {2020, 325990}, {2021, 349090}, {2023, 0}};
    // The amounts change in steps: 2011, 2015 and 2020 share 325990, and the years just outside,
    // 2001 and 2023, give 0 and not kMax.
    for (auto [year, zloty] : kind6) {
        SCOPED_TRACE(year);
        LimitPodatkowyTabela(6, year, value, valueKind, format);
        EXPECT_EQ(value, zloty * 10000);
    }
    // Single-value kinds keep their value, marked as no value, outside their range.
    for (int kind : {23, 27, 40}) {
        LimitPodatkowyTabela(uint8_t(kind), 1990, value, valueKind, format);
        EXPECT_EQ(valueKind, 0);
        // The number alone looks like a real limit here, so a caller has to test the value kind
        // before using it.
        EXPECT_NE(value, kMax);
    }
    // Kind 49 is still a full value in 2030, equal to its 2022 row.
    LimitPodatkowyTabela(49, 2030, value, valueKind, format);
    EXPECT_EQ(value, 75000);
    EXPECT_EQ(valueKind, 2);
    // Kind 54 behaves differently from 23, 27 and 40: one year after 2022 its 100000 gives way to
    // kMax.
    LimitPodatkowyTabela(54, 2023, value, valueKind, format);
    EXPECT_EQ(valueKind, 0);
    EXPECT_EQ(value, kMax);
}

TEST(LimitTable, ReliefCalculatorCopyTakesTheRatesBeforeTheRelief) {
    struct Case {
        int Kind;
        int Year;
        int64_t Normal, Copy;
    };
    // In 2022 three kinds differ: 12 against 17, 10800 against 15300 and 3600 against 5100. In
    // 2021 kind 23 is 17 for both, and kinds 24 and 25 show that the switch leaves other limits
    // alone.
    const Case cases[] = {{23, 2022, 120000, 170000},     {27, 2022, 108000000, 153000000},
                          {40, 2022, 36000000, 51000000}, {23, 2021, 170000, 170000},
                          {24, 2022, 320000, 320000},     {25, 2022, 1200000000, 1200000000}};
    TPITGlobalSettings normal(nullptr), copy(nullptr);
    // The switch belongs to one settings object, so the normal one beside it must keep its values.
    copy.SetMirror_Kalkulator_HPN(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(normal.LimitPodatkowy(c.Kind, c.Year).Raw, c.Normal);
        EXPECT_EQ(copy.LimitPodatkowy(c.Kind, c.Year).Raw, c.Copy);
    }
    EXPECT_EQ(copy.LimitPodatkowyAsText(40, 2022), QStringLiteral("5100"));
    EXPECT_EQ(normal.LimitPodatkowyAsText(40, 2022), QStringLiteral("3600"));
}

TEST(LimitTable, UnknownKindRaises) {
    int64_t value = 0;
    uint8_t valueKind = 0;
    QString format;
    // These are the neighbours of the valid range 1 to 72 and the largest value a byte can hold.
    for (uint8_t kind : {uint8_t(0), uint8_t(73), uint8_t(255)}) {
        try {
            LimitPodatkowyTabela(kind, 2022, value, valueKind, format);
            FAIL() << int(kind);
        } catch (const ERycoError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Nierozpoznany rodzaj limitu"));
        }
    }
    TPITGlobalSettings settings(nullptr);
    // The range check has to come before any narrowing to uint8_t: 300 would become 44, a valid
    // kind, and return a limit instead of raising.
    EXPECT_THROW(settings.LimitPodatkowy(300, 2022), ERycoError);
    EXPECT_THROW(settings.LimitPodatkowyAsText(-1, 2022), ERycoError);
}

TEST(YearExports, ValuesByNameAndKind) {
    EXPECT_EQ(GetRokPodatkowy(), 2022);
    EXPECT_EQ(LimitPodatkowy(u"limitrocznynajemryczalt", 2022), 100000.0L);
    // The comparison is exact. Where long double is wider than double, a conversion that passes
    // through double would give a slightly different 92.67 and fail.
    EXPECT_EQ(LimitPodatkowyEx(20, 2022), 92.67L);
    // NaN differs from itself, so these results need isnan and cannot be compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(LimitPodatkowy(u"NieMaTakiegoLimitu", 2022)));
    EXPECT_TRUE(std::isnan(LimitPodatkowy(nullptr, 2022)));
    EXPECT_TRUE(std::isnan(LimitPodatkowyEx(73, 2022)));
    EXPECT_TRUE(std::isnan(LimitPodatkowyEx(0, 2022)));
}

TEST(YearExports, TextsByNameAndKind) {
    int r = 0;
    EXPECT_EQ(AsText(LimitPodatkowyAsTextEx, 54, 2022, &r), QStringLiteral("100000"));
    // The result is the text length without the terminator: "100000" gives 6.
    EXPECT_EQ(r, 6);
    EXPECT_EQ(AsText(LimitPodatkowyAsTextEx, 26, 2022), QStringLiteral("<BRAK LIMITU>"));
    EXPECT_EQ(AsText(LimitPodatkowyAsTextEx, 0, 2022, &r), QString());
    EXPECT_EQ(r, 0);
    EXPECT_EQ(AsText(LimitPodatkowyAsTextEx, 73, 2022, &r), QString());
    // Kind 0 and kind 73 both leave an empty text, but the first returns 0 and the second -1.
    EXPECT_EQ(r, -1);

    // Filled with x so that a call which writes no text or no terminator shows up in the
    // comparison.
    char16_t buf[16] = u"xxxxxxxxxxxxxxx";
    EXPECT_EQ(LimitPodatkowyAsText(buf, 16, u"LIMITMIESIECZNYNAPIERWSZEIDRUGIEDZIECKO", 2022), 5);
    EXPECT_EQ(QString::fromUtf16(buf), QStringLiteral("92,67"));
    // The buffer still holds "92,67" from the call before, so the empty text proves that an
    // unknown name clears it.
    EXPECT_EQ(LimitPodatkowyAsText(buf, 16, u"Nieznany", 2022), 0);
    EXPECT_EQ(QString::fromUtf16(buf), QString());
    // A short buffer gets a cut, terminated text and the full length.
    EXPECT_EQ(LimitPodatkowyAsTextEx(buf, 4, 54, 2022), 6);
    EXPECT_EQ(QString::fromUtf16(buf), QStringLiteral("100"));
    // A null buffer of size 0 asks for the length alone; a caller adds one for the terminator.
    EXPECT_EQ(LimitPodatkowyAsTextEx(nullptr, 0, 54, 2022), 6);
}

TEST(YearExports, FilingPeriodEndsOnTheFirstWorkingDayAfterApril) {
    double start = 0, end = 0;
    GetOkresRozliczen(&start, &end);
    // Dates leave the export as day numbers from 30 December 1899; the end is the same day as kind
    // 1 in the table.
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(start)), QDate(2023, 1, 1));
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(end)), QDate(2023, 5, 2));
    // Either output may be omitted; this passes if the call returns without crashing.
    GetOkresRozliczen(nullptr, nullptr);
}

TEST(YearExports, OppMessageSwitchIsADefaultForNewSettlements) {
    TPITGlobalSettings before(nullptr);
    EXPECT_TRUE(before.CzyKomunikatPrzekazanieDlaOPP());
    // The setter returns the value just set, not the previous one, which was true here.
    EXPECT_FALSE(SetCzyKomunikatPrzekazanieDlaOPP(false));
    TPITGlobalSettings after(nullptr);
    EXPECT_FALSE(after.CzyKomunikatPrzekazanieDlaOPP());
    EXPECT_TRUE(before.CzyKomunikatPrzekazanieDlaOPP()); // an open settlement keeps its own switch
    // Restores the process-wide default; without this, settings created by later tests would start
    // with the switch off.
    EXPECT_TRUE(SetCzyKomunikatPrzekazanieDlaOPP(true));
}
