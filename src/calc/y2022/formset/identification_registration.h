#pragma once
// Registers with the form set the fixed children built here (address synchroniser and its per-part
// nodes, settlement owner, thermo-modernisation totals, the monument-relief split boxes). The first form
// set calls it; calling it again changes nothing.

namespace Ex2022::UPITClasses {
void RejestrujWezlyIdentyfikacji();
}
