/*
 * Builds, walks and tears down the tree of nodes, and keeps each node's states, change
 * registrations and messages in step with the settings object that the whole tree shares. The root
 * owns that object and the other nodes point to it, so it is set before the node is initialised
 * and deleted last. Changed nodes register with the nearest collecting node above them and with
 * the settings; GetNextModifedObject later hands the collected nodes out. An epoch number lets
 * repeated registrations end early, and a structure generation does the same for the lookup of the
 * context form. Messages are stored in the check pass and dropped during calculation.
 */
#include "calc/framework/node_tree.h"

#include "base/exception.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"

#include <algorithm>
#include <pugixml.hpp>

// ---------------------------------------------------------------- construction

const TFormNode::TWriteLinks TFormNode::NoWriteLinks{};

TFormNode::TRareData::TRareData() = default;
TFormNode::TRareData::~TRareData() = default;

TFormNode::TFormNode(TFormNode* AParent, const QString& ACaption, bool AEnabled) {
    if (AParent) {
        FGlobalSettings = AParent->FGlobalSettings;
        // Has to precede the assignment of FParent: with the parent already set, AddChild would
        // take this node for a listed one and leave it out.
        AParent->AddChild(this);
        FParent = AParent;
    } else {
        FGlobalSettings = new TGlobalSettings(this);
        FOwnsSettings = true;
    }
    InitNode(ACaption, AEnabled);
}

// Makes a root that takes over the settings passed in: FOwnsSettings is set for them as well as
// for new ones, so the destructor deletes them and the caller must not.
TFormNode::TFormNode(TGlobalSettings* AOwnSettings, const QString& ACaption) {
    FGlobalSettings = AOwnSettings ? AOwnSettings : new TGlobalSettings(this);
    FGlobalSettings->SetParent(this);
    FOwnsSettings = true;
    InitNode(ACaption, true);
}

// Borrows the settings of pOwner, which must not be null, without joining its list of children.
// InitNode is not run, so the node draws no id and has no caption.
TFormNode::TFormNode(TOffTree, TFormNode* pOwner) : FGlobalSettings(pOwner->FGlobalSettings) {
    FStates.Set(s_Enabled, true);
}

// Runs pReads with this node on top of the calculation stack and in the state of the current pass,
// as if the node itself were being calculated or checked.
void TFormNode::ReadAsOwn(const std::function<void()>& pReads) {
    TGlobalSettings* s = FGlobalSettings;
    const TFormulDataState running = s->Calculation() ? s_Calculating : s_Checking;
    FStates.Include(running);
    s->FCalculationStack.push_back(this);
    ++FStackCount;
    // The pop sits in a destructor so that an exception from pReads also unwinds the stack. It
    // takes whatever entry is on top, so pReads must leave the stack as it found it.
    struct Pop {
        TFormNode* node;
        TFormulDataState running;
        ~Pop() {
            TGlobalSettings* s = node->FGlobalSettings;
            --s->FCalculationStack.back()->FStackCount;
            s->FCalculationStack.pop_back();
            // The same node may be on the stack several times; the state goes only with its last
            // entry. The state chosen at the start is used, even if the pass has changed
            // meanwhile.
            if (node->FStackCount <= 0) node->FStates.Exclude(running);
        }
    } pop{this, running};
    pReads();
}

void TFormNode::InitNode(const QString& ACaption, bool AEnabled) {
    // The id comes from the settings, so the constructors set FGlobalSettings before they call
    // this.
    FID = FGlobalSettings->GenerateId();
    FStates.Set(s_Enabled, AEnabled); // replaced by AfterConstruction: every node starts enabled
    FCaption = ACaption;
}

void TFormNode::AfterConstruction() {
    TMainInterfacedObject::AfterConstruction();
    // The node's class is final only now: what was derived from the shape saw a base class.
    FGlobalSettings->StructureChanged(this);
    if (FRare) FRare->ObjGuid = QUuid();
    FAddErrorValueNotEqual = FAddErrorBadFormat = FAddErrorOutOfRange = false;
    FAddErrorSumatorBadFormat = FAddErrorSumatorItemOutOfRange = FAddErrorSumatorSumOutOfRange = false;
    // The state set is replaced as a whole below, which bypasses the setters that keep the
    // counters. A node already marked s_ToCalculate has been counted and must not be counted
    // twice.
    if (!FStates.Contains(s_ToCalculate)) ++FGlobalSettings->FToCalculateCount;
    // Asked while the old states are still there, since the replacement drops them.
    if (GetCalcLock()) FGlobalSettings->FCalcLocked.Remove(this);
    FStates = TFormulDataStates{s_Enabled, s_ToCalculate, s_IsEmpty};
    BranchPendingLost();
    FSynchronized = true;
    InitializeChilds();
    InvalidateBranch();
}

