#include "base/format_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/text_values.h"
#include "kit/amount_texts.h"

#include <cmath>

#include <gtest/gtest.h>

namespace test_text_values {

TEST(TextValues, NumberTextHelpers) {
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("1 234.50")), QStringLiteral("1234,50"));
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("1\u00A0234,50")), QStringLiteral("1234,50"));
    EXPECT_EQ(NormalizeNumberText(QStringLiteral("1.234,50")), QStringLiteral("1,234,50"));
    EXPECT_EQ(EvaluateNumberExpression(QString()), QString());
    EXPECT_EQ(EvaluateNumberExpression(QStringLiteral("100 + 23,5")), QStringLiteral("123,5"));
    EXPECT_EQ(EvaluateNumberExpression(QStringLiteral("12,5")), QStringLiteral("12,5"));
    EXPECT_EQ(EvaluateNumberExpression(QStringLiteral("-5")), QStringLiteral("-5"));
    EXPECT_EQ(EvaluateNumberExpression(QStringLiteral("2+")), QStringLiteral("2+"));
    EXPECT_EQ(DecimalSeparatorToComma(QStringLiteral("1.5")), QStringLiteral("1,5"));
}

TEST(TextValues, DatesByTheProgramFormat) {
    struct {
        const char* text;
        QDate date;
    } const cases[] = {
        {"01-02-2022", QDate(2022, 2, 1)},
        {"1-2-2022", QDate(2022, 2, 1)},
        {"01022022", QDate(2022, 2, 1)},
        {"1.2.2022", QDate()},  // eight characters, six digits: retried as 12-20-22
        {"1.02.2022", QDate()}, // nine characters: not retried
        {"31-02-2022", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        QDate d;
        EXPECT_EQ(TryTextToDate(QString::fromUtf8(c.text), d), c.date.isValid()) << c.text;
        if (c.date.isValid()) {
            EXPECT_EQ(d, c.date) << c.text;
        }
    }
    EXPECT_EQ(DateToText(QDate(2022, 2, 1)), QStringLiteral("01-02-2022"));
}

TEST(TextValues, TypedAmountsAreEvaluatedAndRoundedAsTheBoxKeepsThem) {
    struct {
        const char* typed;
        double value; // NAN: not an amount
    } const cases[] = {
        {"100+23,5", 123.5},     {"100/3", 33.33},  {"(100+20)", 120}, {"-5", -5},   {"1 234,50 zł", 1234.5},
        {"1 234.50 ZŁ", 1234.5}, {"12,345", 12.35}, {"1.234,50", NAN}, {"abc", NAN}, {"2+", NAN},
    };
    for (const auto& c : cases) {
        Currency v;
        const bool ok =
            TryReadAmountText(QString::fromUtf8(c.typed), QStringLiteral("0.00"), rtNearest, 0.01, v);
        EXPECT_EQ(ok, !std::isnan(c.value)) << c.typed;
        if (ok) {
            EXPECT_EQ(v, Currency::FromDouble(c.value)) << c.typed;
        }
    }
    // Without the box's format the typed digits stay as they are.
    Currency v;
    ASSERT_TRUE(TryReadAmountText(QStringLiteral("12,345 zł"), v));
    EXPECT_EQ(v, Currency::FromDouble(12.345));
    EXPECT_EQ(RemoveCurrencyText(QStringLiteral("5 ZŁ")), QStringLiteral("5"));
}

// A blank inside the digits groups thousands only as the program writes them, and the currency stands only
// at the end: any other blank or "zł" inside makes the text no amount for every reader of typed amounts,
// where dropping it read another sum. Blanks, tabs and the currency around the amount are no part of it.
TEST(TextValues, ABlankOrTheCurrencyInsideTheDigitsIsNoAmount) {
    struct {
        const char* typed;
        double value; // NAN: not an amount
        bool sum;     // an expression: the plain reader takes none
    } const cases[] = {
        {"5 zł 50", NAN, false},
        {"10 Zł000", NAN, false},
        {"85. 000", NAN, false},
        {"50.55 0", NAN, false},
        {"12 3", NAN, false},
        {"12\t50", NAN, false},
        {"1 234 ,50", NAN, false},
        {"zł 12", NAN, false},
        {"1 234 567,50", 1234567.5, false},
        {"99 999 999 999 999", 99999999999999, false},
        {"1\u00A0234,50 zł", 1234.5, false},
        {"12,50 zł", 12.5, false},
        {"12,50zł", 12.5, false},
        {"12,50\t", 12.5, false},
        {" 12.50 ", 12.5, false},
        {"100 + 23,5", 123.5, true},
        {"1 000 - 5", 995, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.typed);
        Currency v;
        EXPECT_EQ(TryReadAmountText(text, QStringLiteral("0.00"), rtNearest, 0.01, v), !std::isnan(c.value))
            << c.typed;
        if (!std::isnan(c.value)) {
            EXPECT_EQ(v, Currency::FromDouble(c.value)) << c.typed;
        }
        EXPECT_EQ(TryReadAmountText(text, v), !std::isnan(c.value)) << c.typed;
        EXPECT_EQ(TryReadPlainAmountText(text, v), !std::isnan(c.value) && !c.sum) << c.typed;
    }
}

// A box's rounding of a typed amount keeps every digit of the money range: 14 digits with grosze have more
// than a float text holds.
TEST(TextValues, AFourteenDigitAmountKeepsItsGroszInTheBoxsRounding) {
    struct {
        const char* typed;
        const char* format;
        uint8_t round;
        double step;
        int64_t raw;
    } const cases[] = {
        {"12345678901234,56", "0.00", rtNearest, 0.01, 123456789012345600},
        {"12345678901234,565", "0.00", rtNearest, 0.01, 123456789012345700},
        {"-12345678901234,565", "0.00", rtNearest, 0.01, -123456789012345700},
        {"12345678901234,56", "0", rtDown, 1, 123456789012340000},
        {"12345678901234,56", "0", rtNearest, 1, 123456789012350000},
        {"12345678901234,56", "# ##0.00", rtNearest, 0.01, 123456789012345600},
        {"(12345678901234,56)", "0.00", rtNearest, 0.01, -123456789012345600},
        {"(123456789012345,67)", "0.00", rtNearest, 0.01, -1234567890123456700},
        {"12,345", "0.00", rtNearest, 0.01, 123500},
        {"12,344", "0.00", rtUp, 0.01, 123500},
    };
    for (const auto& c : cases) {
        Currency v;
        ASSERT_TRUE(TryReadAmountText(QString::fromLatin1(c.typed), QString::fromLatin1(c.format), c.round,
                                      c.step, v))
            << c.typed << " " << c.format;
        EXPECT_EQ(v.Raw, c.raw) << c.typed << " " << c.format;
    }
}

TEST(TextValues, PlainAmountsTakeNoSums) {
    struct {
        const char* typed;
        double value; // NAN: not an amount
    } const cases[] = {
        {"1 234,50", 1234.5}, {"1\u00A0234.5", 1234.5}, {"  7 ", 7}, {"2+3", NAN}, {"1,2,3", NAN}, {"", NAN},
    };
    for (const auto& c : cases) {
        Currency v;
        EXPECT_EQ(TryReadPlainAmountText(QString::fromUtf8(c.typed), v), !std::isnan(c.value)) << c.typed;
        if (!std::isnan(c.value)) {
            EXPECT_EQ(v, Currency::FromDouble(c.value)) << c.typed;
        }
        double d = 0;
        EXPECT_EQ(TryReadPlainNumberText(QString::fromUtf8(c.typed), d), !std::isnan(c.value)) << c.typed;
    }
}

// Every reader of the unit against the one table: typed, plain, for a box of two decimals, and stored in the
// program's or a file's own notation.
TEST(TextValues, EveryAmountReaderReadsTheOneTable) {
    TFormatSettings dot = CalcFormatSettings();
    dot.DecimalSeparator = u'.';
    for (const amount_texts::TAmountText& c : amount_texts::AmountTexts) {
        const QString text = QString::fromUtf8(c.Text);
        const auto expect = [&](const char* reader, bool read, const Currency& v, double want) {
            EXPECT_EQ(read, !std::isnan(want)) << reader << " \"" << c.Text << "\"";
            if (read && !std::isnan(want)) {
                EXPECT_EQ(v, Currency::FromDouble(want)) << reader << " \"" << c.Text << "\"";
            }
        };
        Currency v;
        expect("plain", TryReadPlainAmountText(text, v), v, c.Typed);
        v = Currency();
        expect("typed", TryReadAmountText(text, v), v, c.Typed);
        v = Currency();
        expect("box", TryReadAmountText(text, QStringLiteral("0.00"), rtNearest, 0.01, v), v, c.Typed);
        v = Currency();
        QString evaluated;
        const bool asTyped = ReadTypedAmountText(text, QStringLiteral("# ##0.00"), v, evaluated);
        expect("box text", asTyped, v, std::isnan(c.Typed) ? NAN : c.Stored);
        v = Currency();
        expect("stored", TryReadStoredAmountText(text, v), v, c.Stored);
        v = Currency();
        expect("stored, comma", TryReadStoredAmountText(text, CalcFormatSettings(), v), v, c.Stored);
        v = Currency();
        expect("stored, point", TryReadStoredAmountText(text, dot, v), v, c.Dot);
    }
}

// A box that keeps whole zloty: an amount in the program's format is a value; anything else the text the
// typing evaluates to, in the format when it is a number.
TEST(TextValues, TypedAmountForABoxOfAnOutputFormat) {
    struct {
        const char* typed;
        bool value;
        const char* text;
    } const cases[] = {
        {"12,50", true, ""}, {"1 234,50", false, "1235"}, {"2+3", false, "5"}, {"2+*", false, "2+*"}};
    for (const auto& c : cases) {
        Currency v;
        QString t;
        EXPECT_EQ(ReadTypedAmountText(QString::fromUtf8(c.typed), QStringLiteral("0"), v, t), c.value)
            << c.typed;
        EXPECT_EQ(t, QString::fromUtf8(c.text)) << c.typed;
    }
}

// The stored files' dates do not follow a date format the program was given.
TEST(TextValues, StoredDatesKeepTheirOwnFormat) {
    SetCalcDateFormat(u'.', QStringLiteral("yyyy.MM.dd"));
    QDate d;
    EXPECT_TRUE(TryReadStoredDateText(QStringLiteral("1-2-2022"), d));
    EXPECT_EQ(d, QDate(2022, 2, 1));
    EXPECT_EQ(StoredDateText(d), QStringLiteral("01-02-2022"));
    EXPECT_FALSE(TryReadStoredDateText(QStringLiteral("2022.02.01"), d));
    EXPECT_FALSE(TryReadStoredDateText(QStringLiteral("29-02-2022"), d));
    SetCalcDateFormat(u'-', QStringLiteral("dd-MM-yyyy"));
}

TEST(TextValues, NumbersWholeNumbersAndYesNo) {
    long double f = 0;
    EXPECT_TRUE(TryReadNumberText(QStringLiteral("1 234.5"), f));
    EXPECT_EQ(f, 1234.5L);
    EXPECT_TRUE(TryReadNumberText(QStringLiteral("2*3,5"), f));
    EXPECT_EQ(f, 7.0L);
    EXPECT_FALSE(TryReadNumberText(QStringLiteral("x"), f));
    int i = 0;
    EXPECT_TRUE(TryReadWholeNumberText(QStringLiteral("1 2"), i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(TryReadWholeNumberText(QStringLiteral("1,5"), i));
    struct {
        const char* text;
        int value; // -1: not a yes/no
    } const flags[] = {{"-1", 1}, {"1", 1},   {"True", 1}, {" false ", 0},
                       {"0", 0},  {"0.5", 1}, {"0,0", 0},  {"tak", -1}};
    for (const auto& c : flags) {
        bool b = false;
        EXPECT_EQ(TryReadYesNoText(QString::fromUtf8(c.text), b), c.value >= 0) << c.text;
        if (c.value >= 0) {
            EXPECT_EQ(b, c.value == 1) << c.text;
        }
    }
}

} // namespace test_text_values
