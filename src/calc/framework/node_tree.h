#pragma once
// TFormNode: a node of the form model. Identity, parent and children, state bits, the links the engine
// learns while rules run, messages, change registration, context lookups and the XML hooks.
//
// Creating nodes: always through the two-phase factory
//     auto* box = TFormNode::CreateObj<TMyBox>(parent, "12");
// which runs the constructor and then AfterConstruction(), so InitializeChilds() of the most derived
// class builds the children (create them there with CreateObj<...>(this, ...)). A node constructed with
// plain `new` is not finished. Freeing: `node->Free()` (BeforeDestruction, then the destructors); a parent
// frees its children. A root brings its own settings subclass through the protected constructor.

#include "calc/framework/calc_messages.h"
#include "calc/framework/calc_types.h"
#include "calc/framework/main_interfaced_object.h"
#include "calc/framework/node_handle.h"
#include "calc/framework/node_list.h"

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

// The attributes of a node's element that the framework's nodes read, found in one pass over the element (the
// first of a name, as a look-up by name finds it); null where the element has none of the name.
struct TNodeXmlAttrs {
    explicit TNodeXmlAttrs(const pugi::xml_node& pNode);
    // The text of an attribute, empty where the element has none.
    static QString Text(const char* pBytes) {
        return pBytes && *pBytes ? QString::fromUtf8(pBytes) : QString();
    }
    const char* Locked = nullptr;
    const char* Calculated = nullptr;
    const char* Unset = nullptr;
    const char* BadFormat = nullptr;
    const char* OutOfRange = nullptr;
    const char* Typed = nullptr;
    const char* Sumator = nullptr;
    const char* LastUpdateBy = nullptr;
    const char* Value = nullptr;
    const char* IT = nullptr;
};

class TGlobalSettings;
class TFormularz;
class TCustomZestawFormularzy;
class TFormulKogoData;
class TPoleFormularza;
class TZalacznik;
class TPFEnum;
class TFormulDataList;
class TSumator;
struct TCM;

template <class T, class S> T* NodeCast(S* pNode);

// Base classes that the context look-ups ask for, marked on the node by their constructors (and cleared by
// their destructors, as a dynamic cast would see it), so that a look-up tests a bit instead of casting.
enum TNodeKind : uint8_t {
    nkFormularz = 1,
    nkZalacznik = 2,
    nkZestaw = 4,
    nkKogoData = 8,
    nkPole = 16,
    nkEnum = 32,
    nkLista = 64
};

enum TFormulDataState : uint8_t {
    s_Enabled,
    s_ToCalculate,
    s_Calculating,
    s_ToCheckErrors,
    s_Checking,
    s_CalcLockByUser,
    s_CalcLock,
    s_Required,
    s_IsEmpty,
    s_IsVisibleValue,
    s_LockSetToCalculate,
    s_LockErrorsClear,
    s_LockFreeChilds,
    s_Initialization
};

// 16-bit set of TFormulDataState.
class TFormulDataStates {
public:
    constexpr TFormulDataStates() = default;
    constexpr TFormulDataStates(std::initializer_list<TFormulDataState> pStates) {
        for (auto s : pStates)
            Include(s);
    }
    constexpr bool Contains(TFormulDataState s) const { return (FBits >> s) & 1u; }
    constexpr void Include(TFormulDataState s) { FBits = uint16_t(FBits | (1u << s)); }
    constexpr void Exclude(TFormulDataState s) { FBits = uint16_t(FBits & ~(1u << s)); }
    constexpr void Set(TFormulDataState s, bool v) { v ? Include(s) : Exclude(s); }
    constexpr uint16_t Bits() const { return FBits; }
    constexpr bool operator==(const TFormulDataStates&) const = default;

private:
    uint16_t FBits = 0;
};

// Handler fired by value setters: (pSetEmpty, pSetValue).
using TNotifyChangeEvent = std::function<void(bool pSetEmpty, const QVariant& pSetValue)>;
// Nodes of a branch keyed by node number.
using TNodesById = QHash<int, TFormNode*>;

