/*
 * Declares the node tree that holds the assistant's answers and keeps them in step with the form
 * boxes. NewAsyNode builds a node in two stages, so that steps needing the finished class run
 * after its constructor; from then on a reference count and the AutoFree flag decide its life. A
 * parent keeps raw pointers to its children, and the links back up carry change notices to the
 * root, which also holds the shared state of the engine: ids, JSON switches, the deferred field
 * and the form set. Fields store variants, where an invalid variant means no value, and pass
 * between box, caller and JSON. Collections keep a typed list of items beside the general child
 * list.
 */
#pragma once
// The assistant's answer tree: counted nodes owned by their parents (freed by setting AutoFree), change
// notification up to the root (which may veto), typed answer fields bound to boxes of the forms, and the
// topic collections.

#include "assistant/engine/asy_json.h"
#include "assistant/engine/holder_tree.h"
#include "base/currency.h"
#include "calc/framework/calc_types.h"
#include "calc/y2022/formset/form_set.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/year/data_transfer_set.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TPoleFormularza;
class TError;
class TSysNode;
class TAsyNode;
class TAsyField;
class TRootNode;
class TUserMessages;
class THZestaw;

// A node starts in osConstruction, turns active once AfterConstruction has run and ends in
// osDestruction. Code that can be reached from a constructor or from teardown can test State() to
// tell a half-built or half-dismantled node from a working one.
enum TEnumObjectState : uint8_t { osConstruction, osActive, osDestruction };
// Weights of the assistant's messages (a namespace of their own: the data-transfer weights share the names).
namespace uAsyWeight {
// The values run from 0 to 3 in rising order of gravity, so two weights can be compared directly;
// keep that order when adding one.
enum TAsyErrorWeight : uint8_t { err_Info, err_Low, err_Mid, err_High };
}
using TAsyErrorWeight = uAsyWeight::TAsyErrorWeight;
// Each concrete field class below hands its own kind to the TAsyField constructor, and there is no
// setter for it, so callers can choose an interface or a conversion by this value.
enum TEnumFieldType : uint8_t {
    ftUndefined,
    ftText,
    ftFloat,
    ftInteger,
    ftDate,
    ftBoolean,
    ftEnumeration,
    ftCurrency
};

// ---------------------------------------------------------------- interfaces

class ISysNode : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{8BFDE96B-E9F8-4570-89AA-CBD3D566D8B7}");
    virtual int GetChildCount() = 0;
    virtual TIntfPtr<ISysNode> GetChild(int Index) = 0;
    virtual TIntfPtr<ISysNode> GetParent() = 0;
    virtual bool DeepEmpty() = 0;
    virtual bool DeepNull() = 0;
    virtual void DeepClear() = 0;

protected:
    // Protected and not virtual: a holder of an interface pointer cannot delete the object through
    // it and has to give up its reference instead. The other interfaces repeat this for the same
    // reason.
    ~ISysNode() = default;
};

// The inheritance is virtual here and in the interfaces below because a class such as TUserMessage
// reaches ISysNode twice, through TSysNode and through its own interface. Without it there would
// be two ISysNode parts, and the methods implemented in TSysNode would not serve the second one.
class IUserMessage : public virtual ISysNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CA069946-8C2A-4089-8F38-1957DC3B0296}");
    virtual QString GetText() = 0;
    virtual TAsyErrorWeight GetWeight() = 0;

protected:
    ~IUserMessage() = default;
};

class IUserMessagesCol : public virtual ISysNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{0800DE92-E6A0-4712-910F-3DD624661C90}");
    virtual int GetItemCount() = 0;
    virtual TIntfPtr<IUserMessage> GetItem(int Index) = 0;

protected:
    ~IUserMessagesCol() = default;
};

class IAsyNode : public virtual ISysNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{4769A04E-DA99-4C3B-8805-440DAEFB7CAC}");
    virtual TIntfPtr<IUserMessagesCol> GetUserMessages() = 0;
    virtual void Delete() = 0;
    virtual QString GetJSONTag() = 0;
    virtual void SetJSONTag(const QString& Value) = 0;
    virtual QString GetAsJSON() = 0;
    virtual void SetAsJSON(const QString& Value) = 0;

