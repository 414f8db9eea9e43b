// The full check of a settlement, "Sprawdź błędy", and the entries into printing and e-filing.

#include "ui/main/main_form.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "ui/controls/icons_module.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/main/edeklaracje_wizard_form.h"
#include "ui/main/formul_to_print_form.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/zakonczenie_table.h"

#include <QScopedValueRollback>

namespace main_form_check_commands_cpp {

// The weights that send the user back before printing and e-filing. The high ones (a calculated box typed
// over, differing from its calculation) are the user's deliberate choice and do not stop the commands; an
// information is no error (the panel counts it apart), so the question that errors occurred is not asked for
// it.
const QList<TDataTransferErrorWeight>& CheckWeights() {
    static const QList<TDataTransferErrorWeight> w{err_Low, err_Mid};
    return w;
}

void Tell(uMainForm::TMainForm* Owner, const QString& Text, const QString& Button = QStringLiteral("Zamknij"),
          int Icon = MB_ICONINFORMATION) {
    Owner->MessageBox(Text, QString(), Icon, {Button});
}

std::vector<TPITFormul*> TopLevelForms(TRozliczenie* R) {
    std::vector<TPITFormul*> out;
    for (TPITFormul* f : R->AllPITFormulList())
        if (f && !f->OwnerFormul()) out.push_back(f);
    return out;
}

TPITFormul* FirstFormWithError(TRozliczenie* R, TKogoDanePIT Kogo) {
    for (TPITFormul* f : TopLevelForms(R))
        if (f->Kogo() == Kogo)
            if (TPITFormul* e = f->IsErrorMessageFormul(CheckWeights(), true)) return e;
    return nullptr;
}

} // namespace main_form_check_commands_cpp

namespace uMainForm {

using namespace main_form_check_commands_cpp;

TZakonczenieTable* TMainForm::ZakonczenieTable() const {
    return static_cast<TZakonczenieTable*>(FZakonczenieTable);
}

void TMainForm::SetAllErrorsFlag(bool Value) {
    TRozliczenieCore* core = RozliczenieCore();
    core->SetCheckAllErrors(Value);
    if (TRozliczenie* r = core->Rozliczenie())
        if (IDataTransferSet* set = r->CustomDataTransferSet()) set->SetCheckAllErrors(Value);
}

bool TMainForm::CheckRozliczenieErrors(bool AskUser, TPITFormul* Formul) {
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    if (!r) return false;
    TBusyCursorScope busy;
    bool allWas = core->CheckAllErrors();
    const bool summaryWas = core->KomunikatyPodsumowanie();
    // The switches are the settlement's again afterwards, whatever happens in between.
    struct TRestore {
        TMainForm* W;
        const bool& AllWas;
        bool SummaryWas;
        ~TRestore() {
            TRozliczenieCore* c = W->RozliczenieCore();
            TRozliczenie* r = c->Rozliczenie();
            c->SetKomunikatyPodsumowanie(SummaryWas);
            if (c->CheckAllErrors() != AllWas) W->SetAllErrorsFlag(AllWas);
            if (!r) return;
            try {
                r->Calculate();
                c->UpdateControls();
            } catch (...) {
                // The check never raises; the next edit recalculates.
            }
        }
    } restore{this, allWas, summaryWas};
    try {
        core->SetKomunikatyPodsumowanie(true);
        if (!allWas) SetAllErrorsFlag(true);
        r->Calculate();
        core->UpdateControls();
        TPITFormul* found = nullptr;
        bool error = false;
        if (Formul) {
            found = Formul->IsErrorMessageFormul(CheckWeights(), true);
            error = found != nullptr;
        } else {
            found = FirstFormWithError(r, kogo_podatnika);
            IDataTransferSet* set = r->CustomDataTransferSet();
            error = found || (set && set->ErrorCount() > 0);
            if (!error) {
                found = FirstFormWithError(r, kogo_malzonka);
                error = found != nullptr;
            }
        }
        if (!error) return true;
        if (AskUser) {
            // Only "Tak" leads back to the errors; "Nie" or a box closed without a button goes on.
            const int a =
                MessageBox(QStringLiteral("Uwaga: na rozliczeniu wystąpiły błędy.\r\n\r\nAby powrócić i "
                                          "poprawić błędy, naciśnij \"Tak\"."),
                           QString(), MB_ICONWARNING, {QStringLiteral("Tak"), QStringLiteral("Nie")});
            if (a != 0) return true;
        }
        ShowCheckErrors(Formul, found, allWas);
        return false;
    } catch (...) {
        return false;
    }
}

void TMainForm::ShowCheckErrors(TPITFormul* Formul, TPITFormul* Found, bool& AllErrorsWas) {
    if (Formul || !FAllErrors->isChecked()) {
        FAllErrors->setChecked(true);
        // The box now asks for all errors: the end of the check keeps them.
        AllErrorsWas = true;
    }
    if (!FMessagessVisibleByUser) {
        FMessagessVisibleByUser = true;
        FMessagesPanelButton->AssignBitmap(KitIcons().ListUp);
        SetMessagesVisible(true);
    }
    if (Formul) {
        ShowFormsPage();
        RozliczenieCore()->WidokStronFormularzyActiveByFormul(Found ? Found : Formul);
    } else if (!FPodsumowanieVisible && FMessagesPanel && FMessagesPanel->GetCount(mv_NotHidden) == 0) {
        FTabItems[2]->SetTabItemChecked(true);
    }
}

void TMainForm::SprawdzBledy() {
    if (!LeaveAsystentPage()) return;
    if (!FAllErrors->isChecked()) FAllErrors->setChecked(true);
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r || r->AllPITFormulList().empty()) {
        Tell(this, QStringLiteral("Brak formularzy."), QStringLiteral("Ok"));
        return;
    }
    if (CheckRozliczenieErrors(false, nullptr))
        Tell(this, QStringLiteral("Brak błędów."), QStringLiteral("Ok"));
}

