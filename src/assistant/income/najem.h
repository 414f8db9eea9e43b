/*
 * Declares the rental items and the two collections that hold them, one taxed at the scale and one
 * at the flat rate. An item keeps its amounts as nodes behind raw pointers and hands them out
 * through interface getters. A collection creates items in MakeItem, and its two Add methods
 * return them under the interface of the variant asked for. The scale collection moves data item
 * by item, with one pair of hooks writing to the forms and another rebuilding items from them. The
 * flat collection declares no such hooks and overrides Update and UpdateForms instead.
 */
#pragma once
// Rental: at the scale into the person's column of the PIT-36 and the PIT/ZG of its country, at the flat
// rate into the two rental rows of the person's PIT-28.

#include "assistant/income/flat_common.h"

// Holds revenue alone, because that is the one amount the scale and flat items share. Costs are
// declared separately in both scale variants, since the flat item has none.
class TNajem : public TIncomeItem, public virtual INajem {
public:
    using TIncomeItem::TIncomeItem;
    void InitNode() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }

    // Null until it is filled in, and GetPrzychod returns whatever it holds at the time of the
    // call.
    TAsyCurrency* FPrzychod = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TNajemSkalaPolska : public TNajem, public virtual INajemSkalaPolska {
public:
    TNajemSkalaPolska(TSysNode* AParent, TKogoDane AKogo)
        : TNajem(AParent, QStringLiteral("TNajemSkalaPolska"), AKogo, true) {}
    void InitNode() override;
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }

    TAsyCurrency *FKoszty = nullptr, *FZaliczka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The two methods are separate booleans, so an item can have one, both or neither set, and code
// that reads them has to handle all four cases.
class TNajemSkalaZagranica : public TNajem, public virtual INajemSkalaZagranica {
public:
    TNajemSkalaZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TNajem(AParent, QStringLiteral("TNajemSkalaZagranica"), AKogo, false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    TAsyCurrency *FKoszty = nullptr, *FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// One class serves both home and abroad: the caller passes APolska, while the scale items fix that
// flag in their constructors.
class TNajemRyczalt : public TNajem, public virtual INajemRyczalt {
public:
    TNajemRyczalt(TSysNode* AParent, TKogoDane AKogo, bool APolska)
        : TNajem(AParent, QStringLiteral("TNajemRyczalt"), AKogo, APolska) {}
    void InitNode() override;
    void CheckErrors() override;
    IAsyCurrencyPtr GetPrzychod_125() override { return FPrzychod_125; }

    TAsyCurrency* FPrzychod_125 = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TNajemSkalaCol : public TIncomeCol, public virtual INajemSkalaCol {
public:
    explicit TNajemSkalaCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Najem (skala)"), QStringLiteral("NajemSkala")) {}
    TIntfPtr<INajemSkalaPolska> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<INajemSkalaZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    // pPozycja is a place in the return and pKogo a person. They are separate arguments, so do not
    // take one for the other.
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
};

class TNajemRyczaltCol : public TFlatIncomeCol, public virtual INajemRyczaltCol {
public:
    explicit TNajemRyczaltCol(TSysNode* AParent)
        : TFlatIncomeCol(AParent, QStringLiteral("ZP: Najem (ryczałt)"), QStringLiteral("NajemRyczalt")) {}
    // Both Add methods return the same interface, so a caller tells the variants apart through
    // GetPolska.
    TIntfPtr<INajemRyczalt> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<INajemRyczalt> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
};

TAsyCollection* MakeNajemSkalaCol(TSysNode* pRoot);
TAsyCollection* MakeNajemRyczaltCol(TSysNode* pRoot);
