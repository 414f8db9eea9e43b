#pragma once
// The two speech bubbles of a bound control: the messages callout under it, listing the field's findings,
// and the tooltip callout beside it with the buttons of the field's tools (calendar, choice list, sumator,
// note). Both fade in when the pointer rests on an unfocused control and show at once on a focused one.

#include "assistant/ui/asystent_controls.h"

#include "ui/controls/callouts.h"

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;
namespace uComponents {
class TImage;
}

namespace uAsystentControls {

class TMessagesCalloutPanel;
class TMessagesPanel;
class TSpeedButton;

// The grip in the messages callout's corner: the callout is placed again after every drag step.
class TFormulSizeGrip : public TCalloutSizeGrip {
public:
    explicit TFormulSizeGrip(TMessagesCalloutPanel* MessagesCalloutPanel);

protected:
    void CalloutResized() override;

private:
    TMessagesCalloutPanel* FMessagesCalloutPanel;
};

// What both callouts share: the binding they belong to, the opacity their fade animates (the bubble and
// its content) and the hover that holds them while the pointer is over them.
class TAsystentCallout : public TFlatCallout {
public:
    static constexpr double FadeOpacity = 0.7;
    TAsystentCallout(QWidget* Parent, TAsystentControl* AsystentControl);
    ~TAsystentCallout() override;

    TAsystentControl* AsystentControl() const { return FAsystentControl; }
    bool Animation() const { return FAnimation; }
    // True: the callout starts transparent and fades in when placed.
    void SetAnimation(bool Value);
    double Opacity() const { return FOpacity; }
    void SetOpacity(double Value);
    QVariantAnimation* FadeAnimation() const { return FFadeAnimation; }

protected:
    // The widgets drawn with the bubble's opacity.
    void AddFaded(QWidget* Widget);
    virtual void OpacityChanged() {}
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

    TAsystentControl* FAsystentControl;
    QVariantAnimation* FFadeAnimation;
    bool FAnimation = false;
    double FOpacity = 1;

private:
    std::vector<std::pair<QPointer<QWidget>, QGraphicsOpacityEffect*>> FFaded;
};

// The field's findings under (or above) the control, kept inside the assistant's scroll box.
class TMessagesCalloutPanel : public TAsystentCallout {
public:
    explicit TMessagesCalloutPanel(TAsystentControl* AsystentControl);
    ~TMessagesCalloutPanel() override;

    // May show; placed now and once more 1 ms later; fades in when animated.
    void UpdatePosition();
    // Placed again where the control now is (a frame was resized).
    void Place();
    // As high as its lines.
    void SetMaxHight();
    // The size the user dragged with the grip; the placement keeps it.
    void UserResized();

    QWidget* ParentForm() const { return FParentForm; }
    TAsystentScrollBox* ParentScrollBox() const { return FParentScrollBox; }
    TMessagesPanel* MessagesPanel() const { return FMessagesPanel; }
    TFormulSizeGrip* SizeGrip() const { return FSizeGrip; }
    uComponents::TImage* CloseImage() const { return FCloseImage; }
    uTimerInternal::TTimer* UpdatePositionTimer() const { return FUpdatePositionTimer; }

protected:
    void OpacityChanged() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SetPaddingFor(uiplatform::TCalloutPosition Position);
    void LayoutContent();
    void UpdateColors();
    // The area the callout stays in, in the form's coordinates.
    QRect Area() const;

    QWidget* FParentForm;
    TAsystentScrollBox* FParentScrollBox = nullptr;
    QWidget* FBackground;
    TFormulSizeGrip* FSizeGrip;
    TMessagesPanel* FMessagesPanel;
    uTimerInternal::TTimer* FUpdatePositionTimer;
    int FRefLock = 0;
    bool FShow = false;
    uComponents::TImage* FCloseImage;
    QSize FUserSize;
};

// The tools of the field beside the control: left of it, or right of it when asked or when there is no
// room on the left.
class TTooltipCalloutPanel : public TAsystentCallout {
public:
    static constexpr int CalloutHeight = 24;
    static constexpr int Length = 6;
    explicit TTooltipCalloutPanel(TAsystentControl* AsystentControl);
    ~TTooltipCalloutPanel() override;

    // Buttons, size and place; fades in when animated; a sumator alone on a focused empty field stays
    // half transparent until hovered.
    void UpdatePosition();
    // The user typed into a field fed by the sumator: the callout blinks once.
    void PulseAnimation();

    TAsystentControlTooltipPosition TooltipPosition() const { return FTooltipPosition; }
    void SetTooltipPosition(TAsystentControlTooltipPosition Value) { FTooltipPosition = Value; }
    std::function<void()> CalendarEvent, ListEvent, SumatorEvent, NoteEvent;
    TSpeedButton* CalendarButton() const { return FCalendarButton; }
    TSpeedButton* CountryListButton() const { return FCountryListButton; }
    TSpeedButton* SumatorButton() const { return FSumatorButton; }
    TSpeedButton* NoteButton() const { return FNoteButton; }
    QVariantAnimation* PulseFirst() const { return FFloatAnimation1; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Layout();
    TSpeedButton* MakeButton(const QImage* Icon, const std::function<void()>& Event);

    TAsystentControlTooltipPosition FTooltipPosition = actpLeft;
    QVariantAnimation* FFloatAnimation1 = nullptr;
    QVariantAnimation* FFloatAnimation2 = nullptr;
    TSpeedButton* FCalendarButton = nullptr;
    TSpeedButton* FCountryListButton = nullptr;
    TSpeedButton* FSumatorButton = nullptr;
    TSpeedButton* FNoteButton = nullptr;
};

} // namespace uAsystentControls
