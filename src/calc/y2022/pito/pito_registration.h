#pragma once
// Registration of the form classes of this library. Call once at start-up, before form sets are built.

void RejestrujKlasyPITOZalacznika();

// One registration function per form family; the one above calls them all.
void RejestrujKlasyPITO();
