#pragma once
// Registers with the form set the fixed children built here (address synchroniser and its per-part
// nodes, settlement owner, thermo-modernisation totals, the monument-relief split boxes). Call once at
// start-up, before form sets are created.

namespace Ex2022::UPITClasses {
void RejestrujWezlyIdentyfikacji();
}
