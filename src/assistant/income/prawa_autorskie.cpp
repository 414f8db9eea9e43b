#include "assistant/income/prawa_autorskie.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

namespace prawa_autorskie_cpp {
TPITZG_Prawa* PrawaZG(TPITZG* pZG) {
    return pZG && pZG->PIT36 ? pZG->PIT36->Prawa : nullptr;
}
TFormNode* Czesc(TPITZG_KwotaZUlgaAbolicyjna* pKwota) {
    return pKwota ? pKwota->WTymDoUlgiAbolicyjn : nullptr;
}
TFormNode* Obliczanie(TPITZG_Prawa* p) {
    auto* t = p ? p->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn : nullptr;
    return t ? t->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod : nullptr;
}
// The four amounts of the proportional part, in the item's order: revenue, 50 % revenue, costs, 50 % costs.
std::array<TPITZG_KwotaZUlgaAbolicyjna*, 4> KwotyB(TPITZG_Prawa* p) {
    auto* b = p ? p->PITZG_BDochodPrawa : nullptr;
    // The empty braces give four null pointers, so callers can index the array without asking
    // first whether the section exists.
    if (!b) return {};
    return {b->PITZG_ppBPrzychPrawa, b->PITZG_ppBPrzychPrawa50ProcKoszty, b->PITZG_ppBKosztyPrawa,
            b->PITZG_ppBKosztyPrawa50Proc};
}
// Same order as KwotyB, but these are plain boxes without a relief part.
std::array<TFormNode*, 4> KwotyA(TPITZG_Prawa* p) {
    auto* a = p ? p->PITZG_ADochodPrawa : nullptr;
    if (!a) return {};
    return {a->PITZG_ppAPrzychPrawa, a->PITZG_ppAPrzychPrawa50ProcKoszty, a->PITZG_ppAKosztyPrawa,
            a->PITZG_ppAKosztyPrawa50Proc};
}
// Forms are written by person, with pPozycja false, and read back by position in the form, with
// pPozycja true.
TPIT36PIT37_Prawa* PrawaOsoba(TPITSkala* s, TKogoDane k, bool pPozycja) {
    if (!s->DochodyPrawa) return nullptr;
    return pPozycja ? s->DochodyPrawa->GetDochody(k) : s->DochodyPrawa->DochodyOsoby(k);
}
} // namespace prawa_autorskie_cpp

using namespace prawa_autorskie_cpp;

void TPrawaAutorskie::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = NewAsyNode<TAsyCurrency>(this, QStringLiteral("Przychod"), QStringLiteral("Przychod"));
    FPrzychod50Proc =
        NewAsyNode<TAsyCurrency>(this, QStringLiteral("Prz50"), QStringLiteral("Przychod50Proc"));
    FKoszty = NewAsyNode<TAsyCurrency>(this, QStringLiteral("Ko"), QStringLiteral("Koszty"));
    FKoszty50Proc = NewAsyNode<TAsyCurrency>(this, QStringLiteral("Ko50"), QStringLiteral("Koszty50Proc"));
}

void* TPrawaAutorskie::QueryIntf(const QUuid& IID) {
    if (IID == IPrawaAutorskie::IID) return static_cast<IPrawaAutorskie*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TPrawaAutorskiePolska::InitNode() {
    TPrawaAutorskie::InitNode();
    FDochod = Cur(QStringLiteral("Dochod"));
    FStrata = Cur(QStringLiteral("Strata"));
    FZaliczka = Cur(QStringLiteral("Zaliczka"));
    FKwotyTylkoNa36 = Bool(QStringLiteral("KwotyTylkoNa36"));
}

void* TPrawaAutorskiePolska::QueryIntf(const QUuid& IID) {
    if (IID == IPrawaAutorskiePolska::IID) return static_cast<IPrawaAutorskiePolska*>(this);
    return TPrawaAutorskie::QueryIntf(IID);
}

void TPrawaAutorskieZagranica::InitNode() {
    TPrawaAutorskie::InitNode();
    InitKraj();
    FProporcja = Bool(QStringLiteral("Proporcja"));
    FProgresja = Bool(QStringLiteral("Progresja"));
    // The relief answers stay out of the JSON.
    FUlgaAbolObliczanie = Bool(QString());
    // Indexes 0 to 3 belong to the four amounts in the order of KwotyB; index 4 belongs to
    // FPodatek.
    for (int i = 0; i < 4; ++i)
        FUlga[i] = Cur(QString());
    FPodatek = Cur(QStringLiteral("Podatek"));
    FUlga[4] = Cur(QString());
    // Set last, when all five FUlga fields exist, because ChangedPairs goes through all of them
    // while this answer is yes.
    FUlgaAbolObliczanie->SetValue(true);
}

void* TPrawaAutorskieZagranica::QueryIntf(const QUuid& IID) {
    if (IID == IPrawaAutorskieZagranica::IID) return static_cast<IPrawaAutorskieZagranica*>(this);
    return TPrawaAutorskie::QueryIntf(IID);
}

// The changed field is left out of the clearing, or a relief amount would vanish as it is typed. A
// change of FPrzychod empties all five relief fields, a change of FUlga[2] only the other four.
void TPrawaAutorskieZagranica::ChangedPairs(TSysNode* Node) {
    // While the annex computes the relief, any change makes the typed relief amounts stale; the refresh
    // reads the computed ones and is no change of the user's.
    TRootNode* r = GetAsystent();
    if (FUlgaAbolObliczanie->GetValue() && !(r && r->InNodeUpdating()))
        for (TAsyCurrency* f : FUlga)
            if (f != Node) f->SetAsVariant(QVariant());
}

// ---------------------------------------------------------------- collection

void* TPrawaAutorskieCol::QueryIntf(const QUuid& IID) {
    if (IID == IPrawaAutorskieCol::IID) return static_cast<IPrawaAutorskieCol*>(this);
    return TIncomeCol::QueryIntf(IID);
}

// WritePolska and WriteZagranica cast items statically by this flag, so each value has to keep
// producing its own class.
TIncomeItem* TPrawaAutorskieCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    if (pPolska) return NewAsyNode<TPrawaAutorskiePolska>(this, pKogo);
    return NewAsyNode<TPrawaAutorskieZagranica>(this, pKogo);
}

