/*
 * Tests the database module from its settings to stored documents: connecting, losing a
 * connection, error boxes, saving and reading settlements with their persons, and the exchange
 * folder. Make writes a connection string into the settings, builds the module on them and hangs
 * recording lambdas on its hooks and events, but does not connect; a test does that with
 * SetConnected. The tests then compare the recorded messages, errors, buttons and events with what
 * a user should have seen. The value in answer is what the error box hook returns, so a test sets
 * it beforehand to play the user's choice. The parametrised tests run the same body against SQLite
 * and MySQL.
 */
#include "../platform/rycozubdb/db_test_support.h"
#include "app/database_module.h"
#include "app/settings_module.h"
#include "settlement/calc_module_intf.h"
#include "settlement/database_record.h"
#include "settlement/rozliczenie.h"
#include "test_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace {

// The path of the library next to the running test program. applicationDirPath needs an
// application object, which SetUp provides before Make evaluates this as its default argument.
QString BuiltLibrary() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libRycoZubDB.so");
}

// The module on its own settings, with the message hooks recording what the user would see.
class DataBaseModuleTest : public AppTempTest {
protected:
    // The module stays null here, because its connection string differs from test to test; a test
    // that needs it calls Make first.
    void SetUp() override {
        EnsureTestApp();
        AppTempTest::SetUp();
        settings = std::make_unique<TSettingsModule>();
    }
    // Resetting the module is harmless when a test was skipped before Make. It goes before the
    // settings, to which it holds a plain pointer.
    void TearDown() override {
        module.reset();
        settings.reset();
        AppTempTest::TearDown();
    }
    // The connection is saved into the settings before the module is built, so the module finds it
    // there as its active item. Hooks can be replaced only after this call, since it creates the
    // module.
    void Make(const QString& ConnectionString, const QString& Library = BuiltLibrary()) {
        TDataBaseSettings init(settings.get());
        init.SetTempAsString(CommaTextOfItem(ConnectionString));
        init.Save();
        module = std::make_unique<TDataBaseModule>(settings.get(), Library);
        auto& h = module->Hooks();
        h.MessageBox = [this](QObject*, const QString&, TDataBaseMessagePicture, const QString& t) {
            messages << t;
        };
        h.ShowDataBaseError = [this](QObject*, const QString&, bool tryAgain, bool settingsButton,
                                     const QString& t) {
            errors << t;
            // Two characters tell which buttons were offered: T for trying again, S for the
            // settings, and a dash for a missing one. "-S" is a box with the settings button
            // alone.
            buttons << (QString(tryAgain ? "T" : "-") + (settingsButton ? "S" : "-"));
            return answer;
        };
        h.ShowSettingsDBTab = [this](QObject*) { ++settingsShown; };
        for (auto* l : {&module->OnConnected(), &module->OnConnectingFail(), &module->OnDisconnect(),
                        &module->OnRefreshDataSet(), &module->OnConnecting()})
            l->Add([this, l](void*) {
                events << (l == &module->OnConnected()        ? "connected"
                           : l == &module->OnConnectingFail() ? "fail"
                           : l == &module->OnDisconnect()     ? "disconnect"
                           : l == &module->OnConnecting()     ? "connecting"
                                                              : "refresh");
            });
    }
    // Turns a connection string into a comma text list with one active item. Inner quotes are
    // doubled and the whole is quoted, so x"y becomes "x""y" and commas or quotes in the item
    // cannot split it.
    static QString CommaTextOfItem(const QString& cs) {
        TDataBaseSettngItemList list;
        TDataBaseSettngItem item(&list);
        item.SetConnectionString(cs);
        item.SetActive(true);
        QString t = item.AsString();
        t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QLatin1Char('"') + t + QLatin1Char('"');
    }
    // The data has to be in the current record before Post stores it, and the ID is read after
    // that. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString NewDocument(const QString& name, const QString& xml) {
        IRycoZubZeznania* z = module->RycoZubZeznania();
        z->Append(false);
        z->GetCurrentRecord()->SetName(name);
        z->GetCurrentRecord()->SetYear(2022);
        module->CurrentRecordSaveData(xml);
        EXPECT_TRUE(z->Post(false)) << z->GetLastError().toStdString();
        return z->GetCurrentRecord()->GetID();
    }
    std::unique_ptr<TSettingsModule> settings;
    std::unique_ptr<TDataBaseModule> module;
    QStringList messages, errors, buttons, events;
    // What the error box hook returns; closing the box unless a test says otherwise.
    TShowDataBaseErrorResult answer = sdber_Close;
    int settingsShown = 0;
};

