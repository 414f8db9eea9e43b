#pragma once
// "Cel złożenia": one row per form of the settlement that names its first-filing and correction boxes,
// with the form's name and the two check boxes bound to them; the rows flow and wrap to the section's
// width and the section grows to the lowest row.

#include "summary/summary_section_base.h"

#include <functional>
#include <vector>

class TFlowLayout;
class TPITFormul;
class TRozliczenie;
namespace uComponents {
class TLabel;
}

namespace uPodsumowanieBaseFrame_2022 {

class TCheckBox;
class TPodsumowanieCelZlozeniaInternalFrame_2022;

class TPodsumowanieCelZlozeniaFrame_2022 : public TPodsumowanieBaseFrame_2022 {
public:
    TPodsumowanieCelZlozeniaFrame_2022(QWidget* AOwner, TRozliczenie* Rozliczenie);
    ~TPodsumowanieCelZlozeniaFrame_2022() override;

    void SetExpanded(bool Value) override;
    TFlowLayout* FlowLayout1() const { return FFlowLayout1; }
    std::vector<TPodsumowanieCelZlozeniaInternalFrame_2022*>& CelZlozeniaFrameList() {
        return FCelZlozeniaFrameList;
    }
    // The height from the lowest row; nothing while collapsed.
    void UpdateHeightFromRows();
    // A row moved: the last row's move recomputes the height.
    void RowMoved(TPodsumowanieCelZlozeniaInternalFrame_2022* Row);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TFlowLayout* FFlowLayout1 = nullptr;
    TRozliczenie* FRozliczenie = nullptr;
    std::vector<TPodsumowanieCelZlozeniaInternalFrame_2022*> FCelZlozeniaFrameList;
    bool FRowsReady = false;
};

class TPodsumowanieCelZlozeniaInternalFrame_2022 : public TPodsumowanieBaseFrame_2022 {
public:
    // None unless the owner is the section and the form names both purpose boxes.
    static TPodsumowanieCelZlozeniaInternalFrame_2022* CanCreate(QWidget* AOwner, TPITFormul* PITFormul);
    TPodsumowanieCelZlozeniaInternalFrame_2022(TPodsumowanieCelZlozeniaFrame_2022* Section,
                                               TPITFormul* PITFormul);
    ~TPodsumowanieCelZlozeniaInternalFrame_2022() override;

    TCheckBox* Zlozenie() const { return FZlozenie; }
    TCheckBox* Korekta() const { return FKorekta; }
    uComponents::TLabel* Label1() const { return FLabel1; }
    TPITFormul* PITFormul() const { return FPITFormul; }
    // Called with the row whenever its place changes.
    std::function<void(TPodsumowanieCelZlozeniaInternalFrame_2022*)> OnAbsoluteChanged;
    // The row is as wide as its label and boxes and 20 more.
    void Label1Resize();

protected:
    void moveEvent(QMoveEvent* Event) override;

private:
    // A filed form changes its purpose only after the question about the filed forms; true: the click goes
    // on in this settlement.
    bool CanPost(TCheckBox* Box);

    TPodsumowanieCelZlozeniaFrame_2022* FPodsumowanieCelZlozeniaFrame;
    TPITFormul* FPITFormul;
    uComponents::TLabel* FLabel1 = nullptr;
    TCheckBox* FZlozenie = nullptr;
    TCheckBox* FKorekta = nullptr;
};

} // namespace uPodsumowanieBaseFrame_2022
