#pragma once
// A full disk without root: a child process whose files cannot grow past a limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored) sees every write past it fail with EFBIG, as a full file system would fail it.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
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