// Run by Free while the object still has its full class. Weak handles are cleared first, so
// whoever holds one reads null during the rest of the teardown.
void TFormNode::BeforeDestruction() {
    ClearWeakHandle();
    FGlobalSettings->RemoveShortLockField(this);
    FGlobalSettings->ForgetLastUpdateByHeld(this);
    if (FGlobalSettings->SynchroShortLockField() == this) FGlobalSettings->SetSynchroShortLockField(nullptr);
    TMainInterfacedObject::BeforeDestruction();
}

void TFormNode::Free() {
    BeforeDestruction();
    delete this;
}

// The owner of the settings marks the whole tree as dying before it frees its children. Their
// destructors then skip the unlinking and the removal from change sets, work that would be wasted
// on nodes about to go as well. A node freed alone does all of it.
TFormNode::~TFormNode() {
    ClearWeakHandle();
    TGlobalSettings* settings = FGlobalSettings;
    if (FOwnsSettings) settings->SetDestroyingTree(true);
    const bool wholeTree = settings->DestroyingTree();
    if (!wholeTree) {
        settings->UngegisterSynchro(this);
        settings->ForgetStructureReader(this);
        settings->ForgetAfterDataRead(this);
        // Comes before the children are freed, so that the clients are notified while this node's
        // branch is still there.
        ReleaseLinks();
        if (GetCalcLock()) settings->FCalcLocked.Remove(this);
    }
    FreeChilds();
    FErrors.reset();
    if (!wholeTree) {
        // The search skips this node as sender but can still return it when it is the root, hence
        // the second test.
        if (TFormNode* registering = GetChangesRegisteringObject(this); registering && registering != this)
            registering->UnregisterModifiedObject(this);
        settings->RemoveUpdatedObject(this);
        settings->RemoveShortLockField(this);
        settings->ForgetLastUpdateByHeld(this);
        // A node freed on its own leaves its parent's list (the parent does not hold dead children).
        if (FParent && !FParent->FStates.Contains(s_LockFreeChilds)) FParent->RemoveChild(this);
    }
    // Nodes that were waiting in this set lose their place with it. ChangeSetShrank makes their
    // remembered registration stale, so their next change registers them again.
    if (FRare && FRare->UpdatedObjectSet) {
        if (!FRare->UpdatedObjectSet->IsEmpty()) settings->ChangeSetShrank();
        FRare->UpdatedObjectSet.reset();
    }
    // The counters in the settings cover living nodes, so a node that goes while marked takes its
    // share out.
    if (FStates.Contains(s_Initialization)) --settings->FInitializingCount;
    if (FStates.Contains(s_ToCalculate)) --settings->FToCalculateCount;
    // Last, because the steps above and the destructors of the children still use the settings.
    if (FOwnsSettings) delete settings;
}

// Works in two passes: first the clients are notified while the links are still whole, then both
// ends of each link are taken apart. FWriteLinks may be absent, in which case its lists stand as
// null and are skipped.
void TFormNode::ReleaseLinks() {
    TWriteLinks* w = FWriteLinks.get();
    // What read this node read a value that is gone with it: calculated again, it reads what is left.
    for (TCalcLinks* clients :
         {&FParamForCalcClients, &FParamForCheckClients, w ? &w->ValueClients : nullptr})
        for (int i = 0; clients && i < clients->Count(); ++i)
            clients->Item(i)->NotifyProviderInvalidation(this, true);
    if (w)
        for (int i = 0; i < w->CheckClients.Count(); ++i)
            w->CheckClients.Item(i)->NotifyProviderInvalidation(this, false);
    TCalcLinks* lists[] = {
        &FParamForCalcProviders,          &FParamForCheckProviders,      w ? &w->CheckProviders : nullptr,
        w ? &w->ValueProviders : nullptr, &FParamForCalcClients,         &FParamForCheckClients,
        w ? &w->CheckClients : nullptr,   w ? &w->ValueClients : nullptr};
    for (TCalcLinks* list : lists) {
        while (list && !list->IsEmpty()) {
            // The list shrinks during the loop, so each round takes the first entry again instead
            // of counting an index.
            TFormNode* other = list->First();
            other->ReleaseAllReferencesTo(this);
            // Removes the entry on this side even if the other node has not done so; without it
            // the loop might not end.
            list->Remove(other);
        }
    }
}

// s_LockFreeChilds stops a nested call, and it tells the destructor of a child that this node is
// already emptying its list, so the child does not search it to remove itself.
void TFormNode::FreeChilds() {
    if (FStates.Contains(s_LockFreeChilds)) return;
    FStates.Include(s_LockFreeChilds);
    if (FChilds) {
        if (!FChilds->empty()) FGlobalSettings->StructureChanged(this);
        while (!FChilds->empty()) {
            TFormNode* child = FChilds->back();
            // Popped before it is freed, so the list holds no dead node at any moment. Children go
            // from the last to the first.
            FChilds->pop_back();
            // The grandchildren go while the child is still a complete object, before its own
            // BeforeDestruction.
            child->FreeChilds();
            child->Free();
        }
    }
    FStates.Exclude(s_LockFreeChilds);
    FChilds.reset();
}

