/*
 * A row of tabs is laid out, selected and scrolled here. Each tab enters the header's list in its
 * constructor and leaves it in its destructor, and reports its text changes and clicks to the
 * header. The header derives tab widths from the container's viewport, and container resizes lead
 * back into that calculation. Between BeginUpdate and EndUpdate, layout and count changes are only
 * noted in flags, which the outermost EndUpdate works off. Scrolling goes through the hidden
 * horizontal scroll bar, whose changes refresh the arrow buttons.
 */
#include "ui/controls/flat_tab_control.h"

#include "ui/controls/icons_module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <stdexcept>

namespace flat_tab_control {

constexpr TAlphaColor BorderColor = 0xFFACACAC;
constexpr TAlphaColor SelectedFill = 0xFFFFFFFF;
constexpr TAlphaColor TabFill = 0xFFEEEEEE;
// Pixels scrolled by one arrow step, the same for a repeat tick and a click.
constexpr int ArrowStep = 50;

// The arrow reports a press before it counts as held down: the press itself scrolls nothing, the click
// or the repeat timer does.
class TArrowButton : public TFlatButtonMenu {
public:
    TArrowButton(QWidget* AOwner, TFABitmap* Bitmap) : TFlatButtonMenu(AOwner, Bitmap) {}
    TUiNotifyEvent OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* Event) override {
        if (Event->button() == Qt::LeftButton && OnMouseDown) OnMouseDown(this);
        TFlatButtonMenu::mousePressEvent(Event);
    }
};

// Keeps the header's pressed count raised for a scope, also when a handler throws. It is a count
// because scopes nest: a click holds one while SetSelected takes another.
class TPressedGuard {
public:
    explicit TPressedGuard(TFlatTabControlHeader* Header) : FHeader(Header) { FHeader->BeginPressed(); }
    ~TPressedGuard() { FHeader->EndPressed(); }
    TPressedGuard(const TPressedGuard&) = delete;
    TPressedGuard& operator=(const TPressedGuard&) = delete;

private:
    TFlatTabControlHeader* FHeader;
};

// The caption painted as it fits the label.
class TTabCaption : public uComponents::TLabel {
public:
    explicit TTabCaption(TFlatTabControlItem* Item) : uComponents::TLabel(Item), FItem(Item) {}

protected:
    // Only the painting uses the shortened text. The label keeps the whole caption, so measuring
    // the tab and its tooltip still work from the full string.
    void paintEvent(QPaintEvent* Event) override {
        const QString shown = FItem->ShownText();
        if (shown == Text()) {
            uComponents::TLabel::paintEvent(Event);
            return;
        }
        QPainter p(this);
        p.setPen(QColor::fromRgba(FontColor()));
        p.setFont(font());
        p.drawText(rect(), int(TextAlign() | VertTextAlign()), shown);
    }

private:
    TFlatTabControlItem* FItem;
};

} // namespace flat_tab_control

// ----- row container -----

TFlatTabContainer::TFlatTabContainer(QWidget* AOwner) : QScrollArea(AOwner) {
    setFrameShape(QFrame::NoFrame);
    // The bars are hidden but still hold the scroll position and range, which the header reads and
    // sets.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    setWidget(content);
    // QScrollArea::setWidget turns the background fill on, so it has to be switched off again
    // after that call.
    widget()->setAutoFillBackground(false);
}

void TFlatTabContainer::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    if (OnResize) OnResize();
}

void TFlatTabContainer::wheelEvent(QWheelEvent* Event) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(Event, handled);
    if (handled)
        Event->accept();
    else
        QScrollArea::wheelEvent(Event);
}

// ----- tab -----

