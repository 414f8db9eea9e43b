/*
 * Two copies of one plain record carry the settings: the plain getters read the main copy and the
 * setters write the temporary one, so a value just set does not come back from its getter at once.
 * Row descriptions tie a stored name to a record field through member pointers, which lets one
 * routine read or write a row of whatever type. The font, the footer and a few flags live beside
 * the records, so discarding the temporary copy leaves them as they are. The form display settings
 * at the end stand apart from all this and are changed directly.
 */
#pragma once
// The program's persistent settings, in the settings store (registry mode) or in an INI file.
// Everybody reads the main record; changes go into the temporary record and take effect on Save.

#include "app/notify_event_list.h"
#include "app/utils/font_style.h"
#include "app/utils/utils.h"
#include "base/format_settings.h"
#include "settlement/formul_font_color.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// A forward declaration is enough here because the class appears only as a pointer parameter; code
// that calls its methods needs the full header.
class TFastMemIniFile;

namespace uSettingsModule {
// Tag for the type of a row's value. A row that does not set it counts as sdtString.
enum TSettingsDataType { sdtBoolean, sdtInteger, sdtString, sdtDateTime };
enum TSettingsModuleMode { smmIniFile, smmRegistry };
// A row that fills in only Key addresses the current user's branch, since RootKey already has that
// default.
struct TRegistryRecord {
    HKEY RootKey = HKEY_CURRENT_USER;
    QString Key;
};
// Holds the section alone. The name of the value is TSettingConfig::VarName, and a row carries
// this record next to the registry one, so the same row can describe its place in either kind of
// store.
struct TIniRecord {
    QString Section;
};
} // namespace uSettingsModule

// A plain value type that is copied whole by assignment, as Cancel() does, so a new field takes
// part in that without further work. To be stored, a field also needs a row that points at it, and
// rows can point only at int, bool and QString fields. The zeros and false values here are just
// the state of a fresh record; the default of a stored setting is TSettingConfig::DefaultValue.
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

    // Member pointers name a field without naming a record, so one row works on both the main and
    // the temporary copy. With IntField = &TSettingsRecord::Width, the expression R.*IntField is
    // the Width of whichever record is passed as R. A null pointer means that the row does not
    // fill a field of that type. There is no pointer type for sdtDateTime.
    int TSettingsRecord::*IntField = nullptr;
    bool TSettingsRecord::*BoolField = nullptr;
    QString TSettingsRecord::*StringField = nullptr;

    // The record is a parameter of both methods because a row belongs to neither copy. QVariant
    // carries the value, as the type of the field differs from row to row.
    QVariant Get(const TSettingsRecord& R) const;
    void Set(TSettingsRecord& R, const QVariant& V) const;
};

// The module keeps this object outside both records and hands it out by a mutable reference. A
// change made here is therefore not pending in the temporary record, and Cancel() does not undo
// it.
class TSettingsFont {
public:
    QString FFamilly;
    uint8_t FStyles = 0;
    TFormulFontColor FFontColor = ffcDefault;
    QString Familly() const;
    // ffcDefault stands for "no colour chosen" and is turned into ffcBlue only on the way out;
    // other colours pass through unchanged. Code that must tell an unset colour from a chosen blue
    // has to look at FFontColor, because both give ffcBlue here.
    TFormulFontColor FontColor() const { return FFontColor == ffcDefault ? ffcBlue : FFontColor; }
    QString GetAsString() const;
    void SetAsString(const QString& Value);
};

// Declared ahead because the next class points back to the module that owns it.
class TSettingsModule;

// Has no data of its own apart from a plain pointer to the module. It does not own the module and
// must not outlive it; the module in turn owns this object through a unique_ptr.
class TOldPrintSettings {
public:
    explicit TOldPrintSettings(TSettingsModule* SettingsModule) : FSettingsModule(SettingsModule) {}
    QString GetSetting(const QString& DataID, int DataType) const;
    void SetSetting(const QString& DataID, int DataType, const QString& Value);
    // Deleting is a write of a null QString, so changes to an entry go through the one SetSetting
    // path. A caller therefore cannot store a null string as a value distinct from a deletion.
    void DeleteSetting(const QString& DataID, int DataType) { SetSetting(DataID, DataType, QString()); }

private:
    TSettingsModule* FSettingsModule;
};

