#pragma once
// Business activity under the general rules: one item per activity of one person, at home or abroad, at
// the scale (PIT-36 with PIT/B) or linear (PIT-36L with PIT/B), own or a share in a partnership; abroad
// by exemption with progression (PIT/ZG boxes 11 and 12b) or by proportional deduction (the country's
// PIT/ZG, whose tax paid abroad the tax-paid-abroad topic keeps in step with these items).

#include "assistant/engine/topics_business.h"
#include "assistant/income/income_common.h"

class TPITB;
class TPITB_DaneDotyczaceDzialalnosciGospodarczej;
class TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce;
class TPITZG;
class TPodatekZaplaconyZaGranicaCol;
class TPodatekZaplaconyZaGranicaItem;

// The country: a box's message about "Polska" written as a country stays with the box.
class TDGKraj : public uAstSystem::TAsyText {
public:
    using TAsyText::TAsyText;
    bool AcceptErrorMessage(TError* Error) override;
};

class TDzialGospZasadyOgolne : public TIncomeItem, public virtual IDzialGospZasadyOgolne {
public:
    TDzialGospZasadyOgolne(TSysNode* AParent, TKogoDane AKogo, bool APolska)
        : TIncomeItem(AParent, QStringLiteral("TDzialGospZasadyOgolne"), AKogo, APolska) {}
    void InitNode() override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void Update() override;
    void CheckErrors() override;
    void Delete() override;

