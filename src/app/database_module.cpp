#include "app/database_module.h"

#include "app/ansi.h"
#include "app/settings_module.h"
#include "app/utils.h"
#include "calc/framework/comma_text.h"
#include "calc/framework/format_settings.h"
#include "platform/rycozubdb/connection_string.h"
#include "settlement/database_record.h"
#include "settlement/rozliczenie.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>
#include <QStringDecoder>
#include <exception>

namespace database_module {

const char* const kLibraryFile = "libRycoZubDB.so";

const QStringList& PersonKeys() {
    static const QStringList keys = {
        QStringLiteral("ID"),    QStringLiteral("NIP"),       QStringLiteral("PESEL"),
        QStringLiteral("IMIE"),  QStringLiteral("NAZWISKO"),  QStringLiteral("DATAURODZENIA"),
        QStringLiteral("KRAJ"),  QStringLiteral("WOJEWODZTWO"), QStringLiteral("POWIAT"),
        QStringLiteral("GMINA"), QStringLiteral("ULICA"),     QStringLiteral("NRDOMU"),
        QStringLiteral("NRLOKALU"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("KODPOCZTOWY"),
        QStringLiteral("POCZTA")};
    return keys;
}
// Field numbers of PersonKeys.
constexpr int kPersonFields[] = {dof_ID,    dof_NIP,      dof_PESEL,    dof_Imie,       dof_Nazwisko, dof_DataUrodzenia,
                                 dof_Kraj,  dof_Wojewodztwo, dof_Powiat, dof_Gmina,     dof_Ulica,    dof_NrDomu,
                                 dof_NrLokalu, dof_Miejscowosc, dof_KodPocztowy, dof_Poczta};

QStringList Lines(const QString& Context) {
    QString t = Context;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString DateText(double Days) {
    return QDate(1899, 12, 30).addDays(qint64(Days)).toString(CalcFormatSettings().ShortDateFormat);
}

QString LocalDateTimeText(const QDateTime& Utc) {
    return Utc.toLocalTime().toString(CalcFormatSettings().ShortDateFormat + QStringLiteral(" hh:mm:ss"));
}

// The person of a record as the comma text of the information list.
QString PersonInfo(IDaneOsobyF* p) {
    QStringList items;
    const QString nip = p->GetValue(dof_NIP);
    items << (nip.isEmpty() ? QStringLiteral("PESEL=") + p->GetValue(dof_PESEL) : QStringLiteral("NIP=") + nip);
    items << QStringLiteral("IMIE=") + p->GetValue(dof_Imie) << QStringLiteral("NAZWISKO=") + p->GetValue(dof_Nazwisko);
    if (p->GetDate(dof_DataUrodzenia) != 0.0)
        items << QStringLiteral("DATAURODZENIA=") + DateText(p->GetDate(dof_DataUrodzenia));
    for (int i = 6; i < PersonKeys().size(); ++i) items << PersonKeys()[i] + QLatin1Char('=') + p->GetValue(kPersonFields[i]);
    return CommaTextJoin(items);
}

} // namespace database_module

// ---------------------------------------------------------------- persons found

void TDBOsoba::Clear() { *this = TDBOsoba(); }
QStringList TDBOsoba::GetWarianty() {
    if (!FWariantsUpdated) {
        FWarianty = {QStringLiteral("CAPTION=?")};
        FWariantsUpdated = true;
    }
    return FWarianty;
}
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
    FDataBaseSettings->SetOnGetDBPath([this]() { return FHooks.GetDBPath ? FHooks.GetDBPath() : QString(); });
    FDataBaseSettings->SetOnChange([this]() {
        FOnDataBaseChange.BroadCast(this);
        // The new active connection takes effect at once.
        if (FConnected) {
            SetConnected(false);
            SetConnected(true);
        }
    });
}

TDataBaseModule::~TDataBaseModule() {
    for (TNotifyEventList* l : {&FOnConnecting, &FOnConnectingFail, &FOnConnected, &FOnDisconnect, &FOnDataBaseChange,
                                &FOnRefreshDataSet})
        l->SetLockBroadCast(true);
    Disconnect();
    FDataBaseSettings.reset();
    FCreateRycoZubDB = nullptr;
    if (FDLLHandle && FDLLHandle->isLoaded()) {
        if (auto close = reinterpret_cast<TCloseLibrary>(FDLLHandle->resolve("CloseLibrary"))) close();
        FDLLHandle->unload();
    }
}

QString TDataBaseModule::LibraryPath() const {
    if (!FLibraryPath.isEmpty()) return FLibraryPath;
    return QFileInfo(ProgramFilePath()).absolutePath() + QLatin1Char('/') + QLatin1String(database_module::kLibraryFile);
}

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

TIntfPtr<IRycoZubDB> TDataBaseModule::NewRycoZubDB() {
    TCreateRycoZubDB create = CreateRycoZubDB();
    if (!create) return {};
    return TIntfPtr<IRycoZubDB>::Adopt(create());
}

QString TDataBaseModule::CutPassword(const QString& Text) const {
    QString t = Text;
    if (!FConnectedPassword.isEmpty()) t.replace(FConnectedPassword, QString(FConnectedPassword.size(), QChar(0x25CF)));
    if (TDataBaseSettngItem* a = FDataBaseSettings ? FDataBaseSettings->GetActiveItem() : nullptr)
        if (!a->Password.isEmpty()) t.replace(a->Password, QString(a->Password.size(), QChar(0x25CF)));
    return t;
}

void TDataBaseModule::SetLastErrorMessage(const QString& Value) { FLastErrorMessage = CutPassword(Value); }

void TDataBaseModule::Disconnect() {
    FRycoZubOSOBYF.Reset();
    FRycoZubZeznania.Reset();
    if (FRycoZubDB) FRycoZubDB->Disconnect();
    FRycoZubDB.Reset();
    FConnected = false;
}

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
    if (!db) {
        SetLastErrorMessage(QStringLiteral("Nie znaleziono biblioteki bazy danych: ") + LibraryPath());
    } else if (!item) {
        SetLastErrorMessage(QStringLiteral("Brak ustawień połączenia z bazą danych."));
    } else {
        FConnectedPassword = item->Password;
        bool ok = false;
        try {
            ok = db->Connect(item->ConnectionString(), 0, 0);
        } catch (const std::exception& e) {
            db->SetCheckFlag(true);
            SetLastErrorMessage(QString::fromUtf8(e.what()));
        }
        if (ok) {
            FRycoZubDB = db;
            FRycoZubZeznania = db->GetZeznania();
            FRycoZubOSOBYF = db->GetOsobyF();
            FConnected = true;
            FOnConnected.BroadCast(this);
            return;
        }
        if (FLastErrorMessage.isEmpty()) SetLastErrorMessage(db->GetLastError());
        if (FLastErrorMessage.isEmpty()) FLastErrorMessage = QStringLiteral("Błąd podłączenia do bazy danych.");
        db->Disconnect();
        qWarning().noquote() << "RycoZubDB:" << item->ConnectionStringPasswordEncoded() << FLastErrorMessage;
    }
    FOnConnectingFail.BroadCast(this);
}

