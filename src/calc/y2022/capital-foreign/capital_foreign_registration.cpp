/*
 * Registers the form classes of this library by running one registration function per form family;
 * a further family takes effect here only once its call is added.
 */
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"

void RejestrujKlasyKapitalZagr() {
    RejestrujKlasyORDZU();
    RejestrujKlasyPITWZR();
    RejestrujKlasyPITZG();
    RejestrujKlasyPIT38();
    RejestrujKlasyPIT39();
    RejestrujKlasyPITRB();
    RejestrujKlasyPITCSR();
    RejestrujKlasyPITTP();
    RejestrujKlasyAPAP();
    RejestrujKlasyNIP7();
    RejestrujKlasyZAP3();
    RejestrujKlasyPITOP();
    RejestrujKlasyPITDZ();
    RejestrujKlasyDSF1();
    RejestrujKlasyPITCFC();
    RejestrujKlasyPITCFI();
}
