/*
 * Shows three pictures stacked in one place, one after another, by six animations: odd numbers
 * fade a picture in, even ones fade it out, and (n - 1) / 2 is its index. FCurrentAnimation drives
 * it all: AnimationFinished moves it on, StartAnimation runs that step, and a click opens the link
 * of the picture it points to.
 */
#include "ui/main/splash_screen.h"

#include "ui/main/program_links.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVariantAnimation>

namespace splash_screen_cpp {
// The pages of the three pictures (settings of the links).
const char* const cPageSettings[3] = {"Organisation", "Makers", "Partner"};

QPixmap SplashPicture(int Index) {
    // The organisation's and the partner's pictures are not shipped.
    return Index == 1 ? OwnPicture(QStringLiteral(":/periphery/maker-splash.svg")) : QPixmap();
}
} // namespace splash_screen_cpp

QPixmap OwnPicture(const QString& Path) {
    QSvgRenderer svg(Path);
    if (!svg.isValid()) return {};
    QPixmap p(svg.defaultSize());
    // A new pixmap has undefined content, so it is cleared before the drawing goes over it.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    svg.render(&painter);
    return p;
}

using namespace splash_screen_cpp;

TSplashScreen::TSplashScreen(QWidget* AOwner) : QFrame(AOwner) {
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedHeight(64);
    setCursor(Qt::PointingHandCursor);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("SplashPicture%1").arg(i + 1));
        l->setPixmap(SplashPicture(i));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setGeometry(0, 2, 169, 60);
        auto* e = new QGraphicsOpacityEffect(l);
        e->setOpacity(0);
        l->setGraphicsEffect(e);
        l->setVisible(false);
        FPictures[size_t(i)] = l;
        FEffects[size_t(i)] = e;
    }
    for (int n = 1; n <= 6; ++n) {
        auto* a = new QVariantAnimation(this);
        const bool fadeIn = n % 2 == 1;
        if (fadeIn) {
            a->setDuration(4000);
            a->setStartValue(0.0);
            a->setEndValue(1.0);
        } else {
            // Waits 3 s, then fades out over 3 s.
            a->setDuration(6000);
            a->setStartValue(1.0);
            a->setKeyValueAt(0.5, 1.0);
            a->setEndValue(0.0);
        }
        // Two animations share one effect: 3 and 4 both give index 1, the second picture.
        QGraphicsOpacityEffect* e = FEffects[size_t((n - 1) / 2)];
        QObject::connect(a, &QVariantAnimation::valueChanged, e,
                         [e](const QVariant& V) { e->setOpacity(V.toDouble()); });
        QObject::connect(a, &QVariantAnimation::finished, this, [this, n] {
            // Only the current step may advance the sequence; a signal from another animation is
            // ignored.
            if (n == FCurrentAnimation) AnimationFinished();
        });
        FAnimations[size_t(n - 1)] = a;
    }
}

TSplashScreen::~TSplashScreen() {
    Stop();
}

QLabel* TSplashScreen::Picture(int Animation) const {
    return Animation >= 1 && Animation <= 6 ? FPictures[size_t((Animation - 1) / 2)] : nullptr;
}

QGraphicsOpacityEffect* TSplashScreen::Effect(int Animation) const {
    return Animation >= 1 && Animation <= 6 ? FEffects[size_t((Animation - 1) / 2)] : nullptr;
}

double TSplashScreen::PictureOpacity(int Animation) const {
    const QGraphicsOpacityEffect* e = Effect(Animation);
    return e ? e->opacity() : 0;
}

// Starts at step 2 with the first picture fully opaque, so it shows at once instead of fading in;
// step 1 runs only when the sequence loops.
void TSplashScreen::Start() {
    FCurrentAnimation = 2;
    for (QGraphicsOpacityEffect* e : FEffects)
        e->setOpacity(0);
    FEffects[0]->setOpacity(1);
    FStop = false;
    StartAnimation(FCurrentAnimation);
}

void TSplashScreen::Stop() {
    // Set before the animations stop, so a queued step that arrives later does nothing.
    FStop = true;
    for (QVariantAnimation* a : FAnimations)
        a->stop();
}

bool TSplashScreen::IsRunning() const {
    for (const QVariantAnimation* a : FAnimations)
        if (a->state() == QAbstractAnimation::Running) return true;
    return false;
}

// Number must be 1 to 6, since Picture returns null outside that range and the result is used
// unchecked.
void TSplashScreen::StartAnimation(int Number) {
    QLabel* p = Picture(Number);
    p->setVisible(true);
    // A picture that is not there passes at once.
    if (p->pixmap().isNull()) {
        // Queued, so that steps without a picture do not call each other ever deeper. With only
        // the picture at index 1 present, step 2 passes, 3 and 4 fade it in and out, then 5 and 6
        // pass. The check drops a call whose step is no longer current.
        QMetaObject::invokeMethod(
            this,
            [this, Number] {
                if (!FStop && Number == FCurrentAnimation) AnimationFinished();
            },
            Qt::QueuedConnection);
        return;
    }
    FAnimations[size_t(Number - 1)]->start();
}

void TSplashScreen::AnimationFinished() {
    if (FStop || FCurrentAnimation < 1 || FCurrentAnimation > 6) return;
    FAnimations[size_t(FCurrentAnimation - 1)]->stop();
    // Sets the step's end state here because a passed step never ran its animation.
    if (QGraphicsOpacityEffect* e = Effect(FCurrentAnimation))
        e->setOpacity(FCurrentAnimation % 2 == 1 ? 1 : 0);
    if (FCurrentAnimation == 6) {
        if (!FLoop) {
            // 7 lies outside the steps, so a finished sequence has no click target.
            FCurrentAnimation = 7;
            return;
        }
        // The increment below turns 0 into step 1.
        FCurrentAnimation = 0;
    }
    StartAnimation(++FCurrentAnimation);
}

QString TSplashScreen::ClickTarget() const {
    if (FCurrentAnimation < 1 || FCurrentAnimation > 6) return {};
    return LinkAddress(QLatin1String(cPageSettings[(FCurrentAnimation - 1) / 2]));
}

void TSplashScreen::mouseReleaseEvent(QMouseEvent* Event) {
    QFrame::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton) return;
    if (FCurrentAnimation >= 1 && FCurrentAnimation <= 6)
        OpenLinkAddress(QLatin1String(cPageSettings[(FCurrentAnimation - 1) / 2]));
}
