/*
 * Keeps the advances for the PIT-28, PIT-38 and PIT-39 and moves them between assistant and
 * return. The last two share one item and one collection class, with FReturn naming the return
 * they work on; the PIT-28 has its own item with a yes or no question and a rule against deletion.
 * UpdateForms writes items out and ClearForms empties the boxes. Update continues past its first
 * line when items must be rebuilt from the returns, and then makes one for each person whose
 * return holds data.
 */
#include "assistant/income/zaliczki_ryczalt.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/pit28/pit28.h"

namespace zaliczki_ryczalt_cpp {
using Ex2022::uPIT28::TPIT28;

TPFKwotowe* Zaliczka(TPIT28* f, int m) {
    // The form has twelve separately named boxes, so this table makes them reachable by number:
    // month 1 is entry 0, PIT28_Zaliczka01. A month outside 1 to 12 gives null.
    TPFKwotowe* z[12] = {f->PIT28_Zaliczka01, f->PIT28_Zaliczka02, f->PIT28_Zaliczka03, f->PIT28_Zaliczka04,
                         f->PIT28_Zaliczka05, f->PIT28_Zaliczka06, f->PIT28_Zaliczka07, f->PIT28_Zaliczka08,
                         f->PIT28_Zaliczka09, f->PIT28_Zaliczka10, f->PIT28_Zaliczka11, f->PIT28_Zaliczka12};
    return m >= 1 && m <= 12 ? z[m - 1] : nullptr;
}

TEnumItem* Opcja(TPIT28* f, int i) {
    // Null when the choice is absent or has no option i. Callers use 0 for yes and 1 for no.
    TPFEnum* c = f->PIT28_SumaZaliczekWplaconych_DodatkDzialan;
    return c && i < c->EnumCount() ? c->GetItems(i) : nullptr;
}
} // namespace zaliczki_ryczalt_cpp

// ---------------------------------------------------------------- PIT-28 item

void TZaliczkiPIT28::InitNode() {
    TZaliczki::InitNode();
    FZaliczkiWplacone = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("ZaliczkiWplacone"));
    FDodatkTak =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("ZaliczkiWplacone_DodatkDzialan_Tak"));
    FDodatkNie =
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("ZaliczkiWplacone_DodatkDzialan_Nie"));
    // The name carries the month from 1 and the array counts from 0, so Ryczalt_1 is FRyczalt[0].
    for (int m = 1; m <= 12; ++m)
        FRyczalt[m - 1] = NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Ryczalt_%1").arg(m));
}

void* TZaliczkiPIT28::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT28::IID) return static_cast<IZaliczkiPIT28*>(this);
    return TZaliczki::QueryIntf(IID);
}

void TZaliczkiPIT28::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // Clearing the partner answer below can raise a notice of its own; the flag makes that inner
    // call return at once.
    if (FChangeNotificationProcessing) return;
    FChangeNotificationProcessing = true;
    try {
        TRootNode* r = GetAsystent();
        // While the tree is being updated the pair is left alone, so values being loaded are not
        // altered by one another.
        if (!(r && r->InNodeUpdating())) {
            // Acts on ticking alone: a tick on yes clears no, and the reverse. Unticking changes
            // nothing else, so the question can be left with no answer.
            if (Node == FDodatkTak && FDodatkTak->GetValue())
                FDodatkNie->SetValue(false);
            else if (Node == FDodatkNie && FDodatkNie->GetValue())
                FDodatkTak->SetValue(false);
        }
    } catch (...) {
        // The flag must come down on this path too, or every later change to this item would be
        // dropped at the top. The base still gets the notice before the exception goes on.
        FChangeNotificationProcessing = false;
        TZaliczki::Changed(Sender, Node, Accept);
        throw;
    }
    FChangeNotificationProcessing = false;
    TZaliczki::Changed(Sender, Node, Accept);
}

void TZaliczkiPIT28::Update() {
    SetInitialized(true);
    TZaliczki::Update();
    // Children that are not fields are passed over by the cast.
    for (TSysNode* c : FChilds)
        if (auto* f = dynamic_cast<TAsyField*>(c)) f->Update(nullptr, true);
}

void TZaliczkiPIT28::CheckErrors() {
    TZaliczki::CheckErrors();
    CheckZmarlyMalzonek(this);
}

bool TZaliczkiPIT28::ClaimsPartialOrNoExemption() {
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> z = RootTopic(this, &IAsystent::GetZwolnienieRyczalt);
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> i = z ? z->GetItemByKogo(Kogo()) : nullptr;
    // A missing topic or no item for this person counts as no claim, which lets Delete go ahead.
    if (!i) return false;
    // The remaining answers of the exemption item, whatever they are, give false unless one of
    // these two is ticked.
    return i->GetTakOdCzesciPrzychodow()->GetValue() || i->GetNie()->GetValue();
}

