#include "app/database_settings.h"
#include "app/settings_module.h"
#include "app/utils/encryption.h"
#include "test_fixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

class DataBaseSettingsTest : public AppTempTest {
protected:
    void SetUp() override {
        AppTempTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(docs);
        QFile::remove(QDir(docs).filePath(QStringLiteral("RycoZub.sdb")));
    }
    QString docs;
};

TEST_F(DataBaseSettingsTest, EmptyListBecomesOneActiveSQLiteFileAskingForAFolderOnce) {
    TSettingsModule s;
    TDataBaseSettings settings(&s);
    int asked = 0;
    settings.SetOnGetDBPath([&]() {
        ++asked;
        return dir.path();
    });
    TDataBaseSettngItem* item = settings.GetActiveItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(item->DBType, dbt_SQLite);
    EXPECT_TRUE(item->Active());
    EXPECT_EQ(item->DataBase, dir.path() + QStringLiteral("/RycoZub.sdb"));
    EXPECT_EQ(settings.DataBaseSettngItemList().Count(), 1);
    EXPECT_EQ(settings.GetActiveItem(), item);
    EXPECT_EQ(asked, 1);
    // Stored in the setting, so a new list reads the same item.
    TSettingsModule again;
    TDataBaseSettings reread(&again);
    reread.SetOnGetDBPath([&]() {
        ++asked;
        return QString();
    });
    ASSERT_TRUE(reread.GetActiveItem());
    EXPECT_EQ(reread.GetActiveItem()->DataBase, item->DataBase);
    EXPECT_EQ(asked, 1);
}

TEST_F(DataBaseSettingsTest, WithoutADialogTheDocumentsFolderIsUsed) {
    TSettingsModule s;
    TDataBaseSettings settings(&s);
    TDataBaseSettngItem* item = settings.GetActiveItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->DataBase, QDir(docs).filePath(QStringLiteral("RycoZub.sdb")));
    EXPECT_EQ(item->Description(), QStringLiteral("Lokalna baza danych - RycoZub.sdb"));
}

