#pragma once
// The screen's tree of wrappers over the assistant engine: the controller at the root, one collection
// wrapper per topic, person and side, one item wrapper per engine item (owning its topic frame) and one
// field wrapper per answer. The screen reaches the engine only through these. Every wrapper is made by
// NewAsystentObject, which runs the steps that need the most derived class after the C++ constructor.

#include "app/main_form_base.h"
#include "assistant/engine/engine_nodes.h"
#include "calc/framework/notify_event_list.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TAsystentField;
class TAsystentItem;
class TAsystentCollection;
class TAsystentBaseItem;
namespace uAsystent {
class TAsystent;
}

enum TAsystentClassState { acsIdle, acsCreate, acsDestroy };
enum TAsystentCollectionType {
    actOdliczenia,
    actPrzychodyPolska,
    actPrzychodyZagranica,
    actZaliczki,
    actPodatekZaplaconyZagranica,
    actDaneIdentyfikacyjne
};

namespace uAsystentClasses {
// The input forms a message can point to (the forms tree numbers these kinds its own way).
enum TFormularzWejsciowyType { fwtNull, fwtPIT11_29, fwtPITR, fwtPIT40, fwtPIT8C };
} // namespace uAsystentClasses

// The topics of the assistant's menus; a topic collection reports its row as its MenuID.
// clang-format off
enum TMenuID : int {
    item_Unknown, przych_SP, przych_Emer, przych_EmerZagr, przych_prawa, przych_PIT11_29, przych_PITR,
    przych_PIT11A40A, przych_PIT8C, przych_DG, przych_DzialOsob, przych_Najem, przych_dsprBezKS, przych_DSPRzKS,
    przych_DN, przych_PRiZ, ryczalt_DG, ryczalt_Najem, ryczalt_DSPRbezKS, ryczalt_Zwolnienie, przych_rzeczy,
    przych_nieruchomosciIprawa, przych_kapitaly, przych_walutyWirtualne, przych_inne, przych_DochodyDzieci,
    przych_zagr_SP, przych_zagr_Emer, przych_zagr_prawa, przych_zagr_DG, przych_zagr_DzialOsob, przych_zagr_Najem,
    przych_zagr_DN, przych_zagr_PRiZ, ryczalt_zagr_DG, ryczalt_zagr_Najem, ryczalt_zagr_DSPRbezKS,
    przych_zagr_rzeczy, przych_zagr_nieruchomosciIprawa, przych_zagr_kapitaly, przych_zagr_walutyWirtualne,
    przych_zagr_inne, odlicz_ulgaNaDzieci, odlicz_darowizny, odlicz_rehabilitacja, odlicz_internet,
    odlicz_ulgaAbolicyjna, odlicz_zwrotSwiadczen, odlicz_Termomodernizacja, odlicz_ikze, odlicz_wyszkolenieUczniow,
    odlicz_umowaAktywizacyjna, odlicz_OdDochodu, odlicz_OdPodatku, skladki_ZUS_KRUS, zaliczki_skala,
    zaliczki_pit36L, zaliczki_pit38, zaliczki_PIT39, zaliczki_PIT28
};
// clang-format on

// ---------------------------------------------------------------- what the wrappers ask of their frames

// A topic frame as its item wrapper drives it; the base topic frame implements it. The frame tells its
// item it goes through OnFrameDestroy (set by the item while it owns the frame).
class IAsystentFrame {
public:
    virtual ~IAsystentFrame() = default;
    virtual QWidget* FrameWidget() = 0;
    // Binding registers the frame's controls and takes the item's text form as accepted; none unbinds.
    virtual void SetAsystentItem(TAsystentItem* Value) = 0;
    virtual TAsystentItem* AsystentItem() const = 0;
    virtual bool AcceptCancelContentVisible() const = 0;
    virtual void SetAcceptCancelContentVisible(bool Value) = 0;
    // Compares the item with its accepted state after the frame's own delay.
    virtual void CheckIsModifiedPanel() = 0;
    virtual bool IsControlModified() = 0;
    virtual void SetFocusFirstControl() = 0;
    virtual void ScaleByUserFontSize() {}
    // Scrolls the frame so that its focused control is in sight.
    virtual void SetScreenToControl() {}
    // Accept runs the topic's own checks; Accepted tells whether the last Accept went through.
    virtual void Accept() = 0;
    virtual void Cancel() = 0;
    virtual bool Accepted() const = 0;
    bool FLoopAcceptedAnimation = false;
    std::function<void(IAsystentFrame*)> OnFrameDestroy;
};

