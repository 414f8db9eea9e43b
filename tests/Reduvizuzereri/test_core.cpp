/*
 * Checks the RycoPrep core with GoogleTest: value arithmetic, field and path parsing, lists and
 * undo history, dates and identifiers, formulas, the data tree and its saved form. Many tests run
 * a table of inputs against expected text or error codes, and the formula tests supply named
 * values through callbacks. The tree tests write by backslash paths, then look the nodes up again
 * after deleting, renumbering or renaming. Each test builds its own objects; only the application
 * object from testApp is shared, and it is needed where change notifications travel through the
 * event loop.
 */
#include "Reduvizuzereri/calc_functions.h"
#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/formula_parser.h"
#include "Reduvizuzereri/history_strings.h"
#include "Reduvizuzereri/sorted_list.h"
#include "Reduvizuzereri/utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>
#include <zlib.h>

namespace test_core {

using namespace RycoPrep;

// Reuses an application that already exists, since Qt allows only one at a time. The arguments are
// static because QCoreApplication keeps references to argc and argv for its whole life. The object
// is never deleted, so it outlasts the tests.
QCoreApplication* testApp() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return app;
}

// Pins which kinds may be added and what comes out: an empty right operand changes nothing, an
// integer with a float gives a float, texts are joined and two Booleans are refused.
TEST(PrepValues, AddValuesAndRounding) {
    EXPECT_EQ(_AddValues(TValue::FromInt(2), TValue::FromInt(3)), TValue::FromInt(5));
    EXPECT_EQ(_AddValues(TValue::FromInt(2), TValue()), TValue::FromInt(2));
    EXPECT_EQ(_AddValues(TValue::FromInt(2), TValue::FromFloat(0.5)).ToString(), "2.5");
    EXPECT_EQ(_AddValues(TValue::FromString("a"), TValue::FromString("b")).ToString(), "ab");
    EXPECT_THROW(_AddValues(TValue::FromBool(true), TValue::FromBool(false)), EPrepError);
    // Raw currency counts ten-thousandths, so this is 0.1 + 0.2 = 0.3, exact and without float
    // error.
    EXPECT_EQ(_AddValues(TValue::FromCurrencyRaw(1000), TValue::FromCurrencyRaw(2000)),
              TValue::FromCurrencyRaw(3000));
    // Past 64 bits a sum is refused, not wrapped.
    const qint64 max = std::numeric_limits<qint64>::max();
    EXPECT_THROW(_AddValues(TValue::FromInt64(max), TValue::FromInt64(1)), EPrepError);
    EXPECT_THROW(_AddValues(TValue::FromCurrencyRaw(max), TValue::FromCurrencyRaw(1)), EPrepError);
    EXPECT_THROW(_AddValues(TValue::FromInt64(max), TValue::FromInt(1)), EPrepError);
    // Neither operand is near its own limit, but the integer must be scaled by 10000 to become
    // currency: about 9.2e15 becomes 9.2e19, past the 64-bit limit of about 9.2e18.
    EXPECT_THROW(_AddValues(TValue::FromCurrencyRaw(1), TValue::FromInt64(max / 1000)), EPrepError);
    // The largest value itself is still a valid sum, so the check must not refuse one step too
    // early.
    EXPECT_EQ(_AddValues(TValue::FromInt64(max - 1), TValue::FromInt64(1)), TValue::FromInt64(max));
    // Halves go away from zero on both sides. The first argument is the power of ten to round to:
    // 2 rounds 1250 to hundreds, -1 rounds 0.25 to tenths.
    EXPECT_DOUBLE_EQ(RoundToDigit(0, 2.5), 3);
    EXPECT_DOUBLE_EQ(RoundToDigit(0, -2.5), -3);
    EXPECT_DOUBLE_EQ(RoundToDigit(2, 1250), 1300);
    EXPECT_DOUBLE_EQ(RoundToDigit(-1, 0.25), 0.3);
}

// A separator inside brackets does not split. An empty part in the middle is kept, while the one
// after a trailing separator is dropped.
TEST(PrepValues, SplitOutsideBrackets) {
    EXPECT_EQ(SplitOutsideBrackets("(b;c)", ';', '(', true, ')'), QStringList{"b;c"});
    EXPECT_EQ(SplitOutsideBrackets("x=1;;y", ';', '(', true, ')'), (QStringList{"x=1", "", "y"}));
    EXPECT_EQ(SplitOutsideBrackets("a;b;", ';', '(', true, ')'), (QStringList{"a", "b"}));
    int pos = -1;
    // The inner pair at 2 and 4 has to be matched first, so the bracket that closes index 0 is at
    // 6.
    ASSERT_TRUE(FindClosingBracket("(a(b)c)", 0, pos, ')'));
    EXPECT_EQ(pos, 6);
    // A single line comes back without a line break added.
    EXPECT_EQ(ArrayJoinLines({"x"}), "x");
}

