#pragma once
// How a field control drives its editor, whatever its kind, and what the editors share: their count of
// references, their named style objects, the form's font and the click-or-drag rule of the pointer.

#include "transfer/data_transfer_intf.h"
#include "ui/controls/uiplatform.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

#include <atomic>

class QFont;
class QKeyEvent;
class QPainter;
class TFormulControl;
class TPITFormul;
class TStronaFormularza;

enum TControlType {
    ctUndef = 0,
    ctFormulEdit = 1,
    ctFormulMemo = 2,
    ctFormulCheckBox = 3,
    ctFormulComboBox = 4
};

// An operation an editor has no use for does nothing; a function gives an empty text, none, 0 or false.
class IControlInterface : public IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{0BE61B4B-38B0-4DBD-973C-4D85407F833E}");

    virtual TFormulControl* GetFormulControl() = 0;
    virtual QObject* FindStyleResource(const QString& Name) { return nullptr; }
    virtual bool GetIsFocused() { return false; }
    virtual QString GetStyleLookup() { return {}; }
    virtual void ResetFocus() {}
    virtual void SetTextAlign(Qt::Alignment Value) {}
    virtual void SetControlScale(float Value) = 0;
    virtual float GetControlScale() = 0;
    virtual QWidget* GetControl() = 0;
    virtual TControlType GetControlType() = 0;
    virtual QString GetSelText() { return {}; }
    virtual void PasteFromClipboard() {}
    virtual void DeleteSelection() {}
    virtual void SelectAll() {}
    virtual void CopyToClipboard() {}
    virtual void CutToClipboard() {}
    virtual void SetReadOnly(bool Value) {}
    virtual bool GetReadOnly() { return false; }
    virtual QStringList GetItems() { return {}; }
    virtual void SetItems(const QStringList& Value) {}
    virtual void SetText(const QString& Value) {}
    virtual QString GetText() { return {}; }
    virtual void SetChecked(bool Value) {}
    virtual bool GetChecked() { return false; }
    virtual void SetCaption(const QString& Value) {}
    virtual QString GetCaption() { return {}; }
    // The editor's size on the page, whatever its text scale.
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
    virtual void SetSelStart(int Value) {}
    // Key 0 on return: the key is swallowed.
    virtual void KeyDownBeforePopupMenu(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {}
    virtual void SetAutoFree(bool Value) = 0;
    virtual bool GetAutoFree() = 0;

protected:
    ~IControlInterface() = default;
};

// A style object of an editor: a rectangle whose border may be dashed or dotted, or drawn at the bottom only.
class TFormulStyleRectangle : public uiplatform::TRectangle {
public:
    explicit TFormulStyleRectangle(QObject* Parent, const QString& Name);
    Qt::PenStyle Dash = Qt::SolidLine;
    bool BottomOnly = false;
};

// Crosses an empty idle box out when the form asks for it on screen too: an X or a middle line.
void PaintEmptyBoxCrossOut(QPainter& Painter, TPITFormul* Formul, const QSizeF& Size,
                           uiplatform::TAlphaColor Color);

// Paints the visible style objects of Root (direct children, in order) over the widget's rectangle.
void PaintFormulStyle(QPainter& Painter, const uiplatform::TControl* Root);

// The form's font rule on an editor's font and text colour (the form view's default look when none).
void AssignFormulFont(TPITFormul* Formul, QFont& Font, uiplatform::TAlphaColor& Color);
// The same on a text box: its text in the colour of its "foreground" brush, undimmed when disabled, over
// the box's own background.
void ApplyFormulFont(QWidget* Widget, TPITFormul* Formul, uiplatform::TBrush* Foreground);
// The style objects of a text box: "background", "content1", "podkreslenie" (hidden), "content" (the text
// area, TextMargin in from the sides), "font" and the brush "foreground".
uiplatform::TLayout* CreateTextBoxStyle(QObject* Owner);
void LayoutTextBoxStyle(uiplatform::TLayout* Style, const QSizeF& Size, double TextMargin);
// Font sizes are the page's pixels, with fractions.
void SetFontPixelSize(QFont& Font, double Size);
double FontPixelSize(const QFont& Font);

