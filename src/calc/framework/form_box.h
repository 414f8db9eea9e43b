#pragma once
// TPoleFormularza: the base of every box. Adds to the node who last wrote the value, the result and
// initial-value marks, the user's sum (TSumator) and note, the value-not-equal report and synchronisation.
// Value kinds implement GetAsVariant/SetAsVariant and store through ApplyStoreRule.

#include "calc/framework/node_tree.h"

#include <functional>
#include <memory>
#include <type_traits>

class TSumator;
class TSumatorItem;
class TPoleFormularza;

using TValueNotEqualMessageEvent = std::function<TError*(TPoleFormularza*)>;

// A step of the store rule, borrowed for the length of the call: neither copied nor allocated, as a
// std::function would be on every write.
class TStoreStep {
public:
    TStoreStep() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TStoreStep>>>
    TStoreStep(F&& pStep) // NOLINT(google-explicit-constructor): lambdas are passed as they stand
        : FObject(const_cast<void*>(static_cast<const void*>(std::addressof(pStep)))),
          FCall([](void* pObject) { (*static_cast<std::remove_reference_t<F>*>(pObject))(); }) {}
    explicit operator bool() const { return FCall != nullptr; }
    void operator()() const { FCall(FObject); }

private:
    void* FObject = nullptr;
    void (*FCall)(void*) = nullptr;
};

