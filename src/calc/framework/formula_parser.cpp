/*
 * Evaluates formula texts such as "2*(3+4)" to numbers, texts or yes/no values, and formats number
 * texts. The parser object computes on the first question for a result or an error and keeps the
 * answer; changing the formula, a parsing separator or a handler drops it. An evaluation reads the
 * text from left to right: tokens gather into a part, a bracket is read by recursion, and the end
 * of a part reduces its tokens to values. The first error ends the evaluation with a code, a
 * message and a 1-based position, and the values read so far are not handed over.
 */
#include "calc/framework/formula_parser.h"

#include "base/exception.h"
#include "calc/framework/money.h"

#include <cmath>
#include <exception>
#include <map>
#include <mutex>

namespace formula_parser_detail {

// Indexed by the numeric value of TTarkoLIBFormulaParseError: the order must follow that enum, and
// a new code needs its text at the matching place. Each %s takes the next argument.
const char16_t* const kMessages[] = {
    u"",
    u"Wystąpiło dzielenie przez zero.",
    u"Składnik \"%s\" jest niewłaściwego typu - oczekiwano liczby.",
    u"Wystąpiły różne typy składników.",
    u"Znak \"%s\" jest na niewłaściwym miejscu",
    u"Wystąpił nieoczekiwany znak \"%s\".",
    u"Zbyt duża liczba \"%s\".",
    u"Tekstów nie można odejmować.",
    u"Błąd obliczeń w \"%s\".",
    u"Nie wystąpił oczekiwany znak \"%s\".",
    u"W liczbie %s wpisano zbyt dużo znaków dziesiętnych.",
    u"W tekście %s znak separatora tysięcy jest na niewłaściwym miejscu.",
    u"",
    u"Parametr %s funkcji \"%s\" jest niewłaściwego typu.",
    u"Wystąpił nieznany symbol \"%s\".",
    u"Niewłaściwy typ wyniku.",
};

using Factory = std::unique_ptr<TTarkoLIBMathFunction> (*)();

// Filled once, read only afterwards: safe to use from any thread.
const std::map<QString, Factory>& Registry() {
    static std::once_flag once;
    static std::map<QString, Factory> registry;
    std::call_once(once, [] {
        // Keys are upper case because CreateFormulaFunction upper-cases the name it looks up:
        // "sqrt" and "Sqrt" both find SQRT.
        registry.emplace(QStringLiteral("SQRT"), []() -> std::unique_ptr<TTarkoLIBMathFunction> {
            return std::make_unique<TTarkoLIB_sqrt>();
        });
        registry.emplace(QStringLiteral("SQR"), []() -> std::unique_ptr<TTarkoLIBMathFunction> {
            return std::make_unique<TTarkoLIB_sqr>();
        });
    });
    return registry;
}

QString ValueText(const TTarkoLIBValue& v, const TFormatSettings& fs) {
    switch (v.Kind) {
    case TTarkoLIBValue::vkInteger:
        return QString::number(v.Int);
    case TTarkoLIBValue::vkFloat:
        return FloatToStr(v.Float, fs);
    case TTarkoLIBValue::vkText:
        return v.Text;
    case TTarkoLIBValue::vkBoolean:
        return v.Bool ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return {};
    }
}

// Trims spaces and control characters only. QString::trimmed would also remove U+00A0, which can
// be the thousands separator.
QString DelphiTrim(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= u' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= u' ')
        --e;
    return s.mid(b, e - b);
}

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
bool IsBlank(QChar c) {
    // U+201E, the low quotation mark, is skipped between tokens like a space.
    return c.unicode() <= u' ' || c.unicode() == 0x201E;
}
bool IsOperator(QChar c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u':' || c == u'<' || c == u'=' ||
           c == u'>';
}
bool IsOpening(QChar c) {
    return c == u'(' || c == u'[' || c == u'{';
}
bool IsClosing(QChar c) {
    return c == u')' || c == u']' || c == u'}';
}
QChar Closing(QChar open) {
    return open == u'(' ? u')' : open == u'[' ? u']' : u'}';
}
// Characters that end a name or a number.
bool IsDelimiter(QChar c) {
    // Blanks are not listed, so a name may hold spaces: "my rate*2" is the name "my rate", an
    // operator and 2. Each character listed needs its own branch in ReadGroup: ReadName stops on
    // it without moving, and the loop there would never end.
    return IsOperator(c) || IsOpening(c) || IsClosing(c) || c == u';' || c == u'"';
}

TTypSkladnikaWzoru TypeOf(const TTarkoLIBValues& values) {
    // An empty list, or one of several values, counts as a bracket.
    if (values.size() != 1) return sw_Nawias;
    switch (values.at(0).Kind) {
    case TTarkoLIBValue::vkInteger:
        return sw_LiczbaCalkowita;
    case TTarkoLIBValue::vkFloat:
        return sw_LiczbaZmiennoprzecinkowa;
    case TTarkoLIBValue::vkText:
        return sw_Tekst;
    case TTarkoLIBValue::vkBoolean:
        return sw_Boolean;
    default:
        return sw_nil;
    }
}

// One evaluation of one expression; stops at the first error.
class Evaluator {
public:
    Evaluator(TTarkoLIBFormulaParse* owner, const QString& text, const TFormatSettings& fs,
              const TTarkoLIBGetValueEvent& onGet, const TTarkoLIBGetValueExtEvent& onGetExt)
        : FOwner(owner), FText(text), FS(fs), FOnGet(onGet), FOnGetExt(onGetExt) {}

