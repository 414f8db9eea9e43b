/*
 * Declares an in-place list editor made of three widgets that reach each other through plain
 * pointers. The frame exposes its list, the list is built with the frame it reports to, and an
 * item is built for the list that holds it. An item carries its own edit control and can be
 * switched in and out of an edit mode; the list offers the add, edit, delete and cancel commands
 * and two notifications, for selection and for edit mode. The frame holds the surrounding buttons
 * and option widgets and lets its owner load, save, cancel and pass keys in.
 */
#pragma once
// The editor of remembered field values: a dictionary chooser, its values edited in place, and the
// general suggestion options. Changes go straight into the history module; Cancel gives back the text
// taken at Load.

#include "ui/controls/base_windows.h"
#include "ui/controls/list_box_internal.h"

#include <QPointer>

// Forward declarations are enough because the header holds these types only as pointers; a source
// file that calls their methods has to include their headers itself.
class QSpinBox;
class QLabel;
class TFieldSymbol;
class TFlatButton;
class TFlatButtonDelete;
class TFlatButtonMenu;
class TFlatSearchEdit;
class THistoryFieldFrame;
class TSlownikListBox;

namespace uComponents {
class TCheckBox;
class TComboBox;
class TLabel;
} // namespace uComponents

class TSlownikListBoxItem : public TListBoxItemInternal {
public:
    explicit TSlownikListBoxItem(TSlownikListBox* ListBox);
    ~TSlownikListBoxItem() override;

    // Null until FEdit has been set, so check it before use.
    TFlatSearchEdit* Edit() const { return FEdit; }
    bool EditMode() const;
    void SetEditMode(bool Value);
    // Enter, "Akceptuj" or a confirmed change.
    void Commit();
    void DoSelected() override;
    void DoUnselected() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TSlownikListBox* SlownikListBox() const;
    // Ends the edit mode: the change is kept, dropped or asked about.
    void CloseEdit();

    TFlatSearchEdit* FEdit = nullptr;
    bool FSelected = false;
    bool FPosted = false;
    bool FClosingEdit = false;
};

class TSlownikListBox : public TListBoxInternal {
public:
    TSlownikListBox(QWidget* AOwner, THistoryFieldFrame* HistoryFieldFrame);
    ~TSlownikListBox() override;

    THistoryFieldFrame* HistoryFieldFrame() const { return FHistoryFieldFrame; }
    TFieldSymbol* FieldSymbol() const { return FFieldSymbol; }
    void SetFieldSymbol(TFieldSymbol* Value);
    // Both notifications are public members to assign; each holds one handler, so a second
    // assignment replaces the first.
    TUiNotifyEvent OnSelectedChange;
    TUiNotifyEvent OnEditModeChange;

    void AddValue();
    void EditValue();
    void DeleteValue();
    void CancelEditValue();
    // The item being edited, none outside editing.
    TSlownikListBoxItem* EditingItem() const;
    void UpdateNoDataLabel();
    uComponents::TLabel* NoDataLabel() const { return FNoDataLabel; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The one pointer here without an initial value: the constructor has to set it, as
    // HistoryFieldFrame() hands it out unchecked.
    THistoryFieldFrame* FHistoryFieldFrame;
    // Null until a symbol is given through SetFieldSymbol, so readers of FieldSymbol() must allow
    // for an empty list box with no field behind it.
    TFieldSymbol* FFieldSymbol = nullptr;
    uComponents::TLabel* FNoDataLabel = nullptr;
};

class THistoryFieldFrame : public uFrameInternal::TFrame {
public:
    explicit THistoryFieldFrame(QWidget* AOwner = nullptr);
    ~THistoryFieldFrame() override;

    void SetFocusData(const QString& FocusSymbol, const QString& FocusValue, bool EditMode = false);
    void Load();
    void Save();
    void Cancel();
    void Close();
    // The owner passes its keys here first; Key and KeyChar are cleared when the frame used them.
    void KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);

    bool LastPost() const { return FLastPost; }
    bool Closing() const { return FClosing; }
    // The flag can be written from outside the frame, unlike LastPost, which can only be read.
    void SetClosing(bool Value) { FClosing = Value; }
    // The dictionary names of the calculation module's list, sorted.
    static QStringList SlownikiNames();

    // The controls from here to ClearAllButton are readable but cannot be replaced from outside,
    // since their fields are private; FInfoButton has no accessor at all.
    uComponents::TComboBox* SlownikiComboBox() const { return FSlownikiComboBox; }
    TSlownikListBox* SlownikListBox() const { return FSlownikListBox; }
    TFlatButton* AddButton() const { return FAddButton; }
    TFlatButton* EditButton() const { return FEditButton; }
    TFlatButton* DeleteButton() const { return FDeleteButton; }
    TFlatButton* AcceptEditButton() const { return FAcceptEditButton; }
    TFlatButton* CancelEditButton() const { return FCancelEditButton; }
    TFlatButtonDelete* ClearSlownikButton() const { return FClearSlownikButton; }
    TFlatButtonDelete* ClearAllButton() const { return FClearAllButton; }

    // These widget pointers are public and start as null, so they can be used only after the frame
    // has built its contents.
    QWidget* Layout1 = nullptr;
    QWidget* Layout2 = nullptr;
    QWidget* Rectangle1 = nullptr;
    QWidget* SlownikiRectangle = nullptr;
    uComponents::TCheckBox* SlownikActive = nullptr;
    QLabel* Label2 = nullptr;
    uComponents::TCheckBox* AutoComplete = nullptr;
    QWidget* Layout3 = nullptr;
    uComponents::TCheckBox* AutoCompleteMoreThan = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* AutoCompleteLength = nullptr;
    QWidget* Layout4 = nullptr;
    QWidget* Layout5 = nullptr;
    QLabel* Label3 = nullptr;

private:
    void SlownikiComboBoxChange();
    void UpdateButtons();
    void UpdateEditButtons();
    void UpdateOptions();
    void ClearSlownikClick();
    void ClearAllClick();

    bool FLastPost = false;
    bool FClosing = false;
    uComponents::TComboBox* FSlownikiComboBox = nullptr;
    TSlownikListBox* FSlownikListBox = nullptr;
    TFlatButton* FAddButton = nullptr;
    TFlatButton* FEditButton = nullptr;
    TFlatButton* FDeleteButton = nullptr;
    TFlatButton* FAcceptEditButton = nullptr;
    TFlatButton* FCancelEditButton = nullptr;
    TFlatButtonDelete* FClearSlownikButton = nullptr;
    TFlatButtonDelete* FClearAllButton = nullptr;
    TFlatButtonMenu* FInfoButton = nullptr;
    QString FSavedValue;
};
