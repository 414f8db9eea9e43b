/*
 * Shows HTML pages, help topics and brochures in top-level browser windows built on QTextBrowser,
 * and decides which addresses those windows may follow. The Show routines prepare a local file,
 * create a form, set its start URL and then show it; the first show event creates the browser and
 * loads that URL. Navigation goes through the form's BeforeNavigate, which lets an optional
 * service take the target, sends web addresses outside, and loads local files from allowed
 * folders. A shared count of shown windows decides when the temporary pages and help files are
 * deleted. A separate modal notice about the legal state can appear before a page, depending on
 * the settings, the current day and the caption.
 */
#include "ui/controls/browser_windows.h"

#include "ui/controls/animated_float.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"

#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/controls_host.h"
#include "app/utils/utils.h"
#include "calc/framework/clock.h"
#include "import/year/help_file_module.h"
#include "import/year/html_pages.h"
#include "settlement/formul.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace browser_windows {

// Number of counted windows still alive. A form adds itself on its first show and subtracts itself
// in its destructor; BrowserWindowShown and BrowserWindowClosed change the same number for windows
// counted from outside.
int gShownWindows = 0;
// Settings set through UseSettings, which take precedence over those of the host. The pointer is
// not owned, so the object must live as long as it is set here.
TSettingsModule* gSettings = nullptr;

// The cast is unchecked: it relies on the module registered as cmHelpFile being a THelpFileModule.
// Callers must handle null, which is the result when there is no host.
THelpFileModule* HelpFileModule() {
    return ControlsHost()
               ? static_cast<THelpFileModule*>(ControlsHost()->Module(TCoreModuleKind::cmHelpFile).get())
               : nullptr;
}

// Prefers the module active in the given main window and falls back to the host's highest one, so
// a null Main is accepted. The result can still be null.
TCalcModuleNG* ActiveModule(TMainFormInternal* Main) {
    if (Main && Main->RozliczenieCore() && Main->RozliczenieCore()->ActiveCalcModuleNG())
        return Main->RozliczenieCore()->ActiveCalcModuleNG();
    return ControlsHost() ? ControlsHost()->HighestCalcModule() : nullptr;
}

QString ApplicationName() {
    return ControlsHost() && ControlsHost()->SettingsModule()
               ? ControlsHost()->SettingsModule()->ApplicationName()
               : ApplicationTitle();
}

// Resolves links and ".." and adds a closing slash, so that a prefix test stops at a folder
// boundary: "/tmp/pages/" does not match "/tmp/pages2/a.html". A folder that does not exist gives
// an empty string, which callers must not use as a prefix.
QString CanonicalFolder(const QString& Folder) {
    const QString c = QFileInfo(Folder).canonicalFilePath();
    return c.isEmpty() ? QString() : c + u'/';
}

bool IsWebAddress(const QString& Text) {
    return Text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           Text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QPushButton* BarButton(QWidget* Parent, const QString& Caption, const QImage* Icon) {
    auto* b = new QPushButton(Caption, Parent);
    // Clicking a bar button leaves the keyboard focus in the page, so scrolling by keys goes on
    // working.
    b->setFocusPolicy(Qt::NoFocus);
    if (Icon && !Icon->isNull()) {
        b->setIcon(QIcon(QPixmap::fromImage(Icon->copy())));
        b->setIconSize(QSize(18, 18));
    }
    return b;
}

// A browser window of a routine: owned by the component's main window, centred on it.
TFormulTooltipWebBrowserForm* NewWindow(QObject* Component, int Width, int Height, const QString& Caption,
                                        bool CloseBar) {
    // Over a modal window the page is that window's own: owned by the main window, the modal one would block
    // it.
    QObject* owner = nullptr;
    // Owners are tried in turn: a modal window around the component, then its main window, then
    // whatever form holds it. The last one matters for components that have no main window.
    if (QWidget* w = TFormInternal::FindFormByOwner(Component); w && w->isModal()) owner = w;
    if (!owner) owner = TMainFormInternal::FindMainFormByOwner(Component);
    if (!owner) owner = TFormInternal::FindFormByOwner(Component);
    auto* form = new TFormulTooltipWebBrowserForm(owner);
    form->FShowExternalLink = false;
    form->resize(Width, Height);
    // Must follow resize, because the centring is computed from the current width and height.
    form->SetPosition(Component);
    form->setWindowTitle(Caption);
    form->SetCloseBarVisible(CloseBar);
    return form;
}

// Last step for a prepared form. The caller must not touch the form afterwards: after a modal run
// it has already been deleted, and in file-only mode its deletion is queued.
void ShowWindow(TFormulTooltipWebBrowserForm* Form, bool Modal) {
    if (WebBrowserCreateFileOnly()) {
        // Files only: the window is never shown, so it takes no part in the clean-up.
        Form->deleteLater();
        return;
    }
    if (Modal)
        Form->exec(); // frees itself when closed
    else
        Form->show();
}

} // namespace browser_windows

