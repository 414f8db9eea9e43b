/*
 * Implements the tree of wrappers that stands between the engine's nodes and the page's frames. A
 * wrapper joins its owner's child list in the constructor, and AfterConstruction then builds its
 * fields, collections and items through the virtual Construct. Refreshes run down from the
 * controller: messages are read anew from the nodes, and listeners are told last. Frames are made
 * on demand by CreateFrame and CreateCollectionFrame, which call each other and rely on lock flags
 * to end the recursion. Destructors take the wrapper out of the lists it joined, and the clearing
 * loops depend on that.
 */
#include "assistant/ui/asystent_wrappers.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/string_list_core.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_tree.h"
#include "base/exception.h"
#include "ui/controls/kit_shapes.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace asystent_wrappers_cpp {

// Held inside a function, so it exists from the first use on, even if a setter runs during static
// initialisation. Until one is set the function object is empty, and CreateCollectionFrame then
// makes no frame.
TAsystentCollectionFrameClass& CollectionFrameClass() {
    static TAsystentCollectionFrameClass c;
    return c;
}
TAsystentBaseFormClass& BaseFormClass() {
    static TAsystentBaseFormClass c;
    return c;
}

// An item that is not in the list is ignored, so a destructor may call this even when the object
// never got as far as joining it.
template <class T> void EraseOne(std::vector<T*>& List, T* Item) {
    auto it = std::find(List.begin(), List.end(), Item);
    if (it != List.end()) List.erase(it);
}

// Frames stand one below the other at the top of their host, in the order they came.
QBoxLayout* HostLayout(QWidget* Host) {
    if (auto* l = qobject_cast<QBoxLayout*>(Host->layout())) return l;
    auto* l = new QVBoxLayout(Host);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->setAlignment(Qt::AlignTop);
    return l;
}

void PlaceInHost(QWidget* Host, QWidget* Frame, int Index = -1) {
    if (!Host || !Frame) return;
    Frame->setParent(Host);
    QBoxLayout* l = HostLayout(Host);
    // A negative index or one past the end means "append": with 2 widgets, both -1 and 5 become 2.
    if (Index < 0 || Index > l->count()) Index = l->count();
    l->insertWidget(Index, Frame, 0, Qt::AlignTop);
    // Qt hides a widget when its parent is set, so it has to be shown again here.
    Frame->show();
}

// Gives -1 when there is no parent or no box layout.
int LayoutIndexOf(QWidget* Frame) {
    QWidget* host = Frame ? Frame->parentWidget() : nullptr;
    auto* l = host ? qobject_cast<QBoxLayout*>(host->layout()) : nullptr;
    return l ? l->indexOf(Frame) : -1;
}

// Goes later while the assistant page shows (its event may still run), at once otherwise.
void ReleaseWidget(QWidget* W, uAsystent::TAsystent* A) {
    if (!W) return;
    // Hidden at once, because the deferred deletion would otherwise leave it visible until the
    // event loop gets to it.
    W->hide();
    if (A && A->MainForm() && A->MainForm()->AsystentVisible())
        W->deleteLater();
    else
        delete W;
}

} // namespace asystent_wrappers_cpp

void SetAsystentCollectionFrameClass(TAsystentCollectionFrameClass Value) {
    asystent_wrappers_cpp::CollectionFrameClass() = std::move(Value);
}
void SetAsystentBaseFormClass(TAsystentBaseFormClass Value) {
    asystent_wrappers_cpp::BaseFormClass() = std::move(Value);
}
const TAsystentCollectionFrameClass& AsystentCollectionFrameClass() {
    return asystent_wrappers_cpp::CollectionFrameClass();
}
const TAsystentBaseFormClass& AsystentBaseFormClass() {
    return asystent_wrappers_cpp::BaseFormClass();
}

// ---------------------------------------------------------------- TAsystentBaseClass

TAsystentBaseClass::TAsystentBaseClass(TAsystentBaseClass* AOwner, IAsyNode* AAsyNode)
    : FOwner(AOwner), FAsyNode(AAsyNode) {
    // Joining the list does not pass ownership: the base destructor only detaches children still
    // in it. The controller is taken from the owner here, so a wrapper made without one has to
    // find it later through Asystent().
    if (FOwner) {
        FOwner->FChilds.push_back(this);
        FOwnerAsystent = FOwner->Asystent();
        if (FOwnerAsystent) FOwnerAsystent->AsystentObjectList().push_back(this);
    }
}

