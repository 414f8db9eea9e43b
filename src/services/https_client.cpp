#include "services/https_client.h"

#include "base/zlib_stream.h"

#include "app/utils/utils.h"
#include "base/exception.h"
#include "services/services_settings.h"
#include "services/ver_info.h"
#include "services/ver_list.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcHttps, "ryco.services.https")

// ---- proxy texts ----

void SplitHostPort(const QString& text, QString& host, QString& port) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        host = text;
        port.clear();
    } else {
        host = text.left(colon);
        port = text.mid(colon + 1);
    }
}

THTTPAddress ParseHTTPAddress(const QString& text) {
    THTTPAddress a;
    if (!text.contains(QStringLiteral("http="))) {
        SplitHostPort(text, a.FAddressHTTP, a.FPortHTTP);
        a.FSameSettings = true;
        return a;
    }
    a.FSameSettings = false;
    for (const QString& item : text.split(u';')) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = item.left(eq).trimmed();
        const QString value = item.mid(eq + 1);
        if (name.compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0)
            SplitHostPort(value, a.FAddressHTTP, a.FPortHTTP);
        else if (name.compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0)
            SplitHostPort(value, a.FAddressHTTPS, a.FPortHTTPS);
    }
    return a;
}

QString HTTPAddressToText(const THTTPAddress& a) {
    auto hostPort = [](const QString& host, const QString& port) {
        return port.isEmpty() ? host : host + u':' + port;
    };
    if (a.FSameSettings) return hostPort(a.FAddressHTTP, a.FPortHTTP);
    return QStringLiteral("http=") + hostPort(a.FAddressHTTP, a.FPortHTTP) + QStringLiteral(";https=") +
           hostPort(a.FAddressHTTPS, a.FPortHTTPS);
}

namespace https_client {
QMutex gReaderLock;
std::function<THTTPAddress()>& Reader() {
    static std::function<THTTPAddress()> reader;
    return reader;
}

// "http://host:port/" or "host:port" from a proxy variable.
QString EnvProxyHostPort(const char* lower, const char* upper) {
    QString v = qEnvironmentVariable(lower);
    if (v.isEmpty()) v = qEnvironmentVariable(upper);
    if (v.isEmpty()) return {};
    const QUrl url = QUrl::fromUserInput(v);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url.port() > 0 ? url.host() + u':' + QString::number(url.port()) : url.host();
}

THTTPAddress EnvironmentProxy() {
    const QString http = EnvProxyHostPort("http_proxy", "HTTP_PROXY");
    const QString https = EnvProxyHostPort("https_proxy", "HTTPS_PROXY");
    if (http.isEmpty() && https.isEmpty()) return THTTPAddress();
    THTTPAddress a = ParseHTTPAddress(QStringLiteral("http=%1;https=%2").arg(http, https));
    a.FEnable = true;
    return a;
}
} // namespace https_client

THTTPAddress ReadSystemProxy() {
    QMutexLocker lock(&https_client::gReaderLock);
    if (https_client::Reader()) return https_client::Reader()();
    return https_client::EnvironmentProxy();
}

void SetSystemProxyReader(std::function<THTTPAddress()> reader) {
    QMutexLocker lock(&https_client::gReaderLock);
    https_client::Reader() = std::move(reader);
}

// ---- internet settings ----