    // The null closing character marks the top level, which ends with the text and not with a
    // bracket.
    bool Run(TTarkoLIBValues& results) { return ReadGroup(QChar(), results); }

    TTarkoLIBFormulaParseError Code = fpe_none;
    QString Message;
    int Pos = 0;

private:
    bool Fail(TTarkoLIBFormulaParseError code, int pos, const QStringList& args = {}) {
        Code = code;
        Pos = pos;
        Message = FormulaParseErrorMessage(code, args);
        return false;
    }
    bool FailText(TTarkoLIBFormulaParseError code, int pos, const QString& text) {
        Code = code;
        Pos = pos;
        Message = text;
        return false;
    }
    // Positions count from 1 and txEnd is the one after the last character: "12" at the start of
    // the text has txPos 1 and txEnd 3.
    QString Span(const TSkladnikWzoru& t) const { return FText.mid(t.txPos - 1, t.txEnd - t.txPos); }
    int Len() const { return static_cast<int>(FText.size()); }

    bool ReadGroup(QChar close, TTarkoLIBValues& values);
    bool ReadText(TSkladnikWzoru& tok);
    bool ReadNumber(TSkladnikWzoru& tok);
    void ReadName(TSkladnikWzoru& tok);
    bool ConvertNumber(TSkladnikWzoru& tok);
    bool ReducePart(QList<TSkladnikWzoru>& part, TTarkoLIBValues& values);
    bool ResolveName(TSkladnikWzoru& name, const TSkladnikWzoru* group);
    bool ApplySign(TSkladnikWzoru& t);
    bool Combine(TSkladnikWzoru& left, const TSkladnikWzoru& op, const TSkladnikWzoru& right);

