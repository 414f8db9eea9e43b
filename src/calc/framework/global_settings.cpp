#include "calc/framework/global_settings.h"

#include "calc/framework/node_tree.h"

TGlobalSettings::TGlobalSettings(TFormNode* Parent) : FParent(Parent) {}

TGlobalSettings::~TGlobalSettings() = default;

Currency TGlobalSettings::LimitPodatkowy(int, int) {
    return Currency::Max();
}

QString TGlobalSettings::LimitPodatkowyAsText(int, int) {
    return QStringLiteral("<BRAK KWOTY LIMITU>");
}

void TGlobalSettings::SetLoadingData(bool v) {
    if (!v && FLoadingData && !FAfterDataRead.empty()) {
        // Done as the values were read: nothing they write is synchronised yet.
        struct TRestore {
            bool& Flag;
            bool Value;
            ~TRestore() { Flag = Value; }
        } restore{FSynchronizationEnabled, FSynchronizationEnabled};
        FSynchronizationEnabled = false;
        // Work asked while doing the work waits its turn after it.
        while (!FAfterDataRead.empty()) {
            auto work = std::move(FAfterDataRead);
            FAfterDataRead.clear();
            for (auto& w : work)
                w.second();
        }
    }
    FLoadingData = v;
}

void TGlobalSettings::AfterDataRead(const TFormNode* pNode, std::function<void()> pWork) {
    FAfterDataRead.emplace_back(pNode, std::move(pWork));
}

void TGlobalSettings::ForgetAfterDataRead(const TFormNode* pNode) {
    if (FAfterDataRead.empty()) return;
    std::erase_if(FAfterDataRead, [pNode](const auto& w) { return w.first == pNode; });
}

void TGlobalSettings::AddUpdatedObject(TFormNode* pObject) {
    // The mark answers membership, so the long set needs no index (it gets one only if a node leaves it
    // out of order).
    if (!pObject->FInSettingsChangedSet) {
        FUpdatedObjectSet.Append(pObject);
        pObject->FInSettingsChangedSet = true;
    }
}

void TGlobalSettings::RemoveUpdatedObject(TFormNode* pObject) {
    if (pObject->FInSettingsChangedSet && FUpdatedObjectSet.Remove(pObject)) LeftUpdatedSet(pObject);
}

void TGlobalSettings::LeftUpdatedSet(TFormNode* pObject) {
    pObject->FInSettingsChangedSet = false;
    // Registrations of the nodes below a registering node put it here too.
    if (pObject->FHasRegisterChanges) ChangeSetShrank();
}

void TGlobalSettings::RegisterCalculating(TFormNode* pObject) {
    FCalculationStack.push_back(pObject);
    ++pObject->FStackCount;
}

void TGlobalSettings::UnregisterCalculating(TFormNode*) {
    if (FCalculationStack.empty()) return;
    --FCalculationStack.back()->FStackCount;
    FCalculationStack.pop_back();
}

bool TGlobalSettings::Calculating(const TFormNode* pObject) const {
    return pObject && pObject->FStackCount > 0;
}

QString TGlobalSettings::CallStackAsString() const {
    QString text;
    for (TFormNode* n : FCalculationStack)
        text += QStringLiteral("\r\n") + n->ClassName() + u'(' + QString::number(n->ID()) + u')';
    return text;
}

void TGlobalSettings::PerformCalculations() {
    struct Restore {
        bool& flag;
        ~Restore() { flag = true; }
    } restore{FCalculation};
    FCalculation = true;
    bool found;
    do {
        // The sweep after the last one that calculated something finds nothing when no node is marked.
        if (FToCalculateCount == 0 && FPassOnAfterCalculation.IsEmpty()) break;
        found = false;
        const int count = FUpdatedObjectSet.Count();
        for (int i = 0; i < count && i < FUpdatedObjectSet.Count(); ++i) {
            TFormNode* node = FUpdatedObjectSet.Item(i);
            if (node->GetToCalculate()) {
                node->Calculate(false);
                found = true;
            }
        }
        if (PassOnHeldValues()) found = true;
    } while (found);
    // A locked box an edit left out of step is so only while its like boxes hold another value: a rule that
    // writes them back to its value (or away from it) changes that as the settlement opened anew finds it.
    ReckonInStep();
    FCalculation = false;
    CheckStateChanged();
    while (!FUpdatedObjectSet.IsEmpty()) {
        TFormNode* node = FUpdatedObjectSet.First();
        while (node->GetToCheckErrors())
            node->Calculate(false);
        // The node may have left the set meanwhile (then its mark is already clear).
        if (FUpdatedObjectSet.First() == node) {
            FUpdatedObjectSet.TakeFirst();
            LeftUpdatedSet(node);
        } else if (FUpdatedObjectSet.Remove(node)) {
            LeftUpdatedSet(node);
        }
    }
    FCalculation = true;
}

