#pragma once
// What the application core, the settlement controller and the message receiver ask of a main window
// and of the form view laid over it. The windows derive from these; tests use doubles.

#include "app/utils/message_type.h"
#include "transfer/data_transfer_intf.h"

#include <QString>

#include <memory>
#include <vector>

class TPITFormul;
class TRozliczenie;
class TRozliczenieCore;
class THiddenMessagesModule;
class IDocumentList;

// The kind of message a data-transfer message's weight gives (mteNull for a weight outside the four).
TMessageTypeEnum MessageTypeOfWeight(TDataTransferErrorWeight Weight);
// Pages in a row: 1 to 6, or all pages of the form in one row.
enum class TWidokStronyMode { wsm1Page, wsm2Page, wsm3Page, wsm4Page, wsm5Page, wsm6Page, wsmLine };

// One field control of the form view, as the controller lists, refreshes and focuses it.
class IFormulControl {
public:
    virtual ~IFormulControl() = default;
    virtual void UpdateControl() = 0;
    virtual void CreateSubFieldForm() {}
    // The box the focus moves to from this one; WithoutOrder walks all boxes of the form, not its field
    // order.
    virtual IFormulControl* FindNextControl(bool Reverse, bool WithoutOrder) { return nullptr; }
    virtual IDataTransferItem* DataTransferItem() const = 0;
    virtual TPITFormul* PITFormul() const = 0;
    // The layout record's symbol of the box.
    virtual QString LayoutSymbol() const { return {}; }
    virtual bool IsSubFieldControl() const { return false; }
    // The on-screen control: whether there is one, and its state.
    virtual bool HasOnScreenControl() const { return true; }
    virtual bool OnScreenEnabled() const { return true; }
    virtual void SetOnScreenVisible(bool Value) {}
    virtual bool IsFocused() const { return false; }
    virtual void SetFocus() {}
    // Leaves the editor, so that what was typed is committed.
    virtual void ResetFocus() {}
};

// A page view of one form tab, as the controller lists, activates and caches it.
class IWidokStronFormularzy {
public:
    virtual ~IWidokStronFormularzy() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool Value) = 0;
    virtual TPITFormul* GetFormul() const = 0;
    virtual void SetZoom(int Value) {}
    virtual void SetWidokStronyMode(TWidokStronyMode Value) {}
    virtual void HideSubFieldPanel() {}
    virtual void ReleasePageBitmaps() {}
    // A view may make its field controls only when first shown; these make them now.
    virtual void BuildControls() {}
    virtual bool ControlsBuilt() const { return true; }
    // Before they are made: the boxes the controls would show, in the order of the window's control list
    // (a box, then its sub-fields' boxes), with whether each would be enabled; false when that cannot be
    // told without making them.
    struct TUnbuiltBox {
        TIntfPtr<IDataTransferItem> Item;
        bool Enabled = false;
        bool SubField = false;
    };
    virtual bool UnbuiltBoxes(std::vector<TUnbuiltBox>& Out) { return false; }
    // Before they are made: what a refresh of the boxes does beyond themselves (the form's own reaction).
    virtual void UpdateUnbuilt() {}
};

// One line of the message panel.
class TFormulMessage {
public:
    // Nullptr when a control is given whose on-screen control is missing or disabled.
    static std::unique_ptr<TFormulMessage> CanCreate(TMessageTypeEnum MessageType, const QString& Text,
                                                     const QString& TextEx, TPITFormul* Formul,
                                                     IFormulControl* Control, THiddenMessagesModule* Hidden,
                                                     int Code);
    TMessageTypeEnum MessageType = mteNull;
    // BaseText as made; Text as shown, rewritten by the owner of an all-messages panel.
    QString BaseText, Text, TextEx;
    TPITFormul* Formul = nullptr;
    IFormulControl* Control = nullptr;
    // The box of a view whose controls are not made yet, in place of its control.
    IDataTransferItem* Item = nullptr;
    bool ItemIsSubField = false;
    int Code = 0;
    bool Hidden = false;
    QString Key; // filled when the message enters a list
};

class TMessagePanel {
public:
    virtual ~TMessagePanel() = default;
    // Its update event fires unless WithoutEvent.
    virtual void Clear(bool WithoutEvent) = 0;
    virtual void Add(std::unique_ptr<TFormulMessage> Message) = 0;
    virtual void UpdatePanel() = 0;
    // Messages shown (all kinds).
    virtual int CountAll() const = 0;
};

// The main window as the core, the controller and the receiver see it.
class TMainFormBase {
public:
    TMainFormBase();
    virtual ~TMainFormBase();
    TMainFormBase(const TMainFormBase&) = delete;
    TMainFormBase& operator=(const TMainFormBase&) = delete;

    TRozliczenieCore* RozliczenieCore() const { return FRozliczenieCore.get(); }
    // A per-process id of the window (never 0).
    qint64 WindowsHandle() const { return FWindowsHandle; }

    virtual bool RozliczenieVisible() const = 0;
    // False when the window refused to leave the settlement view.
    virtual bool SetRozliczenieVisible(bool Value) = 0;
    virtual bool AsystentVisible() const { return false; }
    virtual void SetAsystentVisible(bool Value) {}
    virtual bool PodsumowanieVisible() const { return false; }
    virtual bool CoDalejVisible() const { return false; }

