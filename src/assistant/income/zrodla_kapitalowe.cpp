/*
 * Carries capital income, virtual-currency and real-estate amounts between assistant items and the
 * tax returns, in both directions. Writing runs from TZrodlaKapitaloweCol::UpdateForms, which
 * finds the person's return and passes each item to WriteDomestic or WriteForeign. Reading runs
 * from Update to Reconstruct, which adds items again and fills them from the boxes. Foreign
 * amounts go through small arrays of annex boxes, and the writer and reader of a collection must
 * agree on the index order. The PIT-38 and virtual-currency collections share one return and the
 * same PIT38 part of its annexes.
 */
#include "assistant/income/zrodla_kapitalowe.h"

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"

namespace zrodla_kapitalowe_cpp {
using Ex2022::UPIT38::TPIT38;
using Ex2022::UPIT39::TPIT39;

// Used by the annex searches to judge whether an annex can take an item. A null box counts as
// empty, so an annex that lacks the whole section passes too. It asks GetEmpty directly, while
// Reconstruct relies on EmptyForAsy.
bool AllEmpty(std::initializer_list<TFormNode*> pBoxes) {
    for (TFormNode* b : pBoxes)
        if (b && !b->GetEmpty()) return false;
    return true;
}

// Decides in Reconstruct whether a group of boxes deserves an item. One box that does not count as
// empty is enough, so an annex with nothing but a tax amount still produces one. Null pointers are
// handed on to EmptyForAsy without a check here.
bool AllEmptyForAsy(std::initializer_list<TFormNode*> pBoxes) {
    for (TFormNode* b : pBoxes)
        if (!EmptyForAsy(b)) return false;
    return true;
}

// The securities boxes of an annex: revenue, costs, tax.
std::array<TFormNode*, 3> Papiery(TPITZG* zg) {
    TDochodyZG_PIT38* p = zg ? zg->PIT38 : nullptr;
    // The empty braces give an array of three null pointers, so callers can index it without
    // testing its size. The tax box hangs directly on the PIT38 part, yet it is left out as well
    // when the securities section is missing.
    if (!p || !p->PITZG_DochodPapiery) return {};
    return {p->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery, p->PITZG_DochodPapiery->PITZG_ppBKosztyPapiery,
            p->PITZG_PodatekPapiery};
}

// The virtual-currency boxes of an annex: revenue, costs of the year, costs of earlier years, tax.
std::array<TFormNode*, 4> Waluty(TPITZG* zg) {
    TDochodyZG_PIT38* p = zg ? zg->PIT38 : nullptr;
    // Virtual currencies sit in the same PIT38 part as the securities but in their own section, so
    // either section can be absent on its own. The result is then four nulls. Tax is at index 3
    // here, not at 2 as in Papiery.
    if (!p || !p->PITZG_DochodWalutWirtual) return {};
    TPITZG_DochodWalutWirtual* d = p->PITZG_DochodWalutWirtual;
    return {d->PITZG_ppBPrzychWalutWirtual, d->PITZG_ppBKosztPoniesWRokPodatWalutWirtual,
            d->PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual, p->PITZG_PodatekWalutWirtual};
}

// The real-estate boxes of an annex: revenue, costs, write-offs, tax.
std::array<TFormNode*, 4> Nieruchomosci(TPITZG* zg) {
    TDochodyZG_PIT39* p = zg ? zg->PIT39 : nullptr;
    // Real estate hangs on the annex's PIT39 part, so a missing part or section gives four nulls
    // whatever the PIT38 part holds.
    if (!p || !p->PITZG_DochodNieruchomosci) return {};
    TPITZG_DochodNieruchomosci* d = p->PITZG_DochodNieruchomosci;
    return {d->PITZG_ppBPrzychNieruchomosci, d->PITZG_ppBKosztyNieruchomosci, d->PITZG_ppBSumaOdpisowAmort,
            p->PITZG_PodatekNieruchomosci};
}

// The reading counterpart of WriteKraj. Unlike the box helpers above, it dereferences zg at once,
// so the annex must not be null.
void ReadKraj(TIncomeItem* i, TPITZG* zg) {
    Read(i->FKraj, zg->Panstwo);
    Read(i->FKodKraju, zg->PITZG_KodKraju);
}
} // namespace zrodla_kapitalowe_cpp

