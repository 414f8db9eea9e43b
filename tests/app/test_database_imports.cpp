/*
 * Drives the import of older documents, first from a yearly data folder with an index file and
 * then from a second database, into a SQLite module in a temporary folder. The fixture hangs
 * lambdas on the module's conversion, report and message hooks; they note what they were called
 * with in the fixture's lists, and the tests compare those lists after the import. The conversion
 * hook gives back a settlement with a fixed person, so a stored document shows whether its person
 * came from the settlement or from the index. The report hook also picks the conflicts to
 * overwrite, which starts the second pass.
 */
#include "../platform/rycozubdb/db_test_support.h"
#include "app/database_module.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "base/comma_text.h"
#include "database_module_fixture.h"
#include "settlement/database_record.h"
#include "settlement/rozliczenie.h"
#include "test_fixture.h"

#include <QDir>
#include <QFile>
#include <QThread>

namespace test_database_imports {

// A converted settlement: one taxpayer and its XML.
class TOldRozliczenie : public TRozliczenie, public IRozliczenieDataBaseRecord {
public:
    explicit TOldRozliczenie(IRozliczenieCore* core) : TRozliczenie(core, rrPodatnika) {}
    TDaneOsobyRecord Osoba;
    QString GetXML() override { return QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"/>"); }
    void AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo) override {
        // Person 0 alone is written; any other Kogo leaves the record as it is. The leading :: is
        // needed because the member hides the free function of the same name.
        if (Kogo == 0) ::AddOsobaToDataBaseRecord(Record, 0, Osoba);
    }
};

// Makes the folder first, since QFile::open does not create missing directories. The ASSERT needs
// a void function, and when it fails it leaves only this function, so the calling test still runs
// on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DataBaseImportTest : public AppTempTest {
protected:
    // The hooks are in place before SetConnected, so an error while connecting already lands in
    // messages. The lambdas capture this, which holds because TearDown destroys the module while
    // the fixture is still alive.
    void SetUp() override {
        EnsureTestApp();
        AppTempTest::SetUp();
        settings = std::make_unique<TSettingsModule>();
        module = SQLiteDataBaseModule(settings.get(), Path("main.sdb"));
        module->Hooks().MessageBox = [this](QObject*, const QString&, TDataBaseMessagePicture,
                                            const QString& t) { messages << t; };
        module->Hooks().ShowDataBaseError = [this](QObject*, const QString&, bool, bool, const QString& t) {
            messages << t;
            return sdber_Close;
        };
        auto& h = module->ImportHooks();
        h.ImportOldRyco = [this](TRozliczenieCore& converter, const QString& file,
                                 int year) -> TRozliczenie* {
            // Noted before convert is looked at, so a conversion that yields nothing is listed
            // too. An entry reads like kowalski.RYCO2021NG:2021.
            converted << QFileInfo(file).fileName() + u':' + QString::number(year);
            if (!convert) return nullptr;
            auto r = std::make_unique<TOldRozliczenie>(&converter);
            r->Osoba.NrIdent = QStringLiteral("9999999999");
            r->Osoba.Nazwisko = QStringLiteral("Zamieniony");
            // The pointer to return is read before the move, because r is null afterwards.
            TRozliczenie* raw = r.get();
            converter.SetRozliczenie(std::move(r));
            return raw;
        };
        h.ShowImportReport = [this](QObject*, const TImportRecordResultArray& results,
                                    QStringList& overrideList) {
            reports.push_back(results);
            // The comparison relies on the order of the enum: ir_ConflictAfter has to lie between
            // the two bounds, or the second pass would not overwrite the changed document.
            for (const TImportRecordResult& r : results)
                if (r.ImportResult >= ir_SameExists && r.ImportResult <= ir_ConflictDeleted)
                    overrideList << r.CommaTextData;
            return true;
        };
        module->SetConnected(true);
        ASSERT_TRUE(module->Connected()) << module->LastErrorMessage().toStdString();
    }
    // The module holds a plain pointer to the settings, so it has to go first.
    void TearDown() override {
        module.reset();
        settings.reset();
        AppTempTest::TearDown();
    }
    // An earlier year's data folder: an index file naming two files, one of them twice, and one outside.
    QString DataFolder() {
        const QString folder = Path("Dokumenty Wep 2021");
        // Each key under [podatnicy] has its own [formul_...] section of file=caption lines. The
        // four lines give three candidates: kowalski with both persons merged, then ../poza, then
        // nowak.
        WriteFile(folder + u"/RYCO2021NG.index"_qs,
                  "[podatnicy]\r\n5260250274_Kowalski_Jan=1\r\n80010112345_Kowalska_Anna=1\r\n"
                  "[formul_5260250274_Kowalski_Jan]\r\nkowalski.RYCO2021NG=Kowalski 2021\r\n"
                  "../poza.RYCO2021NG=Poza\r\n"
                  "[formul_80010112345_Kowalska_Anna]\r\nkowalski.RYCO2021NG=Kowalski "
                  "2021\r\nnowak.RYCO2021NG=Nowak\r\n");
        // The literal is split because F is a hex digit: joined, the last \xFF would swallow it.
        // The length is given by hand and must match the text, here 3 + 12 = 15.
        WriteFile(folder + u"/kowalski.RYCO2021NG"_qs, QByteArray("\xFF\xFF\xFF"
                                                                  "F3I old data",
                                                                  15));
        WriteFile(folder + u"/nowak.RYCO2021NG"_qs, QByteArray("\xFF\xFF\xFF"
                                                               "F3I nowak",
                                                               12));
        WriteFile(Path("poza.RYCO2021NG"), QByteArray("\xFF\xFF\xFF"
                                                      "F3I outside",
                                                      14));
        return folder;
    }
    // Reopens the data set and stops at the first record with this name, which stays current. An
    // unknown name gives an empty string, so a contains() check on it fails.
    QString DocumentInfo(const QString& name) {
        IRycoZubZeznania* z = module->RycoZubZeznania();
        z->SetIDFilter(QString(), false);
        z->Open();
        for (z->First(); !z->Eof(); z->Next())
            if (z->GetCurrentRecord()->GetName() == name)
                return module->GetCurrentRecordInfoAsText(z->GetCurrentRecord().Get());
        return {};
    }
    std::unique_ptr<TSettingsModule> settings;
    std::unique_ptr<TDataBaseModule> module;
    QStringList messages, converted;
    std::vector<TImportRecordResultArray> reports;
    // Set to false, it makes the conversion hook return null, as for a file that yields no
    // settlement.
    bool convert = true;
};

