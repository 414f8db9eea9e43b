#pragma once
// Advances of the PIT-36L: per person the advance due on linear business and on special branches beside a
// read-only mirror of their amounts, the payments sum the return computes, and the monthly tables with
// their totals and the two answers whether what was paid equals what was due.

#include "assistant/engine/topics_business.h"
#include "assistant/income/zaliczki_skala.h"

#include <array>

namespace Ex2022::uPIT36L {
class TPIT36L;
}
using Ex2022::uPIT36L::TPIT36L;

class TZaliczkiDGLiniowka : public TZaliczkiZrodloBase, public virtual IZaliczkiDGLiniowka {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void InitNode() override;
    IAsyCurrencyPtr GetZaliczkaNalezna() override { return FZaliczkaNalezna; }
    TAsyCurrency* Advance() override { return FZaliczkaNalezna; }

    TAsyCurrency* FZaliczkaNalezna = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiPIT36L : public TZaliczki, public virtual IZaliczkiPIT36L {
public:
    // The monthly families in their creation order within a month.
    enum TRodzina {
        PodatekArt44ust1b,
        OdsetkiArt22eUst1,
        ZaliczkiArt44ust1,
        NaleznPodatekArt30gM,
        ZaplaconPodatekArt30gM,
        ZaplaconZalArt44Ust1Pkt1M,
        RodzinCount
    };

    TZaliczkiPIT36L(TSysNode* AParent, TKogoDane AKogo)
        : TZaliczki(AParent, QStringLiteral("TZaliczkiPIT36L"), QString(), AKogo) {}
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void Update() override;
    void CheckErrors() override;
    void Delete() override;

    TIntfPtr<IZaliczkiDGLiniowka> GetDzialGosp() override { return FDzialGosp; }
    TIntfPtr<IZaliczkiZrodlo> GetDSPR() override { return FDSPR; }
    IAsyCurrencyPtr GetZaliczkiWplacone() override { return FZaliczkiWplacone; }
    IAsyCurrencyPtr GetPodatekArt44ust1b(TMiesiac m) override { return Miesiac(PodatekArt44ust1b, m); }
    IAsyCurrencyPtr GetOdsetkiArt22eUst1(TMiesiac m) override { return Miesiac(OdsetkiArt22eUst1, m); }
    IAsyCurrencyPtr GetZaliczkiArt44ust1(TMiesiac m) override { return Miesiac(ZaliczkiArt44ust1, m); }
    IAsyCurrencyPtr GetNaleznPodatekArt30gM(TMiesiac m) override { return Miesiac(NaleznPodatekArt30gM, m); }
    IAsyCurrencyPtr GetZaplaconPodatekArt30gM(TMiesiac m) override {
        return Miesiac(ZaplaconPodatekArt30gM, m);
    }
    IAsyCurrencyPtr GetZaplaconZalArt44Ust1Pkt1M(TMiesiac m) override {
        return Miesiac(ZaplaconZalArt44Ust1Pkt1M, m);
    }
    IAsyCurrencyPtr GetZaliczkiArt44ust1Razem() override { return FRazem[0]; }
    IAsyCurrencyPtr GetNaleznPodatekArt30gRazem() override { return FRazem[1]; }
    IAsyCurrencyPtr GetZaplaconPodatekArt30gRazem() override { return FRazem[2]; }
    IAsyCurrencyPtr GetZaplaconZalArt44Ust1Pkt1Razem() override { return FRazem[3]; }
    IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneTak() override { return FCzyRowne[0]; }
    IAsyBooleanPtr GetZaplaconPodatekArt30gCzyRowneNie() override { return FCzyRowne[1]; }
    IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneTak() override { return FCzyRowne[2]; }
    IAsyBooleanPtr GetZaplaconZalArt44Ust1CzyRowneNie() override { return FCzyRowne[3]; }

    TAsyCurrency* Miesiac(int pRodzina, TMiesiac pMiesiac) const {
        return pMiesiac >= 1 && pMiesiac <= 12 ? FMiesiace[pRodzina][pMiesiac - 1] : nullptr;
    }
    bool AllMonthsEmpty(int pRodzina) const;
    bool NothingToWrite();
    void WriteTo(TPIT36L* pForm);
    void ReadFrom(TPIT36L* pForm);
    void EmptyAll();

    TZaliczkiDGLiniowka* FDzialGosp = nullptr;
    TZaliczkiZrodlo* FDSPR = nullptr;
    TAsyCurrency* FZaliczkiWplacone = nullptr;
    std::array<std::array<TAsyCurrency*, 12>, RodzinCount> FMiesiace{};
    // Totals of art. 44 ust. 1 pkt 1 due, art. 30g due, art. 30g paid, art. 44 ust. 1 pkt 1 paid.
    std::array<TAsyCurrency*, 4> FRazem{};
    // Yes and no of art. 30g paid equal due, then of art. 44 ust. 1 pkt 1.
    std::array<TAsyBoolean*, 4> FCzyRowne{};

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TZaliczkiPIT36LCol : public TAsyCollection, public virtual IZaliczkiPIT36LCol {
public:
    explicit TZaliczkiPIT36LCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("Zalczki (PIT-36L)"), QStringLiteral("ZaliczkiPIT36L")) {}
    TIntfPtr<IZaliczkiPIT36L> Add(TKogoDane pKogo) override;
    bool Exist(TKogoDane pKogo) override { return GetItemByKogo(pKogo) != nullptr; }
    TSubNode* CreateItem(const QString&) override { return NewAsyNode<TZaliczkiPIT36L>(this, kdUndef); }

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    void AddItemFromJSON(const QJsonValue& Element) override;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    void ReconstructPerson(TPIT36L* pForm, TKogoDane pKogo);
};

// The person has business or special branches taxed linearly (the topics under the general rules).
bool MaDochodyLiniowe(TAsyNode* pFrom, TKogoDane pKogo);

TAsyCollection* MakeZaliczkiPIT36LCol(TSysNode* pRoot);
