#pragma once
// Reading boxes of forms that the aggregate reaches only by class name (the information forms and the
// returns of other libraries), with the framework's empty-aware sums.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

namespace Ex2022::uPodatnicy {

// The first amount box of that class under pKorzen (depth first), nullptr when none.
inline TPFKwotowe* PoleKlasyOsoby(TFormNode* pKorzen, const QString& pKlasa) {
    return pKorzen ? NodeCast<TPFKwotowe>(PierwszyPotomekKlasy(pKorzen, pKlasa)) : nullptr;
}
// The amount of the first box of that class, 0 when it is missing or empty (WartoscNiePustego).
inline Currency WartoscPolaKlasy(TFormNode* pKorzen, const QString& pKlasa) {
    return WartoscNiePustego(PoleKlasyOsoby(pKorzen, pKlasa));
}
// Empty plus empty stays empty; empty plus an amount gives the amount.
inline void DodajKwote(std::optional<Currency>& pSuma, const std::optional<Currency>& pSkladnik) {
    if (pSkladnik) pSuma = pSuma.value_or(Currency()) + *pSkladnik;
}
// A box the user set (typed, imported or loaded).
inline bool OdUzytkownikaPole(TPoleFormularza* p) {
    return p && p->GetLastUpdateBy() == lubExternal;
}
// A box the program filled: set by a calculation or a result field.
inline bool OdProgramuPole(TPoleFormularza* p) {
    return p && (p->GetLastUpdateBy() == lubCalculations || p->GetIsResultField());
}
// Empties the boxes that are not empty and were filled by the program.
inline void WyczyscObliczonePola(std::initializer_list<TPFKwotowe*> pPola) {
    for (TPFKwotowe* p : pPola)
        if (NiePuste(p) && OdProgramuPole(p)) p->SetEmpty(true);
}

} // namespace Ex2022::uPodatnicy
