/*
 * Keeps a tree of topic, person and country item in step with the foreign business items and moves
 * its amounts to and from the annex boxes. UpdatePodatki and UpdateOnDGChange add and drop items
 * as the businesses change, with notifications held off meanwhile. UpdateForms writes the amounts
 * into annexes below the returns. Update refreshes the fields or, during reconstruction, rebuilds
 * persons and items from filled annexes. Items, businesses and annexes are matched by country
 * through KrajeRowne.
 */
#include "assistant/income/podatek_zagranica.h"

#include "assistant/income/dg_zasady_ogolne.h"
#include "calc/framework/form_box.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"

namespace podatek_zagranica_cpp {
// Gives null for a null holder and for a holder whose form is of another type.
TPITZG* ZGOf(THolder* h) {
    return h ? dynamic_cast<TPITZG*>(h->Form()) : nullptr;
}
// The scale box sits one level deeper, in the DG section, than the flat-rate box. The result is
// null when the annex or a section on the way is missing.
TFormNode* Podatek(TPITZG* zg, bool pSkala) {
    if (!zg) return nullptr;
    if (pSkala) return zg->PIT36 && zg->PIT36->DG ? zg->PIT36->DG->PITZG_BPodatekDG : nullptr;
    return zg->PIT36L ? zg->PIT36L->PITZG_PodatekDGLin : nullptr;
}
QString Panstwo(TPITZG* zg) {
    return zg && zg->Panstwo && !zg->Panstwo->GetEmpty() ? zg->Panstwo->GetValue() : QString();
}
// Checks Deleted itself, so the answer does not depend on whether the caller's list includes
// deleted businesses.
bool Proporcjonalna(TDzialGospZasadyOgolne* d, TKogoDane pKogo) {
    return d->Kogo() == pKogo && !d->Polska() && d->Proporcjonalna() && !d->Deleted();
}
} // namespace podatek_zagranica_cpp

// ---------------------------------------------------------------- item

void TPodatekZaplaconyZaGranicaItem::InitNode() {
    TSubNode::InitNode();
    FKraj = NewAsyNode<TPodatekKraj>(this, QString(), QString());
    FPodatekSkala = NewAsyNode<TAsyCurrency>(this, QString(), QString());
    FPodatekLiniowka = NewAsyNode<TAsyCurrency>(this, QString(), QString());
    // Written into the boxes from the first rewrite on.
    SetInitialized(true);
}

void* TPodatekZaplaconyZaGranicaItem::QueryIntf(const QUuid& IID) {
    // The cast has to happen before the pointer becomes void*: the interface is a virtual base,
    // and its address can differ from that of this.
    if (IID == IPodatekZaplaconyZaGranicaItem::IID) return static_cast<IPodatekZaplaconyZaGranicaItem*>(this);
    return TSubNode::QueryIntf(IID);
}

void TPodatekZaplaconyZaGranicaItem::Update() {
    TSubNode::Update();
    FKraj->Update(nullptr, true);
    FPodatekSkala->Update(nullptr, true);
    FPodatekLiniowka->Update(nullptr, true);
}

// ---------------------------------------------------------------- one person

void* TPodatekZaplaconyZaGranica::QueryIntf(const QUuid& IID) {
    if (IID == IPodatekZaplaconyZaGranica::IID) return static_cast<IPodatekZaplaconyZaGranica*>(this);
    return TAsyCollection::QueryIntf(IID);
}

// Null when the parent is not the topic. The two update methods then do nothing, while Delete goes
// ahead without its check of the businesses.
TPodatekZaplaconyZaGranicaCol* TPodatekZaplaconyZaGranica::Col() const {
    return dynamic_cast<TPodatekZaplaconyZaGranicaCol*>(Parent());
}

TPodatekZaplaconyZaGranicaItem* TPodatekZaplaconyZaGranica::AddItem() {
    return static_cast<TPodatekZaplaconyZaGranicaItem*>(
        AddNotified([&]() -> TSubNode* { return NewAsyNode<TPodatekZaplaconyZaGranicaItem>(this); }));
}

// Returns a copy of the pointers, so callers can add or delete items while they walk the result.
// The static_cast holds as long as CreateItem and AddItem create only this item class.
std::vector<TPodatekZaplaconyZaGranicaItem*> TPodatekZaplaconyZaGranica::Pozycje() const {
    std::vector<TPodatekZaplaconyZaGranicaItem*> r;
    for (TSubNode* s : FItems)
        r.push_back(static_cast<TPodatekZaplaconyZaGranicaItem*>(s));
    return r;
}

