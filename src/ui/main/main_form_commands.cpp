// Commands of the main window that belong to none of the file, kind or checking groups.

#include "ui/main/main_form.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/main/dialog_0006646.h"

#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"

namespace uMainForm {

void TMainForm::NowePITOP() {
    // Only from an empty window: a one-taxpayer settlement with one statement, then shown.
    TRozliczenieCore* core = RozliczenieCore();
    if (core->Rozliczenie()) return;
    auto r = std::make_unique<TRozliczenie_2022>(core, rrPodatnika);
    r->SetLoadingData(true);
    if (TFormulCollection* c = r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PITOP)].Symbol))
        c->AddExternal(kogo_podatnika);
    r->SetLoadingData(false);
    core->SetRozliczenie(std::move(r));
    SetRozliczenieVisible(true);
}

} // namespace uMainForm

int uMainForm::TMainForm::CanEditSentFormul(const QString& Mode, TPITFormul* Formul, IFormulControl* FormulControl) {
    ::TMainFormBase* newWindow = nullptr;
    return ::CanEditSentFormul(this, Formul, FormulControl, newWindow, Mode, &TDialog0006646::ShowDialog);
}
