#pragma once
// The converter's tests: new sets, conversions through the facade's export and the search of a node.

#include "calc/framework/form_bases.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

namespace konwerter_kit {

inline TIntfPtr<IDataTransferSet> Nowy(uint8_t pRodzaj) {
    RejestrujKonwerterZestawu();
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pRodzaj);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

inline TDataTransferSet* Obj(const TIntfPtr<IDataTransferSet>& p) {
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(p.Get());
    return own ? own->RycoSet() : nullptr;
}

inline TIntfPtr<IDataTransferSet> Konwertuj(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa) {
    IDataTransferSet* raw = nullptr;
    TransformZestawToRodzajRozliczenia(&raw, pSet.Get(), pNa);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

// The first node of the class below the root, depth first; nested forms are not entered.
inline TFormNode* Szukaj(TFormNode* pRoot, const QString& pKlasa) {
    for (int i = 0; pRoot && i < pRoot->ChildCount(); ++i) {
        TFormNode* c = pRoot->GetChilds(i);
        if (dynamic_cast<TFormularz*>(c)) continue;
        if (c->ClassName() == pKlasa) return c;
        if (TFormNode* f = Szukaj(c, pKlasa)) return f;
    }
    return nullptr;
}

} // namespace konwerter_kit
