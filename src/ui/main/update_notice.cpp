/*
 * Announces a newer program version in a main window's callout and gives the update module the
 * windows and message boxes it asks for. BindEvents routes the module's signals to one window. A
 * new version fills and shows the callout, progress reports then swap its rows from the buttons to
 * a progress bar and at the end to the install button, and an error or abort brings the buttons
 * back. The module is looked up again through the global core on each use and may be missing, so
 * handlers test it first.
 */
#include "ui/main/update_notice.h"

#include "app/core.h"
#include "app/process_message_receiver.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "services/ver_list.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace update_notice_cpp {
// Null without a core, so callers test the result before they read a setting.
TSettingsModule* Settings() {
    return Core ? Core->SettingsModule() : nullptr;
}
// Missing settings count as automatic downloading being off, which makes NewVersion announce a
// version at once.
bool AutoDownload() {
    return Settings() && Settings()->GetAutoDownloadNewVersion();
}

// Each line of the callout is its own widget, so one setVisible call shows or hides the whole
// line. Callers fill it through layout(), which is always a horizontal box here.
QWidget* Row(QWidget* Parent, const char* Name) {
    auto* w = new QWidget(Parent);
    w->setObjectName(QLatin1String(Name));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    return w;
}
} // namespace update_notice_cpp

using namespace update_notice_cpp;

// The pointer is borrowed from the core's smart pointer and must not be deleted. The static cast
// relies on the module registered under cmUpdate being a TUpdateModule.
TUpdateModule* TMainFormUpdateNotice::Module() {
    return Core ? static_cast<TUpdateModule*>(Core->Module(TCoreModuleKind::cmUpdate).get()) : nullptr;
}

