/*
 * Keeps the list of database connections as text in the program's settings and turns each item
 * into a connection string and back. Items enter and leave their list through their own
 * constructor and destructor, so whoever creates one with a list does not delete it separately.
 * There are two lists: the main one, loaded from the settings, and a temporary one that Save
 * copies over the main one. The lists fill themselves with a default SQLite item, but only when
 * they are read through a call that reaches CreateDefaultSetting. For change detection,
 * SaveActiveItem has to run before the edit that Save finishes.
 */
#include "app/database_settings.h"

#include "app/settings_module.h"
#include "app/utils/encryption.h"
#include "base/comma_text.h"
#include "base/safe_file.h"
#include "platform/rycozubdb/connection_string.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace database_settings {

using rycozubdb::ConnectionValue;
using rycozubdb::ParseConnectionString;

// Only the first equals sign separates name from value, so CS=DriverID=SQLite;Database=x gives the
// name CS and keeps the rest whole, inner equals signs included. A missing name and an empty value
// both give an empty string.
QString PairValue(const QStringList& Pairs, const QString& Name) {
    for (const QString& p : Pairs) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq >= 0 && p.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return p.mid(eq + 1);
    }
    return {};
}

// 0 is False, any other integer True, the words True and False as themselves, anything else False.
bool ReadBool(const QString& Text) {
    const QString t = Text.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok) return v != 0;
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

bool ExistingFile(const QString& Path) {
    return !Path.isEmpty() && QFileInfo(Path).isFile();
}
bool ExistingFolder(const QString& Path) {
    return !Path.isEmpty() && QFileInfo(Path).isDir();
}

// Callers append file or folder names directly to the result, so the slash must be there exactly
// once.
QString WithDelimiter(const QString& Path) {
    return Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/');
}

} // namespace database_settings

// ---------------------------------------------------------------- items

void TDataBaseSettngItemList::Clear() {
    // Each delete shortens FItems, because the item's destructor erases itself from the list. That
    // is what ends the loop, and why it takes the last element anew each time instead of
    // iterating.
    while (!FItems.empty())
        delete FItems.back();
}

TDataBaseSettngItem::TDataBaseSettngItem(TDataBaseSettngItemList* List) : FDataBaseSettingsList(List) {
    if (List) List->FItems.push_back(this);
}

TDataBaseSettngItem::~TDataBaseSettngItem() {
    if (!FDataBaseSettingsList) return;
    auto& items = FDataBaseSettingsList->FItems;
    std::erase(items, this);
}

// FActive is left alone: SetConnectionString starts with this call, and loading a new connection
// must not change which item is selected.
void TDataBaseSettngItem::Clear() {
    DBType = dbt_SQLite;
    FDescription.clear();
    Server.clear();
    Port.clear();
    DataBase.clear();
    User.clear();
    Password.clear();
    OSAuthen = false;
    ArchiveType = dba_Default;
    ArchiveFolder.clear();
}

// Activating an item switches off the others in its list. Passing false only clears this one,
// which can leave the list with no active item until GetActiveItem picks the first.
void TDataBaseSettngItem::SetActive(bool Value) {
    FActive = Value;
    if (Value && FDataBaseSettingsList)
        for (TDataBaseSettngItem* other : FDataBaseSettingsList->FItems)
            if (other != this) other->FActive = false;
}

// The caption is built on first use and then kept in FDescription until Clear or SetAsString
// replaces it. For SQLite it shows the file name only, so /data/RycoZub.sdb ends in RycoZub.sdb.
QString TDataBaseSettngItem::Description() const {
    if (FDescription.isEmpty() && !DataBase.trimmed().isEmpty())
        FDescription = DBType == dbt_SQLite
                           ? QStringLiteral("Lokalna baza danych - ") + QFileInfo(DataBase).fileName()
                           : QStringLiteral("Sieciowa baza danych - ") + DataBase;
    return FDescription;
}

