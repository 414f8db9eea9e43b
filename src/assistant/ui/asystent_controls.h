#pragma once
// The assistant's controls bound to answer fields: a one-line edit, a memo and a check box, each with a
// binding that shows the field's value, writes the user's input back after the confirmations it needs,
// keeps the look in step with the field, shows the field's callouts and suggests remembered values; the
// slider that splits one amount between a scale edit and a flat-rate edit; and the unit's routines.

#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_help.h"
#include "assistant/ui/asystent_help_autocomplete.h" // the panel a QPointer below holds

#include "base/currency.h"
#include "settlement/formul.h"
#include "ui/controls/ucomponents.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>

#include <memory>
#include <vector>

class QGraphicsDropShadowEffect;
class QVariantAnimation;
class QTabWidget;
class TFieldSymbol;
namespace uMainForm {
class TMainForm;
}
namespace uAsystent {
class TAsystent;
}

namespace uAsystentControls {

class TAsystentControl;
class TAsystentExpander;
class TAutoCompletePanel;
class TMessagesCalloutPanel;
class TTooltipCalloutPanel;

enum TControlState : uint8_t { csDefault = 1, csMouseOver = 2, csFocused = 4 };
using TControlStates = uint8_t;

// The return a deduction field needs before its value may be written.
enum TAsystentFormulRequire {
    afrNone,
    afrSkalaPodatnik,
    afrSkalaMalzonek,
    afrLiniowkaPodatnik,
    afrLiniowkaMalzonek,
    afrRyczaltPodatnik,
    afrRyczaltMalzonek
};
enum TAsystentControlTooltipPosition { actpLeft, actpRight };

// What a bound control offers its binding.
class IControlInterface {
public:
    virtual ~IControlInterface() = default;
    // A value given by the program.
    virtual void SetText(const QString& Text) = 0;
    // The value as the user sees it.
    virtual QString GetText() = 0;
    virtual QWidget* GetControl() = 0;
    virtual void ClearItems() = 0;
    virtual int GetItemCount() = 0;
    virtual void AddItem(const QString& Text) = 0;
    virtual TControlStates GetControlStates() = 0;
    virtual void SetCaretPosition(int Pos) = 0;
    virtual void UpdateColor() = 0;
    virtual void SetDictionarySymbol(const QString& Text) = 0;
    virtual QString GetDictionarySymbol() = 0;
    virtual uMainForm::TMainForm* GetMainForm() = 0;
    virtual uAsystent::TAsystent* GetAsystent() = 0;
};

// The assistant's vertical scroll box: the area its callouts stay in.
class TAsystentScrollBox : public uComponents::TVertScrollBox {
public:
    explicit TAsystentScrollBox(QWidget* AOwner = nullptr) : uComponents::TVertScrollBox(AOwner) {}
};

// The binding of one control to one field wrapper; owned by its control.
class TAsystentControl : public TAsystentFieldControlLink {
public:
    explicit TAsystentControl(IControlInterface* Control);
    ~TAsystentControl() override;

    QWidget* Control() const override;
    IControlInterface* ControlInterface() const { return FControlInterface; }
    uMainForm::TMainForm* MainForm() const { return FMainForm; }
    uAsystent::TAsystent* Asystent() const { return FAsystent; }
    TAsystentField* AsystentField() const { return FAsystentField; }
    void SetAsystentField(TAsystentField* Value);
    bool Enabled() const;
    bool Visible() const;
    TListType ListType() const { return FListType; }
    void SetListType(TListType Value) { FListType = Value; }
    int MessagesCalloutWidth() const { return FMessagesCalloutWidth; }
    void SetMessagesCalloutWidth(int Value) { FMessagesCalloutWidth = Value; }
    TNotifyEventList& OnDestroy() { return *FOnDestroyList; }
    std::function<void(TAsystentControl*)> OnFreeBinding;
    bool InDestroy() const { return FInDestroy; }

    TAsystentFormulRequire FAsystentFormulRequire = afrNone;
    TAsystentControlTooltipPosition FTooltipPosition = actpLeft;
    QString FFormulWillBeDeletedMessage;

    void SetFocus();
    void ResetFocus();
    bool IsFocused() const;
    QTabWidget* TabItemParent() const;
    TAsystentExpander* ExpanderParent();

    // ----- the steps the controls run
    void UpdateControl();
    void ControlEnter();
    void ControlExit();
    void EnsureVisible();
    void SelectInTree();
    void PostValue();
    bool ConfirmDeceasedSpouse();
    bool ConfirmSpouseData();
    bool CheckFormulRequire();
    // All three, each only when the former passed.
    bool Confirmations() { return ConfirmDeceasedSpouse() && ConfirmSpouseData() && CheckFormulRequire(); }
    void MouseEnter();
    void MouseLeave();

