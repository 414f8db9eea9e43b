/*
 * Draws and places two kinds of bubble beside a form control: one listing the findings of its data
 * item, one holding up to three tool buttons. A shared base does the painting, the fade and the
 * hover behaviour, and the two panels add their content and their placement. Show fills the
 * bubble, positions it against the target's rectangle, makes it visible and only then starts the
 * fade. The owner's timer is shared: entering the bubble stops it, and leaving an animated one
 * restarts it. Live panels are kept in one list per kind, joined in the constructor and left in
 * the destructor.
 */
#include "summary/summary_callouts.h"

#include "app/rozliczenie_core.h"
#include "summary/summary_controls.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/main/main_form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace summary_callouts {

using uiplatform::TCalloutPosition;
// Both greys have full alpha; the see-through look comes from the painter's opacity, not from
// these values.
constexpr TAlphaColor StrokeTranslucent = 0xFFA9A9A9;
constexpr TAlphaColor StrokeOpaque = 0xFF808080;
constexpr float TooltipPointerLength = 6;

// Closes the message callout on a click: hidden, freed by its control's timer later.
class TCloseImageFilter : public QObject {
public:
    TCloseImageFilter(QObject* Parent, std::function<void()> Click)
        : QObject(Parent), FClick(std::move(Click)) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(Event)->button() != Qt::LeftButton)
            return false;
        // Only a left release gets here and it is consumed; other events go on to the image.
        FClick();
        return true;
    }

private:
    std::function<void()> FClick;
};

} // namespace summary_callouts

namespace uPodsumowanieBaseFrame_2022 {

using namespace summary_callouts;

// ----- shared -----

TSummaryCallout::TSummaryCallout(QWidget* AOwner, uTimerInternal::TTimer* Timer,
                                 IDataTransferItem* DataTransferItem, TPodsumowanieControl* Target)
    : TFlatCallout(AOwner), FFloatAnimation(new QVariantAnimation(this)), FDataTransferItem(DataTransferItem),
      FTarget(Target), FOwnerTimer(Timer) {
    // The callout's colours are its own, not the accent.
    ColorManager().UnregisterObject(Shape()->Fill());
    ColorManager().UnregisterObject(Shape()->Stroke());
    Shape()->SetRadius(0, 0);
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(StrokeTranslucent);
    SetPadding(QMarginsF(1, 1, 1, 1));
    setCursor(Qt::ArrowCursor);
    QObject::connect(FFloatAnimation, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& V) { SetOpacity(float(V.toDouble())); });
}

// The animation is stopped first, so no further value reaches SetOpacity while the object is being
// taken down.
TSummaryCallout::~TSummaryCallout() {
    FFloatAnimation->stop();
    if (FTarget) FTarget->CalloutDestroyed(this);
}

// The fade and the hover handlers both set the opacity here, so the stroke colour is refreshed
// with each change. The value is held within 0 to 1.
void TSummaryCallout::SetOpacity(float Value) {
    FOpacity = std::clamp(Value, 0.0f, 1.0f);
    UpdateStroke();
    update();
}

// An animated bubble rises from 0 to 0.7 in 500 ms and stays partly transparent until hovered;
// linear easing puts it at 0.35 halfway. Without animation it goes from 0.9 to 1 in 100 ms.
void TSummaryCallout::StartFade() {
    FFloatAnimation->stop();
    FFloatAnimation->setStartValue(FAnimation ? 0.0 : 0.9);
    FFloatAnimation->setEndValue(FAnimation ? 0.7 : 1.0);
    FFloatAnimation->setDuration(FAnimation ? 500 : 100);
    // Set before the start, so the first paint can't show the opacity left from an earlier
    // showing.
    SetOpacity(FAnimation ? 0.0f : 0.9f);
    FFloatAnimation->start();
}

// The target's rectangle in the coordinates of the bubble's parent, which move() expects. It is
// empty when there is no target or no parent.
QRectF TSummaryCallout::TargetRect() const {
    QWidget* t = FTarget ? FTarget->Widget() : nullptr;
    QWidget* owner = parentWidget();
    if (!t || !owner) return {};
    // mapTo is valid only towards an ancestor, so a target outside the parent's tree is mapped
    // through global coordinates.
    const QPoint p = owner->isAncestorOf(t) ? t->mapTo(owner, QPoint(0, 0))
                                            : owner->mapFromGlobal(t->mapToGlobal(QPoint(0, 0)));
    return QRectF(p, QSizeF(t->size()));
}