class TFormNode : public TMainInterfacedObject {
public:
    TFormNode(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TFormNode() override;

    // Two-phase creation: constructor, then AfterConstruction of the complete object.
    template <class T, class... A> static T* CreateObj(A&&... pArgs) {
        T* node = new T(std::forward<A>(pArgs)...);
        node->AfterConstruction();
        return node;
    }
    // BeforeDestruction, then the destructors.
    void Free();

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // --- identity and tree ---
    int ID() const { return FID; }
    // Made when first asked: the random source is slow and most nodes are never asked.
    QUuid ObjGuid() const {
        QUuid& guid = Rare().ObjGuid;
        if (guid.isNull()) guid = QUuid::createUuid();
        return guid;
    }
    TFormNode* Parent() const { return FParent; }
    TFormNode* Obj() { return this; }
    int ChildCount() const { return FChilds ? static_cast<int>(FChilds->size()) : 0; }
    TFormNode* GetChilds(int pIndex) const;
    virtual TFormNode* AddChild(TFormNode* Item);
    void RemoveChild(TFormNode* Item);
    void FreeChilds();
    TGlobalSettings* GlobalSettings() const { return FGlobalSettings; }
    TFormNode* Root();
    bool IsInContextOf(const TFormNode* pObject) const;
    bool IsMyChild(const TFormNode* pFormNode, bool FindInChilds) const;
    bool ZawieraObiekt(const TFormNode* pObject) const;
    QString GetDescription(const QString& pClass, int pId) const;
    QString ClassPath() const;
    void CollectBranch(TNodesById& pList);
    // A weak handle that reads null once this node is freed.
    TFormNodeHandle WeakHandle();

    // --- context lookups ---
    bool HasNodeKind(uint8_t pKind) const { return (FNodeKinds & pKind) != 0; }
    // The marked base of T (0 when T derives from none of them); Exact: T is that base itself.
    template <class T> static constexpr uint8_t NodeKindOf() {
        if constexpr (std::is_base_of_v<TZalacznik, T>)
            return nkZalacznik;
        else if constexpr (std::is_base_of_v<TFormularz, T>)
            return nkFormularz;
        else if constexpr (std::is_base_of_v<TCustomZestawFormularzy, T>)
            return nkZestaw;
        else if constexpr (std::is_base_of_v<TFormulDataList, T>)
            return nkLista;
        else if constexpr (std::is_base_of_v<TFormulKogoData, T>)
            return nkKogoData;
        else if constexpr (std::is_base_of_v<TPFEnum, T>)
            return nkEnum;
        else if constexpr (std::is_base_of_v<TPoleFormularza, T>)
            return nkPole;
        else
            return 0;
    }
    template <class T> static constexpr bool NodeKindExact() {
        return std::is_same_v<T, TZalacznik> || std::is_same_v<T, TFormularz> ||
               std::is_same_v<T, TCustomZestawFormularzy> || std::is_same_v<T, TFormulDataList> ||
               std::is_same_v<T, TFormulKogoData> || std::is_same_v<T, TPFEnum> ||
               std::is_same_v<T, TPoleFormularza>;
    }
    // Nearest strict ancestor of class T (the node itself excluded).
    template <class T> T* GetContextClass() const {
        constexpr uint8_t kind = NodeKindOf<T>();
        for (TFormNode* n = FParent; n; n = n->FParent) {
            if constexpr (kind != 0) {
                if (!(n->FNodeKinds & kind)) continue;
                if constexpr (NodeKindExact<T>()) return static_cast<T*>(n);
            }
            if (auto* t = NodeCast<T>(n)) return t;
        }
        return nullptr;
    }
    TFormularz* GetContextForm() const;
    // The first strict descendant of the class name (depth first, in child order); nullptr when there is
    // none.
    TFormNode* FirstDescendantOfClass(const QString& pClassName);
    TFormularz* GetContextMainForm() const; // throws when there is none
    TFormNode* GetContextInterface(const QUuid& pGUID) const;
    TCustomZestawFormularzy* GetCustomZestawFormularzy();
    TFormulKogoData* GetFormulKogoData();
    TKogoDane GetKogoPole();
    bool KomunikatyDanychIdentyfikacyjnychAktywne();

    // --- state ---
    virtual QString GetCaption() { return FCaption; }
    void SetCaption(const QString& v) { FCaption = v; }
    QString GetImputValue() const { return FRare ? FRare->ImputValue : QString(); }
    virtual void SetImputValue(const QString& v);
    // Holds no value: disabled or never given one (a yes/no box: not ticked). NiePuste() below is its
    // negation for a box that may be missing.
    virtual bool GetEmpty();
    virtual void SetEmpty(bool Value);
    bool GetIsEmptyWithoutCalculation() const { return FStates.Contains(s_IsEmpty); }
    // Empty together with every descendant.
    virtual bool GetDeepEmpty();
    virtual void SetDeepEmpty(bool v);
    virtual void ClearValue() {}
    // Disabled, or the stored value is the type's null (0, "", not ticked) whether given or not.
    virtual bool GetNull();
    virtual void SetNull(bool v) {}
    bool GetDeepNull();
    void SetDeepNull(bool v);
    virtual bool BrakDanychUzytkownika();
    bool GetEnabled();
    virtual void SetEnabled(bool v);
    bool GetRequired();
    void SetRequired(bool v);
    virtual bool GetInitializing();
    virtual void SetInitializing(bool v);
    TFormulDataStates GetStates() const { return FStates; }
    bool GetCalculated() const {
        return !FStates.Contains(s_ToCalculate) && !FStates.Contains(s_Calculating);
    }
    bool GetChecked() const { return !FStates.Contains(s_ToCheckErrors) && !FStates.Contains(s_Checking); }
    bool GetToCalculate() const { return FStates.Contains(s_ToCalculate); }
    bool GetToCheckErrors() const { return FStates.Contains(s_ToCheckErrors); }
    bool GetCalculating() const { return FStates.Contains(s_Calculating); }
    virtual QString GetAsText();
    virtual void SetAsText(const QString& pValue);
    bool DeepShortLock() const;
    bool DeepUserLock() const;
    virtual bool GetSTypeFormul() { return false; }
    // A form's answer for a box inside it whose class does not decide for itself whether it is a form
    // variable (TPoleFormularza::ZmiennaFormularza); forms with a rule of their own override it.
    virtual bool ZmiennaFormularzaPola(TPoleFormularza* pPole) { return false; }
    virtual void DoInitializeTransferValue() {}
    // A class whose DoInitializeTransferValue can set a value says so here: a set that initialises values
    // reads the emptiness of such a box (and so calculates it) when it registers the box.
    virtual bool HasTransferInitialValue() const { return false; }

    // A node of the data-transfer view made inside the model: the node XML neither writes nor expects it.
    bool OutsideNodeXml() const { return FOutsideNodeXml; }
    void SetOutsideNodeXml(bool v) { FOutsideNodeXml = v; }
    bool SysObject() const { return FSysObject; }
    void SetSysObject(bool v) {
        FSysObject = v; // decides whether its registering node collects it
        FRegisteredEpoch = 0;
    }
    bool Synchronization() const { return FSynchronization; }
    virtual void SetSynchronization(bool v);
    bool GetSynchronized() const { return FSynchronized; }
    void SetSynchronized(bool v) { FSynchronized = v; }
    bool ValueNotEqualMessageEnabled() const { return FValueNotEqualMessageEnabled; }
    void SetValueNotEqualMessageEnabled(bool v) { FValueNotEqualMessageEnabled = v; }
    bool AddErrorValueNotEqual() const { return FAddErrorValueNotEqual; }
    bool ToRecalculate() const { return FAddErrorValueNotEqual; }
    int LastError() const { return FRare ? FRare->LastError : 0; }
    QString LastErrorMessage() const { return FRare ? FRare->LastErrorMessage : QString(); }
    const TNotifyChangeEvent& OnChange() const {
        static const TNotifyChangeEvent none;
        return FRare ? FRare->OnChange : none;
    }
    void SetOnChange(TNotifyChangeEvent v) { Rare().OnChange = std::move(v); }
    bool HasRegisterChanges() const { return FHasRegisterChanges; }

    // --- change registration ---
    TFormNode* GetChangesRegisteringObject(TFormNode* pSender);
    virtual void AppUpdatedObject(TFormNode* pObject);
    virtual void UnregisterModifiedObject(TFormNode* pObject);
    virtual TFormNode* GetNextModifedObject();
    // Registers this node as changed at its change-collecting ancestor and in the settings' set.
    void RegisterChanged();

    // --- synchronisation hooks ---
    virtual QString GetContextData() { return QString(); }
    virtual QString SynchroTypes() { return QString(); }
    virtual void PerformSynchro(TFormNode* pObject) {}
    // Whether the node still agrees with its like boxes, nothing copied (values read back).
    virtual void ReckonSynchronized() { ReckonInStep(); }
    // The same, for the node alone: what a calculation wrote to its like boxes since the edit that held it.
    virtual void ReckonInStep() {}
    virtual void Propagate(TFormNode* pSource, TKogoDane pKogo, const QList<TFormNode*>* pExcept);

    // --- node XML snapshot (elements "node" + number; see node_xml.cpp) ---
    // Appends this node's element to pParent (a document or an element).
    virtual pugi::xml_node CreateNode(pugi::xml_node& pParent);
    void SaveToNode(pugi::xml_node& pParent, bool pSaveAttachments);
    virtual void SaveValue(pugi::xml_node& pNode) {}
    virtual void SaveChilds(pugi::xml_node& pNode, bool pSaveAttachments);
    // The copy used when a form set is converted: computed boxes are marked, typed ones always written.
    void SaveToNodeConvert(pugi::xml_node& pParent, bool pSaveAttachments);
    virtual void SaveChildsConvert(pugi::xml_node& pNode, bool pSaveAttachments);
    // A new document (version 1.0, indented) with the branch; written whole or not at all.
    bool SaveToFile(const QString& pFileName);
    virtual void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0);
    // The value a box's element keeps, read first by LoadFromNode (a kind reads its own before the box's).
    virtual void LoadValue(const TNodeXmlAttrs& pAttrs) {}
    virtual void LoadChilds(const pugi::xml_node& pNode, int pOfset = 0);
    // Replays what was remembered while loading (text given to SetAsText, emptiness); boxes add their value.
    virtual bool SetLoadedValue();
    void ClearLoadedValue();
    void ClearLoadedValueBranch();
    void SetLoadedValueBranch();
    // Offset between the numbers stored in pNode's children and this node's children now.
    int LoadedChildOffset(const pugi::xml_node& pNode) const;

