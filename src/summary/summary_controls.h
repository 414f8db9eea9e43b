#pragma once
// The edit, memo and check box with which the summary pages and their dialogs show boxes of the forms
// outside the form view: bound to one box, posting what is typed, recalculating the settlement, coloured
// by their state and the weight of the box's findings, with the findings and the tool buttons in callouts.
// A process-wide list of them lets a main window refresh, lock, unlock and focus its own.

#include "base/intf_ptr.h"
#include "transfer/data_transfer_intf.h"
#include "ui/controls/ucomponents.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TMainFormBase;
class TPodsumowanieFrame;
class TPopupMenuControl;
class IDataTransferSet;
namespace uMainForm {
class TMainForm;
}
namespace uTimerInternal {
class TTimer;
}
namespace uiplatform {
class TLayout;
class TShape;
} // namespace uiplatform

// What a summary post asks of the assistant window while the window shows it. The assistant window
// gives it through PodsumowanieAsystentProvider; without one the settlement is calculated as usual.
class IPodsumowanieAsystent {
public:
    virtual ~IPodsumowanieAsystent() = default;
    // The engine's form set (none without one).
    virtual IDataTransferSet* Zestaw() = 0;
    // Brings the engine's answers up to date with its form set.
    virtual void Update() = 0;
    // The assistant's main frame shows the form view instead of its topics.
    virtual bool IsFormulVisible() = 0;
    // Refreshes the assistant window's controls.
    virtual void UpdateControls() = 0;
    // " (first name surname)" of the person, cut to MaxLength with "..." (-1: no cut); empty without one.
    virtual QString ImieNazwisko(TKogoDanePIT Kogo, int MaxLength) = 0;
};
// The assistant of a main window; none by default.
std::function<IPodsumowanieAsystent*(TMainFormBase*)>& PodsumowanieAsystentProvider();

namespace uPodsumowanieBaseFrame_2022 {

class TPodsumowanieBaseFrame_2022;
class TMessageCalloutPanel;
class TTooltipCalloutPanel;

enum TControlState : uint8_t { csDefault, csMouseOver, csFocused };

class TControlStates {
public:
    bool Contains(TControlState S) const { return FBits & Bit(S); }
    void Include(TControlState S) { FBits |= Bit(S); }
    void Exclude(TControlState S) { FBits &= uint8_t(~Bit(S)); }
    bool Empty() const { return FBits == 0; }
    bool Only(TControlState S) const { return FBits == Bit(S); }

private:
    static uint8_t Bit(TControlState S) { return uint8_t(1u << S); }
    uint8_t FBits = 0;
};

// What the three controls share: the binding, the window they belong to, the lists they are in, the
// hover and focus state, the callout timer and the focus-search fragments.
class TPodsumowanieControl {
public:
    virtual ~TPodsumowanieControl();
    TPodsumowanieControl(const TPodsumowanieControl&) = delete;
    TPodsumowanieControl& operator=(const TPodsumowanieControl&) = delete;

