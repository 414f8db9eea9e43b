#pragma once
// Building blocks of the scale-rate return: the per-person pair holding two person groups or two annex
// lists, and the annex-list base.
//
// Two ways of naming a person: the absolute person (kdPod taxpayer, kdMal spouse) and the position
// relative to the return (1 its own person, 2 the other). Pair getters take a position, the ...Osoby
// accessors an absolute person.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QString>

namespace pugi {
class xml_node;
}
class TPITSkala;

// A group of one person's boxes: the framework's person group (its PodatnikOnForm marks the return's
// own person).
using TSkalaOsoba = TFormulKogoData;

// The own-person flag of the node's nearest enclosing person group (false when there is none).
bool PodatnikOnFormWezla(TFormNode* pNode);
// The scale-rate return that contains the node.
TPITSkala* KontekstowyFormularzWezla(const TFormNode* pNode);
// The kind of that return as its two choices say (no such return: false). "Not S" also holds while the
// PIT-36 variant is not chosen yet; "JestemPIT36 ticked" asks for the plain variant chosen.
bool ZeznaniePIT36(const TFormNode* pNode); // PIT-36 of either variant
bool ZeznaniePIT37(const TFormNode* pNode);
bool ZeznanieTypuS(const TFormNode* pNode); // "JestemPIT36S" ticked
bool ZeznaniePIT36S(const TFormNode* pNode);
bool ZeznaniePIT36NieS(const TFormNode* pNode);
bool ZeznaniePIT36Zaznaczone(const TFormNode* pNode); // PIT-36 with "JestemPIT36" ticked

// The printed label of a box of the return as the data-transfer view of its form shows it ("437", "53a"),
// found by the box's analytic through the label hook; pAnalityka is the analytic less the form prefix, or
// empty to derive it from the box (person word, parent box, the box, value kind). Without an answer of the
// hook (no view installed, a box no form prints) the framework's own token of the box.
QString SkalaNumerPola(TPoleFormularza* pPole, const QString& pAnalityka = QString());

// A pair of two per-person children; slot 0 stays empty.
class TSkalaParaMalzonkow : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    // By position: 1 the return's own person, 2 the other; anything else gives nothing.
    TFormNode* OsobaPozycji(TKogoDane pPozycja) const;
    // By absolute person: the position-1 child when it is that person, else the position-2 child.
    TFormNode* OsobaBezwzgledna(TKogoDane pKogo) const;

protected:
    void InitializeChilds() override;
    virtual TFormNode* UtworzOsobe(TKogoDane pKogo, bool pPodatnikOnForm, const QString& pCaption) = 0;
    virtual QString CaptionOsoby(int pPozycja) const;

    TFormNode* FOsoby[3] = {nullptr, nullptr, nullptr};
    TKogoDane FKogoOsob[3] = {kdUndef, kdUndef, kdUndef};
};

template <class TOsoba> class TSkalaPara : public TSkalaParaMalzonkow {
public:
    using TSkalaParaMalzonkow::TSkalaParaMalzonkow;
    TOsoba* Pozycja(TKogoDane pPozycja) const { return static_cast<TOsoba*>(OsobaPozycji(pPozycja)); }
    TOsoba* Osoby(TKogoDane pKogo) const { return static_cast<TOsoba*>(OsobaBezwzgledna(pKogo)); }

protected:
    TFormNode* UtworzOsobe(TKogoDane pKogo, bool pPodatnikOnForm, const QString& pCaption) override {
        return TFormNode::CreateObj<TOsoba>(this, pKogo, pPodatnikOnForm, pCaption, true);
    }
};

// --- annexes ---

// A list of repeatable annexes of one kind and one person: the year's person-bound list, its annexes
// made by class name through the framework's registry of form classes (the annex libraries register
// them with RegisterFormClass<T>("TName")).
class TSkalaListaZalacznikow : public TFormulDataListKogoData {
public:
    TSkalaListaZalacznikow(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                           const QString& ACaption, bool AEnable);
    virtual QString KlasaZalacznika() const = 0;
    // The list holds the return's own person (position 1).
    bool PodatnikOnForm() const;
    // Creates an empty annex at the end and returns it; nothing, with LastError and its text, when the
    // annex is not allowed here or its class is unknown.
    TFormNode* DodajZalacznik();
    using TFormulDataListKogoData::AddItem;
    TFormNode* AddItem() override { return DodajZalacznik(); }
    int Blad() const { return LastError(); }
    QString BladTekst() const { return LastErrorMessage(); }

protected:
    // Sets the error and answers false when the annex may not be added.
    virtual bool DodawanieDozwolone();
    // The other person's list outside a joint settlement refuses annexes.
    bool DozwoloneDlaOsoby();
    void Odmow(int pKod, const QString& pTekst) { SetLastError(pKod, pTekst); }
};