// ---------------------------------------------------------------- navigation

TFormNode* TFormNode::GetChilds(int pIndex) const {
    // A node without a list gives null for any index, while an index past the end of an existing
    // list makes at() throw.
    if (!FChilds) return nullptr;
    if (FNodeKinds & nkZestaw) FGlobalSettings->StructureRead(); // a walk over the forms of the set
    return FChilds->at(static_cast<size_t>(pIndex));
}

// Appends at the end, so children keep the order of their creation. FParent is left to the caller;
// until it is set, a second call would list the same item twice.
TFormNode* TFormNode::AddChild(TFormNode* Item) {
    if (!Item) return nullptr;
    // A node joins its parent's list from its constructor, before its parent is set: a child whose
    // parent is already this node is in the list (no scan, so building a node's children is linear).
    if (Item->FParent == this) return Item;
    if (!FChilds) FChilds = std::make_unique<std::vector<TFormNode*>>();
    FChilds->push_back(Item);
    FGlobalSettings->StructureChanged(this);
    BranchPendingLost();
    return Item;
}

// Handles to one node share a single cell. They own it jointly, so it outlives the node and can
// still be read afterwards.
TFormNodeHandle TFormNode::WeakHandle() {
    std::shared_ptr<TFormNodeHandleCell>& cell = Rare().HandleCell;
    if (!cell) {
        cell = std::make_shared<TFormNodeHandleCell>();
        cell->Node = this;
    }
    return TFormNodeHandle(cell);
}

// Both BeforeDestruction and the destructor call this: a handle requested between the two gets a
// new cell, which the second call sets to null.
void TFormNode::ClearWeakHandle() {
    if (FRare && FRare->HandleCell) {
        FRare->HandleCell->Node = nullptr;
        FRare->HandleCell.reset();
    }
}

// Takes the item out of the list without freeing it or changing its FParent. The structure counts
// as changed even if the item was not there.
void TFormNode::RemoveChild(TFormNode* Item) {
    if (FChilds) {
        FChilds->erase(std::remove(FChilds->begin(), FChilds->end(), Item), FChilds->end());
        FGlobalSettings->StructureChanged(this);
    }
}

TFormNode* TFormNode::FirstDescendantOfClass(const QString& pClassName) {
    return ::FirstDescendantOfClass(this, pClassName);
}

TFormNode* TFormNode::Root() {
    TFormNode* n = this;
    while (n->FParent)
        n = n->FParent;
    return n;
}

// Starts at the parent, so a node does not lie in its own context; ZawieraObiekt adds that case.
// Null gives false.
bool TFormNode::IsInContextOf(const TFormNode* pObject) const {
    for (TFormNode* n = FParent; n; n = n->FParent)
        if (n == pObject) return true;
    return false;
}

bool TFormNode::IsMyChild(const TFormNode* pFormNode, bool FindInChilds) const {
    if (!pFormNode) return false;
    if (FindInChilds) return pFormNode->IsInContextOf(this);
    return pFormNode->FParent == this;
}

bool TFormNode::ZawieraObiekt(const TFormNode* pObject) const {
    return pObject && (pObject == this || pObject->IsInContextOf(this));
}

// Searches depth first for the node whose id is pId and gives its caption. An empty caption looks
// the same as no match, so the search then goes on and may end with an empty string.
QString TFormNode::GetDescription(const QString&, int pId) const {
    if (FID == pId) return FCaption;
    if (FNodeKinds & nkZestaw) FGlobalSettings->StructureRead();
    for (int i = 0; i < ChildCount(); ++i) {
        QString d = (*FChilds)[size_t(i)]->GetDescription(QString(), pId);
        if (!d.isEmpty()) return d;
    }
    return QString();
}

// Names run from the root down to this node: a TB under a TA gives "TA.TB".
QString TFormNode::ClassPath() const {
    QStringList names;
    for (const TFormNode* n = this; n; n = n->FParent)
        names.prepend(n->ClassName());
    return names.join(u'.');
}

void TFormNode::CollectBranch(TNodesById& pList) {
    // An id already collected stops the descent, so the first node with an id wins and nothing
    // below a duplicate is visited through it.
    if (pList.contains(FID)) return;
    pList.insert(FID, this);
    if (FNodeKinds & nkZestaw) FGlobalSettings->StructureRead();
    for (int i = 0; i < ChildCount(); ++i)
        (*FChilds)[size_t(i)]->CollectBranch(pList);
}