// ---------------------------------------------------------------- items

void TZrodloPIT38::InitNode() {
    // The base goes first, and the derived items call this method in the same way, so revenue and
    // costs exist before any extra field is created.
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FKoszty = Cur(QStringLiteral("Koszty"));
}

void* TZrodloPIT38::QueryIntf(const QUuid& IID) {
    // The cast has to happen before the pointer becomes void*: with several bases the interface
    // can lie at another address than the object. An IID not matched here goes up the base chain,
    // so a foreign or PIT-8C item also answers for IZrodloPIT38.
    if (IID == IZrodloPIT38::IID) return static_cast<IZrodloPIT38*>(this);
    return TIncomeItem::QueryIntf(IID);
}

// The two derived PIT-38 items do not override this, so they get the general checks and the
// CheckZmarlyMalzonek one as well.
void TZrodloPIT38::CheckErrors() {
    TIncomeItem::CheckErrors();
    CheckZmarlyMalzonek(this);
}

void TZrodloPIT38_WierszPIT8C::InitNode() {
    TZrodloPIT38::InitNode();
    FPrzychodPIT8C = Cur(QString());
    FKosztyPIT8C = Cur(QString());
}

void* TZrodloPIT38_WierszPIT8C::QueryIntf(const QUuid& IID) {
    if (IID == IZrodloPIT38_WierszPIT8C::IID) return static_cast<IZrodloPIT38_WierszPIT8C*>(this);
    return TZrodloPIT38::QueryIntf(IID);
}

void TZrodloPIT38Zagranica::InitNode() {
    TZrodloPIT38::InitNode();
    // Called for foreign items and not for the domestic class; ReadKraj and WriteKraj are likewise
    // used with foreign items.
    InitKraj();
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TZrodloPIT38Zagranica::QueryIntf(const QUuid& IID) {
    if (IID == IZrodloPIT38Zagranica::IID) return static_cast<IZrodloPIT38Zagranica*>(this);
    return TZrodloPIT38::QueryIntf(IID);
}

void TWalutyWirtualne::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    // Costs of the year and costs of earlier years stay in separate fields because both the return
    // and the annex have a box for each.
    FKosztyWRokuPodatkowym = Cur(QStringLiteral("KosztyWRokuPodatkowym"));
    FKosztyWlatachUbieglych = Cur(QStringLiteral("KosztyWlatachUbieglych"));
}

