#pragma once
// The frame of the start page while no settlement is open: the pictures of the organisation, the maker and
// a partner fade in and out in turn, each a link to its page.

#include <QFrame>
#include <QPixmap>

#include <array>

class QLabel;
class QGraphicsOpacityEffect;
class QVariantAnimation;

// One of the program's own SVG pictures drawn at its own size; empty when it cannot be read.
QPixmap OwnPicture(const QString& Path);

class TSplashScreen : public QFrame {
public:
    explicit TSplashScreen(QWidget* AOwner);
    ~TSplashScreen() override;

    void Start();
    void Stop();
    bool IsRunning() const;
    // The running animation 1..6; 0 before the start, 7 after the sequence ended.
    int CurrentAnimation() const { return FCurrentAnimation; }
    bool Loop() const { return FLoop; }
    void SetLoop(bool Value) { FLoop = Value; }
    // The picture of an animation (1, 2 organisation; 3, 4 maker; 5, 6 partner).
    QLabel* Picture(int Animation) const;
    double PictureOpacity(int Animation) const;
    // The page a click opens now; empty when none.
    QString ClickTarget() const;
    // Moves on as when the running animation finished (tests step through the sequence with it).
    void AnimationFinished();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void StartAnimation(int Number);
    QGraphicsOpacityEffect* Effect(int Animation) const;

    std::array<QLabel*, 3> FPictures{};
    std::array<QGraphicsOpacityEffect*, 3> FEffects{};
    std::array<QVariantAnimation*, 6> FAnimations{};
    int FCurrentAnimation = 0;
    bool FStop = false;
    bool FLoop = false;
};
