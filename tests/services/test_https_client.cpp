#include "base/zlib_stream.h"
#include "kit/local_server.h"
#include "platform/shell_services.h"
#include "services/https_client.h"
#include "services/services_settings.h"
#include "services/ver_list.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {
class HttpsClient : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureCoreApplication();
        ClearProxyEnvironment();
        good = new TTestCert(MakeTestCert("IP:127.0.0.1"));
        otherName = new TTestCert(MakeTestCert("DNS:other.example"));
        TrustTestCert(good->certPem);
        TrustTestCert(otherName->certPem);
        untrusted = new TTestCert(MakeTestCert("IP:127.0.0.1"));
    }
    void SetUp() override {
        SetSystemProxyReader([] { return THTTPAddress(); });
        THTTPAuth::ResetForTests();
        SetPasswordCipher({[](const QString& p) { return p + u'!'; },
                           [](const QString& s) -> std::optional<QString> { return s.chopped(1); }});
    }
    static QString Settings(const QString& plain) {
        UTarkoLIBInternetSettings::TTarkoLIBInternetSettings s;
        s.SetPlainText(plain);
        return s.asString();
    }
    static inline TTestCert* good = nullptr;
    static inline TTestCert* otherName = nullptr;
    static inline TTestCert* untrusted = nullptr;
};

TEST_F(HttpsClient, ProxyTexts) {
    const THTTPAddress one = ParseHTTPAddress("proxy.local:8080");
    EXPECT_TRUE(one.FSameSettings);
    EXPECT_EQ(one.FAddressHTTP, u"proxy.local");
    EXPECT_EQ(one.FPortHTTP, u"8080");
    const THTTPAddress two = ParseHTTPAddress("ftp=x:1;HTTP=a:1;https=b:2");
    EXPECT_TRUE(two.FSameSettings); // "http=" is looked for case-sensitively
    const THTTPAddress three = ParseHTTPAddress("ftp=x:1;http=a:1;https=b");
    EXPECT_FALSE(three.FSameSettings);
    EXPECT_EQ(three.FAddressHTTP, u"a");
    EXPECT_EQ(three.FAddressHTTPS, u"b");
    EXPECT_EQ(three.FPortHTTPS, u"");
    EXPECT_EQ(HTTPAddressToText(three), u"http=a:1;https=b");
    EXPECT_EQ(HTTPAddressToText(one), u"proxy.local:8080");
}

TEST_F(HttpsClient, SettingsTextKeepsThePasswordEncrypted) {
    SetPasswordCipher({[](const QString& p) { return QString(p).replace(u's', u'$') + u'!'; },
                       [](const QString& s) -> std::optional<QString> {
                           if (!s.endsWith(u'!')) return std::nullopt;
                           return s.chopped(1).replace(u'$', u's');
                       }});
    UTarkoLIBInternetSettings::TTarkoLIBInternetSettings s;
    s.Proxy = ParseHTTPAddress("p:3128");
    s.UserName = "jan";
    s.Password = "sekret";
    s.FUseUserProxy = true;
    EXPECT_FALSE(s.PlainText().contains(u"sekret"));
    int changes = 0;
    UTarkoLIBInternetSettings::TTarkoLIBInternetSettings back;
    back.OnChange = [&changes] { ++changes; };
    back.SetasString(s.asString());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(back.Password, u"sekret");
    EXPECT_TRUE(back.UseUserProxy());
    EXPECT_EQ(back.GetProxy().FAddressHTTP, u"p");

    back.SetPlainText("Password=stare\nUseUserProxy=1\nIgnoreProxy=1\n");
    EXPECT_EQ(back.Password, u"stare"); // an older plain value is read unchanged
    EXPECT_FALSE(back.UseUserProxy());
    EXPECT_FALSE(back.GetProxy().Enable());

    back.SetasString("not packed at all!");
    EXPECT_TRUE(back.UserName.isEmpty());
    EXPECT_FALSE(back.IgnoreProxy());

    SetPasswordCipher({});
    EXPECT_FALSE(s.PlainText().contains(u"sekret")); // no cipher: the password is not written at all
}