    TTarkoLIBFormulaParse* FOwner;
    // References, not copies: the formula, the separators and the handlers belong to the parser
    // and must not change until Run returns, not even from within a handler.
    const QString& FText;
    const TFormatSettings& FS;
    const TTarkoLIBGetValueEvent& FOnGet;
    const TTarkoLIBGetValueExtEvent& FOnGetExt;
    int I = 0; // 0-based reading position
    int FDepth = 0;
    static constexpr int kMaxDepth = 200;
};

// Reads up to `close`, or to the end of the text at the top level, and appends the values of the
// parts between the ";" marks. "(1;2+3)" gives the list 1, 5. An empty part adds nothing, so "()"
// gives an empty list.
bool Evaluator::ReadGroup(QChar close, TTarkoLIBValues& values) {
    QList<TSkladnikWzoru> part;
    auto finishPart = [&]() {
        const bool ok = ReducePart(part, values);
        part.clear();
        return ok;
    };
    while (true) {
        if (I >= Len()) {
            if (!close.isNull()) return Fail(fpe_bracketInExpectedEndOff, Len() + 1, {QString(close)});
            return finishPart();
        }
        const QChar c = FText.at(I);
        if (IsBlank(c)) {
            ++I;
        } else if (c == u'"') {
            TSkladnikWzoru tok;
            if (!ReadText(tok)) return false;
            part << tok;
        } else if (IsDigit(c)) {
            TSkladnikWzoru tok;
            if (!ReadNumber(tok)) return false;
            part << tok;
        } else if (IsOperator(c)) {
            TSkladnikWzoru tok;
            tok.typ = sw_ZnakMatematyczny;
            tok.znakMat = c;
            tok.Tekst = QString(c);
            tok.txPos = I + 1;
            tok.txEnd = I + 2;
            ++I;
            part << tok;
        } else if (IsOpening(c)) {
            // Stored sums are read back from files: a flood of brackets must not exhaust the stack.
            if (FDepth >= kMaxDepth) return Fail(fpe_UnexpectedChar, I + 1, {QString(c)});
            TSkladnikWzoru tok;
            tok.typ = sw_Nawias;
            tok.txPos = I + 1;
            ++I;
            ++FDepth;
            const bool ok = ReadGroup(Closing(c), tok.Values);
            --FDepth;
            if (!ok) return false;
            tok.txEnd = I + 1;
            tok.Tekst = Span(tok);
            part << tok;
        } else if (IsClosing(c)) {
            // The top level has a null `close`, so a stray ")" fails here just as the mismatch
            // "(1]" does.
            if (c != close) return Fail(fpe_UnexpectedChar, I + 1, {QString(c)});
            ++I;
            return finishPart();
        } else if (c == u';') {
            ++I;
            // The part before the ";" is reduced first, so at the top level "1+2;x" gives 3 and x
            // is never looked up.
            if (!finishPart()) return false;
            if (close.isNull()) return true; // the rest of the text is not read
        } else if (!FS.ThousandSeparator.isNull() && c == FS.ThousandSeparator) {
            // ReadNumber takes the separators inside a number, so one found here stands outside
            // any number. The digits and separators after it are gathered only for the message. A
            // separator that is itself a blank does not get here, as blanks are skipped earlier.
            int e = I + 1;
            while (e < Len() && (IsDigit(FText.at(e)) || FText.at(e) == FS.ThousandSeparator ||
                                 FText.at(e) == FS.DecimalSeparator))
                ++e;
            return Fail(fpe_ThousandSeparatorInWrongPlace, I + 1, {FText.mid(I, e - I)});
        } else {
            TSkladnikWzoru tok;
            ReadName(tok);
            part << tok;
        }
    }
}

bool Evaluator::ReadText(TSkladnikWzoru& tok) {
    tok.typ = sw_Tekst;
    tok.txPos = I + 1;
    QString text;
    ++I;
    while (true) {
        if (I >= Len()) return Fail(fpe_bracketInExpectedEndOff, Len() + 1, {QStringLiteral("\"")});
        const QChar c = FText.at(I++);
        if (c == u'"') {
            // A doubled quote stands for one quote inside the text: "a""b" reads as a"b. A single
            // one ends the text.
            if (I < Len() && FText.at(I) == u'"') {
                text += u'"';
                ++I;
                continue;
            }
            break;
        }
        text += c;
    }
    tok.txEnd = I + 1;
    tok.Tekst = text;
    tok.Values = {TTarkoLIBValue::FromText(text)};
    return true;
}

// Takes blanks along with the digits and leaves the judgement to ConvertNumber. In "12 * 3" the
// trimmed text is "12" and reading stops at the "*". "1 2" keeps its inner space and is refused,
// unless the space is the thousands separator.
bool Evaluator::ReadNumber(TSkladnikWzoru& tok) {
    tok.txPos = I + 1;
    const int start = I;
    while (I < Len()) {
        const QChar c = FText.at(I);
        if (IsDigit(c) || c == FS.DecimalSeparator || IsBlank(c) ||
            (!FS.ThousandSeparator.isNull() && c == FS.ThousandSeparator))
            ++I;
        else
            break;
    }
    tok.Tekst = DelphiTrim(FText.mid(start, I - start));
    // Measured on the trimmed text, so blanks after the number stay out of the spans quoted in
    // errors.
    tok.txEnd = tok.txPos + static_cast<int>(tok.Tekst.size());
    return ConvertNumber(tok);
}

void Evaluator::ReadName(TSkladnikWzoru& tok) {
    tok.typ = sw_Funkcja;
    tok.txPos = I + 1;
    const int start = I;
    while (I < Len() && !IsDelimiter(FText.at(I)))
        ++I;
    tok.Tekst = DelphiTrim(FText.mid(start, I - start));
    tok.txEnd = tok.txPos + static_cast<int>(tok.Tekst.size());
}

// One decimal separator makes a float, digits alone a 64-bit integer. A whole number above
// 9223372036854775807 is refused here, while a computed result that outgrows the integer becomes a
// float in Combine.
bool Evaluator::ConvertNumber(TSkladnikWzoru& tok) {
    QString text = tok.Tekst;
    // Separators are dropped wherever they stand, without a check of the grouping: with "," as the
    // separator "1,2,3" reads as 123.
    if (!FS.ThousandSeparator.isNull()) text.remove(FS.ThousandSeparator);
    const qsizetype separators = text.count(FS.DecimalSeparator);
    if (separators > 1) return Fail(fpe_TooManyDecimalSeparators, tok.txPos, {tok.Tekst});
    if (separators == 1) {
        long double v = 0;
        TFormatSettings fs;
        fs.DecimalSeparator = FS.DecimalSeparator;
        // Each character is tested too, so a blank left inside the number is refused whatever the
        // conversion itself tolerates.
        bool plain = true;
        for (QChar c : text)
            plain = plain && (IsDigit(c) || c == FS.DecimalSeparator);
        if (!plain || !TryStrToFloat(text, v, fs)) return Fail(fpe_FloatError, tok.txPos, {tok.Tekst});
        tok.typ = sw_LiczbaZmiennoprzecinkowa;
        tok.Values = {TTarkoLIBValue::FromFloat(v)};
        return true;
    }
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    bool plain = !text.isEmpty();
    for (QChar c : text)
        plain = plain && IsDigit(c);
    if (!ok || !plain) return Fail(fpe_FloatError, tok.txPos, {tok.Tekst});
    tok.typ = sw_LiczbaCalkowita;
    tok.Values = {TTarkoLIBValue::FromInt(v)};
    return true;
}

// Asks the caller's handler first and the built-in functions only when `handled` stays false, so a
// handler can give SQRT a meaning of its own. When the extended handler is set, the plain one is
// not asked. A name without a bracket gets an empty parameter list.
bool Evaluator::ResolveName(TSkladnikWzoru& name, const TSkladnikWzoru* group) {
    const TTarkoLIBValues params = group ? group->Values : TTarkoLIBValues();
    // The name is stretched over its bracket, so an error quotes the whole call, "SQRT(4)", and
    // not just "SQRT".
    if (group) name.txEnd = group->txEnd;
    const QString callText = Span(name);
    bool handled = false;
    TTarkoLIBValues values;
    try {
        if (FOnGetExt) {
            FOnGetExt(FOwner, name.Tekst, params, values, handled);
        } else if (FOnGet) {
            TTarkoLIBValue value;
            FOnGet(FOwner, name.Tekst, params, value, handled);
            values = {value};
        }
    } catch (...) {
        // Whatever a handler throws becomes a formula error at the name; the exception does not
        // reach the caller of the parser.
        return Fail(fpe_MathFunctionErr, name.txPos, {callText});
    }
    if (!handled) {
        std::unique_ptr<TTarkoLIBMathFunction> fn = CreateFormulaFunction(name.Tekst);
        if (!fn) return Fail(fpe_unknownSymbol, name.txPos, {name.Tekst});
        try {
            fn->SetParams(params);
            values = fn->ResultArray();
        } catch (...) {
            return Fail(fpe_MathFunctionErr, name.txPos, {callText});
        }
        // The function has already put its name and the offending parameter into this text, so it
        // is passed on as it stands.
        if (fn->ErrorCode() != fpe_none) return FailText(fn->ErrorCode(), name.txPos, fn->ErrorText());
        // The square root of a negative number is NaN and throws nothing: SQRT(-4) becomes an
        // error here.
        for (const TTarkoLIBValue& v : values)
            if (v.Kind == TTarkoLIBValue::vkFloat && !std::isfinite(v.Float))
                return Fail(fpe_MathFunctionErr, name.txPos, {callText});
    }
    name.Values = values;
    // Several values, or none, make the name a bracket; Combine then refuses it as an operand.
    name.typ = TypeOf(values);
    return true;
}

// Carries out the sign that ReducePart collected before the operand and clears it, so that it is
// not applied twice. A text, a yes/no value or an empty list cannot take a minus.
bool Evaluator::ApplySign(TSkladnikWzoru& t) {
    if (!t.Minus) return true;
    for (TTarkoLIBValue& v : t.Values) {
        if (v.Kind == TTarkoLIBValue::vkInteger) {
            // The negated INT64_MIN does not fit in 64 bits and the overflow would be undefined
            // behaviour, so this one value goes over to a float.
            if (v.Int == INT64_MIN)
                v = TTarkoLIBValue::FromFloat(-static_cast<long double>(v.Int));
            else
                v.Int = -v.Int;
        } else if (v.Kind == TTarkoLIBValue::vkFloat) {
            v.Float = -v.Float;
        } else {
            return Fail(fpe_WrongType, t.txPos, {t.Tekst});
        }
    }
    if (t.Values.isEmpty()) return Fail(fpe_WrongType, t.txPos, {t.Tekst});
    t.Minus = false;
    return true;
}

// Leaves the result of the operation in `left` and stretches its span over both operands, so that
// a later error can quote the whole piece. An operand of the wrong type is reported at its own
// position, mixed types and division by zero at the operator: "1/0" gives position 2.
bool Evaluator::Combine(TSkladnikWzoru& left, const TSkladnikWzoru& op, const TSkladnikWzoru& right) {
    if (left.Values.size() != 1) return Fail(fpe_WrongType, left.txPos, {left.Tekst});
    if (right.Values.size() != 1) return Fail(fpe_WrongType, right.txPos, {right.Tekst});
    const TTarkoLIBValue a = left.Values.at(0), b = right.Values.at(0);
    const QChar o = op.znakMat;
    TTarkoLIBValue r;
    const int start = left.txPos, end = right.txEnd;
    auto spanText = [&] { return FText.mid(start - 1, end - start); };
    auto bothInt = a.Kind == TTarkoLIBValue::vkInteger && b.Kind == TTarkoLIBValue::vkInteger;
    if (o == u'*' || o == u'/' || o == u':') {
        if (!a.IsNumber()) return Fail(fpe_WrongType, left.txPos, {left.Tekst});
        if (!b.IsNumber()) return Fail(fpe_WrongType, right.txPos, {right.Tekst});
        if (o == u'*') {
            long long p = 0;
            // Two integers give an integer as long as the product fits; otherwise the product is
            // computed as a float.
            if (bothInt && !__builtin_mul_overflow(a.Int, b.Int, &p))
                r = TTarkoLIBValue::FromInt(p);
            else
                r = TTarkoLIBValue::FromFloat(a.AsFloat() * b.AsFloat());
        } else {
            // Both "/" and ":" divide, and always as floats, so 6/3 is the float 2. Without this
            // test a division by zero would give an infinity or NaN and be reported below as a
            // number error.
            if (b.AsFloat() == 0) return Fail(fpe_divideByZero, op.txPos);
            r = TTarkoLIBValue::FromFloat(a.AsFloat() / b.AsFloat());
        }
    } else if (o == u'+' || o == u'-') {
        if (a.IsNumber() && b.IsNumber()) {
            long long s = 0;
            // Also true when an operand is not an integer, which sends it to the float branch: 1+2
            // stays an integer, 1.5+2 does not.
            const bool overflow = !bothInt || (o == u'+' ? __builtin_add_overflow(a.Int, b.Int, &s)
                                                         : __builtin_sub_overflow(a.Int, b.Int, &s));
            if (!overflow)
                r = TTarkoLIBValue::FromInt(s);
            else
                r = TTarkoLIBValue::FromFloat(o == u'+' ? a.AsFloat() + b.AsFloat()
                                                        : a.AsFloat() - b.AsFloat());
        } else if (a.Kind == TTarkoLIBValue::vkText && b.Kind == TTarkoLIBValue::vkText) {
            if (o == u'-') return Fail(fpe_SubtractText, op.txPos);
            r = TTarkoLIBValue::FromText(a.Text + b.Text);
        } else {
            return Fail(fpe_WrongTypes, op.txPos);
        }
    } else {
        // Below zero, zero or above zero as the left side is smaller, equal or greater. Two
        // integers are compared exactly, without going through floats; an integer and a float are
        // compared as floats. Texts are case-sensitive, and a number against a text is an error.
        int cmp = 0;
        if (bothInt) {
            cmp = a.Int < b.Int ? -1 : a.Int > b.Int ? 1 : 0;
        } else if (a.IsNumber() && b.IsNumber()) {
            cmp = a.AsFloat() < b.AsFloat() ? -1 : a.AsFloat() > b.AsFloat() ? 1 : 0;
        } else if (a.Kind == TTarkoLIBValue::vkText && b.Kind == TTarkoLIBValue::vkText) {
            cmp = QString::compare(a.Text, b.Text, Qt::CaseSensitive);
        } else if (a.Kind == TTarkoLIBValue::vkBoolean && b.Kind == TTarkoLIBValue::vkBoolean) {
            cmp = int(a.Bool) - int(b.Bool);
        } else {
            return Fail(fpe_WrongTypes, op.txPos);
        }
        r = TTarkoLIBValue::FromBool(o == u'<' ? cmp < 0 : o == u'>' ? cmp > 0 : cmp == 0);
    }
    // Catches a float result that has grown past the range, from any of the operations above.
    if (r.Kind == TTarkoLIBValue::vkFloat && !std::isfinite(r.Float))
        return Fail(fpe_FloatError, start, {spanText()});
    left.txEnd = end;
    left.Values = {r};
    left.typ = TypeOf(left.Values);
    left.Tekst = spanText();
    return true;
}

// Reduces one part in a fixed order: leading minus, runs of signs, names, the check that operands
// and operators alternate, signs, then operators by precedence. Names must come before signs, as a
// name has no values to negate until it is resolved.
bool Evaluator::ReducePart(QList<TSkladnikWzoru>& part, TTarkoLIBValues& values) {
    if (part.isEmpty()) return true;
    auto isOp = [](const TSkladnikWzoru& t) { return t.typ == sw_ZnakMatematyczny; };
    // A leading "-" subtracts from zero.
    if (isOp(part.first())) {
        // A leading "+" is refused, although a "+" that follows another operator passes as a sign.
        if (part.first().znakMat != u'-')
            return Fail(fpe_WrongPlaceMark, part.first().txPos, {part.first().Tekst});
        TSkladnikWzoru zero;
        zero.typ = sw_LiczbaCalkowita;
        // The zero has no width, so the span of the result starts at the minus sign.
        zero.txPos = zero.txEnd = part.first().txPos;
        zero.Values = {TTarkoLIBValue::FromInt(0)};
        part.prepend(zero);
    }
    // Signs: operators after the first one of a run belong to the operand that follows.
    QList<TSkladnikWzoru> signed_;
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (!isOp(part.at(i))) {
            signed_ << part.at(i);
            continue;
        }
        const TSkladnikWzoru first = part.at(i);
        bool minus = false;
        qsizetype j = i + 1;
        for (; j < part.size() && isOp(part.at(j)); ++j) {
            const QChar c = part.at(j).znakMat;
            if (c != u'+' && c != u'-') return Fail(fpe_WrongPlaceMark, part.at(j).txPos, {part.at(j).Tekst});
            minus = minus != (c == u'-');
        }
        // A part that ends with an operator stops here, so from now on an operand follows every
        // operator and Combine can take the token at i + 1.
        if (j >= part.size()) return Fail(fpe_WrongPlaceMark, first.txPos, {first.Tekst});
        signed_ << first;
        TSkladnikWzoru operand = part.at(j);
        if (j > i + 1) {
            operand.Minus = minus != operand.Minus;
            operand.txPos = part.at(i + 1).txPos;
        }
        signed_ << operand;
        // The operand is already stored, and the ++i of the loop steps past it.
        i = j;
    }
    // Names take the group that directly follows them as parameters.
    QList<TSkladnikWzoru> tokens;
    for (qsizetype i = 0; i < signed_.size(); ++i) {
        TSkladnikWzoru t = signed_.at(i);
        if (t.typ == sw_Funkcja) {
            // The bracket is used up as parameters and does not become an operand of its own.
            // Names are resolved before the alternation check, so in "2(3)+x" an unknown x is
            // reported before the misplaced bracket.
            const bool withGroup = i + 1 < signed_.size() && signed_.at(i + 1).typ == sw_Nawias;
            const int namePos = t.txPos;
            if (!ResolveName(t, withGroup ? &signed_.at(i + 1) : nullptr)) return false;
            t.txPos = namePos;
            if (withGroup) ++i;
        }
        tokens << t;
    }
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Operands stand at even places and operators at odd ones. After the passes above, what
        // can still fail is two operands side by side, as in "2(3)".
        const bool shouldBeOp = i % 2 == 1;
        if (isOp(tokens.at(i)) != shouldBeOp) {
            const TSkladnikWzoru& t = tokens.at(i);
            return Fail(fpe_UnexpectedChar, t.txPos, {FText.mid(t.txPos - 1, 1)});
        }
    }
    for (qsizetype i = 0; i < tokens.size(); i += 2)
        if (!ApplySign(tokens[i])) return false;
    // From the tightest binding to the loosest: "1+2*3<8" becomes 1+6, then 7, and the comparison
    // last gives true. A chain such as "1<2<3" fails, because it ends up comparing a yes/no value
    // with a number.
    const QString levels[] = {QStringLiteral("*/:"), QStringLiteral("+-"), QStringLiteral("<=>")};
    for (const QString& level : levels) {
        qsizetype i = 1;
        while (i < tokens.size()) {
            if (level.contains(tokens.at(i).znakMat)) {
                if (!Combine(tokens[i - 1], tokens.at(i), tokens.at(i + 1))) return false;
                // i stays where it is and now points at the next operator, which makes equal
                // operators group from the left: 10-4-3 becomes 6-3 and then 3.
                tokens.remove(i, 2);
            } else {
                i += 2;
            }
        }
    }
    // One token is left, and all its values are passed on. A bracket inside a bracket thus adds
    // its whole list: "SQRT((4;9))" has two parameters.
    values += tokens.first().Values;
    return true;
}

} // namespace formula_parser_detail