// Covers the small language of field specifications: direction prefix, symbol, add mark, fixed
// value, and the [#] marks that are filled in with item numbers.
TEST(PrepTypes, FieldSpecifications) {
    // One text carries three things: "exp:" becomes the direction, "60_1" the symbol, and "=1" an
    // integer fixed value. ToString gives back only the symbol.
    auto f = TFieldNumOrSymbol::FromString("exp:60_1=1");
    EXPECT_EQ(f.ToString(), "60_1");
    EXPECT_EQ(f.FFixValue, TValue::FromInt(1));
    EXPECT_EQ(f.FDirection, dir_Export);
    // The trailing plus becomes a flag and is no part of the symbol.
    EXPECT_TRUE(TFieldNumOrSymbol::FromString("140c+").FIsAddType);
    EXPECT_EQ(TFieldNumOrSymbol::FromString("140c+").ToString(), "140c");
    // The word is recognised in any letter case and leaves the field empty and ignored; with the
    // "exp:" prefix it does not mark a new form.
    auto n = TFieldNumOrSymbol::FromString("nEw");
    EXPECT_TRUE(n.FIsNewform && n.FIsIgnore && n.IsEmpty());
    EXPECT_FALSE(TFieldNumOrSymbol::FromString("exp:NEW").FIsNewform);
    // The number of decimals chooses the kind: 1.5 becomes currency, 1.505 with three decimals a
    // float.
    EXPECT_EQ(TFieldNumOrSymbol::FromString("a=1.5").FFixValue.Kind(), TValueKind::Currency);
    EXPECT_EQ(TFieldNumOrSymbol::FromString("a=1.505").FFixValue.Kind(), TValueKind::Float);
    EXPECT_EQ(TFieldNumOrSymbol::FromString("a=abc").FFixValue, TValue::FromString("abc"));
    // Inside quotes a doubled quote stands for one, so the value is x"y.
    EXPECT_EQ(TFieldNumOrSymbol::FromString("a=\"x\"\"y\"").FFixValue, TValue::FromString("x\"y"));
    // Without a symbol before the equals sign there is no fixed value.
    EXPECT_FALSE(TFieldNumOrSymbol::FromString("=5").IsFixValue());
    auto list = TFieldNumsOrSymbols::FromString("PITZG[#]@NEW,(del), PITZG[#]@6");
    EXPECT_EQ(list.Length(), 2);
    EXPECT_TRUE(TFieldNumsOrSymbols::FromString("   ").IsEmpty());
    // Two empty lists do not compare equal, so equality cannot serve as a test for emptiness;
    // IsEmpty does that.
    EXPECT_FALSE(TFieldNumsOrSymbols() == TFieldNumsOrSymbols());
    EXPECT_THROW(list.GetItem(5), EPrepError);

    auto ff = TFormAndField::Create("PITB[#]@C.[#2].14a", PIT36, kd_podatnika);
    EXPECT_EQ(ff.FFormName, "PITB[#]");
    // [#2] means two rows to a form copy. Item 3 falls in copy (3-1)/2+1 = 2 and row (3-1)%2+1 =
    // 1, hence PITB(2) and C.1.14a.
    auto c3 = ff.CopyForNum(3);
    EXPECT_EQ(c3.FFormName, "PITB(2)");
    EXPECT_EQ(c3.FFieldNumOrSymbol.ToString(), "C.1.14a");
    // each repeated section of a form numbers its rows apart; boxes without a mark group by the form copy
    EXPECT_EQ(ff.ItemSymbol(), "PITB[#]@C.[#2]");
    EXPECT_EQ(TFormAndField::Create("PITB[#]@D.[#3].1", PIT36, kd_podatnika).ItemSymbol(), "PITB[#]@D.[#3]");
    EXPECT_EQ(TFormAndField::Create("PITB[#]@7a", PIT36, kd_podatnika).ItemSymbol(), "PITB[#]");
    // A [#] without a number counts as 100 rows, so item 101 is the first to need the second copy.
    auto big = TFormAndField::Create("PITZG[#]@[#]x", PIT36, kd_podatnika);
    EXPECT_EQ(big.FieldNumItemMax(), 100);
    EXPECT_EQ(big.CopyForNum(101).FFormName, "PITZG(2)");
    // The inner raw text keeps its "exp:" prefix, although ToString leaves the prefix out.
    EXPECT_EQ(
        TFormAndField::Create("exp:PITZG[#]@6", PIT36, kd_podatnika).FFieldNumOrSymbol.FFieldNumOrSymbol,
        "exp:6");
    // Without a form name before an @ the form comes from the PIT type passed in.
    EXPECT_EQ(TFormAndField::Create("140c+", PIT36, kd_podatnika).FFormName, "PIT36");

    TPITFields pf;
    pf.Set(PIT36L, kd_podatnika, TFieldNumsOrSymbols::FromString("10"));
    EXPECT_TRUE(pf.IsPITTypes(PIT_Liniowy, kd_malzonka, AllDirections)); // read from the taxpayer's column
    // The fields were set for PIT36L only, so a query for the scale types finds nothing.
    EXPECT_FALSE(pf.IsPITTypes(PIT_Skala, kd_malzonka, AllDirections));
}

// The look-up keys' lowering answers as QString::toLower for every text, ASCII or not.
TEST(PrepTypes, LowerCaseIsToLower) {
    // The texts aim at the edges of an ASCII shortcut: @, [, ` and { are the direct neighbours of
    // the letter ranges, some texts mix ASCII with other letters, one holds a lone surrogate, and
    // U+212A is a non-ASCII character whose lower case is the plain letter k.
    const QString texts[] = {QString(),
                             "",
                             "pit36\\pitzg(2)",
                             "PIT36\\PITZG(12)",
                             "Mixed_Case_09@[#]",
                             "@[`{",
                             "ŁÓDŹ",
                             "PITZG.Włochy",
                             "abcÉ",
                             "A\U0001D400Z",
                             QString(QChar(0xD800)) + "AB",
                             "ZAŻÓŁĆ gęślą JAŹŃ",
                             "ΣΑΣ",
                             "İstanbul",
                             "\u212A"};
    for (const QString& t : texts) {
        EXPECT_EQ(LowerCase(t), t.toLower()) << t.toStdString();
        // Checked apart because QString's == treats a null and an empty string as equal.
        EXPECT_EQ(LowerCase(t).isNull(), t.toLower().isNull()) << t.toStdString();
    }
}

