#pragma once
// What the capital-gains (PIT-38) and real-estate (PIT-39) returns share: their PIT/ZG list, variant
// arithmetic on amount boxes, the foreign lump-sum tax rows and the footnote remark.

#include "base/currency.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/shared_annex_lists.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TError;
class TFormNode;
class TFormulDataList;
class TPFKwotowe;
class TPFTekst;
class TPoleFormularza;
class TABSLiczba;
class TFormularzKogoData;

namespace Ex2022::UPIT38 {

// A box that is the variant sum of its two parts (made by Czesci from InitializeChilds).
template <class TBaza, class TCzesc1, class TCzesc2> class TSumaDwochCzesci : public TBaza {
public:
    using TBaza::TBaza;
    TPFKwotowe* pp1 = nullptr;
    TPFKwotowe* pp2 = nullptr;
    void DoCalculate() override {
        TBaza::DoCalculate();
        UstawSume(this, pp1, pp2);
    }

protected:
    void Czesci(const QString& p1, const QString& p2) {
        pp1 = TFormNode::template CreateObj<TCzesc1>(this, p1);
        pp2 = TFormNode::template CreateObj<TCzesc2>(this, p2);
    }
};

// Makes the PIT/ZG list of a return under the node (caption "PIT/ZG", the return's person).
TFormulDataListKogoData* UtworzListePITZG(TFormNode* pParent, TKogoDane pKogo);

// The variant sum of two parts into the box (SumaWlaczonychNiePustych: a disabled part adds nothing).
void UstawSume(TPFKwotowe* pWynik, TPFKwotowe* a, TPFKwotowe* b);
// Writes the amount, or empties the box for nothing.
void Ustaw(TPFKwotowe* p, const std::optional<Currency>& v);
// a × b / c at four decimals, half away from zero; 0 for c = 0.
Currency MnozDziel(Currency a, Currency b, Currency c);

// The first amount box of the class below the node, depth first.
TPFKwotowe* KwotaKlasy(TFormNode* pRoot, const QString& pKlasa);
// Variant sum of the box of the class over the list's enabled annexes; nothing without one.
std::optional<Currency> SumaZG(TFormulDataList* pLista, const QString& pKlasa);
int LiczbaWlaczonych(TFormulDataList* pLista);

// The finding on a typed value of a box the PIT/ZG annexes fill.
TError* KomunikatPolaZG(TPoleFormularza* pPole, TFormulDataList* pLista, const QString& pZZalacznikiem);
// The count of enabled annexes (empty for none) and the finding on a typed count.
void ObliczLiczbeZG(TABSLiczba* pPole, TFormulDataList* pLista);
TError* KomunikatLiczbyZG(TABSLiczba* pPole, TFormulDataList* pLista, const QString& pSymbol);
// The same for annexes of the symbol pZalacznik (e.g. "PIT/CFI").
TError* KomunikatLiczbyZalacznikow(TABSLiczba* pPole, TFormulDataList* pLista, const QString& pZalacznik,
                                   const QString& pSymbol);

// The foreign tax of art. 30a ust. 9: each filled foreign part, cut to its lump-sum part.
void ObliczPodatekZaplZaGranicaArt30a(TPFKwotowe* pWynik, TPFKwotowe* pZrycz1, TPFKwotowe* pZagr1,
                                      TPFKwotowe* pZrycz2, TPFKwotowe* pZagr2);
// Their difference: part 1 in grosze, part 2 in whole złoty.
void ObliczRozniceArt30a(TPFKwotowe* pWynik, TPFKwotowe* pZrycz1, TPFKwotowe* pZagr1, TPFKwotowe* pZrycz2,
                         TPFKwotowe* pZagr2);
// The box holds grosze (not a whole number of złoty) above 0.
bool KwotaZGroszami(TPFKwotowe* p);
// Keeps the remark in the text box exactly while the difference box holds grosze.
void UtrzymajUwage(TPFTekst* pTekst, TPFKwotowe* pRoznica, const QString& pUwaga);

// Rebuilds the saved PIT/ZG, ORD-ZU and US-PW annexes of a return through its lists.
void OdtworzZalaczniki(TFormularzKogoData* pForm, TFormulDataList* pZG, TFormulDataList* pORDZU,
                       TFormulDataList* pUSPW);

} // namespace Ex2022::UPIT38