// ---------------------------------------------------------------- context lookups

TFormularz* TFormNode::GetContextForm() const {
    const uint64_t generation = FGlobalSettings->StructureGeneration();
    TLookups& lookups = Lookups();
    // The answer holds for one structure generation, and a null answer is kept in the same way.
    // Once the generation moves on, the next call looks again.
    if (lookups.ContextFormGeneration != generation) {
        lookups.ContextForm = GetContextClass<TFormularz>();
        lookups.ContextFormGeneration = generation;
    }
    return lookups.ContextForm;
}

// Finds the nearest form above that is not an attachment, passing over attached forms on the way.
// The cast relies on the nkFormularz mark alone. It throws where GetContextForm would return null.
TFormularz* TFormNode::GetContextMainForm() const {
    for (TFormNode* n = FParent; n; n = n->FParent)
        if (n->HasNodeKind(nkFormularz) && !n->HasNodeKind(nkZalacznik)) return static_cast<TFormularz*>(n);
    throw ERycoError(QStringLiteral(
        "Nie odnaleziono głównego formularza, prawdopodobnie nie określono FNodeKind dla formularza"));
}

TFormNode* TFormNode::GetContextInterface(const QUuid& pGUID) const {
    for (TFormNode* n = FParent; n; n = n->FParent)
        if (n->QueryInterface(pGUID)) return n;
    return nullptr;
}

TCustomZestawFormularzy* TFormNode::GetCustomZestawFormularzy() {
    TLookups& lookups = Lookups();
    // Only a found set is remembered: while there is none, each call searches again. Unlike the
    // context form, a remembered set is not looked up again when the structure changes.
    if (!lookups.CustomZestawFormularzy)
        lookups.CustomZestawFormularzy = GetContextClass<TCustomZestawFormularzy>();
    return lookups.CustomZestawFormularzy;
}

TFormulKogoData* TFormNode::GetFormulKogoData() {
    TLookups& lookups = Lookups();
    // The separate flag lets a missing object be remembered too, so nodes without one search just
    // once. The first answer stays for good.
    if (!lookups.FormulKogoDataLooked) {
        lookups.FormulKogoData = GetContextClass<TFormulKogoData>();
        lookups.FormulKogoDataLooked = true;
    }
    return lookups.FormulKogoData;
}

TKogoDane TFormNode::GetKogoPole() {
    TFormulKogoData* kogo = GetFormulKogoData();
    return kogo ? kogo->KogoDane() : kdUndef;
}

bool TFormNode::KomunikatyDanychIdentyfikacyjnychAktywne() {
    TCustomZestawFormularzy* set = GetCustomZestawFormularzy();
    return set && set->KomunikatyDanychIdentyfikacyjnychAktywne();
}

// ---------------------------------------------------------------- state accessors

void TFormNode::ClearUnreadMarks(bool pBadFormat, bool pOutOfRange) {
    // A new check is requested only if a mark that is to be cleared was really set, and not from
    // within the check pass. With only FAddErrorOutOfRange set, a call for pBadFormat alone
    // changes nothing.
    const bool bad = pBadFormat && FAddErrorBadFormat;
    if ((bad || (pOutOfRange && FAddErrorOutOfRange)) && !InCheckPass()) {
        FGlobalSettings->CheckStateChanged();
        SetToCheckErrors(true);
    }
    if (pBadFormat) FAddErrorBadFormat = false;
    if (pOutOfRange) FAddErrorOutOfRange = false;
}

void TFormNode::SetImputValue(const QString& v) {
    AssignImputValue(v);
    // The raw text is kept beside the assigned value while data is loading, unless a calculation
    // does the writing.
    if (FGlobalSettings->LoadingData() && !InCalculation()) {
        FLoadedImputAssigned = true;
        Rare().LoadedImputValue = v;
    }
}

bool TFormNode::GetEmpty() {
    // Has to come before the states are looked at, since reading may bring them up to date.
    BeforeRead();
    return !FStates.Contains(s_Enabled) || FStates.Contains(s_IsEmpty);
}

// True when this node and its whole branch are empty; the first filled node ends the walk.
bool TFormNode::GetDeepEmpty() {
    if (!GetEmpty()) return false;
    for (int i = 0; i < ChildCount(); ++i)
        if (!GetChilds(i)->GetDeepEmpty()) return false;
    return true;
}

void TFormNode::SetDeepEmpty(bool v) {
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->SetDeepEmpty(v);
    SetEmpty(v);
}

// A plain node holds no value of its own and so reads null. GetDeepNull therefore depends on the
// children of such a node.
bool TFormNode::GetNull() {
    BeforeRead();
    return true;
}

