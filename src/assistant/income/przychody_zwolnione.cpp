/*
 * Moves a person's three exempt amounts between the assistant's items and the additional
 * information of the scale return. UpdateForms writes items to boxes, ClearForms empties the
 * boxes, and Update either refreshes the items or, during reconstruction, rebuilds them from
 * filled boxes. These paths share Boxes, whose order (employment, mandate, internship) must match
 * the uses of b[0], b[1] and b[2]. Person and position are different things: a spouse filing
 * separately stands in the first position of their own return.
 */
#include "assistant/income/przychody_zwolnione.h"

#include "calc/framework/form_box.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace przychody_zwolnione_cpp {
// The three exempt boxes of a position of the return.
QList<TFormNode*> Boxes(TPITSkala* s, TKogoDane pPozycja) {
    TDodatkoweInformacjePodatnika* d =
        s && s->DodatkoweInformacje ? s->DodatkoweInformacje->GetDodatkoweInformacje(pPozycja) : nullptr;
    // Three nulls instead of an empty list, because callers index b[0] to b[2] without looking at
    // the size.
    if (!d) return {nullptr, nullptr, nullptr};
    return {d->PIT36PIT37_PrzychZwolnOdPodatStosPrac, d->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8,
            d->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn};
}
bool MaZG(TPITSkala* s) {
    // Both positions are checked, so a foreign attachment of either spouse makes the answer true
    // for the whole return. A missing return or list counts as no attachment.
    if (!s || !s->RycoZG) return false;
    for (TKogoDane pos : {kdPod, kdMal})
        if (TPIT36_RycoZG* l = s->RycoZG->GetRycoZG(pos); l && l->Count() > 0) return true;
    return false;
}
} // namespace przychody_zwolnione_cpp

using namespace przychody_zwolnione_cpp;

void TPrzychodyZwolnioneOdPodatku::InitNode() {
    TKogoNode::InitNode();
    // A plain flag, not a field node; it starts as domestic and is recalculated in Update or
    // ReadExempt.
    FPolska = true;
    FStosPrac =
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("PIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    FUmZlec = NewAsyNode<TAsyCurrency>(this, QString(),
                                       QStringLiteral("FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8"));
    FPrakAbs = NewAsyNode<TAsyCurrency>(this, QString(),
                                        QStringLiteral("PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn"));
}

void* TPrzychodyZwolnioneOdPodatku::QueryIntf(const QUuid& IID) {
    if (IID == IPrzychodyZwolnioneOdPodatku::IID) return static_cast<IPrzychodyZwolnioneOdPodatku*>(this);
    return TKogoNode::QueryIntf(IID);
}

void* TPrzychodyZwolnioneOdPodatkuCol::QueryIntf(const QUuid& IID) {
    if (IID == IPrzychodyZwolnioneOdPodatkuCol::IID)
        return static_cast<IPrzychodyZwolnioneOdPodatkuCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TIntfPtr<IPrzychodyZwolnioneOdPodatku> TPrzychodyZwolnioneOdPodatkuCol::Add(TKogoDane pKogo) {
    // Keeps one item per person: a second call for the same person returns the existing item.
    if (TPrzychodyZwolnioneOdPodatku* i = ItemOf(pKogo)) return i;
    return static_cast<TPrzychodyZwolnioneOdPodatku*>(
        AddNotified([&]() -> TSubNode* { return NewAsyNode<TPrzychodyZwolnioneOdPodatku>(this, pKogo); }));
}

bool TPrzychodyZwolnioneOdPodatkuCol::HasData(TKogoDane pKogo) {
    // kdUndef stands for any person; otherwise the item must belong to the person asked about.
    for (TSubNode* s : FItems)
        if ((pKogo == kdUndef || static_cast<TKogoNode*>(s)->Kogo() == pKogo) && !s->DeepEmpty()) return true;
    return false;
}

void TPrzychodyZwolnioneOdPodatkuCol::AddItemFromJSON(const QJsonValue& Element) {
    // Unsuitable elements are turned away before Add, so they leave no empty item behind. Two
    // elements for one person are assigned to the same item.
    if (!Element.isObject()) return;
    const TKogoDane kogo = KogoFromJSON(Element);
    if (kogo == kdUndef) return;
    TIntfPtr<IPrzychodyZwolnioneOdPodatku> i = Add(kogo);
    AssignItemJSON(i.Get(), TJSONWrapper::QtValueText(Element));
}

TEnumRodzajRozliczenia
TPrzychodyZwolnioneOdPodatkuCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // A spouse's amount needs the spouse in the settlement; spouses already filing separately stay so.
    if (Kind != rroMalzonkowOsobno)
        for (TSubNode* s : FItems)
            if (static_cast<TKogoNode*>(s)->Kogo() == kdMal && !s->DeepNull()) return rroMalzonkowRazem;
    return Kind;
}

