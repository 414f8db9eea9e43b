#include "platform/desktop_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace desktop_entries {
QString& DesktopOverride() {
    static QString s;
    return s;
}
QString& MenuOverride() {
    static QString s;
    return s;
}

constexpr qint64 cMaxEntrySize = 64 * 1024;

// The program an entry's Exec line starts (first word, quotes removed).
QString ExecProgram(const QByteArray& Content) {
    for (const QByteArray& raw : Content.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(QLatin1String("Exec=")))
            continue;
        const QStringList words = QProcess::splitCommand(line.mid(5));
        return words.isEmpty() ? QString() : words.first();
    }
    return {};
}

bool IsOwnEntry(const QString& Path, const QString& ProgramFile) {
    const QFileInfo fi(Path);
    if (fi.isSymLink() || !fi.isFile() || fi.ownerId() != uint(::getuid()) || fi.size() > cMaxEntrySize)
        return false;
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString exec = ExecProgram(f.readAll());
    return !exec.isEmpty() && QFileInfo(exec).fileName() == QFileInfo(ProgramFile).fileName();
}

bool DeleteEntry(const QString& Path, const QString& ProgramFile) {
    return IsOwnEntry(Path, ProgramFile) && QFile::remove(Path);
}
} // namespace desktop_entries

namespace platform {

void SetShortcutFolders(const QString& Desktop, const QString& StartMenu) {
    desktop_entries::DesktopOverride() = Desktop;
    desktop_entries::MenuOverride() = StartMenu;
}

QString DesktopFolder() {
    const QString& o = desktop_entries::DesktopOverride();
    return o.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : o;
}

QString StartMenuFolder() {
    const QString& o = desktop_entries::MenuOverride();
    return o.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) : o;
}

int DeleteShortcuts(const QString& Name, bool Desktop, bool StartMenu, const QString& ProgramFile) {
    // A name that is no plain file name would reach outside the folders.
    if (Name.isEmpty() || Name.contains(u'/') || Name == QLatin1String(".") || Name == QLatin1String(".."))
        return 0;
    const QString entry = Name + QStringLiteral(".desktop");
    int deleted = 0;
    if (Desktop && !DesktopFolder().isEmpty())
        deleted += desktop_entries::DeleteEntry(QDir(DesktopFolder()).filePath(entry), ProgramFile);
    if (StartMenu && !StartMenuFolder().isEmpty()) {
        const QDir menu(StartMenuFolder());
        deleted += desktop_entries::DeleteEntry(menu.filePath(entry), ProgramFile);
        const QFileInfo folder(menu.filePath(Name));
        if (folder.isDir() && !folder.isSymLink()) {
            deleted += desktop_entries::DeleteEntry(QDir(folder.filePath()).filePath(entry), ProgramFile);
            menu.rmdir(Name); // only when empty
        }
    }
    return deleted;
}

} // namespace platform
