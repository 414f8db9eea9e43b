#pragma once
// The pensioner's PIT-OP statement: the request that the tax office pass 1,5% of the tax to a
// public-benefit organisation. The window keeps the statement as a data text of numbered lines, which the
// main window stores in a settlement file through its save handler; it checks, prints, sends through the
// e-form library, reads the status back and prints the receipt.

#include "platform/eformzublib/eformzublib_intf.h"
#include "wizard-opwz/wizard_form.h"

#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class TCalcModuleNG2022;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
namespace uMainForm {
class TMainForm;
}
namespace UOPWZControls {
class TCheckBox;
class TEdit;
} // namespace UOPWZControls
namespace UOPWZSending {
class TWizardSending;
}

namespace uOP_Form {

// The main window's save handler: FileName may come back changed; IsSave tells whether it was saved.
using TOnSaveEvent = std::function<void(QObject* Sender, QString& FileName, bool& IsSave)>;

class TOP_Form : public UOPWZControls::TWizardForm, public IEFormZubLibOnSaveData {
public:
    // Opens the statement of the main window's settlement modally (none: an empty one) and frees it.
    static void ShowForm(uMainForm::TMainForm* MainForm, TOnSaveEvent OnSave, const QString& FileName);
    // The window shown by ShowForm now; none outside it.
    static TOP_Form* Current();
    // The main window opens a wizard's file through this window, with its PIT-OP save handler.
    static void RegisterWindow();

    explicit TOP_Form(uMainForm::TMainForm* MainForm);
    ~TOP_Form() override;

    QString GetData();
    void SetData(const QString& Value);
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    void SetOnSave(TOnSaveEvent Value) { FOnSave = std::move(Value); }
    QString KodUS() const { return FKodUS; }
    void SetKodUS(const QString& Value) { FKodUS = Value; }
    QString UPO() const { return FUPO; }
    bool IsChanged() { return GetData() != FDataOrg; }

    bool ValidateData(bool showMsg);
    // The commands of the buttons.
    bool Save();
    void Print();
    void Send();
    void GetStatus();
    void PrintUPO();
    void Exit();
    // The lines handed to the print window, and to the e-form library.
    QString PrintText() const;
    QString EFilingText() const;
    // "za <year>" names of the file and of the sending.
    QString StatementName() const;

    // The e-form library's result callback (the window's one reference is never counted).
    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return 1; }
    int _Release() override { return 1; }
    void SaveFormData(const QString& ID, const QString& Unused) override;

    // Controls (tests drive them).
    UOPWZControls::TEdit* eRok() const { return FRok; }
    UOPWZControls::TEdit* eUS() const { return FUS; }
    QPushButton* bUS() const { return FbUS; }
    UOPWZControls::TEdit* eNumerIdent() const { return FNumerIdent; }
    QGroupBox* lNIPPESEL() const { return FNIPPESEL; }
    QRadioButton* r_nip() const { return FRNip; }
    QRadioButton* r_pesel() const { return FRPesel; }
    QLabel* lNipPeselError() const { return FNipPeselError; }
    UOPWZControls::TEdit* eNazwisko() const { return FNazwisko; }
    UOPWZControls::TEdit* eImie() const { return FImie; }
    UOPWZControls::TEdit* eDataUr() const { return FDataUr; }
    UOPWZControls::TEdit* eKRS() const { return FKRS; }
    QLabel* KRSIcon() const { return FKRSIcon; }
    QLabel* lNazwaOPP() const { return FNazwaOPP; }
    QPushButton* bOPP() const { return FbOPP; }
    UOPWZControls::TEdit* eCel() const { return FCel; }
    UOPWZControls::TCheckBox* cZgoda() const { return FZgoda; }
    UOPWZControls::TEdit* eKontakt() const { return FKontakt; }
    QPushButton* bSave() const { return FbSave; }
    QPushButton* bSend() const { return FbSend; }
    QPushButton* bPrint() const { return FbPrint; }
    QPushButton* bExit() const { return FbExit; }
    QWidget* eDekLayout() const { return FEDekLayout; }
    UOPWZControls::TEdit* eNrRef() const { return FNrRef; }
    UOPWZControls::TEdit* eStatus() const { return FStatus; }
    UOPWZControls::TEdit* eStatusTx() const { return FStatusTx; }
    QPushButton* bGetStatus() const { return FbGetStatus; }
    QPushButton* bPrintUPO() const { return FbPrintUPO; }

protected:
    void showEvent(QShowEvent* Event) override;
    bool WizardDataModified() override { return IsChanged(); }
    bool WizardSave() override { return Save(); }

private:
    void BuildControls();
    void FormCreate();
    void ShowDeadlineWarning();
    void CheckNumerIdent();
    void NumerIdentExit();
    void CheckKRS();
    void ShowKRSIcon();
    void ChooseOPP();
    void ChooseUS();
    bool USKeyDown(QKeyEvent* Event);
    bool KRSKeyDown(QKeyEvent* Event);
    void ReadResult(const QString& Text);
    TCalcModuleNG2022* CalcModule() const;

    uMainForm::TMainForm* FMainForm;
    QString FDataOrg;
    QString FUPO;
    TOnSaveEvent FOnSave;
    QString FFileName;
    QString FKodUS;
    std::unique_ptr<UOPWZSending::TWizardSending> FSending;
    bool FCreated = false;

    UOPWZControls::TEdit *FRok, *FUS, *FNumerIdent, *FNazwisko, *FImie, *FDataUr, *FKRS, *FCel, *FKontakt,
        *FNrRef, *FStatus, *FStatusTx;
    QPushButton *FbUS, *FbOPP, *FbSave, *FbSend, *FbPrint, *FbExit, *FbGetStatus, *FbPrintUPO;
    QGroupBox* FNIPPESEL;
    QRadioButton *FRNip, *FRPesel;
    QLabel *FNipPeselError, *FNazwaOPP, *FKRSIcon;
    UOPWZControls::TCheckBox* FZgoda;
    QWidget* FEDekLayout;
};

} // namespace uOP_Form
