/*
 * Shows a pop-up menu of stacked rows and carries out what a chosen row stands for: a callback, a
 * sub-menu, or adding a form to a settlement. Rows enter their menu's list when constructed and
 * may own a sub-menu, so menus and rows form a tree: closing a menu closes its open sub-menus, and
 * a click closes the chain up to the top menu. Pointer and keys share the menu's active row, while
 * a timer on each row with a sub-menu opens and closes that sub-menu as the pointer moves. An open
 * menu reads keys through an application event filter, and only the innermost open menu acts on
 * them. Adding a form takes snapshots first, because a refused addition has to be taken back out
 * of the settlement.
 */
#include "ui/formview/formul_menu.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/formview/undo_switch.h"

#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "transfer/year/year_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace formul_menu {

constexpr TAlphaColor LineColor = 0xFFD3D3D3;
constexpr TAlphaColor DisabledText = 0xFF808080;
constexpr int MarkWidth = 20;
constexpr int MarkLeftMargin = 4;
constexpr int ReopenLockMs = 100;
// Black with alpha 0x18, 24 of 255 or about 9 percent. It has to be read with QColor::fromRgba,
// since QColor's own QRgb constructor ignores the alpha.
constexpr QRgb ActiveFill = 0x18000000;

// Null is accepted, so the active row can be passed as it is. The test is isHidden and not
// isVisible: a row counts as hidden only when hidden itself, not because its menu is closed.
bool Choosable(const TFormulMenuItem* Row) {
    return Row && !Row->IsSeparator() && Row->isEnabled() && !Row->isHidden();
}

