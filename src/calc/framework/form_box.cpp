#include "calc/framework/form_box.h"

#include "base/xml_attr.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <vector>

TPoleFormularza::TPoleFormularza(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
    AddNodeKind(nkPole);
}

TPoleFormularza::~TPoleFormularza() {
    RemoveNodeKind(nkPole);
    if (FRare) FRare->Sumator.reset(); // the sum belongs to the box: it goes before the node part
}

void TPoleFormularza::AfterConstruction() {
    FLastUpdateBy = lubUndefined;
    FIsInitialValue = false;
    FIsExcludeValue = false;
    TFormNode::AfterConstruction();
    SetShortLock(false);
}

bool TPoleFormularza::ZmiennaFormularza() {
    TFormularz* form = GetContextForm();
    return form && form->ZmiennaFormularzaPola(this);
}

void TPoleFormularza::SetIsResultField(bool v) {
    if (FIsResultField == v) return;
    FIsResultField = v;
    RegisterChanged();
}

void TPoleFormularza::SetLastUpdateBy(TEnumLastUpdateBy v) {
    if (FLastUpdateBy == v) return;
    if (FGlobalSettings->LockUpdateLastMofifiedBy()) {
        // A box the data read gives as the person's, which its rule writes there, is the rule's, as it
        // becomes at the rule's next run: that run is made now. So is a box read as nobody's that holds its
        // value against the rule's.
        if (v == lubCalculations && InCalculation() &&
            (FLastUpdateBy == lubExternal || (FLastUpdateBy == lubUndefined && FAddErrorValueNotEqual)))
            FGlobalSettings->HoldLastUpdateBy(this);
        return;
    }
    FLastUpdateBy = v;
    RegisterChanged();
}

void TPoleFormularza::SetIsExcludeValue(bool v) {
    FIsExcludeValue = v;
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* box = AsPoleFormularza(GetChilds(i))) box->SetIsExcludeValue(v);
}

bool TPoleFormularza::HasValueNotEqualError() {
    for (int i = 0; i < ErrorCount(); ++i)
        if (dynamic_cast<TErrValueNotEqual*>(GetErrors()->GetError(i))) return true;
    return false;
}

TKogoDane TPoleFormularza::GetKogoDane() {
    for (TFormNode* n = this; n; n = n->Parent()) {
        TKogoDane kogo = kdUndef;
        if (n->HasNodeKind(nkKogoData))
            kogo = static_cast<TFormulKogoData*>(n)->KogoDane();
        else if (!n->HasNodeKind(nkFormularz))
            continue; // the person-bound forms and annexes below are forms
        else if (auto* f = dynamic_cast<TCustomFormularzKogoData*>(n))
            kogo = f->KogoDane();
        else if (auto* z = dynamic_cast<TCustomZalacznikKogoData*>(n))
            kogo = z->KogoDane();
        if (kogo != kdUndef) return kogo;
    }
    return kdUndef;
}

TSumatorItem* TPoleFormularza::SumatorAdd(const QVariant& pValue, const QString& pDescription,
                                          bool pCalculated) {
    if (!FGlobalSettings->Calculation()) return nullptr;
    TFormNode* top = CurrentCalculating();
    return Sumator()->AddItem(TSumator::ValueText(pValue), pDescription, top ? top->ID() : 0, pCalculated);
}

void TPoleFormularza::SetInitialValueAndSetLastUpdateToUndef() {
    FIsInitialValue = true;
    FLastUpdateBy = lubUndefined;
}

TSumator* TPoleFormularza::Sumator() const {
    std::unique_ptr<TSumator>& sum = Rare().Sumator;
    if (!sum) sum = std::make_unique<TSumator>(const_cast<TPoleFormularza*>(this));
    return sum.get();
}

QString TPoleFormularza::SumatorText() const {
    return FSumatorHasRows ? ExistingSumator()->GetValue() : QString();
}

bool TPoleFormularza::SumatorUserRows() const {
    return FSumatorHasRows && ExistingSumator()->NotCalculatedExist();
}

bool TPoleFormularza::SumatorInUpdate() const {
    const TSumator* sum = ExistingSumator();
    return sum && sum->InUpdate();
}

