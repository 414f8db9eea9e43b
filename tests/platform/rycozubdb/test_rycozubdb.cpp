/*
 * Drives the settlement store end to end through the interfaces that CreateRycoZubDB hands out,
 * against SQLite and, where a server is configured, MySQL, with separate checks of the SQL Server
 * text and errors. The parameterised fixture gives a test its own database, connection and
 * document list; the free helpers create, find and load documents through such a list. The list is
 * a cursor with state: its filters, current record and last error stay between calls, so the order
 * of Append, Find, SetIDFilter, Open and Post matters. What was stored is read back through a
 * fresh lookup, a second connection or a raw Qt SQL connection. The failure tests make tables,
 * files, the disk or the exchange folder refuse writes, or kill a child process midway, and
 * compare what is left with what was there before.
 */
#include "db_test_support.h"
#include "full_disk.h"
#include "peak_memory.h"
#include "platform/rycozubdb/import_result.h"
#include "platform/rycozubdb/rycozubdb_intf.h"
#include "platform/rycozubdb/zub_documents.h"
#include "platform/rycozubdb/zub_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// With C linkage the name is not mangled, so this declaration has to agree with the definition or
// the test program does not link. The result is a raw pointer, which NewDb puts into a TIntfPtr at
// once, so that no test has to release it by hand.
extern "C" IRycoZubDB* CreateRycoZubDB();

namespace {

TIntfPtr<IRycoZubDB> NewDb() {
    return TIntfPtr<IRycoZubDB>::Adopt(CreateRycoZubDB());
}

// Looks a document up through the list's own ID filter and walks the rows until one has exactly
// this ID. An empty pointer means that the document is not there, or that it is in the trash while
// withTrash is false. The walk stops on the found row, so the result is also the list's current
// record: a later Post on the same list saves what the caller changed in it.
TIntfPtr<IRycoZubRecord> Find(IRycoZubZeznania* z, const QString& id, bool withTrash = false) {
    z->SetIDFilter(QLatin1Char('"') + id + QLatin1Char('"'), withTrash);
    z->Open();
    // Cleared after Open, not before: the open list keeps the rows it was read with, while the
    // caller's next Open starts without this ID. Cleared first, the filter would not narrow the
    // Open above at all.
    z->SetIDFilter(QString(), false);
    for (z->First(); !z->Eof(); z->Next())
        if (z->GetCurrentRecord()->GetID() == id) return z->GetCurrentRecord();
    return {};
}

// Reads a record's data in two passes: with a null buffer LoadData gives the size, then it fills a
// buffer of that size. Folder and deleteFile are the same in both, so both passes ask for the same
// source. A refusal in either pass gives the text "<error>", which none of the test documents
// equals; the reason is then in the last error of the list.
QByteArray Load(IRycoZubRecord* r, bool* packed = nullptr, const QString& folder = QString(),
                bool deleteFile = false) {
    int size = 0;
    bool flag = false;
    if (!r->LoadData(nullptr, size, flag, false, folder, deleteFile)) return "<error>";
    // The second pass fills the whole buffer, so it is not cleared first. Its size comes from the
    // first pass, which wrote it into size.
    QByteArray data(size, Qt::Uninitialized);
    if (!r->LoadData(data.data(), size, flag, false, folder, deleteFile)) return "<error>";
    // Set after both passes have succeeded; after "<error>" the caller's variable keeps its
    // earlier value.
    if (packed) *packed = flag;
    return data;
}

// Stores a new document in one step: Append makes a fresh current record, the setters fill it and
// Post(false) writes it. A refused Post is recorded as a test failure but does not stop the
// helper, so the returned ID is no proof of a save; a caller that needs proof looks at the last
// error as well.
QString NewDocument(IRycoZubZeznania* z, const QString& name, const QByteArray& data, bool pack,
                    int year = 2022) {
    z->Append(false);
    TIntfPtr<IRycoZubRecord> r = z->GetCurrentRecord();
    r->SetName(name);
    r->SetYear(year);
    r->SaveData(data.constData(), int(data.size()), pack);
    EXPECT_TRUE(z->Post(false)) << z->GetLastError().toStdString();
    return r->GetID();
}

// While it lives, the store refuses every change of Table through the library's own open connection, as a
// store made unwritable under it refuses it (a trigger that aborts the statement).
class TRefusedTable {
public:
    // FDb is a handle to the connection the library already has open, not a new connection, so the
    // triggers land in the very store the library writes to. The cast down holds for objects made
    // by NewDb. A trigger is made for a single kind of statement, hence one for each of the three.
    TRefusedTable(IRycoZubDB* Db, const QString& Table) : FDb(static_cast<rycozubdb::TZubDB*>(Db)->Db()) {
        const bool sqlite = FDb.driverName() == QLatin1String("QSQLITE");
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            // For rz_documents the names are refuse_rz_documents_insert,
            // refuse_rz_documents_update and refuse_rz_documents_delete, so several refused tables
            // can stand side by side without a clash of names.
            const QString name = QStringLiteral("refuse_%1_%2").arg(Table, QString::fromLatin1(op).toLower());
            // Noted before the CREATE runs. If that fails, the destructor still tries the DROP,
            // whose result is not looked at.
            FNames << name;
            const QString head =
                QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 ").arg(name, QLatin1String(op), Table);
            QSqlQuery q(FDb);
            // SQLite aborts with RAISE, MySQL with SIGNAL, and both give the word "odmowa", which
            // the rename test looks for in the error. These are row triggers: they fire for each
            // row touched, so a statement that matches no row still passes.
            EXPECT_TRUE(q.exec(head + (sqlite ? QStringLiteral("BEGIN SELECT RAISE(ABORT, 'odmowa'); END")
                                              : QStringLiteral("FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                                                               "MESSAGE_TEXT = 'odmowa'"))))
                << q.lastError().text().toStdString();
        }
    }
    // Makes the table writable again through the same connection, so the object has to go before
    // the library disconnects; after that the DROP statements would have no open connection to run
    // on.
    ~TRefusedTable() {
        for (const QString& n : FNames)
            QSqlQuery(FDb).exec(QStringLiteral("DROP TRIGGER ") + n);
    }
    // A copy would drop the same triggers a second time, and the first of the two to go would lift
    // the refusal while the other still counts on it.
    TRefusedTable(const TRefusedTable&) = delete;
    TRefusedTable& operator=(const TRefusedTable&) = delete;

private:
    QSqlDatabase FDb;
    QStringList FNames;
};

// Runs a test once for each driver named in the instantiation further down. The members are
// declared in the order of their dependence: the list needs the connection, and the connection
// needs the database.
class RycoZubDBTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        base = std::make_unique<TTestDatabase>(QString::fromLatin1(GetParam()));
        // The skip returns from SetUp, so db and z stay empty and the test body does not run.
        // TearDown runs all the same, which is why it checks db before using it.
        if (!base->Available())
            GTEST_SKIP() << "RYCO_TEST_MYSQL is not set (tools/test starts a MariaDB server)";
        db = NewDb();
        ASSERT_TRUE(db->Connect(base->ConnectionString(), 0, 0)) << db->GetLastError().toStdString();
        z = db->GetZeznania();
    }
    // Lets go in the reverse order of SetUp: the list, the connection, and last the database that
    // the connection was open on.
    void TearDown() override {
        z.Reset();
        if (db) db->Disconnect();
        db.Reset();
        base.reset();
    }
    std::unique_ptr<TTestDatabase> base;
    TIntfPtr<IRycoZubDB> db;
    TIntfPtr<IRycoZubZeznania> z;
};

// Takes one document through its states in turn: saved, read by a second connection, saved again
// from there as temporary, renamed, trashed, restored, trashed again and purged. What one
// connection writes the other reads, so a passing check shows stored data and not something kept
// in a record's memory.
TEST_P(RycoZubDBTest, DocumentRoundTripsThroughSaveListLoadRenameTrashRestoreAndPurge) {
    // Letters outside ASCII, turned into UTF-8 bytes here: the comparison below is byte for byte,
    // so a change of encoding anywhere between saving and loading would show.
    const QByteArray xml =
        QStringLiteral("<?xml version=\"1.0\"?><R ROKROZLICZENIA=\"2022\">żółć</R>").toUtf8();
    z->Append(false);
    TIntfPtr<IRycoZubRecord> r = z->GetCurrentRecord();
    r->SetName(QStringLiteral("Kowalski 2022"));
    r->SetDescription(QStringLiteral("opis"));
    r->SetYear(2022);
    r->SaveData(xml.constData(), int(xml.size()), true);
    // The record has no person yet; asking for the one at 0, 0 makes it, and the count read back
    // below is 1.
    TIntfPtr<IDaneOsobyF> p = r->GetPerson(0, 0);
    p->SetValue(dof_PESEL, QStringLiteral("80010112345"));
    p->SetValue(dof_Imie, QStringLiteral("Jan"));
    p->SetValue(dof_Nazwisko, QStringLiteral("Kowalski"));
    // Dates pass through this interface as a double. The value is a whole number, which a double
    // holds exactly, so the check below can compare for equality with no tolerance.
    p->SetDate(dof_DataUrodzenia, 29221.0);
    r->AddForm(QStringLiteral("PIT-37"), QStringLiteral("P37_29"))->SetStatus(200);
    ASSERT_TRUE(z->Post(false)) << z->GetLastError().toStdString();
    const QString id = r->GetID();
    EXPECT_TRUE(id.startsWith(QLatin1Char('{')));

    // A second connection sees the whole document.
    TIntfPtr<IRycoZubDB> other = NewDb();
    ASSERT_TRUE(other->Connect(base->ConnectionString(), 0, 0));
    TIntfPtr<IRycoZubZeznania> oz = other->GetZeznania();
    TIntfPtr<IRycoZubRecord> back = Find(oz.Get(), id);
    ASSERT_TRUE(back);
    bool packed = false;
    EXPECT_EQ(Load(back.Get(), &packed), xml);
    EXPECT_TRUE(packed);
    EXPECT_EQ(back->GetName(), QStringLiteral("Kowalski 2022"));
    EXPECT_EQ(back->GetDescription(), QStringLiteral("opis"));
    EXPECT_EQ(back->GetYear(), 2022);
    EXPECT_FALSE(back->IsTemporary());
    EXPECT_EQ(back->PersonCount(), 1);
    EXPECT_TRUE(back->GetCreateDate().isValid());
    // Checked apart from the value, since two QDateTime objects are equal when they mean the same
    // instant, and a time read back as local time would otherwise go unnoticed.
    EXPECT_EQ(back->GetCreateDate().timeSpec(), Qt::UTC);
    // GetPersons answers for one index at a time: 0 has the person saved above, while 1 has none
    // and gives false rather than an empty result.
    TDanePodatnikow persons;
    ASSERT_TRUE(back->GetPersons(0, persons));
    EXPECT_EQ(persons[0]->GetDaneOsoby()->GetValue(dof_Nazwisko), QStringLiteral("Kowalski"));
    EXPECT_EQ(persons[0]->GetDaneOsoby()->GetDate(dof_DataUrodzenia), 29221.0);
    EXPECT_FALSE(back->GetPersons(1, persons));

    // Saving again replaces data and keeps one document.
    const QByteArray xml2 = QByteArray("<R>2</R>");
    // Find left this record as the current one of the list oz, so the Post below saves it.
    // Post(true) and the unpacked data each turn a flag round from the first save, and both flags
    // are checked after the second lookup.
    back->SaveData(xml2.constData(), int(xml2.size()), false);
    ASSERT_TRUE(oz->Post(true));
    TIntfPtr<IRycoZubRecord> again = Find(z.Get(), id);
    ASSERT_TRUE(again);
    EXPECT_EQ(Load(again.Get(), &packed), xml2);
    EXPECT_FALSE(packed);
    EXPECT_TRUE(again->IsTemporary());
    EXPECT_EQ(again->PersonCount(), 1);
    // As the checks show, 2 lists the document just saved as temporary and 0 passes it over. The
    // -1 afterwards puts the filter back, since it stays on the list and would also narrow the
    // lookups that follow.
    z->SetKindFilter(2);
    z->Open();
    int temporary = 0;
    for (z->First(); !z->Eof(); z->Next())
        ++temporary;
    EXPECT_EQ(temporary, 1);
    z->SetKindFilter(0);
    z->Open();
    EXPECT_TRUE(z->Eof());
    z->SetKindFilter(-1);

    ASSERT_TRUE(z->Rename(id, QStringLiteral("Nowa nazwa"), QStringLiteral("nowy opis"), QString()));
    EXPECT_EQ(Find(z.Get(), id)->GetName(), QStringLiteral("Nowa nazwa"));
    // No document has this ID. An UPDATE that matches no row is no error in SQL, so the false
    // shows that the library looks at whether a document was really renamed.
    EXPECT_FALSE(z->Rename(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), QStringLiteral("x"),
                           QString(), QString()));

