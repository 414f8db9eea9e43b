#pragma once
// The address groups of a form: a Polish postal address and the variant with the country in front.
// Their part boxes register in the form set's address list, through which the address synchroniser
// finds them.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/spouse_flags.h"

namespace Ex2022::UPITClasses {

class TAdres : public TFormNode {
public:
    using TFormNode::TFormNode;
    void BeforeDestruction() override;

    virtual void CheckKodPocztowy();
    void CheckMiejscowosc();
    void CheckNrDomu();
    void CheckWojewodztwo();
    void CheckPowiat();
    void CheckGmina();
    void CheckPoczta();
    // The parts in registration order (Kraj last when there is one).
    QList<TFormNode*> Czesci() const;

    TWojewodztwo* Wojewodztwo = nullptr;
    TPowiat* Powiat = nullptr;
    TGmina* Gmina = nullptr;
    TUlica* Ulica = nullptr;
    TNrDomu* NrDomu = nullptr;
    TNrLokalu* NrLokalu = nullptr;
    TMiejscowosc* Miejscowosc = nullptr;
    TKodPocztowy* KodPocztowy = nullptr;
    TPoczta* Poczta = nullptr;
    TAdresZamieszMalzonkTakiSamJakPodatn* AdresZamieszMalzonkTakiSamJakPodatn = nullptr;

protected:
    void InitializeChilds() override;
    // The country text of the group (empty for TAdres).
    virtual QString KrajTekst() { return QString(); }
    // Whether the boxes join the form set's address list.
    virtual bool RejestrujCzesci();
    bool Polska() { return KrajPolska(KrajTekst()); }
    // The common conditions of the missing-part checks.
    bool BrakDoZgloszenia(TPoleFormularza* pPart, bool pWyjatekPITRB = true);
    bool FZarejestrowano = false;
};

class TAdresZKrajem : public TAdres {
public:
    using TAdres::TAdres;
    void BeforeDestruction() override;
    void CheckKodPocztowy() override;
    void CheckKraj();
    // The ten parts in the order Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc,
    // KodPocztowy, Poczta.
    QList<TPoleFormularza*> DziesiecCzesci() const;

    TKraj* Kraj = nullptr;

protected:
    void InitializeChilds() override;
    QString KrajTekst() override;
};

} // namespace Ex2022::UPITClasses
