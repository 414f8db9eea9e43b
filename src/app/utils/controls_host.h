#pragma once
// What the controls ask of the application object: the timers, the long-lived modules, the main windows and
// a few switches. The application object registers itself while it lives; without it the controls give
// their neutral answers.

#include <QString>

#include <memory>
#include <vector>

class IDataBaseModule;
class QTimer;
class TCalcModuleNG;
class TFieldHistoryModule;
class TMainFormBase;
class TOPPModule;
class TRycoProcessMessageReceiver;
class TSettingsModule;

// Modules of the libraries above the core, made through the factory table that the main routine fills.
enum class TCoreModuleKind {
    cmIcons,
    cmAddressTables, // the locality and street tables with their threads
    cmHelpFile,
    cmUpdate,
    cmHistoryOpenFiles,
    cmOPP,
    cmKursyWalut,
    cmPlugins,
    cmPodsumowanie // the worker threads of the summary's comparison of settlement kinds
};

class IControlsHost {
public:
    virtual ~IControlsHost() = default;
    // Every timer, and those without a main window.
    virtual std::vector<QTimer*>& AllTimerList() = 0;
    virtual std::vector<QTimer*>& NonWindowedTimerList() = 0;
    // A module of the factory table; nullptr when the table left it out.
    virtual std::shared_ptr<void> Module(TCoreModuleKind Kind) const = 0;
    virtual bool HasMainForms() const = 0;
    // The program's name in window captions; empty before the settings are read.
    virtual QString ApplicationName() const = 0;
    // The form pages draw their shadows.
    virtual bool ShadowsEnabled() const = 0;
    // The year module of the highest year; nullptr without one.
    virtual TCalcModuleNG* HighestCalcModule() const = 0;
    virtual TSettingsModule* SettingsModule() const = 0;
    virtual TFieldHistoryModule* FieldHistoryModule() const = 0;
    virtual IDataBaseModule* DataBaseModule() const = 0;
    virtual TOPPModule* OPPModule() const = 0;
    virtual TRycoProcessMessageReceiver* RycoProcessMessageReceiver() const = 0;
    // Opens an assistant topic ("OpenAsystent" + GUID) or a form ("OpenFormul" + GUID) in the window.
    virtual bool OpenItemFromId(TMainFormBase* MainForm, const QString& TextId,
                                void* AOwnerMessage = nullptr) = 0;
};

// The registered application object, or nullptr.
IControlsHost* ControlsHost();
void SetControlsHost(IControlsHost* Host);
