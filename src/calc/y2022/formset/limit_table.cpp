/*
 * Turns a kind number and a tax year into a limit, and that limit into display text. The lookup
 * first sets its outputs to "no value", then rejects unknown kinds, then tries the calculator's
 * fixed figures, the constant table and finally a few fallbacks. The text function runs the same
 * lookup and picks its formatting by the value kind it gets back. Nothing is kept between calls,
 * so the result depends on the arguments alone.
 */
#include "calc/y2022/formset/limit_table.h"

#include "base/exception.h"
#include "base/format_settings.h"

#include <QDate>
#include <limits>

namespace limit_table_detail {

// One row: a kind, an inclusive span of years and the value for that span. Whole-number storage
// keeps amounts such as 2002.05 exact, as 20020500.
struct TEntry {
    uint8_t Kind;
    int16_t YearFrom;
    int16_t YearTo;
    int64_t Value; // scaled by 10,000
    uint8_t ValueKind;
};

// The second argument counts grosze and is not a decimal fraction: Zl(3, 9) is 3.09 (30900), while
// Zl(7, 50) is 7.50 (75000). Rates and plain numbers use the same scale, so Zl(17) stands for 17.
constexpr int64_t Zl(int64_t zloty, int64_t grosze = 0) {
    return zloty * 10000 + grosze * 100;
}
// Day numbers get the amounts' scale so that dividing by 10,000 restores any entry. Day(45048)
// comes back as 45048 days after 1899-12-30, which is 2023-05-02.
constexpr int64_t Day(int64_t day) {
    return day * 10000;
}

// Ranges are inclusive; a kind is looked up in the order below and the first range holding the year wins.
constexpr TEntry kTable[] = {
    // 1: last day for filing the scale-rate return, by the tax year
    {1, 2014, 2014, Day(42124), lvkData},
    {1, 2015, 2015, Day(42492), lvkData},
    {1, 2016, 2016, Day(42857), lvkData},
    {1, 2017, 2017, Day(43220), lvkData},
    {1, 2018, 2018, Day(43585), lvkData},
    {1, 2019, 2019, Day(43951), lvkData},
    {1, 2020, 2020, Day(44316), lvkData},
    {1, 2021, 2021, Day(44683), lvkData},
    {1, 2022, 2022, Day(45048), lvkData},
    {2, 2014, 2018, Zl(1335), lvkKwota},
    {2, 2019, 2022, Zl(3000), lvkKwota},
    {3, 2014, 2018, Zl(2002, 5), lvkKwota},
    {3, 2019, 2022, Zl(4500), lvkKwota},
    {4, 2014, 2014, Zl(4495, 20), lvkKwota},
    {4, 2015, 2015, Zl(4713, 60), lvkKwota},
    {4, 2016, 2016, Zl(4866, 60), lvkKwota},
    {4, 2017, 2017, Zl(5115, 60), lvkKwota},
    {4, 2018, 2018, Zl(5331, 60), lvkKwota},
    {4, 2019, 2019, Zl(5718), lvkKwota},
    {4, 2020, 2020, Zl(6272, 40), lvkKwota},
    {4, 2021, 2021, Zl(6310, 80), lvkKwota},
    {4, 2022, 2022, Zl(7106, 40), lvkKwota},
    {5, 2021, 2021, Zl(9466, 20), lvkKwota},
    {5, 2022, 2022, Zl(10659, 60), lvkKwota},
    // 6: by the year of the housing investment
    {6, 2002, 2007, Zl(189000), lvkKwota},
    {6, 2008, 2008, Zl(212870), lvkKwota},
    {6, 2009, 2009, Zl(243460), lvkKwota},
    {6, 2010, 2010, Zl(264810), lvkKwota},
    {6, 2011, 2020, Zl(325990), lvkKwota},
    {6, 2021, 2021, Zl(349090), lvkKwota},
    {6, 2022, 2022, Zl(374290), lvkKwota},
    {7, 2014, 2021, Zl(85528), lvkKwota},
    {7, 2022, 2022, Zl(120000), lvkKwota},
    {8, 2014, 2018, Zl(2502, 56), lvkKwota},
    {8, 2020, 2022, Zl(5400), lvkKwota},
    {9, 2014, 2018, Zl(1668, 72), lvkKwota},
    {9, 2020, 2022, Zl(3600), lvkKwota},
    {10, 2014, 2018, Zl(2002, 5), lvkKwota},
    {10, 2020, 2022, Zl(4500), lvkKwota},
    {11, 2014, 2018, Zl(1335), lvkKwota},
    {11, 2020, 2022, Zl(3000), lvkKwota},
    {12, 2014, 2022, Zl(100), lvkKwota},
    {13, 2014, 2022, Zl(2280), lvkKwota},
    {14, 2014, 2022, Zl(2280), lvkKwota},
    {15, 2014, 2022, Zl(2280), lvkKwota},
    {16, 2014, 2022, Zl(2280), lvkKwota},
    {17, 2014, 2022, Zl(760), lvkKwota},
    {18, 2014, 2022, Zl(112000), lvkKwota},
    {19, 2014, 2022, Zl(56000), lvkKwota},
    {20, 2014, 2022, Zl(92, 67), lvkKwota},
    {21, 2014, 2022, Zl(166, 67), lvkKwota},
    {22, 2014, 2022, Zl(225), lvkKwota},
    {23, 2020, 2021, Zl(17), lvkLiczba},
    {23, 2022, 2022, Zl(12), lvkLiczba},
    {24, 2014, 2022, Zl(32), lvkLiczba},
    {25, 2014, 2021, Zl(85528), lvkKwota},
    {25, 2022, 2022, Zl(120000), lvkKwota},
    {27, 2022, 2022, Zl(10800), lvkKwota},
    {28, 2009, 2016, Zl(3091), lvkKwota},
    {28, 2017, 2017, Zl(6600), lvkKwota},
    {28, 2018, 2021, Zl(8000), lvkKwota},
    {29, 2014, 2021, Zl(7, 75), lvkLiczba},
    {29, 2022, 2022, Zl(9), lvkLiczba},
    {30, 2014, 2018, Zl(9120), lvkKwota},
    {30, 2019, 2022, Zl(16061, 28), lvkKwota},
    {31, 2014, 2018, Zl(111, 25), lvkKwota},
    {31, 2020, 2022, Zl(250), lvkKwota},
    {32, 2014, 2018, Zl(139, 6), lvkKwota},
    {32, 2020, 2022, Zl(300), lvkKwota},
    {33, 2019, 2022, Zl(250), lvkKwota},
    {34, 2014, 2022, Zl(3000), lvkKwota},
    {35, 2011, 2022, Zl(3800), lvkKwota},
    {40, 2022, 2022, Zl(3600), lvkKwota},
    {47, 2014, 2022, Zl(3, 9), lvkKwota},
    {48, 2014, 2022, Zl(5, 56), lvkKwota},
    {49, 2017, std::numeric_limits<int16_t>::max(), Zl(7, 50), lvkKwota},
    {50, 2014, 2022, Zl(1112, 4), lvkKwota},
    {51, 2014, 2022, Zl(2000, 4), lvkKwota},
    {52, 2014, 2022, Zl(2700), lvkKwota},
    {53, 2019, 2022, Zl(16061, 28), lvkKwota},
    {54, 2014, 2022, Zl(100000), lvkKwota},
    {55, 2014, 2022, Zl(100000), lvkKwota},
    {56, 2019, 2022, Zl(53000), lvkKwota},
    {57, 2019, 2022, Zl(85528), lvkKwota},
    {58, 2022, 2022, Zl(85528), lvkKwota},
    {59, 2022, 2022, Zl(85528), lvkKwota},
    {60, 2022, 2022, Zl(85528), lvkKwota},
    {61, 2022, 2022, Zl(85528), lvkKwota},
    {62, 2022, 2022, Zl(500), lvkLiczba},
    {63, 2022, 2022, Zl(250000), lvkLiczba},
    {64, 2022, 2022, Zl(500000), lvkLiczba},
    {65, 2019, 2022, Zl(1000000), lvkKwota},
    {66, 2019, 2022, Zl(33), lvkLiczba},
    {67, 2021, 2022, Zl(1360), lvkLiczba},
    {68, 2022, 2022, Zl(1000000), lvkKwota},
    {69, 2022, 2022, Zl(8700), lvkKwota},
    {70, 2022, 2022, Zl(2500), lvkKwota},
    {71, 2022, 2022, Zl(1000), lvkKwota},
    {72, 2022, 2022, Zl(2000), lvkKwota},
};

// Kinds whose single value is given for every year, marked as having no value outside its range.
bool SingleValueKind(uint8_t pKind) {
    // Kind 23 has two rows, so the fallback below gives the earlier one in the table, 17, and not
    // the 12 of 2022.
    return pKind == 23 || pKind == 27 || pKind == 40;
}

} // namespace limit_table_detail

