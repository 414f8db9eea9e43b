/*
 * Evaluates a formula text to one or more values, with brackets, quoted texts, signs, comparisons
 * and symbols answered by a callback or a registered function. A parser works lazily: SetFormula
 * clears the old outcome and the first query runs calculate, whose TFormulaReader cuts the text
 * into components, calls itself for the parts of a bracket and reduces each component list with
 * evaluate. Errors travel as a thrown TFormulaError, which calculate turns into code, text and
 * position. The function registry, the shared parser and the last error text are kept per thread.
 */
#include "Reduvizuzereri/formula_parser.h"

#include <QMap>
#include <cmath>

namespace RycoPrep {

// ---- function registry (per thread)

namespace formula_parser {

// Factories and the instances made from them, under the same lower-case key. callSymbol creates an
// instance on the first use of a name and keeps it here, so the parsers of one thread share it and
// a function has to reset its own state on each run.
struct Registry {
    QMap<QString, TTarkoLIBMathFunctionFactory> classes;             // by lower-case name
    QMap<QString, std::shared_ptr<TTarkoLIBMathFunction>> instances; // by lower-case name
};

Registry& registry() {
    static thread_local Registry r;
    return r;
}

class Sqrt : public TTarkoLIBMathFunction {
public:
    QString Name() const override { return QStringLiteral("sqrt"); }
    TValues ResultArray() override;
};
class Sqr : public TTarkoLIBMathFunction {
public:
    QString Name() const override { return QStringLiteral("sqr"); }
    TValues ResultArray() override;
};

// Gives one result per parameter, so sqr(2;3), with ; as the separator, yields 4 and 9. A
// parameter that is not numeric leaves an empty value in its place and sets the error, which makes
// callSymbol abandon the whole formula; with several wrong parameters the text names the last one.
TValues standardResults(TTarkoLIBMathFunction* f, const TValues& params, bool root) {
    f->FErrorCode = fpe_none;
    f->FErrorText.clear();
    TValues r;
    for (const TValue& p : params) {
        if (p.IsNumeric()) {
            const double d = p.AsDouble();
            r << TValue::FromFloat(root ? std::sqrt(d) : d * d);
        } else {
            r << TValue();
            f->FErrorCode = fpe_WrongTypeOfParameters;
            f->FErrorText = QStringLiteral("Parametr %1 funkcji \"%2\" jest niewłaściwego typu.")
                                .arg(QLatin1Char('"') + p.ToString() + QLatin1Char('"'), f->Name());
        }
    }
    return r;
}

TValues Sqrt::ResultArray() {
    return standardResults(this, FParams, true);
}
TValues Sqr::ResultArray() {
    return standardResults(this, FParams, false);
}

} // namespace formula_parser

// Default for functions with a single result, which it wraps as a float. The error fields are
// cleared before ResultValue runs, so an error set there survives for callSymbol to read.
TValues TTarkoLIBMathFunction::ResultArray() {
    FErrorCode = fpe_none;
    FErrorText.clear();
    return {TValue::FromFloat(ResultValue())};
}

// The first registration of a name wins and a later one is ignored, whatever its letter case. It
// counts for the calling thread alone.
void RegisterMathFunction(const QString& name, TTarkoLIBMathFunctionFactory factory) {
    auto& reg = formula_parser::registry();
    const QString key = name.toLower();
    if (!reg.classes.contains(key)) reg.classes.insert(key, std::move(factory));
}

void RegisterStandardMathFunctions() {
    RegisterMathFunction(QStringLiteral("sqrt"), [] { return std::make_unique<formula_parser::Sqrt>(); });
    RegisterMathFunction(QStringLiteral("sqr"), [] { return std::make_unique<formula_parser::Sqr>(); });
}

// ---- reading and evaluating

enum TTypSkladnikaWzoru {
    sw_nil,
    sw_ZnakMatematyczny,
    sw_LiczbaZmiennoprzecinkowa,
    sw_LiczbaCalkowita,
    sw_Boolean,
    sw_Tekst,
    sw_Funkcja,
    sw_Nawias,
    sw_Czesc,
    sw_Komentarz
};

// One piece of the formula while evaluate reduces it. Tekst is the source text, from which
// numbers, names and operators are still read and which error messages quote; Values holds the
// result, several values for a bracket with several parts. startPos and txPos count characters
// from 1. znakMat is set when foldSigns has folded signs into the component and is null otherwise.
struct TSkladnikWzoru {
    QString Tekst;
    TTypSkladnikaWzoru typ = sw_nil;
    TValues Values;
    int txPos = 0;
    int startPos = 0;
    QChar znakMat;
};

struct TFormulaError {
    TTarkoLIBFormulaParseError code;
    QString text;
    int pos;
};

enum class ReadState { none, whole, symbol, text, separatorMet, decimal };

// Serves a single run of calculate. F refers to the parser's own string and n is its length at the
// start, so a handler must not change the formula of the parser that is calling it.
struct TFormulaReader {
    TTarkoLIBFormulaParse* P;
    const QString& F;
    int n;

