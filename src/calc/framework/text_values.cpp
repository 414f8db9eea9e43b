#include "calc/framework/text_values.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/money.h"

#include <QRegularExpression>

namespace text_values_cpp {

const TFormatSettings& ProgramFormat() {
    return CalcFormatSettings();
}

QChar D() {
    return ProgramFormat().DecimalSeparator;
}

// Blank-like: the blank, the tab, the no-break, narrow no-break and figure spaces and the rest of Unicode's
// spaces. Each of them is one blank to every rule below.
bool IsBlankLike(QChar C) {
    return C.isSpace();
}

QString RemoveNumberSpaces(QString Text) {
    Text.removeIf(IsBlankLike);
    return Text;
}

QString WithoutTrailingCurrency(const QString& Text) {
    QString t = Text.trimmed();
    if (t.endsWith(QStringLiteral("zł"), Qt::CaseInsensitive)) t = t.chopped(2).trimmed();
    return t;
}

// An amount in brackets is the negative it means in accounts: "(12,50)", "( 1 234,5 zł )" and "(12,50) zł"
// read as "-12,50" (left as it is, a bracketed amount counted as an expression and read 12,50). With a sign
// of its own inside, what it means is not sure: no amount. A bracketed sum stays a sum. False: no amount.
bool Unbracketed(const QString& Text, QString& Result) {
    Result = Text;
    const QString t = WithoutTrailingCurrency(Text);
    if (!t.startsWith(u'(') || !t.endsWith(u')')) return true;
    static const QRegularExpression amount(QStringLiteral("\\A([+-]?)\\s*([\\d.,][\\d., ]*)\\z"));
    const QRegularExpressionMatch m = amount.match(WithoutTrailingCurrency(t.mid(1, t.size() - 2)));
    if (!m.hasMatch()) return true;
    if (!m.captured(1).isEmpty()) return false;
    Result = u'-' + m.captured(2).trimmed();
    return true;
}

// Typed amounts: an exponent (1e6) is no amount, and a "." followed by exactly three digits groups thousands
// in Polish use (85.000): taken for the decimal point it would give grosze without a word. A blank inside
// the digits groups thousands only as the program writes them (1 234 567,50), and the currency stands only
// at the end: "5 zł 50", "85. 000" or "50.55 0" would read as another sum with the blank or the zł dropped.
bool AmbiguousTypedAmount(const QString& Text) {
    // Called on a text of plain blanks (TypedAmountText).
    static const QRegularExpression re(QStringLiteral("[eE]|\\.\\d{3}(?!\\d)"));
    if (re.match(Text).hasMatch()) return true;
    const QString t = WithoutTrailingCurrency(Text);
    if (t.contains(QStringLiteral("zł"), Qt::CaseInsensitive)) return true;
    static const QRegularExpression run(QStringLiteral("[\\d.,]+(?: +[\\d.,]+)+"));
    static const QRegularExpression grouped(QStringLiteral("\\A\\d{1,3}(?: \\d{3})+(?:[.,]\\d*)?\\z"));
    for (auto it = run.globalMatch(t); it.hasNext();)
        if (!grouped.match(it.next().captured()).hasMatch()) return true;
    return false;
}

// The text a typed amount is read from: its blanks plain, its brackets a sign; false when it is no amount.
bool TypedAmountText(const QString& Text, QString& Result) {
    return Unbracketed(WithPlainBlanks(Text), Result) && !AmbiguousTypedAmount(Result);
}

// A typed amount without its currency in the program's notation, evaluated when it is an expression; a
// number alone keeps its digits (the evaluator writes 15 of them, and "-12345678901234,56" has 16).
QString TypedAmountEvaluated(const QString& Text) {
    const QString t = NormalizeNumberText(WithoutTrailingCurrency(Text));
    Currency exact;
    return TryStrToCurr(t, exact, ProgramFormat()) ? t : EvaluateNumberExpression(t);
}

// The places after the decimal point of an output format ("0.00", "# ##0.00": 2; "0": none).
int FormatDecimals(const QString& Format) {
    const QString first = Format.section(u';', 0, 0);
    const qsizetype dot = first.indexOf(u'.');
    if (dot < 0) return 0;
    int n = 0;
    for (qsizetype i = dot + 1; i < first.size(); ++i)
        n += first[i] == u'0' || first[i] == u'#';
    return qMin(n, 4);
}

// An amount text rounded as a box keeps it, on the amount itself: the float road keeps 15 digits, and a
// 14-digit amount with grosze has 16 (12345678901234,56 came back as ...,60).
bool RoundedAmount(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit,
                   Currency& Value) {
    Currency c;
    if (!Text.contains(D()) || !TryStrToCurr(Text, c, ProgramFormat())) return false;
    // The box's own rounding where its format reads as a step, as the float road has it.
    QString step = OutputFormat;
    step.replace(u'.', D());
    if (step.endsWith(u'0')) step[step.size() - 1] = u'1';
    long double stepValue = 0;
    try {
        if (RoundType != rtNearest && TryStrToFloat(step, stepValue, ProgramFormat()))
            c = RoundCurrToDigit(RoundType, Digit, c);
        // Then to the format's places, half away from zero.
        const int decimals = FormatDecimals(OutputFormat);
        double unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit /= 10;
        Value = RoundCurrToDigitEps(rtNearest, unit, c);
    } catch (const ERycoError&) {
        return false;
    }
    return true;
}

const TFormatSettings& StoredDateFormat() {
    static const TFormatSettings fs = [] {
        TFormatSettings f;
        f.DateSeparator = u'-';
        f.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
        return f;
    }();
    return fs;
}

} // namespace text_values_cpp

