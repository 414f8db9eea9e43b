/*
 * Declares the nodes for one source of income: an item that holds its amounts and answers in child
 * fields, a foreign kind that adds the tax paid, and a collection that makes items and carries
 * them to and from the return. Whether an item is domestic is settled by its constructor, and the
 * collection's hooks split along the same line. The getters hand out the field pointers as they
 * stand, so InitNode has to run before the fields are used.
 */
#pragma once
// Employment: revenue, costs, the three cost questions, season tickets, income, loss and the advance of
// the domestic employment; abroad, the country and the method with the tax paid there.

#include "assistant/income/income_common.h"

class TStosunekPracy : public TIncomeItem, public virtual IStosunekPracy {
public:
    // The defaults make a domestic item. The foreign kind passes its own text id and false through
    // the same parameters, so one constructor serves both.
    TStosunekPracy(TSysNode* AParent, TKogoDane AKogo,
                   const QString& ATextId = QStringLiteral("TStosunekPracy"), bool APolska = true)
        : TIncomeItem(AParent, ATextId, AKogo, APolska) {}
    void InitNode() override;
    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetPrzychod50Proc() override { return FPrzychod50Proc; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetKoszty50Proc() override { return FKoszty50Proc; }
    IAsyBooleanPtr GetIloscSPJeden() override { return FIloscSPJeden; }
    IAsyBooleanPtr GetIloscSPWiele() override { return FIloscSPWiele; }
    IAsyBooleanPtr GetInfoDojazdZDojazdem() override { return FInfoDojazdZDojazdem; }
    IAsyBooleanPtr GetInfoDojazdBezDojazdu() override { return FInfoDojazdBezDojazdu; }
    IAsyBooleanPtr GetDodatekZaRozlakeByl() override { return FDodatekZaRozlakeByl; }
    IAsyBooleanPtr GetDodatekZaRozlakeNieByl() override { return FDodatekZaRozlakeNieByl; }
    IAsyCurrencyPtr GetKosztyBilety() override { return FKosztyBilety; }
    IAsyCurrencyPtr GetKosztyFaktyczne() override { return FKosztyFaktyczne; }
    IAsyCurrencyPtr GetDochod() override { return FDochod; }
    IAsyCurrencyPtr GetStrata() override { return FStrata; }
    IAsyCurrencyPtr GetZaliczka() override { return FZaliczka; }

    // Null until set, and the getters do not check for it: a call that comes too early gets a null
    // pointer.
    TAsyCurrency *FPrzychod = nullptr, *FPrzychod50Proc = nullptr, *FKoszty = nullptr,
                 *FKoszty50Proc = nullptr;
    // Three questions with two answers take six booleans. The type alone lets both answers of a
    // question be true, or neither.
    TAsyBoolean *FIloscSPJeden = nullptr, *FIloscSPWiele = nullptr, *FInfoDojazdZDojazdem = nullptr,
                *FInfoDojazdBezDojazdu = nullptr, *FDodatekZaRozlakeByl = nullptr,
                *FDodatekZaRozlakeNieByl = nullptr;
    TAsyCurrency *FKosztyBilety = nullptr, *FKosztyFaktyczne = nullptr, *FDochod = nullptr,
                 *FStrata = nullptr, *FZaliczka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
    void ChangedPairs(TSysNode* Node) override;
};

// Keeps all the domestic fields and adds the foreign ones. Country, country code and the two
// method answers have no field here; they are inherited.
class TStosunekPracyZagranica : public TStosunekPracy, public virtual IStosunekPracyZagranica {
public:
    TStosunekPracyZagranica(TSysNode* AParent, TKogoDane AKogo)
        : TStosunekPracy(AParent, AKogo, QStringLiteral("TStosunekPracyZagranica"), false) {}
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

class TStosunekPracyCol : public TIncomeCol, public virtual IStosunekPracyCol {
public:
    explicit TStosunekPracyCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: Stosunek pracy"), QStringLiteral("StosunekPracy")) {}
    // The two Add methods return different interfaces, so the caller of the foreign one reaches
    // the country and tax getters without a cast.
    TIntfPtr<IStosunekPracy> AddPolska(TKogoDane pKogo) override;
    TIntfPtr<IStosunekPracyZagranica> AddZagranica(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    void ClearForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) override;
    void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) override;
    // DeepNull of the whole item decides; no single field, such as the country or the tax, is
    // tested here.
    bool SkipZagranica(TIncomeItem* pItem) override { return pItem->DeepNull(); }
    // Both persons have the same type, so swapping pPozycja and pKogo compiles without a warning.
    void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) override;
    void ItemRemoved(TIncomeItem* pItem) override;
};

TAsyCollection* MakeStosunekPracyCol(TSysNode* pRoot);