bool TFormNode::GetDeepNull() {
    if (!GetNull()) return false;
    for (int i = 0; i < ChildCount(); ++i)
        if (!GetChilds(i)->GetDeepNull()) return false;
    return true;
}

void TFormNode::SetDeepNull(bool v) {
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->SetDeepNull(v);
    SetNull(v);
}

// True while no box in the branch holds data. A box with FSynchronization set is not asked for its
// own value, but its children are still searched; nodes that are not boxes count through their
// children alone.
bool TFormNode::BrakDanychUzytkownika() {
    bool result = true;
    if (HasNodeKind(nkPole) && !FSynchronization) result = GetNull();
    if (result)
        for (int i = 0; i < ChildCount(); ++i)
            if (!GetChilds(i)->BrakDanychUzytkownika()) return false;
    return result;
}

bool TFormNode::GetEnabled() {
    BeforeRead();
    return FStates.Contains(s_Enabled);
}

void TFormNode::SetEnabled(bool v) {
    if (InCheckPass()) return;
    // An unchanged state ends here, before the children are reached: switching on a node that is
    // already on leaves a child that was switched off separately as it is.
    if (FStates.Contains(s_Enabled) == v) return;
    FStates.Set(s_Enabled, v);
    // A switched-off box reads empty: what was kept from reads taken since (a check skipped, a walk kept for
    // its reader) is no longer what a read would give.
    if (FGlobalSettings) FGlobalSettings->CheckStateChanged();
    // Outside a calculation, what read the state or the value (a disabled box reads empty) has to follow it;
    // a calculation that switches nodes keeps its own order.
    if (FGlobalSettings && FGlobalSettings->StackEmpty()) InvalidateCalcClients();
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->SetEnabled(v);
}

bool TFormNode::GetRequired() {
    BeforeRead();
    return FStates.Contains(s_Required);
}

void TFormNode::SetRequired(bool v) {
    if (InCheckPass()) return;
    const bool changed = FStates.Contains(s_Required) != v;
    // Called even when nothing changes, with the flag telling which case it is.
    BeforeWrite(changed, 3);
    if (!changed) return;
    // Walks the branch with its own stack instead of recursion and sets the state directly, so the
    // descendants get no BeforeWrite of their own.
    std::vector<TFormNode*> stack{this};
    while (!stack.empty()) {
        TFormNode* n = stack.back();
        stack.pop_back();
        n->FStates.Set(s_Required, v);
        for (int i = 0; i < n->ChildCount(); ++i)
            stack.push_back(n->GetChilds(i));
    }
}

void TFormNode::SetInitializing(bool v) {
    // Setting the same value twice must not move the counter, which AnyInitializing depends on to
    // skip the lookups.
    if (FStates.Contains(s_Initialization) == v) return;
    FStates.Set(s_Initialization, v);
    FGlobalSettings->FInitializingCount += v ? 1 : -1;
}

// Asks the context form and the set of forms; the mark of this node itself is not consulted.
bool TFormNode::GetInitializing() {
    // Stores ask on every write; the marks are rare.
    if (!FGlobalSettings->AnyInitializing()) return false;
    if (TFormularz* form = GetContextForm(); form && form->GetInitializing()) return true;
    if (TCustomZestawFormularzy* set = GetCustomZestawFormularzy(); set && set->GetInitializing())
        return true;
    return false;
}

QString TFormNode::GetAsText() {
    if (FStates.Contains(s_ToCalculate) && !FGlobalSettings->LoadingData()) BeforeRead();
    if (ChildCount() == 0) return QString();
    QSet<int>& visited = FGlobalSettings->AsTextVisited();
    int& depth = FGlobalSettings->AsTextDepth();
    // The outermost call starts with an empty set, and the nested calls share it. A child id that
    // has been visited is skipped, so it adds its text once per outermost call.
    if (depth == 0) visited.clear();
    ++depth;
    // Leaves the depth right on every way out, exceptions included; a depth stuck above zero would
    // keep old ids and drop their texts from later calls.
    struct DepthGuard {
        int& d;
        QSet<int>& v;
        ~DepthGuard() {
            if (--d == 0) v.clear();
        }
    } guard{depth, visited};
    QStringList parts;
    for (int i = 0; i < ChildCount(); ++i) {
        TFormNode* child = GetChilds(i);
        if (visited.contains(child->FID)) continue;
        visited.insert(child->FID);
        QString text = child->GetAsText();
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral("\r\n"));
}