TAsystentBaseClass::~TAsystentBaseClass() {
    FClassState = acsDestroy;
    // The controller is a wrapper too and finds itself as its own Asystent. In this destructor its
    // derived part is already gone, so its list and its UpdateControls must not be touched.
    const bool controller = static_cast<TAsystentBaseClass*>(FOwnerAsystent) == this;
    if (FOwnerAsystent && !controller)
        asystent_wrappers_cpp::EraseOne(FOwnerAsystent->AsystentObjectList(), this);
    if (FOwner) FOwner->RemoveChild(this);
    ClearUserMessages();
    FAsyNode.Reset();
    // Children freed by a dying owner ask for no refresh of their own: an owner with five items
    // leads to one request, from the owner itself, instead of six.
    const bool refresh = (!FOwner || FOwner->FClassState != acsDestroy) && !FLockUpdateControls;
    if (refresh && FOwnerAsystent && !controller) FOwnerAsystent->UpdateControls();
    // Children that nobody freed (a temporary item of another item) lose their owner.
    for (TAsystentBaseClass* c : FChilds)
        c->FOwner = nullptr;
}

void TAsystentBaseClass::Free() {
    // Set before the delete, so that destructors of derived classes already see the state. The
    // object is gone afterwards, and the caller's pointer with it.
    FClassState = acsDestroy;
    delete this;
}

// Has to be called after the constructor has finished, because a virtual call from the constructor
// would not reach the derived Construct.
void TAsystentBaseClass::AfterConstruction() {
    Construct();
    // A child made while its owner is still being created leaves the refresh to the owner.
    const bool refresh = (!FOwner || FOwner->FClassState != acsCreate) && !FLockUpdateControls;
    if (refresh)
        if (uAsystent::TAsystent* a = Asystent(); a && static_cast<TAsystentBaseClass*>(a) != this)
            a->UpdateControls();
    FClassState = acsIdle;
}

uAsystent::TAsystent* TAsystentBaseClass::Asystent() {
    // The search starts with the object itself and goes up the owners. Only a hit is remembered,
    // so a wrapper not yet under a controller searches again next time.
    if (!FOwnerAsystent)
        for (TAsystentBaseClass* o = this; o; o = o->FOwner)
            if (auto* a = dynamic_cast<uAsystent::TAsystent*>(o)) {
                FOwnerAsystent = a;
                break;
            }
    return FOwnerAsystent;
}

void TAsystentBaseClass::RemoveChild(TAsystentBaseClass* Child) {
    asystent_wrappers_cpp::EraseOne(FChilds, Child);
}

void TAsystentBaseClass::ClearUserMessages() {
    // The list is emptied before the messages are deleted: each destructor calls listeners, and
    // they must not find half-deleted entries in it.
    const std::vector<TAsystentMessage*> old = std::move(FUserMessages);
    FUserMessages.clear();
    for (TAsystentMessage* m : old)
        delete m;
}

// Rebuilds the messages from the node on each refresh, so pointers to earlier messages end here.
// With messages disabled or no node, the list just stays empty.
void TAsystentBaseClass::UpdateUserMessages() {
    ClearUserMessages();
    if (!FEnabledMessages || !FAsyNode) return;
    TIntfPtr<IUserMessagesCol> messages = FAsyNode->GetUserMessages();
    if (!messages) return;
    TAsystentItem* item = dynamic_cast<TAsystentItem*>(this);
    // A field has no caption for the placeholder below, so it speaks for the item that owns it.
    // For a wrapper that is neither, the placeholder stays in the text.
    if (!item && dynamic_cast<TAsystentField*>(this)) item = dynamic_cast<TAsystentItem*>(FOwner);
    uAsystent::TAsystent* a = Asystent();
    TCalcModuleNG* module =
        a && a->MainForm() ? a->MainForm()->RozliczenieCore()->ActiveCalcModuleNG() : nullptr;
    TIntfPtr<IDataTransferSet> set = a && a->AsystentIntf() ? a->AsystentIntf()->GetZestaw() : nullptr;
    for (int i = 0; i < messages->GetItemCount(); ++i) {
        TIntfPtr<IUserMessage> m = messages->GetItem(i);
        if (!m || m->GetWeight() == uAsyWeight::err_Info) continue;
        QString text = m->GetText();
        if (module && set) {
            // The module leaves a text without box references empty.
            const QString converted = module->ConvertErrorText(set.Get(), text, false);
            if (!converted.isEmpty()) text = converted;
        }
        if (item)
            text.replace(QStringLiteral("##NazwaFormatkiAsystent##"), item->Caption(), Qt::CaseInsensitive);
        FUserMessages.push_back(new TAsystentMessage(this, text, int(m->GetWeight())));
    }
}

// Own messages come before those of the children, depth first, which gives the list the order of
// the tree.
void TAsystentBaseClass::CollectDeep(std::vector<TAsystentMessage*>& List) {
    List.insert(List.end(), FUserMessages.begin(), FUserMessages.end());
    for (TAsystentBaseClass* c : FChilds)
        c->CollectDeep(List);
}

// The list returned is a member: the next call refills it, and the messages in it still belong to
// their wrappers. Do not keep either across a refresh.
const std::vector<TAsystentMessage*>& TAsystentBaseClass::UserMessagesDeep() {
    FUserMessagesDeep.clear();
    CollectDeep(FUserMessagesDeep);
    return FUserMessagesDeep;
}

