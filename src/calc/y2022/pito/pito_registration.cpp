#include "calc/y2022/pito/pito_registration.h"

void RejestrujKlasyPITO() {}
