#pragma once
// The main window of one settlement: the start area without one; with one the tab strip of the forms,
// summary and closing pages, the forms tree, the page views, the messages panel and the field toolbar;
// the menu bar and the toolbar with every command that concerns a settlement.

#include "platform/rycoprep_intf.h"
#include "ui/controls/flat_menu.h"
#include "ui/main/main_form_base.h"
#include "ui/main/main_form_controls.h"

#include "calc/framework/notify_event_list.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGraphicsEffect;
class QSplitter;
class QVBoxLayout;
class TFlatButton;
class TSplashScreen;
class TAsystentWplatyFrame;
class TMainFormUpdateNotice;
class TFlatMenu;
class TStartLayoutTabButton;
class TFormulTabControl;
class TFormulTree;
class TGrowingOverlay;
class TXMLFormul;
class TWidokStronFormularzy;
class TFormulControl;
class TStronaFormularza;
class TZakonczenieTable;
class TPodsumowanieFrame;

namespace uComponents {
class TCheckBox;
class TComboBox;
class TLabel;
class TMenuBar;
class TMenuItem;
} // namespace uComponents
namespace uFormulComponents {
class TRectangle;
class TMessageLabel;
} // namespace uFormulComponents
namespace uTimerInternal {
class TTimer;
}
namespace main_form_cpp {
struct TMenuEntry;
}

namespace uMainForm {

// Where the messages panel stands.
enum class TMessagesPanelPlace { mppFormularze, mppPodsumowanie, mppCoDalej };

class TMainForm : public uMainFormBase::TMainFormBase {
public:
    // DefaultPosOnly: a window of "Nowe okno", which keeps the platform's position.
    explicit TMainForm(QObject* AOwner = nullptr, bool DefaultPosOnly = false);
    ~TMainForm() override;

    static TMainForm* FindMainFormByOwner(QObject* Component);
    // The window whose close ends the program; the first one made, handed on when it closes.
    static TMainForm* ApplicationMainForm();
    static void SetApplicationMainForm(TMainForm* Value);
    // The application name and the start-up texts.
    static QString OPPLabelText();
    static const QString& AsystentWPrzygotowaniuText();

    // The core's window
    ::TMainFormBase* NoweOkno() override;
    int CanEditSentFormul(const QString& Mode, TPITFormul* Formul = nullptr,
                          IFormulControl* FormulControl = nullptr) override;
    // The same, with the window the copy answer opened (null for the other answers).
    int CanEditSentFormul(const QString& Mode, TPITFormul* Formul, IFormulControl* FormulControl,
                          TMainForm*& Copy);
    bool OpenRozliczenieFromXML(const QString& XML) override;
    bool OpenRozliczenieFromXMLFile(const QString& FileName, bool DeleteAfter) override;
    bool OpenRozliczenieFromClipboard() override;
    // Whether the earlier-year import of the file runs through the import dialog (an exchange file, a file
    // of the window's own year).
    bool GoesToImportDialog(const QString& FileName, int Year);
    bool ShowImportFormModalOpen(const QString& FileName) override;
    bool ShowKwotaAutoryzacyjna(int64_t& KwotaRaw) override;
    void ImportOldSlowniki(int Year, const QString& Library) override;
    void BringToFront() override { SetForegroundWindow(); }
    void Close() override { close(); }
    int MessageBox(const QString& Text, const QString& Caption, int Icon,
                   const QStringList& Buttons) override;
    void SetMenuBarHide(bool Value) override;
    QString MenuBarAsJSON() const override;
    bool MenuBarClickByItemID(const QString& ItemID) override;
    QString CurrentFileName() const override { return FCurrentFileName; }
    void SetCurrentFileName(const QString& Value) override;
    void SetSaved(bool Value) override { FSaved = Value; }
    void DoAfterSave() override { FOverrideSaveAsQuery = false; }
    void UpdateHistoryFiles() override;
    void ClearFormulTab() override;
    void FormulDeleting(TPITFormul* Formul) override;
    void SaveWidokStronyModeAllTabs() override;
    void LoadWidokStronyModeAllTabs() override;
    void SetCheckBoxRodzajRozliczenia(int RodzajRozliczenia) override;
    void UpdateTabItems() override;
    void FormulTreeClear() override;
    void FormulTreeUpdate() override;
    void FormulTreeSelect(TPITFormul* Formul) override;
    void FormulTreeUpdateCaption(TPITFormul* Formul) override;
    TFormulTree* FormulTree() const override { return FFormulTree; }
    void FormulTreeOnUpdate(QObject* Sender) override;
    void FormulTreeOnItemClick(QObject* Sender) override;
    int ShowPodzialKwotForm(int Kogo, int FocusField) override;
    int ShowKalkulatorHPN(QWidget* Owner) override;
    bool GetCanAsystentVisible() const override { return false; }
    bool TabItemRozliczenieChecked() const override;

