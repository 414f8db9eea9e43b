#pragma once
// The rehabilitation row of part B (chain position 9): its entry sums the deductible amounts of its
// children, where the user enters the monthly medicines (only the part above the monthly threshold is
// deductible), the yearly-limited items and the expenses without a limit.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

namespace Ex2022::PITOClasses {

class TPITO_pp1Rehabilitacyjne;

class TPITO_Rehabilitacyjne : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPITO_pp1Rehabilitacyjne* PITO_pp1Rehabilitacyjne = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITO_pp1Rehabilitacyjne : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITO_ppLeki[12] = {};
    TKwota2Nieujemna* PITO_PiesAsystujacy = nullptr;
    TKwota2Nieujemna* PITO_SamochodOsobowy = nullptr;
    TKwota2Nieujemna* PITO_Przewodnik = nullptr;
    TKwota2Nieujemna* PITO_OdliczeniaRehabilitacyjneBezLimitu = nullptr;
    TKwota2Nieujemna* PITO_ppLekiDoOdliczenia[12] = {};
    TKwota2Nieujemna* PITO_PiesAsystujacyDoOdliczenia = nullptr;
    TKwota2Nieujemna* PITO_SamochodOsobowyDoOdliczenia = nullptr;
    TKwota2Nieujemna* PITO_PrzewodnikDoOdliczenia = nullptr;
    TPFLogiczne* PITO_ppRehabNieObliczajAutomatem = nullptr;
    TKwota2Nieujemna* PITO_PieluchomajtkiPodklady = nullptr;
    TKwota2Nieujemna* PITO_PieluchomajtkiPodkladyDoOdliczenia = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

} // namespace Ex2022::PITOClasses