namespace UTarkoLIBInternetSettings {
namespace {
const QString kEncryptedPrefix = QStringLiteral("ENC:");
}

QString TTarkoLIBInternetSettings::PlainText() const {
    QString storedPassword;
    if (!Password.isEmpty()) {
        const TPasswordCipher& cipher = GetPasswordCipher();
        if (cipher.Encrypt)
            // Hexadecimal, so that no cipher character can break the line format.
            storedPassword =
                kEncryptedPrefix + QString::fromLatin1(cipher.Encrypt(Password).toUtf8().toHex());
        else
            qCWarning(lcHttps) << "Brak szyfrowania haseł: hasło proxy nie zostanie zapisane.";
    }
    QString t;
    t += QStringLiteral("WSDLLocation=") + WSDLLocation + QStringLiteral("\r\n");
    t += QStringLiteral("WSDLService=") + WSDLService + QStringLiteral("\r\n");
    t += QStringLiteral("WSDLPort=") + WSDLPort + QStringLiteral("\r\n");
    t += QStringLiteral("Proxy=") + HTTPAddressToText(Proxy) + QStringLiteral("\r\n");
    t += QStringLiteral("UserName=") + UserName + QStringLiteral("\r\n");
    t += QStringLiteral("Password=") + storedPassword + QStringLiteral("\r\n");
    if (FUseUserProxy) t += QStringLiteral("UseUserProxy=1\r\n");
    if (FIgnoreProxy) t += QStringLiteral("IgnoreProxy=1\r\n");
    return t;
}

void TTarkoLIBInternetSettings::SetPlainText(const QString& text) {
    auto value = [&text](const QString& name) {
        for (QStringView line : QStringView(text).split(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.startsWith(name) && line.size() > name.size() && line[name.size()] == u'=')
                return line.mid(name.size() + 1).toString();
        }
        return QString();
    };
    WSDLLocation = value(QStringLiteral("WSDLLocation"));
    WSDLService = value(QStringLiteral("WSDLService"));
    WSDLPort = value(QStringLiteral("WSDLPort"));
    Proxy = ParseHTTPAddress(value(QStringLiteral("Proxy")));
    UserName = value(QStringLiteral("UserName"));
    Password = value(QStringLiteral("Password"));
    if (Password.startsWith(kEncryptedPrefix)) {
        const TPasswordCipher& cipher = GetPasswordCipher();
        const QString stored =
            QString::fromUtf8(QByteArray::fromHex(Password.mid(kEncryptedPrefix.size()).toLatin1()));
        const auto plain = cipher.Decrypt ? cipher.Decrypt(stored) : std::nullopt;
        Password = plain.value_or(QString());
    }
    FUseUserProxy = value(QStringLiteral("UseUserProxy")) == u"1";
    FIgnoreProxy = value(QStringLiteral("IgnoreProxy")) == u"1";
}

QString TTarkoLIBInternetSettings::asString() const {
    return PackStringBase64(PlainText());
}

void TTarkoLIBInternetSettings::SetasString(const QString& packed) {
    SetPlainText(UnpackStringBase64(packed).value_or(QString()));
    if (OnChange) OnChange();
}

THTTPAddress TTarkoLIBInternetSettings::GetProxy() const {
    THTTPAddress a = Proxy;
    a.FEnable = UseUserProxy();
    return a;
}

bool TTarkoLIBInternetSettings::IsSysProxy() const {
    return !FIgnoreProxy && !UseUserProxy() && SysProxy().Enable();
}
} // namespace UTarkoLIBInternetSettings

// ---- login prompt and remembered credentials ----

namespace https_client {
QMutex gFactoryLock;
TLoginPasswordFormFactory& Factory() {
    static TLoginPasswordFormFactory f;
    return f;
}
QMutex gAuthLock;
THTTPAuth*& AuthInstance() {
    static THTTPAuth* instance = nullptr;
    return instance;
}
} // namespace https_client

void SetLoginPasswordFormFactory(TLoginPasswordFormFactory factory) {
    QMutexLocker lock(&https_client::gFactoryLock);
    https_client::Factory() = std::move(factory);
}

std::shared_ptr<ITarkoLIBLoginPasswordForm> GetLoginPasswordForm() {
    QMutexLocker lock(&https_client::gFactoryLock);
    return https_client::Factory() ? https_client::Factory()() : nullptr;
}

THTTPAuth* THTTPAuth::Instance() {
    QMutexLocker lock(&https_client::gAuthLock);
    return https_client::AuthInstance();
}

THTTPAuth* THTTPAuth::InstanceOrCreate() {
    QMutexLocker lock(&https_client::gAuthLock);
    if (!https_client::AuthInstance())
        https_client::AuthInstance() = new THTTPAuth(); // lives until the process ends
    return https_client::AuthInstance();
}