QString FormulaParseErrorTemplate(TTarkoLIBFormulaParseError Code) {
    const auto i = static_cast<size_t>(Code);
    // A code outside the table gives an empty text.
    if (i >= std::size(formula_parser_detail::kMessages)) return {};
    return QString::fromUtf16(formula_parser_detail::kMessages[i]);
}

QString FormulaParseErrorMessage(TTarkoLIBFormulaParseError Code, const QStringList& Args) {
    const QString t = FormulaParseErrorTemplate(Code);
    QString out;
    qsizetype from = 0;
    // Looks for each %s in the template after the previous one and never in the inserted text, so
    // an argument that contains "%s" itself is left alone. Surplus arguments are ignored, and a %s
    // without an argument stays in the message.
    for (const QString& a : Args) {
        const qsizetype at = t.indexOf(QLatin1String("%s"), from);
        if (at < 0) break;
        out += t.mid(from, at - from) + a;
        from = at + 2;
    }
    return out + t.mid(from);
}

TTarkoLIBValue TTarkoLIBValue::FromInt(int64_t v) {
    TTarkoLIBValue r;
    r.Kind = vkInteger;
    r.Int = v;
    return r;
}
TTarkoLIBValue TTarkoLIBValue::FromFloat(long double v) {
    TTarkoLIBValue r;
    r.Kind = vkFloat;
    r.Float = v;
    return r;
}
TTarkoLIBValue TTarkoLIBValue::FromText(const QString& v) {
    TTarkoLIBValue r;
    r.Kind = vkText;
    r.Text = v;
    return r;
}
TTarkoLIBValue TTarkoLIBValue::FromBool(bool v) {
    TTarkoLIBValue r;
    r.Kind = vkBoolean;
    r.Bool = v;
    return r;
}
bool TTarkoLIBValue::operator==(const TTarkoLIBValue& o) const {
    // The kinds must match, so the integer 1 and the float 1.0 differ here, whereas "=" within a
    // formula finds them equal.
    if (Kind != o.Kind) return false;
    switch (Kind) {
    case vkInteger:
        return Int == o.Int;
    case vkFloat:
        return Float == o.Float;
    case vkText:
        return Text == o.Text;
    case vkBoolean:
        return Bool == o.Bool;
    default:
        return true;
    }
}