void TAsystentBaseClass::UpdateControls() {
    if (FClassState == acsDestroy) return;
    UpdateUserMessages();
    // A child's refresh may make or free wrappers: only those still children are visited.
    const std::vector<TAsystentBaseClass*> childs = FChilds;
    for (TAsystentBaseClass* c : childs)
        if (std::find(FChilds.begin(), FChilds.end(), c) != FChilds.end()) c->UpdateControls();
    // Comes last, so that listeners see the messages of the whole branch already renewed.
    FOnUpdateList.BroadCast(this);
}

// The base simply takes the node. An override may leave the wrapper without one, which
// TAsystentCollection::AssignIntf reads as a refusal.
void TAsystentBaseClass::AssignIntf(IAsyNode* AAsyNode) {
    FAsyNode = AAsyNode;
}

void TAsystentBaseClass::RemoveIntf() {
    // The earlier value is put back at the end, so a lock set by the caller survives this call.
    const bool old = FLockUpdateControls;
    FLockUpdateControls = true;
    FAsyNode.Reset();
    const std::vector<TAsystentBaseClass*> childs = FChilds;
    // Last made, first released. The list is a copy, and a child is touched only if it is still in
    // the real one.
    for (auto it = childs.rbegin(); it != childs.rend(); ++it)
        if (std::find(FChilds.begin(), FChilds.end(), *it) != FChilds.end()) (*it)->RemoveIntf();
    FLockUpdateControls = old;
}

// ---------------------------------------------------------------- TAsystentBaseItem

TAsystentBaseItem::~TAsystentBaseItem() {
    // Both kinds of children are freed here, while this object still has the lists that they
    // remove themselves from.
    TAsystentBaseItem::DestroyCollections();
    DestroyFields();
}

void TAsystentBaseItem::Construct() {
    TAsystentBaseClass::Construct();
    // Fields come before collections, so an override of CreateCollections can rely on the fields
    // being there.
    CreateFields();
    CreateCollections();
}

void TAsystentBaseItem::DestroyCollections() {
    // Ends only because ~TAsystentCollection takes the collection out of this list. The last entry
    // is read anew each round, since the vector shrinks below it.
    while (!FAsystentCollections.empty())
        FAsystentCollections.back()->Free();
}

void TAsystentBaseItem::DestroyFields() {
    // Needs the same of the fields: one that stayed in the list after Free would be freed again.
    while (!FAsystentFields.empty())
        FAsystentFields.back()->Free();
}

// ---------------------------------------------------------------- TAsystentItem

TAsystentItem::TAsystentItem(TAsystentBaseClass* AOwner, IAsyNode* AAsyNode)
    : TAsystentBaseItem(AOwner, AAsyNode) {}

void TAsystentItem::Construct() {
    TAsystentBaseItem::Construct();
    // The text taken here is the baseline for IsModified, so it has to wait until the fields
    // exist.
    FAsTextInternal = AsText();
    // The item joins its collection last. Until then Index() gives 0, so a caption asked for
    // during construction carries the first number.
    if (auto* c = dynamic_cast<TAsystentCollection*>(FOwner)) c->AsystentItems().push_back(this);
}

TAsystentItem::~TAsystentItem() {
    // Set here because the base destructor would do it too late: the children freed on the way
    // there look at it to skip their refreshes.
    FClassState = acsDestroy;
    if (OnFree) OnFree(this);
    if (auto* c = dynamic_cast<TAsystentCollection*>(FOwner))
        asystent_wrappers_cpp::EraseOne(c->AsystentItems(), this);
    // After leaving the list, so that the collection frame updated by DestroyFrame no longer
    // counts this item.
    DestroyFrame();
}

// Gives 0 both for the first item and for one that is in no collection, so 0 does not prove
// membership.
int TAsystentItem::Index() const {
    auto* c = dynamic_cast<TAsystentCollection*>(FOwner);
    if (!c) return 0;
    const auto& items = c->AsystentItems();
    const auto it = std::find(items.begin(), items.end(), this);
    return it == items.end() ? 0 : int(it - items.begin());
}

QString TAsystentItem::Caption() {
    auto* c = dynamic_cast<TAsystentCollection*>(FOwner);
    if (!c) return {};
    QString s = c->ItemCaption();
    // A number is added only where the collection may hold more than one item: index 1 becomes "
    // nr 2".
    if (c->MaxCount() != 1) s += QStringLiteral(" nr ") + QString::number(Index() + 1);
    return s;
}

QString TAsystentItem::TreeItemCaption() {
    auto* c = dynamic_cast<TAsystentCollection*>(FOwner);
    if (!c) return {};
    QString s = c->GetTreeCaption();
    if (c->MaxCount() != 1) s += QStringLiteral(" nr ") + QString::number(Index() + 1);
    return s;
}

