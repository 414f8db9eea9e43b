/*
 * Turns formula text into function objects and calculates them. TCalcFormula cuts the text into
 * elements, CreateCalcFunctions separates each keyword from its body, and the registry supplies
 * the class whose constructor parses the body. Names in a formula get their values only during
 * Calc, through the callback passed to it. Constructors report a bad formula by throwing
 * EPrepError, which CreateCalcFunction turns into an error text; Calc reports failure by returning
 * false with errText filled.
 */
#include "Reduvizuzereri/calc_functions.h"

#include "Reduvizuzereri/formula_parser.h"

#include <QRegularExpression>
#include <algorithm>

namespace RycoPrep {

// The position in this table is the TCalcResult value, read in both directions by the functions
// below, so the order must follow the enum.
static const char* const kCalcResultTexts[] = {"",         "enable",        "disable",       "null",  "empty",
                                               "noresult", "clearifresult", "clearnoresult", "result"};

QString CalcResultText(TCalcResult r) {
    return QString::fromLatin1(kCalcResultTexts[r]);
}

static bool calcIsResultText(const QString& t, TCalcResult& r) {
    // Starts at 1 because entry 0 is the empty text: an empty string is an ordinary value, not a
    // result word.
    for (int i = 1; i <= CalcResult_Result; ++i)
        if (t.compare(QLatin1String(kCalcResultTexts[i]), Qt::CaseInsensitive) == 0) {
            r = TCalcResult(i);
            return true;
        }
    return false;
}

// A result word travels as a plain string value and is recognised only here, in any letter case:
// "NULL" gives the kind at position 3. Numbers, other strings and empty values are all
// CalcResultValue.
TCalcResult TResultValue::Kind() const {
    TCalcResult r = CalcResultValue;
    if (FValue.FValue.Kind() == TValueKind::String && calcIsResultText(FValue.FValue.StrValue(), r)) return r;
    return CalcResultValue;
}

TCalcFormula TCalcFormula::FromString(const QString& text) {
    TCalcFormula f;
    const QString t = text.trimmed();
    if (t.isEmpty()) return f;
    // The round brackets are passed along so that a comma within a function's arguments does not
    // cut the function in two.
    f.arr = SplitOutsideBrackets(t, QLatin1Char(','), QLatin1Char('('), true, QLatin1Char(')'));
    return f;
}

// ---- base

bool TCalcFunction::Calc(TTreeDataNode* calculatingValue, const TCalcFuncGetValueEvent& onGetValue,
                         TResultValue&, QString& errText) {
    // The callback and the sender are kept in the object because evaluate() needs them later; a
    // derived Calc must therefore store them before it evaluates anything. They are overwritten by
    // the next Calc, so one object cannot serve two calculations at the same time.
    errText.clear();
    FFormulaComponentsIsEmpty = true;
    FOnGetValue = onGetValue;
    FCalcSender = calculatingValue;
    return true;
}

// Evaluates an expression; names are answered by the schema, the result words stand for themselves.
TValue TCalcFunction::evaluate(const QString& formula, QString& errText, bool& ok) {
    auto handler = [this](TTarkoLIBFormulaParse*, const QString& phrase, const TValues& params, TValue& value,
                          bool& handled) {
        // Every name counts as handled. One that the callback does not fill, or that is met when
        // there is no callback, enters the expression as an empty value instead of being left to
        // the parser.
        handled = true;
        TCalcResult r;
        // Tested before the callback, so a schema name spelled like a result word, such as
        // "empty", is never asked for.
        if (calcIsResultText(phrase.trimmed(), r)) {
            value = TValue::FromString(phrase.trimmed());
            return;
        }
        value = TValue();
        if (FOnGetValue) FOnGetValue(FCalcSender, phrase, params, value);
    };
    const TValue v = EvaluateFormulaWithCallback(formula, handler);
    // The parser reports failure only through its last error, which is therefore read right after
    // the evaluation. On success errText is left as it was.
    ok = LastFormulaError().isEmpty();
    if (!ok) errText = LastFormulaError();
    return v;
}

// ---- nameless

bool TNonameFunc::Calc(TTreeDataNode* v, const TCalcFuncGetValueEvent& h, TResultValue& value,
                       QString& errText) {
    TCalcFunction::Calc(v, h, value, errText);
    bool ok = true;
    // Without a keyword the whole body is one expression. On failure value keeps what the caller
    // had in it.
    const TValue r = evaluate(FFunctionBody, errText, ok);
    if (!ok) return false;
    value = TResultValue(r);
    return true;
}

// ---- IF

static QString calcTrimBrackets(const QString& s) {
    int b = 0, e = int(s.size());
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('(')))
        ++b;
    // Stops at b, so a text of nothing but brackets and blanks, such as "( )", gives an empty
    // string and not a negative length.
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char(')')))
        --e;
    return s.mid(b, e - b);
}