using namespace browser_windows;

// ----- browser control -----

namespace browser_windows_cpp {
std::unique_ptr<TWebBrowserService>& RegisteredWebBrowserService() {
    // Constructed on the first call, so a service can be registered without depending on the
    // initialization order of other globals.
    static std::unique_ptr<TWebBrowserService> service;
    return service;
}
} // namespace browser_windows_cpp

// Takes ownership and destroys the service registered before; a null pointer removes it. Browsers
// ask for their own service object once, in the constructor, so a change here reaches only
// browsers created later.
void SetWebBrowserService(std::unique_ptr<TWebBrowserService> Service) {
    browser_windows_cpp::RegisteredWebBrowserService() = std::move(Service);
}

TWebBrowserService* WebBrowserService() {
    return browser_windows_cpp::RegisteredWebBrowserService().get();
}

TProgramWebBrowser::TProgramWebBrowser(QWidget* Parent) : QTextBrowser(Parent) {
    // With both kinds of link opening switched off, a click merely emits anchorClicked, and the
    // window decides what happens to the target.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    if (TWebBrowserService* s = WebBrowserService()) FService = s->CreateBrowserService();
}

TProgramWebBrowser::~TProgramWebBrowser() = default;

bool TProgramWebBrowser::ServiceTakesNavigation(const QUrl& Target) {
    return FService && FService->BeforeNavigate(this, Target);
}

// Gives the service a chance to take a page set directly through setSource. BeforeNavigate asks
// the service as well, so a service can be asked twice about one target and has to cope with that.
void TProgramWebBrowser::doSetSource(const QUrl& Name, QTextDocument::ResourceType Type) {
    if (ServiceTakesNavigation(Name)) return;
    QTextBrowser::doSetSource(Name, Type);
}

// Compares canonical paths, so a link or ".." that leads out of an allowed folder is judged by
// where it really ends. Files in subfolders of an allowed folder pass; a file that does not exist
// has no canonical path and is refused.
bool TProgramWebBrowser::IsAllowedFile(const QUrl& Url) const {
    if (!Url.isLocalFile()) return false;
    const QString path = QFileInfo(Url.toLocalFile()).canonicalFilePath();
    if (path.isEmpty()) return false;
    QStringList folders = AllowedFolders;
    // The folder of the page on display counts as allowed too, so its images and neighbouring
    // pages load without being registered.
    if (source().isLocalFile()) folders.append(QFileInfo(source().toLocalFile()).absolutePath());
    for (const QString& f : folders) {
        const QString root = CanonicalFolder(f);
        if (!root.isEmpty() && path.startsWith(root)) return true;
    }
    return false;
}

// Everything a page pulls in comes through here, including images and style sheets, so the folder
// rule covers them as well as pages. An invalid QVariant means nothing was loaded; only refused
// pages are logged, not each refused image.
QVariant TProgramWebBrowser::loadResource(int Type, const QUrl& Name) {
    const QUrl url = Name.isRelative() && source().isValid() ? source().resolved(Name) : Name;
    if (!IsAllowedFile(url)) {
        if (Type == QTextDocument::HtmlResource)
            qWarning().noquote() << "Odrzucona strona:" << url.toString();
        return {};
    }
    return QTextBrowser::loadResource(Type, url);
}

// ----- browser window -----

