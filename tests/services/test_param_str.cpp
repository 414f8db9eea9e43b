/*
 * Checks the lookup of name=value arguments and the startup gate that acts on them before the
 * program opens. In an update the downloaded program is started with /CopyAndRun, copies itself
 * over the installed one and starts that with /DeleteFile, which removes the download. The gate
 * returns true when the startup should go on and false when this process should end. It reaches
 * files, windows and other programs through a set of functions, which the fake replaces with
 * recorders; the last test uses the real copy and the real record file.
 */
#include "services/app/param_str.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(ParamStr, NameValueLookup) {
    const TParamStr p({"/CopyAndRun", "OpenZestaw=a=b.RycoZub", "/deletefile=/tmp/x", "/DeleteFile=/tmp/y",
                       "\"quoted value\""});
    EXPECT_EQ(p.Count(), 5);
    EXPECT_FALSE(p.Exists("/CopyAndRun")); // without "=" it is no parameter
    // The text is split at the first "=", so later ones belong to the value, and the name is
    // matched without regard to case.
    EXPECT_EQ(p.Values("openzestaw"), u"a=b.RycoZub");
    EXPECT_EQ(p.Values("/DeleteFile"), u"/tmp/x"); // the first occurrence wins
    EXPECT_EQ(p.Values("missing"), u"");
    EXPECT_EQ(p.Items(0), u"/CopyAndRun");
    // Valid indexes run from 0 to Count() - 1, so 5 is the first one out of range.
    EXPECT_THROW(p.Items(5), std::exception);
}

// A gate environment that records what happens instead of touching files and windows.
struct FakeGate {
    // The functions stored here capture this object's address, so a FakeGate must not be copied or
    // moved: the copy would record into the original.
    TStartupGateEnv env;
    QStringList events;
    std::vector<TFileOpResult> copyResults; // consumed in order; then Ok
    std::vector<TFileOpResult> removeResults;
    // When the answers run out the question counts as cancelled, which ends the copy loop.
    std::vector<bool> retryAnswers;
    int sleeps = 0;
    // The gate acts on paths that match this record: the installed program first, the downloaded
    // one second.
    TUpdateRecord record{"/opt/ryco/Ryco2022Kvo", "/tmp/Ryco2022Kvo/new"};

    FakeGate() {
        // By default the running program is the download, as in the copy step. Tests of the delete
        // step set this to the installed path, because the gate will not remove the file it runs
        // from.
        env.SelfPath = "/tmp/Ryco2022Kvo/new";
        env.ApplicationTitle = "Ryco 2022 Asystent";
        env.CopyFileOver = [this](const QString& s, const QString& t) {
            events << "copy " + s + " " + t;
            if (copyResults.empty()) return TFileOpResult{};
            auto r = copyResults.front();
            copyResults.erase(copyResults.begin());
            return r;
        };
        env.RemoveFile = [this](const QString& p) {
            events << "remove " + p;
            if (removeResults.empty()) return TFileOpResult{};
            auto r = removeResults.front();
            removeResults.erase(removeResults.begin());
            return r;
        };
        // Counts instead of waiting, so dozens of retries take no time.
        env.Sleep = [this](int) { ++sleeps; };
        env.StartProgram = [this](const QString& f, const QStringList& a) {
            events << "start " + f + " " + a.join(' ');
            return true;
        };
        env.AskRetryCancel = [this](const QString& c, const QString& t) {
            events << "ask " + c + " " + t;
            if (retryAnswers.empty()) return false;
            const bool r = retryAnswers.front();
            retryAnswers.erase(retryAnswers.begin());
            return r;
        };
        env.ShowPlainMessage = [this](const QString& c, const QString& t) { events << "box " + c + " " + t; };
        env.ShowWarning = [this](const QString& c, const QString& t) { events << "warn " + c + " " + t; };
        env.GetKrsFromFileName = [](const QString&) { return TKrsFromFileName{}; };
        // One number is known; any other takes the branch with the warning.
        env.FindOPP = [](const QString& k) { return k == u"0000012345"; };
        env.SetDefaultKRS = [this](const QString& k) { events << "krs " + k; };
        env.LoadUpdateRecord = [this] { return record; };
        env.ClearUpdateRecord = [this] { events << "clear"; };
        env.Log = [this](const QString& l) { events << "log " + l; };
    }
    // Counts events by their opening words. The space in a prefix such as "copy " keeps it to that
    // one kind of event.
    int Count(const QString& prefix) const {
        int n = 0;
        for (const auto& e : events)
            n += e.startsWith(prefix);
        return n;
    }
};

const TFileOpResult kBusy{TFileOpStatus::SharingViolation, "busy"};

