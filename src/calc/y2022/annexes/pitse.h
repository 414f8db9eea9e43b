#pragma once
// The PIT/SE annex: income from business run under special-zone permits or support decisions, the public
// aid used, withdrawn permits and the tax added back, with the list of these annexes a return owns. Part C
// belongs on annex number 1; box 36 sums all annexes on the first, box 42 on the last.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok_NowaAnaliza;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// Part B: one permit or support decision.
class TPITSE_DaneDotZezwDecOWspar : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITSE_NrZezwolDecyzOWspar = nullptr;
    TPFData* PITSE_DataZezwolDecyzOWspar = nullptr;
    TPFData* PITSE_DataRozpoczDzialaln = nullptr;
    TPFTekst* PITSE_NazwiskoImieNazwaSpolki = nullptr;
    TPFTekst* PITSE_IdPodatkNIP = nullptr;
    TPFProcent* PITSE_UdzialPodatnWSpolceNiebedaOsPrawn = nullptr;
    // Boxes 13 to 20.
    TKwota2Nieujemna* Kwoty[8] = {};
    const QList<TPoleFormularza*>& FieldList() const { return FFieldList; }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    QList<TPoleFormularza*> FFieldList;
};

// Part D: the aid settled under one permit or decision.
class TPITSE_DaneDotRozliczPomocPublicz : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITSE_NrZezwDecyzOWspar = nullptr;
    TPFData* PITSE_DataWydZezwDecyzOWspar = nullptr;
    TKwota2Nieujemna* PITSE_DochodPodlegZwolnienZPodatk = nullptr;
    TKwota2Nieujemna* PITSE_ppDochodPodlegZwolnienZPodatk = nullptr;
    TPFTekst* PITSE_NazwaSpolki = nullptr;
    TPFTekst* PITSE_IdPodNIP = nullptr;
    const QList<TPoleFormularza*>& FieldList() const { return FFieldList; }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    QList<TPoleFormularza*> FFieldList;
};

// Part E: a withdrawn permit or a revoked decision.
class TPITSE_DaneCofnZezwUchylDecOWspar : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITSE_NrCofnZezwUchylDecOWspar = nullptr;
    TPFData* PITSE_DataCofnZezwUchylDecOWspar = nullptr;
    TKwota2Nieujemna* PITSE_PodatNiezaplOdDochOsiagnZDG = nullptr;
    TKwota2Nieujemna* PITSE_MaxDopPomocPublWiecejNizJedno = nullptr;
    TKwota2Nieujemna* PITSE_PodatekZaplCofnUchylUiszczWRozlicz = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITSE : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    TABSLiczba* PITSE_NrZalacznika = nullptr;
    TPITSE_DaneDotZezwDecOWspar* PITSE_DaneDotZezwDecOWspar[2] = {};
    TKwota2Nieujemna* PITSE_ZezwolPrzychDG = nullptr;
    TKwota2Nieujemna* PITSE_ZezwolKosztUzyskPrzychDG = nullptr;
    TKwota2Nieujemna* PITSE_ZezwolDochodDG = nullptr;
    TKwota2Nieujemna* PITSE_ZezwolKwalifDochZPrWlasnIntelek = nullptr;
    TKwota2Nieujemna* PITSE_ZezwolStrataDG = nullptr;
    TKwota2Nieujemna* PITSE_DecyzPrzychDG = nullptr;
    TKwota2Nieujemna* PITSE_DecyzKosztUzyskPrzychDG = nullptr;
    TKwota2Nieujemna* PITSE_DecyzDochodDG = nullptr;
    TKwota2Nieujemna* PITSE_DecyzKwalifDochZPrWlasnIntelek = nullptr;
    TKwota2Nieujemna* PITSE_DecyzStrataDG = nullptr;
    TPITSE_DaneDotRozliczPomocPublicz* PITSE_DaneDotRozliczPomocPublicz[2] = {};
    TPITSE_DaneCofnZezwUchylDecOWspar* PITSE_DaneCofnZezwUchylDecOWspar[2] = {};
    TKwota2Nieujemna* PITSE_RazemPodatekPodlegDoliczArt21Ust5c = nullptr;
    TKwota2Nieujemna* PITSE_KoszKwalifikOdlicOdPodstUlgBR = nullptr;
    TPFTekst* PITSE_NrZezwDecyzOWspPoniesKosztKwalifik = nullptr;
    TKwota2Nieujemna* PITSE_RazemDochodPodlegZwolnienZPodatk = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // The list the annex belongs to (nullptr when its parent is no list).
    TFormulDataList* ListaWlasna();
    bool Pierwszy();
    bool Ostatni();
    // Box 3 holds 1.
    bool NumerJeden();
    // The ten boxes of part C.
    const QList<TKwota2Nieujemna*>& FieldList() const { return FFieldList; }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    QList<TKwota2Nieujemna*> FFieldList;
};

// The list of one person's PIT/SE annexes.
class TRycoSE : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITSE(); }
    virtual TPITSE* AddPITSE();
};
