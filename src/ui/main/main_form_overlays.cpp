// The main window's overlays: the did-you-know pictures and the preview of a form.
#include "ui/main/main_form.h"

#include "ui/formview/czy_wiesz_ze_images.h"
#include "ui/formview/formul_preview.h"

#include <QGraphicsBlurEffect>

namespace uMainForm {

void TMainForm::AttachOverlay(TGrowingOverlay* Overlay) {
    // An overlay still alive is destroyed before the new one is stored, so one at most is
    // attached.
    if (FOverlay) delete FOverlay.data();
    FOverlay = Overlay;
    // Both handlers capture a guarded pointer, which turns null once the layout widget is
    // destroyed, so a late close does nothing.
    QPointer<QWidget> content = FMainLayout;
    Overlay->OnShow = [content](QObject*) {
        // The widget takes ownership of the effect.
        if (content) content->setGraphicsEffect(new QGraphicsBlurEffect);
    };
    Overlay->OnClose = [content](QObject*) {
        // Setting null removes the blur and deletes it.
        if (content) content->setGraphicsEffect(nullptr);
    };
}

TGrowingOverlay* TMainForm::Overlay() const {
    return FOverlay;
}

QGraphicsEffect* TMainForm::BlurEffect() const {
    return FMainLayout ? FMainLayout->graphicsEffect() : nullptr;
}

void TMainForm::ShowCzyWieszZe() {
    auto* overlay = new TCzyWieszZeImages(this);
    AttachOverlay(overlay);
    // With three labels or fewer the overlay is given a null control.
    overlay->Show(FLinkLabels.size() > 3 ? FLinkLabels[3] : nullptr);
}

void TMainForm::ShowFormulPreview(QWidget* Control, TXMLFormul* XMLFormul) {
    auto* preview = new TFormulPreview2(this, RozliczenieCore());
    AttachOverlay(preview);
    preview->Show(Control, XMLFormul);
}

} // namespace uMainForm
