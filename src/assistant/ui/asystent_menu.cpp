/*
 * Builds popup menus whose rows stand for plain commands or collections of topics, and a
 * collapsible panel with a title bar and an add button. A row enters its menu's list when it is
 * constructed, and the menu then measures it and grows to fit. A row may own a submenu, so menus
 * form a tree linked through their owner items; hover timers walk that tree upward to keep
 * submenus open, and clicks walk it to close the chain. A click on a collection's row adds an item
 * from a short timer and opens its frame, while the panel's add button does so directly. The panel
 * remembers its open height across collapsing, so the order of flag changes and resizes matters
 * there.
 */
#include "assistant/ui/asystent_menu.h"

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_collection_frame.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_wrappers.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/main/main_form.h"

#include <QEnterEvent>
#include <QLayout>
#include <QPainter>

#include <cmath>

namespace uAsystentControls {

namespace asystent_menu {

using uiplatform::SetWidgetAlign;
using uiplatform::TWidgetAlign;
using uiplatform::WidgetAlign;

constexpr int CheckImageWidth = 20, CheckImageMargin = 4, ExpandImageWidth = 25, LineBreakExtra = 18;

// The timer is a child of Owner and is deleted with it. The interval is set before the start, so
// the first tick already comes after Interval milliseconds.
uTimerInternal::TTimer* NewTimer(QObject* Owner, int Interval, bool Enabled) {
    auto* t = new uTimerInternal::TTimer(Owner);
    t->setInterval(Interval);
    if (Enabled) t->start();
    return t;
}

// A layout whose children are placed by their align values.
class TAlignedLayout : public QWidget {
public:
    explicit TAlignedLayout(QWidget* Parent) : QWidget(Parent) {}

protected:
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        uiplatform::AlignChildWidgets(this);
    }
};

// Collection must not be null; callers test it first. A collection with a maximum of 0 and no
// items counts as full too.
bool IsFull(TAsystentCollection* Collection) {
    return Collection->MaxCount() == Collection->Count();
}

// Whether the open topic may be left (no controller: nothing to leave).
bool MayGoOn(TAsystentCollection* Collection) {
    uAsystent::TAsystent* a = Collection ? Collection->Asystent() : nullptr;
    return !a || a->CheckDialog();
}

// The frame of a newly added item is scrolled into view.
void ShowNewFrame(TAsystentItem* Item) {
    if (IAsystentFrame* f = Item ? Item->AsystentFrame() : nullptr) f->SetScreenToControl();
}

} // namespace asystent_menu

using namespace asystent_menu;

// ----- menu -----

TAsystentMenu::TAsystentMenu(QObject* AOwner) : uiplatform::TPopup(AOwner) {
    // The container is the parent widget of the rows, so its width and height are kept equal to
    // the popup's here, in Clear and in RowAdded.
    FContainer = new uFormulComponents::TRectangle(Content());
    SetDefaultBackgroundGradient(FContainer->Shape());
    FContainer->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FShadowEffect = new uComponents::TShadowEffect(FContainer);
    FShadowEffect->SetEnabled(true);
    FContainer->setGraphicsEffect(FShadowEffect);
    SetSize(QSize(50, 0));
    FContainer->setGeometry(0, 0, 50, 0);
}

TAsystentMenu::~TAsystentMenu() {
    // The rows go with the container; each leaves the list as it goes.
    Clear();
}

// The loop ends because the row's destructor erases the row from this list; without that, the same
// pointer would be deleted again. The width is kept, so a refilled menu is at least as wide as
// before, while the height falls to 0.
void TAsystentMenu::Clear() {
    while (!FFormulMenuItemList.empty())
        delete FFormulMenuItemList.back();
    SetSize(QSize(Width(), 0));
    FContainer->resize(Width(), 0);
}

// The row's constructor puts it in the menu's list, so the row already counts there before
// RowAdded runs. Its height must be set here, because RowAdded uses it for both the menu's width
// and its height.
TAsystentMenuItem* TAsystentMenu::NewRow(int Height) {
    auto* row = new TAsystentMenuItem(this);
    row->resize(Width(), Height);
    return row;
}

