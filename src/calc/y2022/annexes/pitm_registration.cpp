/*
 * Registers the PIT/M annex class in the form registry by name.
 */
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitm.h"

void RejestrujKlasyPITM() {
    RegisterFormClass<TPITM>(QStringLiteral("TPITM"));
}
