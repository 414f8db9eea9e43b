#pragma once
// The controller of the settlement open in one window: the document, the active calculation module, the
// window's field controls and page views, the message panel, the database road and the exchange folder.

#include "app/asystent_controller.h"
#include "app/calc_module_ng.h"
#include "app/main_form_base.h"
#include "app/year_classes.h"
#include "calc/framework/notify_event_list.h"
#include "settlement/calc_module_intf.h"
#include "settlement/hidden_messages.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>

#include <memory>
#include <vector>

class IDataBaseModule;
class TTematyModule;
class QTimer;

class TRozliczenieCore : public IRozliczenieCore {
public:
    // Modules: the registry of yearly modules (nullptr: the application's).
    explicit TRozliczenieCore(TMainFormBase* MainForm, TCalcModulesNG* Modules = nullptr);
    ~TRozliczenieCore() override;
    TRozliczenieCore(const TRozliczenieCore&) = delete;
    TRozliczenieCore& operator=(const TRozliczenieCore&) = delete;

    TMainFormBase* MainForm() const { return FMainForm; }

    // Settlement
    TRozliczenie* Rozliczenie() const { return FRozliczenie.get(); }
    void SetRozliczenie(std::unique_ptr<TRozliczenie> Value);
    void FreeAndNilRozliczenie() { FRozliczenie.reset(); }
    // The assistant controller of the window while its assistant page is open (not owned; none otherwise).
    IAsystentController* Asystent() const { return FAsystent; }
    void SetAsystent(IAsystentController* Value) { FAsystent = Value; }

    // Calculation module
    ICalcModuleNG* ActiveCalcModule() const override { return FActiveCalcModule; }
    TCalcModuleNG* ActiveCalcModuleNG() const { return FActiveCalcModule; }
    void SetActiveCalcModule(TCalcModuleNG* Value);
    void SaveActiveCalcModule() { FSavedCalcModule = FActiveCalcModule; }
    void RestoreActiveCalcModule();
    TNotifyEventList& OnActiveCalcModuleChange() { return FOnActiveCalcModuleChangeList; }
    // The users' questions of the active module's year; reloaded when the module changes.
    TTematyModule* TematyModule() const { return FTematyModule.get(); }
    TImportManager* ImportManager() override;
    const TRozliczenieClass& RozliczenieClass() const { return FRozliczenieClass; }
    const TPodzialKwotFormClass& PodzialKwotFormClass() const { return FPodzialKwotFormClass; }
    const TPodsumowanieFrameClass& PodsumowanieFrameClass() const { return FPodsumowanieFrameClass; }

    // Field controls and page views (listed, not owned)
    std::vector<IFormulControl*>& ControlList() { return FControlList; }
    std::vector<IWidokStronFormularzy*>& WidokStronFormularzyList() { return FWidokStronFormularzyList; }
    std::vector<QTimer*>& TimerList() { return FTimerList; }
    void UpdateControls();
    void HideControls();
    void FormulControlResetFocus();
    void JumpToNextControl(IFormulControl* FocusedControl, bool Reverse);
    IFormulControl* FocusedControl() const { return FFocusedControl; }
    void SetFocusedControl(IFormulControl* Value);
    std::function<void(IFormulControl*)> OnFocusedControlChange;
    // The window's question for a form with an S variant; without one the form is not added.
    std::function<TPITSDialogResult(const QString& NName, const QString& SName)> OnShowPITSDialog;
    TPITSDialogResult ShowPITSDialog(const QString& NName, const QString& SName) override {
        return OnShowPITSDialog ? OnShowPITSDialog(NName, SName) : TPITSDialogResult::Cancel;
    }
    // The window's question what a PIT-40A/11A form being added is; without one the form is not added.
    std::function<TPIT40A10ADialogResult()> OnShowPIT40A11ADialog;
    TPIT40A10ADialogResult ShowPIT40A11ADialog() override {
        return OnShowPIT40A11ADialog ? OnShowPIT40A11ADialog() : uPIT40A10ADialog_Cancel;
    }
    // While set, a committed box only marks the update as pending; the holder calculates once at its end.
    bool FLockFormulControl = false;
    bool FLockFormulControlNeedToUpdate = false;
    IWidokStronFormularzy* ActiveWidokStronFormularzy();
    void ResetActiveWidokStronFormularzy() { FActiveWidokStronFormularzy = nullptr; }
    int IndexOfActiveWidokStronFormularzy() const;
    IWidokStronFormularzy* GetWidokStronFormularzyByFormul(TPITFormul* Formul) const;
    bool WidokStronFormularzyActiveByFormul(TPITFormul* Formul);
    void HideSubFieldPanel();
    void WidokStronFormularzyRenderCacheSetActive(IWidokStronFormularzy* Value);
    // A view leaving: out of the list, the render cache and the remembered active view.
    void RemoveWidokStronFormularzy(IWidokStronFormularzy* Value);
    const std::vector<IWidokStronFormularzy*>& WidokStronFormularzyRenderCache() const {
        return FWidokStronFormularzyRenderCache;
    }
    TNotifyEventList& OnAfterUpdateControls() { return FOnAfterUpdateControls; }
    TNotifyEventList& OnWidokStronFormularzyFree() { return FOnWidokStronFormularzyFree; }
    TNotifyEventList& OnWidokStronFormularzyActiveChange() { return FOnWidokStronFormularzyActiveChange; }

