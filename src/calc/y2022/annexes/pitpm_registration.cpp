/*
 * Defines RejestrujKlasyPITPM with an empty body that registers no class.
 */
#include "calc/y2022/annexes/annexes_registration.h"

void RejestrujKlasyPITPM() {}
