// The calculation engine of TFormNode: links learned by the read, write and message hooks, invalidation,
// the calculation and check passes, and the locks that keep typed values.

#include "base/exception.h"
#include "calc/framework/calc_observer.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"

// ---------------------------------------------------------------- links

// Both sides of a link change together (the single-sided operations are used by nothing), so the reader's own
// short lists tell whether it already reads this node: T joins this node's parameter clients only when this
// node joins T's parameter providers, value providers or check providers, and leaves them only with it.
// A new link therefore costs no search of this node's client list, which a box read by many boxes makes long.

namespace calc_engine_cpp {
// This node is in the reader's provider list (pProviders). The reader joins this node's client list
// (pClients) whenever this node joins its provider list, and leaves it only with it, so a shorter client list
// without the reader answers no: the longer list is then never searched, so it never needs its set, which
// every later append would have to keep.
inline bool Linked(const TCalcLinks& pClients, const TCalcLinks& pProviders, const TFormNode* pReader,
                   const TFormNode* pNode) {
    if (pProviders.IsInline()) return pProviders.Contains(pNode); // two compares
    if ((pClients.IsInline() || pClients.Count() < pProviders.Count()) && !pClients.Contains(pReader))
        return false;
    return pProviders.Contains(pNode);
}
} // namespace calc_engine_cpp

void TFormNode::AddParamForCalcClient(TFormNode* T) {
    // The reader of the last read again, or a link learned before (the reader's short list tells): both
    // sides already hold it, and this node's list, long for a box read by many, is not searched.
    if (FParamForCalcClients.Last() == T ||
        calc_engine_cpp::Linked(FParamForCalcClients, T->FParamForCalcProviders, T, this))
        return;
    // Most nodes have neither value nor check links on either side: two words tell.
    if (FWriteLinks || T->FWriteLinks) {
        if (CheckProviders().Contains(T) || ValueProviders().Contains(T)) return;
        if (T->ValueProviders().Contains(this) || T->CheckProviders().Contains(this)) {
            if (FParamForCalcClients.AddOnce(T)) FGlobalSettings->CheckStateChanged();
            return;
        }
    }
    FParamForCalcClients.Append(T);
    T->FParamForCalcProviders.Append(this);
    FGlobalSettings->CheckStateChanged();
}

void TFormNode::AddParamForCheckClient(TFormNode* T) {
    if (FParamForCheckClients.Last() == T ||
        calc_engine_cpp::Linked(FParamForCheckClients, T->FParamForCheckProviders, T, this))
        return;
    if (FWriteLinks && (FWriteLinks->CheckProviders.Contains(T) || FWriteLinks->ValueProviders.Contains(T)))
        return;
    FParamForCheckClients.Append(T);
    T->FParamForCheckProviders.Append(this);
    FGlobalSettings->CheckStateChanged();
}

void TFormNode::AddValueProvider(TFormNode* T) {
    // A node that checked this one before writing it writes it all the same: refused, its every write of a
    // held value would mark this node and so the writer again, and the calculation would never end.
    if (ValueProviders().Contains(T) || FParamForCalcClients.Contains(T) || FInSetToCalculateCall) return;
    OwnWriteLinks().ValueProviders.AddOnce(T);
    T->OwnWriteLinks().ValueClients.AddOnce(this);
    FGlobalSettings->CheckStateChanged();
}

void TFormNode::AddCheckProvider(TFormNode* T) {
    if (OwnWriteLinks().CheckProviders.AddOnce(T)) {
        T->OwnWriteLinks().CheckClients.AddOnce(this);
        FGlobalSettings->CheckStateChanged();
    }
}

void TFormNode::RemoveCheckProvider(TFormNode* T) {
    if (!T) return;
    if (FWriteLinks) FWriteLinks->CheckProviders.Remove(T);
    if (T->FWriteLinks) T->FWriteLinks->CheckClients.Remove(this);
    FGlobalSettings->CheckStateChanged();
    FGlobalSettings->LinkDropped();
}

void TFormNode::RemoveParamForCalcClient(TFormNode* T) {
    FParamForCalcClients.Remove(T);
    T->FParamForCalcProviders.Remove(this);
    FGlobalSettings->CheckStateChanged();
    FGlobalSettings->LinkDropped();
}

void TFormNode::ReleaseAllReferencesTo(TFormNode* pObject) {
    FGlobalSettings->CheckStateChanged();
    FGlobalSettings->LinkDropped();
    FParamForCalcProviders.Remove(pObject);
    FParamForCheckProviders.Remove(pObject);
    FParamForCalcClients.Remove(pObject);
    FParamForCheckClients.Remove(pObject);
    if (TWriteLinks* w = FWriteLinks.get()) {
        w->ValueProviders.Remove(pObject);
        w->CheckProviders.Remove(pObject);
        w->ValueClients.Remove(pObject);
        w->CheckClients.Remove(pObject);
    }
}

