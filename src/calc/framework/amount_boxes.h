#pragma once
// Amount boxes: money held as ten-thousandths, read rounded to the box's step (grosze or whole złoty).
// A box whose user sum has items reads the sum's total instead.

#include "base/currency.h"
#include "calc/framework/form_box.h"

#include <memory>
#include <optional>

class TPFKwotowe : public TPoleFormularza {
public:
    TPFKwotowe(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

    virtual Currency GetValue();
    virtual void SetValue(Currency v);
    virtual Currency MaxInclusive() { return Currency::Max(); }
    virtual Currency MinInclusive() { return Currency::FromRaw(-Currency::Max().Raw); }
    virtual double Digit() { return 0.01; }
    virtual QString OutputFormat() { return QStringLiteral("0.00"); }
    virtual uint8_t RoundType();

    Currency Value() { return GetValue(); }
    // Złoty as a floating value; writing rounds with the box's round type and step.
    long double GetAsExtended();
    void SetAsExtended(long double v);
    // The stored value, as typed (no hook, no rounding).
    Currency InputValue() const { return FValue; }
    Currency ErrorValueDiff() const { return FErrorValueDiff; }
    static bool CompareValue(Currency Value2, Currency Value1) { return Value2 == Value1; }
    static Currency GetNullValue() { return Currency(); }
    // The part of the amount the user typed: the user rows of the sum, or the value.
    Currency NoInFormsValue();

    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    void AfterCalculate() override;
    TError* ValueNotEqualMessage() override;
    void DoCheckErrors() override;
    void ClearValue() override;
    bool GetNull() override;
    void SetNull(bool v) override;
    void SaveValue(pugi::xml_node& pNode) override;
    void LoadValue(const TNodeXmlAttrs& pAttrs) override;
    bool SetLoadedValue() override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;
    bool IsKwotowe() const override { return true; }
    Currency RoundSumatorTotal(Currency pTotal) override;

    // A variant (money, number or text in the calculation format) as money; nullopt when it is none.
    static std::optional<Currency> VariantToCurrency(const QVariant& pValue);

protected:
    bool StoreRuleHolds() override;
    // Stores v through the store rule (the kinds' clamping comes before it).
    void StoreValue(Currency v);

    Currency FValue;
    Currency FErrorValueDiff;

private:
    // What a box needs only after loading or with a change handler, made on first use.
    struct TRareAmount {
        Currency ReportedValue; // the value the change handler was last told of
        Currency LoadedValue;
        QString LoadedSumatorValue;
    };
    TRareAmount& RareAmount() {
        if (!FRareAmount) FRareAmount = std::make_unique<TRareAmount>();
        return *FRareAmount;
    }
    std::unique_ptr<TRareAmount> FRareAmount;
};

class TKwota2 : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
};

// Non-negative in calculations; a typed negative amount is kept and reported by the check pass.
class TKwota2Nieujemna : public TKwota2 {
public:
    using TKwota2::TKwota2;
    Currency MinInclusive() override { return Currency(); }
    void SetValue(Currency v) override;
};

class TKwota1Nieujemna : public TKwota2 {
public:
    using TKwota2::TKwota2;
    Currency MinInclusive() override { return Currency(); }
    void SetValue(Currency v) override;
};

class TKwotaC : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    double Digit() override { return 1; }
    QString OutputFormat() override { return QStringLiteral("0"); }
};

class TKwotaCNieujemna : public TKwotaC {
public:
    using TKwotaC::TKwotaC;
    Currency MinInclusive() override { return Currency(); }
    void SetValue(Currency v) override;
};

// Grosze or whole złoty, switched by the form through FRounded.
class TKwota2NieujemnaORTKwotaCNieujemna : public TPFKwotowe {
public:
    using TPFKwotowe::TPFKwotowe;
    double Digit() override { return FRounded ? 1 : 0.01; }
    QString OutputFormat() override { return FRounded ? QStringLiteral("0") : QStringLiteral("0.00"); }
    bool Rounded() const { return FRounded; }
    void SetRounded(bool v) { FRounded = v; }

protected:
    void InitializeChilds() override {
        TPFKwotowe::InitializeChilds();
        FRounded = false;
    }
    bool FRounded = false;
};

class TKwota2Nieujemna_Zmienna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};
