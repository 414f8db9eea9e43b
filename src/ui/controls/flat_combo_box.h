/*
 * Holds the state that ties a button to its list: the rows, an index into them and the popup.
 * Callers add rows and then choose through SetItemIndex(), which the keys, the wheel and row
 * clicks use as well. Derived classes change the behaviour through the virtual drop-down methods
 * and the look through the style setters, which call up the chain and then add their own changes.
 */
#pragma once
// The program's drop-down selector: a flat button showing the chosen entry and a down arrow; a click opens
// the list of rows in a popup below it. A single choice (one row checked, ItemIndex) or an options list
// (every row an independent check option). The borderless menu variant and its errors variant.

#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/popups.h"

#include <vector>

class TFlatButtonComboBoxItem;

// The width of the platform's vertical scroll bar.
float GetVertScrollBarWidth();

// Row pointers handed out by AddItem(), Items() and SelectedItem() stay valid until Clear(),
// RemoveAndFreeItem() or the destructor deletes the rows.
class TFlatComboBox : public TFlatButton {
public:
    explicit TFlatComboBox(QWidget* AOwner = nullptr);
    ~TFlatComboBox() override;

    // A reference to the live list: adding or removing rows invalidates iterators into it.
    const std::vector<TFlatButtonMenu*>& Items() const { return FItems; }
    // Toggling rows in options mode does not move this; ask the rows themselves there.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    TFlatButtonMenu* SelectedItem() const;
    // Called when the single choice moves, including to -1, but not by Clear() or by option
    // toggles.
    TUiNotifyEvent OnChange;
    // Called for open and close requests alike; DropDown() tells which state resulted.
    TUiNotifyEvent OnDropDown;
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    QString TitleIfEmpty() const { return FTitleIfEmpty; }
    // Stored only; the caption picks it up the next time it is rebuilt.
    void SetTitleIfEmpty(const QString& Value) { FTitleIfEmpty = Value; }
    int MaxVisibleItems() const { return FMaxVisibleItems; }
    // Read at the next height calculation, so set it before filling the list.
    void SetMaxVisibleItems(int Value) { FMaxVisibleItems = Value; }
    bool Require() const { return FReguire; }
    void SetRequire(bool Value);
    bool RequireChecked() const { return FReguireChecked; }
    bool CheckRequire();
    bool IsOptionsComboBox() const { return FIsOptionsComboBox; }
    // Set it before adding rows, since AddItem() connects them according to the mode.
    void SetIsOptionsComboBox(bool Value) { FIsOptionsComboBox = Value; }
    bool DropDown() { return GetDropDown(); }
    void SetDropDownState(bool Value) { SetDropDown(Value); }

    TFlatButtonMenu* AddItem(const QString& Text);
    void AssignStrings(const QStringList& Strings);
    void Clear();
    void RemoveAndFreeItem(int Index);
    void SelectByText(const QString& Text);
    void SelectNext();
    void SelectPrev();
    void SetMaxWidth();

    TPopupInternal* Popup() const { return FPopup; }
    TShapeWidget* PopupBackground() const { return FPopupBackground; }
    uComponents::TVertScrollBox* PopupScrollBox() const { return FPopupScrollBox; }
    void Click() override;

protected:
    void UpdateAutoSizeWidth() override;
    void SetNormalStyle() override;
    void SetMouseOverStyle() override;
    void SetPressedStyle() override;
    void SetFocusedStyle() override;
    virtual void SetDropDown(bool Value);
    virtual bool GetDropDown() const;
    // Hook that runs after the popup's width is set and before it is shown; an empty list does not
    // reach it.
    virtual void BeforeDropDown() {}

    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The parts the combo box adds to the flat button's content: the list's popup and its rows' box.
    void CreateComboContent();
    void ItemClicked(TFlatButtonMenu* Item);
    void ScrollToItem(TFlatButtonMenu* Item);
    void ScrollToChecked();
    void UpdatePopupHeight();
    void UpdateCaption();
    void Closed();
    void MarkRequire();
    // Pair each call with EndUpdate(), or the popup height stays frozen.
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();

    TShapeWidget* FPopupBackground = nullptr;
    uComponents::TVertScrollBox* FPopupScrollBox = nullptr;
    QWidget* FRows = nullptr;
    uComponents::TShadowEffect* FShadowEffect = nullptr;
    std::vector<TFlatButtonMenu*> FItems;
    // Either -1 or a valid index into FItems.
    int FItemIndex = -1;
    QString FTitle;
    QString FTitleIfEmpty;
    int FMaxVisibleItems = 10;
    // True once the open list has been scrolled to a row; reset before each opening.
    bool FAniCalculationChanged = false;
    bool FReguire = false;
    bool FReguireChecked = false;
    bool FIsOptionsComboBox = false;
    TPopupInternal* FPopup = nullptr;
    // True only while Closed() runs, making GetDropDown() answer false although the popup may
    // still count as open.
    bool FClosingList = false;
    int FUpdating = 0;
};

// A list row that shows its icon as a check mark while checked and draws no side lines.
class TFlatButtonComboBoxItem : public TFlatButtonMenu {
public:
    explicit TFlatButtonComboBoxItem(QWidget* AOwner = nullptr);

protected:
    void DoSetIsChecked(bool Value) override;
    void SetNormalStyle() override;
    void SetDisabledStyle() override;
    void SetMouseOverStyle() override;
    void SetPressedStyle() override;
    void SetFocusedStyle() override;
};

// Transparent with no side lines at rest; the pressed and focused looks bring the lines back.
class TFlatComboBoxMenu : public TFlatComboBox {
public:
    explicit TFlatComboBoxMenu(QWidget* AOwner = nullptr);

protected:
    void SetNormalStyle() override;
    void SetDisabledStyle() override;
    void SetPressedStyle() override;
    void SetFocusedStyle() override;
};

// Replaces the caption colour, and optionally the icon colour, in the normal and focused looks.
class TFlatComboBoxMenuErrors : public TFlatComboBoxMenu {
public:
    explicit TFlatComboBoxMenuErrors(QWidget* AOwner = nullptr);

    TAlphaColor DefaultFontColor() const { return FDefaultFontColor; }
    void SetDefaultFontColor(TAlphaColor Value);
    TAlphaColor DefaultIconColor() const { return FDefaultIconColor; }
    // Unlike the font colour, this is only stored and shows at the next style update.
    void SetDefaultIconColor(TAlphaColor Value) { FDefaultIconColor = Value; }
    bool DefaultIconColorEnabled() const { return FDefaultIconColorEnabled; }
    void SetDefaultIconColorEnabled(bool Value);

protected:
    void SetNormalStyle() override;
    void SetFocusedStyle() override;

private:
    void ErrorsLook();

    TAlphaColor FDefaultFontColor = 0xFF000000;
    TAlphaColor FDefaultIconColor = 0;
    bool FDefaultIconColorEnabled = false;
};
