/*
 * Shows the assistant's topics and the input forms of the settlement as one tree, and opens, adds
 * and deletes them from its nodes. A rebuild clears the list and makes every node anew from the
 * controller's collections and the engine's form set, so a node pointer must not be kept across
 * one; handlers carry keys, texts or alive tokens instead. A topic node opens its frames through
 * OpenNode, while a form node goes through ShowFormularz, which edits a private settlement that
 * HideFormularz can write back to the engine. Rebuilds and deletes started by a click run from
 * one-millisecond timers, and each pending timer holds one interface lock that must be released
 * exactly once. The node hover and selection handlers share one rule for which buttons are
 * visible.
 */
#include "assistant/ui/asystent_tree.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "summary/podzial_kwot_form.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formview_helpers.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>

namespace asystent_tree_cpp {

// A delete started from a node is pending: further delete clicks on any node are ignored.
bool DeletePending = false;

// Side of the square node buttons in pixels: the 16 pixel picture sits at offset 2, which leaves 2
// pixels on each side (2 + 16 + 2 = 20).
constexpr int ButtonSize = 20;

// These names are compared with ClassName() of the collections, so they must match the registered
// names letter for letter; a mismatch silently switches the special handling off.
const QString kSkladkiZUSCollection = QStringLiteral("TAsystentSkladkiZUSCollection");
// Holds the name of a collection class, in spite of the constant's own name: an item is recognised
// by the class name of the collection that owns it.
const QString kUlgaNaDzieciItem = QStringLiteral("TUlgaNaDzieciAsystentCollection");
const QString kUlgaNaDzieciDzieckoCollection = QStringLiteral("TUlgaNaDzieciDzieckoAsystentCollection");

// The text is also the group's key, because GroupNode looks for an existing node by it. Two types
// with equal texts would share one node, and a type missing from the switch gets an empty text.
QString GroupText(TAsystentCollectionType Type) {
    switch (Type) {
    case actOdliczenia:
        return QStringLiteral("Odliczenia i ulgi");
    case actPrzychodyPolska:
        return QStringLiteral("Przychody w Polsce");
    case actPrzychodyZagranica:
        return QStringLiteral("Przychody zagraniczne");
    case actZaliczki:
        return QStringLiteral("Zaliczki i składki");
    case actPodatekZaplaconyZagranica:
        return QStringLiteral("Podatek zapłacony za granicą");
    case actDaneIdentyfikacyjne:
        return QStringLiteral("Dane identyfikacyjne i adres");
    }
    return {};
}

uAsystent::TAsystent* Controller(uMainForm::TMainForm* MainForm) {
    return uAsystent::TAsystent::Of(MainForm);
}

// The collection class name a wrapper was made under: its own for a collection, its owner's for an item.
QString ClassNameOf(TAsystentBaseClass* Wrapper) {
    // dynamic_cast of a null pointer gives null, so a null wrapper falls through both tests to the
    // empty result, as does an item whose owner is not a collection.
    if (auto* c = dynamic_cast<TAsystentCollection*>(Wrapper)) return c->ClassName();
    if (auto* c = Wrapper ? dynamic_cast<TAsystentCollection*>(Wrapper->Owner()) : nullptr)
        return c->ClassName();
    return {};
}

// The child relief's item and its per-child items (the per-child collection is nested in the relief's item).
bool IsUlgaNaDzieciItem(TAsystentBaseClass* Wrapper) {
    auto* c = Wrapper ? dynamic_cast<TAsystentCollection*>(Wrapper->Owner()) : nullptr;
    // Both halves are needed: the wrapper must be an item and its owner must carry the relief's
    // class name. A per-child item in a nested collection without a class name does not match
    // here; IsDzieckoItem covers it.
    return dynamic_cast<TAsystentItem*>(Wrapper) && c && c->ClassName() == kUlgaNaDzieciItem;
}
bool IsDzieckoCollection(TAsystentCollection* C) {
    if (!C) return false;
    if (C->ClassName() == kUlgaNaDzieciDzieckoCollection) return true;
    // A nested collection has no creation-table name: it is the per-child one when it hangs on the relief's
    // item.
    return C->ClassName().isEmpty() && IsUlgaNaDzieciItem(C->Owner());
}
// Goes by the owner alone: an item counts as a child when the collection holding it passes
// IsDzieckoCollection, whether by name or by its place under the relief's item.
bool IsDzieckoItem(TAsystentBaseClass* Wrapper) {
    auto* c = Wrapper ? dynamic_cast<TAsystentCollection*>(Wrapper->Owner()) : nullptr;
    return dynamic_cast<TAsystentItem*>(Wrapper) && IsDzieckoCollection(c);
}

// Every open topic frame goes, from the last to the first.
void FreeOpenFrames(uAsystent::TAsystent* A) {
    if (!A) return;
    // The loop walks a copy, because destroying frames may change the controller's list while it
    // runs.
    const std::vector<IAsystentFrame*> frames = A->AsystentFrameList;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        // The pointer is looked up in the live list before it is used. A frame that went away
        // together with an earlier one is skipped by address and never dereferenced.
        if (std::find(A->AsystentFrameList.begin(), A->AsystentFrameList.end(), *it) ==
            A->AsystentFrameList.end())
            continue;
        // A frame that belongs to an item is closed through the item, so the item does not keep a
        // pointer to it. A frame no item claims is deleted as a plain widget.
        if (TAsystentItem* i = (*it)->AsystentItem(); i && i->AsystentFrame() == *it)
            i->DestroyFrame();
        else
            delete (*it)->FrameWidget();
    }
}

// The number of a person's forms of a kind in the set.
int CountForms(IDataTransferSet* Set, uAsystentClasses::TFormularzWejsciowyType Type, TKogoDanePIT Kogo) {
    if (!Set) return 0;
    // Counts by probing index 0, 1, 2 and so on until the getter returns nothing. With two PIT-11
    // forms, 0 and 1 are found, 2 is not, and the result is 2. The indexes must therefore be
    // without gaps; a gap would end the count early.
    int n = 0;
    for (;; ++n) {
        bool found = false;
        switch (Type) {
        case uAsystentClasses::fwtPIT11_29:
            found = bool(Set->GetPIT11_29(Kogo, n, false));
            break;
        case uAsystentClasses::fwtPITR:
            found = bool(Set->GetPITR_21(Kogo, n, false));
            break;
        case uAsystentClasses::fwtPIT40:
            found = bool(Set->GetPIT40A11A(Kogo, n, false));
            break;
        case uAsystentClasses::fwtPIT8C:
            found = bool(Set->GetPIT8C(Kogo, n, false));
            break;
        default:
            return 0;
        }
        if (!found) return n;
    }
}

// The payer's name line of an input form's node: "\r\n" and the name cut to 15 characters, or the number.
// The name's box is looked up under each version of the form the year knows, the older path first.
QString PayerText(IDataTransferForm* Form, const QStringList& Analytics, int Index, bool NumberOnNewLine) {
    QString name;
    for (const QString& analytic : Analytics)
        if (TIntfPtr<IDataTransferItem> item = Form ? Form->FindItemByAnalytic(analytic) : nullptr) {
            // The first box that exists decides, even when it is blank: later paths are not tried,
            // and a blank name leads to the number below.
            name = item->GetAsString().trimmed();
            break;
        }
    if (!name.isEmpty()) return QStringLiteral("\r\n") + ShortenText(name, 15);
    // The number shown is one based: index 2 gives "(nr 3)", on a new line or on the same one
    // depending on NumberOnNewLine. A name goes on a new line in both cases.
    return (NumberOnNewLine ? QStringLiteral("\r\n") : QString()) + QStringLiteral("(nr ") +
           QString::number(Index + 1) + QLatin1Char(')');
}

