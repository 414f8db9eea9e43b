/*
 * Writes, finds and deletes the ".desktop" files that start the program from the desktop and the
 * application menu. The public functions first refuse a name that is not a plain file name, then
 * take the folders from DesktopFolder and StartMenuFolder, which prefer the overrides kept for the
 * whole process. Writing escapes each value for the entry format, and deletion reads the Exec line
 * back to recognise the program's own entries.
 */
#include "platform/desktop_entries.h"

#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace desktop_entries {
// Returns a reference to a static string, so SetShortcutFolders assigns through it; empty means no
// override. MenuOverride works the same way.
QString& DesktopOverride() {
    static QString s;
    return s;
}
QString& MenuOverride() {
    static QString s;
    return s;
}

// Bounds what IsOwnEntry reads into memory. A file of exactly 65536 bytes is still read, a larger
// one is not.
constexpr qint64 cMaxEntrySize = 64 * 1024;

// The program an entry's Exec line starts (first word, quotes removed).
QString ExecProgram(const QByteArray& Content) {
    // The first line starting with "Exec=" decides, even when its value is empty. From
    // Exec="/opt/a b/prog" the five leading characters are cut and the quoted path comes back as
    // one word, /opt/a b/prog.
    for (const QByteArray& raw : Content.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(QLatin1String("Exec="))) continue;
        const QStringList words = QProcess::splitCommand(line.mid(5));
        return words.isEmpty() ? QString() : words.first();
    }
    return {};
}

bool IsOwnEntry(const QString& Path, const QString& ProgramFile) {
    const QFileInfo fi(Path);
    // The link test is needed besides isFile, which follows links and would accept a link to a
    // regular file.
    if (fi.isSymLink() || !fi.isFile() || fi.ownerId() != uint(::getuid()) || fi.size() > cMaxEntrySize)
        return false;
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString exec = ExecProgram(f.readAll());
    // Folders are not compared, so an entry for /opt/old/prog matches /opt/new/prog. The empty
    // test keeps an entry without a program from matching an empty ProgramFile.
    return !exec.isEmpty() && QFileInfo(exec).fileName() == QFileInfo(ProgramFile).fileName();
}

bool DeleteEntry(const QString& Path, const QString& ProgramFile) {
    return IsOwnEntry(Path, ProgramFile) && QFile::remove(Path);
}

// The name is also used as a menu subfolder in DeleteShortcuts, where "." or ".." would mean the
// menu folder itself or its parent.
bool PlainName(const QString& Name) {
    return !Name.isEmpty() && !Name.contains(u'/') && Name != QLatin1String(".") &&
           Name != QLatin1String("..");
}

// A string value: backslashes and line breaks escaped.
QString StringValue(const QString& Text) {
    // Each key takes one line, so a raw line break in a value would end it early.
    QString r;
    for (const QChar c : Text) {
        if (c == u'\\')
            r += QStringLiteral("\\\\");
        else if (c == u'\n')
            r += QStringLiteral("\\n");
        else if (c == u'\r')
            r += QStringLiteral("\\r");
        else if (c == u'\t')
            r += QStringLiteral("\\t");
        else
            r += c;
    }
    return r;
}

// The Exec value of one program path: quoted, its reserved characters escaped, then escaped as a string.
QString ExecValue(const QString& Program) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : Program) {
        // For /a$b this gives "/a\$b", and StringValue then doubles the backslash: "/a\\$b". A
        // backslash in the path thus ends up as four. Percent signs are doubled because a single
        // one starts a field code in Exec.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return StringValue(quoted).replace(u'%', QStringLiteral("%%"));
}

void WriteEntry(const QString& Path, const QString& TargetPath, const QString& Name,
                const QString& Description) {
    const QFileInfo target(TargetPath);
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + StringValue(Name) + u'\n';
    text += QStringLiteral("Comment=") + StringValue(Description) + u'\n';
    text += QStringLiteral("Exec=") + ExecValue(target.absoluteFilePath()) + u'\n';
    text += QStringLiteral("Path=") + StringValue(target.absolutePath()) + u'\n';
    text += QStringLiteral("Terminal=false\nCategories=Office;Finance;\n");
    // An entry of someone else, or a link, is not written through.
    const QFileInfo existing(Path);
    // The link is tested on its own because exists() follows links and is false for a dangling
    // one. The user's own file passes without a look at its Exec line, unlike in deletion.
    if (existing.isSymLink() || (existing.exists() && existing.ownerId() != uint(::getuid()))) return;
    SafeWriteFile(Path, text.toUtf8(), nullptr,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}
} // namespace desktop_entries

