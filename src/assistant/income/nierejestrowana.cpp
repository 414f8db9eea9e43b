/*
 * Moves revenue, costs and foreign tax between the items of a collection and the boxes of the
 * PIT-36 and its PIT/ZG annexes, in both directions. The shared collection does the work and asks
 * two virtual lookups, Krajowe and Zagraniczne, which boxes belong to the topic; the unregistered
 * activity collection supplies them. Either lookup can return null boxes when a section does not
 * exist, and these are passed on to the box helpers as they are. UpdateForms writes, ClearForms
 * empties and the Reconstruct methods build items from filled boxes.
 */
#include "assistant/income/nierejestrowana.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"

// ---------------------------------------------------------------- shared collection

TPITSkalaRodzajPowiazan TPrzychKosztyCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // In a joint settlement the question is asked with kdUndef instead of one person, as the
    // spouses share a return. Without a matching item the incoming Value passes through unchanged.
    return HasItem(KindOf(this) == rroMalzonkowRazem ? kdUndef : Kogo) ? rp_PIT36 : Value;
}

void TPrzychKosztyCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, true)) {
            // The owner of the return and the person of the item can differ. For a spouse's item,
            // separate filing gives owner kdMal, while a joint return gives kdPod; p still goes to
            // WritePolska so that the amounts land in the spouse's own pack.
            const TKogoDane owner = KindOf(this) == rroMalzonkowOsobno && p == kdMal ? kdMal : kdPod;
            if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, owner, true, 0,
                                                  RootSkalaType(this, owner, rp_PIT36))))
                WritePolska(i, s, p);
        }
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, false))
            if (THolder* h = ReturnForZagranica(p)) WriteZagranica(i, h, p);
}

void TPrzychKosztyCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    const TPrzychKosztyBoxy b = Krajowe(pSkala, pKogo, false);
    Write(Przychod(pItem), b.Przychod);
    Write(Koszty(pItem), b.Koszty);
}

void TPrzychKosztyCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    // Needs an abroad item: both method fields are read without a null test.
    const bool progresja = pItem->FProgresja->GetValue();
    const bool proporcja = pItem->FProporcja->GetValue();
    // Each topic looks only at its own boxes: another topic's amounts leave the annex free for it.
    TPITZG* zg = FindPITZG(pReturn, pItem, pKogo, [&](TPITZG* z) {
        // With no method chosen there are no boxes to compare, so no annex is reported as free.
        if (!progresja && !proporcja) return false;
        const TPrzychKosztyBoxy b = Zagraniczne(z, progresja);
        return NoUserData(b.Przychod) && NoUserData(b.Koszty) && NoUserData(b.Podatek);
    });
    if (!zg) return;
    // Progression wins if both methods are set, because only progresja selects the boxes. With
    // neither set the amounts are left out and only the country is written.
    if (progresja || proporcja) {
        const TPrzychKosztyBoxy b = Zagraniczne(zg, progresja);
        Write(Przychod(pItem), b.Przychod);
        Write(Koszty(pItem), b.Koszty);
        Write(Podatek(pItem), b.Podatek);
    }
    WriteKraj(pItem, zg);
}

void TPrzychKosztyCol::ClearForms() {
    TIncomeCol::ClearForms();
    // Goes through the returns and not the items, so boxes are emptied even when their item is
    // gone or has changed its method. After a switch from progression to proportion, for example,
    // the old progression boxes still get emptied.
    ForEachPITSkala(GetHolder(), [this](TPITSkala* s) {
        for (TKogoDane pos : {kdPod, kdMal}) {
            const TPrzychKosztyBoxy b = Krajowe(s, pos, true);
            EmptyBox(b.Przychod);
            EmptyBox(b.Koszty);
            for (TPITZG* zg : ZalacznikiZG(s, pos))
                for (bool progresja : {true, false}) {
                    const TPrzychKosztyBoxy a = Zagraniczne(zg, progresja);
                    EmptyBox(a.Przychod);
                    EmptyBox(a.Koszty);
                    EmptyBox(a.Podatek);
                }
        }
    });
}

void TPrzychKosztyCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    const TPrzychKosztyBoxy b = Krajowe(pSkala, pPozycja, true);
    // Costs alone are enough to create an item. The test comes before AddItem so that an empty
    // pack leaves no blank item behind.
    if (EmptyForAsy(b.Przychod) && EmptyForAsy(b.Koszty)) return;
    if (TIncomeItem* i = AddItem(true, pKogo)) {
        Read(Przychod(i), b.Przychod);
        Read(Koszty(i), b.Koszty);
    }
}

void TPrzychKosztyCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja))
        for (bool progresja : {true, false}) {
            const TPrzychKosztyBoxy b = Zagraniczne(zg, progresja);
            if (EmptyForAsy(b.Przychod) && EmptyForAsy(b.Koszty) && EmptyForAsy(b.Podatek)) continue;
            if (TIncomeItem* i = AddZagranicaFromZG(zg, pKogo, progresja)) {
                Read(Przychod(i), b.Przychod);
                Read(Koszty(i), b.Koszty);
                Read(Podatek(i), b.Podatek);
            }
        }
}

void TPrzychKosztyCol::ItemRemoved(TIncomeItem* pItem) {
    ClearAdvanceUnlessKept(pItem->Kogo(), TZaliczkiSkalaZrodlo::InneZrodla);
}

// ---------------------------------------------------------------- unregistered activity

void* TDzialalnoscNierejestrowanaCol::QueryIntf(const QUuid& IID) {
    // The cast must stay: the result is a void pointer, and with several bases the interface may
    // lie at another address than this.
    if (IID == IDzialalnoscNierejestrowanaCol::IID) return static_cast<IDzialalnoscNierejestrowanaCol*>(this);
    return TPrzychKosztyCol::QueryIntf(IID);
}

TIncomeItem* TDzialalnoscNierejestrowanaCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TDzialalnoscNierejestrowanaPolska>(this, pKogo);
    return NewAsyNode<TDzialalnoscNierejestrowanaZagranica>(this, pKogo);
}

TIntfPtr<IDzialalnoscNierejestrowana> TDzialalnoscNierejestrowanaCol::AddPolska(TKogoDane pKogo) {
    // The cast gives null if AddItem returns null or an object of another type. The abroad item
    // does not derive from this class, so MakeItem and the two casts have to be changed together.
    return dynamic_cast<TDzialalnoscNierejestrowana*>(AddItem(true, pKogo));
}

TIntfPtr<IDzialalnoscNierejestrowanaZagranica> TDzialalnoscNierejestrowanaCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TDzialalnoscNierejestrowanaZagranica*>(AddItem(false, pKogo));
}

TPrzychKosztyBoxy TDzialalnoscNierejestrowanaCol::Krajowe(TPITSkala* pSkala, TKogoDane pKogo, bool pPozycja) {
    TPrzychKosztyBoxy r;
    auto* para = pSkala ? pSkala->DzialNierejestrArt20Ust1baPakietMalzonkow : nullptr;
    // With pPozycja the pack is looked up by its place in the return, otherwise by the person.
    TPIT36_DzialNierejestrArt20Ust1baPakiet* o = !para      ? nullptr
                                                 : pPozycja ? para->GetKogo(pKogo)
                                                            : para->DochodyOsoby(pKogo);
    if (!o) return r;
    if (o->PIT36_PrzychDzialNierejestrArt20Ust1ba)
        r.Przychod = o->PIT36_PrzychDzialNierejestrArt20Ust1ba->Kraj;
    if (o->PIT36_KosztyDzialNierejestrArt20Ust1ba) r.Koszty = o->PIT36_KosztyDzialNierejestrArt20Ust1ba->Kraj;
    return r;
}

TPrzychKosztyBoxy TDzialalnoscNierejestrowanaCol::Zagraniczne(TPITZG* pZG, bool pProgresja) {
    TPrzychKosztyBoxy r;
    TPITZG_InneZrodlaIEmer* i = pZG && pZG->PIT36 ? pZG->PIT36->InneZrodla : nullptr;
    if (!i) return r;
    if (pProgresja && i->PITZG_ADochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp9AInneZrodla;
        r.Koszty = i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp10AInneZrodla;
    } else if (!pProgresja && i->PITZG_BDochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp9BInneZrodla;
        r.Koszty = i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp10BInneZrodla;
        // Tax belongs to the proportion branch only, so under progression Podatek stays null.
        if (i->PITZG_PodatekInneZrodlaIEmer)
            r.Podatek = i->PITZG_PodatekInneZrodlaIEmer->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba;
    }
    return r;
}

TAsyCollection* MakeDzialalnoscNierejestrowanaCol(TSysNode* pRoot) {
    return NewAsyNode<TDzialalnoscNierejestrowanaCol>(pRoot);
}
