/*
 * Enters TPITCFI, the annex class, in the form registry under its name.
 */
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitcfi.h"

#include "calc/framework/form_registry.h"

void RejestrujKlasyPITCFI() {
    RegisterFormClass<Ex2022::UPITCFI::TPITCFI>(QStringLiteral("TPITCFI"));
}
