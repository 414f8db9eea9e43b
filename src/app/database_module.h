#pragma once
// The program's access to the settlement database: the library RycoZubDB loaded from the program's
// folder, the main connection to the active item of the connection list, the current document, the
// exchange folder and the person search. Message boxes and dialogs are hooks the user interface installs;
// without them messages go to the log.

#include "app/database_settings.h"
#include "app/notify_event_list.h"
#include "app/utils/database_error_result.h"
#include "app/utils/import_record_result.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLibrary;
class QObject;
class TRozliczenie;
class TRozliczenieCore;
class TSettingsModule;
class TDataBaseModule;

enum TDataBaseMessagePicture { dbmp_Error, dbmp_Warning, dbmp_Info };

// What the user interface installs.
struct TDataBaseModuleHooks {
    // The database-error box (close, and on request settings and try-again buttons).
    std::function<TShowDataBaseErrorResult(QObject* Owner, const QString& Caption, bool TryAgainButton,
                                           bool SettingsButton, const QString& Text)>
        ShowDataBaseError;
    // The program's message box with one button "Zamknij".
    std::function<void(QObject* Owner, const QString& Caption, TDataBaseMessagePicture Picture,
                       const QString& Text)>
        MessageBox;
    // The settings window on its database tab.
    std::function<void(QObject* Owner)> ShowSettingsDBTab;
    // The main window's connect command.
    std::function<void(QObject* Owner)> Polacz;
    // The database-folder dialog; empty when cancelled.
    std::function<QString()> GetDBPath;
    // Captions of the main window's program menu and its connect item.
    QString ProgramMenuCaption = QStringLiteral("Program");
    QString ConnectMenuCaption = QStringLiteral("Połącz");
};

// Progress of an import: the item's caption, its running index and the count.
using TOnWorkImport =
    std::function<void(QObject* Sender, const QString& Caption, unsigned Index, unsigned Count)>;

// What document imports need of the windows and of the earlier years' import.
struct TDataBaseImportHooks {
    // The import report: true when the user confirmed; OverrideList receives the chosen items' texts.
    std::function<bool(QObject* Owner, const TImportRecordResultArray& Results, QStringList& OverrideList)>
        ShowImportReport;
    // The progress frame over the caller's window: shown at a position, or hidden (Visible false).
    std::function<void(QObject* Owner, bool Visible, int Position)> WorkImportFrame;
    // The item being imported, for the progress frame (the caller's own progress callback runs too).
    std::function<void(const QString& Caption, unsigned Index, unsigned Count)> WorkImportProgress;
    // Reads an earlier year's settlement file into the converter (its yearly module is selected);
    // the settlement stays the converter's. Null when the file gives none.
    std::function<TRozliczenie*(TRozliczenieCore& Converter, const QString& FileName, int Year)>
        ImportOldRyco;
    // Lets queued events run once (between the passes).
    std::function<void()> ProcessMessages;
};

// A saved record (not temporary, not in the trash) found by its name, as a question about it names it.
struct TNamedRecord {
    QString ID;
    QString Caption;      // when it was saved and whose it is
    QStringList Filed;    // its e-filed forms, each with its reference number
    bool Receipt = false; // one of them has its official receipt (UPO)
};

struct TDBOsoba {
    TDataBaseModule* FDataBaseModule = nullptr;
    int FPodmiotID = 0;
    QStringList FWarianty, FPracownicy;
    bool FWariantsUpdated = false, FPracownicyUpdated = false;
    QString FAddCaptionToFieldsData;
    void Clear();
    QStringList GetWarianty();
    QStringList GetPracownicy();
};
using TDBOsoby = std::vector<TDBOsoba>;

class TDataBaseModule {
public:
    // Settings: the program's settings module (DBSettings, the exchange folder). LibraryPath: the library
    // file; empty for "libRycoZubDB.so" in the folder of the program file.
    explicit TDataBaseModule(TSettingsModule* SettingsModule, const QString& LibraryPath = QString());
    ~TDataBaseModule();
    TDataBaseModule(const TDataBaseModule&) = delete;
    TDataBaseModule& operator=(const TDataBaseModule&) = delete;

