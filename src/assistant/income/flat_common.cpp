/*
 * Gives the topics of the other returns their common steps: reaching a person's own return and its
 * annexes, looking into another topic's items, and adding shared error messages. The lookups
 * answer a missing holder set, form or topic with null, false or an empty list.
 */
#include "assistant/income/flat_common.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/pit28/pit28.h"

// Index 0 selects the person's first return of the class. Without a holder set the result is null
// even when pCreate is true.
THolder* OwnReturn(TAsyNode* pNode, THolderClass pClass, TKogoDane pKogo, bool pCreate) {
    THZestaw* z = pNode->GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    return z->FHolder(pClass, pKogo, pCreate, 0, rp_Default);
}

Ex2022::uPIT28::TPIT28* PIT28Of(THolder* pHolder) {
    return pHolder ? dynamic_cast<Ex2022::uPIT28::TPIT28*>(pHolder->Form()) : nullptr;
}

Ex2022::UPIT38::TPIT38* PIT38Of(THolder* pHolder) {
    return pHolder ? dynamic_cast<Ex2022::UPIT38::TPIT38*>(pHolder->Form()) : nullptr;
}

Ex2022::UPIT39::TPIT39* PIT39Of(THolder* pHolder) {
    return pHolder ? dynamic_cast<Ex2022::UPIT39::TPIT39*>(pHolder->Form()) : nullptr;
}

void ForEachTopHolder(TAsyNode* pNode, THolderClass pClass, const std::function<void(THolder*)>& pDo) {
    THZestaw* z = pNode->GetHolder();
    if (!z || !z->Zestaw()) return;
    // A copy: a step may create holders.
    std::vector<THolder*> list;
    for (int i = 0; i < z->Count(); ++i)
        if (z->Item(i)->Class() == pClass) list.push_back(z->Item(i));
    for (THolder* h : list)
        pDo(h);
}

// The walk ends at the first index without a holder, so annexes are expected to be numbered
// without gaps. A holder with another kind of form is passed over but does not end it, and a null
// pReturn gives an empty list.
QList<TPITZG*> ZalacznikiZGOf(THolder* pReturn, TKogoDane pKogo) {
    QList<TPITZG*> r;
    for (int i = 0; pReturn; ++i) {
        THolder* h = pReturn->FHolder(THolderClass::THPITZG, pKogo, false, i, rp_Default);
        if (!h) break;
        if (auto* zg = dynamic_cast<TPITZG*>(h->Form())) r.append(zg);
    }
    return r;
}

QList<TPITZG*> ZalacznikiZGList(TFormNode* pList) {
    QList<TPITZG*> r;
    if (auto* l = dynamic_cast<TFormulDataList*>(pList))
        for (int i = 0; i < l->GetCountWithoutCalcInvok(); ++i)
            if (auto* zg = dynamic_cast<TPITZG*>(l->GetItem(i))) r.append(zg);
    return r;
}

TFormNode* KidOf(TFormNode* pNode, int pIndex) {
    return pNode && pIndex >= 0 && pIndex < pNode->ChildCount() ? pNode->GetChilds(pIndex) : nullptr;
}

void CheckZmarlyMalzonek(TKogoNode* pItem) {
    if (pItem->Kogo() == kdMal && MalzonekZmarl(pItem))
        pItem->UserMessages()->Add(ZmarlyMalzonekTekst(), uAsyWeight::err_Mid);
}

// A missing or empty field gives a default Currency, so the caller cannot tell it from a field
// that holds that same amount.
Currency AmountOf(TAsyCurrency* pField) {
    if (!pField) return Currency();
    return pField->Amount().value_or(Currency());
}

bool TopicHasItemOf(const TAsyNode* pNode, TAsyTopicRow pRow, TKogoDane pKogo, bool pNotDeepNull) {
    uAstSystem::TAsystent* r = RootOf(pNode);
    auto* col = r ? dynamic_cast<TAsyCollection*>(r->TopicNode(pRow)) : nullptr;
    if (!col) return false;
    // With pNotDeepNull set, a deep-null item is passed over and the search goes on to the
    // person's next item.
    for (TSubNode* s : col->Items())
        if (auto* k = dynamic_cast<TKogoNode*>(s);
            k && k->Kogo() == pKogo && !(pNotDeepNull && s->DeepNull()))
            return true;
    return false;
}

bool RefreshUnlessRebuilding(TAsyCollection* pCol) {
    // The qualified name bypasses virtual dispatch. A collection whose own Update calls this
    // helper would otherwise call itself without end.
    pCol->TAsyCollection::Update();
    TRootNode* r = pCol->GetAsystent();
    if (r && r->Reconstruction()) return true;
    // Runs over a copy, so an item's Update may change the collection without upsetting the loop.
    for (TSubNode* i : std::vector<TSubNode*>(pCol->Items()))
        i->Update();
    return false;
}

QString BrakKwotyPrzychoduTekst() {
    return QStringLiteral(
        "Nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00 w odpowiednim polu.");
}

void CheckBrakPrzychodu(TAsyCurrency* pPierwszy, TAsyCurrency* pDrugi) {
    // Neither field may be null. One filled amount is enough to keep the message away.
    if (CheckAllErrorsOn(pPierwszy) && pPierwszy->GetEmpty() && pDrugi->GetEmpty())
        pPierwszy->UserMessages()->Add(BrakKwotyPrzychoduTekst(), uAsyWeight::err_Mid);
}
