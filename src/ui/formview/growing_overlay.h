#pragma once
// What the form preview and the did-you-know pictures share: an overlay that grows out of the control the
// user pointed at until it covers its window, darkens what lies behind, shows one picture at a time with
// a previous and a next button, pages by the buttons and the wheel, and closes with Esc or a click on the
// dark area (freed on a later pass of the message loop).

#include "ui/controls/animated_float.h"
#include "ui/controls/flat_progress.h"

class TOverlayPicture;

class TGrowingOverlay : public QWidget {
public:
    explicit TGrowingOverlay(QWidget* AOwner);
    // Raises OnClose.
    ~TGrowingOverlay() override;

    TUiNotifyEvent OnShow;
    TUiNotifyEvent OnClose;
    TAnimatedFloat* AnimatedFloat() const { return FAnimatedFloat; }
    QRectF SourceRect() const { return FSourceRect; }
    QRectF DestRect() const { return FDestRect; }
    TShapeWidget* Background() const { return FBackground; }
    TOverlayPicture* Preview() const { return FPreview; }
    uComponents::TSpeedButton* NextButton() const { return FNext; }
    uComponents::TSpeedButton* PrevButton() const { return FPrev; }
    // The animation has reached the full size.
    bool Grown() const { return FGrown; }
    // Freed on a later pass of the message loop; it stays on its parent until then.
    void Release();
    bool Released() const { return FReleased; }

    virtual void NextPage() = 0;
    virtual void PrevPage() = 0;

protected:
    // Places the overlay over the control and starts growing.
    void StartGrowing(QWidget* Control);
    // The animation reached the full size (before the focus and OnShow).
    virtual void DoGrown() {}
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void AnimationStep(double Procent);

    TAnimatedFloat* FAnimatedFloat;
    QRectF FSourceRect;
    QRectF FDestRect;
    TShapeWidget* FBackground;
    TOverlayPicture* FPreview;
    uComponents::TSpeedButton* FNext;
    uComponents::TSpeedButton* FPrev;
    bool FGrown = false;
    bool FReleased = false;
    bool FPressed = false;
};

// The picture of the overlay, stretched over its rectangle less a margin of 1, with its two buttons, each
// half as wide as the picture.
class TOverlayPicture : public QWidget {
public:
    explicit TOverlayPicture(QWidget* Parent);
    const QImage& Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& Value);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    QImage FBitmap;
};