namespace platform {

// Each call sets both folders, so an empty argument also drops an earlier override.
void SetShortcutFolders(const QString& Desktop, const QString& StartMenu) {
    desktop_entries::DesktopOverride() = Desktop;
    desktop_entries::MenuOverride() = StartMenu;
}

QString DesktopFolder() {
    const QString& o = desktop_entries::DesktopOverride();
    // The standard location can be empty too. Callers test for that, since a QDir of an empty path
    // means the current directory.
    return o.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : o;
}

QString StartMenuFolder() {
    const QString& o = desktop_entries::MenuOverride();
    return o.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) : o;
}

void CreateShortcuts(const QString& TargetPath, const QString& Name, const QString& Description,
                     bool OnDesktop, bool InStartMenu) {
    if (!desktop_entries::PlainName(Name)) return;
    const QString entry = Name + QStringLiteral(".desktop");
    if (OnDesktop && !DesktopFolder().isEmpty())
        desktop_entries::WriteEntry(QDir(DesktopFolder()).filePath(entry), TargetPath, Name, Description);
    if (InStartMenu && !StartMenuFolder().isEmpty()) {
        QDir menu(StartMenuFolder());
        // mkpath also succeeds when the folder is already there.
        if (menu.mkpath(cShortcutMenuFolder))
            desktop_entries::WriteEntry(QDir(menu.filePath(cShortcutMenuFolder)).filePath(entry), TargetPath,
                                        Name, Description);
    }
}

void ShortcutsExist(const QString& Name, bool& OnDesktop, bool& InStartMenu) {
    // Cleared first, so the early returns below leave both answers false.
    OnDesktop = InStartMenu = false;
    if (!desktop_entries::PlainName(Name)) return;
    const QString entry = Name + QStringLiteral(".desktop");
    OnDesktop = !DesktopFolder().isEmpty() && QFileInfo(QDir(DesktopFolder()).filePath(entry)).isFile();
    if (StartMenuFolder().isEmpty()) return;
    QDir menu(StartMenuFolder());
    menu.mkpath(cShortcutMenuFolder);
    InStartMenu = QFileInfo(QDir(menu.filePath(cShortcutMenuFolder)).filePath(entry)).isFile();
}

int DeleteShortcuts(const QString& Name, bool Desktop, bool StartMenu, const QString& ProgramFile) {
    // A name that is no plain file name would reach outside the folders.
    if (!desktop_entries::PlainName(Name)) return 0;
    const QString entry = Name + QStringLiteral(".desktop");
    int deleted = 0;
    if (Desktop && !DesktopFolder().isEmpty())
        deleted += desktop_entries::DeleteEntry(QDir(DesktopFolder()).filePath(entry), ProgramFile);
    if (StartMenu && !StartMenuFolder().isEmpty()) {
        const QDir menu(StartMenuFolder());
        deleted += desktop_entries::DeleteEntry(menu.filePath(entry), ProgramFile);
        // A linked folder is not entered. If Name equals cShortcutMenuFolder the same folder comes
        // up twice, but an entry deleted in the first pass is gone by the second and is not
        // counted again.
        for (const QString& sub : {Name, cShortcutMenuFolder}) {
            const QFileInfo folder(menu.filePath(sub));
            if (folder.isDir() && !folder.isSymLink()) {
                deleted += desktop_entries::DeleteEntry(QDir(folder.filePath()).filePath(entry), ProgramFile);
                menu.rmdir(sub); // only when empty
            }
        }
    }
    // Between 0 and 4: one from the desktop, one directly in the menu and one from each of two
    // subfolders.
    return deleted;
}

} // namespace platform