void* TWalutyWirtualne::QueryIntf(const QUuid& IID) {
    if (IID == IWalutyWirtualne::IID) return static_cast<IWalutyWirtualne*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TWalutyWirtualne::CheckErrors() {
    TIncomeItem::CheckErrors();
    CheckZmarlyMalzonek(this);
}

void TWalutyWirtualneZagranica::InitNode() {
    TWalutyWirtualne::InitNode();
    InitKraj();
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TWalutyWirtualneZagranica::QueryIntf(const QUuid& IID) {
    if (IID == IWalutyWirtualneZagranica::IID) return static_cast<IWalutyWirtualneZagranica*>(this);
    return TWalutyWirtualne::QueryIntf(IID);
}

void TZrodloPIT39::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FKoszty = Cur(QStringLiteral("Koszty"));
    // Write-offs are kept apart from the costs and are not netted here, as they have their own box
    // in the return and in the annex.
    FSumaOdpisow = Cur(QStringLiteral("SumaOdpisowAmortyzacyjnych"));
}

void* TZrodloPIT39::QueryIntf(const QUuid& IID) {
    if (IID == IZrodloPIT39::IID) return static_cast<IZrodloPIT39*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TZrodloPIT39::CheckErrors() {
    TIncomeItem::CheckErrors();
    CheckZmarlyMalzonek(this);
}

void TZrodloPIT39Zagranica::InitNode() {
    TZrodloPIT39::InitNode();
    InitKraj();
    FPodatek = Cur(QStringLiteral("Podatek"));
}

void* TZrodloPIT39Zagranica::QueryIntf(const QUuid& IID) {
    if (IID == IZrodloPIT39Zagranica::IID) return static_cast<IZrodloPIT39Zagranica*>(this);
    return TZrodloPIT39::QueryIntf(IID);
}

// ---------------------------------------------------------------- shared steps

void TZrodlaKapitaloweCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    // Domestic items of both persons are written before any foreign one. With a domestic and a
    // foreign item for kdPod and a foreign one for kdMal, the order is kdPod domestic, kdPod
    // foreign, kdMal foreign.
    for (bool polska : {true, false})
        for (TKogoDane p : {kdPod, kdMal})
            for (TIncomeItem* i : ItemsOf(p, polska)) {
                // Each person's own return, in every settlement kind.
                THolder* h = OwnReturn(this, FReturn, p, true);
                // A person without a return loses just this item's turn; the loop goes on with the
                // others.
                if (!h) continue;
                if (polska)
                    WriteDomestic(i, h);
                else
                    WriteForeign(i, h);
            }
}

void TZrodlaKapitaloweCol::Update() {
    // A false result stops here, before any return is read and any item is added.
    if (!RefreshUnlessRebuilding(this)) return;
    // Both persons are tried, and one whose return is not found is skipped. The last argument of
    // OwnReturn is false here, while UpdateForms passes true.
    for (TKogoDane p : {kdPod, kdMal})
        if (THolder* h = OwnReturn(this, FReturn, p, false)) Reconstruct(h, p);
}

// ---------------------------------------------------------------- PIT-38 sources

void* TZrodloPIT38Col::QueryIntf(const QUuid& IID) {
    if (IID == IZrodloPIT38Col::IID) return static_cast<IZrodloPIT38Col*>(this);
    return TZrodlaKapitaloweCol::QueryIntf(IID);
}

// The flag must agree with the one the class passes to its own base constructor: true for
// TZrodloPIT38_WierszPIT8C, false for TZrodloPIT38Zagranica. UpdateForms picks the writer by that
// flag, and the writers cast with static_cast, which would not notice a mismatch.
TIncomeItem* TZrodloPIT38Col::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TZrodloPIT38_WierszPIT8C>(this, pKogo);
    return NewAsyNode<TZrodloPIT38Zagranica>(this, pKogo);
}

TIntfPtr<IZrodloPIT38_WierszPIT8C> TZrodloPIT38Col::AddPolska(TKogoDane pKogo) {
    // dynamic_cast turns a null item into a null result, so a caller must be ready for an empty
    // pointer.
    return dynamic_cast<TZrodloPIT38_WierszPIT8C*>(AddItem(true, pKogo));
}

TIntfPtr<IZrodloPIT38Zagranica> TZrodloPIT38Col::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TZrodloPIT38Zagranica*>(AddItem(false, pKogo));
}

void TZrodloPIT38Col::WriteDomestic(TIncomeItem* pItem, THolder* pReturn) {
    auto* i = static_cast<TZrodloPIT38_WierszPIT8C*>(pItem);
    Ex2022::UPIT38::TPIT38* f = PIT38Of(pReturn);
    if (!f) return;
    // The item holds two pairs of revenue and costs, and each pair has its own boxes; nothing is
    // summed here.
    Write(i->FPrzychod, f->ppInnePrzychody_Przych);
    Write(i->FKoszty, f->ppInnePrzychody_Koszty);
    Write(i->FPrzychodPIT8C, f->PrzychPIT8C);
    Write(i->FKosztyPIT8C, f->KosztyPIT8C);
}

void TZrodloPIT38Col::WriteForeign(TIncomeItem* pItem, THolder* pReturn) {
    using namespace zrodla_kapitalowe_cpp;
    auto* i = static_cast<TZrodloPIT38Zagranica*>(pItem);
    // The lambda tells the search which annexes are still free for securities. It looks at
    // revenue, costs and tax alone, so an annex already holding virtual-currency amounts still
    // counts as free.
    TPITZG* zg = FindPITZG(pReturn, i, i->Kogo(), [](TPITZG* z) {
        const std::array<TFormNode*, 3> b = Papiery(z);
        return AllEmpty({b[0], b[1], b[2]});
    });
    if (!zg) return;
    WriteKraj(i, zg);
    // The boxes are fetched again from the chosen annex, because the lambda saw each candidate
    // separately and kept nothing.
    const std::array<TFormNode*, 3> b = Papiery(zg);
    Write(i->FPrzychod, b[0]);
    Write(i->FKoszty, b[1]);
    Write(i->FPodatek, b[2]);
}

