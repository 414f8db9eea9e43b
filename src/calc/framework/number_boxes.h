#pragma once
// Fraction (with the percentage kinds), whole-number and date boxes.

#include "calc/framework/form_box.h"

#include <QDate>
#include <cstdint>

// What the three number kinds share: the value in a type of their own (0 standing for none), the value read
// from a file until it is replayed, and the overrides that null, save, load and replay it. TBox is the kind,
// whose GetValue, SetValue and CompareValue these call; KeepsInputText: the typed text ("IT") goes with the
// value.
template <class TBox, class TValue, bool KeepsInputText> class TPFLiczbaBaza : public TPoleFormularza {
public:
    using TPoleFormularza::TPoleFormularza;

    void ClearValue() override;
    bool GetNull() override;
    void SetNull(bool v) override;
    void SaveValue(pugi::xml_node& pNode) override;
    void LoadValue(const TNodeXmlAttrs& pAttrs) override;
    bool SetLoadedValue() override;

protected:
    TValue FValue = 0;
    TValue FLoadedValue = 0;
};

class TPFDouble : public TPFLiczbaBaza<TPFDouble, long double, true> {
public:
    TPFDouble(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

    virtual void SetValue(long double v);
    virtual long double GetValue();
    virtual long double MaxInclusive();
    virtual long double MinInclusive();
    virtual double Digit() { return 0.01; }
    virtual QString OutputFormat();
    virtual uint8_t RoundType();

    long double Value() { return GetValue(); }
    long double InputValue() const { return FValue; }
    bool GetValueRoundEnabled() const { return FGetValueRoundEnabled; }
    void SetGetValueRoundEnabled(bool v) { FGetValueRoundEnabled = v; }
    static bool CompareValue(long double Value2, long double Value1);
    static long double GetNullValue() { return 0; }

    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    void DoCheckErrors() override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

protected:
    bool FGetValueRoundEnabled = true;
};

// A share in percent: 0 to 100.
class TPFProcent : public TPFDouble {
public:
    using TPFDouble::TPFDouble;
    void DoCheckErrors() override;
};

// A percentage kept as its whole part.
class TPFProcentCFlor : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    double Digit() override { return 1; }
    uint8_t RoundType() override;
    QString OutputFormat() override { return QStringLiteral("0"); }
    void SetValue(long double v) override;
};

class TPFNumeryczne : public TPFLiczbaBaza<TPFNumeryczne, int32_t, true> {
public:
    TPFNumeryczne(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

    virtual void SetValue(int32_t v);
    // A computed write that respects locks and skips unchanged values.
    virtual void SetCalcValue(int32_t v);
    virtual int32_t Max() { return INT32_MAX; }
    virtual int32_t Min() { return INT32_MIN; }
    virtual QString OutputFormat() { return QStringLiteral("0"); }

    int32_t GetValue();
    int32_t Value() { return GetValue(); }
    static bool CompareValue(int32_t Value2, int32_t Value1) { return Value2 == Value1; }
    static int32_t GetNullValue() { return 0; }

    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    void DoCheckErrors() override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;
};

// A count: negative values are reported in check-all mode.
class TABSLiczba : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    void DoCheckErrors() override;
};

// A date, kept as days since 30 December 1899 (0 = no date).
class TPFData : public TPFLiczbaBaza<TPFData, double, false> {
public:
    TPFData(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

    virtual void SetValue(double v);
    virtual double Max();
    virtual double Min();

    double GetValue();
    double Value() { return GetValue(); }
    // The value as a calendar date; null for 0.
    QDate GetDate();
    void SetDate(const QDate& v);
    static double DateToDays(const QDate& v);
    static QDate DaysToDate(double v);
    static bool CompareValue(double Value2, double Value1) { return Value2 == Value1; }
    static double GetNullValue() { return 0; }

    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

private:
    // A date text read into the box: an empty one empties it, one that cannot be read empties it too and
    // stays as its input value with the bad-format finding.
    void SetDateText(const QString& pValue);
};

extern template class TPFLiczbaBaza<TPFDouble, long double, true>;
extern template class TPFLiczbaBaza<TPFNumeryczne, int32_t, true>;
extern template class TPFLiczbaBaza<TPFData, double, false>;