// Cuts the text at each comparison sign: a one-character operator leaves two pieces, a
// two-character one leaves three with a blank middle. The pieces are not trimmed, since their
// lengths are used to find the operator in the text. A blank left side is refused, a blank right
// side is accepted.
static TCondition calcParseCondition(const QString& text) {
    TCondition c;
    QStringList pieces;
    QString cur;
    for (QChar ch : text) {
        if (ch == QLatin1Char('=') || ch == QLatin1Char('>') || ch == QLatin1Char('<')) {
            pieces << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    pieces << cur;
    if (pieces.size() < 2)
        throw EPrepError(
            QStringLiteral("Nieprawidłowy warunek \"%1\". Brak lewej i prawej strony porównania.").arg(text));
    if (pieces.size() == 2) {
        c.Left = pieces[0];
        c.Right = pieces[1];
        const QChar op = text[c.Left.size()];
        c.ComparisionOperator = op == QLatin1Char('=')   ? equalTo
                                : op == QLatin1Char('>') ? greaterThan
                                                         : lessThan;
        if (c.Left.trimmed().isEmpty())
            throw EPrepError(QStringLiteral("Lewa strona warunku %1 nie może być pusta.").arg(text));
        return c;
    }
    if (pieces.size() == 3 && pieces[1].trimmed().isEmpty()) {
        c.Left = pieces[0];
        c.Right = pieces[2];
        // What lies between the outer pieces is the operator. In "a >= 5" they are "a " and " 5",
        // so the two characters from position 2 are taken: ">=". Blanks are removed next, so "> ="
        // is read the same way, while "==" is not in the map and throws.
        QString op = text.mid(c.Left.size(), text.size() - c.Left.size() - c.Right.size());
        op.remove(QLatin1Char(' '));
        static const QMap<QString, TComparisionOperator> ops{
            {"=", equalTo},          {">", greaterThan}, {"<", lessThan}, {">=", greaterThanOrEqual},
            {"<=", lessThanOrEqual}, {"<>", notEqual}};
        auto it = ops.find(op);
        if (it == ops.end()) throw EPrepError(QStringLiteral("Nieprawidowy operator %1").arg(op));
        c.ComparisionOperator = it.value();
        if (c.Left.trimmed().isEmpty())
            throw EPrepError(QStringLiteral("Lewa strona warunku %1 nie może być pusta.").arg(text));
        return c;
    }
    // Reached when text stands between two signs, as in "a=b=c", or when there are more than two
    // signs.
    throw EPrepError(
        QStringLiteral("Nieprawidłowy warunek \"%1\". Zbyt dużo składników lub nieprawidłowe znaki "
                       "operatorów porównania.")
            .arg(text));
}

// The body is condition;then;else, where else may be left out and parts after the third are
// ignored. The conditions are parsed here once, so a badly written one stops the object from being
// made and Calc never meets it.
T_IF_Func::T_IF_Func(const QString& keyWord, const QString& funcBody) : TCalcFunction(keyWord, funcBody) {
    const QString body = calcTrimBrackets(funcBody);
    const QStringList parts =
        SplitOutsideBrackets(body, QLatin1Char(';'), QLatin1Char('('), true, QLatin1Char(')'));
    if (parts.size() < 2)
        throw EPrepError(QStringLiteral("W %1 brak formuł wykonawczych").arg(funcBody.trimmed()));
    QString cond = parts[0];
    // Joining words need a blank on both sides. They are brought to upper case because the search
    // in the loop below is case sensitive.
    cond.replace(QRegularExpression(QStringLiteral(" and "), QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral(" AND "));
    cond.replace(QRegularExpression(QStringLiteral(" or "), QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral(" OR "));
    while (true) {
        const int a = int(cond.indexOf(QLatin1String(" AND ")));
        const int o = int(cond.indexOf(QLatin1String(" OR ")));
        int cut = -1;
        TLogicalOperator lop = lOR;
        int len = 0;
        // Takes whichever joining word comes first and stores it with the condition on its left.
        // "A=1 AND B=2 OR C=3" is cut at 3, A=1 keeps lAND and the search goes on from 3+5=8 with
        // "B=2 OR C=3".
        if (a >= 0 && (o < 0 || a < o)) {
            cut = a;
            lop = lAND;
            len = 5;
        } else if (o >= 0) {
            cut = o;
            lop = lOR;
            len = 4;
        }
        if (cut < 0) {
            FCondition << calcParseCondition(cond.trimmed());
            break;
        }
        TCondition c = calcParseCondition(cond.left(cut).trimmed());
        c.LogicalOperatorForNext = lop;
        FCondition << c;
        cond = cond.mid(cut + len);
    }
    // Index 1 is the branch for a met condition and 0 the other one; Calc picks by the same
    // numbers.
    FFormula[1] = parts[1];
    FFormula[0] = parts.size() > 2 ? parts[2] : QString();
}

static TValue calcReadWordList(const QString& side) {
    QString inner = side.trimmed();
    // Drops the square brackets, which the caller has already checked, so the text has at least
    // two characters. "[]" gives an empty list.
    inner = inner.mid(1, inner.size() - 2).trimmed();
    QStringList items;
    if (!inner.isEmpty())
        for (const QString& s : inner.split(QLatin1Char(',')))
            items << s.trimmed();
    // Sorted so that the written order does not matter: "[3,1]" and "[1,3]" give equal lists.
    // Duplicates stay, so "[1,1]" differs from "[1]".
    std::sort(items.begin(), items.end());
    QVector<quint16> words;
    for (const QString& s : items) {
        bool ok = false;
        const int v = s.toInt(&ok);
        // An item that is not a whole number, an empty one included, becomes 65535 and keeps its
        // place in the list.
        words << (ok ? quint16(v) : quint16(65535));
    }
    return TValue::FromWords(words);
}

// Gives a negative, zero or positive result for the ordering operators. An empty value counts as 0
// against a number, but as an empty text against a string that is not a number. Pairs that fit
// neither way throw, and T_IF_Func::Calc turns that into its error text.
static int calcVariantCompare(const TValue& a, const TValue& b) {
    auto asNumber = [](const TValue& v, double& d) {
        if (v.IsNumeric() || v.Kind() == TValueKind::Boolean) {
            d = v.AsDouble();
            return true;
        }
        if (v.IsEmpty()) {
            d = 0;
            return true;
        }
        if (v.Kind() == TValueKind::String) return TryReadDotFloat(v.StrValue(), d);
        return false;
    };
    // Must come before the numeric attempt: two strings are ordered as text even when both look
    // like numbers, so "10" is less than "9".
    if (a.Kind() == TValueKind::String && b.Kind() == TValueKind::String)
        return QString::compare(a.StrValue(), b.StrValue());
    double x = 0, y = 0;
    if (asNumber(a, x) && asNumber(b, y)) return x < y ? -1 : x > y ? 1 : 0;
    if ((a.IsEmpty() || a.Kind() == TValueKind::String) && (b.IsEmpty() || b.Kind() == TValueKind::String))
        return QString::compare(a.ToString(), b.ToString());
    throw EPrepError(
        QStringLiteral("Nie można porównać wartości \"%1\" i \"%2\".").arg(a.ToString(), b.ToString()));
}

bool T_IF_Func::evaluateCondition(const TCondition& c, QString& errText) {
    TValue sides[2];
    const QString texts[2] = {c.Left, c.Right};
    for (int i = 0; i < 2; ++i) {
        const QString t = texts[i].trimmed();
        // A side in square brackets is a literal word list and never reaches the parser; any other
        // side is an expression.
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            sides[i] = calcReadWordList(t);
        } else {
            bool ok = true;
            sides[i] = evaluate(texts[i], errText, ok);
            if (!ok) return false;
        }
    }
    const TValue& a = sides[0];
    const TValue& b = sides[1];
    // Lists have no order here: >= and <= mean equal, while > and < are never met. A list against
    // any other kind goes on to the comparisons below.
    if (a.Kind() == TValueKind::WordArray && b.Kind() == TValueKind::WordArray) {
        const bool eq = a.Words() == b.Words();
        switch (c.ComparisionOperator) {
        case equalTo:
        case greaterThanOrEqual:
        case lessThanOrEqual:
            return eq;
        case notEqual:
            return !eq;
        default:
            return false;
        }
    }
    switch (c.ComparisionOperator) {
    case equalTo:
        // Equality compares the written forms, so a number and a string with the same text are
        // equal; only the ordering operators compare by numeric value.
        return a.ToString() == b.ToString();
    case notEqual:
        return a.ToString() != b.ToString();
    case greaterThan:
        return calcVariantCompare(a, b) > 0;
    case lessThan:
        return calcVariantCompare(a, b) < 0;
    case greaterThanOrEqual:
        return calcVariantCompare(a, b) >= 0;
    case lessThanOrEqual:
        return calcVariantCompare(a, b) <= 0;
    }
    return false;
}

bool T_IF_Func::Calc(TTreeDataNode* v, const TCalcFuncGetValueEvent& h, TResultValue& value,
                     QString& errText) {
    TCalcFunction::Calc(v, h, value, errText);
    try {
        bool outcome = false;
        // Conditions are joined strictly from left to right, without precedence for AND, and one
        // that cannot change the outcome is skipped. In "A OR B AND C" with A met, B is skipped
        // but C is still evaluated and decides. The first condition is joined by OR to false, so
        // it is always evaluated.
        for (int i = 0; i < FCondition.size(); ++i) {
            const TLogicalOperator join = i == 0 ? lOR : FCondition[i - 1].LogicalOperatorForNext;
            if (join == lOR && !outcome) {
                outcome = evaluateCondition(FCondition[i], errText);
            } else if (join == lAND && outcome) {
                outcome = evaluateCondition(FCondition[i], errText);
            }
        }
        const QString branch = FFormula[outcome ? 1 : 0].trimmed();
        // A missing or blank branch is a success with the result noResult, which a caller can tell
        // from an empty value.
        if (branch.isEmpty()) {
            value = TResultValue::FromCalcResult(CalcResult_noResult);
            return true;
        }
        QString branchErr;
        bool ok = true;
        const TValue r = evaluate(branch, branchErr, ok);
        if (!ok) {
            errText = branchErr;
            return false;
        }
        value = TResultValue(r);
        return true;
    } catch (const std::exception& e) {
        // Only thrown errors, such as two values that cannot be compared, are wrapped with the
        // formula's text; an error from evaluating the branch is returned above as it is.
        const QString msg = dynamic_cast<const EPrepError*>(&e) ? static_cast<const EPrepError&>(e).Message()
                                                                : QString::fromUtf8(e.what());
        errText = QStringLiteral("W formule obliczeniowej \"%1\" jest błąd: %2.").arg(FFunctionBody, msg);
        return false;
    }
}

// ---- SUM

T_SUM_Func::T_SUM_Func(const QString& keyWord, const QString& funcBody) : TCalcFunction(keyWord, funcBody) {
    const QString body = calcTrimBrackets(funcBody);
    // Each element is a name for the callback, not an expression: the parser is not used by SUM.
    if (!body.trimmed().isEmpty()) FElements = body.split(QLatin1Char(';'));
    if (FElements.isEmpty()) throw EPrepError(QStringLiteral("Dla %1 brak ciała funkcji.").arg(keyWord));
}

bool T_SUM_Func::Calc(TTreeDataNode* v, const TCalcFuncGetValueEvent& h, TResultValue& value,
                      QString& errText) {
    errText.clear();
    FOnGetValue = h;
    FCalcSender = v;
    try {
        TValue sum;
        for (const QString& e : FElements) {
            TValue x;
            if (h) h(v, e.trimmed(), {}, x);
            // Empty elements are left out, so a sum of nothing but empty elements stays empty and
            // does not become 0. With 2, empty and 5 only the 2 and the 5 are added, giving 7.
            if (!x.IsEmpty()) sum = _AddValues(sum, x);
        }
        value = TResultValue(sum);
        return true;
    } catch (const EPrepError& e) {
        errText = e.Message();
        return false;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        return false;
    }
}

// ---- registry

namespace calc_functions {
using Factory = std::function<TCalcFunctionPtr(const QString&, const QString&)>;

// Built on the first call and then shared. Keys are kept in lower case, as the lookup expects, and
// the first class added for a key stays. The empty key belongs to formulas without a keyword.
const QMap<QString, Factory>& classes() {
    static const QMap<QString, Factory> m = [] {
        QMap<QString, Factory> r;
        auto add = [&r](const QString& key, Factory f) {
            if (!r.contains(key.toLower())) r.insert(key.toLower(), std::move(f));
        };
        add(QString(),
            [](const QString& k, const QString& b) { return std::make_shared<TNonameFunc>(k, b); });
        for (const char* k : {"IF", "JEŻELI", "JEZELI"})
            add(QString::fromUtf8(k),
                [](const QString& kw, const QString& b) { return std::make_shared<T_IF_Func>(kw, b); });
        for (const char* k : {"SUM", "SUMA"})
            add(QString::fromUtf8(k),
                [](const QString& kw, const QString& b) { return std::make_shared<T_SUM_Func>(kw, b); });
        return r;
    }();
    return m;
}
} // namespace calc_functions

// False with an empty errText means that the keyword is unknown; false with a text means that the
// constructor refused the body. In both cases func is null.
bool CreateCalcFunction(const QString& keyWord, const QString& body, TCalcFunctionPtr& func,
                        QString& errText) {
    errText.clear();
    func.reset();
    const auto& cls = calc_functions::classes();
    auto it = cls.find(keyWord.toLower());
    if (it == cls.end()) return false;
    try {
        func = it.value()(keyWord, body);
        return true;
    } catch (const EPrepError& e) {
        errText = e.Message();
        return false;
    }
}

bool CreateCalcFunctions(const TCalcFormula& formula, TCalcFunctions& funcs, QString& errText) {
    funcs.clear();
    errText.clear();
    if (formula.IsEmpty()) return false;
    bool result = false;
    // Kept apart from errText because CreateCalcFunction clears that on every call, which would
    // lose the message when another element follows the empty one.
    QString emptyError;
    for (const QString& raw : formula.arr) {
        const QString e = raw.trimmed();
        if (e.isEmpty()) {
            // two functions joined by a comma leave an empty element: never a function that yields 0
            emptyError =
                QStringLiteral("Formuła \"%1\" zawiera pusty element (np. funkcje rozdzielone przecinkiem).")
                    .arg(formula.arr.join(QLatin1Char(',')));
            continue;
        }
        QString keyWord, body = e;
        // Searching from 1 keeps a leading bracket from being taken for the end of a keyword.
        // "IF(x=1;2;3)" gives the keyword "IF" and the body "(x=1;2;3)"; "a+b" has no bracket and
        // goes whole to the nameless function.
        const int br = int(e.indexOf(QLatin1Char('('), 1));
        if (br > 0) {
            const QString before = e.left(br);
            static const QString special = QStringLiteral("()+-/:*.,");
            if (!special.contains(before[0])) {
                bool plain = true;
                for (QChar c : before)
                    if (special.contains(c)) plain = false;
                keyWord = plain ? before.trimmed() : before;
                body = e.mid(br);
            }
        }
        TCalcFunctionPtr f;
        result = CreateCalcFunction(keyWord, body, f, errText);
        if (result) funcs.push_back(f);
    }
    // One empty element rejects the whole formula, including the functions already made from its
    // other elements.
    if (!emptyError.isEmpty()) {
        funcs.clear();
        errText = emptyError;
        return false;
    }
    return result;
}

// The key is lowered here, so FMap must be filled with lower-case keys. The list is copied but its
// functions are shared with the map, along with the callback and sender they hold. When nothing is
// found funcs is left unchanged.
bool TCalcFunctionsExt::Find(const QString& formula, TCalcFunctions& funcs) const {
    auto it = FMap.find(formula.toLower());
    if (it == FMap.end()) return false;
    funcs = it.value();
    return true;
}

} // namespace RycoPrep