// Covers the person marks #P and #M, item numbers, and the definition form of a path that leaves
// both out.
TEST(PrepTypes, DataPaths) {
    TDataPath p("\\SA:*\\FORM\\X");
    // The unmarked form component receives the taxpayer's mark.
    p.KogoReplace(kd_podatnika);
    EXPECT_EQ(p.ToString(), "\\SA:*\\FORM#P\\X");
    // An index that is neither a number nor * is refused, while * is reported as -1.
    EXPECT_THROW(TDataPath("\\H\\F\\Item[x]\\V").ItemNum(), EPrepError);
    EXPECT_EQ(TDataPath("\\H\\Item[*]\\V").ItemNum(), -1);
    // The definition path empties the head and drops the person mark and the item index, so paths
    // that differ only in these share one definition.
    EXPECT_EQ(TDataPath("\\*\\DaneIdent#P\\imieP").AsDefPath(), "\\\\DaneIdent\\imieP");
    EXPECT_EQ(TDataPath("\\SA:*\\X#M\\Item[2]\\x").AsDefPath(), "\\\\X\\Item\\x");
    // Normalizing adds the leading backslash and removes the trailing one.
    EXPECT_EQ(TDataPath::NormalizePath("a\\b\\"), "\\a\\b");
    TErrRec e = TErrRec::Create("<b>x</b>", et_High);
    // The message text is escaped before it goes into the markup, so its own tags show as text.
    EXPECT_EQ(e.AsHTML(), "<p style=\"color:#FF4500; font-weight:900\">&lt;b&gt;x&lt;/b&gt;</p>");
    EXPECT_TRUE(TErrRec::Create("i", et_Info).AsHTML().contains("color:#ADD8E6;"));
}

// Covers insertion order and duplicate rules in the sorted list, then undo and redo in the text
// history.
TEST(PrepLists, SortedListAndHistory) {
    struct L : TSortedKeyList<QString, int> {
        int CompareKeys(const QString& a, const QString& b) const override { return a.compare(b); }
    } list;
    int idx = -1;
    // A failed search still sets idx to the place where the key would go: 0 in an empty list, and
    // 2 for "c" once the list holds b, b, d.
    EXPECT_FALSE(list.Find("a", idx));
    EXPECT_EQ(idx, 0);
    list.AddData("b", 1);
    list.AddData("d", 2);
    EXPECT_EQ(list.AddData("b", 3), 0); // before the old one
    EXPECT_EQ(list.GetData(0), 3);
    EXPECT_FALSE(list.Find("c", idx));
    EXPECT_EQ(idx, 2);
    // With duplicates ignored an equal key is not added and the answer is -1; with dupError the
    // same call throws.
    list.SetDuplicates(dupIgnore);
    EXPECT_EQ(list.AddData("d", 9), -1);
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.AddData("d", 9), EPrepError);
    // The base list has no comparison of its own. The first item needs none, so only the second
    // one throws.
    TSortedList<int> noCmp;
    noCmp.Add(1);
    EXPECT_THROW(noCmp.Add(2), EPrepError);

    // Three entries allow two undo steps, back to index 0. The third call returns false and does
    // not move.
    THistoryStrings h;
    h.Add("1", QString("a"), false);
    h.Add("2", QString("b"), false);
    h.Add("3", QString("c"), false);
    EXPECT_TRUE(h.Undo());
    EXPECT_TRUE(h.Undo());
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ(h.CurrentIndex(), 0);
    // Adding after an undo cuts off everything past the current entry: a, b, c at index 0 becomes
    // a, d, and no redo is left.
    h.Add("4", QString("d"), false);
    EXPECT_EQ(h.Count(), 2);
    EXPECT_FALSE(h.Redo());
    EXPECT_EQ(h.Current(), "d");
    THistoryStrings h2;
    h2.Add("1", QString("a"), true);
    h2.Add("2", QString("a"), true); // current index is 0: still added
    EXPECT_EQ(h2.Count(), 2);
    // The current index is now 1, so the repeated text is skipped and the count stays 2.
    h2.Add("3", QString("a"), true);
    EXPECT_EQ(h2.Count(), 2);
}

// Covers date texts in two formats, caption tags, and the check digits of Polish identifiers.
// CheckDateText also rewrites its argument into the full form.
TEST(PrepUtils, DatesCaptionsIdentifiers) {
    TFormatSettings dmy{',', QChar(0xA0), "dd-MM-yyyy", '-'};
    TFormatSettings ymd{'.', QChar(), "yyyy-MM-dd", '-'};
    QString t = "31-02-2022", err;
    EXPECT_TRUE(CheckDateText(t, err, dmy));
    t = "2022-02-31";
    EXPECT_FALSE(CheckDateText(t, err, ymd));
    EXPECT_EQ(err, "Niewłaściwy numer dnia: 31.");
    // One-digit days and months are padded, and two-digit years get a century: 22 becomes 2022 and
    // 99 becomes 1999.
    t = "1-2-22";
    EXPECT_TRUE(CheckDateText(t, err, dmy));
    EXPECT_EQ(t, "01-02-2022");
    t = "1-2-99";
    EXPECT_TRUE(CheckDateText(t, err, dmy));
    EXPECT_EQ(t, "01-02-1999");
    // Four parts fail without a message, so callers cannot take an empty err to mean success.
    t = "1-2-3-4";
    EXPECT_FALSE(CheckDateText(t, err, dmy));
    EXPECT_TRUE(err.isEmpty());
    QString conv;
    // Stored dates use year, month and day with a tilde between, whatever the input format is.
    EXPECT_TRUE(ConvertDateText("31-12-2022", dmy, StoredValueFormatSettings(), conv));
    EXPECT_EQ(conv, "2022~12~31");
    EXPECT_EQ(DateFormatCaptionLong(dmy), "dzień-miesiąc-rok");
    // The word follows the person asked for and keeps the tag's capitals. An unknown tag only
    // loses its percent signs.
    EXPECT_EQ(ReplaceCaptionTags("Dane %PODATNIKA%", kd_malzonka, 0), "Dane MAŁŻONKA");
    EXPECT_EQ(ReplaceCaptionTags("x %podatnikX%", kd_malzonka, 0), "x podatnikX");
    // Number 0 means no item, so the [#] mark stays as it is.
    EXPECT_EQ(ReplaceCaptionTags("Nr [#]", kd_podatnika, 3), "Nr 3");
    EXPECT_EQ(ReplaceCaptionTags("Nr [#]", kd_podatnika, 0), "Nr [#]");
    // The weighted sum of the first ten digits is 101, so the check digit must be 10 - 1 = 9; the
    // same number ending in 8 fails.
    EXPECT_TRUE(CheckPESEL("44051401359"));
    EXPECT_FALSE(CheckPESEL("44051401358"));
    // Dashes are skipped. The weighted sum is 127, and 127 mod 11 = 6, which is the last digit.
    EXPECT_TRUE(CheckNIP("526-000-12-46"));
    EXPECT_EQ(RecognizeIdentifierKind("44051401359"), 3);
    EXPECT_EQ(HtmlToPlainText("<p>A &amp; <b>B</b></p>"), "A & B");
}

