#pragma once
// The header button of a collapsible panel: caption at the leading edge, an arrow icon, and the
// pressed look kept while its panel is open.

#include "ui/controls/flat_buttons.h"

class TExpanderFlatButton : public TFlatButton {
public:
    explicit TExpanderFlatButton(QWidget* AOwner = nullptr);
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value);

protected:
    void SetNormalStyle() override;

private:
    bool FExpanded = false;
};
