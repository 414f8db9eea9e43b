#pragma once
// The program's one HTTPS client: proxy from the program's internet settings or the system's, remembered
// proxy credentials, certificate validation against the system's trusted roots with host-name checks.

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;
class QNetworkAccessManager;
class TListVersions;

struct THTTPAddress {
    QString FPortHTTP;
    QString FAddressHTTP;
    bool FEnable = false;
    QString FAddressHTTPS;
    QString FPortHTTPS;
    bool FSameSettings = true;

    THTTPAddress() = default;
    explicit THTTPAddress(bool ASameSettings) : FSameSettings(ASameSettings) {}
    bool Enable() const { return FEnable; }
};

void SplitHostPort(const QString& text, QString& host, QString& port);
THTTPAddress ParseHTTPAddress(const QString& text);
QString HTTPAddressToText(const THTTPAddress& address);

// The system's proxy: on this platform the http_proxy / https_proxy environment (a reader may be installed).
THTTPAddress ReadSystemProxy();
void SetSystemProxyReader(std::function<THTTPAddress()> reader);

namespace UTarkoLIBInternetSettings {
class TTarkoLIBInternetSettings {
public:
    QString WSDLLocation, WSDLService, WSDLPort;
    THTTPAddress Proxy;
    QString UserName, Password; // the password in the clear, in memory only
    bool FUseUserProxy = false;
    bool FIgnoreProxy = false;
    std::function<void()> OnChange;

    QString asString() const; // packed; the password encrypted
    void SetasString(const QString& packed);
    QString PlainText() const; // the unpacked name=value text
    void SetPlainText(const QString& text);

    THTTPAddress GetProxy() const;
    THTTPAddress SysProxy() const { return ReadSystemProxy(); }
    bool IsSysProxy() const;
    bool UseUserProxy() const { return FUseUserProxy && !FIgnoreProxy; }
    bool IgnoreProxy() const { return FIgnoreProxy; }
};
} // namespace UTarkoLIBInternetSettings

class TIdAuthentication {
public:
    QString UserName;
    QString Password;
};
enum class TIdStatus { ftpAborted };
using TAuthorizationEvent = std::function<void(QObject* sender, TIdAuthentication& auth, bool& handled)>;
using TStatusevent = std::function<void(QObject* sender, TIdStatus status, const QString& text)>;
// Total and received bytes; setting cancel stops the transfer (the request then fails).
using TProgressEvent = std::function<void(qint64 total, qint64 received, bool& cancel)>;

// The login prompt a host may register; nothing in this program does, so proxies that need credentials are
// reached with those of the settings or the remembered pair only.
class ITarkoLIBLoginPasswordForm {
public:
    virtual ~ITarkoLIBLoginPasswordForm() = default;
    virtual void Reserved() {}
    virtual void SetText(const QString& text) = 0;
    virtual bool Execute(QString& login, QString& password) = 0;
};
using TLoginPasswordFormFactory = std::function<std::shared_ptr<ITarkoLIBLoginPasswordForm>()>;
void SetLoginPasswordFormFactory(TLoginPasswordFormFactory factory);
std::shared_ptr<ITarkoLIBLoginPasswordForm> GetLoginPasswordForm();

// Process-wide memory of the last proxy and the credentials entered for it.
class THTTPAuth {
public:
    static THTTPAuth* Instance(); // nil until created
    static THTTPAuth* InstanceOrCreate();
    static void ResetForTests();

    QString Serwer() const;
    QString Port() const;
    void SetSerwer(const QString& value);
    void SetPort(const QString& value);
    void Remembered(QString& login, QString& password) const;
    void SetRemembered(const QString& login, const QString& password);
    QDateTime AuthTime() const;

    void OnAuthorization(QObject* sender, TIdAuthentication& auth, bool& handled);
    void OnStatus(QObject* sender, TIdStatus status, const QString& text);

private:
    THTTPAuth() = default;
    mutable QMutex FLock;
    QString FPort, FSerwer;
    QDateTime FAuthTime;
    QString FLogin, FPassword;
};

class TMainElHTTPSClient {
public:
    explicit TMainElHTTPSClient(bool secure);
    ~TMainElHTTPSClient();
    TMainElHTTPSClient(const TMainElHTTPSClient&) = delete;
    TMainElHTTPSClient& operator=(const TMainElHTTPSClient&) = delete;

    // Status code; the body goes into the stream whatever the code. Network errors raise ERycoError.
    int Get(const QString& url, QIODevice* stream);
    // The body for status 200, otherwise empty.
    QString Get(const QString& url);
    int Post(const QString& url, const QStringList* lines);

    int ResponseCode() const { return FLastGetCode; }
    bool Connected() const;
    void Disconnect();

    // Proxy of this client.
    void SetProxy(const QString& host, int port, const QString& user, const QString& password);
    void ClearProxy();
    bool ProxyInForce() const { return FProxyOn; }
    QString ProxyHost() const { return FProxyHost; }
    int ProxyPort() const { return FProxyPort; }
    QString ProxyUserName() const { return FProxyUser; }
    QString ProxyPassword() const { return FProxyPassword; }
    bool Secure() const { return FSecure; }

    TAuthorizationEvent OnProxyAuthorization;
    TStatusevent OnProxyStatus;
    bool RedirectionOn = false;
    std::function<void()> OnGetEnd;
    TProgressEvent OnProgress;
    std::function<bool()> CancelRequested;    // polled while a request runs; true stops it
    int TimeoutMs = 30000;                    // without any data for this long the request fails
    qint64 MaxBodySize = 512LL * 1024 * 1024; // a longer body fails the request

private:
    int Send(const QString& url, const QByteArray* postBody, QIODevice* stream);
    void PrepareProxyCredentials();
    int FLastGetCode = 0;
    bool FSecure = false;
    bool FProxyOn = false;
    QString FProxyHost, FProxyUser, FProxyPassword;
    int FProxyPort = 0;
    std::unique_ptr<QNetworkAccessManager> FManager;
    std::unique_ptr<QObject> FContext;
};

std::unique_ptr<TMainElHTTPSClient> CreateHTTPSClient(const QString& settingsText, bool secure);

// Raises ERycoError "Nieprawidłowy adres: ..." unless the address is https with a host: what the program
// fetches from the internet never travels in the clear, whatever a setting says.
void RequireHttpsAddress(const QString& url);

// Reasons of a refused certificate in the order the message lists them.
QString CertificateProblemMessage(const QStringList& reasons, const QString& host);

// Asks the update server for the version list; True when a non-empty list arrived (stored in the list,
// with the lower bound of its filter set to the running version).
bool QueryVersionList(const QString& productSymbol, const QString& uniqueId, TListVersions& list,
                      const QString& settingsText, const QString& serverUrl,
                      const QString& runningVersion = QString());