// One row of the table. When error is not fpe_none the result text is not compared, so the "0" in
// such rows is only a filler.
struct FormulaCase {
    const char* formula;
    const char* result; // text form of ResultValue, or of Results joined with ";"
    TTarkoLIBFormulaParseError error;
};

// Supplies the names of the table. The name e is known but has an empty value, which differs from
// an unknown name: that one leaves handled false and ends in fpe_unknownSymbol.
static void formulaHandler(TTarkoLIBFormulaParse*, const QString& phrase, const TValues&, TValue& v,
                           bool& handled) {
    handled = true;
    const QString p = phrase.trimmed();
    if (p == "a")
        v = TValue::FromInt64(10);
    else if (p == "b")
        v = TValue::FromInt64(4);
    else if (p == "x")
        v = TValue::FromInt64(3);
    else if (p == "abc")
        v = TValue::FromInt64(2);
    else if (p == "e")
        v = TValue();
    else
        handled = false;
}

// Rows worth knowing before changing the parser: a number next to a name or bracket multiplies
// (12abc = 12*2 = 24), division runs from the left (8/2/2 = 2, not 8), and an empty left operand
// gives way to the right one (e+5 = 5) while 5+e is a type error. A list yields its first element
// as the single result.
TEST(PrepFormula, Table) {
    const FormulaCase cases[] = {
        {"2*-3", "-6", fpe_none},
        {"2--3", "5", fpe_none},
        {"-3", "-3", fpe_none},
        {"a-b", "6", fpe_none},
        {"2-x", "-1", fpe_none},
        {"2(3)", "6", fpe_none},
        {"(2)(3)", "6", fpe_none},
        {"(2)3", "6", fpe_none},
        {"12abc", "24", fpe_none},
        {"8/2/2", "2", fpe_none},
        {"7/0", "0", fpe_divideByZero},
        {"*2", "0", fpe_WrongPlaceMark},
        {"(1+2", "0", fpe_bracketInExpectedEndOff},
        {"1+2)", "0", fpe_UnexpectedChar},
        {"\"a\"\"b\"", "a\"b", fpe_none},
        {"\"t\"+1", "0", fpe_WrongTypes},
        {"(1;2)*2", "0", fpe_WrongType},
        {"sqrt(4;9)", "2", fpe_none},
        {"SQRT(16)", "4", fpe_none},
        {"1<2", "0", fpe_ResultWrongType},
        {"", "0", fpe_none},
        {"1;2", "1", fpe_none},
        {"5+e", "0", fpe_WrongTypes},
        {"e+5", "5", fpe_none},
        {"2.5+e", "2.5", fpe_none},
        {"1 000", "0", fpe_FloatError},
        {"unknown", "0", fpe_unknownSymbol},
        {"\"x\"-\"y\"", "0", fpe_SubtractText},
    };
    // A fresh parser for each row, so no error or setting carries over. The separators are set
    // before SetFormula, and a null thousand separator is why "1 000" is refused.
    for (const auto& c : cases) {
        TTarkoLIBFormulaParse p;
        p.InternalDecimalSeparator = '.';
        p.InternalThousandSeparator = QChar();
        p.OnGetValue = formulaHandler;
        p.SetFormula(c.formula);
        const TValue v = p.ResultValue();
        EXPECT_EQ(p.ErrorCode(), c.error) << c.formula << " " << p.ErrorText().toStdString();
        if (c.error == fpe_none) {
            EXPECT_EQ(v.ToString(), QString::fromUtf8(c.result)) << c.formula;
        }
    }
    // This parser keeps its default separators; the non-breaking space then separates thousands,
    // so the text reads as 1000.
    TTarkoLIBFormulaParse p;
    p.SetFormula("(1;2)");
    EXPECT_EQ(p.Results().size(), 2);
    p.SetFormula(QString("1") + QChar(0xA0) + "000");
    EXPECT_EQ(p.ResultValue().ToString(), "1000");
    // Results keeps the Boolean, but ResultValue does not accept one: it gives 0 and sets
    // fpe_ResultWrongType.
    p.SetFormula("1<2");
    EXPECT_EQ(p.Results().value(0), TValue::FromBool(true));
    EXPECT_EQ(p.ResultValue(), TValue::FromInt(0));
    EXPECT_EQ(p.ErrorCode(), fpe_ResultWrongType);
}