TFlatTabControlItem::TFlatTabControlItem(TFlatTabControlHeader* Header)
    : TShapeWidget(Header->Container()->widget()), FFlatTabControlHeader(Header) {
    Shape()->Stroke()->SetColor(flat_tab_control::BorderColor);
    FText = new flat_tab_control::TTabCaption(this);
    FText->SetAutoSize(false);
    FText->SetWordWrap(false);
    FText->SetStyledFontSize(false);
    FText->SetTextAlign(Qt::AlignHCenter);
    FText->SetVertTextAlign(Qt::AlignVCenter);
    FText->OnTextChange = [this](QObject*) { TextChange(); };
    FText->show();
    int left = 0;
    // A new tab starts at the right edge of the last one, so this must be read before the tab
    // joins the list. With no caption yet its width is just the text margin, 20 pixels.
    if (!Header->FItems.empty()) {
        const TFlatTabControlItem* last = Header->FItems.back();
        left = last->x() + last->width();
    }
    setGeometry(left, FTopMargin, int(std::lround(GetTabWidth())),
                std::max(0, parentWidget()->height() - FTopMargin));
    FLabelWidth = 0;
    Header->FItems.push_back(this);
    show();
    // Comes after the tab has joined the list, so a handler sees the new count. Outside an update
    // block it runs within this constructor, before the constructor of a derived tab class.
    Header->TabCountChanged();
    UpdateLook();
}

TFlatTabControlItem::~TFlatTabControlItem() {
    TFlatTabControlHeader* h = FFlatTabControlHeader;
    if (h->IsUpdating()) h->FEndUpdateSize = true;
    // The tab leaves the list before the count change is reported, so handlers no longer find it
    // there.
    std::erase(h->FItems, this);
    // The selection is dropped without an event; the owner selects again after rebuilding.
    if (h->FSelected == this) h->FSelected = nullptr;
    h->TabCountChanged();
}

bool TFlatTabControlItem::Selected() const {
    return FFlatTabControlHeader->GetSelected() == this;
}

// Clearing a tab that is not selected returns early and so leaves another tab's selection alone.
// Clearing the selected one leaves the strip with no selection.
void TFlatTabControlItem::SetSelected(bool Value) {
    if (Value == Selected()) return;
    FFlatTabControlHeader->SetSelected(Value ? this : nullptr);
}

// OnClick runs before the pressed count is raised. The header's OnItemClick and the selection
// change run inside it, so IsPressed is true for their handlers.
void TFlatTabControlItem::Click() {
    if (OnClick) OnClick(this);
    flat_tab_control::TPressedGuard pressed(FFlatTabControlHeader);
    ItemClick();
}

// OnItemClick comes before the selection, so its handler still sees the previously selected tab.
// It also fires for a click on the tab already selected, where no selection event follows.
void TFlatTabControlItem::ItemClick() {
    if (FFlatTabControlHeader->OnItemClick) FFlatTabControlHeader->OnItemClick(this);
    SetSelected(true);
}

float TFlatTabControlItem::CalculateTextWidth() const {
    const QFont f = FText->font();
    return float(CalculateTextSize(&f, FText->Text()).x());
}

QString TFlatTabControlItem::FittedText(int Width) const {
    return QFontMetrics(FText->font()).elidedText(FText->Text(), Qt::ElideRight, Width);
}

QString TFlatTabControlItem::ShownText() const {
    return FittedText(FText->width());
}

// Scrolls just far enough to show the whole tab, and only when tabs keep their own widths. With a
// 300-pixel viewport scrolled to 100, a tab at 380 that is 80 wide ends at 460, beyond 400, so the
// row scrolls to 160. A tab at 60 scrolls it back to 60.
void TFlatTabControlItem::SetViewportPosition() {
    TFlatTabControlHeader* h = FFlatTabControlHeader;
    if (!h->StateTabWidth()) return;
    QScrollBar* bar = h->Container()->horizontalScrollBar();
    const int vx = bar->value(), cw = h->Container()->viewport()->width();
    if (vx > x())
        bar->setValue(x());
    else if (x() + width() > vx + cw)
        bar->setValue(x() + width() - cw);
}