// The password text is a parameter so that the real string and the masked one share the same
// layout. SetConnectionString reads these key names back, so a key renamed here must be renamed
// there too.
QString TDataBaseSettngItem::BuildConnectionString(const QString& PasswordText) const {
    rycozubdb::TConnectionPairs p;
    switch (DBType) {
    case dbt_SQLite:
        p = {{QStringLiteral("DriverID"), QStringLiteral("SQLite")}, {QStringLiteral("Database"), DataBase}};
        break;
    case dbt_MSSQL:
        p = {{QStringLiteral("DriverID"), QStringLiteral("MSSQL")},
             {QStringLiteral("Database"), DataBase},
             {QStringLiteral("Server"), Server},
             {QStringLiteral("Port"), Port}};
        // With system authentication neither user nor password is written, and SetConnectionString
        // likewise skips reading them.
        if (OSAuthen)
            p.append({QStringLiteral("OSAuthent"), QStringLiteral("Yes")});
        else
            p << qMakePair(QStringLiteral("User_Name"), User)
              << qMakePair(QStringLiteral("Password"), PasswordText);
        break;
    case dbt_MySQL:
        p = {{QStringLiteral("DriverID"), QStringLiteral("MySQL")},
             {QStringLiteral("Database"), DataBase},
             {QStringLiteral("Server"), Server},
             {QStringLiteral("Port"), Port},
             {QStringLiteral("User_Name"), User},
             {QStringLiteral("Password"), PasswordText}};
        break;
    }
    // The archive mode is stored as the enumerator's number, and SetConnectionString recognises 1
    // as disabled and 2 as folder. Reordering the enumeration would change the meaning of saved
    // settings.
    p.append({QStringLiteral("ArchType"), QString::number(int(ArchiveType))});
    p.append({QStringLiteral("ArchDir"), ArchiveFolder});
    return rycozubdb::JoinConnectionString(p);
}

QString TDataBaseSettngItem::ConnectionString() const {
    return BuildConnectionString(Password);
}

QString TDataBaseSettngItem::ConnectionStringPasswordEncoded() const {
    // One bullet character stands for each character of the password, so a password of three
    // characters shows as three bullets. The result is for display and cannot be used to connect.
    return BuildConnectionString(QString(Password.size(), QChar(0x25CF)));
}

void TDataBaseSettngItem::SetConnectionString(const QString& Value) {
    using namespace database_settings;
    // Everything is reset first, so keys absent from the text end with defaults rather than values
    // of the previous connection. An unknown or missing driver therefore stays SQLite.
    Clear();
    const auto cs = ParseConnectionString(Value);
    const QString driver = ConnectionValue(cs, QStringLiteral("DriverID"));
    if (driver.compare(QLatin1String("MSSQL"), Qt::CaseInsensitive) == 0)
        DBType = dbt_MSSQL;
    else if (driver.compare(QLatin1String("MySQL"), Qt::CaseInsensitive) == 0)
        DBType = dbt_MySQL;
    DataBase = ConnectionValue(cs, QStringLiteral("Database"));
    if (DBType != dbt_SQLite) {
        Server = ConnectionValue(cs, QStringLiteral("Server"));
        Port = ConnectionValue(cs, QStringLiteral("Port"));
        if (DBType == dbt_MSSQL)
            OSAuthen = ConnectionValue(cs, QStringLiteral("OSAuthent")) == QLatin1String("Yes");
        // OSAuthen can only be true here for MSSQL, since Clear has just reset it, so MySQL always
        // reads its user and password.
        if (!OSAuthen) {
            User = ConnectionValue(cs, QStringLiteral("User_Name"));
            Password = ConnectionValue(cs, QStringLiteral("Password"));
        }
    }
    const QString arch = ConnectionValue(cs, QStringLiteral("ArchType"));
    ArchiveType = arch == QLatin1String("1")   ? dba_Disabled
                  : arch == QLatin1String("2") ? dba_Folder
                                               : dba_Default;
    ArchiveFolder = ConnectionValue(cs, QStringLiteral("ArchDir"));
}