void TSummaryCallout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Applies to this widget's own outline and fill only; child widgets paint themselves and don't
    // fade with it.
    p.setOpacity(FOpacity);
    p.setRenderHint(QPainter::Antialiasing);
    const uiplatform::TBrush* fill = Shape()->Fill();
    const QPainterPath path = Outline();
    if (fill->Kind() == uiplatform::TBrushKind::Gradient && !fill->Gradient().Points.empty()) {
        // The gradient runs from top to bottom over the current height, the pointer included when
        // it is above or below the body.
        QLinearGradient g(0, 0, 0, height());
        for (const uiplatform::TGradientPoint& pt : fill->Gradient().Points)
            g.setColorAt(pt.Offset, QColor::fromRgba(pt.Color));
        p.setBrush(g);
    } else
        p.setBrush(QColor::fromRgba(fill->Color()));
    p.setPen(QPen(QColor::fromRgba(Shape()->Stroke()->Color()), Shape()->Stroke()->Thickness()));
    p.drawPath(path);
}

// The fade must stop here, or its next step would overwrite the full opacity. The owner's timer
// stays stopped while the pointer is inside.
void TSummaryCallout::enterEvent(QEnterEvent* Event) {
    TFlatCallout::enterEvent(Event);
    FFloatAnimation->stop();
    if (FOwnerTimer) FOwnerTimer->stop();
    if (FAnimation) SetOpacity(1);
}

void TSummaryCallout::leaveEvent(QEvent* Event) {
    TFlatCallout::leaveEvent(Event);
    // Without animation, leaving changes nothing: the opacity stays and a timer stopped on entry
    // isn't restarted.
    if (!FAnimation) return;
    if (FOwnerTimer) {
        // Stop and start give the timer its whole interval again, counted from the moment of
        // leaving.
        FOwnerTimer->stop();
        FOwnerTimer->start();
    }
    SetOpacity(0.7f);
}

// A press stays here: below it the form would take it.
void TSummaryCallout::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
}

// ----- the findings -----

TMessageCalloutPanel::TMessageCalloutPanel(QWidget* AOwner, uTimerInternal::TTimer* Timer,
                                           IDataTransferItem* DataTransferItem, TPodsumowanieControl* Target,
                                           uMainForm::TMainForm* MainForm)
    : TSummaryCallout(AOwner, Timer, DataTransferItem, Target), FMainForm(MainForm) {
    SetOpacity(0);
    FMessagesPanel = new uFormulComponents::TMessagesPanel(this, false);
    FMessagesPanel->setObjectName(QStringLiteral("FormulVertscrollboxmessage"));
    // Mouse events pass through the list to the bubble itself, so hovering and pressing over the
    // text are handled by the base class.
    FMessagesPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bubble's height is derived from the lines' height, so a label that changes size needs a
    // new placement.
    FMessagesPanel->OnMessageLabelResizeEvent = [this](QObject*) { UpdatePosition(); };
    FCloseImage = new uComponents::TImage(this);
    FCloseImage->setObjectName(QStringLiteral("CloseImage"));
    if (const QImage* cross = KitIcons().Delete) FCloseImage->SetBitmap(*cross);
    FCloseImage->resize(16, 16);
    FCloseImage->setCursor(Qt::PointingHandCursor);
    FCloseImage->installEventFilter(new TCloseImageFilter(this, [this] { CloseClick(); }));
    SetCalloutPosition(TCalloutPosition::Bottom);
    // Sized after both children exist, because resizeEvent lays them out through their pointers.
    SetSizeF(300, 40);
    MessageCalloutPanelList().push_back(this);
}

TMessageCalloutPanel::~TMessageCalloutPanel() {
    std::erase(MessageCalloutPanelList(), this);
    // The list is a child widget and outlives this destructor body; a late label resize would
    // otherwise call UpdatePosition on a half-destroyed object.
    FMessagesPanel->OnMessageLabelResizeEvent = nullptr;
}

TMessageTypeEnum TMessageCalloutPanel::HighestMessageType() const {
    return FMessagesPanel->HighestMessageType();
}

void TMessageCalloutPanel::Show(bool Animation) {
    FAnimation = Animation;
    // Findings are read afresh at each showing; without clearing, a second Show would list them
    // twice.
    FMessagesPanel->Clear(true);
    IDataTransferItem* item = FDataTransferItem.Get();
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    THiddenMessagesModule* hidden = core ? core->HiddenMessagesModule() : nullptr;
    for (int i = 0, n = item ? item->ErrorCount() : 0; i < n; ++i) {
        TIntfPtr<IDataTransferError> e = item->GetError(i);
        if (!e) continue;
        FMessagesPanel->AddMessage(TFormulMessage::CanCreate(
            MessageTypeOfWeight(e->GetWeight()), e->GetText(), e->GetTextEx(), nullptr, nullptr, hidden, 0));
    }
    FMessagesPanel->UpdatePanel();
    TMessageTypeRec look;
    // The most serious finding picks the background. When no look is found, the fill keeps its
    // earlier colour and UpdateStroke leaves the stroke alone.
    FHasLook = GetMessageTypeRec(FMessagesPanel->HighestMessageType(), look);
    if (FHasLook) {
        Shape()->Fill()->SetKind(uiplatform::TBrushKind::Solid);
        Shape()->Fill()->SetColor(look.BackGroundColor);
        Shape()->Stroke()->SetKind(uiplatform::TBrushKind::Solid);
    }
    UpdatePosition();
    show();
    StartFade();
}

