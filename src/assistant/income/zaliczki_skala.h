/*
 * Builds the node tree behind the advances of a scale return. A collection holds items keyed by
 * person, and an item holds source rows, an exempt-revenue node, sums, yes/no answers and a grid
 * of months. The getters hand out the stored field pointers as interfaces, so they give null until
 * those fields have been set after construction. Rows share one base type, and its virtual
 * Advance() lets code treat them alike although the advance sits in different fields. ReadFrom and
 * WriteTo carry the answers between an item and the return, and the collection takes part in
 * choosing the kind of settlement and return.
 */
#pragma once
// Advances of the scale return: one item per person with the advance of each income source beside a
// read-only mirror of the source's amounts, the exempt revenue of the young, and on a PIT-36 the sum of
// advances paid and the monthly tables.

#include "assistant/income/income_common.h"

#include <array>

// An answer that shows its box's value but none of its findings (they belong to the topic owning the box).
class TPoleDisabled : public TAsyCurrency {
public:
    // Read-only is set during construction, so there is no moment at which the box can be edited
    // by the user first.
    TPoleDisabled(TSysNode* AParent, const QString& AJSONTag) : TAsyCurrency(AParent, QString(), AJSONTag) {
        SetReadOnly(true);
    }
    // The finding is refused without being looked at, so the answer is the same whatever its kind
    // or severity.
    bool AcceptErrorMessage(TError*) override { return false; }
};

// Common base of the person's item and of the exempt-revenue node, which lets both answer
// GetKogo() from the person kept by TKogoNode.
class TZaliczki : public TKogoNode, public virtual IZaliczki {
public:
    TZaliczki(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag, TKogoDane AKogo)
        : TKogoNode(AParent, ATextId, AJSONTag, AKogo) {}
    TKogoDane GetKogo() override { return Kogo(); }

protected:
    // The result is an untyped pointer, so it has to be converted to the requested interface
    // before it becomes void*. With several bases the interface parts lie at different addresses,
    // and returning plain this would make the caller use the wrong virtual table.
    void* QueryIntf(const QUuid& IID) override;
};

// Holds the four amounts common to the rows but no advance of its own, because the derived rows
// keep theirs in differently named fields.
class TZaliczkiZrodloBase : public TSubNode, public virtual IZaliczkiZrodloBase {
public:
    TZaliczkiZrodloBase(TSysNode* AParent, const QString& AJSONTag)
        : TSubNode(AParent, QString(), AJSONTag) {}
    // The constructor leaves the amount fields null. An override has to keep the base step, or the
    // four fields declared here are left unset in the derived row.
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetDochod() override { return FDochod; }
    IAsyCurrencyPtr GetStrata() override { return FStrata; }
    // The source's amounts and the advance emptied.
    virtual void ClearSourceValues();
    // Null means that the row has no advance. Code that walks rows through the base type must test
    // for it, also because an override returns its field as it stands, which is null until set.
    virtual TAsyCurrency* Advance() { return nullptr; }

    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr, *FDochod = nullptr, *FStrata = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiZrodlo : public TZaliczkiZrodloBase, public virtual IZaliczkiZrodlo {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void InitNode() override;
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }
    // Gives the same node as GetZaliczka(), so a change made through the base type is seen through
    // the interface as well.
    TAsyCurrency* Advance() override { return FZaliczka; }

