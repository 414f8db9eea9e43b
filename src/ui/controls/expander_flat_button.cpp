/*
 * Shows whether a panel is open: SetExpanded stores the state, swaps the arrow and restyles.
 */
#include "ui/controls/expander_flat_button.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

TExpanderFlatButton::TExpanderFlatButton(QWidget* AOwner) : TFlatButton(AOwner) {
    CreateCaption();
    CreateIcon();
    Caption()->SetTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    SetExpanded(false);
}

void TExpanderFlatButton::SetExpanded(bool Value) {
    FExpanded = Value;
    const TIconsModule& icons = KitIcons();
    if (const QImage* i = Value ? icons.ListUpGreen : icons.ListDownGreen) Icon()->SetBitmap(*i);
    UpdateStyle();
}

// Runs on each return to the normal state, so an open panel's button gets the mouse-over style on
// top.
void TExpanderFlatButton::SetNormalStyle() {
    TFlatButton::SetNormalStyle();
    if (FExpanded) SetMouseOverStyle();
}
