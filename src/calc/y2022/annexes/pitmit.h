#pragma once
// The PIT/MIT annex: the fixed assets under the tax of art. 30g and that tax's base month by month. The
// returns only count the annexes; the base is given on the first annex of the person's list.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok_NowaAnaliza;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// One row of assets: their name and number.
class TPITMIT_OkreslSrodkTrw : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITMIT_NazwSrodkTrw = nullptr;
    TPFNumeryczne* PITMIT_Liczba = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// The tax base of the twelve months, in whole złoty.
class TPITMIT_PodstOpodatk : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwotaCNieujemna* PITMIT_PodstOpodatk[12] = {};

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITMIT : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    TPFNumeryczne* PITMIT_LacznaLiczbaSkladZal = nullptr;
    TPITMIT_OkreslSrodkTrw* PITMIT_OkreslSrodkTrw[5] = {};
    TPITMIT_PodstOpodatk* PITMIT_PodstOpodatk = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // The person's PIT/MIT list on the annex's return (nullptr when the return is neither kind).
    TFormulDataList* ListaPITMIT();
    // The annex at index 0 of that list.
    bool Pierwszy();

protected:
    void InitializeChilds() override;
};

// The list of one person's PIT/MIT annexes.
class TRycoMIT : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITMIT(); }
    virtual TPITMIT* AddPITMIT();
};