// Returns the person's existing item when there is one, so asking twice for kdPod yields the same
// item. With kdUndef the first domestic item of either person will do.
TIntfPtr<IPrawaAutorskiePolska> TPrawaAutorskieCol::AddPolska(TKogoDane pKogo) {
    for (TSubNode* s : FItems)
        if (auto* i = dynamic_cast<TPrawaAutorskiePolska*>(s); i && (pKogo == kdUndef || i->Kogo() == pKogo))
            return i;
    return dynamic_cast<TPrawaAutorskiePolska*>(AddItem(true, pKogo));
}

// Adds a new item on each call, since a person can have foreign income from several countries.
TIntfPtr<IPrawaAutorskieZagranica> TPrawaAutorskieCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TPrawaAutorskieZagranica*>(AddItem(false, pKogo));
}

void TPrawaAutorskieCol::AddItemFromJSON(const QJsonValue& Element) {
    if (!Element.isObject()) return;
    const std::optional<bool> polska = PolskaFromJSON(Element);
    const TKogoDane kogo = KogoFromJSON(Element);
    // An element without a readable kind or person is dropped before an item is created, so it
    // leaves nothing behind.
    if (!polska || kogo == kdUndef) return;
    // One domestic item per person: a second element fills the same item.
    IAsyNode* i = *polska ? static_cast<IAsyNode*>(AddPolska(kogo).Get())
                          : static_cast<IAsyNode*>(AddZagranica(kogo).Get());
    AssignItemJSON(i, TJSONWrapper::QtValueText(Element));
}

// kdUndef asks about both persons together.
bool TPrawaAutorskieCol::HasKwotyTylkoNa36(TKogoDane pKogo) {
    for (TSubNode* s : FItems)
        if (auto* i = dynamic_cast<TPrawaAutorskiePolska*>(s);
            i && (pKogo == kdUndef || i->Kogo() == pKogo) && i->FKwotyTylkoNa36->GetValue())
            return true;
    return false;
}

TPITSkalaRodzajPowiazan TPrawaAutorskieCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // Spouses filing jointly share one return, so a yes from either decides for both. If only the
    // spouse says yes, a joint return becomes PIT-36 for kdPod too, while with separate returns
    // the question for kdPod goes on to the base class.
    if (HasKwotyTylkoNa36(KindOf(this) == rroMalzonkowRazem ? kdUndef : Kogo)) return rp_PIT36;
    return TIncomeCol::RequiredSkalaType(Kogo, Value);
}

