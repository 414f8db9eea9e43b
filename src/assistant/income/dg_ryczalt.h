/*
 * Declares a three-level tree: a collection of activities, each with sixteen rate items, each with
 * three amounts. The getters hand the fields out as interfaces to the assistant, while the
 * collection and the helpers in the source file use the public field pointers directly. The index
 * in the rate arrays ties the parts together, since the same number selects the JSON tag, the
 * getter and the boxes. The field pointers are null until InitNode has run, so it has to come
 * before any other use of an item.
 */
#pragma once
// Business activity at the flat rate: an own activity goes into the person's PIT-28 rows of each rate, a
// partnership into a section of the PIT-28/B, two sections per annex.

#include "assistant/income/flat_common.h"

#include <array>

// One rate of one side of the activity, either the person's or the partnership's. It does not know
// its rate: that follows from its place in the owner's array and from the JSON tag it was given.
class TRyczaltStawka : public TSubNode, public virtual IRyczaltStawka {
public:
    TRyczaltStawka(TSysNode* AParent, const QString& AJSONTag) : TSubNode(AParent, QString(), AJSONTag) {}
    void InitNode() override;
    IAsyCurrencyPtr GetBezZwolnienia() override { return FBezZwolnienia; }
    IAsyCurrencyPtr GetZeZwolnieniem() override { return FZeZwolnieniem; }
    IAsyCurrencyPtr GetArt17() override { return FArt17; }
    // Adds the three amounts, art. 17 included, although the name speaks of the exemption.
    Currency SumZwolnienie() const;
    // The three amounts in the order of the boxes: without exemption, with it, art. 17.
    std::array<TAsyCurrency*, 3> Kwoty() const { return {FBezZwolnienia, FZeZwolnieniem, FArt17}; }

    // Plain pointers to child nodes made in InitNode with this item as parent.
    TAsyCurrency *FBezZwolnienia = nullptr, *FZeZwolnieniem = nullptr, *FArt17 = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// One activity of one person on one side. A partnership active both at home and abroad therefore
// needs two items.
class TDzialGospRyczalt : public TIncomeItem, public virtual IDzialGospRyczalt {
public:
    // The rates in item order: 3, 5.5, 8.5, 10, 12.5, 15, 17 and 20 per cent (the last reaches no box).
    static constexpr int StawekCount = 8;

    TDzialGospRyczalt(TSysNode* AParent, TKogoDane AKogo, bool APolska)
        : TIncomeItem(AParent, QStringLiteral("TDzialGospRyczalt"), AKogo, APolska) {}
    void InitNode() override;
    // Enforces the exclusive choice of form and empties the answers that do not belong to it.
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void Update() override;
    void CheckErrors() override;

    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyBooleanPtr GetDzialalnoscJednoosobowa() override { return FDzialalnoscJednoosobowa; }
    IAsyBooleanPtr GetDzialalnoscSpolka() override { return FDzialalnoscSpolka; }
    IAsyTextPtr GetRodzajDzialal() override { return FRodzajDzialal; }
    IAsyTextPtr GetMiejsceDzialal() override { return FMiejsceDzialal; }
    IAsyTextPtr GetNazwaSpolki() override { return FNazwaSpolki; }
    IAsyTextPtr GetNipSpolki() override { return FNipSpolki; }
    IAsyFloatPtr GetUdzialPodatnika() override { return FUdzialPodatnika; }
    TIntfPtr<IRyczaltStawka> GetStawka3Podatnik() override { return FPodatnik[0]; }
    // The number in the name is cut short: this is the 5.5 per cent rate at index 1, and
    // GetStawka8Podatnik is 8.5 per cent at index 2.
    TIntfPtr<IRyczaltStawka> GetStawka5Podatnik() override { return FPodatnik[1]; }
    TIntfPtr<IRyczaltStawka> GetStawka8Podatnik() override { return FPodatnik[2]; }
    TIntfPtr<IRyczaltStawka> GetStawka10Podatnik() override { return FPodatnik[3]; }
    TIntfPtr<IRyczaltStawka> GetStawka125Podatnik() override { return FPodatnik[4]; }
    TIntfPtr<IRyczaltStawka> GetStawka15Podatnik() override { return FPodatnik[5]; }
    TIntfPtr<IRyczaltStawka> GetStawka17Podatnik() override { return FPodatnik[6]; }
    TIntfPtr<IRyczaltStawka> GetStawka20Podatnik() override { return FPodatnik[7]; }
    TIntfPtr<IRyczaltStawka> GetStawka3Spolka() override { return FSpolka[0]; }
    TIntfPtr<IRyczaltStawka> GetStawka5Spolka() override { return FSpolka[1]; }
    TIntfPtr<IRyczaltStawka> GetStawka8Spolka() override { return FSpolka[2]; }
    TIntfPtr<IRyczaltStawka> GetStawka10Spolka() override { return FSpolka[3]; }
    TIntfPtr<IRyczaltStawka> GetStawka125Spolka() override { return FSpolka[4]; }
    TIntfPtr<IRyczaltStawka> GetStawka15Spolka() override { return FSpolka[5]; }
    TIntfPtr<IRyczaltStawka> GetStawka17Spolka() override { return FSpolka[6]; }
    TIntfPtr<IRyczaltStawka> GetStawka20Spolka() override { return FSpolka[7]; }
    // The revenue of all sixteen rate items.
    Currency SumaZwolnienie() const;

    // Both may be off while nothing is chosen; Changed does not let both stay on.
    TAsyBoolean *FDzialalnoscJednoosobowa = nullptr, *FDzialalnoscSpolka = nullptr;
    uAstSystem::TAsyText *FRodzajDzialal = nullptr, *FMiejsceDzialal = nullptr, *FNazwaSpolki = nullptr,
                         *FNipSpolki = nullptr;
    TAsyFloat* FUdzialPodatnika = nullptr;
    // Own revenue in a one-person activity, or the person's part of the revenue in a partnership;
    // the two switches tell which.
    std::array<TRyczaltStawka*, StawekCount> FPodatnik{};
    // Used for a partnership alone; emptied and disabled once own activity is chosen.
    std::array<TRyczaltStawka*, StawekCount> FSpolka{};

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Holds the items of both spouses and both sides in one list, so each pass filters by person and
// form.
class TDzialGospRyczaltCol : public TFlatIncomeCol, public virtual IDzialGospRyczaltCol {
public:
    explicit TDzialGospRyczaltCol(TSysNode* AParent)
        : TFlatIncomeCol(AParent, QStringLiteral("ZP: DG (ryczalt)"), QStringLiteral("DGRyczalt")) {}
    TIntfPtr<IDzialGospRyczalt> Add(TKogoDane pKogo, bool pPolska) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    // An item made without a person is the taxpayer's Poland item.
    TSubNode* CreateItem(const QString&) override { return MakeItem(true, kdPod); }

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;

private:
    // The two writers split the items by form of activity, and the two readers below mirror them,
    // each making items from what its counterpart writes.
    void UpdateFormsPIT28(TKogoDane pKogo);
    void UpdateFormsPIT28B(TKogoDane pKogo);
    void ReconstructPIT28(THolder* pHolder, TKogoDane pKogo);
    void ReconstructPIT28B(THolder* pHolder, TKogoDane pKogo);
};

TAsyCollection* MakeDzialGospRyczaltCol(TSysNode* pRoot);