void TMessageCalloutPanel::UpdateStroke() {
    if (FHasLook) Shape()->Stroke()->SetColor(FOpacity < 1 ? StrokeTranslucent : StrokeOpaque);
}

// Prefers a place above the target, centred on it, with the pointer down. The padding reserves the
// pointer's length on the side where it is drawn.
void TMessageCalloutPanel::UpdatePosition() {
    const QRectF t = TargetRect();
    const double len = Shape()->CalloutLength();
    const double lines = FMessagesPanel->LinesHeight();
    double x = t.x() - (width() - t.width()) / 2;
    SetCalloutPosition(TCalloutPosition::Bottom);
    SetPadding(QMarginsF(1, 1, 1, len + 1));
    double h = 1 + len + 1 + lines;
    double y = t.y() - h;
    Shape()->SetCalloutOffset(0);
    // With a width of 300 and a target 80 wide at x = 100, x is 100 - 110 = -10 and becomes 0. The
    // target's centre is at 140, so a pointer 20 wide gets the offset 130.
    if (x < 0) {
        x = 0;
        // Still pointing at the target's centre.
        Shape()->SetCalloutOffset(float(std::max(1.0, t.width() / 2 + t.x() - Shape()->CalloutWidth() / 2)));
    }
    // With a pointer of 10 and lines of 30, h is 42: a target at y = 50 leaves y = 8, but one at y
    // = 30 gives -12, and the bubble moves below it with the pointer up.
    if (y < 0) {
        y = t.y() + t.height();
        SetCalloutPosition(TCalloutPosition::Top);
        SetPadding(QMarginsF(1, len + 1, 1, 1));
        h = 1 + (len + 1) + lines;
    }
    SetSizeF(width(), h);
    move(int(std::lround(x)), int(std::lround(y)));
    // Qt sends no resize event when the size is unchanged, yet the padding may have changed sides.
    // The null event asks for the layout alone and skips the base handler.
    resizeEvent(nullptr);
}

void TMessageCalloutPanel::resizeEvent(QResizeEvent* Event) {
    if (Event) TFlatCallout::resizeEvent(Event);
    if (Shape()->Width() != width() || Shape()->Height() != height()) Shape()->SetSize(width(), height());
    const QMarginsF p = Padding();
    FMessagesPanel->setGeometry(int(p.left()), int(p.top()), std::max(0, width() - int(p.left() + p.right())),
                                std::max(0, height() - int(p.top() + p.bottom())));
    // The top padding includes the pointer when it points up, so the cross stays inside the body.
    // It is raised to lie above the list.
    FCloseImage->move(width() - FCloseImage->width() - 1, int(p.top()));
    FCloseImage->raise();
}

void TMessageCalloutPanel::CloseClick() {
    if (FOwnerTimer) FOwnerTimer->stop();
    // Only hidden, so the panel stays in the list of live panels until its destructor runs.
    hide();
}

// ----- the tool buttons -----

TTooltipCalloutPanel::TTooltipCalloutPanel(QWidget* AOwner, uTimerInternal::TTimer* Timer,
                                           IDataTransferItem* DataTransferItem, TPodsumowanieControl* Target)
    : TSummaryCallout(AOwner, Timer, DataTransferItem, Target),
      FEventTimer(new uTimerInternal::TTimer(this)) {
    SetOpacity(0);
    Shape()->SetCalloutLength(TooltipPointerLength);
    Shape()->Stroke()->SetColor(StrokeOpaque);
    SetDefaultBackgroundGradient(Shape());
    FEventTimer->setInterval(1);
    FEventTimer->stop();
    QObject::connect(FEventTimer, &QTimer::timeout, this, [this] { EventTimerTimer(); });
    SetCalloutPosition(TCalloutPosition::Right);
    SetSizeF(TooltipPointerLength, 24);
    TooltipCalloutPanelList().push_back(this);
}

TTooltipCalloutPanel::~TTooltipCalloutPanel() {
    FEventTimer->stop();
    std::erase(TooltipCalloutPanelList(), this);
    // The buttons' enter and leave reach siblings while the children go.
    for (uFormulComponents::TRectangle* b : {FCalendarButton, FListButton, FSumatorButton})
        if (b && b->Button()) b->Button()->removeEventFilter(this);
}