// Domestic items come first, each with a starting return kind taken from its own answer, then the
// foreign ones. Nothing is written without a set of returns.
void TPrawaAutorskieCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, true)) {
            const TPITSkalaRodzajPowiazan start =
                static_cast<TPrawaAutorskiePolska*>(i)->FKwotyTylkoNa36->GetValue() ? rp_PIT36 : rp_PIT37;
            // Only separate filing gives the spouse a return of their own. Otherwise the item goes
            // to the return of kdPod, and p, still passed to WritePolska, selects the spouse's
            // section there.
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

// The groups are tested one by one, so a missing group skips its own amount and not the others.
// The answer about PIT-36 is written outside the section block and does not depend on the section
// being there.
void TPrawaAutorskieCol::WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) {
    auto* i = static_cast<TPrawaAutorskiePolska*>(pItem);
    if (TPIT36PIT37_Prawa* d = PrawaOsoba(pSkala, pKogo, false)) {
        if (d->PIT36PIT37_PrzychPrawa)
            Write(i->FPrzychod, d->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa);
        if (d->PIT36PIT37_PrzychPrawa50ProcKoszty)
            Write(i->FPrzychod50Proc,
                  d->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty);
        if (d->PIT36PIT37_KosztyPrawa)
            Write(i->FKoszty, d->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa);
        if (d->PIT36PIT37_KosztyPrawa50Proc)
            Write(i->FKoszty50Proc, d->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc);
        Write(i->FDochod, d->PIT36PIT37_DochodPrawa);
        Write(i->FStrata, d->PIT36PIT37_StrataPrawa);
        Write(i->FZaliczka, d->PIT36PIT37_ZalPrawa);
    }
    // Only a yes: the box says yes when either topic's domestic item does.
    if (i->FKwotyTylkoNa36->GetValue()) Write(i->FKwotyTylkoNa36, KwotyTylkoNa36Box(this, pKogo));
}

// The country's name or its code is enough; an item with neither cannot be assigned to an annex.
bool TPrawaAutorskieCol::SkipZagranica(TIncomeItem* pItem) {
    return pItem->DeepEmpty() || (pItem->FKraj->GetEmpty() && pItem->FKodKraju->GetEmpty());
}

// Progression uses part A of the annex and proportional deduction part B. If both answers are yes,
// part A wins; if neither is, no amounts are written and an annex that was found gets only the
// country.
void TPrawaAutorskieCol::WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {
    auto* i = static_cast<TPrawaAutorskieZagranica*>(pItem);
    const bool progresja = i->FProgresja->GetValue();
    const bool proporcja = i->FProporcja->GetValue();
    // An annex qualifies only if the part to be written holds no user data yet. Part B means three
    // places: the amounts, the relief answer and the tax. Data in the other part is no obstacle,
    // so one annex can serve a progression item and a proportional item.
    TPITZG* zg = FindPITZG(pReturn, i, pKogo, [&](TPITZG* z) {
        TPITZG_Prawa* p = PrawaZG(z);
        if (!p) return false;
        if (progresja) return NoUserData(p->PITZG_ADochodPrawa);
        return proporcja && NoUserData(p->PITZG_BDochodPrawa) &&
               NoUserData(p->PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn) &&
               NoUserData(p->PITZG_BPodatekPrawa);
    });
    if (!zg) return;
    TPITZG_Prawa* p = PrawaZG(zg);
    const std::array<TAsyCurrency*, 4> kwoty{i->FPrzychod, i->FPrzychod50Proc, i->FKoszty, i->FKoszty50Proc};
    if (p && progresja) {
        const auto a = KwotyA(p);
        for (int k = 0; k < 4; ++k)
            Write(kwoty[k], a[k]);
    } else if (p && proporcja) {
        const auto b = KwotyB(p);
        for (int k = 0; k < 4; ++k)
            Write(kwoty[k], b[k]);
        Write(i->FPodatek, p->PITZG_BPodatekPrawa);
        Write(i->FUlgaAbolObliczanie, Obliczanie(p));
        const std::array<TFormNode*, 5> ulga{Czesc(b[0]), Czesc(b[1]), Czesc(b[2]), Czesc(b[3]),
                                             Czesc(p->PITZG_BPodatekPrawa)};
        // Relief boxes that are missing or are not form fields fail the cast and are skipped.
        for (int k = 0; k < 5; ++k)
            if (auto* box = dynamic_cast<TPoleFormularza*>(ulga[k])) {
                // Computed by the annex: only bound, so the refresh shows what it computed.
                if (i->FUlgaAbolObliczanie->GetValue())
                    i->FUlga[k]->UpdateField(box, false, true);
                else
                    i->FUlga[k]->UpdateField(box, false, false);
            }
    }
    // Reached from both branches, because the country belongs to the annex as a whole and not to
    // part A or B.
    WriteKraj(i, zg);
}

void TPrawaAutorskieCol::ClearForms() {
    TIncomeCol::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        DeepEmptyBox(s->DochodyPrawa);
        for (TKogoDane pos : {kdPod, kdMal})
            for (TPITZG* zg : ZalacznikiZG(s, pos))
                DeepEmptyBox(PrawaZG(zg));
    });
    // WritePolska writes this box only for a yes, so an earlier yes would stay for good if it were
    // not emptied here.
    for (TKogoDane p : {kdPod, kdMal})
        EmptyBox(KwotyTylkoNa36Box(this, p));
}

