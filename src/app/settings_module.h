#pragma once
// The program's persistent settings, in the settings store (registry mode) or in an INI file.
// Everybody reads the main record; changes go into the temporary record and take effect on Save.

#include "app/font_style.h"
#include "app/notify_event_list.h"
#include "app/utils/utils.h"
#include "base/format_settings.h"
#include "settlement/formul_font_color.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TFastMemIniFile;

namespace uSettingsModule {
enum TSettingsDataType { sdtBoolean, sdtInteger, sdtString, sdtDateTime };
enum TSettingsModuleMode { smmIniFile, smmRegistry };
struct TRegistryRecord {
    HKEY RootKey = HKEY_CURRENT_USER;
    QString Key;
};
struct TIniRecord {
    QString Section;
};
} // namespace uSettingsModule

struct TSettingsRecord {
    int WindowPosX = 0, WindowPosY = 0, Width = 0, Height = 0;
    bool Maximized = false;
    int PagesInRow = 0;
    bool RememberWindowPos = false, RememberPagesInRow = false;
    int PrintDriverIndex = 0;
    QString HistoryFiles, UniqueID, InternetSettings;
    bool TabStopOnResultFields = false, ShowCalloutMessagesWithFormulControl = false, AutoComplete = false,
         AutoCompleteMoreThan = false;
    int AutoCompleteLength = 0;
    bool CheckNewVersionOnStartup = false, AutoDownloadNewVersion = false,
         DownloadNewVersionViaBrowser = false;
    QString HistoryFields;
    bool PreviewVisible = false;
    int PreviewHeight = 0;
    bool UpperCaseTexts = false, AddDataToFooter = false;
    QString OldPrintSetting;
    int PrintMode = 0;
    bool DontShowPrintMode = false, ShowRozliczeniePopupInfo = false;
    QString DBSettings, HiddenMessages, TabControlOptions;
    bool CheckImportFromOldRycoOnStartup = false, ShowImportPanelOnMainForm = false;
    QString LastSLDialogPath, LastImportDialogPath;
    int FormulTextQuality = 0;
    QString ListUsedCounter;
    bool ShowStartPage = false;
    int FormulZoom = 0;
    bool CheckHiddenMessages = false;
    QString FilesExchangeFolder;
    bool FilesExchangeFolderActive = false, FilesExchangeFolder_SaveFile = false,
         FilesExchangeFolder_DeleteFile = false, HelpFilesFromWerdalia = false, M0011265 = false,
         M0011627 = false, CheckAllErrors = false;
    // The user agreed to the program's agreement.
    bool IsLicAccept = false;
};

// One stored setting: where it lives, its type and default, and the record field it fills
// (none for the font row, which goes to the font object).
class TSettingConfig {
public:
    uSettingsModule::TRegistryRecord RegistryRecord;
    uSettingsModule::TIniRecord IniRecord;
    uSettingsModule::TSettingsDataType SettingsDataType = uSettingsModule::sdtString;
    QString VarName;
    QVariant Value;
    QVariant DefaultValue;

    int TSettingsRecord::*IntField = nullptr;
    bool TSettingsRecord::*BoolField = nullptr;
    QString TSettingsRecord::*StringField = nullptr;

    QVariant Get(const TSettingsRecord& R) const;
    void Set(TSettingsRecord& R, const QVariant& V) const;
};

class TSettingsFont {
public:
    QString FFamilly;
    uint8_t FStyles = 0;
    TFormulFontColor FFontColor = ffcDefault;
    QString Familly() const;
    TFormulFontColor FontColor() const { return FFontColor == ffcDefault ? ffcBlue : FFontColor; }
    QString GetAsString() const;
    void SetAsString(const QString& Value);
};

class TSettingsModule;

class TOldPrintSettings {
public:
    explicit TOldPrintSettings(TSettingsModule* SettingsModule) : FSettingsModule(SettingsModule) {}
    QString GetSetting(const QString& DataID, int DataType) const;
    void SetSetting(const QString& DataID, int DataType, const QString& Value);
    void DeleteSetting(const QString& DataID, int DataType) { SetSetting(DataID, DataType, QString()); }

private:
    TSettingsModule* FSettingsModule;
};

