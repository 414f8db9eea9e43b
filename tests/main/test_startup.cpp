#include "../ui/main/file_commands_fixture.h"

#include "app/database_module.h"
#include "app/db_module_road.h"
#include "app/process_message_receiver.h"
#include "app/process_messanger.h"
#include "app/utils/utils.h"
#include "main/main_setup.h"
#include "services/app/param_str.h"
#include "ui/controls/shell_handlers.h"

namespace test_startup {

using namespace file_commands_fixture;

// The program started as its main routine starts it: the factories, the core, the start-up gate, the
// database's connection and the first window, with the arguments of its command line.
struct StartupTest : MainFormTest {
    static void SetUpTestSuite() {
        EnsureMainFormTestApp();
        static const bool prepared = [] {
            PrepareCoreFactories();
            return true;
        }();
        (void)prepared;
    }
    void SetUp() override {
        MainFormTest::SetUp();
        SetProgramFilePath(QStringLiteral(RYCO_BIN_DIR "/Ryco2022Kvo"));
        StoreSettings(
            [this](TSettingsModule& s) { StoreSQLiteConnection(&s, dir.filePath(QStringLiteral("r.sdb"))); });
        InstallControlKitHandlers();
    }
    void TearDown() override {
        MainFormTest::TearDown();
        SetCommandLineParams({});
        SetProgramFilePath(QString());
    }
    TMainForm* Start(const QStringList& Args) {
        SetCommandLineParams(Args);
        TCore::Initialize();
        if (!Core || !ProcessStartupParams(ProgramStartupGateEnv())) return nullptr;
        return dynamic_cast<TMainForm*>(OpenFirstWindow());
    }
    void Stop() {
        FreeWindows();
        TCore::Finalize();
    }
    // A run before, which left a settlement of Jan Kowalski in the database: its record's identifier.
    QString RecordOfAnEarlierRun() {
        TMainForm* w = Start({});
        EXPECT_TRUE(w);
        if (!w) return {};
        TRozliczenie* r = OpenNew(w);
        TPITFormul* pit37 = AddForm(w, PIT37);
        Set(pit37, cImie, QStringLiteral("JAN"));
        Set(pit37, cNazwisko, QStringLiteral("KOWALSKI"));
        const QByteArray xml = r->GetXML().toUtf8();
        auto* road = dynamic_cast<TDataBaseModuleRoad*>(Core->DataBaseModule());
        IRycoZubZeznania* z =
            road && road->Module()->Connected() ? road->Module()->RycoZubZeznania() : nullptr;
        EXPECT_TRUE(z);
        QString id;
        if (z) {
            z->Append(false);
            TIntfPtr<IRycoZubRecord> rec = z->GetCurrentRecord();
            rec->SetName(QStringLiteral("Kowalski"));
            rec->SetYear(2022);
            rec->SaveData(xml.constData(), int(xml.size()), true);
            EXPECT_TRUE(z->Post(false)) << qPrintable(z->GetLastError());
            id = rec->GetID();
        }
        r->ResetModified();
        Stop();
        return id;
    }
    // Every modal window that comes up while the returned watcher lives is closed, a message box's text kept.
    std::unique_ptr<QTimer> RecordBoxes() {
        auto poll = std::make_unique<QTimer>();
        poll->setInterval(10);
        QObject::connect(poll.get(), &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            if (auto* box = dynamic_cast<TMessageBoxForm*>(m))
                boxTexts << box->LabelText()->text();
            else {
                QStringList labels;
                for (QLabel* l : m->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) labels << l->text();
                boxTexts << m->objectName() + u'#' + m->windowTitle() + u'#' + labels.join(u'/');
            }
            m->close();
        });
        poll->start();
        return poll;
    }
    // The database list, which starts the program for a record and hears what became of it.
    std::unique_ptr<TRycoProcessMessanger> List() {
        auto list = std::make_unique<TRycoProcessMessanger>(dir.filePath(QStringLiteral("run")), 4242);
        // One test process: the program's reports come from its own receiver.
        list->Transport()->SetPeerInfoOverride([](const platform::TPeerInfo& p) {
            platform::TPeerInfo r = p;
            if (Core && Core->RycoProcessMessageReceiver())
                r.Pid = Core->RycoProcessMessageReceiver()->RycoProcessMessanger()->Handle();
            return r;
        });
        list->OnOpenZestaw = [this](TRycoProcessMessanger*, THandleValue, THandleValue, const QString& ID,
                                    TOpenZestawActionEnum A) {
            reports << OpenZestawActionWord(A) + u':' + ID;
        };
        return list;
    }
    QStringList reports;
    // The argument with which the database list starts the program for a record.
    QString OpenZestawArgument(const QString& ID) {
        TRycoProcessMessanger requester(dir.filePath(QStringLiteral("lista")), 4242);
        return requester.OpenZestawCommandLine(ID);
    }
};

