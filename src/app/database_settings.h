#pragma once
// The list of connections to the settlement database, kept in the setting "DBSettings" (encrypted by the
// settings module). A missing list becomes one local SQLite file "RycoZub.sdb" in the Documents folder.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TSettingsModule;
class TDataBaseSettngItem;

enum TDBType { dbt_SQLite, dbt_MSSQL, dbt_MySQL };
enum TDBArchiveType { dba_Default, dba_Disabled, dba_Folder };

// Owns its items; an item joins the list when created and leaves it when destroyed.
class TDataBaseSettngItemList {
public:
    TDataBaseSettngItemList() = default;
    ~TDataBaseSettngItemList() { Clear(); }
    TDataBaseSettngItemList(const TDataBaseSettngItemList&) = delete;
    TDataBaseSettngItemList& operator=(const TDataBaseSettngItemList&) = delete;
    int Count() const { return int(FItems.size()); }
    TDataBaseSettngItem* operator[](int Index) const { return FItems[size_t(Index)]; }
    void Clear();

private:
    friend class TDataBaseSettngItem;
    std::vector<TDataBaseSettngItem*> FItems;
};

class TDataBaseSettngItem {
public:
    explicit TDataBaseSettngItem(TDataBaseSettngItemList* List);
    ~TDataBaseSettngItem();
    TDataBaseSettngItem(const TDataBaseSettngItem&) = delete;
    TDataBaseSettngItem& operator=(const TDataBaseSettngItem&) = delete;

    void Clear();
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    QString Description() const;
    void SetDescription(const QString& Value) { FDescription = Value; }

    TDBType DBType = dbt_SQLite;
    QString Server, Port, DataBase, User, Password;
    bool OSAuthen = false;
    TDBArchiveType ArchiveType = dba_Default;
    QString ArchiveFolder;

    QString ConnectionString() const;
    void SetConnectionString(const QString& Value);
    // The same text with the password shown as one "●" per character.
    QString ConnectionStringPasswordEncoded() const;
    QString AsString() const;
    void SetAsString(const QString& Value);
    // A connection text whose password is encrypted with the string encryption.
    void SetConnectionStringFromBiuro(const QString& Value);

private:
    QString BuildConnectionString(const QString& PasswordText) const;
    TDataBaseSettngItemList* FDataBaseSettingsList;
    bool FActive = false;
    mutable QString FDescription;
};

class TDataBaseSettings {
public:
    using TNotifyEvent = std::function<void()>;
    // The database-folder dialog; returns the chosen path, empty when cancelled.
    using TGetDBPath = std::function<QString()>;

    explicit TDataBaseSettings(TSettingsModule* SettingsModule);
    ~TDataBaseSettings();
    TDataBaseSettings(const TDataBaseSettings&) = delete;
    TDataBaseSettings& operator=(const TDataBaseSettings&) = delete;

    void Clear();
    void ClearTempDBList();
    void Save();
    void SaveActiveItem();
    // The first active item of the list (made active when none is), nil for an empty list; the default
    // connection is made first.
    TDataBaseSettngItem* GetActiveItem(TDataBaseSettngItemList* List);
    TDataBaseSettngItem* GetActiveItem() { return GetActiveItem(&FDataBaseSettngItemList); }

    QString AsString();
    void SetAsString(const QString& Value);
    QString TempAsString();
    void SetTempAsString(const QString& Value);

    TDataBaseSettngItemList& DataBaseSettngItemList() { return FDataBaseSettngItemList; }
    TDataBaseSettngItemList& DataBaseSettngItemTempList() { return FDataBaseSettngItemTempList; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    void SetOnGetDBPath(TGetDBPath Value) { FOnGetDBPath = std::move(Value); }

    // "DriverID=SQLITE;DATABASE=<path>" (".sdb" appended to a path that names no existing file).
    static QString SQLiteConnectionString(const QString& Path);
    static QString DefaultFolder(const TGetDBPath& Dialog);
    // The folders the database-folder dialog offers, the program's own (they hold only its database).
    static QString DocumentsFolder();
    static QString ApplicationDataFolder();
    // Makes one of those folders, its owner's only (an existing one is closed to others).
    static bool MakeOwnFolder(const QString& Folder);
    // Closes to others the program's own folder of the active database, found open by an older version.
    static void KeepOwnFolderOwnerOnly(const TDataBaseSettngItem& Item);

private:
    void CreateDefaultSetting(TDataBaseSettngItemList* List);
    static QString ListAsString(const TDataBaseSettngItemList& List);
    static void ListFromString(TDataBaseSettngItemList& List, const QString& Value);

    TSettingsModule* FSettingsModule;
    TDataBaseSettngItemList FDataBaseSettngItemList, FDataBaseSettngItemTempList;
    QString FActiveConnectionString;
    TNotifyEvent FOnChange;
    TGetDBPath FOnGetDBPath;
    bool FCreateDefaultSettingLock = false;
};
