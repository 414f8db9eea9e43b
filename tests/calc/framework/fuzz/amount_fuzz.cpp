// Fuzz harness of the amount expressions: the bytes as a text typed where an amount, a number, a whole
// number, a date or a yes/no is expected, and as an arithmetic expression of the shared parser.
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/text_values.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)NormalizeNumberText(text);
    (void)EvaluateNumberExpression(text);
    (void)RemoveCurrencyText(text);
    long double number = 0;
    (void)TryReadNumberText(text, number);
    int whole = 0;
    (void)TryReadWholeNumberText(text, whole);
    Currency amount{};
    (void)TryReadAmountText(text, amount);
    (void)TryReadAmountText(text, QStringLiteral("# ##0.00"), 0, 0.01, amount);
    (void)TryReadAmountText(text, QStringLiteral("# ##0"), 1, 1, amount);
    bool yes = false;
    (void)TryReadYesNoText(text, yes);
    QDate date;
    (void)TryTextToDate(text, date);
    (void)RoundCurrencyText(text, QStringLiteral("# ##0.00"), 0, 0.01);
    QString result;
    CalculateFormulaText(text, CalcFormatSettings(), result);
    FormatFormulaValue(text, QStringLiteral("# ##0.00"), 0, result, CalcFormatSettings(), 0.01);
    try {
        (void)EvaluateFormula(text);
    } catch (const ERycoError&) {
    }
    return 0;
}