TFormulTooltipWebBrowserForm::TFormulTooltipWebBrowserForm(QObject* AOwner) : TFormInternal(AOwner) {
    // The form frees itself on close, so it has to be created with new, and its destructor is the
    // place where the window count goes down.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    if (AOwner) FMainForm = TMainFormInternal::FindMainFormByOwner(AOwner);
    TIconsModule* icons = IconsModule();
    // Page and bars live in one child widget, so they can be grabbed as one picture and moved out
    // of view together. FImageScaling is a sibling of that widget, not a child, and therefore
    // stays visible when the content is moved away.
    FMainContent = new QWidget(this);
    FMainContent->setObjectName(QStringLiteral("MainContent"));
    FillPanel(FMainContent, 0xFFFFFFFF);
    FillPanel(this, 0xFFFFFFFF);
    FLayout2 = new QWidget(FMainContent);
    FRectangle1 = BarButton(FLayout2, QStringLiteral("Poprzednia strona"), icons ? icons->Undo : nullptr);
    FRectangle2 = BarButton(FLayout2, QStringLiteral("Następna strona"), icons ? icons->Redo : nullptr);
    FRectangle1->setEnabled(false);
    FRectangle2->setEnabled(false);
    connect(FRectangle1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(FRectangle2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    FRectangle3 = new QWidget(FMainContent);
    FillPanel(FRectangle3, 0xFFF0F0F0);
    FRectangleButton = BarButton(FRectangle3, QStringLiteral("Zamknij"), icons ? icons->Exit : nullptr);
    connect(FRectangleButton, &QPushButton::clicked, this, [this] { close(); });
    FImageScaling = new QLabel(this);
    FImageScaling->setScaledContents(true);
    FImageScaling->hide();
    FActiveAnimatedFloat = new TAnimatedFloat(this);
    FActiveAnimatedFloat->AnimatedFloatType = aftTangensH;
    FActiveAnimatedFloat->Time = 500;
    resize(640, 480);
}

TFormulTooltipWebBrowserForm::~TFormulTooltipWebBrowserForm() {
    // Another open window may still show a page: the files go with the last window.
    if (FCounted && --gShownWindows == 0) DeleteBrowserWindowFiles();
}

// Centres the window on the main window of AOwner, or on the active window if there is none. With
// neither, the position is left as it is.
void TFormulTooltipWebBrowserForm::SetPosition(QObject* AOwner) {
    QWidget* main = TMainFormInternal::FindMainFormByOwner(AOwner);
    if (!main) main = QApplication::activeWindow();
    if (!main) return;
    const QRect g = main->frameGeometry();
    move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
}

void TFormulTooltipWebBrowserForm::SetCloseBarVisible(bool Value) {
    FRectangle3->setVisible(Value);
    Realign();
}

// Lays out all children by hand, so it must run after each change of size or of close bar
// visibility. At 640 by 480 the page gets 480 - 30 - 30 = 420 pixels of height with the close bar
// and 450 without it.
void TFormulTooltipWebBrowserForm::Realign() {
    const QRect r = rect();
    FImageScaling->setGeometry(r);
    if (!FMainContentDetached)
        FMainContent->setGeometry(r);
    else
        FMainContent->resize(r.size());
    const int w = r.width(), h = r.height();
    FLayout2->setGeometry(0, 0, w, 30);
    FRectangle1->setGeometry(3, 3, 150, 24);
    FRectangle2->setGeometry(3 + 150 + 6, 3, 150, 24);
    // Asks for visibility relative to the parent, since isVisible() would be false for the bar as
    // long as the window itself has not been shown.
    const int bottom = FRectangle3->isVisibleTo(FMainContent) ? 30 : 0;
    FRectangle3->setGeometry(0, h - 30, w, 30);
    FRectangleButton->setGeometry(w - 3 - 108, 3, 108, 24);
    // The lower bound of 0 keeps the height from going negative when the window is lower than its
    // bars.
    if (FWebBrowser) FWebBrowser->setGeometry(0, 30, w, std::max(0, h - 30 - bottom));
}

// Reads FOnShowURL to allow the folder of the start page, so the URL must be set before the
// browser is created, which normally means before the window is shown.
void TFormulTooltipWebBrowserForm::CreateWebBrowser() {
    FWebBrowser = new TProgramWebBrowser(FMainContent);
    FWebBrowser->AllowedFolders.append(HTMLTempFolder());
    if (FOnShowURL.isLocalFile())
        FWebBrowser->AllowedFolders.append(QFileInfo(FOnShowURL.toLocalFile()).absolutePath());
    connect(FWebBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& Link) {
        // Relative links are resolved against the current page first, because BeforeNavigate
        // accepts only full web or file addresses.
        BeforeNavigate(FWebBrowser->source().isValid() ? FWebBrowser->source().resolved(Link) : Link);
    });
    FWebBrowser->show();
    Realign();
}

void TFormulTooltipWebBrowserForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // A window can receive several show events in its life, but it may be counted only once, as
    // the destructor subtracts only once.
    if (!FCounted) {
        FCounted = true;
        ++gShownWindows;
    }
    // A repeated show keeps the page the user has reached instead of returning to the start URL.
    if (FWebBrowser) return;
    CreateWebBrowser();
    if (!FOnShowURL.isEmpty()) BeforeNavigate(FOnShowURL);
}

