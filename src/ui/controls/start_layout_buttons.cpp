/*
 * Builds flat buttons from a background child that takes the pointer and a label, with callbacks
 * set in CreateContent leading from the one back to the button. A mouse click, a shortcut seen on
 * the window and Enter on a focused button end in the virtual BackgroundClick, which calls
 * OnClick. Tabs add selection to that click and paint themselves beneath a background that stays
 * transparent. They enter and leave the tab control's list on their own, and its order sets their
 * positions and tells which one closes the row.
 */
#include "ui/controls/start_layout_buttons.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ui_helpers.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

// --- TStartLayoutBackground ---

TStartLayoutBackground::TStartLayoutBackground(QWidget* AOwner) : QWidget(AOwner) {
    // Without tracking Qt sends moves only while a mouse button is held, and OnMouseMove would
    // stay silent on a plain hover.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void TStartLayoutBackground::SetFill(TAlphaColor Value) {
    if (FFill == Value) return;
    FFill = Value;
    update();
}

void TStartLayoutBackground::paintEvent(QPaintEvent*) {
    if (!(FFill >> 24)) return;
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(FFill));
}

void TStartLayoutBackground::enterEvent(QEnterEvent*) {
    if (OnMouseEnter) OnMouseEnter();
}

void TStartLayoutBackground::leaveEvent(QEvent*) {
    if (OnMouseLeave) OnMouseLeave();
}

void TStartLayoutBackground::mouseMoveEvent(QMouseEvent*) {
    if (OnMouseMove) OnMouseMove();
}

// Qt sends the release to the widget that got the press even when the pointer has left it, so the
// rect test lets the user drop a click by dragging off.
void TStartLayoutBackground::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick();
}

// --- TStartLayoutButton ---

TStartLayoutButton::TStartLayoutButton(QWidget* AOwner, TStartLayoutButtonList* StartLayoutButtonList)
    : QWidget(AOwner), FStartLayoutButtonList(StartLayoutButtonList) {
    setFocusPolicy(Qt::StrongFocus);
    // Virtual calls made from a constructor stay in this class, so CreateContent and the
    // BackgroundMouseLeave inside it run in their base form even while a tab is being built.
    CreateContent();
    if (FStartLayoutButtonList) FStartLayoutButtonList->push_back(this);
}

TStartLayoutButton::~TStartLayoutButton() {
    if (FStartLayoutButtonList)
        FStartLayoutButtonList->erase(
            std::remove(FStartLayoutButtonList->begin(), FStartLayoutButtonList->end(), this),
            FStartLayoutButtonList->end());
}

void TStartLayoutButton::CreateContent() {
    FBackground = new TStartLayoutBackground(this);
    uiplatform::SetWidgetAlign(FBackground, uiplatform::TWidgetAlign::Contents);
    FBackground->OnClick = [this] { BackgroundClick(); };
    FBackground->OnMouseEnter = [this] { BackgroundMouseEnter(); };
    FBackground->OnMouseLeave = [this] { BackgroundMouseLeave(); };
    FBackground->OnMouseMove = [this] { BackgroundMouseMove(); };
    FLabel = new uComponents::TLabel(this);
    // The label is created after the background and lies above it; without this attribute it would
    // take the clicks and hover meant for the background.
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel->SetStyledFontSize(false);
    FLabel->SetTextAlign(Qt::AlignHCenter);
    FLabel->SetKeyShortcut(this);
    uiplatform::SetWidgetAlign(FLabel, uiplatform::TWidgetAlign::Client);
    BackgroundMouseLeave();
}

void TStartLayoutButton::SetShortcut(TShortCut Value) {
    FShortcut = Value;
    if (FLabel) FLabel->update();
}

void TStartLayoutButton::SetMouseOverLook() {
    FBackground->SetFill(0x66E0E0E0);
}

void TStartLayoutButton::SetNormalLook() {
    FBackground->SetFill(0x00FFFFFF);
}