bool TPoleFormularza::IsHeldBySumator() {
    // Rows typed by the user make the box user-entered, whether or not a calculation wrote it before:
    // otherwise the first computed write after the rows were typed would replace their total.
    return FSumatorHasRows && ExistingSumator()->NotCalculatedExist() && !ExistingSumator()->InUpdate();
}

TPoleFormularza* TPoleFormularza::ParentChoice() const {
    auto* parent = AsPoleFormularza(FParent);
    return parent && parent->IsEnum() ? parent : nullptr;
}

bool TPoleFormularza::IsLockedForSynchro() {
    if (GetCalcLock()) return true;
    if (IsEnum())
        for (int i = 0; i < ChildCount(); ++i)
            if (GetChilds(i)->GetCalcLock()) return true;
    return false;
}

bool TPoleFormularza::ApplyStoreRule(bool pDiffers, TStoreStep pStore, TStoreStep pRecordLoaded,
                                     bool pExtraHold) {
    TGlobalSettings* s = FGlobalSettings;
    bool stored = false;
    const bool calc = !s->StackEmpty(); // InCalculation, InCheckPass in place: this runs on every write
    if (!calc || s->Calculation()) {
        const bool changed = FStates.Contains(s_IsEmpty) || pDiffers;
        bool retyped = false;
        auto store = [&] {
            pStore();
            if (!FLockClearImputValue && !ImputValueNull()) ClearImputValue();
            FStates.Exclude(s_IsEmpty);
            stored = true;
        };
        if (changed && calc) {
            FAddErrorValueNotEqual = StoreRuleHolds() || pExtraHold;
            if (!FAddErrorValueNotEqual) store();
        } else if (changed) {
            store();
        }
        if (!changed && calc) FAddErrorValueNotEqual = false;
        // A value typed directly replaces the sum.
        if (TSumator* sum = ExistingSumator(); sum && !calc) sum->ClearItems();
        if (!calc && !s->SynchroShortLockField() && !FInSetToCalculateCall) {
            s->SetSynchroShortLockField(this);
            SetShortLock(true);
            s->SetShortLockField(this);
        }
        CallOnSetValue();
        if (const TSumator* sum = ExistingSumator(); calc && sum && sum->GivingBackHeld()) {
            SetLastUpdateBy(lubExternal);
        } else if (calc) {
            SetIsResultField(true);
            // Every override of SetLastUpdateBy returns at once on an equal value, as the base does.
            if (FLastUpdateBy != lubCalculations) {
                const bool typed = FLastUpdateBy == lubExternal;
                SetLastUpdateBy(lubCalculations);
                // The person's box taken with the value it computes keeps nothing typed: opened anew, the
                // text would be read as the box's value. A text it could not read stays with its finding.
                if (typed && !changed && FLastUpdateBy == lubCalculations && !FAddErrorBadFormat &&
                    !FAddErrorOutOfRange && !FLockClearImputValue &&
                    !(s->AnyInitializing() && GetInitializing()))
                    ClearImputValue();
            }
        } else {
            // The same value typed over a computed one (after letters the box refused) is still the person's
            // entry: the box is calculated again, as the settlement opened anew calculates it.
            retyped = !changed && !s->LoadingData() && FLastUpdateBy == lubCalculations;
            SetLastUpdateBy(lubExternal);
            if (s->LoadingData()) {
                FLoadedVarAssigned = true;
                if (pRecordLoaded) pRecordLoaded();
                FLoadedEmpty = FStates.Contains(s_IsEmpty);
            }
        }
        BeforeWrite(changed || retyped, 0);
    }
    // Every initialisation mark is counted, so no count means no override answers yes either.
    if (s->AnyInitializing() && GetInitializing()) {
        SetIsInitialValue(true);
        SetLastUpdateBy(lubUndefined);
    }
    return stored;
}

void TPoleFormularza::MarkWriteProvenance() {
    if (InCalculation()) {
        SetIsResultField(true);
        SetLastUpdateBy(lubCalculations);
    } else {
        SetLastUpdateBy(lubExternal);
    }
}

