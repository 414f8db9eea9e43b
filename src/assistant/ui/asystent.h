#pragma once
// The assistant's window controller: the root of the wrapper tree of one main window while its assistant
// page is open. It binds the screen to one engine root, makes the topic collection wrappers in a fixed
// order and files them into groups, keeps the open frames, modal windows and focusable controls, refreshes
// the screen after every answer and hands the settlement back to a settlement document when it closes.

#include "app/asystent_controller.h"
#include "assistant/engine/asystent.h"
#include "assistant/ui/asystent_dialog_forms.h" // TAsystentItemAcceptCancelDialogResult
#include "assistant/ui/asystent_wrappers.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

class QWidget;
class IPodsumowanieAsystent;
class TAsystentDialogsImpl;
class TAsystentField;
class TAsystentTree;
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}

// Which part of the contributions topic to focus.
enum class TSkladkiZUSFocusType { Skala, Liniowka, Ryczalt };
enum TDeleteMalzonekDataType { dmdNoData, dmdNoDeleted, dmdDeleted };
struct TImieNazwiskoRecord {
    QString Imie;
    QString Nazwisko;
};

// The assistant's messages panel as the controller drives it (the panel implements it).
class IAsystentMessagesPanel {
public:
    virtual ~IAsystentMessagesPanel() = default;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Rebuilds the panel from the controller's messages.
    virtual void Update() = 0;
};

// Collection wrapper classes by class name: the topic libraries register theirs; a row of the creation
// table whose class is not registered is skipped. Side: 1 Poland, 0 abroad, -1 for a topic without sides;
// Kogo kdUndef for a topic kept once.
using TAsystentCollectionMaker = std::function<TAsystentCollection*(uAsystent::TAsystent* Owner, int Polska,
                                                                    TKogoDane Kogo, IAsyCollection* Col)>;
void RegisterAsystentCollectionClass(const QString& ClassName, TAsystentCollectionMaker Maker);
// Removes every registered class (tests).
void ClearAsystentCollectionClasses();
bool IsAsystentCollectionClassRegistered(const QString& ClassName);
// The assistant of a window as the summary's posts see it (none while its page is closed).
IPodsumowanieAsystent* AsystentPodsumowanie(TMainFormBase* MainForm);

namespace uAsystent {

class TAsystent : public TAsystentBaseItem, public IAsystentController {
public:
    explicit TAsystent(uMainForm::TMainForm* AMainForm);
    ~TAsystent() override;

    // ----- life cycle
    void Refresh(bool Update);
    void CreateCollections2() { CreateCollections(); }
    void DestroyCollections2() { DestroyCollections(); }
    void CreateCollections() override;
    void DestroyCollections() override;
    void AssignIntf(IAsyNode* AAsyNode) override;
    void RemoveIntf() override;
    void FreeAsystent();
    void UpdateRozliczenie();
    void CloseTab();
    void DisableTimers();

    // The page of the main window: opening makes the controller over the window's settlement and frees the
    // settlement document; leaving asks CheckDialog, hands the data back to a new document and frees the
    // controller (false: the page stays). OwnerComponent hosts the topic frames.
    static TAsystent* OpenAsystentPage(uMainForm::TMainForm* MainForm, QWidget* OwnerComponent,
                                       TAsystentTree* Tree = nullptr,
                                       IAsystentMessagesPanel* Panel = nullptr);
    static bool CloseAsystentPage(uMainForm::TMainForm* MainForm);
    // The controller of a window's page, none while it is closed.
    static TAsystent* Of(uMainForm::TMainForm* MainForm);
    // Frees the controller when it goes through.
    bool LeavePage() override { return CloseAsystentPage(FMainForm); }

    // ----- screen state
    void UpdateUserMessages() override;
    void UpdateControls() override;
    void SetAllErrors(bool Value) override;
    void WindowDestroying() override;
    TAsystentField* FocusedField();
    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    IAsystent* AsystentIntf() const { return FAsystent.Get(); }
    TAsystentDialogsImpl* AsystentDialogsImpl() const { return FAsystentDialogsImpl; }
    IAsystentDialogs* AsystentDialogs() const;
    std::vector<TAsystentBaseClass*>& AsystentObjectList() { return FAsystentObjectList; }
    IPodsumowanieAsystent* PodsumowanieAsystent() const { return FPodsumowanieAsystent.get(); }
    // The eight groups in the order of the creation table.
    std::array<TAsystentCollections*, 8> Groups();