    // --- engine: links ---
    void AddParamForCalcClient(TFormNode* T);
    void AddParamForCheckClient(TFormNode* T);
    void AddValueProvider(TFormNode* T);
    void AddCheckProvider(TFormNode* T);
    void RemoveCheckProvider(TFormNode* T);
    void RemoveParamForCalcClient(TFormNode* T);
    void ValueClientAdd(TFormNode* p) { OwnWriteLinks().ValueClients.AddOnce(p); }
    void ValueClientRemove(TFormNode* p) {
        if (FWriteLinks) FWriteLinks->ValueClients.Remove(p);
    }
    void CheckClientAdd(TFormNode* p) { OwnWriteLinks().CheckClients.AddOnce(p); }
    void CheckClientRemove(TFormNode* p) {
        if (FWriteLinks) FWriteLinks->CheckClients.Remove(p);
    }
    void ParamForCalcProviderAdd(TFormNode* p) { FParamForCalcProviders.AddOnce(p); }
    void ParamForCalcProviderRemove(TFormNode* p) { FParamForCalcProviders.Remove(p); }
    void ParamForCheckProviderAdd(TFormNode* p) { FParamForCheckProviders.AddOnce(p); }
    void ParamForCheckProviderRemove(TFormNode* p) { FParamForCheckProviders.Remove(p); }
    void ReleaseAllReferencesTo(TFormNode* pObject);
    const TCalcLinks& ParamForCalcProviders() const { return FParamForCalcProviders; }
    const TCalcLinks& ParamForCheckProviders() const { return FParamForCheckProviders; }
    const TCalcLinks& ValueProviders() const { return WriteLinks().ValueProviders; }
    const TCalcLinks& CheckProviders() const { return WriteLinks().CheckProviders; }
    const TCalcLinks& ParamForCalcClients() const { return FParamForCalcClients; }
    const TCalcLinks& ParamForCheckClients() const { return FParamForCheckClients; }
    const TCalcLinks& ValueClients() const { return WriteLinks().ValueClients; }
    const TCalcLinks& CheckClients() const { return WriteLinks().CheckClients; }

