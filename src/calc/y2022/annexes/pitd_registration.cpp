/*
 * Registers TPITD with the form registry under the text "TPITD".
 */
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitd.h"

void RejestrujKlasyPITD() {
    RegisterFormClass<TPITD>(QStringLiteral("TPITD"));
}
