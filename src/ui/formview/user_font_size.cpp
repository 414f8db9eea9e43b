/*
 * Walks a widget tree and divides the fonts of chosen controls by the user's font factor, so that
 * the factor's effect cancels out. The two entry points differ only in the control types they
 * pick.
 */
#include "ui/formview/user_font_size.h"

#include "ui/controls/ucomponents.h"

namespace user_font_size {

// The size leaves the style (the control keeps its own from now on) and is divided by the factor.
void Compensate(QWidget* Control) {
    if (auto* l = dynamic_cast<uComponents::TLabel*>(Control)) l->SetStyledFontSize(false);
    QFont f = Control->font();
    // A Qt font has either a point or a pixel size, and the other reads -1. With a factor of 1.5,
    // 12 points become 8, and 13 pixels become 8.67, rounded to 9.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() / UserFontSize());
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(f.pixelSize() / UserFontSize() + 0.5)));
    Control->setFont(f);
    if (auto* l = dynamic_cast<uComponents::TLabel*>(Control)) l->UpdateAutoSize();
}

// Controls that are not taken are still searched for children; a child that is a window of its own
// is left out with all it holds.
template <class TPredicate> void Walk(QWidget* Control, const TPredicate& Take) {
    if (!Control) return;
    if (Take(Control)) Compensate(Control);
    for (QObject* o : Control->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) Walk(w, Take);
}

} // namespace user_font_size

void ApplyUserFontSize(QWidget* Control) {
    user_font_size::Walk(Control, [](QWidget* w) {
        return dynamic_cast<uComponents::TLabel*>(w) || dynamic_cast<uComponents::TCheckBox*>(w) ||
               dynamic_cast<uComponents::TSpeedButton*>(w);
    });
}

void ApplyUserFontSizeEx(QWidget* Control, bool WithCheckBoxes) {
    user_font_size::Walk(Control, [WithCheckBoxes](QWidget* w) {
        return dynamic_cast<uComponents::TLabel*>(w) ||
               (WithCheckBoxes && dynamic_cast<uComponents::TCheckBox*>(w));
    });
}