    int Zoom() const { return FZoom; }
    void SetZoom(int Value);
    void ZoomIn() { SetZoom(FZoom + 10); }
    void ZoomOut() { SetZoom(FZoom - 10); }
    void ZoomReset() { SetZoom(0); }
    void RefreshZoom();
    TWidokStronyMode WidokStronyMode() const { return FWidokStronyMode; }
    void SetWidokStronyMode(TWidokStronyMode Value);
    void RefreshWidokStronyMode();

    // Messages
    void RefreshMessagePanel();
    void RefreshMessagePanelLock() { ++FRefreshMessagePanelLockRef; }
    void RefreshMessagePanelUnlock() { --FRefreshMessagePanelLockRef; }
    void ClearMessagePanel();
    TMessageTypeEnum GetHighestErrorItem(IDataTransferItem* DataTransferItem);
    TMessageTypeEnum GetHighestErrorForm(IDataTransferForm* DataTransferForm);
    // Both overloads: the settlement and the form views reach the module through IRozliczenieCore.
    THiddenMessagesModule* HiddenMessagesModule() override { return FHiddenMessagesModule.get(); }
    THiddenMessagesModule* HiddenMessagesModule() const { return FHiddenMessagesModule.get(); }
    bool CheckAllErrors() const override { return FCheckAllErrors; }
    void SetCheckAllErrors(bool Value) { FCheckAllErrors = Value; }
    bool KomunikatyPodsumowanie() const override { return FKomunikatyPodsumowanie; }
    // Also reaches the open settlement's set, so the summary checks run while the summary is shown.
    void SetKomunikatyPodsumowanie(bool Value);
    bool PodsumowanieControlsLock() const { return FPodsumowanieControlsLock; }
    void SetPodsumowanieControlsLock(bool Value) { FPodsumowanieControlsLock = Value; }
    // The key a message sorts by and the text the panel shows.
    QString MessageKey(const TFormulMessage& Message);
    QString MessageDisplayText(const TFormulMessage& Message);

