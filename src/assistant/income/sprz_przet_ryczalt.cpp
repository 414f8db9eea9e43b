#include "assistant/income/sprz_przet_ryczalt.h"

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit28/pit28.h"

namespace sprz_przet_ryczalt_cpp {
// The sale's box and its art. 17 box of a side.
std::array<TFormNode*, 2> Pola(Ex2022::uPIT28::TPIT28* f, bool pPolska) {
    if (pPolska) return {f->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska, f->PIT28_pp1Przych20art17Polska};
    return {f->PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica, f->PIT28_pp1Przych20art17Zagranica};
}
} // namespace sprz_przet_ryczalt_cpp

void TSprzPrzetProdRosZwierzRyczalt::InitNode() {
    TIncomeItem::InitNode();
    FPrzychod = Cur(QStringLiteral("Przychod"));
    FPrzychodArt17 = Cur(QStringLiteral("PrzychodArt17"));
}

void* TSprzPrzetProdRosZwierzRyczalt::QueryIntf(const QUuid& IID) {
    if (IID == ISprzPrzetProdRosZwierzRyczalt::IID) return static_cast<ISprzPrzetProdRosZwierzRyczalt*>(this);
    return TIncomeItem::QueryIntf(IID);
}

void TSprzPrzetProdRosZwierzRyczalt::CheckErrors() {
    TIncomeItem::CheckErrors();
    CheckBrakPrzychodu(FPrzychod, FPrzychodArt17);
    CheckZmarlyMalzonek(this);
}

void* TSprzPrzetProdRosZwierzRyczaltCol::QueryIntf(const QUuid& IID) {
    if (IID == ISprzPrzetProdRosZwierzRyczaltCol::IID)
        return static_cast<ISprzPrzetProdRosZwierzRyczaltCol*>(this);
    return TFlatIncomeCol::QueryIntf(IID);
}

TIncomeItem* TSprzPrzetProdRosZwierzRyczaltCol::MakeItem(bool pPolska, TKogoDane pKogo) {
    return NewAsyNode<TSprzPrzetProdRosZwierzRyczalt>(this, pKogo, pPolska);
}

TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> TSprzPrzetProdRosZwierzRyczaltCol::AddPolska(TKogoDane pKogo) {
    return dynamic_cast<TSprzPrzetProdRosZwierzRyczalt*>(AddItem(true, pKogo));
}

TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> TSprzPrzetProdRosZwierzRyczaltCol::AddZagranica(TKogoDane pKogo) {
    return dynamic_cast<TSprzPrzetProdRosZwierzRyczalt*>(AddItem(false, pKogo));
}

bool TSprzPrzetProdRosZwierzRyczaltCol::HasKwotySprzedazy(TKogoDane pKogo) const {
    for (TSubNode* s : FItems)
        if (auto* i = static_cast<TSprzPrzetProdRosZwierzRyczalt*>(s);
            i->Kogo() == pKogo && AmountOf(i->FPrzychod) + AmountOf(i->FPrzychodArt17) > Currency())
            return true;
    return false;
}

TEnumRodzajRozliczenia
TSprzPrzetProdRosZwierzRyczaltCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    if (HasKwotySprzedazy(kdMal) || (Kind == rroMalzonkowRazem && HasKwotySprzedazy(kdPod)))
        return rroMalzonkowOsobno;
    if (Kind == rroOsobySamotnieWychowujacejDziecko && HasKwotySprzedazy(kdPod)) return rroPodatnika;
    return Kind;
}

void TSprzPrzetProdRosZwierzRyczaltCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    for (bool polska : {true, false})
        for (TKogoDane p : {kdPod, kdMal})
            for (TIncomeItem* s : ItemsOf(p, polska)) {
                auto* i = static_cast<TSprzPrzetProdRosZwierzRyczalt*>(s);
                if (i->DeepNull()) continue;
                Ex2022::uPIT28::TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, true));
                if (!f) continue;
                const std::array<TFormNode*, 2> b = sprz_przet_ryczalt_cpp::Pola(f, polska);
                Write(i->FPrzychod, b[0]);
                Write(i->FPrzychodArt17, b[1]);
            }
}

void TSprzPrzetProdRosZwierzRyczaltCol::ClearForms() {
    TAsyCollection::ClearForms();
    ForEachTopHolder(this, THolderClass::THPIT28, [](THolder* h) {
        if (Ex2022::uPIT28::TPIT28* f = PIT28Of(h)) {
            DeepEmptyBox(f->PIT28_PrzychSprzedProdRosliZwierz20);
            EmptyBox(f->PIT28_pp1Przych20art17Polska);
            EmptyBox(f->PIT28_pp1Przych20art17Zagranica);
        }
    });
}

void TSprzPrzetProdRosZwierzRyczaltCol::Update() {
    if (!RefreshUnlessRebuilding(this)) return;
    for (TKogoDane p : {kdPod, kdMal}) {
        Ex2022::uPIT28::TPIT28* f = PIT28Of(OwnReturn(this, THolderClass::THPIT28, p, false));
        if (!f) continue;
        for (bool polska : {true, false}) {
            const std::array<TFormNode*, 2> b = sprz_przet_ryczalt_cpp::Pola(f, polska);
            if (EmptyForAsy(b[0]) && EmptyForAsy(b[1])) continue;
            if (auto* i = static_cast<TSprzPrzetProdRosZwierzRyczalt*>(AddItem(polska, p))) {
                Read(i->FPrzychod, b[0]);
                Read(i->FPrzychodArt17, b[1]);
            }
        }
    }
}

TAsyCollection* MakeSprzPrzetProdRosZwierzRyczaltCol(TSysNode* pRoot) {
    return NewAsyNode<TSprzPrzetProdRosZwierzRyczaltCol>(pRoot);
}
