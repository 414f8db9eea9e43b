/*
 * Checks the table of exported functions and the local socket transport, with all transports
 * living in one test process. Several TProcessTransport objects share a temporary folder, each
 * under its own id, and a peer override makes them look like separate processes. Send blocks until
 * the other object's handler has answered, and that answer is its result, while Post may still
 * need the event loop to deliver. The application object therefore has to exist before a transport
 * listens, and tests that wait for later delivery run events themselves.
 */
#include "platform/export_table.h"
#include "platform/process_transport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <unistd.h>

using platform::TPeerInfo;
using platform::TProcessTransport;

namespace test_process_transport {
// Created once and never deleted, so it outlives every fixture. The arguments are static because
// QCoreApplication keeps referring to argc and argv after its constructor returns.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}
int Answer() {
    return 7;
}
int Other() {
    return 8;
}
} // namespace test_process_transport

TEST(ExportTable, RegistersReplacesAndRemovesByExactName) {
    platform::RegisterExportFunction(QStringLiteral("TestExportAnswer"), &test_process_transport::Answer);
    // The found address has to be cast back to the exact signature of the registered function
    // before it is called.
    auto f = reinterpret_cast<int (*)()>(platform::FindExport(QStringLiteral("TestExportAnswer")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f(), 7);
    // Export names are case-sensitive, unlike the transport identifiers tested further down.
    EXPECT_EQ(platform::FindExport(QStringLiteral("testexportanswer")), nullptr);
    platform::RegisterExportFunction(QStringLiteral("TestExportAnswer"), &test_process_transport::Other);
    EXPECT_EQ(reinterpret_cast<int (*)()>(platform::FindExport(QStringLiteral("TestExportAnswer")))(), 8);
    platform::UnregisterExport(QStringLiteral("TestExportAnswer"));
    EXPECT_EQ(platform::FindExport(QStringLiteral("TestExportAnswer")), nullptr);
}

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_process_transport::App();
        // Only the path is built here. No test creates the folder, so the transport has to.
        folder = dir.filePath(QStringLiteral("ipc"));
    }
    // Peers of one test process: the credentials name the other instance.
    std::unique_ptr<TProcessTransport> Make(qint64 Id, qint64 PeerId) {
        auto t = std::make_unique<TProcessTransport>(QStringLiteral("RycoTestID"), folder, Id);
        // Only Pid is replaced; the real Uid passes through, and the first test compares it with
        // getuid().
        t->SetPeerInfoOverride([PeerId](const TPeerInfo& p) {
            TPeerInfo r = p;
            r.Pid = PeerId;
            return r;
        });
        EXPECT_TRUE(t->Listen());
        return t;
    }
    // Deleted with the fixture, after the transports local to a test body are gone.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(TransportTest, SendIsAnsweredPostIsWrittenAndPeersAreFound) {
    auto a = Make(101, 202);
    auto b = Make(202, 101);
    QStringList seen;
    b->SetHandler([&](const TPeerInfo& peer, bool posted, const QString& m) {
        seen << QStringLiteral("%1:%2:%3").arg(peer.Pid).arg(posted).arg(m);
        EXPECT_EQ(peer.Uid, qint64(getuid()));
        return m != u"NIE";
    });
    EXPECT_TRUE(a->Send(202, QStringLiteral("MESSAGETYPE=NMF")));
    EXPECT_FALSE(a->Send(202, QStringLiteral("NIE")));
    EXPECT_TRUE(a->Post(202, QStringLiteral("zażółć")));
    // The posted message may not have arrived yet, so events run until three are seen, for at most
    // 50 turns of up to 20 ms each.
    for (int i = 0; i < 50 && seen.size() < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(seen, (QStringList{u"101:0:MESSAGETYPE=NMF"_qs, u"101:0:NIE"_qs, u"101:1:zażółć"_qs}));
    // The searching instance, 101, leaves itself out of the result.
    EXPECT_EQ(a->FindReceivers(true), QList<qint64>{202});
    EXPECT_FALSE(a->Send(0, QStringLiteral("x")));
    EXPECT_FALSE(a->Send(202, QString()));
    EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(TransportTest, ReceiversAnyLetterCaseAndDeadSocketsRemoved) {
    auto a = Make(101, 0);
    TProcessTransport other(QStringLiteral("RYCOTESTID"), folder, 303);
    ASSERT_TRUE(other.Listen());
    // A socket nobody listens on any more.
    QFile stale(QDir(folder).filePath(QStringLiteral("RycoTestID-404")));
    // A plain file named identifier-id passes for a dead socket, since nothing can connect to it.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // The search also cleans up: 303 answers and is listed, 404 does not and its file is deleted.
    EXPECT_EQ(a->FindReceivers(true), QList<qint64>{303});
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    other.SetHandler([](const TPeerInfo&, bool, const QString&) { return true; });
    EXPECT_TRUE(a->Send(303, QStringLiteral("MESSAGETYPE=NMF")));
}

TEST_F(TransportTest, SendServesIncomingWhileWaitingAndFailsWhenPeerGoes) {
    auto a = Make(101, 202);
    auto b = Make(202, 101);
    bool nestedAnswered = false;
    a->SetHandler([](const TPeerInfo&, bool, const QString& m) { return m == u"ZWROTNY"; });
    b->SetHandler([&](const TPeerInfo&, bool, const QString& m) {
        // Here a is still blocked in its own Send. It has to serve this nested message meanwhile,
        // or both sides would wait for each other.
        if (m == u"PYTANIE") nestedAnswered = b->Send(101, QStringLiteral("ZWROTNY"));
        return true;
    });
    EXPECT_TRUE(a->Send(202, QStringLiteral("PYTANIE")));
    EXPECT_TRUE(nestedAnswered);
    b->SetHandler([&](const TPeerInfo&, bool, const QString&) {
        // Destroys the transport from within its own handler; the waiting Send has to end with
        // false instead of hanging.
        b.reset(); // the peer goes away before answering
        return true;
    });
    EXPECT_FALSE(a->Send(202, QStringLiteral("x")));
    EXPECT_FALSE(a->Send(202, QStringLiteral("x")));
}

TEST_F(TransportTest, FramesAboveTheCapAreRefusedOnBothEnds) {
    auto a = Make(101, 202);
    auto b = Make(202, 101);
    int calls = 0;
    b->SetHandler([&](const TPeerInfo&, bool, const QString&) {
        ++calls;
        return true;
    });
    // A QString character takes two bytes, so half the cap plus one character is just over it.
    EXPECT_FALSE(a->Send(202, QString(TProcessTransport::cMaxMessageBytes / 2 + 1, u'x')));
    // A raw peer announcing more than the cap is cut off without a call.
    QLocalSocket raw;
    raw.connectToServer(b->ServerPath());
    ASSERT_TRUE(raw.waitForConnected(1000));
    // The first byte stays 'S' and the next four become the little-endian length. No body follows,
    // so the refusal can rest only on the announced length.
    QByteArray header(5, 'S');
    qToLittleEndian<quint32>(quint32(TProcessTransport::cMaxMessageBytes + 2), header.data() + 1);
    raw.write(header);
    raw.flush();
    // The server runs in this same thread, so it reads the header and closes the connection only
    // while events are processed.
    for (int i = 0; i < 50 && raw.state() == QLocalSocket::ConnectedState; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        raw.waitForDisconnected(10);
    }
    EXPECT_NE(raw.state(), QLocalSocket::ConnectedState);
    EXPECT_EQ(calls, 0);
}

TEST_F(TransportTest, PrivateFolderRefusesLinks) {
    const QString real = dir.filePath(QStringLiteral("real"));
    ASSERT_TRUE(QDir().mkpath(real));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));
    QString error;
    // The target is an ordinary folder that is accepted below, so the refusal is due to the link
    // itself.
    EXPECT_FALSE(TProcessTransport::PreparePrivateFolder(link, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(TProcessTransport::PreparePrivateFolder(real));
    EXPECT_EQ(QFile::permissions(real) & QFileDevice::ReadOther, QFileDevice::Permissions());
}