    // With false as its second argument Delete moves the document to the trash: the plain lookup
    // no longer finds it, the lookup with the trash does, and Restore brings it back for both.
    ASSERT_TRUE(z->Delete(id, false, QString()));
    EXPECT_FALSE(Find(z.Get(), id));
    EXPECT_TRUE(Find(z.Get(), id, true));
    ASSERT_TRUE(z->Restore(id));
    EXPECT_TRUE(Find(z.Get(), id));
    ASSERT_TRUE(z->Delete(id, false, QString()));
    // The result is the number of documents removed, here the one. After it even the lookup that
    // includes the trash finds nothing.
    EXPECT_EQ(z->EmptyTrash(), 1);
    EXPECT_FALSE(Find(z.Get(), id, true));
    other->Disconnect();
}

// The ID filter arrives as text, a comma-separated list of IDs in double quotes. The test holds
// that each quoted part is treated as a value to compare with and not as a piece of the statement.
TEST_P(RycoZubDBTest, IDFilterBindsEveryQuotedIDAndNeverRunsText) {
    const QString a = NewDocument(z.Get(), QStringLiteral("a"), "<a/>", false);
    const QString b = NewDocument(z.Get(), QStringLiteral("b"), "<b/>", false);
    NewDocument(z.Get(), QStringLiteral("c"), "<c/>", false);
    z->SetIDFilter(QStringLiteral("\"%1\",\"%2\"").arg(a, b), false);
    z->Open();
    QStringList seen;
    for (z->First(); !z->Eof(); z->Next())
        seen << z->GetCurrentRecord()->GetID();
    // Both sides are sorted because the IDs are generated, so the order in which the list gives
    // them says nothing here.
    seen.sort();
    QStringList expected{a, b};
    expected.sort();
    EXPECT_EQ(seen, expected);
    // A single quoted entry whose text closes an SQL string and adds a condition that is true for
    // any row. Bound as a value it is an ID that no document has, and the list is empty; pasted
    // into the statement it would bring back documents.
    z->SetIDFilter(QStringLiteral("\"x') OR 1=1 --\""), false);
    z->Open();
    EXPECT_TRUE(z->Eof());
    // An empty text means no filter, not an empty selection: all three documents are listed again.
    z->SetIDFilter(QString(), false);
    z->Open();
    int all = 0;
    for (z->First(); !z->Eof(); z->Next())
        ++all;
    EXPECT_EQ(all, 3);
}

// The person list is fed by saving documents. The test holds that one person keeps one row however
// many documents name him, and that the search text is taken letter by letter.
TEST_P(RycoZubDBTest, PersonListHoldsOneRowPerPersonAndSearchesLiterally) {
    struct P {
        const char* nip;
        const char* pesel;
        const char* imie;
        const char* nazwisko;
    };
    // One person for each way of being told apart here: Jan has a PESEL, the firm a NIP, and Anna
    // neither, so just her name. The firm's surname holds a percent sign and an underscore for the
    // search cases below.
    const P people[] = {{"", "80010112345", "Jan", "Kowalski"},
                        {"5260250274", "", "Firma", "100%_Zysk"},
                        {"", "", "Anna", "Nowak"}};
    for (const P& x : people) {
        z->Append(false);
        TIntfPtr<IRycoZubRecord> r = z->GetCurrentRecord();
        r->SetName(QString::fromUtf8(x.nazwisko));
        TIntfPtr<IDaneOsobyF> p = r->GetPerson(0, 0);
        p->SetValue(dof_NIP, QString::fromUtf8(x.nip));
        p->SetValue(dof_PESEL, QString::fromUtf8(x.pesel));
        p->SetValue(dof_Imie, QString::fromUtf8(x.imie));
        p->SetValue(dof_Nazwisko, QString::fromUtf8(x.nazwisko));
        ASSERT_TRUE(z->Post(false));
    }
    // Saving Jan again with a new address refreshes his row, it does not add one.
    z->Append(false);
    // This is the fourth document but still the third person: the PESEL and the name are those of
    // the first one, and the town is new.
    TIntfPtr<IDaneOsobyF> jan = z->GetCurrentRecord()->GetPerson(0, 0);
    jan->SetValue(dof_PESEL, QStringLiteral("80010112345"));
    jan->SetValue(dof_Imie, QStringLiteral("Jan"));
    jan->SetValue(dof_Nazwisko, QStringLiteral("Kowalski"));
    jan->SetValue(dof_Miejscowosc, QStringLiteral("Kraków"));
    ASSERT_TRUE(z->Post(false));

    TIntfPtr<IRycoZubOSOBYF> o = db->GetOsobyF();
    ASSERT_TRUE(o->Open());
    int count = 0;
    for (o->First(); !o->Eof(); o->Next())
        ++count;
    EXPECT_EQ(count, 3);
    // "kowal" finds a part of a surname whatever the case of its letters. "%" and "_" are
    // wildcards in LIKE and would match all three people; taken literally they match the one
    // surname that contains them. The text with quotes finds nobody, and the digits find the firm
    // by its NIP.
    const struct {
        const char* text;
        QStringList surnames;
    } cases[] = {
        {"kowal", {QStringLiteral("Kowalski")}},       {"%", {QStringLiteral("100%_Zysk")}},
        {"_", {QStringLiteral("100%_Zysk")}},          {"' OR '1'='1", {}},
        {"5260250274", {QStringLiteral("100%_Zysk")}},
    };
    for (const auto& c : cases) {
        o->Search(0, QString::fromUtf8(c.text), 4);
        QStringList found;
        for (o->First(); !o->Eof(); o->Next())
            found << o->GetCurrent()->GetValue(dof_Nazwisko);
        EXPECT_EQ(found, c.surnames) << c.text;
    }
    o->Search(0, QStringLiteral("kowal"), 4);
    o->First();
    ASSERT_FALSE(o->Eof());
    // The town came with the second save, so it shows that the row was refreshed and not kept as
    // first written.
    EXPECT_EQ(o->GetCurrent()->GetValue(dof_Miejscowosc), QStringLiteral("Kraków"));
    // The key is read from the row and handed back to FilterByID, which must lead to the same
    // person.
    const QString key = o->GetCurrent()->GetValue(dof_ID);
    o->FilterByID(0, 0, key, 0);
    o->First();
    ASSERT_FALSE(o->Eof());
    EXPECT_EQ(o->GetCurrent()->GetValue(dof_Imie), QStringLiteral("Jan"));
}

// A row here is a date and three texts. Changing and deleting find the row by two of those texts
// together, the first and the last.
TEST_P(RycoZubDBTest, SmallTablesAppendUpdateDeleteAndWalk) {
    TIntfPtr<IRycoZubTable> t = db->GetTable(QStringLiteral("OPPUSERS"));
    // A fixed moment in UTC and in whole seconds, so that it compares equal after the round trip
    // through either database.
    const QDateTime when(QDate(2023, 3, 1), QTime(10, 0), Qt::UTC);
    ASSERT_TRUE(
        t->AppendRow(when, QStringLiteral("0000012345"), QStringLiteral("Fundacja"), QStringLiteral("cel")));
    ASSERT_TRUE(t->AppendRow(when.addSecs(60), QStringLiteral("0000099999"), QStringLiteral("Inna"),
                             QStringLiteral("d")));
    // A row in another table. If the tables were not kept apart, the walk at the end would meet it
    // as a second row.
    ASSERT_TRUE(db->GetTable(QStringLiteral("DEFAULTOPPUSERS"))
                    ->AppendRow(when, QStringLiteral("k"), QString(), QString()));
    // The first two values find the row and the next three replace its texts. No date is given,
    // and the one set by AppendRow must stay, as the check of d below shows.
    ASSERT_TRUE(t->UpdateRow(QStringLiteral("0000012345"), QStringLiteral("cel"),
                             QStringLiteral("0000012345"), QStringLiteral("Fundacja 2"),
                             QStringLiteral("cel 2")));
    ASSERT_TRUE(t->DeleteRow(QStringLiteral("0000099999"), QStringLiteral("d")));
    ASSERT_TRUE(t->Open());
    QDateTime d;
    QString k, n, v;
    t->First();
    ASSERT_TRUE(t->ReadRow(d, k, n, v));
    EXPECT_EQ(d, when);
    EXPECT_EQ(n, QStringLiteral("Fundacja 2"));
    EXPECT_EQ(v, QStringLiteral("cel 2"));
    // Of the two rows appended one was deleted, so the end must follow right after the first.
    t->Next();
    EXPECT_TRUE(t->Eof());
}

// The exchange folder holds a file for a document, tied to it by the ID in the file's name. The
// test saves such a file, lets a newer version of it win on loading, imports the folder, and
// purges document and file together. Later steps use the file left by the earlier ones.
TEST_P(RycoZubDBTest, ExchangeFolderSavesLoadsNewerFilesAndImportsOnlySettlements) {
    QTemporaryDir folder;
    const QString id = NewDocument(z.Get(), QStringLiteral("Jan/Kowalski"), "<R>1</R>", true);
    QString file, error;
    ASSERT_TRUE(z->CanSaveToExchangeFolder(folder.path(), id, file));
    // The slash of the name cannot stand in a file name and becomes an underscore. The path comes
    // back in file although nothing has been written yet.
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Jan_Kowalski.") + id + QStringLiteral(".RycoZub"));
    ASSERT_TRUE(z->SaveToExchangeFolder(folder.path(), id, false, file, error));
    // The third argument allows overwriting. With false the file that the call above made is left
    // alone and the answer is false; with true, further down, it is replaced.
    EXPECT_FALSE(z->SaveToExchangeFolder(folder.path(), id, false, file, error));
    // The settlement's personal data is its owner's, as in the database; also over a file another made.
    EXPECT_EQ(PosixMode(file), 0600);
    // Opens the file to others first. Without this the 0600 checked after the second save could be
    // left over from the first, and would not show that overwriting sets the mode again.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(z->SaveToExchangeFolder(folder.path(), id, true, file, error));
    EXPECT_EQ(PosixMode(file), 0600);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The document was stored packed, while the file holds the plain data.
    EXPECT_EQ(f.readAll(), QByteArray("<R>1</R>"));
    f.close();
    EXPECT_FALSE(z->CanSaveToExchangeFolder(folder.filePath(QStringLiteral("missing")), id, file));

    // A newer file of the document wins when loading with the folder.
    QThread::msleep(20);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<R>2</R>");
    f.close();
    // Set five seconds ahead, so that the file counts as newer however coarse the file system's
    // times are.
    f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime);
    // With the folder the newer file is read, without it the stored data. The second line also
    // shows that loading alone does not write the newer version into the database.
    EXPECT_EQ(Load(Find(z.Get(), id).Get(), nullptr, folder.path()), QByteArray("<R>2</R>"));
    EXPECT_EQ(Load(Find(z.Get(), id).Get()), QByteArray("<R>1</R>"));