void TFormulTooltipWebBrowserForm::closeEvent(QCloseEvent* Event) {
    // No further animation step should resize a window that is going away.
    FActiveAnimatedFloat->Stop();
    TFormInternal::closeEvent(Event);
}

void TFormulTooltipWebBrowserForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

void TFormulTooltipWebBrowserForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    Realign();
}

void TFormulTooltipWebBrowserForm::changeEvent(QEvent* Event) {
    TFormInternal::changeEvent(Event);
    // Activation changes of a hidden window are ignored, so that no shrinking starts while it is
    // being opened or closed.
    if (Event->type() != QEvent::ActivationChange || !isVisible()) return;
    if (isActiveWindow())
        DoActivate();
    else
        DoDeactivate();
}

// Single gate for the start page and for clicked links. The order matters: the service comes
// first, then web addresses go outside, and what remains must be a file from an allowed folder.
// Any other scheme is logged and dropped, leaving the current page in place.
void TFormulTooltipWebBrowserForm::BeforeNavigate(const QUrl& Target) {
    if (!FWebBrowser) CreateWebBrowser();
    if (FWebBrowser->ServiceTakesNavigation(Target)) return;
    const QString text = Target.toString();
    if (IsWebAddress(text)) {
        // The window keeps its page; the address opens outside.
        ShellExecuteOpen(text, QString());
        return;
    }
    if (Target.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0 ||
        !FWebBrowser->IsAllowedFile(Target)) {
        qWarning().noquote() << "Odrzucony odnośnik:" << text;
        return;
    }
    Load([this, Target] { FWebBrowser->setSource(Target); });
}

// Loads are synchronous here: each one is its own start and finish.
void TFormulTooltipWebBrowserForm::Load(const std::function<void()>& Go) {
    ++FLoadingRefCount;
    Go();
    FLastURL = FWebBrowser->source();
    DocumentComplete();
}

// Updates the history position once the outermost load has ended. From index 2, a new page gives
// index 3 and count 3; Back then gives index 2 with count 3, so forward is enabled because 2 < 3.
// Another new page at that point sets both to 3 again, which drops the forward part.
void TFormulTooltipWebBrowserForm::DocumentComplete() {
    if (--FLoadingRefCount == 0) {
        switch (FWebBrowserHistoryAction) {
        case TWebBrowserHistoryAction::Undef:
            FHistoryIndex = FHistoryIndex + 1;
            FHistoryCount = FHistoryIndex;
            break;
        case TWebBrowserHistoryAction::Back:
            --FHistoryIndex;
            break;
        case TWebBrowserHistoryAction::Forward:
            ++FHistoryIndex;
            break;
        }
        // Reset at once, so that the next load counts as a new page unless a button says
        // otherwise.
        FWebBrowserHistoryAction = TWebBrowserHistoryAction::Undef;
        // In brochure mode the buttons do not set a history action, so the index grows even on
        // Back. The button states therefore rest on the browser's own history alone.
        if (FBroszuraGoBack) {
            FRectangle1->setEnabled(FWebBrowser->isBackwardAvailable());
            FRectangle2->setEnabled(FWebBrowser->isForwardAvailable());
        } else {
            FRectangle1->setEnabled(FHistoryIndex > 0 && FWebBrowser->isBackwardAvailable());
            FRectangle2->setEnabled(FHistoryIndex < FHistoryCount && FWebBrowser->isForwardAvailable());
        }
    }
    // Keeps the counter usable if a completion arrives without a matching Load.
    if (FLoadingRefCount < 0) FLoadingRefCount = 0;
}

