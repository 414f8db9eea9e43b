/*
 * Drives one row of the forms tree: pointer, selection and menu events decide which small buttons
 * show, and clicks on them lead to annexing, changing, moving or deleting. A row without a form is
 * a group, and most steps branch on that null pointer first. Clicks that may rebuild the tree are
 * put off by 1 ms timers, so the work starts from the event loop and not inside the button's own
 * handler. Hiding is retried by a 100 ms timer while a menu holds the buttons open. During a
 * rebuild of the tree the showing, hiding and colouring steps return early.
 */
#include "ui/formview/forms_tree_item.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/formul_menu.h"
#include "ui/formview/sent_form_guard.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTransform>

namespace forms_tree_item {

// Falls back to ApplicationTitle() while Core or its settings module does not exist, so a message
// box has a caption in either case.
QString ApplicationCaption() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : ApplicationTitle();
}

bool ColorTreeViewOnHigestError() {
    return Core && Core->FormulSettings() && Core->FormulSettings()->ColorTreeViewOnHigestError;
}

// A null form, or one without a data transfer form, counts as not of this type.
bool IsSType(TPITFormul* Formul) {
    IDataTransferForm* f = Formul ? Formul->DataTransferForm() : nullptr;
    return f && f->GetSTypeFormul();
}

// A null pointer gives false here and in the two tests below, since dynamic_cast of null is null;
// SetPITFormul and ChangeButtonClick pass the row's form untested and rely on it.
bool IsSkalaFormul(const TPITFormul* F) {
    return dynamic_cast<const uRozliczenie::TPIT36*>(F) || dynamic_cast<const uRozliczenie::TPIT37*>(F);
}

bool IsUSPWFormul(const TPITFormul* F) {
    return dynamic_cast<const uRozliczenie::TUSPW1*>(F) || dynamic_cast<const uRozliczenie::TUSPW2*>(F);
}

bool IsMoveFormul(const TPITFormul* F) {
    return dynamic_cast<const uRozliczenie::TPITD*>(F) || dynamic_cast<const uRozliczenie::TPITB*>(F);
}

// Whether a return can take the annex of a move.
bool IsMoveTarget(const TPITFormul* Annex, const TPITFormul* Target) {
    if (dynamic_cast<const uRozliczenie::TPITD*>(Annex))
        return dynamic_cast<const uRozliczenie::TPIT36*>(Target) ||
               dynamic_cast<const uRozliczenie::TPIT37*>(Target) ||
               dynamic_cast<const uRozliczenie::TPIT28*>(Target);
    // Whatever is not a TPITD is judged as a TPITB, so the caller must pass an annex that
    // IsMoveFormul accepts.
    return dynamic_cast<const uRozliczenie::TPIT36*>(Target) ||
           dynamic_cast<const uRozliczenie::TPIT36L*>(Target);
}

// The settlement's verdict on a deletion; the year's settlement knows the rules, any other lets go.
bool CanDelete(TFormulCollection* Collection, TPITFormul* Formul, QString& Text) {
    // Cleared first, so the text is empty unless the year's settlement writes a reason. A null
    // form gives false, with no text.
    Text.clear();
    auto* year = Formul ? dynamic_cast<TRozliczenie_2022*>(Formul->Rozliczenie()) : nullptr;
    return year ? year->CanDeleteFormul(Collection, Formul, Text) : Formul != nullptr;
}

} // namespace forms_tree_item