protected:
    ~IAsyNode() = default;
};

class IAsyCollection : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{76687759-163D-46D0-831D-21026B89FFAB}");
    virtual int GetItemCount() = 0;
    virtual TIntfPtr<IAsyNode> GetItem(int Index) = 0;
    virtual void DeleteItem(IAsyNode* Item) = 0;
    virtual void DeleteAt(int Index) = 0;
    virtual TIntfPtr<IAsyNode> AddNew() = 0;
    virtual void Clear() = 0;

protected:
    ~IAsyCollection() = default;
};

class IAsyField : public virtual IAsyNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{B030ACAC-3331-4BF7-9FF4-FBED3B9117A1}");
    virtual TEnumFieldType GetFieldType() = 0;
    virtual void SetLocked(bool Value) = 0;
    virtual bool GetLocked() = 0;
    virtual QVariant GetAsVariant() = 0;
    virtual void SetAsVariant(const QVariant& Value) = 0;
    virtual QString GetInputValue() = 0;
    virtual void SetInputValue(const QString& Value) = 0;
    virtual bool GetEmpty() = 0;
    virtual bool GetIsNull() = 0;
    virtual bool GetEnabled() = 0;
    virtual bool GetReadOnly() = 0;
    virtual bool GetIsResult() = 0;
    virtual bool GetSumatorEnabled() = 0;
    virtual QString GetSumator() = 0;
    virtual void SetSumator(const QString& Value) = 0;
    virtual QString GetNote() = 0;
    virtual void SetNote(const QString& Value) = 0;
    virtual void Clear() = 0;

protected:
    ~IAsyField() = default;
};

class IAsyText : public virtual IAsyField {
public:
    static inline const QUuid IID = QUuid::fromString(u"{E9254F63-47F0-459F-BE80-35612091ED28}");

protected:
    ~IAsyText() = default;
};
class IAsyInteger : public virtual IAsyField {
public:
    static inline const QUuid IID = QUuid::fromString(u"{816F1402-3D34-480A-9F03-45C6294C3E58}");

protected:
    ~IAsyInteger() = default;
};
class IAsyDate : public virtual IAsyField {
public:
    static inline const QUuid IID = QUuid::fromString(u"{A1A3CD1F-6AA0-416F-8F40-68901069A9D3}");

protected:
    ~IAsyDate() = default;
};
class IAsyFloat : public virtual IAsyField {
public:
    static inline const QUuid IID = QUuid::fromString(u"{3996A4F2-D701-4881-A583-091B12014727}");
    virtual QString OutputFormat() = 0;
    virtual double Digit() = 0;

protected:
    ~IAsyFloat() = default;
};
class IAsyCurrency : public virtual IAsyFloat {
public:
    static inline const QUuid IID = QUuid::fromString(u"{CDC605EE-92D7-42A4-84DD-00169A243887}");

protected:
    ~IAsyCurrency() = default;
};
class IAsyBoolean : public virtual IAsyField {
public:
    static inline const QUuid IID = QUuid::fromString(u"{195AC6BC-0CD5-4BFB-93EB-ACCBC2AD9EA2}");
    virtual bool GetValue() = 0;
    virtual void SetValue(bool Value) = 0;

protected:
    ~IAsyBoolean() = default;
};

// ---------------------------------------------------------------- node classes

// Makes a node: constructor, then the steps that need the most derived class (InitNode, id), then active.
template <class T, class... A> T* NewAsyNode(A&&... args) {
    T* p = new T(std::forward<A>(args)...);
    // Has to follow the constructor: a virtual call made inside a constructor stops at the class
    // being built, so InitNode of the derived class would not be reached. A node made with a plain
    // new misses this step and keeps both its construction state and its extra reference.
    p->AfterConstruction();
    return p;
}

