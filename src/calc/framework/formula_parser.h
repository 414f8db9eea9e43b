#pragma once
// Small arithmetic expressions typed where an amount is expected ("1200+350", "sqrt(16;9)").

#include "base/format_settings.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

enum TTarkoLIBFormulaParseError : uint8_t {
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
    fpe_ResultWrongType,
};

// The message of an error code with its "%s" placeholders unfilled.
QString FormulaParseErrorTemplate(TTarkoLIBFormulaParseError Code);
// The message with each "%s" replaced in turn by the given texts.
QString FormulaParseErrorMessage(TTarkoLIBFormulaParseError Code, const QStringList& Args = {});

// A tagged value of an expression: a 64-bit integer, an extended float, a text or a Boolean.
struct TTarkoLIBValue {
    enum TKind : uint8_t { vkEmpty, vkInteger, vkFloat, vkText, vkBoolean };
    TKind Kind = vkEmpty;
    int64_t Int = 0;
    long double Float = 0;
    QString Text;
    bool Bool = false;

    static TTarkoLIBValue FromInt(int64_t v);
    static TTarkoLIBValue FromFloat(long double v);
    static TTarkoLIBValue FromText(const QString& v);
    static TTarkoLIBValue FromBool(bool v);
    bool IsNumber() const { return Kind == vkInteger || Kind == vkFloat; }
    long double AsFloat() const { return Kind == vkInteger ? static_cast<long double>(Int) : Float; }
    bool operator==(const TTarkoLIBValue& o) const;
};
using TTarkoLIBValues = QList<TTarkoLIBValue>;

enum TTypSkladnikaWzoru : uint8_t {
    sw_nil,
    sw_ZnakMatematyczny,
    sw_LiczbaZmiennoprzecinkowa,
    sw_LiczbaCalkowita,
    sw_Boolean,
    sw_Tekst,
    sw_Funkcja,
    sw_Nawias,
    sw_Czesc,
    sw_Komentarz,
};

// One token of an expression.
struct TSkladnikWzoru {
    QString Tekst;
    TTypSkladnikaWzoru typ = sw_nil;
    TTarkoLIBValues Values;
    int txPos = 0; // 1-based position in the expression
    QChar znakMat;
    int txEnd = 0;      // 1-based position after the token
    bool Minus = false; // an odd number of "-" signs before it
};

class TTarkoLIBFormulaParse;
using TTarkoLIBGetValueEvent =
    std::function<void(TTarkoLIBFormulaParse* Sender, const QString& phrase, const TTarkoLIBValues& aParams,
                       TTarkoLIBValue& Value, bool& handled)>;
using TTarkoLIBGetValueExtEvent =
    std::function<void(TTarkoLIBFormulaParse* Sender, const QString& phrase, const TTarkoLIBValues& aParams,
                       TTarkoLIBValues& Values, bool& handled)>;

// A named function of the expressions. Each call gets an instance of its own.
class TTarkoLIBMathFunction {
public:
    virtual ~TTarkoLIBMathFunction() = default;
    void SetParams(const TTarkoLIBValues& Params) { FParams = Params; }
    virtual QString Name() const = 0;
    virtual TTarkoLIBValue ResultValue();
    virtual TTarkoLIBValues ResultArray();
    TTarkoLIBFormulaParseError ErrorCode() const { return FErrorCode; }
    QString ErrorText() const { return FErrorText; }

protected:
    TTarkoLIBValues FParams;
    TTarkoLIBFormulaParseError FErrorCode = fpe_none;
    QString FErrorText;
};

class TTarkoLIB_sqrt : public TTarkoLIBMathFunction {
public:
    QString Name() const override { return QStringLiteral("sqrt"); }
    TTarkoLIBValues ResultArray() override;
};

class TTarkoLIB_sqr : public TTarkoLIBMathFunction {
public:
    QString Name() const override { return QStringLiteral("sqr"); }
    TTarkoLIBValues ResultArray() override;
};

// A new instance of the registered function of that name (any case); null for an unknown name.
std::unique_ptr<TTarkoLIBMathFunction> CreateFormulaFunction(const QString& Name);

class TTarkoLIBFormulaParse {
public:
    TTarkoLIBFormulaParse();

    QString Formula() const { return FFormula; }
    void SetFormula(const QString& Value);

    QChar InternalDecimalSeparator() const { return FS.DecimalSeparator; }
    void SetInternalDecimalSeparator(QChar Value);
    QChar InternalThousandSeparator() const { return FS.ThousandSeparator; }
    void SetInternalThousandSeparator(QChar Value);
    QChar UserDecimalSeparator() const { return FSOut.DecimalSeparator; }
    void SetUserDecimalSeparator(QChar Value) { FSOut.DecimalSeparator = Value; }
    QChar UserThousandSeparator() const { return FSOut.ThousandSeparator; }
    void SetUserThousandSeparator(QChar Value) { FSOut.ThousandSeparator = Value; }

    void SetOnGetValue(TTarkoLIBGetValueEvent Value);
    void SetOnGetValueExt(TTarkoLIBGetValueExtEvent Value);

    TTarkoLIBFormulaParseError ErrorCode();
    QString ErrorText();
    int ErrorPos() const { return FErrorPos; }
    const TTarkoLIBValues& Results();
    // The first result as a number; 0 without results; fpe_ResultWrongType when it is no number.
    long double ResultValue();

private:
    void Invalidate();
    void Calculate();

    bool FCalculated = false;
    TTarkoLIBFormulaParseError FErrorCode = fpe_none;
    int FErrorPos = 0;
    QString FErrorText;
    QString FFormula;
    TTarkoLIBGetValueEvent FOnGetValue;
    TFormatSettings FS;
    TFormatSettings FSOut;
    TTarkoLIBGetValueExtEvent FOnGetValueExt;
    TTarkoLIBValues ResultValues;
};

// This thread's shared parser: decimal separator ".", no thousands separator.
TTarkoLIBFormulaParse& FormulaParser();
long double EvaluateFormula(const QString& Text);
// Text with an operator, bracket, ";" or quote is evaluated with the decimal separator of Settings and
// written back in the general number format; anything else, or an expression with an error, is kept.
void CalculateFormulaText(const QString& Text, const TFormatSettings& Settings, QString& Result);
// A number text holding the decimal separator of Settings is rounded (unless RoundType is rtNearest) at
// the step Digit and written with the format string Format.
void FormatFormulaValue(const QString& Text, const QString& Format, uint8_t RoundType, QString& Result,
                        const TFormatSettings& Settings, double Digit);