    [[noreturn]] void fail(TTarkoLIBFormulaParseError code, const QString& text, int pos) {
        throw TFormulaError{code, text, pos};
    }

    static bool isNumber(const TSkladnikWzoru& c) {
        return c.typ == sw_LiczbaCalkowita || c.typ == sw_LiczbaZmiennoprzecinkowa;
    }

    // Turns the pending token into a component and resets token and state. It is called at
    // delimiters even when nothing is pending: the state is then none and no component is added.
    // Numbers stay text here, since evaluate still has to strip the separators and fold the signs.
    void complete(QList<TSkladnikWzoru>& list, QString& token, ReadState& state, int pos, int tokenStart) {
        TSkladnikWzoru c;
        c.txPos = pos;
        c.startPos = tokenStart;
        switch (state) {
        case ReadState::whole:
            c.typ = sw_LiczbaCalkowita;
            c.Tekst = token.trimmed();
            break;
        case ReadState::decimal:
            c.typ = sw_LiczbaZmiennoprzecinkowa;
            c.Tekst = token.trimmed();
            break;
        case ReadState::symbol:
            c.typ = sw_Funkcja;
            c.Tekst = token;
            break;
        case ReadState::text:
            c.typ = sw_Tekst;
            c.Tekst = token;
            c.Values << TValue::FromString(token);
            break;
        default:
            token.clear();
            state = ReadState::none;
            return;
        }
        list << c;
        token.clear();
        state = ReadState::none;
    }

