/*
 * Compares the total of the monthly advances due with the advances shown in the person's income
 * sections, and reports advances that are missing on either side. The total box and the January
 * box both run the same routine from their own checks, passing themselves as the target. The
 * routine works out every case each time, but a finding is attached only when it belongs to that
 * target, so neither box writes errors on the other.
 */
#include "calc/y2022/pit36-37/road_tax_advance_check.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/road_tax_months.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <cmath>

using Ex2022::Komunikat;

namespace road_tax_advance_check_cpp {

// Whole złoty with halves to the even number (the default rounding mode).
Currency ZlParzyste(Currency v) {
    // For example 100.50 gives 100, 101.50 gives 102 and 100.51 gives 101.
    return Currency::FromDouble(std::nearbyint(v.ToDouble()));
}

// The months stop: the latest month filled with 0, some month up to it above 0 and none from it on.
bool StopMiesiecy(TRtMiesiace* t) {
    // Example: January to March 100, April 0, the rest blank gives zero = 4 and true. With 50 in
    // June the answer is false, and with a lone 0 in January it is false too, as nothing came
    // before.
    int zero = 0;
    for (int m = 12; m >= 1 && !zero; --m)
        if (WlaczoneNiePuste(t->GetKwotyWMiesiacach(m)) &&
            t->GetKwotyWMiesiacach(m)->GetValue() == Currency())
            zero = m;
    // Blank months alone are not a stop; a 0 must have been entered.
    if (!zero) return false;
    bool wczesniej = false;
    for (int m = 1; m <= zero; ++m)
        wczesniej = wczesniej || WartoscWlaczonegoNiePustego(t->GetKwotyWMiesiacach(m)) > Currency();
    for (int m = zero; m <= 12; ++m)
        if (WartoscWlaczonegoNiePustego(t->GetKwotyWMiesiacach(m)) > Currency()) return false;
    return wczesniej;
}

// A finding is attached only by the box it belongs to, in that box's own check.
void Dodaj(TFormNode* pCel, TFormNode* pPole, TErrorWeight pWaga, const TUserMsg& pKomunikat,
           const QVariantList& pArgs = {}) {
    // The address comparison is what keeps the two callers apart; a null box is ignored.
    if (pPole && pPole == pCel) pPole->AddErr(pWaga, pKomunikat, pArgs);
}

} // namespace road_tax_advance_check_cpp

using namespace road_tax_advance_check_cpp;