    // --- engine: hooks and passes ---
    void BeforeRead();
    void BeforeWrite(bool pChanged, uint8_t pKind);
    void BeforeAddErr();
    virtual void SetToCalculate(bool v);
    void SetToCheckErrors(bool v);
    virtual void NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation);
    virtual void InvalidateCalcClients();
    // Tells every calculation client but pSkip that this node changed.
    void NotifyCalcClients(TFormNode* pSkip);
    // The writer of this node whose body runs now while this node is being calculated, or null.
    TFormNode* RunningWriter() const;
    virtual void InvalidateCheckClients();
    void InvalidateBranch();
    void SetToCalculateBranch();
    void CalculateValueProviders();
    void CalculateCheckProviders();
    virtual void Calculate(bool pForce);
    virtual void CalculateBody();
    virtual void DoCalculate() {}
    virtual void AfterCalculate() {}
    void CalculateBranch();
    bool InCalculation() const;
    TFormNode* CurrentCalculating() const;
    bool InCheckPass() const;
    bool CanChangeValue();

    // --- locks ---
    virtual void SetCalcLockByUser(bool v);
    bool GetCalcLockByUser() const { return FStates.Contains(s_CalcLockByUser); }
    virtual void SetCalcLock(bool v) { SetLockState(s_CalcLock, v); }
    bool GetCalcLock() const { return FStates.Contains(s_CalcLock) || FStates.Contains(s_CalcLockByUser); }
    virtual void SetShortLock(bool v);
    bool ShortLock() const { return FShortLock; }
    // The short lock of the box just typed: an edit keeps one short lock only, while reading a settlement
    // leaves one on every box it loaded.
    bool ShortLockTyped() const;
    void RemoveShortLocks();
    void SetCalcEnabled(bool v);
    bool GetCalcEnabled() const;
    void SetAutoClearShortLock(bool v);
    bool GetAutoClearShortLock() const;

    // --- messages ---
    int ErrorCount() const;
    TErrors* GetErrors();
    void ClearErrors();
    virtual void AddErr(TError* Err);
    void AddErr(TErrorClass ErrClass);
    void AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage, const QVariantList& Args);
    void AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage);
    void AddErr(const TUserMsg& pUserMessage);
    void AddErr(const TUserMsg& pUserMessage, const QVariantList& Args);
    static TErrorWeight GetErrorWeight(TUserMsgWeight Value);
    virtual TError* DataRequiredError() { return nullptr; }
    virtual TError* ValueNotEqualMessage();
    virtual void DoCheckErrors();
    bool GetIsCheckAllErrors() const;
    void SetIsCheckAllErrors(bool Value);

    // --- rule chains ---
    void EAExecute(const std::vector<TCM>& CalcFuncs);

    // --- diagnostics ---
    void ClearLogs();

    // Runs pReads as this node's body runs (on top of the calculation stack): what they read links to it.
    void ReadAsOwn(const std::function<void()>& pReads);

