#pragma once
// Choice boxes: a question with numbered options (tick squares). The options are yes/no child boxes
// created by the choice; the choice's value is the index of the selected option.

#include "calc/framework/text_boxes.h"

#include <cstdint>
#include <functional>
#include <vector>

class TPFEnum;
class TEnumItem;

using TNotifyEvent = std::function<void(TFormNode* Sender)>;
// Class reference of an option: creates the option as a child of the choice.
using TEnumItemClass = TEnumItem* (*)(TPFEnum* AParent);

class TEnumItem : public TPFLogiczne {
public:
    TEnumItem(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);

    template <class T> static TEnumItem* ClassOf(TPFEnum* AParent);

    virtual void Check();
    TPFEnum* Choice() const;
    const TNotifyEvent& OnAfterChange() const { return FOnAfterChange; }
    void SetOnAfterChange(TNotifyEvent v) { FOnAfterChange = std::move(v); }

    bool GetValue() override;
    void SetValue(bool v) override;
    void NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) override;
    bool SetLoadedValue() override;
    void SetIsResultField(bool v) override;
    void SetLastUpdateBy(TEnumLastUpdateBy v) override;
    void SetIsInitialValue(bool v) override;
    bool IsEnumItem() const override { return true; }

private:
    friend class TPFEnum;
    TNotifyEvent FOnAfterChange;
};

class TPFEnum : public TPoleFormularza {
public:
    TPFEnum(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TPFEnum() override;

    // Adds an option; the order of the calls gives the indexes (call in InitializeChilds).
    TEnumItem* AddEnum(TEnumItemClass AEnum);
    template <class T = TEnumItem> T* AddEnum() { return static_cast<T*>(AddEnum(&TEnumItem::ClassOf<T>)); }
    TEnumItem* GetItems(int pIndex) const;
    int EnumCount() const { return static_cast<int>(FEnumItems.size()); }
    static bool CompareValue(uint8_t Value2, uint8_t Value1) { return Value2 == Value1; }
    static uint8_t GetNullValue() { return 0; }

    virtual void ItemSetValue(TPoleFormularza* pItem);
    virtual uint8_t GetValue();
    virtual void SetValue(uint8_t v);

    uint8_t Value() { return GetValue(); }
    bool IsSet() const { return FIsSet; }
    void SetIsSet(bool v) { FIsSet = v; }
    bool IsEmptyItems();
    const TNotifyEvent& OnAfterChange() const { return FOnAfterChange; }
    void SetOnAfterChange(TNotifyEvent v) { FOnAfterChange = std::move(v); }
    // The choice or one of its options carries a short lock or a lock, or calculations are off.
    bool HeldWithItems();

    bool IsEnum() const override { return true; }
    QString GetAsText() override;
    void SetAsText(const QString& pValue) override;
    void DoCheckErrors() override;
    bool GetEmpty() override;
    void SetEmpty(bool Value) override;
    bool GetNull() override;
    void SetNull(bool v) override;
    void ClearValue() override { FValue = 0; }
    void SaveValue(pugi::xml_node& pNode) override;
    void LoadValue(const TNodeXmlAttrs& pAttrs) override;
    bool SetLoadedValue() override;
    void SetIsResultField(bool v) override;
    void SetLastUpdateBy(TEnumLastUpdateBy v) override;
    void SetIsInitialValue(bool v) override;
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;
    void SetInitialValueAndSetLastUpdateToUndef() override;

protected:
    void FireAfterChange();

    bool FIsSet = false;
    bool FInEnumOnSetValue = false;
    std::vector<TEnumItem*> FEnumItems;
    uint8_t FLoadedValue = 0;
    TNotifyEvent FOnAfterChange;
    uint8_t FValue = 0;

private:
    friend class TEnumItem;
    bool FInFlagSync = false;
};

// Read on every option read: inline, a bit test on the parent.
inline TPFEnum* TEnumItem::Choice() const {
    return FParent && FParent->HasNodeKind(nkEnum) ? static_cast<TPFEnum*>(FParent) : nullptr;
}

template <class T> TEnumItem* TEnumItem::ClassOf(TPFEnum* AParent) {
    return TFormNode::CreateObj<T>(AParent, QString(), true);
}

// The two-option choice between a main form (0) and an annex (1).
class TEnumGlownyZalacznik : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Glowny = nullptr;
    TEnumItem* Zalacznik = nullptr;

protected:
    void InitializeChilds() override;
};
