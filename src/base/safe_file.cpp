/*
 * Puts data into a temporary file next to its target and swaps that in with a rename, and prepares
 * the private folders such files live in. A writer goes through Open, then Write or the exposed
 * device, then Commit or Cancel. Whether FFile is open tells if a temporary copy is still pending,
 * while the first recorded failure blocks later writes and makes Commit discard the copy.
 * SafeWriteFile runs the whole sequence in one call.
 */
#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safe_file {

// A name no user's own copy would have ("zeznanie.xml.kopia1" stays).
const QString TemporaryInfix = QStringLiteral(".ryco-zapis-");

// Symlinks resolved without requiring the file to exist, as QSaveFile resolves them.
QString ResolvedTarget(const QString& FileName) {
    QFileInfo f(FileName);
    // The cap ends a loop of links pointing at each other; a path still a link after 128 steps is
    // returned as it was given.
    for (int depth = 0; depth < 128 && f.isSymLink(); ++depth)
        f.setFile(f.symLinkTarget());
    return f.isSymLink() ? FileName : f.filePath();
}

QString SystemReason(int Errno) {
    return QString::fromLocal8Bit(std::strerror(Errno));
}

// What open(O_CREAT, 0666) would give a new file; read without changing the umask, other threads may create
// files meanwhile.
mode_t NewFileMode() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:")) continue;
            bool ok = false;
            // The kernel prints the mask in octal: "0022" reads as 022, and 0666 & ~022 gives
            // 0644.
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return 0666 & ~mode_t(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace safe_file

TSafeFileWriter::TSafeFileWriter(const QString& FileName) : FFileName(FileName) {
    // QTemporaryFile no longer deletes the copy by itself, so each path that gives up must: Cancel
    // while the file is open, Commit by name once it is closed.
    FFile.setAutoRemove(false);
}

TSafeFileWriter::~TSafeFileWriter() {
    if (FFile.isOpen()) Cancel();
}

void TSafeFileWriter::Fail(int Errno, const QString& Reason) {
    // Only the first failure is kept, so a follow-up error cannot hide the cause shown to the
    // user.
    if (FFailed) return;
    FFailed = true;
    FErrno = Errno;
    FReason = Reason.isEmpty() ? FFile.errorString() : Reason;
}

bool TSafeFileWriter::Open(QFileDevice::Permissions Mode) {
    // Must come before the new temporary file is created, since that one's name fits the same
    // pattern.
    RemoveStaleTemporaryCopies(FFileName);
    FMode = Mode;
    FTarget = safe_file::ResolvedTarget(FFileName);
    const QFileInfo existing(FTarget);
    if (existing.isDir()) {
        Fail(EISDIR, QStringLiteral("Filename refers to a directory"));
        return false;
    }
    // A rename needs rights to the folder, not to the file it replaces, so without this check a
    // read-only file would be overwritten.
    if (existing.exists() && !existing.isWritable()) {
        Fail(EACCES, QStringLiteral("Existing file %1 is not writable").arg(FTarget));
        return false;
    }
    // The temporary file's failure would say nothing of why: the folder is looked at first.
    if (const QFileInfo folder(existing.absolutePath()); !folder.isDir()) {
        Fail(folder.exists() ? ENOTDIR : ENOENT,
             QStringLiteral("No such directory: %1").arg(existing.absolutePath()));
        return false;
    }
    // Being in the target's own folder keeps both names on one file system, which rename()
    // requires. The six X's become the six characters RemoveStaleTemporaryCopies matches.
    FFile.setFileTemplate(FTarget + safe_file::TemporaryInfix + QStringLiteral("XXXXXX"));
    // Successful calls do not reset errno; cleared here, an old value cannot be reported as the
    // reason for this failure.
    errno = 0;
    if (!FFile.open()) {
        Fail(errno);
        return false;
    }
    if (!GiveTargetMode()) {
        Fail(errno, safe_file::SystemReason(errno));
        Cancel();
        return false;
    }
    return true;
}

// The temporary file is created 0600; it gets the mode the replaced or a new file would have.
bool TSafeFileWriter::GiveTargetMode() {
    if (FMode) return FFile.setPermissions(FMode);
    struct stat st;
    // A replaced file keeps its permission bits, so 0640 stays 0640; the mask 0777 drops set-uid,
    // set-gid and sticky.
    const mode_t mode = ::stat(QFile::encodeName(FTarget).constData(), &st) == 0 ? mode_t(st.st_mode & 0777)
                                                                                 : safe_file::NewFileMode();
    return ::fchmod(FFile.handle(), mode) == 0;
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
    errno = 0;
    // Writers streaming through Device() bypass Write and its check, so their errors are first
    // noticed here.
    if (!FFailed && (!FFile.flush() || FFile.error() != QFileDevice::NoError)) Fail(errno);
    // EINVAL and EROFS mean that this kind of file cannot be synced, not that data was lost.
    if (!FFailed && ::fsync(FFile.handle()) != 0 && errno != EINVAL && errno != EROFS)
        Fail(errno, safe_file::SystemReason(errno));
    if (FFailed) {
        Cancel();
        return false;
    }
    // On Linux Qt may keep the temporary file unnamed until its name is asked for, so this call
    // also creates the name that rename() needs.
    const QString temporary = FFile.fileName();
    FFile.close();
    if (FFile.error() != QFileDevice::NoError) {
        Fail(errno);
        QFile::remove(temporary);
        return false;
    }
    // rename() replaces the target atomically: a reader sees the old file or the new one, never a mix.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(FTarget).constData()) != 0) {
        const int err = errno;
        Fail(err, safe_file::SystemReason(err));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

void TSafeFileWriter::Cancel() {
    if (!FFile.isOpen()) return;
    FFile.remove(); // closes it first
}

QString TSafeFileWriter::ErrorText() const {
    return QStringLiteral("Nie można zapisać pliku \"%1\".").arg(FFileName) + ReasonText();
}

QString TSafeFileWriter::ReasonText() const {
    return ReasonTextOf(FErrno);
}

QString TSafeFileWriter::ReasonTextOf(int Errno) {
    // An exceeded quota reads as a full disk. The texts start with a blank because they are
    // appended to a finished sentence; an unlisted errno, 0 included, adds nothing.
    if (Errno == ENOSPC || Errno == EFBIG || Errno == EDQUOT)
        return QStringLiteral(" Brak miejsca na dysku.");
    if (Errno == EACCES || Errno == EPERM || Errno == EROFS) return QStringLiteral(" Brak prawa zapisu.");
    if (Errno == ENOENT || Errno == ENOTDIR) return QStringLiteral(" Folder nie istnieje.");
    if (Errno == EISDIR) return QStringLiteral(" Pod tą nazwą jest folder.");
    return {};
}

QString FolderWriteReasonText(const QString& Folder) {
    // A file without a name, gone when closed: nothing is left behind in the folder.
    const int fd = ::open(QFile::encodeName(Folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Creating a file can succeed on a full disk, so one byte is written as well.
        if (::write(fd, "x", 1) != 1) err = errno;
        ::close(fd);
    }
    return TSafeFileWriter::ReasonTextOf(err);
}

bool SafeWriteFile(const QString& FileName, const QByteArray& Data, QString* ErrorText,
                   QFileDevice::Permissions Mode) {
    TSafeFileWriter w(FileName);
    if (w.Open(Mode) && w.Write(Data) && w.Commit()) return true;
    if (ErrorText) *ErrorText = w.ErrorText();
    return false;
}

bool MakeOwnerOnlyPath(const QString& Folder) {
    if (Folder.isEmpty()) return false;
    const QString path = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
    if (QFileInfo(path).isDir()) return true;
    const QString parent = QFileInfo(path).absolutePath();
    // Parents are made first: for a/b/c with only a present, b is created, then c. The root is its
    // own parent, which ends the recursion.
    if (parent != path && !MakeOwnerOnlyPath(parent)) return false;
    // EEXIST counts as success because another process may create the folder after the check
    // above.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}

bool MakeOwnFolderOwnerOnly(const QString& Folder) {
    if (!MakeOwnerOnlyPath(Folder)) return false;
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()));
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) return false;
    // For example 0755 has bits in 077 and becomes 0700. lstat reports a symlink as itself, so it
    // fails S_ISDIR and is left alone.
    if (S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) != 0)
        ::chmod(path.constData(), st.st_mode & 07700);
    return true;
}

void RemoveStaleTemporaryCopies(const QString& FileName) {
    // Open places its copies beside the resolved file, so the search has to start there and not
    // beside the link.
    const QFileInfo target(safe_file::ResolvedTarget(FileName));
    if (target.fileName().isEmpty()) return;
    const QString pattern = target.fileName() + safe_file::TemporaryInfix + QStringLiteral("??????");
    const QDir dir = target.absoluteDir();
    for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::System | QDir::Hidden)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st;
        // A matching name is not enough: only regular files owned by the current user are removed,
        // and links are not followed.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
        ::unlink(path.constData());
    }
}