    virtual QWidget* Widget() = 0;
    const QWidget* Widget() const { return const_cast<TPodsumowanieControl*>(this)->Widget(); }
    // Reloads from the box.
    virtual void UpdateControl() = 0;
    virtual void LockControl() = 0;
    virtual void UnLockControl() = 0;
    virtual void UpdateColor() = 0;
    // The memo is listed but left out of the refresh, the lock and the focus search.
    virtual bool IsMemo() const { return false; }
    // Every enclosing section is expanded first.
    virtual void SetFocus();

    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    QWidget* OwnerForm() const { return FOwnerForm; }
    void SetOwnerForm(QWidget* Value) { FOwnerForm = Value; }
    IDataTransferItem* DataTransferItem() const { return FDataTransferItem.Get(); }
    virtual void SetDataTransferItem(IDataTransferItem* Value);
    bool DataTransferMessagesEnabled() const { return FDataTransferMessagesEnabled; }
    void SetDataTransferMessagesEnabled(bool Value);
    TKogoDanePIT Kogo() const { return FKogo; }
    void SetKogo(TKogoDanePIT Value) { FKogo = Value; }
    void AddAnalyticInternal(const QString& Analytic);
    // None until the first fragment is added.
    const QStringList* AnalyticInternal() const { return FAnalyticInternal.get(); }
    TPodsumowanieBaseFrame_2022* ParentPodsumowanieFrame() const { return FParentPodsumowanieFrame; }
    const TControlStates& ControlStates() const { return FControlStates; }
    TMessageCalloutPanel* MessageCalloutPanel() const { return FMessageCalloutPanel; }
    uTimerInternal::TTimer* MessageCalloutPanelShowTimer() const { return FMessageCalloutPanelShowTimer; }
    // The callout forgets itself here when it goes.
    void CalloutDestroyed(QObject* Callout);
    // The callout timer's handler.
    virtual void MessageCalloutPanelShowTimerTimer();
    // Enables the callout timer while messages are enabled.
    void StartMessageTimer();

protected:
    TPodsumowanieControl() = default;
    // Called by the widget's constructor once it has its parent: the window, the section and the lists.
    void InitControl(QWidget* Self);
    // Called first by the widget's destructor.
    void DoneControl();
    // The message part of the callout timer.
    void ShowMessageCallout();
    // The calculation and refresh after a post; AskTables: the window's delayed refresh of its summary
    // tables is asked for (when the window is OwnerForm); Refresh: the summary controls reload.
    void CalculateAfterPost(bool SaveUndo, bool AskTables, bool Refresh);
    // The state changes of the pointer and the focus shared by all three.
    void MouseEntered();
    void MouseLeft();

    uMainForm::TMainForm* FMainForm = nullptr;
    QPointer<QWidget> FOwnerForm;
    TControlStates FControlStates;
    bool FDataTransferMessagesEnabled = true;
    TIntfPtr<IDataTransferItem> FDataTransferItem;
    TKogoDanePIT FKogo = kogo_podatnika;
    TPodsumowanieBaseFrame_2022* FParentPodsumowanieFrame = nullptr;
    TMessageCalloutPanel* FMessageCalloutPanel = nullptr;
    uTimerInternal::TTimer* FMessageCalloutPanelShowTimer = nullptr;
    TTooltipCalloutPanel* FTooltipCalloutPanel = nullptr;
    std::unique_ptr<QStringList> FAnalyticInternal;

private:
    QWidget* FSelf = nullptr;
};

// The text controls: the edit and the memo post and reload the same way.
class TPodsumowanieTextControl : public TPodsumowanieControl {
public:
    // The text without the "SUMA=" a box with a sumator shows before its amount.
    QString Text() const;
    void SetText(const QString& Value);
    // Writes the text into the box; with UpdateControls the settlement is calculated and the window
    // refreshed; Force posts an unchanged text too.
    void Post(bool UpdateControls, bool Force = false);
    // The next post writes only a text other than the one shown now.
    void AssignLastValue();
    void UpdateControl() override;
    void LockControl() override;
    void UnLockControl() override;
    void UpdateColor() override;
    void SetDataTransferItem(IDataTransferItem* Value) override;

    QString LastValue() const { return FLastValue; }
    bool LastValueAssigned() const { return FLastValueAssigned; }
    int DrawMaxLength() const { return FMaxLength; }
    void SetDrawMaxLength(int Value);
    QString DrawText() const { return FDrawText; }
    bool Pesel() const { return FPesel; }
    void SetPesel(bool Value) { FPesel = Value; }
    QString DefaultText() const;
    void SetDefaultText(const QString& Value);
    uComponents::TLabel* DefaultTextLabel() const { return FDefaultText; }
    bool SumatorEnabled() const { return FSumatorEnabled; }
    void SetSumatorEnabled(bool Value) { FSumatorEnabled = Value; }
    TPopupMenuControl* PopupMenuControl() const { return FPopupMenuControl; }
    uiplatform::TLayout* Style() const { return FStyle; }
    // The style part of that name ("content1", "background", "foreground").
    QObject* FindStyleResource(const QString& Name) const;
    // Posts as the focus loss does; an error is shown and the text stays (also for Enter).
    void PostShowingError();

protected:
    // The platform's text and its editing state.
    virtual QString PlatformText() const = 0;
    virtual void SetPlatformText(const QString& Value) = 0;
    virtual void ResetCaret() = 0;
    virtual bool PlatformReadOnly() const = 0;
    virtual void SetPlatformReadOnly(bool Value) = 0;
    virtual bool HasSelection() const = 0;
    virtual void CutSelection() = 0;
    virtual void CopySelection() = 0;
    virtual void PasteText() = 0;
    virtual void DeleteSelection() = 0;
    virtual void SelectAllText() = 0;
    void InitTextControl(QWidget* Self);
    void FocusGained();
    void FocusLost();
    void TextChanged();
    void ShowContextMenu(const QPoint& GlobalPos);
    void PaintStyle(QPainter& Painter, const QSize& Size);

