/*
 * Starts and stops the application core inside one test process and lets two messengers talk over
 * its runtime folder, as if two programs did. The fixtures build on each other: the first
 * redirects the folder and the module factories, the next starts the core and adds a window and a
 * requester, and the last swaps the fake database for an SQLite one. Core, the factories and the
 * library hooks are global state, so they are set before Initialize reads them and put back after
 * Finalize. Requests go from the requester to the core's receiver, which opens windows, and their
 * fate comes back through a callback into a list of strings.
 */
#include "app/core.h"
#include "app/core_settings.h"
#include "app/database_module.h"
#include "app/database_settings.h"
#include "app/db_module_road.h"
#include "app/history_open_files_module.h"
#include "app/process_message_receiver.h"
#include "app/process_messanger.h"
#include "app/ryco_library.h"
#include "app/settings_module.h"
#include "app/utils/encryption.h"
#include "app_doubles.h"
#include "base/exception.h"
#include "calc/framework/dictionary_intf.h"
#include "platform/desktop_entries.h"
#include "platform/export_table.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "sqlite_settings.h"
#include "test_fixture.h"
#include "transfer/year/year_registration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QLockFile>

#include <thread>
#include <unistd.h>

namespace test_core_ipc {
// An address provider that knows nothing.
class TEmptyAdrDict : public IAdrDictIntf {
public:
    bool KrajeMf(bool, const QString&, const QString&, std::shared_ptr<IDictKrajeMf>&) override {
        return false;
    }
    bool KrajeUeMf(bool, const QString&, const QString&, std::shared_ptr<IDictKrajeUeMf>&) override {
        return false;
    }
    bool Wojewodztwa(bool, std::shared_ptr<IDictWojewodztwa>&) override { return false; }
    bool Powiaty(bool, const QString&, const QString&, std::shared_ptr<IDictPowiaty>&) override {
        return false;
    }
    bool Gminy(bool, const QString&, const QString&, const QString&, std::shared_ptr<IDictGminy>&) override {
        return false;
    }
    bool Miejscowosci(bool, const QString&, const QString&, const QString&, const QString&, const QString&,
                      std::shared_ptr<IDictMiejscowosci>&) override {
        return false;
    }
    bool Ulice(bool, const QString&, std::shared_ptr<IDictUlice>&) override { return false; }
    bool UrzedySkarbowe(bool, const QString&, const QString&, const QString&,
                        std::shared_ptr<IDictUrzadySkarbowe>&) override {
        return false;
    }
};
// The provider is a static, so the pointer handed out stays valid after the core that asked for it
// is gone and can serve the next one.
void NoDictionary(IAdrDictIntf** p) {
    static TEmptyAdrDict dict;
    *p = &dict;
}
} // namespace test_core_ipc