    // Visibility
    bool GetRozliczenieVisible() const override { return FRozliczenieVisible; }
    void DoSetRozliczenieVisible(bool Value) override;
    bool GetPodsumowanieVisible() const override;
    void SetPodsumowanieVisible(bool Value) override;
    // The assistant page is shown while the window has an assistant controller (never in this edition's
    // program: its tab stays refused).
    bool GetAsystentVisible() const override;
    void DoSetAsystentVisible(bool Value) override;
    // The summary of the assistant's messages beside the form messages, shown with the assistant page.
    void SetAsystentMessagesVisible(bool Value);
    uComponents::TLabel* AsystentMessageLabel() const { return FAsystentMessageLabel; }
    QWidget* AsystentMessageBackground() const { return FAsystentMessageBackground; }
    bool CoDalejVisible() const override;
    void SetCoDalejVisible(bool Value);
    bool MessagesVisible() const { return FMessagessVisible; }
    void SetMessagesVisible(bool Value);
    bool LeftPanelVisible() const { return FLeftPanelVisible; }
    void SetLeftPanelVisible(bool Value);
    // The hint arrows under the tab headers: shown only while the window offers the assistant, which this
    // edition's window never does.
    bool ArrowsVisible() const;
    void SetArrowsVisible(bool Value);
    QWidget* ArrowsLayer() const { return FArrowsLayer; }
    int MainFormIndex() const { return FMainFormIndex; }
    void SetMainFormIndex(int Value);
    bool MenuBarHide() const { return FMenuBarHide; }
    bool TabControlMenuBar() const { return FTabControlMenuBar; }
    void SetTabControlMenuBar(bool Value);
    // Whether the assistant tab could be selected; the refusal is shown, nothing changes.
    bool CanAsystentVisible();
    bool Saved() const { return FSaved; }

    // Settlement
    void AssignRozliczenie(const QString& XML);
    // "Zapisz" 0, "Nie zapisuj" 1, "Anuluj" 2 (also when the box is closed otherwise).
    virtual int ShowSaveMessageBox();
    void SelectFormul(const QStringList& Place, const QString& Analytic, bool Timer) override;
    void UpdateWindowCaption();
    void MainFormListChanged();

    // Popups closed by Esc, newest first
    void AddPopupToESCClose(QObject* Control) override;
    void RemovePopupToESCClose(QObject* Control) override;
    void AddPopupToESCClose(QWidget* Control) override { AddPopupToESCClose(static_cast<QObject*>(Control)); }
    void RemovePopupToESCClose(QWidget* Control) override {
        RemovePopupToESCClose(static_cast<QObject*>(Control));
    }
    void ClosePopups();

    void SaveFocusedFormulField();
    void LoadFocusedFormulField();
    // Pauses the page views' layout while the summary computes; leaving the summary resumes it.
    void DeactiveAllFormulResize();
    void ResumeFormulResize();
    void DisableTimers();
    void RefreshMessagesFromAllForm();
    void UpdateEnabledButtons();
    void UpdatePrintSendEnabled();
    void UpdatemiBlokadaObliczania() override;
    void UpdateUpperCaseTextsMenu();
    void UpdateWidokMenu();
    void UpdateUndoRedoItems();
    void SetForegroundWindow();
    void BringToFrontLockInterface();
    void ScrollBoxPodzialKwotClick(QObject* Sender);

    // The summary page and its controls
    // The summary controls of the window in the order they were made: the summary's Tab step walks them.
    std::vector<QPointer<QWidget>>& PodsumowanieTabControlList() { return FPodsumowanieTabControlList; }
    // The summary's sections made since the page was last rebuilt (they number their controls by it).
    int FPodsumowanieTabFrameIndex = 0;
    // The summary page of the year, none while the summary is not shown.
    TPodsumowanieFrame* PodsumowanieFrame() const;
    void ClearPodsumowanieFrames() override;
    // The page's sections are rebuilt (the page made first while the summary or the closing page shows),
    // or the page goes while neither shows.
    void UpdatePodsumowaniePodzialKwotFrame() override;
    void UpdatePodsumowanieCheckboxes() override;
    // A delayed refresh of the page's comparison of settlement kinds.
    void UpdatePodsumowanieTablesKwotyNewDilayFrame();