uFormulComponents::TRectangle* TTooltipCalloutPanel::AddButton(const QImage* Picture,
                                                               const TUiNotifyEvent& Handler) {
    auto* r = new uFormulComponents::TRectangle(this);
    r->SetComponentType(ctButton);
    r->setCursor(Qt::ArrowCursor);
    r->resize(ButtonWidth, height());
    if (Picture) r->SetButtonBitmap(*Picture);
    uComponents::TSpeedButton* inner = r->Button();
    inner->setFocusPolicy(Qt::NoFocus);
    // The click is only noted here and its handler runs from the timer, once the button has
    // finished its own click processing. A second click before the timer fires replaces the first.
    inner->OnClick = [this](QObject* Sender) {
        FClickedObject = Sender;
        FEventTimer->stop();
        FEventTimer->start();
    };
    inner->installEventFilter(this);
    FEventList.push_back(TEventRecord::Create(inner, Handler));
    r->show();
    return r;
}

void TTooltipCalloutPanel::Show(bool Animation) {
    FAnimation = Animation;
    // A button is made only when its handler is set, and only once, so repeated showings reuse it.
    if (OnClickCalendarButtonVisible && !FCalendarButton)
        FCalendarButton = AddButton(KitIcons().Calendar, OnClickCalendarButtonVisible);
    if (OnClickListButtonVisible && !FListButton)
        FListButton = AddButton(KitIcons().ListDown, OnClickListButtonVisible);
    if (OnClickSumatorButtonVisible && !FSumatorButton)
        FSumatorButton = AddButton(KitIcons().Sum, OnClickSumatorButtonVisible);
    UpdatePosition();
    show();
    StartFade();
}

void TTooltipCalloutPanel::LayoutButtons() {
    const QMarginsF p = Padding();
    int x = int(p.left());
    for (uFormulComponents::TRectangle* b : {FCalendarButton, FListButton, FSumatorButton})
        if (b) {
            b->setGeometry(x, int(p.top()), ButtonWidth, std::max(0, height() - int(p.top() + p.bottom())));
            x += ButtonWidth;
        }
}

// Prefers a place left of the target, vertically centred: a height of 24 beside a target 20 high
// starts 2 pixels above it.
void TTooltipCalloutPanel::UpdatePosition() {
    const QRectF t = TargetRect();
    const double len = Shape()->CalloutLength();
    int buttons = 0;
    for (uFormulComponents::TRectangle* b : {FCalendarButton, FListButton, FSumatorButton})
        if (b) ++buttons;
    const double w = len + buttons * ButtonWidth;
    // With a pointer of 6 and a target at x = 100, the right edge is 95 + 6 = 101 whatever the
    // number of buttons, so the tip overlaps the target by one pixel.
    double x = (t.x() - 5) - w + len;
    SetCalloutPosition(TCalloutPosition::Right);
    SetPadding(QMarginsF(0, 1, len, 1));
    if (x < 0) {
        // On the right side a target 80 wide at x = 20 gives 80 + 15 + 6 = 101, one pixel past its
        // edge.
        x = t.width() + (t.x() - 5) + len;
        SetCalloutPosition(TCalloutPosition::Left);
        SetPadding(QMarginsF(len, 1, 0, 1));
    }
    const double y = t.y() - (height() - t.height()) / 2;
    SetSizeF(w, height());
    move(int(std::lround(x)), int(std::lround(y)));
    // Must follow the padding, since the buttons start at the left padding: 0 with the pointer on
    // the right, its length with the pointer on the left.
    LayoutButtons();
}

void TTooltipCalloutPanel::EventTimerTimer() {
    // Stopped first, so each noted click runs its handler once.
    FEventTimer->stop();
    QObject* clicked = FClickedObject;
    if (!clicked) return;
    try {
        for (const TEventRecord& r : FEventList)
            if (r.pObject == clicked) {
                // A copy: the handler may free this callout.
                const TUiNotifyEvent handler = r.NotifyEvent;
                if (handler) handler(clicked);
                // Leaves at once, because the handler may have freed this object and the list
                // being walked.
                return;
            }
    } catch (...) {
    }
}

// The buttons cover the bubble, so their enter and leave get the same treatment as its own. Moving
// between buttons gives a leave and then an enter, which ends with the timer stopped and full
// opacity.
bool TTooltipCalloutPanel::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Enter) {
        FFloatAnimation->stop();
        if (FOwnerTimer) FOwnerTimer->stop();
        if (FAnimation) SetOpacity(1);
    } else if (Event->type() == QEvent::Leave && FAnimation) {
        if (FOwnerTimer) {
            FOwnerTimer->stop();
            FOwnerTimer->start();
        }
        SetOpacity(0.7f);
    }
    return TSummaryCallout::eventFilter(Watched, Event);
}

} // namespace uPodsumowanieBaseFrame_2022
