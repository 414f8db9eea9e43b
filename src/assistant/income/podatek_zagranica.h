/*
 * Declares a tree of three levels, in which the topic holds persons and each person holds country
 * items, plus a guard that silences change notifications for a scope. The topic reads the business
 * items and passes the work down, and each person adds or removes its own country items. Persons
 * reach the topic again through their parent node. The form traffic in both directions is kept in
 * the topic, which alone looks up returns and annexes.
 */
#pragma once
// Tax paid abroad on business income under the general rules taxed by proportional deduction: per person
// and country one amount for the scale return and one for the PIT-36L, written into box 14 and box 31 of
// the country's PIT/ZG. The business topic decides which countries there are; the user types the amounts.

#include "assistant/engine/topics_business.h"
#include "assistant/income/income_common.h"

class TDzialGospZasadyOgolne;
class TPITZG;

// The country is shown, never typed.
class TPodatekKraj : public uAstSystem::TAsyText {
public:
    using TAsyText::TAsyText;
    // Blocks only the user's input; the code still sets the country through SetAsVariant.
    bool GetEnabled() override { return false; }
};

class TPodatekZaplaconyZaGranicaItem : public TSubNode, public virtual IPodatekZaplaconyZaGranicaItem {
public:
    explicit TPodatekZaplaconyZaGranicaItem(TSysNode* AParent)
        : TSubNode(AParent, QStringLiteral("TPodatekZaplaconyZaGranicaItem"), QString()) {}
    void InitNode() override;
    void Update() override;
    IAsyTextPtr GetKraj() override { return FKraj; }
    IAsyCurrencyPtr GetPodatekSkala() override { return FPodatekSkala; }
    IAsyCurrencyPtr GetPodatekLiniowka() override { return FPodatekLiniowka; }
    // UpdatePodatki deletes an unneeded item only if this is true, so one filled amount of either
    // kind protects it.
    bool IsEmptyCurrency() { return FPodatekSkala->GetEmpty() && FPodatekLiniowka->GetEmpty(); }
    QString KrajText() { return FKraj->GetAsVariant().toString(); }

    // These exist only after InitNode, and IsEmptyCurrency and KrajText use them without a null
    // check.
    TPodatekKraj* FKraj = nullptr;
    TAsyCurrency *FPodatekSkala = nullptr, *FPodatekLiniowka = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TPodatekZaplaconyZaGranicaCol;

class TPodatekZaplaconyZaGranica : public TAsyCollection, public virtual IPodatekZaplaconyZaGranica {
public:
    TPodatekZaplaconyZaGranica(TSysNode* AParent, TKogoDane AKogo)
        : TAsyCollection(AParent, QStringLiteral("TPodatekZaplaconyZaGranica"), QString()), FKogo(AKogo) {}
    TKogoDane GetKogo() override { return FKogo; }
    TIntfPtr<IPodatekZaplaconyZaGranicaItem> Add() override { return AddItem(); }
    void Delete() override;
    void Update() override;
    // The bare factory; AddItem creates the same class but goes through AddNotified.
    TSubNode* CreateItem(const QString&) override { return NewAsyNode<TPodatekZaplaconyZaGranicaItem>(this); }

    TPodatekZaplaconyZaGranicaItem* AddItem();
    TPodatekZaplaconyZaGranicaItem* GetItemKraj(const QString& pKraj) const;
    std::vector<TPodatekZaplaconyZaGranicaItem*> Pozycje() const;
    bool HasData(bool pSkala) const;
    void UpdatePodatki();
    void UpdateOnDGChange();

    // When true, Delete skips the check for businesses that still need this data, and with it the
    // message to the user.
    bool DeleteForce = false;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    TPodatekZaplaconyZaGranicaCol* Col() const;
    // Fixed by the constructor. Osoby and the writing of forms find a person's data by this value.
    TKogoDane FKogo;
};

class TPodatekZaplaconyZaGranicaCol : public TAsyCollection, public virtual IPodatekZaplaconyZaGranicaCol {
public:
    explicit TPodatekZaplaconyZaGranicaCol(TSysNode* AParent)
        : TAsyCollection(AParent, QString(), QStringLiteral("PodatekZaplaconyZaGranica")) {}
    TIntfPtr<IPodatekZaplaconyZaGranica> Add(TKogoDane pKogo) override { return AddKogo(pKogo); }
    TSubNode* CreateItem(const QString&) override {
        return NewAsyNode<TPodatekZaplaconyZaGranica>(this, kdUndef);
    }

    TPodatekZaplaconyZaGranica* AddKogo(TKogoDane pKogo);
    bool HasData(TKogoDane pKogo, bool pSkala);
    bool IsExists(TKogoDane pKogo, TPodatekZaplaconyZaGranica*& pOut) const;
    TPodatekZaplaconyZaGranica* Osoby(TKogoDane pKogo) const;
    bool IsExistsItems(TKogoDane pKogo) const;
    void UpdatePodatki();
    void UpdateOnDGChange();
    void UtworzBrakujacePodatki() {}
    // The business items of the topic under the general rules (none without that topic).
    std::vector<TDzialGospZasadyOgolne*> Dzialalnosci(bool pWithDeleted = false) const;

    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void Update() override;
    void ClearForms() override;
    void UpdateForms() override;
    // The synchronisation started here changes the item list itself, which is why UpdateOnDGChange
    // works under TNotificationsOff.
    void ItemsChanged() override { UpdateOnDGChange(); }

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    void UpdateFormsPodatki(TKogoDane pKogo);
    TPITZG* FindPITZGPodatek(THolder* pReturn, TKogoDane pKogo, const QString& pKraj, bool pSkala);
    void ReconstructPodatki(THolder* pHolder, TKogoDane pKogo, bool pSkala);
};

// Holds a collection's change notifications off for a scope.
class TNotificationsOff {
public:
    // Remembers the earlier state instead of assuming it was false, which makes guards on one node
    // nestable: the outer saves false, the inner saves true, and only the end of the outer
    // switches notifications on again. A null node makes the guard do nothing.
    explicit TNotificationsOff(TSysNode* pNode)
        : FNode(pNode), FSaved(pNode ? pNode->ChangeNotificationProcessing() : false) {
        if (FNode) FNode->SetChangeNotificationProcessing(true);
    }
    // Runs on early returns too. The node has to outlive the guard, since it is used here once
    // more.
    ~TNotificationsOff() {
        if (FNode) FNode->SetChangeNotificationProcessing(FSaved);
    }
    // A copy would restore the flag a second time, possibly while another guard still needs it.
    TNotificationsOff(const TNotificationsOff&) = delete;
    TNotificationsOff& operator=(const TNotificationsOff&) = delete;

private:
    TSysNode* FNode;
    bool FSaved;
};

TAsyCollection* MakePodatekZaplaconyZaGranicaCol(TSysNode* pRoot);
