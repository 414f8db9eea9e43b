/*
 * Carries text frames between processes over local sockets found by file name in one folder.
 * Listen binds the instance's own socket; incoming bytes collect per connection until a frame is
 * complete and then go to the handler. Send and Post open a fresh connection for each message.
 * Send alone runs an event loop for its answer, so the handler can be called while a Send is still
 * on the stack.
 */
#include "platform/process_transport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace process_transport {
constexpr char cKindSend = 'S';
constexpr char cKindPost = 'P';
constexpr int cHeaderSize = 5;
// Unfinished bytes are kept as a property of the socket itself, so they vanish together with the
// connection.
const char* const cBufferProperty = "rycoFrameBuffer";
} // namespace process_transport

TProcessTransport::TProcessTransport(const QString& Identifier, const QString& Folder, qint64 InstanceId)
    : FIdentifier(Identifier), FFolder(Folder.isEmpty() ? DefaultFolder() : Folder),
      FInstanceId(InstanceId ? InstanceId : QCoreApplication::applicationPid()) {}

TProcessTransport::~TProcessTransport() {
    // An object that never listened leaves the socket file alone, even if its id matches a
    // listening one.
    if (FServer) {
        FServer->close();
        QLocalServer::removeServer(ServerPath());
    }
}

QString TProcessTransport::DefaultFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The temporary folder is usually shared between users; the uid in the name keeps their
    // sockets apart.
    if (base.isEmpty()) base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("Ryco2022Kvo-ipc-%1").arg(getuid()));
}

bool TProcessTransport::PreparePrivateFolder(const QString& Folder, QString* Error) {
    const QByteArray path = QFile::encodeName(Folder);
    struct stat st {};
    // lstat examines a link itself instead of its target, which lets the check below refuse a
    // link. After mkpath it runs again, because st must describe the new folder.
    if (lstat(path.constData(), &st) != 0) {
        if (!QDir().mkpath(Folder) || lstat(path.constData(), &st) != 0) {
            if (Error) *Error = QStringLiteral("Nie można utworzyć foldera %1.").arg(Folder);
            return false;
        }
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        if (Error) *Error = QStringLiteral("Folder %1 nie należy do bieżącego użytkownika.").arg(Folder);
        return false;
    }
    // A folder with other permission bits, say 0755, is changed to 0700 rather than refused.
    if ((st.st_mode & 0777) != 0700 && chmod(path.constData(), 0700) != 0) {
        if (Error) *Error = QStringLiteral("Nie można zabezpieczyć foldera %1.").arg(Folder);
        return false;
    }
    return true;
}

QString TProcessTransport::PathOf(qint64 InstanceId) const {
    QDir dir(FFolder);
    const QString own = FIdentifier + u'-' + QString::number(InstanceId);
    // The own id is answered without needing the file, so Listen gets its path before the socket
    // exists.
    if (InstanceId == FInstanceId || QFileInfo::exists(dir.filePath(own))) return dir.filePath(own);
    // Another build may spell the identifier in other letter case.
    const QString suffix = u'-' + QString::number(InstanceId);
    // QDir counts sockets as system files; without QDir::System they would not be listed.
    const QStringList names = dir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        if (name.endsWith(suffix) && name.contains(FIdentifier, Qt::CaseInsensitive))
            return dir.filePath(name);
    return dir.filePath(own);
}

QString TProcessTransport::ServerPath() const {
    return PathOf(FInstanceId);
}

bool TProcessTransport::IsListening() const {
    return FServer && FServer->isListening();
}

bool TProcessTransport::Listen() {
    if (IsListening()) return true;
    if (!PreparePrivateFolder(FFolder)) return false;
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a process that ended abruptly would make listen fail with the address
    // in use.
    QLocalServer::removeServer(ServerPath());
    if (!FServer->listen(ServerPath())) {
        FServer.reset();
        return false;
    }
    connect(FServer.get(), &QLocalServer::newConnection, this, &TProcessTransport::OnNewConnection);
    return true;
}

// The kernel supplies the pid and uid, not the message. On failure the defaults stay: pid 0, uid
// -1.
TPeerInfo TProcessTransport::PeerInfoOf(QLocalSocket* Socket) {
    TPeerInfo info;
    const qintptr fd = Socket ? Socket->socketDescriptor() : -1;
    if (fd < 0) return info;
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    if (getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return info;
    info.Pid = cred.pid;
    info.Uid = cred.uid;
    info.Executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(cred.pid)).symLinkTarget();
    return info;
}

void TProcessTransport::OnNewConnection() {
    while (QLocalSocket* s = FServer->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { OnReadyRead(s); });
        // Bytes that arrived before readyRead was connected might raise no further signal, so they
        // are handled here.
        if (s->bytesAvailable() > 0) OnReadyRead(s);
    }
}