TFormulTreeViewItem::TFormulTreeViewItem(TFormulTree* FormulTree)
    : TListBoxItemInternal(FormulTree->TreeView()), FFormulTree(FormulTree) {
    // FormulTree must not be null: the base class initialiser already reads its TreeView().
    TFormulTree* tree = FormulTree;
    // OnItemClick is looked up at the click, so a handler given to the tree after this row was
    // made is still called.
    OnClick = [tree](QObject* Sender) {
        if (tree->OnItemClick) tree->OnItemClick(Sender);
    };
    // Without tracking, Qt sends move events only while a mouse button is held, and mouseMoveEvent
    // could not follow a plain hover.
    setMouseTracking(true);
    FHideButtonsTimer = new uTimerInternal::TTimer(this);
    FHideButtonsTimer->setInterval(100);
    QObject::connect(FHideButtonsTimer, &QTimer::timeout, this, [this] { HideTimerTick(); });
    FDeleteButtonTimer = new uTimerInternal::TTimer(this);
    // The dialogue starts from the event loop once the click handler has returned, because a
    // deletion may take away the row and the button that was clicked.
    FDeleteButtonTimer->setInterval(1);
    QObject::connect(FDeleteButtonTimer, &QTimer::timeout, this, [this] { DeleteDialogue(); });

    const TIconsModule& icons = KitIcons();
    FChangeSkalaFormul = MakeButton(1, icons.LeftAndRight);
    FChangeSkalaFormul->Button()->OnClick = [this](QObject*) {
        // One button has two jobs: SetPITFormul keeps a move menu exactly while the form is a
        // TPITD or TPITB, so the menu's presence picks the job.
        if (FMovePITMenu)
            MoveButtonClick();
        else
            ChangeButtonClick();
    };
    FChangeSkalaFormul->hide();
    FAddButton = MakeButton(2, icons.Add);
    FAddButton->hide();
    FDeleteButton = MakeButton(2, icons.Delete);
    FDeleteButton->Button()->Hint()->SetIgnoreSelfMouseOver(true);
    FDeleteButton->Button()->OnClick = [this](QObject*) {
        // Restarting the timer folds quick repeated clicks into one dialogue.
        FDeleteButtonTimer->stop();
        FDeleteButtonTimer->start();
    };
    // Unlike the other three, this button is never hidden, just made transparent, so it keeps its
    // place at the right edge in LayoutButtons.
    SetDeleteButtonOpaque(false);
    FInputFormulsButton = MakeButton(2, icons.Formul);
    FInputFormulsButton->Button()->Hint()->SetText(QStringLiteral("Podział kwot"));
    // The person's split of amounts, without a box to focus.
    FInputFormulsButton->Button()->OnClick = [this](QObject*) {
        // The person is read at the click, so a later SetKogo or SetPITFormul counts: 1 for
        // kogo_malzonka, 0 otherwise.
        if (TMainFormInternal* main = FFormulTree->MainForm())
            main->ShowPodzialKwotForm(FKogo == kogo_malzonka ? 1 : 0, 0);
    };
    FInputFormulsButton->hide();
    for (uFormulComponents::TRectangle* b :
         {FChangeSkalaFormul, FAddButton, FDeleteButton, FInputFormulsButton})
        b->Button()->Hint()->SetPosition(uiplatform::TCalloutPosition::Right);
    // Needs all four buttons to exist; with no form set yet it empties the hints.
    UpdateHints();
    // Other rows walk this list in mouseMoveEvent and UpdateInputFormulsButton, so the destructor
    // must take the row out again.
    tree->FTreeViewItems.push_back(this);
}

TFormulTreeViewItem::~TFormulTreeViewItem() {
    // The buttons' handlers reach this row; its children go after it.
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* b = dynamic_cast<uFormulComponents::TRectangle*>(w)) b->DropMouseEnterLeave();
    std::erase(FFormulTree->FTreeViewItems, this);
    // The tree keeps plain pointers to rows it is working on; left set, they would point to a
    // freed row.
    if (FFormulTree->FDeletingItem == this) FFormulTree->FDeletingItem = nullptr;
    if (FFormulTree->FChangeUSPWItem == this) FFormulTree->FChangeUSPWItem = nullptr;
    delete FMovePITMenu;
    FMovePITMenu = nullptr;
}

// The button is a child of the row and goes with it. Padding is the margin in the shape on all
// four sides, and a null Icon leaves the button without a picture.
uFormulComponents::TRectangle* TFormulTreeViewItem::MakeButton(int Padding, const QImage* Icon) {
    auto* b = new uFormulComponents::TRectangle(this);
    b->OnMouseEnter = [this](QObject*) { ButtonEnterLeave(); };
    b->OnMouseLeave = [this](QObject*) { ButtonEnterLeave(); };
    b->Shape()->SetPadding(QMarginsF(Padding, Padding, Padding, Padding));
    b->SetComponentType(ctButton);
    b->resize(ButtonSize, ButtonSize);
    if (Icon) b->SetButtonBitmap(*Icon);
    // A click on the button must not take the keyboard focus from the box being edited.
    b->Button()->setFocusPolicy(Qt::NoFocus);
    b->show();
    return b;
}

