/*
 * Declares the modal settings dialog, a TFormInternal opened through its two static ShowFormModal
 * calls. The tabs, panels and option controls are public pointers, while the buttons and the font
 * list are private and reached through read-only accessors. A save flag, a closed flag and the
 * interface lock are the state kept beside the controls.
 */
#pragma once
// "Ustawienia programu": the program settings, written only by "Zapisz"; any other close discards the
// changes, the field-value dictionaries included.

#include "ui/controls/base_windows.h"

class QTabWidget;
class QLabel;
class TFlatButton;
class TFontButtonMenu;
class THistoryFieldFrame;

namespace uComponents {
class TCheckBox;
class TComboBox;
class TRadioButton;
} // namespace uComponents

class TSettingsForm : public TFormInternal {
public:
    // The owner is a plain QObject, so a caller need not hold a widget to open the dialog.
    explicit TSettingsForm(QObject* AOwner = nullptr);
    ~TSettingsForm() override;

    static void ShowFormModal(QObject* AOwner);
    // The database tab is hidden in this edition: the dialog opens on its first visible tab.
    static void ShowFormModalFocusDBTab(QObject* AOwner);

    // The lock has no flag of its own: the interface counts as locked exactly while the
    // FLockInterface widget pointer is set. Code that removes that widget must also clear the
    // pointer, or this keeps answering true.
    bool LockInterface() const { return FLockInterface != nullptr; }
    void SetLockInterface(bool Value);
    // False from construction on, so a dialog that never sets FPost reads as not posted.
    bool Post() const { return FPost; }
    // The owner's keys: the "Słowniki" tab's editor sees them first.
    void KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void SaveClick();

    // Every widget pointer here starts null, so the members can be used only once the form has
    // built its controls.
    QTabWidget* TabControl2 = nullptr;
    QWidget* tiOgolne = nullptr;
    QWidget* tiBazaDanych = nullptr;
    QWidget* tiInternet = nullptr;
    QWidget* tiSlowniki = nullptr;
    QWidget* tiFolderWymiany = nullptr;
    QWidget* tiEdycjaPol = nullptr;
    QWidget* Footer = nullptr;
    QWidget* GeneralPanel = nullptr;
    QWidget* PrintPanel = nullptr;
    QWidget* InternetPanel = nullptr;
    QLabel* ConnectionCheckLabel = nullptr;

    uComponents::TCheckBox* cbRememberWindowPos = nullptr;
    uComponents::TCheckBox* cbRememberPagesInRow = nullptr;
    uComponents::TRadioButton* rbPrintMode1 = nullptr;
    uComponents::TRadioButton* rbPrintMode2 = nullptr;
    uComponents::TCheckBox* DontShowPrintMode = nullptr;
    uComponents::TCheckBox* cbCheckNewVersionOnStartupRYCONG = nullptr;
    uComponents::TCheckBox* cbAutoDownloadNewVersionRYCONG = nullptr;
    uComponents::TCheckBox* cbDownloadNewVersionViaBrowser = nullptr;
    uComponents::TCheckBox* cbShowCalloutMessagesWithFormulControlRYCONG = nullptr;
    uComponents::TCheckBox* cbTabStopOnResultFieldsRYCONG = nullptr;
    uComponents::TCheckBox* cbUpperCaseTextsRYCONG = nullptr;
    uComponents::TRadioButton* rbFontColorBlack = nullptr;
    uComponents::TRadioButton* rbFontColorBlue = nullptr;
    uComponents::TCheckBox* cbAddDataToFooter = nullptr;
    THistoryFieldFrame* HistoryFieldFrame = nullptr;

    // These accessors hand out the pointer itself and give null until the control is made.
    TFontButtonMenu* BoldButton() const { return FBoldButton; }
    TFontButtonMenu* ItalicButton() const { return FItalicButton; }
    uComponents::TComboBox* FontComboBox() const { return FFontComboBox; }
    TFlatButton* SaveButton() const { return FSaveButton; }
    TFlatButton* CancelButton() const { return FCancelButton; }
    TFlatButton* ProxyButton() const { return FProxyButton; }

    // Qt's accept() and reject() both end in done(), so an override here sees either way of
    // finishing the dialog.
    void done(int Result) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LoadSettings();
    void FormClose();
    void cbCheckNewVersionOnStartupRYCONGChange();
    void cbDownloadNewVersionViaBrowserChange();
    void UpdatePrintModeEnabled();

    TMainFormInternal* FMainForm = nullptr;
    bool FPost = false;
    bool FClosed = false;
    QWidget* FLockInterface = nullptr;
    // An integer next to the lock widget, starting at 0, while SetLockInterface takes only a bool;
    // keep the two members in step.
    int FLockInterfaceRef = 0;
    TFontButtonMenu* FBoldButton = nullptr;
    TFontButtonMenu* FItalicButton = nullptr;
    uComponents::TComboBox* FFontComboBox = nullptr;
    TFlatButton* FSaveButton = nullptr;
    TFlatButton* FCancelButton = nullptr;
    TFlatButton* FProxyButton = nullptr;
};
