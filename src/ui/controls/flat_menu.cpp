/*
 * Shows a menu as a callout inside the host window, next to its placement target, and scrolls the
 * items when they do not fit. Items enter themselves in the menu's FControlList when constructed
 * and leave it when destroyed, so the list is the one record of what the menu holds. An item may
 * own a submenu, which makes hiding and mouse tests run down the chain of open menus. SetVisible()
 * does all measuring and placing at the moment of opening. Arrow keys reach ArrowKey() from either
 * the menu or the focused item. The last class gives a toggle button its bordered look.
 */
#include "ui/controls/flat_menu.h"

#include "ui/controls/callouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

using uiplatform::TCalloutPosition;

namespace flat_menu {

// The column inside the scroll box: items stack from the top in the order made.
class TItemColumn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent*) override { uiplatform::AlignChildWidgets(this); }
};

// The width of the platform's vertical scroll bar.
double VertScrollBarWidth() {
    const int w = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    return w > 0 ? w : 16;
}

// In the codes that QtKeyToVirtualKey() returns, not Qt::Key values.
constexpr int cVirtualKeyUp = 38, cVirtualKeyDown = 40;

} // namespace flat_menu

// ----- menu -----

TFlatMenu::TFlatMenu(QObject* AOwner)
    : QWidget(nullptr), FControlList(std::make_unique<std::vector<TFlatMenuItem*>>()),
      FCalloutRectangle(new uComponents::TCalloutRectangleInternal(this)),
      FVertScrollBox(new uComponents::TVertScrollBox(this)) {
    // May be null; HostWindow() then falls back to the placement target's window.
    FMainForm = TMainFormInternal::FindMainFormByOwner(AOwner);
    // The owner frees the menu, though the menu is the main window's child while shown.
    if (AOwner) QObject::connect(AOwner, &QObject::destroyed, this, [this] { delete this; });
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    FCalloutRectangle->SetShadow(true);
    FCalloutRectangle->SetMainColorStroke(true);
    FCalloutRectangle->SetAutoPadding(true);
    FCalloutRectangle->SetCalloutPosition(TCalloutPosition::Top);
    if (FCalloutRectangle->ShadowEffect() && KitShadowsEnabled())
        setGraphicsEffect(FCalloutRectangle->ShadowEffect());
    FVertScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FVertScrollBox->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* column = new flat_menu::TItemColumn;
    column->setAutoFillBackground(false);
    FVertScrollBox->setWidget(column);
    hide();
}

TFlatMenu::~TFlatMenu() {
    // The main window's list keeps the menu guarded: a shown menu may go with the window, which must not
    // be called then. The items first: each takes itself off the list, which goes last.
    Clear();
    // Clearing the effect makes Qt delete it, so this happens while the callout rectangle is still
    // alive.
    if (graphicsEffect() == FCalloutRectangle->ShadowEffect()) setGraphicsEffect(nullptr);
}

QWidget* TFlatMenu::ItemColumn() const {
    return FVertScrollBox->widget();
}

// The item's constructor already puts it on the list, so nothing is pushed here. The caption does
// not size itself; it fills the item, whose width comes from the menu.
TFlatMenuItem* TFlatMenu::Add(const QString& Text) {
    auto* item = new TFlatMenuItem(this);
    item->CreateCaption();
    item->SetText(Text);
    uiplatform::SetWidgetMargins(item->Caption(), QMarginsF(10, 0, 10, 0));
    item->Caption()->SetTextAlign(Qt::AlignLeft);
    item->Caption()->SetAutoSize(false);
    uiplatform::AlignChildWidgets(item);
    return item;
}

void TFlatMenu::Clear() {
    // Each destructor erases its item from this very list, which ends the loop. Iterating over the
    // list while deleting would use invalid iterators.
    while (!FControlList->empty())
        delete FControlList->back();
}

QWidget* TFlatMenu::HostWindow() const {
    if (FMainForm) return FMainForm;
    return FPlacementTarget ? FPlacementTarget->window() : nullptr;
}