void TStartLayoutButton::BackgroundMouseEnter() {
    FIsMouseOverInternal = true;
    SetMouseOverLook();
}

void TStartLayoutButton::BackgroundMouseLeave() {
    FIsMouseOverInternal = false;
    SetNormalLook();
}

void TStartLayoutButton::BackgroundMouseMove() {
    BackgroundMouseEnter();
}

void TStartLayoutButton::BackgroundClick() {
    setFocus(Qt::MouseFocusReason);
    if (OnClick) OnClick(this);
}

// Key goes in and out: 0 on entry means already used, and it is set to 0 once the click is made.
// Only the first combination of the shortcut is compared, without its keypad flag, which
// eventFilter strips from Shift as well.
void TStartLayoutButton::DialogKey(int& Key, Qt::KeyboardModifiers Shift) {
    if (!Key || !isEnabled() || !IsControlShown(this)) return;
    if (!FShortcut) return;
    for (TShortCut a : ActionShortCuts)
        if (a == FShortcut) return; // the action handles the key
    const QKeySequence seq = ShortCutToKeySequence(FShortcut);
    if (seq.isEmpty()) return;
    const QKeyCombination c = seq[0];
    if (QtKeyToVirtualKey(c.key()) == Key && (c.keyboardModifiers() & ~Qt::KeypadModifier) == Shift) {
        BackgroundClick();
        Key = 0;
    }
}

void TStartLayoutButton::AfterDialogKey(int& Key, Qt::KeyboardModifiers) {
    if (hasFocus() && Key == 13) {
        BackgroundClick();
        Key = 0;
    }
}

void TStartLayoutButton::showEvent(QShowEvent* Event) {
    WatchWindowKeys();
    QWidget::showEvent(Event);
}

void TStartLayoutButton::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    uiplatform::AlignChildWidgets(this);
}

// Runs on each show because the button may have moved to another window since; the filter then
// moves along. FWatchedWindow is a QPointer and turns null when its window is destroyed, so a dead
// window is not touched.
void TStartLayoutButton::WatchWindowKeys() {
    QWidget* w = window();
    if (w == this || w == FWatchedWindow) return;
    if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
    FWatchedWindow = w;
    w->installEventFilter(this);
}

