/*
 * Declares month arrays that share one mechanism in TRtMiesiace and differ in captions, box
 * classes and what follows the months. A concrete array supplies its title and, through virtual
 * hooks, its month type, question and total; the base creates them and keeps the pointers. Each
 * array is held twice, once per spouse, in a pair that can be asked by position in the return or
 * by absolute person. Paid months use that second lookup to reach the due month of the same
 * person.
 */
#pragma once
// The monthly arrays of a PIT-36: flat-rate tax, interest, advances and art. 30g tax, per person.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/pit36-37/skala_bases.h"

using TMiesiaceEnum = int; // 1 January .. 12 December

// Twelve whole-złoty months, January first, with an optional question and a total after them.
class TRtMiesiace : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    // Counts from 1, so month 12 is element 11. Any number outside 1 to 12 gives null, including
    // the 0 that Miesiac returns for a foreign box.
    TPFKwotowe* GetKwotyWMiesiacach(TMiesiaceEnum miesiac) const {
        return miesiac >= 1 && miesiac <= 12 ? FKwotyWMiesiacach[miesiac - 1] : nullptr;
    }
    // Null for arrays that do not create a total in UtworzPoMiesiacach: the flat-rate tax, the
    // interest, and the advances of art. 44 ust. 1a, 1c and 7.
    TPFKwotowe* Razem() const { return FRazem; }
    // Set only by the two arrays of paid amounts; null in the others.
    TPFEnum* Pytanie() const { return FPytanie; }
    int Miesiac(const TFormNode* pPole) const;

protected:
    void InitializeChilds() override;
    // First and last caption lines of each month. InitializeChilds asks for them while creating
    // the boxes, so they must not depend on the children.
    virtual QString PierwszaLinia() const = 0;
    virtual QString OstatniaLinia() const;
    // True adds the quarter names to the months that end a quarter; arrays with purely monthly
    // amounts return false.
    virtual bool Kwartalne() const { return true; }
    virtual TPFKwotowe* UtworzMiesiac(const QString& pCaption);
    // Called once the twelve months exist. An override adds what belongs after them and stores it
    // in FPytanie and FRazem.
    virtual void UtworzPoMiesiacach() {}

    // Null until InitializeChilds has run. The boxes are created as children of the array, and
    // these pointers are only shortcuts to them.
    TPFKwotowe* FKwotyWMiesiacach[12] = {};
    TPFKwotowe* FRazem = nullptr;
    TPFEnum* FPytanie = nullptr;
};

// A yearly total of its array's months (PIT-36 only).
class TRtRazemMiesiecy : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
};
// Takes the findings of the due-advance check that belong to it (a node's own check clears its findings).
class TPIT36_NaleznZalArt44Ust1Razem : public TRtRazemMiesiecy {
public:
    using TRtRazemMiesiecy::TRtRazemMiesiecy;

protected:
    void DoCheckErrors() override;
};
// Adds nothing to the summing; the separate type gives this total a class of its own.
class TPIT36_NaleznPodatekArt30gRazem : public TRtRazemMiesiecy {
public:
    using TRtRazemMiesiecy::TRtRazemMiesiecy;
};
class TPIT36_ZaplaconPodatekArt30gRazem : public TRtRazemMiesiecy {
public:
    using TRtRazemMiesiecy::TRtRazemMiesiecy;
};
class TPIT36_ZaplaconZalArt44Ust1Razem : public TRtRazemMiesiecy {
public:
    using TRtRazemMiesiecy::TRtRazemMiesiecy;
};

// A paid month copied from the due month while the array's question is answered "Tak".
class TRtMiesiacZaplacony : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override;
    // Chooses the source array: true reads the due art. 30g tax, false the due advances of art. 44
    // ust. 1.
    virtual bool Art30g() const = 0;
};
class TPIT36_ZaplaconPodatekArt30gMiesiac : public TRtMiesiacZaplacony {
public:
    using TRtMiesiacZaplacony::TRtMiesiacZaplacony;

protected:
    bool Art30g() const override { return true; }
};
class TPIT36_ZaplaconZalArt44Ust1Miesiac : public TRtMiesiacZaplacony {
public:
    using TRtMiesiacZaplacony::TRtMiesiacZaplacony;

protected:
    bool Art30g() const override { return false; }
};