// Switching auto size on gives the label the width of its text, which is then measured. The row
// also needs the check mark with its margin and, on the right, a space as wide as the row is high:
// a label of 150 in a row 30 high needs 150 + 20 + 4 + 30 = 204. The menu widens to that but does
// not shrink for a narrower row. The height is summed afresh over the list, the new row included.
void TAsystentMenu::RowAdded(TAsystentMenuItem* Row) {
    Row->FLabel->SetAutoSize(true);
    const int need = Row->FLabel->width() + CheckImageWidth + CheckImageMargin + Row->height();
    int width = Width();
    if (width < need) width = need;
    int height = 0;
    for (TAsystentMenuItem* r : FFormulMenuItemList)
        height += r->height();
    // Below the others.
    Row->move(0, height + 1);
    SetWidgetAlign(Row, TWidgetAlign::Top);
    SetSize(QSize(width, height));
    FContainer->setGeometry(0, 0, width, height);
    uiplatform::AlignChildWidgets(FContainer, FContainer->Shape()->Padding());
}

TAsystentMenuItem* TAsystentMenu::Add(const QString& Caption) {
    // One carriage return or several add the same 18 pixels, so the row has room for one extra
    // line. A lone line feed adds none.
    TAsystentMenuItem* row = NewRow(RowHeight + (Caption.contains(u'\r') ? LineBreakExtra : 0));
    row->FLabel->SetAutoSize(false);
    row->setEnabled(true);
    // A widget also reports itself disabled while one of its parents is, so a row added to a
    // disabled container starts with the check mark despite the line above.
    row->SetChecked(!row->isEnabled());
    row->SetText(u' ' + Caption + u' ');
    RowAdded(row);
    return row;
}

// The count is read when the row is made. With a maximum of 3, a count of 0 gives the plain
// caption, 1 or 2 adds the suffix, and 3 gives the check mark without a suffix. A full
// collection's row is not disabled, since a click on it opens the last item. A null collection
// gives a blank caption.
TAsystentMenuItem* TAsystentMenu::Add(TAsystentCollection* AsystentCollection) {
    TAsystentMenuItem* row = NewRow(RowHeight);
    row->FLabel->SetAutoSize(false);
    row->FAsystentCollection = AsystentCollection;
    QString suffix;
    if (AsystentCollection) {
        row->SetChecked(IsFull(AsystentCollection));
        if (AsystentCollection->Count() > 0 && !IsFull(AsystentCollection))
            suffix = QStringLiteral(" (kolejny)");
    }
    const QString caption = AsystentCollection ? AsystentCollection->ItemCaption() : QString();
    row->SetText(u' ' + caption + suffix + QStringLiteral("  "));
    RowAdded(row);
    return row;
}

void TAsystentMenu::SetIsOpen(bool Value) {
    if (Value)
        Popup();
    else
        ClosePopup();
}

// The base call comes first because the popup's window is asked for afterwards; if there is none,
// no close handler is set.
void TAsystentMenu::Popup(bool AShowModal) {
    uiplatform::TPopup::Popup(AShowModal);
    uiplatform::TPopupForm* form = PopupForm();
    if (!form) return;
    // A press in a submenu's window is no press outside this menu.
    form->OnClose = [this](QObject*, uiplatform::TCloseAction& Action) {
        // The cursor's position at the time of closing stands for the place of the press. Inside
        // an open submenu the close is cancelled, so the submenu does not lose the menu it hangs
        // from.
        if (PressInChain(QCursor::pos())) {
            Action = uiplatform::TCloseAction::caNone;
            return;
        }
        ClosePopup();
    };
}

