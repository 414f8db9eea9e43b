#pragma once
// Identification data of the taxpayer and the spouse: written into the persons' data of the form set and
// two switches of PIT/D and PIT/O in a step of their own after the other topics, read back on every pass.

#include "assistant/income/income_common.h"

namespace Ex2022::uPodatnicy {
class TCalcPodatnik;
}

namespace uAstDaneIdentyfikacyjne {
// A text answer that keeps the assistant's value once read (until it is locked again) and never takes a
// value the user typed on the form.
class TAsyText : public uAstSystem::TAsyText {
public:
    using uAstSystem::TAsyText::TAsyText;
    void Update(TPoleFormularza* Box, bool LoadMessages) override;
    using uAstSystem::TAsyText::Update;
};
} // namespace uAstDaneIdentyfikacyjne

class TAsyDaneIdentyfikacyjne : public TKogoNode, public virtual IDaneIdentyfikacyjne {
public:
    TAsyDaneIdentyfikacyjne(TSysNode* AParent, TKogoDane AKogo)
        : TKogoNode(AParent, QStringLiteral("TAsyDaneIdentyfikacyjne"), QString(), AKogo) {}
    void InitNode() override;
    void CheckErrors() override;

    TKogoDane GetKogo() override { return Kogo(); }
    IAsyTextPtr GetNrIdent() override { return FText[0]; }
    IAsyTextPtr GetNazwisko() override { return FText[1]; }
    IAsyTextPtr GetImie() override { return FText[2]; }
    TIntfPtr<IAsyDate> GetDataUrodzenia() override { return FDataUrodzenia; }
    IAsyTextPtr GetKraj() override { return FText[3]; }
    IAsyTextPtr GetWojewodztwo() override { return FText[4]; }
    IAsyTextPtr GetPowiat() override { return FText[5]; }
    IAsyTextPtr GetGmina() override { return FText[6]; }
    IAsyTextPtr GetUlica() override { return FText[7]; }
    IAsyTextPtr GetNrDomu() override { return FText[8]; }
    IAsyTextPtr GetNrLokalu() override { return FText[9]; }
    IAsyTextPtr GetMiescowosc() override { return FText[10]; }
    IAsyTextPtr GetKodPocztowy() override { return FText[11]; }
    IAsyTextPtr GetUrzadSkarbowy() override { return FUrzadSkarbowy; }
    IAsyBooleanPtr GetTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow() override { return FTenUrzad; }
    IAsyBooleanPtr GetPITD_OrzeczenieSeparacji() override { return FSeparacja; }
    IAsyBooleanPtr GetPITO_NieWypelniamDanychMalzonkaNaPITO() override { return FBezMalzonkaNaPITO; }
    IAsyBooleanPtr GetPodatnikBezMalzonek() override { return FPodatnikBezMalzonek; }
    IAsyBooleanPtr GetMalzonekZmarl() override { return FMalzonekZmarl; }
    IAsyBooleanPtr GetBrakWspolnMajatkow() override { return FBrakWspolnMajatkow; }
    IAsyBooleanPtr GetAdresZamieszMalzonkTakiSamJakPodatn() override { return FTakiSamAdres; }

    // NrIdent, surname, first name, then the address: country, voivodeship, district, commune, street,
    // house, flat, locality, postal code.
    std::array<uAstDaneIdentyfikacyjne::TAsyText*, 12> FText{};
    TAsyDate* FDataUrodzenia = nullptr;
    uAstDaneIdentyfikacyjne::TAsyText* FUrzadSkarbowy = nullptr;
    TAsyBoolean *FTenUrzad = nullptr, *FSeparacja = nullptr, *FBezMalzonkaNaPITO = nullptr,
                *FPodatnikBezMalzonek = nullptr, *FMalzonekZmarl = nullptr, *FBrakWspolnMajatkow = nullptr,
                *FTakiSamAdres = nullptr;

protected:
    void* QueryIntf(const QUuid& IID) override;
};

class TAsyDaneIdentyfikacyjneCol : public TAsyCollection,
                                   public virtual IDaneIdentyfikacyjneCol,
                                   public IDaneIdentyfikacyjneDirect {
public:
    explicit TAsyDaneIdentyfikacyjneCol(TSysNode* AParent)
        : TAsyCollection(AParent, QStringLiteral("Dane identyfikacyjne"),
                         QStringLiteral("DaneIdentyfikacyjne")) {}
    TIntfPtr<IDaneIdentyfikacyjne> Add(TKogoDane pKogo) override;
    TAsyDaneIdentyfikacyjne* ItemOf(TKogoDane pKogo) const {
        return static_cast<TAsyDaneIdentyfikacyjne*>(GetItemByKogo(pKogo));
    }
    TSubNode* CreateItem(const QString&) override { return NewAsyNode<TAsyDaneIdentyfikacyjne>(this, kdPod); }
    void UpdateForms_Direct() override;

    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    void Update() override;
    void CheckErrors() override;
    void AddItemFromJSON(const QJsonValue& Element) override;

protected:
    void* QueryIntf(const QUuid& IID) override;

private:
    Ex2022::uPodatnicy::TCalcPodatnik* Osoba(TKogoDane pKogo) const;
    void UpdatePerson(TKogoDane pKogo);
    bool HasPersonData(TKogoDane pKogo) const;
    bool HasAnnexPersonData(TKogoDane pKogo) const;
    TFormNode* FindPITD() const;
    TFormNode* FindPITO(TKogoDane pKogo) const;
};

TAsyCollection* MakeDaneIdentyfikacyjneCol(TSysNode* pRoot);