// A monthly array with neither question nor total, so Razem() and Pytanie() stay null.
class TPIT36_ZryczPodDochArt44Ust1bOsoby : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    QString OstatniaLinia() const override { return QStringLiteral("Podatek"); }
    bool Kwartalne() const override { return false; }
};
class TPIT36_OdsetkiArt22eUst1Pkt4IUst2Osoby : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    QString OstatniaLinia() const override { return QStringLiteral("Odsetki"); }
    bool Kwartalne() const override { return false; }
};
class TPIT36_NaleznZalArt44Ust1M : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    TPFKwotowe* UtworzMiesiac(const QString& pCaption) override;
    void UtworzPoMiesiacach() override;
    void DoCheckErrors() override;
};
// A due month; January takes the findings of the due-advance check that belong to it.
class TPIT36_NaleznZalArt44Ust1Miesiac : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCheckErrors() override;
};
// Due art. 30g tax: plain month boxes and a total. The paid array copies from it, month by month.
class TPIT36_NaleznPodatekArt30gM : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    void UtworzPoMiesiacach() override;
};
class TPIT36_ZaplaconPodatekArt30gM : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    TPFKwotowe* UtworzMiesiac(const QString& pCaption) override;
    void UtworzPoMiesiacach() override;
};
// Paid advances: months that can be copied from the due advances, the question that governs the
// copying, and a total.
class TPIT36_ZaplaconZalArt44Ust1M : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    TPFKwotowe* UtworzMiesiac(const QString& pCaption) override;
    void UtworzPoMiesiacach() override;
};
class TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby : public TRtMiesiace {
public:
    using TRtMiesiace::TRtMiesiace;

protected:
    QString PierwszaLinia() const override;
    bool Kwartalne() const override { return false; }
};

// The pairs: the other person's column reports entered data while it may not be filled.
template <class TOsoba> class TRtParaMiesiecy : public TSkalaPara<TOsoba> {
public:
    using TSkalaPara<TOsoba>::TSkalaPara;
    // By position, where 1 is the return's own person. On the spouse's return GetKogo(kdPod) and
    // KogoOsoby(kdMal) therefore give the same array. The this-> is required, as the base depends
    // on the template parameter.
    TOsoba* GetKogo(TKogoDane p) const { return this->Pozycja(p); }
    TOsoba* KogoOsoby(TKogoDane k) const { return this->Osoby(k); }

protected:
    void DoCheckErrors() override;
};

// Gives each pair a named class of its own instead of a bare template instance. It adds no
// behaviour, so anything common to the pairs belongs in TRtParaMiesiecy.
#define RYCO_RT_PARA(Para, Osoba)                                                                            \
    class Para : public TRtParaMiesiecy<Osoba> {                                                             \
    public:                                                                                                  \
        using TRtParaMiesiecy<Osoba>::TRtParaMiesiecy;                                                       \
    };
RYCO_RT_PARA(TPIT36_ZryczPodDochArt44Ust1bMalzonkow, TPIT36_ZryczPodDochArt44Ust1bOsoby)
RYCO_RT_PARA(TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow, TPIT36_OdsetkiArt22eUst1Pkt4IUst2Osoby)
RYCO_RT_PARA(TPIT36_NaleznZalArt44Ust1MMalzonkow, TPIT36_NaleznZalArt44Ust1M)
RYCO_RT_PARA(TPIT36_NaleznPodatekArt30gMMalzonkow, TPIT36_NaleznPodatekArt30gM)
RYCO_RT_PARA(TPIT36_ZaplaconPodatekArt30gMMalzonkow, TPIT36_ZaplaconPodatekArt30gM)
RYCO_RT_PARA(TPIT36_ZaplaconZalArt44Ust1MMalzonkow, TPIT36_ZaplaconZalArt44Ust1M)
RYCO_RT_PARA(TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow, TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby)
#undef RYCO_RT_PARA

void RtKomunikatyDrugiejOsobyPary(TSkalaParaMalzonkow* pPara);
// Defined below the helper's declaration. The helper takes the pair's base type, so a single
// function serves every instantiation.
template <class TOsoba> void TRtParaMiesiecy<TOsoba>::DoCheckErrors() {
    TSkalaPara<TOsoba>::DoCheckErrors();
    RtKomunikatyDrugiejOsobyPary(this);
}
