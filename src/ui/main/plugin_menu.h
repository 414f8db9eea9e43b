#pragma once
// The menu commands of extension libraries ("Dodatkowe funkcje") and the callback through which such a
// command fills the boxes of a private settlement and gets the results back.

#include "platform/rycozub_ext.h"
#include "ui/controls/ucomponents.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class TMainFormBase;
class TPITFormul;
class TPluginsModule;
class TRozliczenie;
class TFieldsJSON;
class TFieldJSON;
class TFormulJSON;
class IDataTransferItem;

class TPluginMenuItem : public uComponents::TMenuItem {
public:
    // The item keeps a reference of the extension item for the life of the menu.
    TPluginMenuItem(QObject* AOwner, TMainFormBase* MainForm, IRycoZubIntfItem* RycoZubIntfItem);
    ~TPluginMenuItem() override;
    IRycoZubIntfItem* RycoZubIntfItem() const { return FRycoZubIntfItem; }
    // Runs the extension with a new callback object (and so a new private settlement).
    void Run();

private:
    TMainFormBase* FMainForm;
    IRycoZubIntfItem* FRycoZubIntfItem;
};

class TRycoZubExtCallbackEvent_Menu : public IRycoZubExtCallbackEvent {
public:
    // Made counted once for the caller.
    static TRycoZubExtCallbackEvent_Menu* Create(TMainFormBase* MainForm);

    void _AddRef() override { ++FRefCount; }
    void _Release() override;
    bool QueryInterface(const char16_t* IID, void** Obj) override;
    // Off the UI thread the call waits for the UI thread; after the window closed it does nothing.
    void Notify(IRycoZubExt* Extension, const char16_t* JSON) override;

    // The answer to a request: the boxes of the request found in the form, written from the form.
    static QString CreateJSON(TFormulJSON& FormulJSON, TPITFormul* PITFormul);
    // One box as the program writes it.
    static void WriteField(TFieldJSON Field, IDataTransferItem* Item);
    // Writes one box of a request into the item (the sumator rows when there are any, else the input text).
    static void ApplyField(TFieldJSON Field, IDataTransferItem* Item);
    TRozliczenie* Rozliczenie() const { return FRozliczenie.get(); }

private:
    explicit TRycoZubExtCallbackEvent_Menu(TMainFormBase* MainForm);
    ~TRycoZubExtCallbackEvent_Menu();
    QString Answer(const QString& JSON);

    QPointer<QWidget> FWindow;
    TMainFormBase* FMainForm;
    std::unique_ptr<TRozliczenie> FRozliczenie;
    std::atomic<int> FRefCount{0};
};

// The core's extension module; nullptr without one.
TPluginsModule* CorePluginsModule();
// Appends a TPluginMenuItem for every menu command (kind 3) of the loaded libraries, in load and item
// order; Guard runs a click the way the window runs its commands.
void AddPluginMenuItems(TMainFormBase* MainForm, uComponents::TMenuItem* Menu,
                        const std::function<void(const std::function<void()>&)>& Guard);