// The frame of a collection nested in an item (the base collection frame implements it).
class IAsystentCollectionFrame {
public:
    virtual ~IAsystentCollectionFrame() = default;
    virtual QWidget* FrameWidget() = 0;
    // Where the frames of the collection's items go.
    virtual QWidget* Container() = 0;
    virtual void SetAsystentCollection(TAsystentCollection* Value) = 0;
    virtual void Update() = 0;
    std::function<void(IAsystentCollectionFrame*)> OnFrameDestroy;
};

// The modal window that shows one item's frame (the base form implements it).
class IAsystentBaseForm {
public:
    virtual ~IAsystentBaseForm() = default;
    virtual QWidget* FormWidget() = 0;
    virtual QWidget* ScrollBox() = 0;
    // Runs once when the window is first activated.
    virtual void SetOnActivate(std::function<void()> Handler) = 0;
    virtual void ShowModal() = 0;
};

// Frame classes: a topic item gives its frame class; the collection frame and the modal window are the
// ones the base frames' library installs (none: no such frame is made).
using TAsystentFrameClass = std::function<IAsystentFrame*(QWidget* Host)>;
using TAsystentCollectionFrameClass = std::function<IAsystentCollectionFrame*(QWidget* Host)>;
using TAsystentBaseFormClass = std::function<IAsystentBaseForm*(QWidget* MainForm, TAsystentItem* Item)>;
void SetAsystentCollectionFrameClass(TAsystentCollectionFrameClass Value);
void SetAsystentBaseFormClass(TAsystentBaseFormClass Value);
const TAsystentCollectionFrameClass& AsystentCollectionFrameClass();
const TAsystentBaseFormClass& AsystentBaseFormClass();

// ---------------------------------------------------------------- wrappers

// The node as one of its interfaces (none when it is not one).
template <class T> TIntfPtr<T> AsystentQuery(IInterface* Node) {
    void* p = nullptr;
    if (Node && Node->QueryInterface(T::IID, &p) == S_OK_INTF && p)
        return TIntfPtr<T>::Adopt(static_cast<T*>(p));
    return {};
}

class TAsystentMessage;

class TAsystentBaseClass {
public:
    TAsystentBaseClass(TAsystentBaseClass* AOwner, IAsyNode* AAsyNode);
    virtual ~TAsystentBaseClass();
    TAsystentBaseClass(const TAsystentBaseClass&) = delete;
    TAsystentBaseClass& operator=(const TAsystentBaseClass&) = delete;

    // The usual free: marks the destruction begun, then deletes (nothing for none).
    void Free();

    virtual void UpdateUserMessages();
    virtual void UpdateControls();
    virtual void AssignIntf(IAsyNode* AAsyNode);
    virtual void RemoveIntf();

    uAsystent::TAsystent* Asystent();
    const std::vector<TAsystentMessage*>& UserMessages() const { return FUserMessages; }
    // This wrapper's messages, then depth first those of every descendant (not owned).
    const std::vector<TAsystentMessage*>& UserMessagesDeep();
    TNotifyEventList& OnUpdateList() { return FOnUpdateList; }
    TAsystentClassState ClassState() const { return FClassState; }
    TAsystentBaseClass* Owner() const { return FOwner; }
    IAsyNode* AsyNode() const { return FAsyNode.Get(); }
    bool EnabledMessages() const { return FEnabledMessages; }
    void SetEnabledMessages(bool Value) { FEnabledMessages = Value; }
    const std::vector<TAsystentBaseClass*>& Childs() const { return FChilds; }
    // Expires when the wrapper is freed: a caller that may lose it during a refresh keeps this.
    std::weak_ptr<int> AliveToken() const { return FAlive; }

    // The construction steps that need the most derived class, then the refresh rule; NewAsystentObject
    // runs it once.
    void AfterConstruction();

protected:
    // Runs after the C++ constructor while ClassState is acsCreate; overrides call the inherited one first.
    virtual void Construct() {}
    void RemoveChild(TAsystentBaseClass* Child);
    void ClearUserMessages();

