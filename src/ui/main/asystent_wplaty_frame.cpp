/*
 * Lays out the support panel at fixed pixel positions and opens configured addresses, which are
 * read again at the moment of a click. The album part works through one 100 ms timer: entering or
 * leaving the picture records a mode and starts the timer, and the tick then plays the GIF and
 * starts a scale animation from the current size. That animation calls SetScale, which resizes the
 * picture around the centre of its resting rectangle. Without album resources there is no movie,
 * so the picture and its caption stay hidden and a tick does nothing.
 */
#include "ui/main/asystent_wplaty_frame.h"

#include "app/utils/utils.h"
#include "calc/framework/resources.h"
#include "ui/controls/animated_float.h"
#include "ui/main/album_qup_form.h"
#include "ui/main/program_links.h"

#include <QBuffer>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace asystent_wplaty_frame_cpp {
// An amount gives a button its caption, its object name and the value it sends, so a change here
// reaches all three.
constexpr int cAmounts[4] = {10, 20, 50, 100};
// The whole album animation plays in this time, whatever its own frame delays say.
constexpr int cGIFTime = 10000;
constexpr int cPictureSize = 64;
// Indexed by TLinkKind of the album window, so the order has to match that enum.
const char* const cLinkNames[4] = {"Organisation", "AlbumShop", "AlbumAuction", "Album"};

// The speed (percent of the GIF's own) at which all its frames take the album's time.
int MovieSpeed(const QByteArray& Data) {
    // Decodes the frames once just to add up their delays. With 250 frames of 80 ms the total is
    // 20000 ms, and 20000 * 100 / 10000 gives a speed of 200 percent, so the album still takes ten
    // seconds.
    QBuffer b;
    b.setData(Data);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    qint64 total = 0;
    for (int i = 0; i < 10000 && r.canRead(); ++i) {
        if (r.read().isNull()) break;
        // A frame with a delay under 10 ms counts as 10 ms, so a GIF with zero delays still gets a
        // total to divide.
        total += std::max(r.nextImageDelay(), 10);
    }
    // The lower bound of 1 keeps a very short GIF from being rounded down to speed 0, and data
    // without a readable frame gets the normal 100.
    return total > 0 ? int(std::max<qint64>(1, total * 100 / cGIFTime)) : 100;
}
} // namespace asystent_wplaty_frame_cpp

using namespace asystent_wplaty_frame_cpp;

QByteArray AlbumPictureData() {
    QByteArray all;
    for (int i = 1;; ++i) {
        QByteArray part;
        // Numbering starts at 1 and the first missing number ends the loop, so a gap would cut off
        // the parts after it.
        if (!LoadResourceToStream(QStringLiteral("Album%1_GIF").arg(i), part)) break;
        all += part;
    }
    return all;
}

QString TAsystentWplatyFrame::DonationAddress(int Amount) {
    const QString page = LinkAddress(QStringLiteral("Donation"));
    if (page.isEmpty() || Amount <= 0) return page;
    QUrl u(page);
    QUrlQuery q(u);
    // An amount already in the configured address is dropped first, so "kwota" appears once:
    // "?a=1&kwota=5" with 20 becomes "?a=1&kwota=20".
    q.removeAllQueryItems(QStringLiteral("kwota"));
    q.addQueryItem(QStringLiteral("kwota"), QString::number(Amount));
    u.setQuery(q);
    return u.toString();
}