TEST_F(DataBaseModuleTest, WithoutTheLibraryNothingConnectsAndNothingIsShown) {
    // The library path points into the temporary folder, where no library was put, so loading it
    // has to fail.
    Make(QStringLiteral("DriverID=SQLite;Database=") + Path("a.sdb"), Path("bin/libRycoZubDB.so"));
    EXPECT_FALSE(module->ConnectionTest(QStringLiteral("DriverID=SQLite;Database=") + Path("a.sdb")));
    EXPECT_TRUE(module->LastErrorMessage().isEmpty());
    EXPECT_EQ(module->CreateRycoZubDB(), nullptr);
    module->SetConnected(true);
    EXPECT_FALSE(module->Connected());
    // The attempt is announced and then reported as failed through the events alone; no box
    // appears.
    EXPECT_EQ(events, QStringList({"connecting", "fail"}));
    EXPECT_TRUE(messages.isEmpty());
    // The default path is the program's own folder.
    TDataBaseModule byProgram(settings.get());
    // Built without a library path, the module looks in the program's folder, which for the test
    // application is bin in the temporary folder. BuiltLibrary points to the real program's folder
    // instead.
    EXPECT_EQ(byProgram.LibraryPath(), Path("bin/libRycoZubDB.so"));
}

TEST_F(DataBaseModuleTest, ConnectionCheckWithoutAConnectionShowsOneBoxWithTheSettingsButton) {
    Make(QStringLiteral("DriverID=SQLite;Database=") + Path("a.sdb"));
    // Plays a user who presses the settings button, which has to open the database tab once.
    answer = sdber_Settings;
    EXPECT_FALSE(module->CheckConnectionStability(nullptr, true));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(
        errors[0].startsWith(QStringLiteral("Brak połączenia z bazą danych.\r\n\r\nPrzejdź do ustawień")));
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("Program->Połącz.")));
    // Trying again is not offered here, as there was no connection that got lost; the test with a
    // lost server connection expects "TS".
    EXPECT_EQ(buttons[0], QStringLiteral("-S"));
    EXPECT_EQ(settingsShown, 1);
    EXPECT_FALSE(module->OnConnected().LockBroadCast());
    EXPECT_EQ(BusyCursorCount(), 0);
    // Operations that need the connection stop at the same check.
    EXPECT_FALSE(module->RenameCaption(nullptr, QStringLiteral("{x}"), QStringLiteral("n"), QString()));
    EXPECT_TRUE(module->GetOsobyFromRYCO(nullptr, QStringLiteral("x"), QString()).empty());
    // One box from the first check and one from each of the two calls above.
    EXPECT_EQ(errors.size(), 3);
}