// Tests the windows of open submenus at any depth, but not this menu's own window. A closed
// submenu is skipped together with whatever hangs below it.
bool TAsystentMenu::PressInChain(const QPoint& GlobalPos) const {
    for (TAsystentMenuItem* r : FFormulMenuItemList) {
        TAsystentMenu* sub = r->FSubMenu;
        if (!sub || !sub->IsOpen()) continue;
        if (sub->PopupForm() && sub->PopupForm()->frameGeometry().contains(GlobalPos)) return true;
        if (sub->PressInChain(GlobalPos)) return true;
    }
    return false;
}

// Goes upward from this menu through the owner items to the topmost one, which has no owner item.
// Submenus below this menu are not visited.
void TAsystentMenu::CloseMenuChain() {
    for (TAsystentMenu* m = this; m; m = m->FOwnerItem ? m->FOwnerItem->FOwnerFormulMenu : nullptr)
        m->SetIsOpen(false);
}

// ----- row -----

TAsystentMenuItem::TAsystentMenuItem(TAsystentMenu* AsystentMenu)
    : TSpeedButton(AsystentMenu ? AsystentMenu->Container() : nullptr), FOwnerFormulMenu(AsystentMenu) {
    setFocusPolicy(Qt::NoFocus);
    SetEventInTimer(false);
    FCheckedImage = new uComponents::TImage(this);
    // The mouse passes through the image, so a click on the check mark is a click on the row.
    FCheckedImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCheckedImage->resize(CheckImageWidth, CheckImageWidth);
    SetWidgetAlign(FCheckedImage, TWidgetAlign::MostLeft,
                   QMarginsF(CheckImageMargin, CheckImageMargin, 0, CheckImageMargin));
    FLabel = new uComponents::TLabel(this);
    FLabel->SetWordWrap(false);
    FLabel->SetStyledFontSize(false);
    FLabel->SetFontSize(12);
    FLabel->SetAutoSize(true);
    SetWidgetAlign(FLabel, TWidgetAlign::Left);
    // One millisecond is enough to let Click return before the item and its frame are made in
    // ClickTimerTick.
    FClickTimer = NewTimer(this, 1, false);
    FClickTimer->setSingleShot(true);
    QObject::connect(FClickTimer, &QTimer::timeout, this, [this] { ClickTimerTick(); });
    if (FOwnerFormulMenu) FOwnerFormulMenu->FFormulMenuItemList.push_back(this);
}

TAsystentMenuItem::~TAsystentMenuItem() {
    if (FOwnerFormulMenu) std::erase(FOwnerFormulMenu->FFormulMenuItemList, this);
    // The submenu's window is none of this row's children.
    delete FSubMenu;
    FSubMenu = nullptr;
}

QString TAsystentMenuItem::Text() const {
    return FLabel->Text();
}

void TAsystentMenuItem::SetText(const QString& Value) {
    // A carriage return breaks the caption's line (the row is taller for it).
    QString text = Value;
    // The pair is replaced before the single carriage return: "A\r\nB" becomes "A\nB", while the
    // other order would give two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    FLabel->SetText(text);
    uiplatform::AlignChildWidgets(this);
}

// The first call makes the submenu, the hover timer and the arrow; later calls return the same
// submenu. Calling this just to look therefore turns a plain row into one that opens a submenu on
// click.
TAsystentMenu* TAsystentMenuItem::SubMenu() {
    if (FSubMenu) return FSubMenu;
    FSubMenu = new TAsystentMenu(this);
    FSubMenu->SetPlacementTarget(this);
    FSubMenu->SetPlacement(uiplatform::TPlacement::Right);
    FSubMenu->SetOwnerItem(this);
    // The timer runs from the start, so a row already under the mouse opens its new submenu after
    // half a second. It stays null in rows without a submenu, which is why the hover code tests
    // it.
    FExpandTimer = NewTimer(this, 500, true);
    QObject::connect(FExpandTimer, &QTimer::timeout, this, [this] { ExpandTimerTick(); });
    FExpandImage = new uComponents::TImage(this);
    FExpandImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FExpandImage->resize(ExpandImageWidth, height());
    if (const QImage* i = KitIcons().ListRight) FExpandImage->SetBitmap(*i);
    SetWidgetAlign(FExpandImage, TWidgetAlign::Right);
    // A child added to a parent already on screen stays hidden until it is shown.
    FExpandImage->show();
    uiplatform::AlignChildWidgets(this);
    return FSubMenu;
}