void TAsystentItem::UpdateTreeItemCaption() {
    uAsystent::TAsystent* a = Asystent();
    if (TAsystentListViewItemInternal* n =
            a && a->AsystentTree ? a->AsystentTree->FindTreeItem(this) : nullptr)
        n->SetText(TreeItemCaption());
}

void TAsystentItem::Delete() {
    // Only the engine's node is told; the wrapper is not freed here.
    if (FAsyNode) FAsyNode->Delete();
}

// Writes one entry per field, in field order, joined as comma text. SetAsText reads them back by
// position, so each field has to give exactly one entry, even an empty one.
QString TAsystentItem::AsText() {
    TStringListCore l;
    for (TAsystentField* f : FAsystentFields) {
        const QString sumator = f->Sumator();
        // The expression of a summing field is kept instead of its result: an expression "a" is
        // stored as "Suma=a" and goes back through SetSumator.
        if (!sumator.isEmpty()) {
            l.Add(QStringLiteral("Suma=") + sumator);
            continue;
        }
        const QString text = f->AsText();
        const QString input = f->InputValue();
        // Input that did not become a value is stored as typed, so it counts as a change and
        // survives saving and loading. Boolean fields are left out of this.
        if (text.isEmpty() && !input.isEmpty() && f->FieldType() != uAsystentClasses::ftBoolean)
            l.Add(input);
        else
            l.Add(text);
    }
    return l.GetCommaText();
}

// Puts a stored text back without side effects: refreshes wait until the end, and while a field is
// set its change handler is off and no undo snapshot is taken.
void TAsystentItem::SetAsText(const QString& Value) {
    uAsystent::TAsystent* a = Asystent();
    const bool oldLock = a ? a->LockUpdateControls : false;
    if (a) a->LockUpdateControls = true;
    auto restore = qScopeGuard([&] {
        if (a) {
            a->LockUpdateControls = oldLock;
            a->UpdateControls();
        }
    });
    TStringListCore l;
    l.SetCommaText(Value);
    // A copy, because the field list may change while the values are set.
    const std::vector<TAsystentField*> fields = FAsystentFields;
    for (int i = 0; i < int(fields.size()); ++i) {
        TAsystentField* f = fields[size_t(i)];
        if (a) ++a->FLockSaveRedoUndo;
        f->OnChangeInternal = nullptr;
        auto back = qScopeGuard([&] {
            f->OnChangeInternal = [this](TAsystentField* s) { OnFieldChanged(s); };
            if (a) --a->FLockSaveRedoUndo;
        });
        // A text with fewer entries than fields clears the rest: two entries for three fields set
        // the third to an empty string.
        const QString entry = i < l.Count() ? l.GetStrings(i) : QString();
        // The prefix is five characters long, which is what mid(5) cuts off.
        if (entry.startsWith(QStringLiteral("Suma=")))
            f->SetSumator(entry.mid(5));
        else
            f->SetAsText(entry);
    }
    if (FAsystentFrame) FAsystentFrame->SetAcceptCancelContentVisible(false);
}

void TAsystentItem::SaveAsText() {
    // The present answers become the new baseline, after which IsModified is false until something
    // changes.
    FAsTextInternal = AsText();
    if (FAsystentFrame) FAsystentFrame->SetAcceptCancelContentVisible(false);
}

void TAsystentItem::LoadAsText() {
    // The flag marks that the changes come from stored text and not from the user; the guard
    // lowers it even on an exception.
    FLoadingFromText = true;
    auto back = qScopeGuard([this] { FLoadingFromText = false; });
    SetAsText(FAsTextInternal);
}

bool TAsystentItem::IsModified() {
    // Compares texts and not edits: changing 5 to 6 and back to 5 leaves the item unmodified, and
    // the accept bar goes away again.
    return AsText() != FAsTextInternal;
}

bool TAsystentItem::IsControlModified() {
    return FAsystentFrame && FAsystentFrame->IsControlModified();
}

void TAsystentItem::OnFieldChanged(TAsystentField*) {
    if (FAsystentFrame) FAsystentFrame->SetAcceptCancelContentVisible(IsModified());
}

void TAsystentItem::OnFieldTrackingChanged(TAsystentField*) {
    if (FAsystentFrame) FAsystentFrame->CheckIsModifiedPanel();
}

void TAsystentItem::FrameDestroyed(IAsystentFrame* Sender) {
    // A late notice from a frame that is no longer the current one must not clear the pointer to
    // its successor.
    if (Sender == FAsystentFrame) FAsystentFrame = nullptr;
}