// The database list starts the program for a record: the database connects before the first window exists,
// and the record opens in that window once it is there, named after the record.
TEST_F(StartupTest, ARecordOpenedFromTheCommandLineOpensInTheFirstWindow) {
    const QString id = RecordOfAnEarlierRun();
    ASSERT_FALSE(id.isEmpty());
    const auto list = List();
    TMainForm* w = Start({list->OpenZestawCommandLine(id)});
    ASSERT_TRUE(w);
    ASSERT_SOON(w->RozliczenieVisible());
    // The list hears of the window and of the record opened in it (besides the window's activations).
    const auto told = [this] {
        QStringList l = reports;
        l.removeIf([](const QString& R) { return R.startsWith(QLatin1String("WINDOWSHOW:")); });
        return l;
    };
    ASSERT_SOON(told().size() >= 2);
    EXPECT_EQ(told(), (QStringList{u"WINDOWCREATED:"_qs + id, u"SETOPENED:"_qs + id}));
    EXPECT_EQ(Core->MainFormList().size(), 1u);
    EXPECT_EQ(Value(FirstPIT37(w), cNazwisko), QStringLiteral("KOWALSKI"));
    EXPECT_EQ(w->CurrentFileName(), QStringLiteral("Kowalski"));
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
    // The request is served once: a window opened next starts empty.
    QTest::qWait(50);
    TMainForm* next = NewWindow();
    QTest::qWait(50);
    EXPECT_FALSE(next->RozliczenieVisible());
    Stop();
}

// A record the database does not hold, and a database that cannot be opened, say why; the window stays on its
// start page.
TEST_F(StartupTest, ARecordThatCannotBeOpenedFromTheCommandLineSaysWhy) {
    const QString id = RecordOfAnEarlierRun();
    ASSERT_FALSE(id.isEmpty());
    for (const bool noDataBase : {false, true}) {
        SCOPED_TRACE(noDataBase ? "no database" : "no record");
        // A file where the database's folder should be.
        if (noDataBase) {
            QFile f(dir.filePath(QStringLiteral("plik")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.close();
            StoreSettings([this](TSettingsModule& s) {
                StoreSQLiteConnection(&s, dir.filePath(QStringLiteral("plik/r.sdb")));
            });
        }
        boxTexts.clear();
        const auto boxes = RecordBoxes();
        TMainForm* w = Start(
            {OpenZestawArgument(noDataBase ? id : QStringLiteral("{00000000-0000-0000-0000-000000000001}"))});
        ASSERT_TRUE(w);
        const QString why = noDataBase ? QStringLiteral("Brak połączenia z bazą danych.")
                                       : QStringLiteral("Nie znaleziono dokumentu.");
        // Without its database the program first asks for the database's folder, as at every start.
        ASSERT_SOON(!boxTexts.isEmpty() && boxTexts.last().startsWith(why));
        QTest::qWait(100);
        EXPECT_TRUE(boxTexts.last().startsWith(why)) << qPrintable(boxTexts.join(u'|'));
        if (!noDataBase) EXPECT_EQ(boxTexts.size(), 1) << qPrintable(boxTexts.join(u'|'));
        EXPECT_FALSE(w->RozliczenieVisible());
        Stop();
    }
}

} // namespace test_startup
