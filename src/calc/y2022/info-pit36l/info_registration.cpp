/*
 * Registers the library's form classes by calling each form family's function in turn.
 */
#include "calc/y2022/info-pit36l/info_registration.h"

void RejestrujKlasyInfoPIT36L() {
    RejestrujKlasyPIT11();
    RejestrujKlasyPITR();
    RejestrujKlasyPIT8C();
    RejestrujKlasyPIT40A11A();
    RejestrujKlasyPIT16A();
    RejestrujKlasyPIT36L();
}
