/*
 * Defines an empty RejestrujKlasyPodatnicy, so calling it has no effect.
 */
#include "calc/y2022/taxpayers/taxpayers_registration.h"

void RejestrujKlasyPodatnicy() {}