class TSysInterfaced : public virtual IInterface {
public:
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override;
    int _Release() override;
    virtual void SetAutoFree(bool Value);
    bool AutoFree() const { return FAutoFree; }
    int RefCount() const { return FRefCount.load(); }
    TEnumObjectState State() const { return FState; }
    // Finishes construction: drops the construction reference (never frees).
    virtual void AfterConstruction();

protected:
    explicit TSysInterfaced(bool AAutoFree);
    // Protected, so outside code cannot delete a node directly and skip Destroy, which has to run
    // while the derived class is still whole.
    virtual ~TSysInterfaced() = default;
    // The object answers for these interfaces (IInterface always).
    virtual void* QueryIntf(const QUuid& IID);
    // Teardown that needs the virtual table (children, parent list), then delete.
    virtual void Destroy();

    TEnumObjectState FState = osConstruction;
    // Starts at 1, not 0, so that an interface pointer taken and dropped during construction goes
    // 1, 2, 1 and does not reach zero on a half-built object. AfterConstruction takes this first
    // reference away.
    std::atomic<int> FRefCount{1};
    // While false, the parent owns the node and an outside reference count of zero is a normal
    // resting state, not a reason to free it.
    bool FAutoFree = false;
};

class TSysNode : public TSysInterfaced, public virtual ISysNode {
public:
    int GetChildCount() override { return static_cast<int>(FChilds.size()); }
    TIntfPtr<ISysNode> GetChild(int Index) override;
    TIntfPtr<ISysNode> GetParent() override;
    bool DeepEmpty() override;
    bool DeepNull() override;
    void DeepClear() override;
    virtual bool DeepNullNotResultFields();

    // Hook for setup that needs the most derived class, such as creating child nodes; it does
    // nothing at this level.
    virtual void InitNode() {}
    virtual void RemoveChild(TSysNode* Node);
    // Accept is passed by reference, so a refusal set anywhere on the way up is seen by the node
    // that raised the change, which can then put its old state back. An override has to leave an
    // existing refusal in place.
    virtual void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept);
    virtual void SetChangeNotificationProcessing(bool Value) { FChangeNotificationProcessing = Value; }
    bool ChangeNotificationProcessing() const { return FChangeNotificationProcessing; }
    virtual void SetJSONValue(const QString& Value) {}
    // The node as an engine node or as the engine root, without a cast search (the answer walks ask it of
    // every child on every change).
    virtual TAsyNode* AsAsyNode() { return nullptr; }
    virtual TRootNode* AsRootNode() { return nullptr; }

    // A plain pointer that does not count as a reference; it is null for a node without a parent,
    // such as the root.
    TSysNode* Parent() const { return FParent; }
    // Gives the live list, not a copy. Adding or removing a child during a loop over it
    // invalidates the iterators, so take a copy first or walk by index from the end.
    const std::vector<TSysNode*>& Childs() const { return FChilds; }
    int ChildCount() const { return static_cast<int>(FChilds.size()); }
    template <class T> T* FindParentOfClass() const {
        // The search begins at the parent, so a node is not its own answer, and the nearest match
        // wins. For a field inside a TKogoNode inside a collection, asking for TAsyCollection
        // steps over the TKogoNode and returns the collection, while asking for TSubNode already
        // stops at the TKogoNode. With no match the result is null.
        for (TSysNode* n = FParent; n; n = n->FParent)
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }
    void AfterConstruction() override;

protected:
    TSysNode(TSysNode* AParent, bool AAutoFree);
    void* QueryIntf(const QUuid& IID) override;
    void Destroy() override;

    TSysNode* FParent = nullptr;
    std::vector<TSysNode*> FChilds;
    bool FChangeNotificationProcessing = false;

private:
    friend class TSysInterfaced;
    friend class TUserMessages;
};

class TUserMessage : public TSysNode, public virtual IUserMessage {
public:
    // Passes false for AutoFree: the message belongs to its parent and lives without outside
    // references. Text and weight have no setters, so a changed message means a new node.
    TUserMessage(TSysNode* AParent, const QString& AText, TAsyErrorWeight AWeight)
        : TSysNode(AParent, false), FText(AText), FWeight(AWeight) {}
    QString GetText() override { return FText; }
    TAsyErrorWeight GetWeight() override { return FWeight; }

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    QString FText;
    TAsyErrorWeight FWeight;
};