TEST(StartupGate, CopyRetriesWhileBusyThenStartsInstalledCopy) {
    FakeGate g;
    // Three busy results and then the default success make four copies, with one pause after each
    // busy one.
    g.copyResults = {kBusy, kBusy, kBusy};
    EXPECT_FALSE(ProcessStartupParams(TParamStr({"/CopyAndRun=/opt/ryco/Ryco2022Kvo"}), g.env));
    EXPECT_EQ(g.Count("copy "), 4);
    EXPECT_EQ(g.sleeps, 3);
    EXPECT_EQ(g.events.last(), "start /opt/ryco/Ryco2022Kvo /DeleteFile=/tmp/Ryco2022Kvo/new");
}

TEST(StartupGate, AsksFromTheTwentyFirstFailureAndRetryGivesTwentyMore) {
    FakeGate g;
    // The first 21 failures bring 20 pauses and a question; the answer "retry" buys 21 more
    // attempts with 20 pauses, and the second question is refused. That gives 42 copies and 40
    // pauses. The list holds exactly 42 results, so a 43rd copy would succeed and show up as a
    // start.
    g.copyResults.assign(21 + 21, kBusy);
    g.retryAnswers = {true, false};
    EXPECT_FALSE(ProcessStartupParams(TParamStr({"/CopyAndRun=/opt/ryco/Ryco2022Kvo"}), g.env));
    EXPECT_EQ(g.Count("ask "), 2);
    EXPECT_EQ(g.Count("copy "), 42);
    EXPECT_EQ(g.sleeps, 40);
    EXPECT_TRUE(g.events.contains(
        "ask Uruchomienie nowej wersji Ryco 2022 Asystent. Czekam na zamknięcie Ryco2022Kvo."));
    EXPECT_EQ(g.events.last(), "box Uruchomienie nowej wersji \"Ryco 2022 Asystent\" Kopiowanie pliku "
                               "\"/tmp/Ryco2022Kvo/new\" to \"/opt/ryco/Ryco2022Kvo\" nie powiodło się.");
    EXPECT_EQ(g.Count("start "), 0);
}

TEST(StartupGate, OtherCopyErrorStopsAtOnce) {
    FakeGate g;
    // One error is queued and a second attempt would succeed, so the absence of a start proves
    // there was no retry. Two boxes appear, one of them with the error's own text.
    g.copyResults = {{TFileOpStatus::OtherError, "Brak miejsca"}};
    EXPECT_FALSE(ProcessStartupParams(TParamStr({"/CopyAndRun=/opt/ryco/Ryco2022Kvo"}), g.env));
    ASSERT_EQ(g.Count("box "), 2);
    EXPECT_TRUE(g.events.contains("box Uruchomienie nowej wersji Ryco 2022 Asystent Brak miejsca"));
    EXPECT_EQ(g.Count("start "), 0);
}

TEST(StartupGate, TargetThatIsTheRunningFileSkipsEverything) {
    FakeGate g;
    // The target differs from the running path in letter case alone and still counts as the same
    // file. Nothing is copied, the delete request for that file is passed over, and startup goes
    // on.
    EXPECT_TRUE(ProcessStartupParams(
        TParamStr({"/CopyAndRun=/TMP/ryco2022kvo/NEW", "/DeleteFile=/tmp/Ryco2022Kvo/new"}), g.env));
    EXPECT_TRUE(g.events.isEmpty());
}

TEST(StartupGate, RefusesPathsTheUpdateDidNotRecord) {
    FakeGate g;
    // A refused copy ends this process, while the refused delete below lets startup go on. Both
    // leave one line in the log.
    EXPECT_FALSE(ProcessStartupParams(TParamStr({"/CopyAndRun=/home/user/.bashrc"}), g.env));
    EXPECT_EQ(g.Count("copy "), 0);
    EXPECT_EQ(g.Count("log "), 1);

    FakeGate d;
    d.env.SelfPath = "/opt/ryco/Ryco2022Kvo";
    EXPECT_TRUE(ProcessStartupParams(TParamStr({"/DeleteFile=/home/user/important.RycoZub"}), d.env));
    EXPECT_EQ(d.Count("remove "), 0);
    EXPECT_EQ(d.Count("log "), 1);

    FakeGate self; // never the running program itself
    self.record.DownloadedPath = self.env.SelfPath;
    EXPECT_TRUE(ProcessStartupParams(TParamStr({"/DeleteFile=" + self.env.SelfPath}), self.env));
    EXPECT_EQ(self.Count("remove "), 0);
}