// Builds all rows of the callout once; the handlers later only switch their visibility and texts.
// The object is a child of Window, so Qt deletes it together with the window.
TMainFormUpdateNotice::TMainFormUpdateNotice(QWidget* Window, QWidget* Panel, QWidget* UpdateButton)
    : QObject(Window), FWindow(Window), FPanel(Panel), FUpdateButton(UpdateButton) {
    // The button takes ownership of the effect. Fading by opacity keeps the button's place in the
    // toolbar layout while it is still transparent.
    FButtonOpacity = new QGraphicsOpacityEffect(FUpdateButton);
    FButtonOpacity->setOpacity(1);
    FUpdateButton->setGraphicsEffect(FButtonOpacity);
    // The glow: a blue frame behind the button whose opacity pulses while a download runs.
    FGlowFrame = new QFrame(FUpdateButton->parentWidget());
    FGlowFrame->setObjectName(QStringLiteral("UpdateButtonGlowEffect"));
    FGlowFrame->setStyleSheet(QStringLiteral("background: rgba(53, 132, 228, 160); border-radius: 4px;"));
    // The frame reaches 3 pixels beyond the button on each side, so clicks on that margin must
    // pass through to what lies below.
    FGlowFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    FGlowOpacity = new QGraphicsOpacityEffect(FGlowFrame);
    FGlowOpacity->setOpacity(0);
    FGlowFrame->setGraphicsEffect(FGlowOpacity);
    FGlowFrame->lower();

    // The parent is the window and not the panel, so the callout can hang below the toolbar
    // without being clipped by it. PlaceCallout therefore works in window coordinates.
    FCallout = new QFrame(Window);
    FCallout->setObjectName(QStringLiteral("UpdateCalloutRectangle"));
    FCallout->setFrameShape(QFrame::StyledPanel);
    FCallout->setAutoFillBackground(true);
    FCallout->setVisible(false);
    FCalloutOpacity = new QGraphicsOpacityEffect(FCallout);
    FCalloutOpacity->setOpacity(1);
    FCallout->setGraphicsEffect(FCalloutOpacity);
    auto* col = new QVBoxLayout(FCallout);
    col->setContentsMargins(8, 6, 8, 6);
    QWidget* line = Row(FCallout, "UpdateVersionLine");
    FLabel2 = new QLabel(QStringLiteral("Program jest dostępny w nowszej wersji:  "), line);
    FLabel2->setObjectName(QStringLiteral("Label2"));
    FVersionLabel = new QLabel(line);
    FVersionLabel->setObjectName(QStringLiteral("lVersionLabel"));
    QFont bold = FVersionLabel->font();
    bold.setBold(true);
    FVersionLabel->setFont(bold);
    FCloseButton = new QPushButton(QStringLiteral("×"), line);
    FCloseButton->setObjectName(QStringLiteral("rButtonCloseUpdateCalloutPanel"));
    FCloseButton->setFixedSize(20, 20);
    FCloseButton->setFlat(true);
    line->layout()->addWidget(FLabel2);
    line->layout()->addWidget(FVersionLabel);
    static_cast<QHBoxLayout*>(line->layout())->addStretch(1);
    line->layout()->addWidget(FCloseButton);
    col->addWidget(line);

    FButtons = Row(FCallout, "UpdateCalloutPanelButtonsLayout");
    FDownloadButton = new QPushButton(QStringLiteral("Pobierz nowszą wersję"), FButtons);
    FDownloadButton->setObjectName(QStringLiteral("rRectangleUpdateCalloutPanelButton"));
    FDetailsButton = new QPushButton(QStringLiteral("Szczegóły"), FButtons);
    FDetailsButton->setObjectName(QStringLiteral("rRectangleDescriptionUpdateCalloutPanelButton"));
    FButtons->layout()->addWidget(FDownloadButton);
    FButtons->layout()->addWidget(FDetailsButton);
    col->addWidget(FButtons);

    FConnectingLayout = Row(FCallout, "Layout5");
    FConnectingLayout->layout()->addWidget(new QLabel(QStringLiteral("Trwa łączenie..."), FConnectingLayout));
    FConnectingLayout->setVisible(false);
    col->addWidget(FConnectingLayout);

    FLabel13Layout = Row(FCallout, "Layout4");
    FLabel13 =
        new QLabel(QStringLiteral("Nowsza wersja programu jest gotowa do uruchomienia"), FLabel13Layout);
    FLabel13->setObjectName(QStringLiteral("Label13"));
    FLabel13Layout->layout()->addWidget(FLabel13);
    FLabel13Layout->setVisible(false);
    col->addWidget(FLabel13Layout);

    FProgressLayout = Row(FCallout, "UpdateProgressLayout");
    FProgressBar = new QProgressBar(FProgressLayout);
    FProgressBar->setObjectName(QStringLiteral("UpdateProgressBar"));
    FProgressBar->setTextVisible(false);
    // The fixed width also sets the scale of the bar: DownloadProgress uses it as the maximum, so
    // one step is one pixel.
    FProgressBar->setFixedWidth(220);
    FProgressLabel = new QLabel(FProgressLayout);
    FProgressLabel->setObjectName(QStringLiteral("UpdateProgressBarLabel"));
    FAbortButton = new QPushButton(QStringLiteral("×"), FProgressLayout);
    FAbortButton->setObjectName(QStringLiteral("UpdateProgressBarAbortButton"));
    FAbortButton->setToolTip(QStringLiteral("Przerwij pobieranie"));
    FAbortButton->setFixedSize(20, 20);
    // Stays hidden until a progress report shows that a download is really running.
    FAbortButton->setVisible(false);
    FProgressLayout->layout()->addWidget(FProgressBar);
    FProgressLayout->layout()->addWidget(FProgressLabel);
    FProgressLayout->layout()->addWidget(FAbortButton);
    FProgressLayout->setVisible(false);
    col->addWidget(FProgressLayout);

    FInstallLayout = Row(FCallout, "Layout3");
    FInstallButton = new QPushButton(QStringLiteral("Uruchom"), FInstallLayout);
    FInstallButton->setObjectName(QStringLiteral("rUpdateInstallButton"));
    FInstallLayout->layout()->addWidget(FInstallButton);
    FInstallLayout->setVisible(false);
    col->addWidget(FInstallLayout);

    QObject::connect(FCloseButton, &QPushButton::clicked, this, [this] { HideCallout(); });
    QObject::connect(FDownloadButton, &QPushButton::clicked, this, [this] { Download(); });
    QObject::connect(FDetailsButton, &QPushButton::clicked, this, [this] { ShowChangeList(); });
    QObject::connect(FAbortButton, &QPushButton::clicked, this, [this] { Abort(); });
    QObject::connect(FInstallButton, &QPushButton::clicked, this, [this] { Install(); });
}

