/*
 * Writes a file through a temporary copy that takes the target's name only at commit, and creates
 * folders for the owner alone. A writer goes through Open, Write (as often as needed) and Commit.
 * The first failure is remembered, blocks later writes, makes Commit discard the copy and supplies
 * the reason for ErrorText().
 */
#include "calc/framework/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace safe_file {

// The temporary name the writer gives: the file's name, a dot and six random letters and digits. A name of
// one kind of character only (".backup", ".ZAPIS1" has two) is left alone: it is more likely the user's own.
bool LooksLikeTemporaryCopy(const QString& Suffix) {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{6}$"));
    if (!shape.match(Suffix).hasMatch()) return false;
    // "aB3xYz" has three kinds of character and passes; "backup" has one and does not.
    int kinds = 0;
    kinds += Suffix.contains(QRegularExpression(QStringLiteral("[a-z]"))) ? 1 : 0;
    kinds += Suffix.contains(QRegularExpression(QStringLiteral("[A-Z]"))) ? 1 : 0;
    kinds += Suffix.contains(QRegularExpression(QStringLiteral("[0-9]"))) ? 1 : 0;
    return kinds >= 2;
}

} // namespace safe_file

TSafeFileWriter::TSafeFileWriter(const QString& FileName) : FFileName(FileName), FFile(FileName) {}

// Leaving early without Commit discards the temporary file, and the target keeps its old content.
TSafeFileWriter::~TSafeFileWriter() {
    if (FFile.isOpen()) Cancel();
}

// Only the first failure is kept, since later ones are usually its consequences. The reason is
// taken at once because later calls on FFile may change it.
void TSafeFileWriter::Fail(int Errno) {
    if (FFailed) return;
    FFailed = true;
    FErrno = Errno;
    FReason = FFile.errorString();
}

bool TSafeFileWriter::Open(QFileDevice::Permissions Mode) {
    // Has to run before the open below: the new temporary file has the same form of name and could
    // be removed with the old ones.
    RemoveStaleTemporaryCopies(FFileName);
    FMode = Mode;
    // Not every Qt failure sets errno; clearing it keeps an older value from choosing the wrong
    // sentence in ErrorText().
    errno = 0;
    if (!FFile.open(QIODevice::WriteOnly)) {
        Fail(errno);
        return false;
    }
    // Permissions are set before any data is written. An empty mode leaves the defaults.
    if (FMode && !FFile.setPermissions(FMode)) {
        Fail(errno);
        Cancel();
        return false;
    }
    return true;
}

bool TSafeFileWriter::Write(const QByteArray& Data) {
    if (FFailed || !FFile.isOpen()) return false;
    errno = 0;
    if (FFile.write(Data) != Data.size()) {
        Fail(errno);
        return false;
    }
    return true;
}

bool TSafeFileWriter::Commit() {
    if (!FFile.isOpen()) {
        if (!FFailed) Fail(0);
        return false;
    }
    // commit() alone renames the temporary file even when its buffered data could not be written.
    errno = 0;
    // The flush comes before fsync, which can only store data already handed to the system.
    if (!FFailed && (!FFile.flush() || FFile.error() != QFileDevice::NoError)) Fail(errno);
    // The data should reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content. EINVAL and EROFS are what fsync reports for files that do not support
    // syncing, so they are not failures.
    if (!FFailed && ::fsync(FFile.handle()) != 0 && errno != EINVAL && errno != EROFS) Fail(errno);
    if (FFailed) {
        Cancel();
        return false;
    }
    errno = 0;
    if (!FFile.commit()) {
        Fail(errno);
        return false;
    }
    return true;
}

// Does nothing once the file is closed, so it may be repeated and cannot undo a finished Commit.
void TSafeFileWriter::Cancel() {
    if (!FFile.isOpen()) return;
    FFile.cancelWriting();
    FFile.commit(); // refused after cancelWriting: removes the temporary file
}

// Errno values outside these two groups, including 0, give just the general sentence.
QString TSafeFileWriter::ErrorText() const {
    QString text = QStringLiteral("Nie można zapisać pliku \"%1\".").arg(FFileName);
    if (FErrno == ENOSPC || FErrno == EFBIG || FErrno == EDQUOT)
        text += QStringLiteral(" Brak miejsca na dysku.");
    else if (FErrno == EACCES || FErrno == EPERM || FErrno == EROFS)
        text += QStringLiteral(" Brak prawa zapisu.");
    return text;
}

// Each step runs only if the one before succeeded. ErrorText is written on failure only and
// otherwise keeps its content.
bool SafeWriteFile(const QString& FileName, const QByteArray& Data, QString* ErrorText,
                   QFileDevice::Permissions Mode) {
    TSafeFileWriter w(FileName);
    if (w.Open(Mode) && w.Write(Data) && w.Commit()) return true;
    if (ErrorText) *ErrorText = w.ErrorText();
    return false;
}

bool MakeOwnerOnlyPath(const QString& Folder) {
    if (Folder.isEmpty()) return false;
    // Cleaning drops a trailing slash; with it, the parent of "/a/b/" would come out as "/a/b"
    // itself.
    const QString path = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).absolutePath();
    // Parents are made first: if only /a exists, /a/b/c creates /a/b and then /a/b/c. Folders that
    // already exist keep their permissions. The root is its own parent, which ends the recursion.
    if (parent != path && !MakeOwnerOnlyPath(parent)) return false;
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

void RemoveStaleTemporaryCopies(const QString& FileName) {
    const QFileInfo target(FileName);
    const QString prefix = target.fileName() + QLatin1Char('.');
    // With no file name the prefix would be a lone dot and could match unrelated hidden files.
    if (target.fileName().isEmpty()) return;
    const QDir dir = target.absoluteDir();
    const QStringList found = dir.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QString& name : found) {
        // For "dane.xml", "dane.xml.aB3xYz" goes on to the next check and "dane.xml.backup" stays.
        if (!safe_file::LooksLikeTemporaryCopy(name.mid(prefix.size()))) continue;
        const QFileInfo f(dir.filePath(name));
        // Links and other users' files are left alone.
        if (f.isSymLink() || f.ownerId() != uint(::getuid())) continue;
        QFile::remove(f.filePath());
    }
}
