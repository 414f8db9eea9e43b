/*
 * Carries rental answers to and from the forms under two ways of taxation. TNajemSkalaCol uses the
 * rental section of the scale return and the PIT/ZG annexes, and supplies the write and rebuild
 * steps that its base class declares. TNajemRyczaltCol uses PIT-28 and runs its own UpdateForms,
 * ClearForms and Update. Both name their boxes only through the helpers at the top, apart from the
 * whole annex sections that the scale collection tests and clears.
 */
#include "assistant/income/najem.h"

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace najem_cpp {
// Accepts a missing return or section and gives null, which the two helpers below pass on as a
// null box. Their callers can chain them without checks of their own.
TPIT36_Najem* NajemOsoba(TPITSkala* s, TKogoDane k, bool pPozycja) {
    if (!s || !s->DochodyNajem) return nullptr;
    return pPozycja ? s->DochodyNajem->GetDochody(k) : s->DochodyNajem->DochodyOsoby(k);
}
TFormNode* Przychod(TPIT36_Najem* n) {
    return n && n->PIT36_PrzychNajem ? n->PIT36_PrzychNajem->PIT36_ppPrzychNajem : nullptr;
}
TFormNode* Koszty(TPIT36_Najem* n) {
    return n && n->PIT36_KosztyNajem ? n->PIT36_KosztyNajem->PIT36_ppKosztyNajem : nullptr;
}
// The annex boxes of one method: revenue, costs, tax (none for progression).
struct TNajemZG {
    TFormNode *Przychod = nullptr, *Koszty = nullptr, *Podatek = nullptr;
};
TNajemZG NajemZG(TPITZG* zg, bool pProgresja) {
    TNajemZG r;
    TPITZG_Najem* n = zg && zg->PIT36 ? zg->PIT36->Najem : nullptr;
    if (!n) return r;
    if (pProgresja && n->PITZG_ADochodNajem) {
        r.Przychod = n->PITZG_ADochodNajem->PITZG_ppAPrzychNajem;
        r.Koszty = n->PITZG_ADochodNajem->PITZG_ppAKosztyNajem;
    } else if (!pProgresja && n->PITZG_BDochodNajem) {
        r.Przychod = n->PITZG_BDochodNajem->PITZG_ppBPrzychNajem;
        r.Koszty = n->PITZG_BDochodNajem->PITZG_ppBKosztyNajem;
        // The tax box hangs on the rental section itself and not on the proportion block, yet it
        // is handed out only when that block exists.
        r.Podatek = n->PITZG_BPodatekNajem;
    }
    return r;
}
// The PIT-28 rental boxes of a side: 8.5 %, 12.5 % and the 12.5 % art. 17 partnership part.
std::array<TFormNode*, 3> RyczaltPola(Ex2022::uPIT28::TPIT28* f, bool pPolska) {
    // The order is fixed for the callers: index 0 pairs with FPrzychod and index 1 with
    // FPrzychod_125. Index 2 has no field in the item; it is only looked at on a rebuild and
    // emptied on clearing.
    if (pPolska)
        return {f->PIT28_pp1PrzychNajem85Polska, f->PIT28_pp1PrzychNajem125Polska,
                f->PIT28_pp1Przych125art17SpPolska};
    return {f->PIT28_pp1PrzychNajem85Zagranica, f->PIT28_pp1PrzychNajem125Zagranica,
            f->PIT28_pp1Przych125art17SpZagranica};
}
} // namespace najem_cpp

void TNajem::InitNode() {
    TIncomeItem::InitNode();
    // Revenue is the only amount common to all rental items. Costs are added by the two scale
    // types, as the flat-rate item has none.
    FPrzychod = Cur(QStringLiteral("Przychod"));
}