// Qt may run this while the window itself is being destroyed, so only the module's connections are
// touched and no widget is.
TMainFormUpdateNotice::~TMainFormUpdateNotice() {
    UnbindEvents();
}

// Starts the version check only when every gate below passes. A window that fails one is left
// unbound and shows no notice from here.
void TMainFormUpdateNotice::StartupCheck() {
    TUpdateModule* m = Module();
    TSettingsModule* s = Settings();
    // With a second main window open the count is 2 and the check is skipped, so it is not
    // repeated for each further window.
    if (!m || !s || !Core || Core->MainFormList().size() != 1) return;
    if (auto* base = dynamic_cast<TMainFormBase*>(FWindow);
        base && Core->RycoProcessMessageReceiver() &&
        Core->RycoProcessMessageReceiver()->GetHandlerByWindowsHandle(base->WindowsHandle()))
        return;
    if (!s->GetCheckNewVersionOnStartup()) return;
    const bool viaBrowser = s->GetDownloadNewVersionViaBrowser();
    // Downloading through the browser wins over automatic downloading: with both settings on, only
    // the check runs and nothing is fetched here.
    if (!s->GetAutoDownloadNewVersion() || viaBrowser) {
        // Binding comes before the request, so that an answer raised during the call already finds
        // its receiver.
        BindEvents();
        m->CheckNewVersion();
    } else {
        BindEvents();
        m->CheckAndDownloadNewVersion();
    }
}

// Takes the three signals over from whichever window had them. That window's FBound stays true,
// but its UnbindEvents drops only connections to itself and so cannot disturb the new binding.
void TMainFormUpdateNotice::BindEvents() {
    TUpdateModule* m = Module();
    // A hidden window leaves the present connections as they are, since it could not show the
    // notice.
    if (!m || !FWindow->isVisible()) return;
    // The window that binds last receives the events.
    QObject::disconnect(m, &TUpdateModule::OnNewVersion, nullptr, nullptr);
    QObject::disconnect(m, &TUpdateModule::OnDownloadProgress, nullptr, nullptr);
    QObject::disconnect(m, &TUpdateModule::OnDownloadException, nullptr, nullptr);
    QObject::connect(m, &TUpdateModule::OnNewVersion, this,
                     [this](TUpdateModule*, TListVersions* L) { NewVersion(L); });
    QObject::connect(m, &TUpdateModule::OnDownloadProgress, this,
                     [this](QObject*, qint64 Received, qint64 Total) { DownloadProgress(Received, Total); });
    QObject::connect(m, &TUpdateModule::OnDownloadException, this,
                     [this](QObject*, const QString& Text) { DownloadError(Text); });
    FBound = true;
}

// Only connections that end in this object are dropped; those of another window stay.
void TMainFormUpdateNotice::UnbindEvents() {
    if (TUpdateModule* m = Module(); m && FBound) QObject::disconnect(m, nullptr, this, nullptr);
    FBound = false;
}

// The parent of the label is the whole first row, so the version number and the close button
// appear and vanish with it.
void TMainFormUpdateNotice::ShowVersionLine(bool Value) {
    FLabel2->parentWidget()->setVisible(Value);
}

// With automatic downloading the announcement is held back: DownloadProgress shows the panel once
// the file is complete.
void TMainFormUpdateNotice::NewVersion(TListVersions* List) {
    if (AutoDownload()) return;
    FPanel->setVisible(true);
    FUpdateButton->setVisible(true);
    // The button is visible but transparent from here; the fade started by ShowCallout brings it
    // in together with the callout.
    FButtonOpacity->setOpacity(0);
    if (OnShowMenuItems) OnShowMenuItems(true);
    // The first entry of the list supplies the number shown. A null or empty list leaves only the
    // trailing spaces.
    FVersionLabel->setText((List && List->Count() > 0 ? List->item(0).wersja : QString()) +
                           QStringLiteral("  "));
    PlaceCallout();
    ShowCallout();
}

