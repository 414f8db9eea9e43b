/*
 * Puts the questions asked through TAsystentDialogsImpl on screen as modal boxes over the
 * assistant's main window and turns the answer into a result code. Most of them go through Ask,
 * which returns the caption of the pressed button, so the captions compared must match the
 * captions created letter for letter. Where a cancel result exists, an unrecognised answer maps to
 * it. Several questions also pause the timer that opens the tax-paid-abroad topic, so that it does
 * not fire beneath a box. FAsystent may be null; the boxes then have no owner.
 */
#include "assistant/ui/asystent_dialogs_impl.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <QScopeGuard>

namespace asystent_dialogs_impl_cpp {

// Gives an empty title, not a default name, while the core or the settings module is absent.
QString Title() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : QString();
}

TMessageBoxButton Button(const QString& Text, bool Focused = false, bool Enabled = true) {
    return TMessageBoxButton::Create(Text, false, Focused, Enabled);
}

// The pending opening of the tax-paid-abroad topic waits while a question is up, and goes on after it.
class THoldOpener {
public:
    // Remembers whether the timer was running before stopping it; the other order would always
    // record an idle timer. A null assistant makes the whole object a no-op.
    explicit THoldOpener(uAsystent::TAsystent* A)
        : FTimer(A ? A->FOpenPodatekZaplaconyZaGranicaTimer : nullptr) {
        FWasActive = FTimer && FTimer->isActive();
        if (FTimer) FTimer->stop();
    }
    ~THoldOpener() {
        // Only a timer that was pending is started again, and it then counts its full interval
        // from the moment the question closed, not the remainder.
        if (FTimer && FWasActive) FTimer->start();
    }
    THoldOpener(const THoldOpener&) = delete;
    THoldOpener& operator=(const THoldOpener&) = delete;

private:
    QTimer* FTimer;
    bool FWasActive = false;
};

} // namespace asystent_dialogs_impl_cpp

// Offers no other interface: whatever id is asked for, the out pointer is cleared and the
// no-interface code returned.
int TAsystentDialogsImpl::QueryInterface(const QUuid&, void** Obj) {
    if (Obj) *Obj = nullptr;
    return E_NOINTERFACE_INTF;
}

int TAsystentDialogsImpl::_Release() {
    // fetch_sub gives the count before the subtraction, hence the extra - 1. The result is kept in
    // a local because the object may be gone by the time it is returned.
    const int n = FRefCount.fetch_sub(1) - 1;
    if (n == 0) delete this;
    return n;
}

namespace asystent_dialogs_impl_cpp {
QWidget* Owner(uAsystent::TAsystent* A) {
    return A ? static_cast<QWidget*>(A->MainForm()) : nullptr;
}
QString Ask(uAsystent::TAsystent* A, const QString& Title, const QString& Text,
            const TMessageBoxButtonArray& Buttons, bool EscEnabled = true) {
    return TMessageBoxForm::Show(Owner(A), Title, Text, KitIcons().Question, Buttons, -1, -1, EscEnabled);
}
} // namespace asystent_dialogs_impl_cpp

// The window and the interface each have their own enum with the same value names. Translating by
// name keeps the two independent of each other's numeric order.
uAsystentDialogsIntf::TCreateSkalaRyczaltDialogResult TAsystentDialogsImpl::CreateSkalaRyczaltDialogResult() {
    using namespace asystent_dialogs_impl_cpp;
    switch (ShowSkalaRyczaltCreateDialog(Owner(FAsystent))) {
    case ::csrdrSkala:
        return uAsystentDialogsIntf::csrdrSkala;
    case ::csrdrRyczalt:
        return uAsystentDialogsIntf::csrdrRyczalt;
    default:
        return uAsystentDialogsIntf::csrdrCancel;
    }
}

// Opens the window itself and reports only whether a form was chosen. Calling it together with
// CreateSkalaRyczaltDialogResult would ask the user twice.
bool TAsystentDialogsImpl::ShowCreateSkalaRyczaltDialogResult() {
    return CreateSkalaRyczaltDialogResult() != uAsystentDialogsIntf::csrdrCancel;
}

// Shows one of two boxes. If at least one conversion is possible, both are listed with the
// impossible one disabled; if neither is, the box is a plain confirmation and can yield crdOk or
// crdAnuluj only.
uint8_t TAsystentDialogsImpl::ShowConvertRozliczenieDialog(const QString& Text, bool OsobneEnabled,
                                                           bool WspolneEnabled) {
    using namespace asystent_dialogs_impl_cpp;
    using namespace uAsystentDialogsIntf;
    THoldOpener hold(FAsystent);
    TMessageBoxButtonArray buttons;
    if (OsobneEnabled || WspolneEnabled)
        buttons = {Button(QStringLiteral("Wspólne"), false, WspolneEnabled),
                   Button(QStringLiteral("Osobne"), false, OsobneEnabled),
                   Button(QStringLiteral("Anuluj"), true)};
    else
        buttons = {Button(QStringLiteral("Ok")), Button(QStringLiteral("Anuluj"), true)};
    const QString r = Ask(FAsystent, QStringLiteral("Rodzaj rozliczenia"), Text, buttons);
    TConvertRozliczenieDialog result = crdAnuluj;
    // The flags are tested again with the caption, so a choice that was offered as disabled cannot
    // become the result.
    if (r == u"Wspólne" && WspolneEnabled)
        result = crdWspolne;
    else if (r == u"Osobne" && OsobneEnabled)
        result = crdOsobne;
    else if (r == u"Ok" && !OsobneEnabled && !WspolneEnabled)
        result = crdOk;
    if (result != crdAnuluj && FAsystent) {
        // A cancel of the open topic goes back to the state before the conversion.
        FAsystent->RodzajRozliczeniaChanged = true;
        FAsystent->SaveUndoRedo();
    }
    return uint8_t(result);
}

