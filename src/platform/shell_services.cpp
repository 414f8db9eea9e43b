/*
 * Hands desktop requests to the installed handlers and falls back to starting xdg-open where none
 * is set.
 */
#include "platform/shell_services.h"

#include <QFileInfo>
#include <QProcess>

namespace platform {

TShellServices& ShellServices() {
    static TShellServices services;
    return services;
}

bool ShellOpenUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    if (ShellServices().OpenUrl) return ShellServices().OpenUrl(url);
    // True here means only that xdg-open was started, not that the address opened.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

bool ShellShowFileInFolder(const QString& fileName) {
    if (ShellServices().ShowFileInFolder) return ShellServices().ShowFileInFolder(fileName);
    QFileInfo info(fileName);
    if (!info.exists()) return false;
    // This fallback opens the folder without selecting the file.
    return ShellOpenUrl(QUrl::fromLocalFile(info.absolutePath()));
}

} // namespace platform