void TFlatTabControlItem::TextChange() {
    // The stored width must be renewed first, because GetTabWidth, used by UpdateWidth, is built
    // on it.
    FTextWidth = CalculateTextWidth();
    SetLabelWidth(FTextWidth);
    UpdateWidth();
}

// Gives the tab its own full width: a text of 80 pixels makes a tab of 100 and a label of 80. The
// tabs after it then move, or are left for EndUpdate during an update.
void TFlatTabControlItem::UpdateWidth() {
    resize(int(std::lround(GetTabWidth())), height());
    SetLabelWidth(float(width()) - FTextMargin);
    FFlatTabControlHeader->LayoutItems();
}

void TFlatTabControlItem::SetLabelWidth(float Value) {
    // A tab narrower than its text margin would give a negative width: 15 - 20 becomes 0.
    FLabelWidth = std::max(0.0f, Value);
    PlaceLabel();
}

void TFlatTabControlItem::PlaceLabel() {
    const int lw = int(std::lround(FLabelWidth));
    // The geometry is set before the tooltip is chosen, since ShownText cuts the caption to the
    // label's current width.
    FText->setGeometry((width() - lw) / 2, 0, lw, height());
    setToolTip(ShownText() != FText->Text() ? FText->Text() : QString());
}

// Neighbouring tabs share one border line. An unselected tab leaves its right side to the next
// tab's left and only the last draws its own; the tab after the selected one omits its left,
// because the selected tab draws that line. With A, B and C and B selected, A has no right side, B
// no bottom and C no left.
void TFlatTabControlItem::UpdateLook() {
    const auto& items = FFlatTabControlHeader->FItems;
    const auto it = std::find(items.begin(), items.end(), this);
    const bool last = it != items.end() && it + 1 == items.end();
    const bool prevSelected = it != items.end() && it != items.begin() && (*(it - 1))->Selected();
    using namespace uiplatform;
    if (Selected()) {
        FTopMargin = 0;
        Shape()->Fill()->SetColor(flat_tab_control::SelectedFill);
        Shape()->SetSides(TSides(sdTop | sdLeft | sdRight));
    } else {
        FTopMargin = 2;
        Shape()->Fill()->SetColor(flat_tab_control::TabFill);
        TSides s = sdAll;
        if (!last) s &= TSides(~sdRight);
        if (prevSelected) s &= TSides(~sdLeft);
        Shape()->SetSides(s);
    }
    if (QWidget* p = parentWidget())
        setGeometry(x(), FTopMargin, width(), std::max(0, p->height() - FTopMargin));
    update();
}

// A press counts as a click only if the button is released over the tab, so dragging off it
// cancels.
void TFlatTabControlItem::mouseReleaseEvent(QMouseEvent* Event) {
    TShapeWidget::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
}

void TFlatTabControlItem::resizeEvent(QResizeEvent* Event) {
    TShapeWidget::resizeEvent(Event);
    PlaceLabel();
}

// ----- header -----

TFlatTabControlHeader::TFlatTabControlHeader(QWidget* AOwner)
    : TShapeWidget(AOwner), FMainForm(TMainFormInternal::FindMainFormByOwner(AOwner)) {
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(flat_tab_control::BorderColor);
    Shape()->SetSides(uiplatform::sdBottom);
    FContainer = new TFlatTabContainer(this);
    uiplatform::SetWidgetAlign(FContainer, uiplatform::TWidgetAlign::Client);
    // Tab widths depend on the viewport, so they are worked out again whenever the container
    // changes size, also when arrow buttons come or go.
    FContainer->OnResize = [this] { UpdateSize(); };
    QObject::connect(FContainer->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                     [this] { UpdateArrowButtons(); });
    FContainer->show();
}

TFlatTabControlHeader::~TFlatTabControlHeader() {
    // Set first: the tabs call TabCountChanged as they are freed, and the flag keeps those calls
    // from reaching any handler.
    FInDestroy = true;
    FContainer->OnResize = nullptr;
    delete FMoveContainerViewportPositionTimer;
    delete FRightArrowButton;
    delete FLeftArrowButton;
    // The tabs go with their container while the list they leave still exists.
    delete FContainer;
    FItems.clear();
}

