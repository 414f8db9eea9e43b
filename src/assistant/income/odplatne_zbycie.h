/*
 * Declares a collection of disposals whose items come in two kinds, domestic and foreign. Both
 * kinds share the revenue and cost fields of one base class, and the foreign kind adds country,
 * deduction method and tax. The collection supplies the creating, writing and reading steps of
 * TIncomeCol: amounts go from items to forms through the Write methods and back through the
 * Reconstruct methods.
 */
#pragma once
// Paid disposal of things (art. 10): revenue and costs at home or abroad; always a PIT-36. The topic has no
// JSON key: its items come from the screen and from the returns.

#include "assistant/income/income_common.h"

class TOdplatneZbycieRzeczyArt10 : public TIncomeItem, public virtual IOdplatneZbycieRzeczyArt10 {
public:
    using TIncomeItem::TIncomeItem;
    void InitNode() override;
    void CheckErrors() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }

    // Both start as null and the getters return them as they stand, so they must be created before
    // GetPrzychod or GetKoszty is used.
    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TOdplatneZbycieRzeczyArt10Polska : public TOdplatneZbycieRzeczyArt10 {
public:
    TOdplatneZbycieRzeczyArt10Polska(TSysNode* AParent, TKogoDane AKogo)
        : TOdplatneZbycieRzeczyArt10(AParent, QStringLiteral("TOdplatneZbycieRzeczyArt10Polska"), AKogo,
                                     true) {}
};

// Only the tax field is declared here; the country, code and method fields that the getters return
// are inherited.
class TOdplatneZbycieRzeczyArt10Zagranica : public TOdplatneZbycieRzeczyArt10,
                                            public virtual IOdplatneZbycieRzeczyArt10Zagranica {
public:
    TOdplatneZbycieRzeczyArt10Zagranica(TSysNode* AParent, TKogoDane AKogo)
        : TOdplatneZbycieRzeczyArt10(AParent, QStringLiteral("TOdplatneZbycieRzeczyArt10Zagranica"), AKogo,
                                     false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TOdplatneZbycieRzeczyArt10Col : public TIncomeCol, public virtual IOdplatneZbycieRzeczyArt10Col {
public:
    explicit TOdplatneZbycieRzeczyArt10Col(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Odplatne zbycie rzeczy Art.10"), QString()) {}
    TIntfPtr<IOdplatneZbycieRzeczyArt10> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IOdplatneZbycieRzeczyArt10Zagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void UpdateForms() override;
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    // The class created must match pPolska, because the Write methods receive only a TIncomeItem
    // pointer.
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    // pPozycja is the place read in the form and pKogo the person who gets the item, so the two
    // must not be swapped.
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
};

TAsyCollection* MakeOdplatneZbycieRzeczyArt10Col(TSysNode* pRoot);