    // ----- callouts
    void ShowCallouts(bool Immediate);
    void HideCallouts(bool Immediate);
    void RebuildCallouts();
    // Typing into a field fed by the sumator: the tools' callout pulses.
    void PulseTooltip();
    // The callouts now shown for this binding (none when hidden).
    TMessagesCalloutPanel* MessagesCalloutPanel() const;
    TTooltipCalloutPanel* TooltipCalloutPanel() const;
    // The callouts forget a binding's reference to them when they go.
    void CalloutDestroyed(QObject* Callout);
    // The pointer came over a fading callout (it stays) or left it (it goes after the hide delay).
    void CalloutHovered(bool Over);
    uTimerInternal::TTimer* AdditionalControlTimer() const { return FAdditionalControlTimer; }
    uTimerInternal::TTimer* ListTimer() const { return FListTimer; }

    // ----- the tools of the tooltip
    void CalendarClick();
    void ListClick();
    void SumatorClick();
    void NoteClick();
    void RunChoiceList();
    bool SumatorNotEmpty() const { return FSumatorNotEmpty; }

    // ----- value history and suggestions
    TFieldSymbol* FieldSymbol();
    void AddToHistory(const QString& Text);
    void UpdateAutoComplete();
    void AutoCompleteNext();
    void AutoCompletePrior();
    void AutoCompleteAccept(bool Close);
    void InlineComplete();
    void CloseAutoComplete();
    TAutoCompletePanel* AutoCompletePanel() const { return FAutoCompletePanel; }

private:
    // Drops the hooks this control put on its field and the field itself.
    void ReleaseField();
    void BringToFront();
    void AfterHideRebuild();
    void AdditionalControlTimerTick();
    bool FieldHasMessages() const;

    IControlInterface* FControlInterface;
    uMainForm::TMainForm* FMainForm = nullptr;
    uAsystent::TAsystent* FAsystent = nullptr;
    TAsystentField* FAsystentField = nullptr;
    bool FInDestroy = false;
    QVariant FValue;
    uTimerInternal::TTimer* FAdditionalControlTimer;
    bool FIsFront = false;
    TFieldSymbol* FFieldSymbol = nullptr;
    bool FFieldSymbolResolved = false;
    QPointer<TMessagesCalloutPanel> FMessagesCalloutPanel;
    QPointer<TTooltipCalloutPanel> FTooltipCalloutPanel;
    QPointer<TAutoCompletePanel> FAutoCompletePanel;
    uTimerInternal::TTimer* FListTimer;
    TAsystentExpander* FExpanderParent = nullptr;
    bool FSumatorNotEmpty = false;
    std::unique_ptr<TNotifyEventList> FOnDestroyList;
    TListType FListType = ltNull;
    int FMessagesCalloutWidth = 0;
    // A second rebuild is due from the timer (1 ms) rather than a show or hide (500 ms).
    [[maybe_unused]] bool FSecondPass = false;
    bool FHideRebuild = false;
};

// What the edit, the memo and the check box share: their main window, controller, state set and binding.
class TAsystentBoundControl : public IControlInterface {
public:
    uMainForm::TMainForm* GetMainForm() override { return FMainForm; }
    uAsystent::TAsystent* GetAsystent() override { return FAsystent; }
    TControlStates GetControlStates() override { return FControlStates; }
    void SetDictionarySymbol(const QString& Text) override { FDictionarySymbol = Text; }
    QString GetDictionarySymbol() override { return FDictionarySymbol; }
    void ClearItems() override {}
    int GetItemCount() override { return 0; }
    void AddItem(const QString&) override {}
    TAsystentControl* AsystentControl() const { return FAsystentControl.get(); }
    TAsystentField* AsystentField() const {
        return FAsystentControl ? FAsystentControl->AsystentField() : nullptr;
    }
    QString DictionarySymbol() const { return FDictionarySymbol; }
    void SetFormulRequire(TAsystentFormulRequire Value) { FAsystentControl->FAsystentFormulRequire = Value; }
    TAsystentFormulRequire FormulRequire() const { return FAsystentControl->FAsystentFormulRequire; }
    QString FormulWillBeDeletedMessage() const {
        return FAsystentControl ? FAsystentControl->FFormulWillBeDeletedMessage : QString();
    }
    void SetFormulWillBeDeletedMessage(const QString& Value) {
        FAsystentControl->FFormulWillBeDeletedMessage = Value;
    }
    // The look last applied (field-state or message colour).
    uint32_t Color() const { return FColor; }

protected:
    // Finds the main window and its controller over the owner, then makes the binding.
    void CreateBinding(QWidget* Self);
    void FreeBinding();
    // The mouse came over the control (true) or left it: the state, the callout timers and the look.
    void Hovered(bool Over);
    // The focus came (true) or left: the state, the binding's enter or exit and the look.
    void FocusChanged(bool In);

