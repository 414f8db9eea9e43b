#pragma once
// The engine state of one form set: pass switch, calculation stack, changed nodes, short locks,
// synchronisation registry, node numbers, mode flags and logs. Owned by the root node of the tree.
// Everything the engine keeps between calls lives here (or per thread), never in globals, so form sets
// on different threads share nothing mutable.

#include "base/currency.h"
#include "calc/framework/branch_shapes.h"
#include "calc/framework/node_list.h"

#include <QSet>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TFormNode;

class TGlobalSettings {
public:
    explicit TGlobalSettings(TFormNode* Parent);
    TGlobalSettings(const TGlobalSettings&) = delete;
    TGlobalSettings& operator=(const TGlobalSettings&) = delete;
    virtual ~TGlobalSettings();

    // The base has no limits: the largest amount and a placeholder text.
    virtual Currency LimitPodatkowy(int pLimit, int pRok);
    virtual QString LimitPodatkowyAsText(int pLimit, int pRok);
    virtual void AddUpdatedObject(TFormNode* pObject);
    virtual void RemoveUpdatedObject(TFormNode* pObject);
    // Calculation pass until nothing is pending, then the check pass.
    virtual void PerformCalculations();

    TFormNode* Parent() const { return FParent; }
    void SetParent(TFormNode* pParent) { FParent = pParent; }
    int GenerateId() { return ++FObjID; }

    // Calculation stack; the top is the last entry.
    void RegisterCalculating(TFormNode* pObject);
    void UnregisterCalculating(TFormNode* pObject); // removes the top, whatever the argument
    bool Calculating(const TFormNode* pObject) const;
    TFormNode* TopCalculating() const {
        return FCalculationStack.empty() ? nullptr : FCalculationStack.back();
    }
    bool StackEmpty() const { return FCalculationStack.empty(); }
    int StackDepth() const { return static_cast<int>(FCalculationStack.size()); }
    QString CallStackAsString() const;

    bool Calculation() const { return FCalculation; }
    const TNodeList& UpdatedObjectSet() const { return FUpdatedObjectSet; }
    // Bumped whenever a node that another node's registration goes through may have left a change set (a
    // node left a registering node's set, or a registering node left this set): a node registered at the
    // same count is still where its registration put it (TFormNode::RegisterChanged).
    uint32_t ChangeSetEpoch() const { return FChangeSetEpoch; }
    void ChangeSetShrank() {
        if (++FChangeSetEpoch == 0) FChangeSetEpoch = 1;
    }
    // Bumped by every change a check body can see (a value, a mark, a message, a link) and at the start of
    // each check pass: a node checked at the current count would only repeat its last check.
    uint64_t CheckEpoch() const { return FCheckEpoch; }
    void CheckStateChanged() { ++FCheckEpoch; }
    // Bumped whenever a learned link is dropped: a link learned at the current count is still there.
    uint64_t LinkEpoch() const { return FLinkEpoch; }
    void LinkDropped() { ++FLinkEpoch; }
    // Nodes whose initialisation mark is set (never fewer): none means no node of the tree is initialising.
    bool AnyInitializing() const { return FInitializingCount != 0; }
    // Nodes of the tree marked to be calculated: none means a pass over the changed nodes finds nothing.
    int64_t ToCalculateCount() const { return FToCalculateCount; }

    void ClearLogs();
    QStringList& CircularReferenceLog() { return FCircularReferenceLog; }
    QStringList& WriteAfterReadLog() { return FWriteAfterReadLog; }
    QStringList& WriteAfterCheckLog() { return FWriteAfterCheckLog; }
    QStringList& MultipleWriteLog() { return FMultipleWriteLog; }

    // Short locks.
    int ShortLockFieldCount() const { return FObiektyZKrotkimiBlokadami.Count(); }
    bool HasShortLockField(const TFormNode* pValue) const {
        return FObiektyZKrotkimiBlokadami.Contains(pValue);
    }
    void RemoveShortLockField(TFormNode* pValue) { FObiektyZKrotkimiBlokadami.Remove(pValue); }
    TFormNode* GetShortLockField() const { return FObiektyZKrotkimiBlokadami.First(); }
    void SetShortLockField(TFormNode* V);
    const TNodeList& ObiektyZKrotkimiBlokadami() const { return FObiektyZKrotkimiBlokadami; }
    TFormNode* SynchroShortLockField() const { return FSynchroShortLockField; }
    void SetSynchroShortLockField(TFormNode* v) { FSynchroShortLockField = v; }