TFlatTabControlItem* TFlatTabControlHeader::GetItem(int Index) const {
    if (Index < 0 || Index >= int(FItems.size())) throw std::out_of_range("List index out of bounds");
    return FItems[size_t(Index)];
}

TFlatTabControlItem* TFlatTabControlHeader::GetSelected() const {
    return FSelected.data();
}

// A tab that can't be selected leaves the selection as it was, and choosing the current one raises
// no event. Null clears the selection and does raise one. The event comes last, when the looks and
// the scroll position already match the new selection.
void TFlatTabControlHeader::SetSelected(TFlatTabControlItem* Value) {
    if (Value && !Value->CanSelect()) return;
    if (Value == FSelected.data()) return;
    flat_tab_control::TPressedGuard pressed(this);
    FSelected = Value;
    UpdateItemsLook();
    if (Value) Value->SetViewportPosition();
    if (OnSelectedChange) OnSelectedChange(this);
}

void TFlatTabControlHeader::SetStateTabWidth(bool Value) {
    if (Value == FStateTabWidth) return;
    FStateTabWidth = Value;
    UpdateSize();
}

TFlatTabControlItem* TFlatTabControlHeader::CreateItem() {
    return new TFlatTabControlItem(this);
}

TFlatTabControlItem* TFlatTabControlHeader::Add() {
    TFlatTabControlItem* item = CreateItem();
    // The constructor has already listed the tab. Inside an update block the sizing is left to
    // EndUpdate.
    if (IsUpdating()) FEndUpdateSize = true;
    return item;
}

// Each tab takes itself off the list when freed, which ends the loop. Clearing five tabs raises
// five count events, but a single one at the end of an update block.
void TFlatTabControlHeader::Clear() {
    while (!FItems.empty())
        delete FItems.back();
}

void TFlatTabControlHeader::UpdateItemsLook() {
    // Walks a copy, so a change to the list during the loop does not invalidate the iteration.
    for (TFlatTabControlItem* i : std::vector<TFlatTabControlItem*>(FItems))
        i->UpdateLook();
}

void TFlatTabControlHeader::TabCountChanged() {
    if (FInDestroy) return;
    if (IsUpdating()) {
        FEndUpdateOnTabCountChange = true;
        return;
    }
    FEndUpdateOnTabCountChange = false;
    DoTabCountChange();
}

void TFlatTabControlHeader::DoTabCountChange() {
    if (OnTabCountChange) OnTabCountChange(this);
}

// Only the outermost call does the pending work, with the count already at 0 so that the calls
// below act instead of setting their flags again. UpdateSize can open and close a block of its own
// for the arrows; that inner EndUpdate may then send the count event, and the cleared flag
// prevents a second one.
void TFlatTabControlHeader::EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
    if (FUpdateCount > 0) return;
    if (FEndUpdateSize) UpdateSize();
    if (FEndUpdateOnTabCountChange) TabCountChanged();
    if (FEndUpdateRepaint) {
        FEndUpdateRepaint = false;
        update();
    }
}

