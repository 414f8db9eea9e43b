/*
 * Serves a test's answers over loopback sockets, driven by the Qt event loop. The constructor
 * picks a plain or TLS listener, each accepted socket gets its own buffer and callbacks, and a
 * complete request is recorded in Requests before the handler's answer is written and the
 * connection closed. The free functions prepare the surroundings: a throwaway certificate, trust
 * in it, no proxy variables and a loop to wait in.
 */
#include "kit/local_server.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

TLocalServer::TLocalServer(Handler handler, const QByteArray& certPem, const QByteArray& keyPem)
    : FHandler(std::move(handler)), FSecure(!certPem.isEmpty()) {
    if (FSecure) {
        auto* ssl = new QSslServer(this);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(certPem));
        conf.setPrivateKey(QSslKey(keyPem, QSsl::Rsa));
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->setSslConfiguration(conf);
        ssl->setHandshakeTimeout(5000);
        FServer = ssl;
    } else {
        FServer = new QTcpServer(this);
    }
    // Port 0 lets the system choose a free port, so the number is known only after this call.
    FServer->listen(QHostAddress::LocalHost, 0);
    connect(FServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* s = FServer->nextPendingConnection())
            Serve(s);
    });
}

TLocalServer::~TLocalServer() = default;

quint16 TLocalServer::Port() const {
    return FServer->serverPort();
}

QString TLocalServer::BaseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(FSecure ? "https" : "http").arg(Port());
}

void TLocalServer::Serve(QTcpSocket* socket) {
    // A request may arrive over several readyRead signals, so its bytes gather here between calls;
    // the buffer is freed with its socket.
    auto* buffer = new QByteArray;
    connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0) return;
        TTestRequest req;
        const QByteArray head = buffer->left(end);
        // A request with a body is answered once the whole body is there.
        qsizetype length = 0;
        // Splitting at '\n' can leave a '\r' at the end of a line, which trimmed() drops. Without
        // this header length stays 0 and the request ends at the blank line.
        for (const QByteArray& h : head.split('\n'))
            if (h.toLower().startsWith("content-length:")) length = h.mid(15).trimmed().toLongLong();
        // With the header end found at 100 and a length of 20, this waits for 124 bytes.
        if (buffer->size() < end + 4 + length) return;
        req.body = buffer->mid(end + 4, length);
        const QByteArray line = head.left(head.indexOf("\r\n") < 0 ? head.size() : head.indexOf("\r\n"));
        const QList<QByteArray> parts = line.split(' ');
        req.method = parts.value(0);
        req.target = parts.value(1);
        req.headers = head;
        buffer->clear();
        Requests << req;
        const TTestResponse r = FHandler(req);
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + r.reason + "\r\n";
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [k, v] : r.headers)
            out += k + ": " + v + "\r\n";
        out += "\r\n";
        if (r.chunkDelayMs <= 0) {
            socket->write(out + r.body);
            // Closing waits until the pending bytes are written, so the answer is not cut short.
            socket->disconnectFromHost();
            return;
        }
        socket->write(out);
        // The timer is the socket's child, so it cannot fire after the socket is gone.
        auto* timer = new QTimer(socket);
        auto offset = std::make_shared<qsizetype>(0);
        const QByteArray body = r.body;
        connect(timer, &QTimer::timeout, socket, [socket, timer, offset, body] {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            // A body of 10000 bytes goes out as 4096, 4096 and 1808, and the third tick closes the
            // connection. An empty body closes on the first tick.
            socket->write(body.mid(*offset, 4096));
            *offset += 4096;
            if (*offset >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(r.chunkDelayMs);
    });
}

TTestCert MakeTestCert(const QString& san) {
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                        dir.filePath("k.pem"), "-out", dir.filePath("c.pem"), "-days", "2",
                                        "-subj", "/CN=ryco-test", "-addext", "subjectAltName=" + san});
    p.waitForFinished(30000);
    TTestCert c;
    // Both files are read before dir goes out of scope and deletes them; if openssl did not
    // produce them, the texts stay empty.
    QFile k(dir.filePath("k.pem")), cf(dir.filePath("c.pem"));
    if (k.open(QIODevice::ReadOnly)) c.keyPem = k.readAll();
    if (cf.open(QIODevice::ReadOnly)) c.certPem = cf.readAll();
    return c;
}

void TrustTestCert(const QByteArray& certPem) {
    // Only configurations taken from the default after this call hold the new root, so call it
    // before the client connects.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificates(QSslCertificate::fromData(certPem));
    QSslConfiguration::setDefaultConfiguration(conf);
}

void ClearProxyEnvironment() {
    for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(v);
}

#include <QCoreApplication>
#include <QElapsedTimer>

void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    // The application keeps references to argc and argv, so they must outlive this call.
    static int argc = 1;
    static char name[] = "test_services";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // running any events.
    while (!condition()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