class TSettingsModule {
public:
    TSettingsModule();
    ~TSettingsModule();
    // A copy would share no rows, as they are held by unique_ptr, and a copied TOldPrintSettings
    // would still point at the first module. Deleting the copy operations also keeps the compiler
    // from supplying move operations, so the module's address stays fixed for that pointer.
    TSettingsModule(const TSettingsModule&) = delete;
    TSettingsModule& operator=(const TSettingsModule&) = delete;

    // Gives no result to test. Use SaveBestEffort() where the write is only a side effect and the
    // caller wants to go on after a failure.
    void Save();
    // For a setting remembered on the way of another action (a dialog's folder, the recent files): a store
    // that cannot be written stops nothing; it goes to the log, and the person is told once until a write
    // succeeds again. False when it was not written.
    bool SaveBestEffort();
    // Overwrites the whole temporary record, so it drops every pending change, including those
    // made by other callers, not just the latest one. The main record and the store are not
    // touched.
    void Cancel() { FTempSettingsRecord = FMainSettingsRecord; }
    // Static, so it can be called with no module object; it has no access to the records of a
    // living one.
    static void Remove();
    bool GetNoSave() const { return FNoSave; }
    void SetNoSave(bool Value) { FNoSave = Value; }

    uSettingsModule::TSettingsModuleMode Mode() const { return FSettingsModuleMode; }
    QString IniFileName() const;
    // A reference to the live record, not a snapshot: whoever keeps it sees later changes. Copy
    // the record to compare values before and after a save.
    const TSettingsRecord& MainRecord() const { return FMainSettingsRecord; }
    // Direct access to the pending values. It goes round whatever a setter does to its argument,
    // such as the 0x7F mask in SetFormulTextQuality, so a caller must keep such ranges itself.
    TSettingsRecord& TempRecord() { return FTempSettingsRecord; }
    // Callers cannot add or remove rows through this reference, but the const does not reach
    // through the unique_ptr, so the rows themselves can still be altered.
    const std::vector<std::unique_ptr<TSettingConfig>>& Configs() const { return FSettingsConfigList; }
    // The row remains the module's property: do not delete it, and do not keep the pointer longer
    // than the module lives.
    TSettingConfig* Config(const QString& VarName) const;

    TNotifyEventList& OnFooterChange() { return FOnFooterChange; }
    TNotifyEventList& OnSave() { return FOnSave; }
    // Dereferences the unique_ptr without a test, so FOldPrintSettings has to be created before
    // anybody calls this.
    TOldPrintSettings& OldPrintSettings() { return *FOldPrintSettings; }
    TSettingsFont& SettingsFont() { return FSettingsFont; }

    // The year is written into these four literals and, as R2022, into RegistryKey. The static
    // functions after them take the year as an argument instead and need no module object.
    QString ApplicationName() const { return QStringLiteral("Ryco 2022 Asystent"); }
    QString ApplicationSymbol() const { return QStringLiteral("RYCOKVO2022"); }
    QString ApplicationSymbolMAC() const { return QStringLiteral("RYCOKVO2022MAC"); }
    QString DefaultExeName() const { return QStringLiteral("Ryco2022Kvo"); }
    static QString GetAsystentApplicationName(const QString& Year);
    static QString GetAsystentExeName(const QString& Year);
    static QString GetYearExeName(const QString& Year);
    static QString GetYearOldRycoApplicationName(const QString& Year);
    static QString GetYearOldRycoExeName(const QString& Year);

    // The footer has its own member and is in neither record, so this returns the current text and
    // Cancel() does not restore an earlier one.
    QString GetFooter() const { return FFooter; }
    void SetFooter(const QString& Value);
    // Despite the name, this is not the value in the temporary record but a separate flag.
    // SetShowRozliczeniePopupInfo changes only the temporary record and leaves this flag alone.
    bool ShowRozliczeniePopupInfoTemp() const { return FShowRozliczeniePopupInfoTemp; }

