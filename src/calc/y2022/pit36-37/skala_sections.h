#pragma once
// The sections of the scale-rate return: its per-person pairs, group nodes and annex lists. Most sections
// are filled by the income, deduction and tax parts of the return model; here they get their place in
// the tree, their persons and their accessors.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

// The sections declared beside their rules: the persons' identification, the office, the refund account,
// the signatures; the income rows and the income boxes that read annexes; the tax, the tax due and the
// monthly arrays, the child-relief refund and the middle-class relief calculator; the annex counts.
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/road_annex_counts.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/road_ident_account.h"
#include "calc/y2022/pit36-37/road_ident_checks.h"
#include "calc/y2022/pit36-37/road_ident_office.h"
#include "calc/y2022/pit36-37/road_ident_person.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/road_tax_hpn.h"
#include "calc/y2022/pit36-37/road_tax_months.h"
#include "calc/y2022/pit36-37/road_tax_refund.h"
#include "calc/y2022/pit36-37/road_tax_tax.h"

class TPFData;

// --- art. 29 ust. 4 ---

class TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPFLogiczne* PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow
    : public TSkalaPara<TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika> {
public:
    using TSkalaPara::TSkalaPara;
    TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika*
    GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(TKogoDane p) const {
        return Pozycja(p);
    }
    TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika*
    PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyOsoby(TKogoDane k) const {
        return Osoby(k);
    }
};

// --- boxes of the closing parts ---

class TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The sources of past years' losses named by each person.
class TPIT36_ppStratyZLatUbieglychOpis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override;
};
class TPIT36_StratyZLatUbieglychOpisOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_ppStratyZLatUbieglychOpis* PIT36_ppStratyZLatUbieglychOpis = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_StratyZLatUbieglychOpisMalzonkow : public TSkalaPara<TPIT36_StratyZLatUbieglychOpisOsoby> {
public:
    using TSkalaPara::TSkalaPara;
    TPIT36_StratyZLatUbieglychOpisOsoby* GetStratyOpis(TKogoDane p) const { return Pozycja(p); }
    TPIT36_StratyZLatUbieglychOpisOsoby* StratyOpisOsoby(TKogoDane k) const { return Osoby(k); }
};
// Both persons' texts joined.
class TPIT36_StratyZLatUbieglychOpis : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TPIT36_StratyZLatUbieglychOpisMalzonkow* PIT36_StratyZLatUbieglychOpisMalzonkow = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};
// Free text; the return adds (and on recalculation replaces) its sentence about footnote 11.
class TPITSkala_InneInformacje : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCalculate() override;
};

// Who attaches the PIT/D to the own return: option 0 the taxpayer, 1 the spouse.
class TPIT36PIT37_ZalacznikPITDDolacza : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Podatnik = nullptr;
    TEnumItem* Malzonek = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
// The return the PIT/D was attached to: option 0 PIT-28, 1 PIT-36, 2 PIT-37.
class TPIT36PIT37_KodFormularzaDlaPITD : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* PIT28 = nullptr;
    TEnumItem* PIT36 = nullptr;
    TEnumItem* PIT37 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};
// The spouse who filed the PIT/D with another return: identifier, name and tax office.
class TPIT36PIT37_InforOZalacznikachDaneMalzonka : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PIT36PIT37_NumerIDMalzonka = nullptr;
    TPFTekst* PIT36PIT37_ppImieNazwiskoMalzonka = nullptr;
    TPFTekst* PIT36PIT37_ppUSMalzonka = nullptr;

protected:
    void InitializeChilds() override;
};
class TPITSkala_ImieINazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPIT36_ImieNazwPodpisZarzadcySukcesyj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// --- annex lists ---

