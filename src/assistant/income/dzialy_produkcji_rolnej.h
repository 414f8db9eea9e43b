/*
 * Declares two independent pairs of an item and its collection, one with a full description of
 * each branch and one with just revenue. In the first pair the item's two choices, tax form and
 * activity form, direct everything the collection does with it: which return it needs, which
 * section it fills and which queries count it. An item in the second pair has only a person and an
 * amount, so its collection picks the return by the person and the settlement kind. Items are
 * created through their collection, then filled by the user, from JSON or from existing forms.
 */
#pragma once
// Special branches of agricultural production: branches on a PIT/DS (three individual and three
// partnership sections per annex) under the scale return or the PIT-36L by their form of taxation, and
// revenue-only branches written straight into the scale return's special-branches revenue.

#include "assistant/engine/topics_business.h"
#include "assistant/income/income_common.h"

class TPITDS_DaneDotyczaceDSPRIndywid;
class TPITDS_DaneDotyczaceDSPRWspolLubSp;

// Describes one branch, run alone or in a partnership. The same class serves both, so some fields
// matter only for one activity form.
class TDzialySpecjalneProdukcjiRolnej : public TIncomeItem, public virtual IDzialySpecjalneProdukcjiRolnej {
public:
    TDzialySpecjalneProdukcjiRolnej(TSysNode* AParent, TKogoDane AKogo)
        : TIncomeItem(AParent, QStringLiteral("TDzialySpecjalneProdukcjiRolnej"), AKogo, true) {}
    void InitNode() override;
    // Only the person goes before the answers.
    void AddChildsToJSON(TAsyJSONValue& Target) override { TKogoNode::AddChildsToJSON(Target); }
    void CheckErrors() override;

    TKogoDane GetKogo() override { return Kogo(); }
    IAsyBooleanPtr GetFormaOpodatSkala() override { return FFormaOpodatSkala; }
    IAsyBooleanPtr GetFormaOpodatLiniowka() override { return FFormaOpodatLiniowka; }
    IAsyBooleanPtr GetDzialalnoscJednoosobowa() override { return FDzialalnoscJednoosobowa; }
    IAsyBooleanPtr GetDzialalnoscSpolka() override { return FDzialalnoscSpolka; }
    IAsyTextPtr GetMiejsceProwadzenia() override { return FMiejsceProwadzenia; }
    IAsyTextPtr GetRodzaj() override { return FRodzaj; }
    IAsyTextPtr GetNumer() override { return FNumer; }
    TIntfPtr<IAsyInteger> GetRozmiar() override { return FRozmiar; }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }
    IAsyCurrencyPtr GetKoszty() override { return FKoszty; }
    IAsyCurrencyPtr GetDochodStrata() override { return FDochodStrata; }
    TIntfPtr<IAsyFloat> GetUdzial() override { return FUdzial; }
    IAsyCurrencyPtr GetPrzychodSpolki() override { return FPrzychodSpolki; }
    IAsyCurrencyPtr GetKosztySpolki() override { return FKosztySpolki; }
    IAsyCurrencyPtr GetDochodStrataSpolki() override { return FDochodStrataSpolki; }

    // These four read the nodes directly and need InitNode to have run.
    bool Skala() { return FFormaOpodatSkala->GetValue(); }
    bool Liniowka() { return FFormaOpodatLiniowka->GetValue(); }
    bool Jednoosobowa() { return FDzialalnoscJednoosobowa->GetValue(); }
    bool Spolka() { return FDzialalnoscSpolka->GetValue(); }

    // At most one of each pair is meant to be true, and both may be false while the user has not
    // chosen.
    TAsyBoolean *FFormaOpodatSkala = nullptr, *FFormaOpodatLiniowka = nullptr;
    TAsyBoolean *FDzialalnoscJednoosobowa = nullptr, *FDzialalnoscSpolka = nullptr;
    uAstSystem::TAsyText *FMiejsceProwadzenia = nullptr, *FRodzaj = nullptr, *FNumer = nullptr;
    TAsyInteger* FRozmiar = nullptr;
    // The person's own amounts. For a branch run alone, revenue and costs are typed in; for a
    // partnership all three are bound to boxes of the annex.
    TAsyCurrency *FPrzychod = nullptr, *FKoszty = nullptr, *FDochodStrata = nullptr;
    // Used with partnership items only, like the three partnership amounts below.
    TAsyFloat* FUdzial = nullptr;
    TAsyCurrency *FPrzychodSpolki = nullptr, *FKosztySpolki = nullptr, *FDochodStrataSpolki = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
    void ChangedPairs(TSysNode* Node) override;
    // The four choices are the user's: never read back from a box.
    bool KeepsOwnAnswer(TAsyField* pField) override;
};