// Whole numbers are 64-bit: a product, sum or negation past that range is refused, not wrapped.
TEST(PrepFormula, IntegerOverflowIsRefused) {
    // The name m is the smallest 64-bit integer, whose negation, 9223372036854775808, is one too
    // large. 3037000499 squared is the largest square that still fits. A number straight after a
    // function call is added, not multiplied: 222222222222 + 222222222 = 222444444444, whereas the
    // same pair with a bracket in place of the call is a product of about 4.9e19 and is refused.
    const struct {
        const char* formula;
        const char* result; // empty: refused
    } cases[] = {
        {"(222222222222)222222222", ""},
        {"222222222222*222222222", ""},
        {"-9223372036854775807-2", ""},
        {"222222222(222222222222)", ""},
        {"F(222222222222)*222222222", ""},
        {"F(222222222222)222222222", "222444444444"},
        {"9223372036854775807+1", ""},
        {"-m", ""},
        {"1-m", ""},
        {"m-1", ""},
        {"2*m", ""},
        {"F(m)", "-9223372036854775808"},
        {"-F(m)", ""},
        {"m+1", "-9223372036854775807"},
        {"-9223372036854775807-1", "-9223372036854775808"},
        {"9223372036854775807-1", "9223372036854775806"},
        {"3037000499*3037000499", "9223372030926249001"},
    };
    for (const auto& c : cases) {
        TTarkoLIBFormulaParse p;
        p.InternalDecimalSeparator = '.';
        p.InternalThousandSeparator = QChar();
        // F hands back its first argument, so a value also reaches the operators as a function
        // result and not just as a literal or a name.
        p.OnGetValue = [](TTarkoLIBFormulaParse*, const QString& name, const TValues& params, TValue& v,
                          bool& handled) {
            handled = true;
            if (name == "m")
                v = TValue::FromInt64(std::numeric_limits<qint64>::min());
            else if (name == "F")
                v = params.value(0);
            else
                handled = false;
        };
        p.SetFormula(c.formula);
        const TValue v = p.ResultValue();
        // An empty result text means the row must fail, with both the error code and the start of
        // the message checked.
        if (*c.result) {
            EXPECT_EQ(p.ErrorCode(), fpe_none) << c.formula << " " << p.ErrorText().toStdString();
            EXPECT_EQ(v.ToString(), QString::fromUtf8(c.result)) << c.formula;
        } else {
            EXPECT_EQ(p.ErrorCode(), fpe_FloatError) << c.formula << " gives " << v.ToString().toStdString();
            EXPECT_TRUE(p.ErrorText().startsWith("Zbyt duża liczba \"")) << p.ErrorText().toStdString();
        }
    }
}

// The map is captured by value, so the returned callback does not depend on the caller's map. A
// name that is not in it gives an empty value and no error.
static TCalcFuncGetValueEvent calcNames(QMap<QString, TValue> names) {
    return [names](TTreeDataNode*, const QString& phrase, const TValues&, TValue& v) {
        v = names.value(phrase.trimmed());
    };
}

// Parses the text into functions and runs them one after another on the same result object. A text
// that does not parse returns early with ok false, the message in err and an untouched result.
static TResultValue runFormula(const QString& text, const QMap<QString, TValue>& names, bool& ok,
                               QString& err) {
    TCalcFunctions funcs;
    ok = CreateCalcFunctions(TCalcFormula::FromString(text), funcs, err);
    TResultValue r;
    if (!ok) return r;
    // Calc stands before ok in the condition, so later functions still run after one has failed,
    // and ok stays false.
    for (auto& f : funcs)
        ok = f->Calc(nullptr, calcNames(names), r, err) && ok;
    return r;
}

// The function name is accepted in Polish with or without diacritics, in any letter case, or as
// IF.
TEST(PrepCalcFunctions, Table) {
    struct Case {
        const char* formula;
        QMap<QString, TValue> names;
        const char* result;
        bool ok;
    };
    const TValue one = TValue::FromInt(1), two = TValue::FromInt(2), three = TValue::FromInt(3);
    // With a=1, b=2 and c=2, "a=1 or b=2 and c=3" gives 0: conditions are joined from the left,
    // (true or true) and false, with no precedence for and. Word lists compare equal in any order.
    // SUM skips a missing name, and with every name missing the result is empty rather than 0.
    const Case cases[] = {
        {"JEŻELI(x=1;Enable;Disable)", {{"x", one}}, "Enable", true},
        {"jezeli(x=1;Enable;Disable)", {{"x", two}}, "Disable", true},
        {"IF(a=1;;b)", {{"a", one}}, "noresult", true},
        {"IF(a=1 or b=2 and c=3;1;0)", {{"a", one}, {"b", two}, {"c", two}}, "0", true},
        {"IF(5>=5;1;0)", {}, "1", true},
        {"IF(3<=2;1;0)", {}, "0", true},
        {"IF(m<>[];1;0)", {{"m", TValue::FromWords({1})}}, "1", true},
        {"IF(m=[3,1,2];1;0)", {{"m", TValue::FromWords({1, 2, 3})}}, "1", true},
        {"SUM(a;b)", {{"b", TValue::FromInt(5)}}, "5", true},
        {"SUMA(a;b)", {}, "", true},
        {"PrzychodDG-KosztyDG",
         {{"PrzychodDG", TValue::FromCurrency(150)}, {"KosztyDG", TValue::FromCurrency(100)}},
         "50",
         true},
        {"1+)", {}, "", false},
        {"FOO(1)", {}, "", false},
        {"IF(a=>b;1;0)", {}, "", false},
        {"IF(a=b=c;1;0)", {}, "", false},
        // two IFs joined by a comma: an error, not a nameless function that yields 0
        {"IF(a=1;1;0),IF(b=1;2;0)", {{"a", one}}, "", false},
    };
    for (const auto& c : cases) {
        bool ok = false;
        QString err;
        const TResultValue r = runFormula(c.formula, c.names, ok, err);
        EXPECT_EQ(ok, c.ok) << c.formula << " " << err.toStdString();
        // Rows that must fail have no result to compare.
        if (c.ok) {
            EXPECT_EQ(r.ToString(), QString::fromUtf8(c.result)) << c.formula;
        }
    }
    EXPECT_EQ(TResultValue(QString("Enable")).Kind(), CalcResult_enable);
    TCalcFunctionPtr f;
    QString err;
    // An unknown function name returns false with no message, while a known function with bad
    // arguments also explains itself. The caller can tell the two apart by err.
    EXPECT_FALSE(CreateCalcFunction("NOPE", "(1)", f, err));
    EXPECT_TRUE(err.isEmpty());
    EXPECT_FALSE(CreateCalcFunction("IF", "(a=>b;1;0)", f, err));
    EXPECT_EQ(err, "Nieprawidowy operator =>");
}