// The private settlement's form of the keys (none when there is no such form).
TPITFormul* FindForm(TRozliczenie* R, uAsystentClasses::TFormularzWejsciowyType ParentType,
                     TKogoDanePIT ParentKogo, int ParentIndex, uAsystentClasses::TFormularzWejsciowyType Type,
                     TKogoDanePIT Kogo, int Index) {
    if (!R) return nullptr;
    // Top-level forms only: the settlement's list also holds the annexes of other forms.
    const auto nth = [](auto List, TKogoDanePIT K, int I) -> TPITFormul* {
        // n counts only the forms that pass the filter. For a taxpayer's form, an annex and
        // another taxpayer's form, index 1 compares 0 at the first, skips the annex, and returns
        // the third entry. An index that is negative or past the end gives null.
        int n = 0;
        for (TPITFormul* f : List) {
            if (f->OwnerFormul() || f->Kogo() != K) continue;
            if (n++ == I) return f;
        }
        return nullptr;
    };
    // Without a parent the form is found by its own type, person and index; ParentKogo and
    // ParentIndex are ignored.
    if (ParentType == uAsystentClasses::fwtNull) {
        switch (Type) {
        case uAsystentClasses::fwtPIT11_29:
            return nth(R->FormulListByClass<uRozliczenie::TPIT11>(), Kogo, Index);
        case uAsystentClasses::fwtPITR:
            return nth(R->FormulListByClass<uRozliczenie::TPITR>(), Kogo, Index);
        case uAsystentClasses::fwtPIT40:
            return nth(R->FormulListByClass<uRozliczenie::TPIT40A11A>(), Kogo, Index);
        case uAsystentClasses::fwtPIT8C:
            return nth(R->FormulListByClass<uRozliczenie::TPIT8C>(), Kogo, Index);
        default:
            return nullptr;
        }
    }
    // The one nested case is a PIT-R inside a PIT-11. The PIT-11 is found by the parent's keys,
    // then the annex by Index alone, so the annex's own person is not checked.
    if (ParentType == uAsystentClasses::fwtPIT11_29 && Type == uAsystentClasses::fwtPITR) {
        TPITFormul* pit11 = nth(R->FormulListByClass<uRozliczenie::TPIT11>(), ParentKogo, ParentIndex);
        if (!pit11) return nullptr;
        const std::vector<uRozliczenie::TPITR*> annexes = pit11->FormulListByClass<uRozliczenie::TPITR>();
        return Index >= 0 && Index < int(annexes.size()) ? annexes[size_t(Index)] : nullptr;
    }
    return nullptr;
}

// Keeps a widget at the right edge of its parent.
class TRightAligner : public QObject {
public:
    // The aligner is a child of the widget it moves, so it is destroyed with that widget and Qt
    // then drops the event filter by itself.
    TRightAligner(QWidget* Parent, QWidget* Widget) : QObject(Widget), FParent(Parent), FWidget(Widget) {
        Parent->installEventFilter(this);
        // Placed once at the start too, since the parent may already have its final size and send
        // no further resize.
        Place();
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FParent && Event->type() == QEvent::Resize) Place();
        // Returning false lets the parent still handle its own resize.
        return false;
    }

private:
    void Place() { FWidget->move(FParent->width() - FWidget->width(), 0); }
    QWidget* FParent;
    QWidget* FWidget;
};

} // namespace asystent_tree_cpp

// ---------------------------------------------------------------- node

TAsystentListViewItemInternal::TAsystentListViewItemInternal(TListBoxInternal* InternalListBox,
                                                             uMainForm::TMainForm* MainForm)
    : TListBoxItemInternal(InternalListBox), FMainForm(MainForm) {
    // With mouse tracking on, move events arrive without a pressed button; the hover handling in
    // mouseMoveEvent depends on it.
    setMouseTracking(true);
    TextLayout()->installEventFilter(this);
    // The delete runs from this timer and not from the button's click, because it can end in a
    // rebuild that destroys the node and the button whose handler would still be running.
    FDeleteTimer = new uTimerInternal::TTimer(this);
    FDeleteTimer->setInterval(1);
    FDeleteTimer->setSingleShot(true);
    QObject::connect(FDeleteTimer, &QTimer::timeout, this, [this] { DeleteTimerTick(); });
    // The add and delete buttons are made at once but hidden; the button for splitting amounts is
    // made later, in ShowButtons, for the few nodes that need it.
    MakeButton(FAddRectangle, FAddImage, FAddButton, KitIcons().Add, QStringLiteral("Dodaj"));
    FAddButton->OnClick = [this](QObject*) { AddButtonClick(); };
    FAddRectangle->setObjectName(QStringLiteral("AddRectangle"));
    MakeButton(FDeleteRectangle, FDeleteImage, FDeleteButton, KitIcons().Delete, QStringLiteral("Usuń"));
    FDeleteButton->OnClick = [this](QObject*) { DeleteButtonClick(); };
    FDeleteRectangle->setObjectName(QStringLiteral("DeleteRectangle"));
}

TAsystentListViewItemInternal::~TAsystentListViewItemInternal() {
    // A pending delete of this node goes with it: its lock is given back.
    if (FDeleteTimer && FDeleteTimer->isActive()) {
        // Without this, DeletePending would stay true and block deleting from every node, and the
        // interface lock taken by the click would not be returned.
        FDeleteTimer->stop();
        asystent_tree_cpp::DeletePending = false;
        if (FMainForm) FMainForm->SetLockInterface(false);
    }
}

QWidget* TAsystentListViewItemInternal::MakeButton(QWidget*& Rectangle, uComponents::TImage*& Image,
                                                   uComponents::TSpeedButton*& Button, const QImage* Icon,
                                                   const QString& Hint) {
    // The picture and the button are children of the rectangle, so showing, hiding or moving the
    // rectangle handles the three together. The caller's pointers are filled in through the
    // reference parameters.
    Rectangle = new QWidget(TextLayout());
    Rectangle->resize(asystent_tree_cpp::ButtonSize, asystent_tree_cpp::ButtonSize);
    Rectangle->hide();
    Image = new uComponents::TImage(Rectangle);
    Image->setGeometry(2, 2, 16, 16);
    Image->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (Icon) Image->SetBitmap(*Icon);
    Button = new uComponents::TSpeedButton(Rectangle);
    Button->setGeometry(0, 0, asystent_tree_cpp::ButtonSize, asystent_tree_cpp::ButtonSize);
    Button->setFocusPolicy(Qt::NoFocus);
    Button->Hint()->SetText(Hint);
    // The node watches the button for Leave events, so that moving off a button applies the same
    // hiding rule as moving off the node.
    Button->installEventFilter(this);
    return Rectangle;
}

void TAsystentListViewItemInternal::PlaceButtons() {
    // Most-right first (delete, then the split), then the add button left of them.
    int x = TextLayout()->width();
    // Centres the buttons vertically, or puts them at the top when the row is lower than a button.
    // In a row 200 wide and 30 high with delete and add shown, y is 5, delete goes to x 180 and
    // add to 160.
    const int y = std::max(0, (TextLayout()->height() - asystent_tree_cpp::ButtonSize) / 2);
    for (QWidget* r : {FDeleteRectangle, FInputFormulRectangle, FAddRectangle}) {
        // isHidden() tells whether the rectangle itself was hidden, so buttons are placed
        // correctly even while the tree around them is not on the screen. A split button not yet
        // made is null and is skipped.
        if (!r || r->isHidden()) continue;
        x -= asystent_tree_cpp::ButtonSize;
        r->move(x, y);
        r->raise();
    }
}

void TAsystentListViewItemInternal::SetAsystentBaseClass(TAsystentBaseClass* Value) {
    FAsystentBaseClass = Value;
    // The token is how the node learns that the wrapper has been freed: the raw pointer stays as
    // it was, so users of it test expired() before dereferencing.
    FAsystentBaseClassAlive = Value ? Value->AliveToken() : std::weak_ptr<int>();
    if (auto* item = dynamic_cast<TAsystentItem*>(Value)) {
        SetText(item->TreeItemCaption());
        // A contributions item with nothing typed in offers its delete at once.
        if (asystent_tree_cpp::ClassNameOf(item) == asystent_tree_cpp::kSkladkiZUSCollection) {
            // Starts as true and is cleared by the first field with text other than blanks, so an
            // item without fields counts as empty.
            bool empty = true;
            for (TAsystentField* f : item->AsystentFields())
                empty = empty && f->AsText().trimmed().isEmpty();
            if (empty) {
                // Shown here without hovering or selection; a later HideButtons on this node hides
                // it like any other.
                FDeleteRectangle->show();
                PlaceButtons();
            }
        }
    } else if (auto* c = dynamic_cast<TAsystentCollection*>(Value)) {
        SetText(c->Caption());
        QFont f = TextLabel()->font();
        f.setUnderline(true);
        TextLabel()->setFont(f);
    }
}

TAsystentListViewItemInternal* TAsystentListViewItemInternal::ParentListViewItem() const {
    // Null also when the parent is a plain list item, such as the "PIT-11" heading. A form node
    // with a null result here is a top-level form, and one with a form node as parent is an annex.
    return dynamic_cast<TAsystentListViewItemInternal*>(ParentItem());
}

