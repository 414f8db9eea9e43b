#include "assistant/ui/asystent_form_links.h"

#include "assistant/ui/asystent_controls_buttons.h"

void ApplyDesignedLinkTexts(QWidget* Root) {
    if (!Root) return;
    // The label class has no meta-object of its own: the search goes by the C++ type.
    for (QWidget* w : Root->findChildren<QWidget*>()) {
        auto* l = dynamic_cast<uAsystentControls::TLabel*>(w);
        if (!l) continue;
        const QVariant text = l->property("text");
        if (text.isValid()) l->SetText(text.toString());
        if (l->property("bold").toBool()) l->SetBold(true);
    }
}
