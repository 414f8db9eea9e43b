/*
 * Shows a picture with a short text, five link lines and two shop buttons laid over it. A click on
 * each of these ends in Link, which passes a kind number to OnLink, so the window itself opens
 * nothing. Hovering is tracked in eventFilter: it makes the buttons opaque at once and fades the
 * text in through FTextAnimation, while SetTextOpacity dims the picture as the text grows clearer.
 */
#include "ui/main/album_qup_form.h"

#include "ui/controls/animated_float.h"
#include "ui/main/asystent_wplaty_frame.h"
#include "ui/main/program_links.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace album_qup_form_cpp {
// Read in step with cLineTexts by index: line i shows text i and sends kind i, so both arrays need
// the same order.
constexpr int cLineKinds[5] = {TAlbumQup_Form::lkAlbum, TAlbumQup_Form::lkAlbum, TAlbumQup_Form::lkAlbum,
                               TAlbumQup_Form::lkOrganisation, TAlbumQup_Form::lkOrganisation};
const char* const cLineTexts[5] = {"O albumie", "Zobacz zdjęcia z albumu", "Jak powstał album",
                                   "O organizacji", "Strona organizacji"};
const QSize cViewerWithoutPicture(520, 360);
} // namespace album_qup_form_cpp

using namespace album_qup_form_cpp;

TAlbumQup_Form::TAlbumQup_Form(QObject* AOwner) : TFormInternal(AOwner) {
    setObjectName(QStringLiteral("AlbumQupForm"));
    setWindowTitle(QStringLiteral("Album"));
    FViewer = new QLabel(this);
    FViewer->setObjectName(QStringLiteral("AlbumViewer"));
    FViewer->setScaledContents(true);
    QPixmap picture;
    picture.loadFromData(AlbumPictureData());
    if (!picture.isNull()) FViewer->setPixmap(picture);
    // A picture of 500 by 200 gives a viewer of 500 by 240 and a window of 496 by 236, with two
    // units of the viewer cut off on each side.
    const QSize viewer =
        picture.isNull() ? cViewerWithoutPicture : picture.size().expandedTo(QSize(360, 240));
    // The viewer's border stays outside the window.
    FViewer->setGeometry(-2, -2, viewer.width(), viewer.height());
    setFixedSize(viewer - QSize(4, 4));
    // setGraphicsEffect hands the effect to its widget, so the pointers kept here need no delete.
    // An effect can serve one widget at a time, which is why each button below gets its own.
    FViewerEffect = new QGraphicsOpacityEffect(FViewer);
    FViewer->setGraphicsEffect(FViewerEffect);

    const QString organisation = LinkText(QStringLiteral("OrganisationName"));
    FText = new QLabel(this);
    FText->setObjectName(QStringLiteral("AlbumText"));
    FText->setWordWrap(true);
    FText->setCursor(Qt::PointingHandCursor);
    FText->setStyleSheet(QStringLiteral("background: white; padding: 8px;"));
    FText->setText(
        QStringLiteral("Album ze zdjęciami i opowieściami. Kupując go, wspierasz ") +
        (organisation.isEmpty() ? QStringLiteral("organizację pożytku publicznego") : organisation) +
        QStringLiteral("."));
    FText->setGeometry(16, 16, width() - 32, 72);
    FTextEffect = new QGraphicsOpacityEffect(FText);
    FText->setGraphicsEffect(FTextEffect);
    FText->installEventFilter(this);

    for (int i = 0; i < 5; ++i) {
        // The href is there to make the label emit linkActivated; its value is ignored, and the
        // captured kind decides what is sent.
        auto* l =
            new QLabel(QStringLiteral("<a href=\"x\">%1</a>").arg(QString::fromUtf8(cLineTexts[i])), this);
        l->setObjectName(QStringLiteral("AlbumLink%1").arg(i + 1));
        l->setGeometry(16, 100 + i * 22, width() - 152, 20);
        const int kind = cLineKinds[i];
        QObject::connect(l, &QLabel::linkActivated, this, [this, kind] { Link(kind); });
        FLines.push_back(l);
    }
    FAllegro = new QPushButton(QStringLiteral("allegro"), this);
    FAllegro->setObjectName(QStringLiteral("AllegroButton"));
    FShop = new QPushButton(QStringLiteral("do sklepu"), this);
    FShop->setObjectName(QStringLiteral("ShopButton"));
    FAllegro->setGeometry(width() - 120, 100, 104, 30);
    FShop->setGeometry(width() - 120, 136, 104, 30);
    QObject::connect(FAllegro, &QPushButton::clicked, this, [this] { Link(lkAuction); });
    QObject::connect(FShop, &QPushButton::clicked, this, [this] { Link(lkShop); });
    int i = 0;
    for (QPushButton* b : {FAllegro, FShop}) {
        b->setAutoDefault(false);
        FButtonEffects[i] = new QGraphicsOpacityEffect(b);
        b->setGraphicsEffect(FButtonEffects[i++]);
        b->installEventFilter(this);
    }
    // Needs both entries of FButtonEffects, so it comes after the loop that fills them.
    SetButtonsHot(false);

    FTextAnimation = new TAnimatedFloat(this);
    FTextAnimation->Time = 300;
    FTextAnimation->AnimatedFloatEvent = [this](QObject*, double, double, double Value) {
        SetTextOpacity(Value);
    };
    SetTextOpacity(cRestOpacity);
}