void* TNajem::QueryIntf(const QUuid& IID) {
    if (IID == INajem::IID) return static_cast<INajem*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TNajemSkalaPolska::InitNode() {
    TNajem::InitNode();
    FKoszty = Cur(QStringLiteral("Koszty"));
    FZaliczka = Cur(QStringLiteral("Zaliczka"));
}

void* TNajemSkalaPolska::QueryIntf(const QUuid& IID) {
    if (IID == INajemSkalaPolska::IID) return static_cast<INajemSkalaPolska*>(this);
    // An unknown id climbs one class at a time, so the item also answers for INajem and for
    // whatever TIncomeItem knows.
    return TNajem::QueryIntf(IID);
}

void TNajemSkalaZagranica::InitNode() {
    TNajem::InitNode();
    InitKraj();
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    FKoszty = Cur(QStringLiteral("Koszty"));
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TNajemSkalaZagranica::QueryIntf(const QUuid& IID) {
    if (IID == INajemSkalaZagranica::IID) return static_cast<INajemSkalaZagranica*>(this);
    return TNajem::QueryIntf(IID);
}

void TNajemRyczalt::InitNode() {
    TNajem::InitNode();
    FPrzychod_125 = Cur(QStringLiteral("Przychod_125"));
}

void* TNajemRyczalt::QueryIntf(const QUuid& IID) {
    if (IID == INajemRyczalt::IID) return static_cast<INajemRyczalt*>(this);
    return TNajem::QueryIntf(IID);
}

void TNajemRyczalt::CheckErrors() {
    TIncomeItem::CheckErrors();
    CheckBrakPrzychodu(FPrzychod, FPrzychod_125);
    CheckZmarlyMalzonek(this);
}

// ---------------------------------------------------------------- rental at the scale

void* TNajemSkalaCol::QueryIntf(const QUuid& IID) {
    if (IID == INajemSkalaCol::IID) return static_cast<INajemSkalaCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

TIncomeItem* TNajemSkalaCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    // The type must follow the side: WritePolska and WriteZagranica cast statically to these two
    // classes.
    if (pPolska) return NewAsyNode<TNajemSkalaPolska>(this, pKogo);
    return NewAsyNode<TNajemSkalaZagranica>(this, pKogo);
}

TIntfPtr<INajemSkalaPolska> TNajemSkalaCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TNajemSkalaPolska*>(AddItem(true, pKogo));
}

TIntfPtr<INajemSkalaZagranica> TNajemSkalaCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TNajemSkalaZagranica*>(AddItem(false, pKogo));
}

TPITSkalaRodzajPowiazan TNajemSkalaCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // Any rental item at the scale calls for PIT-36, with no answer from the user needed. In a
    // joint settlement an item of either spouse is enough, because the return is shared; otherwise
    // only the items of Kogo count. For example, a spouse's item leaves the kind for kdPod at
    // Value under separate settlement but gives rp_PIT36 under a joint one.
    if ((KindOf(this) == rroMalzonkowRazem && !FItems.empty()) || HasItemOf(Kogo, true, true))
        return rp_PIT36;
    return Value;
}

void TNajemSkalaCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    using namespace najem_cpp;
    auto* i = static_cast<TNajemSkalaPolska*>(pItem);
    TPIT36_Najem* n = NajemOsoba(pSkala, pKogo, false);
    Write(i->FPrzychod, Przychod(n));
    Write(i->FKoszty, Koszty(n));
    // The advance stays an answer: the return has no box for it.
}

void TNajemSkalaCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    using namespace najem_cpp;
    auto* i = static_cast<TNajemSkalaZagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    // Tells FindPITZG which annex of the item's country may be used. Only the block of the item's
    // own method must be free, so a progression and a proportion item can share an annex, while a
    // second item with the same method moves on to another.
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        TPITZG_Najem* n = z->PIT36 ? z->PIT36->Najem : nullptr;
        if (progresja) return !n || NoUserData(n->PITZG_ADochodNajem);
        // The tax box lies outside the proportion block and needs its own test, or an annex
        // holding just a tax amount would be taken as free and overwritten.
        if (proporcja) return !n || (NoUserData(n->PITZG_BDochodNajem) && NoUserData(n->PITZG_BPodatekNajem));
        // Without a method no amounts are written, so any annex of the country will do and nothing
        // in it can be overwritten by them.
        return true;
    });
    if (!zg) return;
    if (progresja || proporcja) {
        const TNajemZG b = NajemZG(zg, progresja);
        Write(i->FPrzychod, b.Przychod);
        Write(i->FKoszty, b.Koszty);
        Write(i->FPodatek, b.Podatek);
    }
    // Runs with or without a method, so the annex names its country before the user has chosen
    // one.
    WriteKraj(i, zg);
}

void TNajemSkalaCol::ClearForms() {
    TIncomeCol::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        for (TKogoDane pos : {kdPod, kdMal}) {
            // Empties the whole rental section by position, including boxes under it that no item
            // writes. The annex sections below go the same way, with both method blocks and the
            // tax.
            DeepEmptyBox(najem_cpp::NajemOsoba(s, pos, true));
            for (TPITZG* zg : ZalacznikiZG(s, pos))
                if (zg->PIT36) DeepEmptyBox(zg->PIT36->Najem);
        }
    });
}

void TNajemSkalaCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace najem_cpp;
    TPIT36_Najem* n = NajemOsoba(pSkala, pPozycja, true);
    // Computed values alone do not bring an item back; the user must have entered revenue or
    // costs. The advance is not read because no box keeps it.
    if (NoUserData(Przychod(n)) && NoUserData(Koszty(n))) return;
    if (auto* i = static_cast<TNajemSkalaPolska*>(AddItem(true, pKogo))) {
        Read(i->FPrzychod, Przychod(n));
        Read(i->FKoszty, Koszty(n));
    }
}

void TNajemSkalaCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    using namespace najem_cpp;
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja))
        for (bool progresja : {true, false}) {
            const TNajemZG b = NajemZG(zg, progresja);
            // Tax counts only under proportion, as progression has no box for it. A proportion
            // block with a tax of 300 and no revenue or costs still gives an item.
            if (NoUserData(b.Przychod) && NoUserData(b.Koszty) && (progresja || EmptyForAsy(b.Podatek)))
                continue;
            if (auto* i = static_cast<TNajemSkalaZagranica*>(AddZagranicaFromZG(zg, pKogo, progresja))) {
                Read(i->FPrzychod, b.Przychod);
                Read(i->FKoszty, b.Koszty);
                Read(i->FPodatek, b.Podatek);
            }
        }
}

// ---------------------------------------------------------------- rental at the flat rate

void* TNajemRyczaltCol::QueryIntf(const QUuid& IID) {
    if (IID == INajemRyczaltCol::IID) return static_cast<INajemRyczaltCol*>(this);
    return TFlatIncomeCol::QueryIntf(IID);
}

TIncomeItem* TNajemRyczaltCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    // One class serves both sides here, so the side is passed on as a flag and not expressed by
    // the type.
    return NewAsyNode<TNajemRyczalt>(this, pKogo, pPolska);
}

TIntfPtr<INajemRyczalt> TNajemRyczaltCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TNajemRyczalt*>(AddItem(true, pKogo));
}

TIntfPtr<INajemRyczalt> TNajemRyczaltCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TNajemRyczalt*>(AddItem(false, pKogo));
}

TEnumRodzajRozliczenia TNajemRyczaltCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // A spouse's item needs a settlement that includes the spouse. Separate settlement already
    // does and is kept; every other kind, an undefined one included, becomes joint.
    if (HasItemOf(kdMal, true, true) && Kind != rroMalzonkowOsobno) return rroMalzonkowRazem;
    return Kind;
}

void TNajemRyczaltCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    for (bool polska : {true, false})
        for (TKogoDane p : {kdPod, kdMal})
            for (TIncomeItem* s : ItemsOf(p, polska)) {
                auto* i = static_cast<TNajemRyczalt*>(s);
                // Comes before the return is asked for, so an empty domestic item never calls for
                // a PIT-28. An abroad item goes on even when it is empty.
                if (polska && i->DeepNull()) continue;
                Ex2022::uPIT28::TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, true));
                if (!f) continue;
                const std::array<TFormNode*, 3> b = najem_cpp::RyczaltPola(f, polska);
                Write(i->FPrzychod, b[0]);
                Write(i->FPrzychod_125, b[1]);
            }
}

void TNajemRyczaltCol::ClearForms() {
    TAsyCollection::ClearForms();
    // Empties all three boxes of both sides in each PIT-28 found, whichever person it belongs to,
    // so nothing of a removed item stays behind.
    ForEachTopHolder(this, THolderClass::THPIT28, [](THolder* h) {
        if (Ex2022::uPIT28::TPIT28* f = PIT28Of(h))
            for (bool polska : {true, false})
                for (TFormNode* b : najem_cpp::RyczaltPola(f, polska))
                    DeepEmptyBox(b);
    });
}

void TNajemRyczaltCol::Update() {
    // The code below adds items, so it may run only when this helper returns true. On a plain
    // refresh it would add a second copy of each item.
    if (!RefreshUnlessRebuilding(this)) return;
    for (TKogoDane p : {kdPod, kdMal}) {
        // Passes false where UpdateForms passes true, and a person without a PIT-28 is simply
        // skipped.
        Ex2022::uPIT28::TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, false));
        if (!f) continue;
        for (bool polska : {true, false}) {
            const std::array<TFormNode*, 3> b = najem_cpp::RyczaltPola(f, polska);
            if (NoUserData(b[0]) && NoUserData(b[1]) && NoUserData(b[2])) continue;
            // Each person can get two items, one per side, and the fields are read only if no
            // listener refused the item.
            if (auto* i = static_cast<TNajemRyczalt*>(AddItem(polska, p))) {
                Read(i->FPrzychod, b[0]);
                Read(i->FPrzychod_125, b[1]);
            }
        }
    }
}

TAsyCollection* MakeNajemSkalaCol(TSysNode* pRoot) {
    return NewAsyNode<TNajemSkalaCol>(pRoot);
}

TAsyCollection* MakeNajemRyczaltCol(TSysNode* pRoot) {
    return NewAsyNode<TNajemRyczaltCol>(pRoot);
}