// One list class per annex kind; AddXXX creates an empty annex at the end of the list.
#define RYCO_SKALA_LISTA(Lista, Klasa, Dodaj)                                                                \
    class Lista : public TSkalaListaZalacznikow {                                                            \
    public:                                                                                                  \
        using TSkalaListaZalacznikow::TSkalaListaZalacznikow;                                                \
        QString KlasaZalacznika() const override { return QStringLiteral(#Klasa); }                          \
        TFormNode* Dodaj() { return DodajZalacznik(); }                                                      \
                                                                                                             \
    protected:                                                                                               \
        bool DodawanieDozwolone() override;                                                                  \
    };
// A list whose removal keeps the dependent annexes consistent.
#define RYCO_SKALA_LISTA_USUN(Lista, Klasa, Dodaj)                                                           \
    class Lista : public TSkalaListaZalacznikow {                                                            \
    public:                                                                                                  \
        using TSkalaListaZalacznikow::TSkalaListaZalacznikow;                                                \
        QString KlasaZalacznika() const override { return QStringLiteral(#Klasa); }                          \
        TFormNode* Dodaj() { return DodajZalacznik(); }                                                      \
        bool RemoveItem(int index) override;                                                                 \
                                                                                                             \
    protected:                                                                                               \
        bool DodawanieDozwolone() override;                                                                  \
    };

RYCO_SKALA_LISTA_USUN(TPIT36_RycoB, TPITB, AddPITB)
RYCO_SKALA_LISTA(TPIT36_RycoZ, TPITZ, AddPITZ)
RYCO_SKALA_LISTA_USUN(TPIT36_RycoD, TPITD, AddPITD)
RYCO_SKALA_LISTA(TPIT36_Ryco2K, TPIT2K, AddPIT2K)
RYCO_SKALA_LISTA(TPIT36_RycoM, TPITM, AddPITM)
RYCO_SKALA_LISTA(TPIT36_RycoZG, TPITZG, AddPITZG)
RYCO_SKALA_LISTA(TSSERy, TSSER, AddSSER)
RYCO_SKALA_LISTA_USUN(TPIT36_RycoDS, TPITDS, AddPITDS)
RYCO_SKALA_LISTA(TPIT36_RycoBR, TPITBR, AddPITBR)
RYCO_SKALA_LISTA(TPIT36_RycoMIT, TPITMIT, AddPITMIT)
RYCO_SKALA_LISTA(TPIT36_RycoNZI, TPITNZI, AddPITNZI)
RYCO_SKALA_LISTA(TPIT36_RycoPM, TPITPM, AddPITPM)
RYCO_SKALA_LISTA(TPIT36_RycoIP, TPITIP, AddPITIP)
RYCO_SKALA_LISTA(TPIT36_RycoSE, TPITSE, AddPITSE)
RYCO_SKALA_LISTA(TPIT36_RycoWZ, TPITWZ, AddPITWZ)
#undef RYCO_SKALA_LISTA
#undef RYCO_SKALA_LISTA_USUN

// The return's PIT/O annexes. The annex class lives in a library above the return, so the list creates it
// by class name; an added annex wakes the set's first mini generator, a removal recalculates the whole set
// (the annexes number themselves by their position).
class TPIT36_TRycoO : public TSkalaListaZalacznikow {
public:
    using TSkalaListaZalacznikow::TSkalaListaZalacznikow;
    QString KlasaZalacznika() const override { return QStringLiteral("TPITO"); }
    QString GetXMLTag() override { return QStringLiteral("TPITO"); }
    TFormNode* AddPITO();
    TFormNode* AddItem() override { return AddPITO(); }
    using TSkalaListaZalacznikow::AddItem;
    bool RemoveItem(int index) override;

protected:
    bool DodawanieDozwolone() override;
};

// A pair of annex lists; the list captions name the annex ("PIT/ZG podatnik", "PIT/ZG malzonek").
template <class TLista> class TSkalaParaList : public TSkalaPara<TLista> {
public:
    using TSkalaPara<TLista>::TSkalaPara;

protected:
    virtual QString Symbol() const = 0;
    QString CaptionOsoby(int pPozycja) const override {
        if (pPozycja == 1) return Symbol() + QStringLiteral(" podatnik");
        // Only these two lists spell the word with Polish letters.
        const bool polskie = Symbol() == QStringLiteral("PIT/M") || Symbol() == QStringLiteral("SSE-R");
        return Symbol() + (polskie ? QStringLiteral(" małżonek") : QStringLiteral(" malzonek"));
    }
};

// The PIT/ZG, PIT/B and PIT/Z pairs: usable on a PIT-36 only, the other person's list only jointly.
void WlaczListyParyPIT36(TSkalaParaMalzonkow* pPara);

#define RYCO_SKALA_PARA_LIST(Para, Lista, Sym, Getter, OsobyFn, Wlaczanie, DaneDrugiej)                      \
    class Para : public TSkalaParaList<Lista> {                                                              \
    public:                                                                                                  \
        using TSkalaParaList<Lista>::TSkalaParaList;                                                         \
        Lista* Getter(TKogoDane p) const { return Pozycja(p); }                                              \
        Lista* OsobyFn(TKogoDane k) const { return TSkalaPara<Lista>::Osoby(k); }                            \
                                                                                                             \
    protected:                                                                                               \
        QString Symbol() const override { return QStringLiteral(Sym); }                                      \
        void DoCalculate() override {                                                                        \
            TSkalaParaList<Lista>::DoCalculate();                                                            \
            if (Wlaczanie) WlaczListyParyPIT36(this);                                                        \
        }                                                                                                    \
        void DoCheckErrors() override {                                                                      \
            TSkalaParaList<Lista>::DoCheckErrors();                                                          \
            if (DaneDrugiej) RtKomunikatyDrugiejOsobyPary(this);                                             \
        }                                                                                                    \
    };

RYCO_SKALA_PARA_LIST(TPIT36_RycoBMalzonkow, TPIT36_RycoB, "PIT/B", GetRycoB, RycoBOsoby, true, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoZMalzonkow, TPIT36_RycoZ, "PIT/Z", GetRycoZ, RycoZOsoby, true, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoMMalzonkow, TPIT36_RycoM, "PIT/M", GetRycoM, RycoMOsoby, true, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoZGMalzonkow, TPIT36_RycoZG, "PIT/ZG", GetRycoZG, RycoZGOsoby, true, false)
RYCO_SKALA_PARA_LIST(TSSERyMalzonkow, TSSERy, "SSE-R", GetSSERy, SSERyOsoby, false, true)
RYCO_SKALA_PARA_LIST(TPIT36_RycoDSMalzonkow, TPIT36_RycoDS, "PIT/DS", GetRycoDS, RycoDSOsoby, false, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoBRMalzonkow, TPIT36_RycoBR, "PIT/BR", GetRycoBR, RycoBROsoby, false, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoMITMalzonkow, TPIT36_RycoMIT, "PIT/MIT", GetRycoMIT, RycoMITOsoby, false,
                     false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoNZIMalzonkow, TPIT36_RycoNZI, "PIT/NZI", GetRycoNZI, RycoNZIOsoby, false,
                     false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoPMMalzonkow, TPIT36_RycoPM, "PIT/PM", GetRycoPM, RycoPMOsoby, false, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoIPMalzonkow, TPIT36_RycoIP, "PIT/IP", GetRycoIP, RycoIPOsoby, false, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoSEMalzonkow, TPIT36_RycoSE, "PIT/SE", GetRycoSE, RycoSEOsoby, false, false)
RYCO_SKALA_PARA_LIST(TPIT36_RycoWZMalzonkow, TPIT36_RycoWZ, "PIT/WZ", GetRycoWZ, RycoWZOsoby, false, false)
#undef RYCO_SKALA_PARA_LIST
