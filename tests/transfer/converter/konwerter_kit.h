#pragma once
// The converter's tests: new sets, conversions through the facade's export, the search of a node and a
// person's return with its wrapper and boxes.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "settlement/year_fakes.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <string>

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

// The data-transfer wrapper of the person's return, not created.
inline TDataTransferForm_* Opakowanie(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    return dynamic_cast<TDataTransferForm_*>(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
}

// The person's return model.
inline TPITSkala* Zwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
}

// What the set's changes leave to calculate, calculated.
inline void Licz(const TIntfPtr<IDataTransferSet>& pSet) {
    Obj(pSet)->Zestaw()->GetNextModifedObject();
}

// A box of the person's return by its analytic path after the return's prefix.
inline TPoleFormularza* Pole(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo,
                             const char* pSciezka) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    auto* f = w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
    if (!f) return nullptr;
    const QString prefix =
        f->CzyPIT36() ? QStringLiteral("rPIT36.PIT36.PIT36PIT37.") : QStringLiteral("PIT37.PIT36PIT37.");
    TDataTransferItem* item = w->FindItemByAnalyticObj(prefix + QLatin1String(pSciezka));
    return item ? item->PFBox() : nullptr;
}

// A box as the window shows it: an amount with two decimals, "" empty, "(brak)" no such box.
inline std::string Tekst(TPoleFormularza* pPole) {
    if (!pPole) return "(brak)";
    if (pPole->GetEmpty()) return "";
    if (auto* kwota = dynamic_cast<TPFKwotowe*>(pPole))
        return QString::number(kwota->GetValue().ToDouble(), 'f', 2).toStdString();
    return pPole->GetAsVariant().toString().toStdString();
}

inline std::string Tekst(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, const char* pSciezka) {
    return Tekst(Pole(pSet, pKogo, pSciezka));
}

// A text typed into a box of the person's return, calculated (false: no such box).
inline bool WpiszTekst(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo, const char* pSciezka,
                       const QString& pTekst) {
    TPoleFormularza* p = Pole(pSet, pKogo, pSciezka);
    if (!p) return false;
    p->SetAsVariant(pTekst);
    Licz(pSet);
    return true;
}

// The holder mark of a return: whose name the holder box copies, the own person's or the other person's.
inline TPFLogiczne* Znak(TPITSkala* f, bool pMalzonka) {
    auto* e = f->PIT36PIT37_PosiadaczRachunku->PIT36PIT37_ppPosiadaczRachunkuPrzepisz;
    return pMalzonka ? static_cast<TPFLogiczne*>(e->PIT36PIT37_ppPosiadaczRachunkuMalzonekPrzepisz)
                     : e->PIT36PIT37_ppPosiadaczRachunkuPodatnikPrzepisz;
}

// A settlement core whose module converts, for a settlement that changes its own kind as the window does.
struct TRozliczenieTestowe {
    TFakeCalcModule Modul;
    TFakeRozliczenieCore Core;
    TRozliczenieTestowe() {
        RegisterTestFormClasses();
        Modul.Transform = true;
        Core.Module = &Modul;
    }
};

} // namespace konwerter_kit