    // Database and exchange folder
    bool DataBaseLoad(const QString& ID);
    // TellSaved: the word that it was saved (and where its copy went) is shown.
    void DataBaseSave(bool Temporary, bool TellSaved = true);
    QString DataBaseCurrentRecordID() const { return FDataBaseCurrentID; }
    QString DataBaseTermoraryRecordID() const { return FDataBaseTemporaryID; }
    // When the window's record was last written as this controller read or wrote it (UTC); invalid when
    // the window shows no record.
    QDateTime DataBaseStamp() const { return FDataBaseStamp; }
    // Takes the stamp again from the store (after a change this window made itself, as a rename).
    void DataBaseTakeStamp();
    void DataBaseClearCurrentRecord() { FDataBaseCurrentID.clear(); }
    void DataBaseClearTemporaryRecord() { FDataBaseTemporaryID.clear(); }
    void DataBaseSaveCurrentRecordID();
    void DataBaseLoadCurrentRecordID();
    bool DataBaseIsTemporaryRecord() const {
        return FDataBaseCurrentID.isEmpty() && !FDataBaseTemporaryID.isEmpty();
    }
    void DataBaseDeleteTemporary();
    void DataBaseSetLastImportedFile(const QString& FileName, int Year);
    void DataBaseClearLastImportedFile() { DataBaseSetLastImportedFile(QString(), 0); }
    bool IsDataBaseLastImportedFile() const {
        return !FDataBaseLastImportedFileName.trimmed().isEmpty() && FDataBaseLastImportedYear != 0;
    }
    bool DataBaseSaveAsMode() const { return FDataBaseSaveAsMode; }
    void SetDataBaseSaveAsMode(bool Value) { FDataBaseSaveAsMode = Value; }
    // The database module used (nullptr: the application's).
    void SetDataBaseModule(IDataBaseModule* Value) { FDataBaseModule = Value; }
    IDataBaseModule* DataBaseModule() const;
    // The record's copy, named after its caption, in the exchange folder (asked for when none is chosen);
    // Written is the copy's path. False when the copy failed, which the user was told.
    bool CopyToExchangeFolder(const QString& Caption, QString& Written);

    // Settlement kind
    bool CheckConvertRozliczenie(int ARodzajRozliczenia, bool EditMode, TRozliczenie* Rozliczenie);
    bool ConvertRozliczenie(uint8_t ARodzajRozliczenia, bool UpdateTabs, bool EditMode) override;
    bool LockDialog0006646() const { return FLockDialog0006646; }
    void SetLockDialog0006646(bool Value) { FLockDialog0006646 = Value; }

    // Form instances and texts
    // Moves an annex under Target (the box of a refusal belongs to AOwner, else the controller's window).
    bool MoveFormul(TMainFormBase* AOwner, TPITFormul* Source, TPITFormul* Target);
    QString GetTextNr(TPITFormul* PITFormul, IDataTransferItem* DataTransferItem);
    void SaveUpperCaseSettings();
    void LoadUpperCaseSettings();
    QString ReplaceAnalitycSymbols(const QString& Text);
    QString OnReplaceRok(const QString& Value);
    QString OnReplaceLimit(const QString& Value);
    QString OnReplaceAnalyticToFieldNumber(const QString& Value);
    static QString OnDeleteHTMLLink(const QString&) { return {}; }
    // Every span from Open to Close replaced by the callback of its inner text.
    static QString ReplaceSpans(const QString& Text, const QString& Open, const QString& Close,
                                const std::function<QString(const QString&)>& Callback);

    // IRozliczenieCore
    TMessageAnswer MessageBox(const QString& Text, bool Question) override;
    int UndoRedoLimit() const override;
    bool UpperCaseTexts() const override;
    bool CheckHiddenMessages() const override;
    bool Importing() const override;
    QString FooterText() const override;
    bool AddDataToFooter() const override;
    // The default form font of the settings; its boxes refresh when the settings are saved.
    QString FormFontFamilly() const override;
    QString FormFontStyles() const override;
    int FormFontColor() const override;
    TNotifyEventList* OnSettingsSave() override;
    void SetImporting(bool Value) override;
    TRozliczenie* CurrentRozliczenie() const override { return FRozliczenie.get(); }
    bool GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) override;
    QStringList& ProgramHiddenMessages() override;
    void SaveProgramHiddenMessages(const QString& CommaText) override;
    QStringList* ActivePageViewHiddenMessages() override;
    void RefreshWindows(bool AllWindows) override;
    // E-filing: the address library first, then the e-form library; freed in the reverse order.
    std::shared_ptr<void> LoadSendToEdekLibraries() override;
    bool GetKwotaAutoryzacyjna(intptr_t ParentWindowHandle, Currency& Kwota) override;