    TAsyCurrency* FZaliczka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiZrodloArt22Ust9 : public TZaliczkiZrodlo, public virtual IZaliczkiZrodloArt22Ust9 {
public:
    using TZaliczkiZrodlo::TZaliczkiZrodlo;
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychod50Proc() override { return FPrzychod50Proc; }
    IAsyCurrencyPtr GetKoszty50Proc() override { return FKoszty50Proc; }

    TAsyCurrency *FPrzychod50Proc = nullptr, *FKoszty50Proc = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiDzialOsob : public TZaliczkiZrodlo, public virtual IZaliczkiDzialOsob {
public:
    using TZaliczkiZrodlo::TZaliczkiZrodlo;
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychDzialOsobUmZlecArt13Pkt8() override { return FPrzychDzialOsobUmZlecArt13Pkt8; }
    IAsyCurrencyPtr GetKosztyDzialOsobUmZlecArt13Pkt8() override { return FKosztyDzialOsobUmZlecArt13Pkt8; }

    TAsyCurrency *FPrzychDzialOsobUmZlecArt13Pkt8 = nullptr, *FKosztyDzialOsobUmZlecArt13Pkt8 = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiInneZrodla : public TZaliczkiZrodlo, public virtual IZaliczkiInneZrodla {
public:
    using TZaliczkiZrodlo::TZaliczkiZrodlo;
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychodAbsStazUczn() override { return FPrzychodAbsStazUczn; }

    // Only a revenue is added here, without a matching cost, unlike the pairs in the two row types
    // above.
    TAsyCurrency* FPrzychodAbsStazUczn = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Derives from the base row and not from TZaliczkiZrodlo, so it has no FZaliczka and no
// GetZaliczka(). Code that needs the advance of a row of unknown type has to go through Advance().
class TZaliczkiDzialGosp : public TZaliczkiZrodloBase, public virtual IZaliczkiDzialGosp {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void InitNode() override;
    IAsyCurrencyPtr GetDochodDG() override { return FDochodDG; }
    IAsyCurrencyPtr GetZaliczkaNalezna() override { return FZaliczkaNalezna; }
    TAsyCurrency* Advance() override { return FZaliczkaNalezna; }

    TAsyCurrency *FDochodDG = nullptr, *FZaliczkaNalezna = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiPrzychodyZwolnioneOdPodatku : public TZaliczki,
                                             public virtual IZaliczkiPrzychodyZwolnioneOdPodatku {
public:
    // No person is passed in and the node is built with kdUndef, so the person has to be taken
    // from the item it belongs to. The JSON tag is fixed, so a second such node under one parent
    // would carry the same tag.
    explicit TZaliczkiPrzychodyZwolnioneOdPodatku(TSysNode* AParent)
        : TZaliczki(AParent, QString(), QStringLiteral("ZaliczkiPrzychodyZwolnioneOdPodatku"), kdUndef) {}
    void InitNode() override;
    IAsyCurrencyPtr GetPrzychStosPracDotArt21Ust1Pkt148() override { return FStosPrac; }
    IAsyCurrencyPtr GetPrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148() override { return FUmZlec; }
    IAsyCurrencyPtr GetPrzychPrakAbsStazUcznDotArt21Ust1Pkt148() override { return FPrakAbs; }

    TAsyCurrency *FStosPrac = nullptr, *FUmZlec = nullptr, *FPrakAbs = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Declared ahead because Col() returns a pointer to it. Its members can be used only after the
// full definition further down.
class TZaliczkiSkalaCol;

class TZaliczkiSkala : public TZaliczki, public virtual IZaliczkiSkala {
public:
    // The monthly families in their creation order within a month.
    enum TRodzina {
        // The values double as the first index of FMiesiace, so they must start at 0 and have no
        // gaps: this one is 0 and ZaplaconZalArt44Ust1M is 6.
        PodatekArt44ust1b,
        OdsetkiArt22eUst1,
        ZaliczkiArt44ust1,
        ZaliczkiArt44ust1a,
        NaleznPodatekArt30gM,
        ZaplaconPodatekArt30gM,
        ZaplaconZalArt44Ust1M,
        // Must stay last, as it sizes FMiesiace: seven families give 7 × 12 = 84 slots. It is not
        // a family itself, and using it as an index would read past the end.
        RodzinCount
    };

    TZaliczkiSkala(TSysNode* AParent, TKogoDane AKogo)
        : TZaliczki(AParent, QStringLiteral("TZaliczkiSkala"), QString(), AKogo) {}
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void Update() override;
    void CheckErrors() override;
    void Delete() override;

    TIntfPtr<IZaliczkiPrzychodyZwolnioneOdPodatku> GetPrzychodyZwolnioneOdPodatku() override {
        return FPrzychodyZwolnione;
    }
    TIntfPtr<IZaliczkiZrodloArt22Ust9> GetStosunekPracy() override { return FStosunekPracy; }
    TIntfPtr<IZaliczkiZrodlo> GetEmeryturaKraj() override { return FEmeryturaKraj; }
    TIntfPtr<IZaliczkiDzialGosp> GetDzialGosp() override { return FDzialGosp; }
    TIntfPtr<IZaliczkiZrodlo> GetDSPR() override { return FDSPR; }
    TIntfPtr<IZaliczkiDzialOsob> GetDzialOsob() override { return FDzialOsob; }
    TIntfPtr<IZaliczkiZrodlo> GetNajem() override { return FNajem; }
    TIntfPtr<IZaliczkiZrodloArt22Ust9> GetPrawaAutor() override { return FPrawaAutor; }
    TIntfPtr<IZaliczkiZrodlo> GetOdplatneZbycie() override { return FOdplatneZbycie; }
    TIntfPtr<IZaliczkiInneZrodla> GetInneZrodla() override { return FInneZrodla; }
    IAsyCurrencyPtr GetZaliczkiWplacone() override { return FZaliczkiWplacone; }
    IAsyCurrencyPtr GetZaliczkiWplaconePodatnik() override { return FZaliczkiWplaconePodatnik; }
    IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Tak() override { return FDodatkTak; }
    IAsyBooleanPtr GetZaliczkiWplacone_DodatkDzialan_Nie() override { return FDodatkNie; }
    // The month getters pass the month on unchecked and rely on Miesiac() for the range, so a
    // month outside 1 to 12 yields null and the caller has to test for it.
    IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac m) override { return Miesiac(PodatekArt44ust1b, m); }
    IAsyCurrencyPtr GetOdsetkiArt22eUst1(TMiesiac m) override { return Miesiac(OdsetkiArt22eUst1, m); }
    IAsyCurrencyPtr GetZaliczkiArt44ust1(TMiesiac m) override { return Miesiac(ZaliczkiArt44ust1, m); }
    IAsyCurrencyPtr GetZaliczkiArt44ust1a(TMiesiac m) override { return Miesiac(ZaliczkiArt44ust1a, m); }
    IAsyCurrencyPtr GetNaleznPodatekArt30gM(TMiesiac m) override { return Miesiac(NaleznPodatekArt30gM, m); }
    IAsyCurrencyPtr GetZaplaconPodatekArt30gM(TMiesiac m) override {
        return Miesiac(ZaplaconPodatekArt30gM, m);
    }
    IAsyCurrencyPtr GetZaplaconZalArt44Ust1M(TMiesiac m) override {
        return Miesiac(ZaplaconZalArt44Ust1M, m);
    }
    // The fixed indexes of the totals must follow the order of FRazem. The entries have one type,
    // so a swap would compile and silently hand out another total.
    IAsyCurrencyPtr GetZaliczkiArt44ust1Razem() override { return FRazem[0]; }
    IAsyCurrencyPtr GetNaleznPodatekArt30gMRazem() override { return FRazem[1]; }
    IAsyCurrencyPtr GetZaplaconPodatekArt30gMRazem() override { return FRazem[2]; }
    IAsyCurrencyPtr GetZaplaconZalArt44Ust1MRazem() override { return FRazem[3]; }
    // The answers lie in pairs, with yes at 2p and no at 2p + 1. Art. 30g is p = 0 and uses 0 and
    // 1; art. 44 ust. 1 is p = 1 and uses 2 and 3.
    IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneTak() override { return FCzyRowne[0]; }
    IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneNie() override { return FCzyRowne[1]; }
    IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneTak() override { return FCzyRowne[2]; }
    IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneNie() override { return FCzyRowne[3]; }

    // Months count from 1 and slots from 0, so month 1 reads slot 0 and month 12 slot 11, while 0
    // and 13 give null. The family is not checked and must be a TRodzina value below RodzinCount.
    // A valid month also gives null while its slot is unset.
    TAsyCurrency* Miesiac(int pRodzina, TMiesiac pMiesiac) const {
        return pMiesiac >= 1 && pMiesiac <= 12 ? FMiesiace[pRodzina][pMiesiac - 1] : nullptr;
    }
    // The family is a plain int here too, so the compiler will not object to a month number or
    // RodzinCount passed by mistake.
    bool AllMonthsEmpty(int pRodzina) const;
    // The source rows in the item's order.
    std::vector<TZaliczkiZrodloBase*> Rows() const;
    // Every answer that goes into the return is empty (an edited paid sum counts as one to write).
    bool NothingToWrite();
    // The kind this item asks for.
    TPITSkalaRodzajPowiazan RequiredSkalaTypeOfItem();
    // Reads the answers back from the return; pReconstruct: the rebuild's set of boxes.
    void ReadFrom(TPITSkala* pSkala, bool pReconstruct, bool pLoadShared);
    // Counterpart of ReadFrom. An answer handled in only one of the two would not survive a round
    // trip through the return, and NothingToWrite has to take account of it as well.
    void WriteTo(TPITSkala* pSkala);
    void EmptyAll();

    // Not a TZaliczkiZrodloBase, so Rows() cannot contain it and work done over the rows has to
    // deal with it separately.
    TZaliczkiPrzychodyZwolnioneOdPodatku* FPrzychodyZwolnione = nullptr;
    // Several sources share a row type, for example this one and FPrawaAutor. The type alone
    // therefore does not tell which source a row stands for; the field does.
    TZaliczkiZrodloArt22Ust9* FStosunekPracy = nullptr;
    TZaliczkiZrodlo* FEmeryturaKraj = nullptr;
    TZaliczkiDzialGosp* FDzialGosp = nullptr;
    TZaliczkiZrodlo* FDSPR = nullptr;
    TZaliczkiDzialOsob* FDzialOsob = nullptr;
    TZaliczkiZrodlo* FNajem = nullptr;
    TZaliczkiZrodloArt22Ust9* FPrawaAutor = nullptr;
    TZaliczkiZrodlo* FOdplatneZbycie = nullptr;
    TZaliczkiInneZrodla* FInneZrodla = nullptr;
    TAsyCurrency *FZaliczkiWplacone = nullptr, *FZaliczkiWplaconePodatnik = nullptr;
    // Yes and no are separate nodes, so a question can be left unanswered with neither set. The
    // types do not prevent both from being set, so code that sets one has to mind the other.
    TAsyBoolean *FDodatkTak = nullptr, *FDodatkNie = nullptr;
    // The empty braces set the slots to null. Without them the raw pointers would be
    // indeterminate, and Miesiac() could return garbage before the months are filled.
    std::array<std::array<TAsyCurrency*, 12>, RodzinCount> FMiesiace{};
    // Totals of art. 44 ust. 1 due, art. 30g due, art. 30g paid, art. 44 ust. 1 paid.
    std::array<TAsyCurrency*, 4> FRazem{};
    // Yes and no of art. 30g paid equal due, then of art. 44 ust. 1.
    std::array<TAsyBoolean*, 4> FCzyRowne{};

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    TZaliczkiSkalaCol* Col() const;
    void SyncEmploymentAdvance();
};

// Offers two interfaces on one object: IZaliczkiSkalaCol for finding and adding items, and
// IZaliczkiSkalaClear for emptying one person's advance of a given source.
class TZaliczkiSkalaCol : public TAsyCollection,
                          public virtual IZaliczkiSkalaCol,
                          public IZaliczkiSkalaClear {
public:
    explicit TZaliczkiSkalaCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("Zaliczki (skala)"), QStringLiteral("ZaliczkiSkala")) {}
    TIntfPtr<IZaliczkiSkala> Add(TKogoDane pKogo) override;
    // Looks the person up without creating an item, so asking has no side effect, unlike Add().
    bool Exist(TKogoDane pKogo) override { return GetItemByKogo(pKogo) != nullptr; }
    void ClearZaliczka(TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo) override;

    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    // The candidate kind comes in by value and the outcome is the return value, so a caller that
    // ignores the result loses the decision. RequiredSkalaType works the same way, for one person.
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    void AddItemFromJSON(const QJsonValue& Element) override;

    // One flag for the whole collection, not one per person. Code that sets it has to restore it
    // on every way out, early returns included, or the lock stays on for later calls concerning
    // other persons.
    bool FLockRequiredSkalatype = false;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    TPITSkalaRodzajPowiazan RequiredSkalaTypeOfPerson(TKogoDane pKogo);
    void ReconstructPerson(TPITSkala* pSkala, TKogoDane pKogo);
};

// An income item left the person's sources: the row's advance goes unless the person keeps an item that
// the row stands for.
void ZaliczkiSkalaSourceRemoved(TAsyNode* pFrom, TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo);

// The result is typed as the general collection, so a caller has to ask it for IZaliczkiSkalaCol
// or IZaliczkiSkalaClear to reach Add() or ClearZaliczka().
TAsyCollection* MakeZaliczkiSkalaCol(TSysNode* pRoot);
