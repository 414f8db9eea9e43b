/*
 * Decides whether a PIT/D annex reaches a return and warns when an amount that annex supplies was
 * typed by hand. PITDDlaZeznania looks at the return's own PIT/D list first, and only when that is
 * empty follows the declaration into the form set, where GenListaPITD looks up the named form of
 * the named person. The box's DoCheckErrors relies on that answer, while SetBezKwotyZPITD stores a
 * flag and makes the checks due again.
 */
#include "calc/y2022/pit36-37/road_variant_generator.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace road_variant_generator_cpp {

// The first form of the class and person in list order decides.
bool GenListaPITD(TZestawFormularzy* z, const QString& pKlasa, TKogoDane pKogo) {
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (!f || f->ClassName() != pKlasa || f->GetKogoDane() != pKogo) continue;
        auto* z2 = dynamic_cast<Ex2022::IZalacznikiPITOPITD*>(f);
        // A form that does not offer the PIT/D list interface counts as one without a PIT/D.
        return z2 && !z2->ZalacznikiPITD().isEmpty();
    }
    return false;
}

} // namespace road_variant_generator_cpp

bool PITDDlaZeznania(TPITSkala* r) {
    using namespace road_variant_generator_cpp;
    if (!r) return false;
    if (!r->ZalacznikiPITD().isEmpty()) return true;
    auto* dol = r->PIT36PIT37_ZalacznikPITDDolacza;
    auto* kod = r->PIT36PIT37_KodFormularzaDlaPITD;
    auto* z = r->GetContextClass<TZestawFormularzy>();
    if (!dol || !kod || !z) return false;
    const TKogoDane wlasna = r->GetKogoDane();
    const TKogoDane druga = wlasna == kdPod ? kdMal : kdPod;
    // For the return's own person only the PIT-28 choice leads anywhere: with PIT36 or PIT37
    // ticked instead the answer is false.
    if (dol->Podatnik->GetValue())
        return kod->PIT28->GetValue() && GenListaPITD(z, QStringLiteral("TPIT28"), wlasna);
    if (dol->Malzonek->GetValue()) {
        if (kod->PIT28->GetValue()) return GenListaPITD(z, QStringLiteral("TPIT28"), druga);
        if (kod->PIT36->GetValue() || kod->PIT37->GetValue())
            return GenListaPITD(z, QStringLiteral("TPITSkala"), druga);
    }
    return false;
}

void TPITSkala_GeneratorCalcs::SetBezKwotyZPITD(bool pBez) {
    if (FBezKwotyZPITD == pBez) return;
    FBezKwotyZPITD = pBez;
    // The value may stay as it was (0 either way): its checks are due again all the same.
    SetToCheckErrors(true);
}

void TPITSkala_GeneratorCalcs::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    // Only an amount entered from outside is flagged; an empty box or a calculated value passes.
    if (GetLastUpdateBy() != lubExternal || GetEmpty()) return;
    if (PITDDlaZeznania(TbZeznanie(this)))
        AddErr(errHigh,
               Komunikat(TUserMsgWeight::High, false,
                         QStringLiteral(
                             "Do poz. %s zostanie przeniesiona kwota odliczeń z załącznika PIT/D. Proszę "
                             "wypełnić odpowiednie pozycje w załączniku PIT/D.")),
               {NumerPola()});
}