void TZrodloPIT38Col::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachTopHolder(this, THolderClass::THPIT38, [](THolder* h) {
        if (Ex2022::UPIT38::TPIT38* f = PIT38Of(h)) {
            // A braced list in a range-for needs one element type, so the boxes are cast to their
            // common base. They are the same four that WriteDomestic fills.
            for (TFormNode* b :
                 {static_cast<TFormNode*>(f->PrzychPIT8C), static_cast<TFormNode*>(f->KosztyPIT8C),
                  static_cast<TFormNode*>(f->ppInnePrzychody_Przych),
                  static_cast<TFormNode*>(f->ppInnePrzychody_Koszty)})
                EmptyBox(b);
            for (TPITZG* zg : ZalacznikiZGList(f->RycoZG))
                DeepEmptyBox(zg->PIT38);
        }
    });
}

// Rebuilds one person's items from the boxes, the reverse of the two writers. The domestic boxes
// together give at most one item, while each annex with securities data asks for an item of its
// own. Without a PIT-38 form nothing is added.
void TZrodloPIT38Col::Reconstruct(THolder* pReturn, TKogoDane pKogo) {
    using namespace zrodla_kapitalowe_cpp;
    Ex2022::UPIT38::TPIT38* f = PIT38Of(pReturn);
    if (!f) return;
    if (!AllEmptyForAsy(
            {f->ppInnePrzychody_Przych, f->ppInnePrzychody_Koszty, f->PrzychPIT8C, f->KosztyPIT8C}))
        if (auto* i = static_cast<TZrodloPIT38_WierszPIT8C*>(AddItem(true, pKogo))) {
            Read(i->FPrzychod, f->ppInnePrzychody_Przych);
            Read(i->FKoszty, f->ppInnePrzychody_Koszty);
            Read(i->FPrzychodPIT8C, f->PrzychPIT8C);
            Read(i->FKosztyPIT8C, f->KosztyPIT8C);
        }
    // Take two annexes, one with securities revenue of 1000 and one whose securities boxes count
    // as empty. The first leads to a foreign item with 1000, the second is skipped even if it
    // names a country, since the country is not part of the test.
    for (TPITZG* zg : ZalacznikiZGList(f->RycoZG)) {
        const std::array<TFormNode*, 3> b = Papiery(zg);
        if (AllEmptyForAsy({b[0], b[1], b[2]})) continue;
        if (auto* i = static_cast<TZrodloPIT38Zagranica*>(AddItem(false, pKogo))) {
            ReadKraj(i, zg);
            Read(i->FPrzychod, b[0]);
            Read(i->FKoszty, b[1]);
            Read(i->FPodatek, b[2]);
        }
    }
}

// ---------------------------------------------------------------- virtual currencies

void* TWalutyWirtualneCol::QueryIntf(const QUuid& IID) {
    if (IID == IWalutyWirtualneCol::IID) return static_cast<IWalutyWirtualneCol*>(this);
    return TZrodlaKapitaloweCol::QueryIntf(IID);
}

// The same pairing rule as for the PIT-38 items: true must yield the class built with the domestic
// flag, as WriteDomestic casts without checking.
TIncomeItem* TWalutyWirtualneCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TWalutyWirtualne>(this, pKogo);
    return NewAsyNode<TWalutyWirtualneZagranica>(this, pKogo);
}

TIntfPtr<IWalutyWirtualne> TWalutyWirtualneCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TWalutyWirtualne*>(AddItem(true, pKogo));
}

TIntfPtr<IWalutyWirtualneZagranica> TWalutyWirtualneCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TWalutyWirtualneZagranica*>(AddItem(false, pKogo));
}

void TWalutyWirtualneCol::WriteDomestic(TIncomeItem* pItem, THolder* pReturn) {
    auto* i = static_cast<TWalutyWirtualne*>(pItem);
    Ex2022::UPIT38::TPIT38* f = PIT38Of(pReturn);
    if (!f) return;
    Write(i->FPrzychod, f->pp1PrzychWalutWirtual);
    Write(i->FKosztyWRokuPodatkowym, f->pp1KosztPoniesWRokPodatWalutWirtual);
    Write(i->FKosztyWlatachUbieglych, f->pp1KosztNiepotrWLatUbiegWalutWirtual);
}

