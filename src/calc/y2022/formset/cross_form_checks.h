#pragma once
// Rules of the settlement that concern several forms or both persons: run by the form set in its check
// pass, and the split of the spouses' monument relief kept by four boxes of the set.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

class TZestawFormularzy;

namespace Ex2022::UPITClasses {

// PIT-40A/PIT-11A: its heading strike-outs and the replacement mark.
class IPIT40A11AZastapienie {
public:
    virtual ~IPIT40A11AZastapienie() = default;
    virtual bool SkresleniePIT40A() = 0;
    virtual bool SkresleniePIT11A() = 0;
    virtual bool ZastapieniePIT40A() = 0;
};

// PIT-28: revenue from rental taxed at 8.5 % (domestic plus foreign part).
class IPIT28Najem85 {
public:
    virtual ~IPIT28Najem85() = default;
    virtual Currency PrzychNajem85() = 0;
};

// PIT-36/PIT-37, PIT-36L, PIT-28: some business-revenue box of the person is filled.
class IPrzychodyDG {
public:
    virtual ~IPrzychodyDG() = default;
    virtual bool PrzychodyDGWypelnione(TKogoDane pKogo) = 0;
};

// PIT-28 and PIT-36L: their identification block (TCustomDaneIdentyfikacyjneOsobyFizycznej).
class IDaneIdentyfikacyjneFormy {
public:
    virtual ~IDaneIdentyfikacyjneFormy() = default;
    virtual TFormNode* DaneIdentyfikacyjneFormy() = 0;
};

// PIT/O: the boxes the cross-form rules read.
class IPITOMiedzyformularzowe {
public:
    virtual ~IPITOMiedzyformularzowe() = default;
    // PITO_pp1DarowiznaLimitowanaKsztalcenieZawodowe of the person's deduction section.
    virtual Currency DarowiznaKsztalcenieZawodowe(TKogoDane pKogo) = 0;
    // The first child of the monument-relief class 1-4 (pp1a, pp2a, pp3a amounts; pp4a yes/no) under
    // PITO_UlgaNaZabytki of the deduction section at a position; nullptr when absent.
    virtual TPoleFormularza* UlgaNaZabytki(TKogoDane pPozycja, int pRodzaj) = 0;
    // PITO_UlgaDlaRodzin4Plus of child block 1-8 (PITO_DaneIdentyfikacyjneDziecka) of the deduction
    // section (PITO_OdliczeniePITMalzonkow) at a position; nullptr when absent.
    virtual TPoleFormularza* UlgaDlaRodzin4PlusDziecka(TKogoDane pPozycja, int pDziecko) = 0;
};

// PIT-36/PIT-37, PIT-36L, PIT-28: the 4+ family relief mark at a position (PIT-36/PIT-37:
// PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153 of the position's additional-information block;
// PIT36L_ and PIT28_UlgaDlaRodzin4PlusArt21Ust1Pkt153 at position 1); nullptr when absent.
class IUlgaDlaRodzin4Plus {
public:
    virtual ~IUlgaDlaRodzin4Plus() = default;
    virtual TPoleFormularza* UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane pPozycja) = 0;
};

// The check pass of the form set.
void SprawdzZestawFormularzy(TZestawFormularzy* pZestaw);
// " (first name surname)" of a person from the first blocks that hold them; empty when none.
QString NazwaOsoby(TZestawFormularzy* pZestaw, TKogoDane pKogo);
// Keeps the set's box of one monument-relief kind (1-4) equal to the spouses' PIT/O No. 1 boxes.
void Komunikaty_Ulga_Na_Zabytki(int pRodzaj, TPoleFormularza* pPoleZestawu, const TUserMsg& pKomunikat);

class TUlgaNaZabytkiKwDoPodzialu_pp1a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};
class TUlgaNaZabytkiKwDoPodzialu_pp2a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};
class TUlgaNaZabytkiKwDoPodzialu_pp3a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};
class TUlgaNaZabytkiKwDoPodzialu_pp4a : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};

} // namespace Ex2022::UPITClasses