    // Page views, messages and the field toolbar
    void RebuildFormulTabs();
    void ActivePageViewChanged();
    void UpdatePagesList();
    void UpdateFieldsCombo();
    void UpdateFieldMenu();
    // A command of the focused box; nothing without one.
    void FocusedFieldCommand(void (TFormulControl::*Command)());
    void FocusedControlChanged(IFormulControl* Control);
    void SetMessagesPanelParent(TMessagesPanelPlace Place);
    void FitMessagesSplitter();
    TMessagesPanelPlace MessagesPanelPlace() const { return FMessagesPanelPlace; }
    void OnUpdateMessagePanel();
    void MessageClick(uFormulComponents::TMessageLabel* Sender, TFormulMessage* Message);
    void Cofnij();
    void Przywroc();
    void SetWidokStronyMode(TWidokStronyMode Value);
    void UpdateWidokStronyModeMarks();
    void ShowFormsPage();
    void ActivatePageView(TWidokStronFormularzy* View);
    TWidokStronFormularzy* ActivePageView() const;
    std::vector<TWidokStronFormularzy*> PageViews() const;
    void AllErrorsChange();
    // Hook called when a page view is made for a form.
    std::function<void(TPITFormul*)> FOnCreateFormul;

    void NowePITOP();
    // The correction window on the next turn of the loop; refused, the settlement closes and LastTabItem is
    // selected again.
    void ShowTworzKorekteFormTimer(TStartLayoutTabButton* LastTabItem);
    void ShowTworzKorekteForm(bool CheckModified) override;

    // ----- file commands (main_form_file_commands.cpp) -----
    virtual void Otworz();
    void OpenFile(const QString& FileName);
    virtual void ImportZPoprzednichLat();
    virtual void Zapisz();
    virtual void ZapiszJako(bool Copy, bool Packed);
    virtual void ZmienNazwe();
    virtual void KopiujRozliczenie();
    // Writes the settlement's file (the extension added); with UpdateStatuses a written file marks the
    // settlement saved. A failed write is shown and gives false.
    bool SaveRozliczenie(TRozliczenie* Rozliczenie, const QString& FileName, bool Packed,
                         bool UpdateStatuses);
    QString AddExtToFileName(const QString& FileName) const;
    // True when the settlement is saved under a name; otherwise asks to save first.
    bool IsSaved(QObject* Owner);
    // The window shows a settlement of a database record (its name is the record's, no file's).
    bool ShowsDataBaseRecord() const override;
    QString GetSuggestName(TRozliczenie* Rozliczenie) override { return GetSuggestName(Rozliczenie, false); }
    QString GetSuggestName(TRozliczenie* Rozliczenie, bool AddYear);
    QString GetSuggestNameToPrint(TRozliczenie* Rozliczenie);
    // The save routines of the PIT-OP and PIT-WZ wizards: Data is the wizard's data text; FileName comes
    // back as written; Saved tells whether a file was written.
    void SavePITOPFile(QObject* Wizard, const QString& Data, QString& FileName, bool& Saved);
    void SavePITWZFile(QObject* Wizard, const QString& Data, QString& FileName, bool NewName, bool& Saved);
    // The PIT-WZ request kept in a settlement (its first PIT-OP-BIS form), decoded; empty without one.
    static QString StoredPITWZData(TRozliczenie* Rozliczenie);
    // The controller's database save: the name dialog on a new record, the folder chooser.
    bool ShowDBSaveDialog(IDocumentList* Record, bool& ExchangeFolder, QString& Replaces) override;
    // A record another window shows is opened here only when the person says so, as a file is.
    bool ConfirmOpenRecord(const QString& ID) override;
    bool ConfirmWriteOverChangedRecord(const QString& Caption, const QDateTime& ModifiedUtc) override;
    bool ChooseFolder(const QString& Caption, QString& Folder) override;
    bool Saving() const { return FSaving; }
    // Commands that work on the settlement document leave the assistant page first, as a tab change does;
    // false when the page stays.
    bool LeaveAsystentPage();

private:
    // The open and save dialogs with the filters of the command; empty when cancelled.
    QString RunOpenDialog();
    void ZmienNazweRekordu();
    // The database save of the record shown; AsNewRecord saves under a new record.
    void ZapiszDoBazy(bool AsNewRecord);
    QString RunSaveDialog(const QString& FileName, const QString& Folder);
    // The open command once the file is known (steps after the dialog).
    void OpenChosenFile(const QString& FileName, const QString& DialogFileName);
    // The question before a settlement without forms is saved; true to go on.
    bool ConfirmSaveWithoutForms();
    // A message box of the file commands with one button.
    void ShowFileMessage(const QString& Text, int Icon, const QString& Button = QStringLiteral("Zamknij"),
                         const QString& Caption = QString());
    void SaveWizardFile(QObject* Wizard, const QString& CollectionSymbol, const QString& Analytic,
                        const QString& Value, QString& FileName, bool DialogFolder, bool& Saved);
    // The file of another window of the program that holds FileName's settlement; nullptr when none does.
    TMainForm* WindowHoldingFile(const QString& FileName) const;
    // The window of the program but this one that shows the database record ID; nullptr when none does.
    TMainForm* WindowHoldingRecord(const QString& ID) const;
    // The question when Holder already shows what is opened here (Held says what): true to open it here
    // too; "Przejdź" brings Holder forward.
    bool ConfirmOpenHeldElsewhere(const QString& Held, TMainForm* Holder);
    // The question before the window's settlement is written over what changed behind it (Changed says
    // what, who and when): true to write over it.
    bool ConfirmWriteOver(const QString& Changed);
    // What changed the window's file on disk since the window read or last wrote it: who, and when;
    // empty when it is as the window left it, gone, or was never read or written by the window.
    QString FileChangedBehind() const;
    // The question before the window's settlement is written over a file that changed on disk behind it
    // (Changed says what changed it): true to write over it.
    bool ConfirmWriteOverChangedFile(const QString& Changed);
    // The question before the window lets go of an unchanged settlement whose file changed on disk behind it:
    // 0 save, 1 do not save, 2 cancel, as ShowSaveMessageBox.
    int ShowChangedFileCloseBox(const QString& Changed);
    bool FSaving = false;
    bool FQuietSave = false; // a database save tells nothing when it succeeds
    // The window's file as it read or last wrote it: its identity, size and time of change, and a digest of
    // its bytes (a file written again with the same bytes has not changed).
    struct TFileStamp {
        bool Known = false;
        quint64 Device = 0, Inode = 0;
        qint64 Size = 0, ModifiedNs = 0;
        QByteArray Digest;
        bool operator==(const TFileStamp&) const = default;
    };
    static TFileStamp FileStampOf(const QString& FileName);
    TFileStamp FFileStamp;
    // Set while the close question already put the changed file to the user: the save that follows asks no
    // more.
    bool FOverwriteAgreed = false;

public:
    // ----- end of file commands -----