protected:
    // A root that supplies its own settings subclass (takes ownership).
    TFormNode(TGlobalSettings* AOwnSettings, const QString& ACaption);
    // A node of pOwner's tree outside it: no parent, no number (the tree's numbers are saved), never marked
    // or run by a pass; its owner deletes it. It stands between many boxes and the many readers of what is
    // worked out from them, so each reader learns one link instead of one per box.
    struct TOffTree {};
    TFormNode(TOffTree, TFormNode* pOwner);
    // Changes where the nodes below register: none of them is known to be registered any more.
    void SetHasRegisterChanges(bool v);
    void AddNodeKind(uint8_t pKind) { FNodeKinds = uint8_t(FNodeKinds | pKind); }
    void RemoveNodeKind(uint8_t pKind) { FNodeKinds = uint8_t(FNodeKinds & ~pKind); }
    void SetLastError(int pCode, const QString& pMessage) {
        Rare().LastError = pCode;
        Rare().LastErrorMessage = pMessage;
    }
    virtual void InitializeChilds() {}
    // Boxes hold computed writes back while their sum has user rows.
    virtual bool IsHeldBySumator() { return false; }
    // Hold rule of a computed write into this node (short lock, locks, calculations off, user sum).
    bool HoldsComputedWrite();
    // The same for a computed emptying; boxes hold it back as they hold their values.
    virtual bool HoldsComputedEmptying() { return HoldsComputedWrite(); }