void TProcessTransport::OnReadyRead(QLocalSocket* Socket) {
    using namespace process_transport;
    // The handler may run an event loop in which the socket disconnects and is deleted; the guard
    // then turns null.
    QPointer<QLocalSocket> guard(Socket);
    QByteArray buf = Socket->property(cBufferProperty).toByteArray() + Socket->readAll();
    while (guard && buf.size() >= cHeaderSize) {
        const char kind = buf.at(0);
        const quint32 len = qFromLittleEndian<quint32>(buf.constData() + 1);
        // After a bad header the next frame's start is unknown, so the connection is dropped. An
        // odd length cannot be UTF-16.
        if ((kind != cKindSend && kind != cKindPost) || len > quint32(cMaxMessageBytes) || len % 2) {
            Socket->abort();
            return;
        }
        // A two-character text has length 4, so its frame is complete at 9 bytes; until then the
        // rest is awaited.
        if (buf.size() < cHeaderSize + qsizetype(len)) break;
        const QString text(reinterpret_cast<const QChar*>(buf.constData() + cHeaderSize), qsizetype(len / 2));
        buf.remove(0, cHeaderSize + qsizetype(len));
        // Stored without this frame before the handler runs, so a nested call for the same socket
        // does not dispatch it again.
        Socket->setProperty(cBufferProperty, buf);
        TPeerInfo peer = PeerInfoOf(Socket);
        if (FPeerInfoOverride) peer = FPeerInfoOverride(peer);
        bool result = true;
        // An empty text skips the handler, and a send of it is answered with 0.
        if (FHandler && !text.isEmpty()) result = FHandler(peer, kind == cKindPost, text);
        if (!guard) return;
        if (kind == cKindSend) {
            const char answer = result ? 0 : 1;
            Socket->write(&answer, 1);
            Socket->flush();
        }
    }
    if (guard) Socket->setProperty(cBufferProperty, buf);
}

bool TProcessTransport::WriteFrame(QLocalSocket& Socket, char Kind, const QString& Message) {
    // Counts UTF-16 units, two bytes each: the limit allows 2,097,152 units, and a character
    // outside the basic plane takes two.
    const qsizetype bytes = Message.size() * 2;
    if (Message.isEmpty() || bytes > cMaxMessageBytes) return false;
    QByteArray frame(process_transport::cHeaderSize, Qt::Uninitialized);
    frame[0] = Kind;
    qToLittleEndian<quint32>(quint32(bytes), frame.data() + 1);
    for (QChar c : Message) {
        char le[2];
        qToLittleEndian<quint16>(c.unicode(), le);
        frame.append(le, 2);
    }
    if (Socket.write(frame) != frame.size()) return false;
    while (Socket.bytesToWrite() > 0) {
        // The five seconds apply to each wait, not to the whole frame, so a slow reader that keeps
        // making progress is tolerated.
        if (!Socket.waitForBytesWritten(5000)) return false;
    }
    return true;
}

bool TProcessTransport::Connect(QLocalSocket& Socket, qint64 PeerId) const {
    if (PeerId == 0) return false;
    Socket.connectToServer(PathOf(PeerId));
    return Socket.waitForConnected(2000);
}

bool TProcessTransport::Send(qint64 PeerId, const QString& Message) {
    QLocalSocket socket;
    if (!Connect(socket, PeerId) || !WriteFrame(socket, process_transport::cKindSend, Message)) return false;
    QEventLoop loop;
    bool timedOut = false;
    // Each of these signals only ends one pass of the loop; the condition below decides whether to
    // wait again.
    connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer timer;
    if (FSendTimeout > 0) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timer.start(FSendTimeout);
    }
    // The answer may already be there; else wait while still serving our own incoming requests.
    while (socket.bytesAvailable() < 1 && socket.state() == QLocalSocket::ConnectedState && !timedOut)
        loop.exec(QEventLoop::AllEvents);
    char answer = 1;
    // Available bytes decide, not the connection state, so an answer followed at once by a
    // disconnect still counts.
    if (socket.bytesAvailable() < 1 || socket.read(&answer, 1) != 1) return false;
    socket.disconnectFromServer();
    return answer == 0;
}

bool TProcessTransport::Post(qint64 PeerId, const QString& Message) {
    QLocalSocket socket;
    if (!Connect(socket, PeerId)) return false;
    // True says nothing about the handler: its result is not sent back for a post.
    const bool ok = WriteFrame(socket, process_transport::cKindPost, Message);
    socket.disconnectFromServer();
    return ok;
}

QList<qint64> TProcessTransport::FindReceivers(bool All) const {
    QList<qint64> result;
    QDir dir(FFolder);
    const QStringList names = dir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (!name.contains(FIdentifier, Qt::CaseInsensitive)) continue;
        // The last dash is taken because the identifier may contain dashes itself: "Ab-Cd-512"
        // gives 512.
        const qsizetype dash = name.lastIndexOf(u'-');
        bool ok = false;
        const qint64 id = dash < 0 ? 0 : name.mid(dash + 1).toLongLong(&ok);
        if (!ok || id <= 0 || (id == FInstanceId && name.compare(QFileInfo(ServerPath()).fileName()) == 0))
            continue;
        QLocalSocket probe;
        probe.connectToServer(dir.filePath(name));
        if (!probe.waitForConnected(500)) {
            // Only a refused or missing socket is removed; after a mere timeout the owner may just
            // be busy.
            if (probe.error() == QLocalSocket::ConnectionRefusedError ||
                probe.error() == QLocalSocket::ServerNotFoundError)
                QFile::remove(dir.filePath(name));
            continue;
        }
        // No frame was sent, so the probed instance's handler is not called.
        probe.abort();
        result.append(id);
        if (!All) break;
    }
    return result;
}

} // namespace platform