void TFlatTabControlHeader::UpdateSize() {
    if (FItems.empty() || FInDestroy) return;
    if (IsUpdating()) {
        FEndUpdateSize = true;
        return;
    }
    FEndUpdateSize = false;
    const double w = FContainer->viewport()->width();
    double need = 0;
    for (TFlatTabControlItem* i : FItems)
        need += i->GetTabWidth();
    // Tabs that need more than the viewport get equal shares, and the last takes what rounding
    // leaves so the row ends exactly at the edge. Three tabs of 200 in 500 pixels become 167, 167
    // and 166.
    if (need > w && !FStateTabWidth) {
        const int n = int(FItems.size());
        const int s = int(std::rint(w / n)); // halves to the even number
        for (int k = 0; k < n; ++k) {
            TFlatTabControlItem* i = FItems[size_t(k)];
            const int iw = k < n - 1 ? s : int(w) - (n - 1) * s;
            i->resize(iw, i->height());
            // A tab cut below its own width gives its label the share less the margin, 167 - 20 =
            // 147. A short one stretched by the share keeps its text width, centred.
            if (iw < i->GetTabWidth())
                i->SetLabelWidth(float(iw) - i->TextMargin());
            else
                i->SetLabelWidth(i->TextWidth());
        }
    } else {
        for (TFlatTabControlItem* i : std::vector<TFlatTabControlItem*>(FItems))
            i->UpdateWidth();
    }
    LayoutItems();
    // Showing the arrows narrows the container by their 32 pixels, and its resize can lead back
    // here. The tabs still need more than the smaller width, so the second pass leaves the arrows
    // as they are. Removing them only adds room, so that settles too.
    SetArrowButtonsVisible(FStateTabWidth && need > w);
    UpdateArrowButtons();
}

// Tab widths are taken as they stand; only positions and heights change. Widths of 100, 80 and 120
// put the tabs at 0, 100 and 180 and make the content 300 wide, which sets the scroll range.
void TFlatTabControlHeader::LayoutItems() {
    if (IsUpdating()) {
        FEndUpdateSize = true;
        return;
    }
    QWidget* content = FContainer->widget();
    const int h = FContainer->viewport()->height();
    int left = 0;
    for (TFlatTabControlItem* i : FItems) {
        i->setGeometry(left, i->TopMargin(), i->width(), std::max(0, h - i->TopMargin()));
        left += i->width();
    }
    content->resize(left, h);
}

void TFlatTabControlHeader::SetArrowButtonsVisible(bool Value) {
    // The right arrow's existence stands for the state of both arrows and the timer, which are
    // made and freed together.
    if (Value == (FRightArrowButton != nullptr)) return;
    BeginUpdate();
    if (Value) {
        FMoveContainerViewportPositionTimer = new uTimerInternal::TTimer(this);
        FMoveContainerViewportPositionTimer->setInterval(100);
        QObject::connect(FMoveContainerViewportPositionTimer, &QTimer::timeout, this,
                         [this] { MoveContainerViewportPosition(); });
        const auto make = [this](TFABitmap* Bitmap) {
            auto* b = new flat_tab_control::TArrowButton(this, Bitmap);
            b->resize(16, height());
            uiplatform::SetWidgetAlign(b, uiplatform::TWidgetAlign::Right, QMarginsF(0, 4, 0, 4));
            if (b->Icon()) uiplatform::SetWidgetMargins(b->Icon(), QMarginsF(2, 2, 2, 2));
            b->OnMouseDown = [this](QObject* Sender) { ArrowButtonMouseDown(Sender); };
            b->OnClick = [this](QObject* Sender) {
                // The click scrolls only if no repeat tick has come since the press.
                if (FArrowClickBound) ArrowButtonClick(Sender);
            };
            b->show();
            return b;
        };
        // Made first, the right arrow stands at the right edge.
        FRightArrowButton = make(KitIcons().FaNext);
        FLeftArrowButton = make(KitIcons().FaPrevious);
        UpdateArrowButtons();
    } else {
        delete FMoveContainerViewportPositionTimer;
        FMoveContainerViewportPositionTimer = nullptr;
        delete FRightArrowButton;
        FRightArrowButton = nullptr;
        delete FLeftArrowButton;
        FLeftArrowButton = nullptr;
        FArrowClickBound = false;
    }
    // The block closes before the realign, so the container resize that follows can run UpdateSize
    // at once.
    EndUpdate();
    RealignRightControls();
}