// The result is in the host window's coordinates, the same ones CloseByClick() and
// GetIsMouseAtMenu() take. Without a widget or a window it is an empty rectangle.
QRect TFlatMenu::RectInWindow(const QWidget* Widget) const {
    QWidget* window = HostWindow();
    if (!Widget || !window) return {};
    if (Widget == window) return window->rect();
    return QRect(Widget->mapTo(window, QPoint(0, 0)), Widget->size());
}

void TFlatMenu::SetVisible(bool Value) {
    // FShown is the menu's own record of being open; a repeated request changes nothing and calls
    // no handler.
    if (Value == FShown) return;
    QScrollBar* bar = FVertScrollBox->verticalScrollBar();
    if (!Value) {
        FShown = false;
        if (FMainForm) FMainForm->RemovePopupToESCClose(this);
        // An open submenu is a child of the window, not of this menu, so hiding this menu would
        // leave it on screen.
        for (TFlatMenuItem* item : *FControlList)
            item->HideMenu();
        hide();
        // A hidden menu is detached, so that it is not deleted together with the window it was
        // last shown in.
        setParent(nullptr);
        bar->setValue(0);
        if (OnVisibleChange) OnVisibleChange(this);
        return;
    }
    QWidget* window = HostWindow();
    // Without a window the menu would open as a loose top-level window.
    if (!window) return;
    setParent(window);
    if (FMainForm) FMainForm->AddPopupToESCClose(this);

    double contentWidth = 0, contentHeight = 0, scrollBarWidth = 0;
    for (TFlatMenuItem* item : *FControlList) {
        const QMarginsF m = uiplatform::WidgetMargins(item);
        contentWidth = std::max(contentWidth, item->CalculateWidth() + m.left() + m.right());
        contentHeight += item->height() + m.top() + m.bottom();
    }
    // The full height is kept for the column, while contentHeight may be cut below; the difference
    // is what the scroll box scrolls.
    const double columnHeight = contentHeight;
    ItemColumn()->setMinimumHeight(int(std::ceil(columnHeight)));
    const QRectF client = QRectF(window->rect());
    const QRectF target = FPlacementTarget ? QRectF(RectInWindow(FPlacementTarget)) : QRectF();
    uComponents::TCalloutRectangleInternal* callout = FCalloutRectangle;
    if (target.width() < callout->CalloutWidth()) callout->SetCalloutWidth(float(target.width()));
    // The arrow sits on the side facing the target, opposite to the placement: a menu below the
    // target has its arrow on top.
    switch (FPlacement) {
    case TCalloutPosition::Bottom:
        callout->SetCalloutPosition(TCalloutPosition::Top);
        break;
    case TCalloutPosition::Top:
        callout->SetCalloutPosition(TCalloutPosition::Bottom);
        break;
    case TCalloutPosition::Right:
        callout->SetCalloutPosition(TCalloutPosition::Left);
        break;
    case TCalloutPosition::Left:
        callout->SetCalloutPosition(TCalloutPosition::Right);
        break;
    }
    // These are functions, not values, because turning the callout can change its padding and
    // chooseSide() changes the content size and the scroll bar width. The extra 2 is the one-pixel
    // inset on both sides that resizeEvent() applies.
    const auto padX = [&] { return callout->Padding().left() + callout->Padding().right(); };
    const auto padY = [&] { return callout->Padding().top() + callout->Padding().bottom(); };
    const auto menuWidth = [&] { return contentWidth + padX() + scrollBarWidth + 2; };
    const auto menuHeight = [&] { return contentHeight + padY() + 2; };
    // The placement's side first; the roomier one when the menu does not fit there (the first only when
    // strictly roomier), the content cut to it when it fits neither.
    const auto chooseSide = [&](double First, double Second, TCalloutPosition ArrowFirst,
                                TCalloutPosition ArrowSecond, const auto& Size, double& Content,
                                const auto& Pad) {
        // With 200 below, 300 above and a menu of 402 (content 380, padding 20, plus 2), the menu
        // does not fit below and turns to the roomier side above. It is still too tall there, so
        // the content is cut to 300 - 22 = 278 and the scroll bar's width is reserved. Equal
        // spaces go to the second side.
        if (Size() <= First) return;
        const bool keep = First > Second;
        callout->SetCalloutPosition(keep ? ArrowFirst : ArrowSecond);
        const double chosen = keep ? First : Second;
        if (Size() > chosen) {
            Content = chosen - (Pad() + 2);
            scrollBarWidth = flat_menu::VertScrollBarWidth();
        }
    };
    if (FPlacement == TCalloutPosition::Left || FPlacement == TCalloutPosition::Right) {
        const double spaceLeft = target.left(), spaceRight = client.width() - target.right();
        if (FPlacement == TCalloutPosition::Right)
            chooseSide(spaceRight, spaceLeft, TCalloutPosition::Left, TCalloutPosition::Right, menuWidth,
                       contentWidth, padX);
        else
            chooseSide(spaceLeft, spaceRight, TCalloutPosition::Right, TCalloutPosition::Left, menuWidth,
                       contentWidth, padX);
        // Beside the target the chosen side limits only the width, so the height is held to the
        // window separately.
        if (menuHeight() > client.height()) {
            contentHeight = client.height() - (padY() + 2);
            scrollBarWidth = flat_menu::VertScrollBarWidth();
        }
    } else {
        const double spaceAbove = target.top(), spaceBelow = client.height() - target.bottom();
        if (FPlacement == TCalloutPosition::Bottom)
            chooseSide(spaceBelow, spaceAbove, TCalloutPosition::Top, TCalloutPosition::Bottom, menuHeight,
                       contentHeight, padY);
        else
            chooseSide(spaceAbove, spaceBelow, TCalloutPosition::Bottom, TCalloutPosition::Top, menuHeight,
                       contentHeight, padY);
    }

    const double w = menuWidth(), h = menuHeight();
    double x = 0, y = 0;
    // Read from the callout rather than from FPlacement, since chooseSide() may have turned the
    // menu to the other side.
    const TCalloutPosition arrow = callout->CalloutPosition();
    if (arrow == TCalloutPosition::Left)
        x = target.right();
    else if (arrow == TCalloutPosition::Right)
        x = target.left() - w;
    else {
        x = target.left();
        // A menu that would stick out on the right is moved left, and its arrow is moved by the
        // same amount to stay at the target. With the target at 700, a width of 200 and a window
        // of 800, x becomes 600 and the offset 100. An unmoved menu passes 1 instead of 0.
        if (x + w > client.right()) x = client.right() - w;
        const double offset = target.left() - x;
        callout->SetCalloutOffset(float(offset == 0 ? 1 : offset));
    }
    if (arrow == TCalloutPosition::Left || arrow == TCalloutPosition::Right) {
        // The same shift along the vertical axis, for a menu beside its target.
        y = target.top();
        if (y + h > client.bottom()) y = client.bottom() - h;
        const double offset = target.top() - y;
        callout->SetCalloutOffset(float(offset == 0 ? 1 : offset));
    } else if (arrow == TCalloutPosition::Top)
        y = target.bottom();
    else
        y = target.top() - h;
    // The callout's bounds are in the menu's own coordinates, the geometry below in those of the
    // window.
    callout->SetBounds(QRectF(0, 0, w, h));
    setGeometry(QRectF(x, y, w, h).toAlignedRect());
    // Called directly because Qt sends no resize event when the size is unchanged, and puts it off
    // while the widget is hidden, although the padding may have changed. The handler does not read
    // its argument, so null is fine.
    resizeEvent(nullptr);
    raise();

    FShown = true;
    show();
    // A request from SetViewportPosition() serves one opening only. The item is brought to the
    // bottom of the view: a bottom edge at 300 with 200 visible scrolls by 100, and an item
    // already in view leaves the bar at 0.
    if (FViewportPositionItem) {
        const double bottom = FViewportPositionItem->y() + FViewportPositionItem->height();
        bar->setValue(bottom > contentHeight ? int(std::lround(bottom - contentHeight)) : 0);
        FViewportPositionItem = nullptr;
    } else {
        bar->setValue(0);
    }
    // Focus goes to the menu itself, so the arrow keys work before an item has been focused.
    setFocus();
    if (OnVisibleChange) OnVisibleChange(this);
}