// Centres the callout under the button and keeps it off the left window edge. A callout 300 wide
// under a button 30 wide at x = 500 goes to 500 - 135 = 365; at x = 50 the result is -85 and
// becomes 0. It has to run again whenever rows or texts change the size.
void TMainFormUpdateNotice::PlaceCallout() {
    FCallout->adjustSize();
    const int width =
        FLabel2->sizeHint().width() + FVersionLabel->sizeHint().width() + 16 + 7 + FCloseButton->width();
    FCallout->resize(std::max(width, FCallout->sizeHint().width()), FCallout->sizeHint().height());
    const QPoint at = FUpdateButton->mapTo(FWindow, QPoint(0, 0));
    FCallout->move(std::max(0, at.x() - (FCallout->width() - FUpdateButton->width()) / 2),
                   at.y() + FUpdateButton->height());
}

// Can be called repeatedly: a fully shown callout is only placed and raised again, otherwise the
// fade starts from zero.
void TMainFormUpdateNotice::ShowCallout() {
    PlaceCallout();
    FCallout->raise();
    if (FCallout->isVisible() && FCalloutOpacity->opacity() >= 1) return;
    // Deleting the former animation also removes its handlers, so an interrupted fade cannot write
    // opacities into the new one. On the first call the pointer is null and nothing happens.
    delete FShowAnimation;
    FCalloutOpacity->setOpacity(0);
    FCallout->show();
    FShowAnimation = new QPropertyAnimation(FCalloutOpacity, "opacity", this);
    FShowAnimation->setDuration(300);
    FShowAnimation->setStartValue(0.0);
    FShowAnimation->setEndValue(1.0);
    // The button appears with the callout.
    QObject::connect(FShowAnimation, &QPropertyAnimation::valueChanged, this, [this](const QVariant& V) {
        // A button that is already opaque is left alone, so reopening the callout does not make it
        // blink.
        if (FButtonOpacity->opacity() < 1) FButtonOpacity->setOpacity(V.toDouble());
    });
    QObject::connect(FShowAnimation, &QPropertyAnimation::finished, this,
                     [this] { FButtonOpacity->setOpacity(1); });
    FShowAnimation->start();
}

// Hides only the callout. A running download and its glow go on, and the button stays for
// reopening.
void TMainFormUpdateNotice::HideCallout() {
    if (FShowAnimation) {
        FShowAnimation->stop();
        delete FShowAnimation;
        // ShowCallout deletes this pointer again, so it must not keep the old address.
        FShowAnimation = nullptr;
    }
    FCallout->hide();
}

void TMainFormUpdateNotice::ToggleCallout() {
    if (FCallout->isVisible())
        HideCallout();
    else
        ShowCallout();
}

// The animation pointer doubles as the running flag: StartGlow sets it and StopGlow clears it.
bool TMainFormUpdateNotice::GlowRunning() const {
    return FGlowAnimation != nullptr;
}

double TMainFormUpdateNotice::ButtonOpacity() const {
    return FButtonOpacity->opacity();
}

double TMainFormUpdateNotice::GlowOpacity() const {
    return FGlowOpacity->opacity();
}

