#pragma once
// The speech bubble beside a box that lists the box's findings: above or below it with its tip at the box,
// closed by a small cross, resized by a grip, fading in and staying half transparent until the pointer
// enters it.

#include "ui/controls/callouts.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;
class TFormulControl;
class TMessagesCalloutPanel;
namespace uTimerInternal {
class TTimer;
}
namespace uComponents {
class TImage;
}
namespace uFormulComponents {
class TMessagesPanel;
class TRectangle;
} // namespace uFormulComponents

class TFormulSizeGrip : public TCalloutSizeGrip {
public:
    explicit TFormulSizeGrip(TMessagesCalloutPanel* MessagesCalloutPanel);

protected:
    void CalloutResized() override;

private:
    TMessagesCalloutPanel* FMessagesCalloutPanel;
};

class TMessagesCalloutPanel : public TFlatCallout {
public:
    static constexpr float FadeOpacity = 0.7f;
    // On the box's page, hidden until placed.
    explicit TMessagesCalloutPanel(TFormulControl* FormulControl);
    ~TMessagesCalloutPanel() override;

    TFormulControl* FormulControl() const { return FFormulControl; }
    uFormulComponents::TMessagesPanel* MessagesPanel() const { return FMessagesPanel; }
    TFormulSizeGrip* SizeGrip() const { return FSizeGrip; }
    uComponents::TImage* CloseImage() const { return FCloseImage; }
    uTimerInternal::TTimer* UpdatePositionTimer() const { return FUpdatePositionTimer; }
    uTimerInternal::TTimer* RepaintTimer() const { return FRepaintTimer; }

    // Height from the panel's lines; the grip follows.
    void SetMaxHight();
    // One layout pass now, a second from the message loop; in fade mode the fade starts.
    void UpdatePosition();
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool Value);
    // The opacity the shape is painted with (the fade animates it).
    float ShapeOpacity() const { return FOpacity; }
    void SetShapeOpacity(float Value);
    // Places the callout on its page from the box (the layout pass of UpdatePosition).
    void LayoutPass();
    // The callout's place in the view's content and the content's size (the page's when in no view).
    QRect ContentRect() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void SetPaddingFor(uiplatform::TCalloutPosition Position);
    // Grip height + tip length + 5: the least height.
    double Height0() const;
    void UpdateColors();
    void SecondPass();
    QWidget* ContentWidget() const;

    uFormulComponents::TRectangle* FBackground;
    TFormulControl* FFormulControl;
    TFormulSizeGrip* FSizeGrip = nullptr;
    uFormulComponents::TMessagesPanel* FMessagesPanel;
    uTimerInternal::TTimer* FUpdatePositionTimer;
    uTimerInternal::TTimer* FRepaintTimer;
    QVariantAnimation* FFadeAnimation;
    bool FAnimation = false;
    uComponents::TImage* FCloseImage;
    float FOpacity = 1;
    [[maybe_unused]] bool FResizeBound = true;
};