void TFlatMenu::resizeEvent(QResizeEvent*) {
    // The scroll box fills the callout inside its padding, one pixel in from the border.
    const QMarginsF pad = FCalloutRectangle->Padding() + QMarginsF(1, 1, 1, 1);
    FVertScrollBox->setGeometry(QRectF(QPointF(0, 0), QSizeF(size())).marginsRemoved(pad).toAlignedRect());
}

void TFlatMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const uiplatform::TStrokeBrush* stroke = FCalloutRectangle->Stroke();
    p.setPen(QPen(QColor::fromRgba(stroke->Color()), stroke->Thickness()));
    p.setBrush(QColor::fromRgba(FCalloutRectangle->Fill()->Color()));
    p.drawPath(CalloutOutline(*FCalloutRectangle, 0));
}

// A click on the placement target is left alone: a target that toggles the menu, as
// TFlatMenuItem::Click() does, would otherwise find it closed and open it again. Clicks in open
// submenus count as inside.
void TFlatMenu::CloseByClick(double X, double Y) {
    if (!FShown) return;
    const QPointF point(X, Y);
    if (FPlacementTarget && QRectF(RectInWindow(FPlacementTarget)).contains(point)) return;
    if (GetIsMouseAtMenu(X, Y)) return;
    SetVisible(false);
}

