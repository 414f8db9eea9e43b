#pragma once
// The small control set of the PIT-OP and PIT-WZ wizards: an edit that knows whether it holds a text, a
// date, an amount or an integer, with hints inside an empty field, an error shown over the field instead
// of a message box, the PESEL and birth-date cross-check, calendar and summing buttons beside it and the
// suggestion list of the field history; a check box with an error frame; scroll boxes a field scrolls
// itself into; and the few routines both wizard windows call.

#include "base/currency.h"
#include "base/format_settings.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QScrollBar;
class TFieldSymbol;
namespace uTimerInternal {
class TTimer;
}

namespace UOPWZControls {

enum TEditStyle { es_text, es_date, es_curr, es_int };

class TEdit;
class TSlownikPanel;

// A plain rectangle of the wizard's controls: a fill, an outline (solid or dotted) and no mouse.
class TOPWZRectangle : public QWidget {
public:
    explicit TOPWZRectangle(QWidget* Parent);
    uint32_t Fill = 0;   // ARGB; 0: no fill
    uint32_t Stroke = 0; // ARGB; 0: no outline
    bool Dotted = false;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// The calendar or summing button beside a field: a callout pointing right at the field.
class TOPWZCallout : public QWidget {
public:
    TOPWZCallout(QWidget* Parent, const QImage& Picture);
    std::function<void()> OnClick;
    // Opaque while pointed at; otherwise the given opacity.
    void SetRestOpacity(double Value);
    double Opacity() const { return FHover ? 1.0 : FRestOpacity; }
    static constexpr int CalloutWidth = 28, CalloutHeight = 24, PointerLength = 6;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    QImage FPicture;
    double FRestOpacity = 0.5;
    bool FHover = false;
};

class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString ErrorText READ ErrorText WRITE SetErrorText)
    Q_PROPERTY(QString ErrorTextTemp READ ErrorTextTemp WRITE SetErrorTextTemp)

public:
    explicit TEdit(QWidget* AOwner = nullptr);
    ~TEdit() override;

    TEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TEditStyle Value);
    QString ShortDateFormat() const { return FS.ShortDateFormat; }
    void SetShortDateFormat(const QString& Value);
    QChar DateSeparator() const { return FS.DateSeparator; }
    void SetDateSeparator(QChar Value) { FS.DateSeparator = Value; }
    QChar DecimalSeparator() const { return FS.DecimalSeparator; }
    void SetDecimalSeparator(QChar Value);
    int Dec() const { return FDec; }
    void SetDec(int Value) { FDec = Value; }
    // The characters typed into the field that it takes (empty: all).
    QString FilterChar() const { return FFilterChar; }
    void SetFilterChar(const QString& Value) { FFilterChar = Value; }
    QString SlownikSymbol() const { return FSlownikSymbol; }
    void SetSlownikSymbol(const QString& Value);
    TFieldSymbol* FieldSymbol() const { return FFieldSymbol; }
    TEdit* PESELField() const { return FPESELField; }
    void SetPESELField(TEdit* Value);
    TEdit* DataUrField() const { return FDataUrField; }

    // The passing error wins over the lasting one.
    QString ErrorText() const { return FErrorTextTemp.isEmpty() ? FErrorText : FErrorTextTemp; }
    void SetErrorText(const QString& Value);
    // The lasting error alone.
    QString LastingErrorText() const { return FErrorText; }
    QString ErrorTextTemp() const { return FErrorTextTemp; }
    void SetErrorTextTemp(const QString& Value);
    QString IntLabelText() const { return FIntLabelText; }
    void SetIntLabelText(const QString& Value);
    QString IntFocusedText() const { return FIntFocusedText; }
    void SetIntFocusedText(const QString& Value) { FIntFocusedText = Value; }
    QString InputText() const { return FInputText; }
    void SetInputText(const QString& Value) { FInputText = Value; }
    bool IsModified() const { return FIsmodified; }
    void SetIsModified(bool Value) { FIsmodified = Value; }
    bool IsSumatorEnabled() const { return FIsSumatorEnabled; }
    void SetIsSumatorEnabled(bool Value) { FIsSumatorEnabled = Value; }
    bool IsCalendarEnabled() const { return FIsCalendarEnabled; }
    void SetIsCalendarEnabled(bool Value) { FIsCalendarEnabled = Value; }

    // The field's text: a different one marks the field modified and clears the passing error.
    void SetText(const QString& Value);
    // Reading the value also sets or clears the field's own error text.
    Currency Curr();
    void SetCurr(Currency Value);
    QDate Date();
    void SetDate(const QDate& Value);
    int Int();
    void SetInt(int Value);

    // On a birth-date field: the date must be the one its PESEL field codes.
    void ComparePESELToDate();
    static QString PESELMismatchText() {
        return QStringLiteral("Podana data urodzenia i numer PESEL są niezgodne.");
    }
    // The focused hint built from a date format ("dd-MM-yyyy" gives "dzień-miesiąc-rok").
    static QString DateFormatHint(const QString& Format);

    // The shown parts (tests look at them; none while not shown).
    QLabel* IntLabel() const { return FIntLabel; }
    QLabel* IntFocusedLabel() const { return FIntFocusedLabel; }
    QLabel* ErrLabel() const { return FErrlabel; }
    TOPWZRectangle* ErrRect() const { return FErrRect; }
    TOPWZRectangle* FocusRect() const { return FFocusRect; }
    TOPWZCallout* SumatorCallout() const { return FSumatorCalloutRectangle; }
    TOPWZCallout* CalendarCallout() const { return FCalendarCalloutRectangle; }
    TSlownikPanel* SlownikPanel() const { return FSlownikPanel; }
    uTimerInternal::TTimer* UpdateErrorLabelTimer() const { return FUpdateErrorLabelTimer; }

    // The window's handlers: after entering, after leaving, and before a key (true swallows it).
    std::function<void()> OnEnter, OnExit;
    std::function<bool(QKeyEvent*)> OnKeyDown;

    void CalendarClick();
    void SumatorClick();
    // The leaving handling (also when a suggestion is taken).
    void DoExit();
    // Hints, error label and focus frame as the field's state asks.
    void UpdateDisplay();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    void DoEnter();
    void UpdateIntLabel();
    void UpdateIntFocusedLabel();
    void UpdateErrorLabel();
    void UpdateFocusRect();
    void FitErrorLabel();
    void ShowCallouts(bool Show);
    TOPWZCallout* MakeCallout(bool Sumator);
    void PlaceCallout(TOPWZCallout* Callout);
    void UpdateSumatorOpacity();
    void AddToFieldHistory();
    void TextEdited();
    QLabel* MakeHintLabel(const QString& Text, bool OwnAlignment);

    QString FIntLabelText;
    QLabel* FIntLabel = nullptr;
    QString FIntFocusedText;
    QLabel* FIntFocusedLabel = nullptr;
    QString FErrorText;
    QLabel* FErrlabel = nullptr;
    TOPWZRectangle* FErrRect = nullptr;
    TOPWZRectangle* FFocusRect = nullptr;
    QString FErrorTextTemp;
    TEditStyle FEditStyle = es_text;
    int FDec = 2;
    QString FInputText;
    QPointer<TOPWZCallout> FSumatorCalloutRectangle, FCalendarCalloutRectangle;
    bool FIsSumatorEnabled = false, FIsCalendarEnabled = false;
    QPointer<TEdit> FPESELField, FDataUrField;
    uTimerInternal::TTimer* FUpdateErrorLabelTimer = nullptr;
    QPointer<TSlownikPanel> FSlownikPanel;
    QString FSlownikSymbol;
    TFieldSymbol* FFieldSymbol = nullptr;
    TFormatSettings FS;
    bool FIsmodified = false;
    QString FFilterChar;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString ErrorText READ ErrorText WRITE SetErrorText)
    Q_PROPERTY(QString ErrorTextTemp READ ErrorTextTemp WRITE SetErrorTextTemp)