bool TAsystentListViewItemInternal::HasSelectedChild() const {
    TListBoxItemInternal* s = TreeViewInternal()->Selected();
    // The climb starts at the parent of the selected node, so a node that is itself selected does
    // not count as having a selected child; callers test IsSelected() separately.
    for (TListBoxItemInternal* p = s ? s->ParentItem() : nullptr; p; p = p->ParentItem())
        if (p == this) return true;
    return false;
}

void TAsystentListViewItemInternal::SelectItem() {
    TListBoxItemInternal::SelectItem();
    auto* tree = dynamic_cast<TAsystentTree*>(TreeViewInternal()->parentWidget());
    if (!tree) return;
    // An annex passes its parent's keys along. A top-level form passes fwtNull, kogo_podatnika and
    // 0, the same fixed triple as ShowLastFormularz, so that ShowFormularz recognises a form that
    // is already open.
    if (FFormulItem) {
        if (TAsystentListViewItemInternal* p = ParentListViewItem(); p && p->FormulItem())
            tree->ShowFormularz(p->FormularzWejsciowyType(), p->Kogo(), p->Index(), FFormularzWejsciowyType,
                                FKogo, FIndex, true);
        else
            tree->ShowFormularz(uAsystentClasses::fwtNull, kogo_podatnika, 0, FFormularzWejsciowyType, FKogo,
                                FIndex, true);
    } else {
        // Group nodes come here as well, but they hold no wrapper and OpenNode returns at once;
        // their work is done by GroupClick.
        tree->OpenNode(this);
    }
}

void TAsystentListViewItemInternal::DoSelected() {
    TListBoxItemInternal::DoSelected();
    // The parent keeps its buttons while a child is selected, because HasSelectedChild() protects
    // it from being cleared.
    if (TAsystentListViewItemInternal* p = ParentListViewItem()) p->ShowButtons();
    ShowButtons();
}

void TAsystentListViewItemInternal::DoUnselected() {
    TListBoxItemInternal::DoUnselected();
    // Goes over all nodes and not just this one, since ancestors of the old selection also showed
    // buttons and may now have no reason to.
    for (TListBoxItemInternal* i : TreeViewInternal()->GlobalItems())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i);
            n && !n->IsSelected() && !n->HasSelectedChild())
            n->HideButtons();
}

void TAsystentListViewItemInternal::ShowButtons() {
    if (FFormulItem) {
        FDeleteRectangle->show();
        // A PIT-11 can take one PIT-R from here, so its add button appears only while no annex
        // node hangs under it. AddButtonClick repeats the same test.
        FAddRectangle->setVisible(FFormularzWejsciowyType == uAsystentClasses::fwtPIT11_29 && Count() == 0);
        // The split of amounts on a person's first PIT-11, or on the first PIT-40A/11A without a PIT-11.
        bool split = false;
        // The heading above a form is a plain list item, so the null parent means a top-level
        // form. For a PIT-40A/11A the person's PIT-11 count decides, and that count is filled in
        // by AddFormulNodes during the rebuild.
        if (FIndex == 0 && !ParentListViewItem()) {
            if (FFormularzWejsciowyType == uAsystentClasses::fwtPIT11_29)
                split = true;
            else if (FFormularzWejsciowyType == uAsystentClasses::fwtPIT40)
                if (uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm))
                    split = (FKogo == kogo_malzonka ? a->PIT11MalzonekCount : a->PIT11PodatnikCount) == 0;
        }
        if (split) {
            // Made on the first use and kept for the life of the node, so repeated hovering does
            // not create it again.
            if (!FInputFormulRectangle) {
                MakeButton(FInputFormulRectangle, FInputFormulImage, FInputFormulButton, KitIcons().Formul,
                           QStringLiteral("Podział kwot"));
                FInputFormulRectangle->setObjectName(QStringLiteral("InputFormulRectangle"));
                FInputFormulButton->OnClick = [this](QObject*) { InputFormulButtonClick(); };
            }
            FInputFormulRectangle->show();
        }
    } else if (FAsystentBaseClass && !FAsystentBaseClassAlive.expired()) {
        const bool collection = dynamic_cast<TAsystentCollection*>(FAsystentBaseClass) != nullptr;
        const bool item = dynamic_cast<TAsystentItem*>(FAsystentBaseClass) != nullptr;
        // A collection can add an item, and the child relief's item can add a child, so that item
        // is the one kind of node with both add and delete.
        FAddRectangle->setVisible(collection || asystent_tree_cpp::IsUlgaNaDzieciItem(FAsystentBaseClass));
        FDeleteRectangle->setVisible(item);
    }
    // Positions depend on which buttons are visible, so they are worked out again after every
    // change made above.
    PlaceButtons();
}

void TAsystentListViewItemInternal::HideButtons() {
    FAddRectangle->hide();
    FDeleteRectangle->hide();
}

void TAsystentListViewItemInternal::MouseLeaveRule() {
    // The buttons stay while the node is selected, has a selected descendant or is under the
    // mouse; this is the common rule for leaving the node, leaving a button and declining a
    // delete.
    if (IsSelected() || HasSelectedChild() || IsMouseOver()) return;
    HideButtons();
}

void TAsystentListViewItemInternal::enterEvent(QEnterEvent* Event) {
    TListBoxItemInternal::enterEvent(Event);
    ShowButtons();
}

void TAsystentListViewItemInternal::leaveEvent(QEvent* Event) {
    TListBoxItemInternal::leaveEvent(Event);
    MouseLeaveRule();
}

void TAsystentListViewItemInternal::mouseMoveEvent(QMouseEvent* Event) {
    TListBoxItemInternal::mouseMoveEvent(Event);
    // Clears every other node that has no selection to justify its buttons, including the delete
    // button an empty contributions item showed when it was made. This keeps one hovered node at a
    // time without relying on leave events.
    for (TListBoxItemInternal* i : TreeViewInternal()->GlobalItems())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i);
            n && n != this && !n->IsSelected() && !n->HasSelectedChild())
            n->HideButtons();
    ShowButtons();
}

bool TAsystentListViewItemInternal::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == TextLayout() && Event->type() == QEvent::Resize) PlaceButtons();
    if (Event->type() == QEvent::Leave &&
        (Watched == FAddButton || Watched == FDeleteButton || Watched == FInputFormulButton))
        MouseLeaveRule();
    return TListBoxItemInternal::eventFilter(Watched, Event);
}

void TAsystentListViewItemInternal::AddButtonClick() {
    auto* tree = dynamic_cast<TAsystentTree*>(TreeViewInternal()->parentWidget());
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    if (!tree || !a) return;
    if (FFormulItem) {
        if (FFormularzWejsciowyType != uAsystentClasses::fwtPIT11_29 || Count() > 0) return;
        // The keys go by value: a rebuild in the question or after the add frees this node.
        const TKogoDanePIT kogo = FKogo;
        const int index = FIndex;
        // The question comes before the engine is touched, and a refusal leaves the PIT-11 as it
        // was.
        if (!a->CheckDialog()) return;
        IAsystent* engine = a->AsystentIntf();
        if (!engine || !engine->DodajPITRdoPIT11(kogo, index)) return;
        // The new annex is the first one, hence index 0, and both it and the parent are for the
        // same person. The question has been asked already, so ShowDialog is false.
        tree->ShowFormularz(uAsystentClasses::fwtPIT11_29, kogo, index, uAsystentClasses::fwtPITR, kogo, 0,
                            false);
        // The annex node appears through the delayed rebuild and not a direct one, because this
        // code still runs inside the handler of a node that the rebuild destroys.
        tree->UpdateTreeTimer();
        return;
    }
    if (!FAsystentBaseClass || FAsystentBaseClassAlive.expired()) return;
    // A child is added to the relief's first nested collection without closing any frame and
    // without the question, since the relief and its children are edited together.
    if (asystent_tree_cpp::IsUlgaNaDzieciItem(FAsystentBaseClass)) {
        auto* item = static_cast<TAsystentItem*>(FAsystentBaseClass);
        if (item->AsystentCollections().empty()) return;
        if (TAsystentItem* child = item->AsystentCollections().front()->AddItem()) {
            child->CreateFrame(nullptr);
            if (IAsystentFrame* f = child->AsystentFrame()) f->SetAcceptCancelContentVisible(true);
        }
        return;
    }
    auto* collection = dynamic_cast<TAsystentCollection*>(FAsystentBaseClass);
    if (!collection || !a->CheckDialog()) return;
    {
        // Control updates are held back while the open frames and the form are closed, and the
        // lock ends before the new item is added.
        uAsystent::TAsystent::TLockUpdateControls lock(a);
        asystent_tree_cpp::FreeOpenFrames(a);
        // Passing true hands the shown form's data back to the engine before the new topic is
        // opened.
        tree->HideFormularz(true);
    }
    // AddItem() can give null, in which case no frame is opened, though the previous ones are
    // already closed.
    if (TAsystentItem* item = collection->AddItem()) item->CreateFrame(nullptr);
}