QString WithPlainBlanks(const QString& Text) {
    QString t = Text;
    for (QChar& c : t)
        if (text_values_cpp::IsBlankLike(c)) c = u' ';
    return t;
}

QString NormalizeNumberText(const QString& Text) {
    QString t = Text;
    t.replace(QChar(u'.'), text_values_cpp::D());
    t.replace(QChar(u','), text_values_cpp::D());
    return text_values_cpp::RemoveNumberSpaces(t);
}

QString EvaluateNumberExpression(const QString& Text) {
    if (Text.isEmpty()) return {};
    const QString t = text_values_cpp::RemoveNumberSpaces(Text);
    QString result;
    CalculateFormulaText(t, text_values_cpp::ProgramFormat(), result);
    return result;
}

QString DecimalSeparatorToComma(const QString& Text) {
    QString t = Text;
    t.replace(QChar(u'.'), QChar(u','));
    t.replace(text_values_cpp::D(), QChar(u','));
    return t;
}

QString RoundCurrencyText(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit) {
    QString result;
    FormatFormulaValue(Text, OutputFormat, RoundType, result, text_values_cpp::ProgramFormat(), Digit);
    return result;
}

QString RemoveCurrencyText(const QString& Text) {
    return text_values_cpp::WithoutTrailingCurrency(Text);
}

bool TryReadWholeNumberText(const QString& Text, int& Value) {
    bool ok = false;
    const int v = text_values_cpp::RemoveNumberSpaces(Text).toInt(&ok);
    if (ok) Value = v;
    return ok;
}

bool TryReadNumberText(const QString& Text, long double& Value) {
    return TryStrToFloat(EvaluateNumberExpression(NormalizeNumberText(Text)), Value,
                         text_values_cpp::ProgramFormat());
}

bool TryReadNumberText(const QString& Text, double& Value) {
    return TryStrToFloat(EvaluateNumberExpression(NormalizeNumberText(Text)), Value,
                         text_values_cpp::ProgramFormat());
}