void TFormulTooltipWebBrowserForm::SpeedButton1Click() {
    if (!FWebBrowser) return;
    if (FBroszuraGoBack && FWebBrowser->isBackwardAvailable()) {
        Load([this] { FWebBrowser->backward(); });
    } else if (FHistoryIndex > 0 && FWebBrowser->isBackwardAvailable()) {
        FWebBrowserHistoryAction = TWebBrowserHistoryAction::Back;
        Load([this] { FWebBrowser->backward(); });
    }
}

void TFormulTooltipWebBrowserForm::SpeedButton2Click() {
    if (!FWebBrowser) return;
    if (FBroszuraGoBack && FWebBrowser->isForwardAvailable()) {
        Load([this] { FWebBrowser->forward(); });
    } else if (FHistoryIndex < FHistoryCount && FWebBrowser->isForwardAvailable()) {
        FWebBrowserHistoryAction = TWebBrowserHistoryAction::Forward;
        Load([this] { FWebBrowser->forward(); });
    }
}

// Starts shrinking an inactive window. The content is replaced by a picture that scales with the
// window, so the page is not laid out again at each step. Maximized, minimized and full-screen
// windows are left alone, and a window already detached is skipped, because otherwise a reduced
// size would be stored as the full one.
void TFormulTooltipWebBrowserForm::DoDeactivate() {
    if (windowState() != Qt::WindowNoState || FMainContentDetached) return;
    FWidth = float(width());
    FHeight = float(height());
    // The picture must be taken before the content is moved away and while it still has its full
    // size.
    FImageScaling->setPixmap(FMainContent->grab());
    FMainContentDetached = true;
    FMainContent->move(-FMainContent->width(), 0);
    FImageScaling->setGeometry(rect());
    FImageScaling->show();
    FImageScaling->raise();
    FAnimationEventSet = true;
    // Set again at each deactivation; growing back in DoActivate uses this same handler.
    FActiveAnimatedFloat->AnimatedFloatEvent = [this](QObject*, double, double Procent, double Value) {
        ResizeStep(Procent, Value);
    };
    FActiveAnimatedFloat->Stop();
    // Value is a percentage of the way from the small size to the full one, so 100 to 0 shrinks
    // the window.
    FActiveAnimatedFloat->StartValue = 100;
    FActiveAnimatedFloat->StopValue = 0;
    FActiveAnimatedFloat->Start();
}

// Returns the focus to the page and grows a shrunken window back. FAnimationEventSet guards the
// first activation, when no full size has been stored yet.
void TFormulTooltipWebBrowserForm::DoActivate() {
    if (FWebBrowser) FWebBrowser->setFocus();
    FActiveAnimatedFloat->Stop();
    if (FAnimationEventSet && width() != int(FWidth) && height() != int(FHeight)) {
        // Grows from the size it has reached.
        const double span = FWidth - FDeactiveDestWidth;
        const double from =
            span > 0 ? std::clamp((width() - FDeactiveDestWidth) * 100.0 / span, 0.0, 100.0) : 0.0;
        FActiveAnimatedFloat->StartValue = from;
        FActiveAnimatedFloat->StopValue = 100;
        FActiveAnimatedFloat->Start();
    }
}

// Handler of both directions: interpolates the size between the FDeactiveDest values at 0 and the
// stored full size at 100. The resize leads to Realign through resizeEvent, which stretches the
// picture along.
void TFormulTooltipWebBrowserForm::ResizeStep(double Procent, double Value) {
    resize(int(std::lround(FDeactiveDestWidth + (FWidth - FDeactiveDestWidth) / 100 * Value)),
           int(std::lround(FDeactiveDestHeight + Value * (FHeight - FDeactiveDestHeight) / 100)));
    // Only finished growth of an active window brings the live content back. Value alone would not
    // be enough, because shrinking starts from 100. The flag is cleared before Realign, which then
    // moves the content to the window's origin.
    if (isActiveWindow() && Procent == 100 && Value == 100) {
        FImageScaling->hide();
        FMainContentDetached = false;
        Realign();
    }
}

// ----- legal-state notice -----