    uiplatform::TLayout* FStyle = nullptr;
    TPopupMenuControl* FPopupMenuControl = nullptr;
    uComponents::TLabel* FDefaultText = nullptr;
    QString FLastValue;
    bool FLastValueAssigned = false;
    bool FFirstColorUpdate = true;
    int FMaxLength = 0;
    QString FDrawText;
    bool FPesel = false;
    bool FReadOnlyInternal = false;
    bool FSumatorEnabled = true;
};

class TEdit : public QLineEdit, public TPodsumowanieTextControl {
public:
    explicit TEdit(QWidget* AOwner);
    ~TEdit() override;
    QWidget* Widget() override { return this; }

    bool UrzadSkarbowyTooltip() const { return FUrzadSkarbowyTooltip; }
    void SetUrzadSkarbowyTooltip(bool Value) { FUrzadSkarbowyTooltip = Value; }
    bool CalendarTooltip() const { return FCalendarTooltip; }
    void SetCalendarTooltip(bool Value) { FCalendarTooltip = Value; }
    bool KrajTooltip() const { return FKrajTooltip; }
    void SetKrajTooltip(bool Value) { FKrajTooltip = Value; }
    bool WojewodztwoTooltip() const { return FWojewodztwoTooltip; }
    void SetWojewodztwoTooltip(bool Value) { FWojewodztwoTooltip = Value; }
    bool GminaTooltip() const { return FGminaTooltip; }
    void SetGminaTooltip(bool Value) { FGminaTooltip = Value; }
    bool PowiatTooltip() const { return FPowiatTooltip; }
    void SetPowiatTooltip(bool Value) { FPowiatTooltip = Value; }
    // The sibling edits an address choice fills too.
    TEdit* Kraj() const { return FKraj; }
    void SetKraj(TEdit* Value) { FKraj = Value; }
    TEdit* Wojewodztwo() const { return FWojewodztwo; }
    void SetWojewodztwo(TEdit* Value) { FWojewodztwo = Value; }
    TEdit* Powiat() const { return FPowiat; }
    void SetPowiat(TEdit* Value) { FPowiat = Value; }
    TTooltipCalloutPanel* TooltipCalloutPanel() const { return FTooltipCalloutPanel; }
    // A currency box with the sumator allowed.
    bool SumatorAvailable();
    void MessageCalloutPanelShowTimerTimer() override;
    // The tooltip buttons' handlers.
    void CalendarClick();
    void ListClick();
    // The number the choice list's title names: the box's own, else that of the return's box it stands for.
    QString ListBoxNumber() const;
    void SumatorClick();

protected:
    QString PlatformText() const override { return QLineEdit::text(); }
    void SetPlatformText(const QString& Value) override { QLineEdit::setText(Value); }
    void ResetCaret() override;
    bool PlatformReadOnly() const override { return isReadOnly(); }
    void SetPlatformReadOnly(bool Value) override { setReadOnly(Value); }
    bool HasSelection() const override { return hasSelectedText(); }
    void CutSelection() override { cut(); }
    void CopySelection() override { copy(); }
    void PasteText() override { paste(); }
    void DeleteSelection() override { del(); }
    void SelectAllText() override { selectAll(); }