TAsystentMenuItem* TAsystentMenuItem::Add(const QString& Caption) {
    return SubMenu()->Add(Caption);
}

TAsystentMenuItem* TAsystentMenuItem::Add(TAsystentCollection* AsystentCollection) {
    TAsystentMenuItem* row = SubMenu()->Add(AsystentCollection);
    UpdateCollectionRowState();
    return row;
}

// A row with a submenu is enabled while the submenu is empty or has at least one enabled row;
// otherwise it is disabled and gets the check mark. Separators are disabled rows, so a submenu
// holding nothing else disables its owner.
void TAsystentMenuItem::UpdateCollectionRowState() {
    bool enabled = !FSubMenu || FSubMenu->Items().empty();
    if (FSubMenu)
        for (TAsystentMenuItem* r : FSubMenu->Items())
            if (r->isEnabled()) enabled = true;
    setEnabled(enabled);
    SetChecked(!enabled);
}

// The order of the cases matters. A full collection adds nothing: its last item is opened, and the
// dialog check is skipped if that item already has a frame. For a collection with room, the check
// comes before a submenu opens or an item is added, so a refusal leaves the menu as it is. A row
// with a submenu just toggles it. The remaining rows close the chain, run the ordinary click and
// start the timer.
void TAsystentMenuItem::Click() {
    FClickTimer->stop();
    TAsystentCollection* collection = FAsystentCollection;
    if (collection && IsFull(collection)) {
        if (FOwnerFormulMenu) FOwnerFormulMenu->CloseMenuChain();
        TAsystentItem* last = collection->Count() > 0 ? collection->Item(collection->Count() - 1) : nullptr;
        if (last && (last->AsystentFrame() || MayGoOn(collection))) last->CreateFrame(nullptr);
        return;
    }
    if (collection && !MayGoOn(collection)) return;
    if (FSubMenu) {
        FSubMenu->SetIsOpen(!FSubMenu->IsOpen());
        return;
    }
    if (FOwnerFormulMenu) FOwnerFormulMenu->CloseMenuChain();
    TSpeedButton::Click();
    FClickTimer->start();
}

void TAsystentMenuItem::ClickTimerTick() {
    FClickTimer->stop();
    TAsystentCollection* collection = FAsystentCollection;
    // Plain rows start the timer as well and end here.
    if (!collection) return;
    TAsystentItem* item = collection->AddItem();
    if (!item) return;
    item->CreateFrame(nullptr);
    // The child relief keeps every child's frame open; other topics show the new item alone.
    if (collection->MenuID() != odlicz_ulgaNaDzieci)
        for (int i = collection->Count() - 1; i >= 0; --i)
            if (TAsystentItem* other = collection->Item(i); other != item) other->DestroyFrame();
    ShowNewFrame(item);
}

void TAsystentMenuItem::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    const QImage* mark = KitIcons().Checked;
    // An empty image removes the mark, and also stands in when the icon is not available.
    FCheckedImage->SetBitmap(Value && mark ? *mark : QImage());
}

