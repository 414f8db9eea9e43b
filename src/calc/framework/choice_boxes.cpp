/*
 * Keeps a choice's index and the ticks of its options in step, whichever side is written. A write
 * to an option reaches the choice through the handler installed by AddEnum, and ItemSetValue then
 * stores the index and unticks the others; a write to the choice ticks the matching option through
 * Check. FInEnumOnSetValue and FInFlagSync stop these two-way updates from running in circles.
 * Calculated values that meet a lock are not stored but marked as differing, and DoCheckErrors
 * reports the marked options. Loaded values are remembered so that SetLoadedValue can apply them
 * again.
 */
#include "calc/framework/choice_boxes.h"

#include "base/xml_attr.h"
#include "calc/framework/global_settings.h"

#include <pugixml.hpp>

namespace choice_boxes_cpp {

// Puts back the previous value rather than false, so an inner guard on the same flag does not
// lower it for the outer one.
struct FlagGuard {
    bool& flag;
    bool old;
    explicit FlagGuard(bool& f) : flag(f), old(f) { flag = true; }
    ~FlagGuard() { flag = old; }
};

} // namespace choice_boxes_cpp

// ================================================================ TEnumItem

TEnumItem::TEnumItem(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPFLogiczne(AParent, ACaption, AEnabled) {}

// BeforeRead is asked of the choice, since the tick depends on the whole group. A disabled option
// reads false although FValue keeps its tick.
bool TEnumItem::GetValue() {
    if (TPFEnum* choice = Choice()) choice->BeforeRead();
    return FStates.Contains(s_Enabled) && FValue;
}

// A check pass stores nothing and only reaches the steps after the main block. Otherwise the value
// is stored first, and the handler called from here lets the choice follow before provenance is
// marked.
void TEnumItem::SetValue(bool v) {
    TGlobalSettings* s = FGlobalSettings;
    TPFEnum* choice = Choice();
    if (!InCheckPass()) {
        const bool calc = InCalculation();
        // An empty option counts as changed even when false is written, because it goes from
        // unanswered to answered.
        const bool changed = FStates.Contains(s_IsEmpty) || v != FValue;
        bool store = changed;
        if (changed && calc) {
            // Inside a choice the whole group decides: a lock on one option also holds its
            // siblings, as moving the selection would alter them. The differing result is then
            // only flagged.
            const bool held =
                choice ? choice->HeldWithItems() : (FShortLock || GetCalcLock() || !GetCalcEnabled());
            FAddErrorValueNotEqual = held;
            store = !held;
        }
        if (store) {
            FValue = v;
            if (!FLockClearImputValue) ClearImputValue();
            FStates.Exclude(s_IsEmpty);
            CallOnSetValue();
            if (!calc && OnChange()) OnChange()(false, QVariant(v));
        }
        // A calculation that agrees with the stored value withdraws an earlier mismatch.
        if (!changed && calc) FAddErrorValueNotEqual = false;
        if (!calc && !s->SynchroShortLockField() && !FInSetToCalculateCall) {
            s->SetSynchroShortLockField(this);
            SetShortLock(true);
            s->SetShortLockField(this);
        }
        MarkWriteProvenance();
        // Kept for SetLoadedValue, which writes the loaded tick again.
        if (!calc && s->LoadingData()) {
            FLoadedVarAssigned = true;
            FLoadedValue = v;
            FLoadedEmpty = FStates.Contains(s_IsEmpty);
        }
        BeforeWrite(changed, 0);
    }
    // Comes after the provenance marking, so a write during initialization ends as an initial
    // value set by nobody.
    if (GetInitializing()) {
        SetIsInitialValue(true);
        SetLastUpdateBy(lubUndefined);
    }
    if (FOnAfterChange) FOnAfterChange(this);
}

// Ticks the option, except when a calculation meets its lock. The initial-value marks are repeated
// here because that case skips SetValue, which would otherwise set them.
void TEnumItem::Check() {
    if (!(InCalculation() && GetCalcLock())) SetValue(true);
    if (GetInitializing()) {
        SetIsInitialValue(true);
        SetLastUpdateBy(lubUndefined);
    }
}

void TEnumItem::NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) {
    TPFLogiczne::NotifyProviderInvalidation(pProvider, pCalculation);
    // The choice's index derives from its options, so an option awaiting calculation passes the
    // invalidation on to it.
    if (TPFEnum* choice = Choice(); choice && FStates.Contains(s_ToCalculate))
        choice->NotifyProviderInvalidation(pProvider, pCalculation);
}