// Runs on every progress report, so the test below keeps a single animation going instead of
// restarting the pulse.
void TMainFormUpdateNotice::StartGlow() {
    if (FGlowAnimation) return;
    // Both widgets have the same parent, so the geometry can be taken over directly. A 24 x 24
    // button at (10, 4) gets a 30 x 30 frame at (7, 1).
    FGlowFrame->setGeometry(FUpdateButton->geometry().adjusted(-3, -3, 3, 3));
    FGlowFrame->show();
    FGlowFrame->stackUnder(FUpdateButton);
    FGlowAnimation = new QVariantAnimation(this);
    FGlowAnimation->setDuration(1000);
    FGlowAnimation->setStartValue(0.0);
    FGlowAnimation->setEndValue(1.0);
    QObject::connect(FGlowAnimation, &QVariantAnimation::valueChanged, this,
                     [this](const QVariant& V) { FGlowOpacity->setOpacity(V.toDouble()); });
    // Reverses the pulse at each end: after 0 to 1 the end value is 1, so the next run goes to 0;
    // after that run it is 0, so the next goes back to 1. This repeats until StopGlow.
    QObject::connect(FGlowAnimation, &QVariantAnimation::finished, this, [this] {
        const double to = FGlowAnimation->endValue().toDouble() != 0 ? 0.0 : 1.0;
        FGlowAnimation->setStartValue(FGlowAnimation->currentValue());
        FGlowAnimation->setEndValue(to);
        FGlowAnimation->start();
    });
    FGlowAnimation->start();
}

// Deleting the animation removes the finished handler that would otherwise keep restarting it.
// Without a running glow the call does nothing.
void TMainFormUpdateNotice::StopGlow() {
    if (!FGlowAnimation) return;
    FGlowAnimation->stop();
    delete FGlowAnimation;
    FGlowAnimation = nullptr;
    FGlowOpacity->setOpacity(0);
    FGlowFrame->hide();
}

// Shows the connecting row until the first accepted progress report hides it. A version that is
// already downloaded is not requested again.
void TMainFormUpdateNotice::Download() {
    TUpdateModule* m = Module();
    StopGlow();
    const bool downloaded = m && m->IsNewVersionDownloaded();
    if (!downloaded) FConnectingLayout->setVisible(true);
    FButtons->setVisible(false);
    if (!FCallout->isVisible()) ShowCallout();
    if (m && !downloaded) m->DownloadNewVerson();
}

// Drives the rows for a running and for a finished download. Reports whose total is 1000 or less
// are ignored, which also keeps zero out of the divisions below.
void TMainFormUpdateNotice::DownloadProgress(qint64 Received, qint64 Total) {
    if (Total <= 1000) return;
    FButtons->setVisible(false);
    ShowVersionLine(false);
    FLabel13->setText(QStringLiteral("Pobieranie najnowszej wersji programu"));
    FLabel13Layout->setVisible(true);
    StartGlow();
    FConnectingLayout->setVisible(false);
    FProgressLayout->setVisible(true);
    FProgressBar->setMaximum(FProgressBar->width());
    // The last report switches from progress to install: the glow stops, the progress row goes and
    // the install button appears.
    if (Received >= Total) {
        FProgressBar->setValue(FProgressBar->maximum());
        FProgressLabel->setText(QStringLiteral("Pobieranie zakończone"));
        FProgressLayout->setVisible(false);
        FAbortButton->setVisible(false);
        StopGlow();
        FInstallLayout->setVisible(true);
        FLabel13->setText(QStringLiteral("Nowsza wersja programu jest gotowa do uruchomienia"));
        // NewVersion returned early in this mode, so the panel, button and menu items are shown
        // here for the first time.
        if (AutoDownload()) {
            FPanel->setVisible(true);
            FUpdateButton->setVisible(true);
            if (OnShowMenuItems) OnShowMenuItems(true);
        }
        if (!FCallout->isVisible())
            ShowCallout();
        else
            PlaceCallout();
        return;
    }
    // With 3000 of 8000 received and a maximum of 220 the bar gets 82.5, cut to 82, while the
    // label rounds 37.5 to 38%.
    FProgressBar->setValue(int(double(FProgressBar->maximum()) * double(Received) / double(Total)));
    FProgressLabel->setText(QStringLiteral("Pobieranie ") +
                            QString::number(std::lround(100.0 * double(Received) / double(Total))) + u'%');
    FAbortButton->setVisible(true);
    // Placed but not shown: a callout closed by the user stays closed until the download
    // completes.
    PlaceCallout();
}