double TAlbumQup_Form::ButtonsOpacity() const {
    // Both buttons are set to the same opacity, so the first speaks for the two.
    return FButtonEffects[0]->opacity();
}
double TAlbumQup_Form::TextOpacity() const {
    return FTextEffect->opacity();
}
double TAlbumQup_Form::ViewerOpacity() const {
    return FViewerEffect->opacity();
}

// The picture fades three times as fast as the text gains: at rest it is fully opaque, with the
// text 0.1 above rest it is at 0.7, and from a third above rest it is gone. The clamp keeps the
// value within 0 and 1.
void TAlbumQup_Form::SetTextOpacity(double Value) {
    FTextEffect->setOpacity(Value);
    FViewerEffect->setOpacity(std::clamp(1 - 3 * (Value - cRestOpacity), 0.0, 1.0));
}

void TAlbumQup_Form::SetButtonsHot(bool Hot) {
    for (QGraphicsOpacityEffect* e : FButtonEffects)
        e->setOpacity(Hot ? 1 : cRestOpacity);
}

void TAlbumQup_Form::AnimateText(bool Hot) {
    // Starting from the opacity reached so far avoids a jump when the pointer leaves halfway
    // through a fade.
    FTextAnimation->Stop();
    FTextAnimation->StartValue = TextOpacity();
    FTextAnimation->StopValue = Hot ? 1 : cRestOpacity;
    FTextAnimation->Start();
}

void TAlbumQup_Form::Link(int Kind) {
    // Without a handler a click does nothing.
    if (OnLink) OnLink(this, Kind);
}

bool TAlbumQup_Form::eventFilter(QObject* Watched, QEvent* Event) {
    // The filter reacts and then passes the event on to the base, whose answer decides whether the
    // widget still gets it.
    const QEvent::Type t = Event->type();
    if (Watched == FAllegro || Watched == FShop) {
        if (t == QEvent::Enter)
            SetButtonsHot(true);
        else if (t == QEvent::Leave)
            SetButtonsHot(false);
    } else if (Watched == FText) {
        if (t == QEvent::Enter)
            AnimateText(true);
        else if (t == QEvent::Leave)
            AnimateText(false);
        else if (t == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
            Link(lkAlbum);
    }
    return TFormInternal::eventFilter(Watched, Event);
}

void TAlbumQup_Form::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}