void TAsystentItem::FormActivated(IAsystentFrame* Frame, bool& BusyCursorHeld) {
    if (FFocusFieldOnShowForm && FFocusFieldOnShowForm->AsystentControl() &&
        FFocusFieldOnShowForm->AsystentControl()->Control()) {
        // Lets the window finish its pending layout and painting before the focus is set. User
        // input is held back meanwhile, but other events may destroy the field's control, so the
        // pointers are tested again.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (FFocusFieldOnShowForm && FFocusFieldOnShowForm->AsystentControl())
            if (QWidget* w = FFocusFieldOnShowForm->AsystentControl()->Control())
                w->setFocus(Qt::OtherFocusReason);
        FFocusFieldOnShowForm = nullptr;
    } else if (Frame && FAsystentFrame == Frame) {
        Frame->SetFocusFirstControl();
    }
    FOnFormShowEventList.BroadCast(this);
    // The user works in the window: the hourglass of the opening goes now.
    if (BusyCursorHeld) {
        // This flag is the local one of CreateFrame, passed by reference. Clearing it stops the
        // guard there from popping the cursor a second time.
        BusyCursorHeld = false;
        PopBusyCursor();
    }
}

// Builds the frame together with those around it: first the owner collection's frame, then this
// one, then those of nested collections. If the frame exists already, only the closing steps run.
void TAsystentItem::CreateFrame(TAsystentField* FocusedField) {
    using namespace asystent_wrappers_cpp;
    bool busy = true;
    PushBusyCursor();
    auto pop = qScopeGuard([&] {
        if (busy) PopBusyCursor();
    });
    uAsystent::TAsystent* a = Asystent();
    if (a) a->RodzajRozliczeniaChanged = false;
    // A topic frame takes the content: the overview goes and a shown input form is hidden.
    if (a && a->AsystentTree) {
        if (IAsystentTreeMainFrame* f = a->AsystentTree->MainFrame()) f->SetRootLayoutListBoxItem(nullptr);
        a->AsystentTree->HideFormularz(false);
    }
    auto* owner = dynamic_cast<TAsystentCollection*>(FOwner);
    // This call may come back into CreateFrame for the same item, since a new collection frame
    // makes the frames of its items. That is why FAsystentFrame is tested only afterwards.
    if (owner) owner->CreateCollectionFrame();
    if (!FAsystentFrame && !FLockCreateFrame) {
        FLockCreateFrame = true;
        auto unlock = qScopeGuard([this] { FLockCreateFrame = false; });
        if (a) a->ShowSubTree(this);
        IAsystentBaseForm* form = nullptr;
        if (ShowModalForm && AsystentBaseFormClass() && a)
            form = AsystentBaseFormClass()(a->MainForm(), this);
        // The place is chosen in this order: the container of the collection's frame, the scroll
        // box of the modal form, the page itself. Without a place no frame is made.
        QWidget* host = nullptr;
        if (owner && owner->AsystentBaseCollectionFrame())
            host = owner->AsystentBaseCollectionFrame()->Container();
        else if (form)
            host = form->ScrollBox();
        else if (a)
            host = a->OwnerComponent;
        const TAsystentFrameClass frameClass = host ? GetFrameClass() : TAsystentFrameClass();
        IAsystentFrame* frame = frameClass ? frameClass(host) : nullptr;
        if (frame) {
            FAsystentFrame = frame;
            QWidget* w = frame->FrameWidget();
            w->setObjectName(QString());
            // A frame may be deleted by its parent widget; this handler then clears the pointer,
            // which would otherwise dangle.
            frame->OnFrameDestroy = [this](IAsystentFrame* f) { FrameDestroyed(f); };
            PlaceInHost(host, w);
            frame->SetAsystentItem(this);
            if (!UserFontSizeIsNormal()) frame->ScaleByUserFontSize();
            const std::vector<TAsystentCollection*> nested = FAsystentCollections;
            for (TAsystentCollection* c : nested)
                c->CreateCollectionFrame();
            if (owner && owner->AsystentBaseCollectionFrame()) owner->AsystentBaseCollectionFrame()->Update();
            if (form) {
                QWidget* fw = form->FormWidget();
                fw->setWindowTitle(QStringLiteral("Asystent - ") + Caption());
                // The form follows the frame's size but stays 60 below the usable screen height:
                // at 1080 it is at most 1020 high. Without a screen 1000 is assumed.
                const int screenHeight = fw->screen() ? fw->screen()->availableGeometry().height() : 1000;
                fw->resize(w->sizeHint().width(), std::min(w->sizeHint().height(), screenHeight - 60));
                FFocusFieldOnShowForm = FocusedField;
                // Captures the local busy by reference, which holds only because this function
                // stays in ShowModal while the form is in use.
                form->SetOnActivate([this, frame, &busy] { FormActivated(frame, busy); });
                if (a) a->ModalFormList.push_back(form);
                form->ShowModal();
                if (a) EraseOne(a->ModalFormList, form);
                // Deletes the frame inside the form as well. Its destroy handler sets
                // FAsystentFrame to null, hence the test before the focus is set at the end.
                delete fw;
            } else if (owner && a && a->CreateAllFrames) {
                const std::vector<TAsystentItem*> items = owner->AsystentItems();
                const auto it = std::find(items.begin(), items.end(), this);
                if (it != items.end())
                    for (auto next = it + 1; next != items.end(); ++next)
                        (*next)->CreateFrame(nullptr);
            }
        } else if (form) {
            // No frame came about, so the form made for it is dropped without having been shown.
            delete form->FormWidget();
        }
    }
    AfterCreateFrame();
    if (FAsystentFrame && !(a && a->LockSetFocusFirstControl)) FAsystentFrame->SetFocusFirstControl();
}

