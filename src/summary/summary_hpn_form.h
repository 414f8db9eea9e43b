#pragma once
// "Kalkulator HPN": per person the hypothetical tax due and the descriptive result about the refund that the
// scale returns compute once their request box is Tak. The dialog computes nothing itself: it switches the
// request on, lets the settlement calculate, shows the result boxes read-only and puts the request back.

#include "base/intf_ptr.h"
#include "transfer/data_transfer_intf.h"
#include "ui/controls/base_windows.h"

#include <array>

class QLabel;
class TFlatButton;
namespace uComponents {
class TLabel;
}
namespace uMainForm {
class TMainForm;
}
namespace uPodsumowanieBaseFrame_2022 {
class TEdit;
class TMemo;
} // namespace uPodsumowanieBaseFrame_2022

// One person's panel.
struct TKalkulatorRecord {
    TIntfPtr<IDataTransferCurr> Kwota;
    TIntfPtr<IDataTransferString> Opis;
    TIntfPtr<IDataTransferBool> Tak;
    TIntfPtr<IDataTransferBool> Nie;
    uPodsumowanieBaseFrame_2022::TEdit* Edit = nullptr;
    uPodsumowanieBaseFrame_2022::TMemo* Memo = nullptr;
    bool Result = false;
    // Releases the boxes; the controls stay.
    void Clear();
};

class TKalkulatorHPNForm : public TFormInternal {
public:
    // The window the main window and the form view open by class name.
    static void RegisterWindow();
    static void ShowFormModal(QObject* AOwner);

    explicit TKalkulatorHPNForm(QObject* AOwner);
    // Recalculates the settlement with the request boxes put back and refreshes the window.
    ~TKalkulatorHPNForm() override;

    const TKalkulatorRecord& Pola(TKogoDanePIT Kogo) const { return FPola[Kogo == kogo_malzonka ? 1 : 0]; }
    QWidget* Rectangle1() const { return FRectangle1; }
    QWidget* Rectangle2() const { return FRectangle2; }
    QWidget* Footer() const { return FFooter; }
    QLabel* Label1() const { return FLabel1; }
    // Label7 and Label8 (the descriptive result), Label9 and Label10 (the calculator).
    uComponents::TLabel* LinkLabel(int Number) const;
    TFlatButton* CloseButton() const { return FCloseButton; }
    // Why a person's results could not be computed; empty when they were.
    const QString& Error() const { return FError; }

private:
    void FillRecords();

    uMainForm::TMainForm* FMainForm = nullptr;
    std::array<TKalkulatorRecord, 2> FPola;
    bool FSwitched = false;
    QString FError;
    QWidget* FRectangle1 = nullptr;
    QWidget* FRectangle2 = nullptr;
    QWidget* FFooter = nullptr;
    QLabel* FLabel1 = nullptr;
    std::array<uComponents::TLabel*, 4> FLinks{};
    TFlatButton* FCloseButton = nullptr;
};