// The keys an open menu claims; others go on to the focused control. KeyDown treats a key without
// a case of its own as Return, so a key added here needs a case there too.
bool MenuKey(int Key) {
    switch (Key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// The assistant's kind of an input form that it shows in place of the tree; false for other forms.
bool AsystentKindOf(const TFormulCollection* Collection, TAsystentFormulKind& Kind) {
    // Kind is written only when the result is true; on false the caller's value stays as it was.
    if (!Collection || !Collection->FormularzWejsciowy()) return false;
    const int k = Collection->FormulName().Index;
    // Both ends of a range belong to it, so these tests rely on the constants of one family having
    // consecutive values.
    if (k >= PIT11_24 && k <= PIT11_29)
        Kind = fwtPIT11_29;
    else if (k >= PITR_20 && k <= PITR_21)
        Kind = fwtPITR;
    else if (k >= PIT8C && k <= PIT8C_11)
        Kind = fwtPIT8C;
    else if (k >= PIT40A11A_18 && k <= PIT40A11A_21)
        Kind = fwtPIT40;
    else
        return false;
    return true;
}

// The window's interface stays locked while a row's click runs.
class TInterfaceLock {
public:
    // Releasing in the destructor covers the early returns of Click as well. A menu without a main
    // form locks nothing.
    explicit TInterfaceLock(TMainFormInternal* MainForm) : FMainForm(MainForm) {
        if (FMainForm) FMainForm->LockInterface();
    }
    ~TInterfaceLock() {
        if (FMainForm) FMainForm->UnlockInterface();
    }
    // A copy would unlock a second time for a single lock.
    TInterfaceLock(const TInterfaceLock&) = delete;
    TInterfaceLock& operator=(const TInterfaceLock&) = delete;

private:
    TMainFormInternal* FMainForm;
};

} // namespace formul_menu

// ----- menu -----

TFormulMenu::TFormulMenu(QObject* AOwner, TMainFormInternal* MainForm)
    : TPopup(AOwner), FMainForm(MainForm ? MainForm : TMainFormInternal::FindMainFormByOwner(AOwner)) {
    FContainer = new uFormulComponents::TRectangle(Content());
    FContainer->Shape()->Fill()->SetColor(0xFFFFFFFF);
    FContainer->Shape()->Stroke()->SetColor(formul_menu::LineColor);
    SetDefaultBackgroundGradient(FContainer->Shape());
    FShadowEffect = new uComponents::TShadowEffect(FContainer);
    FContainer->setGraphicsEffect(FShadowEffect);
    FShadowEffect->SetEnabled(true);
    FContainer->show();
    SetPlacement(uiplatform::TPlacement::Bottom);
    // A starting width that Add widens as longer texts come; the height follows from the rows.
    SetSize(QSize(50, 0));
    UpdateSize();
}

TFormulMenu::~TFormulMenu() {
    if (FRegistered && FMainForm) FMainForm->RemovePopupToESCClose(this);
    // Rows taken out by Clear may still be waiting for their deferred deletion, and their
    // destructor reaches into this menu, so they must go before it does. Those already freed have
    // become null here, and deleting null does nothing.
    for (const QPointer<TFormulMenuItem>& r : std::exchange(FClearedItems, {}))
        delete r.data();
    // Each row's destructor removes the row from this list, so the loop takes the last one until
    // none is left instead of iterating over a list that shrinks under it.
    while (!FFormulMenuItemList.empty())
        delete FFormulMenuItemList.back();
}

void TFormulMenu::SetWidth(int Value) {
    SetSize(QSize(Value, Size().height()));
    UpdateSize();
}

// The row belongs to the menu, which frees it; the constructor has already put it in the list.
TFormulMenuItem* TFormulMenu::Add(const QString& Text) {
    auto* row = new TFormulMenuItem(this);
    row->resize(Width(), TFormulMenuItem::RowHeight);
    row->SetText(Text);
    const QFont f = row->Label()->font();
    // Room for the mark, the text, the margin and a square as high as the row for the sub-menu
    // arrow. With rows of 25 and a text 100.3 wide that is 20 + 100.3 + 4 + 25 = 149.3, rounded up
    // to 150. The menu is only ever widened here, so a shorter text leaves the width alone.
    const double need = formul_menu::MarkWidth + CalculateTextSize(&f, Text).x() +
                        formul_menu::MarkLeftMargin + TFormulMenuItem::RowHeight;
    if (need > Width()) SetSize(QSize(int(std::ceil(need)), Size().height()));
    row->show();
    UpdateSize();
    return row;
}

void TFormulMenu::Clear() {
    // A row may be the receiver of the very event that rebuilds its menu (the pointer entering a tree row
    // refreshes its move menu): it leaves the menu at once and is freed once that event is over.
    const std::vector<TFormulMenuItem*> rows = std::exchange(FFormulMenuItemList, {});
    FActiveItem = nullptr;
    // Forgets rows freed since the last call, so the list does not grow with every rebuild.
    std::erase_if(FClearedItems, [](const QPointer<TFormulMenuItem>& r) { return r.isNull(); });
    for (TFormulMenuItem* r : rows) {
        r->hide();
        r->deleteLater();
        FClearedItems.emplace_back(r);
    }
    UpdateSize();
}

// Must run after any change of the rows or the width. Three rows of 25 give a height of 75 and
// tops at 0, 25 and 50; an empty menu gets height 0.
void TFormulMenu::UpdateSize() {
    int h = 0;
    for (TFormulMenuItem* r : FFormulMenuItemList)
        h += r->height();
    if (h != Size().height()) SetSize(QSize(Width(), h));
    // Set even when the height is unchanged, since the width may be what changed.
    FContainer->setGeometry(0, 0, Width(), h);
    // Rows top to bottom in the order of adding, each as wide as the menu.
    int y = 0;
    for (TFormulMenuItem* r : FFormulMenuItemList) {
        r->setGeometry(0, y, Width(), r->height());
        y += r->height();
    }
}

void TFormulMenu::Popup(bool AShowModal) {
    TPopup::Popup(AShowModal);
    // When the base class did not open the menu, no filter is installed and nothing is registered.
    if (!IsOpen()) return;
    // The menu never has the focus: it reads the keys on their way to the window's focused control.
    qApp->installEventFilter(this);
    if (FMainForm && !FRegistered) {
        FMainForm->AddPopupToESCClose(this);
        FRegistered = true;
    }
}

void TFormulMenu::DoClosePopup() {
    // Read before the base class closes the menu, so that closing a menu that is already closed
    // does not restart the FClosedAt clock.
    const bool wasOpen = IsOpen();
    qApp->removeEventFilter(this);
    SetActiveItem(nullptr);
    TPopup::DoClosePopup();
    if (wasOpen) FClosedAt.start();
    if (FRegistered && FMainForm) FMainForm->RemovePopupToESCClose(this);
    FRegistered = false;
    // An open sub-menu goes with it.
    for (TFormulMenuItem* r : FFormulMenuItemList)
        if (r->FormulMenu() && r->FormulMenu()->IsOpen()) r->FormulMenu()->ClosePopup();
}

// False until the menu has been closed once, as the clock is not valid before that. 99 ms after a
// close it is true, at 100 ms false.
bool TFormulMenu::JustClosed() const {
    return FClosedAt.isValid() && FClosedAt.elapsed() < formul_menu::ReopenLockMs;
}

void TFormulMenu::SetActiveItem(TFormulMenuItem* Value) {
    if (Value == FActiveItem) return;
    // Both rows are repainted because paintEvent compares itself with the active row. update()
    // only schedules the painting, so the old row is drawn after the assignment below and loses
    // its fill.
    if (FActiveItem) FActiveItem->update();
    FActiveItem = Value;
    if (FActiveItem) FActiveItem->update();
}

bool TFormulMenu::SubMenuOpen() const {
    return std::any_of(FFormulMenuItemList.begin(), FFormulMenuItemList.end(),
                       [](const TFormulMenuItem* r) { return r->FormulMenu() && r->FormulMenu()->IsOpen(); });
}

TFormulMenuItem* TFormulMenu::StepRow(int Direction) const {
    const int n = Count();
    if (n == 0) return nullptr;
    const auto at = std::find(FFormulMenuItemList.begin(), FFormulMenuItemList.end(), FActiveItem);
    // With no active row the search starts just outside the list: -1 going down, so the first step
    // lands on row 0, or n going up, so it lands on the last row.
    int i =
        at == FFormulMenuItemList.end() ? (Direction > 0 ? -1 : n) : int(at - FFormulMenuItemList.begin());
    // Round the ends, as far as one full turn.
    for (int step = 0; step < n; ++step) {
        // The remainder keeps its sign in C++, hence the added n. With 4 rows, going up from row 0
        // gives -1, then 3; going down from row 3 gives 4, then 0. The last step comes back to the
        // starting row, so a single choosable row is found again.
        i = ((i + Direction) % n + n) % n;
        if (formul_menu::Choosable(FFormulMenuItemList[size_t(i)])) return FFormulMenuItemList[size_t(i)];
    }
    return nullptr;
}

// True means the key is used up, even when it had no effect, such as Left in a top menu. Without
// that the focused control would get it as well.
bool TFormulMenu::KeyDown(int Key) {
    if (!IsOpen() || !formul_menu::MenuKey(Key)) return false;
    // The active row may have been disabled or hidden since it became active; then Right and
    // Return do nothing.
    TFormulMenuItem* row = formul_menu::Choosable(FActiveItem) ? FActiveItem : nullptr;
    switch (Key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        // With no choosable row the active one stays as it is.
        if (TFormulMenuItem* next = StepRow(Key == Qt::Key_Down ? 1 : -1)) SetActiveItem(next);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Cleared first so that StepRow starts from outside the list and finds the first or last
        // choosable row, not the neighbour of the current one.
        SetActiveItem(nullptr);
        SetActiveItem(StepRow(Key == Qt::Key_Home ? 1 : -1));
        break;
    case Qt::Key_Right:
        if (row && row->FormulMenu()) row->OpenSubMenu();
        break;
    case Qt::Key_Left:
        // Closes a sub-menu only, leaving its parent open.
        if (FOwnerItem) ClosePopup();
        break;
    case Qt::Key_Escape:
        ClosePopup();
        break;
    default: // Return, Enter, Space
        if (!row) break;
        if (row->FormulMenu())
            row->OpenSubMenu();
        else
            row->Click();
        break;
    }
    return true;
}

bool TFormulMenu::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type t = Event->type();
    // While a sub-menu is open this menu leaves the keys to the sub-menu's own filter, so one
    // press moves one menu. Combinations with Ctrl, Alt or Meta pass through; Shift does not keep
    // a key from the menu.
    if ((t == QEvent::KeyPress || t == QEvent::ShortcutOverride) && IsOpen() && Watched->isWidgetType() &&
        !SubMenuOpen()) {
        auto* k = static_cast<QKeyEvent*>(Event);
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
            formul_menu::MenuKey(k->key())) {
            // Claimed before the window's shortcuts see it, then acted on as the key itself.
            if (t == QEvent::KeyPress) KeyDown(k->key());
            Event->accept();
            return true;
        }
    }
    return TPopup::eventFilter(Watched, Event);
}

