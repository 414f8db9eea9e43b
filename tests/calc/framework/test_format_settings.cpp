#include "base/format_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatSettings, FixedPolishAndLocale) {
    const TFormatSettings& c = CalcFormatSettings();
    EXPECT_EQ(c.DecimalSeparator, u',');
    EXPECT_EQ(c.ThousandSeparator, u' ');
    EXPECT_EQ(c.DateSeparator, u'-');
    EXPECT_EQ(c.ShortDateFormat, QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(c.CurrencyString, QStringLiteral("zł"));
    const TFormatSettings& l = LocaleFormatSettings();
    EXPECT_EQ(l.DecimalSeparator, u',');
    EXPECT_EQ(l.CurrencyString, QStringLiteral("zł"));
    EXPECT_EQ(l.DateSeparator, u'.');
    EXPECT_TRUE(l.ShortDateFormat.contains(u'.'));
}

TEST(FormatSettings, TryStrToFloat) {
    const TFormatSettings& fs = CalcFormatSettings();
    const struct {
        const char* Text;
        bool Ok;
        long double Value;
    } cases[] = {{"12,5", true, 12.5L}, {" -3,25 ", true, -3.25L}, {"+7", true, 7},
                 {"1e3", true, 1000},   {"2,5E-1", true, 0.25L},   {"5,", true, 5},
                 {",5", true, 0.5L},    {"12.5", false, 0},        {"1 234,5", false, 0},
                 {"", false, 0},        {",", false, 0},           {"1e", false, 0},
                 {"1,2,3", false, 0},   {"abc", false, 0},         {"1e99999", false, 0}};
    for (const auto& c : cases) {
        long double v = -1;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.Text), v, fs), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(v, c.Value) << c.Text;
        }
    }
    long double v = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("12.5"), v, TFormatSettings()));
    EXPECT_EQ(v, 12.5L);
}

TEST(FormatSettings, TryStrToCurrIsExact) {
    const TFormatSettings& fs = CalcFormatSettings();
    const struct {
        const char* Text;
        bool Ok;
        int64_t Raw;
    } cases[] = {{"1234,5678", true, 12345678},
                 {"0,1", true, 1000},
                 {"-1,23456", true, -12346},
                 {"0,00005", true, 0}, // ties to even
                 {"0,00015", true, 2},
                 {"0,000051", true, 1},
                 {"1e2", true, 1000000},
                 {"922337203685477,5807", true, INT64_MAX},
                 {"-922337203685477,5808", true, INT64_MIN},
                 {"922337203685477,5808", false, 0},
                 {"99999999999999999999", false, 0},
                 {"12.5", false, 0},
                 {"", false, 0}};
    for (const auto& c : cases) {
        Currency v = Currency::FromRaw(-7);
        EXPECT_EQ(TryStrToCurr(QString::fromUtf8(c.Text), v, fs), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(v.Raw, c.Raw) << c.Text;
        }
    }
}

TEST(FormatSettings, FloatToStrGeneral) {
    const TFormatSettings& fs = CalcFormatSettings();
    const std::pair<long double, const char*> cases[] = {{1550, "1550"},
                                                         {25, "25"},
                                                         {0.1L + 0.2L, "0,3"},
                                                         {-2.5L, "-2,5"},
                                                         {0, "0"},
                                                         {1e-6L, "1E-6"},
                                                         {0.00001L, "0,00001"},
                                                         {1.5e20L, "1,5E20"},
                                                         {123456789012345.0L, "123456789012345"}};
    for (auto [v, text] : cases)
        EXPECT_EQ(FloatToStr(v, fs), QString::fromUtf8(text));
}

TEST(FormatSettings, FormatFloat) {
    const TFormatSettings& fs = CalcFormatSettings();
    const struct {
        const char* Format;
        long double Value;
        const char* Text;
    } cases[] = {
        {"0.00", 2.345L, "2,35"}, // half away from zero on the decimal digits
        {"0.00", 1.005, "1,01"},  // a double just below 1.005 still counts as 1.005
        {"0.00", -2.345L, "-2,35"},
        {"0.00", -0.001L, "0,00"}, // no minus for a value that rounds to zero
        {"#,##0.00", 1234567.891L, "1 234 567,89"},
        {"#,##0", 999.6L, "1 000"},
        {"0.####", 12.5L, "12,5"},
        {"0.####", 12, "12"},
        {"0", 2.5L, "3"},
        {"000", 5, "005"},
        {"#", 0, ""},
        {"0.00' zł'", 3, "3,00 zł"},
        {"0.00;(0.00);\"zero\"", -5, "(5,00)"},
        {"0.00;(0.00);\"zero\"", 0.001L, "zero"},
        {"", 2.5L, "2,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.Format), c.Value, fs), QString::fromUtf8(c.Text))
            << c.Format;
}

TEST(FormatSettings, CurrToStrF) {
    const TFormatSettings& fs = CalcFormatSettings();
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(12345678), ffNumber, 2, fs), QStringLiteral("1 234,57"));
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(12345678), ffFixed, 2, fs), QStringLiteral("1234,57"));
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(12345678), ffCurrency, 2, fs), QStringLiteral("1 234,57 zł"));
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(-5000), ffFixed, 0, fs), QStringLiteral("-1"));
    EXPECT_EQ(CurrToStrF(Currency::FromRaw(-49), ffFixed, 2, fs), QStringLiteral("0,00"));
    EXPECT_EQ(CurrToStrF(Currency::Min(), ffNumber, 4, fs), QStringLiteral("-922 337 203 685 477,5808"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(12340000), fs), QStringLiteral("1234"));
    EXPECT_EQ(CurrToStr(Currency::FromRaw(12345), fs), QStringLiteral("1,2345"));
}

TEST(FormatSettings, Dates) {
    const TFormatSettings& c = CalcFormatSettings();
    const TFormatSettings& l = LocaleFormatSettings();
    QDate d;
    EXPECT_TRUE(TryStrToDate(QStringLiteral("05-03-2022"), d, c));
    EXPECT_EQ(d, QDate(2022, 3, 5));
    EXPECT_TRUE(TryStrToDate(QStringLiteral(" 5-3-2022 "), d, c));
    EXPECT_EQ(d, QDate(2022, 3, 5));
    EXPECT_EQ(DateToStr(d, c), QStringLiteral("05-03-2022"));
    EXPECT_TRUE(TryStrToDate(QStringLiteral("29-02-2024"), d, c));
    for (const char* bad : {"29-02-2022", "05.03.2022", "2022-03-05", "05-03-22", "5-3", "a5-03-2022", ""})
        EXPECT_FALSE(TryStrToDate(QString::fromUtf8(bad), d, c)) << bad;
    EXPECT_TRUE(TryStrToDate(QStringLiteral("05.03.2022"), d, l));
    EXPECT_EQ(d, QDate(2022, 3, 5));
    TFormatSettings ymd;
    ymd.ShortDateFormat = QStringLiteral("yyyy~MM~dd");
    ymd.DateSeparator = u'~';
    EXPECT_TRUE(TryStrToDate(QStringLiteral("2022~03~05"), d, ymd));
    EXPECT_EQ(d, QDate(2022, 3, 5));
    EXPECT_EQ(DateToStr(QDate(), c), QString());
}

} // namespace