void TAsystentItem::DestroyFrame() {
    if (!FAsystentFrame) return;
    // The item forgets the frame and the frame forgets the item before the release. The widget may
    // live on until the event loop deletes it, and by then the item may be gone.
    IAsystentFrame* frame = std::exchange(FAsystentFrame, nullptr);
    frame->OnFrameDestroy = nullptr;
    frame->SetAsystentItem(nullptr);
    asystent_wrappers_cpp::ReleaseWidget(frame->FrameWidget(), FOwnerAsystent);
    if (auto* c = dynamic_cast<TAsystentCollection*>(FOwner); c && c->AsystentBaseCollectionFrame())
        c->AsystentBaseCollectionFrame()->Update();
}

// ---------------------------------------------------------------- TAsystentCollection

TAsystentCollection::TAsystentCollection(TAsystentBaseClass* AOwner, IAsyCollection* AAsyCollection)
    : TAsystentBaseClass(AOwner, AAsyCollection), FAsyCollection(AAsyCollection) {}

void TAsystentCollection::Construct() {
    TAsystentBaseClass::Construct();
    // Loaded before the collection joins its owner's list, so whoever walks that list finds it
    // with its items.
    Load();
    if (auto* i = dynamic_cast<TAsystentBaseItem*>(FOwner)) i->AsystentCollections().push_back(this);
}

TAsystentCollection::~TAsystentCollection() {
    FClassState = acsDestroy;
    if (OnFree) OnFree(this);
    if (auto* i = dynamic_cast<TAsystentBaseItem*>(FOwner))
        asystent_wrappers_cpp::EraseOne(i->AsystentCollections(), this);
    // The collection frame goes before the items. Each item's DestroyFrame then finds none and
    // does not update it once per item.
    DestroyCollectionFrame();
    Clear();
    FAsyCollection.Reset();
}

void TAsystentCollection::SetVisible(bool Value) {
    // Remembered even without a frame; CreateCollectionFrame applies it to a frame made later.
    FVisible = Value;
    if (FAsystentBaseCollectionFrame) FAsystentBaseCollectionFrame->FrameWidget()->setVisible(Value);
}

TAsystentItem* TAsystentCollection::Item(int Index) const {
    if (Index < 0 || Index >= Count())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    return FAsystentItems[size_t(Index)];
}

bool TAsystentCollection::HoldsNode(IAsyNode* Node) const {
    // The same interface object, compared by its identity.
    const TIntfPtr<ISysNode> id = AsystentQuery<ISysNode>(Node);
    for (TAsystentItem* i : FAsystentItems)
        if (i->AsyNode() && AsystentQuery<ISysNode>(i->AsyNode()) == id) return true;
    return false;
}

// Makes wrappers only for nodes that have none yet, so it can be called again after the engine has
// added some. It removes nothing.
void TAsystentCollection::Load() {
    if (!FAsyCollection) return;
    for (int n = 0; n < FAsyCollection->GetItemCount(); ++n) {
        TIntfPtr<IAsyNode> node = FAsyCollection->GetItem(n);
        if (node && !HoldsNode(node.Get())) CreateItemForNode(node.Get());
    }
}

TAsystentItem* TAsystentCollection::AddItem() {
    uAsystent::TAsystent* a = Asystent();
    TAsystentItem* result = nullptr;
    {
        // Holds refreshes back while the item and its children are made; the lock has ended before
        // the single refresh below.
        uAsystent::TAsystent::TLockUpdateControls lock(a);
        result = CreateNewItem();
    }
    if (a) a->UpdateControls();
    return result;
}

void TAsystentCollection::Clear() {
    // Each item takes itself out of the list in its destructor, which is what ends the loop. Going
    // from the back keeps the indexes of the others valid.
    while (!FAsystentItems.empty())
        FAsystentItems.back()->Free();
}

// Orders the wrappers by tree caption, compared as plain text. Only this list changes, not the
// order of the engine's nodes.
void TAsystentCollection::Sort() {
    for (size_t i = 0; i < FAsystentItems.size(); ++i)
        for (size_t j = i + 1; j < FAsystentItems.size(); ++j)
            if (FAsystentItems[j]->TreeItemCaption() < FAsystentItems[i]->TreeItemCaption())
                std::swap(FAsystentItems[i], FAsystentItems[j]);
}