// Shows the error text and puts the rows back as they were at the announcement, so that the
// download can be started again.
void TMainFormUpdateNotice::DownloadError(const QString& Text) {
    StopGlow();
    TMessageBoxForm::Show(
        FWindow, ApplicationTitle(),
        QStringLiteral("Wystąpił błąd z pobieraniem nowszej wersji programu.\r\n\r\n") + Text,
        KitIcons().Error, {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
    ShowVersionLine(true);
    FButtons->setVisible(true);
    FLabel13Layout->setVisible(false);
    FProgressLayout->setVisible(false);
    FConnectingLayout->setVisible(false);
}

// Resets the rows as after an error, but without a box. The connecting row needs no reset, because
// the abort button becomes visible only after that row was hidden.
void TMainFormUpdateNotice::Abort() {
    if (TUpdateModule* m = Module()) m->AbortDownloadNewVersion();
    StopGlow();
    FProgressLayout->setVisible(false);
    FLabel13Layout->setVisible(false);
    FButtons->setVisible(true);
    ShowVersionLine(true);
}

void TMainFormUpdateNotice::Install() {
    if (TUpdateModule* m = Module()) m->InstallNewVersion();
}

// Makes one paragraph per version, in list order, with number, date field and description. An
// empty list gives an empty string and not an empty page, which is what ShowChangeList tests.
QString TMainFormUpdateNotice::ChangeListHtml(const TListVersions& List) {
    QStringList entries;
    for (int i = 0; i < List.Count(); ++i) {
        const TRecordVersion v = List.item(i);
        entries << QStringLiteral("<P><B>") + v.wersja + QStringLiteral("</B> <I>") + v.data +
                       QStringLiteral("</I><br>") + v.opis + QStringLiteral("<br></P>");
    }
    if (entries.isEmpty()) return {};
    return QStringLiteral("<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
                          "charset=windows-1250\"></head>") +
           entries.join(QStringLiteral("<br>")) + QStringLiteral("</html>");
}

// Opens nothing when the module knows no newer version or the list is empty. The glow ends in
// either case.
void TMainFormUpdateNotice::ShowChangeList() {
    StopGlow();
    TUpdateModule* m = Module();
    if (!m || !m->IsNewVersion()) return;
    const QString html = ChangeListHtml(m->ListVersions());
    if (!html.isEmpty()) ShowHTMLTextInBrowserForm(FWindow, QStringLiteral("Lista zmian"), html);
}

// ----- host -----

bool TMainFormUpdateHost::HasMainForm() {
    return Core && !Core->MainFormList().empty();
}

// Without a core the answer is a refusal; with a core but no windows it is consent.
bool TMainFormUpdateHost::MainFormCloseQuery() {
    if (!Core) return false;
    // Every window is asked; one that refuses keeps the program running.
    const std::vector<TMainFormBase*> windows = Core->MainFormList();
    // The loop runs over a copy, so a window leaving the core's list while it closes does not
    // disturb it. Windows closed before one refuses stay closed.
    for (TMainFormBase* w : windows)
        if (auto* widget = dynamic_cast<QWidget*>(w); widget && !widget->close()) return false;
    return true;
}

// Closes all top-level windows of the application, not only the main forms.
void TMainFormUpdateHost::CloseMainForm() {
    QApplication::closeAllWindows();
}

// The box has no owner when there is no current main form. Every image other than Error gets the
// warning icon, and an empty button text becomes "Zamknij".
void TMainFormUpdateHost::ShowMessage(const QString& Title, const QString& Text, const QString& Button,
                                      TMessageImage Image) {
    QWidget* owner = Core ? dynamic_cast<QWidget*>(Core->CurrentMainForm()) : nullptr;
    TMessageBoxForm::Show(owner, Title, Text,
                          Image == TMessageImage::Error ? KitIcons().Error : KitIcons().Warning,
                          {TMessageBoxButton::Create(Button.isEmpty() ? QStringLiteral("Zamknij") : Button,
                                                     false, true, true)});
}

// The started process is detached and goes on running after this program ends. The result tells
// only whether it could be started.
bool TMainFormUpdateHost::StartProgram(const QString& File, const QStringList& Args) {
    return QProcess::startDetached(File, Args);
}

bool TMainFormUpdateHost::OpenUrl(const QString& HttpsUrl) {
    return ShellOpen(HttpsUrl);
}