#define RYCO_SETTING(TYPE, NAME)                                                                             \
    TYPE Get##NAME() const {                                                                                 \
        return FMainSettingsRecord.NAME;                                                                     \
    }                                                                                                        \
    void Set##NAME(TYPE Value) {                                                                             \
        FTempSettingsRecord.NAME = Value;                                                                    \
    }

class TSettingsModule {
public:
    TSettingsModule();
    ~TSettingsModule();
    TSettingsModule(const TSettingsModule&) = delete;
    TSettingsModule& operator=(const TSettingsModule&) = delete;

    void Save();
    void Cancel() { FTempSettingsRecord = FMainSettingsRecord; }
    static void Remove();
    bool GetNoSave() const { return FNoSave; }
    void SetNoSave(bool Value) { FNoSave = Value; }

    uSettingsModule::TSettingsModuleMode Mode() const { return FSettingsModuleMode; }
    QString IniFileName() const;
    const TSettingsRecord& MainRecord() const { return FMainSettingsRecord; }
    TSettingsRecord& TempRecord() { return FTempSettingsRecord; }
    const std::vector<std::unique_ptr<TSettingConfig>>& Configs() const { return FSettingsConfigList; }
    TSettingConfig* Config(const QString& VarName) const;

    TNotifyEventList& OnFooterChange() { return FOnFooterChange; }
    TNotifyEventList& OnSave() { return FOnSave; }
    TOldPrintSettings& OldPrintSettings() { return *FOldPrintSettings; }
    TSettingsFont& SettingsFont() { return FSettingsFont; }

    QString ApplicationName() const { return QStringLiteral("Ryco 2022 Asystent"); }
    QString ApplicationSymbol() const { return QStringLiteral("RYCOKVO2022"); }
    QString ApplicationSymbolMAC() const { return QStringLiteral("RYCOKVO2022MAC"); }
    QString DefaultExeName() const { return QStringLiteral("Ryco2022Kvo"); }
    static QString GetAsystentApplicationName(const QString& Year);
    static QString GetAsystentExeName(const QString& Year);
    static QString GetYearExeName(const QString& Year);
    static QString GetYearOldRycoApplicationName(const QString& Year);
    static QString GetYearOldRycoExeName(const QString& Year);

    QString GetFooter() const { return FFooter; }
    void SetFooter(const QString& Value);
    bool ShowRozliczeniePopupInfoTemp() const { return FShowRozliczeniePopupInfoTemp; }

    RYCO_SETTING(int, WindowPosX)
    RYCO_SETTING(int, WindowPosY)
    RYCO_SETTING(int, Width)
    RYCO_SETTING(int, Height)
    RYCO_SETTING(bool, Maximized)
    RYCO_SETTING(int, PagesInRow)
    RYCO_SETTING(bool, RememberWindowPos)
    RYCO_SETTING(bool, RememberPagesInRow)
    RYCO_SETTING(int, PrintDriverIndex)
    RYCO_SETTING(QString, HistoryFiles)
    RYCO_SETTING(QString, UniqueID)
    RYCO_SETTING(bool, TabStopOnResultFields)
    RYCO_SETTING(bool, ShowCalloutMessagesWithFormulControl)
    RYCO_SETTING(bool, AutoComplete)
    RYCO_SETTING(bool, AutoCompleteMoreThan)
    RYCO_SETTING(int, AutoCompleteLength)
    RYCO_SETTING(bool, CheckNewVersionOnStartup)
    RYCO_SETTING(bool, AutoDownloadNewVersion)
    RYCO_SETTING(QString, HistoryFields)
    RYCO_SETTING(bool, PreviewVisible)
    RYCO_SETTING(int, PreviewHeight)
    RYCO_SETTING(bool, UpperCaseTexts)
    RYCO_SETTING(bool, AddDataToFooter)
    RYCO_SETTING(QString, OldPrintSetting)
    RYCO_SETTING(int, PrintMode)
    RYCO_SETTING(bool, DontShowPrintMode)
    RYCO_SETTING(bool, ShowRozliczeniePopupInfo)
    RYCO_SETTING(QString, HiddenMessages)
    RYCO_SETTING(bool, CheckImportFromOldRycoOnStartup)
    RYCO_SETTING(bool, ShowImportPanelOnMainForm)
    RYCO_SETTING(QString, ListUsedCounter)
    RYCO_SETTING(bool, ShowStartPage)
    RYCO_SETTING(int, FormulZoom)
    RYCO_SETTING(bool, CheckHiddenMessages)
    RYCO_SETTING(bool, FilesExchangeFolderActive)
    RYCO_SETTING(bool, FilesExchangeFolder_SaveFile)
    RYCO_SETTING(bool, FilesExchangeFolder_DeleteFile)
    RYCO_SETTING(bool, HelpFilesFromWerdalia)
    RYCO_SETTING(bool, M0011265)
    RYCO_SETTING(bool, M0011627)
    RYCO_SETTING(bool, IsLicAccept)
    RYCO_SETTING(bool, CheckAllErrors)