void TAsystentListViewItemInternal::DeleteButtonClick() {
    if (asystent_tree_cpp::DeletePending) return;
    // One lock is taken per pending delete; it is released once, by the timer tick or by the
    // destructor if the node goes first.
    if (!FDeleteTimer->isActive() && FMainForm) FMainForm->SetLockInterface(true);
    asystent_tree_cpp::DeletePending = true;
    FDeleteTimer->stop();
    FDeleteTimer->start();
}

void TAsystentListViewItemInternal::DeleteTimerTick() {
    FDeleteTimer->stop();
    // The lock and the flag are given back before anything else, so each early return below, a
    // declined question included, leaves the interface usable.
    if (FMainForm) FMainForm->SetLockInterface(false);
    asystent_tree_cpp::DeletePending = false;
    auto* tree = dynamic_cast<TAsystentTree*>(TreeViewInternal()->parentWidget());
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    if (!tree || !a) return;
    if (FFormulItem) {
        // For an annex the parent's keys say which PIT-11 it belongs to. The keys are passed by
        // value and nothing of the node is used after the call, because DeleteFormul updates the
        // controls.
        TAsystentListViewItemInternal* p = ParentListViewItem();
        if (p && p->FormulItem())
            tree->DeleteFormul(p->FormularzWejsciowyType(), p->Kogo(), p->Index(), FFormularzWejsciowyType,
                               FKogo, FIndex);
        else
            tree->DeleteFormul(uAsystentClasses::fwtNull, kogo_podatnika, 0, FFormularzWejsciowyType, FKogo,
                               FIndex);
        return;
    }
    if (!FAsystentBaseClass || FAsystentBaseClassAlive.expired()) return;
    // After a refusal the mouse may have moved elsewhere, so the hover rule is applied again to
    // hide buttons no longer needed.
    if (ShowAsystentItemDeleteDialog(FMainForm) != aiddAccept) {
        MouseLeaveRule();
        return;
    }
    TAsystentBaseClass* wrapper = FAsystentBaseClass;
    a->SaveUndoRedo();
    // Delete() is called for items alone, while Free() below follows for items and collections
    // alike, so Delete() must leave the wrapper itself in place. The advances are reloaded in
    // between.
    if (auto* item = dynamic_cast<TAsystentItem*>(wrapper)) {
        item->Delete();
        a->ReloadZaliczki();
    }
    // The rebuild that follows frees this node.
    wrapper->Free();
    // The controller is looked up again after Free() and the result is tested, so the pointer
    // taken earlier is not relied on here.
    if (uAsystent::TAsystent* still = asystent_tree_cpp::Controller(FMainForm)) still->UpdateControls();
}

void TAsystentListViewItemInternal::InputFormulButtonClick() {
    // The person goes over as a number: 1 for the spouse and 0 for everyone else.
    if (FMainForm) FMainForm->ShowPodzialKwotForm(FKogo == kogo_malzonka ? 1 : 0, oeUndef);
}

// ---------------------------------------------------------------- tree

TAsystentTree::TAsystentTree(QWidget* AOwner, uMainForm::TMainForm* ParentForm)
    : QWidget(AOwner), FMainForm(ParentForm) {
    setObjectName(QStringLiteral("AsystentTree"));
    auto* grid = new QVBoxLayout(this);
    // The right margin of 1 pixel keeps the children off the column where paintEvent draws the
    // border line.
    grid->setContentsMargins(0, 0, 1, 0);
    grid->setSpacing(0);

    FAddLayout = new QWidget(this);
    FAddLayout->setObjectName(QStringLiteral("AddLayout"));
    FAddLayout->setFixedHeight(40);
    auto* header = new QHBoxLayout(FAddLayout);
    // The header is 40 pixels high with a bottom margin of 10, which leaves 30 for the picture and
    // the label.
    header->setContentsMargins(0, 0, 0, 10);
    header->setSpacing(4);
    FAddDataImage = new uComponents::TImage(FAddLayout);
    FAddDataImage->setFixedWidth(40);
    FAddDataImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const QImage* i = KitIcons().PaperList) FAddDataImage->SetBitmap(*i);
    FAddDataSmallImage = new uComponents::TImage(FAddDataImage);
    FAddDataSmallImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const QImage* i = KitIcons().Add) FAddDataSmallImage->SetBitmap(*i);
    FAddDataImage->installEventFilter(this);
    header->addWidget(FAddDataImage);
    FAddDataLabel = new QLabel(QStringLiteral("Dodaj:"), FAddLayout);
    FAddDataLabel->setObjectName(QStringLiteral("AddDataLabel"));
    FAddDataLabel->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    FAddDataLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    header->addWidget(FAddDataLabel, 1);
    grid->addWidget(FAddLayout);

    // The menus' row: its height is the menu container's + 1, set by the container.
    FMenuRow = new QWidget(this);
    FMenuRow->setObjectName(QStringLiteral("MenuRow"));
    auto* menu = new QVBoxLayout(FMenuRow);
    menu->setContentsMargins(0, 0, 5, 1);
    menu->setSpacing(0);
    // The row takes no space until SetMenu gives it the menu's height.
    FMenuRow->setFixedHeight(0);
    grid->addWidget(FMenuRow);

    FListBoxInternal = new TListBoxInternal(this);
    FListBoxInternal->setObjectName(QStringLiteral("ListBoxInternal"));
    FListBoxInternal->setFrameShape(QFrame::NoFrame);
    // The list has the stretch factor, so it takes the height left over by the header and the menu
    // row.
    grid->addWidget(FListBoxInternal, 1);

    // Single shot and restarted on each request, so several requests in a row lead to one rebuild.
    FUpdateTimer = new uTimerInternal::TTimer(this);
    FUpdateTimer->setInterval(1);
    FUpdateTimer->setSingleShot(true);
    QObject::connect(FUpdateTimer, &QTimer::timeout, this, [this] { UpdateTimerTick(); });
}

TAsystentTree::~TAsystentTree() {
    // Releases the interface lock of a pending rebuild before the timer is deleted. The pointer is
    // then nulled, which StopUpdateTimer tests for.
    StopUpdateTimer();
    delete FUpdateTimer;
    FUpdateTimer = nullptr;
    // Cleared only when it still points here, so that another tree registered with the controller
    // in the meantime keeps its place.
    if (uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm); a && a->AsystentTree == this)
        a->AsystentTree = nullptr;
    // The form view and the private settlement go with the tree; the window's core must not keep the latter.
    delete std::exchange(FWidokStronFormularzy, nullptr);
}

void TAsystentTree::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor::fromRgba(0xFFD3D3D3));
    p.drawLine(width() - 1, 0, width() - 1, height());
}

// With a picture 40 wide and 30 high, the small one goes to x 24 and y 12: 16 pixels from the
// right, and 16 plus a gap of 2 from the bottom.
bool TAsystentTree::eventFilter(QObject* Watched, QEvent* Event) {
    // The small "add" picture sits over the bottom right corner of the paper list.
    if (Watched == FAddDataImage && Event->type() == QEvent::Resize)
        FAddDataSmallImage->setGeometry(FAddDataImage->width() - 16, FAddDataImage->height() - 16 - 2, 16,
                                        16);
    return QWidget::eventFilter(Watched, Event);
}

void TAsystentTree::SetMenu(TAsystentMenuContainerFrame* Menu, QWidget* MenuWidget) {
    FAsystentMenuContainerFrame = Menu;
    if (MenuWidget) {
        // setParent() makes the row the owner and also hides the widget, which is why show() is
        // needed below. The extra pixel of row height matches the layout's bottom margin of 1.
        // With a null widget only the container pointer changes.
        MenuWidget->setParent(FMenuRow);
        FMenuRow->layout()->addWidget(MenuWidget);
        FMenuRow->setFixedHeight(MenuWidget->height() + 1);
        MenuWidget->show();
    }
}

IAsystentTreeMainFrame* TAsystentTree::MainFrame() const {
    // The frame is searched for among the ancestors at each call, so moving the tree to another
    // parent needs no update here. Callers must expect null when no ancestor provides the
    // interface.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* f = dynamic_cast<IAsystentTreeMainFrame*>(w)) return f;
    return nullptr;
}

