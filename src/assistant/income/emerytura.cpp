/*
 * Moves pension answers between assistant items and the boxes of the scale return and its PIT/ZG
 * annexes. TIncomeCol drives the traffic: its UpdateForms calls WritePolska and WriteZagranica for
 * the items, and its Update calls the two Reconstruct methods while the root rebuilds from
 * existing forms. The box finders in emerytura_cpp return null when a section is missing, and the
 * shared Write, Read, EmptyBox and NoUserData helpers accept that null, so the callers need no
 * checks of their own. Domestic pensions go to the pension section and the E3 box, foreign ones
 * with a method of avoiding double taxation to an annex of their country.
 */
#include "assistant/income/emerytura.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace emerytura_cpp {
TPITZG_InneZrodlaIEmer* Inne(TPITZG* pZG) {
    return pZG && pZG->PIT36 ? pZG->PIT36->InneZrodla : nullptr;
}
TKwota2Nieujemna* ProgresjaBox(TPITZG* pZG) {
    auto* i = Inne(pZG);
    return i && i->PITZG_ADochodInneZrodlaIEmer ? i->PITZG_ADochodInneZrodlaIEmer->PITZG_pp1APrzychEmer
                                                : nullptr;
}
TKwota2Nieujemna* ProporcjaBox(TPITZG* pZG) {
    auto* i = Inne(pZG);
    return i && i->PITZG_BDochodInneZrodlaIEmer ? i->PITZG_BDochodInneZrodlaIEmer->PITZG_pp1BPrzychEmer
                                                : nullptr;
}
TKwota2Nieujemna* PodatekBox(TPITZG* pZG) {
    auto* i = Inne(pZG);
    return i && i->PITZG_PodatekInneZrodlaIEmer ? i->PITZG_PodatekInneZrodlaIEmer->PITZG_pp1PodatekEmerytury
                                                : nullptr;
}
// The same box is reached by two keys: with pPozycja true pKogo names a column of the form,
// otherwise it names a person. Writing starts from a person, while clearing and reconstruction
// walk the columns. The two differ on a spouse's separate return, where the spouse's data is read
// from column kdPod. pSkala must not be null.
TKwota2Nieujemna* E3Box(TPITSkala* pSkala, TKogoDane pKogo, bool pPozycja) {
    if (!pSkala->DochodyInneZrodla) return nullptr;
    auto* o = pPozycja ? pSkala->DochodyInneZrodla->GetDochody(pKogo)
                       : pSkala->DochodyInneZrodla->DochodyOsoby(pKogo);
    return o && o->PIT36PIT37_PrzychInneZrodla ? o->PIT36PIT37_PrzychInneZrodla->PIT36_ppE3PrzychInneZrodla
                                               : nullptr;
}
} // namespace emerytura_cpp

void* TEmerytura::QueryIntf(const QUuid& IID) {
    // The cast matters because the result travels as void*: it has to point at the interface
    // subobject, which need not lie at the address of this.
    if (IID == IEmerytura::IID) return static_cast<IEmerytura*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TEmeryturaPolska::InitNode() {
    TEmerytura::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FNieubruttowiona = Cur(QStringLiteral("Nieubruttowiona"));
    FUbruttowiona = Cur(QStringLiteral("Ubruttowiona"));
    FZaliczka = Cur(QStringLiteral("Zaliczka"));
}

void* TEmeryturaPolska::QueryIntf(const QUuid& IID) {
    if (IID == IEmeryturaPolska::IID) return static_cast<IEmeryturaPolska*>(this);
    return TEmerytura::QueryIntf(IID);
}

void TEmeryturaZagranica::InitNode() {
    TEmerytura::InitNode();
    // The country and the two method fields belong to TIncomeItem, whose Changed and CheckErrors
    // act on them only when they are set. A domestic pension leaves them null and so skips those
    // rules.
    InitKraj();
    FProgresja = Bool(QStringLiteral("Progresja"));
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FNieubruttowiona = Cur(QStringLiteral("Nieubruttowiona"));
    FUbruttowiona = Cur(QStringLiteral("Ubruttowiona"));
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TEmeryturaZagranica::QueryIntf(const QUuid& IID) {
    if (IID == IEmeryturaZagranica::IID) return static_cast<IEmeryturaZagranica*>(this);
    return TEmerytura::QueryIntf(IID);
}

// ---------------------------------------------------------------- collection

void* TEmeryturaCol::QueryIntf(const QUuid& IID) {
    if (IID == IEmeryturaCol::IID) return static_cast<IEmeryturaCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

// The class made here must agree with pPolska, since WritePolska and WriteZagranica static_cast
// the items that ItemsOf picks by that flag.
TIncomeItem* TEmeryturaCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TEmeryturaPolska>(this, pKogo);
    return NewAsyNode<TEmeryturaZagranica>(this, pKogo);
}

TIntfPtr<IEmeryturaPolska> TEmeryturaCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TEmeryturaPolska*>(AddItem(true, pKogo));
}

TIntfPtr<IEmeryturaZagranica> TEmeryturaCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TEmeryturaZagranica*>(AddItem(false, pKogo));
}

