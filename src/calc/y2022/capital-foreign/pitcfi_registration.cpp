#include "calc/y2022/capital-foreign/capital_foreign_registration.h"

void RejestrujKlasyPITCFI() {}
