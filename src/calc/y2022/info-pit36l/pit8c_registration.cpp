/*
 * Gives RejestrujKlasyPIT8C an empty body, so this definition registers nothing.
 */
#include "calc/y2022/info-pit36l/info_registration.h"

void RejestrujKlasyPIT8C() {}