void TGlobalSettings::ClearLogs() {
    FCircularReferenceLog.clear();
    FWriteAfterReadLog.clear();
    FWriteAfterCheckLog.clear();
    FMultipleWriteLog.clear();
}

void TGlobalSettings::SetShortLockField(TFormNode* V) {
    if (V) FObiektyZKrotkimiBlokadami.AddOnce(V);
    if (!FAutoClearShortLock) return;
    auto release = [this](TFormNode* E) {
        E->FShortLock = false;
        E->NotifyProviderInvalidation(nullptr, true);
        E->FAddErrorValueNotEqual = false;
        FObiektyZKrotkimiBlokadami.Remove(E);
    };
    if (V) {
        while (FObiektyZKrotkimiBlokadami.Count() > 1) {
            TFormNode* first = FObiektyZKrotkimiBlokadami.Item(0);
            release(first == V ? FObiektyZKrotkimiBlokadami.Item(1) : first);
        }
    } else {
        while (!FObiektyZKrotkimiBlokadami.IsEmpty())
            release(FObiektyZKrotkimiBlokadami.First());
    }
}

void TGlobalSettings::SetLockUpdateLastMofifiedBy(bool v) {
    FLockUpdateLastMofifiedBy = v;
    if (v) return;
    // Their rule ran while the values read were put back (a read there calculates the box): a box whose value
    // it left as it was would keep the person's mark the data read gave it, and no later run would come.
    while (!FLastUpdateByHeld.IsEmpty()) {
        TFormNode* box = FLastUpdateByHeld.First();
        FLastUpdateByHeld.Remove(box);
        box->SetToCalculate(true);
    }
}

void TGlobalSettings::SetSynchronizationEnabled(bool v) {
    FSynchronizationEnabled = v;
    if (v) SetShortLockField(nullptr);
}

namespace global_settings_cpp {
// A braced identifier: a type that holds another only when the two are equal.
bool TypGrupy(const QString& pTyp) {
    return pTyp.size() == 38 && pTyp.front() == u'{' && pTyp.back() == u'}';
}
// The type text holds the type: the members of a group hold it whole, which one comparison answers.
bool HoldsType(const QString& pTypes, const QString& pTyp) {
    return TGlobalSettings::HoldsSychroType(pTypes, pTyp);
}
} // namespace global_settings_cpp

const TFormNode* TGlobalSettings::SychroBranch(const TFormNode* pNode) const {
    if (auto it = FSychroGroupOf.find(pNode); it != FSychroGroupOf.end()) return it->second.Branch;
    if (!pNode->Parent()) return nullptr;
    while (pNode->Parent()->Parent())
        pNode = pNode->Parent();
    return pNode;
}

void TGlobalSettings::RegisterSynchro(TFormNode* pObject) {
    if (!FSychroRegistry.AddOnce(pObject)) return;
    const QString type = pObject->SynchroTypes();
    if (type.isEmpty()) return; // an empty type holds no other
    const TFormNode* branch = SychroBranch(pObject);
    FSychroGroupOf.emplace(pObject, TSychroEntry{type, branch});
    if (global_settings_cpp::TypGrupy(type)) {
        TSychroGroup& group = FSychroGroups[type];
        group.Members.AddOnce(pObject);
        group.ByBranch[branch].AddOnce(pObject);
    } else {
        ++FSychroOddTypes;
    }
}

void TGlobalSettings::UngegisterSynchro(TFormNode* pObject) {
    FPassOnAfterCalculation.Remove(pObject);
    if (!FSychroRegistry.Remove(pObject)) return;
    auto it = FSychroGroupOf.find(pObject);
    if (it == FSychroGroupOf.end()) return;
    if (global_settings_cpp::TypGrupy(it->second.Type)) {
        auto group = FSychroGroups.find(it->second.Type);
        if (group != FSychroGroups.end()) {
            group->second.Members.Remove(pObject);
            if (auto branch = group->second.ByBranch.find(it->second.Branch);
                branch != group->second.ByBranch.end()) {
                branch->second.Remove(pObject);
                if (branch->second.IsEmpty()) group->second.ByBranch.erase(branch);
            }
            if (group->second.Members.IsEmpty()) FSychroGroups.erase(group);
        }
    } else {
        --FSychroOddTypes;
    }
    FSychroGroupOf.erase(it);
}

bool TGlobalSettings::SychroGroupOf(const QString& pSychType, const TFormNode* pBranch,
                                    const TNodeList*& vMembers, const TNodeList*& vInBranch) {
    if (FSychroOddTypes > 0 || !global_settings_cpp::TypGrupy(pSychType)) return false;
    StructureRead();
    static const TNodeList empty{};
    vMembers = vInBranch = &empty;
    auto it = FSychroGroups.find(pSychType);
    if (it == FSychroGroups.end()) return true;
    vMembers = &it->second.Members;
    if (auto branch = it->second.ByBranch.find(pBranch); branch != it->second.ByBranch.end())
        vInBranch = &branch->second;
    return true;
}