bool TEnumItem::SetLoadedValue() {
    TPFLogiczne::SetLoadedValue();
    if (FLoadedVarAssigned) SetValue(FLoadedValue);
    return true;
}

// Options and choice share this flag. The early return ends the exchange once both agree, and
// FInFlagSync keeps an option from calling back while the choice is handing the value down. The
// next two setters work the same way.
void TEnumItem::SetIsResultField(bool v) {
    if (FIsResultField == v) return;
    TPFLogiczne::SetIsResultField(v);
    if (TPFEnum* choice = Choice(); choice && !choice->FInFlagSync) choice->SetIsResultField(v);
}

void TEnumItem::SetLastUpdateBy(TEnumLastUpdateBy v) {
    if (FLastUpdateBy == v) return;
    TPFLogiczne::SetLastUpdateBy(v);
    if (TPFEnum* choice = Choice(); choice && !choice->FInFlagSync) choice->SetLastUpdateBy(v);
}

void TEnumItem::SetIsInitialValue(bool v) {
    if (FIsInitialValue == v) return;
    TPFLogiczne::SetIsInitialValue(v);
    if (TPFEnum* choice = Choice(); choice && !choice->FInFlagSync) choice->SetIsInitialValue(v);
}

// ================================================================ TPFEnum

TPFEnum::TPFEnum(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPoleFormularza(AParent, ACaption, AEnabled) {
    // Choice() tests this kind before its static cast, so it must be set before options look up
    // their parent.
    AddNodeKind(nkEnum);
}

TPFEnum::~TPFEnum() {
    // From here on Choice() gives null, so an option that outlives this part of the object does
    // not cast its parent to a choice being destroyed.
    RemoveNodeKind(nkEnum);
}

// The option is created as a child of this choice, and FEnumItems holds plain pointers to it. The
// handler is what makes a tick reach ItemSetValue.
TEnumItem* TPFEnum::AddEnum(TEnumItemClass AEnum) {
    TEnumItem* item = AEnum(this);
    item->SetOnSetValue([this](TPoleFormularza* pItem) { ItemSetValue(pItem); });
    FEnumItems.push_back(item);
    return item;
}

TEnumItem* TPFEnum::GetItems(int pIndex) const {
    if (pIndex < 0 || pIndex >= EnumCount()) return nullptr;
    return FEnumItems[size_t(pIndex)];
}

bool TPFEnum::HeldWithItems() {
    if (FShortLock || GetCalcLock() || !GetCalcEnabled()) return true;
    for (TEnumItem* item : FEnumItems)
        if (item->ShortLock() || item->GetCalcLock()) return true;
    return false;
}

void TPFEnum::FireAfterChange() {
    if (FOnAfterChange) FOnAfterChange(this);
}

// A disabled choice reads 0, which is also the index of the first option, so 0 alone does not
// prove a selection. While data is loading, the stored value is returned without BeforeRead.
uint8_t TPFEnum::GetValue() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return FStates.Contains(s_Enabled) ? FValue : 0;
}

// Emptiness is judged by the options' readable ticks, not by s_IsEmpty; a disabled option counts
// as unticked.
bool TPFEnum::IsEmptyItems() {
    for (TEnumItem* item : FEnumItems)
        if (item->GetValue()) return false;
    return true;
}

bool TPFEnum::GetEmpty() {
    return IsEmptyItems();
}

// Stores the index, then ticks the option. With option 0 selected, writing 2 sets FValue to 2 and
// Check ticks option 2, whose handler unticks option 0. When a lock holds a calculated value,
// index and ticks stay, yet the handlers still run.
void TPFEnum::SetValue(uint8_t v) {
    TGlobalSettings* s = FGlobalSettings;
    if (!InCheckPass()) {
        const bool calc = InCalculation();
        const bool changed = FStates.Contains(s_IsEmpty) || v != FValue;
        bool held = false;
        if (changed && calc) {
            held = HeldWithItems();
            FAddErrorValueNotEqual = held;
            if (!held) {
                FValue = v;
                if (!FLockClearImputValue) ClearImputValue();
                FStates.Exclude(s_IsEmpty);
            }
        } else if (changed) {
            FValue = v;
            FStates.Exclude(s_IsEmpty);
            if (!s->SynchroShortLockField() && !FLockClearImputValue) ClearImputValue();
        }
        if (!changed && calc) FAddErrorValueNotEqual = false;
        if (!calc && !s->SynchroShortLockField() && !FInSetToCalculateCall) {
            s->SetSynchroShortLockField(this);
            SetShortLock(true);
            s->SetShortLockField(this);
        }
        CallOnSetValue();
        if (!calc && OnChange()) OnChange()(false, QVariant(int(v)));
        MarkWriteProvenance();
        if (!calc && s->LoadingData()) {
            FLoadedVarAssigned = true;
            FLoadedValue = v;
            FLoadedEmpty = FStates.Contains(s_IsEmpty);
        }
        // An index beyond the last option is stored but ticks nothing.
        if (!held && v < EnumCount()) FEnumItems[v]->Check();
        BeforeWrite(changed, 0);
    }
    if (GetInitializing()) {
        SetIsInitialValue(true);
        SetLastUpdateBy(lubUndefined);
    }
    FireAfterChange();
}

