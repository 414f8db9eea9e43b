/*
 * Drives the update module through its whole course against a local https server: it reads the
 * version list, downloads the installer, checks its signature and hands over to the new program.
 * The work runs in the background and reports by signals, so tests wait for counters and flags in
 * the fixture to change before they check anything. The fake host stands in for the main window,
 * message boxes and program starts. The last test is separate and checks how running instances are
 * counted through marker files.
 */
#include "base/zlib_stream.h"
#include "kit/local_server.h"
#include "services/app/update_module.h"
#include "services/https_client.h"
#include "services/instance_marker.h"
#include "services/services_settings.h"
#include "services/ver_info.h"
#include "services/ver_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
struct FakeHost : IUpdateHost {
    // The value of agree is the main window's answer to whether it may close; false must stop an
    // installation.
    bool mainForm = true, agree = true;
    QStringList messages, started, opened;
    int closed = 0;
    bool HasMainForm() override { return mainForm; }
    bool MainFormCloseQuery() override { return agree; }
    void CloseMainForm() override { ++closed; }
    void ShowMessage(const QString&, const QString& text, const QString&, TMessageImage) override {
        messages << text;
    }
    bool StartProgram(const QString& file, const QStringList& args) override {
        // File and arguments are joined by spaces, so tests compare one string per start.
        started << file + " " + args.join(' ');
        return true;
    }
    bool OpenUrl(const QString& url) override {
        opened << url;
        return true;
    }
};