class TPoleFormularza : public TFormNode {
public:
    TPoleFormularza(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TPoleFormularza() override;
    void AfterConstruction() override;

    virtual void SetIsResultField(bool v);
    virtual bool GetIsResultField() const { return FIsResultField; }
    virtual void SetLastUpdateBy(TEnumLastUpdateBy v);
    virtual TEnumLastUpdateBy GetLastUpdateBy() const { return FLastUpdateBy; }
    virtual void SetIsInitialValue(bool v) { FIsInitialValue = v; }
    bool GetIsInitialValue() const { return FIsInitialValue; }
    virtual void SetIsExcludeValue(bool v);
    bool GetIsExcludeValue() const { return FIsExcludeValue; }
    virtual bool HasValueNotEqualError();
    virtual QVariant GetAsVariant() = 0;
    virtual void SetAsVariant(const QVariant& Value) = 0;
    virtual TKogoDane GetKogoDane();
    virtual bool IsEnum() const { return false; }
    // An option of a choice (TEnumItem).
    virtual bool IsEnumItem() const { return false; }
    // A yes/no box or an option: "empty" means not chosen.
    virtual bool IsSelectionKind() const { return false; }
    // Amount boxes (TPFKwotowe): their sum validates rows as amounts and rounds the total.
    virtual bool IsKwotowe() const { return false; }
    // Rounds a sum total the way the box's output format asks; the amount kinds override it.
    virtual Currency RoundSumatorTotal(Currency pTotal) { return pTotal; }
    virtual TSumatorItem* SumatorAdd(const QVariant& pValue, const QString& pDescription, bool pCalculated);
    // Offered as a form variable by the data-transfer view: the box's form decides (false outside a form).
    virtual bool ZmiennaFormularza();
    virtual void SetInitialValueAndSetLastUpdateToUndef();
    virtual bool Synchronizowane() { return false; }

    // Overrides of the node.
    void SetToCalculate(bool Value) override;
    TError* ValueNotEqualMessage() override;
    void DoCheckErrors() override;
    bool GetEmpty() override;
    void SetEmpty(bool Value) override;
    bool BrakDanychUzytkownika() override;
    void SetSynchronization(bool v) override;
    void PerformSynchro(TFormNode* pObject) override;
    void ReckonInStep() override;
    // A like box that follows an edit (not locked, of the box's context) and holds another value, or nullptr:
    // those partners hold the value edited last, any of them (the person's record) one a value read passed
    // on.
    TPoleFormularza* LikeBoxOutOfStep();
    void Propagate(TFormNode* pSource, TKogoDane pKogo, const QList<TFormNode*>* pExcept) override;
    void SaveValue(pugi::xml_node& pNode) override;
    void LoadValue(const TNodeXmlAttrs& pAttrs) override;

    void AddInfo(const TUserMsg& pUserMessage, const QVariantList& Args);
    void AddInfo(const TUserMsg& pUserMessage);
    void SetInitValue(const QVariant& Value);
    void InitializeTransferValue();
    void ResetValue();
    void SetOnSetValue(std::function<void(TPoleFormularza*)> v) { Rare().OnSetValue = std::move(v); }
    QString NumerPola() const;
    // NumerPola() appended to pText, for texts that name several boxes.
    void AppendNumerPola(QString& pText) const;
    // Empty for the assistant: empty, or its value comes whole from sum rows that are all calculated.
    bool EmptyForAsystent();
    static bool IsIntegerText(const QString& pText);

    // Made on first use: most boxes never get rows.
    TSumator* Sumator() const;
    // The sum's rows as saved (Sumator()->GetValue()), without making a sum: empty without rows.
    QString SumatorText() const;
    QString VisibleValue() const { return FRare ? FRare->VisibleValue : QString(); }
    void SetVisibleValue(const QString& v);
    bool IsVisibleValue() const { return FStates.Contains(s_IsVisibleValue); }
    void SetIsVisibleValue(bool v) { FStates.Set(s_IsVisibleValue, v); }
    QString Note() const { return FRare ? FRare->Note : QString(); }
    void SetNote(const QString& v) { Rare().Note = v; }
    bool UpdatedByAssistant() const { return FUpdatedByAssistant; }
    void SetUpdatedByAssistant(bool v) { FUpdatedByAssistant = v; }
    bool LockClearImputValue() const { return FLockClearImputValue; }
    void SetLockClearImputValue(bool v) { FLockClearImputValue = v; }
    void SetCustomValueNotEqualMessage(TValueNotEqualMessageEvent v) {
        Rare().CustomValueNotEqualMessage = std::move(v);
    }
    bool AddErrorBadFormat() const { return FAddErrorBadFormat; }
    bool AddErrorOutOfRange() const { return FAddErrorOutOfRange; }
    bool SumatorErrorFlag() const {
        return FAddErrorSumatorBadFormat || FAddErrorSumatorItemOutOfRange || FAddErrorSumatorSumOutOfRange;
    }

protected:
    // The replay after loading shared by the value kinds: the node's replay, then `pApplyValue` when a
    // value was recorded, keeping the recorded typed text.
    bool ReplayLoadedValue(const std::function<void()>& pApplyValue);
    // The value loaded was one (a 0 as well) and the calculation since emptied the box: the replay puts it
    // back even when it equals what the empty box reads.
    bool LoadedValueEmptied() { return !FLoadedEmpty && GetEmpty(); }
    // The store rule of every value kind. `pDiffers`: the new value differs from the stored one;
    // `pStore` writes it; `pRecordLoaded` remembers it for the replay after loading; `pExtraHold` is the
    // kind's own hold condition. Returns true when the value was stored.
    bool ApplyStoreRule(bool pDiffers, TStoreStep pStore, TStoreStep pRecordLoaded = {},
                        bool pExtraHold = false);
    bool IsHeldBySumator() override;
    // Hold rule of a computed write for ApplyStoreRule; kinds with their own rule override it.
    virtual bool StoreRuleHolds() { return HoldsComputedWrite(); }
    bool HoldsComputedEmptying() override { return StoreRuleHolds(); }
    // Provenance of a write (store rule step 7): a calculation marks a result, anything else the user.
    void MarkWriteProvenance();
    // The choice this box is an option of (nullptr for other boxes).
    TPoleFormularza* ParentChoice() const;
    bool IsLockedForSynchro();
    // The text typed into this box given to the boxes that follow it, as their synchronisation copies it.
    void MirrorImputValue(const QString& v);

    // The box's marks read by every store live in the node's hot part (FLastUpdateBy, FIsResultField, ...).
    // The sum if one was made (Sumator() makes it).
    TSumator* ExistingSumator() const { return FRare ? FRare->Sumator.get() : nullptr; }
    // The sum has rows the user typed / the sum is writing the box (false without a sum).
    bool SumatorUserRows() const;
    bool SumatorInUpdate() const;
    // The handler a store calls after writing (SetOnSetValue).
    void CallOnSetValue() {
        if (FRare && FRare->OnSetValue) FRare->OnSetValue(this);
    }

private:
    friend class TSumator;
};

// The node as a box, or nullptr: a bit test in place of a dynamic cast (look-ups run for every box).
inline TPoleFormularza* AsPoleFormularza(TFormNode* pNode) {
    return pNode && pNode->HasNodeKind(nkPole) ? static_cast<TPoleFormularza*>(pNode) : nullptr;
}
inline const TPoleFormularza* AsPoleFormularza(const TFormNode* pNode) {
    return pNode && pNode->HasNodeKind(nkPole) ? static_cast<const TPoleFormularza*>(pNode) : nullptr;
}