TForm0011265::TForm0011265(QObject* AOwner) : TFormInternal(AOwner) {
    setWindowTitle(ApplicationName());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The white area takes 104 pixels and the button strip 35. The button starts at x = 543 - 5 -
    // 80 = 458 and y = 109, which leaves a margin of 5 pixels on the right, above and below.
    setFixedSize(543, 104 + 35);
    auto* area = new QWidget(this);
    area->setGeometry(0, 0, 543, 104);
    FillPanel(area, 0xFFFFFFFF);
    auto* image = new QLabel(area);
    image->setGeometry(10, 10, 50, 48);
    if (TIconsModule* icons = IconsModule(); icons && icons->Warning)
        image->setPixmap(QPixmap::fromImage(icons->Warning->copy()));
    auto* l1 = new QLabel(QStringLiteral("Stan prawny przepisów aktualny na dzień 01.01.2023 r."), area);
    QFont bold = l1->font();
    bold.setBold(true);
    l1->setFont(bold);
    l1->setGeometry(70, 10, 463, 20);
    auto* l2 = new QLabel(
        QStringLiteral("(tj. uwzględnione przepisy, które wejdą w życie z dniem 01.01.2023 r. a mają "
                       "zastosowanie do przychodów uzyskanych od 01.01.2022 r.)"),
        area);
    l2->setWordWrap(true);
    l2->setGeometry(70, 32, 463, 40);
    FCheckBox = new QCheckBox(QStringLiteral("Rozumiem, nie wyświetlaj więcej tego komunikatu."), area);
    FCheckBox->adjustSize();
    FCheckBox->move(70, 76);
    TSettingsModule* s = Settings();
    FCheckBox->setChecked(s && s->GetM0011265());
    FButton = new QPushButton(QStringLiteral("Ok"), this);
    FButton->setGeometry(543 - 5 - 80, 104 + 5, 80, 25);
    FButton->setDefault(true);
    connect(FButton, &QPushButton::clicked, this, [this] { accept(); });
}

// Overrides the host's settings for the notice; null goes back to them. Ownership stays with the
// caller.
void TForm0011265::UseSettings(TSettingsModule* Value) {
    gSettings = Value;
}

TSettingsModule* TForm0011265::Settings() {
    if (gSettings) return gSettings;
    return ControlsHost() ? ControlsHost()->SettingsModule() : nullptr;
}

// The notice appears only if the user has not switched it off, the current day is before the
// cut-off and the caption starts with one of three known titles. The caption is put in upper case
// first, so its letter case does not matter. Without any settings the notice counts as not
// switched off.
bool TForm0011265::ShouldShow(const QString& Caption) {
    if (TSettingsModule* s = Settings(); s && s->GetM0011265()) return false;
    if (RycoToday() >= QDate(2023, 1, 1)) return false;
    const QString c = Caption.toUpper();
    return c.startsWith(QStringLiteral("O PODATKU DOCHODOWYM OD OSÓB FIZYCZNYCH (ZA ROK 2022)")) ||
           c.startsWith(QStringLiteral("O ZRYCZAŁTOWANYM PODATKU DOCHODOWYM (ZA ROK 2022)")) ||
           c.startsWith(QStringLiteral("PODSTAWA PRAWNA (ZA ROK 2022)"));
}

void TForm0011265::ShowDialog(QObject* AOwner, const QString& Caption) {
    if (!ShouldShow(Caption) || WebBrowserCreateFileOnly()) return;
    // Lives on the stack and runs modally, so the caller's page window is shown only after the
    // notice has been answered.
    TForm0011265 form(AOwner);
    form.exec();
}

void TForm0011265::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

// Accepting and rejecting both end here, so the check box is stored even when the notice is left
// with Escape. Settings are saved only if the value has changed, and without settings the choice
// is simply not kept.
void TForm0011265::done(int Result) {
    TSettingsModule* s = Settings();
    if (s && FCheckBox->isChecked() != s->GetM0011265()) {
        s->SetM0011265(FCheckBox->isChecked());
        s->Save();
    }
    TFormInternal::done(Result);
}

// ----- routines -----

bool& WebBrowserCreateFileOnly() {
    static bool value = false;
    return value;
}

int BrowserWindowCount() {
    return gShownWindows;
}

void BrowserWindowShown() {
    ++gShownWindows;
}

void BrowserWindowClosed() {
    // The test for a positive count keeps an unmatched call from making it negative, which would
    // upset the clean-up for later windows.
    if (gShownWindows > 0 && --gShownWindows == 0) DeleteBrowserWindowFiles();
}

void DeleteBrowserWindowFiles() {
    DeleteTempHTMLFiles();
    if (THelpFileModule* help = HelpFileModule()) help->DeleteHelpFiles();
}

