/*
 * Presets seven option items when a data transfer initialises the return: each override runs the
 * TEnumItem step first and then passes itself to UstawDomyslna, which holds their common
 * condition.
 */
#include "calc/y2022/pit36-37/foreign_income.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_variant_form.h"
#include "calc/y2022/pit36-37/skala_sections.h"

// ---------------------------------------------------------------- default options

namespace road_variant_defaults_cpp {
// An option that PoleOsobyDozwolone refuses for its return is left as the base step set it.
void UstawDomyslna(TEnumItem* pOpcja) {
    if (PoleOsobyDozwolone(KontekstowyFormularzWezla(pOpcja), pOpcja)) pOpcja->SetInitValue(true);
}
} // namespace road_variant_defaults_cpp

using namespace road_variant_defaults_cpp;

void TSkala_ZJednegoSP::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
void TSkala_BezDojazdu::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
void TSkala_NieBylWyplDodatekZaRozlake::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
void TSkala_ZJednegoStosunkuPrawnego::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
void TDochodyOsiagnieteZaGranicaPrzezProgram::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
void TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
// The class also answers true from HasTransferInitialValue, so the two overrides should be kept or
// removed together.
void TSkala_KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram::DoInitializeTransferValue() {
    TEnumItem::DoInitializeTransferValue();
    UstawDomyslna(this);
}