    // ----- navigation and entry points
    bool CheckDialog();
    void FocusNextControl(int Tag) override;
    void FocusPrevControl() override;
    void KillFocusControl();
    void OpenNoteOnFocusedControl() override;
    void OpenSumatorOnFocusedControl() override;
    bool IsControlEnabled(QWidget* Control);
    bool IsControlVisible(QWidget* Control);
    bool IsResultFieldOrReadOnly(QWidget* Control);
    bool CreateFrameByGUID(const QString& GUID) override;
    bool CreateFormulByGUID(TMainFormBase* AMainForm, const QString& GUID) override;
    // The add-form entry point of the topic menus (Kind: 5 PIT-11 .. 8 PIT-8C as in TMenuID).
    bool AddFormularzWejsciowy(TMenuID Kind, TKogoDanePIT Kogo, bool Show);
    void ShowSubTree(TAsystentBaseClass* AsystentBaseClass);
    void ShowPodatekZaplaconyZagranica(TAsystentItem* OwnerAsystentItem, const QString& FocusedKraj,
                                       bool FocusedLiniowka);
    void ShowPrzychodZwolnionyOdPodatku(TAsystentItem* OwnerAsystentItem, TKogoDane Kogo);
    void ShowSkladkiZUS(TAsystentItem* OwnerAsystentItem, TSkladkiZUSFocusType SkladkiZUSFocusType);
    TImieNazwiskoRecord ImieNazwisko(TKogoDane Kogo);
    QString ImieNazwisko0005710(TKogoDane Kogo, int MaxLength);
    TDeleteMalzonekDataType DeleteMalzonekData();

    // ----- advances: the advance collections are found or made on every refresh instead
    void ReloadZaliczki() {}
    void ReloadZaliczkiInternal() {}
    void ReloadZaliczkiTimerStop() {}

    // ----- undo and redo: snapshots of the whole settlement, one per accepted topic or structural change
    void SaveUndoRedo();
    void SaveRedoUndoTimer();
    // OpenFrame changes nothing; false when nothing was undone.
    bool Undo(bool OpenFrame) override;
    void UndoInternal();
    void UndoTimer();
    void Redo() override;
    bool CanUndo() const override { return FRedoUndoIndex > 0; }
    bool CanRedo() const override { return FRedoUndoIndex < FRedoUndoXMLList.size() - 1; }
    // The window's undo and redo commands follow the history.
    void UpdateUndoRedoCommands();
    QString GetSelectedItem(QString& XML);

    // ----- questions about the spouse
    bool ShowDialogMantis0005674();
    bool ShowDialogMantis0005927a(const QString& NazwaModulu);
    bool ShowDialogMantis0005927b(const QString& NazwaModulu);
    bool ShowDialogMantis0005927c(const QString& NazwaModulu);