// Takes the title from the first line of the page when Caption is blank, and removes that line
// from HTML. "TITLE=Ulgi" followed by "<p>Tekst</p>" gives the caption "Ulgi" and leaves
// "<p>Tekst</p>". With a caption given, HTML stays unchanged; if no title results, the application
// name is used.
QString SplitBrowserTitle(const QString& Caption, QString& HTML) {
    QString caption = Caption;
    if (caption.trimmed().isEmpty() && !HTML.isEmpty()) {
        qsizetype end = HTML.indexOf(u'\n');
        const QString first = end < 0 ? HTML : HTML.left(end);
        if (first.toUpper().contains(QLatin1String("TITLE="))) {
            caption = first;
            caption.remove(QStringLiteral("TITLE="), Qt::CaseInsensitive);
            caption = caption.trimmed();
            HTML = end < 0 ? QString() : HTML.mid(end + 1);
        }
    }
    if (caption.trimmed().isEmpty()) caption = ApplicationName();
    return caption;
}

QString ReplacePageTags(const QString& Text, const std::function<QString(TPageTag, const QString&)>& Value) {
    QString s = Text;
    // Tags may arrive in escaped form, so the brackets are restored before the search. This
    // applies to the whole text, not just to the three known tags.
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    const auto tag = [&](const char* Name, TPageTag Tag) {
        const QString name = QLatin1String(Name);
        s = TRozliczenieCore::ReplaceSpans(
            s, u'<' + name + u'>', QStringLiteral("</") + name + u'>',
            [&](const QString& Inner) { return Value(Tag, Inner).toHtmlEscaped(); });
    };
    tag("rok", TPageTag::Rok);
    tag("limit", TPageTag::Limit);
    tag("nr_pola", TPageTag::NrPola);
    // A value may bring its own currency sign where the text has one too: "100 zł" put before "
    // zł" gives "100 zł zł", which is reduced to "100 zł".
    s.replace(QStringLiteral("zł zł"), QStringLiteral("zł"));
    s.replace(QStringLiteral("złzł"), QStringLiteral("zł"));
    return s;
}

QString ReplaceAnalitycSymbolsForPage(TRozliczenieCore* RozliczenieCore, const QString& Text) {
    // Without a core there is nothing to take values from, so the text returns untouched, with its
    // tags still in it.
    if (!RozliczenieCore) return Text;
    return ReplacePageTags(Text, [RozliczenieCore](TPageTag Tag, const QString& Inner) {
        switch (Tag) {
        case TPageTag::Rok:
            return RozliczenieCore->OnReplaceRok(Inner);
        case TPageTag::Limit:
            return RozliczenieCore->OnReplaceLimit(Inner);
        case TPageTag::NrPola:
            return RozliczenieCore->OnReplaceAnalyticToFieldNumber(Inner);
        }
        return QString();
    });
}

void ShowHTMLTextInBrowserForm(QObject* Component, const QString& Caption, const QString& HTML) {
    if (HTML.isEmpty()) return;
    QString html = HTML;
    const QString caption = SplitBrowserTitle(Caption, html);
    // Created before the text is finished, because the form finds the main window whose core and
    // module are needed for the replacement and for saving.
    TFormulTooltipWebBrowserForm* form = NewWindow(Component, 640, 480, caption, true);
    TMainFormInternal* main = form->FMainForm;
    html = ReplaceAnalitycSymbolsForPage(main ? main->RozliczenieCore() : nullptr, html);
    const QString file = SaveHTMLPageToTemp(ActiveModule(main), html);
    form->FOnShowURL = QUrl::fromLocalFile(file);
    TForm0011265::ShowDialog(form, caption);
    ShowWindow(form, TFormulTooltipWebBrowserForm::IsModal());
}