    // Reads from pos up to the expected closing character, a parameter separator or the end of the
    // text, and returns the evaluated part. pos is left on the character that ended the part, not
    // behind it, and state tells the caller whether that was a separator. A null expected marks
    // the outermost level, where the end of the text is a valid end.
    TValues read(int& pos, QChar expected, ReadState& state) {
        QList<TSkladnikWzoru> list;
        QString token;
        int tokenStart = pos + 1;
        bool closed = expected.isNull();
        while (pos < n) {
            const QChar c = F[pos];
            if (token.isEmpty()) tokenStart = pos + 1;
            if (!expected.isNull() && c == expected) {
                complete(list, token, state, pos + 1, tokenStart);
                closed = true;
                break;
            }
            // Tested before the decimal and thousand characters, so the parameter separator wins
            // if the same character is set for both.
            if (c == P->ParamsSeparateChar) {
                complete(list, token, state, pos + 1, tokenStart);
                state = ReadState::separatorMet;
                closed = true;
                break;
            }
            if (!P->InternalDecimalSeparator.isNull() && c == P->InternalDecimalSeparator &&
                c.unicode() <= 255) {
                // With . as the decimal separator, .5 is read as a number, while inside a symbol
                // the character just joins the name. A second one is accepted here and refused in
                // evaluate: 1.2.3 arrives there as a single token.
                token += c;
                if (state == ReadState::none || state == ReadState::whole) state = ReadState::decimal;
                ++pos;
                continue;
            }
            if (!P->InternalThousandSeparator.isNull() && c == P->InternalThousandSeparator &&
                c.unicode() <= 255) {
                if (token.isEmpty())
                    fail(fpe_ThousandSeparatorInWrongPlace,
                         QStringLiteral("W tekście %1 znak separatora tysięcy jest na niewłaściwym miejscu.")
                             .arg(F),
                         pos + 1);
                token += c;
                ++pos;
                continue;
            }
            // Spaces before a token are dropped and those inside it are kept, so a symbol name may
            // contain them. Trailing ones stay in a symbol's text too, which is why callSymbol
            // trims its lookup key.
            if (c == QLatin1Char(' ') || c == QChar(0x201E)) {
                if (!token.isEmpty()) token += c;
                ++pos;
                continue;
            }
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                complete(list, token, state, pos + 1, tokenStart);
                const int bracketPos = pos;
                const QChar close = c == QLatin1Char('(')   ? QLatin1Char(')')
                                    : c == QLatin1Char('[') ? QLatin1Char(']')
                                                            : QLatin1Char('}');
                TValues all;
                // Each pass steps over the opening bracket or a separator and reads one part.
                // state comes back as separatorMet only when a separator ended the part, so the
                // loop stops at the closing bracket. The values of all parts go into one flat
                // list: with ; as the separator, (1;2;3) gives three values, and so does
                // ((1;2);3).
                do {
                    ++pos;
                    state = ReadState::none;
                    all << read(pos, close, state);
                } while (state == ReadState::separatorMet);
                TSkladnikWzoru b;
                b.typ = sw_Nawias;
                b.Tekst = F.mid(bracketPos, pos - bracketPos + 1);
                b.Values = all;
                b.txPos = pos + 1;
                b.startPos = bracketPos + 1;
                list << b;
                ++pos;
                state = ReadState::none;
                continue;
            }
            if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
                fail(fpe_UnexpectedChar, QStringLiteral("Wystąpił nieoczekiwany znak \"%1\".").arg(c),
                     pos + 1);
            // Each operator becomes a component of its own, even in a row, so 2*-3 gives four
            // components and foldSigns settles the minus later.
            if (QStringLiteral("*+-/:<=>").contains(c)) {
                complete(list, token, state, pos + 1, tokenStart);
                TSkladnikWzoru o;
                o.typ = sw_ZnakMatematyczny;
                o.Tekst = c;
                o.txPos = pos + 1;
                o.startPos = pos + 1;
                list << o;
                ++pos;
                continue;
            }
            if (c.isDigit() && c.unicode() < 128) {
                if (token.isEmpty() && state == ReadState::none) state = ReadState::whole;
                token += c;
                ++pos;
                continue;
            }
            if (c == P->QuoteChar) {
                complete(list, token, state, pos + 1, tokenStart);
                const int qpos = pos;
                QString lit;
                ++pos;
                bool done = false;
                while (pos < n) {
                    if (F[pos] == P->QuoteChar) {
                        // A doubled quote character stands for one quote in the text and does not
                        // end it.
                        if (pos + 1 < n && F[pos + 1] == P->QuoteChar) {
                            lit += P->QuoteChar;
                            pos += 2;
                            continue;
                        }
                        done = true;
                        break;
                    }
                    lit += F[pos++];
                }
                if (!done)
                    fail(fpe_bracketInExpectedEndOff,
                         QStringLiteral("Nie wystąpił oczekiwany znak \"%1\".").arg(P->QuoteChar), n);
                TSkladnikWzoru t;
                t.typ = sw_Tekst;
                t.Tekst = F.mid(qpos, pos - qpos + 1);
                t.Values << TValue::FromString(lit);
                t.txPos = pos + 1;
                t.startPos = qpos + 1;
                list << t;
                ++pos;
                state = ReadState::none;
                continue;
            }
            // A symbol character after a whole number ends the number: 2a becomes the components 2
            // and a, which evaluate multiplies.
            if (!token.isEmpty() && state == ReadState::whole)
                complete(list, token, state, pos + 1, tokenStart);
            if (token.isEmpty()) tokenStart = pos + 1;
            state = ReadState::symbol;
            token += c;
            ++pos;
        }
        // Reached when the text ran out inside a bracket, as in (1+2 where the closing one is
        // absent; the error points at the last character.
        if (!closed)
            fail(fpe_bracketInExpectedEndOff,
                 QStringLiteral("Nie wystąpił oczekiwany znak \"%1\".").arg(expected), n);
        if (!token.isEmpty()) {
            const ReadState keep = state == ReadState::separatorMet ? ReadState::none : state;
            ReadState s = keep;
            complete(list, token, s, pos, tokenStart);
        }
        return evaluate(list);
    }

