/*
 * Builds and runs a two-page welcome window: pictures first, then the licence text with the choice
 * of shortcut places. ShowAgreement swaps the pages, NextClick writes the shortcuts and ends the
 * window with 1, and ShowFormModal turns every other ending into 0. The constructor builds both
 * pages once and hides what the mode does not need. For its lifetime the window holds a
 * program-wide switch that sends links to the shell, so constructor and destructor must stay
 * paired.
 */
#include "ui/main/start_form.h"

#include "app/utils/utils.h"
#include "calc/framework/resources.h"
#include "platform/desktop_entries.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_web_service.h"
#include "ui/main/program_links.h"
#include "ui/main/splash_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

namespace start_form_cpp {

// A label that reacts to a click (the mail area).
class TClickArea : public QLabel {
public:
    TClickArea(const QString& Text, QWidget* Parent, std::function<void()> Click)
        : QLabel(Text, Parent), FClick(std::move(Click)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override {
        QLabel::mouseReleaseEvent(Event);
        if (Event->button() == Qt::LeftButton && FClick) FClick();
    }

private:
    std::function<void()> FClick;
};

// Shows the checked state as an icon: the Checked picture when the button is down, none when it is
// up or there is no picture. It runs from the toggled signal, so setChecked updates the icon too.
void SetChoiceLook(QPushButton* B) {
    const QImage* check = KitIcons().Checked;
    B->setIcon(B->isChecked() && check ? QIcon(QPixmap::fromImage(*check)) : QIcon());
}
} // namespace start_form_cpp

using namespace start_form_cpp;

QString TStartForm::AgreementHtml() {
    const QString name = QStringLiteral("Lic_htm");
    return ResourceExists(name) ? LoadResourceText(name) : QString();
}

// FSavedLinkSwitch has to take the old value in the initialiser list, because the body sets the
// switch to true further down.
TStartForm::TStartForm(QObject* AOwner, bool AgreementOnly, bool Starting)
    : TFormInternal(AOwner), FIsStarting(Starting), FSavedLinkSwitch(MainWindowsWBLinksToShell()) {
    setObjectName(QStringLiteral("StartForm"));
    setWindowTitle(QStringLiteral("Dzień dobry!"));
    setMinimumSize(690, 526);
    resize(720, 560);
    auto* col = new QVBoxLayout(this);

    // Welcome panel: the pictures, the support mail, the scroll-down area and "dalej".
    FWelcomePanel = new QWidget(this);
    FWelcomePanel->setObjectName(QStringLiteral("WelcomePanel"));
    auto* wcol = new QVBoxLayout(FWelcomePanel);
    wcol->setContentsMargins(0, 0, 0, 0);
    FPictures = new QScrollArea(FWelcomePanel);
    FPictures->setObjectName(QStringLiteral("WelcomePictures"));
    auto* pictures = new QWidget;
    auto* pcol = new QVBoxLayout(pictures);
    for (const char* name : {":/periphery/welcome.svg", ":/periphery/welcome-steps.svg"}) {
        auto* p = new QLabel(pictures);
        p->setPixmap(OwnPicture(QString::fromLatin1(name)));
        pcol->addWidget(p);
    }
    // With resizing off the content gets its size when it is handed over, so the labels must be in
    // the layout by now. Pictures taller than the area then bring up the scroll bar instead of
    // being squeezed.
    FPictures->setWidget(pictures);
    FPictures->setWidgetResizable(false);
    wcol->addWidget(FPictures, 1);
    auto* wbar = new QHBoxLayout;
    FMail = new TClickArea(QStringLiteral("Napisz do nas"), FWelcomePanel, [] {
        const QString mail = SupportMailAddress();
        if (!mail.isEmpty()) ShellOpen(mail);
    });
    FMail->setObjectName(QStringLiteral("WelcomeMail"));
    FMail->setVisible(!SupportMailAddress().isEmpty());
    wbar->addWidget(FMail);
    auto* down = new TClickArea(QStringLiteral("▼ więcej"), FWelcomePanel, [this] { ScrollDown(); });
    down->setObjectName(QStringLiteral("WelcomeScrollDown"));
    wbar->addWidget(down);
    wbar->addStretch(1);
    FWelcomeNext = new QPushButton(QStringLiteral("dalej"), FWelcomePanel);
    FWelcomeNext->setObjectName(QStringLiteral("WelcomeNext"));
    QObject::connect(FWelcomeNext, &QPushButton::clicked, this, [this] { ShowAgreement(); });
    wbar->addWidget(FWelcomeNext);
    wcol->addLayout(wbar);
    col->addWidget(FWelcomePanel, 1);

    // Agreement page.
    FAgreementPage = new QWidget(this);
    FAgreementPage->setObjectName(QStringLiteral("AgreementPage"));
    auto* acol = new QVBoxLayout(FAgreementPage);
    acol->setContentsMargins(0, 0, 0, 0);
    acol->addWidget(
        new QLabel(QStringLiteral("Proszę o zapoznanie się z warunkami licencji:"), FAgreementPage));
    FBrowser = new TProgramWebBrowser(FAgreementPage);
    FBrowser->setObjectName(QStringLiteral("AgreementBrowser"));
    // The browser must not follow links itself, or a click could replace the agreement with
    // another page; anchorClicked still fires and AgreementLinkClicked decides.
    FBrowser->setOpenLinks(false);
    FBrowser->setHtml(AgreementHtml());
    QObject::connect(FBrowser, &QTextBrowser::anchorClicked, this,
                     [this](const QUrl& U) { AgreementLinkClicked(U); });
    acol->addWidget(FBrowser, 1);
    FChoiceRow = new QWidget(FAgreementPage);
    FChoiceRow->setObjectName(QStringLiteral("ChoiceRow"));
    auto* crow = new QVBoxLayout(FChoiceRow);
    crow->setContentsMargins(0, 0, 0, 0);
    crow->addWidget(new QLabel(
        QStringLiteral("Jeśli zgadzasz się, wybierz miejsce dla ikony programu i naciśnij \"dalej\":"),
        FChoiceRow));
    auto* buttons = new QHBoxLayout;
    // This lambda borrows the constructor's locals by reference and is used only inside it; the
    // connected one outlives the constructor, so it copies this and b.
    const auto toggle = [&](const char* Name, const QString& Caption) {
        auto* b = new QPushButton(Caption, FChoiceRow);
        b->setObjectName(QLatin1String(Name));
        b->setCheckable(true);
        QObject::connect(b, &QPushButton::toggled, b, [this, b](bool On) {
            SetChoiceLook(b);
            // A place chosen answers the reminder.
            if (On && FReminder) FReminder->setVisible(false);
        });
        buttons->addWidget(b);
        return b;
    };
    FDesktopButton = toggle("DesktopButton", QStringLiteral("na pulpicie:"));
    FMenuButton = toggle("MenuButton", QStringLiteral("w menu:"));
    buttons->addStretch(1);
    FNextButton = new QPushButton(QStringLiteral("dalej"), FChoiceRow);
    FNextButton->setObjectName(QStringLiteral("AgreementNext"));
    QObject::connect(FNextButton, &QPushButton::clicked, this, [this] { NextClick(); });
    buttons->addWidget(FNextButton);
    crow->addLayout(buttons);
    FReminder = new QLabel(
        QStringLiteral("Proszę zaznaczyć utworzenie ikony programu na pulpicie lub menu start w celu "
                       "późniejszego uruchamiania programu."),
        FChoiceRow);
    FReminder->setObjectName(QStringLiteral("Reminder"));
    FReminder->setWordWrap(true);
    FReminder->setStyleSheet(QStringLiteral("color: #c01c28;"));
    FReminder->setVisible(false);
    crow->addWidget(FReminder);
    acol->addWidget(FChoiceRow);
    col->addWidget(FAgreementPage, 1);

    // Opened from the program, the window is left without any choice: the agreement was given before.
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    FCloseButton = new QPushButton(QStringLiteral("Zamknij"), this);
    FCloseButton->setObjectName(QStringLiteral("CloseButton"));
    FCloseButton->setAutoDefault(false);
    QObject::connect(FCloseButton, &QPushButton::clicked, this, [this] { done(0); });
    closeRow->addWidget(FCloseButton);
    col->addLayout(closeRow);
    FCloseButton->setVisible(!Starting);
    // At the first start leaving means ending the program: only the window's own close does that.
    SetEscapeCloses(!Starting);

    bool onDesktop = false, inMenu = false;
    platform::ShortcutsExist(cShortcutName, onDesktop, inMenu);
    // The buttons start from what is on the system: with an entry on the desktop but none in the
    // menu, only DesktopButton goes down. Checking a button runs its toggled handler, so this must
    // stay after the connections above.
    FDesktopButton->setChecked(onDesktop);
    FMenuButton->setChecked(inMenu);
    FAgreementPage->setVisible(false);
    MainWindowsWBLinksToShell() = true;
    if (AgreementOnly) {
        FWelcomePanel->setVisible(false);
        FAgreementPage->setVisible(true);
        FChoiceRow->setVisible(false);
    }
}

TStartForm::~TStartForm() {
    // Puts back the value found, not plain false: had the switch been true before, it stays true.
    MainWindowsWBLinksToShell() = FSavedLinkSwitch;
}

int TStartForm::ShowFormModal(QObject* AOwner, bool AgreementOnly, bool Starting) {
    TStartForm form(AOwner, AgreementOnly, Starting);
    // NextClick ends the window with 1 and Zamknij with 0; whatever other code comes back is
    // folded to 0 as well.
    return form.exec() == 1 ? 1 : 0;
}

void TStartForm::ShowAgreement() {
    FWelcomePanel->setVisible(false);
    FAgreementPage->setVisible(true);
    FNextButton->setFocus();
}

void TStartForm::ScrollDown() {
    // Past the last picture in small steps that grow, the window kept alive between them.
    QScrollBar* bar = FPictures->verticalScrollBar();
    int step = 2;
    // The maximum is read anew in each pass because the events handled below may change the
    // layout. With a maximum of 15 the bar goes from 0 to 2, 6, 12 and 15: steps of 2, 4 and 6,
    // then one of 8 cut short.
    while (bar->value() < bar->maximum()) {
        bar->setValue(std::min(bar->maximum(), bar->value() + step));
        step = std::min(step + 2, 60);
        QApplication::processEvents();
        // The handled events may have closed the window; returning here lets exec finish instead
        // of scrolling a hidden window.
        if (!isVisible()) return;
        QThread::msleep(5);
    }
}

void TStartForm::NextClick() {
    const bool desktop = FDesktopButton->isChecked(), menu = FMenuButton->isChecked();
    // With no place chosen the window stays open, so the calls below run with at least one flag
    // true.
    if (!desktop && !menu) {
        FReminder->setVisible(true);
        return;
    }
    // The negated flags name the places left unticked. Desktop ticked and menu not gives false,
    // true here and true, false in CreateShortcuts, so an entry from an earlier choice goes when
    // its button is up.
    platform::DeleteShortcuts(cShortcutName, !desktop, !menu, ProgramFilePath());
    platform::CreateShortcuts(ProgramFilePath(), cShortcutName, cShortcutDescription, desktop, menu);
    done(1);
}

void TStartForm::AgreementLinkClicked(const QUrl& Url) {
    // While this window exists the program's service sends every link to the shell.
    if (FBrowser->ServiceTakesNavigation(Url)) return;
    // Of the links the service leaves, only those within the text are followed: "#p5" has no
    // scheme and the fragment p5. With openLinks off the rest do nothing.
    if (Url.scheme().isEmpty() && Url.hasFragment()) FBrowser->scrollToAnchor(Url.fragment());
}