QString TFormulTreeViewItem::TextOneLineFormat() const {
    QString t = Text();
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // A single pass: a CR LF followed by a blank gives two blanks and then one, but three blanks
    // in a row end as two.
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

void TFormulTreeViewItem::SetPITFormul(TPITFormul* Value) {
    FPITFormul = Value;
    // Set before UpdateInputFormulsButton, which compares persons. A null form keeps the person
    // given by SetKogo.
    if (Value) FKogo = Value->Kogo();
    UpdateHints();
    UpdateInputFormulsButton();
    UpdateErrorColor();
    // The menu belongs to the previous form, so it is dropped on each change and made again just
    // for a form that can be moved.
    delete FMovePITMenu;
    FMovePITMenu = nullptr;
    if (forms_tree_item::IsMoveFormul(Value)) {
        FMovePITMenu = new TFormulMenu(this, FFormulTree->MainForm());
        FMovePITMenu->SetPlacementTarget(FChangeSkalaFormul);
        // The timer outlives the menu: it is made once and serves later forms of the same row.
        if (!FMovePITMenuTimer) {
            FMovePITMenuTimer = new uTimerInternal::TTimer(this);
            FMovePITMenuTimer->setInterval(1);
            QObject::connect(FMovePITMenuTimer, &QTimer::timeout, this, [this] {
                // Stopped before the move, so one choice runs MoveFormul once. Source and target
                // were stored by the clicked menu line.
                FMovePITMenuTimer->stop();
                if (TRozliczenieCore* core = FFormulTree->RozliczenieCore())
                    core->MoveFormul(FFormulTree->MainForm(), FMovePITSource, FMovePITDesc);
            });
        }
        // The move button is the change button turned by 90 degrees.
        if (const QImage* b = KitIcons().LeftAndRight)
            FChangeSkalaFormul->SetButtonBitmap(b->transformed(QTransform().rotate(90)));
    }
}

void TFormulTreeViewItem::UpdateHints() {
    QString change, add, del;
    // Without a form the three texts stay empty and clear whatever hints an earlier form had set.
    if (TPITFormul* f = FPITFormul) {
        if (dynamic_cast<uRozliczenie::TPIT36*>(f))
            change = QStringLiteral("Zamień na PIT-37");
        else if (dynamic_cast<uRozliczenie::TPIT37*>(f))
            change = QStringLiteral("Zamień na PIT-36");
        else if (dynamic_cast<uRozliczenie::TUSPW1*>(f))
            change = QStringLiteral("Zamień na 1x2 odc.");
        else if (dynamic_cast<uRozliczenie::TUSPW2*>(f))
            change = QStringLiteral("Zamień na 1 odc.");
        else if (forms_tree_item::IsMoveFormul(f))
            change = QStringLiteral("Przenieś ") + f->FormulName().Caption;
        add = QStringLiteral("Dodaj załącznik");
        // A form with an owner is an annex, one without is a main form.
        del = f->OwnerFormul() ? QStringLiteral("Usuń załącznik") : QStringLiteral("Usuń formularz główny");
    }
    FChangeSkalaFormul->Button()->Hint()->SetText(change);
    FAddButton->Button()->Hint()->SetText(add);
    FDeleteButton->Button()->Hint()->SetText(del);
}

bool TFormulTreeViewItem::DeleteButtonOpaque() const {
    auto* e = dynamic_cast<QGraphicsOpacityEffect*>(FDeleteButton->graphicsEffect());
    // No effect means fully drawn; SetDeleteButtonOpaque sets 1.0 or 0.0, so 0.5 separates the
    // two.
    return !e || e->opacity() > 0.5;
}

void TFormulTreeViewItem::SetDeleteButtonOpaque(bool Value) {
    // Fully transparent, the button still takes its clicks.
    auto* e = dynamic_cast<QGraphicsOpacityEffect*>(FDeleteButton->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(FDeleteButton);
        FDeleteButton->setGraphicsEffect(e);
    }
    e->setOpacity(Value ? 1.0 : 0.0);
}

bool TFormulTreeViewItem::IsMenuOpen() const {
    // This menu belongs to the tree, not to the row: while it is open, no row shows or hides its
    // buttons through ShowButtons or HideButtons.
    return FFormulTree->FormulMenu() && FFormulTree->FormulMenu()->IsOpen();
}

bool TFormulTreeViewItem::IsMoveMenuOpen() const {
    return FMovePITMenu && FMovePITMenu->IsOpen();
}

void TFormulTreeViewItem::ShowButtons() {
    if (FFormulTree->Rebuilding()) return;
    FHideButtons = false;
    if (IsMenuOpen()) return;
    if (!FPITFormul) {
        // The enabled flag matters for group rows alone, and their delete button stays
        // transparent.
        FAddButton->setVisible(FShowButtonsEnabled);
    } else {
        // One person able to take an annex is enough.
        FAddButton->setVisible(FPITFormul->GetCanAddSubFormul(kogo_podatnika) ||
                               FPITFormul->GetCanAddSubFormul(kogo_malzonka));
        if (FMovePITMenu) {
            // Filled before its count is read: with no possible target the move button stays
            // hidden.
            UpdateMovePITMenu();
            FChangeSkalaFormul->setVisible(FMovePITMenu->Count() > 0);
        } else {
            FChangeSkalaFormul->setVisible(
                (forms_tree_item::IsSkalaFormul(FPITFormul) || forms_tree_item::IsUSPWFormul(FPITFormul)) &&
                !forms_tree_item::IsSType(FPITFormul));
        }
        SetDeleteButtonOpaque(true);
    }
    LayoutButtons();
    FHideButtonsTimer->start();
}

void TFormulTreeViewItem::HideButtons() {
    if (FFormulTree->Rebuilding()) return;
    // Each of these holds the buttons open. If the pointer leaves while a menu is open,
    // leaveEvent's attempt ends here and the timer tries again every 100 ms until the menu has
    // closed.
    if (IsMenuOpen() || IsSelected() || FMouseOver || IsMoveMenuOpen()) return;
    FAddButton->hide();
    FChangeSkalaFormul->hide();
    SetDeleteButtonOpaque(false);
    FHideButtonsTimer->stop();
    LayoutButtons();
}

void TFormulTreeViewItem::HideTimerTick() {
    // A selected row keeps its buttons, so polling is pointless; DoUnselected hides them later.
    if (IsSelected()) FHideButtonsTimer->stop();
    HideButtons();
}

void TFormulTreeViewItem::ButtonEnterLeave() {
    if (IsMenuOpen() || IsSelected() || FMouseOver)
        ShowButtons();
    else {
        HideButtons();
        // The test above leaves out the row's own move menu, while HideButtons respects it; the
        // timer repeats the attempt after that menu closes.
        FHideButtonsTimer->start();
    }
}

void TFormulTreeViewItem::RefreshButtons() {
    if (FFormulTree->Rebuilding()) return;
    if (!FPITFormul) {
        FAddButton->setVisible(IsSelected() && FShowButtonsEnabled);
        LayoutButtons();
        return;
    }
    if (IsSelected()) {
        ShowButtons();
        return;
    }
    // Hides without asking about pointer or menus, unlike HideButtons; the next pointer move over
    // the row shows the buttons again.
    FChangeSkalaFormul->hide();
    FAddButton->hide();
    SetDeleteButtonOpaque(false);
    LayoutButtons();
}

void TFormulTreeViewItem::DoSelected() {
    TListBoxItemInternal::DoSelected();
    ShowButtons();
}

void TFormulTreeViewItem::DoUnselected() {
    TListBoxItemInternal::DoUnselected();
    HideButtons();
}

void TFormulTreeViewItem::LayoutButtons() {
    // From the right edge: the most-right buttons first, then the right ones, each in the order made.
    int right = width();
    // A row of height 30 gives y = 5; one of height 16 would give -2 and is held at 0.
    const int y = std::max(0, (height() - ButtonSize) / 2);
    for (uFormulComponents::TRectangle* b :
         {FDeleteButton, FInputFormulsButton, FChangeSkalaFormul, FAddButton}) {
        // isHidden() tells whether the button itself was hidden, even while the row is not on
        // screen yet. With width 200 and only delete and add showing, they stand at 180 and 160,
        // with no gap for the hidden ones.
        if (b->isHidden()) continue;
        right -= ButtonSize;
        b->setGeometry(right, y, ButtonSize, ButtonSize);
        b->raise();
    }
}

void TFormulTreeViewItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    LayoutButtons();
}