    // Folds the signs written before component i; answers the sign.
    int foldSigns(QList<TSkladnikWzoru>& list, int i) {
        // The sign directly before i is normally left standing for the sum step, while signs
        // further back are folded into the value. In 5--3 the first minus is removed and the value
        // becomes -3, so the sum step computes 5-(-3) = 8.
        int sign = 1;
        bool folded = false;
        const int kept = i - 1;
        if (kept < 0 || list[kept].typ != sw_ZnakMatematyczny) return 1;
        for (int k = kept - 1; k >= 0; --k) {
            if (list[k].typ == sw_nil) continue;
            if (list[k].typ != sw_ZnakMatematyczny) break;
            const QChar op = list[k].Tekst[0];
            if (op == QLatin1Char('+')) {
                list[k].typ = sw_nil;
                folded = true;
            } else if (op == QLatin1Char('-')) {
                list[k].typ = sw_nil;
                sign = -sign;
                folded = true;
            } else if (op == QLatin1Char('*') || op == QLatin1Char('/') || op == QLatin1Char(':')) {
                // After * or / the nearest sign cannot wait for the sum step, since a product
                // needs its number right beside the operator. In 2*-3 the minus is removed and the
                // value becomes -3.
                const QChar kop = list[kept].Tekst[0];
                if (kop == QLatin1Char('+') || kop == QLatin1Char('-')) {
                    list[kept].typ = sw_nil;
                    if (kop == QLatin1Char('-')) sign = -sign;
                    folded = true;
                }
                break;
            } else {
                break;
            }
        }
        // The mark keeps evaluate from taking this component as the right-hand side of an implicit
        // product.
        if (folded) list[i].znakMat = sign < 0 ? QLatin1Char('-') : QLatin1Char('+');
        return sign;
    }

    // Whole numbers are 64-bit; a result past that range is refused as a number too large, not wrapped.
    [[noreturn]] void tooLarge(const QString& text, int pos) {
        fail(fpe_FloatError, QStringLiteral("Zbyt duża liczba \"%1\".").arg(text), pos);
    }

    // Subtracts from 0 with an overflow check, because -9223372036854775808 has no positive
    // counterpart in 64 bits. Kinds without a sign, such as text or an empty value, come back
    // unchanged.
    TValue negate(const TValue& v, const QString& text, int pos) {
        qint64 r = 0;
        switch (v.Kind()) {
        case TValueKind::Integer:
        case TValueKind::Int64:
            if (__builtin_sub_overflow(qint64(0), v.IntValue(), &r)) tooLarge(text, pos);
            return TValue::FromInt64(r);
        case TValueKind::Float:
            return TValue::FromFloat(-v.FloatValue());
        case TValueKind::Currency:
            if (__builtin_sub_overflow(qint64(0), v.IntValue(), &r)) tooLarge(text, pos);
            return TValue::FromCurrencyRaw(r);
        default:
            return v;
        }
    }

    static void removeNil(QList<TSkladnikWzoru>& list) {
        list.removeIf([](const TSkladnikWzoru& c) { return c.typ == sw_nil; });
    }

    static TValue first(const TSkladnikWzoru& c) { return c.Values.isEmpty() ? TValue() : c.Values.first(); }

    // Two integers give an integer, checked for overflow; other pairs are multiplied as double.
    TValue product(const TValue& a, const TValue& b, const QString& text, int pos) {
        if (a.IsIntegerKind() && b.IsIntegerKind()) {
            qint64 r = 0;
            if (__builtin_mul_overflow(a.IntValue(), b.IntValue(), &r)) tooLarge(text, pos);
            return TValue::FromInt64(r);
        }
        return TValue::FromFloat(a.AsDouble() * b.AsDouble());
    }

    // Replaces a symbol by its values. The handler is asked first, OnGetValueExt instead of
    // OnGetValue when both are set, and the function registry only if handled stays false. A
    // bracket right after the symbol is its parameter list, already evaluated by read, so a(2) is
    // a call and not a product.
    void callSymbol(QList<TSkladnikWzoru>& list, int i, int sign) {
        TSkladnikWzoru& c = list[i];
        const bool hasBracket = i + 1 < list.size() && list[i + 1].typ == sw_Nawias;
        const TValues params = hasBracket ? list[i + 1].Values : TValues();
        const QString errName = c.Tekst + (hasBracket ? list[i + 1].Tekst : QString());
        bool handled = false;
        TValues vals;
        if (P->OnGetValueExt || P->OnGetValue) {
            try {
                if (P->OnGetValueExt) {
                    P->OnGetValueExt(P, c.Tekst, params, vals, handled);
                } else {
                    TValue v;
                    P->OnGetValue(P, c.Tekst, params, v, handled);
                    vals = {v};
                }
            } catch (...) {
                // Whatever a handler throws becomes fpe_MathFunctionErr at the position of the
                // symbol.
                fail(fpe_MathFunctionErr, QStringLiteral("Błąd obliczeń w \"%1\".").arg(errName), c.startPos);
            }
        }
        if (!handled) {
            auto& reg = formula_parser::registry();
            const QString key = c.Tekst.trimmed().toLower();
            std::shared_ptr<TTarkoLIBMathFunction> fn = reg.instances.value(key);
            if (!fn) {
                auto it = reg.classes.find(key);
                if (it == reg.classes.end())
                    fail(fpe_unknownSymbol, QStringLiteral("Wystąpił nieznany symbol \"%1\".").arg(c.Tekst),
                         c.startPos);
                fn = std::shared_ptr<TTarkoLIBMathFunction>(it.value()());
                reg.instances.insert(key, fn);
            }
            try {
                if (hasBracket) fn->SetParams(params);
                vals = fn->ResultArray();
            } catch (...) {
                fail(fpe_MathFunctionErr, QStringLiteral("Błąd obliczeń w \"%1\".").arg(errName), c.startPos);
            }
            if (fn->FErrorCode != fpe_none) fail(fn->FErrorCode, fn->FErrorText, c.startPos);
        }
        if (sign < 0)
            for (TValue& v : vals)
                v = negate(v, errName, c.startPos);
        c.Values = vals;
        // Removing the bracket keeps evaluate from multiplying the result by its own parameters.
        // It comes last because c refers into the list.
        if (hasBracket) list.removeAt(i + 1);
    }

