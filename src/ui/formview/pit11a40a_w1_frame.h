#pragma once
// The choice laid over the first page of a PIT-40A/11A: which of the two kinds the form is. It shows until
// one of the form's two strike-out boxes is set, and ticking one of its boxes sets the matching one.

#include "ui/controls/base_windows.h"

#include <vector>

class QCheckBox;
class TFormulControl;

class TPIT11A40A_W1Frame : public uFrameInternal::TFrame {
public:
    TPIT11A40A_W1Frame(QWidget* AOwner, const std::vector<TFormulControl*>& ControlList);
    ~TPIT11A40A_W1Frame() override;

    void Refresh();
    // The frame's visibility is its own: it follows the strike-out boxes, whatever is asked.
    void setVisible(bool Visible) override;
    QCheckBox* PIT40A() const { return FPIT40A; }
    QCheckBox* PIT11A() const { return FPIT11A; }
    bool Assigned() const { return FAssigned; }
    bool FrameVisible() const { return FVisible; }

private:
    void Changed(bool PIT40AStruckOut);

    QCheckBox* FPIT40A;
    QCheckBox* FPIT11A;
    bool FAssigned = false;
    bool FLockCheckBox = false;
    bool FLockSetVisible = false;
    bool FVisible = true;
    TFormulControl* FSkresleniePIT40A = nullptr;
    TFormulControl* FSkresleniePIT11A = nullptr;
};
