#include "calc/framework/formula_parser.h"
#include "calc/framework/money.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

static void PrintTo(const TTarkoLIBValue& v, std::ostream* os) {
    static const char* kinds[] = {"empty", "int", "float", "text", "bool"};
    *os << kinds[v.Kind] << ':' << v.Int << '/' << static_cast<double>(v.Float) << '/' << v.Text.toStdString()
        << '/' << v.Bool;
}

namespace {

using V = TTarkoLIBValue;

TTarkoLIBValues Eval(const QString& formula, QChar decimal = u'.', QChar thousands = QChar()) {
    TTarkoLIBFormulaParse p;
    p.SetInternalDecimalSeparator(decimal);
    p.SetInternalThousandSeparator(thousands);
    p.SetFormula(formula);
    EXPECT_EQ(p.ErrorCode(), fpe_none) << formula.toStdString() << ": " << p.ErrorText().toStdString();
    return p.Results();
}

TEST(FormulaParser, OperatorsBracketsAndSigns) {
    const struct {
        const char* Formula;
        TTarkoLIBValues Results;
    } cases[] = {
        {"2*3", {V::FromInt(6)}},
        {"7/2", {V::FromFloat(3.5L)}},
        {"6:3", {V::FromFloat(2)}},
        {"1+2*3", {V::FromInt(7)}},
        {"(1+2)*3", {V::FromInt(9)}},
        {"[1+2]*{3}-1", {V::FromInt(8)}},
        {"10-4-3", {V::FromInt(3)}},
        {"2.5*2", {V::FromFloat(5)}},
        {"5--3", {V::FromInt(8)}},
        {"2*-3", {V::FromInt(-6)}},
        {"2*+-+3", {V::FromInt(-6)}},
        {"-5+2", {V::FromInt(-3)}},
        {"--5", {V::FromInt(5)}},
        {"-(2+3)", {V::FromInt(-5)}},
        {" 1 +\t2 ", {V::FromInt(3)}},
        {"\u201E3+1", {V::FromInt(4)}},
        {"1;)", {V::FromInt(1)}}, // the first ";" ends the expression
        {"(1;2+3)", {V::FromInt(1), V::FromInt(5)}},
        {"9223372036854775807+1", {V::FromFloat(9223372036854775808.0L)}}, // no wrap-around
        {"1<2", {V::FromBool(true)}},
        {"2>3", {V::FromBool(false)}},
        {"1=1.0", {V::FromBool(true)}},
        {"\"a\"<\"b\"", {V::FromBool(true)}},
        {"1+1=2", {V::FromBool(true)}},
        {"\"ab\"+\"cd\"", {V::FromText(QStringLiteral("abcd"))}},
        {"\"a\"\"b\"", {V::FromText(QStringLiteral("a\"b"))}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(QString::fromUtf8(c.Formula)), c.Results) << c.Formula;
}

TEST(FormulaParser, Functions) {
    EXPECT_EQ(Eval(QStringLiteral("sqrt(16;9)")), (TTarkoLIBValues{V::FromFloat(4), V::FromFloat(3)}));
    EXPECT_EQ(Eval(QStringLiteral("SQRT(16)*2")), TTarkoLIBValues{V::FromFloat(8)});
    EXPECT_EQ(Eval(QStringLiteral("sqr(3)")), TTarkoLIBValues{V::FromInt(9)});
    EXPECT_EQ(Eval(QStringLiteral("sqr(1.5)+sqr(2)")), TTarkoLIBValues{V::FromFloat(6.25L)});
    EXPECT_EQ(Eval(QStringLiteral("-sqrt(4)")), TTarkoLIBValues{V::FromFloat(-2)});
    EXPECT_EQ(Eval(QStringLiteral("sqrt ( 4 )")), TTarkoLIBValues{V::FromFloat(2)});
    ASSERT_TRUE(CreateFormulaFunction(QStringLiteral("Sqr")));
    EXPECT_EQ(CreateFormulaFunction(QStringLiteral("Sqr"))->Name(), QStringLiteral("sqr"));
    EXPECT_FALSE(CreateFormulaFunction(QStringLiteral("log")));
}

struct ErrorCase {
    const char* Formula;
    TTarkoLIBFormulaParseError Code;
    int Pos;
    const char* Text;
};

TEST(FormulaParser, ErrorsWithCodeTextAndPosition) {
    const ErrorCase cases[] = {
        {"7:0", fpe_divideByZero, 2, "Wystąpiło dzielenie przez zero."},
        {"1/(2-2)", fpe_divideByZero, 2, "Wystąpiło dzielenie przez zero."},
        {"\"ab\"*2", fpe_WrongType, 1, "Składnik \"ab\" jest niewłaściwego typu - oczekiwano liczby."},
        {"2*-\"ab\"", fpe_WrongType, 3, "Składnik \"ab\" jest niewłaściwego typu - oczekiwano liczby."},
        {"-\"ab\"", fpe_WrongTypes, 1, "Wystąpiły różne typy składników."}, // 0 - "ab"
        {"\"ab\"+1", fpe_WrongTypes, 5, "Wystąpiły różne typy składników."},
        {"1<\"a\"", fpe_WrongTypes, 2, "Wystąpiły różne typy składników."},
        {"1<2<3", fpe_WrongTypes, 4, "Wystąpiły różne typy składników."},
        {"*2", fpe_WrongPlaceMark, 1, "Znak \"*\" jest na niewłaściwym miejscu"},
        {"2*", fpe_WrongPlaceMark, 2, "Znak \"*\" jest na niewłaściwym miejscu"},
        {"2**3", fpe_WrongPlaceMark, 3, "Znak \"*\" jest na niewłaściwym miejscu"},
        {"(1+)", fpe_WrongPlaceMark, 3, "Znak \"+\" jest na niewłaściwym miejscu"},
        {"1+2)", fpe_UnexpectedChar, 4, "Wystąpił nieoczekiwany znak \")\"."},
        {"[1+2)", fpe_UnexpectedChar, 5, "Wystąpił nieoczekiwany znak \")\"."},
        {"2(3)", fpe_UnexpectedChar, 2, "Wystąpił nieoczekiwany znak \"(\"."},
        {"1 000", fpe_FloatError, 1, "Zbyt duża liczba \"1 000\"."},
        {"99999999999999999999", fpe_FloatError, 1, "Zbyt duża liczba \"99999999999999999999\"."},
        {"\"ab\"-\"cd\"", fpe_SubtractText, 5, "Tekstów nie można odejmować."},
        {"1+sqrt(-1)", fpe_MathFunctionErr, 3, "Błąd obliczeń w \"sqrt(-1)\"."},
        {"(1+2", fpe_bracketInExpectedEndOff, 5, "Nie wystąpił oczekiwany znak \")\"."},
        {"{[1]", fpe_bracketInExpectedEndOff, 5, "Nie wystąpił oczekiwany znak \"}\"."},
        {"\"abc", fpe_bracketInExpectedEndOff, 5, "Nie wystąpił oczekiwany znak \"\"\"."},
        {"1.2.3", fpe_TooManyDecimalSeparators, 1, "W liczbie 1.2.3 wpisano zbyt dużo znaków dziesiętnych."},
        {"sqrt(4;\"x\")", fpe_WrongTypeOfParameters, 1,
         "Parametr \"x\" funkcji \"sqrt\" jest niewłaściwego typu."},
        {"x+1", fpe_unknownSymbol, 1, "Wystąpił nieznany symbol \"x\"."},
        {"2x", fpe_unknownSymbol, 2, "Wystąpił nieznany symbol \"x\"."},
        {"1+ab cd", fpe_unknownSymbol, 3, "Wystąpił nieznany symbol \"ab cd\"."},
    };
    for (const ErrorCase& c : cases) {
        TTarkoLIBFormulaParse p;
        p.SetInternalDecimalSeparator(u'.');
        p.SetInternalThousandSeparator(QChar());
        p.SetFormula(QString::fromUtf8(c.Formula));
        EXPECT_EQ(p.ErrorCode(), c.Code) << c.Formula;
        EXPECT_EQ(p.ErrorPos(), c.Pos) << c.Formula;
        EXPECT_EQ(p.ErrorText(), QString::fromUtf8(c.Text)) << c.Formula;
        EXPECT_TRUE(p.Results().isEmpty()) << c.Formula;
        EXPECT_EQ(p.ResultValue(), 0) << c.Formula;
    }
}

TEST(FormulaParser, DeepBracketsAreRefusedNotOverflowed) {
    TTarkoLIBFormulaParse p;
    p.SetInternalDecimalSeparator(u'.');
    p.SetFormula(QString(100, u'(') + u'1' + QString(100, u')'));
    EXPECT_EQ(p.ResultValue(), 1);
    p.SetFormula(QString(100000, u'(') + u'1');
    EXPECT_EQ(p.ErrorCode(), fpe_UnexpectedChar);
    EXPECT_EQ(p.ErrorPos(), 201);
}

TEST(FormulaParser, SeparatorsOfTheReader) {
    EXPECT_EQ(Eval(QStringLiteral("12,5*2"), u','), TTarkoLIBValues{V::FromFloat(25)});
    EXPECT_EQ(Eval(QStringLiteral("1.234,5*2"), u',', u'.'), TTarkoLIBValues{V::FromFloat(2469)});
    EXPECT_EQ(Eval(QStringLiteral("1.234+1"), u',', u'.'), TTarkoLIBValues{V::FromInt(1235)});
    TTarkoLIBFormulaParse p;
    p.SetInternalDecimalSeparator(u',');
    p.SetInternalThousandSeparator(u'.');
    p.SetFormula(QStringLiteral("1,2,3"));
    EXPECT_EQ(p.ErrorCode(), fpe_TooManyDecimalSeparators);
    EXPECT_EQ(p.ErrorText(), QStringLiteral("W liczbie 1,2,3 wpisano zbyt dużo znaków dziesiętnych."));
    p.SetFormula(QStringLiteral("2+.500"));
    EXPECT_EQ(p.ErrorCode(), fpe_ThousandSeparatorInWrongPlace);
    EXPECT_EQ(p.ErrorPos(), 3);
    EXPECT_EQ(p.ErrorText(),
              QStringLiteral("W tekście .500 znak separatora tysięcy jest na niewłaściwym miejscu."));
    // a fresh parser carries placeholders that no typed text holds
    TTarkoLIBFormulaParse fresh;
    EXPECT_EQ(fresh.InternalDecimalSeparator(), QChar(0x00AE));
    EXPECT_EQ(fresh.InternalThousandSeparator(), QChar(0x00A0));
    EXPECT_EQ(fresh.UserDecimalSeparator(), u',');
}

TEST(FormulaParser, HostNamesComeBeforeFunctions) {
    TTarkoLIBFormulaParse p;
    p.SetInternalDecimalSeparator(u'.');
    QStringList asked;
    p.SetOnGetValue([&](TTarkoLIBFormulaParse* sender, const QString& phrase, const TTarkoLIBValues& params,
                        TTarkoLIBValue& value, bool& handled) {
        EXPECT_EQ(sender, &p);
        asked << phrase;
        handled = phrase == QStringLiteral("kwota") || phrase == QStringLiteral("sqrt");
        if (phrase == QStringLiteral("kwota")) value = V::FromInt(5);
        if (phrase == QStringLiteral("sqrt")) value = V::FromInt(static_cast<int64_t>(params.size()));
    });
    p.SetFormula(QStringLiteral("kwota*2+sqrt(1;2;3)+sqr(2)"));
    EXPECT_EQ(p.Results(), TTarkoLIBValues{V::FromInt(17)});
    EXPECT_EQ(asked, (QStringList{QStringLiteral("kwota"), QStringLiteral("sqrt"), QStringLiteral("sqr")}));

    p.SetOnGetValueExt([](TTarkoLIBFormulaParse*, const QString& phrase, const TTarkoLIBValues& params,
                          TTarkoLIBValues& values, bool& handled) {
        handled = phrase == QStringLiteral("odwroc");
        for (const TTarkoLIBValue& v : params)
            values.prepend(v);
    });
    p.SetFormula(QStringLiteral("odwroc(1;\"a\";2)"));
    EXPECT_EQ(p.Results(), (TTarkoLIBValues{V::FromInt(2), V::FromText(QStringLiteral("a")), V::FromInt(1)}));
    p.SetFormula(QStringLiteral("kwota"));
    EXPECT_EQ(p.ErrorCode(), fpe_unknownSymbol); // the extended handler replaces the plain one

    p.SetOnGetValueExt([](TTarkoLIBFormulaParse*, const QString&, const TTarkoLIBValues&, TTarkoLIBValues&,
                          bool&) { throw std::runtime_error("host"); });
    p.SetFormula(QStringLiteral("1+zle(2)"));
    EXPECT_EQ(p.ErrorCode(), fpe_MathFunctionErr);
    EXPECT_EQ(p.ErrorText(), QStringLiteral("Błąd obliczeń w \"zle(2)\"."));
}

TEST(FormulaParser, ResultValue) {
    TTarkoLIBFormulaParse p;
    p.SetInternalDecimalSeparator(u'.');
    p.SetFormula(QStringLiteral("sqrt(16;9)"));
    EXPECT_EQ(p.ResultValue(), 4);
    p.SetFormula(QStringLiteral("\"a\""));
    EXPECT_EQ(p.ResultValue(), 0);
    EXPECT_EQ(p.ErrorCode(), fpe_ResultWrongType);
    EXPECT_EQ(p.ErrorText(), QStringLiteral("Niewłaściwy typ wyniku."));
    p.SetFormula(QString());
    EXPECT_EQ(p.ResultValue(), 0);
    EXPECT_EQ(p.ErrorCode(), fpe_none);
    EXPECT_EQ(EvaluateFormula(QStringLiteral("1.5*3")), 4.5L);
}

TEST(FormulaParser, CalculateFormulaText) {
    const TFormatSettings& fs = CalcFormatSettings();
    const std::pair<const char*, const char*> cases[] = {
        {"1200+350", "1550"},           {"12,5*2", "25"},   {"100", "100"},   {"1,5+1", "2,5"},
        {"7/3", "2,33333333333333"},    {"-4", "-4"},       {"2*(3", "2*(3"}, {"abc", "abc"},
        {"\"a\"+\"b\"", "\"a\"+\"b\""}, {"1.5+1", "1.5+1"}, {"12,5", "12,5"}};
    for (auto [in, out] : cases) {
        QString result = QStringLiteral("stale");
        CalculateFormulaText(QString::fromUtf8(in), fs, result);
        EXPECT_EQ(result, QString::fromUtf8(out)) << in;
    }
    // the separator of the call does not stay behind in this thread's shared parser
    EXPECT_EQ(EvaluateFormula(QStringLiteral("1.5")), 1.5L);
    EXPECT_EQ(FormulaParser().InternalDecimalSeparator(), u'.');
    EXPECT_TRUE(FormulaParser().InternalThousandSeparator().isNull());
}

TEST(FormulaParser, SharedParserIsPerThread) {
    const TTarkoLIBFormulaParse* mine = &FormulaParser();
    std::atomic<int> wrong{0};
    std::atomic<const TTarkoLIBFormulaParse*> other{nullptr};
    auto work = [&](int seed) {
        for (int i = 0; i < 2000; ++i) {
            const int a = seed + i;
            if (EvaluateFormula(QStringLiteral("%1*2+sqrt(4)").arg(a)) != 2 * a + 2) ++wrong;
            QString r;
            CalculateFormulaText(QStringLiteral("%1,5*2").arg(a), CalcFormatSettings(), r);
            if (r != QString::number(2 * a + 1)) ++wrong;
        }
        other = &FormulaParser();
    };
    std::thread t1(work, 1), t2(work, 100000);
    work(5000);
    t1.join();
    t2.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_NE(other.load(), nullptr);
    EXPECT_EQ(&FormulaParser(), mine);
}

TEST(FormulaParser, FormatFormulaValue) {
    const TFormatSettings& fs = CalcFormatSettings();
    const struct {
        const char* Text;
        const char* Format;
        uint8_t Type;
        double Digit;
        const char* Result;
    } cases[] = {
        {"2,345", "0.00", rtNearest, 0.01, "2,35"}, // nearest is left to the format
        {"2,341", "0.00", rtUp, 0.01, "2,35"},
        {"2,349", "0.00", rtDown, 0.01, "2,34"},
        {"2,349", "0", rtDown, 1, "2"},
        {"-2,341", "0.00", rtUp, 0.01, "-2,35"},
        {"1234,567", "#,##0.00", rtDown, 0.01, "1 234,57"}, // the step text does not read: no rounding
        {"2349", "0.00", rtDown, 0.01, "2349"},             // no decimal separator: kept
        {"abc,5", "0.00", rtDown, 0.01, "abc,5"},
        {"2,5", "0.00", rtNone, 0.01, "2,50"},
        {"1e30,5", "0.00", rtDown, 0.01, "1e30,5"},                          // no number under the settings
        {"99999999999999999999,5", "0", rtDown, 1, "100000000000000000000"}, // beyond money: unrounded
    };
    for (const auto& c : cases) {
        QString result;
        FormatFormulaValue(QString::fromUtf8(c.Text), QString::fromUtf8(c.Format), c.Type, result, fs,
                           c.Digit);
        EXPECT_EQ(result, QString::fromUtf8(c.Result)) << c.Text << " " << c.Format;
    }
}

} // namespace