TEST_F(DataBaseSettingsTest, ActiveFlagDriverAndAuthenticationRead) {
    TDataBaseSettngItemList list;
    const struct {
        const char* text;
        bool active;
        TDBType type;
        bool os;
    } cases[] = {
        {"A=1,D=x,\"CS=DriverID=SQLite;Database=/a.sdb\"", true, dbt_SQLite, false},
        {"A=tak,D=x,\"CS=DriverID=mysql;Database=db\"", false, dbt_MySQL, false},
        {"A=True,\"CS=DriverID=Oracle;Database=db\"", true, dbt_SQLite, false},
        {"A=0,\"CS=DriverID=MSSQL;Database=db;OSAuthent=yes;User_Name=u\"", false, dbt_MSSQL, false},
        {"A=-1,\"CS=DriverID=MSSQL;Database=db;OSAuthent=Yes\"", true, dbt_MSSQL, true},
    };
    for (const auto& c : cases) {
        TDataBaseSettngItem item(&list);
        item.SetAsString(QString::fromUtf8(c.text));
        EXPECT_EQ(item.Active(), c.active) << c.text;
        EXPECT_EQ(item.DBType, c.type) << c.text;
        EXPECT_EQ(item.OSAuthen, c.os) << c.text;
    }
    TDataBaseSettngItem active(&list);
    active.SetAsString(QStringLiteral("A=1,\"CS=DriverID=SQLite;Database=/a.sdb\""));
    EXPECT_TRUE(active.AsString().startsWith(QStringLiteral("A=-1,")));
    // "DATABASE" of the default string reads like "Database".
    active.SetConnectionString(TDataBaseSettings::SQLiteConnectionString(QStringLiteral("/tmp/x")));
    EXPECT_EQ(active.DataBase, QStringLiteral("/tmp/x.sdb"));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(DataBaseSettingsTest, PasswordsAreQuotedWhenNeededAndMaskedWhenShown) {
    TDataBaseSettngItemList list;
    TDataBaseSettngItem item(&list);
    item.DBType = dbt_MySQL;
    item.Server = QStringLiteral("db.local");
    item.Port = QStringLiteral("3306");
    item.DataBase = QStringLiteral("ryco");
    item.User = QStringLiteral("jan");
    item.Password = QStringLiteral("a;b=\"c");
    const QString cs = item.ConnectionString();
    TDataBaseSettngItem back(&list);
    back.SetConnectionString(cs);
    EXPECT_EQ(back.Password, QStringLiteral("a;b=\"c"));
    EXPECT_EQ(back.Server, QStringLiteral("db.local"));
    back.SetActive(true);
    TDataBaseSettngItem viaText(&list);
    viaText.SetAsString(back.AsString());
    EXPECT_EQ(viaText.Password, QStringLiteral("a;b=\"c"));
    EXPECT_TRUE(viaText.Active());

    item.Password = QStringLiteral("Tajne");
    const QString shown = item.ConnectionStringPasswordEncoded();
    EXPECT_TRUE(shown.contains(QStringLiteral("Password=●●●●●;")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Tajne")));
    // Old unquoted texts read as they always did.
    back.SetConnectionString(QStringLiteral(
        "DriverID=MySQL;Database=r;Server=s;Port=1;User_Name=u;Password=p w;ArchType=2;ArchDir=/x"));
    EXPECT_EQ(back.Password, QStringLiteral("p w"));
    EXPECT_EQ(back.ArchiveType, dba_Folder);
    EXPECT_EQ(back.ArchiveFolder, QStringLiteral("/x"));

    back.SetConnectionStringFromBiuro(QStringLiteral("DriverID=MySQL;Database=r;User_Name=u;Password=") +
                                      EncryptDecryptString(QStringLiteral("tajne;1"), true));
    EXPECT_EQ(back.Password, QStringLiteral("tajne;1"));

    TDataBaseSettngItem sqlite(&list);
    sqlite.DataBase = QStringLiteral("/a.sdb");
    sqlite.Password = QStringLiteral("x");
    EXPECT_FALSE(sqlite.ConnectionString().contains(QStringLiteral("Password")));
    TDataBaseSettngItem os(&list);
    os.DBType = dbt_MSSQL;
    os.OSAuthen = true;
    os.Password = QStringLiteral("x");
    EXPECT_FALSE(os.ConnectionString().contains(QStringLiteral("Password")));
    EXPECT_TRUE(os.ConnectionString().contains(QStringLiteral("OSAuthent=Yes")));
    os.Server = QStringLiteral("sql");
    os.Port = QStringLiteral("1433");
    os.DataBase = QStringLiteral("ryco");
    TDataBaseSettngItem osBack(&list);
    osBack.SetConnectionString(os.ConnectionString());
    EXPECT_EQ(osBack.DBType, dbt_MSSQL);
    EXPECT_TRUE(osBack.OSAuthen);
    EXPECT_EQ(osBack.ConnectionString(), os.ConnectionString());
    EXPECT_EQ(osBack.Description(), QStringLiteral("Sieciowa baza danych - ryco"));
}

TEST_F(DataBaseSettingsTest, SaveCopiesTheWorkingListAndTellsAChangedConnection) {
    TSettingsModule s;
    TDataBaseSettings settings(&s);
    settings.SetAsString(QStringLiteral("\"A=-1,\"\"CS=DriverID=SQLite;Database=/a.sdb\"\"\""));
    settings.SaveActiveItem();
    int changes = 0;
    settings.SetOnChange([&]() { ++changes; });
    settings.SetTempAsString(settings.AsString());
    settings.Save();
    EXPECT_EQ(changes, 0);
    settings.SetTempAsString(
        QStringLiteral("\"A=0,\"\"CS=DriverID=SQLite;Database=/"
                       "a.sdb\"\"\",\"A=-1,\"\"CS=DriverID=SQLite;Database=/b.sdb\"\"\""));
    settings.Save();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(settings.DataBaseSettngItemTempList().Count(), 0);
    EXPECT_EQ(settings.GetActiveItem()->DataBase, QStringLiteral("/b.sdb"));
    TSettingsModule again;
    EXPECT_TRUE(again.GetDBSettings().contains(QStringLiteral("/b.sdb")));
}

} // namespace