// True only for an explicit yes; closing the box counts as a refusal.
bool TAsystentDialogsImpl::ShowAcceptKraj(const QString& Text) {
    using namespace asystent_dialogs_impl_cpp;
    THoldOpener hold(FAsystent);
    return Ask(FAsystent, Title(), Text, {Button(QStringLiteral("Tak")), Button(QStringLiteral("Nie"))}) ==
           u"Tak";
}

uint8_t TAsystentDialogsImpl::ShowDialogMantis0005234(const QString& Text) {
    using namespace asystent_dialogs_impl_cpp;
    using namespace uAsystentDialogsIntf;
    THoldOpener hold(FAsystent);
    const QString r = Ask(FAsystent, Title(), Text,
                          {Button(QStringLiteral("Usunąć")), Button(QStringLiteral("Przenieść")),
                           Button(QStringLiteral("Anuluj"), true)});
    if (r == u"Usunąć") return wdrUsunac;
    if (r == u"Przenieść") return wdrPrzeniesc;
    return wdrAnuluj;
}

void TAsystentDialogsImpl::ShowOKDialog(const QString& Text) {
    using namespace asystent_dialogs_impl_cpp;
    // The returned caption is dropped, as there is nothing to choose.
    Ask(FAsystent, Title(), Text, {Button(QStringLiteral("Ok"))});
}

bool TAsystentDialogsImpl::ShowDialogMantis0005063(const QString& Text, TKogoDane Kogo) {
    using namespace asystent_dialogs_impl_cpp;
    // While locked, the question is not shown and the answer is a refusal; the timer is left as it
    // was.
    if (FLocked) return false;
    // THoldOpener does not fit here because it would restart an earlier pending opening after a
    // refusal. Stopping the timer outright means a refusal cancels that opening, while Ok
    // schedules a new one for Kogo.
    if (FAsystent) FAsystent->FOpenPodatekZaplaconyZaGranicaTimer->stop();
    if (Ask(FAsystent, Title(), Text, {Button(QStringLiteral("Ok")), Button(QStringLiteral("Anuluj"))}) !=
        u"Ok")
        return false;
    if (FAsystent) {
        // The person is stored before the timer starts, so the opening it triggers finds the right
        // one.
        FAsystent->FOpenPodatekZaplaconyZaGranicaTimerKogo = Kogo;
        FAsystent->FOpenPodatekZaplaconyZaGranicaTimer->start();
    }
    return true;
}

uint8_t TAsystentDialogsImpl::ShowDialogMantis0005928(bool OsobnoEnabled) {
    using namespace asystent_dialogs_impl_cpp;
    using namespace uAsystentDialogsIntf;
    THoldOpener hold(FAsystent);
    TMainFormBase* m = FAsystent ? FAsystent->MainForm() : nullptr;
    auto* core = m ? m->RozliczenieCore() : nullptr;
    // The year comes from the active calculation module; if a link in the chain from the assistant
    // to that module is null, 2022 is used.
    const int rok = core && core->ActiveCalcModuleNG() ? core->ActiveCalcModuleNG()->GetRokPodatkowy() : 2022;
    QString text = QStringLiteral(
        "Zaznaczono \"Między małżonkami NIE było wspólności majątkowej przez cały "
        "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r.\" - w takim przypadku nie jest możliwe "
        "wspólne "
        "rozliczenie małżonków.\r\nWymagana jest konwersja na rozliczenie MAŁŻONKÓW OSOBNO lub PODATNIKA.");
    // The tag stands in the text as a placeholder and is replaced whole, so for 2022 the sentence
    // reads "przez cały 2022 r.".
    text.replace(QStringLiteral("<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>"),
                 QString::number(rok), Qt::CaseInsensitive);
    const QString r = Ask(FAsystent, Title(), text,
                          {Button(QStringLiteral("Osobno"), false, OsobnoEnabled),
                           Button(QStringLiteral("Podatnika")), Button(QStringLiteral("Anuluj"))});
    // The separate settlement counts only if its button was enabled; closing the box gives
    // Cancel5928.
    if (r == u"Osobno" && OsobnoEnabled) return MalzonkowOsobno5928;
    if (r == u"Podatnika") return Podatnika5928;
    return Cancel5928;
}

uint8_t TAsystentDialogsImpl::ShowDialogMantis0006357(const QString& Text) {
    using namespace asystent_dialogs_impl_cpp;
    using namespace uAsystentDialogsIntf;
    // The box cannot be closed without a choice: the title bar's close is ignored too.
    for (;;) {
        // The last argument turns Escape off. An answer that matches neither caption simply brings
        // the box up again, so the caller does not need to handle a cancel.
        const QString r = Ask(FAsystent, Title(), Text,
                              {Button(QStringLiteral("PIT-37")), Button(QStringLiteral("PIT-OP"))}, false);
        if (r == u"PIT-37") return PIT37_6357;
        if (r == u"PIT-OP") return PITOP_6357;
    }
}
