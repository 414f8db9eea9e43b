#pragma once
// The PIT/PM annex: assets moved temporarily outside Poland, with the dates of moving them out and back.
// The returns only count the annexes.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok_NowaAnaliza;
class TIdDaneDoStopk;
class TCustomCelZlozeniaFormularza;
} // namespace Ex2022::UPITClasses

// One asset moved out.
class TPITPM_SkladnikMajatku : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITPM_KrajPrzeniesSkladMajatk = nullptr;
    TPFTekst* PITPM_KodKraju = nullptr;
    TPFTekst* PITPM_RodzSkladMajatkTymczPozaRP = nullptr;
    TPFData* PITPM_DataPrzeniesSkladMajatkPozaRP = nullptr;
    TKwota2Nieujemna* PITPM_WartRynkSkladMajatkPozaRP = nullptr;
    TPFData* PITPM_DataPrzeniesSkladMajatkNaTerRP = nullptr;
    TPFData* PITPM_PrzewidTermPrzenNaTerRP = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    // The return's filing-purpose box, found on first use (not owned).
    Ex2022::UPITClasses::TCustomCelZlozeniaFormularza* FCustomCelZlozeniaFormularza = nullptr;
};

class TPITPM : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    TPFNumeryczne* PITPM_LacznLiczbaSkladPITPM = nullptr;
    TPITPM_SkladnikMajatku* PITPM_SkladnikMajatku[5] = {};
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

// The list of one person's PIT/PM annexes.
class TRycoPM : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITPM(); }
    virtual TPITPM* AddPITPM();
};
