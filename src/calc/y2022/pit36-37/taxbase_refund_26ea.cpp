/*
 * Compares the art. 26ea refund tick box with the amount on the same person's first PIT/BR and
 * adds a low-weight message when the two disagree. Nothing is changed in either form. The
 * comparison runs only in a pass that checks all errors, and only on a PIT-36 whose GetSTypeFormul
 * is false and which has a RycoBR collection.
 */
#include "calc/y2022/pit36-37/taxbase_refund_26ea.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

using Ex2022::Komunikat;

namespace taxbase_refund_26ea_cpp {

// The annex class lives in a library above the return: its amount box is found by class name.
TPFKwotowe* KwotaArt26ea(TFormNode* pPITBR) {
    // The node test sits in the loop condition, so a null annex falls through to nullptr.
    for (int i = 0; pPITBR && i < pPITBR->ChildCount(); ++i)
        if (pPITBR->GetChilds(i)->ClassName() == QLatin1String("TPITBR_KwArt26eaUst1I2"))
            return dynamic_cast<TPFKwotowe*>(pPITBR->GetChilds(i));
    return nullptr;
}

} // namespace taxbase_refund_26ea_cpp

void TPIT36_InfDodatZwrotNiewykorzystOdliczArt26ea::DoCheckErrors() {
    using namespace taxbase_refund_26ea_cpp;
    TPFLogiczne::DoCheckErrors();
    if (!GetIsCheckAllErrors()) return;
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || !r->PITSkala_CzymJestem->JestemPIT36->GetValue() || r->GetSTypeFormul() || !r->RycoBR) return;
    auto* grupa = GetContextClass<TDodatkoweInformacjePodatnika>();
    if (!grupa) return;
    const QString osoba = grupa->PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    TFormulDataList* l = r->RycoBR->RycoBROsoby(grupa->GetKogoDane());
    // The count is tested before GetItem(0), so a person without an annex leaves this null.
    TFormNode* pierwszy = l && l->GetCountWithoutCalcInvok() > 0 ? l->GetItem(0) : nullptr;
    TPFKwotowe* kwota = KwotaArt26ea(pierwszy);
    // An empty box and an entered 0,00 both count as no amount; 0,01 is enough.
    const bool dodatnia = NiePuste(kwota) && kwota->GetValue() > Currency();
    // Ticked with a positive amount, or unticked without one, stays silent.
    if (GetValue() && !pierwszy)
        AddErr(
            errLow,
            Komunikat(QStringLiteral("Zaznaczono kwadrat w poz. %s, a nie dołączono do zestawu PIT/BR %s.")),
            {SkalaNumerPola(this), osoba});
    else if (GetValue() && pierwszy && !dodatnia)
        AddErr(errLow,
               Komunikat(QStringLiteral(
                   "Zaznaczono kwadrat w poz. %s, a na pierwszym PIT/BR %s nie podano kwoty większej "
                   "od 0,00 w poz. %s.")),
               {SkalaNumerPola(this), osoba, kwota ? SkalaNumerPola(kwota) : QString()});
    else if (!GetValue() && dodatnia)
        AddErr(errLow,
               Komunikat(
                   QStringLiteral("Nie zaznaczono kwadratu w poz. %s, a na pierwszym PIT/BR %s podano kwotę "
                                  "w poz. %s.")),
               {SkalaNumerPola(this), osoba, SkalaNumerPola(kwota)});
}
