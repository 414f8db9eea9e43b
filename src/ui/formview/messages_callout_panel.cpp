/*
 * Places a callout next to the editor of a form box and paints it with an adjustable opacity.
 * UpdatePosition runs LayoutPass at once and again from a timer, because the first pass may move
 * the tip to the other side and only the next one places the callout for that. Both passes, the
 * grip and the lines of the messages panel change the same size, and resizeEvent fits the children
 * to it. In fade mode an animation drives the opacity, which the pointer overrides on entering and
 * leaving.
 */
#include "ui/formview/messages_callout_panel.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

using uiplatform::TCalloutPosition;

namespace messages_callout_panel {

// UpdateColors takes the first border colour while the opacity is below 1 and the second at full
// opacity.
constexpr TAlphaColor BorderTranslucent = 0xFFA9A9A9;
constexpr TAlphaColor BorderOpaque = 0xFF808080;

// Closes its callout on a click: the callout is hidden, its field control frees it later.
class TCloseClickFilter : public QObject {
public:
    // The filter is a child of the callout it points to, so the pointer stays valid for the
    // filter's life.
    explicit TCloseClickFilter(QWidget* Callout) : QObject(Callout), FCallout(Callout) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            FCallout->setVisible(false);
            return true;
        }
        return false;
    }

private:
    QWidget* FCallout;
};

// Null when the control, its interface or its editor is missing; LayoutPass then leaves the
// callout where it is.
QWidget* EditorOf(TFormulControl* Control) {
    IControlInterface* e = Control ? Control->ControlInterface() : nullptr;
    return e ? e->GetControl() : nullptr;
}

} // namespace messages_callout_panel

using namespace messages_callout_panel;

// ----- the grip -----

TFormulSizeGrip::TFormulSizeGrip(TMessagesCalloutPanel* MessagesCalloutPanel)
    : TCalloutSizeGrip(MessagesCalloutPanel), FMessagesCalloutPanel(MessagesCalloutPanel) {}

// A new size shifts the centre, so the callout is placed beside its box again.
void TFormulSizeGrip::CalloutResized() {
    FMessagesCalloutPanel->UpdatePosition();
}

// ----- the callout -----

TMessagesCalloutPanel::TMessagesCalloutPanel(TFormulControl* FormulControl)
    : TFlatCallout(FormulControl && FormulControl->StronaFormularza()
                       ? static_cast<QWidget*>(FormulControl->StronaFormularza())
                       : nullptr),
      FFormulControl(FormulControl) {
    setVisible(false);
    setCursor(Qt::ArrowCursor);
    // The callout's colours are its own, not the accent.
    ColorManager().UnregisterObject(Shape()->Fill());
    ColorManager().UnregisterObject(Shape()->Stroke());
    Shape()->SetRadius(0, 0);
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(BorderTranslucent);
    SetCalloutPosition(TCalloutPosition::Top);
    SetPaddingFor(TCalloutPosition::Top);
    SetSizeF(350, Height0());

    FBackground = new uFormulComponents::TRectangle(this);
    FBackground->Shape()->Fill()->SetColor(0xFFFFFFFF);
    FBackground->Shape()->Stroke()->SetColor(0xFFFFFFFF);
    FMessagesPanel = new uFormulComponents::TMessagesPanel(this, false);
    FMessagesPanel->setObjectName(QStringLiteral("FormulVertscrollboxmessage"));
    FMessagesPanel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    FMessagesPanel->raise();
    // Until the second pass clears this handler, each line that changes its size also refits the
    // callout's height.
    FMessagesPanel->OnMessageLabelResizeEvent = [this](QObject*) { SetMaxHight(); };
    FSizeGrip = new TFormulSizeGrip(this);
    FSizeGrip->raise();
    FUpdatePositionTimer = new uTimerInternal::TTimer(this);
    FUpdatePositionTimer->setInterval(1);
    QObject::connect(FUpdatePositionTimer, &QTimer::timeout, this, [this] { SecondPass(); });
    FRepaintTimer = new uTimerInternal::TTimer(this);
    FRepaintTimer->setInterval(1);
    // The interval repeats, so the handler stops the timer to run once per start.
    QObject::connect(FRepaintTimer, &QTimer::timeout, this, [this] {
        FRepaintTimer->stop();
        if (FFormulControl && FFormulControl->SubField()) update();
        FCloseImage->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });
    // The fade ends at FadeOpacity, not at 1; full opacity comes only when the pointer enters or
    // through SetShapeOpacity.
    FFadeAnimation = new QVariantAnimation(this);
    FFadeAnimation->setStartValue(0.0);
    FFadeAnimation->setEndValue(double(FadeOpacity));
    FFadeAnimation->setDuration(500);
    QObject::connect(FFadeAnimation, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& V) { SetShapeOpacity(float(V.toDouble())); });
    FCloseImage = new uComponents::TImage(this);
    FCloseImage->setObjectName(QStringLiteral("CloseImage"));
    if (const QImage* cross = KitIcons().Delete) FCloseImage->SetBitmap(*cross);
    FCloseImage->resize(16, 16);
    FCloseImage->move(width() - FCloseImage->width(), 0);
    FCloseImage->setCursor(Qt::PointingHandCursor);
    FCloseImage->installEventFilter(new TCloseClickFilter(this));
    FCloseImage->raise();
    // This already shows the callout. Fade mode is still off here, so a caller that turns it on
    // needs another UpdatePosition to start the fade.
    UpdatePosition();
}

