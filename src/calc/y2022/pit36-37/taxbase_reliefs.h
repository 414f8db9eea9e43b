#pragma once
// The business reliefs from income of a PIT-36 person: each caps the claim typed into its input box by the
// person's business income and by the income left after deductions, the earlier reliefs consumed first.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"

#include <QList>
#include <QString>

class TOdliczeniaOdDochoduOsoby;

class TUlgaDzialalnosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The box the user types the claim into (the first child).
    TKwota2Nieujemna* Wpis() const { return FWpis; }

protected:
    TKwota2Nieujemna* FWpis = nullptr;
    TOdliczeniaOdDochoduOsoby* Grupa() const;
    // The reliefs computed before this one, in the order the findings list them.
    virtual QList<TKwota2Nieujemna*> Wczesniejsze() const = 0;
    // The starting amount, and the finding kept for it when no income cap cuts it; true when it applies.
    virtual bool Poczatek(Currency& pS, QString& pTekst, QVariantList& pArg);
    // The further cap after the income caps: true when it cut pR (the finding then replaces the cap's).
    virtual bool DalszyLimit(Currency& pR, QString& pTekst, QVariantList& pArg);
    void DoCalculate() override;
};

#define RYCO_ULGA_DG(Klasa)                                                                                  \
    class Klasa : public TUlgaDzialalnosci {                                                                 \
    public:                                                                                                  \
        using TUlgaDzialalnosci::TUlgaDzialalnosci;                                                          \
                                                                                                             \
    protected:                                                                                               \
        void InitializeChilds() override;                                                                    \
        QList<TKwota2Nieujemna*> Wczesniejsze() const override;                                              \
        bool DalszyLimit(Currency& pR, QString& pTekst, QVariantList& pArg) override;                        \
    };
RYCO_ULGA_DG(TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha)
RYCO_ULGA_DG(TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj)
RYCO_ULGA_DG(TPIT36_OdliczZTytKosztProdProbnArt26ga)
RYCO_ULGA_DG(TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb)
RYCO_ULGA_DG(TPIT36_OdliczZTytKUPRobotyzacArt52jb)
#undef RYCO_ULGA_DG

class TWydatkiOkreslWArt26hdUst1Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TWydatkiOkreslWArt26hdUst2Ustawy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPodatnZwolnZObowProwadzEwidenSprzedaz : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPodatnikInnyNizPowyzej : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TWydatkiOkreslWArt26hdUst1Ustawy* WydatkiOkreslWArt26hdUst1Ustawy = nullptr;
    TWydatkiOkreslWArt26hdUst2Ustawy* WydatkiOkreslWArt26hdUst2Ustawy = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
class TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TPodatnZwolnZObowProwadzEwidenSprzedaz* PodatnZwolnZObowProwadzEwidenSprzedaz = nullptr;
    TPodatnikInnyNizPowyzej* PodatnikInnyNizPowyzej = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
class TPIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

// The payment terminal relief: its starting amount follows the two choices and their statutory limits.
class TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd : public TUlgaDzialalnosci {
public:
    using TUlgaDzialalnosci::TUlgaDzialalnosci;
    TKwota2Nieujemna* PIT36_ppOdliczZTytWydatkTerminalPlatniczArt26hd = nullptr;
    TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow*
        PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow = nullptr;
    TPIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika*
        PIT36_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika = nullptr;
    TPIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk*
        PIT36_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
    QList<TKwota2Nieujemna*> Wczesniejsze() const override;
    bool Poczatek(Currency& pS, QString& pTekst, QVariantList& pArg) override;
};