// Accepts a string whose password is in encoded form. The text is taken apart, only the password
// pair goes through EncryptDecryptString, and the rejoined string is loaded the usual way.
void TDataBaseSettngItem::SetConnectionStringFromBiuro(const QString& Value) {
    auto cs = rycozubdb::ParseConnectionString(Value);
    for (auto& p : cs)
        if (p.first.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
            p.second = EncryptDecryptString(p.second, false);
    SetConnectionString(rycozubdb::JoinConnectionString(cs));
}

// The pairs are quoted here and each whole item is quoted again by ListAsString. Reading must undo
// this in the opposite order: ListFromString splits the items, then SetAsString splits the pairs.
QString TDataBaseSettngItem::AsString() const {
    return CommaTextJoin({QStringLiteral("A=") + (FActive ? QStringLiteral("-1") : QStringLiteral("0")),
                          QStringLiteral("D=") + FDescription, QStringLiteral("CS=") + ConnectionString()});
}

void TDataBaseSettngItem::SetAsString(const QString& Value) {
    using namespace database_settings;
    const QStringList pairs = CommaTextSplit(Value, false);
    // This must come before the description is assigned, because SetConnectionString clears
    // FDescription.
    SetConnectionString(PairValue(pairs, QStringLiteral("CS")));
    FDescription = PairValue(pairs, QStringLiteral("D"));
    // The flag is set directly, without SetActive, so loading one item does not switch off those
    // loaded before it. The saved -1 reads as true.
    FActive = ReadBool(PairValue(pairs, QStringLiteral("A")));
}

// ---------------------------------------------------------------- list

TDataBaseSettings::TDataBaseSettings(TSettingsModule* SettingsModule) : FSettingsModule(SettingsModule) {
    // Only loads what is saved. No default item is made here, so construction never opens the
    // folder dialog.
    if (FSettingsModule) ListFromString(FDataBaseSettngItemList, FSettingsModule->GetDBSettings());
}

TDataBaseSettings::~TDataBaseSettings() = default;

void TDataBaseSettings::Clear() {
    FDataBaseSettngItemList.Clear();
}
void TDataBaseSettings::ClearTempDBList() {
    FDataBaseSettngItemTempList.Clear();
}

QString TDataBaseSettings::ListAsString(const TDataBaseSettngItemList& List) {
    QStringList items;
    for (int i = 0; i < List.Count(); ++i)
        items << List[i]->AsString();
    return CommaTextJoin(items);
}

void TDataBaseSettings::ListFromString(TDataBaseSettngItemList& List, const QString& Value) {
    // Deletes the existing items, so pointers to them taken earlier are no longer valid after a
    // reload.
    List.Clear();
    for (const QString& s : CommaTextSplit(Value, false))
        if (!s.trimmed().isEmpty()) (new TDataBaseSettngItem(&List))->SetAsString(s);
}

// Not a plain read: an empty list gets its default item first, which may ask for a folder and save
// the settings. TempAsString does the same for the temporary list.
QString TDataBaseSettings::AsString() {
    CreateDefaultSetting(&FDataBaseSettngItemList);
    return ListAsString(FDataBaseSettngItemList);
}

void TDataBaseSettings::SetAsString(const QString& Value) {
    ListFromString(FDataBaseSettngItemList, Value);
}

QString TDataBaseSettings::TempAsString() {
    CreateDefaultSetting(&FDataBaseSettngItemTempList);
    return ListAsString(FDataBaseSettngItemTempList);
}

void TDataBaseSettings::SetTempAsString(const QString& Value) {
    ListFromString(FDataBaseSettngItemTempList, Value);
}

QString TDataBaseSettings::SQLiteConnectionString(const QString& Path) {
    QString p = Path;
    // The extension is added only when the path is not an existing file, so a database with
    // another extension can still be opened under its own name.
    if (!database_settings::ExistingFile(p) && !p.endsWith(QLatin1String(".sdb"), Qt::CaseInsensitive))
        p += QStringLiteral(".sdb");
    // One pass only halves a run of backslashes: four become two, and a second pass makes them
    // one. Hence the loop.
    while (p.contains(QLatin1String("\\\\")))
        p.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return QStringLiteral("DriverID=SQLITE;DATABASE=") + rycozubdb::QuoteConnectionValue(p);
}

// The documents folder is used without asking when it already holds RycoZub.sdb or when no dialog
// is installed, and also when the dialog is cancelled. The answer may be a file instead of a
// folder, and then it is returned without a trailing slash.
QString TDataBaseSettings::DefaultFolder(const TGetDBPath& Dialog) {
    using namespace database_settings;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ExistingFile(QDir(docs).filePath(QStringLiteral("RycoZub.sdb"))) || !Dialog)
        return WithDelimiter(docs);
    QString answer = Dialog();
    if (answer.trimmed().isEmpty()) return WithDelimiter(docs);
    return ExistingFolder(answer) ? WithDelimiter(answer) : answer;
}

QString TDataBaseSettings::DocumentsFolder() {
    return database_settings::WithDelimiter(
               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) +
           QStringLiteral("Dokumenty Wep/");
}