void TPoleFormularza::SetToCalculate(bool Value) {
    TFormNode::SetToCalculate(Value);
    if (Value && !FGlobalSettings->SavingDataToSend()) {
        const bool previous = FInSetToCalculateCall;
        FInSetToCalculateCall = true;
        struct Restore {
            bool& flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{FInSetToCalculateCall, previous};
        if (FSumatorHasRows) ExistingSumator()->ClearCalculated(this, 0);
    }
}

TError* TPoleFormularza::ValueNotEqualMessage() {
    if (FRare && FRare->CustomValueNotEqualMessage) return FRare->CustomValueNotEqualMessage(this);
    if (!FValueNotEqualMessageEnabled || !FIsResultField) return nullptr;
    if (SumatorUserRows()) return new TErrValueNotEqual2(this, NumerPola());
    return new TErrValueNotEqual(NumerPola());
}

void TPoleFormularza::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (FAddErrorValueNotEqual && !IsEnumItem()) AddErr(ValueNotEqualMessage());
}

bool TPoleFormularza::GetEmpty() {
    return TFormNode::GetEmpty() && !FSumatorHasRows;
}

void TPoleFormularza::SetEmpty(bool Value) {
    TGlobalSettings* s = FGlobalSettings;
    const bool calc = InCalculation();
    if (s->AsystentAktywny() && !calc && GetCalcLock()) return;
    // The check pass writes nothing, as a value written in it is not: a box held against its rule became
    // the user's there, with findings of a box typed.
    if (InCheckPass()) return;
    // The finding of a text that could not be read goes, and the text with it: an empty box already empty
    // keeps its text otherwise, to be read back with the finding. An emptying the box holds off (just typed,
    // locked) leaves both, as a held amount does: the person's entry stands, as opened anew it reads back.
    // An amount refused is an empty box with its text: the calculation that empties it again while the
    // person's entry is held (just typed, or read from the file) leaves both, as the window shows them.
    const bool heldRefusal = calc && Value && FStates.Contains(s_IsEmpty) &&
                             (FAddErrorBadFormat || FAddErrorOutOfRange) &&
                             (FShortLock || FLoadedEmptyAssigned);
    // A text the box refused, taken away by an emptying outside a calculation, is a write: the rule of the
    // box reckons it again, as it does in the settlement opened anew.
    const bool refusalTaken = !calc && !s->LoadingData() && Value && FStates.Contains(s_IsEmpty) &&
                              (FAddErrorBadFormat || FAddErrorOutOfRange);
    if (!heldRefusal && (!calc || FStates.Contains(s_IsEmpty) == Value || !HoldsComputedEmptying())) {
        DropUnreadText();
        ClearUnreadMarks();
    }
    // A calculation that empties a box already empty holds nothing typed against it, short lock or not: the
    // box is the calculation's, as a box it writes an amount to is. Its raw state: a read here would make the
    // writing rule a reader of the box.
    const bool heldShortly = FShortLock && !(Value && FStates.Contains(s_IsEmpty) && !FSumatorHasRows);
    // The sum emptied as its calculated rows go writes as its totals do (StoreRuleHolds): nothing holds
    // the total of rows gone, which a row added next would take for the user's amount.
    const bool ownSum = calc && SumatorInUpdate() && !StoreRuleHolds();
    if (!calc || (!ownSum && (heldShortly || GetCalcLockByUser() || GetCalcLock()))) {
        SetLastUpdateBy(lubExternal);
        // Held by the person, only while just typed or locked, the box is still the rule's result, as a value
        // written to it makes it: opened anew, the rule empties it before the typed value is put back, or
        // finds it held against it by the lock.
        if (calc && (heldShortly || GetCalcLockByUser()) && !FStates.Contains(s_CalcLock))
            SetIsResultField(true);
        if (s->LoadingData() && !calc) {
            FLoadedEmptyAssigned = true;
            FLoadedEmpty = Value;
        }
    } else {
        SetIsResultField(true);
        SetLastUpdateBy(lubCalculations);
    }
    if (TSumator* sum = ExistingSumator(); sum && !calc) sum->ClearItems();
    TFormNode::SetEmpty(Value);
    if (refusalTaken) BeforeWrite(true, 0);
    if (GetInitializing()) {
        SetIsInitialValue(true);
        SetLastUpdateBy(lubUndefined);
    }
}