// pCel is the box whose check is running. A finding placed on a box other than the total or
// January would never appear, because only those two call this routine.
void RtSprawdzNalezneZaliczkiArt44(TPIT36_NaleznZalArt44Ust1M* t, TFormNode* pCel) {
    TPITSkala* r = KontekstowyFormularzWezla(t);
    if (!r || !t->GetIsCheckAllErrors()) return;
    const TKogoDane k = t->GetKogoDane();
    const bool wlasna = RtOsobaWlasna(t);
    auto* dg = r->DochodyDG->DochodyOsoby(k);
    auto* dspr = r->DochodyDSPR->DochodyOsoby(k);
    TPFKwotowe* zalDG = dg->PIT36_ZalDG;
    TPFKwotowe* strataDG = dg->PIT36_StrataDG;
    TPFKwotowe* zalDSPR = dspr->PIT36_ZalDSPR;
    TPFKwotowe* strataDSPR = dspr->PIT36_StrataDSPR;
    TPFKwotowe* pp1 = dspr->PIT36_PrzychDSPR->PIT36_pp1PrzychDSPR;
    TPFKwotowe* pp3 = dspr->PIT36_PrzychDSPR->PIT36_pp3PrzychDSPR;
    TPFKwotowe* razem = t->Razem();
    TPFKwotowe* styczen = t->GetKwotyWMiesiacach(1);
    TDodatkoweInformacjePodatnika* info = r->DodatkoweInformacje->DodatkoweInformacjeOsoby(k);
    // A ticked exemption silences two findings below: a total without source advances, and a total
    // that differs from zalDG.
    const bool y = info && WlaczoneNiePuste(info->PIT36_InfDodat_RokZwolnienieArt44Ust7a) &&
                   info->PIT36_InfDodat_RokZwolnienieArt44Ust7a->GetValue();
    // A stop excuses a differing total only together with a loss; either one alone does not.
    const bool stop = StopMiesiecy(t);
    const QString kto = wlasna ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    const TUserMsg f1 =
        Komunikat(TUserMsgWeight::Mid, true, QStringLiteral("Kwota z poz. %s różni się od %s."));
    const TUserMsg f2 = Komunikat(
        TUserMsgWeight::Low, true,
        QStringLiteral(
            "Nie podano należnych zaliczek miesięcznych / kwartalnych z działalności gospodarczej."));

    // The estate's own table is compared with zalDG alone. With zalDG 500.50 the expected total is
    // 500, so 501 is reported unless there is a loss and the months stop.
    if (r->GetSTypeFormul() && wlasna) {
        if (WlaczoneNiePuste(zalDG) && WlaczoneNiePuste(razem)) {
            if (razem->GetValue() != ZlParzyste(zalDG->GetValue()) &&
                (WartoscWlaczonegoNiePustego(strataDG) <= Currency() || !stop))
                Dodaj(pCel, razem, errMid, f1,
                      {SkalaNumerPola(razem), QStringLiteral("kwoty z poz. ") + SkalaNumerPola(zalDG)});
        } else if (WlaczoneNiePuste(zalDG)) {
            // The total is blank here, so the finding goes to January, where filling in starts. An
            // advance of 0 asks for nothing.
            if (zalDG->GetValue() > Currency()) Dodaj(pCel, styczen, errLow, f2);
        } else if (WlaczoneNiePuste(razem)) {
            Dodaj(pCel, razem, errMid,
                  Komunikat(TUserMsgWeight::Mid, true,
                            QStringLiteral("Wykazano należne zaliczki podatnika w poz. %s, a nie podano "
                                           "kwoty w poz. %s.")),
                  {SkalaNumerPola(razem), SkalaNumerPola(zalDG)});
        }
        return;
    }
    // The spouse's table is checked only where the return allows spouse boxes.
    if (!r->CzyPIT36() || (!wlasna && !r->WypelnianiePolMalzonkaDozwolone())) return;
    const bool pp3Dodatni = WartoscWlaczonegoNiePustego(pp3) > Currency();
    // True when zalDSPR can stand without zalDG: it is filled, pp3 is above zero and pp1 is not
    // filled.
    const bool tylkoDSPR = WlaczoneNiePuste(zalDSPR) && pp3Dodatni && !WlaczoneNiePuste(pp1);
    if (!WlaczoneNiePuste(zalDG) && !tylkoDSPR) {
        // A filled zalDSPR is enough to keep this finding away, even when tylkoDSPR is false.
        if (WlaczoneNiePuste(razem) && !y && !WlaczoneNiePuste(zalDSPR))
            Dodaj(pCel, razem, errMid,
                  Komunikat(TUserMsgWeight::Mid, true,
                            QStringLiteral("Wykazano należne zaliczki %s w poz. %s, a nie podano kwoty w "
                                           "poz. %s lub/i poz. %s. Natomiast podatnicy, którzy dokonali "
                                           "wpłat ryczałtu od przychodów ewidencjonowanych od przychodów "
                                           "osiągniętych w 2022 r. z tzw. najmu prywatnego lub ze sprzedaży "
                                           "przetworzonych produktów roślinnych i zwierzęcych, wykazują te "
                                           "wpłaty WYŁĄCZNIE w poz. %s.")),
                  {kto, SkalaNumerPola(razem), SkalaNumerPola(zalDG), SkalaNumerPola(zalDSPR),
                   RtNumer(r->KwDoZaplaty->PIT36_SumaWplaconychZaliczek)});
        return;
    }
    const Currency zalDGZl = ZlParzyste(WartoscWlaczonegoNiePustego(zalDG));
    if (WlaczoneNiePuste(razem) && !pp3Dodatni) {
        // The finding names the total but is placed on January, so it comes from January's check.
        if (!y && razem->GetValue() != zalDGZl &&
            (WartoscWlaczonegoNiePustego(strataDG) <= Currency() || !stop))
            Dodaj(pCel, styczen, errMid,
                  Komunikat(TUserMsgWeight::Mid, true,
                            QStringLiteral("Kwota z poz. %s różni się od kwoty wykazanej w poz. %s.")),
                  {SkalaNumerPola(razem), SkalaNumerPola(zalDG)});
    } else if (WlaczoneNiePuste(razem)) {
        // Only zalDG is rounded before adding: 100.50 and 40 give 140.
        const Currency v = zalDGZl + WartoscWlaczonegoNiePustego(zalDSPR);
        if (razem->GetValue() != v &&
            (WartoscWlaczonegoNiePustego(strataDSPR) + ZlParzyste(WartoscWlaczonegoNiePustego(strataDG)) <=
                 Currency() ||
             !stop))
            Dodaj(pCel, razem, errMid, f1,
                  {SkalaNumerPola(razem), QStringLiteral("sumy kwot z poz. ") + SkalaNumerPola(zalDG) +
                                              QStringLiteral(" i poz. ") + SkalaNumerPola(zalDSPR)});
    } else {
        Currency v = zalDGZl;
        // The rounded sum only serves the test above zero: with zalDG blank, a zalDSPR of 0.50
        // becomes 0 and asks for no months.
        if (pp3Dodatni && !WlaczoneNiePuste(pp1)) v = ZlParzyste(WartoscWlaczonegoNiePustego(zalDSPR) + v);
        // Missing months of the spouse are reported only when RtWspolne holds for the return.
        if (v > Currency() && (wlasna || RtWspolne(r))) Dodaj(pCel, styczen, errLow, f2);
    }
}

void TPIT36_NaleznZalArt44Ust1Razem::DoCheckErrors() {
    TRtRazemMiesiecy::DoCheckErrors();
    if (auto* t = dynamic_cast<TPIT36_NaleznZalArt44Ust1M*>(Parent())) RtSprawdzNalezneZaliczkiArt44(t, this);
}

void TPIT36_NaleznZalArt44Ust1Miesiac::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    auto* t = dynamic_cast<TPIT36_NaleznZalArt44Ust1M*>(Parent());
    // January alone stands for the months. Running the routine for the other eleven would repeat
    // the work and attach nothing.
    if (t && t->Miesiac(this) == 1) RtSprawdzNalezneZaliczkiArt44(t, this);
}