void THTTPAuth::ResetForTests() {
    QMutexLocker lock(&https_client::gAuthLock);
    delete https_client::AuthInstance();
    https_client::AuthInstance() = nullptr;
}

QString THTTPAuth::Serwer() const {
    QMutexLocker l(&FLock);
    return FSerwer;
}
QString THTTPAuth::Port() const {
    QMutexLocker l(&FLock);
    return FPort;
}
void THTTPAuth::SetSerwer(const QString& value) {
    QMutexLocker l(&FLock);
    if (value != FSerwer) {
        FLogin.clear();
        FPassword.clear();
    }
    FSerwer = value;
}
void THTTPAuth::SetPort(const QString& value) {
    QMutexLocker l(&FLock);
    if (value != FPort) {
        FLogin.clear();
        FPassword.clear();
    }
    FPort = value;
}
void THTTPAuth::Remembered(QString& login, QString& password) const {
    QMutexLocker l(&FLock);
    login = FLogin;
    password = FPassword;
}
void THTTPAuth::SetRemembered(const QString& login, const QString& password) {
    QMutexLocker l(&FLock);
    FLogin = login;
    FPassword = password;
}
QDateTime THTTPAuth::AuthTime() const {
    QMutexLocker l(&FLock);
    return FAuthTime;
}

void THTTPAuth::OnAuthorization(QObject*, TIdAuthentication& auth, bool& handled) {
    const auto form = GetLoginPasswordForm();
    if (!form) return;
    QString login, password;
    Remembered(login, password);
    form->SetText(QStringLiteral("Wpisz dane dostępu do serwera proxy: %1:%2").arg(Serwer(), Port()));
    if (form->Execute(login, password)) {
        {
            QMutexLocker l(&FLock);
            FAuthTime = QDateTime::currentDateTime();
        }
        SetRemembered(login, password);
        auth.UserName = login;
        auth.Password = password;
        handled = true;
    } else {
        SetRemembered({}, {});
    }
}

void THTTPAuth::OnStatus(QObject*, TIdStatus status, const QString&) {
    if (status == TIdStatus::ftpAborted) SetRemembered({}, {});
}

QString CertificateProblemMessage(const QStringList& reasons, const QString& host) {
    return QStringLiteral("Wystąpił problem \"%1\" z certyfikatem strony %2.")
        .arg(reasons.join(QStringLiteral(", ")), host);
}

// ---- the client ----

