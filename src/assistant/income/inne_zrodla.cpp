/*
 * Carries the answers about other sources between the items and the boxes of the scale return and
 * its PIT/ZG annexes. UpdateForms writes the domestic items first and the abroad items second,
 * ClearForms empties the boxes they fill, and the two Reconstruct methods read filled boxes back
 * into new items. Writers, clearing and readers find boxes through the same small helpers, so a
 * changed box is changed in one place. For an abroad item the chosen method decides which block of
 * the annex is used.
 */
#include "assistant/income/inne_zrodla.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace inne_zrodla_cpp {
// Looks a section up by position in the return when pPozycja is true, otherwise by person. The two
// are kept apart because a spouse who files alone is the own person of that return. Writing goes
// by person, clearing by position.
TPIT36PIT37_InneZrodla* InneOsoba(TPITSkala* s, TKogoDane k, bool pPozycja) {
    if (!s->DochodyInneZrodla) return nullptr;
    return pPozycja ? s->DochodyInneZrodla->GetDochody(k) : s->DochodyInneZrodla->DochodyOsoby(k);
}
TFormNode* Absolwent(TPITSkala* s, TKogoDane k, bool pPozycja) {
    auto* para = s->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow;
    auto* o = !para ? nullptr : pPozycja ? para->GetDochody(k) : para->DochodyOsoby(k);
    return o && o->PIT36PIT37_PrzychPrakAbsStazUczn
               ? o->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn
               : nullptr;
}
// pPrzychod must match the row passed in: a cost row with true fails the cast and gives null, the
// same result as a missing row.
TFormNode* Krajowy(TFormNode* pRodzic, bool pPrzychod) {
    if (pPrzychod) {
        auto* p = dynamic_cast<TPIT36PIT37_PrzychInneZrodla*>(pRodzic);
        return p ? p->PIT36PIT37_ppKrajPrzychInneZrodla : nullptr;
    }
    auto* k = dynamic_cast<TPIT36PIT37_KosztyInneZrodla*>(pRodzic);
    return k ? k->PIT36PIT37_ppKrajKosztyInneZrodla : nullptr;
}
// The annex boxes of one method: revenue, costs, internships, tax (none for progression).
struct TInneZG {
    TFormNode *Przychod = nullptr, *Koszty = nullptr, *Absolwent = nullptr, *Podatek = nullptr;
};
// A box stays null when the annex, its PIT36 part or the block of the chosen method is missing, so
// callers must expect any of the four to be null.
TInneZG InneZG(TPITZG* zg, bool pProgresja) {
    TInneZG r;
    TPITZG_InneZrodlaIEmer* i = zg && zg->PIT36 ? zg->PIT36->InneZrodla : nullptr;
    if (!i) return r;
    if (pProgresja && i->PITZG_ADochodInneZrodlaIEmer) {
        r.Przychod = i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp6AInneZrodla;
        r.Koszty = i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp7AInneZrodla;
        r.Absolwent = i->PITZG_ADochodInneZrodlaIEmer->PITZG_ppAInneZrodlaPrakAbsStazUczn;
    } else if (!pProgresja && i->PITZG_BDochodInneZrodlaIEmer) {
        // The numbers shift by one between the blocks: revenue is 6A but 7B, costs are 7A but 8B.
        // The number 7 thus means costs under progression and revenue under proportion.
        r.Przychod = i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp7BInneZrodla;
        r.Koszty = i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp8BInneZrodla;
        r.Absolwent = i->PITZG_BDochodInneZrodlaIEmer->PITZG_ppBInneZrodlaPrakAbsStazUczn;
        r.Podatek = i->PITZG_PodatekInneZrodlaIEmer
                        ? i->PITZG_PodatekInneZrodlaIEmer->PITZG_pp3PodatekInneZrodla
                        : nullptr;
    }
    return r;
}
} // namespace inne_zrodla_cpp

void TInneZrodla::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FKoszty = Cur(QStringLiteral("Koszty"));
    FDochod = Cur(QStringLiteral("Dochod"));
    FStrata = Cur(QStringLiteral("Strata"));
    FZaliczka = Cur(QStringLiteral("Zaliczka"));
    FKwotyTylkoNa36 = Bool(QStringLiteral("KwotyTylkoNa36"));
    FNaleznosciAbsolwent = Cur(QStringLiteral("NaleznosciAbsolwent"));
}

