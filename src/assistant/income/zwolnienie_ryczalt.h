#pragma once
// The art. 21 exemption of a person with flat-rate income: three answers ticking the options of the
// PIT-28 choice; the item cannot go while the person's other flat-rate answers exist.

#include "assistant/income/flat_common.h"

class TOsobaKorzystaZeZwolnieniaArt21Ryczalt : public TKogoNode,
                                               public virtual IOsobaKorzystaZeZwolnieniaArt21Ryczalt {
public:
    TOsobaKorzystaZeZwolnieniaArt21Ryczalt(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QString(), QString(), AKogo) {}
    void InitNode() override;
    void AddChildsToJSON(TAsyJSONValue& Target) override;
    void Update() override;
    void Delete() override;

    TKogoDane GetKogo() override { return Kogo(); }
    IAsyBooleanPtr GetTakOdCalosciPrzychodow() override { return FTakOdCalosci; }
    IAsyBooleanPtr GetTakOdCzesciPrzychodow() override { return FTakOdCzesci; }
    IAsyBooleanPtr GetNie() override { return FNie; }
    // The person's other flat-rate answers need this item.
    bool Required();

    TAsyBoolean *FTakOdCalosci = nullptr, *FTakOdCzesci = nullptr, *FNie = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TOsobaKorzystaZeZwolnieniaArt21RyczaltCol : public TAsyCollection,
                                                  public virtual IOsobaKorzystaZeZwolnieniaArt21RyczaltCol {
public:
    explicit TOsobaKorzystaZeZwolnieniaArt21RyczaltCol(TSysNode* AParent)
        : TAsyCollection(AParent, QString(), QStringLiteral("DodatkoweInformacjeRyczałt")) {}
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> Add(TKogoDane pKogo) override;
    TIntfPtr<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> GetItemByKogo(TKogoDane pKogo) override;

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    int GetItemMax() override { return 2; }
    // An item made without a person is the taxpayer's.
    TSubNode* CreateItem(const QString&) override;
    void AddItemFromJSON(const QJsonValue& Element) override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TOsobaKorzystaZeZwolnieniaArt21Ryczalt* ItemOf(TKogoDane pKogo) const;
};

TAsyCollection* MakeOsobaKorzystaZeZwolnieniaArt21RyczaltCol(TSysNode* pRoot);
