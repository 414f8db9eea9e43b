#pragma once
// The check of a person's due advances of art. 44 ust. 1 against the business and special
// agricultural advances of the return.

class TPIT36_NaleznZalArt44Ust1M;

void RtSprawdzNalezneZaliczkiArt44(TPIT36_NaleznZalArt44Ust1M* pTablica);