void TFormulTreeViewItem::enterEvent(QEnterEvent* Event) {
    TListBoxItemInternal::enterEvent(Event);
    FMouseOver = true;
    ShowButtons();
}

void TFormulTreeViewItem::leaveEvent(QEvent* Event) {
    TListBoxItemInternal::leaveEvent(Event);
    // Cleared before HideButtons, which would otherwise refuse to hide.
    FMouseOver = false;
    FHideButtons = true;
    HideButtons();
    FHideButtonsTimer->start();
}

void TFormulTreeViewItem::mouseMoveEvent(QMouseEvent* Event) {
    TListBoxItemInternal::mouseMoveEvent(Event);
    FMouseOver = true;
    // Walks a copy, so a change to the tree's list during the loop does not upset the iteration.
    for (TFormulTreeViewItem* i : std::vector<TFormulTreeViewItem*>(FFormulTree->TreeViewItems()))
        if (i != this) i->HideButtons();
    ShowButtons();
}

void TFormulTreeViewItem::mousePressEvent(QMouseEvent* Event) {
    // A press on a row whose form is not the one shown makes the selection change fire again.
    if (Event->button() == Qt::LeftButton && FPITFormul && IsSelected()) {
        TRozliczenieCore* core = FFormulTree->RozliczenieCore();
        IWidokStronFormularzy* v = core ? core->ActiveWidokStronFormularzy() : nullptr;
        // Must come before the base class handles the press. Having no core or no active view
        // counts as the form not being shown.
        if (!v || v->GetFormul() != FPITFormul) SetIsSelected(false);
    }
    TListBoxItemInternal::mousePressEvent(Event);
}

