#pragma once
// Social and health contributions of both persons by the return they go to (scale, PIT-36L, PIT-28), with
// the income and tax of each return beside them. One item for the settlement, made by itself as soon as
// an income source or a contribution exists.

#include "assistant/engine/state_checks.h"
#include "assistant/income/flat_common.h"

class TAsystentStateCheck_SkladkiZus : public TAsystentStateCheck {
public:
    using TAsystentStateCheck::TAsystentStateCheck;
    bool IstniejaObiektyZrodelPrzychodow(TKogoDane pOsoba, TFormaOpodatkowania pForma);
};

class TStateCheck {
public:
    explicit TStateCheck(uAstSystem::TAsystent* pAsystent);
    bool IstniejaObiektyZrodelPrzychodow(TKogoDane pOsoba, TFormaOpodatkowania pForma);
    bool IstniejaObiektyZrodelPrzychodowLubKwotySkladek(TKogoDane pOsoba, TFormaOpodatkowania pForma);
    bool IstniejaObiektyZrodelPrzychodowLubKwotySkladekSpolNaFormSkalaLiniaRyczalt(TKogoDane pOsoba);
    bool IstniejaObiektyZrodelPrzychodowNaFormSkalaLiniaRyczalt(TKogoDane pOsoba);
    bool IstniejaSkladkiNaFormularzachWejsciowych(TKogoDane pOsoba);

private:
    uAstSystem::TAsystent* FAsystent;
    std::unique_ptr<TFormsStateCheck> FFormsSc;
    std::unique_ptr<TAsystentStateCheck_SkladkiZus> FAsystSc;
};

class TSkladkiZus : public TSubNode, public virtual ISkladkiZus {
public:
    TSkladkiZus(TSysNode* AParent, const QString& AJSONTag, TFormaOpodatkowania AForma)
        : TSubNode(AParent, QString(), AJSONTag), FForma(AForma) {}
    void InitNode() override;
    IAsyCurrencyPtr GetSpoleczne() override { return FSpoleczne; }
    IAsyCurrencyPtr GetZdrowotne() override { return FZdrowotne; }
    IAsyCurrencyPtr GetDochodDoOpodatkowania() override { return FDochodDoOpodatkowania; }
    IAsyCurrencyPtr GetPodatekNalezny() override { return FPodatekNalezny; }
    void AktywujPola(bool pEnabled);
    TFormaOpodatkowania Forma() const { return FForma; }

    TAsyCurrency *FSpoleczne = nullptr, *FZdrowotne = nullptr, *FDochodDoOpodatkowania = nullptr,
                 *FPodatekNalezny = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    TFormaOpodatkowania FForma;
};

class TSkladkiZusPodatnika : public TKogoNode, public virtual ISkladkiZusPodatnika {
public:
    TSkladkiZusPodatnika(TSysNode* AParent, const QString& AJSONTag, TKogoDane AKogo)
        : TKogoNode(AParent, QString(), AJSONTag, AKogo) {}
    void InitNode() override;
    void AddChildsToJSON(TAsyJSONValue& Target) override { TSubNode::AddChildsToJSON(Target); }
    void ClearForms() override;
    void UpdateForms() override;
    TIntfPtr<ISkladkiZus> GetSkala() override { return FSkala; }
    TIntfPtr<ISkladkiZus> GetLiniowka() override { return FLiniowka; }
    TIntfPtr<ISkladkiZus> GetRyczalt() override { return FRyczalt; }
    void AktualizujAktywnoscSekcji(TStateCheck* pStateCheck);
    // Reads the contributions and the results back from the returns.
    void ReadPerson();

    TSkladkiZus *FSkala = nullptr, *FLiniowka = nullptr, *FRyczalt = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    // The person's scale return holder (the taxpayer's in a joint settlement).
    THolder* SkalaHolder(bool pCreate);
};

class TSkladkiZusItem : public TSubNode, public virtual ISkladkiZusItem {
public:
    explicit TSkladkiZusItem(TSysNode* AParent);
    ~TSkladkiZusItem() override;
    void InitNode() override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void Update() override;
    void UpdateForms() override;
    void CheckErrors() override;
    void Delete() override;

    TIntfPtr<ISkladkiZusPodatnika> GetPodatnik() override { return FPodatnik; }
    TIntfPtr<ISkladkiZusPodatnika> GetMalzonek() override { return FMalzonek; }
    TIntfPtr<ISkladkiZusPodatnika> SkladkiPodatnika(TKogoDane pKogo) override;
    IAsyCurrencyPtr GetSkalaDochodRazem() override { return FSkalaDochodRazem; }
    IAsyCurrencyPtr GetSkalaPodatekRazem() override { return FSkalaPodatekRazem; }
    TSkladkiZusPodatnika* Osoba(TKogoDane pKogo) const { return pKogo == kdMal ? FMalzonek : FPodatnik; }
    TStateCheck* StateCheck();

    TSkladkiZusPodatnika *FPodatnik = nullptr, *FMalzonek = nullptr;
    TAsyCurrency *FSkalaDochodRazem = nullptr, *FSkalaPodatekRazem = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    void ReadJointScale();
    std::unique_ptr<TStateCheck> FStateCheck;
};

class TSkladkiZusCol : public TAsyCollection, public virtual ISkladkiZusCol {
public:
    explicit TSkladkiZusCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("Składki ZUS"), QStringLiteral("SkladkiZus")) {}
    TIntfPtr<ISkladkiZusItem> Add() override;
    TSkladkiZusItem* Item() const {
        return FItems.empty() ? nullptr : static_cast<TSkladkiZusItem*>(FItems.front());
    }

    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void UpdateForms() override;
    int GetItemMax() override { return 1; }
    TSubNode* CreateItem(const QString&) override { return NewAsyNode<TSkladkiZusItem>(this); }
    void AddItemFromJSON(const QJsonValue& Element) override;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    TStateCheck* StateCheck();
    std::unique_ptr<TStateCheck> FStateCheck;
};

TAsyCollection* MakeSkladkiZusCol(TSysNode* pRoot);