QString TDataBaseSettings::ApplicationDataFolder() {
    return database_settings::WithDelimiter(
               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("Kvo_software/R2022/");
}

bool TDataBaseSettings::MakeOwnFolder(const QString& Folder) {
    return MakeOwnFolderOwnerOnly(Folder);
}

// Restricts access only when the SQLite file lies directly in one of the program's two own
// folders. A folder the user chose elsewhere keeps its permissions.
void TDataBaseSettings::KeepOwnFolderOwnerOnly(const TDataBaseSettngItem& Item) {
    if (Item.DBType != dbt_SQLite || Item.DataBase.trimmed().isEmpty()) return;
    const QString folder = QDir::cleanPath(QFileInfo(Item.DataBase.trimmed()).absolutePath());
    if (!database_settings::ExistingFolder(folder)) return;
    // The own folders end in a slash while the file's folder does not, so both sides are cleaned
    // before comparing.
    for (const QString& own : {DocumentsFolder(), ApplicationDataFolder()})
        if (QDir::cleanPath(own) == folder) MakeOwnFolderOwnerOnly(folder);
}

void TDataBaseSettings::CreateDefaultSetting(TDataBaseSettngItemList* List) {
    using namespace database_settings;
    // The dialog callback can lead back into this method while it waits for an answer. The flag
    // makes such an inner call return at once instead of asking again or adding a second item.
    if (FCreateDefaultSettingLock || !List) return;
    FCreateDefaultSettingLock = true;
    bool changed = false;
    if (List->Count() == 0) {
        QString path = DefaultFolder(FOnGetDBPath);
        // A folder such as /data/ becomes /data/RycoZub here, and SQLiteConnectionString completes
        // it to /data/RycoZub.sdb.
        if (!ExistingFile(path)) path += QStringLiteral("RycoZub");
        auto* item = new TDataBaseSettngItem(List);
        item->SetConnectionString(SQLiteConnectionString(path));
        item->SetActive(true);
        changed = true;
    } else {
        TDataBaseSettngItem* active = nullptr;
        for (int i = 0; i < List->Count() && !active; ++i)
            if ((*List)[i]->Active()) active = (*List)[i];
        // A missing file in an existing folder is made on connection; only an unreachable folder asks.
        if (active && active->DBType == dbt_SQLite && !active->DataBase.trimmed().isEmpty() &&
            !ExistingFile(active->DataBase) && !ExistingFolder(QFileInfo(active->DataBase).absolutePath()) &&
            FOnGetDBPath) {
            QString path = FOnGetDBPath();
            if (!path.trimmed().isEmpty()) {
                if (ExistingFolder(path)) path = WithDelimiter(path);
                if (!ExistingFile(path)) path += QStringLiteral("RycoZub");
                const QString cs = SQLiteConnectionString(path);
                // An item that already names this database is activated again instead of adding a
                // duplicate. Both sides are upper-cased, so a difference in letter case does not
                // matter.
                TDataBaseSettngItem* found = nullptr;
                for (int i = 0; i < List->Count() && !found; ++i)
                    if ((*List)[i]->ConnectionString().toUpper().contains(
                            ConnectionValue(ParseConnectionString(cs), QStringLiteral("Database")).toUpper()))
                        found = (*List)[i];
                if (!found) {
                    found = new TDataBaseSettngItem(List);
                    found->SetConnectionString(cs);
                }
                found->SetActive(true);
                changed = true;
            }
        }
    }
    if (changed && FSettingsModule) {
        FSettingsModule->SetDBSettings(ListAsString(*List));
        FSettingsModule->Save();
    }
    FCreateDefaultSettingLock = false;
}

// Returns null only for a null list or one still empty after the default step, which can happen in
// a nested call while the lock is held. If no item is marked, the first one becomes active in
// memory without being saved.
TDataBaseSettngItem* TDataBaseSettings::GetActiveItem(TDataBaseSettngItemList* List) {
    CreateDefaultSetting(List);
    if (!List || List->Count() == 0) return nullptr;
    for (int i = 0; i < List->Count(); ++i)
        if ((*List)[i]->Active()) return (*List)[i];
    (*List)[0]->SetActive(true);
    return (*List)[0];
}

// Remembers the connection in use as text, since Save deletes the items and a pointer could not be
// compared afterwards.
void TDataBaseSettings::SaveActiveItem() {
    TDataBaseSettngItem* a = GetActiveItem();
    FActiveConnectionString = a ? a->ConnectionString() : QString();
}

void TDataBaseSettings::Save() {
    TDataBaseSettngItem* active = nullptr;
    for (int i = 0; i < FDataBaseSettngItemTempList.Count() && !active; ++i)
        if (FDataBaseSettngItemTempList[i]->Active()) active = FDataBaseSettngItemTempList[i];
    // Without an active temporary item nothing is copied, so an empty temporary list cannot wipe
    // the main one.
    if (!active) return;
    // The copy goes through text, which creates new items owned by the main list, so the temporary
    // ones can then be deleted.
    ListFromString(FDataBaseSettngItemList, ListAsString(FDataBaseSettngItemTempList));
    ClearTempDBList();
    TDataBaseSettngItem* now = GetActiveItem();
    // A changed description alone does not fire FOnChange, because it is not part of the
    // connection string. The callback runs with the main list already replaced but before the
    // settings are written.
    if (now && now->ConnectionString() != FActiveConnectionString && FOnChange) FOnChange();
    if (FSettingsModule) {
        FSettingsModule->SetDBSettings(ListAsString(FDataBaseSettngItemList));
        FSettingsModule->Save();
    }
}