TTarkoLIBValue TTarkoLIBMathFunction::ResultValue() {
    return TTarkoLIBValue::FromInt(0);
}

TTarkoLIBValues TTarkoLIBMathFunction::ResultArray() {
    FErrorCode = fpe_none;
    FErrorText.clear();
    return {ResultValue()};
}

namespace formula_parser_detail {

// Gives one result for each parameter: SQRT(4;9) returns 2 and 3, and no parameters return an
// empty list. The first parameter that is not a number ends the work with an error and no results.
// `code` and `text` are the function's own error fields, reset here because the overriding
// ResultArray bypasses the base one.
template <typename F>
TTarkoLIBValues EachParam(TTarkoLIBMathFunction& fn, const TTarkoLIBValues& params,
                          TTarkoLIBFormulaParseError& code, QString& text, F apply) {
    code = fpe_none;
    text.clear();
    TTarkoLIBValues out;
    for (const TTarkoLIBValue& p : params) {
        if (!p.IsNumber()) {
            code = fpe_WrongTypeOfParameters;
            text =
                FormulaParseErrorMessage(code, {u'"' + ValueText(p, CalcFormatSettings()) + u'"', fn.Name()});
            return {};
        }
        out << apply(p);
    }
    return out;
}

} // namespace formula_parser_detail