// Reads lines of the form id=text and hands each text to the node of this branch with that id.
// "12=a=b" gives node 12 the text "a=b", and "13=" gives node 13 an empty one.
void TFormNode::SetAsText(const QString& pValue) {
    if (!InCalculation()) {
        FLoadedTextVarAssigned = true;
        Rare().LoadedTextValue = pValue;
    }
    // The branch is collected after this call, so the map reflects whatever the preparation for
    // the write leaves in place.
    BeforeWrite(true, 0);
    TNodesById branch;
    CollectBranch(branch);
    // Lines end in CR LF, LF or CR. Split by hand: every logical box's text comes through here, and a
    // regular expression made per call cost more than the rest of the load of the box.
    const QStringView text(pValue);
    // At the end of the text "to" equals n and "from" becomes n + 1, which ends the loop. Empty
    // text makes one round with an empty line.
    for (qsizetype from = 0, n = text.size(); from <= n;) {
        qsizetype to = from;
        while (to < n && text[to] != u'\r' && text[to] != u'\n')
            ++to;
        const QStringView line = text.mid(from, to - from);
        // CR LF is skipped as one line end; a lone CR or LF takes one character.
        from = to + (to + 1 < n && text[to] == u'\r' && text[to + 1] == u'\n' ? 2 : 1);
        const qsizetype eq = line.indexOf(u'=');
        // Drops lines without an equals sign and lines with nothing before it.
        if (eq <= 0) continue;
        bool ok = false;
        const int id = line.left(eq).trimmed().toInt(&ok);
        if (!ok) continue;
        // An id outside the branch gives null and its line is ignored. The map holds this node
        // too; a line with its own id calls this method again with a shorter text.
        if (TFormNode* node = branch.value(id)) node->SetAsText(line.mid(eq + 1).toString());
    }
}

// One locked node anywhere in the branch is enough, this node included.
bool TFormNode::DeepShortLock() const {
    if (FShortLock) return true;
    for (int i = 0; i < ChildCount(); ++i)
        if (GetChilds(i)->DeepShortLock()) return true;
    return false;
}

bool TFormNode::DeepUserLock() const {
    if (FStates.Contains(s_CalcLockByUser)) return true;
    for (int i = 0; i < ChildCount(); ++i)
        if (GetChilds(i)->DeepUserLock()) return true;
    return false;
}

void TFormNode::SetSynchronization(bool v) {
    // Repeating the same value neither registers the node again nor runs another synchronisation.
    if (FSynchronization == v) return;
    FSynchronization = v;
    if (!v) {
        FGlobalSettings->UngegisterSynchro(this);
    } else {
        FGlobalSettings->RegisterSynchro(this);
        PerformSynchro(nullptr);
    }
}

void TFormNode::Propagate(TFormNode* pSource, TKogoDane pKogo, const QList<TFormNode*>* pExcept) {
    // Only boxes are passed on as a source; a plain node does nothing itself and relays the call
    // to its children.
    if (!pSource || !pSource->HasNodeKind(nkPole)) return;
    for (int i = 0; i < ChildCount(); ++i)
        GetChilds(i)->Propagate(pSource, pKogo, pExcept);
}

// ---------------------------------------------------------------- change registration

TFormNode* TFormNode::GetChangesRegisteringObject(TFormNode* pSender) {
    // Climbs from this node to the nearest one that collects changes, passing over pSender. With a
    // collecting root R, a collecting form F and a box B, B gets F and F as sender gets R. R as
    // sender gets itself, as it has no parent; a sender that is not the root and has no collector
    // above gets null.
    TFormNode* topmost = nullptr;
    for (TFormNode* n = this; n; n = n->FParent) {
        if (n->FHasRegisterChanges) {
            if (n != pSender) return n;
            topmost = n;
        }
    }
    if (topmost && topmost == pSender && !topmost->FParent) return topmost;
    return nullptr;
}

void TFormNode::SetHasRegisterChanges(bool v) {
    FHasRegisterChanges = v;
    // Nodes now belong in other sets than before, so their remembered registrations must not be
    // relied on.
    FGlobalSettings->ChangeSetShrank();
}

void TFormNode::AppUpdatedObject(TFormNode* pObject) {
    // Only a root may collect itself, which matches the one case where GetChangesRegisteringObject
    // returns its sender.
    if (pObject == this && FParent)
        throw ERycoError(QStringLiteral("Proba rejestracji zmiany obiektu na samym sobie"));
    // System objects skip the collecting sets and go to the settings alone.
    if (!pObject->FSysObject) {
        std::unique_ptr<TNodeList>& set = Rare().UpdatedObjectSet;
        if (!set) set = std::make_unique<TNodeList>();
        // This node goes where its own registration would put it; as there, nothing left a set since it
        // was put there last means it is still there (every box of a form passes through here).
        if (FHasRegisterChanges && FParent) {
            const uint32_t epoch = FGlobalSettings->ChangeSetEpoch();
            if (!FInSettingsChangedSet || FRegisteredEpoch != epoch)
                if (TFormNode* up = GetChangesRegisteringObject(this)) {
                    // Climbs one collecting level per call, so each collector up to the top lists
                    // the one below it, and a reader can go down from the root to what changed.
                    up->AppUpdatedObject(this);
                    FRegisteredEpoch = epoch;
                }
        }
        set->AddOnce(pObject);
    }
    FGlobalSettings->AddUpdatedObject(pObject);
}

