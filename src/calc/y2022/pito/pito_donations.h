#pragma once
// The donation rows of part B (chain positions 1 to 8) with their entry boxes, which PIT/O no. 1 sums per
// person and kind from the donee sections of all annexes of its main return, and the donee sections.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::PITOClasses {

// The kind of a donation: its chain position (1-8) and its part box in a donee section.
class TWierszDarowizny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* Wpis = nullptr;
    virtual int Pozycja() const = 0;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

#define RYCO_WIERSZ_DAROWIZNY_DECL(Klasa, Nr)                                                                \
    class Klasa : public TWierszDarowizny {                                                                  \
    public:                                                                                                  \
        using TWierszDarowizny::TWierszDarowizny;                                                            \
        int Pozycja() const override { return Nr; }                                                          \
    };
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaPozytekPubliczny, 1)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaKultReligijny, 2)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaKrwiodawstwo, 3)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaKsztalcenieZawodowe, 4)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaOdbudowPalacKamienic, 5)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaPrzeciwCOVID19, 6)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaLimitowanaTabletLaptop, 7)
RYCO_WIERSZ_DAROWIZNY_DECL(TPITO_DarowiznaOdrebneUstawy, 8)
#undef RYCO_WIERSZ_DAROWIZNY_DECL

// One person's amount given to a donee, the sum of its eight parts.
class TPITO_KwotaDarowizny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The part of a kind: 1-5 lit. a-e, 6 separate laws, 7 COVID-19, 8 tablets (the creation order).
    TKwota2Nieujemna* Czesci[8] = {};
    // The part that feeds the row at chain position pPozycja.
    TKwota2Nieujemna* CzescPozycji(int pPozycja) const;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPITO_KwotaDarowiznyOsoby : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPITO_KwotaDarowizny* PITO_KwotaDarowizny = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITO_KwotaDarowiznyMalzonkow : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPITO_KwotaDarowiznyOsoby* GetKwotaDarowizny(int KogoDane) {
        return KogoDane == 1 ? FGrupy[0] : FGrupy[1];
    }
    TPITO_KwotaDarowiznyOsoby* KwotaDarowiznyOsoby(TKogoDane pKogoDane) {
        return FGrupy[0]->GetKogoDane() == pKogoDane ? FGrupy[0] : FGrupy[1];
    }

protected:
    void InitializeChilds() override;

private:
    TPITO_KwotaDarowiznyOsoby* FGrupy[2] = {};
};

} // namespace Ex2022::PITOClasses