public:
    explicit TCheckBox(QWidget* AOwner = nullptr);
    ~TCheckBox() override;
    QString ErrorText() const { return FErrorTextTemp; }
    void SetErrorText(const QString&) {}
    QString ErrorTextTemp() const { return FErrorTextTemp; }
    // A cleared error leaves every sibling box that carried the same error, too.
    void SetErrorTextTemp(const QString& Value);
    bool IsChecked() const { return isChecked(); }
    void SetIsChecked(bool Value) { setChecked(Value); }
    TOPWZRectangle* ErrRect() const { return FErrRect; }
    TOPWZRectangle* FocusRect() const { return FFocusRect; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateErrRect();
    void UpdateFocusRect();
    QString FErrorTextTemp;
    TOPWZRectangle* FErrRect = nullptr;
    QPointer<TOPWZRectangle> FFocusRect;
};

// The scroll boxes a wizard field brings itself into view in.
class TScrollBox : public QScrollArea {
public:
    explicit TScrollBox(QWidget* AOwner = nullptr);
    QScrollBar* HScrollBar() const;
    QScrollBar* VScrollBar() const;
};

class TVertScrollBox : public TScrollBox {
public:
    explicit TVertScrollBox(QWidget* AOwner = nullptr);
};

// Scrolls the nearest enclosing wizard scroll box so that the control is in view.
void BringIntoView(QWidget* Control);

class TSlownikItem : public QWidget {
public:
    TSlownikItem(TSlownikPanel* Panel, const QString& Text);
    QString Text() const;
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    QLabel* Caption() const { return FCaption; }
    static constexpr int ItemHeight = 22;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TSlownikPanel* FSlownikPanel;
    QLabel* FCaption;
    bool FSelected = false;
};

// The suggestion list under an edit: the remembered values of its field history that begin with the
// typed text. It lives on the edit's window, under the edit, and never takes the focus.
class TSlownikPanel : public QWidget {
public:
    explicit TSlownikPanel(TEdit* Edit);
    ~TSlownikPanel() override;
    TEdit* OwnerEdit() const { return FOwnerEdit; }
    bool IsOpen() const { return isVisible(); }
    void Update();
    void Clear();
    void Close();
    void SelectNext();
    void SelectPrev();
    // The selected suggestion becomes the edit's text; the edit then runs its leaving handling.
    void Accept();
    int Count() const { return int(FItems.size()); }
    TSlownikItem* Item(int Index) const { return FItems.at(size_t(Index)); }
    int SelectedIndex() const;
    void ItemSelected(TSlownikItem* Item);
    void ItemClicked(TSlownikItem* Item);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Rebuild(const QStringList& Values);
    void FitSize();
    TEdit* FOwnerEdit;
    std::vector<TSlownikItem*> FItems;
};

// True when the office a form names is one of the dictionary's: by its code, else by address or name.
bool IsKnownUrzadSkarbowy(const QString& KodUS, const QString& UrzadSkarbowy);
QString DigitsOnly(const QString& Text);
// The published ErrorText / ErrorTextTemp of a component, read or written by name; a component without
// the property gives an empty text and is left alone.
QString GetErrorTextProp(const QObject* Component);
QString GetErrorTextTempProp(const QObject* Component);
void SetErrorTextTempProp(QObject* Component, const QString& Text);

} // namespace UOPWZControls
