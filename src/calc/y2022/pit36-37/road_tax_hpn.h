#pragma once
// The middle-class relief calculator's boxes: per person the relief and the revenues it was computed
// from, and the refund of the tax difference the calculator found. Only the calculator writes them; the
// income boxes of the calculator's copy of the settlement deduct the relief.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"

class TUlgaDlaKlasySredniej : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPrzychWarunkObliczPodatkHipotetycz : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPrzychDoObliczUlgiKlasySredniej : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TUlgaDlaKlasySredniejPrzedOgranicz : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPrzychWarunkObliczPodatkHipotetyczWspolPol : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};
class TPrzyslugujZwrotRoznicyPodatku : public TKwota2Nieujemna_Zmienna {
public:
    using TKwota2Nieujemna_Zmienna::TKwota2Nieujemna_Zmienna;
};

// One person's calculator values.
class TPIT36_Kalkulator_HPN : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TUlgaDlaKlasySredniej* UlgaDlaKlasySredniej = nullptr;
    TPrzychWarunkObliczPodatkHipotetycz* PrzychWarunkObliczPodatkHipotetycz = nullptr;
    TPrzychDoObliczUlgiKlasySredniej* PrzychDoObliczUlgiKlasySredniej = nullptr;
    TUlgaDlaKlasySredniejPrzedOgranicz* UlgaDlaKlasySredniejPrzedOgranicz = nullptr;
    TPrzychWarunkObliczPodatkHipotetyczWspolPol* PrzychWarunkObliczPodatkHipotetyczWspolPol = nullptr;
    // Empties the five boxes.
    void Wyczysc();

protected:
    void InitializeChilds() override;
};

// The two persons' calculators (position 1 the return's own person) and the refund due.
class TKalkulator_HPNMalzonkow : public TSkalaPara<TPIT36_Kalkulator_HPN> {
public:
    using TSkalaPara::TSkalaPara;
    TPrzyslugujZwrotRoznicyPodatku* PrzyslugujZwrotRoznicyPodatku = nullptr;
    TPIT36_Kalkulator_HPN* GetKalkulator_HPN(TKogoDane pPozycja) const { return Pozycja(pPozycja); }
    TPIT36_Kalkulator_HPN* Kalkulator_HPNOsoby(TKogoDane pKogo) const { return Osoby(pKogo); }

protected:
    void InitializeChilds() override;
};

// The relief of the calculator at a position, to deduct in the calculator's copy of the settlement;
// 0 in every other form set.
Currency UlgaKlasySredniejWKopii(const TFormNode* pNode, TKogoDane pPozycja);
// The relief of an absolute person, as above.
Currency UlgaKlasySredniejOsobyWKopii(const TFormNode* pNode, TKogoDane pKogo);
