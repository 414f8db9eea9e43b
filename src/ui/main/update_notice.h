#pragma once
// The new-version notice of a main window: the toolbar's update button with its callout, the download's
// progress, its errors, the change list, and the install button; and the update module's host of windows.

#include "services/app/update_module.h"

#include <QObject>
#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QGraphicsDropShadowEffect;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QVariantAnimation;
class QWidget;
class TListVersions;
class TMainFormBase;

class TMainFormUpdateNotice : public QObject {
public:
    // Window: the main window; Panel: "rUpdatePanel" of its toolbar with the button "rButtonUpdate".
    TMainFormUpdateNotice(QWidget* Window, QWidget* Panel, QWidget* UpdateButton);
    ~TMainFormUpdateNotice() override;

    // The update module of the core; nullptr without one.
    static TUpdateModule* Module();

    // The first activation of the window: asks for the version list when this is the only window.
    void StartupCheck();
    // Connects the module's events to this window (and to no other).
    void BindEvents();
    void UnbindEvents();

    void NewVersion(TListVersions* List);
    void DownloadProgress(qint64 Received, qint64 Total);
    void DownloadError(const QString& Text);
    void Download();
    void Abort();
    void Install();
    void ShowChangeList();
    void ToggleCallout();
    void ShowCallout();
    void HideCallout();
    // The change list's HTML of the module's versions; empty without versions.
    static QString ChangeListHtml(const TListVersions& List);

    QFrame* Callout() const { return FCallout; }
    QLabel* VersionLabel() const { return FVersionLabel; }
    QWidget* CalloutButtons() const { return FButtons; }
    QPushButton* DownloadButton() const { return FDownloadButton; }
    QPushButton* DetailsButton() const { return FDetailsButton; }
    QPushButton* CloseButton() const { return FCloseButton; }
    QWidget* ProgressLayout() const { return FProgressLayout; }
    QProgressBar* ProgressBar() const { return FProgressBar; }
    QLabel* ProgressLabel() const { return FProgressLabel; }
    QPushButton* AbortButton() const { return FAbortButton; }
    QWidget* InstallLayout() const { return FInstallLayout; }
    QPushButton* InstallButton() const { return FInstallButton; }
    QWidget* Label13Layout() const { return FLabel13Layout; }
    QLabel* Label13() const { return FLabel13; }
    QWidget* ConnectingLayout() const { return FConnectingLayout; }
    bool GlowRunning() const;
    double GlowOpacity() const;
    double ButtonOpacity() const;
    bool Bound() const { return FBound; }
    // Menu items that follow the announcement ("miAktualizacjaProgramu", "miLine7").
    std::function<void(bool)> OnShowMenuItems;

private:
    void PlaceCallout();
    void StartGlow();
    void StopGlow();
    void ShowVersionLine(bool Value);

    QWidget* FWindow;
    QWidget* FPanel;
    QWidget* FUpdateButton;
    QFrame* FGlowFrame;
    QGraphicsOpacityEffect* FGlowOpacity;
    QGraphicsOpacityEffect* FButtonOpacity;
    QVariantAnimation* FGlowAnimation = nullptr;
    QPropertyAnimation* FShowAnimation = nullptr;
    QGraphicsOpacityEffect* FCalloutOpacity;
    QFrame* FCallout;
    QLabel* FLabel2;
    QLabel* FVersionLabel;
    QPushButton* FCloseButton;
    QWidget* FButtons;
    QPushButton* FDownloadButton;
    QPushButton* FDetailsButton;
    QWidget* FProgressLayout;
    QProgressBar* FProgressBar;
    QLabel* FProgressLabel;
    QPushButton* FAbortButton;
    QWidget* FInstallLayout;
    QPushButton* FInstallButton;
    QWidget* FLabel13Layout;
    QLabel* FLabel13;
    QWidget* FConnectingLayout;
    bool FBound = false;
};

// The update module's host of windows: the program's boxes, and the close query of the current window.
class TMainFormUpdateHost : public IUpdateHost {
public:
    bool HasMainForm() override;
    bool MainFormCloseQuery() override;
    void CloseMainForm() override;
    void ShowMessage(const QString& Title, const QString& Text, const QString& Button,
                     TMessageImage Image) override;
    bool StartProgram(const QString& File, const QStringList& Args) override;
    bool OpenUrl(const QString& HttpsUrl) override;
};
