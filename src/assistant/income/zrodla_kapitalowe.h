/*
 * Declares three families of income items, each with a collection that creates them and moves
 * their amounts to and from a return. An item keeps its amounts in field nodes and shows them
 * through an interface; the foreign variants add country and tax. TZrodlaKapitaloweCol fixes the
 * course of UpdateForms and Update, and the concrete collections supply the steps it calls:
 * MakeItem, WriteDomestic, WriteForeign and Reconstruct. The field nodes are made in InitNode and
 * not in the constructors, so the getters give null before that.
 */
#pragma once
// The sources of the person's own PIT-38 (capital income, virtual currencies) and PIT-39 (disposal of
// real estate): domestic amounts into the return, foreign ones into a PIT/ZG of the country under it.

#include "assistant/income/flat_common.h"

// ---------------------------------------------------------------- PIT-38 sources

class TZrodloPIT38 : public TIncomeItem, public virtual IZrodloPIT38 {
public:
    using TIncomeItem::TIncomeItem;
    void InitNode() override;
    void CheckErrors() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }

    // Null until InitNode. Public because the collection hands these nodes straight to its Read
    // and Write helpers and does not go through the getters.
    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The domestic PIT-38 item: the constructor fixes the flag to true. It adds a second pair of
// amounts to the inherited revenue and costs.
class TZrodloPIT38_WierszPIT8C : public TZrodloPIT38, public virtual IZrodloPIT38_WierszPIT8C {
public:
    TZrodloPIT38_WierszPIT8C(TSysNode* AParent, TKogoDane AKogo)
        : TZrodloPIT38(AParent, QStringLiteral("TZrodloPIT38_WierszPIT8C"), AKogo, true) {}
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychodPIT8C() override { return FPrzychodPIT8C; }
    IAsyCurrencyPtr GetKosztyPIT8C() override { return FKosztyPIT8C; }