// Submenus lie outside this menu's rectangle, so the items are asked too, and each passes the
// question on to its own open submenu.
bool TFlatMenu::GetIsMouseAtMenu(double X, double Y) const {
    if (FShown && QRectF(RectInWindow(this)).contains(QPointF(X, Y))) return true;
    for (const TFlatMenuItem* item : *FControlList)
        if (item->GetIsMouseAtMenu(X, Y)) return true;
    return false;
}

// Sets Key to 0 as soon as an arrow is recognised, even if no item can take the focus. Disabled
// items are skipped and the ends do not wrap: with four items, focus on 1 and item 2 disabled,
// Down goes to 3. Without a focused item Down starts at the first and Up at the last.
void TFlatMenu::ArrowKey(int& Key) {
    if (Key != flat_menu::cVirtualKeyUp && Key != flat_menu::cVirtualKeyDown) return;
    const bool up = Key == flat_menu::cVirtualKeyUp;
    Key = 0;
    const int n = Count();
    int focused = -1;
    for (int i = 0; i < n && focused < 0; ++i)
        if (GetItem(i)->hasFocus()) focused = i;
    const auto enabled = [&](int i) { return GetItem(i)->isEnabled(); };
    int next = -1;
    if (up) {
        for (int i = (focused < 0 ? n : focused) - 1; i >= 0 && next < 0; --i)
            if (enabled(i)) next = i;
    } else {
        for (int i = focused + 1; i < n && next < 0; ++i)
            if (enabled(i)) next = i;
    }
    if (next >= 0) GetItem(next)->setFocus(Qt::TabFocusReason);
}

void TFlatMenu::keyPressEvent(QKeyEvent* Event) {
    // The base handler marks the event as ignored, so it has to run before the accept() below.
    QWidget::keyPressEvent(Event);
    int key = QtKeyToVirtualKey(Event->key());
    if (key != flat_menu::cVirtualKeyUp && key != flat_menu::cVirtualKeyDown) return;
    ArrowKey(key);
    Event->accept();
}

// ----- item -----

TFlatMenuItem::TFlatMenuItem(TFlatMenu* Menu) : TFlatButtonMenu(Menu->ItemColumn()), FOwnerFlatMenu(Menu) {
    setFocusPolicy(Qt::StrongFocus);
    resize(width(), 24);
    const std::vector<TFlatMenuItem*>& list = *Menu->FControlList;
    // The new item starts below the last one before it becomes top aligned, which keeps it at the
    // end of the stack: after two items of 24 it starts at 48.
    if (!list.empty()) move(x(), list.back()->y() + list.back()->height());
    uiplatform::SetWidgetAlign(this, uiplatform::TWidgetAlign::Top);
    show();
    Menu->FControlList->push_back(this);
    uiplatform::AlignChildWidgets(Menu->ItemColumn());
}