    // ----- new settlement, kind and persons (main_form_kind_commands.cpp) -----
    virtual void NoweRozliczenie();
    virtual void NoweRozliczenieSamotnie();
    virtual void NoweRozliczenieRazem();
    virtual void NoweRozliczenieOsobno();
    virtual void ModyfikujZestaw();
    virtual void ZmienRodzajRozliczenia(int RodzajRozliczenia);
    // The same on the window's next turn, for a control that the change makes again (a summary's row).
    void ZmienRodzajRozliczeniaLater(int RodzajRozliczenia);
    virtual void ZamienOsoby();
    virtual void DolaczMalzonka();
    virtual void RozlaczMalzonkow();
    void NoweRozliczeniePodatnika() override;
    bool Mantis0005675(int RodzajRozliczenia, TRozliczenie* Rozliczenie) override;
    void FormulTreeOnSkalaChange(QObject* Sender, TPITFormul* PITFormul, bool& CanChange) override;
    void miModyfikujZestaw() override { ModyfikujZestaw(); }
    // The marriage questions of the start area; their check boxes by number (1 … 8, no 6), "Twórz" is
    // CornerButton(4).
    QWidget* NewRozliczenieSettingPopup() const { return FNewRozliczenieSettingPopup; }
    QCheckBox* NewRozliczenieSettingCheckBox(int Number) const;
    QWidget* NewRozliczenieSettingLayout32() const { return FLayout32; }
    uComponents::TSpeedButton* NewRozliczenieSettingHelpButton(int Number) const;
    void ShowNewRozliczenieSettingPopup();
    void NewRozliczenieSettingTworz();

private:
    void BuildNewRozliczenieSettingPopup();
    void UpdateNewRozliczenieSettingTexts();
    void NewRozliczenieSettingChange(int Number, bool Checked);
    void NoweRozliczenieRodzaju(int RodzajRozliczenia);
    // The settlement the edit window left in the window is bound to it.
    void AfterRozliczenieEdit();
    // The sent-form guard first; the change then runs here, or in the copy's window on its next turn.
    void ChangePersons(void (TMainForm::*Change)());
    void ZamienOsobyNow();
    void DolaczMalzonkaNow();
    void RozlaczMalzonkowNow();
    // A settlement XML with the persons changed replaces the window's settlement and is calculated.
    void ApplyPersonsXML(const QString& XML);