namespace https_client {
const char* const kReasonOrder[] = {"Bad Data",          "Revoked",           "Not yet valid",
                                    "Expiried",          "Invalid signature", "Unknown CA",
                                    "CA unauthorized",   "CRL not verified",  "OCSP not verified",
                                    "Identity mismatch", "No key usage",      "Blocked"};

const char* ReasonOf(QSslError::SslError e) {
    switch (e) {
    case QSslError::CertificateRevoked:
        return "Revoked";
    case QSslError::CertificateNotYetValid:
        return "Not yet valid";
    case QSslError::CertificateExpired:
        return "Expiried";
    case QSslError::CertificateSignatureFailed:
        return "Invalid signature";
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return "Unknown CA";
    case QSslError::InvalidCaCertificate:
    case QSslError::PathLengthExceeded:
    case QSslError::CertificateRejected:
        return "CA unauthorized";
    case QSslError::HostNameMismatch:
        return "Identity mismatch";
    case QSslError::InvalidPurpose:
        return "No key usage";
    case QSslError::CertificateBlacklisted:
        return "Blocked";
    case QSslError::OcspNoResponseFound:
    case QSslError::OcspMalformedRequest:
    case QSslError::OcspMalformedResponse:
    case QSslError::OcspInternalError:
    case QSslError::OcspTryLater:
    case QSslError::OcspSigRequred:
    case QSslError::OcspUnauthorized:
    case QSslError::OcspResponseCannotBeTrusted:
    case QSslError::OcspResponseCertIdUnknown:
    case QSslError::OcspResponseExpired:
    case QSslError::OcspStatusUnknown:
        return "OCSP not verified";
    default:
        return "Bad Data";
    }
}

QStringList Reasons(const QList<QSslError>& errors) {
    QStringList out;
    for (const char* reason : kReasonOrder)
        for (const QSslError& e : errors)
            if (qstrcmp(ReasonOf(e.error()), reason) == 0) {
                out << QString::fromLatin1(reason);
                break;
            }
    return out;
}
// Why the server could not be reached, in the program's words; a failure it has no words for keeps the
// network library's text.
QString ConnectionFailure(QNetworkReply::NetworkError Error, const QString& Host, const QString& Fallback) {
    const QString server = QStringLiteral("Nie można połączyć się z serwerem %1: ").arg(Host);
    switch (Error) {
    case QNetworkReply::HostNotFoundError:
        return server + QStringLiteral("nie znaleziono go w sieci. Sprawdź połączenie z internetem.");
    case QNetworkReply::ConnectionRefusedError:
        return server + QStringLiteral("odmówił połączenia. Spróbuj ponownie później.");
    case QNetworkReply::RemoteHostClosedError:
        return server + QStringLiteral("zamknął połączenie przed odpowiedzią. Spróbuj ponownie później.");
    case QNetworkReply::TimeoutError:
        return server + QStringLiteral("nie odpowiada. Spróbuj ponownie później.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return server + QStringLiteral("brak połączenia z siecią. Sprawdź połączenie z internetem.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return server + QStringLiteral("serwer pośredniczący (proxy) jest nieosiągalny. Sprawdź ustawienia "
                                       "połączenia z internetem.");
    default:
        return server + Fallback;
    }
}

} // namespace https_client

TMainElHTTPSClient::TMainElHTTPSClient(bool secure)
    : FSecure(secure), FManager(std::make_unique<QNetworkAccessManager>()),
      FContext(std::make_unique<QObject>()) {
    FManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    FManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TMainElHTTPSClient::~TMainElHTTPSClient() {
    Disconnect();
}

bool TMainElHTTPSClient::Connected() const {
    return false;
}

void TMainElHTTPSClient::Disconnect() {
    if (FManager) FManager->clearConnectionCache();
}

void TMainElHTTPSClient::SetProxy(const QString& host, int port, const QString& user,
                                  const QString& password) {
    FProxyOn = true;
    FProxyHost = host;
    FProxyPort = port;
    FProxyUser = user;
    FProxyPassword = password;
}

void TMainElHTTPSClient::ClearProxy() {
    FProxyOn = false;
    FProxyHost.clear();
    FProxyPort = 0;
    FProxyUser.clear();
    FProxyPassword.clear();
}

void TMainElHTTPSClient::PrepareProxyCredentials() {
    if (!FProxyOn || !THTTPAuth::Instance() || !OnProxyAuthorization) return;
    if (FProxyUser.isEmpty()) {
        TIdAuthentication auth;
        bool handled = false;
        OnProxyAuthorization(nullptr, auth, handled);
        if (handled) {
            FProxyUser = auth.UserName;
            FProxyPassword = auth.Password;
        }
    } else if (FProxyUser == u"*" && FProxyPassword == u"*") {
        FProxyUser.clear();
        FProxyPassword.clear();
    }
}

int TMainElHTTPSClient::Send(const QString& urlText, const QByteArray* postBody, QIODevice* stream) {
    PrepareProxyCredentials();
    FLastGetCode = 0;
    struct EndGuard {
        TMainElHTTPSClient* c;
        ~EndGuard() {
            if (c->OnGetEnd) c->OnGetEnd();
        }
    } guard{this};

    const QUrl url(urlText);
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"http"))
        throw ERycoError(QStringLiteral("Nieprawidłowy adres: %1").arg(urlText));
    if (FProxyOn)
        FManager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, FProxyHost,
                                         static_cast<quint16>(FProxyPort), FProxyUser, FProxyPassword));
    else
        FManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMs);
    request.setMaximumRedirectsAllowed(RedirectionOn ? 20 : 5);
    QNetworkReply* reply = postBody ? FManager->post(request, *postBody) : FManager->get(request);
    std::unique_ptr<QNetworkReply> owner(reply);

    QEventLoop loop;
    bool cancelled = false, tooLong = false, writeFailed = false;
    qint64 received = 0;
    QList<QSslError> sslErrors;
    QObject::connect(reply, &QNetworkReply::readyRead, FContext.get(), [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > MaxBodySize) {
            tooLong = true;
            reply->abort();
            return;
        }
        if (stream && stream->write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, FContext.get(), [&](qint64 got, qint64 total) {
        if (!OnProgress) return;
        bool cancel = false;
        OnProgress(total < 0 ? 0 : total, got, cancel);
        if (cancel) {
            cancelled = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, FContext.get(),
                     [&](const QList<QSslError>& errors) { sslErrors = errors; });
    QObject::connect(FManager.get(), &QNetworkAccessManager::proxyAuthenticationRequired, FContext.get(),
                     [](const QNetworkProxy&, QAuthenticator*) {
                         // The credentials of the proxy were refused; the request fails with 407.
                     });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    if (CancelRequested) {
        QObject::connect(&poll, &QTimer::timeout, FContext.get(), [&] {
            if (!cancelled && CancelRequested()) {
                cancelled = true;
                reply->abort();
            }
        });
        poll.start(50);
    }
    if (!reply->isFinished()) loop.exec();
    poll.stop();
    QObject::disconnect(FManager.get(), nullptr, FContext.get(), nullptr);

    if (!cancelled && !tooLong && !writeFailed && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        received += rest.size();
        if (received > MaxBodySize)
            tooLong = true;
        else if (stream && stream->write(rest) != rest.size())
            writeFailed = true;
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    FLastGetCode = status.isValid() ? status.toInt() : 0;

    if (cancelled) throw ERycoError(QStringLiteral("Przerwano pobieranie."));
    if (tooLong) throw ERycoError(QStringLiteral("Odpowiedź serwera jest zbyt duża."));
    if (writeFailed) throw ERycoError(QStringLiteral("Nie udało się zapisać pobieranych danych."));
    if (!sslErrors.isEmpty()) {
        const QString message = CertificateProblemMessage(https_client::Reasons(sslErrors), url.host());
        qCWarning(lcHttps).noquote() << message;
        // Told to the user whoever asked: the update check, for one, keeps its other errors quiet.
        ShowAppMessageBoxFromAnyThread(message, QStringLiteral("Uwaga!"), MB_ICONERROR);
        throw ERycoError(message);
    }
    if (reply->error() == QNetworkReply::ProxyAuthenticationRequiredError) {
        const QString line = QStringLiteral("HTTP/1.1 407 Proxy Authentication Required");
        if (OnProxyStatus) OnProxyStatus(nullptr, TIdStatus::ftpAborted, line);
        throw ERycoError(line);
    }
    if (!status.isValid() && reply->error() != QNetworkReply::NoError)
        throw ERycoError(https_client::ConnectionFailure(reply->error(), url.host(), reply->errorString()));
    // Through a proxy, an answer that is not OK ends the request with its status line.
    if (FProxyOn && FLastGetCode != 200) {
        const QString line =
            QStringLiteral("HTTP/1.1 %1 %2")
                .arg(FLastGetCode)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        throw ERycoError(line.trimmed());
    }
    return FLastGetCode;
}

int TMainElHTTPSClient::Get(const QString& url, QIODevice* stream) {
    return Send(url, nullptr, stream);
}

QString TMainElHTTPSClient::Get(const QString& url) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const int code = Send(url, nullptr, &buffer);
    return code == 200 ? QString::fromLocal8Bit(buffer.data()) : QString();
}

int TMainElHTTPSClient::Post(const QString& url, const QStringList* lines) {
    if (!lines) return 0;
    QByteArray body;
    for (const QString& line : *lines)
        body += line.toUtf8() + "\r\n";
    return Send(url, &body, nullptr);
}

void RequireHttpsAddress(const QString& url) {
    const QUrl address(url);
    if (!address.isValid() || address.scheme() != u"https" || address.host().isEmpty())
        throw ERycoError(QStringLiteral("Nieprawidłowy adres: %1").arg(url));
}

std::unique_ptr<TMainElHTTPSClient> CreateHTTPSClient(const QString& settingsText, bool secure) {
    UTarkoLIBInternetSettings::TTarkoLIBInternetSettings settings;
    settings.SetasString(settingsText);
    auto client = std::make_unique<TMainElHTTPSClient>(secure);
    if (settings.IgnoreProxy()) return client;

    auto portOf = [](const QString& text) {
        bool ok = false;
        const int port = text.toInt(&ok);
        return ok && port > 0 && port < 65536 ? port : 0;
    };
    THTTPAddress proxy;
    if (settings.UseUserProxy()) {
        proxy = settings.Proxy;
        const bool plain = proxy.FSameSettings || !secure;
        client->SetProxy(plain ? proxy.FAddressHTTP : proxy.FAddressHTTPS,
                         portOf(plain ? proxy.FPortHTTP : proxy.FPortHTTPS), settings.UserName,
                         settings.Password);
    } else {
        proxy = settings.SysProxy();
        if (!proxy.Enable()) {
            client->ClearProxy();
            return client;
        }
        const bool plain = proxy.FSameSettings || !secure;
        client->SetProxy(plain ? proxy.FAddressHTTP : proxy.FAddressHTTPS,
                         portOf(plain ? proxy.FPortHTTP : proxy.FPortHTTPS), QString(), QString());
    }
    if (client->ProxyUserName().isEmpty()) {
        THTTPAuth* auth = THTTPAuth::Instance();
        if (auth) {
            QString login, password;
            auth->Remembered(login, password);
            client->SetProxy(client->ProxyHost(), client->ProxyPort(), login, password);
        } else {
            auth = THTTPAuth::InstanceOrCreate();
        }
        auth->SetSerwer(client->ProxyHost());
        auth->SetPort(QString::number(client->ProxyPort()));
        client->OnProxyAuthorization = [auth](QObject* s, TIdAuthentication& a, bool& h) {
            auth->OnAuthorization(s, a, h);
        };
        client->OnProxyStatus = [auth](QObject* s, TIdStatus st, const QString& t) {
            auth->OnStatus(s, st, t);
        };
    }
    return client;
}

// ---- version list query ----

bool QueryVersionList(const QString& productSymbol, const QString& uniqueId, TListVersions& list,
                      const QString& settingsText, const QString& serverUrl, const QString& runningVersion) {
    try {
        QUrl url(serverUrl);
        if (!url.isValid() || url.scheme() != u"https") return false;
        url.setPath(QStringLiteral("/external/ask.php"));
        const QString query = QStringLiteral("ask=4&p1=%1&p2=0&arch=zip&ID=%2")
                                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(productSymbol)),
                                       QString::fromLatin1(QUrl::toPercentEncoding(u'"' + uniqueId + u'"')));
        url.setQuery(query, QUrl::StrictMode);

        auto client = CreateHTTPSClient(settingsText, true);
        client->MaxBodySize = 4 * 1024 * 1024;
        QBuffer body;
        body.open(QIODevice::WriteOnly);
        client->Get(url.toString(QUrl::FullyEncoded), &body);
        QByteArray inflated;
        const std::optional<QByteArray> raw =
            ZlibInflate(body.data(), inflated, 16 * 1024 * 1024) == TZlibResult::Ok ? std::optional(inflated)
                                                                                    : std::nullopt;
        if (!raw) return false;
        const QString text = QString::fromUtf8(*raw);
        if (text.isEmpty()) return false;
        TListVersions::SetSortType(TSortType::stVersion);
        list.SetasString(text);
        list.Filtr().FromVersion = runningVersion.isEmpty() ? OwnFileVersion() : runningVersion;
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcHttps) << "Nie udało się pobrać listy wersji:" << e.what();
        return false;
    }
}