// Items with AutoFree set are passed over, so such an item does not stop a fresh one from being
// added for the same country.
TPodatekZaplaconyZaGranicaItem* TPodatekZaplaconyZaGranica::GetItemKraj(const QString& pKraj) const {
    for (TPodatekZaplaconyZaGranicaItem* i : Pozycje())
        if (!i->AutoFree() && KrajeRowne(i->KrajText(), pKraj)) return i;
    return nullptr;
}

bool TPodatekZaplaconyZaGranica::HasData(bool pSkala) const {
    for (TPodatekZaplaconyZaGranicaItem* i : Pozycje())
        if (!(pSkala ? i->FPodatekSkala : i->FPodatekLiniowka)->GetEmpty()) return true;
    return false;
}

// Adds first, then prunes. Two proportional businesses in the same country share one item, since
// the second finds what the first added. An empty item for a country without such a business is
// deleted.
void TPodatekZaplaconyZaGranica::UpdatePodatki() {
    using namespace podatek_zagranica_cpp;
    TPodatekZaplaconyZaGranicaCol* c = Col();
    if (!c) return;
    // Silences the topic, not this collection: the topic's Changed returns at once while its flag
    // is set.
    TNotificationsOff off(c);
    const std::vector<TDzialGospZasadyOgolne*> dg = c->Dzialalnosci();
    // The same A-to-Z fold as every other step: the item found here is the one written into the box.
    for (TDzialGospZasadyOgolne* d : dg)
        if (Proporcjonalna(d, FKogo) && !GetItemKraj(d->KrajText()))
            if (TPodatekZaplaconyZaGranicaItem* i = AddItem()) i->FKraj->SetAsVariant(d->KrajText());
    const std::vector<TPodatekZaplaconyZaGranicaItem*> items = Pozycje();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TPodatekZaplaconyZaGranicaItem* i = *it;
        // An item holding either amount stays even if no business needs it now. With the scale tax
        // empty and 50 in the flat-rate field, for instance, IsEmptyCurrency is false and the
        // typed 50 is kept.
        if (i->AutoFree() || !i->IsEmptyCurrency()) continue;
        bool potrzebny = false;
        for (TDzialGospZasadyOgolne* d : dg)
            potrzebny = potrzebny || (Proporcjonalna(d, FKogo) && KrajeRowne(d->KrajText(), i->KrajText()));
        if (!potrzebny) i->Delete();
    }
}

// Stricter than UpdatePodatki: every foreign business of the person counts, whatever its deduction
// method, and an item without a matching country goes even when it holds amounts. If the person's
// only foreign business moves from Czechy to Niemcy, the Czechy item is removed with its amounts
// and an empty Niemcy item is added.
void TPodatekZaplaconyZaGranica::UpdateOnDGChange() {
    TPodatekZaplaconyZaGranicaCol* c = Col();
    if (!c) return;
    TNotificationsOff off(this);
    TNotificationsOff offCol(c);
    std::vector<TDzialGospZasadyOgolne*> zagr;
    for (TDzialGospZasadyOgolne* d : c->Dzialalnosci(true))
        if (d->Kogo() == FKogo && !d->Polska()) zagr.push_back(d);
    // The loop deletes while it walks, so it runs over a copy and not over FItems.
    const std::vector<TPodatekZaplaconyZaGranicaItem*> items = Pozycje();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        bool jest = false;
        for (TDzialGospZasadyOgolne* d : zagr)
            jest = jest || KrajeRowne(d->KrajText(), (*it)->KrajText());
        if (!jest) DeleteItem(static_cast<IAsyNode*>(*it));
    }
    for (TDzialGospZasadyOgolne* d : zagr)
        if (!GetItemKraj(d->KrajText()))
            if (TPodatekZaplaconyZaGranicaItem* i = AddItem()) i->FKraj->SetAsVariant(d->KrajText());
}