// The cast to the interface comes before the conversion to void*, because with several bases the
// interface part may lie at another address than the object itself.
void* TInneZrodla::QueryIntf(const QUuid& IID) {
    if (IID == IInneZrodla::IID) return static_cast<IInneZrodla*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TInneZrodlaZagranica::InitNode() {
    TInneZrodla::InitNode();
    InitKraj();
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    FPodatek = Cur(QStringLiteral("Podatek"));
    // The inherited advance plays no part abroad: WriteZagranica and ReconstructZagranica leave
    // FZaliczka alone and use FPodatek instead.
    FZaliczka->SetJSONTag(QString());
}

void* TInneZrodlaZagranica::QueryIntf(const QUuid& IID) {
    if (IID == IInneZrodlaZagranica::IID) return static_cast<IInneZrodlaZagranica*>(this);
    return TInneZrodla::QueryIntf(IID);
}

// ---------------------------------------------------------------- collection

void* TInneZrodlaCol::QueryIntf(const QUuid& IID) {
    if (IID == IInneZrodlaCol::IID) return static_cast<IInneZrodlaCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

// Both types derive from TInneZrodla, and an abroad item is a TInneZrodlaZagranica. The static
// casts in the methods below rely on exactly this.
TIncomeItem* TInneZrodlaCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TInneZrodlaPolska>(this, pKogo);
    return NewAsyNode<TInneZrodlaZagranica>(this, pKogo);
}

// When a listener refuses the item, AddItem gives null, the cast keeps it null and the caller gets
// an empty pointer.
TIntfPtr<IInneZrodla> TInneZrodlaCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TInneZrodla*>(AddItem(true, pKogo));
}

TIntfPtr<IInneZrodlaZagranica> TInneZrodlaCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TInneZrodlaZagranica*>(AddItem(false, pKogo));
}

// Looks at domestic and abroad items alike; kdUndef asks about both persons at once.
bool TInneZrodlaCol::HasKwotyTylkoNa36(TKogoDane pKogo) {
    for (TSubNode* s : FItems)
        if (auto* i = static_cast<TInneZrodla*>(s);
            (pKogo == kdUndef || i->Kogo() == pKogo) && i->FKwotyTylkoNa36->GetValue())
            return true;
    return false;
}

TPITSkalaRodzajPowiazan TInneZrodlaCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // Spouses settling jointly share one return, so a yes from either decides its kind. For
    // example, with a yes only on the spouse's item, a question about kdPod is widened to kdUndef
    // and still gives rp_PIT36. When settling separately, each person's answer counts for that
    // person alone.
    if (HasKwotyTylkoNa36(KindOf(this) == rroMalzonkowRazem ? kdUndef : Kogo)) return rp_PIT36;
    return TIncomeCol::RequiredSkalaType(Kogo, Value);
}

void TInneZrodlaCol::UpdateForms() {
    // Calls the base of TIncomeCol directly and does the writing itself, since the starting kind
    // of the return differs from item to item here.
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, true)) {
            const TPITSkalaRodzajPowiazan start =
                static_cast<TInneZrodla*>(i)->FKwotyTylkoNa36->GetValue() ? rp_PIT36 : rp_PIT37;
            // Only separately settling spouses give kdMal a return of her or his own. In a joint
            // settlement the owner is kdPod while WritePolska still receives kdMal, so the amounts
            // land in the spouse's column of the shared return.
            const TKogoDane owner = KindOf(this) == rroMalzonkowOsobno && p == kdMal ? kdMal : kdPod;
            if (TPITSkala* s = SkalaOf(
                    z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, owner, start))))
                WritePolska(i, s, p);
        }
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, false))
            if (!SkipZagranica(i))
                if (THolder* h = ReturnForZagranica(p)) WriteZagranica(i, h, p);
}

void TInneZrodlaCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    using namespace inne_zrodla_cpp;
    auto* i = static_cast<TInneZrodla*>(pItem);
    if (TPIT36PIT37_InneZrodla* d = InneOsoba(pSkala, pKogo, false)) {
        Write(i->FPrzychod, Krajowy(d->PIT36PIT37_PrzychInneZrodla, true));
        Write(i->FKoszty, Krajowy(d->PIT36PIT37_KosztyInneZrodla, false));
        Write(i->FDochod, d->PIT36PIT37_DochodInneZrodla);
        Write(i->FStrata, d->PIT36PIT37_StrataInneZrodla);
        Write(i->FZaliczka, d->PIT36PIT37_ZalInneZrodla);
    }
    // Only a yes: the box says yes when either topic's domestic item does.
    if (i->FKwotyTylkoNa36->GetValue()) Write(i->FKwotyTylkoNa36, KwotyTylkoNa36Box(this, pKogo));
    // Stands outside the block above because this box hangs in another section of the return and
    // can exist without the other-sources one.
    Write(i->FNaleznosciAbsolwent, Absolwent(pSkala, pKogo, false));
}

void TInneZrodlaCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    using namespace inne_zrodla_cpp;
    auto* i = static_cast<TInneZrodlaZagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    // An annex is free when the four boxes of the item's own method hold no user data. Two
    // progression items of one country therefore get two annexes, while a progression and a
    // proportion item of that country can share one.
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        // Without a method no existing annex is accepted, so the item gets a new one that receives
        // only the country.
        if (!progresja && !proporcja) return false;
        const TInneZG b = InneZG(z, progresja);
        return NoUserData(b.Przychod) && NoUserData(b.Koszty) && NoUserData(b.Absolwent) &&
               NoUserData(b.Podatek);
    });
    if (!zg) return;
    if (progresja || proporcja) {
        const TInneZG b = InneZG(zg, progresja);
        Write(i->FPrzychod, b.Przychod);
        Write(i->FKoszty, b.Koszty);
        Write(i->FNaleznosciAbsolwent, b.Absolwent);
        Write(i->FPodatek, b.Podatek);
    }
    WriteKraj(i, zg);
}

void TInneZrodlaCol::ClearForms() {
    TIncomeCol::ClearForms();
    // Goes by position through every scale return, so amounts of a deleted item disappear even
    // from a return that no remaining item writes to. The advance box is left out here;
    // ItemRemoved deals with it.
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        using namespace inne_zrodla_cpp;
        for (TKogoDane pos : {kdPod, kdMal}) {
            if (TPIT36PIT37_InneZrodla* d = InneOsoba(s, pos, true)) {
                EmptyBox(Krajowy(d->PIT36PIT37_PrzychInneZrodla, true));
                EmptyBox(Krajowy(d->PIT36PIT37_KosztyInneZrodla, false));
                // A deleted item's income and loss go too (of both positions); each pass writes the rest
                // again.
                EmptyBox(d->PIT36PIT37_DochodInneZrodla);
                EmptyBox(d->PIT36PIT37_StrataInneZrodla);
                if (pos == kdMal) EmptyBox(d->PIT36PIT37_KosztyInneZrodla);
            }
            EmptyBox(Absolwent(s, pos, true));
            for (TPITZG* zg : ZalacznikiZG(s, pos))
                for (bool progresja : {true, false}) {
                    const TInneZG b = InneZG(zg, progresja);
                    for (TFormNode* n : {b.Przychod, b.Koszty, b.Absolwent, b.Podatek})
                        EmptyBox(n);
                }
        }
    });
    // These boxes belong to the person data of the form set and not to a return, so they are
    // emptied once, outside the walk over the returns.
    for (TKogoDane p : {kdPod, kdMal})
        EmptyBox(KwotyTylkoNa36Box(this, p));
}

void TInneZrodlaCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace inne_zrodla_cpp;
    TPIT36PIT37_InneZrodla* d = InneOsoba(pSkala, pPozycja, true);
    if (!d) return;
    TFormNode* przych = Krajowy(d->PIT36PIT37_PrzychInneZrodla, true);
    TFormNode* koszty = Krajowy(d->PIT36PIT37_KosztyInneZrodla, false);
    TFormNode* abs = Absolwent(pSkala, pKogo, false);
    // Income or an advance alone does not bring an item back. With an advance of 500 and these
    // four boxes empty, the method returns without adding one.
    if (EmptyForAsy(przych) && EmptyForAsy(koszty) && EmptyForAsy(d->PIT36PIT37_StrataInneZrodla) &&
        EmptyForAsy(abs))
        return;
    auto* i = static_cast<TInneZrodla*>(AddItem(true, pKogo));
    if (!i) return;
    Read(i->FPrzychod, przych);
    Read(i->FKoszty, koszty);
    Read(i->FZaliczka, d->PIT36PIT37_ZalInneZrodla);
    Read(i->FDochod, d->PIT36PIT37_DochodInneZrodla);
    Read(i->FStrata, d->PIT36PIT37_StrataInneZrodla);
    Read(i->FKwotyTylkoNa36, KwotyTylkoNa36Box(this, pKogo));
    Read(i->FNaleznosciAbsolwent, abs);
}

void TInneZrodlaCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace inne_zrodla_cpp;
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja))
        for (bool progresja : {true, false}) {
            const TInneZG b = InneZG(zg, progresja);
            if (EmptyForAsy(b.Przychod) && EmptyForAsy(b.Koszty) && EmptyForAsy(b.Absolwent) &&
                EmptyForAsy(b.Podatek))
                continue;
            if (auto* i = static_cast<TInneZrodlaZagranica*>(AddZagranicaFromZG(zg, pKogo, progresja))) {
                Read(i->FPrzychod, b.Przychod);
                Read(i->FKoszty, b.Koszty);
                Read(i->FPodatek, b.Podatek);
                Read(i->FNaleznosciAbsolwent, b.Absolwent);
            }
        }
}

void TInneZrodlaCol::ItemRemoved(TIncomeItem* pItem) {
    // Abroad items never write the advance box, so only a leaving domestic item can take its
    // advance along.
    if (pItem->Polska()) ClearAdvanceUnlessKept(pItem->Kogo(), TZaliczkiSkalaZrodlo::InneZrodla);
}

TAsyCollection* MakeInneZrodlaCol(TSysNode* pRoot) {
    return NewAsyNode<TInneZrodlaCol>(pRoot);
}
