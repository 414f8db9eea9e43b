/*
 * One collection holds the items of both persons, and a domestic and an abroad item type share a
 * common set of amount fields. That lets the collection treat both through TInneZrodla and turn to
 * the abroad type only for the country, method and tax. Outside callers reach the fields through
 * the interface getters, while the collection uses the public field pointers directly.
 */
#pragma once
// Other sources: revenue, costs, income, loss and the advance at home, amounts of internships and
// traineeships, and the answer that the amounts go only on PIT-36; abroad, the PIT/ZG of the country.

#include "assistant/income/income_common.h"

// The interface is a virtual base, so going from IInneZrodla back to the item takes a
// dynamic_cast; a static_cast from a virtual base does not compile.
class TInneZrodla : public TIncomeItem, public virtual IInneZrodla {
public:
    using TIncomeItem::TIncomeItem;
    // Creates the fields. Until it has run, the pointers are null and the getters return empty
    // results.
    void InitNode() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetDochod() override { return FDochod; }
    IAsyCurrencyPtr GetStrata() override { return FStrata; }
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }
    IAsyBooleanPtr GetKwotyTylkoNa36() override { return FKwotyTylkoNa36; }
    IAsyCurrencyPtr GetNaleznosciAbsolwent() override { return FNaleznosciAbsolwent; }

    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr, *FDochod = nullptr, *FStrata = nullptr,
                 *FZaliczka = nullptr;
    TAsyBoolean* FKwotyTylkoNa36 = nullptr;
    TAsyCurrency* FNaleznosciAbsolwent = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
    // The person box is shared with the authors'-rights topic: each item keeps its own answer.
    bool KeepsOwnAnswer(TAsyField* pField) override { return pField == FKwotyTylkoNa36; }
};

class TInneZrodlaPolska : public TInneZrodla {
public:
    TInneZrodlaPolska(TSysNode* AParent, TKogoDane AKogo)
        : TInneZrodla(AParent, QStringLiteral("TInneZrodlaPolska"), AKogo, true) {}
};

class TInneZrodlaZagranica : public TInneZrodla, public virtual IInneZrodlaZagranica {
public:
    TInneZrodlaZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TInneZrodla(AParent, QStringLiteral("TInneZrodlaZagranica"), AKogo, false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    // Reaches the annex only under proportion, since the progression block offers no tax box to
    // InneZG.
    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TInneZrodlaCol : public TIncomeCol, public virtual IInneZrodlaCol {
public:
    explicit TInneZrodlaCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Inne źródła"), QStringLiteral("InneZrodla")) {}
    TIntfPtr<IInneZrodla> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IInneZrodlaZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    // True when an item of the person, or of anyone with kdUndef, says yes; such a yes raises the
    // return to PIT-36.
    bool HasKwotyTylkoNa36(TKogoDane pKogo);

    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void UpdateForms() override;
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    // Either the country or its code is enough to have the item written. With both empty its
    // amounts stay in the item and no annex is looked for.
    bool SkipZagranica(TIncomeItem* pItem) override {
        return pItem->FKraj->GetEmpty() && pItem->FKodKraju->GetEmpty();
    }
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ItemRemoved(TIncomeItem* pItem) override;
};

TAsyCollection* MakeInneZrodlaCol(TSysNode* pRoot);