// ---------------------------------------------------------------- calculation state

bool TFormNode::InCalculation() const {
    return !FGlobalSettings->StackEmpty();
}

TFormNode* TFormNode::CurrentCalculating() const {
    return FGlobalSettings->TopCalculating();
}

bool TFormNode::InCheckPass() const {
    return InCalculation() && !FGlobalSettings->Calculation();
}

bool TFormNode::CanChangeValue() {
    return !FGlobalSettings->AsystentAktywny() || InCalculation() ||
           (!FStates.Contains(s_CalcLock) && !FStates.Contains(s_CalcLockByUser));
}

bool TFormNode::GetCalcEnabled() const {
    return FGlobalSettings->CalcEnabled();
}

void TFormNode::SetCalcEnabled(bool v) {
    if (FGlobalSettings->CalcEnabled() == v) return;
    FGlobalSettings->SetCalcEnabledFlag(v);
    Root()->InvalidateBranch();
}

bool TFormNode::GetAutoClearShortLock() const {
    return FGlobalSettings->AutoClearShortLock();
}

void TFormNode::SetAutoClearShortLock(bool v) {
    FGlobalSettings->SetAutoClearShortLock(v);
}

bool TFormNode::HoldsComputedWrite() {
    return FShortLock || GetCalcLock() || !GetCalcEnabled() || IsHeldBySumator();
}

// ---------------------------------------------------------------- hooks

namespace calc_engine_cpp {
const QString Dashes = QStringLiteral("\r\n------------------------------");

void LogWriteAfterRead(TGlobalSettings* s, TFormNode* T, TFormNode* N) {
    s->WriteAfterReadLog().insert(0, QStringLiteral("Obiekt ") + T->ClassName() +
                                         QStringLiteral(" najpierw odczytuje a później zmienia obiekt ") +
                                         N->ClassName() + Dashes);
}

void LogWriteAfterCheck(TGlobalSettings* s, TFormNode* T, TFormNode* N) {
    s->WriteAfterCheckLog().insert(0, QStringLiteral("Obiekt ") + T->ClassName() +
                                          QStringLiteral(" najpierw dodaje komunikaty na obiekcie ") +
                                          N->ClassName() + QStringLiteral(" a później zmienia jego wartość") +
                                          Dashes);
}

const char16_t* SkippedCalculate = u"prawdopodobnie, ktoś pominął wykonanie głównej Calculate";
} // namespace calc_engine_cpp

void TFormNode::BeforeRead() {
    TGlobalSettings* s = FGlobalSettings;
    if (s->LoadingData()) return;
    TFormNode* T = s->TopCalculating();
    if (T && T != this) {
        const uint64_t mark = s->LinkEpoch() * 2 + (s->Calculation() ? 1 : 0);
        if (T != FLearnedReader || mark != FLearnedMark) {
            if (s->Calculation())
                AddParamForCalcClient(T);
            else
                AddParamForCheckClient(T);
            FLearnedReader = T;
            FLearnedMark = mark;
        }
    }
    const bool shortLockCase = FShortLock && !T && !s->HasShortLockField(this) && s->AutoClearShortLock();
    if (!FStates.Contains(s_ToCalculate) && !shortLockCase) return;
    if (shortLockCase) {
        FShortLock = false;
        FAddErrorBadFormat = false;
        FAddErrorOutOfRange = false;
        RegisterChanged();
    }
    Calculate(false);
}

