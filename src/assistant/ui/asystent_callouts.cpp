#include "assistant/ui/asystent_callouts.h"

#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_messages_panel.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace uAsystentControls {

using uiplatform::TCalloutPosition;

namespace asystent_callouts_cpp {

constexpr TAlphaColor BorderTranslucent = 0xFFA9A9A9;
constexpr TAlphaColor BorderOpaque = 0xFF808080;

// Releases its callout on a click of the cross.
class TCloseClickFilter : public QObject {
public:
    explicit TCloseClickFilter(QWidget* Callout) : QObject(Callout), FCallout(Callout) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress) return true;
        if (Event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            FCallout->hide();
            FCallout->deleteLater();
            return true;
        }
        return false;
    }

private:
    QWidget* FCallout;
};

// The callouts of the unit stay listed while they live.
void Register(QWidget* Callout) {
    OpenCallouts().push_back(Callout);
}

void Unregister(QWidget* Callout) {
    auto& list = OpenCallouts();
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [Callout](const QPointer<QWidget>& p) { return p.isNull() || p.data() == Callout; }),
        list.end());
}

TAsystentScrollBox* ScrollBoxAbove(QWidget* Control) {
    for (QWidget* w = Control ? Control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* s = dynamic_cast<TAsystentScrollBox*>(w)) return s;
    return nullptr;
}

bool IsCheckBox(QWidget* Control) {
    return dynamic_cast<TCheckBox*>(Control) != nullptr;
}

} // namespace asystent_callouts_cpp

using namespace asystent_callouts_cpp;

// ---------------------------------------------------------------- the grip

TFormulSizeGrip::TFormulSizeGrip(TMessagesCalloutPanel* MessagesCalloutPanel)
    : TCalloutSizeGrip(MessagesCalloutPanel), FMessagesCalloutPanel(MessagesCalloutPanel) {}

void TFormulSizeGrip::CalloutResized() {
    FMessagesCalloutPanel->UserResized();
    FMessagesCalloutPanel->UpdatePosition();
}

// ---------------------------------------------------------------- common part

TAsystentCallout::TAsystentCallout(QWidget* Parent, TAsystentControl* AsystentControl)
    : TFlatCallout(Parent), FAsystentControl(AsystentControl), FFadeAnimation(new QVariantAnimation(this)) {
    setVisible(false);
    setCursor(Qt::ArrowCursor);
    // The callouts' colours are their own, not the accent's.
    ColorManager().UnregisterObject(Shape()->Fill());
    ColorManager().UnregisterObject(Shape()->Stroke());
    Shape()->SetRadius(0, 0);
    FFadeAnimation->setStartValue(0.0);
    FFadeAnimation->setEndValue(FadeOpacity);
    FFadeAnimation->setDuration(500);
    QObject::connect(FFadeAnimation, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& V) { SetOpacity(V.toDouble()); });
    Register(this);
}

TAsystentCallout::~TAsystentCallout() {
    FFadeAnimation->stop();
    Unregister(this);
    if (FAsystentControl) FAsystentControl->CalloutDestroyed(this);
}

void TAsystentCallout::SetAnimation(bool Value) {
    FAnimation = Value;
    if (Value) SetOpacity(0);
}

void TAsystentCallout::SetOpacity(double Value) {
    FOpacity = std::clamp(Value, 0.0, 1.0);
    for (auto& [w, effect] : FFaded)
        if (w) {
            effect->setOpacity(FOpacity);
            // An opaque widget is drawn directly, not through the effect's offscreen picture.
            effect->setEnabled(FOpacity < 1);
        }
    OpacityChanged();
    update();
}

void TAsystentCallout::AddFaded(QWidget* Widget) {
    auto* effect = new QGraphicsOpacityEffect(Widget);
    effect->setOpacity(FOpacity);
    effect->setEnabled(FOpacity < 1);
    Widget->setGraphicsEffect(effect);
    FFaded.emplace_back(Widget, effect);
}

void TAsystentCallout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(FOpacity);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Shape()->Stroke()->Color()), Shape()->Stroke()->Thickness()));
    p.setBrush(QColor::fromRgba(Shape()->Fill()->Color()));
    p.drawPath(Outline());
}

void TAsystentCallout::enterEvent(QEnterEvent* Event) {
    TFlatCallout::enterEvent(Event);
    if (!FAnimation) return;
    FFadeAnimation->stop();
    SetOpacity(1);
    if (FAsystentControl) FAsystentControl->CalloutHovered(true);
}

void TAsystentCallout::leaveEvent(QEvent* Event) {
    TFlatCallout::leaveEvent(Event);
    if (!FAnimation) return;
    SetOpacity(FadeOpacity);
    if (FAsystentControl) FAsystentControl->CalloutHovered(false);
}