    TAsystentClassState FClassState = acsCreate;
    TAsystentBaseClass* FOwner = nullptr;
    std::vector<TAsystentBaseClass*> FChilds;
    TIntfPtr<IAsyNode> FAsyNode;
    uAsystent::TAsystent* FOwnerAsystent = nullptr;
    std::vector<TAsystentMessage*> FUserMessages;
    std::vector<TAsystentMessage*> FUserMessagesDeep;
    TNotifyEventList FOnUpdateList;
    bool FEnabledMessages = true;
    bool FLockUpdateControls = false;

private:
    void CollectDeep(std::vector<TAsystentMessage*>& List);
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};

// Makes a wrapper: the constructor, then the steps of the most derived class and the refresh rule.
template <class T, class... A> T* NewAsystentObject(A&&... args) {
    T* p = new T(std::forward<A>(args)...);
    p->AfterConstruction();
    return p;
}

class TAsystentBaseItem : public TAsystentBaseClass {
public:
    using TAsystentBaseClass::TAsystentBaseClass;
    ~TAsystentBaseItem() override;

    std::vector<TAsystentField*>& AsystentFields() { return FAsystentFields; }
    std::vector<TAsystentCollection*>& AsystentCollections() { return FAsystentCollections; }

    virtual void CreateFields() {}
    virtual void CreateCollections() {}
    virtual void DestroyCollections();
    void DestroyFields();

protected:
    void Construct() override;

    std::vector<TAsystentField*> FAsystentFields;
    std::vector<TAsystentCollection*> FAsystentCollections;
};

class TAsystentItem : public TAsystentBaseItem {
public:
    TAsystentItem(TAsystentBaseClass* AOwner, IAsyNode* AAsyNode);
    ~TAsystentItem() override;

    IAsystentFrame* AsystentFrame() const { return FAsystentFrame; }
    bool ShowModalForm = false;
    std::function<void(TAsystentItem*)> OnFree;
    TNotifyEventList& OnFormShowEventList() { return FOnFormShowEventList; }
    std::function<void(TAsystentItem*)> OnCreateFrame, OnDestroyFrame;
    bool LoadingFromText() const { return FLoadingFromText; }

    virtual void AfterCreateFrame() {}
    virtual void FrameDestroyed(IAsystentFrame* Sender);
    virtual TAsystentFrameClass GetFrameClass() = 0;
    virtual QString Caption();
    virtual QString TreeItemCaption();
    virtual void Delete();
    virtual void OnFieldChanged(TAsystentField* Sender);
    virtual void OnFieldTrackingChanged(TAsystentField* Sender);
    virtual void SaveAsText();
    virtual void LoadAsText();
    virtual void Test() {}

    int Index() const;
    QString AsText();
    void SetAsText(const QString& Value);
    bool IsModified();
    bool IsControlModified();
    void UpdateTreeItemCaption();

    void CreateFrame(TAsystentField* FocusedField);
    void DestroyFrame();

protected:
    void Construct() override;
    // The modal window's first activation: the focus, the listeners, the busy cursor.
    void FormActivated(IAsystentFrame* Frame, bool& BusyCursorHeld);

    IAsystentFrame* FAsystentFrame = nullptr;
    bool FLockCreateFrame = false;
    TAsystentField* FFocusFieldOnShowForm = nullptr;
    QString FAsTextInternal;
    bool FLoadingFromText = false;
    TNotifyEventList FOnFormShowEventList;
};

class TAsystentCollection : public TAsystentBaseClass {
public:
    TAsystentCollection(TAsystentBaseClass* AOwner, IAsyCollection* AAsyCollection);
    ~TAsystentCollection() override;

    IAsyCollection* AsyCollection() const { return FAsyCollection.Get(); }
    std::vector<TAsystentItem*>& AsystentItems() { return FAsystentItems; }
    IAsystentCollectionFrame* AsystentBaseCollectionFrame() const { return FAsystentBaseCollectionFrame; }
    std::function<void(TAsystentCollection*)> OnFree;
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // The class name of the creation table the controller made it by (empty for others).
    const QString& ClassName() const { return FClassName; }
    void SetClassName(const QString& Value) { FClassName = Value; }

