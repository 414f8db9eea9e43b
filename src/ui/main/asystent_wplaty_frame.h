#pragma once
// The support frame of the main window: donation buttons with fixed amounts, the bank-transfer page, the
// forum question, and the organisation's album picture that grows under the mouse and opens the album
// window. Every address is a link setting; the album picture is drawn from the resources "Album1_GIF",
// "Album2_GIF", ... joined in order (none shipped: then the album part stays hidden).

#include <QFrame>

#include <functional>
#include <memory>

class QBuffer;
class QGraphicsDropShadowEffect;
class QLabel;
class QMovie;
class QPushButton;
class QTimer;
class TAnimatedFloat;

// The album picture of the resources; empty when there is none.
QByteArray AlbumPictureData();

class TAsystentWplatyFrame : public QFrame {
public:
    enum class TAlbumMode { Grow, Shrink };
    static constexpr double cGrownScale = 1.9;
    static constexpr int cPlayOnceFrom = 170;

    explicit TAsystentWplatyFrame(QWidget* AOwner);
    ~TAsystentWplatyFrame() override;

    // The donation page with the amount as its "kwota" query; without an amount, the page as set.
    static QString DonationAddress(int Amount);

    QPushButton* AmountButton(int Amount) const;
    QPushButton* OtherAmountButton() const { return FOtherAmount; }
    QPushButton* TransferButton() const { return FTransfer; }
    QLabel* ForumLabel() const { return FForum; }
    QLabel* AlbumPicture() const { return FPicture; }
    QLabel* KupAlbumLabel() const { return FKupAlbum; }
    QMovie* Movie() const { return FMovie; }
    QTimer* AnimationTimer() const { return FTimer; }
    TAnimatedFloat* ScaleAnimation() const { return FScaleAnimation; }
    TAlbumMode Mode() const { return FMode; }
    double Scale() const { return FScale; }
    bool ShadowVisible() const;
    QRect RestRect() const { return FRest; }

    void AlbumEnter();
    void AlbumLeave();
    // What the animation timer does when it fires.
    void AnimationTimerTick();
    void AlbumClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetScale(double Value);
    void PlaceKupAlbum(bool Grown);

    QPushButton* FAmounts[4] = {};
    QPushButton* FOtherAmount;
    QPushButton* FTransfer;
    QLabel* FForum;
    QLabel* FPicture;
    QLabel* FKupAlbum;
    QGraphicsDropShadowEffect* FShadow;
    QMovie* FMovie = nullptr;
    std::unique_ptr<QBuffer> FMovieData;
    QTimer* FTimer;
    TAnimatedFloat* FScaleAnimation;
    TAlbumMode FMode = TAlbumMode::Shrink;
    bool FPlayOnce = false;
    double FScale = 1;
    QRect FRest;
};
