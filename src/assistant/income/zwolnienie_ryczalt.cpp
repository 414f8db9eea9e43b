/*
 * Keeps, for each person, the three-way answer about the exemption on lump-sum income and ties it
 * to the choice on the PIT-28. The collection holds at most one item per person through Add, which
 * returns an existing item before making a new one. UpdateForms carries the answers to the options
 * of the form, and Update creates items for the PIT-28 returns present and reads the options back.
 * The order whole, part, no is shared by the item's fields and the form's options, and both
 * directions rely on it.
 */
#include "assistant/income/zwolnienie_ryczalt.h"

#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pit28/pit28.h"

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::InitNode() {
    TKogoNode::InitNode();
    FTakOdCalosci = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("TakOdCalosciPrzychodow"));
    FTakOdCzesci = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("TakOdCzesciPrzychodow"));
    FNie = NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("Nie"));
}

void* TOsobaKorzystaZeZwolnieniaArt21Ryczalt::QueryIntf(const QUuid& IID) {
    if (IID == IOsobaKorzystaZeZwolnieniaArt21Ryczalt::IID)
        return static_cast<IOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(this);
    return TKogoNode::QueryIntf(IID);
}

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::AddChildsToJSON(TAsyJSONValue& Target) {
    // The answers first, the person after them.
    TKogoNode::AddChildsToJSON(Target);
    // Moves the first member to the end, provided it is the person: Kogo, A, B, C becomes A, B, C,
    // Kogo. The emptiness test must come before first(), which needs a non-empty list. Any other
    // first member leaves the order as it is.
    if (Target.Kind == TAsyJSONValue::jObject && !Target.Members.isEmpty() &&
        Target.Members.first().first == u"Kogo")
        Target.Members.append(Target.Members.takeFirst());
}

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::Update() {
    SetInitialized(true);
    TKogoNode::Update();
    // The answers are refreshed with no form option as source; the collection's Update passes the
    // real options.
    for (TAsyField* f : {static_cast<TAsyField*>(FTakOdCalosci), static_cast<TAsyField*>(FTakOdCzesci),
                         static_cast<TAsyField*>(FNie)})
        f->Update(nullptr, true);
}

// True as soon as one of the four lump-sum topics reports an item for this person. Delete depends
// on it to decide whether the item may go.
bool TOsobaKorzystaZeZwolnieniaArt21Ryczalt::Required() {
    const TKogoDane p = Kogo();
    return TopicHasItemOf(this, TAsyTopicRow::DGRyczalt, p, false) ||
           TopicHasItemOf(this, TAsyTopicRow::NajemRyczalt, p, true) ||
           TopicHasItemOf(this, TAsyTopicRow::SprzPrzetProdRosZwierzRyczal, p, false) ||
           TopicHasItemOf(this, TAsyTopicRow::ZaliczkiPIT28, p, true);
}

void TOsobaKorzystaZeZwolnieniaArt21Ryczalt::Delete() {
    if (!Required()) {
        TKogoNode::Delete();
        return;
    }
    // Reached when the item is still required, so it stays in place. The message needs a root and
    // a dialog service; without them the refusal is silent.
    if (uAstSystem::TAsystent* r = RootOf(this))
        if (TIntfPtr<IAsystentDialogs> d = r->GetAsystentDialogs())
            d->ShowOKDialog(QStringLiteral("Nie można usunąć modułu \"Dodatkowe informacje ryczałt ") +
                            (Kogo() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika")) +
                            QStringLiteral("\" - podanie tych danych jest wymagane jak istnieją inne moduły "
                                           "ryczałtowe."));
}

// ---------------------------------------------------------------- collection

void* TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::QueryIntf(const QUuid& IID) {
    if (IID == IOsobaKorzystaZeZwolnieniaArt21RyczaltCol::IID)
        return static_cast<IOsobaKorzystaZeZwolnieniaArt21RyczaltCol*>(this);
    return TAsyCollection::QueryIntf(IID);
}

TOsobaKorzystaZeZwolnieniaArt21Ryczalt*
TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::ItemOf(TKogoDane pKogo) const {
    // Qualified on purpose, since this class's own GetItemByKogo is built on ItemOf. The
    // static_cast relies on the collection creating no other item class, as Add and CreateItem do.
    return static_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(TAsyCollection::GetItemByKogo(pKogo));
}

TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt>
TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::GetItemByKogo(TKogoDane pKogo) {
    return ItemOf(pKogo);
}

TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt>
TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::Add(TKogoDane pKogo) {
    if (TOsobaKorzystaZeZwolnieniaArt21Ryczalt* i = ItemOf(pKogo)) return i;
    // Never refused and no rewrite by itself: the notification stays inside the collection.
    const bool saved = FChangeNotificationProcessing;
    // The earlier value is saved and put back, also when an exception passes through, so a call
    // made while the flag is already true leaves it true.
    FChangeNotificationProcessing = true;
    TOsobaKorzystaZeZwolnieniaArt21Ryczalt* item = nullptr;
    try {
        item = NewAsyNode<TOsobaKorzystaZeZwolnieniaArt21Ryczalt>(this, pKogo);
        FItems.push_back(item);
        bool accept = true;
        Changed(this, item, accept);
    } catch (...) {
        FChangeNotificationProcessing = saved;
        throw;
    }
    FChangeNotificationProcessing = saved;
    return item;
}

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::AddItemFromJSON(const QJsonValue& Element) {
    const TKogoDane kogo = KogoFromJSON(Element);
    // An element without a recognisable person is ignored. Two elements for the same person end up
    // in one item, because Add returns the existing one the second time.
    if (kogo == kdUndef) return;
    if (TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> i = Add(kogo))
        AssignItemJSON(i.Get(), TJSONWrapper::QtValueText(Element));
}

TEnumRodzajRozliczenia
TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    TOsobaKorzystaZeZwolnieniaArt21Ryczalt* m = ItemOf(kdMal);
    // A spouse item with content turns the settlement into a joint one unless it is already
    // separate. An absent or entirely null spouse item leaves Kind unchanged.
    if (m && !m->DeepNull() && Kind != rroMalzonkowOsobno) return rroMalzonkowRazem;
    return Kind;
}

