/*
 * Builds form trees in memory from boxes whose calculation and check steps are lambdas. A holder
 * creates the root set, boxes are added under it by caption, and DoCalculate and DoCheckErrors
 * pass control to the lambdas, while two counters show how often those steps ran. Writes by text,
 * number or variant all end in SetAsVariant, and typed reads start from GetAsVariant.
 */
#pragma once
// Small box and form classes whose rules are lambdas, for building trees in memory.

#include "calc/framework/box_sums.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"

#include <functional>

class TTestBox : public TPoleFormularza {
public:
    using TPoleFormularza::TPoleFormularza;

    std::function<void(TTestBox*)> Rule;  // runs in DoCalculate
    std::function<void(TTestBox*)> Check; // runs in DoCheckErrors
    int CalcRuns = 0;
    int CheckRuns = 0;

    // A disabled or empty box reads as an invalid variant, which Zl and Amount turn into zero.
    // Stored skips this and shows the field itself, so the two can differ.
    QVariant GetAsVariant() override {
        BeforeRead();
        if (!FStates.Contains(s_Enabled) || FStates.Contains(s_IsEmpty)) return {};
        return QVariant::fromValue(FValue);
    }
    void SetAsVariant(const QVariant& v) override {
        if (v.isNull()) {
            SetEmpty(true);
            return;
        }
        const Currency c = v.value<Currency>();
        // The assignment is passed as a callback together with whether the amount differs, which
        // leaves the decision to store to ApplyStoreRule.
        ApplyStoreRule(c != FValue, [&] { FValue = c; });
    }
    void SetAsText(const QString& pValue) override { Set(pValue.toLongLong()); }
    int64_t Zl() {
        const QVariant v = GetAsVariant();
        return v.isNull() ? 0 : v.value<Currency>().Trunc();
    }
    Currency Amount() {
        const QVariant v = GetAsVariant();
        return v.isNull() ? Currency() : v.value<Currency>();
    }
    void Set(int64_t pZl) { SetAsVariant(QVariant::fromValue(Currency::FromInt(pZl))); }
    void ClearValue() override { FValue = Currency(); }
    bool IsKwotowe() const override { return true; }
    Currency Stored() const { return FValue; }

protected:
    void DoCalculate() override {
        // Only runs inside a calculation are counted, but the rule itself runs on every call.
        if (GlobalSettings()->Calculation()) ++CalcRuns;
        if (Rule) Rule(this);
    }
    void DoCheckErrors() override {
        TPoleFormularza::DoCheckErrors();
        ++CheckRuns;
        if (Check) Check(this);
    }

private:
    Currency FValue;
};

// A form set root collecting the changes of its tree.
class TTestSet : public TCustomZestawFormularzy {
public:
    TTestSet() : TCustomZestawFormularzy(QStringLiteral("zestaw")) {}
    TTestBox* Box(const QString& pCaption) { return CreateObj<TTestBox>(this, pCaption); }
};

inline TUserMsg TestMsg(const QString& pDef, TUserMsgWeight pWeight = TUserMsgWeight::Undefined,
                        bool pCheckAll = false) {
    TUserMsg m;
    m.Def = pDef;
    m.MsgWeight = pWeight;
    m.CheckAllErrors = pCheckAll;
    return m;
}

// Owns a tree for the duration of a test.
struct TTreeHolder {
    TTestSet* Set = TFormNode::CreateObj<TTestSet>();
    ~TTreeHolder() { Set->Free(); }
    TTestSet* operator->() const { return Set; }
};
