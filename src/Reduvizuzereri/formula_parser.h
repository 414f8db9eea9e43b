#pragma once
// Formula parser and evaluator: numbers, texts, symbols, brackets and operators to a list of values.

#include "Reduvizuzereri/value.h"

#include <functional>
#include <memory>

namespace RycoPrep {

enum TTarkoLIBFormulaParseError : quint8 {
    fpe_none,
    fpe_divideByZero,
    fpe_WrongType,
    fpe_WrongTypes,
    fpe_WrongPlaceMark,
    fpe_UnexpectedChar,
    fpe_FloatError,
    fpe_SubtractText,
    fpe_MathFunctionErr,
    fpe_bracketInExpectedEndOff,
    fpe_TooManyDecimalSeparators,
    fpe_ThousandSeparatorInWrongPlace,
    fpe_WrongNamberOfParameters,
    fpe_WrongTypeOfParameters,
    fpe_unknownSymbol,
    fpe_ResultWrongType
};

class TTarkoLIBFormulaParse;

using TTarkoLIBGetValueEvent = std::function<void(TTarkoLIBFormulaParse* sender, const QString& phrase,
                                                  const TValues& aParams, TValue& value, bool& handled)>;
using TTarkoLIBGetValueExtEvent = std::function<void(TTarkoLIBFormulaParse* sender, const QString& phrase,
                                                     const TValues& aParams, TValues& value, bool& handled)>;

// Built-in function called by name from a formula; one instance per name and thread, kept between calls.
class TTarkoLIBMathFunction {
public:
    virtual ~TTarkoLIBMathFunction() = default;
    virtual QString Name() const = 0;
    virtual double ResultValue() { return 0; }
    virtual TValues ResultArray();
    void SetParams(const TValues& p) { FParams = p; }

    TTarkoLIBFormulaParseError FErrorCode = fpe_none;
    QString FErrorText;

protected:
    TValues FParams;
};

using TTarkoLIBMathFunctionFactory = std::function<std::unique_ptr<TTarkoLIBMathFunction>()>;

// Registers functions under their names (the first registration of a name stays); per thread.
void RegisterMathFunction(const QString& name, TTarkoLIBMathFunctionFactory factory);
void RegisterStandardMathFunctions();

class TTarkoLIBFormulaParse {
public:
    TTarkoLIBFormulaParse();

    const QString& Formula() const { return FFormula; }
    void SetFormula(const QString& f);

    TTarkoLIBFormulaParseError ErrorCode();
    QString ErrorText();
    int ErrorPos() const { return FErrorPos; }
    TValues Results();
    TValue ResultValue();

    QChar ParamsSeparateChar = QLatin1Char(';');
    QChar QuoteChar = QLatin1Char('"');
    QChar InternalDecimalSeparator = QChar(0x00AE);
    QChar InternalThousandSeparator = QChar(0x00A0);
    QChar UserDecimalSeparator = QLatin1Char(',');
    QChar UserThousandSeparator = QChar(0x00A0);
    TTarkoLIBGetValueEvent OnGetValue;
    TTarkoLIBGetValueExtEvent OnGetValueExt;

private:
    void calculate();
    friend struct TFormulaReader;

    bool FCalculated = false;
    TTarkoLIBFormulaParseError FErrorCode = fpe_none;
    int FErrorPos = 0;
    QString FErrorText;
    QString FFormula;
    TValues ResultValues;
};

// The parser of this thread with "." as decimal separator and no thousands separator.
TTarkoLIBFormulaParse& SharedFormulaParser();
// Evaluates a formula with a symbol handler; the error text is left in LastFormulaError().
TValue EvaluateFormulaWithCallback(const QString& formula, const TTarkoLIBGetValueEvent& handler);
const QString& LastFormulaError();

} // namespace RycoPrep