void TFormulTreeViewItem::UpdateErrorColor() {
    FErrorColor = 0;
    if (FFormulTree->Rebuilding()) return;
    if (FPITFormul && forms_tree_item::ColorTreeViewOnHigestError())
        if (TRozliczenieCore* core = FFormulTree->RozliczenieCore()) {
            // No finding and a mere note both give the OK colour; with the setting off, the colour
            // stays 0 and paintEvent fills nothing.
            const TMessageTypeEnum t = core->GetHighestErrorForm(FPITFormul->DataTransferForm());
            FErrorColor = t == mteNull || t == mteInfo ? FieldColorOK : GetMessageTypeBackgroundFieldColor(t);
        }
    update();
}

void TFormulTreeViewItem::UpdateBackground() {
    TListBoxItemInternal::UpdateBackground();
    UpdateErrorColor();
}

void TFormulTreeViewItem::paintEvent(QPaintEvent* Event) {
    if (FErrorColor) {
        // The painter ends with this block, before the base class paints: Qt allows one active
        // painter on a widget. Filling first also keeps the row's text on top.
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(FErrorColor));
    }
    TListBoxItemInternal::paintEvent(Event);
}

void TFormulTreeViewItem::UpdateInputFormulsButton() {
    bool show = dynamic_cast<uRozliczenie::TPIT11*>(FPITFormul) ||
                dynamic_cast<uRozliczenie::TPIT40A11A*>(FPITFormul);
    // One row for each person carries the button. With two TPIT11 rows of the same person, the
    // second finds the first one's button shown and hides its own, so the outcome depends on the
    // order in which rows are updated.
    if (show)
        for (TFormulTreeViewItem* i : FFormulTree->TreeViewItems())
            if (i != this && i->FPITFormul && i->FKogo == FKogo && !i->FInputFormulsButton->isHidden()) {
                show = false;
                break;
            }
    FInputFormulsButton->setVisible(show);
    LayoutButtons();
}

