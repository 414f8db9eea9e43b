#pragma once
// The sending road both wizard windows share: one form of a data text through the e-form library of the
// main window's calculation module (its result comes back through the window's callback while the library
// runs), the status query by reference number, and the printing of the receipt kept with the form.

#include <QString>

#include <functional>

class IEFormZubLibMainIntf;
class IEFormZubLibOnSaveData;
class QWidget;
class TCalcModuleNG2022;
namespace uMainForm {
class TMainForm;
}
namespace UOPWZControls {
class TEdit;
}

namespace UOPWZSending {

// The platform's plain message over the window.
void PlainMessage(QWidget* Window, const QString& Text);

// The reference, status and its description of the newest state in a result text of the library.
struct TWizardResult {
    QString NrRef, Status, StatusTx;
};
TWizardResult ReadWizardResult(const QString& Text);

class TWizardSending {
public:
    TWizardSending(QWidget* Window, uMainForm::TMainForm* MainForm, IEFormZubLibOnSaveData* Callback);
    ~TWizardSending();
    TWizardSending(const TWizardSending&) = delete;
    TWizardSending& operator=(const TWizardSending&) = delete;

    TCalcModuleNG2022* CalcModule() const;
    // Registers the form's definition, hands over the text and sends the form Symbol; false when nothing
    // was sent (the libraries or the module missing, or the library's refusal).
    bool Send(const QString& Symbol, const QString& Text);
    // Inside the callback: the library's stored result of the form ID.
    bool FormData(const QString& ID, QString& Result) const;
    // The status query of the received-data fields. The messages name the document in the words of the
    // wizards ("Oświadczenie"). A receipt that came with an accepted status is added to UPO.
    void GetStatus(UOPWZControls::TEdit* NrRef, UOPWZControls::TEdit* Status, UOPWZControls::TEdit* StatusTx,
                   QString& UPO);
    // Prints the newest receipt of a result text; nothing without one.
    void PrintUPO(const QString& UPO);

private:
    QWidget* FWindow;
    uMainForm::TMainForm* FMainForm;
    IEFormZubLibOnSaveData* FCallback;
    IEFormZubLibMainIntf* FSendingIntf = nullptr;
};

} // namespace UOPWZSending
