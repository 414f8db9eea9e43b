#pragma once
// APAP: the information on an advance pricing agreement. Further related entities and individual
// information go into nested forms (APA-P) in the main form's list; a nested form keeps only its own
// boxes enabled.

#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pittp_recreate.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TAPAP;

namespace Ex2022::UPITClasses {
class TCelZlozeniaFormularza;
class TDaneIdentyfikacyjneOsobyFizycznej;
class TIdDaneDoStopk;
class TRok_NowaAnaliza;
} // namespace Ex2022::UPITClasses

// The nested APA-P forms of a main APAP: at most 99; a nested form takes none.
class TAPAPy : public TFormulDataListKogoData, public IListaZElementu {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    static constexpr int kLimit = 99;
    TAPAP* AddAPAP();
    TFormNode* AddItem() override;
    TFormNode* DodajZElementu(pugi::xml_node_struct* pElement) override;

private:
    TAPAP* Dodaj(pugi::xml_node_struct* pElement);
};

// Main or nested; clearing the form leaves it as it is.
class TAPAP_CzymJestem : public TEnumGlownyZalacznik {
public:
    using TEnumGlownyZalacznik::TEnumGlownyZalacznik;
    void SetDeepEmpty(bool) override {}
};

class TAPAP_PodmPowiaz : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* APAP_NazwaPelnaNazwisko = nullptr;
    TPFTekst* APAP_PierwszeImie = nullptr;
    TPFTekst* APAP_IdentPodatkNIP = nullptr;
    TPFTekst* APAP_NrIdentPodmZagranicz = nullptr;
    TPFTekst* APAP_RodzNumerIdent = nullptr;
    TPFTekst* APAP_KrajWydanNumerIdent = nullptr;
    TPFTekst* Kraj = nullptr;
    TPFTekst* Wojewodztwo = nullptr;
    TPFTekst* Powiat = nullptr;
    TPFTekst* Gmina = nullptr;
    TPFTekst* Ulica = nullptr;
    TPFTekst* NrDomu = nullptr;
    TPFTekst* NrLokalu = nullptr;
    TPFTekst* Miejscowosc = nullptr;
    TPFTekst* KodPocztowy = nullptr;
    // In use: not deep-empty. Polish: the country is "POLSKA" in any letter case.
    bool WUzyciu();
    bool Polski();

protected:
    void InitializeChilds() override;
};

class TAPAP_IndywidInform : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* APAP_ZakresInformOkreslWUPC = nullptr;
    TPFTekst* APAP_TrescInform = nullptr;

protected:
    void InitializeChilds() override;
};

class TAPAP : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    void RecreateZalaczniki() override;
    bool Zagniezdzony() const;

    TAPAP_CzymJestem* APAP_CzymJestem = nullptr;
    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* Rok = nullptr;
    Ex2022::UPITClasses::TCelZlozeniaFormularza* CelZlozenia = nullptr;
    TPFData* APAP_DataWydanUprzPorozCenow = nullptr;
    TPFTekst* APAP_NumerUprzPorozCenow = nullptr;
    TPFData* APAP_OkresObowUprzPorozCenowOd = nullptr;
    TPFData* APAP_OkresObowUprzPorozCenowDo = nullptr;
    TPFEnum* APAP_RodzajPorozum = nullptr;
    TAPAP_PodmPowiaz* APAP_PodmPowiaz[2] = {};
    TPFTekst* APAP_PrzyjetWUPCMetodWeryfCenTransf = nullptr;
    TPFTekst* APAP_WielkSprzedTowIUslUzyskPrzyCenTransf = nullptr;
    TPFTekst* APAP_WysCenTransfObjUPCStosZPodmPow = nullptr;
    TPFTekst* APAP_OkresStosowMetWeryfCenTransf = nullptr;
    TAPAP_IndywidInform* APAP_IndywidInform[2] = {};
    TPFTekst* APAP_InneIstotInforDlaUPC = nullptr;
    TPFTekst* APAP_PodpisPodatnika = nullptr;
    TPFTekst* APAP_ImieINazwiskoPelnomocnika = nullptr;
    // The footer of the main form also in a nested one.
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;
    TAPAPy* APAPy = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