// The extra search runs only for a question about foreign items alone; when both flags are equal
// the base has already accepted any item of the person. Example: a domestic item with just
// FNieubruttowiona filled answers true to (kdPod, false, true), so RequiredSkalaType of the base
// asks for rp_PIT36 instead of rp_PIT37.
bool TEmeryturaCol::HasItemOf(TKogoDane pKogo, bool pPolska, bool pZagranica) {
    if (TIncomeCol::HasItemOf(pKogo, pPolska, pZagranica)) return true;
    if (!pZagranica || pPolska) return false;
    for (TSubNode* s : FItems)
        if (auto* i = dynamic_cast<TEmeryturaPolska*>(s); i && (pKogo == kdUndef || i->Kogo() == pKogo))
            if (!i->FNieubruttowiona->GetEmpty() || !i->FUbruttowiona->GetEmpty()) return true;
    return false;
}

void TEmeryturaCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    auto* i = static_cast<TEmeryturaPolska*>(pItem);
    // A return without the pension section, or without an entry for the person, leaves the item's
    // fields unwritten, the E3 amount included.
    if (pSkala->DochodyEmerytura)
        if (TPIT36PIT37_Emer* e = pSkala->DochodyEmerytura->DochodyOsoby(pKogo)) {
            Write(i->FPrzychod, e->PIT36PIT37_PrzychEmer);
            Write(i->FNieubruttowiona, emerytura_cpp::E3Box(pSkala, pKogo, false));
            Write(i->FZaliczka, e->PIT36PIT37_ZalEmer);
        }
}

void TEmeryturaCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    using namespace emerytura_cpp;
    auto* i = static_cast<TEmeryturaZagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    // An annex of the country is reused only while the boxes this item needs hold no user data.
    // Two pensions of one country with progresja thus take separate annexes once the first amount
    // is in its box, while one with progresja and one with proporcja can share an annex, as they
    // fill different boxes.
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        if (progresja) return NoUserData(ProgresjaBox(z));
        return proporcja && NoUserData(ProporcjaBox(z)) && NoUserData(PodatekBox(z));
    });
    if (!zg) return;
    WriteKraj(i, zg);
    // Progresja is tested first here and in the search above; the two tests must keep the same
    // order, or the amount would go into a box that was not checked as free.
    if (progresja) {
        Write(i->FNieubruttowiona, ProgresjaBox(zg));
    } else if (proporcja) {
        Write(i->FNieubruttowiona, ProporcjaBox(zg));
        Write(i->FPodatek, PodatekBox(zg));
    }
}

void TEmeryturaCol::ClearForms() {
    TIncomeCol::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        using namespace emerytura_cpp;
        // The E3 box and the annex boxes lie outside this section, so they are emptied one by one
        // below.
        DeepEmptyBox(s->DochodyEmerytura);
        // These are columns of the form, not persons, hence E3Box with true. Both are cleared on
        // each scale return, whichever kind of settlement filled them.
        for (TKogoDane pos : {kdPod, kdMal}) {
            EmptyBox(E3Box(s, pos, true));
            for (TPITZG* zg : ZalacznikiZG(s, pos)) {
                EmptyBox(zg->Panstwo);
                EmptyBox(ProgresjaBox(zg));
                EmptyBox(ProporcjaBox(zg));
                EmptyBox(PodatekBox(zg));
            }
        }
    });
}

void TEmeryturaCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    TPIT36PIT37_Emer* e = pSkala->DochodyEmerytura ? pSkala->DochodyEmerytura->GetDochody(pPozycja) : nullptr;
    if (!e) return;
    TKwota2Nieujemna* e3 = emerytura_cpp::E3Box(pSkala, pPozycja, true);
    const bool pit36 = JestPIT36(pSkala);
    // An item is made for a domestic revenue or, on PIT-36 only, for an E3 amount. With the
    // revenue empty and 1200 in E3, a PIT-36 gives an item and a PIT-37 gives none; an advance
    // alone never makes one.
    if (EmptyForAsy(e->PIT36PIT37_PrzychEmer) && !(pit36 && !EmptyForAsy(e3))) return;
    auto* i = dynamic_cast<TEmeryturaPolska*>(AddItem(true, pKogo));
    if (!i) return;
    Read(i->FPrzychod, e->PIT36PIT37_PrzychEmer);
    if (pit36) Read(i->FNieubruttowiona, e3);
    Read(i->FZaliczka, e->PIT36PIT37_ZalEmer);
}

void TEmeryturaCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace emerytura_cpp;
    // One annex can yield two items, since the boxes of the two methods are tested separately. For
    // proporcja the tax box alone is enough, so a tax without a revenue is not lost.
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja)) {
        if (!NoUserData(ProgresjaBox(zg)))
            if (auto* i = static_cast<TEmeryturaZagranica*>(AddZagranicaFromZG(zg, pKogo, true)))
                Read(i->FNieubruttowiona, ProgresjaBox(zg));
        if (!NoUserData(ProporcjaBox(zg)) || !NoUserData(PodatekBox(zg)))
            if (auto* i = static_cast<TEmeryturaZagranica*>(AddZagranicaFromZG(zg, pKogo, false))) {
                Read(i->FNieubruttowiona, ProporcjaBox(zg));
                Read(i->FPodatek, PodatekBox(zg));
            }
    }
}

void TEmeryturaCol::ItemRemoved(TIncomeItem* pItem) {
    // Only domestic pensions have an advance field, so removing a foreign one leaves the advance
    // alone.
    if (pItem->Polska()) ClearAdvanceUnlessKept(pItem->Kogo(), TZaliczkiSkalaZrodlo::EmeryturaKraj);
}

TAsyCollection* MakeEmeryturaCol(TSysNode* pRoot) {
    return NewAsyNode<TEmeryturaCol>(pRoot);
}
