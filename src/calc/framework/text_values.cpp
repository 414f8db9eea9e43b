#include "calc/framework/text_values.h"

#include "base/format_settings.h"
#include "calc/framework/formula_parser.h"

#include <QRegularExpression>

namespace text_values_cpp {

const TFormatSettings& ProgramFormat() {
    return CalcFormatSettings();
}

QChar D() {
    return ProgramFormat().DecimalSeparator;
}

QString RemoveNumberSpaces(QString Text) {
    Text.remove(QChar(u' '));
    Text.remove(QChar(0x00A0));
    return Text;
}

QString WithoutTrailingCurrency(const QString& Text) {
    QString t = Text.trimmed();
    if (t.endsWith(QStringLiteral("zł"), Qt::CaseInsensitive)) t.chop(2);
    return t;
}

// Typed amounts: an exponent (1e6) is no amount, and a "." followed by exactly three digits groups thousands
// in Polish use (85.000): taken for the decimal point it would give grosze without a word.
bool AmbiguousTypedAmount(const QString& Text) {
    static const QRegularExpression re(QStringLiteral("[eE]|\\.\\d{3}(?!\\d)"));
    return re.match(Text).hasMatch();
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

QString NormalizeNumberText(const QString& Text) {
    QString t = Text;
    t.replace(QChar(u'.'), text_values_cpp::D());
    t.replace(QChar(u','), text_values_cpp::D());
    return text_values_cpp::RemoveNumberSpaces(t);
}

QString EvaluateNumberExpression(const QString& Text) {
    if (Text.isEmpty()) return {};
    QString t = Text;
    t.remove(QChar(u' '));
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
    QString t = Text;
    t.remove(QStringLiteral(" zł"), Qt::CaseInsensitive);
    return t;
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
    if (text_values_cpp::AmbiguousTypedAmount(Text)) return false;
    const QString t =
        RoundCurrencyText(EvaluateNumberExpression(NormalizeNumberText(RemoveCurrencyText(Text))),
                          OutputFormat, RoundType, Digit);
    return TryStrToCurr(t, Value, text_values_cpp::ProgramFormat());
}

bool TryReadAmountText(const QString& Text, Currency& Value) {
    if (text_values_cpp::AmbiguousTypedAmount(Text)) return false;
    return TryStrToCurr(EvaluateNumberExpression(NormalizeNumberText(RemoveCurrencyText(Text))), Value,
                        text_values_cpp::ProgramFormat());
}

bool TryReadPlainAmountText(const QString& Text, Currency& Value) {
    if (text_values_cpp::AmbiguousTypedAmount(Text)) return false;
    return TryStrToCurr(NormalizeNumberText(text_values_cpp::WithoutTrailingCurrency(Text)), Value,
                        text_values_cpp::ProgramFormat());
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
    if (!text_values_cpp::AmbiguousTypedAmount(Typed) && TryStrToCurr(Typed, Value, fs)) return true;
    Text = EvaluateNumberExpression(NormalizeNumberText(Typed));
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
