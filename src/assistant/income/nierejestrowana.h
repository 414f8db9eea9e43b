#pragma once
// Unregistered activity (art. 20 ust. 1ba): revenue and costs at home go into the person's pack of the
// PIT-36, abroad into the PIT/ZG of the country by the method chosen. The processing of plant and animal
// products has the same shape with its own boxes, so both share the item and collection templates here.

#include "assistant/engine/topics_business.h"
#include "assistant/income/income_common.h"

class TPITZG;

// An item of revenue and costs; the abroad variant adds the country, the methods and the tax paid.
class TPrzychKosztyBase : public TIncomeItem {
public:
    using TIncomeItem::TIncomeItem;
    void InitNode() override {
        TIncomeItem::InitNode();
        FPrzychod = Cur(QStringLiteral("Przychod"));
        FKoszty = Cur(QStringLiteral("Koszty"));
    }

    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr, *FPodatek = nullptr;
};

template <class IB> class TPrzychKosztyItem : public TPrzychKosztyBase, public virtual IB {
public:
    using TPrzychKosztyBase::TPrzychKosztyBase;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }

protected:
    void* QueryIntf(const QUuid& IID) override {
        if (IID == IB::IID) return static_cast<IB*>(this);
        return TPrzychKosztyBase::QueryIntf(IID);
    }
};

template <class IB, class IZ> class TPrzychKosztyZagranica : public TPrzychKosztyItem<IB>, public virtual IZ {
public:
    TPrzychKosztyZagranica(TSysNode* AParent, const QString& ATextId, TKogoDane AKogo)
        : TPrzychKosztyItem<IB>(AParent, ATextId, AKogo, false) {}
    void InitNode() override {
        TPrzychKosztyItem<IB>::InitNode();
        this->InitKraj();
        this->FProporcja = this->Bool(QStringLiteral("Proporcja"));
        this->FProgresja = this->Bool(QStringLiteral("Progresja"));
        this->FPodatek = this->Cur(QStringLiteral("Podatek"));
    }
    IAsyTextPtr GetKraj() override { return this->FKraj; }
    IAsyTextPtr GetKodKraju() override { return this->FKodKraju; }
    IAsyBooleanPtr GetProporcja() override { return this->FProporcja; }
    IAsyBooleanPtr GetProgresja() override { return this->FProgresja; }
    IAsyCurrencyPtr GetPodatek() override { return this->FPodatek; }

protected:
    void* QueryIntf(const QUuid& IID) override {
        if (IID == IZ::IID) return static_cast<IZ*>(this);
        return TPrzychKosztyItem<IB>::QueryIntf(IID);
    }
};

// The boxes of one topic: the domestic pair of a person's pack and the annex boxes of one method.
struct TPrzychKosztyBoxy {
    TFormNode* Przychod = nullptr;
    TFormNode* Koszty = nullptr;
    TFormNode* Podatek = nullptr;
};

// The collection: every item asks for a PIT-36; removing any item takes the other-sources advance of its
// person unless another item still stands for it.
class TPrzychKosztyCol : public TIncomeCol {
public:
    using TIncomeCol::TIncomeCol;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void UpdateForms() override;
    void ClearForms() override;
    // Not among the sources that call for a scale advances item of their own.
    bool HasScaleData(TKogoDane) override { return false; }

protected:
    // The domestic boxes of the person's pack at a position of the return (pPozycja) or by absolute person.
    virtual TPrzychKosztyBoxy Krajowe(TPITSkala* pSkala, TKogoDane pKogo, bool pPozycja) = 0;
    virtual TPrzychKosztyBoxy Zagraniczne(TPITZG* pZG, bool pProgresja) = 0;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ItemRemoved(TIncomeItem* pItem) override;
    static TAsyCurrency* Przychod(TIncomeItem* pItem) {
        return static_cast<TPrzychKosztyBase*>(pItem)->FPrzychod;
    }
    static TAsyCurrency* Koszty(TIncomeItem* pItem) {
        return static_cast<TPrzychKosztyBase*>(pItem)->FKoszty;
    }
    static TAsyCurrency* Podatek(TIncomeItem* pItem) {
        return static_cast<TPrzychKosztyBase*>(pItem)->FPodatek;
    }
};

class TDzialalnoscNierejestrowana : public TPrzychKosztyItem<IDzialalnoscNierejestrowana> {
public:
    using TPrzychKosztyItem::TPrzychKosztyItem;
};

class TDzialalnoscNierejestrowanaPolska : public TDzialalnoscNierejestrowana {
public:
    TDzialalnoscNierejestrowanaPolska(TSysNode* AParent, TKogoDane AKogo)
        : TDzialalnoscNierejestrowana(AParent, QStringLiteral("TDzialalnoscNierejestrowanaPolska"), AKogo,
                                      true) {}
};

class TDzialalnoscNierejestrowanaZagranica
    : public TPrzychKosztyZagranica<IDzialalnoscNierejestrowana, IDzialalnoscNierejestrowanaZagranica> {
public:
    TDzialalnoscNierejestrowanaZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TPrzychKosztyZagranica(AParent, QStringLiteral("TDzialalnoscNierejestrowanaZagranica"), AKogo) {}
};

class TDzialalnoscNierejestrowanaCol : public TPrzychKosztyCol,
                                       public virtual IDzialalnoscNierejestrowanaCol {
public:
    explicit TDzialalnoscNierejestrowanaCol(TSysNode* AParent)
        : TPrzychKosztyCol(AParent, QStringLiteral("ZP: Działalność niezarejestrowana"),
                           QStringLiteral("DzialalnoscNierejestrowana")) {}
    TIntfPtr<IDzialalnoscNierejestrowana> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IDzialalnoscNierejestrowanaZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    TPrzychKosztyBoxy Krajowe(TPITSkala* pSkala, TKogoDane pKogo, bool pPozycja) override;
    TPrzychKosztyBoxy Zagraniczne(TPITZG* pZG, bool pProgresja) override;
};

TAsyCollection* MakeDzialalnoscNierejestrowanaCol(TSysNode* pRoot);