// ----- rebuild

TListBoxItemInternal* TAsystentTree::GroupNode(TAsystentCollectionType Type, bool InsertFirst) {
    const QString text = asystent_tree_cpp::GroupText(Type);
    // An existing group is returned unchanged, so InsertFirst matters only for the call that
    // creates the node, and the click handler is attached once.
    if (TListBoxItemInternal* g = FListBoxInternal->ItemByText(text)) return g;
    auto* g = new TAsystentListViewItemInternal(FListBoxInternal, FMainForm);
    g->SetText(text);
    QFont f = g->TextLabel()->font();
    f.setBold(true);
    g->TextLabel()->setFont(f);
    g->OnClick = [this](QObject* Sender) { GroupClick(static_cast<TListBoxItemInternal*>(Sender)); };
    if (Type == actPrzychodyPolska || Type == actPrzychodyZagranica) {
        auto* info = new QWidget(g->TextLayout());
        info->setObjectName(QStringLiteral("InfoImage"));
        // 16 pixels of picture plus 4 of space on the right, which keeps the icon off the edge of
        // the row.
        info->resize(16 + 4, 20);
        auto* image = new uComponents::TImage(info);
        image->setGeometry(0, 2, 16, 16);
        if (const QImage* i = KitIcons().Info) image->SetBitmap(*i);
        auto* button = new uComponents::TSpeedButton(info);
        button->setGeometry(0, 0, 20, 20);
        button->setFocusPolicy(Qt::NoFocus);
        button->Hint()->SetPosition(uiplatform::TCalloutPosition::Right);
        button->Hint()->SetTextAlgin(Qt::AlignLeading);
        button->Hint()->SetText(
            Type == actPrzychodyZagranica
                ? QStringLiteral(
                      "Przychód uzyskany za granicą, do rozliczenia którego ma\r\nzastosowanie metoda "
                      "unikania podwójnego opodatkowania")
                : QStringLiteral(
                      "Przychód uzyskany w Polsce lub za granicą, do rozliczenia którego\r\nnie ma "
                      "zastosowania żadna metoda unikania podwójnego opodatkowania\r\n(tzn. zgodnie z "
                      "umową źródło przychodu podlega opodatkowaniu TYLKO w Polsce)"));
        // Aligned right in the node's text row.
        new asystent_tree_cpp::TRightAligner(g->TextLayout(), info);
        info->show();
    }
    // Input forms ask for the first place, so when no topic has made the Polish income group
    // before, it still ends up on top of the others.
    if (InsertFirst)
        FListBoxInternal->InsertObject(0, g);
    else
        FListBoxInternal->AddObject(g);
    return g;
}

void TAsystentTree::AddNode(TAsystentBaseClass* Wrapper, TListBoxItemInternal* Parent,
                            TListBoxItemInternal* Group) {
    if (!Wrapper) return;
    // Parent has priority and Group is the fallback for the first level, so at least one of them
    // must be given.
    TListBoxItemInternal* under = Parent ? Parent : Group;
    TAsystentListViewItemInternal* node = nullptr;
    // Looks among the direct children alone. A wrapper that already has its node there gets no
    // second one, and the recursion continues below the existing node.
    for (TListBoxItemInternal* c : under->Items())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(c);
            n && n->AsystentBaseClass() == Wrapper) {
            node = n;
            break;
        }
    if (!node) {
        node = new TAsystentListViewItemInternal(FListBoxInternal, FMainForm);
        node->SetAsystentBaseClass(Wrapper);
        if (Parent) Parent->SetVisible(true);
        under->AddObject(node);
    }
    if (auto* item = dynamic_cast<TAsystentItem*>(Wrapper)) {
        for (TAsystentCollection* c : item->AsystentCollections())
            AddNode(c, node, Group);
    } else if (auto* collection = dynamic_cast<TAsystentCollection*>(Wrapper)) {
        if (asystent_tree_cpp::IsDzieckoCollection(collection)) {
            // The children stand directly under the relief's item: the node made for the collection goes.
            TListBoxItemInternal* owner = node->ParentItem();
            // The parent was read before this line, since the node cannot be asked for it
            // afterwards. A relief with two children thus becomes the relief's node with two child
            // nodes below it and no collection node in between.
            delete node;
            for (TAsystentItem* i : collection->AsystentItems())
                AddNode(i, owner ? owner : Group, Group);
            return;
        }
        for (TAsystentItem* i : collection->AsystentItems())
            AddNode(i, node, Group);
    }
}

void TAsystentTree::UpdateTree() {
    // OpenNode sets this lock while it updates the controls; a rebuild at that moment would
    // destroy the node being clicked.
    if (FLockUpdate || !FListBoxInternal) return;
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    // Frees all nodes and happens even without a controller, so the tree is then left empty and
    // does not show stale entries.
    FListBoxInternal->Clear();
    if (a) {
        for (TAsystentCollection* c : a->AsystentCollections()) {
            // Skipped before GroupNode is called, so a group with nothing in it gets no heading.
            if (c->Count() == 0) continue;
            TListBoxItemInternal* group = GroupNode(c->CollectionType(), false);
            // A collection limited to one item is represented by that item, with no level of its
            // own; Select() knows this and looks for the item instead.
            if (c->MaxCount() == 1)
                AddNode(c->Item(0), nullptr, group);
            else
                AddNode(c, nullptr, group);
        }
        AddFormulNodes();
    }
    // The topic is selected first and the form second, so a visible form has the last word when
    // both are open.
    SelectAsystentItem();
    SelectFormul();
    if (IAsystentTreeMainFrame* f = MainFrame()) {
        if (FShowAllRootLayoutAfterUpdate)
            f->ShowAllRootLayoutInternal();
        else
            f->RootLayoutUpdateFromTree();
    }
    FListBoxInternal->ResetRealignTimer();
}