TMessagesCalloutPanel::~TMessagesCalloutPanel() {
    // The fade and the line handler are cut off before the base classes free the children, so
    // neither can call back into a half-destroyed callout.
    FFadeAnimation->stop();
    FMessagesPanel->OnMessageLabelResizeEvent = nullptr;
    delete FSizeGrip;
    FSizeGrip = nullptr;
}

double TMessagesCalloutPanel::Height0() const {
    return TFormulSizeGrip::GripSize + Shape()->CalloutLength() + 5;
}

void TMessagesCalloutPanel::SetPaddingFor(TCalloutPosition Position) {
    const double len = Shape()->CalloutLength();
    // The side with the tip gets the tip's length plus 1, so the content never covers the tip.
    // With a length of 11, Top gives 12 above and 1 on the other sides.
    SetPadding(Position == TCalloutPosition::Top ? QMarginsF(1, len + 1, 1, 1) : QMarginsF(1, 1, 1, len + 1));
}

void TMessagesCalloutPanel::resizeEvent(QResizeEvent* Event) {
    TFlatCallout::resizeEvent(Event);
    if (Shape()->Width() != width() || Shape()->Height() != height()) Shape()->SetSize(width(), height());
    const QMarginsF p = Padding();
    // The size is held at zero or more, since the callout may be smaller than its padding.
    const QRect inner(int(p.left()), int(p.top()), std::max(0, width() - int(p.left() + p.right())),
                      std::max(0, height() - int(p.top() + p.bottom())));
    if (FBackground) FBackground->setGeometry(inner);
    if (FMessagesPanel) FMessagesPanel->setGeometry(inner);
    // Placed below the top padding, the cross stays clear of a tip that points upwards.
    if (FCloseImage) FCloseImage->move(width() - FCloseImage->width(), int(p.top()));
    if (FSizeGrip) FSizeGrip->UpdatePosition();
    // The grip raises itself; in a callout of one line it reaches the cross, which must stay clickable.
    if (FCloseImage) FCloseImage->raise();
}

void TMessagesCalloutPanel::SetMaxHight() {
    const QMarginsF p = Padding();
    SetSizeF(width(), p.top() + p.bottom() + FMessagesPanel->LinesHeight());
    if (FSizeGrip) FSizeGrip->UpdatePosition();
    raise();
}

void TMessagesCalloutPanel::SetAnimation(bool Value) {
    FAnimation = Value;
    // The callout turns invisible until UpdatePosition starts the fade. Switching the mode off
    // leaves the opacity as it is.
    if (Value) SetShapeOpacity(0);
}

void TMessagesCalloutPanel::SetShapeOpacity(float Value) {
    FOpacity = std::clamp(Value, 0.0f, 1.0f);
    UpdateColors();
    update();
}

void TMessagesCalloutPanel::UpdatePosition() {
    LayoutPass();
    // Starting a running timer restarts it, so several calls in a row share one second pass.
    FUpdatePositionTimer->start();
    if (FAnimation) {
        FFadeAnimation->stop();
        FFadeAnimation->start();
    }
}

QWidget* TMessagesCalloutPanel::ContentWidget() const {
    TWidokStronFormularzy* view = FFormulControl ? FFormulControl->GetWidokStronFormularzy() : nullptr;
    QWidget* content = view ? view->Content() : nullptr;
    // A page outside the view's content, or one that is the content itself, serves as its own
    // content area.
    return content && parentWidget() && content->isAncestorOf(parentWidget()) ? content : parentWidget();
}

QRect TMessagesCalloutPanel::ContentRect() const {
    QWidget* content = ContentWidget();
    if (!content || !parentWidget()) return geometry();
    const QPoint at = parentWidget() == content ? pos() : parentWidget()->mapTo(content, pos());
    // The corner is the callout's, but the size is the content's; callers take the callout's own
    // size from width() and height().
    return QRect(at, QSize(content->width(), content->height()));
}