// A press stays in the callout: below it lies the frame.
void TAsystentCallout::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
}

// ---------------------------------------------------------------- messages callout

TMessagesCalloutPanel::TMessagesCalloutPanel(TAsystentControl* AsystentControl)
    : TAsystentCallout(AsystentControl && AsystentControl->Control() ? AsystentControl->Control()->window()
                                                                     : nullptr,
                       AsystentControl),
      FParentForm(parentWidget()) {
    QWidget* control = AsystentControl ? AsystentControl->Control() : nullptr;
    FParentScrollBox = ScrollBoxAbove(control);
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    Shape()->Stroke()->SetColor(BorderTranslucent);
    SetCalloutPosition(TCalloutPosition::Top);
    SetPaddingFor(TCalloutPosition::Top);
    SetSizeF(350, TFormulSizeGrip::GripSize + Shape()->CalloutLength());

    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("CalloutBackground"));
    FBackground->setAutoFillBackground(true);
    QPalette pal = FBackground->palette();
    pal.setColor(QPalette::Window, Qt::white);
    FBackground->setPalette(pal);
    FBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    AddFaded(FBackground);
    FMessagesPanel = new TMessagesPanel(this, AsystentControl ? AsystentControl->MainForm() : nullptr, false);
    FMessagesPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FMessagesPanel->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    FMessagesPanel->setFrameShape(QFrame::NoFrame);
    AddFaded(FMessagesPanel);
    // Lines that wrap anew for the callout's width change its height: placed again a moment later.
    FMessagesPanel->OnLabelsResized = [this] {
        if (!FUserSize.isValid()) FUpdatePositionTimer->start();
    };
    FSizeGrip = new TFormulSizeGrip(this);
    FUpdatePositionTimer = new uTimerInternal::TTimer(this);
    FUpdatePositionTimer->setInterval(1);
    FUpdatePositionTimer->setSingleShot(true);
    QObject::connect(FUpdatePositionTimer, &QTimer::timeout, this, [this] { Place(); });
    FCloseImage = new uComponents::TImage(this);
    FCloseImage->setObjectName(QStringLiteral("CloseImage"));
    if (const QImage* cross = KitIcons().Delete) FCloseImage->SetBitmap(*cross);
    FCloseImage->resize(16, 16);
    FCloseImage->setCursor(Qt::PointingHandCursor);
    FCloseImage->installEventFilter(new TCloseClickFilter(this));
    AddFaded(FCloseImage);
    UpdatePosition();
}

TMessagesCalloutPanel::~TMessagesCalloutPanel() {
    FUpdatePositionTimer->stop();
    FMessagesPanel->OnLabelsResized = nullptr;
    if (FParentForm) FParentForm->update();
}

void TMessagesCalloutPanel::SetPaddingFor(TCalloutPosition Position) {
    const double len = Shape()->CalloutLength();
    SetPadding(Position == TCalloutPosition::Bottom ? QMarginsF(1, 1, 1, len + 1)
                                                    : QMarginsF(1, len + 1, 1, 1));
}

void TMessagesCalloutPanel::LayoutContent() {
    const QMarginsF p = Padding();
    const QRect inner(int(p.left()), int(p.top()), std::max(0, width() - int(p.left() + p.right())),
                      std::max(0, height() - int(p.top() + p.bottom())));
    FBackground->setGeometry(inner);
    FMessagesPanel->setGeometry(inner);
    FCloseImage->move(width() - FCloseImage->width() - 1, inner.top());
    FSizeGrip->UpdatePosition();
    // In a callout of one line the grip reaches the cross, which must stay clickable.
    FCloseImage->raise();
}

void TMessagesCalloutPanel::resizeEvent(QResizeEvent* Event) {
    TFlatCallout::resizeEvent(Event);
    if (Shape()->Width() != width() || Shape()->Height() != height()) Shape()->SetSize(width(), height());
    LayoutContent();
}

void TMessagesCalloutPanel::UpdatePosition() {
    FShow = true;
    Place();
    FUpdatePositionTimer->start();
    if (FAnimation) {
        FFadeAnimation->stop();
        FFadeAnimation->start();
    }
}

void TMessagesCalloutPanel::UserResized() {
    FUserSize = size();
}

QRect TMessagesCalloutPanel::Area() const {
    if (FParentScrollBox && FParentForm) {
        QWidget* v = FParentScrollBox->viewport();
        return QRect(v->mapTo(FParentForm, QPoint(0, 0)), v->size());
    }
    return FParentForm ? FParentForm->rect() : QRect();
}

