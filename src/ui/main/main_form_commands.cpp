// Commands of the main window that belong to none of the file, kind or checking groups.

#include "ui/controls/base_windows.h"
#include "ui/controls/start_layout_buttons.h"
#include "ui/formview/sent_form_guard.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/main_form.h"
#include "ui/main/tworz_korekte_form.h"

#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"

namespace uMainForm {

// Nothing happens while the controller holds a settlement, so an open one is not replaced.
void TMainForm::NowePITOP() {
    // Only from an empty window: a one-taxpayer settlement with one statement, then shown.
    TRozliczenieCore* core = RozliczenieCore();
    if (core->Rozliczenie()) return;
    auto r = std::make_unique<TRozliczenie_2022>(core, rrPodatnika);
    // The form is added while the loading flag is up, and the controller takes the settlement over
    // only after the flag is down again, with its statement already in it.
    r->SetLoadingData(true);
    if (TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PITOP)].Symbol))
        c->AddExternal(kogo_podatnika);
    r->SetLoadingData(false);
    core->SetRozliczenie(std::move(r));
    SetRozliczenieVisible(true);
}

void TMainForm::ShowTworzKorekteFormTimer(TStartLayoutTabButton* LastTabItem) {
    FTworzKorekteTabItem = LastTabItem;
    // A second request before the timer fires uses the same timer and starts it anew; only the
    // remembered tab changes, so the last one counts.
    if (!FShowTworzKorekteFormTimer) {
        FShowTworzKorekteFormTimer = new uTimerInternal::TTimer(this);
        FShowTworzKorekteFormTimer->setInterval(1);
        // One shot after 1 ms: the dialog opens from the event loop, after the caller has
        // returned.
        FShowTworzKorekteFormTimer->setSingleShot(true);
        QObject::connect(FShowTworzKorekteFormTimer, &QTimer::timeout, this, [this] {
            // The timer is inside its own signal here, so it is deleted later. The pointer is
            // cleared before the modal dialog, so a request made meanwhile gets a new timer.
            FShowTworzKorekteFormTimer->deleteLater();
            FShowTworzKorekteFormTimer = nullptr;
            Guarded([this] {
                if (TTworzKorekteForm::ShowFormModal(this, false)) {
                    // Makes the next Zapisz ask for a new name or record.
                    FOverrideSaveAsQuery = true;
                    return;
                }
                SetRozliczenieVisible(false);
                if (auto* tab = dynamic_cast<TStartLayoutTabButton*>(FTworzKorekteTabItem.data()))
                    tab->SetTabItemChecked(true);
            });
        });
    }
    FShowTworzKorekteFormTimer->start();
}

void TMainForm::ShowTworzKorekteForm(bool CheckModified) {
    TTworzKorekteForm::ShowFormModal(this, CheckModified);
}

} // namespace uMainForm

int uMainForm::TMainForm::CanEditSentFormul(const QString& Mode, TPITFormul* Formul,
                                            IFormulControl* FormulControl) {
    // For callers that do not need the new window.
    TMainForm* copy = nullptr;
    return CanEditSentFormul(Mode, Formul, FormulControl, copy);
}

int uMainForm::TMainForm::CanEditSentFormul(const QString& Mode, TPITFormul* Formul,
                                            IFormulControl* FormulControl, TMainForm*& Copy) {
    ::TMainFormBase* newWindow = nullptr;
    const int answer =
        ::CanEditSentFormul(this, Formul, FormulControl, newWindow, Mode, &TDialog0006646::ShowDialog);
    // Copy is set only on answer 0, and stays null if the new window is of another class.
    Copy = answer == 0 ? dynamic_cast<TMainForm*>(newWindow) : nullptr;
    return answer;
}