bool TPoleFormularza::BrakDanychUzytkownika() {
    if (IsSelectionKind() && GetEmpty()) return true;
    TPoleFormularza* choice = ParentChoice();
    const bool excluded = (IsEnum() && GetAsVariant().toInt() == 0) || GetEmpty() || FSynchronization ||
                          FIsExcludeValue || (choice && choice->FIsExcludeValue);
    if (excluded) return true;
    const bool userLocked = GetCalcLockByUser();
    const bool result = FIsInitialValue || (choice && choice->FIsInitialValue) ||
                        (FIsResultField && !userLocked) || (FLastUpdateBy != lubExternal && !userLocked);
    if (result)
        for (int i = 0; i < ChildCount(); ++i)
            if (!GetChilds(i)->BrakDanychUzytkownika()) return false;
    return result;
}

namespace form_box_cpp {
// Index in pChain (the box's strict ancestors, nearest first) of the nearest ancestor the box shares with
// pOther; pChain.size() when they share none.
size_t SharedRank(const std::vector<const TFormNode*>& pChain, const TFormNode* pOther,
                  std::vector<const TFormNode*>& vUp) {
    vUp.clear();
    for (const TFormNode* a = pOther->Parent(); a; a = a->Parent())
        vUp.push_back(a);
    size_t shared = 0; // length of the common part of both chains, counted from the root
    while (shared < vUp.size() && shared < pChain.size() &&
           vUp[vUp.size() - 1 - shared] == pChain[pChain.size() - 1 - shared])
        ++shared;
    return pChain.size() - shared;
}

// The partner a box joining synchronisation takes its value from: a box of its type and context under the
// box's nearest ancestor that holds one (the first registered there), unlocked boxes before locked ones.
// Partners are ranked by their nearest shared ancestor first, so that only the winner's context is
// usually asked for. Partners outside the box's branch under the root share only the root with it, the
// farthest rank: they follow the others in registration order and are not ranked one by one, so that a box
// joining a large group usually asks only the first of them.
TFormNode* SynchroSource(TPoleFormularza* pBox) {
    TGlobalSettings* s = pBox->GlobalSettings();
    const QString type = pBox->SynchroTypes();
    std::vector<const TFormNode*> chain; // the box's strict ancestors, nearest first
    for (const TFormNode* a = pBox->Parent(); a; a = a->Parent())
        chain.push_back(a);
    const TFormNode* branch = chain.size() >= 2 ? chain[chain.size() - 2] : nullptr;
    const TNodeList* members = nullptr; // the far partners, when only the branch is ranked
    const TNodeList* inBranch = nullptr;
    std::vector<TFormNode*> ranked;
    if (!type.isEmpty() && branch && s->SychroGroupOf(type, branch, members, inBranch)) {
        ranked = inBranch->ToVector();
    } else {
        members = nullptr;
        s->GetSychroObjects(type, ranked);
    }
    struct TCandidate {
        TFormNode* Node;
        size_t Rank;
    };
    std::vector<TCandidate> candidates;
    std::vector<const TFormNode*> up;
    for (TFormNode* o : ranked)
        if (o != pBox && (!members || TGlobalSettings::HoldsSychroType(o->SynchroTypes(), type)))
            if (const size_t rank = SharedRank(chain, o, up); rank < chain.size())
                candidates.push_back({o, rank});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Rank < b.Rank; });
    const QString context = pBox->GetContextData();
    std::vector<signed char> sameContext(candidates.size(), -1);
    for (bool requireUnlocked : {true, false}) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            TFormNode* o = candidates[i].Node;
            if (!AsPoleFormularza(o) || (requireUnlocked && o->GetCalcLock())) continue;
            if (sameContext[i] < 0) sameContext[i] = o->GetContextData() == context ? 1 : 0;
            if (sameContext[i]) return o;
        }
        for (int i = 0; members && i < members->Count(); ++i) {
            TFormNode* o = members->Item(i);
            if (o == pBox || !AsPoleFormularza(o) || (requireUnlocked && o->GetCalcLock())) continue;
            const TFormNode* b = s->SychroBranch(o);
            if (b && b != branch && b->Parent() == chain.back() &&
                TGlobalSettings::HoldsSychroType(o->SynchroTypes(), type) && o->GetContextData() == context)
                return o;
        }
    }
    return nullptr;
}
} // namespace form_box_cpp