class TUserMessages : public TSysNode, public virtual IUserMessagesCol {
public:
    explicit TUserMessages(TSysNode* AParent) : TSysNode(AParent, false) {}
    int GetItemCount() override { return ChildCount(); }
    TIntfPtr<IUserMessage> GetItem(int Index) override;
    // The cast is unchecked and relies on this node having only TUserMessage children, so do not
    // attach other nodes here. An index out of range throws from at().
    TUserMessage* Item(int Index) const { return static_cast<TUserMessage*>(FChilds.at(Index)); }
    void Add(const QString& Text, TAsyErrorWeight Weight);
    bool HasText(const QString& Text) const;
    void ClearAll();

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TAsyNode : public TSysNode, public virtual IAsyNode {
public:
    TAsyNode* AsAsyNode() override { return this; }
    TIntfPtr<IUserMessagesCol> GetUserMessages() override;
    // Deletion goes through the AutoFree flag and not through a direct delete, so the counting
    // rules stay in charge. Treat raw pointers to the node as invalid after this call.
    void Delete() override { SetAutoFree(true); }
    QString GetJSONTag() override { return FJSONTag; }
    void SetJSONTag(const QString& Value) override { FJSONTag = Value; }
    QString GetAsJSON() override;
    void SetAsJSON(const QString& Value) override;

    void InitNode() override;
    // The node's JSON (none: the node writes nothing).
    virtual std::optional<TAsyJSONValue> BuildJSON();
    virtual void AddChildsToJSON(TAsyJSONValue& Target);
    virtual TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind);
    virtual TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value);
    // By itself this only marks the node as initialized. TAsyField adds an overload that takes a
    // box, and since an overload hides the inherited name, it brings this one back with a using
    // declaration; a class that adds another overload needs the same.
    virtual void Update() { FInitialized = true; }
    virtual void ClearForms();
    virtual void UpdateForms();
    virtual void ClearUserMessages();
    virtual void CheckErrors();

    TRootNode* GetAsystent() const;
    THZestaw* GetHolder() const;
    void SetInitialized(bool Value);
    bool Initialized() const { return FInitialized; }
    QString TextId() const { return FTextId; }
    TUserMessages* UserMessages() const { return FUserMessages; }
    static void AssignItemJSON(IAsyNode* Item, const QString& Text) {
        // A null item is skipped silently. This matters because a collection that makes no items
        // of its own has nothing to hand back from AddNew.
        if (Item) Item->SetAsJSON(Text);
    }

protected:
    TAsyNode(TSysNode* AParent, bool AAutoFree, const QString& ATextId, const QString& AJSONTag);
    void* QueryIntf(const QUuid& IID) override;
    // Messages of the node in the field's shape (details mode only).
    void AddMessagesToJSON(TAsyJSONValue& Target);

    bool FInitialized = false;
    // Null until it is assigned, so test it before use in code that may run early in construction.
    TUserMessages* FUserMessages = nullptr;
    QString FTextId;
    QString FJSONTag;
};

// The state of the engine root the nodes consult; the root class is uAstSystem::TAsystent.
class TRootNode : public TAsyNode {
public:
    TRootNode* AsRootNode() override { return this; }
    // Increments before returning, so the first id is 1, then 2, and 0 stays free to mean "no id
    // yet", which is the starting value of TSubNode::FId. Ids of removed nodes are not handed out
    // again until the 32-bit counter wraps.
    uint32_t GetNextFreeId() { return ++FIdCounter; }
    bool Reconstruction() const { return FReconstruction; }
    bool InNodeUpdating() const { return FInNodesUpdating; }
    bool LockUpdateForms() const { return FLockUpdateForms; }
    TAsyNode* GetModifiedField() const { return FModifiedField; }
    void SetModifiedField(TAsyNode* Value) { FModifiedField = Value; }
    bool JSONOutputDetails() const { return FJSONOutputDetails; }
    bool JSONOutputEmptyFields() const { return FJSONOutputEmptyFields; }
    bool JSONOutputResultFieldsOnly() const { return FJSONOutputResultFieldsOnly; }
    bool JSONGeneratingDocumentation() const { return FJSONGeneratingDocumentation; }
    void SetJSONGeneratingDocumentation(bool Value) { FJSONGeneratingDocumentation = Value; }
    bool JSONShortLockEnabled() const { return FJSONShortLockEnabled; }
    // A field asked to be applied last ("shortlock").
    void DeferShortLock(TAsyField* Field, const QString& Text) {
        // There is a single slot. If field A is deferred and then field B, only B and its text
        // remain to be applied.
        FJSONShortLockAsyField = Field;
        FJSONShortLockData = Text;
    }
    void ForgetShortLockField(TAsyField* Field) {
        // Compares first, so that a field going away does not cancel the deferral of another one.
        // Only the pointer is cleared and the text stays, so the pointer alone tells whether
        // something is waiting.
        if (FJSONShortLockAsyField == Field) FJSONShortLockAsyField = nullptr;
    }
    // The root keeps ownership; the pointer is valid only as long as the root holds this form set,
    // and it is null before one is assigned.
    THZestaw* Holder() const { return FHolder.get(); }
    // Converts error texts with box references into box numbers (the bound set's rule).
    virtual QString ConvertErrorText(const QString& Text) { return Text; }

protected:
    TRootNode();
    // Declared here and defined elsewhere because THZestaw is only forward-declared in this
    // header, and unique_ptr needs the complete type to delete it. An inline or defaulted
    // destructor here would not compile for includers that lack the full class.
    ~TRootNode() override;

