/*
 * Connects the program to the settlement database through a driver library loaded at run time, and
 * reads, saves, renames and imports settlements through the driver's interfaces. SetConnected
 * opens the active settings item and keeps two shared lists, one of settlements and one of
 * persons. The CurrentRecord methods work on the current record of the shared settlement list, so
 * SetCurrentRecord or an import step has to position it first. Import runs one of two import
 * paths, lets the user confirm conflicts and repeats the pass for the confirmed items. Dialogs and
 * progress go through hooks, and driver errors are kept in FLastErrorMessage with passwords
 * masked.
 */
#include "app/database_module.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/db_module_intf.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/ansi.h"
#include "app/utils/ini_files.h"
#include "app/utils/utils.h"
#include "base/comma_text.h"
#include "base/format_settings.h"
#include "platform/rycozubdb/connection_string.h"
#include "settlement/database_record.h"
#include "settlement/import_manager.h"
#include "settlement/rozliczenie.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QStringDecoder>
#include <exception>
#include <stdexcept>

namespace database_module {
// Without a hook of its own the converter's import manager (its yearly module is selected) reads the
// file; the settlement it gives stays the converter's.
TRozliczenie* ReadOldRyco(TRozliczenieCore& Converter, const QString& FileName) {
    QString msg;
    std::unique_ptr<TRozliczenie> r = Converter.ImportManager()->ImportOldRyco(FileName, msg);
    // The message text of the import is dropped. On nullptr ImportFromOldRyco keeps the record it
    // has added and fills the person from the index entry.
    if (!r) return nullptr;
    // Ownership moves to the converter. The returned pointer is valid until FreeAndNilRozliczenie,
    // which ImportFromOldRyco calls at the end of each item.
    Converter.SetRozliczenie(std::move(r));
    return Converter.Rozliczenie();
}

const char* const kLibraryFile = "libRycoZubDB.so";

// The order is fixed: kPersonFields is matched to this list by index, and PersonInfo relies on
// KRAJ being entry 6. A new key needs its field number at the same place in the other table.
const QStringList& PersonKeys() {
    static const QStringList keys = {
        QStringLiteral("ID"),       QStringLiteral("NIP"),         QStringLiteral("PESEL"),
        QStringLiteral("IMIE"),     QStringLiteral("NAZWISKO"),    QStringLiteral("DATAURODZENIA"),
        QStringLiteral("KRAJ"),     QStringLiteral("WOJEWODZTWO"), QStringLiteral("POWIAT"),
        QStringLiteral("GMINA"),    QStringLiteral("ULICA"),       QStringLiteral("NRDOMU"),
        QStringLiteral("NRLOKALU"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("KODPOCZTOWY"),
        QStringLiteral("POCZTA")};
    return keys;
}
// Field numbers of PersonKeys.
constexpr int kPersonFields[] = {dof_ID,       dof_NIP,           dof_PESEL,       dof_Imie,
                                 dof_Nazwisko, dof_DataUrodzenia, dof_Kraj,        dof_Wojewodztwo,
                                 dof_Powiat,   dof_Gmina,         dof_Ulica,       dof_NrDomu,
                                 dof_NrLokalu, dof_Miejscowosc,   dof_KodPocztowy, dof_Poczta};

// Accepts both CRLF and LF line ends and drops empty lines, so texts that went through the value
// methods below lose their blank lines.
QStringList Lines(const QString& Context) {
    QString t = Context;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Days count from 30 December 1899 and the fraction (the time of day) is cut off: 2.75 gives 1
// January 1900.
QString DateText(double Days) {
    return QDate(1899, 12, 30).addDays(qint64(Days)).toString(CalcFormatSettings().ShortDateFormat);
}

QString LocalDateTimeText(const QDateTime& Utc) {
    return Utc.toLocalTime().toString(CalcFormatSettings().ShortDateFormat + QStringLiteral(" hh:mm:ss"));
}

// The person of a record as the comma text of the information list.
QString PersonInfo(IDaneOsobyF* p) {
    QStringList items;
    // The NIP takes the place of the PESEL when there is one. With neither, the item is an empty
    // "PESEL=".
    const QString nip = p->GetValue(dof_NIP);
    items << (nip.isEmpty() ? QStringLiteral("PESEL=") + p->GetValue(dof_PESEL)
                            : QStringLiteral("NIP=") + nip);
    items << QStringLiteral("IMIE=") + p->GetValue(dof_Imie)
          << QStringLiteral("NAZWISKO=") + p->GetValue(dof_Nazwisko);
    // A date of 0 stands for no birth date, and the item is then left out rather than shown as a
    // day in 1899.
    if (p->GetDate(dof_DataUrodzenia) != 0.0)
        items << QStringLiteral("DATAURODZENIA=") + DateText(p->GetDate(dof_DataUrodzenia));
    // Entries 1 to 5 are handled above and the ID is not part of this text, so the loop starts at
    // 6 (KRAJ) and adds the address fields, empty ones included.
    for (int i = 6; i < PersonKeys().size(); ++i)
        items << PersonKeys()[i] + QLatin1Char('=') + p->GetValue(kPersonFields[i]);
    return CommaTextJoin(items);
}

} // namespace database_module

// ---------------------------------------------------------------- persons found

void TDBOsoba::Clear() {
    *this = TDBOsoba();
}
// The first call fills in a one-line placeholder unless the variants are already marked as
// updated. GetOsobyFromRYCO sets that flag along with the person's text, so its persons keep their
// real data here.
QStringList TDBOsoba::GetWarianty() {
    if (!FWariantsUpdated) {
        FWarianty = {QStringLiteral("CAPTION=?")};
        FWariantsUpdated = true;
    }
    return FWarianty;
}
// Works like GetWarianty with a flag of its own. GetOsobyFromRYCO does not fill this list.
QStringList TDBOsoba::GetPracownicy() {
    if (!FPracownicyUpdated) {
        FPracownicy = {QStringLiteral("CAPTION=?")};
        FPracownicyUpdated = true;
    }
    return FPracownicy;
}

// ---------------------------------------------------------------- module

TDataBaseModule::TDataBaseModule(TSettingsModule* SettingsModule, const QString& LibraryPath)
    : FSettingsModule(SettingsModule), FDataBaseSettings(std::make_unique<TDataBaseSettings>(SettingsModule)),
      FLibraryPath(LibraryPath) {
    // The hook is looked up at the time of the call, so FHooks may be set after the constructor
    // has run.
    FDataBaseSettings->SetOnGetDBPath([this]() { return FHooks.GetDBPath ? FHooks.GetDBPath() : QString(); });
    FDataBaseSettings->SetOnChange([this]() {
        FOnDataBaseChange.BroadCast(this);
        // The new active connection takes effect at once.
        if (FConnected) {
            // The old connection has to be dropped first, because SetConnected(true) returns at
            // once while FConnected is set. Listeners hear of the changed settings before the
            // disconnect and the new connect.
            SetConnected(false);
            SetConnected(true);
        }
    });
}

// The order matters. Events are locked first, so listeners are not called from an object being
// destroyed. Disconnect then releases the driver's objects while the library is still loaded,
// since their code lives in it, and the unload comes last.
TDataBaseModule::~TDataBaseModule() {
    for (TNotifyEventList* l : {&FOnConnecting, &FOnConnectingFail, &FOnConnected, &FOnDisconnect,
                                &FOnDataBaseChange, &FOnRefreshDataSet})
        l->SetLockBroadCast(true);
    Disconnect();
    FDataBaseSettings.reset();
    FCreateRycoZubDB = nullptr;
    if (FDLLHandle && FDLLHandle->isLoaded()) {
        // The export is optional: a library without CloseLibrary is simply unloaded.
        if (auto close = reinterpret_cast<TCloseLibrary>(FDLLHandle->resolve("CloseLibrary"))) close();
        FDLLHandle->unload();
    }
}

QString TDataBaseModule::LibraryPath() const {
    if (!FLibraryPath.isEmpty()) return FLibraryPath;
    return QFileInfo(ProgramFilePath()).absolutePath() + QLatin1Char('/') +
           QLatin1String(database_module::kLibraryFile);
}

// The library is looked for once per module object. When it is missing, fails to load or lacks the
// entry point, this and later calls return nullptr, so a library put in place afterwards is found
// only by a new TDataBaseModule.
TCreateRycoZubDB TDataBaseModule::CreateRycoZubDB() {
    if (!FLoadTried) {
        FLoadTried = true;
        const QString path = LibraryPath();
        // Only the file beside the program, by its full path: never a library found by the loader's search.
        if (QFileInfo(path).isAbsolute() && QFileInfo::exists(path)) {
            FDLLHandle = std::make_unique<QLibrary>(path);
            if (FDLLHandle->load())
                FCreateRycoZubDB = reinterpret_cast<TCreateRycoZubDB>(FDLLHandle->resolve("CreateRycoZubDB"));
            else
                qWarning().noquote() << "RycoZubDB:" << FDLLHandle->errorString();
        }
    }
    return FCreateRycoZubDB;
}

// An empty pointer means that there is no usable library. Callers have to test for it before they
// use the result.
TIntfPtr<IRycoZubDB> TDataBaseModule::NewRycoZubDB() {
    TCreateRycoZubDB create = CreateRycoZubDB();
    if (!create) return {};
    return TIntfPtr<IRycoZubDB>::Adopt(create());
}

// Masks two passwords with a dot per character, so "abc" becomes three dots: the one of the last
// connection attempt and the one of the active settings item. They differ once the user has picked
// another connection, and a late driver message may still hold the old one. The settings are
// tested for null because the destructor frees them.
QString TDataBaseModule::CutPassword(const QString& Text) const {
    QString t = Text;
    if (!FConnectedPassword.isEmpty())
        t.replace(FConnectedPassword, QString(FConnectedPassword.size(), QChar(0x25CF)));
    if (TDataBaseSettngItem* a = FDataBaseSettings ? FDataBaseSettings->GetActiveItem() : nullptr)
        if (!a->Password.isEmpty()) t.replace(a->Password, QString(a->Password.size(), QChar(0x25CF)));
    return t;
}

// Texts that come from the driver or from an exception have to be stored through here, not
// assigned to FLastErrorMessage directly, or a password in them would reach dialogs and logs.
void TDataBaseModule::SetLastErrorMessage(const QString& Value) {
    FLastErrorMessage = CutPassword(Value);
}

// Releases the two lists before the database object they came from. May be called without a
// connection, and sends no event, which is why SetConnected broadcasts by itself.
// FConnectedPassword is kept, so that messages arriving after the loss of a connection are still
// masked.
void TDataBaseModule::Disconnect() {
    FRycoZubOSOBYF.Reset();
    FRycoZubZeznania.Reset();
    if (FRycoZubDB) FRycoZubDB->Disconnect();
    FRycoZubDB.Reset();
    FConnected = false;
}

// Gives its outcome through FConnected and the events, not through a return value. A connect sends
// FOnConnecting and then either FOnConnected or FOnConnectingFail. Connecting while connected does
// nothing, and FOnDisconnect is sent only if a connection existed.
void TDataBaseModule::SetConnected(bool Value) {
    if (!Value) {
        const bool was = FConnected;
        Disconnect();
        if (was) FOnDisconnect.BroadCast(this);
        return;
    }
    if (FConnected) return;
    FOnConnecting.BroadCast(this);
    FLastErrorMessage.clear();
    TDataBaseSettngItem* item = FDataBaseSettings->GetActiveItem();
    TIntfPtr<IRycoZubDB> db = NewRycoZubDB();
    // A missing library is reported before missing settings, as without it no settings could help.
    if (!db) {
        SetLastErrorMessage(QStringLiteral("Nie znaleziono biblioteki bazy danych: ") + LibraryPath());
    } else if (!item) {
        SetLastErrorMessage(QStringLiteral("Brak ustawień połączenia z bazą danych."));
    } else {
        // Stored before Connect, so that a text thrown or returned by the attempt can already be
        // masked.
        FConnectedPassword = item->Password;
        TDataBaseSettings::KeepOwnFolderOwnerOnly(*item);
        bool ok = false;
        try {
            ok = db->Connect(item->ConnectionString(), 0, 0);
        } catch (const std::exception& e) {
            db->SetCheckFlag(true);
            SetLastErrorMessage(QString::fromUtf8(e.what()));
        }
        if (ok) {
            // The lists and FConnected are set before the broadcast, so that listeners of
            // FOnConnected can load records at once.
            FRycoZubDB = db;
            FRycoZubZeznania = db->GetZeznania();
            FRycoZubOSOBYF = db->GetOsobyF();
            FConnected = true;
            FOnConnected.BroadCast(this);
            return;
        }
        // The exception text wins, then the driver's own text, then a fixed one. A failed connect
        // therefore does not leave the message empty, which matters because
        // ShowLastErrorMessageBox shows nothing for an empty message.
        if (FLastErrorMessage.isEmpty()) SetLastErrorMessage(db->GetLastError());
        if (FLastErrorMessage.isEmpty())
            FLastErrorMessage = QStringLiteral("Błąd podłączenia do bazy danych.");
        db->Disconnect();
        qWarning().noquote() << "RycoZubDB:" << item->ConnectionStringPasswordEncoded() << FLastErrorMessage;
    }
    FOnConnectingFail.BroadCast(this);
}

// Tries the connection text on a database object of its own, so the running connection and its
// lists stay as they are. FLastErrorMessage is shared, though, and is overwritten with the
// driver's text after a successful test too.
bool TDataBaseModule::ConnectionTest(const QString& ConnectionString) {
    if (!QFileInfo::exists(LibraryPath())) return false;
    FLastErrorMessage.clear();
    bool ok = false;
    try {
        TIntfPtr<IRycoZubDB> db = NewRycoZubDB();
        if (!db) return false;
        // The tested text may belong to neither the active item nor the current connection, so
        // CutPassword would not know its password. It is taken from the text itself and masked
        // here.
        const QString password = rycozubdb::ConnectionValue(
            rycozubdb::ParseConnectionString(ConnectionString), QStringLiteral("Password"));
        ok = db->TestConnection(ConnectionString);
        QString error = db->GetLastError();
        if (!password.isEmpty()) error.replace(password, QString(password.size(), QChar(0x25CF)));
        SetLastErrorMessage(error);
        db->Disconnect();
    } catch (...) {
        ok = false;
        if (!FLastErrorMessage.isEmpty())
            FLastErrorMessage = QStringLiteral("Błąd podłączenia do bazy danych.");
    }
    return ok;
}

void TDataBaseModule::SetLockEventList(bool Value) {
    for (TNotifyEventList* l : {&FOnConnecting, &FOnConnectingFail, &FOnConnected, &FOnDisconnect,
                                &FOnDataBaseChange, &FOnRefreshDataSet})
        l->SetLockBroadCast(Value);
}

// Passes the text on unmasked. Callers that show a driver's message have to send it through
// CutPassword first.
void TDataBaseModule::ShowMessage(QObject* Owner, TDataBaseMessagePicture Picture, const QString& Text) {
    if (FHooks.MessageBox)
        FHooks.MessageBox(Owner, ApplicationTitle(), Picture, Text);
    else
        qWarning().noquote() << "RycoZubDB:" << Text;
}

TShowDataBaseErrorResult TDataBaseModule::ShowDataBaseError(QObject* Owner, bool TryAgain, bool Settings,
                                                            const QString& Text) {
    if (FHooks.ShowDataBaseError)
        return FHooks.ShowDataBaseError(Owner, ApplicationTitle(), TryAgain, Settings, Text);
    // Without a dialog the answer is sdber_Close, so callers neither retry nor open the settings.
    qWarning().noquote() << "RycoZubDB:" << Text;
    return sdber_Close;
}

// With no stored error nothing is shown and the answer is sdber_Close. Otherwise the stored text
// follows the default text after a blank line. The settings answer is acted on here;
// sdber_TryAgain is left to the caller.
TShowDataBaseErrorResult TDataBaseModule::ShowLastErrorMessageBox(QObject* Owner, bool SettingsButton,
                                                                  bool TryAgainButton,
                                                                  const QString& DefaultText) {
    const QString last = FLastErrorMessage.trimmed();
    if (last.isEmpty()) return sdber_Close;
    QString text = DefaultText.trimmed();
    if (!text.isEmpty()) text += QStringLiteral("\r\n\r\n");
    text += last;
    const TShowDataBaseErrorResult r = ShowDataBaseError(Owner, TryAgainButton, SettingsButton, text);
    if (r == sdber_Settings && FHooks.ShowSettingsDBTab) FHooks.ShowSettingsDBTab(Owner);
    return r;
}

// Tells whether the caller may go on using the database, and reports to the user itself when not,
// so callers just return on false. A lost connection gives false even if the user reconnected from
// the dialog: the operation has to be started again. LockEventList silences the module's events
// until the check is over.
bool TDataBaseModule::CheckConnectionStability(QObject* Owner, bool LockEventList) {
    FLastErrorMessage.clear();
    SetLockEventList(LockEventList);
    PushBusyCursor();
    bool result = FConnected;
    if (FConnected) {
        TDataBaseSettngItem* item = FDataBaseSettings->GetActiveItem();
        // SQLite connections are not probed; for them FConnected alone decides.
        if (item && item->DBType != dbt_SQLite && FRycoZubDB) {
            // The driver's check flag is off during the probe and gets its former value back
            // afterwards. The catch below makes sure that this line of restoring is reached after
            // an exception as well.
            const bool flag = FRycoZubDB->GetCheckFlag();
            FRycoZubDB->SetCheckFlag(false);
            bool ok = false;
            QString libText;
            try {
                ok = FRycoZubDB->CheckConnection();
                libText = FRycoZubDB->GetLastError();
            } catch (...) {
                ok = false;
            }
            FRycoZubDB->SetCheckFlag(flag);
            if (!ok) {
                // The dead connection is dropped before the dialog, because a reconnect from there
                // would be ignored while FConnected is still true.
                Disconnect();
                QString msg = QStringLiteral("Utracono połączenie z serwerem.");
                if (!libText.isEmpty()) msg += QStringLiteral("\r\r") + libText;
                SetLastErrorMessage(msg);
                if (ShowLastErrorMessageBox(Owner, true, true, QString()) == sdber_TryAgain && FHooks.Polacz)
                    FHooks.Polacz(Owner);
                result = false;
            }
        }
    } else {
        // Without a connection the dialog offers the settings but no retry button; the text points
        // to the menu command for that.
        const QString text =
            QStringLiteral("Brak połączenia z bazą danych.\r\n\r\nPrzejdź do ustawień lub spróbuj "
                           "połączyć się ponownie z menu ") +
            FHooks.ProgramMenuCaption + QStringLiteral("->") + FHooks.ConnectMenuCaption + QLatin1Char('.');
        if (ShowDataBaseError(Owner, false, true, text) == sdber_Settings && FHooks.ShowSettingsDBTab)
            FHooks.ShowSettingsDBTab(Owner);
    }
    PopBusyCursor();
    SetLockEventList(false);
    return result;
}

// Empty while the exchange option is switched off, even if a folder is stored. The save methods
// below take an empty result as "no exchange folder".
QString TDataBaseModule::ExchangeFolder() const {
    if (!FSettingsModule || !FSettingsModule->GetFilesExchangeFolderActive()) return {};
    return FSettingsModule->GetFilesExchangeFolder();
}

// On success the shared settlement list stands on the wanted record, ready for the CurrentRecord
// methods. False covers a failed check, no open list and an unknown ID; just the last of these
// shows the "not found" message, and only on request.
bool TDataBaseModule::SetCurrentRecord(QObject* Owner, const QString& ID, bool CheckConnection,
                                       bool ShowNotFoundMessage) {
    if (CheckConnection && !CheckConnectionStability(Owner, false)) return false;
    if (!FRycoZubZeznania) return false;
    bool found = false;
    FRycoZubZeznania->SetIDFilter(ID, false);
    FRycoZubZeznania->Open();
    FRycoZubZeznania->First();
    while (!FRycoZubZeznania->Eof()) {
        TIntfPtr<IRycoZubRecord> r = FRycoZubZeznania->GetCurrentRecord();
        // The ID is compared again although the list is filtered, so the result does not depend on
        // the filter giving exactly one record. Leaving before Next keeps the list on the match.
        if (r && r->GetID() == ID) {
            found = true;
            break;
        }
        FRycoZubZeznania->Next();
    }
    // The filter is taken off in both outcomes, or later users of the shared list would see no
    // more than this one ID.
    FRycoZubZeznania->SetIDFilter(QString(), false);
    if (!found && ShowNotFoundMessage)
        ShowMessage(Owner, dbmp_Warning, QStringLiteral("Nie znaleziono dokumentu."));
    return found;
}

// Gives the document text of the current record and shows the reason itself when it fails. Ansi
// tells the caller that the stored bytes were not valid UTF-8.
bool TDataBaseModule::CurrentRecordLoadData(QObject* Owner, QString& Value, bool& Ansi, bool DataOpenUpdate) {
    Value.clear();
    Ansi = false;
    bool result = false;
    QString error;
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (!rec) {
        ShowMessage(Owner, dbmp_Warning, QStringLiteral("Nie znaleziono dokumentu."));
        return false;
    }
    const QString folder = ExchangeFolder();
    const bool deleteFile = FSettingsModule && FSettingsModule->GetFilesExchangeFolder_DeleteFile();
    try {
        int size = 0;
        bool flag = false;
        // The first call has no buffer and asks for the size alone; the second one fills a buffer
        // of that size. DataOpenUpdate goes with the second call, so an empty or unreadable
        // document does not pass it on.
        if (!rec->LoadData(nullptr, size, flag, false, folder, deleteFile)) {
            error = FRycoZubZeznania->GetLastError();
        } else if (size < 1) {
            ShowMessage(Owner, dbmp_Warning, QStringLiteral("Dokument jest pusty."));
            return false;
        } else {
            QByteArray data(size, Qt::Uninitialized);
            result = rec->LoadData(data.data(), size, flag, DataOpenUpdate, folder, deleteFile);
            if (result) {
                // The second call may set a new size, so the buffer is cut to it before decoding.
                data.resize(size);
                auto decoder = QStringDecoder(QStringDecoder::Utf8);
                // The decoder converts during this assignment, so hasError has to be asked after
                // it. One invalid sequence is enough to decode the whole text again: a lone byte
                // 0xB9 is not valid UTF-8, and the data then goes through FromAnsi.
                Value = decoder.decode(data);
                if (decoder.hasError()) {
                    Value = FromAnsi(data);
                    Ansi = true;
                }
            } else
                error = FRycoZubZeznania->GetLastError();
        }
    } catch (const std::exception& e) {
        result = false;
        error = QStringLiteral("Błąd podczas odczytu danych: ") + QString::fromUtf8(e.what());
    }
    if (!error.isEmpty()) ShowMessage(Owner, dbmp_Warning, CutPassword(error));
    return result;
}

// Without a current record nothing is saved and nothing is reported. ImportFromOldRyco calls Post
// after it.
void TDataBaseModule::CurrentRecordSaveData(const QString& Value) {
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (!rec) return;
    const QByteArray bytes = Value.toUtf8();
    // The size is in bytes, not characters: a one-letter text "ą" is passed with 2.
    rec->SaveData(bytes.constData(), int(bytes.size()), true);
}

void TDataBaseModule::CurrentRecordSavePITInfo(TRozliczenie* Rozliczenie) {
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (rec && Rozliczenie) AddPITInfoToDataBaseRecord(rec.Get(), *Rozliczenie);
}

// With ADaneClear the old persons go even if the settlement then adds none, because it is null or
// does not implement IRozliczenieDataBaseRecord. ImportFromOldRyco counts on this and checks
// PersonCount afterwards. Index 0 is the taxpayer and 1 the spouse, as in
// GetCurrentRecordInfoAsText.
void TDataBaseModule::CurrentRecordSaveOsoba(TRozliczenie* Rozliczenie, bool ADaneClear) {
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (!rec) return;
    if (ADaneClear) rec->ClearPersons();
    if (auto* r = dynamic_cast<IRozliczenieDataBaseRecord*>(Rozliczenie)) {
        r->AddOsobaToDataBaseRecord(rec.Get(), 0);
        r->AddOsobaToDataBaseRecord(rec.Get(), 1);
    }
}

const QStringList& TDataBaseModule::PersonKeys() {
    return database_module::PersonKeys();
}

// Describes the given record, or the current one when Record is null, as comma text. The values of
// PODATNIK and MALZONEK are comma texts themselves, so a reader has to split them a second time.
QString TDataBaseModule::GetCurrentRecordInfoAsText(IRycoZubRecord* Record) {
    using namespace database_module;
    TIntfPtr<IRycoZubRecord> rec(Record);
    if (!rec && FRycoZubZeznania) rec = FRycoZubZeznania->GetCurrentRecord();
    if (!rec) return {};
    QStringList items = {QStringLiteral("DATAUTWORZENIA=") + LocalDateTimeText(rec->GetCreateDate()),
                         QStringLiteral("DATAMODYFIKACJI=") + LocalDateTimeText(rec->GetModifyDate()),
                         QStringLiteral("ROK=") + QString::number(rec->GetYear()),
                         QStringLiteral("NAZWA=") + rec->GetName(),
                         QStringLiteral("OPIS=") + rec->GetDescription()};
    const QString keys[] = {QStringLiteral("PODATNIK"), QStringLiteral("MALZONEK")};
    for (int kogo = 0; kogo < 2; ++kogo) {
        TDanePodatnikow persons;
        // Only the first person of each side is described. A side without persons leaves its item
        // out.
        if (rec->GetPersons(kogo, persons) && !persons.empty() && persons.front())
            if (TIntfPtr<IDaneOsobyF> p = persons.front()->GetDaneOsoby())
                items << keys[kogo] + QLatin1Char('=') + PersonInfo(p.Get());
    }
    return CommaTextJoin(items).trimmed();
}

// Names are compared trimmed and without regard to case, so " Dom " matches "dom". ExceptID leaves
// out the record being renamed, which lets it keep its own name or change just the case.
std::vector<TNamedRecord> TDataBaseModule::SavedRecordsNamed(const QString& Name, const QString& ExceptID) {
    using namespace database_module;
    std::vector<TNamedRecord> out;
    // A list of its own, so that the current record of the module's list stays current.
    TIntfPtr<IRycoZubZeznania> all = FRycoZubDB ? FRycoZubDB->GetZeznania() : TIntfPtr<IRycoZubZeznania>();
    if (!all) return out;
    all->SetKindFilter(0);
    if (!all->Open()) return out;
    for (all->First(); !all->Eof(); all->Next()) {
        TIntfPtr<IRycoZubRecord> r = all->GetCurrentRecord();
        if (!r || r->GetID() == ExceptID ||
            r->GetName().trimmed().compare(Name.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        TNamedRecord n;
        n.ID = r->GetID();
        n.Caption = QStringLiteral("zapisane ") + LocalDateTimeText(r->GetModifyDate());
        TDanePodatnikow persons;
        if (r->GetPersons(0, persons) && !persons.empty() && persons.front())
            if (TIntfPtr<IDaneOsobyF> p = persons.front()->GetDaneOsoby()) {
                const QString who =
                    (p->GetValue(dof_Imie).trimmed() + u' ' + p->GetValue(dof_Nazwisko).trimmed()).trimmed();
                if (!who.isEmpty()) n.Caption += QStringLiteral(", podatnik: ") + who;
            }
        for (const auto& f : r->GetFiledForms()) {
            // This form of arg fills both places in one pass, so a "%2" inside a caption stays
            // plain text.
            n.Filed << QStringLiteral("%1 (numer referencyjny %2)").arg(f.Caption.trimmed(), f.RefNo);
            // One filed form with status 200 is enough to set Receipt; later forms do not clear
            // it.
            n.Receipt = n.Receipt || f.Status == 200;
        }
        out.push_back(n);
    }
    return out;
}

bool TDataBaseModule::RenameCaption(QObject* Owner, const QString& ID, const QString& NewCaption,
                                    const QString& NewNotes) {
    // A blank ID is refused silently. The connection is checked before the search for duplicates,
    // because that search reads the same database.
    if (ID.trimmed().isEmpty() || !CheckConnectionStability(Owner, false) || !FRycoZubZeznania) return false;
    // Two records of one name: a later save of that name could not tell which one it means.
    if (!SavedRecordsNamed(NewCaption, ID).empty()) {
        ShowMessage(Owner, dbmp_Warning,
                    QStringLiteral("Nie zmieniono nazwy: w bazie rozliczeń jest już rozliczenie o nazwie "
                                   "\"%1\". Podaj inną nazwę.")
                        .arg(NewCaption.trimmed()));
        return false;
    }
    if (FRycoZubZeznania->Rename(ID, NewCaption, NewNotes, ExchangeFolder())) {
        FOnRefreshDataSet.BroadCast(nullptr);
        return true;
    }
    ShowMessage(Owner, dbmp_Error,
                DataBaseFailureText(QStringLiteral("Wystąpił błąd podczas zmiany nazwy."),
                                    CutPassword(FRycoZubZeznania->GetLastError())));
    return false;
}

// IDDOCSAdded is written on success only. False without a new error message means that there is no
// open list or no usable folder; the list of skipped files is not passed on.
bool TDataBaseModule::ImportNewFilesFromExchangeFolder(QString& IDDOCSAdded) {
    if (!FRycoZubZeznania) return false;
    QString added, skipped, errors;
    const bool deleteFile = FSettingsModule && FSettingsModule->GetFilesExchangeFolder_DeleteFile();
    const QString folder = FSettingsModule ? FSettingsModule->GetFilesExchangeFolder() : QString();
    // A blank folder or the root of the file system is not handed to the driver.
    if (folder.trimmed().isEmpty() || folder == QLatin1String("/")) return false;
    if (!FRycoZubZeznania->ImportExchangeFiles(folder, true, deleteFile, added, skipped, errors)) {
        SetLastErrorMessage(errors);
        return false;
    }
    IDDOCSAdded = added;
    return true;
}

// Uses the same driver call as ImportNewFilesFromExchangeFolder, with the file names in the place
// of the folder.
bool TDataBaseModule::ImportFilesFromExchangeFolder(const QString& FilesNames, QString& IDDOCSAdded) {
    if (!FRycoZubZeznania) return false;
    QString added, skipped, errors;
    const bool deleteFile = FSettingsModule && FSettingsModule->GetFilesExchangeFolder_DeleteFile();
    if (!FRycoZubZeznania->ImportExchangeFiles(FilesNames, true, deleteFile, added, skipped, errors)) {
        SetLastErrorMessage(errors);
        return false;
    }
    IDDOCSAdded = added;
    return true;
}

// FileName is changed only when the answer is true, so a caller may keep its own default in it.
bool TDataBaseModule::CanSaveFiletoExchangeFolder(const QString& IDDOC, QString& FileName) {
    const QString folder = ExchangeFolder();
    if (folder.isEmpty() || !FRycoZubZeznania) return false;
    QString name;
    if (!FRycoZubZeznania->CanSaveToExchangeFolder(folder, IDDOC, name)) return false;
    FileName = name;
    return true;
}

// ErrorText is set whenever the driver was asked, also on success. False with an untouched
// ErrorText means no active exchange folder or no open list.
bool TDataBaseModule::SaveFiletoExchangeFolder(const QString& IDDOC, bool Owerwrite, QString& FileName,
                                               QString& ErrorText) {
    const QString folder = ExchangeFolder();
    if (folder.isEmpty() || !FRycoZubZeznania) return false;
    QString name, error;
    const bool saved = FRycoZubZeznania->SaveToExchangeFolder(folder, IDDOC, Owerwrite, name, error);
    ErrorText = error;
    if (saved) FileName = name;
    return saved;
}

TDBOsoby TDataBaseModule::GetOsobyFromRYCO(QObject* Owner, const QString& SearchText, const QString& ID) {
    TDBOsoby result;
    if (!CheckConnectionStability(Owner, false) || !FRycoZubOSOBYF) return result;
    FRycoZubOSOBYF->Open();
    // The search text and the ID are separate, optional filters, set on the opened list before the
    // walk begins. With neither, the walk runs over the list as Open left it.
    if (!SearchText.isEmpty()) FRycoZubOSOBYF->Search(0, SearchText, 4);
    if (!ID.trimmed().isEmpty()) FRycoZubOSOBYF->FilterByID(0, 0, ID.trimmed(), 0);
    FRycoZubOSOBYF->First();
    while (!FRycoZubOSOBYF->Eof()) {
        if (TIntfPtr<IDaneOsobyF> p = FRycoZubOSOBYF->GetCurrent()) {
            TDBOsoba o;
            o.FDataBaseModule = this;
            // The person is kept as text, so the result does not depend on the list's current
            // entry, which moves on with Next.
            const QString text = DaneOsobyToStr(p.Get());
            o.FWarianty = {text};
            o.FWariantsUpdated = true;
            bool ok = false;
            // An ID that is not a whole number gives 0: "12" becomes 12, "A7" becomes 0.
            o.FPodmiotID = GetDaneOsobyValue(text, QStringLiteral("ID")).toInt(&ok);
            if (!ok) o.FPodmiotID = 0;
            result.push_back(o);
        }
        FRycoZubOSOBYF->Next();
    }
    return result;
}

bool TDataBaseModule::OpenBR(const QString&, const QString&) {
    FVORZUBIsOpen = false;
    return false;
}

TDBOsoby TDataBaseModule::GetOsobyFromBR(QObject*, const QString&) {
    return {};
}

void TDataBaseModule::ShowLastErrorBR(QObject*) {}

// Writes one "KEY=value" line per field, in the order of PersonKeys, for GetDaneOsobyValue and
// SetDaneOsobyValue to work on. Empty fields keep their line; a missing birth date drops it. The
// date follows the short format of CalcFormatSettings, so it has to be read back with the same
// format.
QString TDataBaseModule::DaneOsobyToStr(IDaneOsobyF* DaneOsoby) {
    using namespace database_module;
    if (!DaneOsoby) return {};
    QStringList lines;
    for (int i = 0; i < PersonKeys().size(); ++i) {
        if (kPersonFields[i] == dof_DataUrodzenia) {
            if (DaneOsoby->GetDate(dof_DataUrodzenia) != 0.0)
                lines << PersonKeys()[i] + QLatin1Char('=') + DateText(DaneOsoby->GetDate(dof_DataUrodzenia));
            continue;
        }
        lines << PersonKeys()[i] + QLatin1Char('=') + DaneOsoby->GetValue(kPersonFields[i]);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// The first line with the name wins, whatever its case. Only the first "=" splits, so "OPIS=a=b"
// gives "a=b". An absent name and an empty value both give an empty string.
QString TDataBaseModule::GetDaneOsobyValue(const QString& Context, const QString& Name) {
    for (const QString& line : database_module::Lines(Context)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

// Returns a new text and leaves Context alone. The name keeps its spelling in the text: "IMIE=A"
// set with "imie" and "B" gives "IMIE=B". An absent name is appended. Value must not hold a line
// break, or its rest would be read as another line.
QString TDataBaseModule::SetDaneOsobyValue(const QString& Context, const QString& Name,
                                           const QString& Value) {
    QStringList lines = database_module::Lines(Context);
    bool set = false;
    for (QString& line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0) {
            line = line.left(eq + 1) + Value;
            set = true;
            break;
        }
    }
    if (!set) lines << Name + QLatin1Char('=') + Value;
    return lines.join(QStringLiteral("\r\n"));
}

// The PESEL goes before the NIP, which is shown only without one: IMIE=A, NAZWISKO=B and NIP=1
// give "A B NIP: 1".
QString TDataBaseModule::DaneOsobyToCaption(const QString& Context) {
    if (Context.trimmed().isEmpty()) return {};
    QString caption = (GetDaneOsobyValue(Context, QStringLiteral("IMIE")) + QLatin1Char(' ') +
                       GetDaneOsobyValue(Context, QStringLiteral("NAZWISKO")))
                          .trimmed();
    const QString pesel = GetDaneOsobyValue(Context, QStringLiteral("PESEL"));
    const QString nip = GetDaneOsobyValue(Context, QStringLiteral("NIP"));
    if (!pesel.isEmpty())
        caption += QStringLiteral(" PESEL: ") + pesel;
    else if (!nip.isEmpty())
        caption += QStringLiteral(" NIP: ") + nip;
    return caption;
}

// ----- document imports -----

namespace database_module {

// Gives the first match untrimmed; callers that need a trimmed value do that themselves.
QString CommaValue(const QString& CommaText, const QString& Name) {
    for (const QString& item : CommaTextSplit(CommaText, true)) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq > 0 && item.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return item.mid(eq + 1);
    }
    return {};
}

// Replaces the first item of that name or appends a new one: "Rok=2019" set to 2020 gives
// "Rok=2020". A replaced item takes the spelling of Name as given, unlike in SetDaneOsobyValue.
QString WithValue(const QString& CommaText, const QString& Name, const QString& Value) {
    QStringList items = CommaTextSplit(CommaText, true);
    for (QString& item : items)
        if (item.section(u'=', 0, 0).compare(Name, Qt::CaseInsensitive) == 0) {
            item = Name + u'=' + Value;
            return CommaTextJoin(items);
        }
    items << Name + u'=' + Value;
    return CommaTextJoin(items);
}

// Relies on the numeric order of the result codes. CountImported tests the same range by itself,
// so the two have to be changed together.
bool IsConflict(int Code) {
    return Code >= ir_ConflictBefore - 1 && Code <= ir_ConflictDeleted;
}

QString IndexFileName(const QString& Folder, int Year) {
    return AddPathDelimiter(Folder) + QStringLiteral("RYCO%1NG.index").arg(Year);
}

// An index entry that stays inside the data folder (no absolute name, no "..").
bool InsideFolder(const QString& Folder, const QString& Entry) {
    if (Entry.isEmpty() || QDir::isAbsolutePath(Entry) || Entry.contains(u'\\')) return false;
    const QString root = QDir::cleanPath(Folder) + u'/';
    // The ".." parts are resolved before the comparison: with the folder /a/b the entry
    // "c/../../x" becomes /a/x and is refused. The slash at the end of root keeps a neighbour such
    // as /a/bc from passing as /a/b.
    return QDir::cleanPath(root + Entry).startsWith(root);
}

// A full path inside the folder, as the candidates give it.
bool UnderFolder(const QString& Folder, const QString& File) {
    // The path must already be in its clean form. "/a/b/../x" begins with the folder "/a/b/" but
    // differs from its clean form "/a/x", so it is refused.
    return QDir::isAbsolutePath(File) && QDir::cleanPath(File) == File &&
           File.startsWith(QDir::cleanPath(Folder) + u'/');
}

// The password of a connection text, cut from texts that are shown or logged.
QString CutConnectionPassword(const QString& Text, const QString& ConnectionString) {
    // Needed beside CutPassword because the source database of an import has a password that the
    // settings may not know.
    const QString password = rycozubdb::ConnectionValue(rycozubdb::ParseConnectionString(ConnectionString),
                                                        QStringLiteral("Password"));
    QString t = Text;
    if (!password.isEmpty()) t.replace(password, QString(password.size(), QChar(0x25CF)));
    return t;
}

} // namespace database_module

// Turns a taxpayer key of the old index into the four identity items of a candidate. The suffix
// "2" gives the names for the second person, such as NIP2. The key "?" gives no items at all.
QStringList TDataBaseModule::OldRycoKeyIdentity(const QString& Key, const QString& Suffix) {
    if (Key.trimmed() == QLatin1String("?")) return {};
    QString nip, pesel, rest = Key;
    const qsizetype first = Key.indexOf(u'_');
    if (first >= 0) {
        const QString id = Key.left(first).trimmed().remove(u'-');
        (id.size() >= 10 ? nip : pesel) = id;
        rest = Key.mid(first + 1);
    }
    QString imie, nazwisko;
    // The last underscore separates the first name, and earlier ones become spaces: a rest of
    // "A_B_C" gives the first name "C" and the surname "A B".
    const qsizetype last = rest.lastIndexOf(u'_');
    if (last >= 0) {
        imie = rest.mid(last + 1);
        nazwisko = rest.left(last).replace(u'_', u' ').trimmed();
    } else {
        imie = rest;
        nazwisko = rest.trimmed();
    }
    if (nip.isEmpty() && pesel.isEmpty() && imie.isEmpty() && nazwisko.isEmpty()) return {};
    return {QStringLiteral("NIP") + Suffix + u'=' + nip, QStringLiteral("PESEL") + Suffix + u'=' + pesel,
            QStringLiteral("nazwisko") + Suffix + u'=' + nazwisko,
            QStringLiteral("imie") + Suffix + u'=' + imie};
}

// An explicit folder wins, then the folder stored in the user's settings for the year, then a
// fixed folder under the user's documents. Year 0 tries the stored folders from the current year
// down to 2017 and takes the first that is set. Whether the folder exists is not checked here.
QString TDataBaseModule::OldRycoDataFolder(int Year, const QString& DirDef) {
    if (!DirDef.trimmed().isEmpty()) return AddPathDelimiter(DirDef);
    QList<int> years;
    if (Year != 0)
        years << Year;
    else
        for (int y = QDate::currentDate().year(); y >= 2017; --y)
            years << y;
    for (int y : years) {
        const auto value = platform::TSettingsStore::ReadValue(
            platform::TRegistryRoot::CurrentUser,
            QStringLiteral("Software\\ZubSoft\\RYCO%1NG\\UserFolders").arg(y),
            QStringLiteral("DocumentsDir_def"));
        if (value && !value->trimmed().isEmpty()) return AddPathDelimiter(*value);
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return AddPathDelimiter(AddPathDelimiter(documents) + QStringLiteral("Dokumenty Wep"));
}

// Builds the import list from the year's index file, without opening the settlement files. The
// section "podatnicy" lists the taxpayer keys, and "formul_" plus a key lists that taxpayer's
// files with their captions. Without an index file the list is empty.
QStringList TDataBaseModule::OldRycoCandidates(const QString& Folder, int Year) {
    using namespace database_module;
    QStringList candidates, files;
    const QString index = IndexFileName(Folder, Year);
    if (!QFileInfo(index).isFile()) return candidates;
    TFastMemIniFile ini(index);
    QStringList keys;
    ini.ReadSection(QStringLiteral("podatnicy"), keys);
    for (const QString& key : keys) {
        QStringList entries;
        ini.ReadSectionValues(QStringLiteral("formul_") + key, entries);
        for (const QString& entry : entries) {
            const qsizetype eq = entry.indexOf(u'=');
            const QString name = (eq < 0 ? entry : entry.left(eq)).trimmed();
            const QString caption = eq < 0 ? QString() : entry.mid(eq + 1);
            if (name.isEmpty()) continue;
            // An entry outside the folder is kept under its own name and fails as a missing file.
            const QString path =
                InsideFolder(Folder, name) ? QDir::cleanPath(AddPathDelimiter(Folder) + name) : name;
            // The two lists run in parallel: files[at] is the path of candidates[at], so they must
            // grow together.
            const int at = int(files.indexOf(path));
            if (at < 0) {
                files << path;
                QStringList items = {QStringLiteral("FileName=") + path,
                                     QStringLiteral("Caption=") + caption};
                items << OldRycoKeyIdentity(key, QString());
                candidates << CommaTextJoin(items);
            } else if (CommaValue(candidates[at], QStringLiteral("NIP2")).isEmpty() &&
                       CommaValue(candidates[at], QStringLiteral("PESEL2")).isEmpty()) {
                // The same file under a further key is a settlement of two persons. A file listed
                // under K1 and K2 gives one candidate, with NIP and PESEL from K1 and NIP2 and
                // PESEL2 from K2. Once either of the latter is filled, further keys are ignored.
                QStringList items = CommaTextSplit(candidates[at], true);
                items << OldRycoKeyIdentity(key, QStringLiteral("2"));
                candidates[at] = CommaTextJoin(items);
            }
        }
    }
    return candidates;
}

// Sets both flags anew instead of adding to them, so a second call needs variables of its own if
// the first outcome still matters. Codes outside the three groups count as nothing. The error test
// relies on the error codes being the highest.
unsigned TDataBaseModule::CountImported(const TImportRecordResultArray& Results, bool& Conflict,
                                        bool& Error) {
    unsigned count = 0;
    Conflict = Error = false;
    for (const TImportRecordResult& r : Results) {
        if (r.ImportResult == ir_OK_ToAppend || r.ImportResult == ir_OK_ToOwerwrite)
            ++count;
        else if (r.ImportResult >= ir_ConflictBefore - 1 && r.ImportResult <= ir_ConflictDeleted)
            Conflict = true;
        else if (r.ImportResult >= ir_Err_FileNotFound)
            Error = true;
    }
    return count;
}

unsigned TDataBaseModule::CanImportFromOldRyco(QList<int>& YearList, unsigned& Count, bool OwerwriteMode,
                                               const QString& DirDef) {
    using namespace database_module;
    // Remembered for Import, which has no folder parameter and takes it from here. For a folder
    // other than the default, this method has to run before Import.
    FLastDirDef = DirDef;
    Count = 0;
    // A copy, because YearList grows during the loop. An empty list asks for the years from 2017
    // to the current one; years with something to import are added, and asked years without a
    // result stay in.
    const QList<int> asked = YearList;
    for (int year = 2017; year <= QDate::currentDate().year(); ++year) {
        if (!asked.isEmpty() && !asked.contains(year)) continue;
        const QString folder = OldRycoDataFolder(year, DirDef);
        const QStringList candidates = OldRycoCandidates(folder, year);
        unsigned added = 0;
        for (const QString& c : candidates) {
            // When overwriting, each candidate counts, without a look at the database or the file.
            if (OwerwriteMode) {
                ++added;
                continue;
            }
            if (!FRycoZubZeznania) break;
            const QString file = CommaValue(c, QStringLiteral("FileName"));
            if (!UnderFolder(folder, file)) continue;
            const int code = FRycoZubZeznania->CheckDocument(file, 10, year);
            if (code == ir_OK_ToAppend || code == ir_OK_ToOwerwrite || IsConflict(code)) {
                ++added;
                // With no years asked, one importable file is enough to offer the year. Count is
                // then a sign and not a total: two years with five new files each give 2.
                if (asked.isEmpty()) break;
            }
        }
        Count += added;
        if (added > 0 && !YearList.contains(year)) YearList << year;
    }
    return Count;
}

// Works in two ways: without OverrideList it gathers the candidates of the years itself, with one
// it imports exactly those texts again and overwrites. Gives one result per item in the same
// order, and an empty array without an open list.
TImportRecordResultArray TDataBaseModule::ImportFromOldRyco(QList<int>& YearList, bool OverwriteAll,
                                                            const TOnWorkImport& OnWorkImport,
                                                            const QStringList* OverrideList,
                                                            const QString& DirDef) {
    using namespace database_module;
    TImportRecordResultArray results;
    if (!FRycoZubZeznania) return results;
    // (candidate, data folder, from the override list)
    struct TItem {
        QString Text, Folder;
        int Year;
    };
    std::vector<TItem> items;
    unsigned count = 0;
    if (!OverrideList) {
        // Counted in the folder that is walked (an empty folder here would count another one).
        CanImportFromOldRyco(YearList, count, OverwriteAll, DirDef);
        if (count == 0) return results;
        for (int year : YearList) {
            const QString folder = OldRycoDataFolder(year, DirDef);
            // The year is written into the text because the results carry it back: a confirmed
            // text returns in OverrideList, where "Rok" is the one source of the year.
            for (const QString& c : OldRycoCandidates(folder, year))
                items.push_back({WithValue(c, QStringLiteral("Rok"), QString::number(year)), folder, year});
        }
    } else {
        for (const QString& c : *OverrideList) {
            bool ok = false;
            int year = CommaValue(c, QStringLiteral("Rok")).trimmed().toInt(&ok);
            if (!ok) year = QDate::currentDate().year();
            const QString file = CommaValue(c, QStringLiteral("FileName"));
            items.push_back({c, QFileInfo(file).absolutePath(), year});
        }
        count = unsigned(items.size());
    }
    // One converter serves the whole run. It holds one settlement at a time, freed at the end of
    // each successful pass through the loop.
    TRozliczenieCore converter(nullptr);
    bool imported = false;
    unsigned index = 0;
    for (const TItem& item : items) {
        const QString file = CommaValue(item.Text, QStringLiteral("FileName"));
        // The starting value is also the result for a path refused by UnderFolder, for which the
        // driver is not asked.
        uint8_t code = ir_Err_FileNotFound;
        try {
            if (UnderFolder(item.Folder, file)) {
                code = FRycoZubZeznania->AddDocument(file, 10, item.Year, OverwriteAll || OverrideList);
                // The user has confirmed this item, so a conflict code counts as an overwrite and
                // the record is filled below.
                if (OverrideList && IsConflict(code)) code = ir_OK_ToOwerwrite;
            }
        } catch (...) {
            code = ir_Err_Indefinite;
        }
        // Stored before the record is filled. Later failures in this pass therefore correct the
        // last entry instead of adding a second one.
        results.push_back({item.Text, TImportResult(code)});
        ++index;
        if (OnWorkImport) OnWorkImport(nullptr, QFileInfo(file).fileName(), index, count);
        if (code != ir_OK_ToAppend && code != ir_OK_ToOwerwrite) continue;
        try {
            // The document just added is taken to be the list's current record; the CurrentRecord
            // calls below write to that same record.
            TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania->GetCurrentRecord();
            if (!rec) throw std::runtime_error("no current record");
            rec->SetName(CommaValue(item.Text, QStringLiteral("Caption")));
            TCalcModulesNG* modules = Core ? Core->CalcModulesNG() : nullptr;
            TCalcModuleNG* module = modules ? modules->GetCalcModuleNG(item.Year) : nullptr;
            // A year without a calculation module of its own is read with the highest one. Without
            // modules the converter stays as it was.
            if (!module && modules) module = modules->HighestModule();
            if (module) converter.SetActiveCalcModule(module);
            TRozliczenie* settlement = FImportHooks.ImportOldRyco
                                           ? FImportHooks.ImportOldRyco(converter, file, item.Year)
                                           : database_module::ReadOldRyco(converter, file);
            if (settlement) {
                // Persons are replaced, not added to, so overwriting a record does not double
                // them.
                CurrentRecordSaveOsoba(settlement, true);
                CurrentRecordSavePITInfo(settlement);
                CurrentRecordSaveData(settlement->XML());
            }
            // Without persons from the settlement, the identity from the index key is entered, so
            // that the record can still be found by person.
            if (rec->PersonCount() == 0) {
                TIntfPtr<IDaneOsobyF> p = rec->GetPerson(0, 0);
                p->SetValue(dof_NIP, CommaValue(item.Text, QStringLiteral("NIP")));
                p->SetValue(dof_PESEL, CommaValue(item.Text, QStringLiteral("PESEL")));
                p->SetValue(dof_Nazwisko, CommaValue(item.Text, QStringLiteral("nazwisko")));
                p->SetValue(dof_Imie, CommaValue(item.Text, QStringLiteral("imie")));
            }
            // A record that cannot be posted is reported as an error and not counted as imported,
            // although the document itself was accepted.
            if (!FRycoZubZeznania->Post(false))
                results.back().ImportResult = ir_Err_Indefinite;
            else
                imported = true;
        } catch (...) {
            results.back().ImportResult = ir_Err_Indefinite;
        }
        converter.FreeAndNilRozliczenie();
    }
    // One refresh after the loop instead of one per file.
    if (imported) FOnRefreshDataSet.BroadCast(this);
    return results;
}

// Answers whether at least one record of the other database could be imported, and stops at the
// first. The records are checked against the connected database, so both connections are open at
// the same time.
bool TDataBaseModule::CanImportFromDB(QObject* Owner, const QString& ConnectionString) {
    using namespace database_module;
    if (!CheckConnectionStability(Owner, false) || !FRycoZubZeznania) return false;
    bool result = false;
    try {
        TIntfPtr<IRycoZubDB> db = NewRycoZubDB();
        if (!db) return false;
        if (!db->Connect(ConnectionString, 0, 0)) {
            SetLastErrorMessage(CutConnectionPassword(db->GetLastError(), ConnectionString));
            ShowLastErrorMessageBox(Owner, false, false,
                                    QStringLiteral("Błąd podczas połączenia z bazą danych."));
            return false;
        }
        TIntfPtr<IRycoZubZeznania> source = db->GetZeznania();
        if (source && source->Open())
            for (source->First(); !source->Eof(); source->Next()) {
                const int code = FRycoZubZeznania->CheckRecord(source->GetCurrentRecord().Get());
                if (code == ir_OK_ToAppend || code == ir_OK_ToOwerwrite || IsConflict(code)) {
                    result = true;
                    break;
                }
            }
        SetLastErrorMessage(CutConnectionPassword(db->GetLastError(), ConnectionString));
        db->Disconnect();
    } catch (...) {
        if (!FLastErrorMessage.isEmpty())
            FLastErrorMessage = QStringLiteral("Błąd podłączenia do bazy danych.");
        ShowLastErrorMessageBox(Owner, false, false,
                                QStringLiteral("Błąd podczas połączenia z bazą danych."));
        result = false;
    }
    return result;
}

// ConnectError is set on failure and not cleared on success, so the caller has to start it with
// false. The connection failure has then already been shown to the user.
TImportRecordResultArray TDataBaseModule::ImportFromDB(QObject* Owner, const QString& ConnectionString,
                                                       const TOnWorkImport& OnImportingFile,
                                                       bool& ConnectError, const QStringList* OverrideList) {
    using namespace database_module;
    TImportRecordResultArray results;
    if (!CheckConnectionStability(Owner, false) || !FRycoZubZeznania) return results;
    TDataBaseSettngItemList list;
    // Serves only to take the database name out of the connection text for the error message.
    TDataBaseSettngItem temp(&list);
    temp.SetConnectionString(ConnectionString);
    const QString database = temp.DataBase;
    FLastErrorMessage.clear();
    TIntfPtr<IRycoZubDB> db = NewRycoZubDB();
    if (!db || !db->Connect(ConnectionString, 0, 0)) {
        ConnectError = true;
        if (db) SetLastErrorMessage(CutConnectionPassword(db->GetLastError(), ConnectionString));
        ShowLastErrorMessageBox(Owner, false, false,
                                QStringLiteral("Błąd podłączenia do bazy danych \"") + database +
                                    QStringLiteral("\"."));
        return results;
    }
    bool imported = false;
    try {
        TIntfPtr<IRycoZubZeznania> source = db->GetZeznania();
        if (OverrideList) {
            QStringList ids;
            // The IDs are quoted and joined by commas, so 7 and 8 give "7","8" as the filter, and
            // the source list then holds just the confirmed records.
            for (const QString& item : *OverrideList)
                ids << u'"' + CommaValue(item, QStringLiteral("ID")).trimmed() + u'"';
            source->SetIDFilter(ids.join(u','), false);
        }
        unsigned count = 0;
        if (source->Open()) {
            // A first walk counts the records, because the progress call needs the total from the
            // start.
            for (source->First(); !source->Eof(); source->Next())
                ++count;
            unsigned index = 0;
            for (source->First(); !source->Eof(); source->Next()) {
                TIntfPtr<IRycoZubRecord> rec = source->GetCurrentRecord();
                uint8_t code = ir_Err_Indefinite;
                try {
                    // The inner try keeps one bad record from ending the run; it becomes an error
                    // result and the walk goes on.
                    code = FRycoZubZeznania->ImportRecord(rec.Get(), OverrideList != nullptr);
                } catch (...) {
                    code = ir_Err_Indefinite;
                }
                if (OverrideList && IsConflict(code)) code = ir_OK_ToOwerwrite;
                const QString name = rec ? rec->GetName() : QString();
                // The "ID" item is what a second pass reads from the confirmed texts, so it must
                // stay in the result.
                results.push_back({CommaTextJoin({QStringLiteral("ID=") + (rec ? rec->GetID() : QString()),
                                                  QStringLiteral("FileName=") + name}),
                                   TImportResult(code)});
                if (OnImportingFile) OnImportingFile(nullptr, name, ++index, count);
                if (code == ir_OK_ToAppend || code == ir_OK_ToOwerwrite) imported = true;
            }
        }
        SetLastErrorMessage(CutConnectionPassword(db->GetLastError(), ConnectionString));
    } catch (...) {
        SetLastErrorMessage(QStringLiteral("Błąd podłączenia do bazy danych."));
    }
    // Stands after the catch, so the source is closed after a failed run as well.
    db->Disconnect();
    if (imported) FOnRefreshDataSet.BroadCast(this);
    return results;
}

// FileImportYearList chooses the source: the old files of those years when given, otherwise the
// database of the connection text. The outcome is shown to the user and kept in
// FLastImportMessage.
void TDataBaseModule::Import(QObject* Owner, QList<int>* FileImportYearList,
                             const QString& DBImportConnectionString, bool OwerwriteAll,
                             const std::function<void()>& OnBeginImport, const TOnWorkImport& OnWorkImport,
                             const std::function<void()>& OnEndImport) {
    const auto frame = [this, Owner](bool visible, int position) {
        if (FImportHooks.WorkImportFrame) FImportHooks.WorkImportFrame(Owner, visible, position);
    };
    const TOnWorkImport work = [this, &OnWorkImport](QObject* Sender, const QString& Caption, unsigned Index,
                                                     unsigned Count) {
        if (FImportHooks.WorkImportProgress) FImportHooks.WorkImportProgress(Caption, Index, Count);
        if (OnWorkImport) OnWorkImport(Sender, Caption, Index, Count);
    };
    frame(false, 0);
    FLastImportMessage.clear();
    // Leaves before OnBeginImport, so OnEndImport is not called either; past this point the two
    // come as a pair.
    if (!CheckConnectionStability(Owner, false)) return;
    bool connectError = false;
    if (OnBeginImport) OnBeginImport();
    PushBusyCursor();
    // Both passes lie in one batch. The pointer is tested again before EndBatch because the
    // connection check inside ImportFromDB may have dropped the database meanwhile.
    if (FRycoZubDB) FRycoZubDB->BeginBatch();
    const auto run = [&](const QStringList* overrideList) {
        if (FileImportYearList)
            return ImportFromOldRyco(*FileImportYearList, OwerwriteAll, work, overrideList, FLastDirDef);
        return ImportFromDB(Owner, DBImportConnectionString, work, connectError, overrideList);
    };
    bool conflict = false, error = false, total = false;
    TImportRecordResultArray results = run(nullptr);
    unsigned count = CountImported(results, conflict, error);
    // Without the report hook, conflicts stay unimported and only the first pass counts.
    if ((conflict || error) && FImportHooks.ShowImportReport) {
        QStringList overrideList;
        if (FImportHooks.ShowImportReport(Owner, results, overrideList) && !overrideList.isEmpty()) {
            frame(true, 0);
            if (FImportHooks.ProcessMessages) FImportHooks.ProcessMessages();
            results = run(&overrideList);
            // Separate flags, because only the number of the second pass is used. With 5 imported
            // at first and 2 more confirmed, the message gives 7 and adds the word for "in total".
            bool c2 = false, e2 = false;
            const unsigned more = CountImported(results, c2, e2);
            total = more > 0;
            count += more;
        }
    }
    frame(false, 0);
    if (FRycoZubDB) FRycoZubDB->EndBatch();
    if (OnEndImport) OnEndImport();
    PopBusyCursor();
    // After a failed connection ImportFromDB has already shown the error, so no message about 0
    // documents follows.
    if (!connectError) {
        FLastImportMessage = QStringLiteral("Zaimportowano ") +
                             (total ? QStringLiteral("łącznie ") : QString()) + QString::number(count) +
                             QStringLiteral(" dokumenty(-ów).");
        ShowMessage(Owner, dbmp_Info, FLastImportMessage);
    }
}
