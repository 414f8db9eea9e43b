/*
 * While the link switch is on, BeforeNavigate hands a followed link to the shell and answers true;
 * with it off, it answers false and does nothing.
 */
#include "ui/main/main_web_service.h"

#include "app/utils/utils.h"

#include <QTextBrowser>

bool& MainWindowsWBLinksToShell() {
    static bool value = false;
    return value;
}

bool TMainWindowsWebBrowserService::BeforeNavigate(QTextBrowser* Browser, const QUrl& Target) {
    if (!MainWindowsWBLinksToShell()) return false;
    // The browser takes no clicks while the shell starts.
    if (Browser) Browser->setEnabled(false);
    ShellOpenFile(Target.isLocalFile() ? Target.toLocalFile() : Target.toString(), QString());
    if (Browser) Browser->setEnabled(true);
    return true;
}

std::unique_ptr<TWebBrowserNavigation> TMainWindowsWBService::CreateBrowserService() {
    return std::make_unique<TMainWindowsWebBrowserService>();
}

void RegisterMainWindowsWBService() {
    SetWebBrowserService(std::make_unique<TMainWindowsWBService>());
}