TEST_F(DataBaseModuleTest, BlankLastErrorShowsNothing) {
    Make(QStringLiteral("DriverID=SQLite;Database=") + Path("a.sdb"));
    // Text made of spaces and line breaks counts as no error: the hook is not called, and the
    // result is sdber_Close.
    for (const QString& blank : {QString(), QStringLiteral("  \r\n ")}) {
        module->SetLastErrorMessage(blank);
        EXPECT_EQ(module->ShowLastErrorMessageBox(nullptr, true, true, QStringLiteral("Tekst")), sdber_Close);
    }
    EXPECT_TRUE(errors.isEmpty());
    module->SetLastErrorMessage(QStringLiteral(" błąd "));
    answer = sdber_TryAgain;
    // The two flags come in the other order than in the hook: here the first is for the settings
    // button and the second for trying again, so false, true is recorded as "T-". Heading and
    // error are both trimmed and joined with an empty line between them.
    EXPECT_EQ(module->ShowLastErrorMessageBox(nullptr, false, true, QStringLiteral(" Nagłówek ")),
              sdber_TryAgain);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Nagłówek\r\n\r\nbłąd")});
    EXPECT_EQ(buttons, QStringList{QStringLiteral("T-")});
}

TEST_F(DataBaseModuleTest, PersonTextHelpers) {
    const struct {
        const char* context;
        const char* caption;
    } cases[] = {
        {"IMIE=Jan\r\nNAZWISKO=Kowalski\r\nPESEL=\r\nNIP=5260250274", "Jan Kowalski NIP: 5260250274"},
        {"IMIE=Jan\r\nNAZWISKO=Kowalski\r\nPESEL=80010112345\r\nNIP=5260250274",
         "Jan Kowalski PESEL: 80010112345"},
        {"IMIE=\r\nNAZWISKO=Kowalski\r\nPESEL=  \r\nNIP=", "Kowalski"},
        {"  ", ""},
        {"", ""},
    };
    // PESEL is preferred, and NIP is shown only when PESEL is blank, as in the first case. A PESEL
    // of spaces counts as blank, and a missing first name leaves no leading space.
    for (const auto& c : cases)
        EXPECT_EQ(TDataBaseModule::DaneOsobyToCaption(QString::fromUtf8(c.context)),
                  QString::fromUtf8(c.caption))
            << c.context;
    // The new text is returned, with the other lines kept. Names are matched without regard to
    // case, so nip finds NIP.
    const QString t = TDataBaseModule::SetDaneOsobyValue(QStringLiteral("IMIE=Jan\r\nNIP=1"),
                                                         QStringLiteral("NIP"), QStringLiteral("2"));
    EXPECT_EQ(TDataBaseModule::GetDaneOsobyValue(t, QStringLiteral("nip")), QStringLiteral("2"));
    EXPECT_EQ(TDataBaseModule::GetDaneOsobyValue(t, QStringLiteral("IMIE")), QStringLiteral("Jan"));
}

TEST_F(DataBaseModuleTest, AFailingLoginNeverShowsThePassword) {
    const QString base = qEnvironmentVariable("RYCO_TEST_MYSQL");
    if (base.isEmpty()) GTEST_SKIP() << "RYCO_TEST_MYSQL is not set (tools/test starts a MariaDB server)";
    auto cs = rycozubdb::ParseConnectionString(base);
    // The semicolon, equals sign and quote all have a meaning in a connection string, so the value
    // tests the quoting as well. The user name gets the same text, so an error that quotes the
    // user name would also fail the checks below.
    for (auto& p : cs)
        if (p.first == QLatin1String("Password")) p.second = QStringLiteral("a;b=\"c");
    for (auto& p : cs)
        if (p.first == QLatin1String("User_Name")) p.second = QStringLiteral("a;b=\"c");
    Make(rycozubdb::JoinConnectionString(cs));
    // The value came through joining, the comma text, the settings and parsing unchanged;
    // otherwise the checks below would look for the wrong text.
    EXPECT_EQ(module->Settings().GetActiveItem()->Password, QStringLiteral("a;b=\"c"));
    module->SetConnected(true);
    EXPECT_FALSE(module->Connected());
    EXPECT_EQ(events, QStringList({"connecting", "fail"}));
    EXPECT_FALSE(module->LastErrorMessage().isEmpty());
    EXPECT_FALSE(module->LastErrorMessage().contains(QStringLiteral("a;b=\"c")))
        << module->LastErrorMessage().toStdString();
    // The connection test builds its own error message, so it is checked apart from SetConnected.
    EXPECT_FALSE(module->ConnectionTest(rycozubdb::JoinConnectionString(cs)));
    EXPECT_FALSE(module->LastErrorMessage().contains(QStringLiteral("a;b=\"c")));
}