// May be called again: the old line is deleted and a new one built from the label's current text.
// Set the text first, because the separator takes a copy of it. Turning the separator off enables
// the row again, whatever its state was before.
void TAsystentMenuItem::SetIsSeparator(bool Value) {
    FIsSeparator = Value;
    setEnabled(!Value);
    FCheckedImage->setVisible(!Value);
    FLabel->setVisible(!Value);
    delete FSeparator;
    FSeparator = nullptr;
    if (Value) {
        // Trimming matters because Add puts spaces around the caption; an empty caption would
        // otherwise count as text and get a centred line.
        const QString text = FLabel->Text().trimmed();
        FSeparator = new uFormulComponents::TRectangle(this);
        // Half the row rounded to even, and five more.
        FSeparator->resize(width(), int(std::nearbyint(height() / 2.0)) + 5);
        SetWidgetAlign(FSeparator, text.isEmpty() ? TWidgetAlign::Top : TWidgetAlign::Center,
                       QMarginsF(20, 0, 20, 0));
        FSeparator->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
        FSeparator->Shape()->SetSides(uiplatform::sdBottom);
        FSeparator->Shape()->Stroke()->SetColor(0xFF808080);
        if (!text.isEmpty()) {
            auto* caption = new uComponents::TLabel(FSeparator);
            caption->SetText(text);
            caption->SetTextAlign(Qt::AlignHCenter);
            caption->SetVertTextAlign(Qt::AlignVCenter);
            caption->SetFontColor(0xFF808080);
            SetWidgetAlign(caption, TWidgetAlign::Client);
        }
        FSeparator->show();
    }
    uiplatform::AlignChildWidgets(this);
}

void TAsystentMenuItem::resizeEvent(QResizeEvent* Event) {
    TSpeedButton::resizeEvent(Event);
    if (FSeparator && WidgetAlign(FSeparator) == TWidgetAlign::Center) {
        // Centred, as wide as the row less its margins.
        FSeparator->resize(std::max(0, width() - 40), FSeparator->height());
        uiplatform::AlignChildWidgets(this);
    }
}

void TAsystentMenuItem::paintEvent(QPaintEvent* Event) {
    // A separator skips the button's own drawing; its line and caption are child widgets and draw
    // themselves.
    if (!FIsSeparator) TSpeedButton::paintEvent(Event);
}

void TAsystentMenuItem::enterEvent(QEnterEvent* Event) {
    TSpeedButton::enterEvent(Event);
    DoMouseEnter();
}

void TAsystentMenuItem::leaveEvent(QEvent* Event) {
    TSpeedButton::leaveEvent(Event);
    DoMouseLeave();
}

// Restarts the half-second wait of this row and of the rows above it, and marks those rows so that
// their ticks leave their submenus alone. When the mouse moves from a row into its submenu, the
// owner's leave event starts its timer, but the entered row sets the mark before the tick, so the
// submenu stays open.
void TAsystentMenuItem::DoMouseEnter() {
    FMouseOver = true;
    if (FExpandTimer) FExpandTimer->start();
    for (TAsystentMenuItem* up = FOwnerFormulMenu ? FOwnerFormulMenu->OwnerItem() : nullptr; up;
         up = up->FOwnerFormulMenu ? up->FOwnerFormulMenu->OwnerItem() : nullptr) {
        up->FDontCloseSubMenu = true;
        if (up->FExpandTimer) up->FExpandTimer->start();
    }
}

// Clears the marks and restarts the waits instead of closing at once. Moving to a neighbouring row
// sets the marks again in time; leaving the menus altogether lets the ticks close the submenus
// half a second later.
void TAsystentMenuItem::DoMouseLeave() {
    FMouseOver = false;
    if (FExpandTimer) FExpandTimer->start();
    for (TAsystentMenuItem* up = FOwnerFormulMenu ? FOwnerFormulMenu->OwnerItem() : nullptr; up;
         up = up->FOwnerFormulMenu ? up->FOwnerFormulMenu->OwnerItem() : nullptr) {
        up->FDontCloseSubMenu = false;
        if (up->FExpandTimer) up->FExpandTimer->start();
    }
}

void TAsystentMenuItem::ExpandTimerTick() {
    FExpandTimer->stop();
    // Unless a row further down holds the mouse, the submenu follows the mouse: open if it is over
    // this row, closed if not.
    if (!FDontCloseSubMenu && FSubMenu) FSubMenu->SetIsOpen(FMouseOver);
}

// ----- expander -----

