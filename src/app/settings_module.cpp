#include "app/settings_module.h"

#include "app/secret_store.h"
#include "app/utils/encryption.h"
#include "app/utils/ini_files.h"
#include "app/utils/string_list_core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "platform/settings_store.h"

#include <QFileInfo>
#include <QLoggingCategory>

using namespace uSettingsModule;

Q_LOGGING_CATEGORY(lcSettingsModule, "ryco.app.settings")

const char* const TSettingsModule::RegistryKey = "Software\\Kvo_software\\R2022\\";

namespace settings_module {
const char* const kZubSoftKey = "Software\\ZubSoft\\RycoZub";
// Not one of the stored rows: read when present, never written with its default.
const char* const kKeyTextName = "EncryptionKeyText";
const char* const kKeyTextSection = "Application";

QString ProgramIniFile() {
    const QFileInfo p(ProgramFilePath());
    return p.absolutePath() + QLatin1Char('/') + p.completeBaseName() + QStringLiteral(".ini");
}

// The settings that hold passwords (of the database connections, of the proxy): in the desktop's secret
// service when one answers, the settings file keeping an empty value; encrypted in the file only without one.
bool HoldsPasswords(const TSettingConfig& Row) {
    return Row.StringField == &TSettingsRecord::DBSettings ||
           Row.StringField == &TSettingsRecord::InternetSettings;
}

QString SecretName(const TSettingConfig& Row) {
    return QString::fromLatin1(TSettingsModule::RegistryKey) + Row.VarName;
}

QString FolderOf(const QString& filePath) {
    const qsizetype i =
        std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return i >= 0 ? filePath.left(i + 1) : QString();
}
} // namespace settings_module

// ---- TSettingConfig

QVariant TSettingConfig::Get(const TSettingsRecord& R) const {
    if (IntField) return R.*IntField;
    if (BoolField) return R.*BoolField;
    if (StringField) return R.*StringField;
    return {};
}

void TSettingConfig::Set(TSettingsRecord& R, const QVariant& V) const {
    if (IntField)
        R.*IntField = V.toInt();
    else if (BoolField)
        R.*BoolField = V.toBool();
    else if (StringField)
        R.*StringField = V.toString();
}

// ---- TSettingsFont

QString TSettingsFont::Familly() const {
    return FFamilly.trimmed().isEmpty() ? QStringLiteral("Tahoma") : FFamilly;
}

QString TSettingsFont::GetAsString() const {
    QStringList l;
    if (!FFamilly.isEmpty()) l << QStringLiteral("FAMILY=") + FFamilly;
    if (FStyles != 0) l << QStringLiteral("STYLES=") + FlagsToCommaText(FStyles);
    if (FFontColor != ffcDefault) l << QStringLiteral("FCOLOR=") + QString::number(int(FFontColor));
    return CommaTextOf(l);
}

void TSettingsFont::SetAsString(const QString& Value) {
    TStringListCore l;
    l.SetCommaText(Value);
    FFamilly = l.GetValue(QStringLiteral("FAMILY"));
    FStyles = CommaTextToFlags(l.GetValue(QStringLiteral("STYLES")));
    int c = 0;
    if (!PlatformTryStrToInt(l.GetValue(QStringLiteral("FCOLOR")), c) || c < 0 || c > 2) c = 0;
    FFontColor = TFormulFontColor(c);
}

// ---- TOldPrintSettings

namespace settings_module {
QString PrintName(const QString& id, int type) {
    return QLatin1Char('"') + id + QLatin1Char('_') + QString::number(type) + QLatin1Char('"');
}
} // namespace settings_module

QString TOldPrintSettings::GetSetting(const QString& DataID, int DataType) const {
    TStringListCore l;
    l.SetText(FSettingsModule->TempRecord().OldPrintSetting);
    return l.GetValue(settings_module::PrintName(DataID, DataType));
}

void TOldPrintSettings::SetSetting(const QString& DataID, int DataType, const QString& Value) {
    TStringListCore l;
    l.SetText(FSettingsModule->TempRecord().OldPrintSetting);
    l.SetValue(settings_module::PrintName(DataID, DataType), Value);
    FSettingsModule->TempRecord().OldPrintSetting = l.GetText();
}

// ---- TSettingsModule

TSettingsModule::TSettingsModule() {
    ChooseMode();
    CreateRows();
    Load();
    FOldPrintSettings = std::make_unique<TOldPrintSettings>(this);
}

TSettingsModule::~TSettingsModule() = default;