    // No JSON tag: the PIT-8C amounts stay out of the assistant's JSON.
    TAsyCurrency *FPrzychodPIT8C = nullptr, *FKosztyPIT8C = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The foreign PIT-38 item, a sibling of the PIT-8C one and not derived from it, so it has no
// PIT-8C amounts. The constructor fixes the domestic flag to false.
class TZrodloPIT38Zagranica : public TZrodloPIT38, public virtual IZrodloPIT38Zagranica {
public:
    TZrodloPIT38Zagranica(TSysNode* AParent, TKogoDane AKogo)
        : TZrodloPIT38(AParent, QStringLiteral("TZrodloPIT38Zagranica"), AKogo, false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    // Tax exists on foreign items alone and is written to the annex, not to the main form.
    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The common steps of the three collections: the person's own return, domestic items first, rebuilt from
// the returns of both persons whatever the settlement kind.
class TZrodlaKapitaloweCol : public TFlatIncomeCol {
public:
    // AReturn selects the return that both update directions work on. ClearForms in the derived
    // collections names its holder class itself, so the two have to be kept the same.
    TZrodlaKapitaloweCol(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag,
                         THolderClass AReturn)
        : TFlatIncomeCol(AParent, ATextId, AJSONTag), FReturn(AReturn) {}
    // Reads returns into items by calling Reconstruct once for each person whose return is found.
    void Update() override;
    // Writes items into returns. It chooses between the two writers by the domestic flag, so a
    // derived collection does not need its own loop.
    void UpdateForms() override;

protected:
    // pItem must be of the class that MakeItem creates for true, because the implementations cast
    // it unchecked. They return without writing when pReturn does not hold their form.
    virtual void WriteDomestic(TIncomeItem* pItem, THolder* pReturn) = 0;
    // pItem must be of the class that MakeItem creates for false. The implementation looks for an
    // annex under pReturn and writes nothing if it gets none.
    virtual void WriteForeign(TIncomeItem* pItem, THolder* pReturn) = 0;
    // Has to add the items itself through AddItem, with pKogo as their person; the caller only
    // supplies the return.
    virtual void Reconstruct(THolder* pReturn, TKogoDane pKogo) = 0;
    // Set once in the constructor and read by both update methods.
    THolderClass FReturn;
};

// Handles the securities and other capital income of the PIT-38. Its foreign items use the
// securities boxes of an annex.
class TZrodloPIT38Col : public TZrodlaKapitaloweCol, public virtual IZrodloPIT38Col {
public:
    explicit TZrodloPIT38Col(TSysNode* AParent)
        : TZrodlaKapitaloweCol(AParent, QStringLiteral("ZP: Zrodła PIT-38"),
                               QStringLiteral("KapitalyPieniezne"), THolderClass::THPIT38) {}
    TIntfPtr<IZrodloPIT38_WierszPIT8C> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IZrodloPIT38Zagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WriteDomestic(TIncomeItem* pItem, THolder* pReturn) override;
    void WriteForeign(TIncomeItem* pItem, THolder* pReturn) override;
    void Reconstruct(THolder* pReturn, TKogoDane pKogo) override;
};

// ---------------------------------------------------------------- virtual currencies

class TWalutyWirtualne : public TIncomeItem, public virtual IWalutyWirtualne {
public:
    // The defaults describe a domestic item, so MakeItem can pass just the parent and the person.
    // The foreign class supplies its own text id and false instead.
    TWalutyWirtualne(TSysNode* AParent, TKogoDane AKogo,
                     const QString& ATextId = QStringLiteral("TWalutyWirtualne"), bool APolska = true)
        : TIncomeItem(AParent, ATextId, AKogo, APolska) {}
    void InitNode() override;
    void CheckErrors() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKosztyWRokuPodatkowym() override { return FKosztyWRokuPodatkowym; }
    IAsyCurrencyPtr GetKosztyWlatachUbieglych() override { return FKosztyWlatachUbieglych; }

    TAsyCurrency *FPrzychod = nullptr, *FKosztyWRokuPodatkowym = nullptr, *FKosztyWlatachUbieglych = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Derives from the domestic item, so a dynamic_cast to TWalutyWirtualne succeeds for foreign items
// as well; the domestic flag tells the two apart.
class TWalutyWirtualneZagranica : public TWalutyWirtualne, public virtual IWalutyWirtualneZagranica {
public:
    TWalutyWirtualneZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TWalutyWirtualne(AParent, AKogo, QStringLiteral("TWalutyWirtualneZagranica"), false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Works on THPIT38 just like TZrodloPIT38Col, so both collections visit the same returns and
// annexes. They keep apart by writing to different boxes.
class TWalutyWirtualneCol : public TZrodlaKapitaloweCol, public virtual IWalutyWirtualneCol {
public:
    explicit TWalutyWirtualneCol(TSysNode* AParent)
        : TZrodlaKapitaloweCol(AParent, QStringLiteral("Waluty writaulne"), QStringLiteral("WalutyWirtualne"),
                               THolderClass::THPIT38) {}
    TIntfPtr<IWalutyWirtualne> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IWalutyWirtualneZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WriteDomestic(TIncomeItem* pItem, THolder* pReturn) override;
    void WriteForeign(TIncomeItem* pItem, THolder* pReturn) override;
    void Reconstruct(THolder* pReturn, TKogoDane pKogo) override;
};

// ---------------------------------------------------------------- PIT-39 sources

class TZrodloPIT39 : public TIncomeItem, public virtual IZrodloPIT39 {
public:
    // As with virtual currencies, the default arguments give the domestic item and the derived
    // class overrides both.
    TZrodloPIT39(TSysNode* AParent, TKogoDane AKogo, const QString& ATextId = QStringLiteral("TZrodloPIT39"),
                 bool APolska = true)
        : TIncomeItem(AParent, ATextId, AKogo, APolska) {}
    void InitNode() override;
    void CheckErrors() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetSumaOdpisowAmortyzacyjnych() override { return FSumaOdpisow; }

    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr, *FSumaOdpisow = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Inherits revenue, costs and write-offs and adds country and tax, which matches the four annex
// boxes plus the country.
class TZrodloPIT39Zagranica : public TZrodloPIT39, public virtual IZrodloPIT39Zagranica {
public:
    TZrodloPIT39Zagranica(TSysNode* AParent, TKogoDane AKogo)
        : TZrodloPIT39(AParent, AKogo, QStringLiteral("TZrodloPIT39Zagranica"), false) {}
    void InitNode() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The one collection here bound to THPIT39; its annexes hang under the PIT-39 form, separate from
// those of the PIT-38.
class TZrodloPIT39Col : public TZrodlaKapitaloweCol, public virtual IZrodloPIT39Col {
public:
    explicit TZrodloPIT39Col(TSysNode* AParent)
        : TZrodlaKapitaloweCol(AParent, QStringLiteral("ZP: Zrodła PIT-39"),
                               QStringLiteral("OdplatneZbycieNieruchomosciIPrawMajatkowych"),
                               THolderClass::THPIT39) {}
    TIntfPtr<IZrodloPIT39> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IZrodloPIT39Zagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WriteDomestic(TIncomeItem* pItem, THolder* pReturn) override;
    void WriteForeign(TIncomeItem* pItem, THolder* pReturn) override;
    void Reconstruct(THolder* pReturn, TKogoDane pKogo) override;
};

// Each call creates a new collection with pRoot as its parent.
TAsyCollection* MakeZrodloPIT38Col(TSysNode* pRoot);
TAsyCollection* MakeWalutyWirtualneCol(TSysNode* pRoot);
TAsyCollection* MakeZrodloPIT39Col(TSysNode* pRoot);
