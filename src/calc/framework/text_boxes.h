#pragma once
// Text boxes (with fixed maximum lengths) and yes/no boxes. The yes/no box is also the base of the
// options of a choice.

#include "calc/framework/form_box.h"

class TPFTekst : public TPoleFormularza {
public:
    TPFTekst(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

    virtual QString GetMask() { return QString(); }
    // 0: no limit.
    virtual int GetMaxLen() { return 0; }
    virtual QString GetValue();
    virtual void SetValue(const QString& v);

    QString Value() { return GetValue(); }
    QString Mask() { return GetMask(); }
    int MaxLen() { return GetMaxLen(); }
    static bool CompareValue(const QString& Value2, const QString& Value1) { return Value2 == Value1; }
    static QString GetNullValue() { return QString(); }
    static QString RemoveDashes(const QString& pText);
    static QString RemoveSpaces(const QString& pText);
    // Whether the box keeps the text as no value: nothing but blanks and control characters.
    static bool IsEmptyText(const QString& pText);

    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    void DoCheckErrors() override;
    void ClearValue() override;
    bool GetNull() override;
    void SetNull(bool v) override;
    void SaveValue(pugi::xml_node& pNode) override;
    void LoadValue(const TNodeXmlAttrs& pAttrs) override;
    bool SetLoadedValue() override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;

protected:
    QString FLoadedValue;
    QString FValue;
};

class TPFTekst240 : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    int GetMaxLen() override { return 240; }
};

class TPFTekst3500 : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    int GetMaxLen() override { return 3500; }
};

// A tick box: unticked reads as empty.
class TPFLogiczne : public TPoleFormularza {
public:
    TPFLogiczne(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    void SetImputValue(const QString& v) override;

    virtual bool GetValue();
    virtual void SetValue(bool v);

    bool Value() { return GetValue(); }
    bool RawValue() const { return FValue; }
    static bool CompareValue(bool Value2, bool Value1) { return Value2 == Value1; }
    static bool GetNullValue() { return false; }

    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    bool GetEmpty() override { return !GetValue(); }
    void SetEmpty(bool Value) override;
    void ClearValue() override;
    bool GetNull() override;
    void SetNull(bool v) override;
    TError* ValueNotEqualMessage() override;
    void SaveValue(pugi::xml_node& pNode) override;
    void LoadValue(const TNodeXmlAttrs& pAttrs) override;
    bool SetLoadedValue() override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;
    bool IsSelectionKind() const override { return true; }

protected:
    // The yes/no store rule; returns true when the value was stored.
    bool StoreFlag(bool v);
    bool FValue = false;
    bool FLoadedValue = false;
};
