#pragma once
// The application object: creates and frees the long-lived modules in a fixed order under the start-up
// lock, lists the main windows and the timers, and hosts the receiver of messages from other processes.

#include "app/calc_module_ng.h"
#include "app/main_form_base.h"
#include "app/utils/controls_host.h"
#include "calc/framework/notify_event_list.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class IDataBaseModule;
class QTimer;
class TDictionaryModule;
class TFieldHistoryModule;
class TFormulSettings;
class TRycoProcessMessageReceiver;
class TSettingsModule;
class THistoryOpenFilesModule;
class TRozliczenieCore;
class TOPPModule;
class TRycoPrepModule;

QString CoreModuleName(TCoreModuleKind Kind);

struct TCoreFactories {
    // Holds the entries of the modules that live in this library (the recent files).
    TCoreFactories();
    std::map<TCoreModuleKind, std::function<std::shared_ptr<void>(class TCore&)>> Modules;
    std::function<std::shared_ptr<IDataBaseModule>(class TCore&)> DataBase;
    // A new main window, shown and registered (the windows library gives it); nullptr without one.
    std::function<TMainFormBase*()> MainForm;
};
// The table TCore::Initialize uses; the main routine fills it first.
TCoreFactories& CoreFactories();

// The rendering switches read at start-up; of them only GlobalUseDirect2D is applied (ApplyRenderingSwitch),
// the others have no counterpart in the toolkit.
struct TRenderingFlags {
    bool GlobalUseDirect2D = true, GlobalUseHWEffects = false, GlobalUseDX10 = true,
         GlobalUseDX10Software = true, GlobalUseDX = true, GlobalUseDXInDX9Mode = false,
         GlobalUseDXSoftware = false, GlobalDisableFocusEffect = true, GlobalUseGDIPlusClearType = true,
         GlobalUseGPUCanvas = false, RestoreMainWindowPosition = true;
    static TRenderingFlags Read();
};
extern bool RestoreMainWindowPosition;

class TCore : public IControlsHost {
public:
    // Creates the core (and its modules) unless it exists or the command line holds /CopyAndRun.
    static void Initialize();
    static void Finalize();
    TCore();
    ~TCore() override;
    TCore(const TCore&) = delete;
    TCore& operator=(const TCore&) = delete;

    // Main windows
    const std::vector<TMainFormBase*>& MainFormList() const { return FMainFormList; }
    void RegisterMainForm(TMainFormBase* Value);
    void UnRegisterMainForm(TMainFormBase* Value);
    TNotifyEventList& OnAddMainForm() { return FOnAddMainForm; }
    TNotifyEventList& OnRemoveMainForm() { return FOnRemoveMainForm; }
    TNotifyEventList& OnAddRemoveMainForm() { return FOnAddRemoveMainForm; }
    TNotifyEventList& OnInitModulesList() { return FOnInitModulesList; }
    std::vector<QTimer*>& AllTimerList() override { return FAllTimerList; }
    std::vector<QTimer*>& NonWindowedTimerList() override { return FNonWindowedTimerList; }
    bool HasMainForms() const override { return !FMainFormList.empty(); }
    static void DisableTimers(const std::vector<QTimer*>& TimerList);
    TMainFormBase* MainFormByWindowsHandle(qint64 Handle) const;
    // The window activated last; when it leaves the list the newest remaining one takes its place.
    TMainFormBase* CurrentMainForm() const { return FCurrentMainForm; }
    void SetCurrentMainForm(TMainFormBase* Value) { FCurrentMainForm = Value; }
    // Through the factory table; nullptr when it gives no windows.
    TMainFormBase* CreateMainForm();