void TSettingsModule::ChooseMode() {
    const auto regIni = platform::TSettingsStore::ReadValue(
        HKEY_CURRENT_USER, QString::fromLatin1(settings_module::kZubSoftKey), QStringLiteral("INI"));
    if (ParamExists(QStringLiteral("INI")) || (regIni && !regIni->isEmpty()) ||
        QFileInfo::exists(settings_module::ProgramIniFile())) {
        FSettingsModuleMode = smmIniFile;
        FIniFileName = ParamValue(QStringLiteral("INI"));
        if (FIniFileName.isEmpty() && regIni) FIniFileName = *regIni;
        if (FIniFileName.isEmpty()) FIniFileName = settings_module::ProgramIniFile();
    } else {
        FSettingsModuleMode = smmRegistry;
    }
}

QString TSettingsModule::IniFileName() const {
    return FIniFileName;
}

void TSettingsModule::CreateRows() {
    const QString key = QString::fromLatin1(RegistryKey);
    auto row = [&](const char* name, TSettingsDataType type, const char* section,
                   QVariant def) -> TSettingConfig& {
        auto c = std::make_unique<TSettingConfig>();
        c->RegistryRecord = {HKEY_CURRENT_USER, key};
        c->IniRecord = {QString::fromLatin1(section)};
        c->SettingsDataType = type;
        c->VarName = QString::fromLatin1(name);
        c->DefaultValue = def;
        c->Value = type == sdtBoolean   ? QVariant(false)
                   : type == sdtInteger ? QVariant(0)
                                        : QVariant(QString());
        FSettingsConfigList.push_back(std::move(c));
        return *FSettingsConfigList.back();
    };
    auto i = [&](const char* n, const char* s, int d, int TSettingsRecord::*f) {
        row(n, sdtInteger, s, d).IntField = f;
    };
    auto b = [&](const char* n, const char* s, bool d, bool TSettingsRecord::*f) {
        row(n, sdtBoolean, s, d).BoolField = f;
    };
    auto t = [&](const char* n, const char* s, QString TSettingsRecord::*f) {
        row(n, sdtString, s, QString()).StringField = f;
    };
    using R = TSettingsRecord;
    i("X", "Window", -1, &R::WindowPosX);
    i("Y", "Window", -1, &R::WindowPosY);
    i("Width", "Window", 950, &R::Width);
    i("Height", "Window", 780, &R::Height);
    b("Maximized", "Window", false, &R::Maximized);
    i("PagesInRow", "Print", 1, &R::PagesInRow);
    b("RememberWindowPos", "Window", true, &R::RememberWindowPos);
    b("RememberPagesInRow", "Window", true, &R::RememberPagesInRow);
    i("PrintDriverIndex", "Print", 0, &R::PrintDriverIndex);
    t("HistoryFiles", "HistoryFiles", &R::HistoryFiles);
    t("UniqueID", "Application", &R::UniqueID);
    t("InternetSettings", "InternetSettings", &R::InternetSettings);
    b("TabStopOnResultFields", "Window", false, &R::TabStopOnResultFields);
    b("ShowCalloutMessagesWithFormulControl", "Window", true, &R::ShowCalloutMessagesWithFormulControl);
    b("AutoComplete", "Window", true, &R::AutoComplete);
    b("AutoCompleteMoreThan", "Window", true, &R::AutoCompleteMoreThan);
    i("AutoCompleteLength", "Window", 4, &R::AutoCompleteLength);
    b("CheckNewVersionOnStartup", "Window", true, &R::CheckNewVersionOnStartup);
    b("AutoDownloadNewVersion", "Window", false, &R::AutoDownloadNewVersion);
    b("DownloadNewVersionViaBrowser", "Window", false, &R::DownloadNewVersionViaBrowser);
    t("HistroyFields", "HistoryFields", &R::HistoryFields);
    b("PreviewVisible", "Window", true, &R::PreviewVisible);
    i("PreviewHeight", "Window", 200, &R::PreviewHeight);
    b("UpperCaseTexts", "Window", false, &R::UpperCaseTexts);
    b("AddDataToFooter", "Window", true, &R::AddDataToFooter);
    t("OldPrintSetting", "Window", &R::OldPrintSetting);
    i("PrintMode", "Window", 0, &R::PrintMode);
    b("DontShowPrintMode", "Window", false, &R::DontShowPrintMode);
    b("ShowRozliczeniePopupInfo", "Window", true, &R::ShowRozliczeniePopupInfo);
    t("DBSettings", "Window", &R::DBSettings);
    t("HiddenMessages", "Window", &R::HiddenMessages);
    t("TabControlOptions", "Window", &R::TabControlOptions);
    b("CheckImportFromOldRycoOnStartup", "Window", true, &R::CheckImportFromOldRycoOnStartup);
    b("ShowImportPanelOnMainForm", "Window", false, &R::ShowImportPanelOnMainForm);
    t("LastSLDialogPath", "Window", &R::LastSLDialogPath);
    t("LastImportDialogPath", "Window", &R::LastImportDialogPath);
    i("FormulTextQuality", "Window", 3, &R::FormulTextQuality);
    t("ListUsedCounter", "Window", &R::ListUsedCounter);
    b("ShowStartPage", "Window", true, &R::ShowStartPage);
    i("FormulZoom", "Window", 0, &R::FormulZoom);
    b("CheckHiddenMessages", "Window", false, &R::CheckHiddenMessages);
    t("FilesExchangeFolder", "Window", &R::FilesExchangeFolder);
    b("FilesExchangeFolderActive", "Window", true, &R::FilesExchangeFolderActive);
    b("FilesExchangeFolder_SaveFile", "Window", true, &R::FilesExchangeFolder_SaveFile);
    b("FilesExchangeFolder_DeleteFile", "Window", true, &R::FilesExchangeFolder_DeleteFile);
    row("SettingFont", sdtString, "Window", QString()); // the font object
    b("HelpFilesFromWerdalia", "Window", false, &R::HelpFilesFromWerdalia);
    b("0011265", "Window", false, &R::M0011265);
    b("0011627", "Window", false, &R::M0011627);
    b("CheckAllErrors", "Window", true, &R::CheckAllErrors);
    b("IsLicAccept", "Window", false, &R::IsLicAccept);
}