TEST(Messages, ValuesKeysAndCredentials) {
    app_doubles::App();
    using M = TRycoProcessMessanger;
    // MESSAGETYPE is given twice on purpose, and the ID holds both "=" and ",", which must stay
    // part of its value instead of starting further pairs.
    const QString m = M::BuildMessage({{u"MESSAGETYPE"_qs, u"MOZ"_qs},
                                       {u"ID"_qs, u"NEW:ROK=2019,DS=RYCO"_qs},
                                       {u"MESSAGETYPE"_qs, u"MMM"_qs},
                                       {u"MESSAGESENDER"_qs, u"#1F"_qs}});
    // The key is asked for in lower case though it was written in upper case: keys are matched
    // without regard to case.
    EXPECT_EQ(M::GetValue(m, u"messagetype"_qs), u"MMM"_qs); // the later one wins
    EXPECT_EQ(M::GetValue(m, u"ID"_qs), u"NEW:ROK=2019,DS=RYCO"_qs);
    EXPECT_EQ(M::GetValue(m, u"BRAK"_qs), QString());
    // "#1F" is hexadecimal, 1 * 16 + 15 = 31. The second argument is the fallback, returned below
    // for "abc", which is no number.
    EXPECT_EQ(M::SenderFromText(m, 5), 31);
    EXPECT_EQ(M::SenderFromText(u"MESSAGESENDER=abc"_qs, 5), 5);
    // A window handle has no fallback argument; unreadable text gives 0.
    EXPECT_EQ(M::WindowHandleFromText(u"WINDOWSHANDLE=x"_qs), 0);
    EXPECT_EQ(OpenZestawActionFromWord(u"setopened"_qs), TOpenZestawActionEnum::oza_SetOpened);
    // An unknown word maps to the default action and raises no error.
    EXPECT_EQ(OpenZestawActionFromWord(u"cokolwiek"_qs), TOpenZestawActionEnum::oza_Default);

    const QString id = u"NEW:ID=5,DS=VORZUB,LOGIN=jan,PASS=tajne"_qs;
    const QString prot = M::ProtectCredentials(id);
    EXPECT_FALSE(prot.contains(u"tajne"));
    EXPECT_TRUE(prot.contains(u"PASS=ENC:"));
    // mid(4) cuts off "NEW:", so that the rest reads as plain key=value pairs.
    const QString enc = M::GetValue(prot.mid(4), u"PASS"_qs);
    EXPECT_EQ(M::UnprotectCredential(enc), u"tajne"_qs);
    // Text without the ENC: mark gives an empty string and is not passed through, so a plain
    // password can't be taken for a protected one.
    EXPECT_EQ(M::UnprotectCredential(u"tajne"_qs), QString());
    // Both LOGIN and PASS go, while the other pairs keep their order.
    EXPECT_EQ(M::DropCredentials(id), u"NEW:ID=5,DS=VORZUB"_qs);
    // The process id in the folder name keeps test runs going on at the same time apart; 77 is the
    // identity this messenger sends as MESSAGESENDER.
    TRycoProcessMessanger requester(QDir::tempPath() + u"/ryco-test-none-"_qs + QString::number(getpid()),
                                    77);
    const QString cmd = requester.OpenZestawCommandLine(id);
    // The first eleven characters of the command line stand before the Base64 text and must be
    // skipped, or the decoding yields garbage. The command line can be seen by other processes,
    // hence the check that neither login nor password is in it.
    const QString decoded = QString::fromUtf8(QByteArray::fromBase64(cmd.mid(11).toLatin1()));
    EXPECT_FALSE(decoded.contains(u"LOGIN") || decoded.contains(u"tajne"));
    EXPECT_EQ(M::GetValue(decoded, u"MESSAGESENDER"_qs), u"77"_qs);
}

TEST(Messages, MenuFromJSON) {
    app_doubles::App();
    TRycoProcessMessanger m(QDir::tempPath() + u"/ryco-test-menu-"_qs + QString::number(getpid()), 78);
    TRycoWindow w(&m, 12, 34);
    // The flags come as strings: "true" is read as true, while "tak" is not, so the second item
    // ends up hidden. SHORTCUT comes as a number.
    w.Menu()->LoadFromJSON(
        uR"([{"ID":"a","CAPTION":"Plik","ENABLED":"true","ITEMS":[{"ID":"a1","CHECKED":"true"}]},
                                {"ID":"b","VISIBLE":"tak","SHORTCUT":65}])"_qs);
    ASSERT_EQ(w.Menu()->Items().size(), 2u);
    EXPECT_TRUE(w.Menu()->Items()[0]->Enabled());
    EXPECT_FALSE(w.Menu()->Items()[1]->Visible());
    EXPECT_EQ(w.Menu()->Items()[1]->Shortcut(), 65);
    // The search by ID goes down into nested items: a1 sits under the first item, not at the top
    // level.
    ASSERT_NE(w.Menu()->FindMenuItemByID(u"a1"_qs), nullptr);
    EXPECT_TRUE(w.Menu()->FindMenuItemByID(u"a1"_qs)->Checked());
    EXPECT_EQ(w.Menu()->FindMenuItemByID(u"a1"_qs)->Parent(), w.Menu()->Items()[0].get());
    // An object where an array is expected leaves the menu empty; the items loaded before are not
    // kept.
    w.Menu()->LoadFromJSON(u"{}"_qs);
    EXPECT_TRUE(w.Menu()->Items().empty());
}

