#pragma once
// The PIT/IP annex: income from qualified intellectual-property rights taxed at 5 %, the art. 44 ust. 7a
// exemption and its add-back, the art. 26i adjustments taken from the person's PIT/WZ annexes and the tax.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QVariant>

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// The total of a box over the person's PIT/WZ annexes.
struct TSumWZResult {
    QVariant Value; // invalid when every term is empty
    TKogoDane Kogo = kdUndef;
    bool WZExists = false;
};

// The base of the boxes that can take a total over the person's PIT/WZ annexes.
class TPITIP_SumWZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // This box's amount on one PIT/WZ annex; empty in the base.
    virtual QVariant KwotaZPITWZ(TFormNode* pPITWZ);
    TSumWZResult SumujPITWZ();
};

// Box 21 with its parts 21a and 21b.
class TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a = nullptr;
    TKwota2Nieujemna* PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

class TPITIP : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TABSLiczba* Rok = nullptr;
    TPFNumeryczne* PITIP_Patent = nullptr;
    TPFNumeryczne* PITIP_PrawoOchronNaWzorUzytk = nullptr;
    TPFNumeryczne* PITIP_PrawoZRejestrWzorPrzemys = nullptr;
    TPFNumeryczne* PITIP_PrawoZRejestrTopografUkladScalon = nullptr;
    TPFNumeryczne* PITIP_DodaPrawOchrPatent = nullptr;
    TPFNumeryczne* PITIP_PrawoZRejestrProdukLeczn = nullptr;
    TPFNumeryczne* PITIP_WylacznPrawoOchrOdmRosl = nullptr;
    TPFNumeryczne* PITIP_AutorPrawoProgrKomp = nullptr;
    TPFNumeryczne* PITIP_Ekspektatywa = nullptr;
    TPFLogiczne* PITIP_KwDochZKwPrOblDlaTegoSamRodz = nullptr;
    TKwota2Nieujemna* PITIP_PrzychZKwalifPraw = nullptr;
    TKwota2Nieujemna* PITIP_KUPZwiazZKwalifPraw = nullptr;
    TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1* PITIP_DochKwPrawNiepodlOpodWgArt30caUst1 = nullptr;
    TKwota2Nieujemna* PITIP_DochodZKwalifPraw = nullptr;
    TKwota2Nieujemna* PITIP_OdliczZmniejszDochodZKwalifPrawZTytKUP = nullptr;
    TKwota2Nieujemna* PITIP_KwDochOblArt30caUst4 = nullptr;
    TKwota2Nieujemna* PITIP_StratZKwPrawWlasWBiezacRok = nullptr;
    TKwota2Nieujemna* PITIP_KwDochPodlOpodZwArt44Ust7a = nullptr;
    TKwota2Nieujemna* PITIP_DochKwNiePodlOpodZwArt44Ust7a = nullptr;
    TABSLiczba* PITIP_RokObjZwolArt44Ust7a = nullptr;
    TKwota2Nieujemna* PITIP_KwObjZwolArt44Ust7a = nullptr;
    TKwota2Nieujemna* PITIP_StrataKwPrawPoDoliczArt44Ust7fI7l = nullptr;
    TKwota2Nieujemna* PITIP_DochKwPrawPoDoliczArt44Ust7fI7l = nullptr;
    TKwota2Nieujemna* PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a = nullptr;
    TKwota2Nieujemna* PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a = nullptr;
    TKwota2Nieujemna* PITIP_KwDochPodlOpodZwArt21Ust1Pkt63b = nullptr;
    TKwota2Nieujemna* PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63b = nullptr;
    TKwotaCNieujemna* PITIP_PodstOblPodatPoZwoln = nullptr;
    TPITIP_SumWZ* PITIP_ZwiekszStratArt26iUst2Pkt1Ust8 = nullptr;
    TPITIP_SumWZ* PITIP_StrataPoZwieksz = nullptr;
    TPITIP_SumWZ* PITIP_ZmniejszStratArt26iUst2Pkt2Ust7 = nullptr;
    TPITIP_SumWZ* PITIP_StrataPoZmniejszDoOdliczWKolejnLat = nullptr;
    TPITIP_SumWZ* PITIP_KwDoliczenDoPodstOblPodat = nullptr;
    TPITIP_SumWZ* PITIP_PodstOblPodatCzescZwZm = nullptr;
    TPITIP_SumWZ* PITIP_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = nullptr;
    TPITIP_SumWZ* PITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 = nullptr;
    TPITIP_SumWZ* PITIP_PodstOblPodatPoZwiekszZmniejsz = nullptr;
    TPITIP_SumWZ* PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat = nullptr;
    TKwota2Nieujemna* PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat = nullptr;
    TPITIP_SumWZ* PITIP_PodstOblPodatPoOdlicz = nullptr;
    TPITIP_SumWZ* PITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP = nullptr;
    TPITIP_SumWZ* PITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP = nullptr;
    TKwota2Nieujemna* PITIP_DoliczenDoPodat = nullptr;
    TKwota2Nieujemna* PITIP_OdliczenOdPodat = nullptr;
    TKwota2Nieujemna* PITIP_ppOdliczenOdPodat = nullptr;
    TKwotaCNieujemna* PITIP_OblPodatArt30caUst1 = nullptr;
    TKwotaCNieujemna* PITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// The list of PIT/IP annexes of one return (and, on the scale-rate return, one person).
class TRycoIP : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITIP(); }
    virtual TPITIP* AddPITIP();
};