// Follows one tree through a chain of edits, so each step depends on the item numbers left by the
// one before.
TEST(PrepTree, CreateFindDeleteRenumber) {
    TRycoData d(2022, 0);
    // Two components are too few and five too many: a value sits at the third level, or at the
    // fourth inside an item.
    EXPECT_THROW(d.CreatePath("\\H\\V"), EPrepError);
    EXPECT_THROW(d.CreatePath("\\H\\F\\I\\J\\V"), EPrepError);
    d.SetStringValue("\\H\\F\\V", "x", "x");
    // Asking for an existing value with creation allowed returns the same node, not a second one.
    EXPECT_EQ(d.GetValueData("\\H\\F\\V", false), d.GetValueData("\\H\\F\\V", true));
    for (int i = 1; i <= 3; ++i)
        d.SetStringValue(QString("\\H\\F\\Item[%1]\\V").arg(i), QString("v%1").arg(i), "");
    // Deleting an item closes the gap: the third one, v3, becomes Item[2], and Item[3] is gone.
    EXPECT_TRUE(d.DeletePath("\\H\\F\\Item[2]"));
    TTreeDataNode* n = nullptr;
    ASSERT_TRUE(d.FindNode("\\H\\F\\Item[2]\\V", n));
    EXPECT_EQ(static_cast<TValueData*>(n)->Value().ToString(), "v3");
    EXPECT_FALSE(d.FindNode("\\H\\F\\Item[3]\\V", n));
    // a deleted item never leaves Item[1] and Item[10] mixed up
    for (int i = 3; i <= 11; ++i)
        d.SetStringValue(QString("\\H\\F\\Item[%1]\\V").arg(i), QString("v%1").arg(i), "");
    // Eleven items hold v1 and v3 to v11 at their own numbers, apart from Item[2], which the
    // deletion and refill left with v3. After Item[1] goes, v10 stands at 9 and v11 at 10; sorting
    // the numbers as text would put 10 before 2 and break this.
    EXPECT_TRUE(d.DeletePath("\\H\\F\\Item[1]"));
    ASSERT_TRUE(d.FindNode("\\H\\F\\Item[9]\\V", n));
    EXPECT_EQ(static_cast<TValueData*>(n)->Value().ToString(), "v10");
    ASSERT_TRUE(d.FindNode("\\H\\F\\Item[10]\\V", n));
    EXPECT_EQ(static_cast<TValueData*>(n)->Value().ToString(), "v11");
    EXPECT_FALSE(d.FindNode("\\H\\F\\Item[11]", n));
    // FindNext visits every item once
    int visits = 0;
    // Each found path is the starting point of the next search, so the loop ends only if the
    // search moves on every time.
    QString path = "\\H\\F\\Item[*]\\V";
    while (d.FindNext(path, n)) {
        ++visits;
        path = n->Path();
    }
    EXPECT_EQ(visits, 10);
    // NodeExists wants the exact path with its leading backslash, while FindNode accepts one
    // without it.
    EXPECT_FALSE(d.NodeExists("H\\F\\V"));
    EXPECT_TRUE(d.FindNode("H\\F\\V", n));
    // FindNodes stops below a match
    d.SetStringValue("\\H\\V\\V", "x", "");
    // Twelve matches: \H\F\V, the V of ten items, and the form \H\V, whose own value V lies below
    // a match and is left out.
    const auto named = d.FindNodes("V");
    EXPECT_EQ(named.size(), 12);
    for (TTreeDataNode* x : named)
        EXPECT_NE(x->Path(), "\\H\\V\\V");
    TFormData* f = nullptr;
    d.SetStringValue("\\H\\F2#m\\V", "x", "");
    EXPECT_TRUE(d.FindFormData("\\H\\F2#m", kd_malzonka, f));
    // A source that does not exist copies nothing and gives 0 instead of an error.
    EXPECT_EQ(d.CopyPath("\\H\\Empty", "\\H\\X", false), 0);
    d.SetStringValue("\\H\\F\\Item[1]\\W", "w", "");
    EXPECT_EQ(d.CopyPath("\\H\\F\\Item[1]", "\\H\\F\\Item[2]", false), 2);
    ASSERT_TRUE(d.FindNode("\\H\\F\\Item[1]\\W", n)); // the old second item moved to 1
    EXPECT_EQ(static_cast<TValueData*>(n)->Value().ToString(), "w");
    // Renaming a form carries everything below it along.
    EXPECT_TRUE(d.RenamePath("\\H\\F", "\\H\\G"));
    EXPECT_TRUE(d.FindNode("\\H\\G\\Item[1]\\V", n));
    // Deletion takes two steps: marking leaves the node in place until DeleteMarkedToDeleted
    // removes it. The unmarked form \H\V survives.
    d.MarkToDelete("\\H\\G", true);
    d.DeleteMarkedToDeleted(false);
    EXPECT_FALSE(d.FindNode("\\H\\G", n));
    EXPECT_TRUE(d.FindNode("\\H\\V\\V", n));
}