// The submenu is deleted first, while this item is still whole; deleting it also ends its
// connection to the item's destroyed signal, so it is not deleted twice. The owning menu must
// still exist here, which is why its destructor clears the items first.
TFlatMenuItem::~TFlatMenuItem() {
    delete FFlatMenu;
    FFlatMenu = nullptr;
    std::erase(*FOwnerFlatMenu->FControlList, this);
    // Otherwise the next opening would scroll to a deleted item.
    if (FOwnerFlatMenu->FViewportPositionItem == this) FOwnerFlatMenu->FViewportPositionItem = nullptr;
}

// The submenu is made at the first call, with this item as both its owner and its placement
// target, so an item without entries has none.
TFlatMenuItem* TFlatMenuItem::Add(const QString& Text) {
    if (!FFlatMenu) {
        FFlatMenu = new TFlatMenu(this);
        FFlatMenu->SetPlacementTarget(this);
        FFlatMenu->SetPlacement(TCalloutPosition::Right);
    }
    return FFlatMenu->Add(Text);
}

// A handler may delete the item, for example by clearing the menu, so the guarded pointer is
// tested before each further use of members. The submenu is toggled last, after handlers had their
// chance to fill it.
void TFlatMenuItem::Click() {
    // A menu entry without a handler opens nothing of its own (no hint).
    QPointer<TFlatMenuItem> self(this);
    if (OnClick) OnClick(this);
    if (self) OnClickList().BroadCast(this);
    if (self && FFlatMenu && FFlatMenu->Count() > 0) FFlatMenu->SetVisible(!FFlatMenu->GetVisible());
}

// Closing the submenu closes its own submenus in turn, through SetVisible().
void TFlatMenuItem::HideMenu() {
    if (FFlatMenu) FFlatMenu->SetVisible(false);
}

bool TFlatMenuItem::GetIsMouseAtMenu(double X, double Y) const {
    return FFlatMenu && FFlatMenu->GetVisible() && FFlatMenu->GetIsMouseAtMenu(X, Y);
}

// Takes effect at the menu's next opening and is then forgotten; a later call from another item
// replaces it.
void TFlatMenuItem::SetViewportPosition() {
    FOwnerFlatMenu->FViewportPositionItem = this;
}

void TFlatMenuItem::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter || Event->key() == Qt::Key_Space) {
        Event->accept();
        // Nothing may touch the item after this call, since the click can destroy it.
        Click();
        return;
    }
    int key = QtKeyToVirtualKey(Event->key());
    // The platform button would move the focus among its siblings itself.
    if (key != flat_menu::cVirtualKeyUp && key != flat_menu::cVirtualKeyDown) {
        TFlatButtonMenu::keyPressEvent(Event);
        return;
    }
    FOwnerFlatMenu->ArrowKey(key);
    Event->accept();
}

// ----- font toggle -----

void TFontButtonMenu::SetNormalStyle() {
    TFlatButtonMenu::SetNormalStyle();
    Content()->SetSides(uiplatform::sdAll);
    ColorManager().SetObjectColor(Content()->Stroke(), 0xFF808080);
    // A checked button wears the focused look in place of the normal one. It comes last, so its
    // stroke colour replaces the grey set above.
    if (IsChecked()) SetFocusedStyle();
}

void TFontButtonMenu::SetDisabledStyle() {
    // The checked state is not consulted here, so a disabled button looks the same on or off.
    TFlatButtonMenu::SetDisabledStyle();
    Content()->SetSides(uiplatform::sdAll);
    ColorManager().SetObjectColor(Content()->Stroke(), 0xFF808080);
}

void TFontButtonMenu::SetFocusedStyle() {
    TFlatButtonMenu::SetFocusedStyle();
    // A faint solid fill marks the button. No colour is passed below, which leaves the choice to
    // the colour manager and gives fill, border, icon and caption the same treatment.
    Background()->SetOpacity(0.1f);
    Background()->Fill()->SetKind(uiplatform::TBrushKind::Solid);
    TColorManager& m = ColorManager();
    m.SetObjectColor(Background()->Fill());
    m.SetObjectColor(Content()->Stroke());
    if (Icon()) m.SetObjectColor(Icon());
    if (Caption()) m.SetObjectColor(Caption());
}