void TPoleFormularza::SetSynchronization(bool v) {
    const bool first = !FSynchronizationDecided;
    FSynchronizationDecided = true;
    const bool switchedIn = v && !FSynchronization;
    TFormNode::SetSynchronization(v);
    TGlobalSettings* s = FGlobalSettings;
    // A box its calculation switches in while it holds a value of its own (typed while it stood apart) keeps
    // it, and its partners take it once the calculation ends: passed on from inside, it would start theirs
    // there. A new form's boxes and the values a file or an undo puts back hold no edit to pass on.
    if (!switchedIn || first || !s->Calculation() || s->StackEmpty() || s->LoadingData() ||
        s->SettingLoadedValue() || !s->SynchronizationEnabled())
        return;
    if (IsLockedForSynchro() || FShortLock || s->HasShortLockField(this)) s->PassOnAfterCalculation(this);
}

void TPoleFormularza::PerformSynchro(TFormNode* pObject) {
    TGlobalSettings* s = FGlobalSettings;
    if (!s->SynchronizationEnabled() || s->HasShortLockField(this)) return;
    TFormNode* source = pObject ? pObject : form_box_cpp::SynchroSource(this);
    auto* src = AsPoleFormularza(source);
    if (!src || src->GetContextData() != GetContextData()) return;
    if (!IsLockedForSynchro()) {
        const bool wasResult = FIsResultField;
        // A partner that already holds the value keeps who wrote it: the echo of a write comes from a source
        // still marked as written from outside, and would make a date taken from the PESEL a typed one.
        const TEnumLastUpdateBy before = FLastUpdateBy;
        const bool echo = !GetEmpty() && !src->GetEmpty() && GetAsVariant() == src->GetAsVariant();
        SetAsVariant(src->GetAsVariant());
        AssignImputValue(src->GetImputValue());
        FAddErrorBadFormat = src->FAddErrorBadFormat;
        if (!wasResult) SetIsResultField(false);
        SetLastUpdateBy(echo ? before : src->GetLastUpdateBy());
    }
    FSynchronized = GetAsVariant() == src->GetAsVariant() || !IsLockedForSynchro();
    if (FSynchronized)
        SetToCheckErrors(true);
    else
        SetToCalculate(true);
}

TPoleFormularza* TPoleFormularza::LikeBoxOutOfStep() {
    std::vector<TFormNode*> partners;
    FGlobalSettings->GetSychroObjects(SynchroTypes(), partners);
    const QString context = GetContextData();
    const QVariant value = GetAsVariant();
    for (TFormNode* o : partners) {
        auto* p = AsPoleFormularza(o);
        if (!p || p == this || !p->Synchronization() || !p->GetEnabled() || p->IsLockedForSynchro() ||
            p->GetContextData() != context)
            continue;
        if (p->GetAsVariant() != value) return p;
    }
    return nullptr;
}

void TPoleFormularza::ReckonInStep() {
    // A box that is not locked takes its partners' value on their edit, so it never stands out of step.
    if (!FGlobalSettings->SynchronizationEnabled() || !FSynchronization || !IsLockedForSynchro()) return;
    const bool synchronized = !LikeBoxOutOfStep();
    if (synchronized == FSynchronized) return;
    FSynchronized = synchronized;
    SetToCheckErrors(true);
}

void TPoleFormularza::MirrorImputValue(const QString& v) {
    TGlobalSettings* s = FGlobalSettings;
    if (s->LoadingData() || InCalculation() || !s->SynchronizationEnabled() || !FSynchronization ||
        SynchroTypes().size() != 38)
        return;
    std::vector<TFormNode*> partners;
    s->GetSychroObjects(SynchroTypes(), partners);
    for (TFormNode* n : partners)
        if (auto* box = AsPoleFormularza(n); box && box != this && box->Synchronization() &&
                                             box->GetContextData() == GetContextData() &&
                                             !box->IsLockedForSynchro())
            box->AssignImputValue(v);
}

