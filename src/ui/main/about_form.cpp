/*
 * Builds a modal window that names the program and offers links, plus a text panel that unrolls
 * over them. Names and addresses are looked up by key, and a label or link button whose value is
 * empty is hidden. Clicks on the labels and on the panel arrive through eventFilter, which opens a
 * link, shows the panel or hides it. FMemoAnimation is set while an unroll runs and tells
 * resizeEvent to leave the panel's geometry alone.
 */
#include "ui/main/about_form.h"

#include "app/core.h"
#include "app/utils/utils.h"
#include "ui/main/program_links.h"
#include "ui/main/start_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace about_form_cpp {
// A name label that opens its page; hidden while its name is not set.
QLabel* NameLink(QWidget* Parent, const char* Object, const QString& Prefix, const QString& NameSetting) {
    auto* l = new QLabel(Parent);
    l->setObjectName(QLatin1String(Object));
    const QString name = LinkText(NameSetting);
    l->setText(Prefix + name);
    // An explicit hide outlasts the window's own show, so a label without a name stays hidden and
    // takes no room in the column.
    l->setVisible(!name.isEmpty());
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: #1a5fb4;"));
    return l;
}
} // namespace about_form_cpp

using namespace about_form_cpp;

QString TAbaut_Form::PsalmText() {
    return QStringLiteral("Psalm 23\n\n"
                          "Pan jest moim pasterzem, niczego mi nie braknie.\n"
                          "Pozwala mi leżeć na zielonych pastwiskach,\n"
                          "prowadzi mnie nad wody, gdzie mogę odpocząć,\n"
                          "orzeźwia moją duszę.\n"
                          "Wiedzie mnie po właściwych ścieżkach\n"
                          "przez wzgląd na swoje imię.\n"
                          "Chociażbym chodził ciemną doliną,\n"
                          "zła się nie ulęknę, bo Ty jesteś ze mną.");
}

TAbaut_Form::TAbaut_Form(QObject* AOwner) : TFormInternal(AOwner) {
    setObjectName(QStringLiteral("Abaut_Form"));
    setWindowTitle(QStringLiteral("O programie"));
    SetEscapeCloses(true);
    resize(520, 360);
    auto* col = new QVBoxLayout(this);
    auto* name = new QLabel(ApplicationTitle(), this);
    QFont big = name->font();
    big.setPointSize(16);
    big.setBold(true);
    name->setFont(big);
    col->addWidget(name);
    FVersion =
        new QLabel(QStringLiteral("wersja %s").replace(QStringLiteral("%s"), TCore::FileVersion()), this);
    FVersion->setObjectName(QStringLiteral("lVersion"));
    col->addWidget(FVersion);
    FLocation = new QLabel(QStringLiteral("Lokalizacja: ") + ProgramFilePath(), this);
    FLocation->setObjectName(QStringLiteral("lLocation"));
    FLocation->setWordWrap(true);
    col->addWidget(FLocation);
    FPublisher = NameLink(this, "lPublisher", QStringLiteral("Wydawca: "), QStringLiteral("PublisherName"));
    FAuthor = NameLink(this, "lAuthor", QStringLiteral("Autor: "), QStringLiteral("AuthorName"));
    FPartner = NameLink(this, "lPartner", QStringLiteral("Partner: "), QStringLiteral("PartnerName"));
    // QLabel has no signal for a plain click, so the window watches these labels for mouse
    // releases itself.
    for (QLabel* l : {FPublisher, FAuthor, FPartner}) {
        l->installEventFilter(this);
        col->addWidget(l);
    }
    col->addStretch(1);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* Object, const QString& Caption, std::function<void()> Click) {
        auto* b = new QPushButton(Caption, this);
        b->setObjectName(QLatin1String(Object));
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, this, std::move(Click));
        buttons->addWidget(b);
        return b;
    };
    FLicence = button("btnLicence", QStringLiteral("Warunki licencji"),
                      [this] { TStartForm::ShowFormModal(this, true, false); });
    FProgramPage = button("btnProgramPage", QStringLiteral("Strona programu"),
                          [] { OpenLinkAddress(QStringLiteral("ProgramPage")); });
    FProgramPage->setVisible(!LinkAddress(QStringLiteral("ProgramPage")).isEmpty());
    FForum = button("btnForum", QStringLiteral("Forum (pomoc techniczna i merytoryczna)"),
                    [] { OpenLinkAddress(QStringLiteral("Forum")); });
    FForum->setVisible(!LinkAddress(QStringLiteral("Forum")).isEmpty());
    buttons->addStretch(1);
    FOk = button("btnOK", QStringLiteral("OK"), [this] { OkClick(); });
    // With auto-default off on the buttons, Enter goes to OK rather than to whichever button has
    // the focus.
    FOk->setDefault(true);
    col->addLayout(buttons);

    // The panel is kept out of the layout so that it can lie over the other widgets; ShowMemo and
    // resizeEvent set its geometry by hand.
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("PsalmMemo"));
    FMemo->setReadOnly(true);
    FMemo->setPlainText(PsalmText());
    FMemo->setVisible(false);
    // A scroll area receives its mouse events on the viewport, so the filter has to sit there, and
    // eventFilter compares with the viewport too.
    FMemo->viewport()->installEventFilter(this);
}