void TPrawaAutorskieCol::ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    TPIT36PIT37_Prawa* d = PrawaOsoba(pSkala, pPozycja, true);
    // The groups are dereferenced without further checks below, so all four have to be present.
    if (!d || !d->PIT36PIT37_PrzychPrawa || !d->PIT36PIT37_PrzychPrawa50ProcKoszty ||
        !d->PIT36PIT37_KosztyPrawa || !d->PIT36PIT37_KosztyPrawa50Proc)
        return;
    TFormNode* b[4] = {d->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa,
                       d->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty,
                       d->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa,
                       d->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc};
    // Only revenue and costs decide whether there is an item; a filled income, loss or advance box
    // alone does not create one.
    if (EmptyForAsy(b[0]) && EmptyForAsy(b[1]) && EmptyForAsy(b[2]) && EmptyForAsy(b[3])) return;
    // The boxes were chosen by pPozycja, but the item is filed under pKogo, the person the data
    // belongs to.
    auto* i = dynamic_cast<TPrawaAutorskiePolska*>(AddPolska(pKogo).Get());
    if (!i) return;
    Read(i->FPrzychod, b[0]);
    Read(i->FPrzychod50Proc, b[1]);
    Read(i->FKoszty, b[2]);
    Read(i->FKoszty50Proc, b[3]);
    Read(i->FDochod, d->PIT36PIT37_DochodPrawa);
    Read(i->FStrata, d->PIT36PIT37_StrataPrawa);
    Read(i->FZaliczka, d->PIT36PIT37_ZalPrawa);
    Read(i->FKwotyTylkoNa36, KwotyTylkoNa36Box(this, pKogo));
}

// One annex can yield two items for the same country. With 1000 as revenue in part A and 500 in
// part B, the first block adds a progression item with 1000 and the second a proportional item
// with 500.
void TPrawaAutorskieCol::ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {
    for (TPITZG* zg : ZalacznikiZG(pSkala, pPozycja)) {
        TPITZG_Prawa* p = PrawaZG(zg);
        if (!p) continue;
        const auto a = KwotyA(p);
        if (!EmptyForAsy(a[0]) || !EmptyForAsy(a[1]) || !EmptyForAsy(a[2]) || !EmptyForAsy(a[3]))
            if (auto* i = static_cast<TPrawaAutorskieZagranica*>(AddZagranicaFromZG(zg, pKogo, true))) {
                const std::array<TAsyCurrency*, 4> kwoty{i->FPrzychod, i->FPrzychod50Proc, i->FKoszty,
                                                         i->FKoszty50Proc};
                for (int k = 0; k < 4; ++k)
                    Read(kwoty[k], a[k]);
            }
        const auto b = KwotyB(p);
        const std::array<TFormNode*, 5> ulga{Czesc(b[0]), Czesc(b[1]), Czesc(b[2]), Czesc(b[3]),
                                             Czesc(p->PITZG_BPodatekPrawa)};
        // Part B has ten places that can justify an item: the tax, the four amounts and the five
        // relief parts. One filled place is enough, so relief typed without an amount is not lost.
        bool any = !EmptyForAsy(p->PITZG_BPodatekPrawa);
        for (int k = 0; k < 4; ++k)
            any = any || !EmptyForAsy(b[k]);
        for (TFormNode* n : ulga)
            any = any || !EmptyForAsy(n);
        if (!any) continue;
        if (auto* i = static_cast<TPrawaAutorskieZagranica*>(AddZagranicaFromZG(zg, pKogo, false))) {
            const std::array<TAsyCurrency*, 4> kwoty{i->FPrzychod, i->FPrzychod50Proc, i->FKoszty,
                                                     i->FKoszty50Proc};
            for (int k = 0; k < 4; ++k)
                Read(kwoty[k], b[k]);
            // The answer and the relief parts are read along with the amounts, because
            // WriteZagranica needs the answer to choose how each relief box is bound.
            Read(i->FUlgaAbolObliczanie, Obliczanie(p));
            for (int k = 0; k < 4; ++k)
                Read(i->FUlga[k], ulga[k]);
            Read(i->FPodatek, p->PITZG_BPodatekPrawa);
            Read(i->FUlga[4], ulga[4]);
        }
    }
}

void TPrawaAutorskieCol::ItemRemoved(TIncomeItem* pItem) {
    // Only domestic items have an advance field, so removing a foreign one leaves the advance
    // alone.
    if (pItem->Polska()) ClearAdvanceUnlessKept(pItem->Kogo(), TZaliczkiSkalaZrodlo::PrawaAutor);
}

TAsyCollection* MakePrawaAutorskieCol(TSysNode* pRoot) {
    return NewAsyNode<TPrawaAutorskieCol>(pRoot);
}
