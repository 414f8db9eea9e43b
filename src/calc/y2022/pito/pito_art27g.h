#pragma once
// The relief of art. 27g (abolition relief): row 4 of part C of each person group, its four boxes, and the
// annex's choice of how the relief before the limit is obtained (by the program from the PIT/ZG annexes,
// or typed), kept equal with its two per-person copies.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"

class TPITO;

class TUlgaArt27gObliczanaPrzezProgram : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    bool GetIsResultField() const override { return false; }
};
class TUlgaArt27gObliczanaSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    bool GetIsResultField() const override { return false; }
};

// A per-person copy of the method choice; FKogo 1 the annex's own person, 2 the other.
class TPITO_ppSposobObliczeniaUlgaArt27g_pod : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    uint8_t FKogo = 1;
    void SetCalcLock(bool v) override;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// The copy of the other person: its own class, so that its analytic name and the annex's switch tell it
// apart.
class TPITO_ppSposobObliczeniaUlgaArt27g_mal : public TPITO_ppSposobObliczeniaUlgaArt27g_pod {
public:
    using TPITO_ppSposobObliczeniaUlgaArt27g_pod::TPITO_ppSposobObliczeniaUlgaArt27g_pod;
};

class TPITO_ppSposobObliczeniaUlgaArt27g : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TUlgaArt27gObliczanaPrzezProgram* UlgaArt27gObliczanaPrzezProgram = nullptr;
    TUlgaArt27gObliczanaSamodzielnie* UlgaArt27gObliczanaSamodzielnie = nullptr;
    TPITO_ppSposobObliczeniaUlgaArt27g_pod* PITO_ppSposobObliczeniaUlgaArt27g_pod = nullptr;
    TPITO_ppSposobObliczeniaUlgaArt27g_pod* PITO_ppSposobObliczeniaUlgaArt27g_mal = nullptr;
    // The copy of the person (the annex's own person gets _pod).
    TPITO_ppSposobObliczeniaUlgaArt27g_pod* Osoby(TKogoDane pKogo);
    bool PrzezProgram();
    bool Samodzielnie();

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TOsiagalTylkoDochZArt27Ust5 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TOsiagalNieTylkoDochZArt27Ust5 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNieOsiagalWOgoleDochZArt27Ust5 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// Box 4: which income the person earned.
class TPITO_pp1UlgaArt27gJakieZrodla : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// Box 2: social contributions paid in the relief countries.
class TPITO_ppSkladkSpolecznDotUlgArt27g : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override;
};

// Box 3: the relief before the limit (always a result box; written by the generator or the PIT-36L copy).
class TPITO_pp1UlgaArt27gPrzedLimitem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool GetIsResultField() const override { return true; }

protected:
    void DoCheckErrors() override;
};

// Box 1: the relief, from box 3 within the limit of art. 27g ust. 2 or typed.
class TPITO_pp1UlgaArt27g : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    Currency TEMP_pp1UlgaArt27gPrzedLimitem;
    // Runs the box's own calculation at once (the PIT-36L copy and the generator ask for it).
    void PrzeliczTeraz() { DoCalculate(); }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// Row 4 of part C: box 1 within the tax left after rows 1 and 2 (and, for position 2, row 4 of position 1).
class TPITO_UlgaArt27g : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPITO_pp1UlgaArt27g* PITO_pp1UlgaArt27g = nullptr;
    TPITO_ppSkladkSpolecznDotUlgArt27g* PITO_ppSkladkSpolecznDotUlgArt27g = nullptr;
    TPITO_pp1UlgaArt27gPrzedLimitem* PITO_pp1UlgaArt27gPrzedLimitem = nullptr;
    TPITO_pp1UlgaArt27gJakieZrodla* PITO_pp1UlgaArt27gJakieZrodla = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// The row of a person group of part C (nullptr when the annex lacks it).
TPITO_UlgaArt27g* UlgaArt27gOsoby(TPITO* pPITO, TKogoDane pKogo);
TPITO_UlgaArt27g* UlgaArt27gPozycji(TPITO* pPITO, int pPozycja);

// Test hook: when set, loading an abolition-relief copy throws (to check that a failed copy gives no relief).
void UstawAwarieKopiiUlgiAbolicyjnej(bool pAwaria);
bool AwariaKopiiUlgiAbolicyjnej();
// The text of the finding a failed copy leaves on the annex's own method copy.
QString KomunikatNieudanejKopiiUlgiAbolicyjnej();