TAsystentWplatyFrame::TAsystentWplatyFrame(QWidget* AOwner) : QFrame(AOwner) {
    setObjectName(QStringLiteral("AsystentWplatyFrame"));
    setFixedSize(312, 176);
    const auto open = [](const QString& Address) {
        if (!Address.isEmpty()) ShellOpen(Address);
    };
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QStringLiteral("%1 zł").arg(cAmounts[i]), this);
        b->setObjectName(QStringLiteral("Kwota%1").arg(cAmounts[i]));
        b->setGeometry(4 + i * 50, 4, 46, 26);
        QObject::connect(b, &QPushButton::clicked, this, [open, i] { open(DonationAddress(cAmounts[i])); });
        FAmounts[i] = b;
    }
    FOtherAmount = new QPushButton(QStringLiteral("inna kwota"), this);
    FOtherAmount->setObjectName(QStringLiteral("KwotaInna"));
    FOtherAmount->setGeometry(4, 34, 80, 26);
    QObject::connect(FOtherAmount, &QPushButton::clicked, this, [open] { open(DonationAddress(0)); });
    FTransfer = new QPushButton(QStringLiteral("przelew tradycyjny"), this);
    FTransfer->setObjectName(QStringLiteral("PrzelewTradycyjny"));
    FTransfer->setGeometry(88, 34, 136, 26);
    // Visibility is decided once, here; a link set later does not bring the button back.
    FTransfer->setVisible(!LinkAddress(QStringLiteral("DonationTransfer")).isEmpty());
    QObject::connect(FTransfer, &QPushButton::clicked, this,
                     [open] { open(LinkAddress(QStringLiteral("DonationTransfer"))); });
    FForum = new QLabel(
        QStringLiteral("<a href=\"forum\">Czy program spełnił swoje zadanie? Podziel się swoją opinią "
                       "na forum programu</a>"),
        this);
    FForum->setObjectName(QStringLiteral("ForumLabel"));
    FForum->setWordWrap(true);
    FForum->setGeometry(4, 66, 220, 48);
    FForum->setVisible(!LinkAddress(QStringLiteral("Forum")).isEmpty());
    QObject::connect(FForum, &QLabel::linkActivated, this,
                     [open] { open(LinkAddress(QStringLiteral("Forum"))); });

    FPicture = new QLabel(this);
    FPicture->setObjectName(QStringLiteral("AlbumPicture"));
    FPicture->setScaledContents(true);
    FPicture->setCursor(Qt::PointingHandCursor);
    FShadow = new QGraphicsDropShadowEffect(FPicture);
    FShadow->setBlurRadius(16);
    FShadow->setOffset(3, 3);
    FShadow->setEnabled(false);
    FPicture->setGraphicsEffect(FShadow);
    FKupAlbum = new QLabel(QStringLiteral("Kup album"), this);
    FKupAlbum->setObjectName(QStringLiteral("KupAlbum"));
    FKupAlbum->setAlignment(Qt::AlignHCenter);
    FKupAlbum->setCursor(Qt::PointingHandCursor);
    FRest = QRect(236, 40, cPictureSize, cPictureSize);

    const QByteArray data = AlbumPictureData();
    if (!data.isEmpty()) {
        // QMovie reads from the buffer without owning it, so the buffer is a member and lives on
        // after the constructor.
        FMovieData = std::make_unique<QBuffer>();
        FMovieData->setData(data);
        FMovieData->open(QIODevice::ReadOnly);
        FMovie = new QMovie(FMovieData.get(), QByteArray(), this);
        FMovie->setCacheMode(QMovie::CacheAll);
        FMovie->setSpeed(MovieSpeed(data));
        if (FMovie->isValid()) {
            FMovie->jumpToFrame(0);
            // The first frame is fitted into the 64 pixel square: 100 x 200 becomes 32 x 64 and
            // moves right by 16, while the top edge stays where it was.
            const QSize s =
                FMovie->currentImage().size().scaled(cPictureSize, cPictureSize, Qt::KeepAspectRatio);
            FRest = QRect(FRest.topLeft() + QPoint((cPictureSize - s.width()) / 2, 0), s);
            FPicture->setMovie(FMovie);
            // Played once, the picture stays on its last frame.
            QObject::connect(FMovie, &QMovie::frameChanged, this, [this](int Frame) {
                if (FPlayOnce && FMovie->frameCount() > 0 && Frame >= FMovie->frameCount() - 1)
                    FMovie->stop();
            });
        }
    }
    const bool album = FMovie && FMovie->isValid();
    FPicture->setVisible(album);
    FKupAlbum->setVisible(album);
    FPicture->setGeometry(FRest);
    PlaceKupAlbum(false);
    FPicture->installEventFilter(this);
    FKupAlbum->installEventFilter(this);

    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { AnimationTimerTick(); });
    FScaleAnimation = new TAnimatedFloat(this);
    FScaleAnimation->AnimatedFloatType = aftTangensH;
    FScaleAnimation->Time = 500;
    FScaleAnimation->AnimatedFloatEvent = [this](QObject*, double, double, double Value) { SetScale(Value); };
}