TTarkoLIBValues TTarkoLIB_sqrt::ResultArray() {
    return formula_parser_detail::EachParam(
        *this, FParams, FErrorCode, FErrorText,
        [](const TTarkoLIBValue& p) { return TTarkoLIBValue::FromFloat(std::sqrt(p.AsFloat())); });
}

TTarkoLIBValues TTarkoLIB_sqr::ResultArray() {
    return formula_parser_detail::EachParam(
        *this, FParams, FErrorCode, FErrorText, [](const TTarkoLIBValue& p) {
            // The square of an integer stays an integer while it fits: 3037000499 still does,
            // 3037000500 goes over to a float.
            long long sq = 0;
            if (p.Kind == TTarkoLIBValue::vkInteger && !__builtin_mul_overflow(p.Int, p.Int, &sq))
                return TTarkoLIBValue::FromInt(sq);
            return TTarkoLIBValue::FromFloat(p.AsFloat() * p.AsFloat());
        });
}

// Makes a new object for each call, as the parameters and the error are stored in it. An unknown
// name gives nullptr, which ResolveName reports as an unknown symbol.
std::unique_ptr<TTarkoLIBMathFunction> CreateFormulaFunction(const QString& Name) {
    const auto& registry = formula_parser_detail::Registry();
    const auto it = registry.find(Name.toUpper());
    return it == registry.end() ? nullptr : it->second();
}