    // The pattern of the plain pairs below: read main, write temporary. With 10 in the main
    // record, SetWindowPosX(40) leaves GetWindowPosX() at 10, while TempRecord().WindowPosX is
    // already 40. Code that needs the pending value must read TempRecord().
    int GetWindowPosX() const { return FMainSettingsRecord.WindowPosX; }
    void SetWindowPosX(int Value) { FTempSettingsRecord.WindowPosX = Value; }
    int GetWindowPosY() const { return FMainSettingsRecord.WindowPosY; }
    void SetWindowPosY(int Value) { FTempSettingsRecord.WindowPosY = Value; }
    int GetWidth() const { return FMainSettingsRecord.Width; }
    void SetWidth(int Value) { FTempSettingsRecord.Width = Value; }
    int GetHeight() const { return FMainSettingsRecord.Height; }
    void SetHeight(int Value) { FTempSettingsRecord.Height = Value; }
    bool GetMaximized() const { return FMainSettingsRecord.Maximized; }
    void SetMaximized(bool Value) { FTempSettingsRecord.Maximized = Value; }
    int GetPagesInRow() const { return FMainSettingsRecord.PagesInRow; }
    void SetPagesInRow(int Value) { FTempSettingsRecord.PagesInRow = Value; }
    bool GetRememberWindowPos() const { return FMainSettingsRecord.RememberWindowPos; }
    void SetRememberWindowPos(bool Value) { FTempSettingsRecord.RememberWindowPos = Value; }
    bool GetRememberPagesInRow() const { return FMainSettingsRecord.RememberPagesInRow; }
    void SetRememberPagesInRow(bool Value) { FTempSettingsRecord.RememberPagesInRow = Value; }
    int GetPrintDriverIndex() const { return FMainSettingsRecord.PrintDriverIndex; }
    void SetPrintDriverIndex(int Value) { FTempSettingsRecord.PrintDriverIndex = Value; }
    QString GetHistoryFiles() const { return FMainSettingsRecord.HistoryFiles; }
    void SetHistoryFiles(QString Value) { FTempSettingsRecord.HistoryFiles = Value; }
    QString GetUniqueID() const { return FMainSettingsRecord.UniqueID; }
    void SetUniqueID(QString Value) { FTempSettingsRecord.UniqueID = Value; }
    bool GetTabStopOnResultFields() const { return FMainSettingsRecord.TabStopOnResultFields; }
    void SetTabStopOnResultFields(bool Value) { FTempSettingsRecord.TabStopOnResultFields = Value; }
    bool GetShowCalloutMessagesWithFormulControl() const {
        return FMainSettingsRecord.ShowCalloutMessagesWithFormulControl;
    }
    void SetShowCalloutMessagesWithFormulControl(bool Value) {
        FTempSettingsRecord.ShowCalloutMessagesWithFormulControl = Value;
    }
    bool GetAutoComplete() const { return FMainSettingsRecord.AutoComplete; }
    void SetAutoComplete(bool Value) { FTempSettingsRecord.AutoComplete = Value; }
    bool GetAutoCompleteMoreThan() const { return FMainSettingsRecord.AutoCompleteMoreThan; }
    void SetAutoCompleteMoreThan(bool Value) { FTempSettingsRecord.AutoCompleteMoreThan = Value; }
    int GetAutoCompleteLength() const { return FMainSettingsRecord.AutoCompleteLength; }
    void SetAutoCompleteLength(int Value) { FTempSettingsRecord.AutoCompleteLength = Value; }
    bool GetCheckNewVersionOnStartup() const { return FMainSettingsRecord.CheckNewVersionOnStartup; }
    void SetCheckNewVersionOnStartup(bool Value) { FTempSettingsRecord.CheckNewVersionOnStartup = Value; }
    bool GetAutoDownloadNewVersion() const { return FMainSettingsRecord.AutoDownloadNewVersion; }
    void SetAutoDownloadNewVersion(bool Value) { FTempSettingsRecord.AutoDownloadNewVersion = Value; }
    QString GetHistoryFields() const { return FMainSettingsRecord.HistoryFields; }
    void SetHistoryFields(QString Value) { FTempSettingsRecord.HistoryFields = Value; }
    bool GetPreviewVisible() const { return FMainSettingsRecord.PreviewVisible; }
    void SetPreviewVisible(bool Value) { FTempSettingsRecord.PreviewVisible = Value; }
    int GetPreviewHeight() const { return FMainSettingsRecord.PreviewHeight; }
    void SetPreviewHeight(int Value) { FTempSettingsRecord.PreviewHeight = Value; }
    bool GetUpperCaseTexts() const { return FMainSettingsRecord.UpperCaseTexts; }
    void SetUpperCaseTexts(bool Value) { FTempSettingsRecord.UpperCaseTexts = Value; }
    bool GetAddDataToFooter() const { return FMainSettingsRecord.AddDataToFooter; }
    void SetAddDataToFooter(bool Value) { FTempSettingsRecord.AddDataToFooter = Value; }
    QString GetOldPrintSetting() const { return FMainSettingsRecord.OldPrintSetting; }
    void SetOldPrintSetting(QString Value) { FTempSettingsRecord.OldPrintSetting = Value; }
    int GetPrintMode() const { return FMainSettingsRecord.PrintMode; }
    void SetPrintMode(int Value) { FTempSettingsRecord.PrintMode = Value; }
    bool GetDontShowPrintMode() const { return FMainSettingsRecord.DontShowPrintMode; }
    void SetDontShowPrintMode(bool Value) { FTempSettingsRecord.DontShowPrintMode = Value; }
    bool GetShowRozliczeniePopupInfo() const { return FMainSettingsRecord.ShowRozliczeniePopupInfo; }
    void SetShowRozliczeniePopupInfo(bool Value) { FTempSettingsRecord.ShowRozliczeniePopupInfo = Value; }
    QString GetHiddenMessages() const { return FMainSettingsRecord.HiddenMessages; }
    void SetHiddenMessages(QString Value) { FTempSettingsRecord.HiddenMessages = Value; }
    bool GetCheckImportFromOldRycoOnStartup() const {
        return FMainSettingsRecord.CheckImportFromOldRycoOnStartup;
    }
    void SetCheckImportFromOldRycoOnStartup(bool Value) {
        FTempSettingsRecord.CheckImportFromOldRycoOnStartup = Value;
    }
    bool GetShowImportPanelOnMainForm() const { return FMainSettingsRecord.ShowImportPanelOnMainForm; }
    void SetShowImportPanelOnMainForm(bool Value) { FTempSettingsRecord.ShowImportPanelOnMainForm = Value; }
    QString GetListUsedCounter() const { return FMainSettingsRecord.ListUsedCounter; }
    void SetListUsedCounter(QString Value) { FTempSettingsRecord.ListUsedCounter = Value; }
    bool GetShowStartPage() const { return FMainSettingsRecord.ShowStartPage; }
    void SetShowStartPage(bool Value) { FTempSettingsRecord.ShowStartPage = Value; }
    int GetFormulZoom() const { return FMainSettingsRecord.FormulZoom; }
    void SetFormulZoom(int Value) { FTempSettingsRecord.FormulZoom = Value; }
    bool GetCheckHiddenMessages() const { return FMainSettingsRecord.CheckHiddenMessages; }
    void SetCheckHiddenMessages(bool Value) { FTempSettingsRecord.CheckHiddenMessages = Value; }
    bool GetFilesExchangeFolderActive() const { return FMainSettingsRecord.FilesExchangeFolderActive; }
    void SetFilesExchangeFolderActive(bool Value) { FTempSettingsRecord.FilesExchangeFolderActive = Value; }
    bool GetFilesExchangeFolder_SaveFile() const { return FMainSettingsRecord.FilesExchangeFolder_SaveFile; }
    void SetFilesExchangeFolder_SaveFile(bool Value) {
        FTempSettingsRecord.FilesExchangeFolder_SaveFile = Value;
    }
    bool GetFilesExchangeFolder_DeleteFile() const {
        return FMainSettingsRecord.FilesExchangeFolder_DeleteFile;
    }
    void SetFilesExchangeFolder_DeleteFile(bool Value) {
        FTempSettingsRecord.FilesExchangeFolder_DeleteFile = Value;
    }
    bool GetHelpFilesFromWerdalia() const { return FMainSettingsRecord.HelpFilesFromWerdalia; }
    void SetHelpFilesFromWerdalia(bool Value) { FTempSettingsRecord.HelpFilesFromWerdalia = Value; }
    bool GetM0011265() const { return FMainSettingsRecord.M0011265; }
    void SetM0011265(bool Value) { FTempSettingsRecord.M0011265 = Value; }
    bool GetM0011627() const { return FMainSettingsRecord.M0011627; }
    void SetM0011627(bool Value) { FTempSettingsRecord.M0011627 = Value; }
    bool GetIsLicAccept() const { return FMainSettingsRecord.IsLicAccept; }
    void SetIsLicAccept(bool Value) { FTempSettingsRecord.IsLicAccept = Value; }
    bool GetCheckAllErrors() const { return FMainSettingsRecord.CheckAllErrors; }
    void SetCheckAllErrors(bool Value) { FTempSettingsRecord.CheckAllErrors = Value; }

