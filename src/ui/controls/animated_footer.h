#pragma once
// A bar in the accent colour that slides up from the bottom edge of its owner with a short notice, stays
// while the pointer rests on it and slides away by itself.

#include "ui/controls/animated_float.h"
#include "ui/controls/flat_progress.h"

class TAnimatedFooter : public QWidget {
public:
    // Covers its owner's whole area; only the bar takes the pointer.
    explicit TAnimatedFooter(QWidget* AOwner);
    ~TAnimatedFooter() override;

    // The owner puts its content into the bar.
    TShapeWidget* Footer() const { return FFooter; }
    bool IsExpanded() const { return FIsExpanded; }
    void SetIsExpanded(bool Value);
    uint32_t AutoCloseTime() const { return FAutoCloseTime; }
    void SetAutoCloseTime(uint32_t Value) { FAutoCloseTime = Value; }
    float AdditionalMargin() const { return FAdditionalMargin; }
    void SetAdditionalMargin(float Value);
    // The bar's bottom margin: how far its bottom edge lies above the owner's (negative: below).
    double FooterBottomMargin() const { return FFooterBottomMargin; }

    TAnimatedFloat* AnimatedFloat() const { return FAnimatedFloat; }
    uTimerInternal::TTimer* ExpandTimer() const { return FExpandTimer; }
    uTimerInternal::TTimer* CloseTimer() const { return FCloseTimer; }
    // The expand timer's tick: starts the movement.
    void ExpandTimerTick();
    void OnMouseEnterInternal(QObject* Sender);
    void OnMouseLeaveInternal(QObject* Sender);
    // The pointer lies over the bar (screen coordinates).
    bool PointerOverFooter() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetFooterBottomMargin(double Value);
    void PlaceFooter();

    TShapeWidget* FFooter;
    TAnimatedFloat* FAnimatedFloat;
    uTimerInternal::TTimer* FExpandTimer;
    uTimerInternal::TTimer* FCloseTimer;
    bool FIsExpanded = false;
    uint32_t FAutoCloseTime = 5000;
    float FAdditionalMargin = 0;
    double FFooterBottomMargin = 0;
};