    uMainForm::TMainForm* FMainForm = nullptr;
    uAsystent::TAsystent* FAsystent = nullptr;
    TControlStates FControlStates = 0;
    std::unique_ptr<TAsystentControl> FAsystentControl;
    bool FFirstColorUpdate = true;
    QString FDictionarySymbol;
    uint32_t FColor = 0xFFFFFFFF;
};

// What the edit and the memo share: the text drawn in place of the widget's own while it has no focus,
// the values around a write, the exit timer and the context menu.
class TAsystentTextControl : public TAsystentBoundControl {
public:
    bool IsModified();
    int DrawMaxLength() const { return FMaxLength; }
    QString DrawText() const { return FDrawText; }
    TPopupMenuControl* PopupMenuControl() const { return FPopupMenuControl; }
    // The text the program put in last; leaving with another text writes.
    QString TempValue() const { return FTempValue; }
    QString ExternalValue() const { return FExternalValue; }
    // The write of the exit timer: confirmations, then the field.
    virtual void Write();
    // The context menu's rows, as before it opens.
    virtual void BuildPopupMenu() = 0;
    virtual void DeleteSelection() = 0;
    TUiNotifyEvent OnChange;
    uTimerInternal::TTimer* ExitTimer() const { return FExitTimer; }

protected:
    // The widget's own text, not the one drawn in its place.
    virtual QString PlainText() const = 0;
    virtual void SetPlainText(const QString& Text) = 0;
    // The binding, the context menu and the exit timer.
    void CreateTextBinding(QWidget* Self);
    // The text seen: the drawn one without focus when the control draws its text, else its own.
    QString ShownText() const;
    // The widget's right click and the click that leaves the focus in it.
    void ShowContextMenu(QContextMenuEvent* Event);
    void TakeFocusAfterClick();
    // The user's typing, passed to the field's tracking handler.
    void TrackChange(bool Skip);

    QString FDrawText;
    QString FInternalValue;
    QString FExternalValue;
    int FMaxLength = 0;
    TPopupMenuControl* FPopupMenuControl = nullptr;
    bool FStartValueAssigned = false;
    QString FStartValue;
    bool FLockOnChangeTracking = false;
    bool FLockOnExit = false;
    uTimerInternal::TTimer* FExitTimer = nullptr;
    QString FTempValue;
};

class TEdit : public QLineEdit, public TAsystentTextControl {
public:
    explicit TEdit(QWidget* AOwner = nullptr);
    ~TEdit() override;

    // ----- the control's interface
    void SetText(const QString& Text) override;
    QString GetText() override;
    QWidget* GetControl() override { return this; }
    void SetCaretPosition(int Pos) override;
    void UpdateColor() override;

    void SetAsystentField(TAsystentField* Value);
    TListType ListType() const { return FAsystentControl->ListType(); }
    void SetListType(TListType Value) { FAsystentControl->SetListType(Value); }
    TAsystentControlTooltipPosition TooltipPosition() const { return FAsystentControl->FTooltipPosition; }
    void SetTooltipPosition(TAsystentControlTooltipPosition Value) {
        FAsystentControl->FTooltipPosition = Value;
    }
    void SetDrawMaxLength(int Value);
    bool LoopGlowAnimation() const { return FLoopGlowAnimation; }
    void SetLoopGlowAnimation(bool Value) { FLoopGlowAnimation = Value; }
    bool Pesel() const { return FPesel; }
    void SetPesel(bool Value) { FPesel = Value; }
    TEdit* Kraj() const { return FKraj; }
    void SetKraj(TEdit* Value) { FKraj = Value; }
    TEdit* Wojewodztwo() const { return FWojewodztwo; }
    void SetWojewodztwo(TEdit* Value) { FWojewodztwo = Value; }
    TEdit* Powiat() const { return FPowiat; }
    void SetPowiat(TEdit* Value) { FPowiat = Value; }
    void StartGlowAnimation();
    void StopGlowAnimation();
    QGraphicsDropShadowEffect* GlowEffect() const { return FGlowEffect; }
    QVariantAnimation* GlowAnimation() const { return FGlowAnimation; }
    void BuildPopupMenu() override;
    // The edit's paste: a money edit takes "1.234.56" as 1234,56.
    void PasteFromClipboard();
    void DeleteSelection() override;
    uTimerInternal::TTimer* FocusNextTimer() const { return FFocusNextTimer; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    friend class TTrackBar;
    void DoEnter();
    void DoExit();
    void EnterKey(const QString& TextBefore);
    void TextChanged();
    void FitText();
    void GlowFinished();
    bool IsNumberField() const;

    QString PlainText() const override { return text(); }
    void SetPlainText(const QString& Text) override { QLineEdit::setText(Text); }

    uTimerInternal::TTimer* FFocusNextTimer;
    TEdit* FKraj = nullptr;
    TEdit* FWojewodztwo = nullptr;
    TEdit* FPowiat = nullptr;
    bool FPesel = false;
    bool FLoopGlowAnimation = false;
    QGraphicsDropShadowEffect* FGlowEffect = nullptr;
    QVariantAnimation* FGlowAnimation = nullptr;
    [[maybe_unused]] double FOrgWidth = 0;
    [[maybe_unused]] bool FFocused = false;
    bool FGlowRising = true;
};

class TMemo : public QPlainTextEdit, public TAsystentTextControl {
public:
    explicit TMemo(QWidget* AOwner = nullptr);
    ~TMemo() override;

