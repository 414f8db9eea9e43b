#pragma once
// The PIT/DS annex: income or loss from special branches of agricultural production run alone (part B) or
// jointly or in a partnership (part C). The first annex of a person's list carries the totals of the whole
// list, which the return reads (TPITDS_LacznyPrzych, TPITDS_LaczneKoszty).

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// One branch run by the taxpayer alone.
class TPITDS_DaneDotyczaceDSPRIndywid : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITDS_MiejsceProwadzeniaDSPRIndywid = nullptr;
    TPFTekst* PITDS_RodzajDSPRIndywid = nullptr;
    TPFTekst* PITDS_NrDSPRIndywid = nullptr;
    TPFNumeryczne* PITDS_RozmiarDSPRIndywid = nullptr;
    TKwota2Nieujemna* PITDS_PrzychDSPRIndywid = nullptr;
    TKwota2Nieujemna* PITDS_KosztyDSPRIndywid = nullptr;
    TKwota2* PITDS_DochodStrataDSPRIndywid = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// One branch run jointly or in a partnership; the taxpayer's part follows from the share.
class TPITDS_DaneDotyczaceDSPRWspolLubSp : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITDS_MiejsceProwadzeniaDSPRWspolLubSp = nullptr;
    TPFTekst* PITDS_RodzajDSPRWspolLubSp = nullptr;
    TPFTekst* PITDS_NrDSPRWspolLubSp = nullptr;
    TPFNumeryczne* PITDS_RozmiarDSPRWspolLubSp = nullptr;
    TPFDouble* PITDS_UdzialDSPRWspolLubSp = nullptr;
    TKwota2Nieujemna* PITDS_PrzychDSPRWspolLubSp = nullptr;
    TKwota2Nieujemna* PITDS_PrzychDSPRPodatnika = nullptr;
    TKwota2Nieujemna* PITDS_KosztyDSPRWspolLubSp = nullptr;
    TKwota2Nieujemna* PITDS_KosztyDSPRPodatnika = nullptr;
    TKwota2* PITDS_DochodStrataDSPRWspolLubSp = nullptr;
    TKwota2* PITDS_DochodStrataDSPRPodatnika = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITDS : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* PITDS_DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* PITDS_Rok = nullptr;
    TABSLiczba* PITDS_NrZalacznika = nullptr;
    TPITDS_DaneDotyczaceDSPRIndywid* PITDS_DaneDotyczaceDSPRIndywid_1 = nullptr;
    TPITDS_DaneDotyczaceDSPRIndywid* PITDS_DaneDotyczaceDSPRIndywid_2 = nullptr;
    TPITDS_DaneDotyczaceDSPRIndywid* PITDS_DaneDotyczaceDSPRIndywid_3 = nullptr;
    TPITDS_DaneDotyczaceDSPRWspolLubSp* PITDS_DaneDotyczaceDSPRWspolLubSp_1 = nullptr;
    TPITDS_DaneDotyczaceDSPRWspolLubSp* PITDS_DaneDotyczaceDSPRWspolLubSp_2 = nullptr;
    TPITDS_DaneDotyczaceDSPRWspolLubSp* PITDS_DaneDotyczaceDSPRWspolLubSp_3 = nullptr;
    TKwota2Nieujemna* PITDS_LacznyPrzych = nullptr;
    TKwota2Nieujemna* PITDS_LaczneKoszty = nullptr;
    TKwota2Nieujemna* PITDS_LacznyDochod = nullptr;
    TKwota2Nieujemna* PITDS_LacznaStrata = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // The annex at index 0 of its own list (false when it is in no list).
    bool Pierwszy();
    // The list the annex belongs to (nullptr when its parent is no list).
    TFormulDataList* ListaWlasna();
    // The 1-based position in the person's PIT/DS list of the return; 0 when not found there.
    int NumerWLiscie();

protected:
    void InitializeChilds() override;
};

// The list of one person's PIT/DS annexes.
class TRycoDS : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITDS(); }
    virtual TPITDS* AddPITDS();
    bool RemoveItem(int index) override;
};