void TAsystentTree::AddFormulNodes() {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    IAsystent* engine = a ? a->AsystentIntf() : nullptr;
    TIntfPtr<IDataTransferSet> set = engine ? engine->GetZestaw() : nullptr;
    if (!set) return;
    // Counts holds the addresses of the controller's counters, taxpayer at 0 and spouse at 1, so
    // one loop can fill in all eight.
    struct TKind {
        uAsystentClasses::TFormularzWejsciowyType Type;
        const char* GroupText;
        int* Counts[2];
    };
    const TKind kinds[] = {
        {uAsystentClasses::fwtPIT11_29, "PIT-11", {&a->PIT11PodatnikCount, &a->PIT11MalzonekCount}},
        {uAsystentClasses::fwtPITR, "PIT-R", {&a->PITRPodatnikCount, &a->PITRMalzonekCount}},
        {uAsystentClasses::fwtPIT40, "PIT-40A/11A", {&a->PIT40A11APodatnikCount, &a->PIT40A11AMalzonekCount}},
        {uAsystentClasses::fwtPIT8C, "PIT-8C", {&a->PIT8CPodatnikCount, &a->PIT8CMalzonekCount}},
    };
    for (const TKind& kind : kinds) {
        // Made when the first form of the kind is found and then shared by both persons, so a kind
        // without forms leaves no empty heading.
        TListBoxItemInternal* formGroup = nullptr;
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            const int count = asystent_tree_cpp::CountForms(set.Get(), kind.Type, kogo);
            *kind.Counts[kogo == kogo_malzonka ? 1 : 0] = count;
            // The counter was written just before, zero included, so a person whose last form was
            // deleted does not keep an old count.
            if (count == 0) continue;
            TListBoxItemInternal* group = GroupNode(actPrzychodyPolska, true);
            if (!formGroup) {
                // Deliberately not a TAsystentListViewItemInternal: ParentListViewItem() of the
                // forms below must give null, which is what marks them as top-level forms.
                formGroup = new TListBoxItemInternal(FListBoxInternal);
                formGroup->SetText(QString::fromLatin1(kind.GroupText));
                formGroup->OnClick = [this](QObject* Sender) {
                    GroupClick(static_cast<TListBoxItemInternal*>(Sender));
                };
                group->AddObject(formGroup);
            }
            const QString person = KogoToText(kogo);
            for (int i = 0; i < count; ++i) {
                auto* node = new TAsystentListViewItemInternal(FListBoxInternal, FMainForm);
                // The node stores only kind, person and index, not the form object; opening and
                // deleting find the form again by these keys, which hold until the next rebuild.
                node->SetFormulItem(true);
                node->SetFormularzWejsciowyType(kind.Type);
                node->SetKogo(kogo);
                node->SetIndex(i);
                QString text;
                switch (kind.Type) {
                case uAsystentClasses::fwtPIT11_29: {
                    TIntfPtr<IDataTransferPIT11> f = set->GetPIT11_29(kogo, i, false);
                    text = QStringLiteral("PIT-11 ") + person + QLatin1Char(' ') +
                           asystent_tree_cpp::PayerText(
                               f.Get(),
                               {QStringLiteral("PIT11wer27.PIT11.NazwaOpisPlatnika.Tekst"),
                                QStringLiteral("PIT11wer29.PIT11.NazwaOpisPlatnika.Tekst"),
                                QStringLiteral("PIT11wer28.PIT11.NazwaOpisPlatnika.Tekst")},
                               i, true);
                    node->SetText(text);
                    formGroup->AddObject(node);
                    // One annex node with index 0 is made however many annexes the form reports,
                    // which agrees with the add button being offered only while there is none.
                    if (f && f->PITRCount() > 0) {
                        auto* annex = new TAsystentListViewItemInternal(FListBoxInternal, FMainForm);
                        annex->SetFormulItem(true);
                        annex->SetFormularzWejsciowyType(uAsystentClasses::fwtPITR);
                        annex->SetKogo(kogo);
                        annex->SetIndex(0);
                        annex->SetText(QStringLiteral("PIT-R"));
                        node->AddObject(annex);
                    }
                    // Text and parent have been set already, so the common ending after the switch
                    // must be skipped or the node would be added twice.
                    continue;
                }
                case uAsystentClasses::fwtPITR:
                    // A PIT-R is labelled by number and not by payer; index 0 is shown as "(nr
                    // 1)".
                    text = QStringLiteral("PIT-R ") + person + QStringLiteral(" (nr ") +
                           QString::number(i + 1) + QLatin1Char(')');
                    break;
                case uAsystentClasses::fwtPIT40: {
                    TIntfPtr<IDataTransferForm> f = set->GetPIT40A11A(kogo, i, false);
                    text = QStringLiteral("PIT-40A/11A ") + person + QLatin1Char(' ') +
                           asystent_tree_cpp::PayerText(
                               f.Get(),
                               {QStringLiteral("PIT40A11Awer20.PIT40A11A.NazwaOpisPlatnika.Tekst"),
                                QStringLiteral("PIT40A11Awer21.PIT40A11A.NazwaOpisPlatnika.Tekst")},
                               i, true);
                    break;
                }
                // PIT-8C is the one kind left for this branch. Its number stays on the first line,
                // unlike that of PIT-11 and PIT-40A/11A, because the last argument is false.
                default: {
                    TIntfPtr<IDataTransferForm> f = set->GetPIT8C(kogo, i, false);
                    text = QStringLiteral("PIT-8C ") + person + QLatin1Char(' ') +
                           asystent_tree_cpp::PayerText(
                               f.Get(),
                               {QStringLiteral("PIT8Cwer10.PIT8C.NazwaOpisPlatnika.Tekst"),
                                QStringLiteral("PIT8Cwer11.PIT8C.NazwaOpisPlatnika.Tekst")},
                               i, false);
                    break;
                }
                }
                node->SetText(text);
                formGroup->AddObject(node);
            }
        }
    }
}

void TAsystentTree::UpdateTreeTimer() {
    // One lock per pending rebuild: the tick releases it once.
    if (!FUpdateTimer->isActive() && FMainForm) FMainForm->SetLockInterface(true);
    // Stopping and starting again moves the rebuild to one interval after the latest request.
    FUpdateTimer->stop();
    FUpdateTimer->start();
}

void TAsystentTree::UpdateTimerTick() {
    FUpdateTimer->stop();
    // The guard releases the lock on every way out of the function, also if the rebuild throws.
    auto unlock = qScopeGuard([this] {
        if (FMainForm) FMainForm->SetLockInterface(false);
    });
    UpdateTree();
}

void TAsystentTree::StopUpdateTimer() {
    if (!FUpdateTimer) return;
    // A stopped timer will not tick, so the lock it would have released is released here; with no
    // rebuild pending there is nothing to give back.
    if (FUpdateTimer->isActive() && FMainForm) FMainForm->SetLockInterface(false);
    FUpdateTimer->stop();
}

// ----- selection

TAsystentListViewItemInternal* TAsystentTree::FindTreeItem(TAsystentBaseClass* AsystentItem) const {
    if (!AsystentItem || !FListBoxInternal) return nullptr;
    // The wrapper is compared by address alone and not dereferenced. With the tree out of date the
    // result may be null even for an existing wrapper.
    for (TListBoxItemInternal* i : FListBoxInternal->GlobalItems())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i);
            n && n->AsystentBaseClass() == AsystentItem)
            return n;
    return nullptr;
}

void TAsystentTree::Select(TAsystentBaseClass* AsystentItem, bool Click) {
    TAsystentListViewItemInternal* n = FindTreeItem(AsystentItem);
    // A collection of at most one item stands in the tree as its item.
    if (auto* c = dynamic_cast<TAsystentCollection*>(AsystentItem);
        !n && c && c->MaxCount() == 1 && c->Count() > 0)
        n = FindTreeItem(c->Item(0));
    if (!n) return;
    // Marks the node; the actions of a real click run only when Click is set.
    FListBoxInternal->SetSelected(n);
    if (Click) n->DoClick();
}

void TAsystentTree::Select(const QString& Text, bool Click) {
    if (Text.isEmpty() || !FListBoxInternal) return;
    for (TListBoxItemInternal* i : FListBoxInternal->GlobalItems())
        if (i->Text() == Text) {
            // The first node with the text wins. The function returns right after the click, since
            // a click may rebuild the list this loop is walking through.
            FListBoxInternal->SetSelected(i);
            if (Click) i->DoClick();
            return;
        }
}

bool TAsystentTree::IsSelected(TAsystentBaseClass* AsystentBaseClass) const {
    if (!FListBoxInternal) return false;
    // The first selected node of the assistant's own type decides. Group and form nodes carry no
    // wrapper, so a null argument matches when one of them is selected.
    for (TListBoxItemInternal* i : FListBoxInternal->GlobalItems())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i); n && n->IsSelected())
            return n->AsystentBaseClass() == AsystentBaseClass;
    return false;
}

void TAsystentTree::Unselect() {
    if (FListBoxInternal) FListBoxInternal->Unselect();
}

TAsystentListViewItemInternal* TAsystentTree::FindFormulItem() const {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    if (!a || !a->FormulVisible || !FListBoxInternal) return nullptr;
    // An annex has the same type, person and index as a separate form can have: PIT-R, taxpayer, 0
    // fits both. Climbing the ancestors tells them apart, so a search for the separate form cannot
    // return the annex.
    const auto topLevel = [](TAsystentListViewItemInternal* n) {
        for (TListBoxItemInternal* p = n->ParentItem(); p; p = p->ParentItem())
            if (auto* f = dynamic_cast<TAsystentListViewItemInternal*>(p); f && f->FormulItem()) return false;
        return true;
    };
    const auto find = [&](uAsystentClasses::TFormularzWejsciowyType Type, TKogoDanePIT Kogo,
                          int Index) -> TAsystentListViewItemInternal* {
        for (TListBoxItemInternal* i : FListBoxInternal->GlobalItems())
            if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i);
                n && n->FormulItem() && topLevel(n) && n->FormularzWejsciowyType() == Type &&
                n->Kogo() == Kogo && n->Index() == Index)
                return n;
        return nullptr;
    };
    if (FParentFormularzType == uAsystentClasses::fwtNull)
        return find(FFormularzType, FFormularzKogo, FFormularzIndex);
    // For an annex, the parent form is found first and the search then stays among its direct
    // children.
    TAsystentListViewItemInternal* parent =
        find(FParentFormularzType, FParentFormularzKogo, FParentFormularzIndex);
    if (!parent) return nullptr;
    for (TListBoxItemInternal* c : parent->Items())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(c);
            n && n->FormulItem() && n->FormularzWejsciowyType() == FFormularzType &&
            n->Kogo() == FFormularzKogo && n->Index() == FFormularzIndex)
            return n;
    return nullptr;
}

void TAsystentTree::SelectFormul() {
    if (TAsystentListViewItemInternal* n = FindFormulItem()) FListBoxInternal->SetSelected(n);
}

void TAsystentTree::SelectAsystentItem() {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    if (!a || a->AsystentFrameList.empty()) return;
    // Selects without a click, as the frame is already open and a click would try to open it
    // again.
    if (TAsystentItem* i = a->AsystentFrameList.front()->AsystentItem()) Select(i, false);
}