void ShowBrochureForField(QObject* Component, const QString& FormCaption, const QString& FormSymbol,
                          const QString& FieldNr) {
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(Component);
    TCalcModuleNG* module = ActiveModule(main);
    const QString caption = QStringLiteral("Broszura informacyjna do ") + FormCaption;
    QString address;
    // An online brochure has priority: the address is opened outside, with the field's anchor
    // added if there is one. Only without an address are local help files created, and no window
    // is made unless that yields a file.
    if (module && module->MorvaliaAddress(TWerdaliaType::ttBroszura, true, address, FormSymbol)) {
        const QString anchor = THelpFileModule::GetMapField(FormSymbol, module, FieldNr);
        if (!anchor.isEmpty()) address += u'#' + anchor;
        OpenExternalLink(Component, address, caption);
        return;
    }
    THelpFileModule* help = HelpFileModule();
    const QString file = help ? help->CreateHelpFiles(FormCaption, FormSymbol, module, FieldNr) : QString();
    if (file.isEmpty()) return;
    TFormulTooltipWebBrowserForm* form = NewWindow(Component, 943, 684, caption, false);
    // Must be set before the window is shown, since the first load already chooses the button
    // rules by this flag.
    form->FBroszuraGoBack = true;
    form->FOnShowURL = QUrl::fromLocalFile(file);
    ShowWindow(form, TFormulTooltipWebBrowserForm::IsModal());
}

void ShowBrochureForFormul(QObject* Component, TPITFormul* Formul, const QString& FieldNr) {
    if (!Formul) return;
    const TFormulNameRecord& name = Formul->FormulName();
    ShowBrochureForField(Component, name.Caption, name.Symbol, FieldNr);
}

void ShowFileInBrowserForm(QObject* Component, const QString& FileName, const QString& Caption) {
    TFormulTooltipWebBrowserForm* form = NewWindow(Component, 943, 684, Caption, false);
    // Made absolute, so that the allowed folder and relative links do not depend on the current
    // directory.
    form->FOnShowURL = QUrl::fromLocalFile(QFileInfo(FileName).absoluteFilePath());
    TForm0011265::ShowDialog(form, Caption);
    ShowWindow(form, TFormulTooltipWebBrowserForm::IsModal());
}

void ShowHelpTopicInBrowserForm(QObject* Component, const QString& Topic, const QString& Caption) {
    THelpFileModule* help = HelpFileModule();
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(Component);
    const QString file = help ? help->CreateHelpFiles(ActiveModule(main), Topic) : QString();
    if (file.isEmpty()) return;
    TFormulTooltipWebBrowserForm* form = NewWindow(Component, 943, 684, Caption, false);
    form->FOnShowURL = QUrl::fromLocalFile(file);
    TForm0011265::ShowDialog(form, Caption);
    // Help topics are modal whatever IsModal says, unless file-only mode is on.
    ShowWindow(form, true);
}

void OpenExternalLink(QObject* Component, const QString& URL, const QString& Caption) {
    Q_UNUSED(Component);
    Q_UNUSED(Caption);
    // Accepts http and https only, so a local path or another scheme never reaches
    // ShellExecuteOpen from here. The component and caption are unused.
    if (!IsWebAddress(URL.trimmed())) {
        qWarning().noquote() << "Odrzucony adres:" << URL;
        return;
    }
    ShellExecuteOpen(URL.trimmed(), QString());
}

// Connects the help module to these windows through callbacks. The lambdas capture nothing, so
// they do not depend on the lifetime of Module or of any window.
void InstallBrowserWindowHooks(THelpFileModule& Module) {
    THelpFileHooks& h = Module.Hooks();
    // The owners the module passes on are the objects of the windows that asked.
    h.CalcModuleOf = [](void* AOwner) {
        // The cast from void* is valid only if the pointer was passed in as a QObject*; a pointer
        // to another base of the same object could have a different address.
        return ActiveModule(TMainFormInternal::FindMainFormByOwner(static_cast<QObject*>(AOwner)));
    };
    h.ReplaceAnalitycSymbols = [](void* AOwner, const QString& Text) {
        TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(static_cast<QObject*>(AOwner));
        return ReplaceAnalitycSymbolsForPage(main ? main->RozliczenieCore() : nullptr, Text);
    };
    h.ShowFile = [](void* AOwner, const QString& Title, const QString& FileName) {
        // The hook passes the title before the file name, while the routine takes them the other
        // way round. Both are strings, so the compiler would not notice a mix-up.
        ShowFileInBrowserForm(static_cast<QObject*>(AOwner), FileName, Title);
    };
    h.ShowHtml = [](void* AOwner, const QString& Title, const QString& Html) {
        ShowHTMLTextInBrowserForm(static_cast<QObject*>(AOwner), Title, Html);
    };
    h.OpenAddress = [](const QString& Address, const QString& Title) {
        OpenExternalLink(nullptr, Address, Title);
    };
}