private:
    struct TMessageList {
        std::vector<std::unique_ptr<TFormulMessage>> Items;
    };
    void AddMessage(TMessageList& List, std::unique_ptr<TFormulMessage> Message);
    QString MessageText(const TFormulMessage& Message, bool Padded);
    bool SubFieldSortsLower(IDataTransferItem* NewItem, IDataTransferItem* OldItem) const;
    TPITFormul* RootOf(TPITFormul* Formul) const;
    struct TUnbuiltView {
        IWidokStronFormularzy* View;
        size_t At; // in the list of views
        std::vector<IWidokStronFormularzy::TUnbuiltBox> Boxes;
    };
    std::vector<TUnbuiltView> PrepareViewsForMessages();
    static bool FormulHasFindingsOrNotes(TPITFormul* Formul);
    QString FormulCaption(TPITFormul* Formul) const;
    void WriteRecord(bool Temporary, bool IsNew, bool TellSaved);
    // Takes the record out of the database (the trash, then for good), telling why when it cannot.
    bool DataBaseDeleteRecord(const QString& ID, const QString& ExchangeFolder);
    void StoreExchangeVersion(const QString& File);
    int ShowError(const QString& Text);

    TMainFormBase* FMainForm;
    TCalcModulesNG* FModules;
    IDataBaseModule* FDataBaseModule = nullptr;
    IFormulControl* FFocusedControl = nullptr;
    IAsystentController* FAsystent = nullptr;
    std::vector<IFormulControl*> FControlList;
    std::vector<IWidokStronFormularzy*> FWidokStronFormularzyList;
    std::vector<QTimer*> FTimerList;
    IWidokStronFormularzy* FActiveWidokStronFormularzy = nullptr;
    TNotifyEventList FOnActiveCalcModuleChangeList;
    std::unique_ptr<TRozliczenie> FRozliczenie;
    TCalcModuleNG* FActiveCalcModule = nullptr;
    TCalcModuleNG* FSavedCalcModule = nullptr;
    bool FPodsumowanieControlsLock = false;
    bool FCheckAllErrors = false;
    bool FKomunikatyPodsumowanie = false;
    std::unique_ptr<THiddenMessagesModule> FHiddenMessagesModule;
    std::unique_ptr<TTematyModule> FTematyModule;
    TNotifyEventList FOnAfterUpdateControls;
    TNotifyEventList FOnWidokStronFormularzyFree;
    TNotifyEventList FOnWidokStronFormularzyActiveChange;
    std::vector<IWidokStronFormularzy*> FWidokStronFormularzyRenderCache;
    QString FSavedUpperCaseSettings;
    QString FDataBaseCurrentID, FDataBaseCurrentSavedID;
    QDateTime FDataBaseStamp;
    QString FDataBaseTemporaryID, FDataBaseTemporarySavedID;
    QString FDataBaseLastImportedFileName;
    int FDataBaseLastImportedYear = 0;
    std::unique_ptr<TImportManager> FImportManager;
    TImportManagerClass FImportManagerClass;
    TRozliczenieClass FRozliczenieClass;
    TPodsumowanieFrameClass FPodsumowanieFrameClass;
    TPodzialKwotFormClass FPodzialKwotFormClass;
    TWidokStronyMode FWidokStronyMode = TWidokStronyMode::wsm1Page;
    int FZoom = 0;
    bool FLockDialog0006646 = false;
    bool FDataBaseSaveAsMode = false;
    int FRefreshMessagePanelLockRef = 0;
    QRegularExpression FNrPrzelacznikaRegEx;
    QStringList FOwnHiddenMessages; // without an application object
};

// Makes the window's controller when it has none yet; the windows call it once they are ready.
void CreateRozliczenieCore(TMainFormBase& MainForm);
// The assistant of the window's controller opens a topic frame or a form by its GUID; false without one.
bool AsystentCreateFrameByGUID(TMainFormBase& MainForm, const QString& GUID);
bool AsystentCreateFormulByGUID(TMainFormBase& MainForm, const QString& GUID);
