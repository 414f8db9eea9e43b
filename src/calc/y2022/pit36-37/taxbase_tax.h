#pragma once
// The tax-addition boxes of a person and the PIT/ZG lookup of the foreign-income rate rules.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

class TPITSkala;
class TPIT36_OdliczeniaOdPodatkuOsoby;

// Amount added to the tax: items "Dane z PIT-40A" and "Dane z PIT-11A" plus the user's own items.
class TPIT36PIT37_ppDoliczeniaDoPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    TPIT36_OdliczeniaOdPodatkuOsoby* Osoba() const;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_ppTytulDoliczeniaDoPodatku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override;
};

// The first non-empty PITZG_RazemPrzychArt27Ust8 of the PIT-36 part of the person's PIT/ZG annexes.
TPFKwotowe* ZnajdzRazemPrzychArt27Ust8(TPITSkala* pZeznanie, TFormNode* pGrupaOsoby);
