#pragma once
// Sale of processed plant and animal products at the flat rate: the person's PIT-28 row of that sale and
// its art. 17 row, domestic or foreign part.

#include "assistant/income/flat_common.h"

class TSprzPrzetProdRosZwierzRyczalt : public TIncomeItem, public virtual ISprzPrzetProdRosZwierzRyczalt {
public:
    TSprzPrzetProdRosZwierzRyczalt(TSysNode* AParent, TKogoDane AKogo, bool APolska)
        : TIncomeItem(AParent, QStringLiteral("TSprzPrzetProdRosZwierzRyczalt"), AKogo, APolska) {}
    void InitNode() override;
    void CheckErrors() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetPrzychodArt17() override { return FPrzychodArt17; }

    TAsyCurrency *FPrzychod = nullptr, *FPrzychodArt17 = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TSprzPrzetProdRosZwierzRyczaltCol : public TFlatIncomeCol,
                                          public virtual ISprzPrzetProdRosZwierzRyczaltCol {
public:
    explicit TSprzPrzetProdRosZwierzRyczaltCol(TSysNode* AParent)
        : TFlatIncomeCol(AParent,
                         QStringLiteral("ZP: Sprzedaż przetworzonych produktów roślinnych i zwierzęcych"),
                         QStringLiteral("SprzPrzetProdRosZwierzRyczal")) {}
    TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<ISprzPrzetProdRosZwierzRyczalt> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    // An item of the person has a positive revenue.
    bool HasKwotySprzedazy(TKogoDane pKogo) const;

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
};

TAsyCollection* MakeSprzPrzetProdRosZwierzRyczaltCol(TSysNode* pRoot);