// ----- row -----

TFormulMenuItem::TFormulMenuItem(TFormulMenu* Menu)
    : TSpeedButton(Menu->Container()), FOwnerFormulMenu(Menu) {
    // A click must not take the focus from the window's control, as the menu works without it.
    setFocusPolicy(Qt::NoFocus);
    FCheckedImage = new uComponents::TImage(this);
    // The parts of a row let the mouse through, so that clicks, enter and leave arrive at the row
    // itself.
    FCheckedImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCheckedImage->resize(formul_menu::MarkWidth, RowHeight);
    uiplatform::SetWidgetAlign(FCheckedImage, uiplatform::TWidgetAlign::MostLeft,
                               QMarginsF(formul_menu::MarkLeftMargin, 4, 0, 4));
    FLabel = new uComponents::TLabel(this);
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel->SetStyledFontSize(false);
    FLabel->SetFontSize(12);
    FLabel->SetWordWrap(false);
    FLabel->SetAutoSize(true);
    FLabel->SetVertTextAlign(Qt::AlignVCenter);
    uiplatform::SetWidgetAlign(FLabel, uiplatform::TWidgetAlign::Left);
    FCheckedImage->show();
    FLabel->show();
    Hint()->SetPosition(uiplatform::TCalloutPosition::Right);
    // The order of construction is the order on screen.
    Menu->FFormulMenuItemList.push_back(this);
}