    QWidget* FNewRozliczenieSettingPopup = nullptr;
    QWidget* FLayout32 = nullptr;
    std::vector<QCheckBox*> FNewRozliczenieSettingCheckBoxes; // by number 1 … 8 (index number - 1)
    std::vector<uComponents::TSpeedButton*> FNewRozliczenieSettingHelpButtons; // 18, 19
    std::vector<std::pair<QObject*, QString>>
        FNewRozliczenieSettingTexts; // controls with their "%ROK%" texts
    bool FLockSetNewRozliczenieSettings = true;
    bool FLockNewRozliczenieSettingChange = false;

public:
    // ----- end of new settlement, kind and persons -----

    // ----- checking, printing and e-filing (main_form_check_commands.cpp) -----
    virtual void Drukuj();
    virtual void Wyslij();
    virtual void SprawdzBledy();
    // "Idź do pola" (Ctrl+F): the list of box numbers opened under "Pole:".
    void IdzDoPola();
    // A key typed into the open box-number list; true when it was taken.
    bool FieldNumberKey(QKeyEvent* Event);
    // The text beside the error counts: what they cover on the page shown.
    void UpdateMessageScope();
    // F10: the first menu of the bar opened.
    void OpenFirstMenu();
    // The keyboard into the shown form (from the forms tree): its first box takes the focus; with Typed,
    // its first box that takes typed text (a tick box before it is passed over).
    bool FocusIntoForm(bool Typed = false);
    // Ctrl+Tab, Ctrl+Shift+Tab: the next or previous form's tab, the keyboard taken into its form.
    void NextFormTab(int Direction);
    // The full check before printing or e-filing (only Formul and its annexes when given); true: the
    // command may go on. Ask puts the errors question.
    bool CheckRozliczenieErrors(bool Ask, TPITFormul* Formul = nullptr);
    // Whether e-filing has its wizard window; the refusal is shown when not.
    bool CanSendToEdek();
    // The settlement's e-filing of its marked forms with this window's callbacks; true when results
    // were stored.
    bool SendRozliczenieToEdek();
    // The e-filing callbacks: the abort question (true: go on), the save, the receipts for printing.
    bool SendErrorQuestion(const QString& Text);
    void SendSave();
    void SendUPOPrint();
    TZakonczenieTable* ZakonczenieTable() const;

private:
    // False when the command stops: every form is a payer's information form (the warning is shown).
    bool PayerFormsRule(bool Print);
    void SetAllErrorsFlag(bool Value);
    // The errors of a failed check shown: the messages panel, and the form's view or the summary.
    void ShowCheckErrors(TPITFormul* Formul, TPITFormul* Found, bool& AllErrorsWas);

public:
    // ----- end of checking, printing and e-filing -----