    void paintEvent(QPaintEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    bool FUrzadSkarbowyTooltip = false, FCalendarTooltip = false, FKrajTooltip = false,
         FWojewodztwoTooltip = false, FGminaTooltip = false, FPowiatTooltip = false;
    TEdit* FKraj = nullptr;
    TEdit* FWojewodztwo = nullptr;
    TEdit* FPowiat = nullptr;
};

class TMemo : public QPlainTextEdit, public TPodsumowanieTextControl {
public:
    explicit TMemo(QWidget* AOwner);
    ~TMemo() override;
    QWidget* Widget() override { return this; }
    bool IsMemo() const override { return true; }
    // Binding leaves the alignment as it is.
    void SetDataTransferItem(IDataTransferItem* Value) override;

protected:
    QString PlatformText() const override { return toPlainText(); }
    void SetPlatformText(const QString& Value) override { setPlainText(Value); }
    void ResetCaret() override;
    bool PlatformReadOnly() const override { return isReadOnly(); }
    void SetPlatformReadOnly(bool Value) override { setReadOnly(Value); }
    bool HasSelection() const override { return textCursor().hasSelection(); }
    void CutSelection() override { cut(); }
    void CopySelection() override { copy(); }
    void PasteText() override { paste(); }
    void DeleteSelection() override;
    void SelectAllText() override { selectAll(); }

    void paintEvent(QPaintEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
};

class TCheckBox : public uComponents::TCheckBox, public TPodsumowanieControl {
public:
    explicit TCheckBox(QWidget* AOwner);
    ~TCheckBox() override;
    QWidget* Widget() override { return this; }

    void SetDataTransferItem(IDataTransferItem* Value) override;
    // Writes the check mark into the box and recalculates; Refresh: the summary controls reload.
    void Post(bool UpdateControls);
    void UpdateControl() override;
    void LockControl() override;
    void UnLockControl() override;
    void UpdateColor() override;
    void MessageCalloutPanelShowTimerTimer() override;

    bool PostUpdate() const { return FPostUpdate; }
    void SetPostUpdate(bool Value) { FPostUpdate = Value; }
    bool PostLock() const { return FPostLock; }
    // The owner's handler, after each posted change (the platform's change event is the box's own).
    TUiNotifyEvent OnChange;
    // Asked before a click is posted: false puts the mark back as the box holds it and posts nothing.
    std::function<bool(TCheckBox*)> OnCanPost;
    QString StyleLookup() const { return FStyleLookup; }
    void SetStyleLookup(const QString& Value);
    QObject* FindStyleResource(const QString& Name) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void Changed();
    void ApplyCheckedParts();
    void LayoutStyle();

    uiplatform::TLayout* FStyle = nullptr;
    QString FStyleLookup;
    bool FPostLock = false;
    bool FPostUpdate = true;
    bool FEnabledInternal = true;
};

// The scroll box of the summary page's sections; its vertical bar always shows.
class TPodsumowanieScrollBox : public QScrollArea {
public:
    explicit TPodsumowanieScrollBox(QWidget* AOwner = nullptr);
    QScrollBar* HScrollBar() const { return horizontalScrollBar(); }
    QScrollBar* VScrollBar() const { return verticalScrollBar(); }
    // Fired after the content moved.
    TUiNotifyEvent OnViewportPositionChange;

protected:
    void scrollContentsBy(int Dx, int Dy) override;
};

// The process-wide lists (main thread only); they own nothing.
std::vector<TPodsumowanieControl*>& PodsumowanieControlList();
std::vector<TMessageCalloutPanel*>& MessageCalloutPanelList();
std::vector<TTooltipCalloutPanel*>& TooltipCalloutPanelList();

// Every edit and check box of the window reloads from its box.
void UpdatePodsumowanieControls(TMainFormBase* MainForm);
void UpdateCalloutPanelsPosition();
void LockPodsumowanieControls(TMainFormBase* MainForm);
void UnlockPodsumowanieControls(TMainFormBase* MainForm);
// Focuses the window's control that shows the box (by the box itself or by its analytic path); true
// when one was found.
bool FocusPodsumowanieControlByItem(TMainFormBase* MainForm, IDataTransferItem* Item);
// Scrolls the summary's scroll box so that the control is in view.
void ScrollControlIntoView(QWidget* Control);
// The summary control a widget is, none for another widget.
TPodsumowanieControl* AsPodsumowanieControl(QWidget* Widget);

} // namespace uPodsumowanieBaseFrame_2022