    // Reduces one component list in a fixed order, each step relying on the values and signs the
    // earlier ones have settled. Products come before sums, so 2+3*4 reaches the sum step as 2+12.
    // Brackets need no step of their own, because read has evaluated them already.
    TValues evaluate(QList<TSkladnikWzoru>& list) {
        // 1. numbers
        for (int i = 0; i < list.size(); ++i) {
            if (!isNumber(list[i])) continue;
            const int sign = foldSigns(list, i);
            TSkladnikWzoru& c = list[i];
            QString t = c.Tekst;
            if (!P->InternalThousandSeparator.isNull()) t.remove(P->InternalThousandSeparator);
            if (c.typ == sw_LiczbaZmiennoprzecinkowa) {
                // TryReadDotFloat is given a dot as the decimal mark, so the exchange is made on a
                // copy and t still shows how many separators were written.
                QString dot = t;
                if (!P->InternalDecimalSeparator.isNull())
                    dot.replace(P->InternalDecimalSeparator, QLatin1Char('.'));
                double d = 0;
                if (!TryReadDotFloat(dot, d) || t.count(P->InternalDecimalSeparator) > 1) {
                    if (t.count(P->InternalDecimalSeparator) > 1)
                        fail(fpe_TooManyDecimalSeparators,
                             QStringLiteral("W liczbie %1 wpisano zbyt dużo znaków dziesiętnych.")
                                 .arg(c.Tekst),
                             c.startPos);
                    fail(fpe_FloatError, QStringLiteral("Zbyt duża liczba \"%1\".").arg(c.Tekst), c.startPos);
                }
                c.Values << TValue::FromFloat(d * sign);
            } else {
                bool ok = false;
                // The token carries no sign, so v is not negative and v * sign cannot overflow.
                // 9223372036854775808 is therefore refused even with a minus before it.
                const qint64 v = t.toLongLong(&ok);
                if (!ok)
                    fail(fpe_FloatError, QStringLiteral("Zbyt duża liczba \"%1\".").arg(c.Tekst), c.startPos);
                c.Values << TValue::FromInt64(v * sign);
            }
        }
        // 2. symbols
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].typ != sw_Funkcja) continue;
            const int sign = foldSigns(list, i);
            callSymbol(list, i, sign);
        }
        // Folded signs have to go now, since the following steps look for neighbours directly at i
        // - 1 and i + 1.
        removeNil(list);
        // 4. implicit products
        auto merge = [&](int a, int b) {
            // The left component takes the product and becomes a bracket, so that the next
            // neighbour can join it: 2(3)(4) turns into 6(4) and then 24.
            TSkladnikWzoru& l = list[a];
            l.Values = {product(first(l), first(list[b]), l.Tekst + list[b].Tekst, l.startPos)};
            l.Tekst += list[b].Tekst;
            l.typ = sw_Nawias;
            l.txPos = list[b].txPos;
            list.removeAt(b);
        };
        auto factorType = [](const TSkladnikWzoru& c) {
            return isNumber(c) || c.typ == sw_Funkcja || c.typ == sw_Nawias;
        };
        for (int i = 0; i < list.size(); ++i) {
            const TTypSkladnikaWzoru t = list[i].typ;
            if (t == sw_Funkcja || t == sw_Nawias) {
                if (t == sw_Nawias && i + 1 < list.size() && factorType(list[i + 1]) &&
                    list[i + 1].znakMat.isNull())
                    merge(i, i + 1);
                if (i > 0 && (isNumber(list[i - 1]) || list[i - 1].typ == sw_Nawias) &&
                    list[i - 1].znakMat.isNull() && list[i].znakMat.isNull()) {
                    merge(i - 1, i);
                    // The merged component sits at i - 1 now; stepping back makes the loop go on
                    // with the one after it.
                    --i;
                }
            } else if (isNumber(list[i])) {
                if (i + 1 < list.size() && (list[i + 1].typ == sw_Funkcja || list[i + 1].typ == sw_Nawias) &&
                    list[i + 1].znakMat.isNull())
                    merge(i, i + 1);
                if (i > 0 && list[i - 1].typ == sw_Nawias && list[i - 1].znakMat.isNull() &&
                    list[i].znakMat.isNull()) {
                    merge(i - 1, i);
                    --i;
                }
            }
        }
        // 5. products and quotients
        for (int i = 0; i < list.size(); ++i) {
            TSkladnikWzoru& op = list[i];
            if (op.typ != sw_ZnakMatematyczny) continue;
            const QChar o = op.Tekst[0];
            if (o != QLatin1Char('*') && o != QLatin1Char('/') && o != QLatin1Char(':')) continue;
            if (i == 0 || i + 1 >= list.size())
                fail(fpe_WrongPlaceMark, QStringLiteral("Znak \"%1\" jest na niewłaściwym miejscu").arg(o),
                     op.txPos);
            for (int side : {i - 1, i + 1}) {
                const TSkladnikWzoru& s = list[side];
                // An operand must hold exactly one value, a number or empty; a bare sign has none
                // and a bracket with several parts has too many.
                const bool ok = s.Values.size() == 1 && (s.Values[0].IsEmpty() || s.Values[0].IsNumeric());
                if (!ok)
                    fail(fpe_WrongType,
                         QStringLiteral("Składnik \"%1\" jest niewłaściwego typu - oczekiwano liczby.")
                             .arg(s.Tekst),
                         s.startPos);
            }
            const TValue a = list[i - 1].Values[0], b = list[i + 1].Values[0];
            TValue r;
            // An empty operand makes the result empty, and the check for zero is then skipped. A
            // quotient is a float even for two integers: 6/2 gives 3.0.
            if (!a.IsEmpty() && !b.IsEmpty()) {
                if (o == QLatin1Char('*')) {
                    r = product(a, b, list[i - 1].Tekst + op.Tekst + list[i + 1].Tekst, list[i - 1].startPos);
                } else {
                    if (b.AsDouble() == 0)
                        fail(fpe_divideByZero, QStringLiteral("Wystąpiło dzielenie przez zero."), op.txPos);
                    r = TValue::FromFloat(a.AsDouble() / b.AsDouble());
                }
            }
            op.Values = {r};
            op.typ = list[i + 1].typ == sw_ZnakMatematyczny ? sw_Nawias : list[i + 1].typ;
            if (op.typ == sw_Tekst || op.typ == sw_Funkcja) op.typ = sw_Nawias;
            op.Tekst = list[i - 1].Tekst + op.Tekst + list[i + 1].Tekst;
            op.startPos = list[i - 1].startPos;
            op.znakMat = QChar();
            // The right neighbour goes first, since removing the left one shifts the rest. The
            // result then sits at i - 1, so 12/3*2 is worked from left to right: 4, then 8.
            list.removeAt(i + 1);
            list.removeAt(i - 1);
            --i;
        }
        removeNil(list);
        // 6. sums
        TValues result{TValue()};
        int sign = 1;
        QString sumText; // what is summed so far, for the message of a sum too large
        int sumPos = list.isEmpty() ? 0 : list[0].startPos;
        for (int i = 0; i < list.size(); ++i) {
            const TSkladnikWzoru& c = list[i];
            sumText += c.Tekst;
            if (c.typ == sw_ZnakMatematyczny) {
                // Two minuses cancel out, and a summand with one value sets the sign back to 1 for
                // the next.
                if (c.Tekst[0] == QLatin1Char('-')) sign = -sign;
                continue;
            }
            if (c.typ == sw_Tekst) {
                if (sign < 0)
                    fail(fpe_SubtractText, QStringLiteral("Tekstów nie można odejmować."), c.startPos);
                if (result.size() == 1 && result[0].IsEmpty())
                    result = {first(c)};
                else if (result.size() == 1 && result[0].Kind() == TValueKind::String)
                    result = {TValue::FromString(result[0].StrValue() + first(c).StrValue())};
                else
                    fail(fpe_WrongTypes, QStringLiteral("Wystąpiły różne typy składników."), c.startPos);
                sign = 1;
                continue;
            }
            if (c.Values.size() == 1) {
                const TValue v = c.Values[0];
                TValue& r = result[0];
                if (result.size() != 1)
                    fail(fpe_WrongTypes, QStringLiteral("Wystąpiły różne typy składników."), c.startPos);
                if (r.IsEmpty()) {
                    if (v.IsNumeric())
                        r = sign < 0 ? negate(v, sumText, sumPos) : v;
                    else if (v.Kind() == TValueKind::WordArray)
                        r = v;
                    else if (v.Kind() == TValueKind::String && sign > 0)
                        r = v;
                } else if (r.IsIntegerKind() && v.IsIntegerKind()) {
                    // Integers are added as 64-bit values, because double is exact only up to
                    // 2^53.
                    qint64 s = 0;
                    if (sign < 0 ? __builtin_sub_overflow(r.IntValue(), v.IntValue(), &s)
                                 : __builtin_add_overflow(r.IntValue(), v.IntValue(), &s))
                        tooLarge(sumText, sumPos);
                    r = TValue::FromInt64(s);
                } else if ((r.IsFloatKind() && (v.IsNumeric() || v.IsEmpty())) ||
                           (v.IsFloatKind() && r.IsNumeric())) {
                    r = TValue::FromFloat(r.AsDouble() + sign * v.AsDouble());
                } else if (r.Kind() == TValueKind::String && v.Kind() == TValueKind::String) {
                    if (sign < 0)
                        fail(fpe_SubtractText, QStringLiteral("Tekstów nie można odejmować."), c.startPos);
                    r = TValue::FromString(r.StrValue() + v.StrValue());
                } else {
                    fail(fpe_WrongTypes, QStringLiteral("Wystąpiły różne typy składników."), c.startPos);
                }
                sign = 1;
            } else if (c.Values.size() > 1) {
                // Several values pass through as a whole when they are the only component, which
                // is how (1;2;3) hands its three values to the enclosing read or to Results.
                if (list.size() == 1)
                    result = c.Values;
                else if (i != 0)
                    fail(fpe_WrongTypes, QStringLiteral("Wystąpiły różne typy składników."), c.startPos);
            }
        }
        // 7. comparisons
        for (int i = 0; i < list.size(); ++i) {
            TSkladnikWzoru& op = list[i];
            if (op.typ != sw_ZnakMatematyczny) continue;
            const QChar o = op.Tekst[0];
            if (o != QLatin1Char('<') && o != QLatin1Char('=') && o != QLatin1Char('>')) continue;
            if (i == 0 || i + 1 >= list.size())
                fail(fpe_WrongPlaceMark, QStringLiteral("Znak \"%1\" jest na niewłaściwym miejscu").arg(o),
                     op.txPos);
            const TValue a = first(list[i - 1]), b = first(list[i + 1]);
            if (a.IsEmpty() || b.IsEmpty())
                fail(fpe_WrongTypes, QStringLiteral("Wystąpiły różne typy składników."), op.txPos);
            // Integers are compared as 64-bit values, because as double 9007199254740993 would
            // equal 9007199254740992. Numbers of different kinds meet as double; otherwise both
            // sides must be texts, compared with regard to letter case, or both Boolean.
            int cmp = 0;
            if (a.IsIntegerKind() && b.IsIntegerKind())
                cmp = a.IntValue() < b.IntValue() ? -1 : a.IntValue() > b.IntValue() ? 1 : 0;
            else if (a.IsNumeric() && b.IsNumeric())
                cmp = a.AsDouble() < b.AsDouble() ? -1 : a.AsDouble() > b.AsDouble() ? 1 : 0;
            else if (a.Kind() == TValueKind::String && b.Kind() == TValueKind::String)
                cmp = QString::compare(a.StrValue(), b.StrValue(), Qt::CaseSensitive);
            else if (a.Kind() == TValueKind::Boolean && b.Kind() == TValueKind::Boolean)
                cmp = int(a.BoolValue()) - int(b.BoolValue());
            else
                fail(fpe_WrongTypes, QStringLiteral("Wystąpiły różne typy składników."), op.txPos);
            const bool outcome = o == QLatin1Char('<') ? cmp < 0 : o == QLatin1Char('>') ? cmp > 0 : cmp == 0;
            result = {TValue::FromBool(outcome)};
            op.Values = result;
            // The outcome stays in the list as a Boolean component, so a further comparison to the
            // right takes it as its left side.
            op.typ = sw_Boolean;
            list.removeAt(i + 1);
            list.removeAt(i - 1);
            --i;
        }
        return result;
    }
};