void TFormNode::BeforeWrite(bool pChanged, uint8_t pKind) {
    using namespace calc_engine_cpp;
    TGlobalSettings* s = FGlobalSettings;
    TFormNode* T = s->TopCalculating();
    const bool calculating = FStates.Contains(s_Calculating);
    const bool pending = FStates.Contains(s_ToCalculate);
    if (pChanged) s->CheckStateChanged();

    if (!pending && !calculating) {
        if (T == this) throw ERycoError(QString::fromUtf16(SkippedCalculate));
        if (T) {
            if (FParamForCalcClients.Contains(T)) {
                LogWriteAfterRead(s, T, this);
                RemoveParamForCalcClient(T);
                AddValueProvider(T);
            } else if (CheckProviders().Contains(T)) {
                LogWriteAfterCheck(s, T, this);
                AddValueProvider(T);
            } else if (!ValueProviders().Contains(T)) {
                AddValueProvider(T);
            }
        }
        if (pChanged) SetToCalculate(true);
    } else if (calculating) {
        if (T != this) {
            if (!T)
                throw ERycoError(QStringLiteral(
                    "prawdopodobnie, na obiekcie nie został przywrócony stan Calculated, lub ToCalculate"));
            if (FParamForCalcClients.Contains(T)) {
                LogWriteAfterRead(s, T, this);
                RemoveParamForCalcClient(T);
                AddValueProvider(T);
                if (pChanged) SetToCalculate(true);
            } else if (!ValueProviders().Contains(T)) {
                AddValueProvider(T);
                if (pChanged) SetToCalculate(true);
            }
        }
    } else { // pending, not calculating
        if (T == this) throw ERycoError(QString::fromUtf16(SkippedCalculate));
        if (T) {
            if (FParamForCalcClients.Contains(T)) {
                LogWriteAfterRead(s, T, this);
                RemoveParamForCalcClient(T);
                AddValueProvider(T);
                if (pChanged) InvalidateCalcClients();
            } else if (CheckProviders().Contains(T)) {
                LogWriteAfterCheck(s, T, this);
                AddValueProvider(T);
                if (pChanged) InvalidateCalcClients();
            } else if (!ValueProviders().Contains(T)) {
                AddValueProvider(T);
                if (pChanged) InvalidateCalcClients();
            }
        }
    }

    // Synchronisation after a user edit. It belongs to the value's write: a state the box takes on the way
    // (required, set while a partner follows the edit) would end it early, and the partner written next would
    // take the short lock from the typed box, whose rule then fills it again. So would a rule that writes the
    // typed box while the partners follow (a read there calculates it): the edit's own write ends it.
    if (s->SynchroShortLockField() == this) {
        if (pKind != 0 || !s->StackEmpty()) return;
        if (pChanged && SynchroTypes().size() == 38 && FSynchronization) {
            FSynchronized = true;
            s->PerformChange(this);
        }
        s->SetSynchroShortLockField(nullptr);
    } else if (pKind == 1 && pChanged && GetCalcLock()) {
        s->SetShortLockField(nullptr);
    }
}

void TFormNode::BeforeAddErr() {
    TFormNode* T = CurrentCalculating();
    if (T == this) return;
    RegisterInChangeSets(); // AddErr counts the message when it is new
    if (T && !CheckProviders().Contains(T)) AddCheckProvider(T);
}

// ---------------------------------------------------------------- invalidation

void TFormNode::SetToCalculate(bool v) {
    const bool previous = FInSetToCalculateCall;
    FInSetToCalculateCall = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FInSetToCalculateCall, previous};
    FGlobalSettings->CheckStateChanged();
    if (!v) {
        if (FStates.Contains(s_ToCalculate)) --FGlobalSettings->FToCalculateCount;
        FStates.Exclude(s_ToCalculate);
        BranchPendingLost();
        return;
    }
    if (FStates.Contains(s_ToCalculate)) return;
    // The node's writer is running its body and computing this node now: marked again, every frame of the
    // node on the stack would run the writer once more. Its readers still learn of the change, once: a
    // reader the same writer computes may tell this node back, which then has told its readers already.
    if (TFormNode* writer = RunningWriter()) {
        if (previous) return;
        RegisterChanged();
        NotifyCalcClients(writer);
        SetToCheckErrors(true);
        FAddErrorValueNotEqual = false;
        return;
    }
    FStates.Include(s_ToCalculate);
    ++FGlobalSettings->FToCalculateCount;
    RegisterChanged();
    InvalidateCalcClients();
    SetToCheckErrors(true);
    FAddErrorValueNotEqual = false;
}

TFormNode* TFormNode::RunningWriter() const {
    if (!FStates.Contains(s_Calculating) || !FGlobalSettings->Calculation()) return nullptr;
    TFormNode* T = FGlobalSettings->TopCalculating();
    return T && T != this && ValueProviders().Contains(T) ? T : nullptr;
}

void TFormNode::SetToCheckErrors(bool v) {
    FGlobalSettings->CheckStateChanged();
    if (!v) {
        FStates.Exclude(s_ToCheckErrors);
        BranchPendingLost();
        return;
    }
    if (FStates.Contains(s_ToCheckErrors)) return;
    FStates.Include(s_ToCheckErrors);
    RegisterChanged();
    InvalidateCheckClients();
}

void TFormNode::NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) {
    if (pCalculation && !FStates.Contains(s_ToCalculate)) SetToCalculate(true);
    if (!FStates.Contains(s_ToCheckErrors)) SetToCheckErrors(true);
}