void TZaliczkiPIT28::Delete() {
    const TKogoDane p = Kogo();
    TIntfPtr<IDzialGospRyczaltCol> dg = RootTopic(this, &IAsystent::GetDGRyczalt);
    TIntfPtr<INajemRyczaltCol> najem = RootTopic(this, &IAsystent::GetNajemRyczalt);
    TIntfPtr<ISprzPrzetProdRosZwierzRyczaltCol> sprz =
        RootTopic(this, &IAsystent::GetSprzPrzetProdRosZwierzRyczal);
    const bool data = (dg && dg->HasData(p)) || (najem && najem->HasData(p)) || (sprz && sprz->HasData(p));
    // Refusal needs both conditions: data in a lump-sum topic and a partial or denied exemption.
    // With rental data but no exemption item, for example, the deletion goes through.
    if (!data || !ClaimsPartialOrNoExemption()) {
        TZaliczki::Delete();
        return;
    }
    // The item is kept even when there is no root or dialog service to show the message.
    if (uAstSystem::TAsystent* r = RootOf(this))
        if (TIntfPtr<IAsystentDialogs> d = r->GetAsystentDialogs())
            d->ShowOKDialog(QStringLiteral("Nie można usunąć modułu \"Zaliczki - PIT-28 ") +
                            (p == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika")) +
                            QStringLiteral("\" - podanie tych danych jest wymagane jak istnieją inne moduły "
                                           "ryczałtowe."));
}

// ---------------------------------------------------------------- art. 44 ust. 1b items

void TZaliczkiArt44Ust1b::InitNode() {
    TZaliczki::InitNode();
    for (int m = 1; m <= 12; ++m)
        FPodatekArt44ust1b[m - 1] =
            NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("PodatekArt44ust1b_%1").arg(m));
}

void TZaliczkiArt44Ust1b::Update() {
    SetInitialized(true);
    TZaliczki::Update();
    // Refreshes the twelve month fields from the array, where the PIT-28 item searches its
    // children instead.
    for (TAsyCurrency* f : FPodatekArt44ust1b)
        f->Update(nullptr, true);
}

void TZaliczkiArt44Ust1b::CheckErrors() {
    TZaliczki::CheckErrors();
    CheckZmarlyMalzonek(this);
}

// UpdateForms uses this to pass over an item without amounts before it asks for the return.
bool TZaliczkiArt44Ust1b::AllMonthsEmpty() const {
    for (TAsyCurrency* f : FPodatekArt44ust1b)
        if (!f->GetEmpty()) return false;
    return true;
}

void* TZaliczkiPIT38::QueryIntf(const QUuid& IID) {
    // Each level answers for its own interface and hands other ids to its base, so a PIT-38 item
    // does not answer to the PIT-39 id here.
    if (IID == IZaliczkiPIT38::IID) return static_cast<IZaliczkiPIT38*>(this);
    return TZaliczkiArt44Ust1b::QueryIntf(IID);
}

void* TZaliczkiPIT39::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT39::IID) return static_cast<IZaliczkiPIT39*>(this);
    return TZaliczkiArt44Ust1b::QueryIntf(IID);
}

// ---------------------------------------------------------------- collections

TZaliczki* TZaliczkiCollection::AddZaliczki(TKogoDane pKogo) {
    // MakeItem is virtual, so the shared code adds an item without knowing its class; the concrete
    // collection supplies it when AddNotified runs the lambda.
    return static_cast<TZaliczki*>(AddNotified([&]() -> TSubNode* { return MakeItem(pKogo); }));
}

TEnumRodzajRozliczenia TZaliczkiCollection::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // A spouse's item calls for a joint return, so the single-person kinds and the undefined one
    // are raised to rroMalzonkowRazem. Other kinds come back unchanged.
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        GetItemByKogo(kdMal))
        return rroMalzonkowRazem;
    return Kind;
}

void TZaliczkiCollection::AddItemFromJSON(const QJsonValue& Element) {
    const TKogoDane kogo = KogoFromJSON(Element);
    // Without a person there is no one to create the item for, so the element is skipped.
    if (kogo == kdUndef) return;
    if (TZaliczki* i = AddZaliczki(kogo)) AssignItemJSON(i, TJSONWrapper::QtValueText(Element));
}

