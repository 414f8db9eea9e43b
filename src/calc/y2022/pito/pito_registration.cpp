/*
 * Registers TPITO under its class name, then the monument split node; the library's entry point
 * only forwards.
 */
#include "calc/y2022/pito/pito_registration.h"

#include "calc/framework/form_registry.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_monument.h"

void RejestrujKlasyPITO() {
    RegisterFormClass<TPITO>(QStringLiteral("TPITO"));
    RejestrujPodzialUlgiNaZabytki();
}

void RejestrujKlasyPITOZalacznika() {
    RejestrujKlasyPITO();
}