namespace calc_engine_cpp {
// Lists may grow while they are walked; entries appended meanwhile are visited too.
template <class F> void ForEachLive(const TCalcLinks& pList, F&& pAction) {
    if (pList.IsEmpty()) return; // most lists: one word tells
    for (int i = 0; i < pList.Count(); ++i)
        pAction(pList.Item(i));
}
} // namespace calc_engine_cpp

void TFormNode::InvalidateCalcClients() {
    NotifyCalcClients(nullptr);
}

void TFormNode::NotifyCalcClients(TFormNode* pSkip) {
    using calc_engine_cpp::ForEachLive;
    auto notify = [this, pSkip](TFormNode* n) {
        if (n != pSkip) n->NotifyProviderInvalidation(this, true);
    };
    ForEachLive(FParamForCalcClients, notify);
    ForEachLive(FParamForCheckClients, notify);
    ForEachLive(ValueProviders(), notify);
    ForEachLive(ValueClients(), notify);
}

void TFormNode::InvalidateCheckClients() {
    using calc_engine_cpp::ForEachLive;
    auto notify = [this](TFormNode* n) { n->NotifyProviderInvalidation(this, false); };
    ForEachLive(CheckProviders(), notify);
    ForEachLive(CheckClients(), notify);
}

void TFormNode::BranchPendingLost() {
    FGlobalSettings->CountPendingCleared();
    for (TFormNode* n = this; n && n->FBranchPending; n = n->FParent)
        n->FBranchPending = false;
}

void TFormNode::InvalidateBranch() {
    // Invalidating a branch that is still pending whole changes nothing, so adding forms to a large set does
    // not walk every form again. An option also marks its choice, outside its branch: it is always walked.
    if (FBranchPending && !(FParent && FParent->HasNodeKind(nkEnum))) return;
    const uint64_t cleared = FGlobalSettings->PendingCleared();
    NotifyProviderInvalidation(nullptr, true);
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->InvalidateBranch();
    FBranchPending = FGlobalSettings->PendingCleared() == cleared && FStates.Contains(s_ToCalculate) &&
                     FStates.Contains(s_ToCheckErrors);
}

void TFormNode::SetToCalculateBranch() {
    SetToCalculate(true);
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->SetToCalculateBranch();
}

void TFormNode::CalculateValueProviders() {
    calc_engine_cpp::ForEachLive(ValueProviders(), [](TFormNode* n) { n->Calculate(true); });
}

void TFormNode::CalculateCheckProviders() {
    calc_engine_cpp::ForEachLive(CheckProviders(), [](TFormNode* n) { n->Calculate(true); });
}

// ---------------------------------------------------------------- passes

void TFormNode::Calculate(bool pForce) {
    TGlobalSettings* s = FGlobalSettings;
    const bool calcPass = s->Calculation();
    if (calcPass ? (FStates.Contains(s_Calculating) && !pForce) : (FStates.Contains(s_Checking) && !pForce))
        return;
    // A box asks for the check of the node that writes it again; when nothing a check can see changed since
    // that node's last check ended, the check would only repeat it.
    if (!calcPass && FStackCount == 0 && FCheckedEpoch == s->CheckEpoch() &&
        !FStates.Contains(s_ToCheckErrors))
        return;
    FStates.Include(calcPass ? s_Calculating : s_Checking);
    // RegisterCalculating and UnregisterCalculating in place: this runs for every node of a pass.
    s->FCalculationStack.push_back(this);
    ++FStackCount;
    struct Pop {
        TFormNode* node;
        TGlobalSettings* s;
        ~Pop() {
            if (!s->FCalculationStack.empty()) {
                --s->FCalculationStack.back()->FStackCount;
                s->FCalculationStack.pop_back();
            }
            if (node->FStackCount <= 0) node->FStates.Exclude(s->Calculation() ? s_Calculating : s_Checking);
        }
    } pop{this, s};

    bool body = true;
    if (calcPass) {
        do {
            if (FStates.Contains(s_ToCalculate)) --s->FToCalculateCount;
            FStates.Exclude(s_ToCalculate);
            if (FBranchPending)
                BranchPendingLost();
            else
                s->CountPendingCleared();
            FAddErrorValueNotEqual = false;
            TFormNode* client = nullptr;
            if (FWriteLinks) // most nodes: one word tells
                for (int i = 0; i < FWriteLinks->ValueClients.Count(); ++i)
                    if (!FWriteLinks->ValueClients.Item(i)->FStates.Contains(s_Calculating)) {
                        client = FWriteLinks->ValueClients.Item(i);
                        break;
                    }
            if (client) {
                client->Calculate(false);
                body = false;
            }
            if (body) CalculateBody();
        } while (FStates.Contains(s_ToCalculate));
    } else {
        do {
            FStates.Exclude(s_ToCheckErrors);
            if (FBranchPending)
                BranchPendingLost();
            else
                s->CountPendingCleared();
            if (FErrors) ClearErrors();
            TFormNode* client = nullptr;
            if (FWriteLinks)
                for (int i = 0; i < FWriteLinks->CheckClients.Count(); ++i)
                    if (!FWriteLinks->CheckClients.Item(i)->FStates.Contains(s_Checking)) {
                        client = FWriteLinks->CheckClients.Item(i);
                        break;
                    }
            if (client) {
                client->Calculate(false);
                body = false;
            }
            if (body) CalculateBody();
        } while (FStates.Contains(s_ToCheckErrors));
        FCheckedEpoch = s->CheckEpoch();
    }
}