void TWalutyWirtualneCol::WriteForeign(TIncomeItem* pItem, THolder* pReturn) {
    using namespace zrodla_kapitalowe_cpp;
    auto* i = static_cast<TWalutyWirtualneZagranica*>(pItem);
    // Tests the four virtual-currency boxes, so securities amounts in the same annex do not make
    // it occupied for this item.
    TPITZG* zg = FindPITZG(pReturn, i, i->Kogo(), [](TPITZG* z) {
        const std::array<TFormNode*, 4> b = Waluty(z);
        return AllEmpty({b[0], b[1], b[2], b[3]});
    });
    // Without an annex neither the country nor the amounts are written.
    if (!zg) return;
    WriteKraj(i, zg);
    const std::array<TFormNode*, 4> b = Waluty(zg);
    Write(i->FPrzychod, b[0]);
    Write(i->FKosztyWRokuPodatkowym, b[1]);
    Write(i->FKosztyWlatachUbieglych, b[2]);
    Write(i->FPodatek, b[3]);
}

void TWalutyWirtualneCol::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachTopHolder(this, THolderClass::THPIT38, [](THolder* h) {
        if (Ex2022::UPIT38::TPIT38* f = PIT38Of(h)) {
            EmptyBox(f->pp1PrzychWalutWirtual);
            EmptyBox(f->pp1KosztPoniesWRokPodatWalutWirtual);
            EmptyBox(f->pp1KosztNiepotrWLatUbiegWalutWirtual);
            for (TPITZG* zg : ZalacznikiZGList(f->RycoZG))
                DeepEmptyBox(zg->PIT38);
        }
    });
}

void TWalutyWirtualneCol::Reconstruct(THolder* pReturn, TKogoDane pKogo) {
    using namespace zrodla_kapitalowe_cpp;
    Ex2022::UPIT38::TPIT38* f = PIT38Of(pReturn);
    if (!f) return;
    // One filled box of the three is enough for a domestic item; for instance, costs of earlier
    // years with no revenue are still carried over.
    if (!AllEmptyForAsy({f->pp1PrzychWalutWirtual, f->pp1KosztPoniesWRokPodatWalutWirtual,
                         f->pp1KosztNiepotrWLatUbiegWalutWirtual}))
        if (auto* i = static_cast<TWalutyWirtualne*>(AddItem(true, pKogo))) {
            Read(i->FPrzychod, f->pp1PrzychWalutWirtual);
            Read(i->FKosztyWRokuPodatkowym, f->pp1KosztPoniesWRokPodatWalutWirtual);
            Read(i->FKosztyWlatachUbieglych, f->pp1KosztNiepotrWLatUbiegWalutWirtual);
        }
    for (TPITZG* zg : ZalacznikiZGList(f->RycoZG)) {
        const std::array<TFormNode*, 4> b = Waluty(zg);
        // Annexes used for securities alone are passed over here, and the PIT-38 collection picks
        // them up in its own Reconstruct.
        if (AllEmptyForAsy({b[0], b[1], b[2], b[3]})) continue;
        if (auto* i = static_cast<TWalutyWirtualneZagranica*>(AddItem(false, pKogo))) {
            ReadKraj(i, zg);
            Read(i->FPrzychod, b[0]);
            Read(i->FKosztyWRokuPodatkowym, b[1]);
            Read(i->FKosztyWlatachUbieglych, b[2]);
            Read(i->FPodatek, b[3]);
        }
    }
}

// ---------------------------------------------------------------- PIT-39 sources

void* TZrodloPIT39Col::QueryIntf(const QUuid& IID) {
    if (IID == IZrodloPIT39Col::IID) return static_cast<IZrodloPIT39Col*>(this);
    return TZrodlaKapitaloweCol::QueryIntf(IID);
}

// UpdateForms later routes the item by its domestic flag, so the class chosen here decides which
// of the two writers receives it.
TIncomeItem* TZrodloPIT39Col::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TZrodloPIT39>(this, pKogo);
    return NewAsyNode<TZrodloPIT39Zagranica>(this, pKogo);
}

TIntfPtr<IZrodloPIT39> TZrodloPIT39Col::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TZrodloPIT39*>(AddItem(true, pKogo));
}

TIntfPtr<IZrodloPIT39Zagranica> TZrodloPIT39Col::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TZrodloPIT39Zagranica*>(AddItem(false, pKogo));
}