const TNodeList* TGlobalSettings::SychroGroup(const QString& pSychType) const {
    if (FSychroOddTypes > 0 || !global_settings_cpp::TypGrupy(pSychType)) return &FSychroRegistry;
    static const TNodeList empty{};
    auto it = FSychroGroups.find(pSychType);
    return it == FSychroGroups.end() ? &empty : &it->second.Members;
}

void TGlobalSettings::PerformChange(TFormNode* pObject) {
    // The check pass writes nothing, so it has no change to pass on: a partner marked from there is checked
    // again, and its findings bring the writer's check back.
    if (FLoading || (!FCalculation && !FCalculationStack.empty())) return;
    const QString types = pObject->SynchroTypes();
    if (types.isEmpty()) return;
    const TNodeList* nodes = SychroGroup(types);
    for (int i = 0; i < nodes->Count(); ++i) {
        TFormNode* node = nodes->Item(i);
        if (node == pObject) continue;
        // The values read back are set again one box after another: each keeps what the file holds for it,
        // or the box the file holds last would give its value to every partner.
        if (FSettingLoadedValue && node->HoldsLoadedValue()) continue;
        if (global_settings_cpp::HoldsType(node->SynchroTypes(), types) && node->Synchronization())
            node->PerformSynchro(pObject);
    }
}

bool TGlobalSettings::PassOnHeldValues() {
    if (FPassOnAfterCalculation.IsEmpty()) return false;
    while (!FPassOnAfterCalculation.IsEmpty()) {
        TFormNode* node = FPassOnAfterCalculation.TakeFirst();
        if (!node->Synchronization()) continue;
        // Outside any calculation, as the edit passes its value: the partners' writes take no short lock of
        // their own, and reading them inside a calculation would start theirs there.
        TFormNode* const held = FSynchroShortLockField;
        FSynchroShortLockField = node;
        node->FSynchronized = true;
        PerformChange(node);
        FSynchroShortLockField = held;
        node->SetToCheckErrors(true);
    }
    return true;
}

void TGlobalSettings::ReckonSynchronized() {
    for (int i = 0; i < FSychroRegistry.Count(); ++i)
        if (TFormNode* n = FSychroRegistry.Item(i); n->Synchronization()) n->ReckonSynchronized();
}

bool TGlobalSettings::LockedForSynchro() const {
    // More locked nodes than registered boxes: the walk over the registry costs less than the answer.
    if (FCalcLocked.Count() > FSychroRegistry.Count()) return true;
    // A registered box is locked for the synchronisation by its own lock or by one of its options'.
    for (int i = 0; i < FCalcLocked.Count(); ++i)
        if (const TFormNode* n = FCalcLocked.Item(i);
            FSychroRegistry.Contains(n) || (n->Parent() && FSychroRegistry.Contains(n->Parent())))
            return true;
    return false;
}

void TGlobalSettings::ReckonInStep() {
    // Only a registered box locked for the synchronisation can stand out of step: the routing of changes runs
    // the calculations once per node taken, and the walk over the registry would repeat each time.
    if (!LockedForSynchro()) return;
    for (int i = 0; i < FSychroRegistry.Count(); ++i)
        if (TFormNode* n = FSychroRegistry.Item(i); n->Synchronization()) n->ReckonInStep();
}

void TGlobalSettings::GetSychroObjects(const QString& pSychType, std::vector<TFormNode*>& vObjects) {
    if (pSychType.isEmpty()) return;
    StructureRead();
    const TNodeList* nodes = SychroGroup(pSychType);
    for (int i = 0; i < nodes->Count(); ++i) {
        TFormNode* node = nodes->Item(i);
        if (global_settings_cpp::HoldsType(node->SynchroTypes(), pSychType)) vObjects.push_back(node);
    }
}

void TGlobalSettings::AddStructureReader(TFormNode* pNode) {
    FStructureReaders.AddOnce(pNode);
    FLastStructureReader = pNode;
}

void TGlobalSettings::ForgetStructureReader(const TFormNode* pNode) {
    if (FStructureReaders.IsEmpty()) return;
    FStructureReaders.Remove(pNode);
    if (FLastStructureReader == pNode) FLastStructureReader = nullptr;
}

void TGlobalSettings::InvalidateStructureReaders() {
    TNodeList readers;
    std::swap(readers, FStructureReaders);
    FLastStructureReader = nullptr;
    for (int i = 0; i < readers.Count(); ++i)
        readers.Item(i)->NotifyProviderInvalidation(nullptr, true);
}

TGlobalSettings::TStructureData& TGlobalSettings::StructureData(const void* pKind, const TFormNode* pNode) {
    StructureRead();
    if (FStructureDataGeneration != FStructureGeneration) {
        FStructureData.clear();
        FStructureDataGeneration = FStructureGeneration;
    }
    return FStructureData[{pKind, pNode}];
}
