#pragma once
// The main window as the core, the controller and the receiver see it: what the core asks of a window, the
// window's controller and its saved state. The windows derive from it; tests use doubles.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class IDocumentList;
class IFormulControl;
class TMessagePanel;
class TPITFormul;
class TRozliczenie;
class TRozliczenieCore;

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
    virtual bool AsystentCreateFrameByGUID(const QString& GUID) { return false; }
    virtual bool AsystentCreateFormulByGUID(const QString& GUID) { return false; }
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
    // The save-under-a-name dialog on a new database record; false when cancelled. Replaces: the identifier
    // of another record of the chosen name that the user chose to replace (empty: none).
    virtual bool ShowDBSaveDialog(IDocumentList* Record, bool& ExchangeFolder, QString& Replaces) {
        return true;
    }

    // Before a record of the database is opened in this window: false when it stays unopened (another
    // window shows it, and the user went there or cancelled).
    virtual bool ConfirmOpenRecord(const QString& ID) { return true; }
    // Before the window's settlement is written over its record, which changed in the store (at
    // ModifiedUtc) since the window read or last wrote it: true to write over it.
    virtual bool ConfirmWriteOverChangedRecord(const QString& Caption, const QDateTime& ModifiedUtc) {
        return true;
    }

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
    // A form of the shown settlement is about to be freed: the views showing it let it go.
    virtual void FormulDeleting(TPITFormul* Formul) {}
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
    virtual void FormulTreeSelect(TPITFormul* Formul) {}
    // The caption of the form's row, after a box that extends it changed.
    virtual void FormulTreeUpdateCaption(TPITFormul* Formul) {}
    // The calculation-lock menu item follows the focused box.
    virtual void UpdatemiBlokadaObliczania() {}
    virtual TMessagePanel* MessagePanel() { return nullptr; }
    // The settlement tab is the selected one (a message line of the shown form then leads nowhere).
    virtual bool TabItemRozliczenieChecked() const { return true; }
    virtual void LockInterface() {}
    virtual void UnlockInterface() {}

    // Takes the window's controller, made by CreateRozliczenieCore of the core once the window is ready, and
    // frees it with Free when the window goes; a window keeps the first one, a later one is freed at once.
    void AdoptRozliczenieCore(TRozliczenieCore* Core, void (*Free)(TRozliczenieCore*));

private:
    std::unique_ptr<TRozliczenieCore, void (*)(TRozliczenieCore*)> FRozliczenieCore{nullptr, nullptr};
    qint64 FWindowsHandle;
    QString FCurrentFileName;
    bool FSaved = false;
};