// Makes the frame only for a collection owned by an item; for another owner its items are placed
// without a collection frame.
void TAsystentCollection::CreateCollectionFrame() {
    using namespace asystent_wrappers_cpp;
    auto* ownerItem = dynamic_cast<TAsystentItem*>(FOwner);
    if (!ownerItem || FAsystentBaseCollectionFrame || FLockCreateFrame) return;
    // Creating the owner's frame makes the frames of its collections and so comes back here. The
    // flag lets that inner call return, and the outer one goes on to build the frame once.
    FLockCreateFrame = true;
    auto unlock = qScopeGuard([this] { FLockCreateFrame = false; });
    ownerItem->CreateFrame(nullptr);
    uAsystent::TAsystent* a = Asystent();
    QWidget* host = a ? a->OwnerComponent.data() : nullptr;
    if (!host || !AsystentCollectionFrameClass()) return;
    IAsystentCollectionFrame* frame = AsystentCollectionFrameClass()(host);
    if (!frame) return;
    FAsystentBaseCollectionFrame = frame;
    QWidget* w = frame->FrameWidget();
    w->setObjectName(QString());
    frame->SetAsystentCollection(this);
    frame->OnFrameDestroy = [this](IAsystentCollectionFrame* f) {
        if (f == FAsystentBaseCollectionFrame) FAsystentBaseCollectionFrame = nullptr;
    };
    // Below the owner item's frame and the frames of its earlier collections.
    int at = -1;
    // With the owner's frame at position 0 and one earlier collection that has a frame, this gives
    // 2. If the owner's frame stands in another host, -1 remains and the frame is appended.
    if (IAsystentFrame* of = ownerItem->AsystentFrame(); of && of->FrameWidget()->parentWidget() == host) {
        at = LayoutIndexOf(of->FrameWidget()) + 1;
        for (TAsystentCollection* c : ownerItem->AsystentCollections()) {
            if (c == this) break;
            if (c->AsystentBaseCollectionFrame()) ++at;
        }
    }
    PlaceInHost(host, w, at);
    // PlaceInHost has just shown the widget, so a hidden collection has to be hidden again here.
    w->setVisible(FVisible);
    const std::vector<TAsystentItem*> items = FAsystentItems;
    for (TAsystentItem* i : items)
        i->CreateFrame(nullptr);
}

void TAsystentCollection::DestroyCollectionFrame() {
    if (!FAsystentBaseCollectionFrame) return;
    IAsystentCollectionFrame* frame = std::exchange(FAsystentBaseCollectionFrame, nullptr);
    frame->OnFrameDestroy = nullptr;
    frame->SetAsystentCollection(nullptr);
    asystent_wrappers_cpp::ReleaseWidget(frame->FrameWidget(), FOwnerAsystent);
}

void TAsystentCollection::RemoveIntf() {
    // A second reference to the same engine object as the base's node; if it stayed, the old
    // engine's collection would be kept alive.
    FAsyCollection.Reset();
    TAsystentBaseClass::RemoveIntf();
}

// Moves existing wrappers to the nodes of another engine in three steps: free wrappers take nodes,
// Load wraps the nodes nobody took, and wrappers left over get a new node or are freed. With two
// nodes and three wrappers, the third gets a node only in add mode.
void TAsystentCollection::AssignIntf(IAsyNode* AAsyNode) {
    TAsystentBaseClass::AssignIntf(AAsyNode);
    FAsyCollection = AsystentQuery<IAsyCollection>(AAsyNode);
    if (!FAsyCollection) return;
    // Offered in engine order to the wrappers still without a node, first taker wins.
    for (int n = 0; n < FAsyCollection->GetItemCount(); ++n) {
        TIntfPtr<IAsyNode> node = FAsyCollection->GetItem(n);
        if (!node) continue;
        const std::vector<TAsystentItem*> items = FAsystentItems;
        for (TAsystentItem* i : items) {
            if (i->AsyNode()) continue;
            i->AssignIntf(node.Get());
            if (i->AsyNode()) break;
        }
    }
    // Must follow the matching: run earlier, it would give each node a new wrapper and leave the
    // existing ones without.
    Load();
    uAsystent::TAsystent* a = Asystent();
    const std::vector<TAsystentItem*> items = FAsystentItems;
    for (TAsystentItem* i : items) {
        if (i->AsyNode()) continue;
        if (a && a->AssignIntfAddMode) {
            if (TAsystentItem* temp = AddItem()) {
                // Holds the new node beyond the temporary wrapper made with it. That wrapper is
                // freed at once, and the node passes to the one that was waiting.
                TIntfPtr<IAsyNode> node(temp->AsyNode());
                temp->Free();
                i->AssignIntf(node.Get());
                if (i->AsyNode()) continue;
            }
        }
        i->Free();
    }
}