    TDataBaseModuleHooks& Hooks() { return FHooks; }
    TDataBaseSettings& Settings() { return *FDataBaseSettings; }
    QString LibraryPath() const;

    // Loads the library once; nullptr when it is absent.
    TCreateRycoZubDB CreateRycoZubDB();
    // A new instance of the library (its own connection, for its own thread); null without the library.
    TIntfPtr<IRycoZubDB> NewRycoZubDB();
    IRycoZubDB* RycoZubDB() const { return FRycoZubDB.Get(); }
    IRycoZubZeznania* RycoZubZeznania() const { return FRycoZubZeznania.Get(); }
    IRycoZubOSOBYF* RycoZubOSOBYF() const { return FRycoZubOSOBYF.Get(); }

    TNotifyEventList& OnConnecting() { return FOnConnecting; }
    TNotifyEventList& OnConnectingFail() { return FOnConnectingFail; }
    TNotifyEventList& OnConnected() { return FOnConnected; }
    TNotifyEventList& OnDisconnect() { return FOnDisconnect; }
    TNotifyEventList& OnDataBaseChange() { return FOnDataBaseChange; }
    TNotifyEventList& OnRefreshDataSet() { return FOnRefreshDataSet; }

    QString LastErrorMessage() const { return FLastErrorMessage; }
    void SetLastErrorMessage(const QString& Value);
    QString LastDirDef() const { return FLastDirDef; }
    void SetLastDirDef(const QString& Value) { FLastDirDef = Value; }

    // Setting True connects to the active item of the list (OnConnected, else LastErrorMessage and
    // OnConnectingFail); False disconnects (OnDisconnect).
    bool Connected() const { return FConnected; }
    void SetConnected(bool Value);

    bool ConnectionTest(const QString& ConnectionString);
    bool CheckConnectionStability(QObject* Owner, bool LockEventList);

    bool SetCurrentRecord(QObject* Owner, const QString& ID, bool CheckConnection, bool ShowNotFoundMessage);
    bool CurrentRecordLoadData(QObject* Owner, QString& Value, bool& Ansi, bool DataOpenUpdate);
    void CurrentRecordSaveData(const QString& Value);
    void CurrentRecordSavePITInfo(TRozliczenie* Rozliczenie);
    void CurrentRecordSaveOsoba(TRozliczenie* Rozliczenie, bool ADaneClear);
    QString GetCurrentRecordInfoAsText(IRycoZubRecord* Record);
    // Refuses a name another saved record holds (compared as a file system without case would).
    bool RenameCaption(QObject* Owner, const QString& ID, const QString& NewCaption, const QString& NewNotes);
    // Every saved record but ExceptID whose name is Name, trimmed and compared without case.
    std::vector<TNamedRecord> SavedRecordsNamed(const QString& Name, const QString& ExceptID);

    TShowDataBaseErrorResult ShowLastErrorMessageBox(QObject* Owner, bool SettingsButton, bool TryAgainButton,
                                                     const QString& DefaultText);
    void SetLockEventList(bool Value);

    bool ImportNewFilesFromExchangeFolder(QString& IDDOCSAdded);
    bool ImportFilesFromExchangeFolder(const QString& FilesNames, QString& IDDOCSAdded);
    bool CanSaveFiletoExchangeFolder(const QString& IDDOC, QString& FileName);
    bool SaveFiletoExchangeFolder(const QString& IDDOC, bool Owerwrite, QString& FileName,
                                  QString& ErrorText);