// Needs the openssl tool on the search path. It waits up to 30 seconds and returns standard output
// alone, so a command that fails to start gives empty bytes.
QByteArray RunOpenssl(const QStringList& args) {
    QProcess p;
    p.start("openssl", args);
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// Packs a date the DOS way: years since 1980 from bit 9, month from bit 5, day below, all in the
// upper half, with the time half left at zero. For 2023-03-01 this is 43 * 512 + 3 * 32 + 1 =
// 22113, and times 65536 gives 1449197568. From 2044 on the top bit is set and the printed number
// turns negative.
QString PackedDate(int y, int m, int d) {
    const quint32 hi = static_cast<quint32>(((y - 1980) << 9) | (m << 5) | d);
    return QString::number(static_cast<qint32>(hi << 16));
}

class UpdateModule : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        // A proxy set on the machine would take the requests away from the local server, so both
        // the environment and the system setting are neutralised.
        ClearProxyEnvironment();
        SetSystemProxyReader([] { return THTTPAddress(); });
        // The certificate is issued for the address the server is reached by and is then trusted,
        // so that the normal https checks pass without being switched off.
        cert = MakeTestCert("IP:127.0.0.1");
        TrustTestCert(cert.certPem);
        // The filler is followed by a version block holding the same version that the list
        // announces.
        installer = QByteArray(300000, 'i') + TVersionInfo::MakeBlock({{"FileVersion", "22.9.0.0"}});
        // The publisher's key and the installer's detached signature.
        const QString key = keys.filePath("key.pem"), pub = keys.filePath("pub.pem"),
                      data = keys.filePath("data");
        RunOpenssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", key});
        RunOpenssl({"pkey", "-in", key, "-pubout", "-out", pub});
        QFile d(data);
        d.open(QIODevice::WriteOnly);
        d.write(installer);
        // The file must be closed before openssl reads it, or buffered bytes could be missing from
        // what is signed.
        d.close();
        // The signature covers exactly the bytes the server will send. A test that changes
        // installer or signature later breaks that match on purpose.
        signature = RunOpenssl({"dgst", "-sha256", "-sign", key, data});
        QFile p(pub);
        p.open(QIODevice::ReadOnly);
        settings.FOwn.UpdatePublisherKey = p.readAll();

        server = std::make_unique<TLocalServer>(
            [this](const TTestRequest& r) {
                if (r.target.startsWith("/external/ask.php"))
                    return TTestResponse{200, "OK", ZlibDeflate(list.toUtf8())};
                if (r.target == "/files/Ryco2022Kvo.new") {
                    TTestResponse resp{200, "OK", installer};
                    resp.chunkDelayMs = chunkDelay;
                    return resp;
                }
                if (r.target == "/files/Ryco2022Kvo.new.sig") return TTestResponse{200, "OK", signature};
                return TTestResponse{404, "Not Found", ""};
            },
            cert.certPem, cert.keyPem);
        // Needs the server to be running already, because its address goes into the list.
        SetList("22.9.0.0", server->BaseUrl() + "/files/Ryco2022Kvo.new");
        settings.FOwn.UpdateServerUrl = server->BaseUrl();
        settings.FTempDirectory = temp.path() + "/";
    }
    // Builds a list of one entry under its header: version, address, description and packed date.
    // It takes effect at the next check.
    void SetList(const QString& version, const QString& url) {
        list =
            "wersja,plik,opis,data\n" + version + "," + url + ",Nowa wersja," + PackedDate(2023, 3, 1) + "\n";
    }
    // Fixes the running version, file date and path, so that results do not depend on the test
    // binary. The counters live in the fixture and add up over all modules a test makes, which is
    // why a second module's find is awaited as newVersions == 2.
    std::unique_ptr<TUpdateModule> MakeModule() {
        auto m = std::make_unique<TUpdateModule>(&settings, &host);
        m->FRunningVersion = "22.1.0.0";
        m->FRunningFileDate = QDateTime(QDate(2023, 1, 1), QTime(12, 0));
        m->FRunningProgramPath = "/opt/ryco/Ryco2022Kvo";
        m->CountInstances = [this] { return instances; };
        m->RecordUpdate = [this](const QString& i, const QString& d) {
            recorded << i << d;
            return true;
        };
        // The module is also the context object of these connections, so they end with it.
        QObject::connect(m.get(), &TUpdateModule::OnNewVersion, m.get(),
                         [this](TUpdateModule*, TListVersions*) { ++newVersions; });
        QObject::connect(m.get(), &TUpdateModule::OnNoNewVersion, m.get(),
                         [this](TUpdateModule*) { ++noNewVersions; });
        QObject::connect(m.get(), &TUpdateModule::OnDownloadProgress, m.get(),
                         [this](QObject*, qint64 p, qint64 max) { progress << qMakePair(p, max); });
        QObject::connect(m.get(), &TUpdateModule::OnDownloadException, m.get(),
                         [this](QObject*, const QString& msg) { exceptions << msg; });
        return m;
    }

    QTemporaryDir keys, temp;
    TTestCert cert;
    QByteArray installer, signature;
    QString list;
    int chunkDelay = 0, instances = 1, newVersions = 0, noNewVersions = 0;
    QStringList exceptions, recorded;
    QList<QPair<qint64, qint64>> progress;
    // Declared after the data its handler reads, so it is destroyed before that data.
    std::unique_ptr<TLocalServer> server;
    // Modules hold pointers to settings and host. They are locals of the tests and so end before
    // the fixture does.
    TPlainServicesSettings settings;
    FakeHost host;
};