void TMessagesCalloutPanel::Place() {
    // Nested placements (a flip of the arrow places again) stop three levels deep.
    if (FRefLock >= 3) return;
    ++FRefLock;
    struct TUnlock {
        int& Lock;
        ~TUnlock() { --Lock; }
    } unlock{FRefLock};
    QWidget* control = FAsystentControl ? FAsystentControl->Control() : nullptr;
    if (!control || !FParentForm) return;
    // 1.-2. Size: at least 100 wide, as high as the lines (or as the user made it), within the area.
    const QPoint at = control->mapTo(FParentForm, QPoint(0, 0));
    const double X = at.x(), Y = at.y(), W = control->width(), H = control->height();
    const QRect area = Area();
    const double len = Shape()->CalloutLength();
    const bool top = GetCalloutPosition() != TCalloutPosition::Bottom;
    SetPaddingFor(top ? TCalloutPosition::Top : TCalloutPosition::Bottom);
    const QMarginsF p = Padding();
    double w = std::max(100, FUserSize.isValid() ? FUserSize.width() : width());
    if (area.width() > 0) w = std::min(w, double(area.width()));
    // The width first: the lines wrap for it before the height is taken from them.
    if (w != width()) SetSizeF(w, height());
    double h =
        FUserSize.isValid() ? FUserSize.height() : p.top() + p.bottom() + FMessagesPanel->LabelsHeight();
    h = std::max(h, double(FSizeGrip->height()) + len);
    if (w != width() || h != height()) SetSizeF(w, h);
    // 3. Under the control with the arrow at the top, or above it with the arrow at the bottom.
    const double y = top ? Y + H : Y - height();
    // 4. Centred under the control (a check box: under its box), kept inside the area.
    const bool check = IsCheckBox(control);
    const double wanted = check ? X + 9 - width() / 2.0 : X + W / 2 - width() / 2.0;
    double left = wanted;
    if (left + width() > area.left() + area.width()) left = area.left() + area.width() - width();
    if (left < area.left()) left = area.left();
    // 5. Moved: the arrow still points at the control's centre.
    const double aw = Shape()->CalloutWidth();
    if (std::abs(left - wanted) > 0.1) {
        const double offset = check ? X - left + 9 - aw / 2 : (W - aw) / 2 + X - left;
        // A positive offset counts from the side's start; zero would centre the arrow.
        Shape()->SetCalloutOffset(float(std::max(0.1, offset)));
    } else {
        Shape()->SetCalloutOffset(0);
    }
    move(int(std::lround(left)), int(std::lround(y)));
    // 6. No room below: above the control, placed again.
    if (top && y + height() > area.top() + area.height()) {
        SetCalloutPosition(TCalloutPosition::Bottom);
        Place();
        return;
    }
    // 7. The grip only on a callout that is not fading; colours; the lines laid out for the width.
    FSizeGrip->setVisible(!FAnimation);
    LayoutContent();
    UpdateColors();
    if (FShow) {
        setVisible(true);
        raise();
    }
    update();
}

void TMessagesCalloutPanel::SetMaxHight() {
    const QMarginsF p = Padding();
    SetSizeF(width(), p.top() + p.bottom() + FMessagesPanel->LabelsHeight());
    FSizeGrip->UpdatePosition();
    raise();
}

void TMessagesCalloutPanel::OpacityChanged() {
    UpdateColors();
}

void TMessagesCalloutPanel::UpdateColors() {
    TMessageTypeRec look;
    if (FMessagesPanel && GetMessageTypeRec(FMessagesPanel->HighestMessageType(), look))
        Shape()->Fill()->SetColor(look.BackGroundColor);
    Shape()->Stroke()->SetColor(FOpacity < 1 ? BorderTranslucent : BorderOpaque);
}

// ---------------------------------------------------------------- tooltip callout

TTooltipCalloutPanel::TTooltipCalloutPanel(TAsystentControl* AsystentControl)
    : TAsystentCallout(AsystentControl && AsystentControl->Control()
                           ? AsystentControl->Control()->parentWidget()
                           : nullptr,
                       AsystentControl) {
    Shape()->Fill()->SetColor(0xFFFFFFFF);
    SetDefaultBackgroundGradient(Shape());
    Shape()->Stroke()->SetColor(BorderOpaque);
    Shape()->SetCalloutLength(Length);
    Shape()->SetCalloutWidth(12);
}

TTooltipCalloutPanel::~TTooltipCalloutPanel() {
    if (FFloatAnimation1) FFloatAnimation1->stop();
    if (FFloatAnimation2) FFloatAnimation2->stop();
}

TSpeedButton* TTooltipCalloutPanel::MakeButton(const QImage* Icon, const std::function<void()>& Event) {
    auto* b = new TSpeedButton(this);
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(CalloutHeight, CalloutHeight);
    b->AssignBitmap(Icon);
    AddFaded(b);
    // The tool runs after the click has returned: it may free this callout.
    QPointer<QWidget> control = FAsystentControl ? FAsystentControl->Control() : nullptr;
    b->OnClick = [control, Event](QObject*) {
        if (control && Event) QTimer::singleShot(0, control, Event);
    };
    b->show();
    return b;
}