// Refuses while a business of this person uses proportional deduction and has a country filled in.
// One without a country does not block, and DeleteForce skips the whole check.
void TPodatekZaplaconyZaGranica::Delete() {
    TPodatekZaplaconyZaGranicaCol* c = Col();
    if (!DeleteForce && c)
        for (TDzialGospZasadyOgolne* d : c->Dzialalnosci(true))
            if (d->Kogo() == FKogo && d->Proporcjonalna() && !d->FKraj->GetEmpty()) {
                // The message depends on a root and its dialogs being there, the refusal does not:
                // without them the method still returns before deleting.
                if (uAstSystem::TAsystent* r = RootOf(this))
                    if (TIntfPtr<IAsystentDialogs> dlg = r->GetAsystentDialogs())
                        dlg->ShowOKDialog(
                            QStringLiteral("Nie można usunąć modułu \"Podatek zapłacony za granicą - ") +
                            (FKogo == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika")) +
                            QStringLiteral(
                                "\" - podanie tych danych jest wymagane jak istnieją moduły zagraniczne "
                                "działalności gospodarczej z metodą odliczenia proporcjonalnego."));
                return;
            }
    TAsyCollection::Delete();
}

void TPodatekZaplaconyZaGranica::Update() {
    TAsyCollection::Update();
    for (TPodatekZaplaconyZaGranicaItem* i : Pozycje())
        i->Update();
}

// ---------------------------------------------------------------- topic

void* TPodatekZaplaconyZaGranicaCol::QueryIntf(const QUuid& IID) {
    if (IID == IPodatekZaplaconyZaGranicaCol::IID) return static_cast<IPodatekZaplaconyZaGranicaCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

std::vector<TDzialGospZasadyOgolne*> TPodatekZaplaconyZaGranicaCol::Dzialalnosci(bool pWithDeleted) const {
    uAstSystem::TAsystent* r = RootOf(this);
    auto* c =
        r ? dynamic_cast<TDzialGospZasadyOgolneCol*>(r->TopicNode(TAsyTopicRow::DGZasadyOgolne)) : nullptr;
    return c ? c->Pozycje(pWithDeleted) : std::vector<TDzialGospZasadyOgolne*>();
}

TPodatekZaplaconyZaGranica* TPodatekZaplaconyZaGranicaCol::AddKogo(TKogoDane pKogo) {
    return static_cast<TPodatekZaplaconyZaGranica*>(
        AddNotified([&]() -> TSubNode* { return NewAsyNode<TPodatekZaplaconyZaGranica>(this, pKogo); }));
}

// pOut is overwritten in either case and is null when the result is false.
bool TPodatekZaplaconyZaGranicaCol::IsExists(TKogoDane pKogo, TPodatekZaplaconyZaGranica*& pOut) const {
    pOut = Osoby(pKogo);
    return pOut != nullptr;
}

// Returns the first node of the person without AutoFree. The update methods treat null as the sign
// to create a new one.
TPodatekZaplaconyZaGranica* TPodatekZaplaconyZaGranicaCol::Osoby(TKogoDane pKogo) const {
    for (TSubNode* s : FItems)
        if (auto* o = static_cast<TPodatekZaplaconyZaGranica*>(s); o->GetKogo() == pKogo && !o->AutoFree())
            return o;
    return nullptr;
}

// An item counts here even without amounts, unlike in HasData, which looks for an amount of one
// tax kind.
bool TPodatekZaplaconyZaGranicaCol::IsExistsItems(TKogoDane pKogo) const {
    TPodatekZaplaconyZaGranica* o = Osoby(pKogo);
    if (!o) return false;
    for (TPodatekZaplaconyZaGranicaItem* i : o->Pozycje())
        if (!i->AutoFree()) return true;
    return false;
}

bool TPodatekZaplaconyZaGranicaCol::HasData(TKogoDane pKogo, bool pSkala) {
    TPodatekZaplaconyZaGranica* o = Osoby(pKogo);
    return o && o->HasData(pSkala);
}

// A person is created only when a proportional business asks for it, but an existing person is
// updated in either case, so that empty items left from earlier businesses are removed. The person
// node itself stays.
void TPodatekZaplaconyZaGranicaCol::UpdatePodatki() {
    // The person's UpdatePodatki puts a second guard on this same node. That one saves true and
    // restores true, so notifications stay off until this outer guard ends.
    TNotificationsOff off(this);
    for (TKogoDane p : {kdPod, kdMal}) {
        bool potrzebna = false;
        for (TDzialGospZasadyOgolne* d : Dzialalnosci())
            potrzebna = potrzebna || podatek_zagranica_cpp::Proporcjonalna(d, p);
        if (potrzebna && !Osoby(p)) AddKogo(p);
        if (TPodatekZaplaconyZaGranica* o = Osoby(p)) o->UpdatePodatki();
    }
}

// Makes sure each owner of a foreign business has a node, then synchronises all persons, including
// those without foreign businesses, whose items are thereby removed.
void TPodatekZaplaconyZaGranicaCol::UpdateOnDGChange() {
    TNotificationsOff off(this);
    for (TDzialGospZasadyOgolne* d : Dzialalnosci(true))
        if (!d->Polska() && !Osoby(d->Kogo())) AddKogo(d->Kogo());
    for (TSubNode* s : std::vector<TSubNode*>(FItems))
        static_cast<TPodatekZaplaconyZaGranica*>(s)->UpdateOnDGChange();
}

// Changes are dropped during the topic's own updates and during a refresh by the root. The guard
// below also stops the parent's reaction from coming back in here. Accept is left untouched when
// nothing is forwarded.
void TPodatekZaplaconyZaGranicaCol::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    TRootNode* r = GetAsystent();
    if (FChangeNotificationProcessing || (r && r->InNodeUpdating())) return;
    TNotificationsOff off(this);
    if (FParent && FState == osActive) FParent->Changed(this, Node, Accept);
}

// The two answers are gathered separately over all persons. A spouse item counts once it is not
// DeepNull, while the flat rate needs an amount above zero, so a flat-rate zero does not ask for
// it.
TEnumRodzajRozliczenia TPodatekZaplaconyZaGranicaCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    bool malzonek = false, liniowy = false;
    for (TSubNode* s : FItems) {
        auto* o = static_cast<TPodatekZaplaconyZaGranica*>(s);
        for (TPodatekZaplaconyZaGranicaItem* i : o->Pozycje()) {
            malzonek = malzonek || (o->GetKogo() == kdMal && !i->DeepNull());
            const std::optional<Currency> l = i->FPodatekLiniowka->Amount();
            liniowy = liniowy || (l && l->Raw > 0);
        }
    }
    return RodzajZLiniowymi(Kind, malzonek, liniowy);
}