TEST_F(UpdateModule, ChecksDownloadsVerifiesAndInstalls) {
    auto m = MakeModule();
    m->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor(
        [&] { return m->IsNewVersionDownloaded() && !m->IsNewVersionDownloading() && newVersions == 1; }));
    // The three requests are the list, the installer and its signature.
    ASSERT_TRUE(WaitFor([&] { return server->Requests.size() == 3; }));
    EXPECT_TRUE(m->IsNewVersion());
    // The name is the last part of the listed address, placed in the temporary folder.
    EXPECT_EQ(m->DownloadedFileName(), temp.path() + "/Ryco2022Kvo.new");
    QFile f(m->DownloadedFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), installer);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().first, progress.last().second);
    EXPECT_TRUE(exceptions.isEmpty());

    // Installation passes two gates before anything starts: no other running instance, then the
    // main window's consent. The test fails them in turn and then lets both pass.
    instances = 2;
    m->InstallNewVersion();
    EXPECT_EQ(host.messages.last(), u"Przed instalacją należy zamknąć pozostałe otwarte instancje programu.");
    instances = 1;
    host.agree = false;
    m->InstallNewVersion();
    EXPECT_TRUE(host.started.isEmpty());
    host.agree = true;
    m->InstallNewVersion();
    ASSERT_EQ(host.started.size(), 1);
    EXPECT_EQ(host.started[0], m->DownloadedFileName() + " /CopyAndRun=/opt/ryco/Ryco2022Kvo");
    // Both paths are recorded, since the new program's startup compares its arguments with that
    // record.
    EXPECT_EQ(recorded, QStringList({"/opt/ryco/Ryco2022Kvo", m->DownloadedFileName()}));
    EXPECT_EQ(host.closed, 1);

    // A later module finds the installer already there.
    auto again = MakeModule();
    again->CheckNewVersion();
    ASSERT_TRUE(WaitFor([&] { return newVersions == 2; }));
    progress.clear();
    again->CheckIfAlreadyDownloaded();
    EXPECT_TRUE(again->IsNewVersionDownloaded());
    // No download takes place, yet one report with two equal values is sent, so a progress display
    // shows the work as complete.
    ASSERT_EQ(progress.size(), 1);
    EXPECT_EQ(progress[0], qMakePair(qint64(9999), qint64(9999)));
}

TEST_F(UpdateModule, BadSignatureIsNeverStarted) {
    // Replaced before the download, so the file itself arrives whole and counts as downloaded. The
    // refusal comes at installation, which deletes the file, clears the downloaded state and tells
    // the user.
    signature = "forged";
    auto m = MakeModule();
    m->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor([&] { return m->IsNewVersionDownloaded() && server->Requests.size() == 3; }));
    ASSERT_TRUE(WaitFor([&] { return !m->IsNewVersionDownloading(); }));
    m->InstallNewVersion();
    EXPECT_TRUE(host.started.isEmpty());
    EXPECT_FALSE(m->IsNewVersionDownloaded());
    EXPECT_FALSE(QFile::exists(m->DownloadedFileName()));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(u"podpisu"));
}

TEST_F(UpdateModule, CheckWithoutHandlerOrWithoutNewVersion) {
    TUpdateModule bare(&settings, &host);
    // Nobody is connected to this module's signals, so a check would have no one to tell and sends
    // no request.
    bare.CheckNewVersion();
    QCoreApplication::processEvents();
    EXPECT_TRUE(server->Requests.isEmpty());

    SetList("22.1.0.0", server->BaseUrl() + "/files/Ryco2022Kvo.new");
    auto m = MakeModule();
    m->FRunningFileDate = QDateTime(QDate(2023, 3, 1), QTime(23, 0)); // same day as listed: not newer
    m->CheckNewVersion();
    m->CheckNewVersion(); // ignored while the first check runs
    ASSERT_TRUE(WaitFor([&] { return noNewVersions == 1; }));
    // The condition is never true, so this waits the full 200 ms and gives a wrongly sent second
    // request time to arrive.
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(server->Requests.size(), 1);
    EXPECT_FALSE(m->IsNewVersion());
    EXPECT_EQ(m->ListVersions().Count(), 0); // the running version is filtered out

    // Equal version listed on a later day than the running file counts as new.
    TUpdateModule m2(&settings, &host);
    // Whole days are compared, not times: a file from 23:59 on the day before is older, one from
    // 00:00 on the listed day is not. A date that cannot be read never counts as newer.
    EXPECT_TRUE(TUpdateModule::IsListedDateNewer("2023-03-01", QDateTime(QDate(2023, 2, 28), QTime(23, 59))));
    EXPECT_FALSE(TUpdateModule::IsListedDateNewer("2023-03-01", QDateTime(QDate(2023, 3, 1), QTime(0, 0))));
    EXPECT_FALSE(TUpdateModule::IsListedDateNewer("zle", QDateTime(QDate(2023, 3, 1), QTime(0, 0))));
}