void* TZaliczkiPIT28Col::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT28Col::IID) return static_cast<IZaliczkiPIT28Col*>(this);
    return TZaliczkiCollection::QueryIntf(IID);
}

TZaliczki* TZaliczkiPIT28Col::MakeItem(TKogoDane pKogo) {
    return NewAsyNode<TZaliczkiPIT28>(this, pKogo);
}

TIntfPtr<IZaliczkiPIT28> TZaliczkiPIT28Col::Add(TKogoDane pKogo) {
    // AddZaliczki returns the common base. The cast restores the concrete type and gives null if
    // nothing was added.
    return dynamic_cast<TZaliczkiPIT28*>(AddZaliczki(pKogo));
}

bool TZaliczkiPIT28Col::HasData(TKogoDane pKogo) {
    // kdUndef asks about both persons at once. An item that exists but is empty throughout does
    // not count as data.
    for (TSubNode* s : FItems)
        if ((pKogo == kdUndef || static_cast<TZaliczki*>(s)->Kogo() == pKogo) && !s->DeepEmpty()) return true;
    return false;
}

void TZaliczkiPIT28Col::UpdateForms() {
    TAsyCollection::UpdateForms();
    using namespace zaliczki_ryczalt_cpp;
    for (TKogoDane p : {kdPod, kdMal})
        for (TSubNode* s : FItems) {
            auto* i = static_cast<TZaliczkiPIT28*>(s);
            if (i->Kogo() != p) continue;
            // An item makes its person's PIT-28 exist even while it is empty.
            TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, true));
            if (!f) continue;
            Write(i->FZaliczkiWplacone, f->PIT28_SumaZaliczekWplaconych);
            Write(i->FDodatkTak, Opcja(f, 0));
            Write(i->FDodatkNie, Opcja(f, 1));
            for (int m = 1; m <= 12; ++m)
                Write(i->FRyczalt[m - 1], Zaliczka(f, m));
        }
}

void TZaliczkiPIT28Col::ClearForms() {
    TAsyCollection::ClearForms();
    using namespace zaliczki_ryczalt_cpp;
    // Works on the returns and not on the items, so boxes are emptied even after the item that
    // filled them is gone.
    ForEachTopHolder(this, THolderClass::THPIT28, [](THolder* h) {
        TPIT28* f = PIT28Of(h);
        if (!f) return;
        for (int m = 1; m <= 12; ++m)
            EmptyBox(Zaliczka(f, m));
        // The sum paid goes too: a deleted item must not leave advances claimed in the return.
        EmptyBox(f->PIT28_SumaZaliczekWplaconych);
        DeepEmptyBox(f->PIT28_SumaZaliczekWplaconych_DodatkDzialan);
    });
}

void TZaliczkiPIT28Col::Update() {
    // When this returns false there is nothing to rebuild and the method is done. Going on
    // regardless would add a second set of items.
    if (!RefreshUnlessRebuilding(this)) return;
    using namespace zaliczki_ryczalt_cpp;
    for (TKogoDane p : {kdPod, kdMal}) {
        TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, false));
        if (!f) continue;
        // A missing choice counts as unanswered. The month loop then runs while everything so far
        // is empty and stops at the first filled box.
        bool empty = EmptyForAsy(f->PIT28_SumaZaliczekWplaconych) &&
                     (!f->PIT28_SumaZaliczekWplaconych_DodatkDzialan ||
                      f->PIT28_SumaZaliczekWplaconych_DodatkDzialan->GetDeepNull());
        for (int m = 1; m <= 12 && empty; ++m)
            empty = EmptyForAsy(Zaliczka(f, m));
        // Decided before AddZaliczki, so a blank return leaves no item behind.
        if (empty) continue;
        auto* i = static_cast<TZaliczkiPIT28*>(AddZaliczki(p));
        if (!i) continue;
        Read(i->FZaliczkiWplacone, f->PIT28_SumaZaliczekWplaconych);
        Read(i->FDodatkTak, Opcja(f, 0));
        Read(i->FDodatkNie, Opcja(f, 1));
        for (int m = 1; m <= 12; ++m)
            Read(i->FRyczalt[m - 1], Zaliczka(f, m));
    }
}

TFormNode* TZaliczkiArt44Ust1bCol::MonthGroup(THolder* pReturn) const {
    // FReturn is compared first, so the holder is looked at as a PIT-38 only in a collection made
    // for it, and likewise for the PIT-39 below. The groups have different names in the two forms.
    if (Ex2022::UPIT38::TPIT38* f = FReturn == THolderClass::THPIT38 ? PIT38Of(pReturn) : nullptr)
        return f->ZryczPodDochodArt44ust1b;
    if (Ex2022::UPIT39::TPIT39* f = FReturn == THolderClass::THPIT39 ? PIT39Of(pReturn) : nullptr)
        return f->ZryczPodDochArt44Ust1b;
    return nullptr;
}