void TMessagesCalloutPanel::LayoutPass() {
    QWidget* field = EditorOf(FFormulControl);
    // 1.
    if (FAnimation) FSizeGrip->setVisible(false);
    // The children ignore the mouse while the layout runs. The grip and the cross get it back at
    // the end; the background does not, so presses on it reach the callout.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != FMessagesPanel) w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    raise();
    // 2.
    double w = width(), h = height();
    if (h < Height0()) h = Height0();
    if (w < 100) w = 100;
    if (w != width() || h != height()) SetSizeF(w, h);
    // 3.
    const bool top = GetCalloutPosition() == TCalloutPosition::Top;
    SetPaddingFor(GetCalloutPosition());
    if (field) {
        // The geometry is used without conversion, which relies on the editor and the callout
        // having the same parent.
        const QRect f = field->geometry();
        // A tip on top means the callout hangs below the box. For a box at y 100 with height 20
        // and a callout 60 high, y is 120, or 40 with the tip at the bottom.
        int y = top ? f.y() + f.height() : f.y() - height();
        int x = this->x();
        // 4.
        if (f.width() != 0 && width() != 0) x = int(std::lround(f.x() + f.width() / 2.0 - width() / 2.0));
        move(x, y);
        // 5.
        QRect c = ContentRect();
        const int contentWidth = c.width();
        // The callout is kept inside the content, left edge first. x counts in the page and c in
        // the content, so both shift by the same amount.
        if (c.x() < 0) {
            x -= c.x();
            c.moveLeft(0);
        }
        if (c.x() + width() > contentWidth) {
            // With a content width of 600, a callout 350 wide at 300 reaches 650 and moves left by
            // 50.
            const int over = c.x() + width() - contentWidth;
            x -= over;
            c.moveLeft(c.x() - over);
            if (c.x() < 0) {
                // Moving left pushed it past the left edge, so it is wider than the content and is
                // cut to the content's width.
                SetSizeF(contentWidth, height());
                x -= c.x();
                c.moveLeft(0);
            }
        }
        move(x, y);
        // 6.
        const int fieldInContent = c.x() + (f.x() - x);
        // The offset puts the tip's middle under the middle of the box even after the callout was
        // shifted. For a box at 200 with width 50, a callout at 50 and a tip 20 wide it is 25 +
        // 150 - 10 = 165.
        if (fieldInContent > c.x() && f.width() != 0 && Shape()->CalloutWidth() != 0)
            Shape()->SetCalloutOffset(float(f.width() / 2.0 + (f.x() - x) - Shape()->CalloutWidth() / 2.0));
        else
            Shape()->SetCalloutOffset(0);
        // 7. The arrow moves; the next pass places the callout for it.
        QWidget* content = ContentWidget();
        const QRect now = ContentRect();
        // At y 780 a callout 60 high would end at 840, below a content 800 high. The switch goes
        // one way: no later pass turns the tip back to the top.
        if (top && content && now.y() + height() > content->height()) {
            SetCalloutPosition(TCalloutPosition::Bottom);
            SetPaddingFor(TCalloutPosition::Bottom);
        }
    }
    // 8.
    FSizeGrip->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    FSizeGrip->UpdatePosition();
    if (!FAnimation) FSizeGrip->setVisible(true);
    UpdateColors();
    FCloseImage->raise();
    FCloseImage->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Called directly because the padding may have changed while the size did not, and then no
    // resize event would refit the children.
    resizeEvent(nullptr);
    // Every pass shows the callout, so UpdatePosition also reopens one closed by its cross.
    setVisible(true);
    update();
}

void TMessagesCalloutPanel::UpdateColors() {
    TMessageTypeRec look;
    // When no look is found for the highest message type, the fill keeps its last colour.
    if (FMessagesPanel && GetMessageTypeRec(FMessagesPanel->HighestMessageType(), look))
        Shape()->Fill()->SetColor(look.BackGroundColor);
    Shape()->Stroke()->SetColor(FOpacity < 1 ? BorderTranslucent : BorderOpaque);
}

void TMessagesCalloutPanel::SecondPass() {
    FUpdatePositionTimer->stop();
    LayoutPass();
    if (FFormulControl && FFormulControl->SubField()) FRepaintTimer->start();
    // Later line resizes no longer change the height.
    FMessagesPanel->OnMessageLabelResizeEvent = nullptr;
}

void TMessagesCalloutPanel::paintEvent(QPaintEvent* Event) {
    QPainter p(this);
    // This opacity covers only the outline drawn here; the children paint themselves.
    p.setOpacity(FOpacity);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Shape()->Stroke()->Color()), Shape()->Stroke()->Thickness()));
    p.setBrush(QColor::fromRgba(Shape()->Fill()->Color()));
    p.drawPath(Outline());
    (void)Event;
}

void TMessagesCalloutPanel::enterEvent(QEnterEvent* Event) {
    TFlatCallout::enterEvent(Event);
    if (!FAnimation) return;
    // Stopped first, or the next step of the fade would overwrite the full opacity.
    FFadeAnimation->stop();
    SetShapeOpacity(1);
}

void TMessagesCalloutPanel::leaveEvent(QEvent* Event) {
    TFlatCallout::leaveEvent(Event);
    if (!FAnimation) return;
    // The callout drops back to the faded level at once, without running the animation again.
    SetShapeOpacity(FadeOpacity);
    if (FFormulControl) FFormulControl->StartMouseOverTimer();
}

// A press on the callout stays here: on the page it would end the box's editing.
void TMessagesCalloutPanel::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
}