TFormulMenuItem::~TFormulMenuItem() {
    // The menu must outlive its rows: this destructor clears the active row if it was this one and
    // takes the row off the list, so no dangling pointer stays behind.
    if (FOwnerFormulMenu->FActiveItem == this) FOwnerFormulMenu->FActiveItem = nullptr;
    // The sub-menu frees its own rows in turn, so a whole branch goes with its row.
    delete FFormulMenu;
    FFormulMenu = nullptr;
    std::erase(FOwnerFormulMenu->FFormulMenuItemList, this);
}

// The first call makes the sub-menu, the arrow and the timer; later calls only append. A row that
// never gets a sub-menu has none of the three, which is why they are checked for null elsewhere.
TFormulMenuItem* TFormulMenuItem::Add(const QString& Text) {
    if (!FFormulMenu) {
        FFormulMenu = new TFormulMenu(this, FOwnerFormulMenu->MainForm());
        // The link upwards: CloseMenus climbs it, Left tests it, and the pointer handlers use it
        // to keep this row's sub-menu open.
        FFormulMenu->FOwnerItem = this;
        FFormulMenu->SetPlacementTarget(this);
        FFormulMenu->SetPlacement(uiplatform::TPlacement::Right);
        FExpandImage = new uComponents::TImage(this);
        FExpandImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        FExpandImage->resize(height(), height());
        uiplatform::SetWidgetAlign(FExpandImage, uiplatform::TWidgetAlign::Right);
        if (const QImage* b = KitIcons().ListRight) FExpandImage->SetBitmap(b->copy());
        FExpandImage->show();
        FExpandTimer = new uTimerInternal::TTimer(this);
        FExpandTimer->setInterval(500);
        QObject::connect(FExpandTimer, &QTimer::timeout, this, [this] { ExpandTimerTick(); });
        FExpandTimer->start();
        LayoutParts();
    }
    return FFormulMenu->Add(Text);
}