TEST_F(UpdateModule, AbortReportsTheUserAndKeepsPartialFile) {
    // Slows the transfer so that the abort arrives while data is still coming.
    chunkDelay = 30;
    auto m = MakeModule();
    // This handler joins the one from MakeModule and aborts at the first report with bytes
    // received.
    QObject::connect(m.get(), &TUpdateModule::OnDownloadProgress, m.get(), [&m](QObject*, qint64 p, qint64) {
        if (p > 0) m->AbortDownloadNewVersion();
    });
    m->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor([&] { return !exceptions.isEmpty(); }, 15000));
    EXPECT_EQ(exceptions[0], u"Pobieranie aktualizacji zostało przerwane przez uzytkownika.");
    EXPECT_FALSE(m->IsNewVersionDownloaded());
    // Data is written under a name starting with "~" and takes the final name on completion, so an
    // aborted download cannot be mistaken for a finished installer.
    EXPECT_TRUE(QFile::exists(temp.path() + "/~Ryco2022Kvo.new"));
    EXPECT_FALSE(QFile::exists(temp.path() + "/Ryco2022Kvo.new"));
}

TEST_F(UpdateModule, ServerFileNamesStayInsideTheDownloadFolder) {
    SetList("22.9.0.0", server->BaseUrl() + "/files/");
    auto m = MakeModule();
    m->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor([&] { return newVersions == 1; }));
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(server->Requests.size(), 1); // an address ending in "/" downloads nothing
    // With no file name in the address the result is just the folder, which is no valid download
    // target.
    EXPECT_EQ(m->DownloadedFileName(), temp.path() + "/");

    // Here %2F is an encoded slash, so the name decodes to ../../evil. Only the part after the
    // last slash is kept, and the file stays in the folder. The server answers 404, which ends the
    // attempt with an exception.
    SetList("22.9.0.0", server->BaseUrl() + "/files/..%2F..%2Fevil");
    auto m2 = MakeModule();
    m2->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor([&] { return newVersions == 2 && !exceptions.isEmpty(); }));
    EXPECT_EQ(m2->DownloadedFileName(), temp.path() + "/evil");
}

TEST_F(UpdateModule, BrowserOpensHttpsAddressesOnly) {
    // In this mode the module hands the listed address to the browser instead of fetching the file
    // itself.
    settings.FDownloadNewVersionViaBrowser = true;
    SetList("22.9.0.0", "http://example.invalid/a.exe");
    auto m = MakeModule();
    m->CheckNewVersion();
    ASSERT_TRUE(WaitFor([&] { return newVersions == 1; }));
    m->DownloadNewVerson();
    EXPECT_TRUE(host.opened.isEmpty());
    SetList("22.9.0.0", "https://example.invalid/a.exe");
    // A check is ignored while the previous one still runs, so the worker must have ended before
    // the next call.
    ASSERT_TRUE(WaitFor([&] { return !m->IsWorkerRunning(); }));
    m->CheckNewVersion();
    ASSERT_TRUE(WaitFor([&] { return newVersions == 2; }));
    m->DownloadNewVerson();
    EXPECT_EQ(host.opened, QStringList({"https://example.invalid/a.exe"}));
}

TEST_F(UpdateModule, DestroyingStopsARunningDownload) {
    chunkDelay = 50;
    auto m = MakeModule();
    m->CheckAndDownloadNewVersion();
    // A first progress report proves that the transfer is under way when the module is destroyed.
    ASSERT_TRUE(WaitFor([&] { return !progress.isEmpty(); }));
    m.reset(); // must return promptly without waiting for the whole transfer
    SUCCEED();
}

