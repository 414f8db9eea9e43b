#pragma once
// Messages between running instances of the program: one local socket per instance, named after the
// program's identifier and the instance's id, in a private folder of the user. A frame is a kind byte, a
// 32-bit little-endian length in bytes and the UTF-16 text; a send is answered by one byte.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace platform {

struct TPeerInfo {
    qint64 Pid = 0;
    qint64 Uid = -1;
    QString Executable; // what /proc/<pid>/exe points at; empty when unknown
};

class TProcessTransport : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype cMaxMessageBytes = 4 * 1024 * 1024;

    // Result of the handler: false makes the send's answer "refused".
    using THandler = std::function<bool(const TPeerInfo& Peer, bool Posted, const QString& Message)>;

    // Folder empty: DefaultFolder(). InstanceId 0: the process id.
    explicit TProcessTransport(const QString& Identifier, const QString& Folder = {}, qint64 InstanceId = 0);
    ~TProcessTransport() override;

    // The per-user folder of the sockets: the runtime location + "/Ryco2022Kvo-ipc-<uid>".
    static QString DefaultFolder();
    // Creates the folder with mode 0700; false when another user owns it or it is a link.
    static bool PreparePrivateFolder(const QString& Folder, QString* Error = nullptr);

    bool Listen();
    bool IsListening() const;
    QString Identifier() const { return FIdentifier; }
    QString Folder() const { return FFolder; }
    qint64 InstanceId() const { return FInstanceId; }
    QString ServerPath() const;
    QString PathOf(qint64 InstanceId) const;

    void SetHandler(THandler Handler) { FHandler = std::move(Handler); }

    // Waits for the peer's answer and keeps serving incoming requests meanwhile; false when the peer is
    // not there, goes away or refuses, and for an empty or oversized message.
    bool Send(qint64 PeerId, const QString& Message);
    // True only when the whole frame was written.
    bool Post(qint64 PeerId, const QString& Message);

    // Ids of the other instances whose socket name holds the identifier (any letter case), in name order;
    // sockets nobody listens on are removed. Without All it stops at the first.
    QList<qint64> FindReceivers(bool All) const;

    // Tests: replaces the credentials read from the connection.
    void SetPeerInfoOverride(std::function<TPeerInfo(const TPeerInfo&)> Override) {
        FPeerInfoOverride = std::move(Override);
    }
    static TPeerInfo PeerInfoOf(QLocalSocket* Socket);

    // How long a send waits for its answer (0: as long as the peer is there).
    void SetSendTimeout(int Milliseconds) { FSendTimeout = Milliseconds; }

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* Socket);
    bool WriteFrame(QLocalSocket& Socket, char Kind, const QString& Message);
    bool Connect(QLocalSocket& Socket, qint64 PeerId) const;

    QString FIdentifier;
    QString FFolder;
    qint64 FInstanceId = 0;
    std::unique_ptr<QLocalServer> FServer;
    THandler FHandler;
    std::function<TPeerInfo(const TPeerInfo&)> FPeerInfoOverride;
    int FSendTimeout = 0;
};

} // namespace platform