    void SetText(const QString& Text) override;
    QString GetText() override;
    QWidget* GetControl() override { return this; }
    void SetCaretPosition(int) override {}
    void UpdateColor() override;

    void SetAsystentField(TAsystentField* Value);
    void SetDrawMaxLength(int Value) { FMaxLength = Value; }
    void Write() override;
    void BuildPopupMenu() override;
    void DeleteSelection() override;

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    QString PlainText() const override { return toPlainText(); }
    void SetPlainText(const QString& Text) override { setPlainText(Text); }
};

class TCheckBox : public QCheckBox, public TAsystentBoundControl {
public:
    explicit TCheckBox(QWidget* AOwner = nullptr);
    ~TCheckBox() override;

    void SetText(const QString& Text) override;
    QString GetText() override;
    QWidget* GetControl() override { return this; }
    void SetCaretPosition(int) override {}
    void UpdateColor() override;

    void SetAsystentField(TAsystentField* Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // The user's change (after the field was written).
    TUiNotifyEvent OnChange;
    void StartGlowAnimation();
    QGraphicsDropShadowEffect* GlowEffect() const { return FGlowEffect; }
    // The caption's text (the control's value text is its check mark).
    void SetCaption(const QString& Value) { QCheckBox::setText(Value); }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void Changed();

    bool FAutoSize = false;
    bool FClicked = false;
    bool FHandlerAttached = true;
    QGraphicsDropShadowEffect* FGlowEffect = nullptr;
    QVariantAnimation* FGlowAnimation = nullptr;
};

// The slider that moves one amount between the scale edit and the flat-rate edit.
class TTrackBar : public QSlider {
public:
    explicit TTrackBar(QWidget* AOwner = nullptr);
    void Update(TEdit* EditSkala, TEdit* EditRyczalt);
    uTimerInternal::TTimer* Timer() const { return FTimer; }
    TEdit* EditSkala() const { return FEditSkala; }
    TEdit* EditRyczalt() const { return FEditRyczalt; }
    // The amount of an edit's text ("Suma=" and "zł" aside); 0 when it does not parse.
    static Currency ReadAmount(const QString& Text);
    // The split at a position (0 .. 100) of a total: the flat-rate part.
    static Currency FlatRatePart(int Position, Currency Total);

private:
    void Moved();
    void TimerTick();

    uMainForm::TMainForm* FMainForm = nullptr;
    bool FLockChange = false;
    uTimerInternal::TTimer* FTimer;
    Currency FKwotaSkala, FKwotaRyczalt;
    QPointer<TEdit> FEditSkala, FEditRyczalt;
    bool FFirstTime = true;
};

// ----- routines of the unit

// Any edit or memo of the list holds a non-blank text, or any check box is checked.
bool AnyControlFilled(const std::vector<QWidget*>& Controls);
void OpenSumatorOnActiveControl();
void OpenNoteOnActiveControl();
void KillFocusOnActiveControl();
TAsystentControl* ActiveAsystentControl();
bool ClipboardHasText();
void UpdateAllMessagesCallouts();
// The open callouts of the unit; each callout adds itself when made and leaves when freed.
std::vector<QPointer<QWidget>>& OpenCallouts();
// Left, top, width and height of the control and of every child times the user's font size factor.
void ScaleByUserFontSize(QWidget* Control);
// The nearest assistant scroll box with both scroll bars above the control, and the control's position in
// its content; none when a window comes first.
TAsystentScrollBox* GetScrollBoxOffset(QWidget* Control, QPointF& Offset);
void ScrollIntoView(QWidget* Control);
// The assistant's check boxes alive now.
const std::vector<TCheckBox*>& AsystentCheckBoxes();

} // namespace uAsystentControls