TPITSkalaRodzajPowiazan TPodatekZaplaconyZaGranicaCol::RequiredSkalaType(TKogoDane Kogo,
                                                                         TPITSkalaRodzajPowiazan Value) {
    // Only scale amounts matter here; a person with nothing but flat-rate tax leaves the incoming
    // value as it is.
    return HasData(Kogo, true) ? rp_PIT36 : Value;
}

// Emptying the boxes is what lets FindPITZGPodatek use the same annexes again: it accepts only an
// annex whose tax box is empty, so with old amounts left in place a rewrite would open further
// annexes.
void TPodatekZaplaconyZaGranicaCol::ClearForms() {
    TAsyCollection::ClearForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    for (int i = 0; i < z->Count(); ++i)
        for (THolder* a : AnnexHolders(z->Item(i), THolderClass::THPITZG, kdUndef)) {
            TPITZG* zg = podatek_zagranica_cpp::ZGOf(a);
            EmptyBox(podatek_zagranica_cpp::Podatek(zg, true));
            EmptyBox(podatek_zagranica_cpp::Podatek(zg, false));
        }
}

void TPodatekZaplaconyZaGranicaCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    UpdateFormsPodatki(kdPod);
    UpdateFormsPodatki(kdMal);
}

// The businesses decide where an item is written. One country can have both a scale and a
// flat-rate business, and then each amount goes to its own return; an item whose country matches
// no business is not written.
void TPodatekZaplaconyZaGranicaCol::UpdateFormsPodatki(TKogoDane pKogo) {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    const std::vector<TDzialGospZasadyOgolne*> dg = Dzialalnosci();
    for (TSubNode* s : FItems) {
        auto* o = static_cast<TPodatekZaplaconyZaGranica*>(s);
        if (o->GetKogo() != pKogo) continue;
        for (TPodatekZaplaconyZaGranicaItem* i : o->Pozycje()) {
            const QString kraj = i->KrajText();
            // Domestic income has no place in a foreign annex. The comparison ignores letter case.
            if (kraj.toLower() == u"polska") continue;
            bool skala = false, liniowa = false;
            for (TDzialGospZasadyOgolne* d : dg)
                if (d->Kogo() == pKogo && KrajeRowne(d->KrajText(), kraj)) {
                    skala = skala || d->Skala();
                    liniowa = liniowa || d->Liniowka();
                }
            if (skala) {
                // The return's own person asks for its kind (the spouse's separate return included).
                const TKogoDane r =
                    pKogo == kdMal && z->RodzajRozliczenia() == rroMalzonkowRazem ? kdPod : pKogo;
                // In a joint return the spouse's tax goes below the return of kdPod, but the annex
                // is still looked up with pKogo and so remains the spouse's.
                if (THolder* h =
                        z->FHolder(THolderClass::THPITSkala, r, true, 0, RootSkalaType(this, r, rp_PIT36)))
                    Write(i->FPodatekSkala,
                          podatek_zagranica_cpp::Podatek(FindPITZGPodatek(h, pKogo, kraj, true), true));
            }
            // There is no joint case for PIT-36L, so pKogo is used for the return and the annex
            // alike.
            if (liniowa)
                if (THolder* h = z->FHolder(THolderClass::THPIT36L, pKogo, true, 0, rp_Default))
                    Write(i->FPodatekLiniowka,
                          podatek_zagranica_cpp::Podatek(FindPITZGPodatek(h, pKogo, kraj, false), false));
        }
    }
}