void TFormulTreeViewItem::UpdateMovePITMenu() {
    if (!FMovePITMenu || !FPITFormul) return;
    FMovePITMenu->Clear();
    TPITFormul* annex = FPITFormul;
    const QString caption = annex->FormulName().Caption;
    bool titled = false;
    const auto addTarget = [&](TFormulTreeViewItem* Row) {
        TPITFormul* target = Row->PITFormul();
        if (!target || target == annex->OwnerFormul() || !forms_tree_item::IsMoveTarget(annex, target))
            return;
        // The title goes in with the first target, so a menu without targets stays empty, which is
        // what the Count() tests in ShowButtons and MoveButtonClick rely on. Two targets make
        // three entries.
        if (!titled) {
            QString title = QStringLiteral("Przenieś ") + caption + QStringLiteral(" do:");
            TRozliczenie* r = annex->Rozliczenie();
            if (dynamic_cast<uRozliczenie::TPITD*>(annex)) {
                if (auto* pit2k = r ? r->FormulByClassFirst<uRozliczenie::TPIT2K>() : nullptr)
                    title = QStringLiteral("Przenieś ") + caption + QStringLiteral(" i ") +
                            pit2k->FormulName().Caption + QStringLiteral(" do:");
            } else {
                // The longer title needs all of this: the person has at most one such form in the
                // collection, and the form's entry does not let it be deleted for that person.
                // Without a collection the plain title stays.
                TXMLFormul* entry = annex->GetXMLFormul();
                if (FFormulCollection && FFormulCollection->GetCountKogoDanePIT(FKogo) <= 1 && entry &&
                    !entry->GetCanDeleteFormul(int(FKogo)))
                    title = QStringLiteral("Przenieś ") + caption +
                            QStringLiteral(" oraz zależne formularze do:");
            }
            FMovePITMenu->Add(title)->SetIsSeparator(true);
            titled = true;
        }
        TFormulMenuItem* row = FMovePITMenu->Add(Row->Text());
        row->SetPITFormul(target);
        row->OnClick = [this, annex, target](QObject*) {
            // The choice is just noted here; the timer runs the move after the menu's click
            // handler has returned.
            FMovePITSource = annex;
            FMovePITDesc = target;
            FMovePITMenuTimer->stop();
            FMovePITMenuTimer->start();
        };
    };
    // Group rows are entered, form rows are the candidates.
    std::function<void(TListBoxItemInternal*)> visit = [&](TListBoxItemInternal* Parent) {
        for (int i = 0, n = FFormulTree->GetCount(Parent); i < n; ++i) {
            auto* row = dynamic_cast<TFormulTreeViewItem*>(FFormulTree->GetItem(Parent, i));
            if (!row) continue;
            if (row->PITFormul())
                addTarget(row);
            else
                visit(row);
        }
    };
    // A null parent means the top level of the tree, from where groups are entered recursively.
    visit(nullptr);
}

void TFormulTreeViewItem::MoveButtonClick() {
    // Filled again at the click, as the possible targets may have changed since the button was
    // shown.
    UpdateMovePITMenu();
    if (FMovePITMenu && FMovePITMenu->Count() > 0) FMovePITMenu->Popup();
}

void TFormulTreeViewItem::ChangeButtonClick() {
    if (forms_tree_item::IsSkalaFormul(FPITFormul))
        FFormulTree->ChangeSkala(FPITFormul);
    else if (forms_tree_item::IsUSPWFormul(FPITFormul))
        FFormulTree->ChangeUSPW(FPITFormul, this);
}