    TKogoDane GetKogo() override { return Kogo(); }
    bool GetPolska() override { return Polska(); }
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyTextPtr GetKodKraju() override { return FKodKraju; }
    IAsyBooleanPtr GetProgresja() override { return FProgresja; }
    IAsyBooleanPtr GetProporcja() override { return FProporcja; }
    IAsyBooleanPtr GetFormaOpodatSkala() override { return FFormaOpodatSkala; }
    IAsyBooleanPtr GetFormaOpodatLiniowka() override { return FFormaOpodatLiniowka; }
    IAsyBooleanPtr GetDzialalnoscJednoosobowa() override { return FDzialalnoscJednoosobowa; }
    IAsyBooleanPtr GetDzialalnoscSpolka() override { return FDzialalnoscSpolka; }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyBooleanPtr GetIgnorujUdzialProcentPrzych() override { return FIgnorujUdzialProcentPrzych; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyBooleanPtr GetIgnorujUdzialProcentKoszty() override { return FIgnorujUdzialProcentKoszty; }
    IAsyCurrencyPtr GetDochod() override { return FDochod; }
    IAsyCurrencyPtr GetStrata() override { return FStrata; }
    IAsyTextPtr GetNazwaSpolki() override { return FNazwaSpolki; }
    TIntfPtr<IAsyFloat> GetUdzial() override { return FUdzial; }
    IAsyTextPtr GetIdentyfikatorPodatkowy() override { return FIdentyfikatorPodatkowy; }
    IAsyCurrencyPtr GetPrzychodSpolki() override { return FPrzychodSpolki; }
    IAsyCurrencyPtr GetKosztySpolki() override { return FKosztySpolki; }
    IAsyCurrencyPtr GetDochodSpolki() override { return FDochodSpolki; }
    IAsyCurrencyPtr GetStrataSpolki() override { return FStrataSpolki; }
    IAsyCurrencyPtr GetPITB_NieodlOdDochSklSpoleczZaliczDoKUP() override { return FSkladki; }
    bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem() override;

    // Deleted through the interface but not yet freed.
    bool Deleted() const { return AutoFree(); }
    bool Skala() { return FFormaOpodatSkala->GetValue(); }
    bool Liniowka() { return FFormaOpodatLiniowka->GetValue(); }
    bool Proporcjonalna() { return FProporcja->GetValue(); }
    QString KrajText() { return FKraj->GetAsVariant().toString(); }
    // Availability of the two kinds of activity among the like items.
    void UstawDostepnosc();

    TAsyBoolean *FFormaOpodatSkala = nullptr, *FFormaOpodatLiniowka = nullptr;
    TAsyBoolean *FDzialalnoscJednoosobowa = nullptr, *FDzialalnoscSpolka = nullptr;
    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr, *FDochod = nullptr, *FStrata = nullptr;
    TAsyBoolean *FIgnorujUdzialProcentPrzych = nullptr, *FIgnorujUdzialProcentKoszty = nullptr;
    uAstSystem::TAsyText *FNazwaSpolki = nullptr, *FIdentyfikatorPodatkowy = nullptr;
    TAsyFloat* FUdzial = nullptr;
    TAsyCurrency *FPrzychodSpolki = nullptr, *FKosztySpolki = nullptr, *FDochodSpolki = nullptr,
                 *FStrataSpolki = nullptr;
    TAsyCurrency* FSkladki = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    bool MoveTaxPaidAbroad(int pF0, int pM0, const QString& pK0);
    // Another proportional item of the person (pForma 1 scale, 2 linear, 0 any) with the country.
    bool InnaProporcjonalna(int pForma, const QString& pKraj);
    TPodatekZaplaconyZaGranicaCol* Podatki() const;
    TPodatekZaplaconyZaGranicaItem* PodatekKraju(const QString& pKraj);
    void PytajOAktualizacje();
};

class TDzialGospZasadyOgolneCol : public TIncomeCol,
                                  public virtual IDzialGospZasadyOgolneCol,
                                  public IDochodyLiniowkaData {
public:
    explicit TDzialGospZasadyOgolneCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: DG (zasady ogolne)"), QStringLiteral("DGZasadyOgolne")) {}
    TIntfPtr<IDzialGospZasadyOgolne> Add(TKogoDane pKogo, bool pPolska) override;
    bool HasData(TKogoDane pKogo, bool pLiniowka) override;
    bool HasScaleData(TKogoDane pKogo) override { return HasData(pKogo, false); }
    bool HasLinearData(TKogoDane pKogo) override { return HasData(pKogo, true); }
    bool IstniejeJuzDGZagSkalaProgresjaZTakimKrajem(TDzialGospZasadyOgolne* pDG);
    // The items that are not deleted, in list order.
    std::vector<TDzialGospZasadyOgolne*> Pozycje(bool pWithDeleted = false) const;

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    void ItemsChanged() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) override;
    void WritePolska(TIncomeItem*, TPITSkala*, TKogoDane) override {}

private:
    // The item's return (none without a form of taxation); pOwnKind: the PIT/B steps' kind.
    THolder* ReturnOf(TDzialGospZasadyOgolne* pItem);
    void UpdateFormsPITB(TKogoDane pKogo);
    void UpdateFormsPITZGProporcja(TKogoDane pKogo);
    void UpdateFormsPITZGProgresja(TKogoDane pKogo);
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* FindPITBSectionDG(THolder* pReturn, TKogoDane pKogo,
                                                                   bool pFirstPass);
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce*
    FindPITBSectionSpolka(THolder* pReturn, TKogoDane pKogo, TDzialGospZasadyOgolne* pItem, bool pFirstPass);
    void WriteDG(TDzialGospZasadyOgolne* pItem, TPITB_DaneDotyczaceDzialalnosciGospodarczej* pSekcja,
                 THolder* pReturn);
    void WriteSpolka(TDzialGospZasadyOgolne* pItem,
                     TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* pSekcja, THolder* pReturn);
    TPITZG* FindPITZGKraj(const QString& pKraj, TKogoDane pKogo, THolder* pReturn);
    TPITZG* FindPITZGProgresja(const QString& pKraj, TKogoDane pKogo, THolder* pReturn);
    void ReconstructPITB(THolder* pHolder, TKogoDane pKogo, bool pLiniowka);
    void ReconstructPITZG(THolder* pHolder, TKogoDane pKogo);
    TDzialGospZasadyOgolne* AddOdbudowany(TKogoDane pKogo, bool pPolska, bool pLiniowka, bool pSpolka);
    // The position of a foreign item among its like items before it.
    int Pozycja(TDzialGospZasadyOgolne* pItem) const;
};

// Annexes of a person under a return, by index, until one is missing (none are created).
QList<THolder*> AnnexHolders(THolder* pReturn, THolderClass pClass, TKogoDane pKogo);
// Adds a box's amount to an amount answer (an empty answer plus an amount gives the amount).
void AddAmount(TAsyCurrency* pField, TFormNode* pBox);
void AddAmount(TAsyCurrency* pField, TAsyCurrency* pFrom);

// The settlement kind with spouse data and linear amounts: spouses jointly unless linear amounts make them
// separate; a single parent with linear amounts settles alone.
TEnumRodzajRozliczenia RodzajZLiniowymi(TEnumRodzajRozliczenia pKind, bool pMalzonek, bool pLiniowe);
// The returns a rebuild reads, with the person of each: a PIT-36L for its person (pLiniowka), the
// taxpayer's scale return of a joint settlement for both persons, any other return for its own person.
void ForEachReturnPerson(THZestaw* pZestaw,
                         const std::function<void(THolder*, TKogoDane, bool pLiniowka)>& pDo);

TAsyCollection* MakeDzialGospZasadyOgolneCol(TSysNode* pRoot);