// The hashed look-ups answer as the sorted index does: paths equal but for case (ASCII or not, short or long)
// hash alike, and after creating, deleting, renumbering and renaming every indexed path is found in any case
// and every last component is known, an absent one not.
TEST(PrepTree, HashedLookUpsFollowTheSortedIndex) {
    // Equal paths must hash alike or a hashed look-up would miss them, so the hash has to fold
    // case exactly as the comparison does.
    const TPathHash hash;
    const TPathEqual equal;
    // The Kelvin sign lowers to a plain k, so folding ASCII letters alone would not be enough.
    const QString kelvin = QString(QChar(0x212A));
    // A component of 70 letters with Polish letters after it exercises long paths, where the
    // non-ASCII part comes late.
    const QString longTail = QString("\\H\\F\\") + QString(70, 'a') + "\\Żółw";
    for (const auto& [a, b] :
         std::vector<std::pair<QString, QString>>{{"\\H\\Item[1]\\Kwota", "\\h\\ITEM[1]\\kWOTA"},
                                                  {"\\H\\ŁÓDŹ", "\\h\\łódź"},
                                                  {"\\H\\" + kelvin + "ot", "\\h\\kOT"},
                                                  {longTail, longTail.toUpper()}}) {
        EXPECT_TRUE(equal(a, b)) << a.toStdString();
        EXPECT_EQ(hash(a), hash(b)) << a.toStdString();
    }
    EXPECT_FALSE(equal("\\H\\a", "\\H\\ab"));

    // Twelve items lose one before the rename and one after it, leaving ten. That is why Item[11]
    // must be absent below.
    TRycoData d(2022, 0);
    for (int i = 1; i <= 12; ++i)
        d.SetStringValue(QString("\\H\\F\\Item[%1]\\Wartość").arg(i), QString::number(i), "");
    d.SetStringValue("\\H\\F\\Kwota", "1", "");
    EXPECT_TRUE(d.DeletePath("\\H\\F\\Item[3]"));
    EXPECT_TRUE(d.RenamePath("\\H\\F", "\\H\\G"));
    d.MarkToDelete("\\H\\G\\Item[5]", true);
    d.DeleteMarkedToDeleted(false);
    const QStringList paths = d.IndexPaths();
    ASSERT_FALSE(paths.isEmpty());
    // Every path in the index must lead back to a node that reports the same path, and its
    // lower-case form to the very same node.
    for (const QString& p : paths) {
        TTreeDataNode* n = nullptr;
        TTreeDataNode* lower = nullptr;
        ASSERT_TRUE(d.FindNode(p, n)) << p.toStdString();
        EXPECT_EQ(n->Path(), p);
        ASSERT_TRUE(d.FindNode(p.toLower(), lower));
        EXPECT_EQ(lower, n);
        EXPECT_TRUE(d.MayHoldName(p.mid(p.lastIndexOf('\\') + 1).toUpper()));
    }
    TTreeDataNode* n = nullptr;
    // The old name must not linger in the hashed look-up after the rename.
    EXPECT_FALSE(d.FindNode("\\H\\F\\Kwota", n));
    EXPECT_FALSE(d.FindNode("\\H\\G\\Item[11]\\Wartość", n));
    EXPECT_FALSE(d.MayHoldName("Brak"));
    d.SetStringValue("\\H\\G\\Brak", "1", "");
    EXPECT_TRUE(d.MayHoldName("brak"));
}

