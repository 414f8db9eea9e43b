#pragma once
// The summary page of a main window for the tax year: the comparison of settlement kinds at the top,
// under it a scroll box with the "Kalkulator HPN" button (a settlement with a scale return) and the
// grid of sections (purpose of filing, identification data); a settlement without forms shows a grey
// notice instead. Also the registration of the summary's classes.

#include "ui/controls/base_windows.h"

class QVBoxLayout;
class TFlatButton;
class TPodsumowanieRowContainer;
class TRozliczenie;
namespace uComponents {
class TLabel;
}
namespace uMainForm {
class TMainForm;
}
namespace uPodsumowanieBaseFrame_2022 {
class TGridPanelLayoutInternal;
class TPodsumowanieScrollBox;
} // namespace uPodsumowanieBaseFrame_2022

class TPodsumowanieFrame_2022 : public TPodsumowanieFrame {
public:
    explicit TPodsumowanieFrame_2022(QWidget* AOwner);
    ~TPodsumowanieFrame_2022() override;

    void UpdateHeight() override;
    void CreateFrames() override;
    void CreateThread() override;
    void UpdateThreadDilay() override;
    void UpdateCheckboxes() override;
    void FreeFrames() override;
    void UpdateControls() override;
    void LockControls() override;
    void UnlockControls() override;
    bool SetFocusControlByInterface(IDataTransferItem* Item) override;
    // The comparison's rows take their messages again.
    void UpdateRowsMessages();

    uPodsumowanieBaseFrame_2022::TPodsumowanieScrollBox* ScrollBoxPodzialKwot() const {
        return FScrollBoxPodzialKwot;
    }
    uPodsumowanieBaseFrame_2022::TGridPanelLayoutInternal* PodzialKwotGrid() const {
        return FPodzialKwotGrid;
    }
    // "Kalkulator HPN"; none without a scale return.
    TFlatButton* KalkulatorHPNButton() const { return FKalkulatorHPNButton; }
    // "Brak wybranych formularzy"; none for a settlement with forms.
    uComponents::TLabel* LabelNoFomulExists() const { return FLabelNoFomulExists; }
    // The comparison of settlement kinds; none until the first CreateThread.
    TPodsumowanieRowContainer* PodsumowanieRowContainer() const { return FPodsumowanieRowContainer; }
    uMainForm::TMainForm* MainForm() const;
    TRozliczenie* Rozliczenie() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The grid's rows and columns go; one column of the full width is left.
    void ResetGrid();
    bool HasFormuls() const;

    QVBoxLayout* FLayout = nullptr;
    uPodsumowanieBaseFrame_2022::TPodsumowanieScrollBox* FScrollBoxPodzialKwot = nullptr;
    QWidget* FScrollContent = nullptr;
    QWidget* FKalkulatorHPNLayout = nullptr;
    TFlatButton* FKalkulatorHPNButton = nullptr;
    uPodsumowanieBaseFrame_2022::TGridPanelLayoutInternal* FPodzialKwotGrid = nullptr;
    TPodsumowanieRowContainer* FPodsumowanieRowContainer = nullptr;
    uComponents::TLabel* FLabelNoFomulExists = nullptr;
};

// The summary's window classes made known to the main windows and the year (run at set-up, before a
// calculation module reads them; a second call changes nothing).
void RegisterPodsumowanieClasses();