// The epoch moves only if the object was really in this node's set; the settings are told in
// either case.
void TFormNode::UnregisterModifiedObject(TFormNode* pObject) {
    if (FRare && FRare->UpdatedObjectSet && FRare->UpdatedObjectSet->Remove(pObject))
        FGlobalSettings->ChangeSetShrank();
    FGlobalSettings->RemoveUpdatedObject(pObject);
}

TFormNode* TFormNode::GetNextModifedObject() {
    // Comes first, because calculations register further nodes and may create the set that is
    // looked up next.
    FGlobalSettings->PerformCalculations();
    std::unique_ptr<TNodeList>* set = FRare ? &FRare->UpdatedObjectSet : nullptr;
    if (!set || !*set) return nullptr;
    // Hands out the node registered first and removes it. Callers repeat the call until it returns
    // null; the emptied set is freed on the way.
    TFormNode* next = (*set)->TakeFirst();
    FGlobalSettings->ChangeSetShrank();
    if ((*set)->IsEmpty()) set->reset();
    return next;
}

// Besides registering, this reports a changed check state; RegisterInChangeSets is the part
// without that report.
void TFormNode::RegisterChanged() {
    FGlobalSettings->CheckStateChanged();
    RegisterInChangeSets();
}

void TFormNode::RegisterInChangeSets() {
    // Nothing left a set this registration goes through since the last one: the node (and every registering
    // node above it) is still where it was put. Boxes register on every computed write.
    TGlobalSettings* s = FGlobalSettings;
    const uint32_t epoch = s->ChangeSetEpoch();
    if (FInSettingsChangedSet && FRegisteredEpoch == epoch) return;
    // A tree without change-collecting nodes still feeds the settings' set, so it still recalculates.
    if (TFormNode* registering = GetChangesRegisteringObject(this))
        registering->AppUpdatedObject(this);
    else
        s->AddUpdatedObject(this);
    // Stores the epoch read before the registration. If a set shrank meanwhile, the stored number
    // is already old and the next call registers again.
    FRegisteredEpoch = epoch;
}

// ---------------------------------------------------------------- messages

int TFormNode::ErrorCount() const {
    return FErrors ? FErrors->Count() : 0;
}

// The list is made on the first request; ErrorCount gives 0 without making one.
TErrors* TFormNode::GetErrors() {
    if (!FErrors) FErrors = std::make_unique<TErrors>();
    return FErrors.get();
}

void TFormNode::ClearErrors() {
    // Dropping an empty list is no change, so it is not reported.
    if (FErrors && FErrors->Count() > 0) FGlobalSettings->CheckStateChanged();
    FErrors.reset();
}

namespace node_tree_cpp {
// Reduces the variants tied to null or filled children to their plain weight, such as
// errLowForNullChild to errLow. Any weight not listed, errUndef among them, becomes errHigh.
TErrorWeight NormaliseWeight(TErrorWeight w) {
    switch (w) {
    case errInfo:
    case errLow:
    case errMid:
    case errHigh:
    case errHigh2:
    case errSys:
        return w;
    case errInfoForNullChild:
    case errInfoForNotNullChild:
        return errInfo;
    case errLowForNullChild:
    case errLowForNotNullChild:
        return errLow;
    case errMidForNullChild:
    case errMidForNotNullChild:
        return errMid;
    default:
        return errHigh;
    }
}
} // namespace node_tree_cpp

void TFormNode::AddErr(TError* Err) {
    // Takes ownership at once, so the message is freed when the calculation pass returns early. A
    // null message is accepted: it stores nothing, yet BeforeAddErr still runs.
    std::unique_ptr<TError> owned(Err);
    if (FGlobalSettings->Calculation()) return; // messages exist only in the check pass
    BeforeAddErr();
    TErrors* errors = GetErrors();
    if (owned) {
        owned->SetWeight(node_tree_cpp::NormaliseWeight(owned->GetWeight()));
        const int before = errors->Count();
        errors->Add(owned.release());
        // Add may leave the count as it was; then nothing new is shown and no change is reported.
        if (errors->Count() != before) FGlobalSettings->CheckStateChanged();
    }
}

void TFormNode::AddErr(TErrorClass ErrClass) {
    // A missing factory is passed on as a null message.
    AddErr(ErrClass ? ErrClass() : nullptr);
}

