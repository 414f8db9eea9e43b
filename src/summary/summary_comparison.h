#pragma once
// The comparison of settlement kinds at the top of the summary page.

class TPodsumowanieWorkers;

// The application core's workers of the comparison; without a core (tests), workers of the process that
// go with the application object.
TPodsumowanieWorkers& PodsumowanieWorkers();