TEST_F(HttpsClient, ProxyChoice) {
    struct Case {
        QString settings;
        bool secure;
        bool proxy;
        QString host;
        int port;
        QString user;
    };
    const Case cases[] = {
        {"Proxy=p:8080\nUseUserProxy=1\n", true, true, "p", 8080, ""},
        {"Proxy=p:8080\nUseUserProxy=1\n", false, true, "p", 8080, ""},
        {"Proxy=http=a:1;https=b:2\nUseUserProxy=1\n", true, true, "b", 2, ""},
        {"Proxy=http=a:1;https=b:2\nUseUserProxy=1\n", false, true, "a", 1, ""},
        {"Proxy=p:abc\nUseUserProxy=1\n", true, true, "p", 0, ""},
        {"Proxy=p:1\nUseUserProxy=1\nIgnoreProxy=1\n", true, false, "", 0, ""},
        {"Proxy=p:1\nUserName=*\nPassword=*\nUseUserProxy=1\n", true, true, "p", 1, "*"},
        {"Proxy=p:1\n", true, false, "", 0, ""},
    };
    for (const auto& c : cases) {
        auto client = CreateHTTPSClient(Settings(c.settings), c.secure);
        EXPECT_EQ(client->ProxyInForce(), c.proxy) << c.settings.toStdString();
        EXPECT_EQ(client->ProxyHost(), c.host) << c.settings.toStdString();
        EXPECT_EQ(client->ProxyPort(), c.port) << c.settings.toStdString();
        EXPECT_EQ(client->ProxyUserName(), c.user) << c.settings.toStdString();
    }
    // The system's proxy, with no credentials of its own, remembers what was entered for it.
    SetSystemProxyReader([] {
        THTTPAddress a = ParseHTTPAddress("sys:3128");
        a.FEnable = true;
        return a;
    });
    auto first = CreateHTTPSClient(QString(), true);
    ASSERT_TRUE(THTTPAuth::Instance());
    EXPECT_EQ(THTTPAuth::Instance()->Serwer(), u"sys");
    THTTPAuth::Instance()->SetRemembered("ala", "kot");
    auto second = CreateHTTPSClient(QString(), true);
    EXPECT_EQ(second->ProxyUserName(), u"ala");
    EXPECT_EQ(second->ProxyPassword(), u"kot");
}

TEST_F(HttpsClient, GetsOverValidatedHttps) {
    TLocalServer server(
        [](const TTestRequest& r) {
            if (r.target == "/ok") return TTestResponse{200, "OK", "zażółć"};
            return TTestResponse{404, "Not Found", "brak"};
        },
        good->certPem, good->keyPem);
    auto client = CreateHTTPSClient(Settings("IgnoreProxy=1\n"), true);
    int ends = 0;
    client->OnGetEnd = [&ends] { ++ends; };
    QBuffer body;
    body.open(QIODevice::WriteOnly);
    EXPECT_EQ(client->Get(server.BaseUrl() + "/ok", &body), 200);
    EXPECT_EQ(QString::fromUtf8(body.data()), u"zażółć");
    QBuffer missing;
    missing.open(QIODevice::WriteOnly);
    EXPECT_EQ(client->Get(server.BaseUrl() + "/nope", &missing), 404);
    EXPECT_EQ(missing.data(), "brak"); // the body arrives whatever the code
    EXPECT_EQ(client->ResponseCode(), 404);
    EXPECT_TRUE(client->Get(server.BaseUrl() + "/nope").isEmpty());
    EXPECT_EQ(ends, 3);
    QStringList lines{"a=1"};
    EXPECT_EQ(client->Post(server.BaseUrl() + "/ok", &lines), 200);
    EXPECT_EQ(client->Post(server.BaseUrl() + "/ok", nullptr), 0);

    client->MaxBodySize = 3;
    QBuffer small;
    small.open(QIODevice::WriteOnly);
    EXPECT_THROW(client->Get(server.BaseUrl() + "/ok", &small), std::exception);
}

TEST_F(HttpsClient, RefusesBadCertificates) {
    // The refusal is told in the plain message box, captioned "Uwaga!" with the error icon.
    QStringList boxes;
    platform::ShellServices().MessageBox = [&boxes](const QString& text, const QString& caption, int flags) {
        boxes << caption + u'|' + QString::number(flags) + u'|' + text;
        return 1;
    };
    struct Case {
        TTestCert* cert;
        QString reason;
    };
    for (const Case& c : {Case{otherName, "Identity mismatch"}, Case{untrusted, "Unknown CA"}}) {
        bool served = false;
        TLocalServer server(
            [&served](const TTestRequest&) {
                served = true;
                return TTestResponse{200, "OK", "secret"};
            },
            c.cert->certPem, c.cert->keyPem);
        auto client = CreateHTTPSClient(QString(), true);
        QBuffer body;
        body.open(QIODevice::WriteOnly);
        try {
            client->Get(server.BaseUrl() + "/", &body);
            ADD_FAILURE() << "accepted " << c.reason.toStdString();
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.reason)) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"z certyfikatem strony 127.0.0.1")) << e.what();
        }
        EXPECT_FALSE(served);
        EXPECT_TRUE(body.data().isEmpty());
    }
    platform::ShellServices().MessageBox = nullptr;
    EXPECT_EQ(
        boxes,
        (QStringList{u"Uwaga!|16|Wystąpił problem \"Identity mismatch\" z certyfikatem strony 127.0.0.1."_qs,
                     u"Uwaga!|16|Wystąpił problem \"Unknown CA\" z certyfikatem strony 127.0.0.1."_qs}));
}

