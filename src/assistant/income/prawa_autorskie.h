#pragma once
// Authors' and related rights: one domestic item per person (its advance may hold amounts that go only on
// PIT-36), and abroad items with the amounts of the abolition relief.

#include "assistant/income/income_common.h"

class TPrawaAutorskie : public TIncomeItem, public virtual IPrawaAutorskie {
public:
    using TIncomeItem::TIncomeItem;
    void InitNode() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetPrzychod50Proc() override { return FPrzychod50Proc; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetKoszty50Proc() override { return FKoszty50Proc; }

    // Construction leaves these null, so a getter called before the fields are assigned has no
    // field to give.
    TAsyCurrency *FPrzychod = nullptr, *FPrzychod50Proc = nullptr, *FKoszty = nullptr,
                 *FKoszty50Proc = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TPrawaAutorskiePolska : public TPrawaAutorskie, public virtual IPrawaAutorskiePolska {
public:
    // The closing true is what marks the item as domestic; the abroad class passes false in the
    // same place.
    TPrawaAutorskiePolska(TSysNode* AParent, TKogoDane AKogo)
        : TPrawaAutorskie(AParent, QStringLiteral("TPrawaAutorskiePolska"), AKogo, true) {}
    void InitNode() override;
    IAsyCurrencyPtr GetDochod() override { return FDochod; }
    IAsyCurrencyPtr GetStrata() override { return FStrata; }
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }
    IAsyBooleanPtr GetKwotyTylkoNa36() override { return FKwotyTylkoNa36; }

    TAsyCurrency *FDochod = nullptr, *FStrata = nullptr, *FZaliczka = nullptr;
    // KeepsOwnAnswer compares with this address, so the same question in another item does not
    // match and keeps its own value.
    TAsyBoolean* FKwotyTylkoNa36 = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
    // The person box is shared with the other-sources topic: each item keeps its own answer.
    bool KeepsOwnAnswer(TAsyField* pField) override { return pField == FKwotyTylkoNa36; }
};

class TPrawaAutorskieZagranica : public TPrawaAutorskie, public virtual IPrawaAutorskieZagranica {
public:
    TPrawaAutorskieZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TPrawaAutorskie(AParent, QStringLiteral("TPrawaAutorskieZagranica"), AKogo, false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyBooleanPtr GetUlgaAbolObliczanie() override { return FUlgaAbolObliczanie; }
    // The index follows the order noted at FUlga: 0 to 3 are the amounts and 4 is the tax.
    // Reordering the array would make these getters return another amount with no compile error.
    IAsyCurrencyPtr GetUlgaAbolPrzychod() override { return FUlga[0]; }
    IAsyCurrencyPtr GetUlgaAbolPrzychod50Proc() override { return FUlga[1]; }
    IAsyCurrencyPtr GetUlgaAbolKoszty() override { return FUlga[2]; }
    IAsyCurrencyPtr GetUlgaAbolKoszty50Proc() override { return FUlga[3]; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }
    IAsyCurrencyPtr GetUlgaAbolPodatek() override { return FUlga[4]; }

    TAsyBoolean* FUlgaAbolObliczanie = nullptr;
    // Revenue, 50 % revenue, costs, 50 % costs, tax: the parts that serve the abolition relief.
    std::array<TAsyCurrency*, 5> FUlga{};
    // The tax itself is a separate field; its part for the relief sits in FUlga[4].
    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
    void ChangedPairs(TSysNode* Node) override;
};

class TPrawaAutorskieCol : public TIncomeCol, public virtual IPrawaAutorskieCol {
public:
    explicit TPrawaAutorskieCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Prawa autorskie"), QStringLiteral("PrawaAutorskie")) {}
    TIntfPtr<IPrawaAutorskiePolska> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IPrawaAutorskieZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    bool HasKwotyTylkoNa36(TKogoDane pKogo);

    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void UpdateForms() override;
    void ClearForms() override;
    void AddItemFromJSON(const QJsonValue& Element) override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    bool SkipZagranica(TIncomeItem* pItem) override;
    // The position on the return and the person are passed apart, so an implementation must not
    // take one for the other.
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ItemRemoved(TIncomeItem* pItem) override;
};

// Returns the base type, so the caller can register the topic without naming this class.
TAsyCollection* MakePrawaAutorskieCol(TSysNode* pRoot);