    // The did-you-know pictures, and the preview of a form, over the window; one at a time, the window
    // blurred while it is shown.
    virtual void ShowCzyWieszZe();
    void ShowFormulPreview(QWidget* Control, TXMLFormul* XMLFormul);
    TGrowingOverlay* Overlay() const;
    QGraphicsEffect* BlurEffect() const;
    // Parts
    QWidget* TabItemAsystent() const;
    // The toolbar's sumator and note buttons, which the assistant's controls enable while they have the
    // focus.
    QWidget* rSumatorButton() const;
    QWidget* rNoteButton() const;
    uFormulComponents::TRectangle* TabItem(int Index) const { return FTabItems[size_t(Index)]; }
    uComponents::TMenuBar* MenuBar() const { return FMenuBar; }
    uComponents::TMenuItem* MenuItem(const QString& Name) const;
    QWidget* StartLayout() const { return FStartLayout; }
    QWidget* RozliczenieArea() const { return FRozliczenie; }
    QWidget* FormulTabControlContent() const { return FFormulTabControlContent; }
    uComponents::TLabel* MessageLabel() const { return FMessageLabel; }
    // Above the messages: what they and the counts cover on the page shown.
    uComponents::TLabel* MessageScopeLabel() const { return FMessageScopeLabel; }
    QWidget* MessageBackground() const { return FMessageBackground; }
    uComponents::TCheckBox* AllErrorsCheckBox() const { return FAllErrors; }
    uComponents::TComboBox* ComboFieldNumber() const { return FComboFieldNumber; }
    const std::vector<TShortCutButton*>& ShortCutButtonList() const { return FShortCutButtonList; }
    const std::vector<QPointer<TTabMenuItem>>& TabMenuItemList() const { return FTabMenuItemList; }
    QWidget* PagesPopup() const { return FPagesPopup; }
    QWidget* LayoutPopup() const { return FLayoutPopup; }
    QWidget* LeftContent() const { return FLeftContent; }
    int LeftPanelWidth() const { return FLeftPanelWidth; }
    QWidget* PodsumowaniePage() const { return FPodsumowanie; }
    QWidget* CoDalejPage() const { return FCoDalej; }
    TFlatMenu* HistoryFilesMenu() const { return FHistoryFilesMenu; }
    TFormulTabControl* FormulTabControl() const { return FFormulTabControl; }
    TFlatButton* CornerButton(int Number) const;
    uComponents::TLabel* LinkLabel(int Number) const;
    QWidget* OPPLayout() const { return FLayoutOPP; }
    TAsystentWplatyFrame* AsystentWplatyFrame() const { return FAsystentWplatyFrame; }
    TAsystentControls* AsystentControls() const { return FAsystentControls.get(); }
    // The assistant tab object made again; the window makes it disabled, a window offering the assistant
    // would make it enabled (its tab header and hint arrows then show).
    void SetAsystentControlsEnabled(bool Enabled);
    // The help button of the kinds popup with the note on changing the kind.
    uComponents::TSpeedButton* KindsHelpButton() const { return FKindsHelpButton; }
    TNotifyEventList& OnRozliczenieVisible() { return FOnRozliczenieVisible; }
    const std::vector<QPointer<QObject>>& PopupToCloseList() const { return FPopupToCloseList; }
    bool WindowCreated() const { return FWindowCreated; }
    QStringList RedoUndoOpenFormul() const { return FRedoUndoOpenFormul; }
    int NewRodzajRozliczenia() const { return FNewRodzajRozliczenia; }
    void SetNewRodzajRozliczenia(int Value) { FNewRodzajRozliczenia = Value; }
    // The message click waits for this timer.
    uTimerInternal::TTimer* MessageClickTimer() const { return FMessageClickTimer; }

    bool FLockOpenAddFormulList = false;
    bool FLoadingFile = false;
    // Set while an opened file is shown: the opening updates every control once the file is calculated.
    bool FUpdateControlsAfterLoad = false;
    bool FImportOldFile = false;
    bool FRozliczenieEdited = false;
    QString FHistoryFileOpen;

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // Close request and close (the save question may keep the window).
    bool FormCloseQuery();
    void FormClose();
    void FormActivate();

private:
    void InitLayout();
    // A press in the window reaches CloseByClick of the listed flat menus that are shown.
    void PressInWindow(QObject* Watched, QEvent* Event);
    void BuildMenu();
    std::vector<main_form_cpp::TMenuEntry> MenuEntries();
    void BuildToolBar(QWidget* Parent);
    void BuildStartLayout(QWidget* Parent);
    void BuildRozliczenieArea(QWidget* Parent);
    void BuildArrows();
    void UpdateArrowsPosition();
    void UpdateStartLayoutLinks();
    void UpdateOPPLabel();
    void TabStripBeforeChange(QObject* Sender, bool NextValue, bool& DoChange);
    void TabStripChange();
    void AlignTabStrip();
    void ArmUpdateControlsTimer();
    void StopUpdateControlsTimer();
    void UpdateKindMenu();
    void UpdateFormsTabCaption();
    void ApplyPlacement();
    void MessageClickTimerTick();
    void SelectFormulTimerTick();
    void HistoryFilesMenuShow();
    void LayoutPageViews();
    void ActiveCalcModuleChanged();
    void StartFormTimerTick();

public:
    // Ends the program (the application's quit by default); tests put their own in.
    static std::function<void()>& EndApplication();
    // The first-start window closed without the agreement and the program was ended.
    bool StartFormEndedApplication() const { return FStartFormEndedApplication; }
    TMainFormUpdateNotice* UpdateNotice() const { return FUpdateNotice; }
    // "Konwersja PIT-28. PIT-36L -> PIT-36": the window's settlement goes to the data assistant.
    void RycoPrepTransfer();
    // "Reduvizuzereri danych (prototyp)" (hidden in this edition): the assistant window with this window's
    // settlement, shown again when it is open.
    void RycoPrepOpen();
    qint64 NativeWindowId() const override { return qint64(winId()); }
    // The assistant window of this main window as the plug-in named it (none: it opens none itself).
    TRycoPrepID RycoPrepID() const { return FRycoPrepID; }

private:
    bool FStartFormEndedApplication = false;
    TRycoPrepID FRycoPrepID;
    // The user agreed to the agreement: stored at once.
    void StoreLicAccept();
    void UndoRedoStep(bool Redo);
    TWidokStronFormularzy* FindViewByFirstFormul(TPITFormul* Formul) const;
    void AddTabMenuItems(TWidokStronFormularzy* View, uComponents::TMenuItem* Parent);
    // A command whose failure is shown and keeps the window usable.
    void Guarded(const std::function<void()>& Command);
    uComponents::TMenuItem* AddMenu(uComponents::TMenuItem* Parent, const QString& Name,
                                    const QString& Caption, TShortCut ShortCut = 0,
                                    std::function<void()> OnClick = {});