TEST(StartupGate, DeleteRetriesAtMostTwentyOneTimes) {
    FakeGate g;
    g.env.SelfPath = "/opt/ryco/Ryco2022Kvo";
    // Thirty busy results are more than the gate will use. Here a pause follows every failed
    // attempt, so 21 attempts give 21 pauses, unlike the copy, where the last failure leads to the
    // question. Startup goes on, and the record is kept because the file is still there; it is
    // cleared once a removal succeeds.
    g.removeResults.assign(30, kBusy);
    EXPECT_TRUE(ProcessStartupParams(TParamStr({"/DeleteFile=/tmp/Ryco2022Kvo/new"}), g.env));
    EXPECT_EQ(g.Count("remove "), 21);
    EXPECT_EQ(g.sleeps, 21);
    EXPECT_EQ(g.Count("clear"), 0);

    FakeGate once; // a missing file or other failure ends after one attempt
    once.env.SelfPath = "/opt/ryco/Ryco2022Kvo";
    once.removeResults = {{TFileOpStatus::OtherError, "brak pliku"}};
    EXPECT_TRUE(ProcessStartupParams(TParamStr({"/DeleteFile=/tmp/Ryco2022Kvo/new"}), once.env));
    EXPECT_EQ(once.Count("remove "), 1);

    FakeGate ok;
    ok.env.SelfPath = "/opt/ryco/Ryco2022Kvo";
    EXPECT_TRUE(ProcessStartupParams(TParamStr({"/DeleteFile=/tmp/Ryco2022Kvo/new"}), ok.env));
    EXPECT_EQ(ok.Count("clear"), 1);
}

TEST(StartupGate, OrganisationFromTheFileName) {
    struct Case {
        TKrsFromFileName krs;
        bool result;
        QString event;
    };
    // No number in the file name passes silently, a known number becomes the default, and an
    // unknown number or a malformed name warns and stops the startup.
    const Case cases[] = {
        {{true, "", "", false}, true, ""},
        {{true, "", "0000012345", true}, true, "krs 0000012345"},
        {{true, "", "0000099999", true}, false, "warn UWAGA! Nieznany numer KRS: 0000099999."},
        {{false, "Nieprawidłowa nazwa pliku programu.", "", false},
         false,
         "warn UWAGA! Nieprawidłowa nazwa pliku programu."},
    };
    for (const auto& c : cases) {
        FakeGate g;
        g.env.GetKrsFromFileName = [&c](const QString&) { return c.krs; };
        EXPECT_EQ(ProcessStartupParams(TParamStr({}), g.env), c.result);
        // Joining all events means that an extra one fails the comparison as well as a missing
        // one.
        EXPECT_EQ(g.events.join('|'), c.event);
    }
}

TEST(StartupGate, RealCopyReplacesTargetWholeAndKeepsPermissions) {
    QTemporaryDir dir;
    const QString src = dir.filePath("new"), dst = dir.filePath("installed");
    QFile s(src);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(QByteArray(200000, 'n'));
    s.close();
    // The execute bit is set on the source, so finding it on the target shows that permissions
    // travel with the copy.
    QFile::setPermissions(src, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile d(dst);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("old");
    d.close();
    EXPECT_EQ(CopyFileOverAtomically(src, dst).Status, TFileOpStatus::Ok);
    EXPECT_EQ(QFileInfo(dst).size(), 200000);
    EXPECT_TRUE(QFileInfo(dst).isExecutable());
    // A failed copy must leave the old target whole, which the unchanged size confirms.
    EXPECT_EQ(CopyFileOverAtomically(dir.filePath("missing"), dst).Status, TFileOpStatus::OtherError);
    EXPECT_EQ(QFileInfo(dst).size(), 200000);

    // The "rec" folder does not exist yet, so saving has to create it.
    TUpdateRecordStore store(dir.filePath("rec/UpdateRecord.ini"));
    ASSERT_TRUE(store.Save({dst, src}));
    EXPECT_EQ(store.Load().DownloadedPath, src);
    // Written by the program's own writer, read by QSettings: every character of a path survives.
    const QString odd = QString::fromUtf8("/tmp/zażółć, \"a\"; b=c\\d\te\x01"
                                          "a ");
    // The literal above is cut after \x01 because the following "a" would otherwise be read as
    // part of the hex number. The second path is two spaces, which a reader that trims values
    // would lose.
    ASSERT_TRUE(store.Save({odd, "  "}));
    EXPECT_EQ(store.Load().InstalledPath, odd);
    EXPECT_EQ(store.Load().DownloadedPath, "  ");
    // The mask 0x0077 covers the group and other bits, so the record must be closed to everyone
    // but its owner.
    EXPECT_EQ(QFileInfo(dir.filePath("rec/UpdateRecord.ini")).permissions() & 0x0077, 0);
    store.Clear();
    EXPECT_TRUE(store.Load().InstalledPath.isEmpty());
}
} // namespace