private:
    int FStackCount = 0; // occurrences on the calculation stack
    uint8_t FNodeKinds = 0;
    // Every node of the branch was marked to be calculated and checked by InvalidateBranch, and none was
    // calculated, checked or added since: invalidating the branch again changes nothing.
    bool FBranchPending = false;
    // In the settings' set of changed nodes (kept by TGlobalSettings at every entry and exit).
    bool FInSettingsChangedSet = false;
    bool FOwnsSettings = false;
    // The settings' ChangeSetEpoch when RegisterChanged (or a registration below this node) last put this
    // node everywhere it belongs.
    uint32_t FRegisteredEpoch = 0;
    // The settings' CheckEpoch when this node's last check ended.
    uint64_t FCheckedEpoch = 0;
    // The reader whose link the last read of this node learned, with the settings' LinkEpoch and the kind of
    // pass then (twice the count, plus one in a calculation): the same reader again learns nothing new.
    TFormNode* FLearnedReader = nullptr;
    uint64_t FLearnedMark = 0;
    // RegisterChanged without counting a change a check can see (a message that may be there already).
    void RegisterInChangeSets();

protected:
    // What the engine reads on every node it runs or reads comes first, together (states, locks, the
    // settings, the parent and the link lists): a calculation touches few cache lines per node.
    TFormulDataStates FStates;
    bool FInSetToCalculateCall = false;
    bool FShortLock = false;
    bool FAddErrorValueNotEqual = false;
    bool FAddErrorBadFormat = false;
    bool FAddErrorOutOfRange = false;
    bool FSysObject = false;
    bool FHasRegisterChanges = false;
    bool FSynchronization = false;
    bool FSynchronized = true;
    bool FValueNotEqualMessageEnabled = true;
    bool FAddErrorSumatorBadFormat = false;
    bool FAddErrorSumatorItemOutOfRange = false;
    bool FAddErrorSumatorSumOutOfRange = false;
    // A node of the data-transfer view made inside the model: the node XML neither writes nor expects it.
    bool FOutsideNodeXml = false;
    TGlobalSettings* FGlobalSettings = nullptr;
    TFormNode* FParent = nullptr;
    TCalcLinks FParamForCalcProviders, FParamForCheckProviders, FParamForCalcClients, FParamForCheckClients;
    // The links of rules that write or report on other nodes. Most nodes have none of them, so the four lists
    // live in a record made with the first one (null: all four empty).
    struct TWriteLinks {
        TCalcLinks ValueProviders, CheckProviders, ValueClients, CheckClients;
    };
    std::unique_ptr<TWriteLinks> FWriteLinks;
    static const TWriteLinks NoWriteLinks;
    const TWriteLinks& WriteLinks() const { return FWriteLinks ? *FWriteLinks : NoWriteLinks; }
    TWriteLinks& OwnWriteLinks() {
        if (!FWriteLinks) FWriteLinks = std::make_unique<TWriteLinks>();
        return *FWriteLinks;
    }
    // Also read or cleared by every check or store.
    std::unique_ptr<TErrors> FErrors;
    // What few nodes hold, made on first use: a pass walks many nodes, so a node stays small.
    struct TRareData {
        // The text the user typed (null when none).
        QString ImputValue;
        QString LoadedImputValue;
        QString LoadedTextValue;
        int LastError = 0;
        QString LastErrorMessage;
        TNotifyChangeEvent OnChange;
        QUuid ObjGuid;
        std::shared_ptr<TFormNodeHandleCell> HandleCell;
        // The nodes registered as changed at this node (HasRegisterChanges).
        std::unique_ptr<TNodeList> UpdatedObjectSet;
        // A box's handler, shown text, note and message of its own (TPoleFormularza).
        std::function<void(TPoleFormularza*)> OnSetValue;
        QString VisibleValue;
        QString Note;
        std::function<TError*(TPoleFormularza*)> CustomValueNotEqualMessage;
        // A box's sum (TPoleFormularza::Sumator), made on first use: most boxes never get rows.
        std::unique_ptr<TSumator> Sumator;
        // Out of line: the sum's class is complete only there.
        TRareData();
        ~TRareData();
    };
    TRareData& Rare() const {
        if (!FRare) FRare = std::make_unique<TRareData>();
        return *FRare;
    }
    mutable std::unique_ptr<TRareData> FRare;
    int FID = 0;
    // A box's own marks (TPoleFormularza), kept beside the node's hot state because every store reads them:
    // a box calculated in a pass touches one cache line fewer.
    TEnumLastUpdateBy FLastUpdateBy = lubUndefined;
    bool FIsInitialValue = false;
    bool FIsExcludeValue = false;
    bool FIsResultField = false;
    bool FUpdatedByAssistant = false;
    bool FLockClearImputValue = false;
    bool FSumatorHasRows = false; // kept by the sum: the box's sum has rows (so it exists)
    bool FLoadedImputAssigned = false;
    bool FLoadedVarAssigned = false;
    bool FLoadedEmptyAssigned = false;
    bool FLoadedEmpty = false;
    bool FLoadedTextVarAssigned = false;
    bool FSynchronizationDecided = false; // a box's switch was set once (its first calculation on a form)
    QString FCaption;
    std::unique_ptr<std::vector<TFormNode*>> FChilds;
    // The ancestors found by the context look-ups, made when one is first asked.
    struct TLookups {
        TCustomZestawFormularzy* CustomZestawFormularzy = nullptr;
        // The context form as found in one shape of the tree (ancestors never change, their classes are
        // final once the shape changed after their construction).
        TFormularz* ContextForm = nullptr;
        uint64_t ContextFormGeneration = ~uint64_t(0);
        TFormulKogoData* FormulKogoData = nullptr;
        bool FormulKogoDataLooked = false;
        // A form of the year's own kind, kept by the year's look-up.
        TFormNode* Formul = nullptr;
    };
    TLookups& Lookups() const {
        if (!FLookups) FLookups = std::make_unique<TLookups>();
        return *FLookups;
    }
    mutable std::unique_ptr<TLookups> FLookups;
    // The text the user typed, kept only when there is one (a null text needs no record).
    void ClearImputValue() {
        if (FRare) FRare->ImputValue.clear();
    }
    void AssignImputValue(const QString& v) {
        if (FRare || !v.isNull()) Rare().ImputValue = v;
    }
    // The calculation takes the box over: a text typed that could not be read goes with its finding, or an
    // equal value calculated would leave it behind, to be read back as typed.
    void DropUnreadText() {
        if ((FAddErrorBadFormat || FAddErrorOutOfRange) && !FLockClearImputValue) ClearImputValue();
    }
    // The marks of a text that could not be read (or out of range) go, and the box is checked again: a value
    // written after it that equals the one held changes nothing else, and would leave the finding shown.
    void ClearUnreadMarks(bool pBadFormat = true, bool pOutOfRange = true);
    bool ImputValueEmpty() const { return !FRare || FRare->ImputValue.isEmpty(); }
    // The file being read gave the node a value of its own (or its emptiness).
    bool HoldsLoadedValue() const {
        return FLoadedVarAssigned || FLoadedEmptyAssigned || FLoadedTextVarAssigned;
    }
    bool ImputValueNull() const { return !FRare || FRare->ImputValue.isNull(); }