// Gives each test a runtime folder of its own and a fake database. It doesn't start the core, so a
// test can still change the factories or the stored settings before calling Initialize.
class CoreTest : public AppTempTest {
protected:
    // Runs once for each suite, derived fixtures included, so in a process that runs several of
    // them the registrations are repeated.
    static void SetUpTestSuite() {
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        platform::RegisterExportFunction(QStringLiteral("GetDictionaryIntf"), &test_core_ipc::NoDictionary);
    }
    // The folder must be set before Initialize, which takes the startup lock in it. The factories
    // are reset first, so that an entry erased by an earlier test is back.
    void SetUp() override {
        AppTempTest::SetUp();
        app_doubles::App();
        TCore::SetRuntimeFolder(Path("run"));
        CoreFactories() = TCoreFactories();
        CoreFactories().DataBase = [this](TCore&) {
            // The fake is a member of the fixture, so the shared pointer gets a deleter that does
            // nothing; the default one would delete an object that was never allocated with new.
            return std::shared_ptr<IDataBaseModule>(&db, [](IDataBaseModule*) {});
        };
    }
    // The core goes first, while the database it points to and the folder it works in still exist.
    // Some tests have already finalized it, so Finalize also has to cope with no core being there.
    void TearDown() override {
        TCore::Finalize();
        CoreFactories() = TCoreFactories();
        TCore::SetRuntimeFolder(QString());
        AppTempTest::TearDown();
    }
    TFakeDataBase db;
};

TEST_F(CoreTest, SetUpOrderTempFolderAndShutDown) {
    TCore::Initialize();
    ASSERT_NE(Core, nullptr);
    EXPECT_EQ(ControlsHost(), Core); // the controls reach the application object through it
    EXPECT_EQ(ControlsHost()->ApplicationName(), u"Ryco 2022 Asystent"_qs);
    // The lists are compared in order: the settings come first, since the modules after them, such
    // as the database, may read them while being made.
    EXPECT_EQ(Core->CreatedModules(),
              (QStringList{u"ustawienia"_qs, u"moduły obliczeń"_qs, u"baza rozliczeń"_qs, u"słowniki"_qs,
                           u"historia pól"_qs, u"ostatnie pliki"_qs, u"odbiornik komunikatów"_qs}));
    EXPECT_FALSE(Core->SettingsModule()->GetUniqueID().isEmpty());
    EXPECT_NE(Core->RycoProcessMessageReceiver(), nullptr);
    const QString temp = Core->TempDirectory();
    EXPECT_TRUE(temp.endsWith(QStringLiteral("Ryco2022Kvo-%1/").arg(getuid())));
    // Keeps just the two read bits of the permissions and expects neither: the folder name carries
    // the user's id, and nobody else may read what is in it.
    EXPECT_EQ(QFile::permissions(temp) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    // An override made of blanks counts as none, so the default folder stays.
    Core->SetOverrideTempDirectory(u"   "_qs);
    EXPECT_EQ(Core->TempDirectory(), temp);
    // The link points to an existing folder, yet it is refused: TempDirectory throws when its
    // folder is a symbolic link and does not follow it.
    ASSERT_TRUE(QFile::link(Path("run"), Path("alien")));
    Core->SetOverrideTempDirectory(Path("alien"));
    EXPECT_THROW(Core->TempDirectory(), ERycoError);
    TCore::Finalize();
    EXPECT_EQ(Core, nullptr);
    EXPECT_EQ(ControlsHost(), nullptr);
}

TEST_F(CoreTest, RecentFilesAreMadeByTheCoreFromTheStoredList) {
    {
        // The block ends the life of this settings object before the core starts, so the core can
        // get the list only from the store.
        TSettingsModule s;
        s.SetHistoryFiles(THistoryOpenFilesModule::EncodeHistoryFiles({u"/d/b.ryco"_qs, u"/d/a.ryco"_qs}));
        s.Save();
    }
    TCore::Initialize();
    THistoryOpenFilesModule* h = Core->HistoryOpenFilesModule();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetCount(), 2);
    EXPECT_EQ(h->GetItem(0), u"/d/b.ryco"_qs);
    // The path is already second in the list. Adding it moves it to the front and makes no
    // duplicate: b, a becomes a, b, and the new order is in the settings at once.
    h->Add(u"/d/a.ryco"_qs);
    EXPECT_EQ(h->GetItem(0), u"/d/a.ryco"_qs);
    EXPECT_EQ(Core->SettingsModule()->GetHistoryFiles(),
              THistoryOpenFilesModule::EncodeHistoryFiles({u"/d/a.ryco"_qs, u"/d/b.ryco"_qs}));
    TCore::Finalize();
    // Left out of the table: the core goes on without it.
    CoreFactories().Modules.erase(TCoreModuleKind::cmHistoryOpenFiles);
    // The table of factories is read during Initialize, so the entry has to be erased between the
    // Finalize above and this call.
    TCore::Initialize();
    EXPECT_EQ(Core->HistoryOpenFilesModule(), nullptr);
}