TAsystentWplatyFrame::~TAsystentWplatyFrame() {
    // The animation's callback writes to this object, so it is stopped before the members go.
    FScaleAnimation->Stop();
    // The buffer member is destroyed before the base class deletes the child movie, so playback
    // has to end here.
    if (FMovie) FMovie->stop();
}

QPushButton* TAsystentWplatyFrame::AmountButton(int Amount) const {
    for (int i = 0; i < 4; ++i)
        if (cAmounts[i] == Amount) return FAmounts[i];
    return nullptr;
}

bool TAsystentWplatyFrame::ShadowVisible() const {
    return FShadow->isEnabled();
}

void TAsystentWplatyFrame::SetScale(double Value) {
    FScale = Value;
    const QPointF c = QRectF(FRest).center();
    const QSizeF s = QSizeF(FRest.size()) * Value;
    // With a 64 pixel square resting at (236, 40) the centre is (268, 72); at 1.9 the side is
    // 121.6 and the corner lies near (207, 11).
    FPicture->setGeometry(
        QRectF(c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height()).toRect());
    FShadow->setEnabled(Value != 1);
}

void TAsystentWplatyFrame::PlaceKupAlbum(bool Grown) {
    // For the same square the caption's top is 105 at rest and 71 + 60.8 cut to 131, plus 8, so
    // 139 when grown.
    const int below =
        Grown ? int(FRest.center().y() + FRest.height() * cGrownScale / 2) + 8 : FRest.bottom() + 2;
    FKupAlbum->setGeometry(FRest.center().x() - 40, below, 80, 18);
    QFont f = FKupAlbum->font();
    f.setUnderline(Grown);
    FKupAlbum->setFont(f);
}

void TAsystentWplatyFrame::AlbumEnter() {
    // Starting a running timer restarts it, so when the mouse passes from the picture to the
    // caption the last recorded mode wins.
    FMode = TAlbumMode::Grow;
    FTimer->start();
}

void TAsystentWplatyFrame::AlbumLeave() {
    if (FMode == TAlbumMode::Shrink && FTimer->isActive() && FMovie && FMovie->state() == QMovie::Running) {
        FTimer->stop();
        return;
    }
    FMode = TAlbumMode::Shrink;
    FTimer->start();
}

void TAsystentWplatyFrame::AnimationTimerTick() {
    // The timer repeats by itself; stopping it here gives one tick for one start.
    FTimer->stop();
    if (!FMovie) return;
    FScaleAnimation->Stop();
    // Starting from the present scale lets a half-finished growth turn back without a jump.
    FScaleAnimation->StartValue = FScale;
    if (FMode == TAlbumMode::Grow) {
        FPicture->raise();
        FScaleAnimation->StopValue = cGrownScale;
        FPlayOnce = false;
        // After a stop the movie starts again from its first frame.
        FMovie->stop();
        FMovie->start();
        PlaceKupAlbum(true);
    } else {
        FScaleAnimation->StopValue = 1;
        // Set before the movie moves, because the frameChanged handler reads it to decide whether
        // to stop on the last frame.
        FPlayOnce = true;
        if (FMovie->state() != QMovie::Running) FMovie->start();
        // A movie shorter than the chosen frame jumps to its last one: 120 frames give 119.
        FMovie->jumpToFrame(std::min(cPlayOnceFrom, std::max(0, FMovie->frameCount() - 1)));
        PlaceKupAlbum(false);
    }
    FScaleAnimation->Start();
}

void TAsystentWplatyFrame::AlbumClick() {
    TAlbumQup_Form form(this);
    form.OnLink = [](QObject*, int Kind) {
        if (Kind >= 0 && Kind < 4) OpenLinkAddress(QLatin1String(cLinkNames[Kind]));
    };
    form.exec();
}

bool TAsystentWplatyFrame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FPicture || Watched == FKupAlbum) {
        switch (Event->type()) {
        case QEvent::Enter:
            AlbumEnter();
            break;
        case QEvent::Leave:
            AlbumLeave();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
                AlbumClick();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(Watched, Event);
}