    // Synchronisation registry.
    void RegisterSynchro(TFormNode* pObject);
    void UngegisterSynchro(TFormNode* pObject);
    void PerformChange(TFormNode* pObject);
    // A node a calculation switched into synchronisation while it held a value of its own: the value passes
    // to its partners once the calculation ends, as an edit's does.
    void PassOnAfterCalculation(TFormNode* pObject) { FPassOnAfterCalculation.AddOnce(pObject); }
    void GetSychroObjects(const QString& pSychType, std::vector<TFormNode*>& vObjects);
    // Every registered node held to its like boxes again, from the values it and they hold now.
    void ReckonSynchronized();
    // Every locked box held to its like boxes as they now stand (after a calculation wrote to them).
    void ReckonInStep();
    // The registered nodes of a braced type in registration order, and those of them under pBranch (a child
    // of the root); false when the type needs the scan of the whole registry (GetSychroObjects).
    bool SychroGroupOf(const QString& pSychType, const TFormNode* pBranch, const TNodeList*& vMembers,
                       const TNodeList*& vInBranch);
    // The type text pTypes holds the type pTyp.
    static bool HoldsSychroType(const QString& pTypes, const QString& pTyp) {
        return pTypes.size() == pTyp.size() ? pTypes == pTyp : pTypes.contains(pTyp);
    }
    // The child of the root that holds pNode (pNode itself when its parent is the root; nullptr for a root).
    const TFormNode* SychroBranch(const TFormNode* pNode) const;
    bool SynchronizationEnabled() const { return FSynchronizationEnabled; }
    void SetSynchronizationEnabled(bool v);
    bool Synchronized() const { return FSynchronized; }
    void SetSynchronized(bool v) { FSynchronized = v; }

    // Mode flags.
    bool CheckAllErrors() const { return FCheckAllErrors; }
    void SetCheckAllErrors(bool v) { FCheckAllErrors = v; }
    bool AutoClearShortLock() const { return FAutoClearShortLock; }
    void SetAutoClearShortLock(bool v) { FAutoClearShortLock = v; }
    bool Loading() const { return FLoading; }
    void SetLoading(bool v) { FLoading = v; }
    bool LoadingData() const { return FLoadingData; }
    // Ending the reading first does, still reading, what waited for every value of the data read.
    void SetLoadingData(bool v);
    // Work of a node that needs values the data being read may give after its own: done as the reading
    // ends, in the order asked, unless the node goes first.
    void AfterDataRead(const TFormNode* pNode, std::function<void()> pWork);
    void ForgetAfterDataRead(const TFormNode* pNode);
    bool CalcEnabled() const { return FCalcEnabled; }
    void SetCalcEnabledFlag(bool v) { FCalcEnabled = v; }
    bool KonwersjaZestawu() const { return FKonwersjaZestawu; }
    void SetKonwersjaZestawu(bool v) { FKonwersjaZestawu = v; }
    bool AsystentControl() const { return FAsystentControl; }
    void SetAsystentControl(bool v) { FAsystentControl = v; }
    bool AsystentAktywny() const { return FAsystentAktywny; }
    void SetAsystentAktywny(bool v) { FAsystentAktywny = v; }
    bool AsystentClearingForms() const { return FAsystentClearingForms; }
    void SetAsystentClearingForms(bool v) { FAsystentClearingForms = v; }
    bool SavingDataToSend() const { return FSavingDataToSend; }
    void SetSavingDataToSend(bool v) { FSavingDataToSend = v; }
    bool LockUpdateLastMofifiedBy() const { return FLockUpdateLastMofifiedBy; }
    // Lifting the lock calculates again the boxes whose rule ran under it and would have made them its own.
    void SetLockUpdateLastMofifiedBy(bool v);
    // A box whose rule, running under the lock, would have made it the calculation's.
    void HoldLastUpdateBy(TFormNode* pBox) { FLastUpdateByHeld.AddOnce(pBox); }
    void ForgetLastUpdateByHeld(TFormNode* pBox) { FLastUpdateByHeld.Remove(pBox); }
    bool SettingLoadedValue() const { return FSettingLoadedValue; }
    void SetSettingLoadedValue(bool v) { FSettingLoadedValue = v; }