    virtual TMainFormBase* NoweOkno() = 0;
    virtual void NoweRozliczeniePodatnika() {}
    // The assistant of the window: a topic frame or a form by its GUID; false when it has none.
    virtual bool AsystentCreateFrameByGUID(const QString& GUID);
    virtual bool AsystentCreateFormulByGUID(const QString& GUID);
    virtual bool OpenRozliczenieFromXML(const QString& XML) = 0;
    // The native window id of this window, as the data assistant activates it (0: none).
    virtual qint64 NativeWindowId() const { return 0; }
    virtual bool OpenRozliczenieFromXMLFile(const QString& FileName, bool DeleteAfter) = 0;
    virtual bool OpenRozliczenieFromClipboard() { return false; }
    virtual bool ShowImportFormModalOpen(const QString& FileName) { return false; }
    // The authorisation amount picked from a settlement of the authorisation year; false when none was
    // picked.
    virtual bool ShowKwotaAutoryzacyjna(int64_t& KwotaRaw) { return false; }
    virtual void BringToFront() {}
    virtual void ClearCloseChecks() {}
    virtual void Close() = 0;

    // The menu bar for other processes.
    virtual void SetMenuBarHide(bool Value) {}
    virtual QString MenuBarAsJSON() const { return QStringLiteral("[]"); }
    virtual bool MenuBarClickByItemID(const QString& ItemID) { return false; }

    // Saving and names.
    virtual QString CurrentFileName() const { return FCurrentFileName; }
    virtual void SetCurrentFileName(const QString& Value) { FCurrentFileName = Value; }
    virtual void SetSaved(bool Value) { FSaved = Value; }
    bool Saved() const { return FSaved; }
    bool FOverrideSaveAsQuery = false;
    // Page views lay out and resize only while it is set.
    bool FWidokStronFormularzyResizeEnabled = true;
    virtual void DoAfterSave() {}
    virtual QString GetSuggestName(TRozliczenie* Rozliczenie) { return QStringLiteral("Rozliczenie"); }
    virtual void UpdateHistoryFiles() {}
    virtual bool ChooseFolder(const QString& Caption, QString& Folder) { return false; }
    // The save-under-a-name dialog on a new database record; false when cancelled.
    virtual bool ShowDBSaveDialog(IDocumentList* Record, bool& ExchangeFolder) { return true; }

    // The correction dialog in its database-save mode, before a settlement in correction mode is written.
    virtual void ShowTworzKorekteForm(bool CheckModified) {}

    // Questions and messages; Buttons: the captions of the buttons, the answer is the chosen index (-1:
    // none).
    virtual int MessageBox(const QString& Text, const QString& Caption, int Icon,
                           const QStringList& Buttons) = 0;

    // At a module switch: the user dictionaries of earlier program years into the field history of the year
    // (the UI library reads their files).
    virtual void ImportOldSlowniki(int Year, const QString& Library) {}

    // Before a change of the settlement kind; Rozliczenie: the settlement asked about (none: the open one).
    virtual bool Mantis0005675(int RodzajRozliczenia, TRozliczenie* Rozliczenie) { return true; }
    virtual bool Mantis0005656(int RodzajRozliczenia) { return true; }
    // The sent-form guard: 1 go on, 0 a copy in a new window took the change, 2 cancelled. Formul: the form
    // about to change (none for the whole settlement); FormulControl: the box about to change.
    virtual int CanEditSentFormul(const QString& Text, TPITFormul* Formul = nullptr,
                                  IFormulControl* FormulControl = nullptr) {
        return 1;
    }

    // Tabs, tree, summary and the message panel.
    virtual void ClearFormulTab() {}
    virtual void SaveWidokStronyModeAllTabs() {}
    virtual void LoadWidokStronyModeAllTabs() {}
    virtual void ClearPodsumowanieFrames() {}
    virtual void SetCheckBoxRodzajRozliczenia(int RodzajRozliczenia) {}
    virtual void UpdateTabItems() {}
    virtual void UpdatePodsumowaniePodzialKwotFrame() {}
    // After a change of the settlement kind: the summary's ticks of the kinds follow it.
    virtual void UpdatePodsumowanieCheckboxes() {}
    virtual void FormulTreeClear() {}
    virtual void FormulTreeUpdate() {}
    virtual void FormulTreeSelect(const QString& InternalID) {}
    // The caption of the form's row, after a box that extends it changed.
    virtual void FormulTreeUpdateCaption(TPITFormul* Formul) {}
    // The calculation-lock menu item follows the focused box.
    virtual void UpdatemiBlokadaObliczania() {}
    virtual TMessagePanel* MessagePanel() { return nullptr; }
    // The settlement tab is the selected one (a message line of the shown form then leads nowhere).
    virtual bool TabItemRozliczenieChecked() const { return true; }
    virtual void LockInterface() {}
    virtual void UnlockInterface() {}

protected:
    // Descendants call this once they are ready: it makes the window's controller.
    void CreateRozliczenieCore();

private:
    std::unique_ptr<TRozliczenieCore> FRozliczenieCore;
    qint64 FWindowsHandle;
    QString FCurrentFileName;
    bool FSaved = false;
};