TEST_F(CoreTest, SecondInstanceWaitsForTheStartupLockAndTakesOverADeadOne) {
    QDir().mkpath(Path("run"));
    const QString lockPath = Path("run/{20EAE007-0D1A-4E5D-B689-ADC2A789D5A3}.lock");
    {
        auto holder = std::make_unique<QLockFile>(lockPath);
        ASSERT_TRUE(holder->tryLock(0));
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            holder->unlock();
        });
        QElapsedTimer t;
        t.start();
        TCore::Initialize();
        release.join();
        EXPECT_GE(t.elapsed(), 250);
        ASSERT_NE(Core, nullptr);
        TCore::Finalize();
    }
    // A lock left by a process that is gone.
    QFile stale(lockPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Follows the layout of a QLockFile: process id, application name, host name. The host must be
    // this machine's, because QLockFile can check whether the process is alive only on its own
    // host.
    stale.write(QByteArray("999999\nRyco2022Kvo\n") + QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();
    QElapsedTimer t;
    t.start();
    TCore::Initialize();
    EXPECT_NE(Core, nullptr);
    EXPECT_LT(t.elapsed(), 5000);
}

// A requester of another program talks to the core's receiver.
class ReceiverTest : public CoreTest {
protected:
    // BeforeCore runs while the factories and the stored settings can still influence the core,
    // AfterCore once its modules exist. The window and the requester come last, as they need a
    // running core.
    void SetUp() override {
        CoreTest::SetUp();
        BeforeCore();
        TCore::Initialize();
        ASSERT_NE(Core, nullptr);
        AfterCore();
        first = std::make_unique<TTestWindow>(true, true);
        first->FVisible = true;
        // Uses the same folder as the core's runtime folder; that is how the requester finds the
        // receiver.
        requester = std::make_unique<TRycoProcessMessanger>(Path("run"), 9001);
        receiverId = Core->RycoProcessMessageReceiver()->RycoProcessMessanger()->Handle();
        // One test process: the credentials name the requester's instance.
        Core->RycoProcessMessageReceiver()->RycoProcessMessanger()->Transport()->SetPeerInfoOverride(
            [this](const platform::TPeerInfo& p) {
                // Both ends really have the same process id, so each is shown the other's instance
                // id in its place. peerUid is read at the time of the call, so a test can pose as
                // another user after SetUp.
                platform::TPeerInfo r = p;
                r.Pid = 9001;
                r.Uid = peerUid;
                return r;
            });
        // The other direction: the requester sees the receiver's handle as the process id, and the
        // user stays the real one.
        requester->Transport()->SetPeerInfoOverride([this](const platform::TPeerInfo& p) {
            platform::TPeerInfo r = p;
            r.Pid = receiverId;
            return r;
        });
        requester->OnOpenZestaw = [this](TRycoProcessMessanger*, THandleValue, THandleValue Wnd,
                                         const QString& ID, TOpenZestawActionEnum A) {
            // One string for each report, as action@window:request; window 17 made for record 7
            // would give "WINDOWCREATED@17:7".
            reports << OpenZestawActionWord(A) + u'@' + QString::number(Wnd) + u':' + ID;
        };
    }
    // The requester goes first, since its callback writes into reports, which as a later member
    // would be destroyed before it. The windows go next, while the core and its receiver still
    // exist.
    void TearDown() override {
        requester.reset();
        first.reset();
        CoreTest::TearDown();
    }
    virtual void BeforeCore() {}
    virtual void AfterCore() {}
    std::unique_ptr<TTestWindow> first;
    std::unique_ptr<TRycoProcessMessanger> requester;
    qint64 receiverId = 0;
    qint64 peerUid = getuid();
    QStringList reports;
};

TEST_F(ReceiverTest, OpenRequestMakesAWindowAndReportsBackWhileTheRequesterWaits) {
    ASSERT_TRUE(requester->IsReceiverExists());
    // There is no program at this path, so nothing can be started and the request has to be served
    // by the receiver that is already running.
    EXPECT_TRUE(
        requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"), QStringLiteral("NEW:ROK=2019")));
    ASSERT_EQ(first->Children.size(), 1u);
    TTestWindow* w = first->Children[0].get();
    EXPECT_EQ(w->NewSettlements, 1);
    EXPECT_EQ(w->RozliczenieCore()->ActiveCalcModuleNG()->RokPodatkowy(),
              2022); // no 2019 module: the highest
    const QString h = QString::number(w->WindowsHandle());
    // The report is there without any event processing in between: it arrives while OpenZestaw is
    // still waiting.
    EXPECT_EQ(reports, QStringList{u"WINDOWCREATED@"_qs + h + u":NEW:ROK=2019"_qs});
    ASSERT_EQ(requester->WindowCount(), 1);

    // A second request served by the same window, then the window closes: both requesters hear it.
    Core->RycoProcessMessageReceiver()->AddHandler(w->WindowsHandle(), u"INNE"_qs, 9001);
    // Clearing the first window's children destroys w, so its handle was put into h beforehand and
    // w must not be used afterwards.
    w->Children.clear();
    first->Children.clear();
    // Handlers are told in the reverse order of their adding: INNE was added second and is
    // reported first.
    EXPECT_EQ(reports.mid(1), (QStringList{u"WINDOWCLOSED@"_qs + h + u":INNE"_qs,
                                           u"WINDOWCLOSED@"_qs + h + u":NEW:ROK=2019"_qs}));
    EXPECT_EQ(requester->WindowCount(), 0);
}

TEST_F(ReceiverTest, RequestsOfAnotherUserAreIgnored) {
    // Only the user differs from an accepted request; the process id still fits.
    peerUid = qint64(getuid()) + 1;
    // The result is true although the request is dropped: it doesn't say whether the receiver
    // accepted it. The refusal shows in the missing window, report and handler below.
    EXPECT_TRUE(requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"), QString()));
    EXPECT_TRUE(first->Children.empty());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(Core->RycoProcessMessageReceiver()->Handlers().empty());
}

TEST_F(ReceiverTest, PlainCredentialsAndForeignFilesAreRefused) {
    // Plain credentials straight in a socket message are refused.
    EXPECT_TRUE(requester->SendMessage(
        receiverId, TRycoProcessMessanger::BuildMessage({{u"MESSAGETYPE"_qs, u"MOZ"_qs},
                                                         {u"ID"_qs, u"NEW:DS=VORZUB,LOGIN=jan,PASS=tajne"_qs},
                                                         {u"WINDOWSHANDLE"_qs, u"0"_qs}})));
    // The sending itself succeeds; what shows the refusal is that no window was made.
    EXPECT_TRUE(first->Children.empty());

    // A settlement file outside the hand-over folder is opened but never deleted.
    first->FVisible = false;
    QFile f(Path("zestaw.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ROZLICZENIE/>");
    f.close();
    first->RozliczenieCore()->FreeAndNilRozliczenie();
    EXPECT_TRUE(requester->SendMessage(
        receiverId, TRycoProcessMessanger::BuildMessage({{u"MESSAGETYPE"_qs, u"NMF_CRFN"_qs},
                                                         {u"FILENAME"_qs, Path("zestaw.xml")},
                                                         {u"DELETEAFTER"_qs, u"1"_qs}})));
    // The entry has no "|delete" suffix although the message asked for deletion: that wish is not
    // honoured for a file outside the runtime folder.
    EXPECT_EQ(first->OpenedFiles, QStringList{Path("zestaw.xml")});
    QFile g(Path("run/przekazany.xml"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<ROZLICZENIE/>");
    g.close();
    EXPECT_TRUE(requester->SendMessage(
        receiverId, TRycoProcessMessanger::BuildMessage({{u"MESSAGETYPE"_qs, u"NMF_CRFN"_qs},
                                                         {u"FILENAME"_qs, Path("run/przekazany.xml")},
                                                         {u"DELETEAFTER"_qs, u"1"_qs}})));
    // The same message for a file inside the runtime folder does pass the wish on, so the place of
    // the file decides.
    EXPECT_EQ(first->OpenedFiles.last(), Path("run/przekazany.xml") + u"|delete"_qs);
    // A folder is no settlement file.
    EXPECT_TRUE(requester->SendMessage(
        receiverId, TRycoProcessMessanger::BuildMessage(
                        {{u"MESSAGETYPE"_qs, u"NMF_CRFN"_qs}, {u"FILENAME"_qs, Path("run")}})));
    EXPECT_EQ(first->OpenedFiles.size(), 2);
}

TEST_F(ReceiverTest, DatabaseRecordOpensInANewWindowAndItsFateIsReported) {
    // The record's settlement, written by a controller of the year.
    {
        // This window serves only to produce valid XML of a settlement. It is gone before the
        // request, so the record can come only from the fake database.
        TTestWindow maker(false, true);
        maker.RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(maker.RozliczenieCore(), TDataTransfer_RodzajRozliczenia(1)));
        db.Recs.push_back({u"7"_qs, u"Kowalski"_qs, QString(),
                           maker.RozliczenieCore()->Rozliczenie()->GetXML(), false, 2022});
    }
    // An ID without the "NEW:" prefix names a stored record.
    EXPECT_TRUE(requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"), QStringLiteral("7")));
    ASSERT_EQ(first->Children.size(), 1u);
    TTestWindow* w = first->Children[0].get();
    const QString h = QString::number(w->WindowsHandle());
    ASSERT_NE(w->RozliczenieCore()->Rozliczenie(), nullptr);
    // The window is reported before its settlement: the requester gets the handle first and then
    // hears that the record is open in it.
    EXPECT_EQ(reports, (QStringList{u"WINDOWCREATED@"_qs + h + u":7"_qs, u"SETOPENED@"_qs + h + u":7"_qs}));
    // Freeing the settlement is reported on its own, as SETCLOSED, while the window stays open.
    w->RozliczenieCore()->FreeAndNilRozliczenie();
    EXPECT_EQ(reports.last(), u"SETCLOSED@"_qs + h + u":7"_qs);
    // A record that is not there.
    EXPECT_TRUE(requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"), QStringLiteral("99")));
    // Only the action is compared, as the rest of the report is not fixed here.
    EXPECT_TRUE(reports.last().startsWith(u"ERROR@"_qs));
}

TEST_F(CoreTest, OpenItemFromIdStartsASettlementAndTheAssistant) {
    TCore::Initialize();
    ASSERT_NE(Core, nullptr);
    TTestWindow w;
    const QString guid = u"{A09465FA-A482-4734-9C82-58A374F82C06}"_qs;
    // The item is written as an action word directly followed by the id in braces. With no
    // settlement in the window, one is started first.
    EXPECT_TRUE(Core->OpenItemFromId(&w, u"OpenAsystent"_qs + guid));
    EXPECT_EQ(w.NewSettlements, 1);
    EXPECT_TRUE(w.AsystentVisible());
    // Text in front of the action word, here "x:", doesn't keep it from being recognised.
    EXPECT_TRUE(Core->OpenItemFromId(&w, u"x:OpenFormul"_qs + guid));
    EXPECT_EQ(w.NewSettlements, 1); // the settlement is there now
    EXPECT_EQ(w.Opened, (QStringList{u"frame:"_qs + guid, u"form:"_qs + guid}));
    // An id without an action word says nothing about how to open it, so the call returns false.
    EXPECT_FALSE(Core->OpenItemFromId(&w, guid));
    TTestWindow noAssistant;
    noAssistant.AsystentAvailable = false;
    // With the assistant unavailable the call fails and the window is asked to open nothing.
    EXPECT_FALSE(Core->OpenItemFromId(&noAssistant, u"OpenAsystent"_qs + guid));
    EXPECT_TRUE(noAssistant.Opened.isEmpty());
}

TEST_F(CoreTest, RemoveDeletesOwnEntriesAndSettingsAndWritesNothingBack) {
    // Points the shortcut folders into the test's own folder, so that the removal below can't
    // touch the entries of the person running the test.
    platform::SetShortcutFolders(Path("desktop"), Path("menu"));
    QDir().mkpath(Path("desktop"));
    QDir().mkpath(Path("menu/Ryco 2022 Asystent"));
    // The file is closed, and so written out, when f goes out of scope at the end of each call.
    const auto write = [this](const char* Name, const QByteArray& Exec) {
        QFile f(Path(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nExec=" + Exec + "\n");
    };
    // Three cases: a quoted full path with an argument, a bare program name, and an entry with the
    // expected file name but another program. Ownership is judged by the Exec line, so the third
    // one must survive.
    write("desktop/Ryco 2022 Asystent.desktop", "\"" + Path("bin/Ryco2022Kvo").toUtf8() + "\" %f");
    write("menu/Ryco 2022 Asystent/Ryco 2022 Asystent.desktop", "Ryco2022Kvo");
    write("menu/Ryco 2022 Asystent.desktop", "inny-program");
    TCore::Initialize();
    ASSERT_NE(Core, nullptr);
    Core->SettingsModule()->SetHistoryFields(u"abc"_qs);
    Core->SettingsModule()->Save();
    const QString key = QStringLiteral("Software\\Kvo_software\\R2022");
    ASSERT_TRUE(platform::TSettingsStore::KeyExists(HKEY_CURRENT_USER, key));
    Core->RemoveUserInstallation();
    // Finalize comes before the check of the key, because a save during shutdown would create the
    // removed key again.
    TCore::Finalize(); // the history would be saved here
    platform::SetShortcutFolders(QString(), QString());
    EXPECT_FALSE(QFile::exists(Path("desktop/Ryco 2022 Asystent.desktop")));
    // The program's own menu folder goes together with the entry in it.
    EXPECT_FALSE(QFile::exists(Path("menu/Ryco 2022 Asystent")));
    EXPECT_TRUE(QFile::exists(Path("menu/Ryco 2022 Asystent.desktop"))); // another program's entry stays
    EXPECT_FALSE(platform::TSettingsStore::KeyExists(HKEY_CURRENT_USER, key));
}

TEST_F(CoreTest, HostRoadRunsTheProgramThroughTheExportedInterfaceAndAlwaysFreesTheCore) {
    RejestrujEksportyAplikacji();
    // The export is looked up by name and comes back without its type, so the signature in the
    // cast must match the exported function exactly; the compiler can't check it.
    const auto get =
        reinterpret_cast<void (*)(IRycoLibrary**)>(platform::FindExport(u"GetRycoLibraryInterface"_qs));
    ASSERT_NE(get, nullptr);
    IRycoLibrary* raw = nullptr;
    get(&raw);
    ASSERT_NE(raw, nullptr);
    TIntfPtr<IRycoLibrary> lib = TIntfPtr<IRycoLibrary>::Adopt(raw);
    QStringList steps;
    // Core is looked at when the gate is called, so the step records that the core already exists
    // by then. Returning false stops the start.
    RycoLibraryHooks().StartupGate = [&] {
        steps << (Core ? u"gate with core"_qs : u"gate"_qs);
        return false;
    };
    RycoLibraryHooks().RunMainForm = [&] {
        steps << (Core && ApplicationTitle() == u"Ryco 2022 Asystent"_qs ? u"window"_qs : u"bad"_qs);
        // The return after the throw is never reached; it gives the lambda its bool result type.
        throw ERycoError(u"okno"_qs);
        return true;
    };
    // The gate ends it: no window, the core is gone.
    lib->ShowMainForm();
    EXPECT_EQ(Core, nullptr);
    EXPECT_EQ(steps, QStringList{u"gate with core"_qs});
    // The gate allows: the window runs; a failure in it still frees the core.
    RycoLibraryHooks().StartupGate = nullptr;
    // A hook that is not set counts as consent, so the start goes on to the window.
    EXPECT_THROW(lib->ShowMainForm(), ERycoError);
    EXPECT_EQ(Core, nullptr);
    EXPECT_EQ(steps.last(), u"window"_qs);
    // The hooks are global and hold references to the local steps, so they must be cleared before
    // the test returns.
    RycoLibraryHooks() = TRycoLibraryHooks();
}

// The person context of a new settlement, from persons stored in the program's database (SQLite file).
class ReceiverPersonsTest : public ReceiverTest {
protected:
    // Writes the connection into the stored settings through an object that is gone before the
    // core starts, then replaces the fake database set by the base fixture. The factory runs
    // inside Initialize, when the core's settings module already exists.
    void BeforeCore() override {
        {
            TSettingsModule settings;
            StoreSQLiteConnection(&settings, Path("osoby.sdb"));
        }
        CoreFactories().DataBase = [](TCore& C) -> std::shared_ptr<IDataBaseModule> {
            return std::make_shared<TDataBaseModuleRoad>(std::make_unique<TDataBaseModule>(
                C.SettingsModule(),
                QCoreApplication::applicationDirPath() + QStringLiteral("/libRycoZubDB.so")));
        };
    }
    // The persons are written through the core's own database module, so the requests later search
    // the same connection. Each record is appended, filled in and then stored by Post.
    void AfterCore() override {
        road = dynamic_cast<TDataBaseModuleRoad*>(Core->DataBaseModule());
        ASSERT_NE(road, nullptr);
        ASSERT_TRUE(road->Connect()) << road->Module()->LastErrorMessage().toStdString();
        IRycoZubZeznania* z = road->Module()->RycoZubZeznania();
        for (const char* name : {"Kowalski", "Nowak"}) {
            z->Append(false);
            TIntfPtr<IRycoZubRecord> rec = z->GetCurrentRecord();
            rec->SetName(QString::fromLatin1(name));
            rec->SetYear(2022);
            TIntfPtr<IDaneOsobyF> p = rec->GetPerson(0, 0);
            p->SetValue(dof_Imie, QStringLiteral("Jan"));
            p->SetValue(dof_Nazwisko, QString::fromLatin1(name));
            ASSERT_TRUE(z->Post(false));
        }
    }
    // Gives an empty string unless exactly one person has the name, so a missing or ambiguous
    // person shows up as a failed check in the test.
    QString PersonID(const QString& Name) {
        const TDBOsoby found = road->Module()->GetOsobyFromRYCO(nullptr, Name, QString());
        return found.size() == 1 ? TDataBaseModule::GetDaneOsobyValue(found[0].FWarianty.value(0), u"ID"_qs)
                                 : QString();
    }
    // Borrowed from the core, which owns the module; not to be used after Finalize.
    TDataBaseModuleRoad* road = nullptr;
};

TEST_F(ReceiverPersonsTest, ANewSettlementRequestTakesThePersonOfItsIdFromTheDatabase) {
    // The id is given by the database, so it is looked up. The check against the other person's id
    // makes sure that finding Nowak below is no accident.
    const QString nowak = PersonID(u"Nowak"_qs);
    ASSERT_FALSE(nowak.isEmpty());
    ASSERT_NE(nowak, PersonID(u"Kowalski"_qs));
    auto* receiver = Core->RycoProcessMessageReceiver();
    EXPECT_TRUE(requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"),
                                      u"NEW:ID="_qs + nowak + u",DS=RYCO"_qs));
    ASSERT_EQ(first->Children.size(), 1u);
    // The person is not handed to the window directly: the receiver keeps the context until it is
    // taken.
    const QString context = receiver->TakeTemporaryOsobaContext();
    EXPECT_EQ(TDataBaseModule::GetDaneOsobyValue(context, u"NAZWISKO"_qs), u"Nowak"_qs)
        << context.toStdString();
    EXPECT_EQ(TDataBaseModule::GetDaneOsobyValue(context, u"ID"_qs), nowak);
    // An id nobody has leaves no context; the office's database is not there.
    EXPECT_TRUE(
        requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"), u"NEW:ID=999999,DS=RYCO"_qs));
    EXPECT_TRUE(receiver->TemporaryOsobaContext().isEmpty());
    // The password goes in its protected form, because a plain one is refused in a socket message
    // whatever the database. The person's id is a valid one, so the empty context is due to the DS
    // value.
    EXPECT_TRUE(requester->OpenZestaw(QStringLiteral("/nonexistent/Ryco2022Kvo"),
                                      TRycoProcessMessanger::ProtectCredentials(
                                          u"NEW:ID="_qs + nowak + u",DS=VORZUB,LOGIN=jan,PASS=tajne"_qs)));
    EXPECT_TRUE(receiver->TemporaryOsobaContext().isEmpty());
}