namespace calc_engine_cpp {
thread_local TCalcBodyObserver BodyObserver;
// Read on every body run: a plain flag needs no thread-local initialisation call, as the observer does.
thread_local constinit bool HasBodyObserver = false;
} // namespace calc_engine_cpp

void SetCalcBodyObserver(TCalcBodyObserver pObserver) {
    calc_engine_cpp::BodyObserver = std::move(pObserver);
    calc_engine_cpp::HasBodyObserver = static_cast<bool>(calc_engine_cpp::BodyObserver);
}

void TFormNode::CalculateBody() {
    if (calc_engine_cpp::HasBodyObserver) calc_engine_cpp::BodyObserver(this, FGlobalSettings->Calculation());
    // Most nodes have no value or check providers: one word tells.
    if (FGlobalSettings->Calculation()) {
        DoCalculate();
        if (FWriteLinks && !FWriteLinks->ValueProviders.IsEmpty()) CalculateValueProviders();
        AfterCalculate();
    } else {
        DoCalculate();
        if (FWriteLinks && !FWriteLinks->ValueProviders.IsEmpty()) CalculateValueProviders();
        DoCheckErrors();
        if (FWriteLinks && !FWriteLinks->CheckProviders.IsEmpty()) CalculateCheckProviders();
    }
}

void TFormNode::CalculateBranch() {
    Calculate(false);
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->CalculateBranch();
}

// ---------------------------------------------------------------- the base value setter

void TFormNode::SetEmpty(bool Value) {
    TGlobalSettings* s = FGlobalSettings;
    if (!CanChangeValue()) return;
    if (InCheckPass()) return;
    const bool calc = InCalculation();
    const bool changed = FStates.Contains(s_IsEmpty) != Value;
    bool store = true;
    if (changed && calc) {
        FAddErrorValueNotEqual = HoldsComputedEmptying();
        store = !FAddErrorValueNotEqual;
    }
    if (changed && store) {
        if (Value) {
            FStates.Include(s_IsEmpty);
            ClearValue();
            ClearImputValue();
        } else {
            FStates.Exclude(s_IsEmpty);
        }
        FAddErrorBadFormat = false;
    }
    if (!changed && calc) FAddErrorValueNotEqual = false;
    if (changed && Value && !s->Calculation() && OnChange()) OnChange()(true, QVariant(0));
    if (!calc && !s->SynchroShortLockField() && !FInSetToCalculateCall) {
        s->SetSynchroShortLockField(this);
        SetShortLock(true);
        s->SetShortLockField(this);
    }
    BeforeWrite(changed, 0);
}

// ---------------------------------------------------------------- locks

void TFormNode::SetCalcLockByUser(bool v) {
    if (InCheckPass()) return;
    const bool changed = FStates.Contains(s_CalcLockByUser) != v;
    BeforeWrite(changed, 1);
    SetLockState(s_CalcLockByUser, v);
    if (!InCalculation() && !SynchroTypes().isEmpty()) PerformSynchro(nullptr);
}

void TFormNode::SetLockState(TFormulDataState pLock, bool v) {
    const bool was = GetCalcLock();
    FStates.Set(pLock, v);
    if (GetCalcLock() == was) return;
    if (was)
        FGlobalSettings->FCalcLocked.Remove(this);
    else
        FGlobalSettings->FCalcLocked.Append(this);
}

void TFormNode::SetShortLock(bool v) {
    if (FInSetToCalculateCall && !InCalculation()) return;
    FShortLock = v;
}

bool TFormNode::ShortLockTyped() const {
    return FShortLock && FGlobalSettings->ShortLockFieldCount() == 1;
}

void TFormNode::RemoveShortLocks() {
    SetShortLock(false);
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->RemoveShortLocks();
}