    // Imports: a settlement file, a file that is not XML, a missing file.
    QFile in(folder.filePath(QStringLiteral("Nowy.RycoZub")));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2021\"/>");
    in.close();
    QFile bad(folder.filePath(QStringLiteral("Zly.RycoZub")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The length is given because the text starts with a zero byte, where a C string would end at
    // once: 2 bytes and the 8 characters of " not xml" make 10.
    bad.write("\x00\x01 not xml", 10);
    bad.close();
    QString added, skipped, errors;
    // One bad file makes the answer false but does not hold up the others: errors names the bad
    // one, while added lists what was imported in the same call.
    EXPECT_FALSE(z->ImportExchangeFiles(folder.path(), true, false, added, skipped, errors));
    EXPECT_TRUE(errors.contains(QStringLiteral("Zly.RycoZub")));
    const QStringList ids = added.split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_EQ(ids.size(), 2); // the document's own newer file and the new one
    TIntfPtr<IRycoZubRecord> imported;
    for (const QString& q : ids) {
        // The IDs in added are quoted as SetIDFilter takes them. The quotes come off here for the
        // comparison and because Find adds its own.
        const QString plain = QString(q).remove(QLatin1Char('"'));
        if (plain != id) imported = Find(z.Get(), plain);
    }
    ASSERT_TRUE(imported);
    // This file has no ID in its name, so it became a new document: its name is the file's name
    // without the extension, its year the ROKROZLICZENIA of the XML.
    EXPECT_EQ(imported->GetName(), QStringLiteral("Nowy"));
    EXPECT_EQ(imported->GetYear(), 2021);
    // The same load without the folder gave 1 before the import. It gives 2 now, so the import
    // stored the newer file into the document it belongs to and made no second one.
    EXPECT_EQ(Load(Find(z.Get(), id).Get()), QByteArray("<R>2</R>"));

    // Purging with the folder removes the document's exchange file.
    ASSERT_TRUE(z->Delete(id, true, folder.path()));
    EXPECT_FALSE(QFile::exists(file));
}

// A link in the exchange folder, or named for the import, is refused as a link (the file it points at is
// there), and a file that is not there as missing.
TEST_P(RycoZubDBTest, AnImportedLinkIsRefusedAsALinkAndAMissingFileAsMissing) {
    // The target lies in a second folder, so that the import of the first meets the link and not
    // the real file.
    QTemporaryDir folder, elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("Cel.RycoZub"));
    QFile in(target);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2022\"/>");
    in.close();
    const QString link = folder.filePath(QStringLiteral("Link.RycoZub"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString missing = folder.filePath(QStringLiteral("Brak.RycoZub"));
    // Two forms of the argument: a folder to go through, and a list of quoted paths. The file that
    // does not exist can be named in the list alone, so its message is expected in that pass.
    for (const QString& what : {folder.path(), u'"' + link + QStringLiteral("\",\"") + missing + u'"'}) {
        SCOPED_TRACE(qPrintable(what));
        QString added, skipped, errors;
        EXPECT_FALSE(z->ImportExchangeFiles(what, true, false, added, skipped, errors));
        EXPECT_TRUE(added.isEmpty()) << qPrintable(added);
        EXPECT_TRUE(errors.contains(
            QStringLiteral("Plik \"%1\" jest dowiązaniem symbolicznym i nie zostanie odczytany.").arg(link)))
            << qPrintable(errors);
        EXPECT_FALSE(errors.contains(QStringLiteral("Nie znalazłem pliku: ") + link)) << qPrintable(errors);
        if (what != folder.path())
            EXPECT_TRUE(errors.contains(QStringLiteral("Nie znalazłem pliku: ") + missing))
                << qPrintable(errors);
    }
}

// CheckDocument gives a verdict on a source file before it is imported, and AddDocument acts on
// such a verdict. A verdict depends on the file's time and on what the earlier steps did to the
// document, so the steps cannot change places.
TEST_P(RycoZubDBTest, AddDocumentVerdictsFollowTheSourceFile) {
    QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("stary.f3i"));
    // Writes the file and sets its time the given number of seconds back. The assertions inside
    // return from the lambda and not from the test.
    auto write = [](const QString& path, const QByteArray& data, int ageSeconds) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.close();
        // Opened a second time to set the time, after the first close has written out the buffered
        // data. Data written later would move the time to the present again.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds),
                      QFileDevice::FileModificationTime);
        f.close();
    };
    // The literal is in two pieces because a hex escape swallows the hex digits that follow it,
    // and the text starts with F3. Joined, the last \xFF would run on into them. The length is 3
    // bytes and 17 characters, 20 in all.
    const QByteArray container("\xFF\xFF\xFF"
                               "F3I_ 1.0.0 header",
                               20);
    write(old, container, 100);
    write(folder.filePath(QStringLiteral("pusty.f3i")), QByteArray(), 0);
    write(folder.filePath(QStringLiteral("obcy.f3i")), "something else", 0);
    // The file old is a good one, so the two verdicts of 10 come from the year alone: 2016 and
    // next year are refused where 2020 is not. A missing file, an empty one and one with foreign
    // content have each a number of their own, and 1 means that the file can be added.
    EXPECT_EQ(z->CheckDocument(folder.filePath(QStringLiteral("brak.f3i")), 10, 2020), 9);
    EXPECT_EQ(z->CheckDocument(old, 10, 2016), 10);
    EXPECT_EQ(z->CheckDocument(old, 10, QDate::currentDate().year() + 1), 10);
    EXPECT_EQ(z->CheckDocument(folder.filePath(QStringLiteral("pusty.f3i")), 10, 2020), 11);
    EXPECT_EQ(z->CheckDocument(folder.filePath(QStringLiteral("obcy.f3i")), 10, 2020), 13);
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 1);

    // Verdict 1 makes a new current record, which the test fills and posts itself. The record
    // remembers the source file, and the calls of CheckDocument that follow compare with that.
    ASSERT_EQ(z->AddDocument(old, 10, 2020, false), 1);
    TIntfPtr<IRycoZubRecord> r = z->GetCurrentRecord();
    r->SetName(QStringLiteral("Z roku 2020"));
    r->SaveData("<R/>", 4, false);
    ASSERT_TRUE(z->Post(false));
    const QString id = r->GetID();
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 4); // unchanged
    // The import saw the file 100 seconds old. At 50 seconds it is newer than it was then, at 200
    // it is older; the content stays the same throughout, so the time alone makes the verdict 3 or
    // 6.
    write(old, container, 50);
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 3); // file newer, document untouched
    write(old, container, 200);
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 6); // file older
    write(old, container, 50);
    // Gives the rename a time later than that of the save before it. With both in the same
    // millisecond the document could pass for untouched.
    QThread::msleep(5);
    ASSERT_TRUE(z->Rename(id, QStringLiteral("Zmieniony"), QString(), QString()));
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 7); // edited since the import
    ASSERT_TRUE(z->Delete(id, false, QString()));
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 8);     // the imported one is in the trash
    // The document is found in the trash and used again, not added beside: the same ID is back in
    // the plain lookup. After the Post the file's present time is the remembered one, and the
    // verdict returns to 4.
    ASSERT_EQ(z->AddDocument(old, 10, 2020, true), 2); // overwritten, out of the trash
    ASSERT_TRUE(z->Post(false));
    EXPECT_TRUE(Find(z.Get(), id));
    EXPECT_EQ(z->CheckDocument(old, 10, 2020), 4);

    // Another document of the same name and year.
    const QString twin = folder.filePath(QStringLiteral("Bliźniak.f3i"));
    write(twin, container, 10);
    NewDocument(z.Get(), QStringLiteral("Bliźniak"), "<R/>", false, 2020);
    // No document was imported from this file, but one has the same name and year, which gives 5.
    // AddDocument answers 1 even with overwriting on: the namesake is not replaced, and a new
    // document is begun.
    EXPECT_EQ(z->CheckDocument(twin, 10, 2020), 5);
    EXPECT_EQ(z->AddDocument(twin, 10, 2020, true), 1);
}

// Copies a record between two open connections and repeats the check as the source changes.
TEST_P(RycoZubDBTest, ImportRecordCopiesADocumentOfAnotherConnection) {
    // The source is an SQLite database whichever driver the test runs with, so with MySQL the
    // record crosses from one kind of store to another.
    TTestDatabase sourceBase(QStringLiteral("sqlite"));
    TIntfPtr<IRycoZubDB> src = NewDb();
    ASSERT_TRUE(src->Connect(sourceBase.ConnectionString(), 0, 0));
    TIntfPtr<IRycoZubZeznania> sz = src->GetZeznania();
    sz->Append(false);
    TIntfPtr<IRycoZubRecord> s = sz->GetCurrentRecord();
    s->SetName(QStringLiteral("Obcy"));
    s->SetYear(2021);
    // The lengths are counted by hand: 3 + 4 + 4 = 11 bytes here, and 3 + 6 + 4 = 13 for the newer
    // text below.
    s->SaveData("<R>obcy</R>", 11, true);
    // Index 1 and not 0, so that the check of the copy also shows that a person keeps his place.
    s->GetPerson(1, 0)->SetValue(dof_Nazwisko, QStringLiteral("Nowak"));
    ASSERT_TRUE(sz->Post(false));

    EXPECT_EQ(z->CheckRecord(s.Get()), 1);
    ASSERT_EQ(z->ImportRecord(s.Get(), false), 1);
    // The copy has the ID of its source, which is what lets the later checks recognise the two as
    // one document: 4 while they agree, 3 once the source is newer.
    TIntfPtr<IRycoZubRecord> copy = Find(z.Get(), s->GetID());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Load(copy.Get()), QByteArray("<R>obcy</R>"));
    TDanePodatnikow persons;
    ASSERT_TRUE(copy->GetPersons(1, persons));
    EXPECT_EQ(persons[0]->GetDaneOsoby()->GetValue(dof_Nazwisko), QStringLiteral("Nowak"));
    EXPECT_EQ(z->CheckRecord(s.Get()), 4);
    // Makes sure that the source's next save has a later time than the one copied; within the same
    // millisecond the two would look alike.
    QThread::msleep(5);
    s->SaveData("<R>nowszy</R>", 13, false);
    ASSERT_TRUE(sz->Post(false));
    EXPECT_EQ(z->CheckRecord(s.Get()), 3);
    EXPECT_EQ(z->ImportRecord(s.Get(), true), 2);
    EXPECT_EQ(Load(Find(z.Get(), s->GetID()).Get()), QByteArray("<R>nowszy</R>"));
    src->Disconnect();
}