TFormNode* TZaliczkiArt44Ust1bCol::MonthBox(THolder* pReturn, TMiesiac pMiesiac) const {
    TFormNode* g = MonthGroup(pReturn);
    // The two group classes are tried in turn, each with its own accessor. A null group fails both
    // casts and ends in null.
    if (auto* a = dynamic_cast<Ex2022::UPIT38::TPIT38_ZryczPodDochodArt44ust1b*>(g))
        return a->GetKwotyWMiesiacach(pMiesiac);
    if (auto* b = dynamic_cast<Ex2022::UPIT39::TPIT39_ZryczPodDochArt44Ust1b*>(g))
        return b->GetKwotyWMiesiacach(pMiesiac);
    return nullptr;
}

void TZaliczkiArt44Ust1bCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    for (TKogoDane p : {kdPod, kdMal})
        for (TSubNode* s : FItems) {
            auto* i = static_cast<TZaliczkiArt44Ust1b*>(s);
            // The test comes before OwnReturn, so an item without amounts does not bring a return
            // into being; the PIT-28 collection does the opposite.
            if (i->Kogo() != p || i->AllMonthsEmpty()) continue;
            THolder* h = OwnReturn(this, FReturn, p, true);
            if (!h) continue;
            for (int m = 1; m <= 12; ++m)
                Write(i->Miesiac(m), MonthBox(h, m));
        }
}

void TZaliczkiArt44Ust1bCol::ClearForms() {
    TAsyCollection::ClearForms();
    // The months sit in one group, so emptying it covers all twelve without a loop.
    ForEachTopHolder(this, FReturn, [this](THolder* h) { DeepEmptyBox(MonthGroup(h)); });
}

void TZaliczkiArt44Ust1bCol::Update() {
    if (!RefreshUnlessRebuilding(this)) return;
    for (TKogoDane p : {kdPod, kdMal}) {
        THolder* h = OwnReturn(this, FReturn, p, false);
        TFormNode* g = MonthGroup(h);
        // A return of the wrong kind has no group and is skipped like one whose months are blank.
        if (!g || g->GetDeepEmpty()) continue;
        if (auto* i = static_cast<TZaliczkiArt44Ust1b*>(AddZaliczki(p)))
            for (int m = 1; m <= 12; ++m)
                Read(i->Miesiac(m), MonthBox(h, m));
    }
}

void* TZaliczkiPIT38Col::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT38Col::IID) return static_cast<IZaliczkiPIT38Col*>(this);
    return TZaliczkiArt44Ust1bCol::QueryIntf(IID);
}

// This choice of class is what the static_cast in the shared collection code depends on: it must
// derive from TZaliczkiArt44Ust1b.
TZaliczki* TZaliczkiPIT38Col::MakeItem(TKogoDane pKogo) {
    return NewAsyNode<TZaliczkiPIT38>(this, pKogo);
}

TIntfPtr<IZaliczkiPIT38> TZaliczkiPIT38Col::Add(TKogoDane pKogo) {
    return dynamic_cast<TZaliczkiPIT38*>(AddZaliczki(pKogo));
}

void* TZaliczkiPIT39Col::QueryIntf(const QUuid& IID) {
    if (IID == IZaliczkiPIT39Col::IID) return static_cast<IZaliczkiPIT39Col*>(this);
    return TZaliczkiArt44Ust1bCol::QueryIntf(IID);
}

TZaliczki* TZaliczkiPIT39Col::MakeItem(TKogoDane pKogo) {
    return NewAsyNode<TZaliczkiPIT39>(this, pKogo);
}

TIntfPtr<IZaliczkiPIT39> TZaliczkiPIT39Col::Add(TKogoDane pKogo) {
    return dynamic_cast<TZaliczkiPIT39*>(AddZaliczki(pKogo));
}

// The factories return the general collection type, so code that builds the tree need not know the
// classes.
TAsyCollection* MakeZaliczkiPIT28Col(TSysNode* pRoot) {
    return NewAsyNode<TZaliczkiPIT28Col>(pRoot);
}

TAsyCollection* MakeZaliczkiPIT38Col(TSysNode* pRoot) {
    return NewAsyNode<TZaliczkiPIT38Col>(pRoot);
}

TAsyCollection* MakeZaliczkiPIT39Col(TSysNode* pRoot) {
    return NewAsyNode<TZaliczkiPIT39Col>(pRoot);
}
