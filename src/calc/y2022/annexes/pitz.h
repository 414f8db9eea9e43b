#pragma once
// The PIT/Z annex: the business income exempt under art. 44 ust. 7a (part B) and its add-back in the five
// following years (part C), with the list of these annexes that a return owns.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TPFLogiczne;
class TPFNumeryczne;
class TPITB;
class TPITSkala;
class IPIT36LZalaczniki;

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TIdDaneDoStopk;
class TABSRok;
class TRok;
} // namespace Ex2022::UPITClasses

class TPITZ : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    TPFLogiczne* ZwolnioneLockCalculate = nullptr;
    TPFLogiczne* NiezwolnioneLockCalculate = nullptr;
    Ex2022::UPITClasses::TRok* Rok = nullptr;
    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsobyFizycznej = nullptr;
    TFormNode* PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej = nullptr;
    TFormNode* PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // Section B.1 (6 to 9).
    TKwota2Nieujemna* PITZ_WszystkiePrzychody = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajWszystkiePrzychody = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrWszystkiePrzychody = nullptr;
    TKwota2Nieujemna* PITZ_WszystkieKoszty = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajWszystkieKoszty = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrWszystkieKoszty = nullptr;
    TKwota2Nieujemna* PITZ_WszystkieDochody = nullptr;
    TKwota2Nieujemna* PITZ_WszystkieStraty = nullptr;
    // Sections B.2 and B.3 (10 to 17), typed.
    TKwota2Nieujemna* PITZ_PrzychodyNiezwolnione = nullptr;
    TKwota2Nieujemna* PITZ_KosztyNiezwolnione = nullptr;
    TKwota2Nieujemna* PITZ_DochodyNiezwolnione = nullptr;
    TKwota2Nieujemna* PITZ_StratyNiezwolnione = nullptr;
    TKwota2Nieujemna* PITZ_PrzychodyZwolnione = nullptr;
    TKwota2Nieujemna* PITZ_KosztyZwolnione = nullptr;
    TKwota2Nieujemna* PITZ_DochodyZwolnione = nullptr;
    TKwota2Nieujemna* PITZ_StratyZwolnione = nullptr;
    // 18 to 21.
    TKwota2Nieujemna* PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw = nullptr;
    TKwota2Nieujemna* PITZ_StrataPoZmniejsz = nullptr;
    TKwota2Nieujemna* PITZ_DochodPodlegDolicz = nullptr;
    TKwota2Nieujemna* PITZ_DochodPoDolicz = nullptr;
    // Section B.4 (22 to 26).
    TKwota2Nieujemna* PITZ_LacznyPrzych = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajLacznyPrzych = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrLacznyPrzych = nullptr;
    TKwota2Nieujemna* PITZ_LaczneKoszty = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajLaczneKoszty = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrLaczneKoszty = nullptr;
    TKwota2Nieujemna* PITZ_LacznyDochod = nullptr;
    TKwota2Nieujemna* PITZ_LacznyDochodObjetyZwolnieniem = nullptr;
    TKwota2Nieujemna* PITZ_LacznaStrata = nullptr;
    // Section C.1 (27 to 30).
    TKwota2Nieujemna* PITZ_PrzychodZPITB = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajPrzychodZPITB = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrPrzychodZPITB = nullptr;
    TKwota2Nieujemna* PITZ_KosztyZPITB = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajKosztyZPITB = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrKosztyZPITB = nullptr;
    TKwota2Nieujemna* PITZ_DochodZPITB = nullptr;
    TKwota2Nieujemna* PITZ_StrataZPITB = nullptr;
    // Section C.2 (31 to 35).
    Ex2022::UPITClasses::TABSRok* PITZ_RokObjetyZwolnieniem = nullptr;
    TKwota2Nieujemna* PITZ_KwotaSplatyKredytuPodatkowego = nullptr;
    TKwota2Nieujemna* PITZ_StrataDGArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_DochPodlegajacyDolDoDGArt44ust7f = nullptr;
    TKwota2Nieujemna* PITZ_DochDGPoDoliczeniuArt44Ust7f = nullptr;
    // Section C.3 (36 to 39).
    TKwota2Nieujemna* PITZ_LacznyPrzychArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajLacznyPrzychArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrLacznyPrzychArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_LaczneKosztyArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_ppKrajLaczneKosztyArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_ppZagrLaczneKosztyArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_LacznyDochodArt44Ust7f = nullptr;
    TKwota2Nieujemna* PITZ_LacznaStrataArt44Ust7f = nullptr;

    // The PIT/B that feeds the annex (the last of the person's list), or nullptr.
    TPITB* OstatniPITBOsoby();
    TPITSkala* GlownyFormularzPITSkala();
    bool ZaznaczonoDoliczenie5Lat(TPITSkala* pSkala, IPIT36LZalaczniki* p36L);

protected:
    void InitializeChilds() override;
    void DoCalculate() override;

private:
    // The parts of the annex, in creation order; pit36: the annex belongs to a PIT-36.
    void UtworzCzescB(bool pit36);
    void UtworzCzescC(bool pit36);
};

// The list of PIT/Z annexes of one return (and, on the scale-rate return, one person).
class TRycoZ : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITZ(); }
    virtual TPITZ* AddPITZ();
};