    // Modules
    TSettingsModule* SettingsModule() const override { return FSettingsModule.get(); }
    QString ApplicationName() const override;
    TFormulSettings* FormulSettings() const { return FFormulSettings.get(); }
    bool ShadowsEnabled() const override;
    TCalcModulesNG* CalcModulesNG() const { return FCalcModulesNG.get(); }
    TCalcModuleNG* HighestCalcModule() const override;
    TTabAdrModule* TabAdrModule() const { return FTabAdrModule.get(); }
    TDictionaryModule* DictionaryModule() const { return FDictionaryModule.get(); }
    TFieldHistoryModule* FieldHistoryModule() const override { return FFieldHistoryModule.get(); }
    IDataBaseModule* DataBaseModule() const override { return FDataBaseModule.get(); }
    std::shared_ptr<void> Module(TCoreModuleKind Kind) const override;
    // Shared by every main window; nullptr when the factory table left it out.
    THistoryOpenFilesModule* HistoryOpenFilesModule() const;
    // The organisation module (a TOPPModule made by the factory table); nullptr without one.
    TOPPModule* OPPModule() const override;
    QStringList& HiddenMessageList() { return FHiddenMessageList; }
    TRycoProcessMessageReceiver* RycoProcessMessageReceiver() const override {
        return FRycoProcessMessageReceiver.get();
    }
    // What the set-up made, in order (for the start-up line and the log).
    const QStringList& CreatedModules() const { return FCreatedModules; }
    const TRenderingFlags& RenderingFlags() const { return FRenderingFlags; }

    bool FImporting = false;
    bool FAddingNewWindow = false;
    // The one-time notices of this run are still to be shown.
    bool FNoticesToShow = true;

    // Called by a controller after it tried to open a database record.
    void OnTryRozliczenieOpen(TRozliczenieCore* RozliczenieCore, const QString& ID, bool Result);
    // Opens an assistant topic ("OpenAsystent" + GUID) or a form ("OpenFormul" + GUID) in the window.
    bool OpenItemFromId(TMainFormBase* MainForm, const QString& TextId,
                        void* AOwnerMessage = nullptr) override;
    // The data-assistant plug-in, made and loaded on first use and kept until the core ends.
    TRycoPrepModule* RycoPrepModule();
    bool RycoPrepModuleIsLoaded() const { return FRycoPrepModule != nullptr; }
    // The plug-in's hand-back of a generated settlement.
    bool NewRozliczenieFromXML(const QString& XML, qint64& WindowHandle, QString& ErrorText);

    // /REMOVE: the program's desktop and menu entries and the stored settings go; nothing is written back.
    void RemoveUserInstallation();

    // A private folder of the user (0700) for downloads and work files.
    QString TempDirectory();
    QString OverrideTempDirectory() const { return FOverrideTempDirectory; }
    void SetOverrideTempDirectory(const QString& Value) { FOverrideTempDirectory = Value; }
    static QString DefaultTempDirectory();
    // The folder of the start-up lock and the message sockets (per user, 0700).
    static QString RuntimeFolder();
    static void SetRuntimeFolder(const QString& Folder);
    static QString FileVersion();

private:
    void AfterConstruction();
    void AddModule(TCoreModuleKind Kind);

    std::vector<TMainFormBase*> FMainFormList;
    TNotifyEventList FOnInitModulesList, FOnAddMainForm, FOnRemoveMainForm, FOnAddRemoveMainForm;
    std::vector<QTimer*> FAllTimerList, FNonWindowedTimerList;
    std::unique_ptr<TSettingsModule> FSettingsModule;
    std::unique_ptr<TFormulSettings> FFormulSettings;
    std::unique_ptr<TCalcModulesNG> FCalcModulesNG;
    std::unique_ptr<TTabAdrModule> FTabAdrModule;
    std::shared_ptr<IDataBaseModule> FDataBaseModule;
    std::unique_ptr<TDictionaryModule> FDictionaryModule;
    std::unique_ptr<TFieldHistoryModule> FFieldHistoryModule;
    std::vector<std::pair<TCoreModuleKind, std::shared_ptr<void>>> FModules; // freed last first
    QStringList FHiddenMessageList;
    std::unique_ptr<TRycoProcessMessageReceiver> FRycoProcessMessageReceiver;
    QString FOverrideTempDirectory;
    TMainFormBase* FMainFormRozliczenieVisible = nullptr;
    std::unique_ptr<TRycoPrepModule> FRycoPrepModule;
    TMainFormBase* FCurrentMainForm = nullptr;
    QStringList FCreatedModules;
    TRenderingFlags FRenderingFlags;
};

// The one application object, or nullptr.
extern TCore* Core;