// Takes the first annex with the same country and an empty tax box, otherwise adds one behind the
// existing annexes. With Niemcy already filled at index 0 and Czechy at index 1, a further amount
// for Niemcy gets a new annex at index 2.
TPITZG* TPodatekZaplaconyZaGranicaCol::FindPITZGPodatek(THolder* pReturn, TKogoDane pKogo,
                                                        const QString& pKraj, bool pSkala) {
    using namespace podatek_zagranica_cpp;
    const QList<THolder*> annexes = AnnexHolders(pReturn, THolderClass::THPITZG, pKogo);
    for (THolder* h : annexes)
        if (TPITZG* zg = ZGOf(h); zg && KrajeRowne(Panstwo(zg), pKraj)) {
            TFormNode* b = Podatek(zg, pSkala);
            if (b && b->GetEmpty()) return zg;
        }
    TPITZG* zg = ZGOf(
        pReturn->FHolder(THolderClass::THPITZG, pKogo, true, static_cast<int>(annexes.size()), rp_Default));
    // A new annex needs its country at once, since later searches and ReconstructPodatki go by it.
    if (zg && zg->Panstwo) zg->Panstwo->SetValue(pKraj);
    return zg;
}

void TPodatekZaplaconyZaGranicaCol::Update() {
    TRootNode* r = GetAsystent();
    TAsyCollection::Update();
    if (!(r && r->Reconstruction())) {
        for (TSubNode* s : std::vector<TSubNode*>(FItems))
            s->Update();
        return;
    }
    // The callback reports whether the return is the flat-rate one, while ReconstructPodatki asks
    // whether it is the scale one, hence the negation.
    ForEachReturnPerson(GetHolder(), [this](THolder* h, TKogoDane p, bool pLiniowka) {
        ReconstructPodatki(h, p, !pLiniowka);
    });
}

void TPodatekZaplaconyZaGranicaCol::ReconstructPodatki(THolder* pHolder, TKogoDane pKogo, bool pSkala) {
    using namespace podatek_zagranica_cpp;
    if (pKogo != kdPod && pKogo != kdMal) return;
    for (THolder* h : AnnexHolders(pHolder, THolderClass::THPITZG, pKogo)) {
        TPITZG* zg = ZGOf(h);
        TFormNode* b = Podatek(zg, pSkala);
        // Tested before person and item are created, so that an annex without this tax leaves no
        // empty nodes behind.
        if (!b || b->GetEmpty()) continue;
        TPodatekZaplaconyZaGranica* o = Osoby(pKogo);
        if (!o) o = AddKogo(pKogo);
        if (!o) continue;
        // Annexes naming the same country meet in one item, which takes in each of their boxes
        // through AddAmount.
        TPodatekZaplaconyZaGranicaItem* i = o->GetItemKraj(Panstwo(zg));
        if (!i) {
            i = o->AddItem();
            if (!i) continue;
            i->FKraj->SetAsVariant(Panstwo(zg));
        }
        AddAmount(pSkala ? i->FPodatekSkala : i->FPodatekLiniowka, b);
    }
}

TAsyCollection* MakePodatekZaplaconyZaGranicaCol(TSysNode* pRoot) {
    return NewAsyNode<TPodatekZaplaconyZaGranicaCol>(pRoot);
}