QString TFormulMenuItem::Text() const {
    return FLabel->Text();
}

void TFormulMenuItem::SetText(const QString& Value) {
    FLabel->SetText(Value);
    LayoutParts();
}

void TFormulMenuItem::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    UpdateMark();
}

void TFormulMenuItem::SetChangeFormulEnabled(bool Value) {
    if (Value == FChangeFormulEnabled) return;
    FChangeFormulEnabled = Value;
    UpdateMark();
}

void TFormulMenuItem::UpdateMark() {
    // The mark for changing the form wins over the check mark. With neither, an empty image wipes
    // the previous mark.
    const QImage* b = FChangeFormulEnabled ? KitIcons().LeftAndRight
                      : FChecked           ? KitIcons().Checked
                                           : nullptr;
    FCheckedImage->SetBitmap(b ? b->copy() : QImage());
}

// The separator is built anew on each call, with the title the label has at that moment. A later
// SetText does not reach the title until this is called again.
void TFormulMenuItem::SetIsSeparator(bool Value) {
    FIsSeparator = Value;
    delete FSeparator;
    FSeparator = nullptr;
    setAttribute(Qt::WA_TransparentForMouseEvents, Value);
    FCheckedImage->setVisible(!Value);
    // The label is hidden but keeps its text, which decides here and in LayoutParts whether the
    // separator has a title.
    FLabel->setVisible(!Value);
    if (Value) {
        FSeparator = new uFormulComponents::TRectangle(this);
        FSeparator->setAttribute(Qt::WA_TransparentForMouseEvents);
        FSeparator->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
        FSeparator->Shape()->Stroke()->SetColor(formul_menu::LineColor);
        FSeparator->Shape()->SetSides(uiplatform::sdBottom);
        if (!FLabel->Text().trimmed().isEmpty()) {
            auto* title = new uComponents::TLabel(FSeparator);
            title->SetStyledFontSize(false);
            title->SetWordWrap(false);
            title->SetTextAlign(Qt::AlignHCenter);
            title->SetVertTextAlign(Qt::AlignVCenter);
            title->SetFontColor(formul_menu::LineColor);
            title->SetText(FLabel->Text());
            uiplatform::SetWidgetAlign(title, uiplatform::TWidgetAlign::Client);
            title->show();
        }
        FSeparator->show();
    }
    LayoutParts();
}

void TFormulMenuItem::LayoutParts() {
    uiplatform::AlignChildWidgets(this);
    if (FSeparator) {
        // Half the row and 5, halves to the even number: 17 in a row of 25.
        const int h = int(std::rint(height() / 2.0)) + 5;
        const bool titled = !FLabel->Text().trimmed().isEmpty();
        // In a row 200 by 25 with a title the box is 160 wide and 17 high, with its top at (25 -
        // 17) / 2 = 4; without a title it starts at 0. The line is the bottom side of that box.
        // Rows narrower than 40 get width 0, not a negative one.
        FSeparator->setGeometry(20, titled ? (height() - h) / 2 : 0, std::max(0, width() - 40), h);
    }
}

void TFormulMenuItem::resizeEvent(QResizeEvent* Event) {
    TSpeedButton::resizeEvent(Event);
    if (FExpandImage) FExpandImage->resize(height(), height());
    LayoutParts();
}

void TFormulMenuItem::paintEvent(QPaintEvent* Event) {
    // A separator paints nothing itself; its line and title are child widgets.
    if (FIsSeparator) return;
    TSpeedButton::paintEvent(Event);
    // The fill shows a row that is active without the pointer on it, as after a move by keys.
    if (FOwnerFormulMenu->ActiveItem() == this && !underMouse() && !isDown())
        QPainter(this).fillRect(rect(), QColor::fromRgba(formul_menu::ActiveFill));
}

