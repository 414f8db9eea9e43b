/*
 * Declares how a formula is calculated. A TCalcFormula holds the formula as a list of strings, the
 * factory functions turn it or a keyword with its body into TCalcFunction objects, and
 * TCalcFunctionsExt stores such lists by formula text. Calc takes the node being calculated and a
 * callback that supplies values by phrase; the outcome comes back as a TResultValue and error text
 * through errText. The function objects are held by shared pointer, so the cache and its callers
 * use the same instances.
 */
#pragma once
// Calculation functions of the schema's formulas: nameless expressions, IF and SUM.

#include "Reduvizuzereri/value.h"

#include <QMap>
#include <functional>
#include <memory>
#include <vector>

namespace RycoPrep {

// The forward declaration is enough here, because this header handles the node only through
// pointers.
class TTreeDataNode;

using TCalcFuncGetValueEvent = std::function<void(TTreeDataNode* calculatingValue, const QString& phrase,
                                                  const TValues& params, TValue& value)>;

enum TCalcResult {
    CalcResultValue,
    CalcResult_enable,
    CalcResult_disable,
    CalcResult_null,
    CalcResult_empty,
    CalcResult_noResult,
    CalcResult_ClearIfResult,
    CalcResult_ClearNoResult,
    CalcResult_Result
};
QString CalcResultText(TCalcResult r);

// The TValue and QString constructors are not explicit, so either type converts silently where a
// TResultValue is expected. A TCalcResult has to go through FromCalcResult, which stores its text
// as the value.
struct TResultValue {
    TValueEx FValue;
    TResultValue() = default;
    TResultValue(const TValue& v) : FValue(v) {}
    TResultValue(const QString& s) : FValue(TValue::FromString(s)) {}
    static TResultValue FromCalcResult(TCalcResult r) { return TResultValue(CalcResultText(r)); }
    TValue Value() const { return FValue.FValue; }
    QString ToString() const { return FValue.FValue.ToString(); }
    TCalcResult Kind() const;
    bool IsEmpty() const { return FValue.FValue.IsEmpty(); }
};

struct TCalcFormula {
    QStringList arr;
    static TCalcFormula FromString(const QString& text);
    int Count() const { return int(arr.size()); }
    // An index outside 0 to Count()-1 gives a null string instead of failing: with two entries,
    // Items(2) returns QString().
    QString Items(int i) const { return i >= 0 && i < arr.size() ? arr[i] : QString(); }
    bool IsEmpty() const { return arr.isEmpty(); }
};

class TCalcFunction {
public:
    TCalcFunction(const QString& keyWord, const QString& funcBody)
        : FFunctionBody(funcBody), FKeyWord(keyWord) {}
    virtual ~TCalcFunction() = default;
    virtual bool Calc(TTreeDataNode* calculatingValue, const TCalcFuncGetValueEvent& onGetValue,
                      TResultValue& value, QString& errText);
    const QString& FunctionBody() const { return FFunctionBody; }
    const QString& KeyWord() const { return FKeyWord; }
    bool PreCalc = false;

protected:
    TValue evaluate(const QString& formula, QString& errText, bool& ok);
    QString FFunctionBody;
    QString FKeyWord;
    bool FFormulaComponentsIsEmpty = true;
    TCalcFuncGetValueEvent FOnGetValue;
    // Not owned: the defaulted destructor leaves the node alone.
    TTreeDataNode* FCalcSender = nullptr;
};

using TCalcFunctionPtr = std::shared_ptr<TCalcFunction>;
using TCalcFunctions = std::vector<TCalcFunctionPtr>;

class TNonameFunc : public TCalcFunction {
public:
    using TCalcFunction::TCalcFunction;
    bool Calc(TTreeDataNode* v, const TCalcFuncGetValueEvent& h, TResultValue& value,
              QString& errText) override;
};

// The enumerators are unscoped, so equalTo and the others are names of the whole namespace and
// must not be declared there again.
enum TComparisionOperator { equalTo, greaterThan, lessThan, greaterThanOrEqual, lessThanOrEqual, notEqual };
enum TLogicalOperator { lOR, lAND };
struct TCondition {
    QString Left, Right;
    TComparisionOperator ComparisionOperator = equalTo;
    TLogicalOperator LogicalOperatorForNext = lOR;
};

class T_IF_Func : public TCalcFunction {
public:
    T_IF_Func(const QString& keyWord, const QString& funcBody); // raises on a body that does not parse
    bool Calc(TTreeDataNode* v, const TCalcFuncGetValueEvent& h, TResultValue& value,
              QString& errText) override;
    const QVector<TCondition>& Conditions() const { return FCondition; }

private:
    bool evaluateCondition(const TCondition& c, QString& errText);
    QVector<TCondition> FCondition;
    // The index is the outcome as 0 or 1, so a bool can pick the branch directly.
    QString FFormula[2]; // branch for false, for true
};

class T_SUM_Func : public TCalcFunction {
public:
    T_SUM_Func(const QString& keyWord, const QString& funcBody);
    bool Calc(TTreeDataNode* v, const TCalcFuncGetValueEvent& h, TResultValue& value,
              QString& errText) override;

private:
    QStringList FElements;
};

// Registry of calculation functions by keyword (built once, read only).
bool CreateCalcFunction(const QString& keyWord, const QString& body, TCalcFunctionPtr& func,
                        QString& errText);
bool CreateCalcFunctions(const TCalcFormula& formula, TCalcFunctions& funcs, QString& errText);

// Cache from a formula text (ignoring case) to the functions made from it.
class TCalcFunctionsExt {
public:
    // Adding the same text again replaces the earlier list. The stored list copies the shared
    // pointers, not the function objects.
    void Add(const QString& formula, const TCalcFunctions& funcs) { FMap.insert(formula.toLower(), funcs); }
    // Keys are stored in lower case, so the lookup has to fold the formula the same way to hit an
    // entry.
    bool Find(const QString& formula, TCalcFunctions& funcs) const;

private:
    QMap<QString, TCalcFunctions> FMap;
};

} // namespace RycoPrep
