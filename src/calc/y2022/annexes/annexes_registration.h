#pragma once
// Registration of the form classes of this library. Call once at start-up, before form sets are built.

void RejestrujKlasyZalacznikow();

// One registration function per form family; the one above calls them all.
void RejestrujKlasyUSPW();
void RejestrujKlasyPITD();
void RejestrujKlasyPIT2K();
void RejestrujKlasyPITM();
void RejestrujKlasyPITB();
void RejestrujKlasyPITIP();
void RejestrujKlasyPITWZ();
void RejestrujKlasyPITZ();
void RejestrujKlasyPITBR();
void RejestrujKlasyPITDS();
void RejestrujKlasyPITMIT();
void RejestrujKlasyPITNZI();
void RejestrujKlasyPITPM();
void RejestrujKlasyPITSE();
void RejestrujKlasySSER();