// The first part of a key is the number, the last the first name, and what lies between is the
// surname, with underscores turned into spaces. 526-025-02-74 loses its dashes and, with ten
// digits, becomes the NIP, while 123456 goes to PESEL. With only two parts, Nowak serves as both
// names.
TEST(OldRycoKeyTest, IndexKeysGiveTheIdentity) {
    const struct {
        const char16_t* key;
        const char16_t* identity;
    } cases[] = {
        {u"?", u""},
        {u"526-025-02-74_Kowalski_Jan", u"NIP=5260250274,PESEL=,nazwisko=Kowalski,imie=Jan"},
        {u"123456_Nowak", u"NIP=,PESEL=123456,nazwisko=Nowak,imie=Nowak"},
        {u"5260250274_Nowak_Kowalska_Anna", u"NIP=5260250274,PESEL=,nazwisko=Nowak Kowalska,imie=Anna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDataBaseModule::OldRycoKeyIdentity(QString::fromUtf16(c.key), QString()).join(u','),
                  QString::fromUtf16(c.identity));
}

TEST_F(DataBaseImportTest, AnEarlierYearsDataFolderImportsAndASecondPassOverwritesAConflict) {
    const QString folder = DataFolder();
    const QStringList candidates = TDataBaseModule::OldRycoCandidates(folder, 2021);
    ASSERT_EQ(candidates.size(), 3);
    EXPECT_TRUE(candidates[0].contains(u"NIP=5260250274"_qs));
    EXPECT_TRUE(candidates[0].contains(u"NIP2=80010112345"_qs));
    EXPECT_TRUE(candidates[2].contains(u"imie=Anna"_qs)); // a second person saves into the same file

    QList<int> years{2021};
    // Import is not given the folder as an argument here, so this has to come first.
    module->SetLastDirDef(folder);
    module->Import(nullptr, &years, QString(), false, nullptr, nullptr, nullptr);
    ASSERT_EQ(reports.size(), 1u); // the entry outside the folder is an error
    const TImportRecordResultArray& first = reports[0];
    ASSERT_EQ(first.size(), 3u);
    // Results keep the order of the candidates. The middle one fails and never reaches the
    // conversion hook, hence two conversions and a count of 2 in the message.
    EXPECT_EQ(first[0].ImportResult, ir_OK_ToAppend);
    EXPECT_EQ(first[1].ImportResult, ir_Err_FileNotFound);
    EXPECT_EQ(first[2].ImportResult, ir_OK_ToAppend);
    EXPECT_TRUE(first[0].CommaTextData.contains(u"Rok=2021"_qs));
    EXPECT_EQ(converted, (QStringList{u"kowalski.RYCO2021NG:2021"_qs, u"nowak.RYCO2021NG:2021"_qs}));
    EXPECT_EQ(messages.last(), u"Zaimportowano 2 dokumenty(-ów)."_qs);
    // The index says 5260250274 for this person; 9999999999 shows that the converted settlement's
    // person replaced it.
    EXPECT_TRUE(DocumentInfo(u"Kowalski 2021"_qs).contains(u"NIP=9999999999"_qs));

    // the document is changed after the import and the old file later still: a conflict
    {
        // A file time 60 seconds ahead makes the file newer than the change to the document
        // without waiting. The block closes the file before the next import reads it.
        QFile old(folder + u"/kowalski.RYCO2021NG"_qs);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            old.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    // Keeps the coming Post from falling into the same millisecond as the import.
    QThread::msleep(5);
    IRycoZubZeznania* z = module->RycoZubZeznania();
    z->SetIDFilter(QString(), false);
    z->Open();
    for (z->First(); !z->Eof(); z->Next())
        if (z->GetCurrentRecord()->GetName() == u"Kowalski 2021"_qs) break;
    z->GetCurrentRecord()->SetDescription(u"zmiana"_qs);
    ASSERT_TRUE(z->Post(false));

    convert = false;
    converted.clear();
    module->Import(nullptr, &years, QString(), false, nullptr, nullptr, nullptr);
    ASSERT_EQ(reports.size(), 2u);
    // Both sides of kowalski changed, so it is a conflict; nowak is untouched, counts as existing
    // and is not converted again.
    EXPECT_EQ(reports[1][0].ImportResult, ir_ConflictAfter);
    EXPECT_EQ(reports[1][2].ImportResult, ir_Exists);
    // the second pass took the conflict as an overwrite; without a settlement the candidate's person is kept
    EXPECT_EQ(converted, (QStringList{u"kowalski.RYCO2021NG:2021"_qs}));
    EXPECT_EQ(messages.last(), u"Zaimportowano łącznie 1 dokumenty(-ów)."_qs);
    const QString info = DocumentInfo(u"Kowalski 2021"_qs);
    EXPECT_TRUE(info.contains(u"NIP=5260250274"_qs)) << info.toStdString();
}

TEST_F(DataBaseImportTest, WithoutAHookTheConvertersImportManagerReadsTheFiles) {
    // no yearly module here: its import manager reads nothing, so each document keeps the index's person
    module->ImportHooks().ImportOldRyco = nullptr;
    const QString folder = DataFolder();
    QList<int> years{2021};
    module->SetLastDirDef(folder);
    module->Import(nullptr, &years, QString(), false, nullptr, nullptr, nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0][0].ImportResult, ir_OK_ToAppend);
    EXPECT_TRUE(converted.isEmpty());
    EXPECT_EQ(messages.last(), u"Zaimportowano 2 dokumenty(-ów)."_qs);
    // No settlement replaced the person, so the number from the index key stays, not the
    // 9999999999 that the hook would have set.
    EXPECT_TRUE(DocumentInfo(u"Kowalski 2021"_qs).contains(u"NIP=5260250274"_qs));
}

TEST_F(DataBaseImportTest, AYearWithoutAnIndexImportsNothing) {
    QList<int> years{2019};
    unsigned count = 7;
    // The test never creates this folder, so there is no index to read and the conversion hook
    // must not be called.
    EXPECT_EQ(module->CanImportFromOldRyco(years, count, false, Path("leer")), 0u);
    EXPECT_TRUE(module->ImportFromOldRyco(years, false, nullptr, nullptr, Path("leer")).empty());
    EXPECT_TRUE(converted.isEmpty());
}

TEST_F(DataBaseImportTest, DocumentsOfAnotherDatabaseAndAFailingConnection) {
    // a second database with one document
    const QString other = QStringLiteral("DriverID=SQLite;Database=") + Path("other.sdb");
    {
        // The block disconnects and releases the second database before the module opens the same
        // file for the import.
        TIntfPtr<IRycoZubDB> db = module->NewRycoZubDB();
        ASSERT_TRUE(db->Connect(other, 0, 0));
        TIntfPtr<IRycoZubZeznania> z = db->GetZeznania();
        z->Append(false);
        z->GetCurrentRecord()->SetName(u"Obcy"_qs);
        z->GetCurrentRecord()->SetYear(2022);
        const QByteArray xml("<ROZLICZENIE/>");
        z->GetCurrentRecord()->SaveData(xml.constData(), int(xml.size()), false);
        ASSERT_TRUE(z->Post(false));
        db->Disconnect();
    }
    EXPECT_TRUE(module->CanImportFromDB(nullptr, other));
    bool connectError = false;
    const TImportRecordResultArray results =
        module->ImportFromDB(nullptr, other, nullptr, connectError, nullptr);
    EXPECT_FALSE(connectError);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ImportResult, ir_OK_ToAppend);
    EXPECT_TRUE(results[0].CommaTextData.contains(u"FileName=Obcy"_qs));
    // The import has just stored the only document, so the same question now gets the opposite
    // answer.
    EXPECT_FALSE(module->CanImportFromDB(nullptr, other)); // nothing new any more

    messages.clear();
    // No server is expected on port 1, so connecting fails without any setup. The message has to
    // name the database but must not repeat the password from this string.
    const QString bad =
        QStringLiteral("DriverID=MySQL;Server=127.0.0.1;Port=1;Database=ksiegi;User=u;Password=Tajne123");
    module->ImportFromDB(nullptr, bad, nullptr, connectError, nullptr);
    EXPECT_TRUE(connectError);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(u"Błąd podłączenia do bazy danych \"ksiegi\"."_qs))
        << messages.last().toStdString();
    EXPECT_FALSE(messages.last().contains(u"Tajne123"_qs));
}

} // namespace test_database_imports