    bool GetDownloadNewVersionViaBrowser() const { return FMainSettingsRecord.DownloadNewVersionViaBrowser; }
    void SetDownloadNewVersionViaBrowser(bool Value);
    int GetFormulTextQuality() const { return FMainSettingsRecord.FormulTextQuality; }
    // Keeps the low seven bits, so the stored value is within 0 to 127. It wraps and does not
    // clamp: 100 stays 100, 128 becomes 0 and 200 becomes 72.
    void SetFormulTextQuality(int Value) { FTempSettingsRecord.FormulTextQuality = Value & 0x7F; }
    QString GetLastSLDialogPath() const { return FMainSettingsRecord.LastSLDialogPath; }
    // The dialogs' folders are remembered best effort (SaveBestEffort).
    void SetLastSLDialogPath(const QString& FilePath);
    QString GetLastImportDialogPath() const { return FMainSettingsRecord.LastImportDialogPath; }
    void SetLastImportDialogPath(const QString& FilePath);
    // The delimiter is added on reading, while the record keeps the text as it was set. The result
    // can therefore differ from what was passed to the setter; for the raw text read
    // MainRecord().FilesExchangeFolder.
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

    // Static like its counterpart, so text can be converted without a module object and the result
    // cannot depend on the state of one.
    static QString EncryptSetting(const QString& Plain);
    static QString DecryptSetting(const QString& Stored);