void LimitPodatkowyTabela(uint8_t pKind, int pYear, int64_t& pValue, uint8_t& pValueKind, QString& pFormat,
                          bool pKalkulatorHPN) {
    using namespace limit_table_detail;
    // The outputs are reset before the kind is checked, so a caller that catches the exception
    // finds "no value" and not leftovers from an earlier call.
    pFormat.clear();
    pValueKind = lvkBrak;
    // This maximum stays in place when neither the table nor a fallback supplies a value, for
    // example for kind 8 in 2019. Callers have to test pValueKind before using the number.
    pValue = std::numeric_limits<int64_t>::max();
    // Passing this test does not mean the kind has rows: 26, 36 to 39 and 41 to 46 are accepted
    // and end as lvkBrak.
    if (pKind == 0 || pKind > kLimitPodatkowyMaxKind)
        throw ERycoError(QStringLiteral("Nierozpoznany rodzaj limitu"));
    bool found = false;
    // The middle-class relief calculator recomputes its copy with the rates before the relief.
    if (pKalkulatorHPN && (pKind == 23 || pKind == 27 || pKind == 40)) {
        // Setting found skips both the table and the fallbacks. The table would otherwise give 12,
        // 10,800 and 3,600 for 2022.
        pValue = pKind == 23 ? Zl(17) : pKind == 27 ? Zl(15300) : Zl(5100);
        pValueKind = pKind == 23 ? lvkLiczba : lvkKwota;
        found = true;
    }
    for (const TEntry& e : kTable) {
        if (found) break;
        // Both ends of the span count. Kind 4 in 2020 skips the earlier rows of that kind and
        // stops at 62724000, which is 6272.40.
        if (e.Kind != pKind || pYear < e.YearFrom || pYear > e.YearTo) continue;
        pValue = e.Value;
        pValueKind = e.ValueKind;
        found = true;
        break;
    }
    // The fallbacks fill in pValue only and leave pValueKind at lvkBrak. Kind 27 in 2019 thus
    // returns the number 10,800, yet its text is still "<BRAK LIMITU>".
    if (!found) {
        if (pKind == 6) {
            pValue = 0;
        } else if (SingleValueKind(pKind)) {
            for (const TEntry& e : kTable)
                if (e.Kind == pKind) {
                    pValue = e.Value;
                    break;
                }
        }
    }
    // The remainder shows whether there are grosze: 25025600 leaves 5600 and gets "0.00", while
    // 13350000 leaves 0 and gets "0".
    pFormat = (pValue % 10000 != 0) ? QStringLiteral("0.00") : QStringLiteral("0");
}

QString LimitPodatkowyTekst(uint8_t pKind, int pYear, bool pKalkulatorHPN) {
    int64_t value = 0;
    uint8_t valueKind = 0;
    QString format;
    LimitPodatkowyTabela(pKind, pYear, value, valueKind, format, pKalkulatorHPN);
    // The value kind decides, not the value, because a missing limit may still carry a number from
    // the fallbacks or the preset maximum.
    switch (valueKind) {
    case lvkBrak:
        return QStringLiteral("<BRAK LIMITU>");
    case lvkData:
        return DateToStr(QDate(1899, 12, 30).addDays(value / 10000), CalcFormatSettings());
    default:
        // Numbers and amounts both end here; the format chosen by the lookup decides whether
        // decimals appear.
        return FormatFloat(format, static_cast<long double>(value) / 10000.0L, CalcFormatSettings());
    }
}
