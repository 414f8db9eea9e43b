#pragma once
// Row 3 of part C of a PIT/O: a person's child relief, its maximum from part E, the income that conditions
// the relief for one child, and the option to split the joint amount half and half.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"

#include <optional>

class TPITO;

namespace Ex2022::PITOClasses {

class TPITO_ppUlgaNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The person's maximum on annex 1; run by the set-level child-relief node.
    void Obliczenia();

protected:
    void DoCheckErrors() override;
};

class TPITO_DochodWarunkujacyOdliczUlgiNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
};

class TPITO_pp2UlgaNaDzieci : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    // Enabling of the option; pWlasnaAutomatyczna also asks this annex's automatic flag.
    void OdswiezWlaczenie(bool pWlasnaAutomatyczna);

protected:
    void DoCalculate() override;
};

class TPITO_UlgaNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPITO_ppUlgaNaDzieci* PITO_ppUlgaNaDzieci = nullptr;
    TPITO_DochodWarunkujacyOdliczUlgiNaDzieci* PITO_DochodWarunkujacyOdliczUlgiNaDzieci = nullptr;
    TPITO_pp2UlgaNaDzieci* PITO_pp2UlgaNaDzieci = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITO_LiczbaDzieci : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

} // namespace Ex2022::PITOClasses

// Row 3 of the person (by person code) on an annex.
Ex2022::PITOClasses::TPITO_UlgaNaDzieci* UlgaNaDzieciOsoby(TPITO* pPITO, TKogoDane pKogo);
// The one-child income test of a column (the message goes to its maximum).
bool TestDochodowyJednegoDziecka(Ex2022::PITOClasses::TPITO_UlgaNaDzieci* pWiersz);
// Sums of the deductions due of a person over the annexes of a main return (empty when all are empty).
std::optional<Currency> SumaOdliczenOsoby(TFormNode* pMainForm, TKogoDane pKogo);
// Every deduction due of the person on the main return becomes 0 (empty where its section maximum is
// empty); true when any became 0.
bool ZerujOdliczeniaOsoby(TFormNode* pMainForm, TKogoDane pKogo);