    uComponents::TMenuBar* FMenuBar = nullptr;
    QWidget* FTopMenu = nullptr;
    QWidget* FToolBar = nullptr;
    QWidget* FMainLayout = nullptr;
    QWidget* FStartLayout = nullptr;
    QWidget* FRozliczenie = nullptr;
    TSplashScreen* FSplashScreen = nullptr;
    TAsystentWplatyFrame* FAsystentWplatyFrame = nullptr;
    uFormulComponents::TRectangle* FTabControl = nullptr;
    std::vector<uFormulComponents::TRectangle*> FTabItems; // asystent, rozliczenie, podsumowanie, co dalej
    QWidget* FArrowsLayer = nullptr;
    std::vector<QWidget*> FArrows; // under the tabs, in their order
    uComponents::TLabel* FArrowText1 = nullptr;
    uComponents::TLabel* FArrowText2 = nullptr;
    bool FArrowsVisible = true;
    uComponents::TSpeedButton* FKindsHelpButton = nullptr;
    QWidget* FPagesArea = nullptr;
    QWidget* FFormulyPage = nullptr;
    QSplitter* FLeftSplitter = nullptr;
    QSplitter* FMessagesSplitter = nullptr;
    bool FMessagesSplitterMoved = false;
    QWidget* FLeftContent = nullptr;
    QWidget* FLeftContentLayout = nullptr;
    QWidget* FLeftPanelHeader = nullptr;
    uComponents::TSpeedButton* FExpanderButton = nullptr;
    uComponents::TLabel* FHeaderText = nullptr;
    QWidget* FContentLayout = nullptr;
    QWidget* FFormulTabControlContent = nullptr;
    QWidget* FMessagesHost = nullptr;
    QWidget* FPodsumowanie = nullptr;
    QWidget* FPodsumowanieFrame = nullptr;
    QWidget* FCoDalej = nullptr;
    QWidget* FZakonczenieTable = nullptr;
    // Toolbar
    QWidget* FPagesSettings = nullptr;
    QWidget* FFieldMenuPanel = nullptr;
    QWidget* FMessageErrorsPanel = nullptr;
    QWidget* FPrintSendPanel = nullptr;
    QWidget* FUpdatePanel = nullptr;
    TMainFormUpdateNotice* FUpdateNotice = nullptr;
    QWidget* FPageMenuPanel = nullptr;
    uFormulComponents::TRectangle *FButtonZoomIn = nullptr, *FButtonZoomOut = nullptr,
                                  *FWidokStronMode = nullptr, *FWSMButton = nullptr, *FJumpToPage = nullptr,
                                  *FSumatorButton = nullptr, *FNoteButton = nullptr, *FLockButton = nullptr,
                                  *FButtonPrint = nullptr, *FButtonSend = nullptr, *FButtonSave = nullptr;
    uComponents::TLabel* FPoleMenuLabel = nullptr;
    uComponents::TComboBox* FComboFieldNumber = nullptr;
    // What was typed into the open box-number list since it opened.
    QString FFieldNumberTyped;
    QWidget* FMessageBackground = nullptr;
    uComponents::TLabel* FMessageLabel = nullptr;
    uComponents::TLabel* FMessageScopeLabel = nullptr;
    QWidget* FAsystentMessageBackground = nullptr;
    uComponents::TLabel* FAsystentMessageLabel = nullptr;
    uComponents::TSpeedButton* FMessagesPanelButton = nullptr;
    uComponents::TCheckBox* FAllErrors = nullptr;
    QWidget* FPagesPopup = nullptr;
    QWidget* FPagesList = nullptr;
    QWidget* FLayoutPopup = nullptr;
    std::vector<uComponents::TSpeedButton*> FLayoutButtons; // line, 1 … 6 pages
    // Start area
    std::vector<TFlatButton*> FCornerButtons; // by number 1 … 8 (index number - 1)
    uComponents::TLabel* FLabel24 = nullptr;
    QWidget* FLayoutOPP = nullptr;
    uComponents::TLabel *FLabel82 = nullptr, *FLabel83 = nullptr;
    std::vector<uComponents::TLabel*> FLinkLabels; // 33, 34, 35, 37
    // The did-you-know pictures the program carries, counted once; -1 before.
    int FCzyWieszZeCount = -1;
    QPointer<TGrowingOverlay> FOverlay;
    // Closes the overlay shown and prepares the next: blurred while shown, forgotten when freed.
    void AttachOverlay(TGrowingOverlay* Overlay);
    QWidget* FKindsPopup = nullptr;
    QPointer<TFlatMenu> FHistoryFilesMenu;
    bool FWatchingPresses = false;
    quint64 FLastPressTime = ~quint64(0);
    TFormulTree* FFormulTree = nullptr;
    TFormulTabControl* FFormulTabControl = nullptr;