void TZrodloPIT39Col::WriteDomestic(TIncomeItem* pItem, THolder* pReturn) {
    auto* i = static_cast<TZrodloPIT39*>(pItem);
    Ex2022::UPIT39::TPIT39* f = PIT39Of(pReturn);
    if (!f) return;
    Write(i->FPrzychod, f->ppPrzychod);
    Write(i->FKoszty, f->ppKoszty);
    Write(i->FSumaOdpisow, f->ppSumaOdpisowAmortyzacyjnych);
}

void TZrodloPIT39Col::WriteForeign(TIncomeItem* pItem, THolder* pReturn) {
    using namespace zrodla_kapitalowe_cpp;
    auto* i = static_cast<TZrodloPIT39Zagranica*>(pItem);
    // Asks NoUserData about the whole PIT39 part of the annex, whereas the two PIT-38 based
    // collections test their own boxes one by one.
    TPITZG* zg = FindPITZG(pReturn, i, i->Kogo(), [](TPITZG* z) { return NoUserData(z->PIT39); });
    if (!zg) return;
    WriteKraj(i, zg);
    const std::array<TFormNode*, 4> b = Nieruchomosci(zg);
    // The indexes follow Nieruchomosci: revenue, costs, write-offs, tax. Reconstruct uses the same
    // order, so a change there must be made in both places.
    Write(i->FPrzychod, b[0]);
    Write(i->FKoszty, b[1]);
    Write(i->FSumaOdpisow, b[2]);
    Write(i->FPodatek, b[3]);
}

void TZrodloPIT39Col::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachTopHolder(this, THolderClass::THPIT39, [](THolder* h) {
        if (Ex2022::UPIT39::TPIT39* f = PIT39Of(h)) {
            EmptyBox(f->ppPrzychod);
            EmptyBox(f->ppKoszty);
            EmptyBox(f->ppSumaOdpisowAmortyzacyjnych);
            for (TPITZG* zg : ZalacznikiZGList(f->PIT39_RycoZG))
                DeepEmptyBox(zg->PIT39);
        }
    });
}

void TZrodloPIT39Col::Reconstruct(THolder* pReturn, TKogoDane pKogo) {
    using namespace zrodla_kapitalowe_cpp;
    Ex2022::UPIT39::TPIT39* f = PIT39Of(pReturn);
    if (!f) return;
    // The three domestic boxes make one item or none; the person comes from the caller and is not
    // read from the form.
    if (!AllEmptyForAsy({f->ppPrzychod, f->ppKoszty, f->ppSumaOdpisowAmortyzacyjnych}))
        if (auto* i = static_cast<TZrodloPIT39*>(AddItem(true, pKogo))) {
            Read(i->FPrzychod, f->ppPrzychod);
            Read(i->FKoszty, f->ppKoszty);
            Read(i->FSumaOdpisow, f->ppSumaOdpisowAmortyzacyjnych);
        }
    for (TPITZG* zg : ZalacznikiZGList(f->PIT39_RycoZG)) {
        const std::array<TFormNode*, 4> b = Nieruchomosci(zg);
        // Amounts decide here too, so an annex that carries a country but no real-estate figures
        // adds no item.
        if (AllEmptyForAsy({b[0], b[1], b[2], b[3]})) continue;
        if (auto* i = static_cast<TZrodloPIT39Zagranica*>(AddItem(false, pKogo))) {
            ReadKraj(i, zg);
            Read(i->FPrzychod, b[0]);
            Read(i->FKoszty, b[1]);
            Read(i->FSumaOdpisow, b[2]);
            Read(i->FPodatek, b[3]);
        }
    }
}

// Like the two factories below, it returns the base type, so a caller can create the collection
// under pRoot without knowing its class.
TAsyCollection* MakeZrodloPIT38Col(TSysNode* pRoot) {
    return NewAsyNode<TZrodloPIT38Col>(pRoot);
}

TAsyCollection* MakeWalutyWirtualneCol(TSysNode* pRoot) {
    return NewAsyNode<TWalutyWirtualneCol>(pRoot);
}

TAsyCollection* MakeZrodloPIT39Col(TSysNode* pRoot) {
    return NewAsyNode<TZrodloPIT39Col>(pRoot);
}
