#pragma once
// The program's small browser window for its own HTML pages (help, brochures, legal texts, messages),
// the routines that open it, and the one-time notice on the legal state of the acts' texts.
// Web addresses go to the system browser; only pages of the program's folders load in the window.

#include "ui/controls/base_windows.h"

#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TAnimatedFloat;
class THelpFileModule;
class TPITFormul;
class TRozliczenieCore;
class TSettingsModule;

enum class TWebBrowserHistoryAction { Undef, Back, Forward };

// The program's web-browser service: each embedded browser gets its own navigation guard from it.
class TWebBrowserNavigation {
public:
    virtual ~TWebBrowserNavigation() = default;
    // True takes the navigation over: the browser does not go to Target.
    virtual bool BeforeNavigate(QTextBrowser* Browser, const QUrl& Target) = 0;
};

class TWebBrowserService {
public:
    virtual ~TWebBrowserService() = default;
    virtual std::unique_ptr<TWebBrowserNavigation> CreateBrowserService() = 0;
};

// Browsers made afterwards use the service; nothing removes it.
void SetWebBrowserService(std::unique_ptr<TWebBrowserService> Service);
TWebBrowserService* WebBrowserService();

// The browser control: loads local files inside its allowed folders only, never from the network.
class TProgramWebBrowser : public QTextBrowser {
public:
    explicit TProgramWebBrowser(QWidget* Parent = nullptr);
    ~TProgramWebBrowser() override;
    // Folders (and their subfolders) whose files may load; the page's own folder is always allowed.
    QStringList AllowedFolders;
    bool IsAllowedFile(const QUrl& Url) const;
    QVariant loadResource(int Type, const QUrl& Name) override;
    // Asks the program's service about a navigation; true when it took it over.
    bool ServiceTakesNavigation(const QUrl& Target);

protected:
    void doSetSource(const QUrl& Name, QTextDocument::ResourceType Type) override;

private:
    std::unique_ptr<TWebBrowserNavigation> FService;
};

class TFormulTooltipWebBrowserForm : public TFormInternal {
public:
    explicit TFormulTooltipWebBrowserForm(QObject* AOwner);
    ~TFormulTooltipWebBrowserForm() override;

    static bool IsModal() { return false; }
    void SetPosition(QObject* AOwner);
    void SetCloseBarVisible(bool Value);

    // The navigation guard: a local page of the allowed folders loads here, a web address opens in the
    // system browser and the page stays, anything else is refused.
    void BeforeNavigate(const QUrl& Target);
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Shrinking to a thumbnail when the window loses the activation, growing back when activated.
    void DoDeactivate();
    void DoActivate();
    void ResizeStep(double Procent, double Value);

    TMainFormInternal* FMainForm = nullptr;
    bool FBroszuraGoBack = false;
    bool FShowExternalLink = false;
    QUrl FOnShowURL;

    TProgramWebBrowser* WebBrowser() const { return FWebBrowser; }
    QPushButton* Rectangle1() const { return FRectangle1; }
    QPushButton* Rectangle2() const { return FRectangle2; }
    QPushButton* RectangleButton() const { return FRectangleButton; }
    QLabel* ImageScaling() const { return FImageScaling; }
    QWidget* MainContent() const { return FMainContent; }
    TAnimatedFloat* ActiveAnimatedFloat() const { return FActiveAnimatedFloat; }
    int HistoryIndex() const { return FHistoryIndex; }
    int HistoryCount() const { return FHistoryCount; }
    QUrl LastURL() const { return FLastURL; }
    float DeactiveDestWidth() const { return FDeactiveDestWidth; }
    float DeactiveDestHeight() const { return FDeactiveDestHeight; }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Realign();
    void CreateWebBrowser();
    void Load(const std::function<void()>& Go);
    void DocumentComplete();

    QWidget* FMainContent;
    QWidget* FLayout2;
    QPushButton* FRectangle1;
    QPushButton* FRectangle2;
    QWidget* FRectangle3;
    QPushButton* FRectangleButton;
    QLabel* FImageScaling;
    TProgramWebBrowser* FWebBrowser = nullptr;
    int FLoadingRefCount = 0;
    int FHistoryCount = -1, FHistoryIndex = -1;
    QUrl FLastURL;
    TWebBrowserHistoryAction FWebBrowserHistoryAction = TWebBrowserHistoryAction::Undef;
    TAnimatedFloat* FActiveAnimatedFloat;
    bool FAnimationEventSet = false;
    bool FMainContentDetached = false;
    float FWidth = 0, FHeight = 0;
    float FDeactiveDestWidth = 150, FDeactiveDestHeight = 150;
    bool FCounted = false;
};

// The notice, before 2023-01-01 and until switched off, that the acts' texts are as of that day.
class TForm0011265 : public TFormInternal {
public:
    explicit TForm0011265(QObject* AOwner);
    static bool ShouldShow(const QString& Caption);
    static void ShowDialog(QObject* AOwner, const QString& Caption);
    // The settings used without an application object (a host or a test); none: the core's.
    static void UseSettings(TSettingsModule* Value);
    static TSettingsModule* Settings();

    QCheckBox* cbNiePokazuj() const { return FCheckBox; }
    QPushButton* btnCancel() const { return FButton; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void done(int Result) override;

private:
    QCheckBox* FCheckBox;
    QPushButton* FButton;
};

// Routines opening browser windows for a component of a window.
void ShowHTMLTextInBrowserForm(QObject* Component, const QString& Caption, const QString& HTML);
void ShowBrochureForField(QObject* Component, const QString& FormCaption, const QString& FormSymbol,
                          const QString& FieldNr);
void ShowBrochureForFormul(QObject* Component, TPITFormul* Formul, const QString& FieldNr);
void ShowFileInBrowserForm(QObject* Component, const QString& FileName, const QString& Caption);
void ShowHelpTopicInBrowserForm(QObject* Component, const QString& Topic, const QString& Caption);
// Opens http and https addresses in the system browser; anything else is refused.
void OpenExternalLink(QObject* Component, const QString& URL, const QString& Caption);

// A caption-less text whose first line holds "TITLE=" takes that line as its caption; else the
// application name.
QString SplitBrowserTitle(const QString& Caption, QString& HTML);
// The page's tags of year, limit and box number replaced by their values, each HTML-escaped so that a
// value never adds markup; the page's own markup stays.
enum class TPageTag { Rok, Limit, NrPola };
QString ReplacePageTags(const QString& Text,
                        const std::function<QString(TPageTag Tag, const QString& Inner)>& Value);
QString ReplaceAnalitycSymbolsForPage(TRozliczenieCore* RozliczenieCore, const QString& Text);

// While true, the routines write their page files and show nothing.
bool& WebBrowserCreateFileOnly();
// Browser windows shown and not yet closed; other windows that show temporary pages join the count.
int BrowserWindowCount();
void BrowserWindowShown();
// The last window leaving deletes the temporary pages.
void BrowserWindowClosed();
// The temporary pages and the extracted help files (when the last window closes, and at exit).
void DeleteBrowserWindowFiles();
// The application object's help-file module; none before the application object made it.
THelpFileModule* HelpFileModule();
// The help-file module's window, address and symbol hooks.
void InstallBrowserWindowHooks(THelpFileModule& Module);
