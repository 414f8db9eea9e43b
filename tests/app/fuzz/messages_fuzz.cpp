// Fuzz harness of the messages between instances. An even first byte sends the rest as raw bytes over a local
// socket to a listening receiver (frames of kind, length and text, as another process may write them); an odd
// one hands the rest to the receiver's messanger as a message text, with the remote window's menu read from
// its CONTENT and the open request's credentials unwrapped.
#include "app/process_message_receiver.h"
#include "app/process_messanger.h"
#include "platform/process_transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct TPeer {
    int Argc = 1;
    char Name[8] = "fuzz";
    char* Argv[2] = {Name, nullptr};
    QCoreApplication App{Argc, Argv};
    QTemporaryDir Dir;
    TRycoProcessMessageReceiver Receiver{nullptr, Dir.path(), 4242};
};

void SendRaw(TPeer& Peer, const QByteArray& Bytes) {
    QLocalSocket socket;
    socket.connectToServer(Peer.Receiver.RycoProcessMessanger()->Transport()->ServerPath());
    if (!socket.waitForConnected(1000)) return;
    socket.write(Bytes);
    socket.flush();
    // The receiver runs on this thread: events until it has read everything (or gave up on the socket).
    QElapsedTimer timer;
    timer.start();
    while (socket.bytesToWrite() > 0 && timer.elapsed() < 1000) {
        socket.waitForBytesWritten(10);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    (void)socket.readAll();
    socket.abort();
    QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Ended with the run, so that its socket and folder go with it.
    static TPeer own;
    TPeer* peer = &own;
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        SendRaw(*peer, bytes);
        return 0;
    }
    TRycoProcessMessanger* messanger = peer->Receiver.RycoProcessMessanger();
    const QString message = QString::fromUtf8(bytes);
    bool result = true;
    messanger->DoOnMessage(data[0] & 2 ? 0 : 77, message, result);
    const QString content = TRycoProcessMessanger::GetValue(message, QStringLiteral("CONTENT"));
    for (int i = 0; i < messanger->WindowCount(); ++i) {
        TRycoWindow* window = messanger->GetWindowByIndex(i);
        window->Menu()->LoadFromJSON(content);
        (void)window->Menu()->FindMenuItemByID(
            TRycoProcessMessanger::GetValue(message, QStringLiteral("ITEMID")));
    }
    const QString id = TRycoProcessMessanger::GetValue(message, QStringLiteral("ID"));
    (void)TRycoProcessMessanger::ProtectCredentials(id);
    (void)TRycoProcessMessanger::DropCredentials(id);
    (void)TRycoProcessMessanger::UnprotectCredential(id);
    // Windows of earlier inputs go, so that inputs stay independent.
    while (messanger->WindowCount() > 0)
        delete messanger->GetWindowByIndex(0);
    return 0;
}