TAsystentExpander::TAsystentExpander(QWidget* AOwner, TMainFormInternal* MainForm)
    : uFormulComponents::TRectangle(AOwner), FMainForm(MainForm) {
    Shape()->SetSides(uiplatform::sdLeft | uiplatform::sdBottom | uiplatform::sdRight);
    SetDefaultBackgroundGradient(Shape());
    Shape()->Stroke()->SetColor(0xFFD3D3D3);

    FTopBar = new uFormulComponents::TRectangle(this);
    FTopBar->resize(width(), TopBarHeight);
    SetWidgetAlign(FTopBar, TWidgetAlign::Top);
    FTopBar->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    FTopBar->Shape()->SetSides(uiplatform::sdBottom);
    FTopBar->Shape()->Stroke()->SetColor(0xFFA9A9A9);

    FTriggerButton = new uComponents::TSpeedButton(FTopBar);
    SetWidgetAlign(FTriggerButton, TWidgetAlign::Client);
    FTriggerButton->OnClick = [this](QObject*) { SetIsExpanded(!FExpanded); };
    FListIcon = new uComponents::TImage(FTriggerButton);
    FListIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    FListIcon->resize(25, TopBarHeight);
    SetWidgetAlign(FListIcon, TWidgetAlign::Left);
    if (const QImage* i = KitIcons().ListDown) FListIcon->SetBitmap(*i);
    FTextLabel = new uComponents::TLabel(FTriggerButton);
    FTextLabel->SetWordWrap(false);
    FTextLabel->SetAutoSize(true);
    FTextLabel->SetVertTextAlign(Qt::AlignVCenter);
    SetWidgetAlign(FTextLabel, TWidgetAlign::Client);

    FAddRectangle = new uFormulComponents::TRectangle(FTopBar);
    FAddRectangle->resize(100, TopBarHeight);
    SetWidgetAlign(FAddRectangle, TWidgetAlign::MostLeft, QMarginsF(0, 1, 0, 1));
    FAddRectangle->Shape()->Fill()->SetKind(uiplatform::TBrushKind::None);
    FAddRectangle->Shape()->SetSides(uiplatform::sdRight);
    FAddRectangle->Shape()->Stroke()->SetColor(0xFFD3D3D3);
    FAddImage = new uComponents::TImage(FAddRectangle);
    FAddImage->resize(19, TopBarHeight);
    SetWidgetAlign(FAddImage, TWidgetAlign::Left, QMarginsF(3, 3, 0, 3));
    if (const QImage* i = KitIcons().Add) FAddImage->SetBitmap(*i);
    FAddLabel = new uComponents::TLabel(FAddRectangle);
    FAddLabel->SetText(QStringLiteral("Dodaj"));
    FAddLabel->SetTextAlign(Qt::AlignHCenter);
    FAddLabel->SetVertTextAlign(Qt::AlignVCenter);
    SetWidgetAlign(FAddLabel, TWidgetAlign::Client);
    // Made last, the button lies above the icon and the label and takes their clicks.
    FAddButton = new uComponents::TSpeedButton(FAddRectangle);
    SetWidgetAlign(FAddButton, TWidgetAlign::Contents);
    FAddButton->OnClick = [this](QObject*) { AddClick(); };
    // "Dodaj" stands for the collection: without one there is nothing to add.
    FAddRectangle->setVisible(false);

    FContainer = new TAlignedLayout(this);
    SetWidgetAlign(FContainer, TWidgetAlign::Client);
    FContainer->setEnabled(false);
    // SetIsExpanded does nothing for a state already held, so the collapsed height is set here and
    // not left to that call.
    resize(width(), TopBarHeight);
    SetIsExpanded(false);
}

TAsystentExpander::~TAsystentExpander() = default;

QString TAsystentExpander::Text() const {
    return FTextLabel->Text();
}

void TAsystentExpander::SetText(const QString& Value) {
    FTextLabel->SetText(QStringLiteral("  ") + Value + QStringLiteral("  "));
}

