#pragma once
// Services of the desktop that need more than Qt Core. The user interface installs handlers
// (QDesktopServices, the clipboard, the cursor); without them the Core-only fallbacks run.

#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

struct TShellServices {
    // Opens an address or a local file; true on success.
    std::function<bool(const QUrl&)> OpenUrl;
    // Shows the folder of a file with the file selected; true on success.
    std::function<bool(const QString&)> ShowFileInFolder;
    std::function<void(int)> SetCursor;
    std::function<int()> GetCursor;
    std::function<bool(const QString&)> SetClipboardText;
    std::function<QString()> GetClipboardText;
    std::function<bool(int)> IsKeyDown;
    // Message box: text, caption, flags; returns the button pressed.
    std::function<int(const QString&, const QString&, int)> MessageBox;
};

// The installed services (empty members fall back to Core-only behaviour).
TShellServices& ShellServices();

// Opens the URL with the installed handler or, without one, with xdg-open (no shell involved).
bool ShellOpenUrl(const QUrl& url);
bool ShellShowFileInFolder(const QString& fileName);

} // namespace platform
