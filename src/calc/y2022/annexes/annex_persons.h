#pragma once
// The two person nodes of an annex group ("Dane podatnika", "Dane małżonka") and the identification node
// of the PIT/D and PIT/2K annexes.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/identification_data.h"

// A person group of an annex: the first node holds the annex's own person, the second the other spouse.
template <class TOsoba> class TParaOsobZalacznika : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    // By position: kdPod the first node, kdMal the second; nothing otherwise.
    TOsoba* Pozycja(TKogoDane pPozycja) const {
        return pPozycja == kdPod || pPozycja == kdMal ? FOsoby[pPozycja] : nullptr;
    }
    // By person: the first node when it holds that person, else the second.
    TOsoba* Osoby(TKogoDane pKogo) const {
        return FOsoby[kdPod] && FOsoby[kdPod]->GetKogoDane() == pKogo ? FOsoby[kdPod] : FOsoby[kdMal];
    }

protected:
    void InitializeChilds() override {
        TFormulKogoData::InitializeChilds();
        FOsoby[kdPod] = CreateObj<TOsoba>(this, GetKogoDane(), true, QStringLiteral("Dane podatnika"));
        FOsoby[kdMal] = CreateObj<TOsoba>(this, GetMalzonek(), false, QStringLiteral("Dane małżonka"));
    }

private:
    TOsoba* FOsoby[3] = {};
};

// The identification data of one person of an annex: NIP and PESEL both allowed; the other spouse's
// node is defaulted and checked only once something of it is given.
class TDaneIdentyfikacyjneOsobyZalacznika : public Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej {
public:
    using TDaneIdentyfikacyjneOsobyFizycznej::TDaneIdentyfikacyjneOsobyFizycznej;
    void DoCalculate() override;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
    // The node takes part in the defaults and checks.
    virtual bool Obslugiwany();
};