private:
    friend class TGlobalSettings;
    friend class TSumator;
    void InitNode(const QString& ACaption, bool AEnabled);
    // Sets a lock bit, keeping the settings' list of locked nodes.
    void SetLockState(TFormulDataState pLock, bool v);
    void ReleaseLinks();
    void ClearWeakHandle();
    // A node of the branch lost its pending marks (or a node joined it): the branch and its ancestors are no
    // longer known to be pending whole.
    void BranchPendingLost();
};

// The one test of "the box holds a value" (filled; a yes/no box ticked), false for a missing box.
inline bool NiePuste(TFormNode* p) {
    return p && !p->GetEmpty();
}

// dynamic_cast<T*> of a node, answered from the node's kind bits where they decide it and otherwise
// remembered per dynamic class: nodes have no virtual bases and one TFormNode base, so the answer (T's base
// at a fixed offset, or none) depends on the node's class alone, and each class pays the real cast once per
// slot of a small table (a word per entry, so threads always read whole entries).
namespace node_cast_detail {
struct TCastCache {
    static constexpr int Bits = 8;
    std::atomic<uint64_t> Entries[1 << Bits] = {};
};
// Offset of T's base in the entry's low 16 bits (biased; 0 = the class has no T base), the class record's
// address above them.
inline uint64_t CastEntry(const std::type_info* pType, const void* pNode, const void* pResult) {
    const uint64_t key = reinterpret_cast<uintptr_t>(pType) << 16;
    if (!pResult) return key;
    const intptr_t offset = static_cast<const char*>(pResult) - static_cast<const char*>(pNode);
    if (offset <= -0x7FFF || offset > 0x7FFF) return 0; // not remembered
    return key | static_cast<uint64_t>(offset + 0x8000);
}
} // namespace node_cast_detail

