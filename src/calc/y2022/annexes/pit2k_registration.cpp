/*
 * Makes the PIT/2K class known to the form registry by name.
 */
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pit2k.h"

void RejestrujKlasyPIT2K() {
    RegisterFormClass<TPIT2K>(QStringLiteral("TPIT2K"));
}
