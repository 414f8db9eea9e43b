/*
 * Declares the dialog with its widgets and both button handlers public, so other code can fill in
 * fields and trigger saving or cancelling directly. The widget pointers are set by the constructor
 * and belong to Qt's parent tree, so they must not be deleted by hand. The settings object belongs
 * to the form itself.
 */
#pragma once
// "Ustawienia internetowe": no proxy, the system's proxy, or a proxy of the program's own, stored in the
// setting InternetSettings in the text the HTTPS client reads.

#include "ui/controls/base_windows.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class TShapeWidget;

namespace uComponents {
class TCheckBox;
class TImage;
class TRadioButton;
class TSpeedButton;
} // namespace uComponents

namespace uInternetSettingsForm {
class TTarkoLIBInternetSettings;
} // namespace uInternetSettingsForm

class TInternetSettingsForm : public TFormInternal {
public:
    explicit TInternetSettingsForm(QObject* AOwner = nullptr);
    // Defined in the source file because unique_ptr needs the complete settings class to delete
    // it, and here that class is only forward declared.
    ~TInternetSettingsForm() override;

    static void ShowInternetSettingsForm(QObject* AOwner);
    uInternetSettingsForm::TTarkoLIBInternetSettings& InternetSettings();

    QGroupBox* GroupBox1 = nullptr;
    uComponents::TRadioButton* rbNoProxy = nullptr;
    uComponents::TRadioButton* rbSystemProxy = nullptr;
    uComponents::TRadioButton* rbSetAppProxy = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* eAddressHTTP = nullptr;
    QLineEdit* ePortHTTP = nullptr;
    QLineEdit* eAddressHTTPS = nullptr;
    QLineEdit* ePortHTTPS = nullptr;
    uComponents::TCheckBox* cbCopyHTTPToHTTPS = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* eUserName = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* ePassword = nullptr;
    QWidget* Layout1 = nullptr;
    TShapeWidget* Rectangle1 = nullptr;
    uComponents::TImage* Image1 = nullptr;
    QLabel* Label7 = nullptr;
    uComponents::TSpeedButton* SpeedButton1 = nullptr;
    TShapeWidget* rRectangleButton = nullptr;
    uComponents::TImage* rButtonImage1 = nullptr;
    QLabel* rButtonLabel1 = nullptr;
    uComponents::TSpeedButton* rButtonSpeedButton1 = nullptr;
    QWidget* Footer = nullptr;

    void SpeedButton1Click();
    void rButtonSpeedButton1Click();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void RefreshForm();
    // Value tells whether the own-proxy fields may be edited; the https ones also depend on the
    // check box.
    void SetDetailsEnabled(bool Value);
    void RadioChange(uComponents::TRadioButton* Sender);
    void cbCopyHTTPToHTTPSChange();

    std::unique_ptr<uInternetSettingsForm::TTarkoLIBInternetSettings> FInternetSettings;
    // True while RefreshForm fills the widgets; the change handlers return at once then.
    bool FIsUpdating = false;
};