void TPoleFormularza::Propagate(TFormNode* pSource, TKogoDane pKogo, const QList<TFormNode*>* pExcept) {
    auto* src = AsPoleFormularza(pSource);
    if (src && src != this && src->SynchroTypes() == SynchroTypes()) {
        const bool otherPerson = pKogo != kdUndef && pKogo != GetKogoDane();
        if (!otherPerson && !(pExcept && pExcept->contains(this))) {
            SetAsVariant(src->GetAsVariant());
            SetIsResultField(false);
            // Who wrote the value goes with it, as the synchronisation carries it: a date of birth taken from
            // the PESEL stays the calculation's on every form and follows the PESEL there.
            SetLastUpdateBy(src->GetLastUpdateBy());
        }
    }
    TFormNode::Propagate(pSource, pKogo, pExcept);
}

void TPoleFormularza::SaveValue(pugi::xml_node& pNode) {
    TFormNode::SaveValue(pNode);
    XmlSetAttr(pNode, "sumator", SumatorText());
    char last[12];
    *std::to_chars(last, last + sizeof last - 1, int(FLastUpdateBy)).ptr = 0;
    pNode.append_attribute("lastupdateby") = last;
}

bool TPoleFormularza::ReplayLoadedValue(const std::function<void()>& pApplyValue) {
    const bool hadImput = FLoadedImputAssigned;
    const QString imput = hadImput ? Rare().LoadedImputValue : QString();
    TFormNode::SetLoadedValue();
    if (FLoadedVarAssigned) pApplyValue();
    if (hadImput) AssignImputValue(imput);
    return true;
}

void TPoleFormularza::LoadValue(const TNodeXmlAttrs& pAttrs) {
    const QString sumator = TNodeXmlAttrs::Text(pAttrs.Sumator);
    if (!sumator.isEmpty()) Sumator()->SetValue(sumator);
    // Nearly every element holds one digit here, as saving writes it: that reads without a text.
    const char* l = pAttrs.LastUpdateBy;
    const bool digit = l && l[0] >= '0' && l[0] <= '9' && !l[1];
    const QString last = digit ? QString() : TNodeXmlAttrs::Text(l);
    if (digit || !last.isEmpty()) {
        bool ok = digit;
        const int value = digit ? l[0] - '0' : last.toInt(&ok);
        // Through the setter, so a choice passes it to its options: set behind it, the setter skipped them
        // later.
        if (ok && value >= lubUndefined && value <= lubCalculations)
            SetLastUpdateBy(TEnumLastUpdateBy(value));
    }
}

void TPoleFormularza::AddInfo(const TUserMsg& pUserMessage, const QVariantList& Args) {
    AddErr(errInfo, pUserMessage, Args);
}

void TPoleFormularza::AddInfo(const TUserMsg& pUserMessage) {
    AddErr(errInfo, pUserMessage);
}

void TPoleFormularza::SetInitValue(const QVariant& Value) {
    SetAsVariant(Value);
    SetIsInitialValue(true);
    SetLastUpdateBy(lubUndefined);
}

void TPoleFormularza::InitializeTransferValue() {
    if (FLastUpdateBy != lubExternal) DoInitializeTransferValue();
}

void TPoleFormularza::ResetValue() {
    SetShortLock(false);
    FAddErrorBadFormat = false;
    FAddErrorOutOfRange = false;
    SetToCalculate(true);
}

QString TPoleFormularza::NumerPola() const {
    QString text;
    text.reserve(32);
    AppendNumerPola(text);
    return text;
}

void TPoleFormularza::AppendNumerPola(QString& pText) const {
    // Messages name many boxes each: the number is written in place, without a string per piece.
    char16_t digits[12];
    int at = 12;
    uint32_t v = FID < 0 ? 0u - uint32_t(FID) : uint32_t(FID);
    do {
        digits[--at] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (FID < 0) digits[--at] = u'-';
    pText += u"<poz_";
    pText += ClassName();
    pText += u"_id";
    pText += QStringView(digits + at, 12 - at);
    pText += u'>';
}

bool TPoleFormularza::EmptyForAsystent() {
    return GetEmpty() || (FSumatorHasRows && !ExistingSumator()->NotCalculatedExist());
}

bool TPoleFormularza::IsIntegerText(const QString& pText) {
    int i = pText.startsWith(u'-') ? 1 : 0;
    if (i >= pText.size()) return false;
    for (; i < pText.size(); ++i)
        if (pText[i] < u'0' || pText[i] > u'9') return false;
    return true;
}

void TPoleFormularza::SetVisibleValue(const QString& v) {
    Rare().VisibleValue = v;
    SetIsVisibleValue(true);
}