    static const char* const RegistryKey; // "Software\Kvo_software\R2022\"

private:
    // This and the next two take no arguments and return nothing, so they hand on their results
    // through the members. Their order matters for that reason: going over the rows needs a filled
    // list.
    void ChooseMode();
    void CreateRows();
    void Load();
    // Const for both the module and the row: the value read is returned for the caller to place,
    // and Row.Value is not changed. WriteRow likewise gets its value as an argument. The INI file
    // comes in as a pointer, so one open file can serve many rows.
    QVariant ReadRow(const TSettingConfig& Row, TFastMemIniFile* Ini) const;
    void WriteRow(const TSettingConfig& Row, const QVariant& Value, TFastMemIniFile* Ini) const;
    void ReadKeyText(TFastMemIniFile* Ini) const;
    // The member pointer selects the folder field to set, so the same code can serve both dialogs.
    void SetDialogPath(QString TSettingsRecord::*Field, const QString& FilePath);

    uSettingsModule::TSettingsModuleMode FSettingsModuleMode = uSettingsModule::smmRegistry;
    TSettingsRecord FMainSettingsRecord;
    TSettingsRecord FTempSettingsRecord;
    // The unique_ptr keeps each row at a fixed address when the vector grows, so a pointer got
    // from Config() survives the adding of rows.
    std::vector<std::unique_ptr<TSettingConfig>> FSettingsConfigList;
    TNotifyEventList FOnFooterChange, FOnSave;
    std::unique_ptr<TOldPrintSettings> FOldPrintSettings;
    bool FNoSave = false;
    // Belongs to the module object and starts false, so a new run begins with the failure not yet
    // told.
    bool FSaveFailureTold = false;
    QString FFooter;
    TSettingsFont FSettingsFont;
    bool FShowRozliczeniePopupInfoTemp = false;
    QString FIniFileName;
};

// Display settings of the forms (not stored).
class TFormulSettings {
public:
    TFormulSettings();
    const TFormatSettings& FormatSettings() const { return FFormatSettings; }
    // The two limits, 10 and 20 by their initializers, have getters but no setters, so code
    // outside the class cannot change them.
    int HistoryFieldMaxItemCount() const { return FHistoryFieldMaxItemCount; }
    int UndoRedoHistoryCount() const { return FUndoRedoHistoryCount; }
    // This and the flags after it are public and act as soon as they are assigned: there is no
    // temporary copy, no Save and no notification, so code that has already read a flag does not
    // learn of a change.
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
