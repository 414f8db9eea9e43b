#pragma once
// PIT-8C: capital gains the payer reports in five sections, the revenue from selling securities under
// art. 19 with its taxed part, and the scholarship of art. 21 ust. 1 pkt 40b. The form adds the sections
// up and derives income or loss; the other costs next to each payer's cost come from the taxpayer's own
// documents and feed PIT-38 only.

#include "base/currency.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <initializer_list>
#include <optional>

class TPFKwotowe;
class TPFEnum;
class TEnumItem;

namespace Ex2022 {

// An information form whose version text rides on its element as the attribute "wersja": written when
// the form is saved, taken back (when present) as the form is created from the element.
class TFormularzInformacyjny : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    void AfterConstruction() override;
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;
};

} // namespace Ex2022

namespace Ex2022::uPIT8C {

class TPIT8C : public TFormularzInformacyjny {
public:
    TPIT8C(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
           pugi::xml_node_struct* pNode = nullptr);

    TFormNode* RokPodatkowy = nullptr;
    TFormNode* NazwaOpisPlatnika = nullptr;
    TFormNode* DaneIdentOsFiz = nullptr;
    TFormNode* PIT8C_Stypendium = nullptr;
    TPFKwotowe* PIT8C_WyplaconaKwStypendium = nullptr;
    TPFKwotowe* PIT8C_KwWolnaStypendium = nullptr;
    TPFKwotowe* PIT8C_KwStypendiumPoOdliczKwWolnej = nullptr;
    TPFKwotowe* PIT8C_StypendiumZalPobranaPrzezPlatnika = nullptr;
    // The five capital-gains sections in form order: revenue, payer's costs, other costs.
    TFormNode* Sekcje[5] = {};
    TPFKwotowe* Przychody[5] = {};
    TPFKwotowe* Koszty[5] = {};
    TPFKwotowe* InneKoszty[5] = {};
    TPFKwotowe* PIT8C_PrzychodRazemArt30bUst2 = nullptr;
    TPFKwotowe* PIT8C_KosztUzyskPrzychRazemArt30bUst2 = nullptr;
    TPFKwotowe* PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2 = nullptr;
    TPFKwotowe* PIT8C_DochodRazemArt30bUst2 = nullptr;
    TPFKwotowe* PIT8C_StrataRazemArt30bUst2 = nullptr;
    TPFKwotowe* PIT8C_PrzychodZbyciePapierWartoscArt19 = nullptr;
    TPFEnum* PIT8C_InformPrzychodPapierWartoscAOpodatk = nullptr;
    TEnumItem* PodlegaOpodatkCalosc = nullptr;
    TEnumItem* PodlegaOpodatkCzesc = nullptr;
    TEnumItem* NIEPodlegaOpodatk = nullptr;
    TPFKwotowe* PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19 = nullptr;
    TPFKwotowe* PIT8C_KosztZbyciePapierWartoscArt19 = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::uPIT8C
