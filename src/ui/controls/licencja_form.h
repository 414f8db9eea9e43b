#pragma once
// The viewer of the licence agreement: the text in a read-only memo and an OK button.

#include "ui/controls/base_windows.h"

class QLabel;
class QPlainTextEdit;
class TShapeWidget;

namespace uComponents {
class TSpeedButton;
}

class TLicencjaForm : public TFormInternal {
public:
    explicit TLicencjaForm(QObject* AOwner = nullptr);
    // Creates the viewer, shows it modally and frees it.
    static void ShowModalForm(QObject* AOwner);
    // The program's licence text (resource "Lic_htm", as plain text); empty when the program has none.
    static QString LoadLicenceAgreementText();

    QLabel* Label2 = nullptr;
    QPlainTextEdit* LicMemo = nullptr;
    TShapeWidget* Rectangle1 = nullptr;
    QWidget* LayoutOK = nullptr;
    TShapeWidget* RectangleOK = nullptr;
    uComponents::TSpeedButton* sbOK = nullptr;
    QWidget* Footer = nullptr;

    void sbOKClick();
};
