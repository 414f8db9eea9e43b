#pragma once
// What the PIT-OP and PIT-WZ wizard windows share: closing that asks first when the entries changed,
// the plain message, and the makers of their labels, buttons, fields and radio buttons.

#include "ui/controls/base_windows.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace UOPWZControls {

class TEdit;

class TWizardForm : public TFormInternal {
public:
    explicit TWizardForm(QObject* AOwner);

protected:
    // Whether the entries differ from those loaded or saved last, and saving them (true when saved).
    virtual bool WizardDataModified() = 0;
    virtual bool WizardSave() = 0;
    // A changed window asks; "Tak" closes only after a save that succeeded.
    bool CanClose();
    void Message(const QString& Text);
    // The receipt kept Base64-coded in the statement's data. A damaged one is dropped (empty) and the window
    // says so once it shows; the rest of the statement opens as it was.
    QString ReadStoredReceipt(const QString& Base64);
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;

private:
    bool FClosing = false;
};

QLabel* WizardSectionLabel(const QString& Text, QWidget* Parent);
// Image: a picture of the wizards' data module, -1 for none.
QPushButton* WizardButton(const QString& Text, int Image, QWidget* Parent, const QString& Name);
TEdit* WizardEdit(QWidget* Parent, const QString& Name);
// The box of what the office sent back: reference number, status and its text, and the buttons that ask
// for the status and print the receipt; disabled until there is a reference number.
struct TEDekLayoutControls {
    QGroupBox* Layout;
    TEdit *NrRef, *Status, *StatusTx;
    QPushButton *GetStatus, *PrintUPO;
};
TEDekLayoutControls WizardEDekLayout(QWidget* Parent);
// Checks a radio button, or leaves its group with none, without running its change handlers.
void SetRadioQuietly(QRadioButton* Button, bool Value);

} // namespace UOPWZControls