// ---- TTarkoLIBFormulaParse

TTarkoLIBFormulaParse::TTarkoLIBFormulaParse() {
    if (formula_parser::registry().classes.isEmpty()) RegisterStandardMathFunctions();
}

// Also the way to force a new evaluation: the outcome is kept until the next call, even if a
// handler or a separator is changed in between.
void TTarkoLIBFormulaParse::SetFormula(const QString& f) {
    FFormula = f;
    FCalculated = false;
    FErrorCode = fpe_none;
    FErrorText.clear();
    FErrorPos = 0;
    ResultValues.clear();
}

void TTarkoLIBFormulaParse::calculate() {
    if (FCalculated) return;
    // Set before reading, so a failed formula is not evaluated again, and a handler that queries
    // this parser meanwhile gets the still empty outcome instead of a recursion.
    FCalculated = true;
    if (FFormula.isEmpty()) return;
    TFormulaReader r{this, FFormula, int(FFormula.size())};
    int pos = 0;
    ReadState state = ReadState::none;
    try {
        TValues v = r.read(pos, QChar(), state);
        if (v.size() == 1 && v[0].IsEmpty() && false) v.clear();
        ResultValues = v;
    } catch (const TFormulaError& e) {
        // No partial results remain after an error. ResultValue then returns 0, so ErrorCode is
        // what tells a failure from a true zero.
        ResultValues.clear();
        FErrorCode = e.code;
        FErrorText = e.text;
        FErrorPos = e.pos;
    } catch (...) {
        ResultValues.clear();
    }
}

