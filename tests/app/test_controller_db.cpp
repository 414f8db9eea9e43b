#include "app/database_settings.h"
#include "app/db_module_road.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "app_doubles.h"
#include "base/size_limit.h"
#include "base/zlib_stream.h"
#include "full_disk.h"
#include "peak_memory.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "sqlite_settings.h"
#include "test_fixture.h"
#include "transfer/year/year_registration.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The controller's database road on the real module and library, on an SQLite file.
class ControllerDataBaseTest : public AppTempTest {
protected:
    static void SetUpTestSuite() {
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
    void SetUp() override {
        app_doubles::App();
        AppTempTest::SetUp();
        settings = std::make_unique<TSettingsModule>();
        StoreSQLiteConnection(settings.get(), Path("r.sdb"));
        road = std::make_unique<TDataBaseModuleRoad>(std::make_unique<TDataBaseModule>(
            settings.get(), QCoreApplication::applicationDirPath() + QStringLiteral("/libRycoZubDB.so")));
        ASSERT_TRUE(road->Connect()) << road->Module()->LastErrorMessage().toStdString();
        modules = std::make_unique<TCalcModulesNG>();
        rc = std::make_unique<TRozliczenieCore>(&window, modules.get());
        rc->SetDataBaseModule(road.get());
    }
    void TearDown() override {
        rc.reset();
        modules.reset();
        road.reset();
        settings.reset();
        AppTempTest::TearDown();
    }
    void NewSettlement(int Kind) {
        rc->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(rc.get(), TDataTransfer_RodzajRozliczenia(Kind)));
    }
    // The record's data as the database holds them, written past the program.
    void StoreData(const QString& ID, const QByteArray& Data, bool Packed) {
        {
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
            sql.setDatabaseName(Path("r.sdb"));
            ASSERT_TRUE(sql.open());
            QSqlQuery q(sql);
            ASSERT_TRUE(
                q.prepare(QStringLiteral("UPDATE rz_documents SET data = ?, packed = ? WHERE id = ?")));
            q.addBindValue(Data);
            q.addBindValue(int(Packed));
            q.addBindValue(ID);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    }
    // Every record as the database holds it: its ID, name, time of change and data, written past the program.
    QStringList Records() {
        QStringList out;
        {
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
            sql.setDatabaseName(Path("r.sdb"));
            sql.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (sql.open()) {
                QSqlQuery q(sql);
                q.exec(QStringLiteral("SELECT id, name, modified, data FROM rz_documents ORDER BY id"));
                while (q.next())
                    out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                       QString::fromLatin1(q.value(3).toByteArray().toHex())}
                               .join(u'|');
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
        return out;
    }
    // With On, every change of the records is refused by the store under the module's open connection (a
    // trigger made past the program); without, it is taken again.
    void Refuse(bool On) {
        {
            QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
            sql.setDatabaseName(Path("r.sdb"));
            ASSERT_TRUE(sql.open());
            for (const char* op : {"insert", "update", "delete"}) {
                QSqlQuery q(sql);
                const QString name = QStringLiteral("refuse_") + QLatin1String(op);
                ASSERT_TRUE(q.exec(On ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON rz_documents BEGIN "
                                                       "SELECT RAISE(ABORT, 'odmowa'); END")
                                            .arg(name, QLatin1String(op))
                                      : QStringLiteral("DROP TRIGGER %1").arg(name)))
                    << q.lastError().text().toStdString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    }
    void Reconnect() {
        road->Module()->SetConnected(false);
        ASSERT_TRUE(road->Connect()) << road->Module()->LastErrorMessage().toStdString();
    }
    TTestWindow window;
    std::unique_ptr<TSettingsModule> settings;
    std::unique_ptr<TDataBaseModuleRoad> road;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<TRozliczenieCore> rc;
};

TEST_F(ControllerDataBaseTest, SavesLoadsAndReplacesATemporaryRecord) {
    NewSettlement(1);
    window.SetCurrentFileName(QStringLiteral("Kowalski 2022"));
    rc->DataBaseSave(false);
    const QString id = rc->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(window.SaveDialogs, 1);
    EXPECT_FALSE(rc->Rozliczenie()->Modified());
    const QString xml = rc->Rozliczenie()->GetXML();

    rc->FreeAndNilRozliczenie();
    window.SetCurrentFileName(QString());
    ASSERT_TRUE(rc->DataBaseLoad(id));
    EXPECT_EQ(rc->DataBaseCurrentRecordID(), id);
    EXPECT_EQ(window.CurrentFileName(), u"Kowalski 2022"_qs);
    EXPECT_EQ(int(rc->Rozliczenie()->RodzajRozliczenia()), 1);
    EXPECT_EQ(rc->Rozliczenie()->GetXML(), xml);

    // A temporary save, loaded back and saved for good: a new record, and the temporary one is gone.
    rc->FreeAndNilRozliczenie();
    NewSettlement(1);
    window.SetCurrentFileName(QStringLiteral("Szkic"));
    rc->DataBaseSave(true);
    const QString temp = rc->DataBaseTermoraryRecordID();
    ASSERT_FALSE(temp.isEmpty());
    rc->FreeAndNilRozliczenie();
    ASSERT_TRUE(rc->DataBaseLoad(temp));
    EXPECT_TRUE(rc->DataBaseIsTemporaryRecord());
    rc->DataBaseSave(false);
    const QString final = rc->DataBaseCurrentRecordID();
    EXPECT_FALSE(final.isEmpty());
    EXPECT_NE(final, temp);
    EXPECT_TRUE(rc->DataBaseTermoraryRecordID().isEmpty());
    EXPECT_FALSE(road->SetCurrentRecord(&window, temp, false, false));
    EXPECT_TRUE(road->SetCurrentRecord(&window, final, false, false));
    EXPECT_EQ(road->CurrentRecordCaption(), u"Szkic"_qs);

    // A cancelled dialog of a new record leaves no record behind.
    rc->DataBaseClearCurrentRecord();
    window.AcceptSaveDialog = false;
    window.SetCurrentFileName(QStringLiteral("Porzucone"));
    rc->DataBaseSave(false);
    EXPECT_TRUE(rc->DataBaseCurrentRecordID().isEmpty());
}

TEST_F(ControllerDataBaseTest, ASettlementInCorrectionModeShowsTheCorrectionWindowBeforeItIsWritten) {
    for (const bool korekta : {false, true}) {
        NewSettlement(1);
        rc->Rozliczenie()->SetKorektaMode(korekta);
        window.Calls.clear();
        window.SetCurrentFileName(QStringLiteral("Korekta"));
        rc->DataBaseSave(false);
        EXPECT_EQ(window.Calls.contains(QStringLiteral("korekta:1")), korekta);
        EXPECT_FALSE(rc->DataBaseCurrentRecordID().isEmpty());
        rc->DataBaseClearCurrentRecord();
        rc->FreeAndNilRozliczenie();
    }
}

// A record whose data exceed the file road's limit, stored plain or packed (however small packed), is refused
// with the file road's message before more than the limit is read or unpacked, so memory rises by no more
// than the file road allows a refused file, and no settlement is opened.
TEST_F(ControllerDataBaseTest, ARecordOverTheSizeLimitIsRefusedAsTooLargeBeforeItsParse) {
    QStringList boxes;
    road->Module()->Hooks().MessageBox = [&](QObject*, const QString&, TDataBaseMessagePicture,
                                             const QString& Text) { boxes << Text; };
    NewSettlement(1);
    window.SetCurrentFileName(QStringLiteral("Duzy"));
    rc->DataBaseSave(false);
    const QString id = rc->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    rc->DataBaseClearCurrentRecord();
    rc->FreeAndNilRozliczenie();
    const QByteArray over = EmptyElements(RozliczenieSizeLimit / 4 + 16);
    for (const bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "plain");
        StoreData(id, packed ? ZlibDeflate(over, 9).toBase64() : over, packed);
        boxes.clear();
        window.Boxes.clear();
        const qint64 rise = PeakMemoryRiseOf([&] { EXPECT_FALSE(rc->DataBaseLoad(id)); });
        EXPECT_EQ(boxes + window.Boxes, QStringList{FileTooLargeText(QStringLiteral("Duzy"))});
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        EXPECT_LT(rise, 4 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
        EXPECT_FALSE(rc->Rozliczenie());
    }
}

// Within the limit a record's data are parsed once, the parse that read its year being the one the settlement
// is loaded from: the costliest markup (empty elements up to the limit) costs at most what the file road
// allows.
TEST_F(ControllerDataBaseTest, ARecordWithinTheSizeLimitIsParsedOnceWithinABoundedMemory) {
    NewSettlement(1);
    window.SetCurrentFileName(QStringLiteral("Spory"));
    rc->DataBaseSave(false);
    const QString id = rc->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    rc->DataBaseClearCurrentRecord();
    rc->FreeAndNilRozliczenie();
    const QByteArray under = EmptyElements(RozliczenieSizeLimit / 4 - 64);
    ASSERT_LE(under.size(), RozliczenieSizeLimit);
    StoreData(id, under, false);
    window.Boxes.clear();
    const qint64 rise = PeakMemoryRiseOf([&] { EXPECT_TRUE(rc->DataBaseLoad(id)); });
    EXPECT_EQ(window.Boxes, QStringList());
    ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
    EXPECT_LT(rise, 24 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
}

// A database that writes nothing, on a full disk or in a file the person may not write, is told with its
// cause as the file road tells it; the settlement stays modified and unsaved, and a record saved before
// keeps its data and time (a new one is not made).
TEST_F(ControllerDataBaseTest, ADatabaseSaveThatWritesNothingIsToldWithItsCauseAndLosesNothing) {
    NewSettlement(1);
    window.SetCurrentFileName(QStringLiteral("Kowalski"));
    rc->DataBaseSave(false);
    const QString id = rc->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    for (const bool fullDisk : {true, false})
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(std::string(fullDisk ? "full disk" : "read-only file") +
                         (existing ? ", saved over the record" : ", a new record"));
            if (existing) {
                ASSERT_TRUE(rc->DataBaseLoad(id));
            } else {
                rc->DataBaseClearCurrentRecord();
                window.SetCurrentFileName(QStringLiteral("Nowy"));
            }
            rc->Rozliczenie()->MarkUnsaved();
            window.SetSaved(false);
            const QStringList before = Records();
            ASSERT_EQ(before.size(), 1);
            window.Boxes.clear();
            const QString file = Path("r.sdb");
            {
                std::optional<TFullDiskScope> full;
                std::optional<TReadOnlyFileScope> readOnly;
                if (fullDisk)
                    full.emplace(0);
                else {
                    readOnly.emplace(file);
                    TNoWriteRightScope noRight;
                    ASSERT_TRUE(noRight.Holds());
                    Reconnect();
                }
                ASSERT_TRUE(!full || full->Active());
                rc->DataBaseSave(false);
            }
            const QString cause =
                fullDisk ? QStringLiteral(" Brak miejsca na dysku.") : QStringLiteral(" Brak prawa zapisu.");
            EXPECT_EQ(window.Boxes,
                      QStringList{QStringLiteral("Nie można zapisać rozliczenia \"%1\" w bazie "
                                                 "rozliczeń.")
                                      .arg(existing ? QStringLiteral("Kowalski") : QStringLiteral("Nowy")) +
                                  cause})
                << window.Boxes.join(u'|').toStdString();
            EXPECT_TRUE(rc->Rozliczenie()->Modified());
            EXPECT_FALSE(window.Saved());
            EXPECT_EQ(rc->DataBaseCurrentRecordID(), existing ? id : QString());
            EXPECT_EQ(Records(), before);
            if (!fullDisk) Reconnect();
        }
    // Written again once the database can be written.
    window.Boxes.clear();
    rc->DataBaseSave(false);
    EXPECT_EQ(Records().size(), 2);
    EXPECT_FALSE(rc->Rozliczenie()->Modified());
}

// A newer copy of a record in the exchange folder (another computer's) is what the record opens with: it goes
// into the record at once, and its file goes (when the setting says so) only once the record holds it. While
// the store refuses the write (a trigger under the open connection, a full disk), the file stays, the
// record keeps what it held, the settlement shown reads as unsaved and the user is told.
TEST_F(ControllerDataBaseTest, ANewerExchangeCopyGoesIntoItsRecordBeforeItsFileGoes) {
    const QString folder = Path("wymiana");
    ASSERT_TRUE(QDir().mkpath(folder));
    settings->SetFilesExchangeFolderActive(true);
    settings->SetFilesExchangeFolder(AddPathDelimiter(folder));
    settings->Save();
    NewSettlement(1);
    window.SetCurrentFileName(QStringLiteral("Jan DB"));
    rc->DataBaseSave(false);
    const QString id = rc->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    const QByteArray older = rc->Rozliczenie()->GetXML().toUtf8();
    rc->FreeAndNilRozliczenie();
    NewSettlement(2);
    const QByteArray newer = rc->Rozliczenie()->GetXML().toUtf8();
    rc->FreeAndNilRozliczenie();
    const QString file = QDir(folder).filePath(QStringLiteral("Jan DB.") + id + QStringLiteral(".RycoZub"));
    enum TRefusal { None, Trigger, FullDisk };
    for (const TRefusal refusal : {None, Trigger, FullDisk})
        for (const bool deleteFile : {true, false}) {
            SCOPED_TRACE(
                QStringLiteral("refusal %1, delete %2").arg(int(refusal)).arg(deleteFile).toStdString());
            settings->SetFilesExchangeFolder_DeleteFile(deleteFile);
            settings->Save();
            StoreData(id, older, false);
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(newer);
            ASSERT_TRUE(
                f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime));
            f.close();
            const QStringList before = Records();
            window.Boxes.clear();
            {
                std::optional<TFullDiskScope> full;
                if (refusal == FullDisk) full.emplace(0);
                if (refusal == Trigger) Refuse(true);
                ASSERT_TRUE(rc->DataBaseLoad(id));
                if (refusal == Trigger) Refuse(false);
            }
            // The window shows the newer version either way.
            EXPECT_EQ(int(rc->Rozliczenie()->RodzajRozliczenia()), 2);
            EXPECT_EQ(rc->DataBaseCurrentRecordID(), id);
            if (refusal == None) {
                EXPECT_EQ(window.Boxes, QStringList());
                EXPECT_FALSE(rc->Rozliczenie()->Modified());
                EXPECT_NE(Records(), before);
                EXPECT_EQ(QFile::exists(file), !deleteFile);
            } else {
                ASSERT_EQ(window.Boxes.size(), 1);
                EXPECT_TRUE(window.Boxes[0].startsWith(
                    QStringLiteral("Otwarto nowszą wersję rozliczenia \"Jan DB\" z foldera wymiany, ale nie "
                                   "udało się jej zapisać w bazie rozliczeń.")))
                    << window.Boxes[0].toStdString();
                EXPECT_TRUE(window.Boxes[0].endsWith(
                    QStringLiteral(
                        "Plik \"%1\" pozostaje w folderze wymiany, a rozliczenie jest niezapisane.")
                        .arg(file)))
                    << window.Boxes[0].toStdString();
                EXPECT_TRUE(rc->Rozliczenie()->Modified());
                EXPECT_EQ(Records(), before);
                EXPECT_TRUE(QFile::exists(file));
            }
            // What the record holds now, read without the folder.
            rc->FreeAndNilRozliczenie();
            settings->SetFilesExchangeFolderActive(false);
            settings->Save();
            ASSERT_TRUE(rc->DataBaseLoad(id));
            EXPECT_EQ(int(rc->Rozliczenie()->RodzajRozliczenia()), refusal == None ? 2 : 1);
            rc->FreeAndNilRozliczenie();
            settings->SetFilesExchangeFolderActive(true);
            settings->Save();
        }
}