// ----- clicks

void TAsystentTree::GroupClick(TListBoxItemInternal* Item) {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    // Copied before the question, because the node behind Item may be gone when it returns.
    const QString text = Item ? Item->Text() : QString();
    if (!a || !a->CheckDialog()) return;
    // Accepting in the question may have rebuilt the tree: the node is found again by its text.
    TListBoxItemInternal* node = nullptr;
    // Nodes with a wrapper or a form are passed over even if their text is equal, so only a group
    // or a form heading can match. The result stays null when the group no longer exists.
    for (TListBoxItemInternal* i : FListBoxInternal->GlobalItems())
        if (auto* n = dynamic_cast<TAsystentListViewItemInternal*>(i);
            i->Text() == text && !(n && (n->AsystentBaseClass() || n->FormulItem()))) {
            node = i;
            break;
        }
    if (IAsystentTreeMainFrame* f = MainFrame()) f->SetRootLayoutListBoxItem(node);
    HideFormularz(true);
    a->ReloadZaliczkiTimerStop();
    // The previous value is remembered and put back by the guard, so a caller that had already set
    // the undo lock still finds it set. Closing the frames happens under the lock.
    const bool was = a->LockUndo;
    a->LockUndo = true;
    auto restore = qScopeGuard([a, was] { a->LockUndo = was; });
    asystent_tree_cpp::FreeOpenFrames(a);
}

void TAsystentTree::OpenNode(TAsystentListViewItemInternal* Item) {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    TAsystentBaseClass* wrapper = Item ? Item->AsystentBaseClass() : nullptr;
    if (!a || !wrapper) return;
    // Taken before the first call that may free the wrapper; from then on the token, not the
    // pointer, says whether it still exists.
    const std::weak_ptr<int> alive = wrapper->AliveToken();
    const bool updateAfterAddPIT = a->UpdateAfterAddPIT;
    auto* item = dynamic_cast<TAsystentItem*>(wrapper);
    auto* collection = dynamic_cast<TAsystentCollection*>(wrapper);
    const bool ownFrameOnly =
        item && a->AsystentFrameList.size() == 1 && a->AsystentFrameList.front() == item->AsystentFrame();
    if (item) {
        // The relief and its children have their frames open together, so a click on one that is
        // open scrolls to it and sets the focus. For other topics, a click on the single open
        // frame changes nothing.
        if (asystent_tree_cpp::IsUlgaNaDzieciItem(item) || asystent_tree_cpp::IsDzieckoItem(item)) {
            if (IAsystentFrame* f = item->AsystentFrame()) {
                f->SetScreenToControl();
                f->SetFocusFirstControl();
                return;
            }
        } else if (ownFrameOnly) {
            return;
        }
    }
    // The question can lead to changes that free the wrapper, so the token is tested before item
    // or collection is used again.
    if (!a->CheckDialog() || alive.expired()) return;
    {
        uAsystent::TAsystent::TLockUpdateControls lock(a);
        // Worked out anew, because the frame list may have changed while the question was open.
        // The item's own frame is kept when it is the only one.
        const bool own =
            item && a->AsystentFrameList.size() == 1 && a->AsystentFrameList.front() == item->AsystentFrame();
        if (!own) asystent_tree_cpp::FreeOpenFrames(a);
        HideFormularz(true);
        const bool oldFocus = a->LockSetFocusFirstControl;
        // Holds back focusing while frames are created; the focus is then set once, on the frame
        // that was asked for.
        a->LockSetFocusFirstControl = true;
        auto restoreFocus = qScopeGuard([a, oldFocus] { a->LockSetFocusFirstControl = oldFocus; });
        // Closing the frames and handing back the form may also have freed the wrapper, hence a
        // second test.
        if (item && !alive.expired()) {
            item->CreateFrame(nullptr);
            const bool keepSiblings =
                asystent_tree_cpp::IsUlgaNaDzieciItem(item) || asystent_tree_cpp::IsDzieckoItem(item);
            // Frames of the other items in the same collection are closed, from the last to the
            // first. The relief and its children are exempt, since they are edited side by side.
            if (!keepSiblings)
                if (auto* owner = dynamic_cast<TAsystentCollection*>(item->Owner())) {
                    const std::vector<TAsystentItem*> items = owner->AsystentItems();
                    for (auto it = items.rbegin(); it != items.rend(); ++it)
                        if (*it != item) (*it)->DestroyFrame();
                }
            // The flag is put back by hand here, because SetFocusFirstControl() below must run
            // with its old value; dismissing the guard prevents a second, later restore.
            restoreFocus.dismiss();
            a->LockSetFocusFirstControl = oldFocus;
            if (IAsystentFrame* f = item->AsystentFrame()) {
                f->SetScreenToControl();
                f->SetFocusFirstControl();
            }
        } else if (collection && !alive.expired()) {
            if (collection->Count() > 0) {
                const bool oldAll = a->CreateAllFrames;
                // A click on a collection opens its items together: this flag is on while the
                // first item's frame is made. That frame is destroyed first so that it is created
                // afresh under the flag.
                a->CreateAllFrames = true;
                auto restoreAll = qScopeGuard([a, oldAll] { a->CreateAllFrames = oldAll; });
                TAsystentItem* first = collection->Item(0);
                first->DestroyFrame();
                first->CreateFrame(nullptr);
            }
            restoreFocus.dismiss();
            a->LockSetFocusFirstControl = oldFocus;
            if (collection->Count() > 0)
                if (IAsystentFrame* f = collection->Item(0)->AsystentFrame()) {
                    f->SetScreenToControl();
                    f->SetFocusFirstControl();
                }
        }
    }
    const bool old = FLockUpdate;
    // Keeps UpdateTree from clearing the list during the update, as the clicked node is still in
    // use further up the call chain.
    FLockUpdate = true;
    {
        auto restore = qScopeGuard([this, old] { FLockUpdate = old; });
        a->UpdateControls();
    }
    // If the flag changed on the way, a rebuild is really needed, and it is left to the timer,
    // after the click has finished.
    if (a->UpdateAfterAddPIT != updateAfterAddPIT) UpdateTreeTimer();
}

// ----- input forms

void TAsystentTree::ShowFormularz(uAsystentClasses::TFormularzWejsciowyType ParentFormularzType,
                                  TKogoDanePIT ParentKogo, int ParentIndex,
                                  uAsystentClasses::TFormularzWejsciowyType FormularzType, TKogoDanePIT Kogo,
                                  int Index, bool ShowDialog) {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (!a || !core) return;
    // All six keys must match and a view must exist. After a failed attempt the keys are set but
    // the view is null, so the same form can be tried again.
    if (FWidokStronFormularzy && FParentFormularzType == ParentFormularzType &&
        FParentFormularzKogo == ParentKogo && FParentFormularzIndex == ParentIndex &&
        FFormularzType == FormularzType && FFormularzKogo == Kogo && FFormularzIndex == Index)
        return;
    if (ShowDialog && !a->CheckDialog()) return;
    FParentFormularzType = ParentFormularzType;
    FParentFormularzKogo = ParentKogo;
    FParentFormularzIndex = ParentIndex;
    FFormularzType = FormularzType;
    FFormularzKogo = Kogo;
    FFormularzIndex = Index;
    a->ShowSubTree(nullptr);
    // Writes the previous form back only if UpdateAfterAddPIT is set; otherwise it is dropped.
    // FormulVisible has to be set after this call, which clears it.
    HideFormularz(a->UpdateAfterAddPIT);
    a->UpdateAfterAddPIT = false;
    a->FormulVisible = true;
    IAsystent* engine = a->AsystentIntf();
    TIntfPtr<IDataTransferSet> set = engine ? engine->GetZestaw() : nullptr;
    if (!set) return;
    // The form is edited in a settlement rebuilt from the engine's set, so changes do not reach
    // the engine until HideFormularz(true) hands the set back.
    FRozliczenieOwned = TRozliczenie_2022::Recreate(core, set.Get());
    // The plain pointer stays usable after ownership moves to the core further down; HideFormularz
    // uses it to recognise the settlement as this tree's.
    FRozliczenie = FRozliczenieOwned.get();
    TPITFormul* form = asystent_tree_cpp::FindForm(FRozliczenie, ParentFormularzType, ParentKogo, ParentIndex,
                                                   FormularzType, Kogo, Index);
    if (!form) return;
    {
        TBusyCursorScope busy;
        core->UpdateControls();
        auto* view = new TWidokStronFormularzy(this, FMainForm);
        view->setObjectName(QStringLiteral("AsystentWidokStronFormularzy"));
        FWidokStronFormularzy = view;
        // The view may be placed in another widget and be destroyed along with it. The comparison
        // keeps a late signal from an old view from clearing the pointer to a newer one.
        QObject::connect(view, &QObject::destroyed, this, [this, view] {
            if (FWidokStronFormularzy == view) FWidokStronFormularzy = nullptr;
        });
        if (QWidget* host = a->OwnerComponent) {
            view->setParent(host);
            auto* l = qobject_cast<QBoxLayout*>(host->layout());
            if (!l) l = new QVBoxLayout(host);
            l->insertWidget(0, view, 1);
            // Nearly the height of the surrounding widget, but at least 300: a height of 500 gives
            // 496 and a height of 200 gives 300.
            if (QWidget* p = host->parentWidget()) view->setMinimumHeight(std::max(300, p->height() - 4));
            view->show();
        }
        view->AddFormul(form);
        view->SetActive(true);
        view->RefreshAllComponents(false);
    }
    // The reference state for detecting edits. It is taken after the view is filled and before the
    // change handler is attached, so loading does not count as an edit.
    FFormulXML = FRozliczenie->GetXML();
    FWidokStronFormularzy->OnFieldChange = [this](TFormulControl*) { FormulFieldChanged(); };
    // The window's field tools work on the private settlement now; the core holds it while it is shown.
    core->SetRozliczenie(std::move(FRozliczenieOwned));
    if (IAsystentTreeMainFrame* f = MainFrame()) f->ShowFormulMessagePanel(true);
}