    uint32_t FIdCounter = 0;
    bool FInNodesUpdating = false;
    bool FReconstruction = false;
    bool FLockUpdateForms = false;
    // A raw pointer that does not keep the field alive, as is the deferred field below. Both have
    // to be cleared before the field they point to is freed.
    TAsyNode* FModifiedField = nullptr;
    bool FJSONOutputDetails = false;
    bool FJSONOutputEmptyFields = false;
    bool FJSONOutputResultFieldsOnly = false;
    bool FJSONGeneratingDocumentation = false;
    bool FJSONShortLockEnabled = false;
    TAsyField* FJSONShortLockAsyField = nullptr;
    QString FJSONShortLockData;
    std::unique_ptr<THZestaw> FHolder;
};

class TSubNode : public TAsyNode {
public:
    TSubNode(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag);
    uint32_t Id() const { return FId; }
    virtual void AktualizujDaneFormularzy(bool Clear);
    // The id is given at this stage and not in the constructor, so code in a derived constructor
    // still sees 0 from Id().
    void AfterConstruction() override;

    uint8_t OutputDialogResultMantis0006357[3] = {0, 0, 0};

protected:
    uint32_t FId = 0;
};

class TKogoNode : public TSubNode {
public:
    TKogoNode(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag, TKogoDane AKogo)
        : TSubNode(AParent, ATextId, AJSONTag), FKogo(AKogo) {}
    TKogoDane Kogo() const { return FKogo; }
    // A plain store that sends no change notice. It does alter what GetItemByKogo finds in the
    // owning collection, so callers have to raise any notice themselves.
    void SetKogo(TKogoDane Value) { FKogo = Value; }
    // The person key first, then the fields.
    void AddChildsToJSON(TAsyJSONValue& Target) override;

protected:
    TKogoDane FKogo = kdUndef;
};

// ---------------------------------------------------------------- collections

