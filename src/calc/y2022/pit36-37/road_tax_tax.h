#pragma once
// The tax of the scale-rate return: the computed tax, the additions and their title, the tax after the
// tax paid abroad, the deductions from PIT/O, the tax after deductions and the housing relief.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit36-37/road_variant_generator.h"
#include "calc/y2022/pit36-37/skala_bases.h"

class TPITSkala;

class TPIT36PIT37_ObliczonyPodatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36PIT37_DoliczeniaDoPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_TytulDoliczeniaDoPodatku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT36_Podatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// A person's deductions from tax taken over from the PIT/O annex numbered 1, capped at the tax.
class TPIT36PIT37_OdliczeniaOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    void SprawdzOdliczeniaPodatnika(TPITSkala* r);
};

class TPIT36PIT37_PodatekPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// Supplied by the PIT/D annex.
class TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku : public TPITSkala_GeneratorCalcs {
public:
    using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;

protected:
    void DoCheckErrors() override;
};

class TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku* PIT36PIT37_OdliczeniaMieszkanioweOdPodatku = nullptr;
    TPIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych*
        PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// The form-level group of the tax after deductions and the housing relief of the year.
class TPIT36_OdliczeniaOdPodatku : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPIT36PIT37_PodatekPoOdliczeniach* PIT36PIT37_PodatekPoOdliczeniach = nullptr;
    TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat* PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat =
        nullptr;

protected:
    void InitializeChilds() override;
};

// Boxes of the tax group the other parts read, found by their class in the return.
TPFKwotowe* RtObliczonyPodatek(TPITSkala* r);
TPFKwotowe* RtDoliczenia(TPITSkala* r);
TPFKwotowe* RtPodatek(TPITSkala* r);
TPFKwotowe* RtOdliczenia(TPITSkala* r, TKogoDane pPozycja);