TEST_F(DataBaseModuleTest, ALostServerConnectionIsReportedOnceAndOffersTryAgain) {
    TTestDatabase base(QStringLiteral("mysql"));
    RYCO_REQUIRE_DATABASE(base);
    Make(base.ConnectionString());
    int tries = 0;
    // Only counts the calls and does not reconnect, so the module is still disconnected at the end
    // of the test.
    module->Hooks().Polacz = [&](QObject*) { ++tries; };
    module->SetConnected(true);
    ASSERT_TRUE(module->Connected()) << module->LastErrorMessage().toStdString();
    // Shows that the check passes while the server session is alive, so the later failure comes
    // from the ended session.
    EXPECT_TRUE(module->CheckConnectionStability(nullptr, false));
    {
        // The same user may end its own sessions: end every one but this.
        const auto cs = rycozubdb::ParseConnectionString(base.ConnectionString());
        // A separate named connection, so that it does not touch the module's own. The block
        // destroys raw and the query before removeDatabase, because Qt expects no object to use a
        // connection that is being removed.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("killer"));
        raw.setHostName(rycozubdb::ConnectionValue(cs, QStringLiteral("Server")));
        raw.setPort(rycozubdb::ConnectionValue(cs, QStringLiteral("Port")).toInt());
        raw.setUserName(rycozubdb::ConnectionValue(cs, QStringLiteral("User_Name")));
        raw.setPassword(rycozubdb::ConnectionValue(cs, QStringLiteral("Password")));
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        // Leaves out this session and those of other databases, so only sessions on the test
        // database are ended.
        q.prepare(QStringLiteral(
            "SELECT id FROM information_schema.processlist WHERE id <> CONNECTION_ID() AND db = ?"));
        q.addBindValue(rycozubdb::ConnectionValue(cs, QStringLiteral("Database")));
        ASSERT_TRUE(q.exec());
        QList<qlonglong> ids;
        while (q.next())
            ids << q.value(0).toLongLong();
        // Without a session to end, the rest of the test would prove nothing.
        ASSERT_FALSE(ids.isEmpty());
        for (qlonglong id : ids)
            QSqlQuery(raw).exec(QStringLiteral("KILL ") + QString::number(id));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killer"));
    answer = sdber_TryAgain;
    // Finding the session gone disconnects the module and shows one box with both buttons; the
    // answer sdber_TryAgain then calls Polacz once.
    EXPECT_FALSE(module->CheckConnectionStability(nullptr, false));
    EXPECT_FALSE(module->Connected());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Utracono połączenie z serwerem.")))
        << errors[0].toStdString();
    EXPECT_EQ(buttons[0], QStringLiteral("TS"));
    EXPECT_EQ(tries, 1);
}

TEST_F(DataBaseModuleTest, ChangingTheActiveConnectionTellsAndReconnects) {
    Make(QStringLiteral("DriverID=SQLite;ArchType=1;Database=") + Path("a.sdb"));
    module->Settings().SaveActiveItem();
    int changes = 0;
    module->OnDataBaseChange().Add([&](void* sender) {
        // The event passes the module itself as its sender, not the settings that were saved.
        EXPECT_EQ(sender, module.get());
        ++changes;
    });
    module->SetConnected(true);
    ASSERT_TRUE(module->Connected());
    module->Settings().SetTempAsString(
        CommaTextOfItem(QStringLiteral("DriverID=SQLite;ArchType=1;Database=") + Path("b.sdb")));
    // Saving is what sets off the change: the event fires once and the module, being connected,
    // moves over to the new database. The file b.sdb can only appear if that database was opened.
    module->Settings().Save();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(module->Connected());
    EXPECT_TRUE(QFile::exists(Path("b.sdb")));
}

// Lets a settlement run without windows: questions are answered with Zamknij at once, no
// calculation module is active, and saving or refreshing does nothing.
class TNoWindowCore : public IRozliczenieCore {
public:
    QStringList Hidden;
    ICalcModuleNG* ActiveCalcModule() const override { return nullptr; }
    TMessageAnswer MessageBox(const QString&, bool) override { return TMessageAnswer::Zamknij; }
    QStringList& ProgramHiddenMessages() override { return Hidden; }
    void SaveProgramHiddenMessages(const QString&) override {}
    void RefreshWindows(bool) override {}
};

// A settlement of two persons that writes them as the year's settlement does.
class TPersonsRozliczenie : public TRozliczenie, public IRozliczenieDataBaseRecord {
public:
    explicit TPersonsRozliczenie(IRozliczenieCore* core) : TRozliczenie(core, rrPodatnika) {}
    TDaneOsobyRecord Osoby[2];
    // Kogo is the index into Osoby and has to be 0 or 1.
    void AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo) override {
        ::AddOsobaToDataBaseRecord(Record, Kogo, Osoby[Kogo]);
    }
};

