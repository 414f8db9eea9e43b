// Fuzz harness of the plug-in's formula parser: the bytes as a formula with the program's separators and with
// the data file's ("." decimal, no thousands), with a few names known to the handler.
#include "Reduvizuzereri/formula_parser.h"

#include <cstddef>
#include <cstdint>

using namespace RycoPrep;

namespace {

void Names(TTarkoLIBFormulaParse*, const QString& Phrase, const TValues&, TValue& Value, bool& Handled) {
    Handled = true;
    const QString p = Phrase.trimmed();
    if (p == QLatin1String("a"))
        Value = TValue::FromInt64(10);
    else if (p == QLatin1String("big"))
        Value = TValue::FromInt64(INT64_MAX);
    else if (p == QLatin1String("e"))
        Value = TValue();
    else
        Handled = false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterStandardMathFunctions(), true);
    (void)registered;
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int variant = 0; variant < 2; ++variant) {
        TTarkoLIBFormulaParse p;
        if (variant == 1) {
            p.InternalDecimalSeparator = QLatin1Char('.');
            p.InternalThousandSeparator = QChar();
        }
        p.OnGetValue = Names;
        p.SetFormula(formula);
        (void)p.ResultValue().ToString();
        (void)p.Results();
        (void)p.ErrorText();
    }
    (void)EvaluateFormulaWithCallback(formula, Names);
    return 0;
}