TTarkoLIBFormulaParseError TTarkoLIBFormulaParse::ErrorCode() {
    calculate();
    return FErrorCode;
}
QString TTarkoLIBFormulaParse::ErrorText() {
    calculate();
    return FErrorText;
}
TValues TTarkoLIBFormulaParse::Results() {
    calculate();
    return ResultValues;
}

// Reduces the outcome to its first value. An empty formula has no results and counts as 0, whereas
// a formula of spaces gives an empty value.
TValue TTarkoLIBFormulaParse::ResultValue() {
    calculate();
    if (ResultValues.isEmpty()) return TValue::FromInt(0);
    const TValue& v = ResultValues.first();
    switch (v.Kind()) {
    case TValueKind::Empty:
        return TValue();
    case TValueKind::Boolean:
        // A Boolean is not accepted as the single result: 1<2 gives 0 and fpe_ResultWrongType,
        // while Results still returns true. An error already recorded is kept. Position 0 means
        // that no place in the text is to blame.
        if (FErrorCode == fpe_none) {
            FErrorCode = fpe_ResultWrongType;
            FErrorText = QStringLiteral("Niewłaściwy typ wyniku.");
            FErrorPos = 0;
        }
        return TValue::FromInt(0);
    default:
        return v;
    }
}

// Holds the settings of this thread: EvaluateFormulaWithCallback copies the separators and the
// quote character on each call, so a change made here applies to later evaluations on the same
// thread.
TTarkoLIBFormulaParse& SharedFormulaParser() {
    static thread_local TTarkoLIBFormulaParse p = [] {
        TTarkoLIBFormulaParse x;
        x.InternalDecimalSeparator = QLatin1Char('.');
        x.InternalThousandSeparator = QChar();
        return x;
    }();
    return p;
}

static thread_local QString gLastFormulaError;

// The reference leads to the thread's own text, which the next evaluation on that thread
// overwrites; copy it to keep it.
const QString& LastFormulaError() {
    return gLastFormulaError;
}

// A parser per call keeps the evaluation reentrant; it is configured as the shared one.
TValue EvaluateFormulaWithCallback(const QString& formula, const TTarkoLIBGetValueEvent& handler) {
    gLastFormulaError.clear();
    TTarkoLIBFormulaParse p;
    const TTarkoLIBFormulaParse& shared = SharedFormulaParser();
    p.InternalDecimalSeparator = shared.InternalDecimalSeparator;
    p.InternalThousandSeparator = shared.InternalThousandSeparator;
    p.ParamsSeparateChar = shared.ParamsSeparateChar;
    p.QuoteChar = shared.QuoteChar;
    p.OnGetValue = handler;
    p.SetFormula(formula);
    const TValue r = p.ResultValue();
    // Read after ResultValue, which can add the wrong-type error itself. Written last, so that an
    // evaluation nested in the handler does not leave its text behind as the outcome of this one.
    gLastFormulaError = p.ErrorText();
    return r;
}

} // namespace RycoPrep