// Answers a change of one option. In set mode several ticks may coexist, so only the first tick
// and the loss of the last one matter to the empty state, and the ticked index is not copied to
// FValue. In single mode the ticked option becomes the index; unticking one while another is still
// ticked changes nothing.
void TPFEnum::ItemSetValue(TPoleFormularza* pItem) {
    // Only the options say they are one; a static cast after the virtual test costs no type walk.
    if (!pItem || !pItem->IsEnumItem()) return;
    auto* option = static_cast<TEnumItem*>(pItem);
    const bool selected = option->RawValue();
    auto noneSelected = [this] {
        for (TEnumItem* item : FEnumItems)
            if (item->RawValue()) return false;
        return true;
    };
    if (FIsSet) {
        if (selected) {
            if (FStates.Contains(s_IsEmpty)) FStates.Exclude(s_IsEmpty);
            SetToCalculate(true);
        } else if (noneSelected()) {
            FValue = 0;
            SetEmpty(true);
            SetToCalculate(true);
        }
        return;
    }
    // Writing the siblings and the choice below calls back into this method; those nested calls
    // must stop here, before the group is consistent.
    if (FInEnumOnSetValue) return;
    choice_boxes_cpp::FlagGuard guard(FInEnumOnSetValue);
    if (selected) {
        for (int i = 0; i < EnumCount(); ++i) {
            TEnumItem* item = FEnumItems[size_t(i)];
            if (item == option) {
                // Tested before SetValue, which overwrites both the index and the empty state
                // compared here.
                if (i != FValue || FStates.Contains(s_IsEmpty)) SetToCalculate(true);
                SetValue(uint8_t(i));
                FStates.Exclude(s_IsEmpty);
            } else {
                item->SetValue(false);
            }
        }
    } else if (noneSelected()) {
        if (FValue != 0 || !FStates.Contains(s_IsEmpty)) SetToCalculate(true);
        FValue = 0;
        SetEmpty(true);
    }
}

void TPFEnum::SetEmpty(bool Value) {
    // With the assistant active, a locked choice can be emptied by a calculation only.
    if (FGlobalSettings->AsystentAktywny() && !InCalculation() && GetCalcLock()) return;
    TPoleFormularza::SetEmpty(Value);
    // The base call may leave the choice filled, so the state is tested again before the ticks are
    // dropped.
    if (Value && FStates.Contains(s_IsEmpty)) {
        FGlobalSettings->CheckStateChanged();
        FValue = 0;
        // A calculation that empties the choice takes the person's ticks with it: kept, they would tick
        // the option again when the file is opened.
        const bool calc = InCalculation();
        for (TEnumItem* item : FEnumItems) {
            // Written directly, not through SetValue, so the options do not call ItemSetValue
            // while the choice is being emptied.
            item->FValue = false;
            if (calc && !item->LockClearImputValue()) item->ClearImputValue();
        }
    }
    FireAfterChange();
}

// Index 0 counts as null, so a choice with its first option ticked is null without being empty.
bool TPFEnum::GetNull() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return !FStates.Contains(s_Enabled) || FValue == 0;
}

void TPFEnum::SetNull(bool v) {
    if (v && !InCheckPass()) {
        MarkWriteProvenance();
        const bool changed = FValue != 0;
        FValue = 0;
        BeforeWrite(changed, 0);
    }
    FireAfterChange();
}

QString TPFEnum::GetAsText() {
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    // Box 17 with option 2 gives "17=2"; the children's text follows on new lines.
    QString text = QString::number(FID) + u'=' + QString::number(FValue);
    if (ChildCount() > 0) text += QStringLiteral("\r\n") + TFormNode::GetAsText();
    return text;
}