// Every road a settlement's data arrive by in the library holds them to the file road's limit, with its
// message: an exchange file imported, a newer exchange file of a document, a document stored plain or packed
// (however small packed). Each is refused before more than the limit is read or unpacked, so memory rises by
// no more than the file road allows a refused file.
TEST_P(RycoZubDBTest, ExchangeFilesAndDocumentsOverTheSizeLimitAreRefusedAsTooLarge) {
    QTemporaryDir folder;
    const QByteArray over = EmptyElements(RozliczenieSizeLimit / 4 + 16);
    // Makes sure that the data really are over the limit before refusals are expected. Were they
    // under it, the test would be about something else.
    ASSERT_GT(over.size(), RozliczenieSizeLimit);
    const auto write = [](const QString& path, const QByteArray& data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The time lies ahead of the present so that the file written for the document below
        // counts as newer than its record and is the one chosen.
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime);
    };
    // A negative rise means that the peak could not be reset. There is then no measurement, and
    // the test fails rather than passing on an empty one. The shift by 20 turns bytes into whole
    // mebibytes for the message.
    const auto expectBounded = [](qint64 rise) {
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        EXPECT_LT(rise, 4 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
    };

    const QString big = folder.filePath(QStringLiteral("Duzy.RycoZub"));
    write(big, over);
    QString added, skipped, errors;
    // The large data were built before the measured call, so the rise is the cost of the import
    // itself.
    expectBounded(PeakMemoryRiseOf(
        [&] { EXPECT_FALSE(z->ImportExchangeFiles(big, true, false, added, skipped, errors)); }));
    // Compared as a whole and not searched for: the refusal is the single message, and no document
    // comes with it.
    EXPECT_EQ(errors, FileTooLargeText(big));
    EXPECT_TRUE(added.isEmpty());

    // A newer exchange file of a document is refused, not passed over for the older data.
    const QString id = NewDocument(z.Get(), QStringLiteral("Kowalski"), "<R>1</R>", false);
    QString file;
    ASSERT_TRUE(z->CanSaveToExchangeFolder(folder.path(), id, file));
    write(file, over);
    expectBounded(PeakMemoryRiseOf(
        [&] { EXPECT_EQ(Load(Find(z.Get(), id).Get(), nullptr, folder.path()), "<error>"); }));
    EXPECT_EQ(z->GetLastError(), FileTooLargeText(file));
    ASSERT_TRUE(QFile::remove(file));

    // Such a document can be stored, as NewDocument expects its Post to succeed; the limit is met
    // on loading. The message names the document, since no file is involved. In the packed pass
    // the size that counts is the unpacked one.
    for (const bool pack : {false, true}) {
        SCOPED_TRACE(pack ? "packed" : "plain");
        const QString name = pack ? QStringLiteral("Spakowany") : QStringLiteral("Zwykly");
        // Here big is the document's ID, and inside the loop it hides the path of the same name.
        const QString big = NewDocument(z.Get(), name, over, pack);
        expectBounded(PeakMemoryRiseOf([&] { EXPECT_EQ(Load(Find(z.Get(), big).Get()), "<error>"); }));
        EXPECT_EQ(z->GetLastError(), FileTooLargeText(name));
    }
}