TEST_F(DataBaseModuleTest, SettlementWritesItsPersonsAndAnAnsiDocumentStillOpens) {
    Make(QStringLiteral("DriverID=SQLite;ArchType=1;Database=") + Path("a.sdb"));
    module->SetConnected(true);
    ASSERT_TRUE(module->Connected());
    // Declared before the settlement, which is given a pointer to it, so that it is destroyed
    // after it.
    TNoWindowCore core;
    TPersonsRozliczenie r(&core);
    r.Osoby[0].NrIdent = QStringLiteral("5260250274");
    r.Osoby[0].Nazwisko = QStringLiteral("Kowalski");
    r.Osoby[1].NrIdent = QStringLiteral("80010112345");
    r.Osoby[1].Imie = QStringLiteral("Anna");
    r.Osoby[1].DataUrodzenia = QDate(1980, 1, 1);
    IRycoZubZeznania* z = module->RycoZubZeznania();
    z->Append(false);
    z->GetCurrentRecord()->SetName(QStringLiteral("Małżonkowie"));
    // Both calls only fill the current record; the Post below stores them together with the data.
    module->CurrentRecordSavePITInfo(&r);
    module->CurrentRecordSaveOsoba(&r, true);
    // Bytes of the older ANSI code page: not UTF-8.
    const QByteArray cp1250("<R>\xBF\xF3\xB3w</R>");
    // SaveData takes raw bytes and their count, so the text gets into the document without the
    // conversion that a QString would go through.
    z->GetCurrentRecord()->SaveData(cp1250.constData(), int(cp1250.size()), false);
    ASSERT_TRUE(z->Post(false));
    const QString id = z->GetCurrentRecord()->GetID();
    // Looks the document up again by its ID, so the checks read what was stored.
    ASSERT_TRUE(module->SetCurrentRecord(nullptr, id, true, false));
    const QString info = module->GetCurrentRecordInfoAsText(nullptr);
    EXPECT_TRUE(info.contains(QStringLiteral("NIP=5260250274"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("PESEL=80010112345")));
    EXPECT_TRUE(info.contains(QStringLiteral("MALZONEK=")));
    QString value;
    bool ansi = false;
    ASSERT_TRUE(module->CurrentRecordLoadData(nullptr, value, ansi, false));
    // The flag starts as false, so the load must have set it. The bytes BF, F3 and B3 have to come
    // back as ż, ó and ł.
    EXPECT_TRUE(ansi);
    EXPECT_EQ(value, QStringLiteral("<R>żółw</R>"));
    // Clearing leaves only what the settlement writes again.
    r.Osoby[1] = TDaneOsobyRecord();
    // The second person is now blank, and the rewrite must also remove what was stored for it
    // before. Otherwise the MALZONEK entry would survive the next Post.
    module->CurrentRecordSaveOsoba(&r, true);
    ASSERT_TRUE(z->Post(false));
    ASSERT_TRUE(module->SetCurrentRecord(nullptr, id, false, false));
    EXPECT_FALSE(module->GetCurrentRecordInfoAsText(nullptr).contains(QStringLiteral("MALZONEK")));
    EXPECT_TRUE(messages.isEmpty());
}

// The parameter is the name of the driver, from which each test makes its own TTestDatabase.
class DataBaseModuleDriverTest : public DataBaseModuleTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(DataBaseModuleDriverTest, SettlementSavedListedLoadedRenamedAndFound) {
    TTestDatabase base(QString::fromLatin1(GetParam()));
    RYCO_REQUIRE_DATABASE(base);
    Make(base.ConnectionString());
    EXPECT_TRUE(module->ConnectionTest(base.ConnectionString()));
    module->SetConnected(true);
    ASSERT_TRUE(module->Connected()) << module->LastErrorMessage().toStdString();
    EXPECT_EQ(events, QStringList({"connecting", "connected"}));
    EXPECT_TRUE(module->CheckConnectionStability(nullptr, false));
    EXPECT_TRUE(errors.isEmpty());

    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><ROZLICZENIE>zażółć</ROZLICZENIE>");
    IRycoZubZeznania* z = module->RycoZubZeznania();
    z->Append(false);
    // The same record is used from filling it to reading its ID after Post.
    TIntfPtr<IRycoZubRecord> rec = z->GetCurrentRecord();
    rec->SetName(QStringLiteral("Jan Kowalski"));
    rec->SetDescription(QStringLiteral("opis"));
    rec->SetYear(2022);
    module->CurrentRecordSaveData(xml);
    TIntfPtr<IDaneOsobyF> p = rec->GetPerson(0, 0);
    p->SetValue(dof_PESEL, QStringLiteral("80010112345"));
    p->SetValue(dof_Imie, QStringLiteral("Jan"));
    p->SetValue(dof_Nazwisko, QStringLiteral("Kowalski"));
    // The date is a count of days as a floating-point number: 29221 has to read 01-01-1980 in the
    // info text below.
    p->SetDate(dof_DataUrodzenia, 29221.0);
    ASSERT_TRUE(z->Post(false));
    const QString id = rec->GetID();

    ASSERT_TRUE(module->SetCurrentRecord(nullptr, id, true, true));
    QString value;
    // Starts as true, so the load has to clear it for a document that is proper UTF-8.
    bool ansi = true;
    ASSERT_TRUE(module->CurrentRecordLoadData(nullptr, value, ansi, false));
    EXPECT_EQ(value, xml);
    EXPECT_FALSE(ansi);
    const QString info = module->GetCurrentRecordInfoAsText(nullptr);
    EXPECT_TRUE(info.contains(QStringLiteral("NAZWA=Jan Kowalski"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("ROK=2022")));
    EXPECT_TRUE(info.contains(QStringLiteral("PESEL=80010112345")));
    EXPECT_TRUE(info.contains(QStringLiteral("DATAURODZENIA=01-01-1980")));
    EXPECT_FALSE(info.contains(QStringLiteral("MALZONEK")));

    ASSERT_TRUE(module->RenameCaption(nullptr, id, QStringLiteral("Nowa"), QStringLiteral("notatka")));
    // Renaming tells the listeners to refresh their lists. The document is then selected again, so
    // the new name is read from the database.
    EXPECT_EQ(events.last(), QStringLiteral("refresh"));
    ASSERT_TRUE(module->SetCurrentRecord(nullptr, id, false, false));
    EXPECT_EQ(z->GetCurrentRecord()->GetName(), QStringLiteral("Nowa"));

    // No document has this ID, so the call fails with exactly one message, the first one in this
    // test.
    EXPECT_FALSE(module->SetCurrentRecord(nullptr, QStringLiteral("{00000000-0000-0000-0000-00000000000F}"),
                                          true, true));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Nie znaleziono dokumentu.")});

    // Part of a surname in lower case is enough to find the person.
    const TDBOsoby found = module->GetOsobyFromRYCO(nullptr, QStringLiteral("kowal"), QString());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(TDataBaseModule::DaneOsobyToCaption(found[0].FWarianty.value(0)),
              QStringLiteral("Jan Kowalski PESEL: 80010112345"));
    EXPECT_TRUE(found[0].FWariantsUpdated);

    // A document of 0 bytes: that box and no other.
    messages.clear();
    z->Append(false);
    z->GetCurrentRecord()->SetName(QStringLiteral("pusty"));
    ASSERT_TRUE(z->Post(false));
    const QString empty = z->GetCurrentRecord()->GetID();
    ASSERT_TRUE(module->SetCurrentRecord(nullptr, empty, true, true));
    EXPECT_FALSE(module->CurrentRecordLoadData(nullptr, value, ansi, false));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Dokument jest pusty.")});
    // The variable still held the XML of the first document, so a failed load has to empty it.
    EXPECT_TRUE(value.isEmpty());

    // Trash, restore, purge.
    ASSERT_TRUE(z->Delete(id, false, QString()));
    EXPECT_FALSE(module->SetCurrentRecord(nullptr, id, false, false));
    ASSERT_TRUE(z->Restore(QString()));
    EXPECT_TRUE(module->SetCurrentRecord(nullptr, id, false, false));
    ASSERT_TRUE(z->Delete(id, true, QString()));
    EXPECT_FALSE(module->SetCurrentRecord(nullptr, id, false, false));

    module->SetConnected(false);
    EXPECT_EQ(events.last(), QStringLiteral("disconnect"));
    // The data set goes away with the connection, so z must not be used after this point.
    EXPECT_EQ(module->RycoZubZeznania(), nullptr);
}

TEST_P(DataBaseModuleDriverTest, ExchangeFolderFollowsItsSetting) {
    TTestDatabase base(QString::fromLatin1(GetParam()));
    RYCO_REQUIRE_DATABASE(base);
    Make(base.ConnectionString());
    module->SetConnected(true);
    ASSERT_TRUE(module->Connected());
    const QString id = NewDocument(QStringLiteral("Wymiana"), QStringLiteral("<R/>"));
    QString file, error;
    // The folder setting is still off, so the call refuses although the document exists.
    EXPECT_FALSE(module->CanSaveFiletoExchangeFolder(id, file)) << "the option is off";
    // The folder has to exist on disk; storing the setting does not stand in for it.
    QDir().mkpath(Path("wymiana"));
    settings->SetFilesExchangeFolder(Path("wymiana"));
    settings->SetFilesExchangeFolderActive(true);
    settings->Save();
    // Fills file with the target path, which the save below uses and the existence check looks
    // for.
    ASSERT_TRUE(module->CanSaveFiletoExchangeFolder(id, file));
    ASSERT_TRUE(module->SaveFiletoExchangeFolder(id, true, file, error));
    EXPECT_TRUE(QFile::exists(file));
    QString added;
    // The folder now holds a file that came from this database, and importing must not add it a
    // second time.
    ASSERT_TRUE(module->ImportNewFilesFromExchangeFolder(added));
    EXPECT_TRUE(added.isEmpty()) << "its own unchanged file is not new";
}

// Names the instances after the driver, so the test names end in /sqlite and /mysql instead of a
// number.
INSTANTIATE_TEST_SUITE_P(Drivers, DataBaseModuleDriverTest, ::testing::Values("sqlite", "mysql"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
