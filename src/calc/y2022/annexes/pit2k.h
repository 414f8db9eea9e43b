/*
 * Declares the tree of the PIT/2K annex: two person groups, the kind of investment, the amount and
 * year boxes, and the list that creates such annexes. The box pointers are null until
 * InitializeChilds of their owner has run. Boxes are declared by their base types, as their own
 * classes are local to the implementation.
 */
#pragma once
// The PIT/2K annex: the housing investment financed with the housing loan whose interest the PIT/D
// deducts (kind, expenses, years of construction and of the loan, the loan). It checks completeness and
// consistency; the PIT/D compares its completion year with the first PIT/2K of the return.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/annexes/annex_persons.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TPFTekst;

namespace Ex2022::UPITClasses {
class TABSRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

class TPIT2K_DaneIdentyfikacyjneOsobyFizycznej : public TDaneIdentyfikacyjneOsobyZalacznika {
public:
    using TDaneIdentyfikacyjneOsobyZalacznika::TDaneIdentyfikacyjneOsobyZalacznika;
};

class TPIT2K_DaneIdentyfikacyjneMalzonkow
    : public TParaOsobZalacznika<TPIT2K_DaneIdentyfikacyjneOsobyFizycznej> {
public:
    using TParaOsobZalacznika::TParaOsobZalacznika;
    // Picks the node by position: kdPod is the first node whoever it holds. On a spouse's annex
    // that first node holds the spouse.
    TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* GetDaneIdentyfikacyjne(TKogoDane KogoDane) const {
        return Pozycja(KogoDane);
    }
    // Picks the node by person. On a spouse's annex kdMal gives the first node here, while
    // GetDaneIdentyfikacyjne gives the second for it.
    TPIT2K_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsoby(TKogoDane pKogoDane) const {
        return Osoby(pKogoDane);
    }
};

class TPIT2K_PodpisOsobyFizycznej : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPFTekst* PIT2K_Podpis = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT2K_PodpisyMalzonkow : public TParaOsobZalacznika<TPIT2K_PodpisOsobyFizycznej> {
public:
    using TParaOsobZalacznika::TParaOsobZalacznika;
    // By position, as in the identification group; PodpisOsoby below goes by person.
    TPIT2K_PodpisOsobyFizycznej* GetPodpis(TKogoDane KogoDane) const { return Pozycja(KogoDane); }
    TPIT2K_PodpisOsobyFizycznej* PodpisOsoby(TKogoDane pKogoDane) const { return Osoby(pKogoDane); }
};

class TPIT2K_RodzajInwestycji : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override;
    // Construction (option 1) or extension and conversion (option 4).
    bool Budowa();

    // InitializeChilds fills these in the order of the options; Budowa reads the first and the
    // last.
    TEnumItem* BudowaBudynkuMieszkaln = nullptr;
    TEnumItem* WniesienieWkladuBudowlanegoLubMieszkaniow = nullptr;
    TEnumItem* ZakupNowoWybudowBudynMieszkLubLokMieszk = nullptr;
    TEnumItem* NadbudLubRozbudBudynNaCeleMieszkLubPrzebud = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT2K : public TZalacznikKogoData {
public:
    TPIT2K(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
           pugi::xml_node_struct* pNode = nullptr);

    TPIT2K_DaneIdentyfikacyjneMalzonkow* PIT2K_DaneIdentyfikacyjneMalzonkow = nullptr;
    TPIT2K_RodzajInwestycji* PIT2K_RodzajInwestycji = nullptr;
    // Upper limit for the invoiced amount in the next field.
    TKwota2Nieujemna* PIT2K_PoniesioneWydatki = nullptr;
    TKwota2Nieujemna* PIT2K_PoniesioneWydatkiVAT = nullptr;
    Ex2022::UPITClasses::TABSRok* PIT2K_RokRozpoczeciaBudowy = nullptr;
    // Must not be earlier than the starting year; required for construction.
    Ex2022::UPITClasses::TABSRok* PIT2K_RokZakonczeniaBudowy = nullptr;
    Ex2022::UPITClasses::TABSRok* PIT2K_RokKredytu = nullptr;
    TKwota2Nieujemna* PIT2K_KwotaKredytu = nullptr;
    TPIT2K_PodpisyMalzonkow* PIT2K_PodpisyMalzonkow = nullptr;
    TPFTekst* PIT2K_ImieNazwiskoPelnomocnika = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

// The list of PIT/2K annexes of a return (PIT-36/PIT-37, PIT-28).
class TRyco2K : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::TFormulDataListKogoData;
    // Virtual, so a derived list can supply its own annex; AddItem without arguments goes through
    // it.
    virtual TPIT2K* AddPIT2K();
    using TFormulDataListKogoData::AddItem;
    TFormNode* AddItem() override;
};