// Places right-aligned children from the right edge inwards, in child order; hidden ones take no
// room. In a header 400 wide the two 16-pixel arrows stand at 384 and 368, and the container ends
// at 368.
void TFlatTabControlHeader::RealignRightControls() {
    double right = width();
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        const auto a = uiplatform::WidgetAlign(w);
        if (a != uiplatform::TWidgetAlign::Right && a != uiplatform::TWidgetAlign::MostRight) continue;
        const QMarginsF m = uiplatform::WidgetMargins(w);
        const int left = int(std::lround(right - m.right() - w->width()));
        if (left != w->x()) FEndUpdateRepaint = true;
        w->setGeometry(left, int(m.top()), w->width(), std::max(0, int(height() - m.top() - m.bottom())));
        right = left - m.left();
    }
    // Must follow the loop, because the container's right edge is read from the positions just
    // set.
    LayoutContainer();
    if (!IsUpdating() && FEndUpdateRepaint) {
        FEndUpdateRepaint = false;
        update();
    }
}

void TFlatTabControlHeader::LayoutContainer() {
    double right = width();
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w != FContainer && !w->isWindow() && !w->isHidden()) {
            const auto a = uiplatform::WidgetAlign(w);
            if (a == uiplatform::TWidgetAlign::Right || a == uiplatform::TWidgetAlign::MostRight)
                right = std::min(right, w->x() - uiplatform::WidgetMargins(w).left());
        }
    const QMarginsF p = Shape()->Padding();
    FContainer->setGeometry(
        QRectF(p.left(), p.top(), std::max(0.0, right - p.left()), height() - p.top() - p.bottom())
            .toAlignedRect());
}

void TFlatTabControlHeader::resizeEvent(QResizeEvent* Event) {
    TShapeWidget::resizeEvent(Event);
    RealignRightControls();
}

// Does nothing until both arrows exist. With content 600 wide and a viewport of 268, scrolling to
// 332 reaches the end and disables the right arrow.
void TFlatTabControlHeader::UpdateArrowButtons() {
    if (!FLeftArrowButton || !FRightArrowButton) return;
    const int vx = FContainer->horizontalScrollBar()->value();
    FLeftArrowButton->setEnabled(vx > 0);
    FRightArrowButton->setEnabled(vx + FContainer->viewport()->width() < FContainer->widget()->width());
}

void TFlatTabControlHeader::MoveViewport(int Delta) {
    QScrollBar* bar = FContainer->horizontalScrollBar();
    // The scroll bar clamps the value to its range, so a step of -50 from 20 stops at 0.
    bar->setValue(bar->value() + Delta);
}

// The arrow is not yet held down, so the first call scrolls nothing, stops a timer still running
// and clears the click flag. The timer start and the flag must therefore come after it.
void TFlatTabControlHeader::ArrowButtonMouseDown(QObject*) {
    MoveContainerViewportPosition();
    if (FMoveContainerViewportPositionTimer) FMoveContainerViewportPositionTimer->start();
    FArrowClickBound = true;
}

// While an arrow is held, each 100 ms tick scrolls one step. The first tick after the release
// finds neither pressed and stops the timer.
void TFlatTabControlHeader::MoveContainerViewportPosition() {
    if (FRightArrowButton && FRightArrowButton->IsPressed())
        MoveViewport(flat_tab_control::ArrowStep);
    else if (FLeftArrowButton && FLeftArrowButton->IsPressed())
        MoveViewport(-flat_tab_control::ArrowStep);
    else if (FMoveContainerViewportPositionTimer)
        FMoveContainerViewportPositionTimer->stop();
    // Once a tick has run, the click on release adds no further step. A press shorter than one
    // interval scrolls 50 pixels by its click; one held for three ticks scrolls up to 150 by the
    // timer alone.
    FArrowClickBound = false;
}

void TFlatTabControlHeader::ArrowButtonClick(QObject* Sender) {
    MoveViewport(Sender == FRightArrowButton ? flat_tab_control::ArrowStep : -flat_tab_control::ArrowStep);
    if (FMoveContainerViewportPositionTimer) FMoveContainerViewportPositionTimer->stop();
}
