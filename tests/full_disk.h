#pragma once
// A full disk without root: a child process whose files cannot grow past a limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored) sees every write past it fail with EFBIG, as a full file system would fail it.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs Body in such a child; returns what Body returned there (an error text, empty on success), or
// "<child failed>" when it did not finish. The limit also holds for the child's own files.
inline QString RunOnFullDisk(const std::function<QString()>& Body, rlim_t Limit = 0) {
    int fds[2];
    if (::pipe(fds) != 0) return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{Limit, Limit};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        QByteArray out;
        try {
            out = Body().toUtf8();
        } catch (const std::exception& e) {
            out = QByteArray("<exception> ") + e.what();
        } catch (...) {
            out = "<exception>";
        }
        out.prepend('.'); // non-empty: the parent tells a finished body from a dead child
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0) break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray got;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        got.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || got.isEmpty()) return QStringLiteral("<child failed>");
    return QString::fromUtf8(got.mid(1));
}

// The permission bits of a file or folder (0600, 0700, ...), -1 when it is missing.
inline int PosixMode(const QString& Path) {
    struct stat st;
    if (::stat(Path.toLocal8Bit().constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

// The same full disk inside this process, for windows that cannot be forked: while the scope lives, no file
// grows past Limit (only the soft limit changes, so it is given back at the end).
class TFullDiskScope {
public:
    explicit TFullDiskScope(rlim_t Limit) {
        FOldHandler = ::signal(SIGXFSZ, SIG_IGN);
        FActive = ::getrlimit(RLIMIT_FSIZE, &FOld) == 0;
        if (!FActive) return;
        const rlimit lim{Limit, FOld.rlim_max};
        FActive = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
    }
    ~TFullDiskScope() {
        if (FActive) ::setrlimit(RLIMIT_FSIZE, &FOld);
        ::signal(SIGXFSZ, FOldHandler);
    }
    TFullDiskScope(const TFullDiskScope&) = delete;
    TFullDiskScope& operator=(const TFullDiskScope&) = delete;
    bool Active() const { return FActive; }

private:
    rlimit FOld{};
    sighandler_t FOldHandler = SIG_DFL;
    bool FActive = false;
};

// A folder without write permission holds for root too: while the scope lives, the calling thread does not
// override permission bits (CAP_DAC_OVERRIDE out of its effective set; reading stays allowed).
class TNoWriteRightScope {
public:
    TNoWriteRightScope() {
        if (::geteuid() != 0) return;
        __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &head, FSaved) != 0) return;
        __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        FDropped = ::syscall(SYS_capset, &head, reduced) == 0;
    }
    ~TNoWriteRightScope() {
        if (!FDropped) return;
        __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &head, FSaved);
    }
    TNoWriteRightScope(const TNoWriteRightScope&) = delete;
    TNoWriteRightScope& operator=(const TNoWriteRightScope&) = delete;
    // False when root keeps overriding (the rights could not be dropped).
    bool Holds() const { return ::geteuid() != 0 || FDropped; }

private:
    __user_cap_data_struct FSaved[2]{};
    bool FDropped = false;
};

// Takes the owner's write right from a folder (0500) until the scope ends (0700 again).
class TReadOnlyFolderScope {
public:
    explicit TReadOnlyFolderScope(const QString& Folder) : FPath(Folder.toLocal8Bit()) {
        ::chmod(FPath.constData(), 0500);
    }
    ~TReadOnlyFolderScope() { ::chmod(FPath.constData(), 0700); }
    TReadOnlyFolderScope(const TReadOnlyFolderScope&) = delete;
    TReadOnlyFolderScope& operator=(const TReadOnlyFolderScope&) = delete;

private:
    QByteArray FPath;
};

// Takes the owner's write right from a file (0400) until the scope ends (0600 again).
class TReadOnlyFileScope {
public:
    explicit TReadOnlyFileScope(const QString& File) : FPath(File.toLocal8Bit()) {
        ::chmod(FPath.constData(), 0400);
    }
    ~TReadOnlyFileScope() { ::chmod(FPath.constData(), 0600); }
    TReadOnlyFileScope(const TReadOnlyFileScope&) = delete;
    TReadOnlyFileScope& operator=(const TReadOnlyFileScope&) = delete;

private:
    QByteArray FPath;
};

// Writes refused while the scope lives: as on a full disk (files grow to Limit), or, without FullDisk, in
// Folder for want of the right to write.
class TRefusedWritesScope {
public:
    TRefusedWritesScope(bool FullDisk, const QString& Folder, rlim_t Limit = 0) {
        if (FullDisk) {
            FFull.emplace(Limit);
            return;
        }
        FReadOnly.emplace(Folder);
        FNoRight.emplace();
    }
    bool Holds() const { return FFull ? FFull->Active() : FNoRight->Holds(); }

private:
    std::optional<TFullDiskScope> FFull;
    std::optional<TReadOnlyFolderScope> FReadOnly;
    std::optional<TNoWriteRightScope> FNoRight; // given back first
};

// Sets or clears the immutable flag (chattr +i) of a file or folder: not even root may change it then, and a
// file mapped for writing before (a database's shared memory) faults when written. False when the flag
// could not be changed (no CAP_LINUX_IMMUTABLE, a file system without it).
inline bool SetImmutable(const QString& Path, bool On) {
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = On ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Clears the flag from a folder and everything under it (what a test that died left behind).
inline void ClearImmutableUnder(const QString& Folder) {
    SetImmutable(Folder, false);
    QDirIterator it(Folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        SetImmutable(it.next(), false);
}

// The paths made immutable while the scope lives (those that exist).
class TImmutableScope {
public:
    explicit TImmutableScope(const QStringList& Paths) {
        for (const QString& p : Paths) {
            if (!QFile::exists(p)) continue;
            if (!SetImmutable(p, true)) {
                FHolds = false;
                continue;
            }
            FPaths << p;
        }
    }
    ~TImmutableScope() {
        for (const QString& p : FPaths)
            SetImmutable(p, false);
    }
    TImmutableScope(const TImmutableScope&) = delete;
    TImmutableScope& operator=(const TImmutableScope&) = delete;
    bool Holds() const { return FHolds && !FPaths.isEmpty(); }

private:
    QStringList FPaths;
    bool FHolds = true;
};