void TFormulMenuItem::changeEvent(QEvent* Event) {
    TSpeedButton::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        FLabel->SetFontColor(isEnabled() ? 0xFF000000 : formul_menu::DisabledText);
}

void TFormulMenuItem::enterEvent(QEnterEvent* Event) {
    TSpeedButton::enterEvent(Event);
    FMouseOver = true;
    DoMouseEnter();
}

void TFormulMenuItem::leaveEvent(QEvent* Event) {
    TSpeedButton::leaveEvent(Event);
    FMouseOver = false;
    DoMouseLeave();
}

void TFormulMenuItem::DoMouseEnter() {
    RestartExpandTimer();
    // The keys go on from the row the pointer is on.
    if (formul_menu::Choosable(this)) FOwnerFormulMenu->SetActiveItem(this);
    // The pointer has gone from the owning row into its sub-menu. The flag stops the owner's timer
    // from closing the sub-menu although the pointer is no longer on that row.
    if (TFormulMenuItem* owner = FOwnerFormulMenu->OwnerItem()) owner->FDontCloseSubMenu = true;
}

void TFormulMenuItem::DoMouseLeave() {
    RestartExpandTimer();
    // Leaving a sub-menu row gives the owner half a second. Moving to the next row of the sub-menu
    // sets the flag again before the tick, so the sub-menu stays; moving away from both lets the
    // tick close it.
    if (TFormulMenuItem* owner = FOwnerFormulMenu->OwnerItem()) {
        owner->FDontCloseSubMenu = false;
        owner->RestartExpandTimer();
    }
}

void TFormulMenuItem::RestartExpandTimer() {
    if (!FExpandTimer) return;
    FExpandTimer->stop();
    FExpandTimer->start();
}

void TFormulMenuItem::ExpandTimerTick() {
    // One tick for each start: the timer runs again only after the pointer enters or leaves.
    FExpandTimer->stop();
    if (FDontCloseSubMenu || !FFormulMenu) return;
    if (FMouseOver) {
        if (!FFormulMenu->IsOpen()) FFormulMenu->Popup();
    } else if (FFormulMenu->IsOpen()) {
        FFormulMenu->ClosePopup();
    }
}

void TFormulMenuItem::OpenSubMenu() {
    if (!FFormulMenu) return;
    // Opened by a key: the pointer's timer is not to close it again.
    if (FExpandTimer) FExpandTimer->stop();
    FOwnerFormulMenu->SetActiveItem(this);
    if (!FFormulMenu->IsOpen()) FFormulMenu->Popup();
    // Clearing first makes StepRow begin at the top even when the sub-menu was already open with
    // an active row.
    FFormulMenu->SetActiveItem(nullptr);
    FFormulMenu->SetActiveItem(FFormulMenu->StepRow(1));
}

// Goes from this row's menu up through the owning rows to the top menu, which has no owner.
void TFormulMenuItem::CloseMenus() {
    for (TFormulMenu* m = FOwnerFormulMenu; m;
         m = m->OwnerItem() ? m->OwnerItem()->OwnerFormulMenu() : nullptr)
        m->ClosePopup();
}

// A row with a sub-menu only toggles it and calls no handler. Any other row calls OnClick, then
// either OnFormulSkalaChange or AddForm, never both.
void TFormulMenuItem::Click() {
    formul_menu::TInterfaceLock lock(FOwnerFormulMenu->MainForm());
    if (FFormulMenu) {
        if (FFormulMenu->IsOpen())
            FFormulMenu->ClosePopup();
        else
            FFormulMenu->Popup();
        return;
    }
    // Closed before the handlers run, so that the menu no longer takes keys meant for a question
    // they may ask.
    CloseMenus();
    // The row is used again after this call, so the handler must not delete it directly. Clear is
    // allowed, as it defers the deletion.
    if (OnClick) OnClick(this);
    if (FChangeFormulEnabled) {
        if (OnFormulSkalaChange) OnFormulSkalaChange(this);
        return;
    }
    if (FPITFormulCollection) AddForm();
}