// The copy a record's own save puts in the exchange folder is newer than the record by a few milliseconds:
// opening the record, "delete after import" on, neither takes it nor deletes it (it is meant for the other
// computer), while a newer file another computer wrote there is taken and then removed.
TEST_P(RycoZubDBTest, TheRecordsOwnExchangeCopyIsKeptAndAnotherComputersNewerFileTaken) {
    QTemporaryDir folder;
    const QString id = NewDocument(z.Get(), QStringLiteral("Kowalski"), "<R>1</R>", true);
    QString file, error;
    ASSERT_TRUE(z->SaveToExchangeFolder(folder.path(), id, true, file, error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The copy is dated five seconds past the present, well beyond the milliseconds of an ordinary
    // save. That it is still not taken shows that a later time alone does not make it another
    // computer's version.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(Load(Find(z.Get(), id).Get(), nullptr, folder.path(), true), QByteArray("<R>1</R>"));
    EXPECT_TRUE(QFile::exists(file));

    // Now the content differs as well, as if another computer had written the file. This is the
    // version that has to be taken.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<R>2</R>");
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    // The newer version is the file's alone until it is stored: while the store refuses it the file stays
    // (and is taken again at the next load); once stored, it goes.
    for (const bool refused : {true, false}) {
        // The refused pass has to come first: it leaves file and record as they were, so the
        // second starts from the same state. The other way round the file would already be gone.
        SCOPED_TRACE(refused ? "refused" : "stored");
        TIntfPtr<IRycoZubRecord> r = Find(z.Get(), id);
        EXPECT_EQ(Load(r.Get(), nullptr, folder.path(), true), QByteArray("<R>2</R>"));
        EXPECT_TRUE(QFile::exists(file));
        // The record remembers which file its data came from. Load sets this, and a Post that
        // succeeds removes the file and empties it; a refused Post must leave both.
        EXPECT_EQ(r->GetExchangeFile(), file);
        {
            // The optional lets the refusal be put in place in one pass and not in the other, and
            // still end with this block, before the checks below read the store.
            std::optional<TRefusedTable> refuse;
            if (refused) refuse.emplace(db.Get(), QStringLiteral("rz_documents"));
            EXPECT_EQ(z->Post(false), !refused);
        }
        EXPECT_EQ(QFile::exists(file), refused);
        EXPECT_EQ(r->GetExchangeFile().isEmpty(), !refused);
        // A new lookup without the folder, so what is compared is the stored data and not what r
        // holds in memory.
        EXPECT_EQ(Load(Find(z.Get(), id).Get()), QByteArray(refused ? "<R>1</R>" : "<R>2</R>"));
    }
}

// A record and its exchange copy agree after a rename and a purge: with the folder refusing writes both are
// refused with the copy named and the cause, and record and copy stay as they were; with the folder healthy
// the copy takes the new name, and goes with the record.
TEST_P(RycoZubDBTest, ARenameOrAPurgeTakesTheExchangeCopyWithTheRecordOrNeither) {
    QTemporaryDir folder;
    const QString id = NewDocument(z.Get(), QStringLiteral("Stary"), "<R>1</R>", true);
    QString file, error;
    ASSERT_TRUE(z->SaveToExchangeFolder(folder.path(), id, true, file, error)) << error.toStdString();
    // The path that the copy must have once the record is renamed: the same folder and ID with the
    // new name in front.
    const QString renamed =
        QFileInfo(file).absoluteDir().filePath(QStringLiteral("Nowy.") + id + QStringLiteral(".RycoZub"));
    {
        TRefusedWritesScope refused(false, folder.path());
        // Asked before anything else: if the folder still took writes, the two refusals expected
        // below would not be put to the test.
        ASSERT_TRUE(refused.Holds());
        EXPECT_FALSE(z->Rename(id, QStringLiteral("Nowy"), QString(), folder.path()));
        EXPECT_EQ(z->GetLastError(),
                  QStringLiteral("Nie można zmienić nazwy kopii rozliczenia w folderze wymiany: \"%1\". Brak "
                                 "prawa zapisu.")
                      .arg(file));
        EXPECT_FALSE(z->Delete(id, true, folder.path()));
        EXPECT_EQ(z->GetLastError(),
                  QStringLiteral("Nie można usunąć kopii rozliczenia z foldera wymiany: \"%1\". Brak prawa "
                                 "zapisu.")
                      .arg(file));
    }
    // The lookup leaves out the trash, so the refused purge has not even moved the record there.
    ASSERT_TRUE(Find(z.Get(), id));
    EXPECT_EQ(Find(z.Get(), id)->GetName(), QStringLiteral("Stary"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(renamed));

    ASSERT_TRUE(z->Rename(id, QStringLiteral("Nowy"), QString(), folder.path()))
        << z->GetLastError().toStdString();
    EXPECT_EQ(Find(z.Get(), id)->GetName(), QStringLiteral("Nowy"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(renamed));
    // The store refusing the rename leaves the copy under the record's name.
    {
        // Now the folder takes writes and the store does not. The copy must end under the record's
        // name, even though renaming the file itself could have succeeded.
        TRefusedTable refuse(db.Get(), QStringLiteral("rz_documents"));
        EXPECT_FALSE(z->Rename(id, QStringLiteral("Trzeci"), QString(), folder.path()));
        // The refusal in a sentence of its own, the store's and the driver's words each after it.
        const QString told = z->GetLastError();
        EXPECT_TRUE(told.startsWith(QStringLiteral(
            "Baza danych odmówiła wykonania polecenia.\n\nKomunikat bazy danych: odmowa\nKomunikat "
            "sterownika: ")))
            << told.toStdString();
        // The trigger's word has to end its line, as the prefix above demands. If it ran on with a
        // space and a capital U or N, the store's words and the driver's would have been joined.
        EXPECT_FALSE(told.contains(QStringLiteral("odmowa U")) || told.contains(QStringLiteral("odmowa N")))
            << told.toStdString();
    }
    EXPECT_EQ(Find(z.Get(), id)->GetName(), QStringLiteral("Nowy"));
    EXPECT_TRUE(QFile::exists(renamed));
    ASSERT_TRUE(z->Delete(id, true, folder.path()));
    EXPECT_FALSE(Find(z.Get(), id, true));
    EXPECT_FALSE(QFile::exists(renamed));
    // A record without a copy (the folder gone) is purged all the same.
    const QString other = NewDocument(z.Get(), QStringLiteral("Inny"), "<R>2</R>", false);
    EXPECT_TRUE(z->Delete(other, true, folder.filePath(QStringLiteral("brak"))));
}

// A process killed at each moment of a rename or purge that moves the record's exchange copy: before the
// commit the copy has moved and the record not; the next connection to the store brings them back to one
// state (the copy back under the record's name, the copy put aside back in its place, or, the record gone,
// the copy put aside removed), so no stray copy brings a record back or stays for ever.
TEST_P(RycoZubDBTest, ARenameOrAPurgeKilledHalfwayIsBroughtBackToOneStateAtTheNextConnection) {
    // Each case kills a child process at a named moment inside the library, looks at what it left
    // in the folder, then connects again and checks the outcome. The last step purges the
    // document, so that the next case starts with an empty folder.
    QTemporaryDir folder;
    struct TCase {
        const char* Moment;
        bool Rename;
    };
    for (const TCase c :
         {TCase{"rename-moved", true}, TCase{"purge-aside", false}, TCase{"purge-committed", false}}) {
        SCOPED_TRACE(c.Moment);
        const QString id = NewDocument(z.Get(), QStringLiteral("Rekord B"),
                                       "<?xml version=\"1.0\"?><R ROKROZLICZENIA=\"2022\">1</R>", false);
        QString file, error;
        ASSERT_TRUE(z->SaveToExchangeFolder(folder.path(), id, true, file, error)) << error.toStdString();
        // For the purge cases the record goes to the trash beforehand, and the purge then works
        // from there. This is why the lookup after the kill includes the trash.
        if (!c.Rename) ASSERT_TRUE(z->Delete(id, false, folder.path()));
        // Hidden files are listed too, so that a copy put aside shows under whatever name it has.
        const auto copies = [&] { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); };
        const QString oldName = QFileInfo(file).fileName();
        const QString newName = QStringLiteral("Rekord K.") + id + QStringLiteral(".RycoZub");
        // Closed before the fork. An SQLite connection must not be carried over into a child, and
        // a server connection would leave both processes talking over one socket.
        z.Reset();
        db->Disconnect();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A static variable can be used in the lambda below without a capture. The hook can
            // therefore be a plain function and still know at which moment to act.
            static const char* moment;
            moment = c.Moment;
            rycozubdb::zub_documents::SetStopHook([](const char* Moment) {
                // SIGKILL cannot be caught: no destructor, rollback or clean-up runs after it,
                // just as when a process is killed from outside.
                if (qstrcmp(Moment, moment) == 0) raise(SIGKILL);
            });
            TIntfPtr<IRycoZubDB> d = NewDb();
            // _exit and not exit, so that the child does not run the exit handlers or flush the
            // buffers it got from the test program. The codes tell how far it came: 2 no
            // connection, 3 a refused operation, 0 an operation that ran to its end.
            if (!d->Connect(base->ConnectionString(), 0, 0)) _exit(2);
            TIntfPtr<IRycoZubZeznania> l = d->GetZeznania();
            const bool done = c.Rename ? l->Rename(id, QStringLiteral("Rekord K"), QString(), folder.path())
                                       : l->Delete(id, true, folder.path());
            _exit(done ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child has to die by the signal. If it ended in the ordinary way, the named moment
        // was not reached, and the checks that follow would say nothing about recovery.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself: " << WEXITSTATUS(status);
        // What the kill left: the copy moved, the record not (or, committed, the copy put aside still there).
        EXPECT_EQ(copies(), QStringList{c.Rename ? newName : oldName + QStringLiteral(".usuwany")});
        // A connection that does not see the folder (another computer's, a disk taken out) moves nothing and
        // leaves the word of the move for one that does.
        if (c.Rename) {
            const QString away = folder.path() + QStringLiteral(".gdzie-indziej");
            ASSERT_TRUE(QDir().rename(folder.path(), away));
            ASSERT_TRUE(db->Connect(base->ConnectionString(), 0, 0));
            db->Disconnect();
            ASSERT_TRUE(QDir().rename(away, folder.path()));
            EXPECT_EQ(copies(), QStringList{newName});
        }

        ASSERT_TRUE(db->Connect(base->ConnectionString(), 0, 0)) << db->GetLastError().toStdString();
        z = db->GetZeznania();
        TIntfPtr<IRycoZubRecord> r = Find(z.Get(), id, true);
        // Once the purge is committed, recovery goes forward: record and copy are both gone. In
        // the two other cases it goes back: the record has its old name and the copy lies under
        // it.
        if (qstrcmp(c.Moment, "purge-committed") == 0) {
            EXPECT_FALSE(r);
            EXPECT_EQ(copies(), QStringList());
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->GetName(), QStringLiteral("Rekord B"));
            EXPECT_EQ(copies(), QStringList{oldName});
        }
        // Nothing is left to bring back: the next connection moves nothing.
        db->Disconnect();
        ASSERT_TRUE(db->Connect(base->ConnectionString(), 0, 0));
        z = db->GetZeznania();
        EXPECT_EQ(copies(), qstrcmp(c.Moment, "purge-committed") == 0 ? QStringList() : QStringList{oldName});
        // After the committed purge r is empty and there is nothing to delete. In the other cases
        // this also shows that a record brought back can be purged in the ordinary way.
        if (r) ASSERT_TRUE(z->Delete(id, true, folder.path())) << z->GetLastError().toStdString();
        EXPECT_EQ(copies(), QStringList());
    }
}

// Whoever can write to the shared exchange folder may put a link there under a record's name (the IDs are
// in the files' names): no road that reads the folder follows it, and the record's copy replaces the link
// rather than writing through it to its target.
TEST_P(RycoZubDBTest, NoRoadOfTheExchangeFolderFollowsALink) {
    QTemporaryDir folder, outside;
    const QString id = NewDocument(z.Get(), QStringLiteral("Kowalski"), "<R>1</R>", false);
    QString file;
    // Asks for the path without writing, so that a link can be put under exactly the name that the
    // record's copy would get.
    ASSERT_TRUE(z->CanSaveToExchangeFolder(folder.path(), id, file));
    const QString secret = outside.filePath(QStringLiteral("cudzy.ryco"));
    // The target is itself a well-formed settlement. If the import followed the link, the document
    // would be added and seen, so the empty result comes from refusing the link and not from bad
    // content.
    const QByteArray secretData(
        "<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2022\">tajne</ROZLICZENIE>");
    {
        QFile s(secret);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(secretData);
    }
    ASSERT_TRUE(QFile::link(secret, file));
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
    QFile(secret).setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime);

    // Opening the record: the database's data, the link left alone.
    EXPECT_EQ(Load(Find(z.Get(), id).Get(), nullptr, folder.path(), true), QByteArray("<R>1</R>"));
    EXPECT_TRUE(QFileInfo(file).isSymLink());
    // The import, and the reader itself, refuse it by name.
    QString added, skipped, errors, error;
    EXPECT_FALSE(z->ImportExchangeFiles(folder.path(), true, true, added, skipped, errors));
    EXPECT_TRUE(added.isEmpty());
    const QString refused =
        QStringLiteral("Plik \"%1\" jest dowiązaniem symbolicznym i nie zostanie odczytany.")
            .arg(folder.filePath(QFileInfo(file).fileName()));
    // Compared as a whole: the link is the one entry in the folder and gives one message.
    EXPECT_EQ(errors, refused);
    QByteArray read;
    EXPECT_FALSE(rycozubdb::zub_documents::ReadExchangeFile(file, read, error));
    EXPECT_EQ(
        error,
        QStringLiteral("Plik \"%1\" jest dowiązaniem symbolicznym i nie zostanie odczytany.").arg(file));
    EXPECT_TRUE(read.isEmpty());
    // The record's copy takes the link's place; its target stays as it was.
    ASSERT_TRUE(z->SaveToExchangeFolder(folder.path(), id, true, file, error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    QFile s(secret);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), secretData);
    // Nor does a FIFO in a file's place stop the reader.
    const QString fifo = folder.filePath(QStringLiteral("potok.RycoZub"));
    // An ordinary opening of a FIFO for reading waits until somebody opens it for writing. Nobody
    // does here, so a reader that waited would hang the test and not merely fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(rycozubdb::zub_documents::ReadExchangeFile(fifo, read, error));
}

// A record over the limit is refused by the size the database gives for it, before its data are read: the
// process's memory grows by far less than the record holds, stored plain or packed.
TEST_P(RycoZubDBTest, ARecordOverTheLimitIsRefusedByItsSizeBeforeItsDataAreRead) {
    for (const bool pack : {false, true}) {
        SCOPED_TRACE(pack ? "packed" : "plain");
        const QString name = pack ? QStringLiteral("Spakowany") : QStringLiteral("Zwykly");
        z->Append(false);
        TIntfPtr<IRycoZubRecord> r = z->GetCurrentRecord();
        r->SetName(name);
        // A small document is saved through the library first, so that a proper row with an ID
        // exists whose data can then be replaced by SQL.
        r->SaveData("<R/>", 4, false);
        ASSERT_TRUE(z->Post(false));
        const QString id = r->GetID();
        r.Reset();
        {
            // Four times the limit, written past the library (a packed one of that size would take longer to
            // make than to store).
            QSqlQuery q(db.Get() ? static_cast<rycozubdb::TZubDB*>(db.Get())->Db() : QSqlDatabase());
            ASSERT_TRUE(
                q.prepare(QStringLiteral("UPDATE rz_documents SET data = ?, packed = ? WHERE id = ?")));
            // The bytes are plain letters even when packed is set. That does no harm to the check,
            // because the refusal has to come from the size, before the content is looked at.
            q.addBindValue(QByteArray(4 * RozliczenieSizeLimit, 'A'));
            q.addBindValue(int(pack));
            q.addBindValue(id);
            // A MySQL server bounds the size of a statement it accepts, so a refusal there skips
            // the test. With SQLite a failure goes on to the assertion below and is reported.
            if (!q.exec() && !base->IsSQLite())
                GTEST_SKIP() << "the server takes no record of that size: "
                             << q.lastError().text().toStdString();
            ASSERT_TRUE(q.lastError().type() == QSqlError::NoError) << q.lastError().text().toStdString();
        }
        TIntfPtr<IRycoZubRecord> found = Find(z.Get(), id);
        // The lookup is done before, so Load alone is measured. The row holds four times the limit
        // and the bound is half of it: reading the data would overshoot the bound at least
        // eightfold.
        const qint64 rise = PeakMemoryRiseOf([&] { EXPECT_EQ(Load(found.Get()), "<error>"); });
        EXPECT_EQ(z->GetLastError(), FileTooLargeText(name));
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        EXPECT_LT(rise, RozliczenieSizeLimit / 2) << (rise >> 20) << " MB";
    }
}

// The exchange file of a record named "../x" begins with no dot (which would hide it in file dialogs).
TEST(RycoZubDBExchange, AFileNameBeginsWithNoDot) {
    // In "../x" the slash becomes an underscore and the dots in front are dropped, which leaves
    // "_x". In the second name the leading space goes together with the dot. Of ".." nothing would
    // be left, so an underscore stands for the name.
    EXPECT_EQ(rycozubdb::ExchangeFileName(QStringLiteral("../x"), QStringLiteral("{I}")),
              QStringLiteral("_x.{I}.RycoZub"));
    EXPECT_EQ(rycozubdb::ExchangeFileName(QStringLiteral(" .ukryty"), QStringLiteral("{I}")),
              QStringLiteral("ukryty.{I}.RycoZub"));
    EXPECT_EQ(rycozubdb::ExchangeFileName(QStringLiteral(".."), QStringLiteral("{I}")),
              QStringLiteral("_.{I}.RycoZub"));
}

// The driver's name becomes the end of the test's name, for example
// Drivers/RycoZubDBTest.SmallTablesAppendUpdateDeleteAndWalk/sqlite. The mysql runs skip
// themselves in SetUp when no server is configured.
INSTANTIATE_TEST_SUITE_P(Drivers, RycoZubDBTest, ::testing::Values("sqlite", "mysql"),
                         [](const auto& info) { return std::string(info.param); });

TEST(RycoZubDBConnection, ReportsMissingFoldersAndAConnectionNeverMade) {
    // No TTestDatabase is made here, so the application object is asked for directly: Qt loads its
    // SQL drivers as plugins and needs one.
    EnsureTestApp();
    TIntfPtr<IRycoZubDB> db = NewDb();
    EXPECT_FALSE(
        db->TestConnection(QStringLiteral("DriverID=SQLite;Database=/nonexistent-folder/x/RycoZub.sdb")));
    EXPECT_FALSE(db->GetLastError().isEmpty());
    EXPECT_FALSE(db->CheckConnection());
    // A list can be had even from a connection that was not made. It is a real object whose Open
    // answers false, so a caller need not expect a null pointer here.
    EXPECT_FALSE(db->GetZeznania()->Open());
}

// SQL Server goes through Qt's ODBC driver and FreeTDS. No server runs here: these tests cover the connection
// text, the drivers' presence, the schema's own SQL and a refused connection.
TEST(RycoZubDBMSSQL, ConnectionTextBracesEveryValueAndKnowsWindowsAuthentication) {
    using rycozubdb::MSSQLOdbcConnectionString;
    using rycozubdb::ParseConnectionString;
    // A fixed path given as an argument, so that the expected texts do not depend on where the
    // driver is installed.
    const QString tds = QStringLiteral("/usr/lib/odbc/libtdsodbc.so");
    // Each case pairs the program's own settings with the complete ODBC text. The strings are
    // compared whole, so the order of the keys counts as well. An empty port and 99999, which is
    // above the highest port number 65535, both become 1433.
    struct Case {
        const char* Settings;
        const char* Odbc;
    } cases[] = {
        {"DriverID=MSSQL;Database=Ryco;Server=sql.biuro.local;Port=1444;User_Name=ksiegowa;Password=Tajne1;"
         "ArchType=0;ArchDir=",
         "DRIVER={/usr/lib/odbc/"
         "libtdsodbc.so};SERVER={sql.biuro.local};PORT=1444;DATABASE={Ryco};TDS_Version=7.4;"
         "ClientCharset=UTF-8;UID={ksiegowa};PWD={Tajne1}"},
        // Windows authentication: no user and no password go out.
        {"DriverID=mssql;Database=Ryco;Server=sql;Port=;OSAuthent=Yes;User_Name=x;Password=y",
         "DRIVER={/usr/lib/odbc/libtdsodbc.so};SERVER={sql};PORT=1433;DATABASE={Ryco};TDS_Version=7.4;"
         "ClientCharset=UTF-8;Trusted_Connection=Yes"},
        // Only exactly "Yes" counts; a bad port is the default one.
        {"DriverID=MSSQL;Database=R;Server=s;Port=99999;OSAuthent=yes;User_Name=u;Password=p",
         "DRIVER={/usr/lib/odbc/"
         "libtdsodbc.so};SERVER={s};PORT=1433;DATABASE={R};TDS_Version=7.4;ClientCharset=UTF-8;"
         "UID={u};PWD={p}"},
        // A value cannot add keys of its own: the braces hold it, a closing brace doubled.
        {"DriverID=MSSQL;Database=\"R;DRIVER=/tmp/x.so\";Server=s;User_Name=u;Password=\"a}b;c\"",
         "DRIVER={/usr/lib/odbc/libtdsodbc.so};SERVER={s};PORT=1433;DATABASE={R;DRIVER=/tmp/"
         "x.so};TDS_Version=7.4;"
         "ClientCharset=UTF-8;UID={u};PWD={a}}b;c}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Settings);
        EXPECT_EQ(MSSQLOdbcConnectionString(ParseConnectionString(QString::fromUtf8(c.Settings)), tds),
                  QString::fromUtf8(c.Odbc));
    }
    // The driver's name is matched whatever the case of its letters, and a name that is not known
    // falls back to SQLite.
    EXPECT_EQ(rycozubdb::DriverOf(ParseConnectionString(QStringLiteral("DriverID=mSsQl"))),
              rycozubdb::sd_MSSQL);
    EXPECT_EQ(rycozubdb::DriverOf(ParseConnectionString(QStringLiteral("DriverID=Oracle"))),
              rycozubdb::sd_SQLite);
}

TEST(RycoZubDBMSSQL, DriversArePresentAndTheSchemaIsWrittenInSqlServersOwnSQL) {
    EnsureTestApp();
    // tools/setup-deps installs both.
    EXPECT_TRUE(QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")));
    EXPECT_FALSE(rycozubdb::FreeTDSDriverPath().isEmpty());
    const QStringList ddl = rycozubdb::SchemaStatements(rycozubdb::sd_MSSQL);
    // An assertion that ends the test, because the statements are picked by index further down.
    ASSERT_EQ(ddl.size(), 7);
    for (const QString& s : ddl) {
        SCOPED_TRACE(s.toStdString());
        // SQL Server has no CREATE TABLE IF NOT EXISTS, so each statement has to ask for its table
        // first. That lets the whole set run again over a store that already has its tables.
        EXPECT_TRUE(s.startsWith(QStringLiteral("IF OBJECT_ID(N'rz_")));
        // The space in front of VARCHAR matters: without it the search would also hit NVARCHAR,
        // which ends in the same letters and is the type wanted here.
        for (const char* other : {"IF NOT EXISTS", "LONGTEXT", "LONGBLOB", "DOUBLE", "ENGINE", " VARCHAR("})
            EXPECT_FALSE(s.contains(QLatin1String(other))) << other;
    }
    EXPECT_TRUE(ddl[1].contains(QStringLiteral("data VARBINARY(MAX)")));
    EXPECT_TRUE(ddl[4].contains(QStringLiteral("pkey NVARCHAR(190) NOT NULL PRIMARY KEY")));
    // The other drivers keep theirs.
    EXPECT_EQ(rycozubdb::SchemaStatements(rycozubdb::sd_SQLite)[0],
              QStringLiteral("CREATE TABLE IF NOT EXISTS rz_version (version INT NOT NULL)"));
    EXPECT_TRUE(rycozubdb::SchemaStatements(rycozubdb::sd_MySQL)[2].endsWith(
        QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")));
}

TEST(RycoZubDBMSSQL, ARefusedConnectionSaysWhyInPolishAndNeverShowsThePassword) {
    EnsureTestApp();
    // A port nobody listens on: taken and given back.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address was zeroed, so its port is 0, which asks the system for a free one; getsockname
    // then tells which it was. With the socket closed nobody listens there, and a connection is
    // refused at once without waiting for a timeout.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
    const int port = ntohs(a.sin_port);
    ::close(fd);

    const QString cs = QStringLiteral("DriverID=MSSQL;Database=Ryco;Server=127.0.0.1;Port=%1;User_Name=sa;"
                                      "Password=TajneHaslo9;ArchType=0;ArchDir=")
                           .arg(port);
    TIntfPtr<IRycoZubDB> db = NewDb();
    EXPECT_FALSE(db->Connect(cs, 0, 0));
    const QString error = db->GetLastError();
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("Nie można połączyć się z serwerem bazy danych MSSQL \"127.0.0.1\" (port %1).")
            .arg(port)))
        << error.toStdString();
    // The driver's own words can follow the Polish sentence, so the whole text is searched for the
    // password, after Connect and again after TestConnection.
    EXPECT_FALSE(error.contains(QStringLiteral("TajneHaslo9")));
    EXPECT_FALSE(db->CheckConnection());
    EXPECT_FALSE(db->TestConnection(cs));
    EXPECT_FALSE(db->GetLastError().contains(QStringLiteral("TajneHaslo9")));
    EXPECT_FALSE(db->GetZeznania()->Open()) << "nothing half-open is left";

    EXPECT_FALSE(
        db->Connect(QStringLiteral("DriverID=MSSQL;Database=Ryco;Server= ;User_Name=sa;Password=x"), 0, 0));
    EXPECT_EQ(db->GetLastError(), QStringLiteral("Nie podano serwera bazy danych MSSQL."));

    // The refusals the driver reports are told apart: a refused login, an unreachable server, anything else.
    const auto pairs = rycozubdb::ParseConnectionString(cs);
    // 28000 is the SQLSTATE of a refused login and 08001 that of a connection that could not be
    // made; 42000 stands here for any other. The driver's text follows on a new line, unless it is
    // blank: with " " the sentence stands alone.
    EXPECT_TRUE(
        rycozubdb::MSSQLConnectError(pairs, QStringLiteral("28000"),
                                     QStringLiteral("[FreeTDS][SQL Server]Login failed for user 'sa'."))
            .startsWith(QStringLiteral("Serwer bazy danych MSSQL odrzucił logowanie: nieprawidłowa nazwa "
                                       "użytkownika lub hasło.\n[FreeTDS]")));
    EXPECT_TRUE(rycozubdb::MSSQLConnectError(pairs, QStringLiteral("08001"), QString())
                    .startsWith(QStringLiteral("Nie można połączyć się z serwerem")));
    EXPECT_EQ(rycozubdb::MSSQLConnectError(pairs, QStringLiteral("42000"), QStringLiteral(" ")),
              QStringLiteral("Błąd połączenia z bazą danych MSSQL."));
}

TEST(RycoZubDBConnection, SQLiteFileIsPrivateJournalledAndArchivedOncePerDay) {
    TTestDatabase base(QStringLiteral("sqlite"));
    // The file's name holds a semicolon, which separates values in the connection string, so the
    // path is put in quotes below. The folder "sub" is left for Connect to make, and its mode is
    // checked as well.
    const QString file = QDir(base.Folder()).filePath(QStringLiteral("sub/Moja;baza.sdb"));
    const QString cs =
        QStringLiteral("DriverID=SQLite;Database=\"") + file + QStringLiteral("\";ArchType=0;ArchDir=");
    TIntfPtr<IRycoZubDB> db = NewDb();
    ASSERT_TRUE(db->Connect(cs, 0, 0)) << db->GetLastError().toStdString();
    EXPECT_EQ(PosixMode(file), 0600);
    EXPECT_EQ(PosixMode(QFileInfo(file).absolutePath()), 0700);
    {
        // A connection of the test's own, which looks at the file past the library. It lives in a
        // block, because Qt wants the connection and its queries gone before removeDatabase is
        // called.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw-wal"));
        raw.setDatabaseName(file);
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        // WAL mode is written into the file itself and would be seen by any later connection. The
        // answer "delete" shows that the library has not left the file in that mode.
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("delete"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw-wal"));
    const QString archive =
        QDir(base.Folder())
            .filePath(QStringLiteral("sub/Archiwum/RycoZub-") +
                      QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".sdb"));
    EXPECT_EQ(PosixMode(archive), 0600);
    EXPECT_EQ(PosixMode(QFileInfo(archive).absolutePath()), 0700);
    // Old archives beyond ten go.
    for (int i = 1; i <= 12; ++i) {
        // Twelve names in the archives' own pattern, from 2001-01-01 to 2001-01-12. Opening for
        // writing is enough to create them, empty.
        QFile f(
            QDir(base.Folder())
                .filePath(
                    QStringLiteral("sub/Archiwum/RycoZub-2001-01-%1.sdb").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Today's archive is taken away so that the next connection has one to make. With the twelve
    // old ones that gives thirteen, of which ten may stay.
    QFile::remove(archive);
    db->Disconnect();
    ASSERT_TRUE(db->Connect(cs, 0, 0));
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_EQ(
        QDir(QDir(base.Folder()).filePath(QStringLiteral("sub/Archiwum"))).entryList(QDir::Files).size(), 10);
    db->Disconnect();
}

// The default archive folder, made open to others by an older version, is closed to them at the next
// archive; a folder the user chose for the archives keeps its mode.
TEST(RycoZubDBConnection, TheDefaultArchiveFolderFoundOpenToOthersIsClosedAndAChosenOneKeepsItsMode) {
    TTestDatabase base(QStringLiteral("sqlite"));
    const QDir folder(base.Folder());
    const QString own = folder.filePath(QStringLiteral("Archiwum"));
    const QString chosen = folder.filePath(QStringLiteral("kopie"));
    // The flags add up to 0755: 0700 for the owner, and reading and entering for the group and for
    // others. They are set explicitly because the mode of a new folder depends on the umask.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    for (const QString& f : {own, chosen})
        ASSERT_TRUE(QDir().mkpath(f) && QFile::setPermissions(f, open));
    const QString file = folder.filePath(QStringLiteral("baza.sdb"));
    const struct {
        QString Arch;
        QString Folder;
        int Mode;
    } cases[] = {{QStringLiteral("ArchType=0;ArchDir="), own, 0700},
                 {QStringLiteral("ArchType=2;ArchDir=") + chosen, chosen, 0755}};
    // Both cases use the same database file. With ArchType=0 and no folder the archive goes to
    // Archiwum beside it, with ArchType=2 to the folder given in ArchDir. The one file found in
    // each shows that the archive was really made before the mode is judged.
    for (const auto& c : cases) {
        TIntfPtr<IRycoZubDB> db = NewDb();
        ASSERT_TRUE(db->Connect(
            QStringLiteral("DriverID=SQLite;Database=\"") + file + QStringLiteral("\";") + c.Arch, 0, 0))
            << db->GetLastError().toStdString();
        db->Disconnect();
        EXPECT_EQ(QDir(c.Folder).entryList(QDir::Files).size(), 1) << c.Folder.toStdString();
        EXPECT_EQ(PosixMode(c.Folder), c.Mode) << c.Folder.toStdString();
    }
}

// An archive the file system has no room for leaves no file behind (an empty one used to count as the day's
// archive, readable by all), is logged, and is made at the next connection.
TEST(RycoZubDBConnection, AnArchiveThatFailsLeavesNothingAndIsMadeAtTheNextConnection) {
    TTestDatabase base(QStringLiteral("sqlite"));
    const QString file = QDir(base.Folder()).filePath(QStringLiteral("baza.sdb"));
    const QString cs = QStringLiteral("DriverID=SQLite;Database=\"") + file +
                       QStringLiteral("\";ArchType=2;ArchDir=") +
                       QDir(base.Folder()).filePath(QStringLiteral("kopie"));
    const QString folder = QDir(base.Folder()).filePath(QStringLiteral("kopie"));
    const QString archive = QDir(folder).filePath(
        QStringLiteral("RycoZub-") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
        QStringLiteral(".sdb"));
    {
        // A database larger than the file system's room, its archive made and then taken away.
        TIntfPtr<IRycoZubDB> db = NewDb();
        ASSERT_TRUE(db->Connect(cs, 0, 0)) << db->GetLastError().toStdString();
        QByteArray data(400 * 1024, Qt::Uninitialized);
        // A simple generator with a fixed start gives the same 400 KiB in each run. The top byte
        // of each step is used because the low bits of such a generator repeat after a short
        // period.
        quint32 x = 12345;
        for (char& c : data)
            c = char((x = x * 1103515245u + 12345u) >> 24);
        NewDocument(db->GetZeznania().Get(), QStringLiteral("Duży"), data, false);
        db->Disconnect();
    }
    ASSERT_TRUE(QFile::remove(archive));
    // The file has to be clearly larger than the 128 KiB of room given below, or its archive would
    // fit and nothing would fail.
    ASSERT_GT(QFileInfo(file).size(), 200 * 1024);
    const QString child = RunOnFullDisk(
        [&] {
            // Qt's message handler is a plain function pointer, so the lambda cannot capture. The
            // static list gives it somewhere to collect the messages.
            static QStringList logged;
            qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext&, const QString& Text) { logged << Text; });
            TIntfPtr<IRycoZubDB> db = NewDb();
            const bool connected = db->Connect(cs, 0, 0);
            db->Disconnect();
            // Qt's own handler is put back before the list is turned into the result, so nothing
            // more is added to it.
            qInstallMessageHandler(nullptr);
            return (connected ? QStringLiteral("connected|") : QStringLiteral("refused|")) +
                   logged.join(u'|');
        },
        128 * 1024);
    // The connection is made even though its archive failed; the failure goes to the log with the
    // path that the archive would have had.
    EXPECT_TRUE(child.startsWith(QStringLiteral("connected|"))) << child.toStdString();
    EXPECT_TRUE(child.contains(QStringLiteral("Nie utworzono archiwum bazy danych ") + archive + u':'))
        << child.toStdString();
    // Hidden files are listed too, so a half-written file under a temporary name would also count
    // as left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(PosixMode(folder), 0700);

    TIntfPtr<IRycoZubDB> db = NewDb();
    ASSERT_TRUE(db->Connect(cs, 0, 0)) << db->GetLastError().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(archive).fileName()});
    EXPECT_EQ(PosixMode(archive), 0600);
    EXPECT_GT(QFileInfo(archive).size(), 200 * 1024);
    db->Disconnect();
}

TEST(RycoZubDBConnection, FormsAreReplacedOnEachSaveAndAnInstanceWorksOnItsOwnThread) {
    TTestDatabase base(QStringLiteral("sqlite"));
    QString id;
    // The instance is made, used and disconnected inside the worker, since Qt allows a database
    // connection to be used just in the thread that made it.
    std::thread worker([&]() {
        TIntfPtr<IRycoZubDB> db = NewDb();
        ASSERT_TRUE(db->Connect(base.ConnectionString(), 0, 0));
        TIntfPtr<IRycoZubZeznania> z = db->GetZeznania();
        z->Append(false);
        TIntfPtr<IRycoZubRecord> r = z->GetCurrentRecord();
        r->AddForm(QStringLiteral("PIT-37"), QStringLiteral("P37_29"))->SetRefNo(QStringLiteral("ref1"));
        r->AddForm(QStringLiteral("PIT/O"), QStringLiteral("PITO_25"));
        ASSERT_TRUE(z->Post(false));
        // Added to the record that has already been saved with two forms. The table read below
        // holds this one form alone, so a save replaces the stored set and does not add to it.
        r->AddForm(QStringLiteral("PIT-36"), QStringLiteral("P36_29"))->SetStatus(200);
        ASSERT_TRUE(z->Post(false));
        id = r->GetID();
        db->Disconnect();
    });
    worker.join();
    // An assertion that fails in the worker returns from its lambda and does not stop the test.
    // The ID is set after both saves, so an empty one tells that the worker did not get there.
    ASSERT_FALSE(id.isEmpty());
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw-forms"));
        raw.setDatabaseName(rycozubdb::ConnectionValue(
            rycozubdb::ParseConnectionString(base.ConnectionString()), QStringLiteral("Database")));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.prepare(
            QStringLiteral("SELECT caption, symbol, status FROM rz_forms WHERE doc_id = ? ORDER BY pos")));
        q.addBindValue(id);
        ASSERT_TRUE(q.exec());
        QStringList forms;
        while (q.next())
            forms << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char('/') +
                         q.value(2).toString();
        EXPECT_EQ(forms, QStringList{QStringLiteral("PIT-36/P36_29/200")});
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw-forms"));
}

// A process that saves in a loop is killed; the file stays sound and holds one whole document.
TEST(RycoZubDBConnection, KilledWriterLeavesTheOldOrTheNewDocumentWhole) {
    TTestDatabase base(QStringLiteral("sqlite"));
    QString id;
    {
        TIntfPtr<IRycoZubDB> db = NewDb();
        ASSERT_TRUE(db->Connect(base.ConnectionString(), 0, 0));
        TIntfPtr<IRycoZubZeznania> z = db->GetZeznania();
        // 300000 times the letter a: the content that must be found if the kill comes before the
        // writer's first commit.
        id = NewDocument(z.Get(), QStringLiteral("pętla"), QByteArray(300000, 'a'), false);
        db->Disconnect();
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves the loop through _exit or by being killed, so it does not return into the
    // test framework. Codes 2, 3 and 4 tell a failed connection, a document not found and a
    // refused save apart.
    if (child == 0) {
        TIntfPtr<IRycoZubDB> db = NewDb();
        if (!db->Connect(base.ConnectionString(), 0, 0)) _exit(2);
        TIntfPtr<IRycoZubZeznania> z = db->GetZeznania();
        for (int i = 0;; ++i) {
            TIntfPtr<IRycoZubRecord> r = Find(z.Get(), id);
            if (!r) _exit(3);
            // Each save uses one letter throughout, so a mixture of two saves would show as two
            // different letters. In the ninth pass, for example, i is 8: 301000 bytes of the
            // letter i, packed, with the surname i.
            const QByteArray data(300000 + (i % 7) * 1000, char('a' + i % 26));
            r->SaveData(data.constData(), int(data.size()), i % 2 == 0);
            // The surname is the letter of the data. Persons and data are stored in different
            // tables, so this shows whether both come from the same save.
            r->GetPerson(0, 0)->SetValue(dof_Nazwisko, QString(QChar('a' + i % 26)));
            if (!z->Post(false)) _exit(4);
        }
    }
    QThread::msleep(700);
    int status = 0;
    // With WNOHANG a result of 0 means that the child is still running. One that had stopped
    // before would not be killed in the middle of its work, and the test would show nothing.
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the writer stopped by itself: " << WEXITSTATUS(status);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that it no longer holds the file when the check
    // opens it.
    waitpid(child, &status, 0);
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw-check"));
        raw.setDatabaseName(rycozubdb::ConnectionValue(
            rycozubdb::ParseConnectionString(base.ConnectionString()), QStringLiteral("Database")));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        // SQLite rolls back a transaction left unfinished by the kill from its journal when the
        // file is next read, so the check covers that recovery as well.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw-check"));
    TIntfPtr<IRycoZubDB> db = NewDb();
    ASSERT_TRUE(db->Connect(base.ConnectionString(), 0, 0));
    TIntfPtr<IRycoZubZeznania> z = db->GetZeznania();
    TIntfPtr<IRycoZubRecord> r = Find(z.Get(), id);
    ASSERT_TRUE(r);
    const QByteArray data = Load(r.Get());
    ASSERT_GE(data.size(), 300000);
    // Counts how often the first byte occurs: if that equals the length, the whole document comes
    // from one save.
    EXPECT_EQ(data.count(data[0]), data.size()) << "a document mixed of two saves";
    EXPECT_TRUE(data.size() == 300000 || data[0] != 'a' || data.size() % 1000 == 0);
    TDanePodatnikow persons;
    // The document made before the fork has no person and also consists of the letter a, so the
    // surname is compared for the other letters.
    if (r->GetPersons(0, persons) && data[0] != 'a') {
        EXPECT_EQ(persons[0]->GetDaneOsoby()->GetValue(dof_Nazwisko), QString(QChar::fromLatin1(data[0])));
    }
    db->Disconnect();
}

// Every write of the library while the store, or the exchange folder, becomes unwritable under the open
// connection: the store refusing (triggers), its files immutable, its files and folder immutable, a full
// disk (the store's and the folder's), the exchange folder immutable. No road ends the program; a road the
// failure concerns says why and leaves store and folder as they were; one it does not concern is done; once
// writable, the connection writes again. Each cell runs in a process of its own, so that one that dies is
// told as itself.
TEST(RycoZubDBWrites, EveryWriteRoadOverEveryFailingStoreTellsAndLosesNothing) {
    // What a road may need, handed to each as one bundle. Db and Z are borrowed: the smart
    // pointers in the process's function own them and are declared before the context, so they
    // outlive it.
    struct TContext {
        IRycoZubDB* Db;
        IRycoZubZeznania* Z;
        QString Folder, OtherFile, Id, Trashed, Copy, Incoming;
        TIntfPtr<IRycoZubDB> Other;
        QString OtherId;
    };
    // One way of writing. Prepare runs while everything is still writable and may be empty; Run
    // works under the failure and returns the library's own answer. Store and Folder state which
    // failures must refuse the road, and under the others it has to succeed.
    struct TRoad {
        const char* Name;
        bool Store, Folder; // refused when the store, the exchange folder refuses writes
        std::function<void(TContext&)> Prepare;
        std::function<bool(TContext&)> Run;
    };
    const QByteArray settlement("<?xml version=\"1.0\"?><ROZLICZENIE ROKROZLICZENIA=\"2022\"/>");
    const auto writeFile = [](const QString& Path, const QByteArray& Data, int Later) {
        QFile f(Path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(Data);
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(Later), QFileDevice::FileModificationTime);
    };
    const std::vector<TRoad> roads = {
        {"nowy dokument",
         true,
         false,
         {},
         [](TContext& C) {
             C.Z->Append(false);
             TIntfPtr<IRycoZubRecord> r = C.Z->GetCurrentRecord();
             r->SetName(QStringLiteral("Nowy"));
             r->SaveData("<R>n</R>", 7, true);
             r->GetPerson(0, 0)->SetValue(dof_NIP, QStringLiteral("5260250274"));
             return C.Z->Post(false);
         }},
        {"zapis dokumentu",
         true,
         false,
         {},
         [](TContext& C) {
             TIntfPtr<IRycoZubRecord> r = Find(C.Z, C.Id);
             r->SaveData("<R>9</R>", 7, true);
             r->AddForm(QStringLiteral("PIT-37"), QStringLiteral("P37_29"))->SetStatus(200);
             return C.Z->Post(false);
         }},
        {"zapis roboczy",
         true,
         false,
         {},
         [](TContext& C) {
             Find(C.Z, C.Id)->SaveData("<R>t</R>", 7, false);
             return C.Z->Post(true);
         }},
        {"do kosza", true, false, {}, [](TContext& C) { return C.Z->Delete(C.Id, false, QString()); }},
        {"usunięcie z kopią", true, true, {}, [](TContext& C) { return C.Z->Delete(C.Id, true, C.Folder); }},
        {"przywrócenie", true, false, {}, [](TContext& C) { return C.Z->Restore(C.Trashed); }},
        {"opróżnienie kosza", true, false, {}, [](TContext& C) { return C.Z->EmptyTrash() > 0; }},
        {"zmiana nazwy z kopią",
         true,
         true,
         {},
         [](TContext& C) { return C.Z->Rename(C.Id, QStringLiteral("Jan Kowalski"), QString(), C.Folder); }},
        {"kopia w folderze wymiany",
         false,
         true,
         {},
         [](TContext& C) {
             QString file, error;
             const bool ok = C.Z->SaveToExchangeFolder(C.Folder, C.Id, true, file, error);
             // This call gives its reason in an argument. It is copied into the connection's last
             // error, because that is where the refusal is read from for all the roads.
             if (!ok) static_cast<rycozubdb::TZubDB*>(C.Db)->SetError(error);
             return ok;
         }},
        {"import z foldera wymiany", true, false,
         [&](TContext& C) {
             // The file's name holds no ID, so the import has to make a new document of it.
             C.Incoming = QDir(C.Folder).filePath(QStringLiteral("Nowy.RycoZub"));
             writeFile(C.Incoming, settlement, 0);
         },
         [](TContext& C) {
             QString added, skipped, errors;
             return C.Z->ImportExchangeFiles(C.Incoming, true, true, added, skipped, errors);
         }},
        {"nowsza kopia z foldera wymiany", true, false,
         [&](TContext& C) { writeFile(C.Copy, settlement, 5); },
         [](TContext& C) {
             TIntfPtr<IRycoZubRecord> r = Find(C.Z, C.Id);
             // The remembered exchange file proves that Load took the newer copy; with the stored
             // data Post would succeed without testing this road. When the exchange folder is the
             // one that fails, the answer must still be true, although its files cannot be removed
             // then.
             return Load(r.Get(), nullptr, C.Folder, true) != "<error>" && !r->GetExchangeFile().isEmpty() &&
                    C.Z->Post(false);
         }},
        {"z innej bazy", true, false,
         [](TContext& C) {
             C.Other = NewDb();
             C.Other->Connect(QStringLiteral("DriverID=SQLite;ArchType=1;Database=") + C.OtherFile, 0, 0);
             TIntfPtr<IRycoZubZeznania> oz = C.Other->GetZeznania();
             C.OtherId = NewDocument(oz.Get(), QStringLiteral("Obcy"), "<R>o</R>", false);
         },
         [](TContext& C) {
             TIntfPtr<IRycoZubZeznania> oz = C.Other->GetZeznania();
             // The other connection was opened in Prepare, since its document has to exist before
             // the failure begins. The record is read from there and written into the store under
             // test.
             return C.Z->ImportRecord(Find(oz.Get(), C.OtherId).Get(), false) == ir_OK_ToAppend;
         }},
        {"tabela",
         true,
         false,
         {},
         [](TContext& C) {
             TIntfPtr<IRycoZubTable> t = C.Db->GetTable(QStringLiteral("OPPUSERS"));
             // Three changes in a chain: k2 is added, then the row k from the setup becomes k3,
             // then k3 is deleted. The chain stops at the first refusal, so later calls do not
             // cover its error.
             return t->AppendRow(QDateTime::currentDateTimeUtc(), QStringLiteral("k2"), QStringLiteral("n"),
                                 QStringLiteral("d")) &&
                    t->UpdateRow(QStringLiteral("k"), QStringLiteral("d"), QStringLiteral("k3"),
                                 QStringLiteral("n"), QStringLiteral("d")) &&
                    t->DeleteRow(QStringLiteral("k3"), QStringLiteral("d"));
         }},
    };
    // The values index failureNames, so the two have to keep the same order.
    enum TFailure { Trigger, StoreFiles, StoreFilesAndFolder, FullDisk, ExchangeFolder };
    const char* failureNames[] = {"wyzwalacze", "pliki bazy niezmienne", "pliki i folder bazy niezmienne",
                                  "pełny dysk", "folder wymiany niezmienny"};
    // What a store and a folder hold, to compare before and after.
    const auto storeDigest = [](const QString& File) {
        QStringList out;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("digest"));
            raw.setDatabaseName(File);
            if (raw.open()) {
                QSqlQuery q(raw);
                for (const char* table :
                     {"rz_documents", "rz_persons", "rz_forms", "rz_tables", "rz_people"}) {
                    q.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
                    while (q.next())
                        for (int i = 0; i < q.record().count(); ++i)
                            out << q.value(i).toString();
                }
            } else
                out << raw.lastError().text();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("digest"));
        return out.join(u'|');
    };
    // Names in sorted order, hidden files included, with the contents in hex. Hex keeps line
    // breaks and separators in the data from being mistaken for those of the result.
    const auto folderDigest = [](const QString& Folder) {
        QStringList out;
        for (const QString& f : QDir(Folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            QFile file(QDir(Folder).filePath(f));
            out << f + u'=' +
                       (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : "?");
        }
        return out.join(u'|');
    };
    // Thirteen roads by five failures make 65 cells. Each has a database and folders of its own,
    // so that what one failure leaves behind cannot colour the next.
    for (const TRoad& road : roads)
        for (const TFailure failure : {Trigger, StoreFiles, StoreFilesAndFolder, FullDisk, ExchangeFolder}) {
            const std::string what = std::string(road.Name) + " / " + failureNames[failure];
            SCOPED_TRACE(what);
            TTestDatabase base(QStringLiteral("sqlite"));
            QTemporaryDir exchange, other;
            const QString dbFile = rycozubdb::ConnectionValue(
                rycozubdb::ParseConnectionString(base.ConnectionString()), QStringLiteral("Database"));
            const QString out = RunOnFullDisk(
                [&]() -> QString {
                    TIntfPtr<IRycoZubDB> db = NewDb();
                    if (!db->Connect(base.ConnectionString(), 0, 0)) return QStringLiteral("<no connection>");
                    TIntfPtr<IRycoZubZeznania> z = db->GetZeznania();
                    TContext c{db.Get(),
                               z.Get(),
                               exchange.path(),
                               other.filePath(QStringLiteral("inna.sdb")),
                               {},
                               {},
                               {},
                               {},
                               {},
                               {}};
                    // The common starting point: a document with its copy in the exchange folder,
                    // a document in the trash, and the row k in a small table. Each road finds
                    // here what it works on, apart from what its Prepare adds.
                    c.Id = NewDocument(z.Get(), QStringLiteral("Jan DB"), "<R>1</R>", true);
                    QString error;
                    if (!z->SaveToExchangeFolder(c.Folder, c.Id, true, c.Copy, error)) return error;
                    c.Trashed = NewDocument(z.Get(), QStringLiteral("Kosz"), "<R>k</R>", false);
                    z->Delete(c.Trashed, false, QString());
                    db->GetTable(QStringLiteral("OPPUSERS"))
                        ->AppendRow(QDateTime::currentDateTimeUtc(), QStringLiteral("k"), QStringLiteral("n"),
                                    QStringLiteral("d"));
                    if (road.Prepare) road.Prepare(c);
                    // Taken after Prepare, so that its files and documents count as part of the
                    // state that a refused road must leave alone.
                    const QString storeBefore = storeDigest(dbFile), folderBefore = folderDigest(c.Folder);
                    // The store's files: the file and whatever its connection keeps beside it.
                    QStringList storeFiles{dbFile};
                    for (const char* side : {"-wal", "-shm", "-journal"})
                        if (QFile::exists(dbFile + QLatin1String(side)))
                            storeFiles << dbFile + QLatin1String(side);
                    // A second connection, as another window's or the start screen's, closed meanwhile.
                    TIntfPtr<IRycoZubDB> second = NewDb();
                    second->Connect(base.ConnectionString(), 0, 0);
                    // The last the connection did before the failure is a write, as a save before it.
                    QSqlQuery(static_cast<rycozubdb::TZubDB*>(db.Get())->Db())
                        .exec(QStringLiteral("UPDATE rz_version SET version = version"));
                    bool result = false;
                    bool held = true;
                    QString refusal;
                    {
                        // Declared before the switch, so that the chosen failure outlasts it and
                        // ends with the enclosing block. The two others stay empty.
                        std::vector<std::unique_ptr<TRefusedTable>> refused;
                        std::optional<TImmutableScope> immutable;
                        std::optional<TFullDiskScope> full;
                        switch (failure) {
                        case Trigger:
                            for (const char* t :
                                 {"rz_documents", "rz_persons", "rz_forms", "rz_tables", "rz_people"})
                                refused.push_back(
                                    std::make_unique<TRefusedTable>(db.Get(), QLatin1String(t)));
                            break;
                        case StoreFiles:
                            immutable.emplace(storeFiles);
                            held = immutable->Holds();
                            break;
                        case StoreFilesAndFolder:
                            immutable.emplace(storeFiles + QStringList{QFileInfo(dbFile).absolutePath()});
                            held = immutable->Holds();
                            break;
                        case FullDisk:
                            // The process began with unlimited room for the setup. From here on
                            // there is none, which is how a disk that fills up during the work
                            // looks.
                            full.emplace(0);
                            held = full->Active();
                            break;
                        case ExchangeFolder:
                            immutable.emplace(QStringList{c.Folder});
                            held = immutable->Holds();
                            break;
                        }
                        if (!held) return QStringLiteral("<not held>");
                        // Drops whatever the setup left, so that the text read after the road is
                        // the road's own.
                        static_cast<rycozubdb::TZubDB*>(db.Get())->ClearError();
                        result = road.Run(c);
                        // Read at once, because the lookup and the disconnections that follow may
                        // set the error anew.
                        refusal = db->GetLastError();
                        // Still unwritable: the list is read again, and the connections go (the program
                        // ends, or connects anew).
                        Find(z.Get(), c.Id);
                        second->Disconnect();
                        if (c.Other) c.Other->Disconnect();
                        // The triggers are dropped through the connection, so this has to come
                        // before it closes. The immutable flags and the full disk stay until the
                        // block ends, and Disconnect has to cope with them.
                        refused.clear();
                        db->Disconnect();
                    }
                    if (!db->Connect(base.ConnectionString(), 0, 0))
                        return QStringLiteral("<no connection again>");
                    z = db->GetZeznania();
                    const QString lastError = refusal;
                    // Taken after the new connection but before the document Potem is saved, which
                    // would change it.
                    const QString storeAfter = storeDigest(dbFile);
                    // Writable again: the same connection writes.
                    const bool again =
                        !NewDocument(z.Get(), QStringLiteral("Potem"), "<R>p</R>", false).isEmpty() &&
                        z->GetLastError().isEmpty();
                    // The fields are joined by line breaks. The first five cannot contain one and
                    // are those that the parent checks; the error text and the digests may, so
                    // they come last and serve the failure message.
                    return QStringList{result ? QStringLiteral("1") : QStringLiteral("0"),
                                       lastError.isEmpty() ? QStringLiteral("-") : QStringLiteral("error"),
                                       storeBefore == storeAfter ? QStringLiteral("store same")
                                                                 : QStringLiteral("store changed"),
                                       folderBefore == folderDigest(c.Folder)
                                           ? QStringLiteral("folder same")
                                           : QStringLiteral("folder changed"),
                                       again ? QStringLiteral("again") : QStringLiteral("not again"),
                                       lastError,
                                       storeBefore,
                                       storeAfter}
                        .join(u'\n');
                },
                RLIM_INFINITY);
            // A process that died did not run the destructors that lift the flags. Files and
            // folders still immutable could not be removed with the temporary folders.
            ClearImmutableUnder(base.Folder());
            ClearImmutableUnder(exchange.path());
            // A failure that could not be brought about says nothing about the road, so this is
            // neither a pass nor a fault. The skip returns from the whole test and leaves out the
            // cells still to come.
            if (out == QStringLiteral("<not held>")) GTEST_SKIP() << "the flags cannot be set here: " << what;
            const QStringList got = out.split(u'\n');
            // Fewer than five fields mean that the setup gave up with a message or that the
            // process died. It is recorded against this cell, and the loop goes on to the next.
            if (got.size() < 5) {
                ADD_FAILURE() << "the process ended: " << out.toStdString();
                continue;
            }
            // A full disk is the store's and the folder's.
            const bool refused = failure == ExchangeFolder ? road.Folder
                                 : failure == FullDisk     ? road.Store || road.Folder
                                                           : road.Store;
            EXPECT_EQ(got[4].toStdString(), "again") << out.toStdString();
            // A refused road must meet four conditions at once: the answer false, an error told,
            // and store and folder unchanged. For one that is carried out the answer alone is
            // checked, since it is meant to change something.
            if (refused)
                EXPECT_EQ(got.mid(0, 4).join(u',').toStdString(), "0,error,store same,folder same")
                    << out.toStdString();
            else
                EXPECT_EQ(got[0].toStdString(), "1") << out.toStdString();
        }
}

} // namespace
