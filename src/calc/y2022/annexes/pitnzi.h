#pragma once
// The PIT/NZI annex: assets brought into Poland, with their market value and how it was determined.
// The returns only count the annexes.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok_NowaAnaliza;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// A yes/no question of an asset ("Tak" first, then "Nie").
class TPITNZI_PytanieTakNie : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Tak = nullptr;
    TEnumItem* Nie = nullptr;
};

// One asset brought into Poland.
class TPITNZI_DaneDotSklMajat : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITNZI_RodzSklMajatPrzenNaTerytRP = nullptr;
    TKwota2Nieujemna* PITNZI_WartRynkSklMajatArt30dg = nullptr;
    TPITNZI_PytanieTakNie* PITNZI_WartRynkOkrOrgPanstw = nullptr;
    TPFTekst* PITNZI_MetodPrzyjOkresl = nullptr;
    TPITNZI_PytanieTakNie* PITNZI_WartRynkPotwOrgPanstw = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITNZI : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    TPFTekst* PITNZI_NrFormul = nullptr;
    TPFTekst* PITNZI_KodKrajOkrWartRynkSklMajat = nullptr;
    TPFTekst* PITNZI_Kraj = nullptr;
    TPITNZI_DaneDotSklMajat* PITNZI_DaneDotSklMajat[4] = {};
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

// The list of one person's PIT/NZI annexes.
class TRycoNZI : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITNZI(); }
    virtual TPITNZI* AddPITNZI();
};

// The form number XX/YY: position XX of YY annexes, XX not above YY.
bool PITNZI_NumerFormularzaPoprawny(const QString& pNumer);