void TAsystentTree::FormulFieldChanged() {
    if (!FRozliczenie) return;
    // Compares the whole content with the reference, so typing a value and then putting the old
    // one back hides the accept and cancel buttons again.
    if (IAsystentTreeMainFrame* f = MainFrame())
        f->SetAcceptCancelContentVisible(FRozliczenie->GetXML() != FFormulXML);
}

void TAsystentTree::ShowLastFormularz(uAsystentClasses::TFormularzWejsciowyType FormularzType,
                                      TKogoDanePIT Kogo) {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    IAsystent* engine = a ? a->AsystentIntf() : nullptr;
    TIntfPtr<IDataTransferSet> set = engine ? engine->GetZestaw() : nullptr;
    const int count = asystent_tree_cpp::CountForms(set.Get(), FormularzType, Kogo);
    // A person without forms of that kind has nothing to show.
    if (count == 0) return;
    // Indexes start at 0, so with three forms the last one is index 2. No question is asked on
    // this way.
    ShowFormularz(uAsystentClasses::fwtNull, kogo_podatnika, 0, FormularzType, Kogo, count - 1, false);
}

void TAsystentTree::HideFormularz(bool UpdateAsystent) {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    if (a) a->FormulVisible = false;
    IAsystentTreeMainFrame* frame = MainFrame();
    if (frame) frame->HideFormulMessagePanel();
    if (core) core->UpdateControls();
    // The view goes before the settlement, because it displays a form that belongs to it. The
    // member is already null while the view is being destroyed.
    delete std::exchange(FWidokStronFormularzy, nullptr);
    if (FRozliczenie) {
        IAsystent* engine = a ? a->AsystentIntf() : nullptr;
        // The set is taken from the private settlement, so it must be handed over before the
        // settlement is freed below. With UpdateAsystent false the edits are lost.
        if (UpdateAsystent && engine)
            if (IDataTransferSet* set = FRozliczenie->CustomDataTransferSet()) engine->SetZestaw(set);
        // The core holds the shown settlement: letting it go frees it.
        if (core && core->Rozliczenie() == FRozliczenie) core->FreeAndNilRozliczenie();
        // Covers a settlement that was made but not passed to the core, as when the form was not
        // found in it; otherwise this pointer is already empty.
        FRozliczenieOwned.reset();
        FRozliczenie = nullptr;
        if (UpdateAsystent && engine) engine->Update();
        // The update above may leave the core with a settlement again, and that one is let go too.
        if (core && core->Rozliczenie()) core->FreeAndNilRozliczenie();
    }
    // With an empty reference, RevertFormulXML does nothing.
    FFormulXML.clear();
    if (frame) frame->SetAcceptCancelContentVisible(false);
    if (a)
        if (auto* p = dynamic_cast<uAsystentControls::TMessagesPanel*>(a->MessagesPanel))
            p->UpdateMessagePanelOnMainForm();
}

bool TAsystentTree::CanHideFormularz() {
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    if (!FMainForm || !FMainForm->AsystentVisible()) return true;
    uComponents::TCheckBox* all = FMainForm->AllErrorsCheckBox();
    const bool was = all && all->isChecked();
    // Changes the check box under an update lock, and only when the value differs, so the
    // switching does not set off control updates.
    const auto setAll = [&](bool Value) {
        if (!all || all->isChecked() == Value) return;
        uAsystent::TAsystent::TLockUpdateControls lock(a);
        all->setChecked(Value);
    };
    // The check runs with all errors shown, so that the user's filter cannot hide an error that
    // should stop the form from closing.
    setAll(true);
    bool result = false;
    if (FWidokStronFormularzy && FWidokStronFormularzy->GetFormul()) {
        IAsystentTreeMainFrame* frame = MainFrame();
        uFormulComponents::TMessagesPanel* panel = frame ? frame->FormulMessagesPanel() : nullptr;
        result = !(panel && panel->IsMessagesWidthoutInfoExists(FWidokStronFormularzy->GetFormul()));
    }
    // The box goes back to its former state only on success. After a failure it stays checked, so
    // the user can see the errors the message speaks of.
    if (result) {
        setAll(was);
        return true;
    }
    TMessageBoxForm::Show(FMainForm, QStringLiteral("Asystent"),
                          QStringLiteral("Aby akceptować zmiany, należy usunąć widoczne błędy."),
                          KitIcons().Warning,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
    if (IAsystentTreeMainFrame* frame = MainFrame()) frame->SetMessagesVisible(true);
    return false;
}

void TAsystentTree::RevertFormulXML() {
    // Needs an open form and a stored reference; the settlement is then set back to the state it
    // had when the form was shown.
    if (FRozliczenie && FWidokStronFormularzy && !FFormulXML.trimmed().isEmpty())
        FRozliczenie->SetXML(FFormulXML);
}

bool TAsystentTree::DeleteFormul(uAsystentClasses::TFormularzWejsciowyType ParentFormularzWejsciowyType,
                                 TKogoDanePIT ParentKogo, int ParentIndex,
                                 uAsystentClasses::TFormularzWejsciowyType FormularzWejsciowyType,
                                 TKogoDanePIT Kogo, int Index) {
    // False means that the user declined. After acceptance the result is true, even when there is
    // no engine to delete from.
    if (ShowAsystentItemDeleteDialog(FMainForm) != aiddAccept) return false;
    uAsystent::TAsystent* a = asystent_tree_cpp::Controller(FMainForm);
    // The open form is written back first, while the indexes still fit; doing it after the
    // deletion would put the old set, with the deleted form, back into the engine.
    HideFormularz(true);
    IAsystent* engine = a ? a->AsystentIntf() : nullptr;
    if (!engine) return true;
    if (ParentFormularzWejsciowyType == uAsystentClasses::fwtNull) {
        switch (FormularzWejsciowyType) {
        case uAsystentClasses::fwtPIT11_29:
            engine->UsunPIT11(Kogo, Index);
            break;
        case uAsystentClasses::fwtPITR:
            engine->UsunPITR(Kogo, Index);
            break;
        case uAsystentClasses::fwtPIT40:
            engine->UsunPIT40A11A(Kogo, Index);
            break;
        case uAsystentClasses::fwtPIT8C:
            engine->UsunPIT8C(Kogo, Index);
            break;
        default:
            break;
        }
    } else if (ParentFormularzWejsciowyType == uAsystentClasses::fwtPIT11_29 &&
               FormularzWejsciowyType == uAsystentClasses::fwtPITR) {
        // The annex is removed through its PIT-11, so the parent's person and index are used and
        // its own are not.
        engine->UsunPITRzPIT11(ParentKogo, ParentIndex);
    }
    engine->Update();
    // With topic frames open, the update lock is lifted so that the following call takes effect.
    if (!a->AsystentFrameList.empty()) a->LockUpdateControls = false;
    a->UpdateControls();
    a->SaveUndoRedo();
    return true;
}