bool TDataBaseModule::ConnectionTest(const QString& ConnectionString) {
    if (!QFileInfo::exists(LibraryPath())) return false;
    FLastErrorMessage.clear();
    bool ok = false;
    try {
        TIntfPtr<IRycoZubDB> db = NewRycoZubDB();
        if (!db) return false;
        const QString password =
            rycozubdb::ConnectionValue(rycozubdb::ParseConnectionString(ConnectionString), QStringLiteral("Password"));
        ok = db->TestConnection(ConnectionString);
        QString error = db->GetLastError();
        if (!password.isEmpty()) error.replace(password, QString(password.size(), QChar(0x25CF)));
        SetLastErrorMessage(error);
        db->Disconnect();
    } catch (...) {
        ok = false;
        if (!FLastErrorMessage.isEmpty()) FLastErrorMessage = QStringLiteral("Błąd podłączenia do bazy danych.");
    }
    return ok;
}

void TDataBaseModule::SetLockEventList(bool Value) {
    for (TNotifyEventList* l : {&FOnConnecting, &FOnConnectingFail, &FOnConnected, &FOnDisconnect, &FOnDataBaseChange,
                                &FOnRefreshDataSet})
        l->SetLockBroadCast(Value);
}

void TDataBaseModule::ShowMessage(QObject* Owner, TDataBaseMessagePicture Picture, const QString& Text) {
    if (FHooks.MessageBox)
        FHooks.MessageBox(Owner, ApplicationTitle(), Picture, Text);
    else
        qWarning().noquote() << "RycoZubDB:" << Text;
}

TShowDataBaseErrorResult TDataBaseModule::ShowDataBaseError(QObject* Owner, bool TryAgain, bool Settings,
                                                            const QString& Text) {
    if (FHooks.ShowDataBaseError) return FHooks.ShowDataBaseError(Owner, ApplicationTitle(), TryAgain, Settings, Text);
    qWarning().noquote() << "RycoZubDB:" << Text;
    return sdber_Close;
}

TShowDataBaseErrorResult TDataBaseModule::ShowLastErrorMessageBox(QObject* Owner, bool SettingsButton,
                                                                  bool TryAgainButton, const QString& DefaultText) {
    const QString last = FLastErrorMessage.trimmed();
    if (last.isEmpty()) return sdber_Close;
    QString text = DefaultText.trimmed();
    if (!text.isEmpty()) text += QStringLiteral("\r\n\r\n");
    text += last;
    const TShowDataBaseErrorResult r = ShowDataBaseError(Owner, TryAgainButton, SettingsButton, text);
    if (r == sdber_Settings && FHooks.ShowSettingsDBTab) FHooks.ShowSettingsDBTab(Owner);
    return r;
}

