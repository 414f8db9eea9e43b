#pragma once
// One box of a form page bound to its layout record, its editor and its data-transfer item: the only
// way a typed value reaches the settlement. Its colour state, its focus and the field order.

#include "app/ext_ptr.h"
#include "app/main_form_base.h"
#include "base/intf_ptr.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/notify_event_list.h"
#include "platform/rycozub_ext.h"
#include "settlement/formul.h"
#include "ui/formview/control_interface.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TControlColor;
class TSubFieldPanel;
class TRozliczenieCore;
class TStronaFormularza;
class TWidokStronFormularzy;
class TMainFormBase;
class TMessagesCalloutPanel;
class TTooltipPopup;
class TPopupMenuControl;
class TAutoCompletePanel;
class TFieldSymbol;
namespace uTimerInternal {
class TTimer;
}

// The help of a box: brochure, legal basis, help files and picture help.
struct THelpFilesRecord {
    QString Broszura;
    QString PodstawaPrawna;
    QString PlikiPomocy;
    TIMGRecord IMGRecord;
};

enum TDialog0006646EditResult { r6646EditCopy, r6646EditCurrent, r6646Cancel };

class TFormulControl : public IFormulControl {
public:
    // Page: the page that carries the editor; Item may be none (looked up by the record's symbol).
    TFormulControl(TStronaFormularza* Page, IDataTransferItem* Item, const QString& CIFText);
    ~TFormulControl() override;
    TFormulControl(const TFormulControl&) = delete;
    TFormulControl& operator=(const TFormulControl&) = delete;

    // IFormulControl
    void UpdateControl() override;
    // Refreshes the panel's show flag; builds the panel of a box with sub-fields once, from its stored
    // screen. A box without a screen, or whose screen does not read, gets none (the fault is logged).
    void CreateSubFieldForm() override;
    TFormulControl* FindNextControl(bool Reverse, bool WithoutOrder) override;
    IDataTransferItem* DataTransferItem() const override { return FDataTransferItem.Get(); }
    TPITFormul* PITFormul() const override;
    QString LayoutSymbol() const override { return FCIFRecord->Symbol; }
    bool IsSubFieldControl() const override { return FSubField; }
    bool HasOnScreenControl() const override { return FControlInterface != nullptr; }
    bool OnScreenEnabled() const override;
    void SetOnScreenVisible(bool Value) override;
    bool IsFocused() const override;
    void SetFocus() override;
    void ResetFocus() override;

    // Writes the editor's text into the item when it changed, then saves an undo state, recalculates and
    // refreshes every control of the window (or only marks that as due while the window defers it).
    void CommitValue();
    void Test() { CommitValue(); }
    bool GetLock() const;
    void SetLock(bool Value);
    void ToggleLock() { SetLock(!GetLock()); }
    bool IsResultField() const;
    // A main box whose shown sub-boxes make its value (an amount made of sub-amounts); a box of its own with
    // sub-boxes beside it (a surname with its tick) takes typing.
    bool ValueFromSubFields() const;
    bool IsFieldSilver() const;
    TFormulControl* OwnerFormulControl() const;
    TWidokStronFormularzy* GetWidokStronFormularzy() const;
    // The box number shown to the user; the layout record's symbol when the module gives none.
    QString GetUserSymbol() const;
    static QString GetFieldUserSymbol(TPITFormul* Formul, IDataTransferItem* Item);
    QString UpperCaseText(const QString& Text) const;

    QString AnalyticClassName() const;
    const TCIFRecord& CIFRecord() const { return *FCIFRecord; }
    TCIFRecord& CIFRecord() { return *FCIFRecord; }
    TStronaFormularza* StronaFormularza() const { return FStronaFormularza; }
    IControlInterface* ControlInterface() const { return FControlInterface.Get(); }
    TControlColor* ControlColor() const { return FControlColor.get(); }
    QString Description() const;
    bool SumatorEnabled() const;
    TNotifyEventList& OnChange() { return FOnChangeList; }
    bool SubField() const { return FSubField; }
    bool IsFormulField() const { return !FCIFRecord->Rectangle && FCIFRecord->Link.isEmpty(); }
    const QStringList& SubFieldAnalytics() const { return FSubFieldAnalytics; }
    std::vector<TFormulControl*>& SubFieldList() { return FSubFieldList; }
    // The control of a sub-field item of this box, once its panel has made it; none before.
    TFormulControl* SubFieldControlOf(IDataTransferItem* Item) const;
    TControlType CIFControlType() const { return FCIFControlType; }
    TRozliczenieCore* RozliczenieCore() const;

