/*
 * Declares the nodes that hold a person's advances for the lump-sum return and the two capital
 * returns, and the collections that tie them to the forms. An item belongs to one person and keeps
 * its amounts as child nodes, one for each month; a collection finds items by person and overrides
 * Update, UpdateForms and ClearForms to work with the return. The two capital returns share an
 * item base and a collection base, and their subclasses supply the interface, the text ids and the
 * THolderClass. The field pointers start as null and the constructors fill none of them, so an
 * item needs its InitNode before use.
 */
#pragma once
// Advances of the PIT-28 (the monthly lump sums and the yearly sum paid) and the monthly art. 44 ust. 1b
// tax of the PIT-38 and the PIT-39, each on the person's own return.

#include "assistant/income/flat_common.h"
#include "assistant/income/zaliczki_skala.h"

#include <array>

class TZaliczkiPIT28 : public TZaliczki, public virtual IZaliczkiPIT28 {
public:
    TZaliczkiPIT28(TSysNode* AParent, TKogoDane AKogo)
        : TZaliczki(AParent, QStringLiteral("TZaliczkiPIT28"), QString(), AKogo) {}
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void Update() override;
    void CheckErrors() override;
    void Delete() override;

    IAsyCurrencyPtr GetZaliczkiWplacone() override { return FZaliczkiWplacone; }
    IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Tak() override { return FDodatkTak; }
    IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Nie() override { return FDodatkNie; }
    // Months count from 1 and the array from 0: m = 1 gives FRyczalt[0] and m = 12 gives
    // FRyczalt[11]. A month outside 1..12 gives null rather than a read past the array, so callers
    // must be ready for null.
    IAsyCurrencyPtr GetRyczalt(TMiesiac m) override { return m >= 1 && m <= 12 ? FRyczalt[m - 1] : nullptr; }
    // The person answered that the exemption covers part of the revenue, or does not apply.
    bool ClaimsPartialOrNoExemption();

    TAsyCurrency* FZaliczkiWplacone = nullptr;
    // Two flags instead of one leave room for a third state: with both false there is neither a
    // yes nor a no.
    TAsyBoolean *FDodatkTak = nullptr, *FDodatkNie = nullptr;
    std::array<TAsyCurrency*, 12> FRyczalt{};

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// The monthly art. 44 ust. 1b tax of a capital return.
class TZaliczkiArt44Ust1b : public TZaliczki {
public:
    TZaliczkiArt44Ust1b(TSysNode* AParent, const QString& ATextId, TKogoDane AKogo)
        : TZaliczki(AParent, ATextId, QString(), AKogo) {}
    void InitNode() override;
    void Update() override;
    void CheckErrors() override;
    bool AllMonthsEmpty() const;
    // Serves the month getters of both subclasses, which turn the pointer into the interface type.
    // The same shift applies: m = 3 gives index 2, and 0 or 13 gives null.
    TAsyCurrency* Miesiac(TMiesiac m) const {
        return m >= 1 && m <= 12 ? FPodatekArt44ust1b[m - 1] : nullptr;
    }