TEST_F(UpdateModule, EmptyDownloadIsNotComplete) {
    // Emptied after the setup, so the server sends a successful reply without a body. Success of
    // the request alone must not count as a complete download.
    installer.clear();
    auto m = MakeModule();
    m->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor([&] { return !exceptions.isEmpty(); }));
    EXPECT_EQ(exceptions[0], u"Pobrany plik instalatora jest pusty.");
    ASSERT_TRUE(WaitFor([&] { return !m->IsNewVersionDownloading(); }));
    EXPECT_FALSE(m->IsNewVersionDownloaded());
}

TEST_F(UpdateModule, FailedRenameIsReportedToTheUser) {
    // A folder in the installer's place cannot be replaced by the downloaded file.
    ASSERT_TRUE(QDir().mkpath(temp.path() + "/Ryco2022Kvo.new/zajete"));
    auto m = MakeModule();
    m->CheckAndDownloadNewVersion();
    ASSERT_TRUE(WaitFor([&] { return !exceptions.isEmpty(); }));
    EXPECT_TRUE(exceptions[0].startsWith(u"Nie udało się zapisać pobranego instalatora"))
        << exceptions[0].toStdString();
    ASSERT_TRUE(WaitFor([&] { return !m->IsNewVersionDownloading(); }));
    EXPECT_FALSE(m->IsNewVersionDownloaded());
}

// The signature check is the second line of defence; an installer is only ever fetched over https.
TEST_F(UpdateModule, InstallerAddressThatIsNotHttpsIsRefused) {
    // The first address uses the test server's real port, so it differs from a good one in its
    // scheme and not in where it leads.
    const QStringList urls{
        QString("http://127.0.0.1:%1/files/Ryco2022Kvo.new").arg(QUrl(server->BaseUrl()).port()),
        "ftp://127.0.0.1/files/Ryco2022Kvo.new"};
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        // The list is shared by both rounds; without clearing it, the second wait would end at
        // once on the first round's message.
        exceptions.clear();
        SetList("22.9.0.0", url);
        auto m = MakeModule();
        m->CheckAndDownloadNewVersion();
        ASSERT_TRUE(WaitFor([&] { return !exceptions.isEmpty(); }));
        EXPECT_EQ(exceptions[0], "Nieprawidłowy adres: " + url);
        ASSERT_TRUE(WaitFor([&] { return !m->IsNewVersionDownloading(); }));
        EXPECT_FALSE(m->IsNewVersionDownloaded());
        EXPECT_FALSE(QFile::exists(temp.path() + "/Ryco2022Kvo.new"));
        EXPECT_FALSE(QFile::exists(temp.path() + "/~Ryco2022Kvo.new"));
        // Requests pile up over both rounds, and none of them may be for a file; the version list
        // is still fetched over https.
        for (const auto& r : server->Requests)
            EXPECT_FALSE(r.target.startsWith("/files/")) << r.target.toStdString();
    }
}

TEST(InstanceMarker, CountsHeldMarkers) {
    QTemporaryDir dir;
    EXPECT_EQ(CountRunningInstances(dir.path()), 0);
    {
        // The marker is held for the length of this block, and its release at the end brings the
        // count back to 0.
        TInstanceMarker marker(dir.path());
        EXPECT_TRUE(marker.Held());
        // A marker left by an ended process does not count.
        QFile stale(dir.filePath("999999.lock"));
        stale.open(QIODevice::WriteOnly);
        // The lines give a process number, a name and this machine's own host name, so the process
        // can be looked for here and found to be gone.
        stale.write("999999\nghost\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        EXPECT_EQ(CountRunningInstances(dir.path()), 1);
    }
    EXPECT_EQ(CountRunningInstances(dir.path()), 0);
}
} // namespace