template <class T, class S> T* NodeCast(S* pNode) {
    static_assert(std::is_base_of_v<TFormNode, std::remove_cv_t<S>>, "a node pointer");
    static_assert(std::is_const_v<T> || !std::is_const_v<S>, "casts away const");
    using U = std::remove_cv_t<T>;
    if (!pNode) return nullptr;
    const TFormNode* node = pNode;
    constexpr uint8_t kind = TFormNode::NodeKindOf<U>();
    if constexpr (kind != 0) {
        if (!node->HasNodeKind(kind)) return nullptr;
        if constexpr (TFormNode::NodeKindExact<U>()) return static_cast<T*>(const_cast<TFormNode*>(node));
    }
    using node_cast_detail::TCastCache;
    static TCastCache cache;
    const std::type_info* type = &typeid(*node);
    const uintptr_t address = reinterpret_cast<uintptr_t>(type);
    std::atomic<uint64_t>& entry =
        cache.Entries[(address >> 3) * 0x9E3779B97F4A7C15ull >> (64 - TCastCache::Bits)];
    const uint64_t e = entry.load(std::memory_order_relaxed);
    if ((e >> 16) == (address & 0xFFFFFFFFFFFFull)) {
        const uint64_t offset = e & 0xFFFF;
        if (!offset) return nullptr;
        const char* base = reinterpret_cast<const char*>(node) + (static_cast<intptr_t>(offset) - 0x8000);
        return const_cast<T*>(reinterpret_cast<const U*>(base));
    }
    U* result = dynamic_cast<U*>(const_cast<TFormNode*>(node));
    if (const uint64_t fresh = node_cast_detail::CastEntry(type, node, result))
        entry.store(fresh, std::memory_order_relaxed);
    return result;
}