    // ----- fields
    QPointer<QWidget> OwnerComponent;
    TAsystentTree* AsystentTree = nullptr;
    IAsystentMessagesPanel* MessagesPanel = nullptr;
    TAsystentCollections Odliczenia{QStringLiteral("Odliczenia i ulgi")};
    TAsystentCollections PrzychodyPolska{QStringLiteral("Przychody w Polsce")};
    TAsystentCollections PrzychodyZagranica{QStringLiteral("Przychody zagraniczne")};
    TAsystentCollections Zaliczki{QStringLiteral("Zaliczki i składki")};
    TAsystentCollections SkladkiZUS{QStringLiteral("Składki ZUS / KRUS")};
    TAsystentCollections PodatkiZaplaconeZagranica{QStringLiteral("Podatek zapłacony za granicą")};
    TAsystentCollections FZwolnieniaRyczalt;
    TAsystentCollections DaneIdentyfikacyjne{QStringLiteral("Dane identyfikacyjne i adres")};
    TDataTransfer_RodzajRozliczenia RodzajRozliczenia = rrUndefined;
    bool Updated = false;
    bool FIsTimersEnabled = true;
    uTimerInternal::TTimer* FReloadZaliczkiTimer = nullptr;
    uTimerInternal::TTimer* FUndoTimer = nullptr;
    uTimerInternal::TTimer* FSaveRedoUndoTimer = nullptr;
    uTimerInternal::TTimer* FOpenPodatekZaplaconyZaGranicaTimer = nullptr;
    TKogoDane FOpenPodatekZaplaconyZaGranicaTimerKogo = kdUndef;
    std::vector<IAsystentFrame*> AsystentFrameList;
    int FRedoUndoIndex = 0;
    int FLockSaveRedoUndo = 0;
    QStringList FRedoUndoXMLList;
    bool FFirstUndo = false;
    bool LockUndo = false;
    bool FormulVisible = false;
    std::vector<IAsystentBaseForm*> ModalFormList;
    std::vector<QPointer<QWidget>> MainControlList;
    std::vector<QPointer<QWidget>> ModalControlList;
    int PIT11PodatnikCount = 0, PIT11MalzonekCount = 0, PITRPodatnikCount = 0, PITRMalzonekCount = 0,
        PIT40A11APodatnikCount = 0, PIT40A11AMalzonekCount = 0, PIT8CPodatnikCount = 0,
        PIT8CMalzonekCount = 0;
    bool FNoReloadZaliczki = true;
    bool AssignIntfAddMode = false;
    bool LockUpdateControls = false;
    bool LockAsystentControlUpdate = false;
    bool LockSetFocusFirstControl = false;
    bool CreateAllFrames = false;
    bool RodzajRozliczeniaChanged = false;
    bool UpdateAfterAddPIT = false;
    TAsystentItemAcceptCancelDialogResult LastCheckErrorDialogResult = aiacdAccept;
    bool FocusingControl = false;
    // The settlement document's state at the last save, kept while the page is open.
    QString FModifiedXML;

    // Holds LockUpdateControls for a scope and puts the former value back.
    class TLockUpdateControls {
    public:
        explicit TLockUpdateControls(TAsystent* A) : FA(A), FOld(A ? A->LockUpdateControls : false) {
            if (FA) FA->LockUpdateControls = true;
        }
        ~TLockUpdateControls() {
            if (FA) FA->LockUpdateControls = FOld;
        }

    private:
        TAsystent* FA;
        bool FOld;
    };

private:
    void OpenPodatekZaplaconyZaGranicaTimerTick();
    // The settlement XML of the engine's set now (empty without one).
    QString CurrentXML();
    void AppendSnapshot(const QString& XML);
    // Replaces the engine root by one over the snapshot's settlement and rebuilds the wrappers on it.
    void RestoreSnapshot(int Index, bool IsUndo);
    void AfterUndoRedo();
    // The find-or-create passes of the refresh over one topic class of a group.
    void FindOrCreate(TAsystentCollections& Group, const QString& ClassName, TKogoDane Kogo,
                      IAsyCollection* Col, int Polska);
    void FindOrCreateAll();
    void AddOtherFormulMessages(IDataTransferSet* Set);
    // A refusal for a deceased spouse: true without one, else the message and false.
    bool DeceasedSpouseRefusal(const QString& Text, const QString& NazwaModulu);
    TAsystentCollection* MakeCollection(TAsystentCollections& Group, const QString& ClassName, int Polska,
                                        TKogoDane Kogo, IAsyCollection* Col);

    uMainForm::TMainForm* FMainForm = nullptr;
    TIntfPtr<IAsystent> FAsystent;
    std::vector<TAsystentBaseClass*> FAsystentObjectList;
    TAsystentDialogsImpl* FAsystentDialogsImpl = nullptr;
    TIntfPtr<IAsystentDialogs> FAsystentDialogs;
    std::unique_ptr<IPodsumowanieAsystent> FPodsumowanieAsystent;
    // The reload, undo, save-undo and opener timers, guarded (the window may free them first).
    std::vector<QPointer<QTimer>> FTimers;
};

} // namespace uAsystent