bool TMainForm::PayerFormsRule(bool Print) {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    bool payer = false, other = false;
    for (TPITFormul* f : TopLevelForms(r))
        (f->IsFormularzWejsciowy() ? payer : other) = true;
    if (!payer) return true;
    Tell(this,
         Print ? QStringLiteral(
                     "Uwaga: program nie umożliwia wydruku formularzy od płatnika (tj. PIT-11, PIT-R, "
                     "PIT-8C, PIT-40A/11A).")
               : QStringLiteral(
                     "Uwaga: program nie umożliwia e-wysyłki formularzy od płatnika (tj. PIT-11, PIT-R, "
                     "PIT-8C, PIT-40A/11A)."),
         QStringLiteral("Zamknij"), MB_ICONWARNING);
    return other;
}

void TMainForm::Drukuj() {
    if (!LeaveAsystentPage()) return;
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    if (r->AllPITFormulList().empty()) {
        Tell(this, QStringLiteral("Brak formularzy do wydruku."));
        return;
    }
    r->SetAllFormulToPrint();
    if (!PayerFormsRule(true) || !CheckRozliczenieErrors(true, nullptr)) return;
    TFormulToPrintForm::ShowFormModal(this);
}

bool TMainForm::CanSendToEdek() {
    // The e-filing window answers 1 when a sending can start (one at a time).
    const int ready = ShowMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, this);
    if (ready == 1) return true;
    Tell(this, ready < 0 ? QStringLiteral("Wysyłka do e-Deklaracji jest niedostępna: brak okna wysyłki.")
                         : QStringLiteral("Trwa wysyłka do e-Deklaracji. Poczekaj na jej zakończenie."));
    return false;
}

bool TMainForm::SendRozliczenieToEdek() {
    auto* r = dynamic_cast<TRozliczenie_2022*>(RozliczenieCore()->Rozliczenie());
    if (!r) return false;
    // Whatever the sending ended with, and after each answer kept on the way (the receipt may be long in
    // coming), the closing page shows what the file now holds.
    const auto refreshClosingPage = [this] {
        if (TZakonczenieTable* t = ZakonczenieTable(); t && CoDalejVisible()) t->RefreshEdekStates();
    };
    struct TRefreshClosingPage {
        std::function<void()> Refresh;
        ~TRefreshClosingPage() {
            TEDeklaracjeWizardForm::SetOnSendingStage({});
            Refresh();
        }
    } refresh{refreshClosingPage};
    // The rows of the forms this run sends say so while their documents go, not while the plan is asked.
    TEDeklaracjeWizardForm::SetOnSendingStage(refreshClosingPage);
    return r->SendToEdek(
        intptr_t(winId()),
        [this, refreshClosingPage](TRozliczenie*) {
            SendSave();
            refreshClosingPage();
        },
        [this](TRozliczenie*, int, const QString& Text) { return SendErrorQuestion(Text); },
        [this](IRozliczenieCore*, const QString&, const QString&, const QString&) {
            SendUPOPrint();
            // The receipt attached as a form is kept in the file with the answer that brought it.
            SendSave();
            return true;
        });
}

void TMainForm::Wyslij() {
    if (!LeaveAsystentPage()) return;
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    if (!r || r->SendingToEdek() || !PayerFormsRule(false)) return;
    if (r->AllPITFormulList().empty()) {
        Tell(this, QStringLiteral("Brak zeznań do wysłania."));
        return;
    }
    bool alias = false;
    for (TPITFormul* f : r->AllPITFormulList())
        alias = alias || !f->GetFormulSendNameRecord().Alias.isEmpty();
    if (alias && CheckRozliczenieErrors(true, nullptr) && IsSaved(this) && CanSendToEdek())
        SendRozliczenieToEdek();
    core->UpdateControls();
}

bool TMainForm::SendErrorQuestion(const QString& Text) {
    return MessageBox(Text + QStringLiteral("\r\nCzy przerwać?"), QString(), MB_ICONQUESTION,
                      {QStringLiteral("Tak"), QStringLiteral("Nie")}) == 1;
}

void TMainForm::SendSave() {
    // E-filing saves at each answer of the gateway: a record is saved without a word each time.
    const QScopedValueRollback quiet(FQuietSave, true);
    Zapisz();
}

void TMainForm::SendUPOPrint() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    ClearFormulTab();
    FormulTreeClear();
    const std::vector<TPITFormul*> forms = r->AllPITFormulList();
    // Each filing's receipt once; a return not filed has none.
    for (TPITFormul* f : forms)
        f->AttachReceipt();
    FormulTreeUpdate();
    if (TZakonczenieTable* t = ZakonczenieTable()) t->UpdateUPOs();
    ShowAppMessageBox(
        QStringLiteral("Dołączono UPO jako załącznik(i) do zestawu formularzy. Wróć do formularzy aby "
                       "wydrukować."),
        QStringLiteral("Wydruk UPO"), MB_ICONINFORMATION);
}

} // namespace uMainForm