void TAsystentExpander::SetAsystentCollection(TAsystentCollection* Value) {
    FAsystentCollection = Value;
    FAddRectangle->setVisible(Value != nullptr);
    // The add button's area sits left of the trigger button, so showing or hiding it changes the
    // space the trigger button has.
    uiplatform::AlignChildWidgets(FTopBar);
}

void TAsystentExpander::SetHeight(int Value) {
    resize(width(), Value);
    // Qt holds back the resize event of a widget not yet shown, so the open height is recorded
    // here as well as in resizeEvent.
    if (FExpanded) FExpandedHeight = Value;
}

void TAsystentExpander::resizeEvent(QResizeEvent* Event) {
    uFormulComponents::TRectangle::resizeEvent(Event);
    if (FExpanded) FExpandedHeight = height();
}

void TAsystentExpander::SetIsExpanded(bool Value) {
    if (Value == FExpanded) return;
    if (Value) {
        // The remembered height already carries the user's font size factor.
        FExpanded = true;
        SetHeight(int(std::lround(FExpandedHeight)));
        if (const QImage* i = KitIcons().ListUp) FListIcon->SetBitmap(*i);
    } else {
        // The height is saved and the flag cleared before the resize, since a resize in the
        // expanded state overwrites the saved height. From 180 with a bar of 30, 180 is saved and
        // the panel shrinks to 30; expanding returns it to 180. With the flag still set, 30 would
        // be saved.
        FExpandedHeight = height();
        FExpanded = false;
        SetHeight(FTopBar->height());
        if (const QImage* i = KitIcons().ListDown) FListIcon->SetBitmap(*i);
    }
    // Called for both directions, after the resize but before the container's enabled state
    // changes.
    if (OnExpand) OnExpand(this);
    FContainer->setEnabled(FExpanded);
    // A collection's expander changes the height of the page's content.
    if (dynamic_cast<TAsystentBaseCollectionFrame*>(parentWidget())) {
        auto* window = dynamic_cast<uMainForm::TMainForm*>(FMainForm);
        if (window && uAsystent::TAsystent::Of(window))
            if (TAsystentMainFrame* f = TAsystentMainFrame::Of(window)) f->UpdateContentSize();
    }
}

void TAsystentExpander::SetExpanderEnabled(bool Value) {
    setEnabled(Value);
    // Tests the resulting state and not Value, so a disabled parent collapses the panel too.
    // Enabling does not expand it again.
    if (!isEnabled()) SetIsExpanded(false);
}

void TAsystentExpander::AddClick() {
    if (!FAsystentCollection) return;
    // AddItem may return null, and then no frame is made. Frames of the other items are left open,
    // unlike in ClickTimerTick.
    if (TAsystentItem* item = FAsystentCollection->AddItem()) item->CreateFrame(nullptr);
}

int TAsystentExpander::ContentHeight() const {
    // Frames stacked by a layout get their hinted heights, which they may not have taken yet.
    if (QLayout* l = FContainer->layout(); l && l->count() > 0) return l->sizeHint().height();
    int h = 0;
    // Without a filled layout the children's present heights are added up, hidden ones included;
    // separate windows do not count.
    for (QObject* o : FContainer->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) h += w->height();
    return h;
}

// With CanExpand the panel opens if the container holds a widget and closes if it is empty;
// without it the state stays and just the height is fitted. A bar of 30 over frames of 100 and 80
// gives 210.
void TAsystentExpander::UpdateSize(bool CanExpand) {
    if (CanExpand) {
        const int total = FTopBar->height() + ContentHeight();
        bool any = false;
        for (QObject* o : FContainer->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) any = true;
        SetIsExpanded(any);
        // Comes after SetIsExpanded, which restores the old remembered height; this replaces it
        // with the measured one. For an empty container the total is just the bar's height.
        SetHeight(total);
    } else {
        SetHeight(FTopBar->height() + (FExpanded ? ContentHeight() : 0));
    }
}

} // namespace uAsystentControls