    virtual TAsystentItem* CreateNewItem() = 0;
    virtual void CreateItemForNode(IAsyNode* Node) = 0;
    virtual QString Caption() = 0;
    virtual QString ItemCaption() = 0;
    virtual QString GetTreeCaption() { return {}; }
    virtual int MaxCount() = 0;
    virtual QString MenuPath() { return {}; }
    virtual TAsystentCollectionType CollectionType() = 0;
    virtual bool ShowInMenu() { return true; }
    virtual TMenuID MenuID() { return item_Unknown; }
    virtual TKogoDane MenuKogo() { return kdUndef; }
    virtual QString GUID() { return {}; }
    virtual TAsystentItem* AddItem();

    void AssignIntf(IAsyNode* AAsyNode) override;
    void RemoveIntf() override;

    int Count() const { return int(FAsystentItems.size()); }
    // Throws the list index error outside 0 .. Count - 1.
    TAsystentItem* Item(int Index) const;
    void Load();
    void Clear();
    void Sort();
    void CreateCollectionFrame();
    void DestroyCollectionFrame();

protected:
    void Construct() override;
    // Whether a wrapper of this collection already holds that engine node.
    bool HoldsNode(IAsyNode* Node) const;

    TIntfPtr<IAsyCollection> FAsyCollection;
    std::vector<TAsystentItem*> FAsystentItems;
    IAsystentCollectionFrame* FAsystentBaseCollectionFrame = nullptr;
    bool FLockCreateFrame = false;
    bool FVisible = true;
    QString FClassName;
};

// A titled group of collection wrappers for the tree and the menus (not owning them).
class TAsystentCollections : public std::vector<TAsystentCollection*> {
public:
    explicit TAsystentCollections(const QString& ATitle = {}) : FTitle(ATitle) {}
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    void Remove(TAsystentCollection* Collection);

private:
    QString FTitle;
};

// A message about another form: an input form of the user, or one of the totals the split of amounts shows.
class TAsystentMessagesOtherFormul {
public:
    TAsystentMessagesOtherFormul(int AErrorWeight, uAsystentClasses::TFormularzWejsciowyType AParentType,
                                 int AParentIndex, int AParentKogo,
                                 uAsystentClasses::TFormularzWejsciowyType AType, int AIndex, int AKogo,
                                 const QString& AText, int AOthersErrors);
    QString GetText() const;
    // Opens the form, or the split of amounts focused on the total.
    void ShowError(QWidget* ParentForm);

    uAsystentClasses::TFormularzWejsciowyType ParentFormularzWejsciowyType, FormularzWejsciowyType;
    int ParentIndex, Index;
    int ParentKogo, Kogo;
    int ErrorWeight;
    QString Text;
    int OthersErrors; // TOthersErrors
};

class TAsystentMessage {
public:
    TAsystentMessage(TAsystentBaseClass* AOwner, const QString& AText, int AWeight);
    // Takes the record.
    explicit TAsystentMessage(TAsystentMessagesOtherFormul* AOtherFormul);
    ~TAsystentMessage();
    TAsystentMessage(const TAsystentMessage&) = delete;
    TAsystentMessage& operator=(const TAsystentMessage&) = delete;

    TAsystentBaseClass* Owner() const { return FOwner; }
    const QString& Text() const { return FText; }
    TMessageTypeEnum MessageTypeEnum() const { return FMessageTypeEnum; }
    TNotifyEventList& OnDestroy() { return FOnDestroy; }
    TAsystentMessagesOtherFormul* AsystentMessagesOtherFormul() const { return FAsystentMessagesOtherFormul; }

    // The message type of an engine weight (0 .. 3).
    static TMessageTypeEnum TypeOfWeight(int Weight);

private:
    TAsystentBaseClass* FOwner = nullptr;
    QString FText;
    TMessageTypeEnum FMessageTypeEnum = mteInfo;
    TNotifyEventList FOnDestroy;
    TAsystentMessagesOtherFormul* FAsystentMessagesOtherFormul = nullptr;
};

// An expandable rectangle of the form view (the assistant's expander is one).
class IAsystentExpandable {
public:
    virtual ~IAsystentExpandable() = default;
    virtual void SetExpanded(bool Value) = 0;
};
// A control taking the focus: an expandable rectangle opens (true); anything else false.
bool ExpandRectangleOnFocus(QWidget* Control);