bool TryReadAmountText(const QString& Text, const QString& OutputFormat, uint8_t RoundType, double Digit,
                       Currency& Value) {
    using namespace text_values_cpp;
    QString t;
    if (!TypedAmountText(Text, t)) return false;
    const QString evaluated = TypedAmountEvaluated(t);
    if (RoundedAmount(evaluated, OutputFormat, RoundType, Digit, Value)) return true;
    return TryStrToCurr(RoundCurrencyText(evaluated, OutputFormat, RoundType, Digit), Value, ProgramFormat());
}

bool TryReadAmountText(const QString& Text, Currency& Value) {
    using namespace text_values_cpp;
    QString t;
    return TypedAmountText(Text, t) && TryStrToCurr(TypedAmountEvaluated(t), Value, ProgramFormat());
}

bool TryReadPlainAmountText(const QString& Text, Currency& Value) {
    using namespace text_values_cpp;
    QString t;
    return TypedAmountText(Text, t) &&
           TryStrToCurr(NormalizeNumberText(WithoutTrailingCurrency(t)), Value, ProgramFormat());
}

bool TryReadStoredAmountText(const QString& Text, Currency& Value) {
    return TryStrToCurr(Text, Value, text_values_cpp::ProgramFormat());
}

bool TryReadStoredAmountText(const QString& Text, const TFormatSettings& Notation, Currency& Value) {
    return TryStrToCurr(Text, Value, Notation);
}

bool TryReadPlainNumberText(const QString& Text, long double& Value) {
    return TryStrToFloat(NormalizeNumberText(Text), Value, text_values_cpp::ProgramFormat());
}

bool TryReadPlainNumberText(const QString& Text, double& Value) {
    return TryStrToFloat(NormalizeNumberText(Text), Value, text_values_cpp::ProgramFormat());
}

bool ReadTypedAmountText(const QString& Typed, const QString& OutputFormat, Currency& Value, QString& Text) {
    const TFormatSettings& fs = text_values_cpp::ProgramFormat();
    // A text no typed amount reads evaluates to nothing: "85.000" would give 85,00.
    QString t;
    if (!text_values_cpp::TypedAmountText(Typed, t)) {
        Text = Typed;
        return false;
    }
    if (TryStrToCurr(Typed, Value, fs)) return true;
    Text = EvaluateNumberExpression(NormalizeNumberText(t));
    if (long double number = 0; TryStrToFloat(Text, number, fs)) Text = FormatFloat(OutputFormat, number, fs);
    return false;
}

bool TryReadYesNoText(const QString& Text, bool& Value) {
    const QString t = Text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return Value = true, true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return Value = false, true;
    long double v = 0;
    TFormatSettings dot = text_values_cpp::ProgramFormat();
    dot.DecimalSeparator = u'.';
    if (TryStrToFloat(t, v, text_values_cpp::ProgramFormat()) || TryStrToFloat(t, v, dot))
        return Value = v != 0, true;
    return false;
}

bool TryTextToDate(const QString& Text, QDate& Date) {
    try {
        QDate d;
        if (TryStrToDate(Text, d, text_values_cpp::ProgramFormat()) && d.isValid()) return Date = d, true;
        if (Text.size() != 8) return false;
        QString digits;
        for (QChar c : Text)
            if (c.isDigit()) digits += c;
        if (digits.size() > 2) digits.insert(2, u'-');
        if (digits.size() > 5) digits.insert(5, u'-');
        if (TryStrToDate(digits, d, text_values_cpp::ProgramFormat()) && d.isValid()) return Date = d, true;
    } catch (...) {
    }
    return false;
}

QString DateToText(const QDate& Date) {
    return Date.toString(text_values_cpp::ProgramFormat().ShortDateFormat);
}

bool TryReadStoredDateText(const QString& Text, QDate& Date) {
    QDate d;
    if (!TryStrToDate(Text, d, text_values_cpp::StoredDateFormat()) || !d.isValid()) return false;
    Date = d;
    return true;
}

QString StoredDateText(const QDate& Date) {
    return Date.toString(text_values_cpp::StoredDateFormat().ShortDateFormat);
}