TTarkoLIBFormulaParse::TTarkoLIBFormulaParse() {
    // Placeholders that callers replace with the separators they read.
    FS.DecimalSeparator = QChar(0x00AE);
    FS.ThousandSeparator = QChar(0x00A0);
    FSOut.DecimalSeparator = CalcFormatSettings().DecimalSeparator;
    FSOut.ThousandSeparator = CalcFormatSettings().ThousandSeparator;
    formula_parser_detail::Registry();
}

// Drops the results and the error together, so the next getter evaluates the formula again with
// the current settings.
void TTarkoLIBFormulaParse::Invalidate() {
    ResultValues.clear();
    FErrorCode = fpe_none;
    FErrorText.clear();
    FErrorPos = 0;
    FCalculated = false;
}

void TTarkoLIBFormulaParse::SetFormula(const QString& Value) {
    FFormula = Value;
    Invalidate();
}

void TTarkoLIBFormulaParse::SetInternalDecimalSeparator(QChar Value) {
    FS.DecimalSeparator = Value;
    Invalidate();
}

void TTarkoLIBFormulaParse::SetInternalThousandSeparator(QChar Value) {
    FS.ThousandSeparator = Value;
    Invalidate();
}

void TTarkoLIBFormulaParse::SetOnGetValue(TTarkoLIBGetValueEvent Value) {
    FOnGetValue = std::move(Value);
    Invalidate();
}

void TTarkoLIBFormulaParse::SetOnGetValueExt(TTarkoLIBGetValueExtEvent Value) {
    FOnGetValueExt = std::move(Value);
    Invalidate();
}