// Qt brings a key press to the window when no child has the focus or when the focused child and
// its parents left it unaccepted, so a control that uses the key keeps it from the shortcut.
// Returning true ends the event for filters that would run later.
bool TStartLayoutButton::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FWatchedWindow && Event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Event);
        int key = QtKeyToVirtualKey(k->key());
        const Qt::KeyboardModifiers shift =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (FShortcut && key) {
            DialogKey(key, shift);
            if (!key) {
                Event->accept();
                return true;
            }
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TStartLayoutButton::keyPressEvent(QKeyEvent* Event) {
    int key = QtKeyToVirtualKey(Event->key());
    if (key == 13 || Event->key() == Qt::Key_Enter) {
        key = 13;
        AfterDialogKey(key, Event->modifiers());
        if (!key) {
            Event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Event);
}

// --- TStartLayoutTabButton ---

TStartLayoutTabButton::TStartLayoutTabButton(TStartLayoutTabControl* StartLayoutTabControl)
    : TStartLayoutButton(StartLayoutTabControl, nullptr), FStartLayoutTabControl(StartLayoutTabControl) {
    ColorManager().OnChangeList().Add([this](void*) { UpdateBitmaps(true); }, this);
    FStartLayoutTabControl->FStartLayoutTabButtonList.push_back(this);
    Background()->SetFill(0x00FFFFFF);
}

TStartLayoutTabButton::~TStartLayoutTabButton() {
    auto& l = FStartLayoutTabControl->FStartLayoutTabButtonList;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    ColorManager().OnChangeList().Remove(this);
}

// The pointer is kept and read again at each rebuild, so the icon has to live as long as the tab.
void TStartLayoutTabButton::AddFaBitmap(TFABitmap* Icon) {
    FFaBitmapList.push_back(Icon);
    UpdateBitmaps(false);
}

void TStartLayoutTabButton::UpdateBitmaps(bool Repaint) {
    FBitmapToDrowList.clear();
    const TAlphaColor color = FIsSelected ? ColorManager().Color() : 0xFF808080;
    for (TFABitmap* b : FFaBitmapList)
        if (const QImage* img = b ? b->GetBitmap(color) : nullptr) FBitmapToDrowList.push_back(*img);
    if (Repaint) update();
}

// Selecting comes first so that OnClick handlers find the selection already updated; a click on
// the selected tab changes nothing but still calls OnClick.
void TStartLayoutTabButton::BackgroundClick() {
    SetTabItemChecked(true);
    TStartLayoutButton::BackgroundClick();
}

void TStartLayoutTabButton::BackgroundMouseEnter() {
    TStartLayoutButton::BackgroundMouseEnter();
    update();
}

void TStartLayoutTabButton::BackgroundMouseLeave() {
    TStartLayoutButton::BackgroundMouseLeave();
    update();
}

void TStartLayoutTabButton::SetText(const QString& Value) {
    if (FText == Value) return;
    FText = Value;
    update();
}

void TStartLayoutTabButton::SetTabItemChecked(bool Value) {
    if (Value == FIsSelected) return;
    FIsSelected = Value;
    // The handler gets FIsSelected itself by reference and may set it back to false. The tab then
    // takes the else branch: the previous tab stays selected and nothing is broadcast. Deselecting
    // does not ask the handler.
    if (Value && TabItemOnChange) TabItemOnChange(this, FIsSelected);
    if (FIsSelected) {
        UpdateBitmaps(false);
        // The others are cleared before the broadcast, so listeners get this tab from Selected().
        // The nested calls pass false and end in the else branch, which adds no broadcast of its
        // own.
        for (TStartLayoutTabButton* b : std::vector(FStartLayoutTabControl->FStartLayoutTabButtonList))
            if (b != this) b->SetTabItemChecked(false);
        FStartLayoutTabControl->FOnSelectChange.BroadCast(FStartLayoutTabControl);
    } else {
        UpdateBitmaps(false);
    }
    update();
}

void TStartLayoutTabButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal w = width(), h = height();
    p.setFont(QApplication::font());
    p.fillRect(rect(), QColor::fromRgba(FIsSelected ? 0x00FFFFFF : 0xFFE6E6E6));

    const auto& tabs = FStartLayoutTabControl->FStartLayoutTabButtonList;
    const bool last = !tabs.empty() && tabs.back() == this;
    // The pen is centred on its line, so the frame moves in by half: a width of 100 gives 0.5 to
    // 99.5. The next tab's left line serves as this one's right edge, except for the last tab.
    // Without a bottom line the selected tab looks joined to what is below.
    const qreal t = 1, half = t / 2;
    const QRectF r(half, half, w - t, h - t);
    p.setPen(QPen(QColor::fromRgba(0xFFC3C3C3), t));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    if (!FIsSelected) p.drawLine(r.bottomLeft(), r.bottomRight());
    if (last) p.drawLine(r.topRight(), r.bottomRight());

    if (hasFocus() && !FIsSelected) {
        const QRectF f(1, 1, w - 1, h - 1);
        p.fillRect(f, QColor::fromRgba(0x0A2980B9));
        p.setPen(QPen(QColor::fromRgba(0xFF2980B9), 1));
        p.drawRect(f.adjusted(0.5, 0.5, -0.5, -0.5));
    }

    const int n = int(FBitmapToDrowList.size());
    const qreal icons = 16.0 * n + (n > 0 ? 5 : 0);
    QFont font = p.font();
    // Measured in the font it is drawn in, so a bold caption does not wrap inside its own width.
    font.setBold(FBold);
    auto measure = [&](const QFont& f) {
        const QRectF tr = QFontMetricsF(f).boundingRect(QRectF(0, 0, std::max<qreal>(0, w - icons), h),
                                                        Qt::TextWordWrap, FText);
        return QPointF(qRound(2 * tr.left() + tr.width() + f.pointSizeF() / 3), qRound(tr.height()));
    };
    QPointF size = measure(font);
    QRectF textArea(0, 0, w, h);
    // A height over 20 is taken as wrapped text and measured again at 11 points; if it is still
    // over 20, the text area starts 1 higher and is 3 shorter.
    if (size.y() > 20) {
        font.setPointSizeF(11);
        size = measure(font);
        if (size.y() > 20) textArea = QRectF(0, -1, w, h - 4 + 1);
    }
    FPaintedFontSize = font.pointSizeF();
    // Icons and caption are centred as one block: in a width of 120, a caption of 60 with two
    // icons (37) gives q 97 and x0 11.5, so the caption starts at 48.5. A wider block is cut to w,
    // which puts x0 at 0.
    const qreal q = std::min(size.x() + icons, w);
    const qreal x0 = (w - q) / 2;
    p.setFont(font);
    p.setPen(QColor::fromRgba(0xFF000000));
    DrawTextWithShortcut(p, QRectF(x0 + icons, textArea.top(), size.x(), textArea.height()),
                         ShortCutToKeySequence(Shortcut()), Qt::AlignHCenter, Qt::AlignVCenter, true, FText);
    for (int i = 0; i < n; ++i)
        p.drawImage(QRectF(x0 + 16.0 * i, (h - 16) / 2, 16, 16), FBitmapToDrowList[size_t(i)]);
    p.setFont(QApplication::font());
}

// --- TStartLayoutTabControl ---

TStartLayoutTabControl::TStartLayoutTabControl(QWidget* AOwner) : QWidget(AOwner) {}

// Each delete erases the tab from the list, so the loop runs over a copy.
TStartLayoutTabControl::~TStartLayoutTabControl() {
    // The buttons go with their parent; they must not reach back into a half-destroyed control.
    for (TStartLayoutTabButton* b : std::vector(FStartLayoutTabButtonList))
        delete b;
}

TStartLayoutTabButton* TStartLayoutTabControl::AddTabButton(const QString& Text) {
    auto* b = new TStartLayoutTabButton(this);
    b->SetText(Text);
    b->show();
    UpdateWidths();
    return b;
}

TStartLayoutTabButton* TStartLayoutTabControl::Selected() const {
    for (TStartLayoutTabButton* b : FStartLayoutTabButtonList)
        if (b->TabItemChecked()) return b;
    return nullptr;
}

void TStartLayoutTabControl::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    UpdateWidths();
}