bool TDataBaseModule::CheckConnectionStability(QObject* Owner, bool LockEventList) {
    FLastErrorMessage.clear();
    SetLockEventList(LockEventList);
    PushBusyCursor();
    bool result = FConnected;
    if (FConnected) {
        TDataBaseSettngItem* item = FDataBaseSettings->GetActiveItem();
        if (item && item->DBType != dbt_SQLite && FRycoZubDB) {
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
        const QString text = QStringLiteral("Brak połączenia z bazą danych.\r\n\r\nPrzejdź do ustawień lub spróbuj "
                                            "połączyć się ponownie z menu ") +
                             FHooks.ProgramMenuCaption + QStringLiteral("->") + FHooks.ConnectMenuCaption +
                             QLatin1Char('.');
        if (ShowDataBaseError(Owner, false, true, text) == sdber_Settings && FHooks.ShowSettingsDBTab)
            FHooks.ShowSettingsDBTab(Owner);
    }
    PopBusyCursor();
    SetLockEventList(false);
    return result;
}

QString TDataBaseModule::ExchangeFolder() const {
    if (!FSettingsModule || !FSettingsModule->GetFilesExchangeFolderActive()) return {};
    return FSettingsModule->GetFilesExchangeFolder();
}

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
        if (r && r->GetID() == ID) {
            found = true;
            break;
        }
        FRycoZubZeznania->Next();
    }
    FRycoZubZeznania->SetIDFilter(QString(), false);
    if (!found && ShowNotFoundMessage) ShowMessage(Owner, dbmp_Warning, QStringLiteral("Nie znaleziono dokumentu."));
    return found;
}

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
        if (!rec->LoadData(nullptr, size, flag, false, folder, deleteFile)) {
            error = FRycoZubZeznania->GetLastError();
        } else if (size < 1) {
            ShowMessage(Owner, dbmp_Warning, QStringLiteral("Dokument jest pusty."));
            return false;
        } else {
            QByteArray data(size, Qt::Uninitialized);
            result = rec->LoadData(data.data(), size, flag, DataOpenUpdate, folder, deleteFile);
            if (result) {
                data.resize(size);
                auto decoder = QStringDecoder(QStringDecoder::Utf8);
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

void TDataBaseModule::CurrentRecordSaveData(const QString& Value) {
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (!rec) return;
    const QByteArray bytes = Value.toUtf8();
    rec->SaveData(bytes.constData(), int(bytes.size()), true);
}

void TDataBaseModule::CurrentRecordSavePITInfo(TRozliczenie* Rozliczenie) {
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (rec && Rozliczenie) AddPITInfoToDataBaseRecord(rec.Get(), *Rozliczenie);
}

void TDataBaseModule::CurrentRecordSaveOsoba(TRozliczenie* Rozliczenie, bool ADaneClear) {
    TIntfPtr<IRycoZubRecord> rec = FRycoZubZeznania ? FRycoZubZeznania->GetCurrentRecord() : nullptr;
    if (!rec) return;
    if (ADaneClear) rec->ClearPersons();
    if (auto* r = dynamic_cast<IRozliczenieDataBaseRecord*>(Rozliczenie)) {
        r->AddOsobaToDataBaseRecord(rec.Get(), 0);
        r->AddOsobaToDataBaseRecord(rec.Get(), 1);
    }
}

QString TDataBaseModule::GetCurrentRecordInfoAsText(IRycoZubRecord* Record) {
    using namespace database_module;
    TIntfPtr<IRycoZubRecord> rec(Record);
    if (!rec && FRycoZubZeznania) rec = FRycoZubZeznania->GetCurrentRecord();
    if (!rec) return {};
    QStringList items = {QStringLiteral("DATAUTWORZENIA=") + LocalDateTimeText(rec->GetCreateDate()),
                         QStringLiteral("DATAMODYFIKACJI=") + LocalDateTimeText(rec->GetModifyDate()),
                         QStringLiteral("ROK=") + QString::number(rec->GetYear()),
                         QStringLiteral("NAZWA=") + rec->GetName(), QStringLiteral("OPIS=") + rec->GetDescription()};
    const QString keys[] = {QStringLiteral("PODATNIK"), QStringLiteral("MALZONEK")};
    for (int kogo = 0; kogo < 2; ++kogo) {
        TDanePodatnikow persons;
        if (rec->GetPersons(kogo, persons) && !persons.empty() && persons.front())
            if (TIntfPtr<IDaneOsobyF> p = persons.front()->GetDaneOsoby())
                items << keys[kogo] + QLatin1Char('=') + PersonInfo(p.Get());
    }
    return CommaTextJoin(items).trimmed();
}

bool TDataBaseModule::RenameCaption(QObject* Owner, const QString& ID, const QString& NewCaption,
                                    const QString& NewNotes) {
    if (ID.trimmed().isEmpty() || !CheckConnectionStability(Owner, false) || !FRycoZubZeznania) return false;
    if (FRycoZubZeznania->Rename(ID, NewCaption, NewNotes, ExchangeFolder())) {
        FOnRefreshDataSet.BroadCast(nullptr);
        return true;
    }
    ShowMessage(Owner, dbmp_Error, QStringLiteral("Wystąpił błąd podczas zmiany nazwy."));
    return false;
}

bool TDataBaseModule::ImportNewFilesFromExchangeFolder(QString& IDDOCSAdded) {
    if (!FRycoZubZeznania) return false;
    QString added, skipped, errors;
    const bool deleteFile = FSettingsModule && FSettingsModule->GetFilesExchangeFolder_DeleteFile();
    const QString folder = FSettingsModule ? FSettingsModule->GetFilesExchangeFolder() : QString();
    if (folder.trimmed().isEmpty() || folder == QLatin1String("/")) return false;
    if (!FRycoZubZeznania->ImportExchangeFiles(folder, true, deleteFile, added, skipped, errors)) {
        SetLastErrorMessage(errors);
        return false;
    }
    IDDOCSAdded = added;
    return true;
}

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

bool TDataBaseModule::CanSaveFiletoExchangeFolder(const QString& IDDOC, QString& FileName) {
    const QString folder = ExchangeFolder();
    if (folder.isEmpty() || !FRycoZubZeznania) return false;
    QString name;
    if (!FRycoZubZeznania->CanSaveToExchangeFolder(folder, IDDOC, name)) return false;
    FileName = name;
    return true;
}

bool TDataBaseModule::SaveFiletoExchangeFolder(const QString& IDDOC, bool Owerwrite, QString& FileName,
                                               QString& ErrorText) {
    const QString folder = ExchangeFolder();
    if (folder.isEmpty() || !FRycoZubZeznania) return false;
    QString name, error;
    if (!FRycoZubZeznania->SaveToExchangeFolder(folder, IDDOC, Owerwrite, name, error)) return false;
    FileName = name;
    ErrorText = error;
    return true;
}

TDBOsoby TDataBaseModule::GetOsobyFromRYCO(QObject* Owner, const QString& SearchText, const QString& ID) {
    TDBOsoby result;
    if (!CheckConnectionStability(Owner, false) || !FRycoZubOSOBYF) return result;
    FRycoZubOSOBYF->Open();
    if (!SearchText.isEmpty()) FRycoZubOSOBYF->Search(0, SearchText, 4);
    if (!ID.trimmed().isEmpty()) FRycoZubOSOBYF->FilterByID(0, 0, ID.trimmed(), 0);
    FRycoZubOSOBYF->First();
    while (!FRycoZubOSOBYF->Eof()) {
        if (TIntfPtr<IDaneOsobyF> p = FRycoZubOSOBYF->GetCurrent()) {
            TDBOsoba o;
            o.FDataBaseModule = this;
            const QString text = DaneOsobyToStr(p.Get());
            o.FWarianty = {text};
            o.FWariantsUpdated = true;
            bool ok = false;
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

TDBOsoby TDataBaseModule::GetOsobyFromBR(QObject*, const QString&) { return {}; }

void TDataBaseModule::ShowLastErrorBR(QObject*) {}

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

QString TDataBaseModule::GetDaneOsobyValue(const QString& Context, const QString& Name) {
    for (const QString& line : database_module::Lines(Context)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1).trimmed();
    }
    return {};
}

QString TDataBaseModule::SetDaneOsobyValue(const QString& Context, const QString& Name, const QString& Value) {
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

QString TDataBaseModule::DaneOsobyToCaption(const QString& Context) {
    if (Context.trimmed().isEmpty()) return {};
    QString caption =
        (GetDaneOsobyValue(Context, QStringLiteral("IMIE")) + QLatin1Char(' ') + GetDaneOsobyValue(Context, QStringLiteral("NAZWISKO")))
            .trimmed();
    const QString pesel = GetDaneOsobyValue(Context, QStringLiteral("PESEL"));
    const QString nip = GetDaneOsobyValue(Context, QStringLiteral("NIP"));
    if (!pesel.isEmpty())
        caption += QStringLiteral(" PESEL: ") + pesel;
    else if (!nip.isEmpty())
        caption += QStringLiteral(" NIP: ") + nip;
    return caption;
}
