#pragma once
// The colour state of one box: background, border and underline of its editor from the pointer and
// focus state, the highest finding shown for it and the kind of box.

#include "app/main_form_base.h"
#include "ui/controls/uiplatform.h"

class TFormulControl;

enum TControlState { csDefault, csMouseOver, csFocused };

class TControlColor {
public:
    explicit TControlColor(TFormulControl* FormulControl);

    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value);
    TMessageTypeEnum Error() const { return FErrorEnabled ? FError : mteNull; }
    void SetError(TMessageTypeEnum Value);
    void ClearError();
    void BeginUpdate();
    void EndUpdate();
    void Repaint();
    // The colour chosen by the last repaint.
    uiplatform::TAlphaColor ActiveColor() const { return FActiveColor; }
    bool SetDefaultColorBorder() const { return FSetDefaultColorBorder; }

    static constexpr uiplatform::TAlphaColor BorderColor = 0xFFA9A9A9;

private:
    bool HasFinding() const { return FErrorEnabled && FError != mteNull; }
    // Boxes of an inactive page view keep their colours while only the active form is coloured.
    bool KeepsInactiveColors() const;
    void ChooseColor();
    void PaintEdit();
    void PaintCheckBox();

    TFormulControl* FFormulControl;
    TControlState FControlState = csDefault;
    uiplatform::TAlphaColor FActiveColor = 0xFFFFFFFF;
    TMessageTypeEnum FError = mteNull;
    bool FErrorEnabled = false;
    bool FSetDefaultColorBorder = false;
    bool FLockUpdate = false;
    bool FEndUpdateRepaint = false;
};