// ---------------------------------------------------------------- groups and messages

void TAsystentCollections::Remove(TAsystentCollection* Collection) {
    // Only takes the collection out of the group; it is not freed, and one that is not in the
    // group is ignored.
    auto it = std::find(begin(), end(), Collection);
    if (it != end()) erase(it);
}

TAsystentMessagesOtherFormul::TAsystentMessagesOtherFormul(
    int AErrorWeight, uAsystentClasses::TFormularzWejsciowyType AParentType, int AParentIndex,
    int AParentKogo, uAsystentClasses::TFormularzWejsciowyType AType, int AIndex, int AKogo,
    const QString& AText, int AOthersErrors)
    : ParentFormularzWejsciowyType(AParentType), FormularzWejsciowyType(AType), ParentIndex(AParentIndex),
      Index(AIndex), ParentKogo(AParentKogo), Kogo(AKogo), ErrorWeight(AErrorWeight), Text(AText),
      OthersErrors(AOthersErrors) {}

QString TAsystentMessagesOtherFormul::GetText() const {
    // A text given at construction wins. Otherwise one is composed: PIT-8C with Kogo 1 and Index 0
    // gives "Wystąpiły błędy na formularzu PIT-8C małżonka (nr 1)."
    if (!Text.isEmpty()) return Text;
    QString form;
    switch (FormularzWejsciowyType) {
    case uAsystentClasses::fwtPIT11_29:
        form = QStringLiteral("PIT-11");
        break;
    case uAsystentClasses::fwtPITR:
        form = QStringLiteral("PIT-R");
        break;
    case uAsystentClasses::fwtPIT40:
        form = QStringLiteral("PIT-40A/11A");
        break;
    case uAsystentClasses::fwtPIT8C:
        form = QStringLiteral("PIT-8C");
        break;
    default:
        break;
    }
    return QStringLiteral("Wystąpiły błędy na formularzu ") + form +
           (Kogo != 0 ? QStringLiteral(" małżonka ") : QStringLiteral(" podatnika ")) +
           QStringLiteral("(nr ") + QString::number(Index + 1) + QStringLiteral(").");
}

void TAsystentMessagesOtherFormul::ShowError(QWidget* ParentForm) {
    if (ParentFormularzWejsciowyType != uAsystentClasses::fwtNull ||
        FormularzWejsciowyType != uAsystentClasses::fwtNull) {
        // The input form opens in the topic tree of the main frame, which this window does not have yet.
        return;
    }
    // The second person's codes are those of the first plus 16: 4 and 8 to 16 become 20 and 24 to
    // 32. So 12 opens the form with 0 and 28 opens it with 1, while codes between the ranges, such
    // as 18, open nothing.
    const bool podatnik = OthersErrors == 4 || (OthersErrors >= 8 && OthersErrors <= 16);
    const bool malzonek = OthersErrors == 20 || (OthersErrors >= 24 && OthersErrors <= 32);
    if (!podatnik && !malzonek) return;
    if (auto* m = uMainForm::TMainForm::FindMainFormByOwner(ParentForm))
        m->ShowPodzialKwotForm(podatnik ? 0 : 1, OthersErrors);
}

// Weights outside 1 to 3, such as 0, count as information.
TMessageTypeEnum TAsystentMessage::TypeOfWeight(int Weight) {
    switch (Weight) {
    case 1:
        return mteLow;
    case 2:
        return mteMid;
    case 3:
        return mteHigh;
    default:
        return mteInfo;
    }
}

TAsystentMessage::TAsystentMessage(TAsystentBaseClass* AOwner, const QString& AText, int AWeight)
    : FOwner(AOwner), FText(AText), FMessageTypeEnum(TypeOfWeight(AWeight)) {}

// Takes ownership of AOtherFormul, which the destructor deletes. A null gives an empty text with
// weight 0, and FOwner is not set by this constructor.
TAsystentMessage::TAsystentMessage(TAsystentMessagesOtherFormul* AOtherFormul)
    : FText(AOtherFormul ? AOtherFormul->GetText() : QString()),
      FMessageTypeEnum(TypeOfWeight(AOtherFormul ? AOtherFormul->ErrorWeight : 0)),
      FAsystentMessagesOtherFormul(AOtherFormul) {}

TAsystentMessage::~TAsystentMessage() {
    // The listeners may unsubscribe while they hear of it.
    TNotifyEventList listeners = FOnDestroy;
    listeners.BroadCast(this);
    // Deleted only after the listeners were called, so they can still read it.
    delete FAsystentMessagesOtherFormul;
}

bool ExpandRectangleOnFocus(QWidget* Control) {
    // A null control or one that cannot expand gives false. True says that the control can expand,
    // even if it was expanded before.
    auto* r = dynamic_cast<IAsystentExpandable*>(Control);
    if (!r) return false;
    r->SetExpanded(true);
    return true;
}