TSettingConfig* TSettingsModule::Config(const QString& VarName) const {
    for (const auto& c : FSettingsConfigList)
        if (c->VarName.compare(VarName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

QVariant TSettingsModule::ReadRow(const TSettingConfig& Row, TFastMemIniFile* Ini) const {
    const QVariant& d = Row.DefaultValue;
    if (FSettingsModuleMode == smmIniFile) {
        const QString& s = Row.IniRecord.Section;
        switch (Row.SettingsDataType) {
        case sdtBoolean:
            return Ini->ReadBool(s, Row.VarName, d.toBool());
        case sdtInteger:
            return Ini->ReadInteger(s, Row.VarName, d.toInt());
        case sdtString:
            return Ini->ReadString(s, Row.VarName, d.toString());
        case sdtDateTime:
            return Ini->ReadDateTime(s, Row.VarName, d.toDateTime());
        }
        return d;
    }
    const HKEY root = Row.RegistryRecord.RootKey;
    const QString& k = Row.RegistryRecord.Key;
    platform::TSettingsStore::CreateKey(root, k);
    switch (Row.SettingsDataType) {
    case sdtBoolean:
        return RegReadBoolDef(root, k, Row.VarName, d.toBool());
    case sdtInteger:
        return RegReadIntegerDef(root, k, Row.VarName, d.toInt());
    case sdtString:
        return RegReadStringDef(root, k, Row.VarName, d.toString());
    case sdtDateTime:
        return RegReadDateTimeDef(root, k, Row.VarName, d.toDateTime());
    }
    return d;
}

void TSettingsModule::WriteRow(const TSettingConfig& Row, const QVariant& Value, TFastMemIniFile* Ini) const {
    if (FSettingsModuleMode == smmIniFile) {
        const QString& s = Row.IniRecord.Section;
        switch (Row.SettingsDataType) {
        case sdtBoolean:
            Ini->WriteBool(s, Row.VarName, Value.toBool());
            break;
        case sdtInteger:
            Ini->WriteInteger(s, Row.VarName, Value.toInt());
            break;
        case sdtString:
            Ini->WriteString(s, Row.VarName, Value.toString());
            break;
        case sdtDateTime:
            Ini->WriteDateTime(s, Row.VarName, Value.toDateTime());
            break;
        }
        return;
    }
    const HKEY root = Row.RegistryRecord.RootKey;
    const QString& k = Row.RegistryRecord.Key;
    switch (Row.SettingsDataType) {
    case sdtBoolean:
        RegWriteBool(root, k, Row.VarName, Value.toBool());
        break;
    case sdtInteger:
        RegWriteInteger(root, k, Row.VarName, Value.toInt());
        break;
    case sdtString:
        RegWriteString(root, k, Row.VarName, Value.toString());
        break;
    case sdtDateTime:
        RegWriteDateTime(root, k, Row.VarName, Value.toDateTime());
        break;
    }
}

void TSettingsModule::ReadKeyText(TFastMemIniFile* Ini) const {
    const QString name = QString::fromLatin1(settings_module::kKeyTextName);
    QString key;
    if (FSettingsModuleMode == smmIniFile) {
        key = Ini->ReadString(QString::fromLatin1(settings_module::kKeyTextSection), name);
    } else if (auto v = platform::TSettingsStore::ReadValue(HKEY_CURRENT_USER,
                                                            QString::fromLatin1(RegistryKey), name)) {
        key = *v;
    }
    SetEncryptionKeyText(IsGUIDFormatText(key) ? key : QString());
}

void TSettingsModule::Load() {
    std::unique_ptr<TFastMemIniFile> ini;
    std::unique_ptr<platform::TSettingsStore::TBatch> batch;
    if (FSettingsModuleMode == smmIniFile)
        ini = std::make_unique<TFastMemIniFile>(FIniFileName, false, TTextEncoding::Utf8);
    else
        batch = std::make_unique<platform::TSettingsStore::TBatch>();
    ReadKeyText(ini.get());
    for (const auto& row : FSettingsConfigList) {
        if (row->BoolField == &TSettingsRecord::ShowImportPanelOnMainForm) {
            FMainSettingsRecord.ShowImportPanelOnMainForm = true;
            continue;
        }
        if (row->BoolField == &TSettingsRecord::HelpFilesFromWerdalia) {
            FMainSettingsRecord.HelpFilesFromWerdalia = false;
            continue;
        }
        QVariant v = ReadRow(*row, ini.get());
        // The file keeps an empty value when the secret service holds it; a value in the file (of an older
        // version, or written while no service answered) is read as it is and moves on the next save.
        if (settings_module::HoldsPasswords(*row) && v.toString().isEmpty())
            if (const auto secret = SecretStore().Read(settings_module::SecretName(*row));
                secret && !secret->isEmpty())
                v = EncryptSetting(*secret);
        row->Value = v;
        if (row->VarName == QLatin1String("SettingFont")) {
            FSettingsFont.SetAsString(v.toString());
            continue;
        }
        row->Set(FMainSettingsRecord, v);
    }
    FMainSettingsRecord.FormulTextQuality = std::clamp(FMainSettingsRecord.FormulTextQuality, 1, 5);
    FShowRozliczeniePopupInfoTemp = FMainSettingsRecord.ShowRozliczeniePopupInfo;
    if (ini) ini->UpdateFile();
    if (batch) batch->Commit();
    FTempSettingsRecord = FMainSettingsRecord;
}

void TSettingsModule::Save() {
    if (FNoSave) return;
    FMainSettingsRecord = FTempSettingsRecord;
    try {
        std::unique_ptr<TFastMemIniFile> ini;
        std::unique_ptr<platform::TSettingsStore::TBatch> batch;
        if (FSettingsModuleMode == smmIniFile)
            ini = std::make_unique<TFastMemIniFile>(FIniFileName, false, TTextEncoding::Utf8);
        else
            batch = std::make_unique<platform::TSettingsStore::TBatch>();
        for (const auto& row : FSettingsConfigList) {
            const QVariant v = row->VarName == QLatin1String("SettingFont")
                                   ? QVariant(FSettingsFont.GetAsString())
                                   : row->Get(FMainSettingsRecord);
            row->Value = v;
            if (settings_module::HoldsPasswords(*row) &&
                SecretStore().Write(settings_module::SecretName(*row), DecryptSetting(v.toString())))
                WriteRow(*row, QString(), ini.get());
            else
                WriteRow(*row, v, ini.get());
        }
        FShowRozliczeniePopupInfoTemp = FMainSettingsRecord.ShowRozliczeniePopupInfo;
        if (ini) ini->UpdateFile();
        if (batch) batch->Commit();
    } catch (...) {
        FOnSave.BroadCast(this);
        throw;
    }
    FOnSave.BroadCast(this);
}

void TSettingsModule::Remove() {
    try {
        platform::TSettingsStore::DeleteKey(HKEY_CURRENT_USER,
                                            QStringLiteral("Software\\Kvo_software\\R2022"));
    } catch (...) {
    }
}

void TSettingsModule::SetFooter(const QString& Value) {
    if (Value == FFooter) return;
    FFooter = Value;
    FOnFooterChange.BroadCast(this);
}

bool TSettingsModule::SaveBestEffort() {
    QString cause;
    try {
        Save();
        FSaveFailureTold = false;
        return true;
    } catch (const ERycoError& e) {
        cause = e.Message();
    } catch (const std::exception& e) {
        cause = QString::fromUtf8(e.what());
    }
    qCWarning(lcSettingsModule).noquote() << "Nie zapamiętano ustawień:" << cause;
    // The person hears of it once while the store stays unwritable; the action it came with goes on.
    if (!std::exchange(FSaveFailureTold, true))
        ShowAppMessageBoxFromAnyThread(QStringLiteral("Nie zapamiętano ustawień programu.\r\n\r\n") + cause,
                                       ApplicationTitle(), MB_ICONWARNING);
    return false;
}

void TSettingsModule::SetDownloadNewVersionViaBrowser(bool Value) {
    FTempSettingsRecord.DownloadNewVersionViaBrowser = Value;
    if (Value) FTempSettingsRecord.AutoDownloadNewVersion = false;
}

void TSettingsModule::SetDialogPath(QString TSettingsRecord::*Field, const QString& FilePath) {
    const QString folder = settings_module::FolderOf(FilePath);
    if (folder == FMainSettingsRecord.*Field) return;
    FTempSettingsRecord.*Field = folder;
    SaveBestEffort();
}

void TSettingsModule::SetLastSLDialogPath(const QString& FilePath) {
    SetDialogPath(&TSettingsRecord::LastSLDialogPath, FilePath);
}

void TSettingsModule::SetLastImportDialogPath(const QString& FilePath) {
    SetDialogPath(&TSettingsRecord::LastImportDialogPath, FilePath);
}

QString TSettingsModule::EncryptSetting(const QString& Plain) {
    if (Plain.isEmpty()) return {};
    return QString::fromLatin1(EncryptDecryptString(Plain, true).toLatin1().toBase64());
}

QString TSettingsModule::DecryptSetting(const QString& Stored) {
    if (Stored.isEmpty()) return {};
    auto r = QByteArray::fromBase64Encoding(Stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return {};
    return EncryptDecryptString(QString::fromLatin1(r.decoded), false);
}

QString TSettingsModule::GetDBSettings() const {
    return DecryptSetting(FMainSettingsRecord.DBSettings);
}
void TSettingsModule::SetDBSettings(const QString& Value) {
    FTempSettingsRecord.DBSettings = EncryptSetting(Value);
}
QString TSettingsModule::GetTabControlOptions() const {
    return DecryptSetting(FMainSettingsRecord.TabControlOptions);
}
void TSettingsModule::SetTabControlOptions(const QString& Value) {
    FTempSettingsRecord.TabControlOptions = EncryptSetting(Value);
}
QString TSettingsModule::GetInternetSettings() const {
    return DecryptSetting(FMainSettingsRecord.InternetSettings);
}
void TSettingsModule::SetInternetSettings(const QString& Value) {
    FTempSettingsRecord.InternetSettings = EncryptSetting(Value);
}

QString TSettingsModule::GetListUsedCounterByName(const QString& Name) const {
    TStringListCore l;
    l.SetText(FMainSettingsRecord.ListUsedCounter);
    return l.GetValue(Name);
}

void TSettingsModule::SetListUsedCounterByName(const QString& Name, const QString& Value) {
    TStringListCore l;
    l.SetText(FTempSettingsRecord.ListUsedCounter);
    l.SetValue(Name, Value);
    FTempSettingsRecord.ListUsedCounter = l.GetText();
}

QString TSettingsModule::GetAsystentApplicationName(const QString& Year) {
    return QStringLiteral("Ryco %1 Asystent").arg(Year);
}
QString TSettingsModule::GetAsystentExeName(const QString& Year) {
    return QStringLiteral("Ryco%1Kvo").arg(Year);
}
QString TSettingsModule::GetYearExeName(const QString& Year) {
    return QStringLiteral("Ryco%1Kvo").arg(Year);
}
QString TSettingsModule::GetYearOldRycoApplicationName(const QString& Year) {
    return QStringLiteral("Ryco%1 Zub").arg(Year);
}
QString TSettingsModule::GetYearOldRycoExeName(const QString& Year) {
    return QStringLiteral("RYCO%1NG").arg(Year);
}

// ---- TFormulSettings

TFormulSettings::TFormulSettings() {
    FFormatSettings.DateSeparator = QLatin1Char('-');
    FFormatSettings.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    FFormatSettings.ThousandSeparator = QLatin1Char(' ');
    FFormatSettings.DecimalSeparator = QLatin1Char(',');
}