    // Nodes visited by the outermost running GetAsText of this tree.
    QSet<int>& AsTextVisited() { return FAsTextVisited; }
    int& AsTextDepth() { return FAsTextDepth; }
    // Shape of the tree: bumped by every change of a child list, so that data derived from the shape (indexes
    // of boxes by class) is rebuilt only after the shape changed.
    // pWhere: the node whose child list changed, or the node that has just joined its parent.
    void StructureChanged(const TFormNode* pWhere) {
        ++FStructureGeneration;
        ++FCheckEpoch;
        FBranchShapes.Changed(pWhere);
    }
    uint64_t StructureGeneration() const { return FStructureGeneration; }
    // As StructureData, but kept while the shape of pNode's form is unchanged (see branch_shapes.h).
    TBranchShapes::TEntry& BranchData(const void* pKind, const TFormNode* pNode) {
        StructureRead();
        return FBranchShapes.Data(pKind, pNode);
    }
    // Data kept for the life of the tree, by its users' tags (the address of a tag of theirs); empty on first
    // use.
    std::shared_ptr<void>& TreeData(const void* pKind) {
        for (auto& [kind, data] : FTreeData)
            if (kind == pKind) return data;
        return FTreeData.emplace_back(pKind, nullptr).second;
    }
    struct TStructureData {
        std::shared_ptr<const void> Data;
        int Uses = 0;
    };
    // The entry of (pKind, pNode) among the data derived from the current shape, empty on first use; pKind
    // tells the users apart (the address of a tag of theirs). Valid until the next call.
    TStructureData& StructureData(const void* pKind, const TFormNode* pNode);
    // The node calculating or checking now read the list of the set's forms (walked it, asked the
    // synchronisation registry or used data derived from the tree's shape): a form added to the set
    // invalidates it. Nothing else of the set reads a form that does not exist yet.
    void StructureRead() {
        if (!FCalculationStack.empty() && FCalculationStack.back() != FLastStructureReader)
            AddStructureReader(FCalculationStack.back());
    }
    // Marks every node that read the list since the last call to be calculated and checked again.
    void InvalidateStructureReaders();
    void ForgetStructureReader(const TFormNode* pNode);
    // Set while the root frees the whole tree: links between dying nodes need no unlinking.
    bool DestroyingTree() const { return FDestroyingTree; }
    // Counts the nodes that lost a pending mark: a branch invalidated whole is known pending only when
    // nothing lost a mark meanwhile.
    uint64_t PendingCleared() const { return FPendingCleared; }
    void CountPendingCleared() { ++FPendingCleared; }
    void SetDestroyingTree(bool v) { FDestroyingTree = v; }

private:
    friend class TFormNode;
    TFormNode* FParent;
    int FObjID = 0;
    bool FCheckAllErrors = false;
    std::vector<TFormNode*> FCalculationStack;
    bool FAutoClearShortLock = true;
    QStringList FCircularReferenceLog, FWriteAfterReadLog, FWriteAfterCheckLog, FMultipleWriteLog;
    // Every registered node in registration order, and the same nodes by their synchronisation type, so that
    // a box finds its partners without a scan. Types other than a braced identifier (none today) are
    // matched by the scan, as a part of a longer type text.
    TNodeList FSychroRegistry;
    struct TSychroGroup {
        TNodeList Members;
        std::unordered_map<const TFormNode*, TNodeList> ByBranch; // by the child of the root holding them
    };
    struct TSychroEntry {
        QString Type;
        const TFormNode* Branch; // as SychroBranch, when the node registered (nodes never change parents)
    };
    std::unordered_map<QString, TSychroGroup> FSychroGroups;
    std::unordered_map<const TFormNode*, TSychroEntry> FSychroGroupOf;
    int FSychroOddTypes = 0;
    const TNodeList* SychroGroup(const QString& pSychType) const;
    TNodeList FPassOnAfterCalculation;
    bool PassOnHeldValues();
    bool FSynchronized = true;
    bool FSynchronizationEnabled = true;
    TNodeList FUpdatedObjectSet;
    void LeftUpdatedSet(TFormNode* pObject);
    uint32_t FChangeSetEpoch = 1;
    uint64_t FCheckEpoch = 1;
    uint64_t FLinkEpoch = 1;
    int FInitializingCount = 0;
    int64_t FToCalculateCount = 0;
    // The nodes of the tree locked against the calculation (by the user or a rule).
    TNodeList FCalcLocked;
    bool LockedForSynchro() const;
    bool FCalculation = true;
    bool FLoading = false;
    bool FLoadingData = false;
    std::vector<std::pair<const TFormNode*, std::function<void()>>> FAfterDataRead;
    bool FCalcEnabled = true;
    TNodeList FObiektyZKrotkimiBlokadami;
    bool FKonwersjaZestawu = false;
    bool FAsystentControl = false;
    bool FAsystentAktywny = false;
    bool FAsystentClearingForms = false;
    bool FSavingDataToSend = false;
    bool FLockUpdateLastMofifiedBy = false;
    TNodeList FLastUpdateByHeld;
    bool FSettingLoadedValue = false;
    TFormNode* FSynchroShortLockField = nullptr;

    QSet<int> FAsTextVisited;
    int FAsTextDepth = 0;
    bool FDestroyingTree = false;
    uint64_t FPendingCleared = 0;
    TNodeList FStructureReaders;
    const TFormNode* FLastStructureReader = nullptr;
    void AddStructureReader(TFormNode* pNode);

    struct TStructureKeyHash {
        size_t operator()(const std::pair<const void*, const TFormNode*>& k) const {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
        }
    };
    uint64_t FStructureGeneration = 0;
    uint64_t FStructureDataGeneration = 0;
    std::unordered_map<std::pair<const void*, const TFormNode*>, TStructureData, TStructureKeyHash>
        FStructureData;
    TBranchShapes FBranchShapes;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> FTreeData; // a handful of users
};