    std::unique_ptr<TAsystentControls> FAsystentControls;
    std::vector<TShortCutButton*> FShortCutButtonList;
    std::vector<QPointer<TTabMenuItem>> FTabMenuItemList;
    std::vector<QPointer<QWidget>> FStartLayoutTabControlList;
    std::vector<QPointer<QWidget>> FPodsumowanieTabControlList;
    std::vector<QPointer<QObject>> FPopupToCloseList;
    std::vector<std::unique_ptr<TFielsListItem>> FFieldsList;
    TNotifyEventList FOnRozliczenieVisible;

    uTimerInternal::TTimer* FUpdateArrowsPositionTimer = nullptr;
    uTimerInternal::TTimer* FUpdateRecentFilesTimer = nullptr;
    uTimerInternal::TTimer* FSelectFormulTimer = nullptr;
    uTimerInternal::TTimer* FUpdateControlsTimer = nullptr;
    uTimerInternal::TTimer* FMessageClickTimer = nullptr;
    uTimerInternal::TTimer* FStartFormTimer = nullptr;
    uTimerInternal::TTimer* FShowTworzKorekteFormTimer = nullptr;
    QPointer<QWidget> FTworzKorekteTabItem;

    bool FCreating = true;
    bool FClosing = false;
    bool FWindowCreated = false;
    bool FDefaultPosOnly = false;
    bool FSaved = false;
    bool FMenuBarHide = false;
    bool FTabControlMenuBar = false;
    bool FRozliczenieVisible = false;
    bool FPodsumowanieVisible = false;
    bool FCoDalejVisible = false;
    bool FMessagessVisible = false;
    bool FMessagessVisibleByUser = false;
    bool FLeftPanelVisible = false;
    int FLeftPanelWidth = 250;
    bool FCheckingOnTabControlBeforeChange = false;
    bool FCheckingOnTabControlBeforeChangeResult = false;
    bool FSyncingTabStrip = false;
    bool FRebuildingTabs = false;
    // The summary paused the page views' layout (DeactiveAllFormulResize).
    bool FFormulResizePaused = false;
    // The settlement was made from a text (the assistant, another instance, the clipboard) and is kept
    // nowhere.
    bool FOpenedFromText = false;
    TMessagesPanelPlace FMessagesPanelPlace = TMessagesPanelPlace::mppFormularze;
    QString FCurrentFileName;
    // The place of the form shown before an undo or redo (FormulPath).
    QStringList FRedoUndoOpenFormul;
    QStringList FSelectFormulPlace;
    QString FSelectFormulAnalytic;
    int FMainFormIndex = 0;
    int FNewRodzajRozliczenia = 1;
    std::vector<TWidokStronyMode> FWidokStronyModeArray;
    QPointer<QWidget> FFocusedInternal;
    // What a clicked message leads to, checked when the click is carried out: the form may have gone in
    // between, and its view's controls with it. The form counts only while the settlement still holds it
    // with the data held here, the control while it is still a control of the window for the box held.
    IFormulControl* FMessageClickFormulControl = nullptr;
    TIntfPtr<IDataTransferItem> FMessageClickControlItem;
    // The box of a message from a view whose controls were not made when the panel was filled.
    TIntfPtr<IDataTransferItem> FMessageClickItem;
    TPITFormul* FMessageClickPITFormul = nullptr;
    TIntfPtr<IDataTransferForm> FMessageClickForm;
    int FMessageClickOthersErrors = 0;
    QPointer<TWidokStronFormularzy> FFirstCreatedView;
};

} // namespace uMainForm