void TPrzychodyZwolnioneOdPodatkuCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return;
    const TEnumRodzajRozliczenia kind = z->RodzajRozliczenia();
    // Runs over a copy of the list, so a change to FItems during the writes cannot invalidate the
    // loop.
    for (TSubNode* s : std::vector<TSubNode*>(FItems)) {
        auto* i = static_cast<TPrzychodyZwolnioneOdPodatku*>(s);
        const TKogoDane p = i->Kogo();
        // Owner and position are chosen together. For the spouse under rroMalzonkowOsobno the
        // owner is kdMal and the position below is kdPod; under rroMalzonkowRazem the owner is
        // kdPod and the position is kdMal.
        const TKogoDane owner = p == kdPod || kind != rroMalzonkowOsobno ? kdPod : kdMal;
        THolder* h =
            z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, owner, rp_PIT37));
        TPITSkala* sk = SkalaOf(h);
        if (!sk) continue;
        const QList<TFormNode*> b = Boxes(sk, p == kdMal && kind == rroMalzonkowRazem ? kdMal : kdPod);
        // ReadExempt uses the same ExemptTarget mapping, so an amount is read back from the place
        // it was written to.
        Write(i->FStosPrac, ExemptTarget(b[0]));
        Write(i->FUmZlec, ExemptTarget(b[1]));
        Write(i->FPrakAbs, ExemptTarget(b[2]));
    }
}

void TPrzychodyZwolnioneOdPodatkuCol::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachPITSkala(GetHolder(), [](TPITSkala* s) {
        for (TKogoDane pos : {kdPod, kdMal})
            for (TFormNode* b : Boxes(s, pos)) {
                // The target and the box itself are both emptied, because the reconstruction test
                // in Update accepts a value in either of them.
                EmptyBox(ExemptTarget(b));
                EmptyBox(b);
            }
    });
}

void TPrzychodyZwolnioneOdPodatkuCol::ReadExempt(TPrzychodyZwolnioneOdPodatku* pItem, THolder* pHolder,
                                                 TKogoDane pPozycja) {
    // The third argument is false, so the search for a foreign attachment does not create one.
    // Finding none makes the item domestic.
    pItem->FPolska = !pHolder->FHolder(THolderClass::THPITZG, kdUndef, false, 0, rp_Default);
    const QList<TFormNode*> b = Boxes(SkalaOf(pHolder), pPozycja);
    Read(pItem->FStosPrac, ExemptTarget(b[0]));
    Read(pItem->FUmZlec, ExemptTarget(b[1]));
    Read(pItem->FPrakAbs, ExemptTarget(b[2]));
}

void TPrzychodyZwolnioneOdPodatkuCol::Update() {
    TAsyCollection::Update();
    TRootNode* r = GetAsystent();
    THZestaw* z = GetHolder();
    // Outside reconstruction the items are the source: they are refreshed and the method returns
    // before the forms could add new ones.
    if (!(r && r->Reconstruction())) {
        for (TSubNode* s : std::vector<TSubNode*>(FItems)) {
            auto* i = static_cast<TPrzychodyZwolnioneOdPodatku*>(s);
            i->SetInitialized(true);
            i->TKogoNode::Update();
            // The bound employment box leads to the return that tells whether a foreign attachment
            // exists. Without a bound box FPolska keeps its value; if the main form cannot be
            // obtained, the pointer stays null and MaZG answers false, which gives domestic.
            if (TPoleFormularza* b = i->FStosPrac->CalcField()) {
                TPITSkala* s = nullptr;
                try {
                    s = dynamic_cast<TPITSkala*>(b->GetContextMainForm());
                } catch (...) {
                }
                i->FPolska = !MaZG(s);
            }
            for (TAsyCurrency* f : {i->FStosPrac, i->FUmZlec, i->FPrakAbs})
                f->Update(nullptr, true);
        }
        return;
    }
    if (!z || !z->Zestaw()) return;
    // Tests the box as well as its target, and skips null boxes of a missing section.
    auto filled = [](const QList<TFormNode*>& b) {
        for (TFormNode* n : b)
            if (n && (NiePuste(n) || NiePuste(ExemptTarget(n)))) return true;
        return false;
    };
    for (int h = 0; h < z->Count(); ++h) {
        THolder* holder = z->Item(h);
        TPITSkala* s = holder->Class() == THolderClass::THPITSkala ? SkalaOf(holder) : nullptr;
        if (!s) continue;
        if (s->GetKogoDane() == kdPod) {
            // Add returns an interface, so ItemOf is asked again for the class that ReadExempt
            // needs. If there is still no item, the read is skipped.
            if (filled(Boxes(s, kdPod)))
                if (auto* i = ItemOf(kdPod) ? ItemOf(kdPod) : (Add(kdPod), ItemOf(kdPod)))
                    ReadExempt(i, holder, kdPod);
            // The second position is read just for a joint return, where it belongs to the spouse.
            if (z->RodzajRozliczenia() == rroMalzonkowRazem && filled(Boxes(s, kdMal)))
                if (auto* i = ItemOf(kdMal) ? ItemOf(kdMal) : (Add(kdMal), ItemOf(kdMal)))
                    ReadExempt(i, holder, kdMal);
        } else if (filled(Boxes(s, kdPod))) {
            // A return that is not the taxpayer's is the spouse's own: the boxes come from
            // position kdPod, but the item is that of kdMal.
            if (auto* i = ItemOf(kdMal) ? ItemOf(kdMal) : (Add(kdMal), ItemOf(kdMal)))
                ReadExempt(i, holder, kdPod);
        }
    }
}

TAsyCollection* MakePrzychodyZwolnioneOdPodatkuCol(TSysNode* pRoot) {
    return NewAsyNode<TPrzychodyZwolnioneOdPodatkuCol>(pRoot);
}
