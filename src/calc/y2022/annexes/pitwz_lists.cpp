// The row tests and amount helpers shared by the bad-debt annexes.

#include "calc/y2022/annexes/pitwz_lists.h"

#include "calc/y2022/formset/identification_new.h"

using Ex2022::UPITClassesNew::TDaneIdentOsFiz;
using Ex2022::UPITClassesNew::TIdPESELLubNIPCustom;

bool PolePusteWWypelnionymWierszu(const QList<TPoleFormularza*>& pFieldList, TPoleFormularza* pPole) {
    // A null box gives false, so a caller may pass a box the row lacks.
    if (!pPole || !pPole->GetEmpty()) return false;
    // The tested box is skipped by address, and one other filled box is enough; a wholly blank row
    // gives false, as it has no gap.
    for (TPoleFormularza* p : pFieldList)
        if (p != pPole && !p->GetEmpty()) return true;
    return false;
}

void ZnacznikiIdentyfikatoraWiersza(TPFLogiczne* pNIP, TPFLogiczne* pPESEL, TIdPESELLubNIPCustom* pId) {
    TDaneIdentOsFiz::DaneIdentyfikatorPodatkowy_Skreslenia(pNIP, pPESEL, pId);
    TDaneIdentOsFiz::DaneIdentyfikatorPodatkowy_komunikaty(pNIP, pPESEL, pId);
}