// Values whose name starts with % are shared: the same name under two forms is one value, so a
// write through either is seen in both.
TEST(PrepTree, SharedValuesAndNotifications) {
    // Notifications are delivered by the event loop, which needs an application object.
    testApp();
    TRycoData d(2022, 0);
    QList<QString> changed;
    d.AddOnChangeChild([&](TTreeDataNode* s) { changed << s->Path(); });
    TValueData* a = d.GetValueData("\\H\\F1\\%Glob", true);
    TValueData* b = d.GetValueData("\\H\\F2\\%Glob", true);
    // Only the first of the three writes changes anything. The others have the same text form, so
    // each path is expected to be reported just once.
    a->SetValue(TValue::FromCurrency(5));
    a->SetValue(TValue::FromCurrency(5));
    a->SetValue(TValue::FromString("5")); // equal text form
    EXPECT_EQ(b->Value().ToString(), "5");
    EXPECT_TRUE(changed.isEmpty()); // delivered after the pass
    QElapsedTimer t;
    t.start();
    // The time limit makes a lost notification fail the expectations below instead of hanging the
    // test.
    while (d.HasPendingChanges() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(changed.contains("\\H\\F1\\%Glob"));
    EXPECT_TRUE(changed.contains("\\H\\F2\\%Glob"));
    EXPECT_EQ(changed.count("\\H\\F1\\%Glob"), 1);
    EXPECT_EQ(d.GlobalValueCount(), 1);
    // The shared value goes away with its last holder; a new \H\F3\%Glob then starts empty instead
    // of taking up the old 5.
    d.DeletePath("\\H\\F1\\%Glob");
    d.DeletePath("\\H\\F2\\%Glob");
    EXPECT_EQ(d.GlobalValueCount(), 0);
    EXPECT_TRUE(d.GetValueData("\\H\\F3\\%Glob", true)->Value().IsEmpty());

    TValueData* e = d.GetValueData("\\H\\F\\E", true);
    // The input text "!empty" still counts as empty, but an attached error makes the value count
    // as filled until it is cleared.
    e->SetInputText("!empty");
    EXPECT_TRUE(e->IsEmpty({}));
    e->AddErr(TErrRec::Create("x", et_Low));
    EXPECT_FALSE(e->IsEmpty({}));
    EXPECT_EQ(d.Errors().size(), 1);
    e->ErrClear();
    EXPECT_TRUE(d.Errors().isEmpty());
    d.ChildChangeTimer();
}

// Builds one tree with every special case of saving, then reads it back plain and compressed, and
// ends with inputs that must be refused.
TEST(PrepDataFile, RoundTripCompressionAndErrors) {
    TRycoData d(2022, 3);
    // The numbers are written as strings; the reader depends on that, as the cases with bare
    // numbers further down show.
    EXPECT_EQ(d.AsJSONString(), "{\"RycoInData\":\"1\",\"Version\":\"3\",\"Year\":\"2022\"}");
    // Raw 12345000 is 1234.5, since the last four digits are decimals.
    d.SetValue("\\H\\F\\A", TValue::FromCurrencyRaw(12345000), "");
    d.SetStringValue("\\H\\F\\B", "same", "same");
    // Typed text without a value is saved as input alone. Input equal to the value, as in B, is
    // left out to avoid storing it twice.
    d.GetValueData("\\H\\F\\C", true)->SetInputText("typed");
    // A form whose values are all empty must not appear in the saved text.
    d.GetValueData("\\H\\Empty\\X", true);
    // The gaps are deliberate: items 3 and 7 must come back as 1 and 2.
    d.SetStringValue("\\H\\F\\Item[3]\\V", "x", "");
    d.SetStringValue("\\H\\F\\Item[7]\\V", "y", "");
    const QJsonObject json = d.GetJSON();
    const QByteArray text = d.SaveBytes();
    EXPECT_TRUE(text.contains("\"value\":\"1234.5\""));
    EXPECT_FALSE(text.contains("Empty"));
    EXPECT_TRUE(text.contains("{\"input\":\"typed\",\"name\":\"C\"}"));
    EXPECT_FALSE(text.contains("\"input\":\"same\""));
    TLoadedDataType lt;
    auto back = TRycoData::CreateFromBytes(text, lt);
    EXPECT_EQ(back->Year(), 2022);
    EXPECT_EQ(back->Version(), 3);
    TTreeDataNode* n = nullptr;
    ASSERT_TRUE(back->FindNode("\\H\\F\\Item[2]\\V", n)); // items renumbered 1, 2
    EXPECT_EQ(static_cast<TValueData*>(n)->JSONText(), "y");
    // compressed form
    QByteArray packed(compressBound(uLong(text.size())), '\0');
    // On entry len is the room in the buffer, on return the compressed size, to which packed is
    // cut so that no trailing zero bytes follow the stream.
    uLongf len = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &len, reinterpret_cast<const Bytef*>(text.constData()),
             uLong(text.size()));
    packed.resize(int(len));
    // The packed form is four marker bytes followed by a zlib stream. The explicit length 4 counts
    // the byte 01.
    auto z = TRycoData::CreateFromBytes(QByteArray("ziP\x01", 4) + packed, lt);
    EXPECT_EQ(z->AsJSONString(), back->AsJSONString());
    // Both the exception and its exact message are required; a load that succeeds is reported as a
    // failure with the input shown.
    auto expectError = [&](const QByteArray& b, const char* msg) {
        try {
            TRycoData::CreateFromBytes(b, lt);
            ADD_FAILURE() << "no error for " << b.toStdString();
        } catch (const EPrepError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(msg));
        }
    };
    expectError("abcd", "Dane są uszkodzone.");
    // The marker must be the string "1"; the number 1 is not accepted.
    expectError("{\"RycoInData\":1}",
                "Plik danych jest uszkodzony lub nie jest plikiem przygotowanych danych PIT.");
    expectError("not json at all",
                "Plik danych jest uszkodzony lub nie jest plikiem przygotowanych danych PIT.");
    expectError("{\"RycoInData\":\"1\",\"Year\":\"99999\"}",
                "Nieprawidłowa wartość \"Year\" w pliku danych: 99999.");
    // A correct marker followed by seven bytes that are no zlib stream must throw. The length 11
    // is 4 + 7.
    EXPECT_THROW(TRycoData::CreateFromBytes(QByteArray("ziP\x01garbage", 11), lt), EPrepError);
    // The second argument caps the unpacked size, so a small input cannot grow without bound.
    EXPECT_THROW(PrepInflate(QByteArray(packed), 10), EPrepError); // output limit
    // A year given as a bare number is read as 0 and the file still loads.
    auto num = TRycoData::CreateFromBytes("{\"RycoInData\":\"1\",\"Year\":2022}", lt);
    EXPECT_EQ(num->Year(), 0);
    // Two forms of the same name under one head are refused, since both would have the same path.
    EXPECT_THROW(TRycoData::CreateFromBytes("{\"RycoInData\":\"1\",\"Heads\":[{\"name\":\"H\",\"Forms\":[{"
                                            "\"name\":\"F\"},{\"name\":\"F\"}]}]}",
                                            lt),
                 EPrepError);
    // import hook: a silent abort gives no data
    auto none = TRycoData::CreateFromString("<xml/>", lt,
                                            [](const QString&, QString&, QString&) { return xr_Error; });
    // The hook fails without setting a message, so the caller gets a null pointer and no
    // exception, while lt still names the recognised source.
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(lt, ldt_RycoZub);
}

} // namespace test_core
