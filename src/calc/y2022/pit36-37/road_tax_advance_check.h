#pragma once
// The check of a person's due advances of art. 44 ust. 1 against the business and special
// agricultural advances of the return.

class TFormNode;
class TPIT36_NaleznZalArt44Ust1M;

// Attaches only the findings whose box is pCel: each box of the array runs the check for itself.
void RtSprawdzNalezneZaliczkiArt44(TPIT36_NaleznZalArt44Ust1M* pTablica, TFormNode* pCel);