void TFormulTreeViewItem::DeleteDialogue() {
    // Stopped first, since the questions below run the event loop and another tick would open a
    // second dialogue.
    FDeleteButtonTimer->stop();
    // Leaves before the interface is locked, so there is nothing to release.
    if (TreeViewInternal()->IsTimersEnabled()) return;
    TMainFormInternal* main = FFormulTree->MainForm();
    TRozliczenieCore* core = FFormulTree->RozliczenieCore();
    if (main) main->LockInterface();
    // Remembered before the reset below, which takes the focus away.
    IFormulControl* focused = core ? core->FocusedControl() : nullptr;
    if (core) core->FormulControlResetFocus();
    // Uses local variables and no member of the row, so it can still run after the row is gone.
    // Every exit from here on must release the lock through it, unless it unlocks the window
    // itself or hands over to StartDeletion.
    const auto giveBack = [&] {
        // The control may have been freed meanwhile: its address is looked up in the list before
        // anything is called on it.
        if (focused && core &&
            std::find(core->ControlList().begin(), core->ControlList().end(), focused) !=
                core->ControlList().end())
            focused->SetFocus();
        if (main) main->UnlockInterface();
    };
    if (!FPITFormul) {
        giveBack();
        return;
    }
    // Each question runs the window's events, and what they run (a change of kind put off until then) may
    // rebuild the tree and take this row away: the deletion goes no further then.
    const QPointer<TFormulTreeViewItem> self(this);
    QString text;
    if (!forms_tree_item::CanDelete(FFormulCollection, FPITFormul, text)) {
        int mains = 0;
        if (TRozliczenie* r = FPITFormul->Rozliczenie())
            for (TPITFormul* f : r->AllPITFormulList())
                if (!f->OwnerFormul()) ++mains;
        TMessageBoxButtonArray buttons;
        // True when the form is the settlement's single main form; a missing settlement leaves the
        // count at 0 and the offer out.
        const bool onlyMain = mains == 1 && !FPITFormul->OwnerFormul();
        if (onlyMain)
            buttons.push_back(
                TMessageBoxButton::Create(QStringLiteral("Modyfikuj zestaw"), false, false, true));
        buttons.push_back(TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, !onlyMain, true));
        const QString answer = TMessageBoxForm::Show(main, forms_tree_item::ApplicationCaption(), text,
                                                     KitIcons().Info, buttons);
        if (answer == QLatin1String("Modyfikuj zestaw") && main) {
            // Cleared first, so that Edited() afterwards tells whether this call changed the set.
            // If it did, the deletion is dropped without touching the row.
            main->SetEdited(false);
            main->miModyfikujZestaw();
            if (main->Edited()) {
                main->UnlockInterface();
                return;
            }
        }
        if (!self) return giveBack();
    }
    // Only the answer 1 lets the deletion go on; without a main window nobody is asked.
    bool editable = !main || main->CanEditSentFormul(QStringLiteral("D"), FPITFormul) == 1;
    if (!self) return giveBack();
    // A form whose going changes another filed return's figures (a PIT-38 a filed DSF-1 takes its part
    // from) asks about that return too.
    if (editable && main) {
        editable = AskFiledReachedByDelete(FPITFormul, [main](TPITFormul* Reached) {
                       return main->CanEditSentFormul(QStringLiteral("D"), Reached);
                   }) == 1;
        if (!self) return giveBack();
    }
    QString again;
    // The rules are asked again: a refusal that was merely closed above falls through to here and
    // stops, and the questions may have changed the settlement.
    if (editable && forms_tree_item::CanDelete(FFormulCollection, FPITFormul, again)) {
        // A new form goes without a question; CommitValue ends that state once a changed value is
        // stored.
        bool go = FPITFormul->IsNew();
        // The question names the form as its row does, with the person where two of the kind are held.
        QString which = TextOneLineFormat().trimmed();
        if (const QString osoba = FPITFormul->GetOsobaDescription(); !osoba.isEmpty())
            which += QStringLiteral(" (") + osoba + u')';
        if (!go)
            go = TMessageBoxForm::Show(
                     main, forms_tree_item::ApplicationCaption(),
                     QStringLiteral("Usunąć wybrany formularz ") + which + u'?', KitIcons().Question,
                     {TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
                      TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)}) ==
                 QLatin1String("Tak");
        // Checked once more, because the last question ran events too and StartDeletion is given
        // this row.
        if (!self) return giveBack();
        if (go) {
            // The tree runs the deletion and releases the interface.
            FFormulTree->StartDeletion(this);
            return;
        }
    }
    giveBack();
}
