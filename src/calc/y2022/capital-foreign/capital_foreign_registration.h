#pragma once
// Registration of the form classes of this library. Call once at start-up, before form sets are built.

void RejestrujKlasyKapitalZagr();

// One registration function per form family; the one above calls them all.
void RejestrujKlasyORDZU();
void RejestrujKlasyPITWZR();
void RejestrujKlasyPITZG();
void RejestrujKlasyPIT38();
void RejestrujKlasyPIT39();
void RejestrujKlasyPITRB();
void RejestrujKlasyPITCSR();
void RejestrujKlasyPITTP();
void RejestrujKlasyAPAP();
void RejestrujKlasyNIP7();
void RejestrujKlasyZAP3();
void RejestrujKlasyPITOP();
void RejestrujKlasyPITDZ();
void RejestrujKlasyDSF1();
void RejestrujKlasyPITCFC();
void RejestrujKlasyPITCFI();