    bool GetDownloadNewVersionViaBrowser() const { return FMainSettingsRecord.DownloadNewVersionViaBrowser; }
    void SetDownloadNewVersionViaBrowser(bool Value);
    int GetFormulTextQuality() const { return FMainSettingsRecord.FormulTextQuality; }
    void SetFormulTextQuality(int Value) { FTempSettingsRecord.FormulTextQuality = Value & 0x7F; }
    QString GetLastSLDialogPath() const { return FMainSettingsRecord.LastSLDialogPath; }
    void SetLastSLDialogPath(const QString& FilePath);
    QString GetLastImportDialogPath() const { return FMainSettingsRecord.LastImportDialogPath; }
    void SetLastImportDialogPath(const QString& FilePath);
    QString GetFilesExchangeFolder() const {
        return AddPathDelimiter(FMainSettingsRecord.FilesExchangeFolder);
    }
    void SetFilesExchangeFolder(const QString& Value) { FTempSettingsRecord.FilesExchangeFolder = Value; }

    // Kept encrypted in the store.
    QString GetDBSettings() const;
    void SetDBSettings(const QString& Value);
    QString GetTabControlOptions() const;
    void SetTabControlOptions(const QString& Value);
    QString GetInternetSettings() const;
    void SetInternetSettings(const QString& Value);

    QString GetListUsedCounterByName(const QString& Name) const;
    void SetListUsedCounterByName(const QString& Name, const QString& Value);

    static QString EncryptSetting(const QString& Plain);
    static QString DecryptSetting(const QString& Stored);

    static const char* const RegistryKey; // "Software\Kvo_software\R2022\"

private:
    void ChooseMode();
    void CreateRows();
    void Load();
    QVariant ReadRow(const TSettingConfig& Row, TFastMemIniFile* Ini) const;
    void WriteRow(const TSettingConfig& Row, const QVariant& Value, TFastMemIniFile* Ini) const;
    void ReadKeyText(TFastMemIniFile* Ini) const;
    void SetDialogPath(QString TSettingsRecord::*Field, const QString& FilePath);

    uSettingsModule::TSettingsModuleMode FSettingsModuleMode = uSettingsModule::smmRegistry;
    TSettingsRecord FMainSettingsRecord;
    TSettingsRecord FTempSettingsRecord;
    std::vector<std::unique_ptr<TSettingConfig>> FSettingsConfigList;
    TNotifyEventList FOnFooterChange, FOnSave;
    std::unique_ptr<TOldPrintSettings> FOldPrintSettings;
    bool FNoSave = false;
    QString FFooter;
    TSettingsFont FSettingsFont;
    bool FShowRozliczeniePopupInfoTemp = false;
    QString FIniFileName;
};

#undef RYCO_SETTING

// Display settings of the forms (not stored).
class TFormulSettings {
public:
    TFormulSettings();
    const TFormatSettings& FormatSettings() const { return FFormatSettings; }
    int HistoryFieldMaxItemCount() const { return FHistoryFieldMaxItemCount; }
    int UndoRedoHistoryCount() const { return FUndoRedoHistoryCount; }
    bool ColorTreeViewOnHigestError = false;
    bool RenderCoreEnabled = true;
    bool EnableControlBackground = true;
    bool RefreshStronaFormularzaControlsOnTimerEnabled = true;
    bool ColorFieldOnlyActiveFormul = true;
    bool ShadowsEnabled = true;
    bool ShowPrintField = false;
    bool AsystentSaveUndoRedo = true;
    bool KomunikatyPodsumowanie = false;

private:
    TFormatSettings FFormatSettings;
    int FHistoryFieldMaxItemCount = 10;
    int FUndoRedoHistoryCount = 20;
};