// What every editor keeps first: its count, the field control and the zoom, its caption and the press point.
class TFormulEditorBase : public IControlInterface {
public:
    explicit TFormulEditorBase(TFormulControl* FormulControl) : FFormulControl(FormulControl) {}
    TFormulControl* FormulControl() const { return FFormulControl; }

    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override;
    int _Release() override;
    TFormulControl* GetFormulControl() override { return FFormulControl; }
    float GetControlScale() override { return FControlScale; }
    void SetAutoFree(bool Value) override { FAutoFree = Value; }
    bool GetAutoFree() override { return FAutoFree; }
    void SetCaption(const QString& Value) override { FCaption = Value; }
    QString GetCaption() override { return FCaption; }

protected:
    // The page a press goes to: the owner's page for a sub-field.
    TStronaFormularza* PressPage() const;
    // A press on an unfocused editor starts drag-scrolling of its page.
    void HandPressToPage(QWidget* Self, QMouseEvent* Event);
    void HandMoveToPage(QMouseEvent* Event);
    // Ends the drag-scroll; true when the pointer moved 5 or more in x or in y since the press.
    bool ReleaseEndsDrag(QMouseEvent* Event);
    // A release that was no drag: the field control's click flag.
    void SetMouseLeftClick(bool Value);
    // Whether the platform's focus change enters or leaves the box: coming back from another window is
    // neither, and a box without an item is never left.
    bool EnterReached(QFocusEvent* Event) const;
    bool ExitReached(QFocusEvent* Event) const;
    // A window not active (a question has just closed over it) sends no focus out as its editor lets go of
    // the focus: a box still entered is left as a focus out leaves it.
    void LeaveUnfocused(QWidget* Self);
    void NotifyMouseEnter();
    void NotifyMouseLeave();
    void FocusFromContextMenu();
    void ShowFieldMenu(const QPoint& GlobalPos);
    // Tab, Shift+Tab and, where asked, Enter move to the next box of the field order.
    bool JumpKey(QKeyEvent* Event, bool WithEnter);
    // Esc leaves the box (or closes its callout), Up and Down walk the suggestions, F1 opens the help menu.
    void CommonKey(QKeyEvent* Event, bool Suggestions);
    // The sent-form filter: keys that may change the box ask the guard; a refusal swallows them (Key 0).
    void SentFormFilter(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    // The filter on a key event; false when the key is swallowed.
    bool FilterKey(QKeyEvent* Event);

    std::atomic<int> FRefCount{0};
    bool FAutoFree = false;
    TFormulControl* FFormulControl;
    float FControlScale = 1;
    QString FCaption;
    QPointF FMouseDownPoint;
    bool FPressHanded = false;
    // Set while the editor is being left: its text is no longer the one typed.
    bool FLeaving = false;
};

// The page of a field control, which an editor lies on.
QWidget* EditorParent(TFormulControl* FormulControl);

// What the text and yes/no editors share over their platform control: the focus and the pointer.
template <class TWidget> class TFormulWidgetEditor : public TWidget, public TFormulEditorBase {
public:
    TFormulWidgetEditor(TFormulControl* FormulControl, const QString& StyleLookup)
        : TWidget(EditorParent(FormulControl)), TFormulEditorBase(FormulControl), FStyleLookup(StyleLookup) {
        this->setVisible(false);
    }
    QObject* FindStyleResource(const QString& Name) override {
        return FStyle ? FStyle->FindStyleResource(Name) : nullptr;
    }
    // Typed in: the focus, or the window's focus while a question or another window holds the keyboard (the
    // window gives it back to the box, whose text is still the one being typed).
    bool Editing() const {
        const QWidget* w = this->window();
        return !FLeaving && (this->hasFocus() || (w && !w->isActiveWindow() && w->focusWidget() == this));
    }
    bool GetIsFocused() override { return Editing(); }
    QString GetStyleLookup() override { return FStyleLookup; }
    void ResetFocus() override {
        const bool focusOut = this->hasFocus();
        this->clearFocus();
        if (!focusOut) LeaveUnfocused(this);
    }
    QWidget* GetControl() override { return this; }

protected:
    // A press on an unfocused editor goes to its page, which drag-scrolls.
    void PressToPage(QMouseEvent* Event) {
        FMouseDownPoint = Event->position();
        if (!this->hasFocus()) HandPressToPage(this, Event);
    }
    void mouseMoveEvent(QMouseEvent* Event) override {
        if (FPressHanded)
            HandMoveToPage(Event);
        else
            TWidget::mouseMoveEvent(Event);
    }
    // The box's own menu, rebuilt for its state; never the platform's.
    void contextMenuEvent(QContextMenuEvent* Event) override {
        FocusFromContextMenu();
        Event->accept();
        ShowFieldMenu(Event->globalPos());
    }
    void enterEvent(QEnterEvent* Event) override {
        TWidget::enterEvent(Event);
        NotifyMouseEnter();
    }
    void leaveEvent(QEvent* Event) override {
        TWidget::leaveEvent(Event);
        NotifyMouseLeave();
    }

    QString FStyleLookup;
    uiplatform::TLayout* FStyle = nullptr;
};
