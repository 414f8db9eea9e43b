#pragma once
// The program's web-browser service: while the link switch is set (the welcome window sets it while it
// exists), a link followed in any embedded browser opens with the shell instead.

#include "ui/controls/browser_windows.h"

// The program-wide link switch.
bool& MainWindowsWBLinksToShell();

class TMainWindowsWebBrowserService : public TWebBrowserNavigation {
public:
    bool BeforeNavigate(QTextBrowser* Browser, const QUrl& Target) override;
};

class TMainWindowsWBService : public TWebBrowserService {
public:
    std::unique_ptr<TWebBrowserNavigation> CreateBrowserService() override;
};

// Run once at program start.
void RegisterMainWindowsWBService();
