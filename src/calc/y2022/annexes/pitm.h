#pragma once
// The PIT/M annex: the income of minor children that a parent adds to his or her own income in PIT-36
// (letting, property rights, other sources), once for the children's income counted for the parent and
// once for the income from property rights of both parents, half of which counts. The return reads
// TPITM_RazemDochod and TPITM_RazemZal of the person's annexes.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

class TPITM : public TZalacznikKogoData {
public:
    TPITM(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
          pugi::xml_node_struct* pNode = nullptr);

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* PITM_Rok = nullptr;
    // The children's income counted for the parent.
    TPFKwotowe* PITM_PrzychNajem = nullptr;
    TPFKwotowe* PITM_KosztyNajem = nullptr;
    TPFKwotowe* PITM_DochodNajem = nullptr;
    TPFKwotowe* PITM_StrataNajem = nullptr;
    TPFKwotowe* PITM_PrzychPrawa = nullptr;
    TPFKwotowe* PITM_KosztyPrawa = nullptr;
    TPFKwotowe* PITM_DochodPrawa = nullptr;
    TPFKwotowe* PITM_StrataPrawa = nullptr;
    TPFKwotowe* PITM_ZalPrawa = nullptr;
    TPFKwotowe* PITM_PrzychInneZrodla = nullptr;
    TPFKwotowe* PITM_KosztyInneZrodla = nullptr;
    TPFKwotowe* PITM_DochodInneZrodla = nullptr;
    TPFKwotowe* PITM_StrataInneZrodla = nullptr;
    TPFKwotowe* PITM_ZalInneZrodla = nullptr;
    TPFKwotowe* PITM_RazemKwotaPrzych = nullptr;
    TPFKwotowe* PITM_RazemKwotaKoszty = nullptr;
    TPFKwotowe* PITM_RazemKwotaDochod = nullptr;
    TPFKwotowe* PITM_RazemKwotaZal = nullptr;
    // The income from property rights of both parents.
    TPFKwotowe* PITM_PrzychNajemPrawObojRodz = nullptr;
    TPFKwotowe* PITM_KosztyNajemPrawObojRodz = nullptr;
    TPFKwotowe* PITM_DochodNajemPrawObojRodz = nullptr;
    TPFKwotowe* PITM_StrataNajemPrawObojRodz = nullptr;
    TPFKwotowe* PITM_PrzychPrawaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_KosztyPrawaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_DochodPrawaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_StrataPrawaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_ZalPrawaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_PrzychInneZrodlaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_KosztyInneZrodlaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_DochodInneZrodlaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_StrataInneZrodlaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_ZalInneZrodlaPrawObojRodz = nullptr;
    TPFKwotowe* PITM_RazemKwotaPrzychPrawObojRodz = nullptr;
    TPFKwotowe* PITM_RazemKwotaKosztyPrawObojRodz = nullptr;
    TPFKwotowe* PITM_RazemKwotaDochodCalyPrawObojRodz = nullptr;
    TPFKwotowe* PITM_RazemKwotaDochodPolPrawObojRodz = nullptr;
    TPFKwotowe* PITM_RazemKwotaZalCalyPrawObojRodz = nullptr;
    TPFKwotowe* PITM_RazemKwotaZalPolPrawObojRodz = nullptr;
    // What the return reads.
    TPFKwotowe* PITM_RazemDochod = nullptr;
    TPFKwotowe* PITM_RazemZal = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

// The list of one person's PIT/M annexes.
class TRycoM : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TPITM* AddPITM();
    using TFormulDataListKogoData::AddItem;
    TFormNode* AddItem() override;
};