    std::array<TAsyCurrency*, 12> FPodatekArt44ust1b{};
};

// The interface is mixed in here and not in the shared base because each capital return has its
// own; for that reason the month getter is repeated in each subclass.
class TZaliczkiPIT38 : public TZaliczkiArt44Ust1b, public virtual IZaliczkiPIT38 {
public:
    TZaliczkiPIT38(TSysNode* AParent, TKogoDane AKogo)
        : TZaliczkiArt44Ust1b(AParent, QStringLiteral("TZaliczkiPIT38"), AKogo) {}
    IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac m) override { return Miesiac(m); }

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiPIT39 : public TZaliczkiArt44Ust1b, public virtual IZaliczkiPIT39 {
public:
    TZaliczkiPIT39(TSysNode* AParent, TKogoDane AKogo)
        : TZaliczkiArt44Ust1b(AParent, QStringLiteral("TZaliczkiPIT39"), AKogo) {}
    IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac m) override { return Miesiac(m); }

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// What the three collections share: one item per person in practice, added with notification.
class TZaliczkiCollection : public TAsyCollection {
public:
    using TAsyCollection::TAsyCollection;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void AddItemFromJSON(const QJsonValue& Element) override;
    // Ignores the text it is given and makes the item for kdPod, so an item for the spouse has to
    // come through a method that takes pKogo.
    TSubNode* CreateItem(const QString&) override { return MakeItem(kdPod); }
    TZaliczki* AddZaliczki(TKogoDane pKogo);

protected:
    // The one step the base cannot do itself: choosing the concrete item class. CreateItem relies
    // on it.
    virtual TZaliczki* MakeItem(TKogoDane pKogo) = 0;
};

class TZaliczkiPIT28Col : public TZaliczkiCollection, public virtual IZaliczkiPIT28Col {
public:
    explicit TZaliczkiPIT28Col(TSysNode* AParent)
        : TZaliczkiCollection(AParent, QStringLiteral("Zaliczki (PIT-28)"), QStringLiteral("ZaliczkiPIT28")) {
    }
    TIntfPtr<IZaliczkiPIT28> Add(TKogoDane pKogo) override;
    // Tells whether an item is there, not whether its fields are filled; HasData is a separate
    // question.
    bool Exist(TKogoDane pKogo) override { return GetItemByKogo(pKogo) != nullptr; }
    bool HasData(TKogoDane pKogo) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TZaliczki* MakeItem(TKogoDane pKogo) override;
};

// The PIT-38 and PIT-39 collections differ in the return only.
class TZaliczkiArt44Ust1bCol : public TZaliczkiCollection {
public:
    // AReturn is stored here, so the shared methods can find the right return from FReturn without
    // knowing the subclass.
    TZaliczkiArt44Ust1bCol(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag,
                           THolderClass AReturn)
        : TZaliczkiCollection(AParent, ATextId, AJSONTag), FReturn(AReturn) {}
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;

protected:
    // The return's month box (none when missing).
    TFormNode* MonthBox(THolder* pReturn, TMiesiac pMiesiac) const;
    TFormNode* MonthGroup(THolder* pReturn) const;
    THolderClass FReturn;
};

class TZaliczkiPIT38Col : public TZaliczkiArt44Ust1bCol, public virtual IZaliczkiPIT38Col {
public:
    explicit TZaliczkiPIT38Col(TSysNode* AParent)
        : TZaliczkiArt44Ust1bCol(AParent, QStringLiteral("Zaliczki (PIT-38)"),
                                 QStringLiteral("ZaliczkiPIT38"), THolderClass::THPIT38) {}
    TIntfPtr<IZaliczkiPIT38> Add(TKogoDane pKogo) override;
    bool Exist(TKogoDane pKogo) override { return GetItemByKogo(pKogo) != nullptr; }

protected:
    void* QueryIntf(const QUuid& IID) override;
    TZaliczki* MakeItem(TKogoDane pKogo) override;
};

class TZaliczkiPIT39Col : public TZaliczkiArt44Ust1bCol, public virtual IZaliczkiPIT39Col {
public:
    explicit TZaliczkiPIT39Col(TSysNode* AParent)
        : TZaliczkiArt44Ust1bCol(AParent, QStringLiteral("Zaliczki (PIT-39)"),
                                 QStringLiteral("ZaliczkiPIT39"), THolderClass::THPIT39) {}
    TIntfPtr<IZaliczkiPIT39> Add(TKogoDane pKogo) override;
    bool Exist(TKogoDane pKogo) override { return GetItemByKogo(pKogo) != nullptr; }

protected:
    void* QueryIntf(const QUuid& IID) override;
    TZaliczki* MakeItem(TKogoDane pKogo) override;
};

// The factories return the base type, so a caller can build the collections without naming their
// classes.
TAsyCollection* MakeZaliczkiPIT28Col(TSysNode* pRoot);
TAsyCollection* MakeZaliczkiPIT38Col(TSysNode* pRoot);
TAsyCollection* MakeZaliczkiPIT39Col(TSysNode* pRoot);
