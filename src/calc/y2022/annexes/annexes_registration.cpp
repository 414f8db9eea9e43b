/*
 * Runs the registration function of every annex family in turn; a new family needs its call here
 * or its classes stay unregistered.
 */
#include "calc/y2022/annexes/annexes_registration.h"

void RejestrujKlasyZalacznikow() {
    RejestrujKlasyUSPW();
    RejestrujKlasyPITD();
    RejestrujKlasyPIT2K();
    RejestrujKlasyPITM();
    RejestrujKlasyPITB();
    RejestrujKlasyPITIP();
    RejestrujKlasyPITWZ();
    RejestrujKlasyPITZ();
    RejestrujKlasyPITBR();
    RejestrujKlasyPITDS();
    RejestrujKlasyPITMIT();
    RejestrujKlasyPITNZI();
    RejestrujKlasyPITPM();
    RejestrujKlasyPITSE();
    RejestrujKlasySSER();
}