void TPFEnum::SetAsText(const QString& pValue) {
    FAddErrorBadFormat = FAddErrorOutOfRange = false;
    TFormNode::SetAsText(pValue);
    if (pValue.isEmpty()) {
        SetEmpty(true);
        return;
    }
    // Text that is no int selects index 0 and raises one of the two flags: "abc" is a bad format,
    // an integer too large for int is out of range. A readable 300 becomes 300 & 255 = 44.
    bool ok = false;
    const int number = pValue.toInt(&ok);
    if (!ok) {
        const bool outOfRange = IsIntegerText(pValue);
        SetValue(0);
        FAddErrorOutOfRange = outOfRange;
        FAddErrorBadFormat = !outOfRange;
        return;
    }
    // Only the low byte of the typed number is the index.
    SetValue(uint8_t(number & 0xFF));
}

void TPFEnum::DoCheckErrors() {
    TPoleFormularza::DoCheckErrors();
    for (TEnumItem* item : FEnumItems)
        if (item->AddErrorValueNotEqual()) item->AddErr(TPoleFormularza::ValueNotEqualMessage());
}

void TPFEnum::SaveValue(pugi::xml_node& pNode) {
    TPoleFormularza::SaveValue(pNode);
    // An empty or disabled choice is saved as blank text, which LoadValue turns back into an empty
    // choice; a saved 0 stays a real selection of the first option.
    const bool blank = !FStates.Contains(s_Enabled) || FStates.Contains(s_IsEmpty);
    pNode.append_attribute("value") = blank ? "" : QByteArray::number(FValue).constData();
}

void TPFEnum::LoadValue(const TNodeXmlAttrs& pAttrs) {
    const QString value = TNodeXmlAttrs::Text(pAttrs.Value);
    if (value.isEmpty()) {
        SetEmpty(true);
    } else {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok) {
            SetValue(uint8_t(number & 0xFF));
        } else {
            // Unlike typed text, an unreadable saved value empties the choice rather than
            // selecting index 0.
            SetEmpty(true);
            FAddErrorBadFormat = true;
        }
    }
    TPoleFormularza::LoadValue(pAttrs);
}

bool TPFEnum::SetLoadedValue() {
    TPoleFormularza::SetLoadedValue();
    // An equal value is not written again, since even an unchanged write calls the handlers.
    if (FLoadedVarAssigned && FLoadedValue != GetValue()) SetValue(FLoadedValue);
    return true;
}

// There is no early return on an equal value, so options that differ are aligned even when the
// choice already holds v.
void TPFEnum::SetIsResultField(bool v) {
    TPoleFormularza::SetIsResultField(v);
    choice_boxes_cpp::FlagGuard guard(FInFlagSync);
    for (TEnumItem* item : FEnumItems)
        if (item->FIsResultField != v)
            item->SetIsResultField(v); // the option returns at once on an equal value
}

void TPFEnum::SetLastUpdateBy(TEnumLastUpdateBy v) {
    if (FLastUpdateBy == v) return;
    TPoleFormularza::SetLastUpdateBy(v);
    choice_boxes_cpp::FlagGuard guard(FInFlagSync);
    for (TEnumItem* item : FEnumItems)
        if (item->FLastUpdateBy != v)
            item->SetLastUpdateBy(v); // the option returns at once on an equal value
}

void TPFEnum::SetIsInitialValue(bool v) {
    if (FIsInitialValue == v) return;
    TPoleFormularza::SetIsInitialValue(v);
    choice_boxes_cpp::FlagGuard guard(FInFlagSync);
    for (TEnumItem* item : FEnumItems)
        if (item->FIsInitialValue != v)
            item->SetIsInitialValue(v); // the option returns at once on an equal value
}

void TPFEnum::SetInitialValueAndSetLastUpdateToUndef() {
    TPoleFormularza::SetInitialValueAndSetLastUpdateToUndef();
    for (TEnumItem* item : FEnumItems)
        item->SetInitialValueAndSetLastUpdateToUndef();
}

// Disabled or without a tick gives an invalid variant, which keeps "no answer" apart from index 0.
QVariant TPFEnum::GetAsVariant() {
    if (!GetEnabled() || GetEmpty()) return {};
    return QVariant(int(GetValue()));
}

void TPFEnum::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetEmpty(true);
        return;
    }
    // A variant that cannot be converted yields 0 from toInt and so selects the first option.
    SetValue(uint8_t(Value.toInt() & 0xFF));
}

// The order fixes the indexes, Glowny 0 and Zalacznik 1. SaveValue writes the index, so swapping
// the calls would change the meaning of saved forms.
void TEnumGlownyZalacznik::InitializeChilds() {
    TPFEnum::InitializeChilds();
    Glowny = AddEnum<TEnumItem>();
    Zalacznik = AddEnum<TEnumItem>();
}
