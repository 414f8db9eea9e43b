// Who attached the PIT/D and to which return: asked only while this return carries no PIT/D.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_common.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace road_annex_pitd_cpp {

// True only during a full error check, on a return that is not of the S variant and whose PIT/D
// list exists and is empty. A return without the list gives false, so both checks below stay
// silent.
bool SprawdzajPITD(TFormNode* pPole) {
    TPITSkala* r = KontekstowyFormularzWezla(pPole);
    return r && pPole->GetIsCheckAllErrors() && !r->GetSTypeFormul() && r->RycoD && r->RycoD->Count() == 0;
}
bool KtorakolwiekOpcja(std::initializer_list<TEnumItem*> pOpcje) {
    for (TEnumItem* o : pOpcje)
        if (RtWybrane(o)) return true;
    return false;
}
// Built once and shared by both checks. The first place in the text takes the number of the box
// that is filled, the second the number of the box still to be filled.
const TUserMsg& BrakZaznaczenia() {
    static const TUserMsg m =
        Komunikat(TUserMsgWeight::Low, true,
                  QStringLiteral("W poz. %s zaznaczono jeden z kwadratów, a nie określono "
                                 "zaznaczenia w poz. %s."));
    return m;
}

} // namespace road_annex_pitd_cpp

using namespace road_annex_pitd_cpp;

void TPIT36PIT37_ZalacznikPITDDolacza::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    if (!SprawdzajPITD(this)) return;
    TPIT36PIT37_KodFormularzaDlaPITD* kod = KontekstowyFormularzWezla(this)->PIT36PIT37_KodFormularzaDlaPITD;
    // The mirror image of the check in the form code box. A form chosen without a person is
    // reported here, a person without a form there; with both or neither chosen there is no
    // finding, so one gap never draws two.
    if (kod && KtorakolwiekOpcja({kod->PIT28, kod->PIT36, kod->PIT37}) &&
        !KtorakolwiekOpcja({Podatnik, Malzonek}))
        AddErr(errLow, BrakZaznaczenia(), {SkalaNumerPola(kod), SkalaNumerPola(this)});
}

void TPIT36PIT37_KodFormularzaDlaPITD::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    if (!SprawdzajPITD(this)) return;
    TPIT36PIT37_ZalacznikPITDDolacza* kto = KontekstowyFormularzWezla(this)->PIT36PIT37_ZalacznikPITDDolacza;
    if (kto && KtorakolwiekOpcja({kto->Podatnik, kto->Malzonek}) && !KtorakolwiekOpcja({PIT28, PIT36, PIT37}))
        AddErr(errLow, BrakZaznaczenia(), {SkalaNumerPola(kto), SkalaNumerPola(this)});
}
