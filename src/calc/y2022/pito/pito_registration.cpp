#include "calc/y2022/pito/pito_registration.h"

#include "calc/framework/form_registry.h"
#include "calc/y2022/pito/pito.h"

void RejestrujKlasyPITO() {
    RegisterFormClass<TPITO>(QStringLiteral("TPITO"));
}

void RejestrujKlasyPITOZalacznika() {
    RejestrujKlasyPITO();
}