    // Focus and field order.
    void DoEnter();
    void DoExit();
    void ScrollIntoView();
    // Tab, Shift+Tab and Enter: the window's controller moves to the next box.
    void JumpToNextControl(bool Reverse);
    static TFormulControl* FindNextOtherField(TFormulControl* Start, bool Reverse);
    void FocusNextField();
    void FocusPreviousField();
    bool GetIsInFieldOrder();
    void JumpToSubFieldIfDue();
    void JumpToSubField();

    // Sub-field screen and panel.
    // The box's screen text; empty when the module has none.
    QString LoadSubFieldScreen() const;
    // Hides the view's other panels, builds this one when due and shows it when its sub-fields are shown.
    void ShowSubFieldPanel();
    void HideOtherSubFieldPanels();
    TSubFieldPanel* SubFieldPanel() const;
    bool HasSubFieldPanel() const;
    // Flows the label fragments of a screen's sentences into lines, side by side.
    static void ArrangeLabels(QWidget* Page);
    // The screen text for a resource name instead of the module's (tests); true when it answers.
    using TSubFieldScreenSource = std::function<bool(const QString& ResourceName, QString& Text)>;
    static TSubFieldScreenSource& SubFieldScreenSource();
    // The items a box's sub-field panel would make controls for, in the order the window's control list
    // holds them; false when the panel's screen was never built (its places are learnt from a real build).
    // Empty and true when the box has no panel.
    static bool SubFieldItemsOf(TPITFormul* Form, IDataTransferItem* Item, TRozliczenieCore* Core,
                                std::vector<TIntfPtr<IDataTransferItem>>& Out);
    // The layout line's record as a control made from it reads it.
    static TCIFRecord LayoutRecord(const QString& CIFText);
    static int SubFieldErrorCountOf(IDataTransferItem* Item);
    // Whether a box of Form made from a record with RecordEnabled would be enabled after its update.
    static bool EnabledAfterUpdate(bool RecordEnabled, TPITFormul* Form, IDataTransferItem* Item,
                                   bool OnPage = false);
    // The tests of a Tab target besides the field order.
    bool TabStopAccepts() const;

    // Pointer and style of the editor.
    void DoMouseEnter();
    void DoMouseLeave();
    void DoApplyStyleLookup();

    // The sent-form guard in mode "M": true when the box may change.
    // Stored: the text about to be written, which may change a filed return through the person's
    // synchronised data.
    bool CanEditSentForm(const QString* Stored = nullptr);
    void KeyDownBeforePopupMenu(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);

    // Findings callout and tool bar.
    // (Re)starts the 500 ms delay after the pointer entered or left the box.
    void StartMouseOverTimer();
    void MouseOverTimerTimer();
    // Rebuilds the callout and the colour from the box's findings, summed rows and note.
    void UpdateMessages();
    // Chooses the tool buttons and shows or hides the tool bar.
    void UpdateTooltip();
    int GetSubFieldErrorCount();
    QString GetSumatorText();
    TMessagesCalloutPanel* MessagesCallout() const;
    bool MessagesCalloutVisible() const;
    void FreeMessagesCallout();
    TTooltipPopup* TooltipPopup() const { return FTooltipPopup.get(); }
    uTimerInternal::TTimer* MouseOverTimer() const { return FMouseOverTimer; }

    // Popup menu, rebuilt each time it opens.
    TPopupMenuControl* PopupMenuControl();
    void UpdatePopupMenuControl();
    // Rebuilds the menu and opens it at a screen point.
    void ShowPopupMenu(const QPoint& GlobalPos);
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void DeleteSelection();
    void SelectAll();
    void ToggleChecked();
    void CloseFieldEdit();

    // Help of the box.
    void LoadHelpFiles();
    int HelpFilesCount();
    bool HasHelpFiles() { return HelpFilesCount() > 0; }
    const THelpFilesRecord& HelpFilesRecord() const { return FHelpFilesRecord; }
    // Button: the control whose menu opens with several kinds (none: the first kind opens).
    void ShowHelpFiles(QWidget* Button, const QPoint& PressPoint);
    void ShowHelpFromToolBar();
    void InfoButtonMouseDown(const QPoint& Point) { FOnInfoMouseDownPoint = Point; }
    void InfoButtonClick(QWidget* Button) { ShowHelpFiles(Button, FOnInfoMouseDownPoint); }
    void ShowBrochure();
    void ShowLegalBasis();
    void ShowAdditionalInformation();
    void ShowIMGHelp();
    void ShowHelpHTML(const QString& ResourceName, const QString& FileName);
    void ShowHelpHTML1();
    void ShowHelpHTML2();
    TPopupMenuControl* PopupMenuHelpFiles() const;
    // The HPN calculator of the box's main window.
    void ShowKalkulatorHPN();