namespace zwolnienie_ryczalt_cpp {
// The three options of the choice in the answers' order.
std::array<TEnumItem*, 3> Opcje(Ex2022::uPIT28::TPIT28* f) {
    TPFEnum* c = f ? f->PIT28_CzyZwolnienie : nullptr;
    // Fewer than three options, or no form at all, gives three nulls, which is why the callers
    // test just the first element.
    if (!c || c->EnumCount() < 3) return {};
    return {c->GetItems(0), c->GetItems(1), c->GetItems(2)};
}
} // namespace zwolnienie_ryczalt_cpp

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    using namespace zwolnienie_ryczalt_cpp;
    for (TSubNode* s : FItems) {
        auto* i = static_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(s);
        const TKogoDane p = i->Kogo();
        const std::array<TAsyBoolean*, 3> odp = {i->FTakOdCalosci, i->FTakOdCzesci, i->FNie};
        // True for any ticked answer, including the "Nie" one, so it means that the question was
        // answered.
        const bool anyYes = odp[0]->GetValue() || odp[1]->GetValue() || odp[2]->GetValue();
        // An unanswered item with no PIT-28 is skipped unless the rental or advance-payment topic
        // has data for the person. This keeps an empty item from asking for a return in the call
        // below.
        if (!anyYes && !OwnReturn(this, THolderClass::THPIT28, p, false)) {
            TIntfPtr<INajemRyczaltCol> najem = RootTopic(this, &IAsystent::GetNajemRyczalt);
            TIntfPtr<IZaliczkiPIT28Col> zal = RootTopic(this, &IAsystent::GetZaliczkiPIT28);
            if (!(najem && najem->HasData(p)) && !(zal && zal->HasData(p))) continue;
        }
        const std::array<TEnumItem*, 3> o = Opcje(PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, true)));
        if (!o[0]) continue;
        for (int k = 0; k < 3; ++k) {
            // With only FTakOdCzesci ticked, option 1 goes through UpdateField, while options 0
            // and 2 are just bound to their fields.
            if (odp[k]->GetValue())
                odp[k]->UpdateField(o[k], false, false);
            else
                odp[k]->Bind(o[k]);
        }
    }
}

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachTopHolder(this, THolderClass::THPIT28, [](THolder* h) {
        if (Ex2022::uPIT28::TPIT28* f = PIT28Of(h)) DeepEmptyBox(f->PIT28_CzyZwolnienie);
    });
}

void TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::Update() {
    if (RefreshUnlessRebuilding(this)) {
        using namespace zwolnienie_ryczalt_cpp;
        ForEachTopHolder(this, THolderClass::THPIT28, [this](THolder* h) {
            // The item is added before the options are checked, so a person with a PIT-28 gets one
            // even if the choice is incomplete. Add returns an interface, hence the dynamic_cast
            // back to the class.
            auto* i = dynamic_cast<TOsobaKorzystaZeZwolnieniaArt21Ryczalt*>(Add(h->KogoDane()).Get());
            const std::array<TEnumItem*, 3> o = Opcje(PIT28Of(h));
            if (!i || !o[0]) return;
            i->FTakOdCalosci->Update(o[0], true);
            i->FTakOdCzesci->Update(o[1], true);
            i->FNie->Update(o[2], true);
        });
    }
}

TSubNode* TOsobaKorzystaZeZwolnieniaArt21RyczaltCol::CreateItem(const QString&) {
    // Offers an item for kdPod alone and null once that person has one; the string argument is not
    // used. Unlike Add, it does not put the new item into FItems itself.
    return ItemOf(kdPod) ? nullptr : NewAsyNode<TOsobaKorzystaZeZwolnieniaArt21Ryczalt>(this, kdPod);
}

TAsyCollection* MakeOsobaKorzystaZeZwolnieniaArt21RyczaltCol(TSysNode* pRoot) {
    return NewAsyNode<TOsobaKorzystaZeZwolnieniaArt21RyczaltCol>(pRoot);
}