class TAsyCollection : public TSubNode, public virtual IAsyCollection {
public:
    TAsyCollection(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TSubNode(AParent, ATextId, AJSONTag) {}
    // Counts FItems and not FChilds. The two lists are separate, so an index valid for GetItem
    // should not be used with GetChild.
    int GetItemCount() override { return static_cast<int>(FItems.size()); }
    TIntfPtr<IAsyNode> GetItem(int Index) override;
    void DeleteItem(IAsyNode* Item) override;
    void DeleteAt(int Index) override;
    // Depends on CreateItem, which returns null unless the collection's class overrides it, so the
    // result has to be checked.
    TIntfPtr<IAsyNode> AddNew() override;
    void Clear() override;

    virtual int GetItemMax() { return -1; }
    // Makes an item of the collection's class (none: no AddNew).
    virtual TSubNode* CreateItem(const QString& TextId) { return nullptr; }
    // Empty hook for collections that keep something derived from their items.
    virtual void ItemsChanged() {}
    virtual void AddItemFromJSON(const QJsonValue& Element) {}

    // Overridden because an item is listed twice, in FChilds and in FItems. Both entries must go
    // together, or FItems would keep a pointer to a freed node.
    void RemoveChild(TSysNode* Node) override;
    std::optional<TAsyJSONValue> BuildJSON() override;
    void SetAsJSON(const QString& Value) override;
    TSubNode* Item(int Index) const { return FItems.at(Index); }
    const std::vector<TSubNode*>& Items() const { return FItems; }
    // The first item of the person.
    TSubNode* GetItemByKogo(TKogoDane Kogo) const;

protected:
    void* QueryIntf(const QUuid& IID) override;
    // Adds a person's item made by pMake with notification; none when vetoed (the item is removed).
    TSubNode* AddNotified(const std::function<TSubNode*()>& pMake);

    // Raw pointers to nodes that the child list also holds; this list gives the order and the
    // exact type of the items but owns nothing.
    std::vector<TSubNode*> FItems;
};

// ---------------------------------------------------------------- fields

class TAsySumator {
public:
    // One component of an amount built up from parts. Value stays as text, so an entry that cannot
    // be read as a number can still be stored and shown; the trouble appears only in Sum(), which
    // then gives no result.
    struct TSumatorItem {
        QString Value;
        QString Description;
        bool Calculated = false;
        int ObjectId = 0;
    };
    QString GetValue() const;
    // Raises ERycoError on a malformed text.
    void SetValue(const QString& Text);
    // The sum as a currency variant; none when empty, unreadable or overflowing.
    QVariant Sum() const;
    bool HasNotCalculated() const;
    bool AllCalculated() const;
    bool IsEmpty() const { return FItems.empty(); }
    void Clear() { FItems.clear(); }
    // Refers to the internal list; SetValue and Clear change it, so do not keep the reference
    // across them.
    const std::vector<TSumatorItem>& Items() const { return FItems; }

private:
    std::vector<TSumatorItem> FItems;
};

using TAsyFieldNotify = std::function<void(TAsyField*)>;

class TAsyField : public TSubNode, public virtual IAsyField {
public:
    TEnumFieldType GetFieldType() override { return FFieldType; }
    void SetLocked(bool Value) override;
    // The lock has three states. An invalid FLocked means nobody decided: GetLocked gives false
    // and LockedUnasigned gives true. A stored false gives false for both, and a stored true gives
    // true and false. Callers that need to tell "not locked" from "not decided" have to ask both.
    bool GetLocked() override { return FLocked.isValid() && FLocked.toBool(); }
    QVariant GetAsVariant() override;
    void SetAsVariant(const QVariant& Value) override;
    // The text as entered, kept apart from FValue, so it can differ from the text form of the
    // stored value.
    QString GetInputValue() override { return FInputString; }
    void SetInputValue(const QString& Value) override;
    // Emptiness is about presence, not amount: a stored 0 or false is a valid variant and
    // therefore not empty, though its type may still call it null. A field without a value but
    // with sum components is not empty either.
    bool GetEmpty() override { return !FValue.isValid() && GetSumator().isEmpty(); }
    bool GetIsNull() override = 0;
    bool GetEnabled() override { return FEnabled; }
    bool GetReadOnly() override { return FReadOnly; }
    bool GetIsResult() override { return FIsResult; }
    bool GetSumatorEnabled() override { return FSumatorEnabled; }
    QString GetSumator() override { return FSumator.GetValue(); }
    void SetSumator(const QString& Value) override;
    QString GetNote() override { return FNote; }
    // Stored directly without NotifyChange, so a note cannot be vetoed and parents do not hear of
    // it.
    void SetNote(const QString& Value) override { FNote = Value; }
    void Clear() override;

    // These overrides end the recursive walks: a field answers from its own value and does not
    // look at its child nodes.
    bool DeepEmpty() override { return GetEmpty(); }
    bool DeepNull() override { return GetIsNull(); }
    // A result field counts as null whatever it holds. With a result of 500 and an untouched input
    // beside it, both answer true, so calculated figures alone do not make a branch look filled
    // in.
    bool DeepNullNotResultFields() override { return GetIsNull() || FIsResult; }
    void DeepClear() override;
    void ClearForms() override;

