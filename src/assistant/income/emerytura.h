/*
 * Declares the two kinds of pension item and the collection that owns the rules for them. Both
 * items share TEmerytura, and the flag each passes to its constructor is what the collection later
 * sorts them by. TEmeryturaCol overrides the hooks that TIncomeCol calls to make items, write them
 * to the forms, read them back and react to a removal.
 */
#pragma once
// Pensions: domestic pensions with their advance, foreign pensions taxed only in Poland, and foreign
// pensions with a method of avoiding double taxation (PIT/ZG of their country).

#include "assistant/income/income_common.h"

// The two amounts are declared here but assigned in InitNode of the derived classes, so they are
// null until that has run. HasItemOf of the collection reads them without a check.
class TEmerytura : public TIncomeItem, public virtual IEmerytura {
public:
    using TIncomeItem::TIncomeItem;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }

    TAsyCurrency* FNieubruttowiona = nullptr;
    // A filled value here is enough, even with FNieubruttowiona empty, to make a domestic item
    // count as a foreign one in HasItemOf.
    TAsyCurrency* FUbruttowiona = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Passes true as the Poland flag, which sends the item through WritePolska and lets its removal
// touch the advance.
class TEmeryturaPolska : public TEmerytura, public virtual IEmeryturaPolska {
public:
    TEmeryturaPolska(TSysNode* AParent, TKogoDane AKogo)
        : TEmerytura(AParent, QStringLiteral("TEmeryturaPolska"), AKogo, true) {}
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetNieubruttowiona() override { return FNieubruttowiona; }
    IAsyCurrencyPtr GetUbruttowiona() override { return FUbruttowiona; }
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }

    TAsyCurrency* FPrzychod = nullptr;
    TAsyCurrency* FZaliczka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Passes false as the Poland flag, so the item is written to an annex chosen by its country and
// method.
class TEmeryturaZagranica : public TEmerytura, public virtual IEmeryturaZagranica {
public:
    TEmeryturaZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TEmerytura(AParent, QStringLiteral("TEmeryturaZagranica"), AKogo, false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyCurrencyPtr GetNieubruttowiona() override { return FNieubruttowiona; }
    IAsyCurrencyPtr GetUbruttowiona() override { return FUbruttowiona; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    // Written to the annex only with proporcja chosen and progresja not.
    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TEmeryturaCol : public TIncomeCol, public virtual IEmeryturaCol {
public:
    explicit TEmeryturaCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Emerytura"), QStringLiteral("Emerytura")) {}
    TIntfPtr<IEmeryturaPolska> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IEmeryturaZagranica> AddZagranica(TKogoDane pKogo) override;
    // With kdUndef the question covers the items of both persons.
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

    // A Poland item with a foreign pension taxed in Poland counts as an abroad one.
    bool HasItemOf(TKogoDane pKogo, bool pPolska, bool pZagranica) override;
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    // pPozycja is the column to read and pKogo the owner of the new item; on a spouse's separate
    // return they are kdPod and kdMal.
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ItemRemoved(TIncomeItem* pItem) override;
};

// Returns the base type, so a caller can add the topic without knowing the concrete class.
TAsyCollection* MakeEmeryturaCol(TSysNode* pRoot);