    // Imports of documents: earlier years' data folders (their index files) and another database.
    TDataBaseImportHooks& ImportHooks() { return FImportHooks; }
    unsigned CanImportFromOldRyco(QList<int>& YearList, unsigned& Count, bool OwerwriteMode,
                                  const QString& DirDef);
    TImportRecordResultArray ImportFromOldRyco(QList<int>& YearList, bool OverwriteAll,
                                               const TOnWorkImport& OnWorkImport,
                                               const QStringList* OverrideList, const QString& DirDef);
    bool CanImportFromDB(QObject* Owner, const QString& ConnectionString);
    TImportRecordResultArray ImportFromDB(QObject* Owner, const QString& ConnectionString,
                                          const TOnWorkImport& OnImportingFile, bool& ConnectError,
                                          const QStringList* OverrideList);
    void Import(QObject* Owner, QList<int>* FileImportYearList, const QString& DBImportConnectionString,
                bool OwerwriteAll, const std::function<void()>& OnBeginImport,
                const TOnWorkImport& OnWorkImport, const std::function<void()>& OnEndImport);
    // The data folder of an earlier year (DirDef when given) and the candidates its index file lists.
    static QString OldRycoDataFolder(int Year, const QString& DirDef);
    static QStringList OldRycoCandidates(const QString& Folder, int Year);
    // NIP, PESEL, surname and first name of an index key, as NAME=VALUE pairs (Suffix "" or "2").
    static QStringList OldRycoKeyIdentity(const QString& Key, const QString& Suffix);
    // Counting of a result array: codes 1 and 2 imported, 5 to 8 conflicts, 9 to 14 errors.
    static unsigned CountImported(const TImportRecordResultArray& Results, bool& Conflict, bool& Error);
    QString LastImportMessage() const { return FLastImportMessage; }

    TDBOsoby GetOsobyFromRYCO(QObject* Owner, const QString& SearchText, const QString& ID);
    // No accounting-office database in this system: OpenBR answers False and nobody is found.
    bool OpenBR(const QString& Login, const QString& Password);
    bool CloseBR() { return true; }
    TDBOsoby GetOsobyFromBR(QObject* Owner, const QString& SearchText);
    void ShowLastErrorBR(QObject* Owner);

    // The person keys of the record texts, from ID to POCZTA.
    static const QStringList& PersonKeys();
    static QString DaneOsobyToStr(IDaneOsobyF* DaneOsoby);
    static QString DaneOsobyToCaption(const QString& Context);
    static QString GetDaneOsobyValue(const QString& Context, const QString& Name);
    static QString SetDaneOsobyValue(const QString& Context, const QString& Name, const QString& Value);
    // A text of the library with the connection's password masked.
    QString CutPassword(const QString& Text) const;

private:
    void ShowMessage(QObject* Owner, TDataBaseMessagePicture Picture, const QString& Text);
    TShowDataBaseErrorResult ShowDataBaseError(QObject* Owner, bool TryAgain, bool Settings,
                                               const QString& Text);
    QString ExchangeFolder() const;
    void Disconnect();

    TSettingsModule* FSettingsModule;
    std::unique_ptr<TDataBaseSettings> FDataBaseSettings;
    QString FLibraryPath;
    std::unique_ptr<QLibrary> FDLLHandle;
    bool FLoadTried = false;
    TCreateRycoZubDB FCreateRycoZubDB = nullptr;
    TIntfPtr<IRycoZubDB> FRycoZubDB;
    TIntfPtr<IRycoZubZeznania> FRycoZubZeznania;
    TIntfPtr<IRycoZubOSOBYF> FRycoZubOSOBYF;
    bool FVORZUBIsOpen = false;
    TNotifyEventList FOnConnecting, FOnConnectingFail, FOnConnected, FOnDisconnect, FOnDataBaseChange,
        FOnRefreshDataSet;
    QString FLastErrorMessage;
    QString FLastDirDef;
    bool FConnected = false;
    QString FConnectedPassword;
    TDataBaseModuleHooks FHooks;
    TDataBaseImportHooks FImportHooks;
    QString FLastImportMessage;
};
