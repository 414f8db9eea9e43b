/*
 * Connects income from processed plant and animal products with its boxes on the returns. The
 * collection makes the items, while Krajowe and Zagraniczne just look boxes up and change nothing
 * on the forms. Where a section does not exist, the box keeps the default of TPrzychKosztyBoxy, so
 * whoever receives the set must allow for missing boxes.
 */
#include "assistant/income/przetworstwo.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

void* TPrzetworstwoRoslinIZwierzatCol::QueryIntf(const QUuid& IID) {
    if (IID == IPrzetworstwoRoslinIZwierzatCol::IID)
        return static_cast<IPrzetworstwoRoslinIZwierzatCol*>(this);
    return TPrzychKosztyCol::QueryIntf(IID);
}

TIncomeItem* TPrzetworstwoRoslinIZwierzatCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TPrzetworstwoRoslinIZwierzatPolska>(this, pKogo);
    return NewAsyNode<TPrzetworstwoRoslinIZwierzatZagranica>(this, pKogo);
}

TIntfPtr<IPrzetworstwoRoslinIZwierzat> TPrzetworstwoRoslinIZwierzatCol::AddPolska(TKogoDane pKogo) {
    // AddItem gives the general item type; the cast yields null if the item is of another class,
    // and the result is then empty.
    return dynamic_cast<TPrzetworstwoRoslinIZwierzat*>(AddItem(true, pKogo));
}

TIntfPtr<IPrzetworstwoRoslinIZwierzatZagranica>
TPrzetworstwoRoslinIZwierzatCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TPrzetworstwoRoslinIZwierzatZagranica*>(AddItem(false, pKogo));
}

TPrzychKosztyBoxy TPrzetworstwoRoslinIZwierzatCol::Krajowe(TPITSkala* pSkala, TKogoDane pKogo,
                                                           bool pPozycja) {
    TPrzychKosztyBoxy r;
    // pPozycja selects the lookup: true takes the package by its position on the form, false takes
    // the one that DochodyOsoby gives for the person. A null return ends in the empty set below.
    auto* para = pSkala ? pSkala->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow : nullptr;
    TPIT36_SprzPrzetProdRoslZwierzPakiet* o = !para      ? nullptr
                                              : pPozycja ? para->GetKogo(pKogo)
                                                         : para->DochodyOsoby(pKogo);
    if (!o) return r;
    if (o->PIT36_PrzychSprzPrzetProdRoslZwierz)
        r.Przychod = o->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz;
    if (o->PIT36_KosztySprzPrzetProdRoslZwierz)
        r.Koszty = o->PIT36_KosztySprzPrzetProdRoslZwierz->PIT36_ppKrajKosztySprzPrzetProdRoslZwierz;
    return r;
}

TPrzychKosztyBoxy TPrzetworstwoRoslinIZwierzatCol::Zagraniczne(TPITZG* pZG, bool pProgresja) {
    TPrzychKosztyBoxy r;
    TPITZG_InneZrodlaIEmer* i = pZG && pZG->PIT36 ? pZG->PIT36->InneZrodla : nullptr;
    if (!i) return r;
    // Section A serves progression and has no tax box here, so Podatek stays unset. Section B
    // supplies revenue and costs and, if its tax part exists, the tax paid.
    if (pProgresja && i->PITZG_ADochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_ADochodInneZrodlaIEmer->PITZG_ppAPrzychSprzPrzetProdRoslZwierz;
        r.Koszty = i->PITZG_ADochodInneZrodlaIEmer->PITZG_ppAKUPSprzPrzetProdRoslZwierz;
    } else if (!pProgresja && i->PITZG_BDochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_BDochodInneZrodlaIEmer->PITZG_ppBPrzychSprzPrzetProdRoslZwierz;
        r.Koszty = i->PITZG_BDochodInneZrodlaIEmer->PITZG_ppBKUPSprzPrzetProdRoslZwierz;
        if (i->PITZG_PodatekInneZrodlaIEmer)
            r.Podatek = i->PITZG_PodatekInneZrodlaIEmer->PITZG_pp5PodatekSprzPrzetProdRoslZwierz;
    }
    return r;
}

TAsyCollection* MakePrzetworstwoRoslinIZwierzatCol(TSysNode* pRoot) {
    return NewAsyNode<TPrzetworstwoRoslinIZwierzatCol>(pRoot);
}
