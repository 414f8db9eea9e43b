#pragma once
// What the topics of the other returns share: the person's own PIT-28, PIT-38 or PIT-39, the holders of a
// class directly under the holder root, a collection whose items never reach the scale return, and the
// check of a deceased spouse's item.

#include "assistant/engine/topics_income_flat.h"
#include "assistant/income/income_common.h"

namespace Ex2022::uPIT28 {
class TPIT28;
}
namespace Ex2022::UPIT38 {
class TPIT38;
}
namespace Ex2022::UPIT39 {
class TPIT39;
}

// The person's own return of a class (the holder root's first), created when asked.
THolder* OwnReturn(TAsyNode* pNode, THolderClass pClass, TKogoDane pKogo, bool pCreate);
Ex2022::uPIT28::TPIT28* PIT28Of(THolder* pHolder);
Ex2022::UPIT38::TPIT38* PIT38Of(THolder* pHolder);
Ex2022::UPIT39::TPIT39* PIT39Of(THolder* pHolder);
// Every holder of the class directly under the holder root, in holder order.
void ForEachTopHolder(TAsyNode* pNode, THolderClass pClass, const std::function<void(THolder*)>& pDo);
// The PIT/ZG annexes of one person under a return holder, in index order, without creating.
QList<TPITZG*> ZalacznikiZGOf(THolder* pReturn, TKogoDane pKogo);
// The annexes of a list of forms (PIT-38 and PIT-39), counted without starting a calculation.
QList<TPITZG*> ZalacznikiZGList(TFormNode* pList);
// A box's child by position (none when missing).
TFormNode* KidOf(TFormNode* pNode, int pIndex);
// A spouse's item whose answers go onto the deceased spouse's own returns gets the message on itself.
void CheckZmarlyMalzonek(TKogoNode* pItem);
// In the check-all-errors mode, the missing revenue of a flat-rate item (both amounts empty) on the first.
void CheckBrakPrzychodu(TAsyCurrency* pPierwszy, TAsyCurrency* pDrugi);
// The text of a revenue the user must give (0,00 when there was none).
QString BrakKwotyPrzychoduTekst();
// A topic of the node's root through the root's getter (none without a root).
template <class T> TIntfPtr<T> RootTopic(const TAsyNode* pNode, TIntfPtr<T> (IAsystent::*pGetter)()) {
    uAstSystem::TAsystent* r = RootOf(pNode);
    return r ? (static_cast<IAsystent*>(r)->*pGetter)() : TIntfPtr<T>();
}
// The root's collection of a row holds an item of the person (that is not deep-null when asked).
bool TopicHasItemOf(const TAsyNode* pNode, TAsyTopicRow pRow, TKogoDane pKogo, bool pNotDeepNull);
// The collection's refresh outside a rebuild (every item's Update); true when the root rebuilds, and the
// caller reads its items from the forms.
bool RefreshUnlessRebuilding(TAsyCollection* pCol);
// The field's amount (nothing for an empty field).
Currency AmountOf(TAsyCurrency* pField);

// A collection of income items that never reach the scale return: no scale data, no kind of scale return.
class TFlatIncomeCol : public TIncomeCol {
public:
    using TIncomeCol::TIncomeCol;
    bool HasScaleData(TKogoDane) override { return false; }
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane, TPITSkalaRodzajPowiazan Value) override {
        return Value;
    }

protected:
    void WritePolska(TIncomeItem*, TPITSkala*, TKogoDane) override {}
};