void TTooltipCalloutPanel::Layout() {
    QWidget* control = FAsystentControl ? FAsystentControl->Control() : nullptr;
    if (CalendarEvent && !FCalendarButton) FCalendarButton = MakeButton(KitIcons().Calendar, CalendarEvent);
    if (ListEvent && !FCountryListButton) FCountryListButton = MakeButton(KitIcons().ListDown, ListEvent);
    if (SumatorEvent && !FSumatorButton) FSumatorButton = MakeButton(KitIcons().Sum, SumatorEvent);
    if (NoteEvent && !FNoteButton) FNoteButton = MakeButton(KitIcons().Notes, NoteEvent);
    std::vector<TSpeedButton*> buttons;
    for (TSpeedButton* b : {FCalendarButton, FCountryListButton, FSumatorButton, FNoteButton})
        if (b) buttons.push_back(b);
    const int width = Length + CalloutHeight * int(buttons.size());
    const int W = control ? control->width() : 0;
    const int X = control ? control->x() : 0;
    bool left = FTooltipPosition == actpLeft;
    int x = left ? X - width : X + W;
    if (left && x < 0) {
        left = false;
        x = X + W;
    }
    // Left of the control the arrow points right; right of it, left.
    SetCalloutPosition(left ? TCalloutPosition::Right : TCalloutPosition::Left);
    SetPadding(left ? QMarginsF(0, 0, Length, 0) : QMarginsF(Length, 0, 0, 0));
    SetSizeF(width, CalloutHeight);
    int bx = left ? 0 : Length;
    for (TSpeedButton* b : buttons) {
        b->setGeometry(bx, 0, CalloutHeight, CalloutHeight);
        bx += CalloutHeight;
    }
    const int H = control ? control->height() : 0;
    const int y = (control ? control->y() : 0) - std::abs(CalloutHeight - H) / 2;
    move(x, y);
}

void TTooltipCalloutPanel::UpdatePosition() {
    Layout();
    if (FAnimation) {
        FFadeAnimation->stop();
        FFadeAnimation->start();
    }
    const bool sumatorOnly = FSumatorButton && !FCalendarButton && !FCountryListButton && !FNoteButton;
    TAsystentField* field = FAsystentControl ? FAsystentControl->AsystentField() : nullptr;
    if (sumatorOnly && field && FAsystentControl->IsFocused() && field->Sumator().trimmed().isEmpty()) {
        // A sumator nobody asked for yet stays in the background until hovered.
        FFadeAnimation->stop();
        FAnimation = true;
        SetOpacity(FadeOpacity);
    }
    setVisible(true);
    raise();
}

void TTooltipCalloutPanel::PulseAnimation() {
    if (!FFloatAnimation1) {
        FFloatAnimation1 = new QVariantAnimation(this);
        FFloatAnimation1->setStartValue(1.0);
        FFloatAnimation1->setEndValue(0.0);
        FFloatAnimation1->setDuration(200);
        FFloatAnimation2 = new QVariantAnimation(this);
        FFloatAnimation2->setStartValue(0.0);
        FFloatAnimation2->setEndValue(1.0);
        FFloatAnimation2->setDuration(200);
        for (QVariantAnimation* a : {FFloatAnimation1, FFloatAnimation2})
            QObject::connect(a, &QVariantAnimation::valueChanged, this,
                             [this](const QVariant& V) { SetOpacity(V.toDouble()); });
        QObject::connect(FFloatAnimation1, &QVariantAnimation::finished, this,
                         [this] { FFloatAnimation2->start(); });
    }
    FFadeAnimation->stop();
    FFloatAnimation1->stop();
    FFloatAnimation2->stop();
    FFloatAnimation1->start();
}

void TTooltipCalloutPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(FOpacity);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Shape()->Stroke()->Color()), Shape()->Stroke()->Thickness()));
    // The default background gradient, from the bottom up.
    const uiplatform::TGradient& g = Shape()->Fill()->Gradient();
    if (Shape()->Fill()->Kind() == uiplatform::TBrushKind::Gradient && !g.Points.empty()) {
        QLinearGradient q(QPointF(width() * g.StartPosition.x(), height() * g.StartPosition.y()),
                          QPointF(width() * g.StopPosition.x(), height() * g.StopPosition.y()));
        for (const auto& pt : g.Points)
            q.setColorAt(std::clamp(double(pt.Offset), 0.0, 1.0), QColor::fromRgba(pt.Color));
        p.setBrush(q);
    } else {
        p.setBrush(QColor::fromRgba(Shape()->Fill()->Color()));
    }
    p.drawPath(Outline());
}

} // namespace uAsystentControls