void TFormulMenuItem::AddForm() {
    TMainFormInternal* main = FOwnerFormulMenu->MainForm();
    TAsystentFormulKind kind = fwtPIT11_29;
    const bool forAsystent = formul_menu::AsystentKindOf(FPITFormulCollection, kind) &&
                             !FPITFormulCollection->GetVisibleOnTreeView();
    // A form for the assistant is not added when the assistant cannot be shown, nor when there is
    // no main form.
    if (forAsystent && !(main && main->GetCanAsystentVisible())) return;
    if (!FRozliczenie) return;
    // The form is a step of undo only once the question on a filed return lets it stay: a refused one
    // would come back with the next undo.
    TPITFormul* added = nullptr;
    // The identifier and content of each form with a non-blank reference number, taken before the
    // addition to tell later whether it changed.
    std::vector<std::pair<QString, QString>> filed;
    for (TPITFormul* f : FRozliczenie->AllPITFormulList())
        if (!f->GeteDekNrRef().trimmed().isEmpty()) filed.emplace_back(f->InternalID(), f->GetXML());
    // A form added beside a filed return may change its figures: they are kept to be compared, while a
    // filed return is not confirmed yet.
    const TFiledBoxes before = main ? FiledBoxes(FRozliczenie) : TFiledBoxes();
    // The settlement as it stands, not the newest undo state, which a step after it may have left behind.
    const QString stood = filed.empty() ? QString() : FRozliczenie->GetXML();
    {
        // Undo is off only within this block, so the addition itself leaves no step; the step is
        // saved at the end, once the form stays.
        const TUndoSwitch off(FRozliczenie);
        // This call does the adding and returns the new form, or null when none was added.
        added = FRozliczenie->CanAdd(FPITFormulCollection, FKogo);
    }
    if (!added) return;
    added->SetIsNew(true);
    // 1 means the form stays; every other answer takes it out again. Without a main form nobody is
    // asked and the answer is 1, so main is never null in the branch for a refusal.
    int answer = main ? main->CanEditSentFormul(QStringLiteral("A"), added) : 1;
    // The filed returns that the addition reached are asked about only after the first question
    // has let the form stay.
    if (answer == 1 && main)
        answer = AskFiledReachedByAdd(FRozliczenie, before, [main](TPITFormul* Reached) {
            return main->CanEditSentFormul(QString(), Reached, nullptr);
        });
    if (answer != 1) {
        // Refused, or carried to a copy: the return is calculated again without it, as the tree deletes
        // a form, so nothing it gave stays behind.
        FPITFormulCollection->Delete(added);
        FRozliczenie->Calculate();
        // What the form gave the person's data stays in their record: a filed return it reached is read
        // back as it stood before the form came.
        const bool reached = std::any_of(filed.begin(), filed.end(), [this](const auto& F) {
            // Looked up again by identifier instead of keeping pointers across the deletion and
            // the recalculation. A return that is no longer found does not count as reached.
            TPITFormul* f = FRozliczenie->GetFormulByInternalID(F.first);
            return f && f->GetXML() != F.second;
        });
        // Reached implies that filed had an entry, so the snapshot was taken. The second
        // calculation runs only when reading back succeeded.
        if (reached && FRozliczenie->ReadBackValues(stood)) FRozliczenie->Calculate();
        if (TRozliczenieCore* core = main->RozliczenieCore()) core->UpdateControls();
        return;
    }
    FRozliczenie->SaveUndoRedoState(false, QString());
    if (forAsystent) {
        main->SetAsystentVisible(true);
        // Asked again after the request to show it, so the form is shown only if the assistant
        // really is visible. OnFormulChange is not called for these forms.
        if (main->AsystentVisible()) main->AsystentShowLastFormularz(kind, FKogo);
        return;
    }
    if (OnFormulChange) OnFormulChange(this);
}
