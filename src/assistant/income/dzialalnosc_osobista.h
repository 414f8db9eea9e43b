/*
 * Holds one person's entries for personally performed activity as nodes, with a base class for
 * what domestic and foreign entries share and a derived class for each. The collection makes the
 * entries, telling the two kinds apart by a flag, and has a hook for each direction: from an entry
 * to a return, and from a return back to an entry. The getters hand out the nodes held in the
 * public fields, so a caller that changes a node changes the entry itself.
 */
#pragma once
// Personally performed activity (art. 13): revenue, the costs of each group of sources with the number
// of legal relationships, mandate contracts of art. 13 pkt 8; abroad, the PIT/ZG of the country.

#include "assistant/income/income_common.h"

// The inherited constructor takes the person and a closing flag; the derived classes fix that flag
// to true for Poland and false for abroad.
class TDzialalnoscOsobista : public TIncomeItem, public virtual IDzialalnoscOsobista {
public:
    using TIncomeItem::TIncomeItem;
    void InitNode() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKosztyArt2() override { return FKosztyArt2; }
    IAsyCurrencyPtr GetKosztyArt5() override { return FKosztyArt5; }
    // Index 0 is pkt 5, index 1 is pkt 7 and index 2 is pkt 9 in both arrays. The getters rely on
    // this order, so code that fills the arrays must keep it.
    IAsyBooleanPtr GetKosztyArt5IloscStosunkowJeden() override { return FJeden[0]; }
    IAsyBooleanPtr GetKosztyArt5IloscStosunkowWiele() override { return FWiele[0]; }
    IAsyCurrencyPtr GetKosztyArt7() override { return FKosztyArt7; }
    IAsyBooleanPtr GetKosztyArt7IloscStosunkowJeden() override { return FJeden[1]; }
    IAsyBooleanPtr GetKosztyArt7IloscStosunkowWiele() override { return FWiele[1]; }
    IAsyCurrencyPtr GetKosztyArt9() override { return FKosztyArt9; }
    IAsyBooleanPtr GetKosztyArt9IloscStosunkowJeden() override { return FJeden[2]; }
    IAsyBooleanPtr GetKosztyArt9IloscStosunkowWiele() override { return FWiele[2]; }
    IAsyCurrencyPtr GetPrzychDzialOsobUmZlecArt13Pkt8() override { return FPrzychUmZlec; }
    IAsyCurrencyPtr GetKosztyDzialOsobUmZlecArt13Pkt8() override { return FKosztyUmZlec; }

    // These start as null, so a getter called before the nodes exist returns an empty pointer.
    TAsyCurrency *FPrzychod = nullptr, *FKosztyArt2 = nullptr, *FKosztyArt5 = nullptr, *FKosztyArt7 = nullptr,
                 *FKosztyArt9 = nullptr, *FPrzychUmZlec = nullptr, *FKosztyUmZlec = nullptr;
    // One / several legal relationships for pkt 5, 7 and 9.
    std::array<TAsyBoolean*, 3> FJeden{}, FWiele{};

protected:
    void* QueryIntf(const QUuid& IID) override;
    void ChangedPairs(TSysNode* Node) override;
};

class TDzialalnoscOsobistaPolska : public TDzialalnoscOsobista, public virtual IDzialalnoscOsobistaPolska {
public:
    TDzialalnoscOsobistaPolska(TSysNode* AParent, TKogoDane AKogo)
        : TDzialalnoscOsobista(AParent, QStringLiteral("TDzialalnoscOsobistaPolska"), AKogo, true) {}
    void InitNode() override;
    IAsyCurrencyPtr GetDochod() override { return FDochod; }
    IAsyCurrencyPtr GetStrata() override { return FStrata; }
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }

    TAsyCurrency *FDochod = nullptr, *FStrata = nullptr, *FZaliczka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TDzialalnoscOsobistaZagranica : public TDzialalnoscOsobista,
                                      public virtual IDzialalnoscOsobistaZagranica {
public:
    TDzialalnoscOsobistaZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TDzialalnoscOsobista(AParent, QStringLiteral("TDzialalnoscOsobistaZagranica"), AKogo, false) {}
    void InitNode() override;
    // The country, its code and the two method flags come from a base class; this class adds just
    // the foreign tax.
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyCurrencyPtr GetPodatek() override { return FPodatek; }

    TAsyCurrency* FPodatek = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TDzialalnoscOsobistaCol : public TIncomeCol, public virtual IDzialalnoscOsobistaCol {
public:
    explicit TDzialalnoscOsobistaCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Dzialalnosc osobista"),
                     QStringLiteral("DzialalnoscOsobista")) {}
    TIntfPtr<IDzialalnoscOsobistaPolska> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IDzialalnoscOsobistaZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    // The flag picks the class to create: true for the domestic one, false for the foreign one.
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    // Takes the holder of the return, while the domestic counterpart takes the scale form itself.
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    // The position on the return and the person are separate arguments, so data at one position
    // can be credited to a different person.
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
};

TAsyCollection* MakeDzialalnoscOsobistaCol(TSysNode* pRoot);