    // Filter asked about a box error; every error is accepted unless a derived field overrides
    // this.
    virtual bool AcceptErrorMessage(TError* Error) { return true; }
    // Does nothing for types without a number format; TAsyReal and TAsyCurrency override it.
    virtual void LoadFormat(TPoleFormularza* Box) {}
    virtual void LoadDigits(TPoleFormularza* Box) {}
    virtual void SetEnabled(bool Value) { FEnabled = Value; }
    // Reads the box (the given one, else the bound one) into the field.
    virtual void Update(TPoleFormularza* Box, bool LoadMessages);
    using TAsyNode::Update;
    // Writes the field into the box (the given one becomes the bound one).
    virtual void UpdateField(TPoleFormularza* Box, bool Force, bool LeaveShortLock);
    void LoadErrorMessages(TPoleFormularza* Box);
    bool SumatorHasNoCalculated() const { return FSumator.HasNotCalculated(); }

    bool LockedUnasigned() const { return !FLocked.isValid(); }
    void SetLockedUnasigned(bool Value);
    QVariant PreviousValue() const { return FPreviousValue; }
    QVariant Value() const { return FValue; }
    // Holds one callback; a new one replaces the old, and an empty function removes it. Anything
    // the callback captures has to live as long as the field.
    void SetOnSetEmpty(TAsyFieldNotify Value) { FOnSetEmpty = std::move(Value); }
    void SetIsResult(bool Value) { FIsResult = Value; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // Borrowed from the form and null while the field is unbound. After the forms are rebuilt the
    // field has to be bound again before this is used.
    TPoleFormularza* CalcField() const { return FCalcField; }
    // Binds the box without writing: the next refresh reads it.
    void Bind(TPoleFormularza* Box) { FCalcField = Box; }
    TPoleFormularza* CalcFieldForTest() const { return FCalcFieldForTest; }
    bool ValueLoadedFromCalcs() const { return FValueLoadedFromCalcs; }
    TEnumLastUpdateBy LastUpdateBy() const { return FLastUpdateBy; }

    std::optional<TAsyJSONValue> BuildJSON() override;
    // Handles the keys common to all fields and leaves the typed value to ApplyJSONValue, so a new
    // field type implements that one and not this method.
    void SetAsJSON(const QString& Value) override;
    // Applies a value read from JSON (after "shortlock" and "Value" were taken out).
    virtual void ApplyJSONValue(const QJsonValue& Value) = 0;
    // The JSON of the value (the field is not empty) and of an empty field.
    virtual TAsyJSONValue ValueJSON() = 0;
    virtual TAsyJSONValue EmptyJSON() = 0;

protected:
    TAsyField(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag, TEnumFieldType AType);
    void* QueryIntf(const QUuid& IID) override;
    void Destroy() override;
    // Notifies the change; on a veto restores the state.
    bool NotifyChange();
    void MarkModified();
    // Writes the value into the box by the box's class.
    void WriteValueToBox(TPoleFormularza* Box);

    TEnumFieldType FFieldType;
    // An invalid variant means no value. Assigning to it directly bypasses the notice and the
    // veto, so ordinary changes should go through the setters.
    QVariant FValue;
    QVariant FPreviousValue;
    QVariant FLocked;
    QString FInputString;
    QVariant FInputVariant;
    bool FEnabled = true;
    bool FReadOnly = false;
    bool FIsResult = false;
    TEnumLastUpdateBy FLastUpdateBy = lubUndefined;
    bool FValueLoadedFromCalcs = false;
    bool FSumatorEnabled = false;
    TAsySumator FSumator;
    QString FNote;
    TAsyFieldNotify FOnSetEmpty;
    TPoleFormularza* FCalcField = nullptr;
    TPoleFormularza* FCalcFieldForTest = nullptr;
};

namespace uAstSystem {
class TAsyText : public TAsyField, public virtual IAsyText {
public:
    TAsyText(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyField(AParent, ATextId, AJSONTag, ftText) {}
    bool GetIsNull() override;
    void ApplyJSONValue(const QJsonValue& Value) override;
    TAsyJSONValue ValueJSON() override;
    TAsyJSONValue EmptyJSON() override { return TAsyJSONValue::String(QString()); }

protected:
    void* QueryIntf(const QUuid& IID) override;
};
} // namespace uAstSystem

class TAsyReal : public TAsyField {
public:
    QString OutputFormatText() const { return FOutputFormat; }
    bool GetIsNull() override;
    void LoadFormat(TPoleFormularza* Box) override;
    // The number is given as text, so it reaches the JSON without passing through a double.
    TAsyJSONValue EmptyJSON() override { return TAsyJSONValue::Number(QStringLiteral("0")); }

protected:
    using TAsyField::TAsyField;
    // In this notation 0 is a digit that is always written and # one written only when needed, so
    // 12.5 appears without padding zeros. The pattern applies until LoadFormat replaces it.
    QString FOutputFormat = QStringLiteral("0.##############");
};

class TAsyFloat : public TAsyReal, public virtual IAsyFloat {
public:
    TAsyFloat(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyReal(AParent, ATextId, AJSONTag, ftFloat) {}
    QString OutputFormat() override { return FOutputFormat; }
    double Digit() override { return 0.0; }
    void ApplyJSONValue(const QJsonValue& Value) override;
    TAsyJSONValue ValueJSON() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Derives from TAsyReal and not from TAsyFloat, while its interface extends IAsyFloat. A cast to
// the class TAsyFloat therefore fails for a currency field, but one to IAsyFloat succeeds.
class TAsyCurrency : public TAsyReal, public virtual IAsyCurrency {
public:
    TAsyCurrency(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag);
    QString OutputFormat() override { return FOutputFormat; }
    double Digit() override { return 0.0; }
    void LoadFormat(TPoleFormularza* Box) override;
    void ApplyJSONValue(const QJsonValue& Value) override;
    TAsyJSONValue ValueJSON() override;
    // The amount of the value (a currency or an amount text); none when it has none.
    std::optional<Currency> Amount();

protected:
    void* QueryIntf(const QUuid& IID) override;
    QString FAssignedOutputFormat;
};

class TAsyInteger : public TAsyField, public virtual IAsyInteger {
public:
    TAsyInteger(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyField(AParent, ATextId, AJSONTag, ftInteger) {}
    bool GetIsNull() override;
    void ApplyJSONValue(const QJsonValue& Value) override;
    TAsyJSONValue ValueJSON() override;
    TAsyJSONValue EmptyJSON() override { return TAsyJSONValue::Number(QStringLiteral("0")); }

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TAsyDate : public TAsyField, public virtual IAsyDate {
public:
    TAsyDate(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyField(AParent, ATextId, AJSONTag, ftDate) {}
    bool GetIsNull() override;
    void ApplyJSONValue(const QJsonValue& Value) override;
    TAsyJSONValue ValueJSON() override;
    // Day zero of OLE-style dates, 30 December 1899, written month first. An empty date field thus
    // yields a date text and not a blank string, unlike a text field.
    TAsyJSONValue EmptyJSON() override { return TAsyJSONValue::String(QStringLiteral("12.30.1899")); }

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TAsyBoolean : public TAsyField, public virtual IAsyBoolean {
public:
    TAsyBoolean(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyField(AParent, ATextId, AJSONTag, ftBoolean) {}
    bool GetIsNull() override;
    // An invalid variant converts to false, so an unanswered question and a "no" look the same
    // here; use GetEmpty to tell them apart.
    bool GetValue() override { return GetAsVariant().toBool(); }
    // Goes through SetAsVariant, so a boolean set here follows the same path as a value set
    // through the general interface.
    void SetValue(bool Value) override { SetAsVariant(Value); }
    void ApplyJSONValue(const QJsonValue& Value) override;
    TAsyJSONValue ValueJSON() override { return TAsyJSONValue::Bool(GetValue()); }
    TAsyJSONValue EmptyJSON() override { return TAsyJSONValue::Bool(false); }

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Weight of a box error as the assistant shows it.
TAsyErrorWeight AsyWeightOf(uint8_t pErrorWeight);
// Expects a weight on the assistant's own scale; the weight of a box error has to pass through
// AsyWeightOf first.
QString AsyWeightName(TAsyErrorWeight pWeight);
