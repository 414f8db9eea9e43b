#pragma once
// Registration of the form classes of this library. Call once at start-up, before form sets are built.

void RejestrujKlasyInfoPIT36L();

// One registration function per form family; the one above calls them all.
void RejestrujKlasyPIT11();
void RejestrujKlasyPITR();
void RejestrujKlasyPIT8C();
void RejestrujKlasyPIT40A11A();
void RejestrujKlasyPIT16A();
void RejestrujKlasyPIT36L();