    // Tools.
    void ShowListTooltip();
    void ShowCalendar();
    void ShowMonthTooltip();
    void ShowYearTooltip();
    void ShowNoteForm();
    void ShowSumatorForm();
    void DeleteSumator();
    QString GetNoteAsHTML();
    QString GetSumatorAsHTML();
    // Writes a text into the form's box of that path and commits it; false when the window has none.
    bool SetFieldText(const QString& Analytic, const QString& Text);
    // The form's list kind for the box.
    TListType ListType();
    bool HasSumator();

    // Suggestions.
    TFieldSymbol* GetHistoryFieldSymbol();
    void AddValueToFieldHistory();
    void UpdateAutoComplete();
    void AutoCompleteNext();
    void AutoCompletePrior();
    QString GetAutoCompleteValue() const;
    // The suggestion whose rest is proposed after the typed text: the chosen one, else the first.
    QString ProposedAutoCompleteValue() const;
    // A suggestion the person chose (by the keys or the pointer); none is chosen by itself.
    bool AutoCompleteChosen() const;
    bool AutoCompletePanelVisible() const;
    TAutoCompletePanel* AutoCompletePanel() const;
    void AcceptAutoComplete(bool Close);
    void CloseAutoCompletePanel();
    void UpdateAutoCompletePosition();

    // The extension that claimed the box.
    void FindExtension();
    void CallExtension();
    bool HasExtension() const { return bool(FRycoZubExt); }
    QString ExtensionCaption() const;

    // Set by the main window while it jumps to a box chosen by its number: result boxes take the focus.
    static bool TabStopOnResultFieldsOverride;

    // Set by the editors.
    bool FMouseInControl = false;
    bool FMouseLeftClick = false;
    bool FVisibleChangeLock = true;
    bool FExitControlLock = false;
    bool FSumatorError = false;
    QPoint FOnInfoMouseDownPoint;
    TDialog0006646EditResult FDialog0006646LastResult = r6646EditCurrent;

private:
    void CreateEditorControl();
    void BindDataTransferItem();
    bool AskForPITR();
    void BuildSubFieldPanel(TSubFieldPanel* Panel, const QString& Screen, bool Visible);
    void AddKalkulatorHPNButton(TStronaFormularza* Page);
    void ClearFocusedControl();
    // Out of the page's, the view's, the owner's and the window's lists.
    void Unlist();

    bool FCommitAsking = false;
    TMainFormBase* FMainForm = nullptr;
    TIntfPtr<IControlInterface> FControlInterface;
    TIntfPtr<IDataTransferItem> FDataTransferItem;
    TStronaFormularza* FStronaFormularza;
    std::unique_ptr<TControlColor> FControlColor;
    QString FLastValue;
    bool FJumpSubField = false;
    bool FSubField = false;
    float FSubFieldPanelScale = 1;
    float FSubFieldPanelPositionX = 0, FSubFieldPanelPositionY = 0;
    QStringList FSubFieldAnalytics;
    uint32_t FIsInFieldOrderCheckTime = 0;
    bool FIsInFieldOrderTemp = false;
    bool FIsInFieldOrderChecked = false;
    QString FDataTransferItemParentTextNr;
    bool FDataTransferItemParentTextNrAssign = false;
    TNotifyEventList FOnChangeList;
    bool FSumatorExists = false;
    std::vector<TFormulControl*> FSubFieldList;
    QPointer<TSubFieldPanel> FSubFieldPanel;
    std::unique_ptr<TCIFRecord> FCIFRecord;
    TControlType FCIFControlType = ctUndef;
    // Field services.
    uTimerInternal::TTimer* FMouseOverTimer = nullptr;
    QPointer<TMessagesCalloutPanel> FMessagesCalloutPanel;
    std::unique_ptr<TTooltipPopup> FTooltipPopup;
    QPointer<TPopupMenuControl> FPopupMenuControl;
    QPointer<TPopupMenuControl> FPopupMenuHelpFiles;
    THelpFilesRecord FHelpFilesRecord;
    bool FIsHelpFilesLoaded = false;
    QPointer<TAutoCompletePanel> FAutoCompletePanel;
    TExtPtr<IRycoZubExt> FRycoZubExt;
    bool FRycoZubExtAssigned = false;
};