void TTarkoLIBFormulaParse::Calculate() {
    Invalidate();
    // Set before the run: a handler receives this parser, and one that asks it for a result gets
    // the empty state instead of starting the calculation over and over.
    FCalculated = true;
    formula_parser_detail::Evaluator ev(this, FFormula, FS, FOnGetValue, FOnGetValueExt);
    TTarkoLIBValues results;
    if (ev.Run(results)) {
        ResultValues = results;
    } else {
        FErrorCode = ev.Code;
        FErrorText = ev.Message;
        FErrorPos = ev.Pos;
    }
}

TTarkoLIBFormulaParseError TTarkoLIBFormulaParse::ErrorCode() {
    if (!FCalculated) Calculate();
    return FErrorCode;
}

QString TTarkoLIBFormulaParse::ErrorText() {
    if (!FCalculated) Calculate();
    return FErrorText;
}

const TTarkoLIBValues& TTarkoLIBFormulaParse::Results() {
    if (!FCalculated) Calculate();
    return ResultValues;
}

// Returns the first result as a number. Both an empty formula and a failed one give 0, and only
// the error code tells them apart. A first result that is a text or a yes/no value is marked as an
// error only here, so ErrorCode must be read after this call to include that case.
long double TTarkoLIBFormulaParse::ResultValue() {
    if (!FCalculated) Calculate();
    if (ResultValues.isEmpty()) return 0;
    const TTarkoLIBValue& v = ResultValues.at(0);
    if (v.IsNumber()) return v.AsFloat();
    FErrorCode = fpe_ResultWrongType;
    FErrorText = FormulaParseErrorMessage(fpe_ResultWrongType);
    return 0;
}

TTarkoLIBFormulaParse& FormulaParser() {
    // One per thread: form sets computed on worker threads never share a parser.
    thread_local TTarkoLIBFormulaParse parser = [] {
        TTarkoLIBFormulaParse p;
        p.SetInternalDecimalSeparator(u'.');
        p.SetInternalThousandSeparator(QChar());
        return p;
    }();
    return parser;
}

// Uses the parser of the current thread. When the formula fails the answer is 0, and the error can
// be read from FormulaParser() on the same thread until the next formula is set.
long double EvaluateFormula(const QString& Text) {
    TTarkoLIBFormulaParse& p = FormulaParser();
    p.SetFormula(Text);
    return p.ResultValue();
}

// Replaces a formula with its result and leaves other text as it is. A text without any of the
// characters listed is not evaluated, so "12" comes back untouched and "2+3" is calculated. "<",
// "=" and ">" are not in the list and do not make a text a formula by themselves.
void CalculateFormulaText(const QString& Text, const TFormatSettings& Settings, QString& Result) {
    static const QString kFormulaChars = QStringLiteral("*/:+-()[]{};\"");
    Result = Text;
    bool formula = false;
    for (QChar c : Text)
        formula = formula || kFormulaChars.contains(c);
    if (!formula) return;
    // A parser of its own, so that the separator of Settings never stays behind in a shared one.
    TTarkoLIBFormulaParse p;
    p.SetInternalDecimalSeparator(Settings.DecimalSeparator);
    p.SetInternalThousandSeparator(QChar());
    p.SetUserDecimalSeparator(Settings.DecimalSeparator);
    p.SetUserThousandSeparator(QChar());
    p.SetFormula(Text);
    const long double v = p.ResultValue();
    // Asked after ResultValue, which is what marks a non-numeric result: a formula that fails or
    // yields a text keeps the text as typed.
    if (p.ErrorCode() != fpe_none) return;
    Result = FloatToStr(v, Settings);
}

void FormatFormulaValue(const QString& Text, const QString& Format, uint8_t RoundType, QString& Result,
                        const TFormatSettings& Settings, double Digit) {
    Result = Text;
    long double value = 0;
    // Only a number written with the decimal separator is formatted; "12" or a word is returned
    // unchanged.
    if (!Text.contains(Settings.DecimalSeparator) || !TryStrToFloat(Text, value, Settings)) return;
    QString step = Format;
    step.replace(u'.', Settings.DecimalSeparator);
    if (step.endsWith(u'0')) step[step.size() - 1] = u'1';
    long double stepValue = 0;
    // With rtNearest the value goes to FormatFloat as it was read, without this rounding.
    if (TryStrToFloat(step, stepValue, Settings) && RoundType != rtNearest) {
        try {
            // Raw counts units of 1/Scale. It is cast before the division so that the fraction is
            // not lost.
            value = static_cast<long double>(RoundToDigitCurr(RoundType, Digit, value).Raw) / Currency::Scale;
        } catch (const ERycoError&) {
            // beyond the money range: written unrounded rather than failing the caller
        }
    }
    Result = FormatFloat(Format, value, Settings);
}