bool TAbaut_Form::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(Event);
        if (m->button() == Qt::LeftButton) {
            if (Watched == FAuthor)
                AuthorClick(int(m->position().x()));
            else if (Watched == FPublisher)
                OpenLinkAddress(QStringLiteral("Publisher"));
            else if (Watched == FPartner)
                OpenLinkAddress(QStringLiteral("Partner"));
            else if (Watched == FMemo->viewport())
                HideMemo();
        }
    }
    return TFormInternal::eventFilter(Watched, Event);
}

// The label spans the column, so a click can land right of its text. From 236 on the panel opens;
// up to 235 the author's page does.
void TAbaut_Form::AuthorClick(int X) {
    if (X > 235)
        ShowMemo();
    else
        OpenLinkAddress(QStringLiteral("Author"));
}

void TAbaut_Form::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    if (FMemo->isVisible() && !FMemoAnimation) FMemo->setGeometry(rect().adjusted(20, 20, -20, -60));
}

// In a 520 by 360 window the target is 480 by 280 at 20, 20, which leaves the lowest 60 units free
// for the button row. An animation left from an interrupted unroll is deleted before a new one is
// made.
void TAbaut_Form::ShowMemo() {
    // Unrolls from the top edge down over everything.
    const QRect target = rect().adjusted(20, 20, -20, -60);
    FMemo->setGeometry(target.x(), target.y(), target.width(), 0);
    FMemo->show();
    FMemo->raise();
    delete FMemoAnimation;
    FMemoAnimation = new QPropertyAnimation(FMemo, "geometry", this);
    FMemoAnimation->setDuration(300);
    FMemoAnimation->setStartValue(FMemo->geometry());
    FMemoAnimation->setEndValue(target);
    QObject::connect(FMemoAnimation, &QPropertyAnimation::finished, this, [this] {
        // The animation is the sender of this signal, so it is deleted later, not on the spot.
        // Clearing the pointer lets resizeEvent fit the panel again.
        FMemoAnimation->deleteLater();
        FMemoAnimation = nullptr;
    });
    FMemoAnimation->start();
}

void TAbaut_Form::HideMemo() {
    // An animation stopped midway does not emit finished, so the pointer stays set until the next
    // ShowMemo deletes the object.
    if (FMemoAnimation) FMemoAnimation->stop();
    FMemo->hide();
}

void TAbaut_Form::OkClick() {
    // With the panel open, OK closes just the panel; a second press closes the window.
    if (FMemo->isVisible())
        HideMemo();
    else
        accept();
}

void ShowAboutForm(QObject* AOwner) {
    TAbaut_Form form(AOwner);
    form.exec();
}
