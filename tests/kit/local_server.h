#pragma once
// Small HTTP and HTTPS servers on 127.0.0.1 for the client tests, and test certificates.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QTcpServer;

struct TTestResponse {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers = {};
    int chunkDelayMs = 0; // > 0: the body is sent in pieces of 4 KiB this far apart
};

struct TTestRequest {
    QByteArray method, target, headers, body;
};

class TLocalServer : public QObject {
public:
    using Handler = std::function<TTestResponse(const TTestRequest&)>;
    // certificate and key in PEM for HTTPS; empty for plain HTTP
    TLocalServer(Handler handler, const QByteArray& certPem = {}, const QByteArray& keyPem = {});
    ~TLocalServer() override;
    quint16 Port() const;
    QString BaseUrl() const;
    QList<TTestRequest> Requests;

private:
    void Serve(class QTcpSocket* socket);
    Handler FHandler;
    QTcpServer* FServer;
    bool FSecure;
};

struct TTestCert {
    QByteArray certPem, keyPem;
};
// Self-signed certificate for the given subject alternative names (e.g. "IP:127.0.0.1"), made by openssl.
TTestCert MakeTestCert(const QString& san);
// Adds the certificate to the roots the program's clients trust, for this process.
void TrustTestCert(const QByteArray& certPem);
// Keeps the environment's proxy out of the tests.
void ClearProxyEnvironment();
// The tests' event loop: one QCoreApplication for the whole test program.
void EnsureCoreApplication();
// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);