// A maximum of 0 or less means flexible: in a width of 400 with maxima 100, 0 and 0, rest is 300
// and n is 2, so those two get 150 each. A maximum changed later counts from the next resize or
// AddTabButton.
void TStartLayoutTabControl::UpdateWidths() {
    int rest = width();
    int n = 0;
    for (TStartLayoutTabButton* b : FStartLayoutTabButtonList) {
        rest -= std::max(0, b->TabItemMaxWidth());
        if (b->TabItemMaxWidth() <= 0) ++n;
    }
    // Earlier tabs stand at the left, the last one takes what is left.
    qreal x = 0;
    const int count = int(FStartLayoutTabButtonList.size());
    for (int i = 0; i < count; ++i) {
        TStartLayoutTabButton* b = FStartLayoutTabButtonList[size_t(i)];
        qreal bw = b->TabItemMaxWidth() < 1 ? (n ? qreal(rest) / n : 0) : b->TabItemMaxWidth();
        if (i == count - 1) bw = std::max<qreal>(0, width() - x);
        // Edges are rounded rather than widths, so neighbours meet without gaps: three equal tabs
        // in 100 get the edges 0, 33, 67 and 100.
        b->setGeometry(qRound(x), 0, qRound(x + bw) - qRound(x), height());
        x += bw;
    }
}