// Also answers the scale and linear queries of IDochodyLiniowkaData, both through the two-argument
// HasData.
class TDzialySpecjalneProdukcjiRolnejCol : public TIncomeCol,
                                           public virtual IDzialySpecjalneProdukcjiRolnejCol,
                                           public IDochodyLiniowkaData {
public:
    explicit TDzialySpecjalneProdukcjiRolnejCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: DSPR (skala)"),
                     QStringLiteral("DzialySpecjalneProdukcjiRolnej")) {}
    TIntfPtr<IDzialySpecjalneProdukcjiRolnej> Add(TKogoDane pKogo) override;
    bool HasData(TKogoDane pKogo, bool pLiniowka) override;
    bool HasScaleData(TKogoDane pKogo) override { return HasData(pKogo, false); }
    bool HasLinearData(TKogoDane pKogo) override { return HasData(pKogo, true); }
    // The new item has no person yet. Until one is set, queries for a given person do not match it
    // and UpdateFormsKogo passes it over.
    TSubNode* CreateItem(const QString&) override { return MakeItem(true, kdUndef); }

    void AddItemFromJSON(const QJsonValue& Element) override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool, TKogoDane pKogo) override;
    // Left empty because UpdateForms is overridden here and writes the annexes itself, without
    // going through this hook.
    void WritePolska(TIncomeItem*, TPITSkala*, TKogoDane) override {}

private:
    bool HasLiniowkaKwoty(TKogoDane pKogo);
    // Must be called once per person, as the section numbering starts afresh with every call.
    void UpdateFormsKogo(TKogoDane pKogo);
    void ReconstructPITDS(THolder* pHolder, TKogoDane pKogo, bool pLiniowka);
    void ReconstructSekcjaIndywid(TPITDS_DaneDotyczaceDSPRIndywid* pSekcja, TKogoDane pKogo, bool pLiniowka);
    void ReconstructSekcjaWspol(TPITDS_DaneDotyczaceDSPRWspolLubSp* pSekcja, TKogoDane pKogo, bool pLiniowka);
    // May return null, so both section readers check the result before reading into it.
    TDzialySpecjalneProdukcjiRolnej* AddOdbudowany(TKogoDane pKogo, bool pLiniowka, bool pSpolka);
};

// There is no tax form to choose here: the revenue goes to the scale return in every case.
class TDzialySpecjalneProdukcjiRolnej_BezKsiag : public TIncomeItem,
                                                 public virtual IDzialySpecjalneProdukcjiRolnej_BezKsiag {
public:
    TDzialySpecjalneProdukcjiRolnej_BezKsiag(TSysNode* AParent, TKogoDane AKogo)
        : TIncomeItem(AParent, QStringLiteral("TDzialySpecjalneProdukcjiRolnej_BezKsiag"), AKogo, true) {}
    void InitNode() override;
    void AddChildsToJSON(TAsyJSONValue& Target) override { TKogoNode::AddChildsToJSON(Target); }
    TKogoDane GetKogo() override { return Kogo(); }
    IAsyCurrencyPtr GetPrzychod() override { return FPrzychod; }

    TAsyCurrency* FPrzychod = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

// Unlike the collection above, it takes no part in choosing the settlement kind; it only asks for
// PIT-36 when it has data.
class TDzialySpecjalneProdukcjiRolnej_BezKsiagCol
    : public TIncomeCol,
      public virtual IDzialySpecjalneProdukcjiRolnej_BezKsiagCol {
public:
    explicit TDzialySpecjalneProdukcjiRolnej_BezKsiagCol(TSysNode* AParent)
        : TIncomeCol(AParent, QStringLiteral("ZP: DSPR (liniowy)"),
                     QStringLiteral("DzialySpecjalneProdukcjiRolnejBezKsiag")) {}
    TIntfPtr<IDzialySpecjalneProdukcjiRolnej_BezKsiag> Add(TKogoDane pKogo) override;
    // Delegates to the shared test by person, since there are no choices to check first.
    bool HasData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    TSubNode* CreateItem(const QString&) override { return MakeItem(true, kdUndef); }

    void AddItemFromJSON(const QJsonValue& Element) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;

protected:
    void* QueryIntf(const QUuid& IID) override;
    TIncomeItem* MakeItem(bool, TKogoDane pKogo) override;
    // Does nothing, as the revenue is written in UpdateForms, which finds the return for each
    // item.
    void WritePolska(TIncomeItem*, TPITSkala*, TKogoDane) override {}
};

TAsyCollection* MakeDzialySpecjalneProdukcjiRolnejCol(TSysNode* pRoot);
TAsyCollection* MakeDzialySpecjalneProdukcjiRolnej_BezKsiagCol(TSysNode* pRoot);