TEST_F(HttpsClient, ProxyCredentialsAndRefusal) {
    QByteArray expectedAuth = "Basic " + QByteArray("jan:tajne").toBase64();
    TLocalServer proxy([&](const TTestRequest& r) {
        if (r.headers.contains("Proxy-Authorization: " + expectedAuth))
            return TTestResponse{200, "OK", "przez proxy"};
        TTestResponse refused{407, "Proxy Authentication Required", ""};
        refused.headers << qMakePair(QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"p\""));
        return refused;
    });
    const QString port = QString::number(proxy.Port());
    auto good = CreateHTTPSClient(
        Settings("Proxy=127.0.0.1:" + port + "\nUserName=jan\nPassword=tajne\nUseUserProxy=1\n"), false);
    EXPECT_EQ(good->Get(QStringLiteral("http://updates.invalid/x")), u"przez proxy");
    ASSERT_FALSE(proxy.Requests.isEmpty());
    EXPECT_EQ(proxy.Requests.last().target, "http://updates.invalid/x");

    SetSystemProxyReader([port] {
        THTTPAddress a = ParseHTTPAddress("127.0.0.1:" + port);
        a.FEnable = true;
        return a;
    });
    auto first = CreateHTTPSClient(QString(), false);
    THTTPAuth::Instance()->SetRemembered("zly", "zle");
    auto refused = CreateHTTPSClient(QString(), false);
    try {
        refused->Get(QStringLiteral("http://updates.invalid/x"));
        ADD_FAILURE() << "407 accepted";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"407")) << e.what();
    }
    QString login, password;
    THTTPAuth::Instance()->Remembered(login, password);
    EXPECT_TRUE(login.isEmpty()); // a refused pair is forgotten
}

TEST_F(HttpsClient, QueryVersionList) {
    QByteArray reply;
    TLocalServer server(
        [&reply](const TTestRequest&) {
            return TTestResponse{200, "OK", reply};
        },
        good->certPem, good->keyPem);
    const QString csv = "wersja,plik,opis,data\n22.9.0.0,https://x/Ryco2022Kvo,nowa,1448083456\n"
                        "22.0.0.1,https://x/old,stara,1448083456\n";
    reply = ZlibDeflate(csv.toUtf8());
    TListVersions list;
    ASSERT_TRUE(QueryVersionList("RYCO&22", "id \"1\"", list, QString(), server.BaseUrl(), "22.1.0.0"));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].target.toStdString(),
              "/external/ask.php?ask=4&p1=RYCO%2622&p2=0&arch=zip&ID=%22id%20%221%22%22");
    list.Filtruj();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.item(0).wersja, u"22.9.0.0");

    reply = ZlibDeflate(QByteArray());
    EXPECT_FALSE(QueryVersionList("R", "1", list, QString(), server.BaseUrl(), "22.1.0.0"));
    reply = "not zlib";
    EXPECT_FALSE(QueryVersionList("R", "1", list, QString(), server.BaseUrl(), "22.1.0.0"));
    EXPECT_EQ(list.asString(), csv); // the earlier list stays
    EXPECT_FALSE(QueryVersionList("R", "1", list, QString(), "http://127.0.0.1:1", "22.1.0.0"));
}

TEST_F(HttpsClient, TheUpdateCheckOnItsWorkerShowsARefusedCertificate) {
    // The check keeps its other failures quiet; a refused certificate reaches the main thread's box.
    QStringList boxes;
    platform::ShellServices().MessageBox = [&boxes](const QString& text, const QString& caption, int) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        boxes << caption + u'|' + text;
        return 1;
    };
    TLocalServer server(
        [](const TTestRequest&) {
            return TTestResponse{200, "OK", ZlibDeflate("x")};
        },
        untrusted->certPem, untrusted->keyPem);
    const QString url = server.BaseUrl();
    std::atomic<int> answer{-1};
    std::unique_ptr<QThread> worker(QThread::create([&answer, url] {
        TListVersions list;
        answer = QueryVersionList("R", "1", list, QString(), url, "22.1.0.0") ? 1 : 0;
    }));
    worker->start();
    EXPECT_TRUE(WaitFor([&] { return answer >= 0 && !boxes.isEmpty(); }));
    worker->wait();
    platform::ShellServices().MessageBox = nullptr;
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(server.Requests.isEmpty());
    EXPECT_EQ(boxes,
              QStringList{u"Uwaga!|Wystąpił problem \"Unknown CA\" z certyfikatem strony 127.0.0.1."_qs});
}
} // namespace

#include "services/app/app_services_settings.h"

namespace {
TEST(InternetSettings, ProgramCipherRoundTrip) {
    InstallProgramPasswordCipher();
    UTarkoLIBInternetSettings::TTarkoLIBInternetSettings s;
    s.UserName = "jan";
    s.Password = "Hasło\n1";
    const QString plain = s.PlainText();
    EXPECT_FALSE(plain.contains(u"Hasło"));
    EXPECT_EQ(plain.count(u'\n'), 6); // no cipher character breaks the lines
    UTarkoLIBInternetSettings::TTarkoLIBInternetSettings back;
    back.SetasString(s.asString());
    EXPECT_EQ(back.Password, u"Hasło\n1");
    SetPasswordCipher({});
}
} // namespace