namespace node_tree_cpp {
// A choice's finding is one to each of its options. Its other child boxes (a person's copy of the choice)
// have findings of their own: given the choice's, the copy of a person the return has no column for showed
// it.
template <class TMake> bool ToOptions(TFormNode* pNode, const TMake& pMake) {
    auto* box = pNode->HasNodeKind(nkPole) ? static_cast<TPoleFormularza*>(pNode) : nullptr;
    // False tells the caller to store the message on the node itself. For a choice the answer is
    // true even if no option was found, and the choice then stores nothing.
    if (!box || !box->IsEnum()) return false;
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        // Each option gets a message made for it, because AddErr takes ownership of what it is
        // given.
        if (c->HasNodeKind(nkPole) && static_cast<TPoleFormularza*>(c)->IsEnumItem()) c->AddErr(pMake());
    }
    return true;
}
} // namespace node_tree_cpp

void TFormNode::AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage, const QVariantList& Args) {
    // A message without text is dropped before anything is created.
    if (pUserMessage.Def.isEmpty()) return;
    const auto make = [&] { return new TError(AWeight, pUserMessage, Args); };
    if (!node_tree_cpp::ToOptions(this, make)) AddErr(make());
}

void TFormNode::AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage) {
    if (pUserMessage.Def.isEmpty()) return;
    const auto make = [&] { return new TError(AWeight, pUserMessage); };
    if (!node_tree_cpp::ToOptions(this, make)) AddErr(make());
}

void TFormNode::AddErr(const TUserMsg& pUserMessage) {
    // Messages marked CheckAllErrors are added only while the settings ask for all errors; the
    // others are added in any case.
    if (!pUserMessage.CheckAllErrors || FGlobalSettings->CheckAllErrors())
        AddErr(GetErrorWeight(pUserMessage.MsgWeight), pUserMessage);
}

void TFormNode::AddErr(const TUserMsg& pUserMessage, const QVariantList& Args) {
    if (!pUserMessage.CheckAllErrors || FGlobalSettings->CheckAllErrors())
        AddErr(GetErrorWeight(pUserMessage.MsgWeight), pUserMessage, Args);
}

TErrorWeight TFormNode::GetErrorWeight(TUserMsgWeight Value) {
    switch (Value) {
    case TUserMsgWeight::Info:
        return errInfo;
    case TUserMsgWeight::Low:
        return errLow;
    case TUserMsgWeight::Mid:
        return errMid;
    case TUserMsgWeight::High:
        return errHigh;
    default:
        return errUndef; // normalised to errHigh when stored
    }
}

// Null means that the message is switched off. Otherwise the caller owns the new object, and
// handing it to AddErr passes that ownership on.
TError* TFormNode::ValueNotEqualMessage() {
    if (!FValueNotEqualMessageEnabled) return nullptr;
    if (IsHeldBySumator()) return new TErrValueNotEqual2(dynamic_cast<TPoleFormularza*>(this), GetCaption());
    return new TErrValueNotEqual(GetCaption());
}

namespace node_tree_cpp {
TUserMsg DefOnly(const char16_t* pText) {
    TUserMsg msg;
    msg.Def = QString::fromUtf16(pText);
    return msg;
}
} // namespace node_tree_cpp

// The first chain adds at most one message: a missing required value hides a bad format, which
// hides a wrong length. The sumator and synchronisation tests are independent of it, so up to
// three messages can come from one call.
void TFormNode::DoCheckErrors() {
    using node_tree_cpp::DefOnly;
    if (FGlobalSettings->CheckAllErrors() && GetRequired() && GetEmpty()) {
        // A class may supply its own message for a missing value; null selects the general one
        // with the caption.
        TError* err = DataRequiredError();
        AddErr(err ? err : new TErrDataRequired(GetCaption()));
    } else if (FAddErrorBadFormat) {
        AddErr(errHigh, DefOnly(u"Niepoprawny format danych."));
    } else if (FAddErrorOutOfRange) {
        AddErr(errHigh, DefOnly(u"Przekroczenie zakresu ilości znaków."));
    }
    if (FAddErrorSumatorBadFormat || FAddErrorSumatorItemOutOfRange || FAddErrorSumatorSumOutOfRange)
        AddErr(errHigh, DefOnly(u"Wystąpił błąd w składniku sumatora. Aby poprawić otwórz sumator."));
    if (!FSynchronized) AddErr(errLow, DefOnly(u"Wartość niezgodna z pozostałymi."));
}

bool TFormNode::GetIsCheckAllErrors() const {
    return FGlobalSettings->CheckAllErrors();
}

void TFormNode::SetIsCheckAllErrors(bool Value) {
    FGlobalSettings->SetCheckAllErrors(Value);
    // The setting holds for the whole tree, so the branch is marked from the root, whichever node
    // was called.
    Root()->SetToCalculateBranch();
}

void TFormNode::ClearLogs() {
    FGlobalSettings->ClearLogs();
}
