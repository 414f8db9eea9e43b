/*
 * Declares the exempt-revenue item and its collection, which keeps at most one item per person
 * when items come through Add. An item holds three amounts and a domestic flag; the collection
 * decides which return and position they belong to.
 */
#pragma once
// Exempt revenue of a person (employment, mandate contracts, internships), shown as additional
// information of the scale return.

#include "assistant/income/income_common.h"

class TPrzychodyZwolnioneOdPodatku : public TKogoNode, public virtual IPrzychodyZwolnioneOdPodatku {
public:
    TPrzychodyZwolnioneOdPodatku(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TPrzychodyZwolnioneOdPodatku"), QString(), AKogo) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return FPolska; }
    IAsyCurrencyPtr GetPIT36PIT37_PrzychZwolnOdPodatStosPrac() override { return FStosPrac; }
    IAsyCurrencyPtr GetPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8() override { return FUmZlec; }
    IAsyCurrencyPtr GetPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn() override { return FPrakAbs; }

    // Becomes false when a foreign attachment is found with the return, so it describes the return
    // rather than a choice made on the item.
    bool FPolska = true;
    // Null until InitNode creates them.
    TAsyCurrency *FStosPrac = nullptr, *FUmZlec = nullptr, *FPrakAbs = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TPrzychodyZwolnioneOdPodatkuCol : public TAsyCollection,
                                        public virtual IPrzychodyZwolnioneOdPodatkuCol {
public:
    explicit TPrzychodyZwolnioneOdPodatkuCol(TSysNode* AParent)
        : TAsyCollection(AParent, QString(), QStringLiteral("PrzychodyZwolnioneOdPodatku")) {}
    TIntfPtr<IPrzychodyZwolnioneOdPodatku> Add(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override;
    // Gives null for a person without an item, which Add relies on. The static_cast holds as long
    // as the collection contains items of this class alone.
    TPrzychodyZwolnioneOdPodatku* ItemOf(TKogoDane pKogo) const {
        return static_cast<TPrzychodyZwolnioneOdPodatku*>(GetItemByKogo(pKogo));
    }
    // Ignores the name and makes an item of the taxpayer; an item for the spouse has to come
    // through Add.
    TSubNode* CreateItem(const QString&) override {
        return NewAsyNode<TPrzychodyZwolnioneOdPodatku>(this, kdPod);
    }

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    void AddItemFromJSON(const QJsonValue& Element) override;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    // pPozycja is the place on the return, not the owner of the item: a spouse filing separately
    // is read from kdPod.
    void ReadExempt(TPrzychodyZwolnioneOdPodatku* pItem, THolder* pHolder, TKogoDane pPozycja);
};

TAsyCollection* MakePrzychodyZwolnioneOdPodatkuCol(TSysNode* pRoot);
