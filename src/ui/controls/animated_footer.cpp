/*
 * Slides a bar in and out by animating its bottom margin. SetIsExpanded only records the wanted
 * state and starts the expand timer; that tick chooses direction and curve and starts the
 * animation, whose events move the bar through SetFooterBottomMargin and PlaceFooter. The
 * animation's last value starts the close timer, which in turn calls SetIsExpanded(false).
 * Hovering over the open bar stops that timer and leaving the bar starts it again.
 */
#include "ui/controls/animated_footer.h"

#include <QCursor>
#include <QEvent>

#include <cmath>

TAnimatedFooter::TAnimatedFooter(QWidget* AOwner)
    : QWidget(AOwner), FFooter(new TShapeWidget(this)), FAnimatedFloat(new TAnimatedFloat(this)),
      FExpandTimer(new uTimerInternal::TTimer(this)), FCloseTimer(new uTimerInternal::TTimer(this)) {
    if (AOwner) {
        setGeometry(AOwner->rect());
        AOwner->installEventFilter(this);
    }
    ColorManager().SetObjectColor(FFooter->Shape()->Fill());
    FFooter->Shape()->Stroke()->SetColor(0xFF808080);
    FFooter->Shape()->SetSides(0);
    FFooter->resize(width(), 35);
    FFooter->setGraphicsEffect(new uComponents::TShadowEffect(FFooter));
    FFooter->installEventFilter(this);
    SetFooterBottomMargin(-height());
    FAnimatedFloat->Time = 500;
    FAnimatedFloat->AnimatedFloatEvent = [this](QObject*, double, double, double Value) {
        SetFooterBottomMargin(Value - FAdditionalMargin);
        // The exact comparison works because the animation passes StopValue itself in its final
        // event. A finished closing also starts the timer; its tick then returns early in
        // SetIsExpanded, as the state is already false.
        if (Value == FAnimatedFloat->StopValue) {
            // An opened bar closes AutoCloseTime after it finished opening.
            FCloseTimer->stop();
            FCloseTimer->start();
        }
    };
    FExpandTimer->setInterval(1);
    QObject::connect(FExpandTimer, &QTimer::timeout, this, [this] { ExpandTimerTick(); });
    FCloseTimer->setInterval(int(FAutoCloseTime));
    QObject::connect(FCloseTimer, &QTimer::timeout, this, [this] {
        FCloseTimer->stop();
        SetIsExpanded(false);
    });
}

// The fill is unregistered while the bar still exists; child widgets are deleted later, by the
// base destructor.
TAnimatedFooter::~TAnimatedFooter() {
    ColorManager().UnregisterObject(FFooter->Shape()->Fill());
}

void TAnimatedFooter::SetIsExpanded(bool Value) {
    if (Value == FIsExpanded) return;
    FExpandTimer->stop();
    FAnimatedFloat->Stop();
    FIsExpanded = Value;
    if (!Value) FCloseTimer->stop();
    // The movement waits for the tick, so opening and closing again before it gives one movement,
    // toward the last state set.
    FExpandTimer->start();
}

void TAnimatedFooter::SetAdditionalMargin(float Value) {
    FAdditionalMargin = Value;
    SetFooterBottomMargin(-height() - Value);
}

void TAnimatedFooter::ExpandTimerTick() {
    FExpandTimer->stop();
    FAnimatedFloat->Stop();
    const double h = FFooter->height();
    if (FIsExpanded) {
        // Hovering leaves the interval at one second, so each opening sets the full time again.
        FCloseTimer->setInterval(int(FAutoCloseTime));
        FAnimatedFloat->AnimatedFloatType = aftTangensH;
        FAnimatedFloat->StartValue = -h;
        FAnimatedFloat->StopValue = 0;
    } else {
        FAnimatedFloat->AnimatedFloatType = aftTangensHRev;
        FAnimatedFloat->StartValue = 0;
        FAnimatedFloat->StopValue = -h;
    }
    FAnimatedFloat->Start();
}

bool TAnimatedFooter::PointerOverFooter() const {
    // Asks for the real cursor position, so an enter or leave event counts only if the pointer
    // agrees with it.
    return QRect(FFooter->mapToGlobal(QPoint(0, 0)), FFooter->size()).contains(QCursor::pos());
}

void TAnimatedFooter::OnMouseEnterInternal(QObject*) {
    if (!FIsExpanded || !PointerOverFooter()) return;
    // The bar stays while hovered and closes a second after the pointer left it.
    FCloseTimer->setInterval(1000);
    FCloseTimer->stop();
}

void TAnimatedFooter::OnMouseLeaveInternal(QObject*) {
    if (FIsExpanded && !PointerOverFooter()) FCloseTimer->start();
}

void TAnimatedFooter::SetFooterBottomMargin(double Value) {
    FFooterBottomMargin = Value;
    PlaceFooter();
}

void TAnimatedFooter::PlaceFooter() {
    const int h = FFooter->height();
    // With a widget 600 high and a bar 35 high, margin 0 puts the bar's top at 565 and margin -35
    // puts it at 600, just out of view.
    FFooter->setGeometry(0, int(std::lround(height() - FFooterBottomMargin - h)), width(), h);
    // Only the bar takes the pointer; the rest of the owner stays reachable.
    QRegion shown(FFooter->geometry().intersected(rect()));
    if (shown.isEmpty()) shown = QRegion(-2, -2, 1, 1); // an empty mask would show everything
    setMask(shown);
}

void TAnimatedFooter::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PlaceFooter();
}

bool TAnimatedFooter::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parent() && Event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    if (Watched == FFooter) {
        if (Event->type() == QEvent::Enter)
            OnMouseEnterInternal(FFooter);
        else if (Event->type() == QEvent::Leave)
            OnMouseLeaveInternal(FFooter);
    }
    return QWidget::eventFilter(Watched, Event);
}
