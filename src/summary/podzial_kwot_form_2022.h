#pragma once
// "Podział kwot odliczeń z PIT-ów od płatnika": one person's totals of the contributions and deductions that
// payer forms report, and their split between the returns. The boxes are bound live (every post
// recalculates the settlement); the dialog keeps the values it opened with only to tell a change and to put
// them back on cancel, through its boxes.

#include "summary/podzial_kwot_form.h"

#include "base/intf_ptr.h"

#include <QString>

#include <array>
#include <functional>

class IDataTransferSet;
class IPodatnik;
class TFlatButton;
class QLabel;
namespace uComponents {
class TLabel;
}
namespace uPodsumowanieBaseFrame_2022 {
class TEdit;
class TCheckBox;
} // namespace uPodsumowanieBaseFrame_2022

class TPodzialKwotForm_2022 : public TPodzialKwotForm {
public:
    // The class name the year's module hands out, with its boxes and the window the main window opens.
    static void RegisterWindow();

    static TPodzialKwotForm_Result ShowForm(TMainFormInternal* MainForm, TKogoDanePIT Kogo,
                                            TOthersErrors FocusField);
    // Per person with a PIT-11, PIT-R, PIT-40A/11A or PIT-8C: the boxes of codes 1-12 (17-28 for the spouse).
    static TPodzialKwotItemArray GetPodzialKwotItems(TMainFormBase* MainForm);
    // The dialog just before it is shown modally (tests drive it from here).
    static std::function<void(TPodzialKwotForm_2022*)>& OnBeforeShow();

    explicit TPodzialKwotForm_2022(TMainFormInternal* MainForm);
    ~TPodzialKwotForm_2022() override;

    // Binds the controls to the person of the set and takes the opening snapshot.
    void Bind(IDataTransferSet* Set, TKogoDanePIT Kogo, TOthersErrors FocusField,
              const QString& NameSuffix = {});
    // Any difference from the opening snapshot.
    bool IsModified() const;
    // Puts the opening values back through the boxes and recalculates.
    void RestoreSnapshot();
    TPodzialKwotForm_Result Result() const { return FPodzialKwotForm_Result; }
    bool Canceled() const { return FCanceled; }
    TKogoDanePIT Kogo() const { return FKogo; }

    // The controls by the names of their boxes; none for another name.
    uPodsumowanieBaseFrame_2022::TEdit* Edit(const QString& Name) const;
    uPodsumowanieBaseFrame_2022::TCheckBox* CheckBox(const QString& Name) const;
    // The control a focus code leads to; none for the codes without a control.
    QWidget* FocusControl(TOthersErrors Code) const;
    TFlatButton* AcceptButton() const { return FAcceptButton; }
    TFlatButton* CancelButton() const { return FCancelButton; }
    QWidget* Content() const { return FContent; }
    // The two person headings and the links.
    QLabel* KogoLabel(int Index) const { return FKogoLabels[size_t(Index)]; }
    uComponents::TLabel* WiecejLink() const { return FWiecejLink; }
    uComponents::TLabel* UwagaLink() const { return FUwagaLink; }

    void AcceptButtonClick();
    void CancelButtonClick();

    static constexpr int cEditCount = 12;
    static constexpr int cCheckBoxCount = 3;

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    void mousePressEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormActivate();
    void FitWorkArea();
    void ShowLinkText(const QString& HTML);

    bool FFirstActive = true;
    TPodzialKwotForm_Result FPodzialKwotForm_Result = fsfrCancel;
    TKogoDanePIT FKogo = kogo_podatnika;
    TOthersErrors FOthersErrors = oeUndef;
    TIntfPtr<IPodatnik> FOsobaFizyczna;
    bool FCanceled = false;
    TIntfPtr<IDataTransferSet> FDataTransferSet;
    // The opening snapshot: the edits' texts and the switches' states, in the controls' order.
    std::array<QString, cEditCount> FEditSnapshot;
    std::array<bool, cCheckBoxCount> FCheckBoxSnapshot{};
    bool FFitting = false;

    std::array<uPodsumowanieBaseFrame_2022::TEdit*, cEditCount> FEdits{};
    std::array<uPodsumowanieBaseFrame_2022::TCheckBox*, cCheckBoxCount> FCheckBoxes{};
    std::array<QLabel*, 2> FKogoLabels{};
    QWidget* FContent = nullptr;
    uComponents::TLabel* FWiecejLink = nullptr;
    uComponents::TLabel* FUwagaLink = nullptr;
    TFlatButton* FAcceptButton = nullptr;
    TFlatButton* FCancelButton = nullptr;
};
