#pragma once
// What the form set and its shared routines ask of forms built in the form libraries of the year.
// A form class implements the interface of its kind next to its node base; the form set finds it with
// dynamic_cast, so the foundation never names a concrete form class.

#include "calc/framework/calc_types.h"

#include <QList>
#include <QString>

class TFormNode;
class TPoleFormularza;
class TPFKwotowe;
class TPFEnum;
class TPFLogiczne;

// The scale-rate return (TPITSkala: PIT-36, PIT-36S, PIT-37).
class IPITSkala {
public:
    virtual ~IPITSkala() = default;
    // The return kind chosen in PITSkala_CzymJestem.
    virtual bool CzyPIT36() = 0;
    virtual bool CzyPIT37() = 0;
    // Taxed jointly with a living or a deceased spouse.
    virtual bool OpodatkowanieZMalzonkiem() = 0;
    // The spouse block's box AdresZamieszMalzonkTakiSamJakPodatn.
    virtual TPoleFormularza* AdresZamieszMalzonkTakiSamJakPodatn() = 0;
    // The ten residence-address parts of the block at a position (1 the return's person, 2 the other),
    // in the order Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy,
    // Poczta.
    virtual QList<TPoleFormularza*> AdresZamieszkania(TKogoDane pPozycja) = 0;
};

// A return whose deductions may be cut to 6 % of its income or revenue: the numbers of the boxes the
// message quotes for a person (PIT-28: total revenue and art. 17 revenue; PIT-36: total income and the
// minors' income; PIT-36S, PIT-37: total income; PIT-36L: business and special-branch income; PIT-36LS:
// business income).
class IPodstawaOdliczenia6Proc {
public:
    virtual ~IPodstawaOdliczenia6Proc() = default;
    virtual QStringList NumeryPolPodstawy6Proc(TKogoDane pKogo) = 0;
};

// The PIT/O annex: the monthly medicine boxes of a person (month 1-12; nullptr when absent).
class IPITOLeki {
public:
    virtual ~IPITOLeki() = default;
    virtual TPFKwotowe* Leki(TKogoDane pKogo, int pMiesiac) = 0;
    virtual TPFKwotowe* LekiDoOdliczenia(TKogoDane pKogo, int pMiesiac) = 0;
};

// The PIT-11 information form: the personal-activity choices of its domestic part.
class IPIT11DzialOs {
public:
    virtual ~IPIT11DzialOs() = default;
    virtual TPFEnum* RodzajDzialWykOs() = 0;
    virtual TPFEnum* RodzajStosKosztDzialOsKraj() = 0;
};

// The per-person aggregate of the form set (TCalcPodatnik).
class ICalcPodatnik {
public:
    virtual ~ICalcPodatnik() = default;
    // The person's PIT-36/PIT-37 (any one under spouses jointly); nullptr when there is none.
    virtual TFormNode* PITSkala() = 0;
    // Any PIT-40A/11A of the person (answered "no" by an aggregate that does not know).
    virtual bool PIT40A11AIstnieje() { return false; }
    // The identification boxes that follow the identification buffer switch: identification number,
    // birth date, surname, first name, the ten address parts and the tax office.
    virtual QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() = 0;

    // What the PIT-11 information form asks; an aggregate that does not know answers "no".
    // A PIT-11 of the person in the domestic-only scope.
    virtual bool PIT11Istnieje() { return false; }
    // The person's automatic-split switches (deductions, social and health contributions).
    virtual TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() { return nullptr; }
    virtual TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto() { return nullptr; }
    virtual TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto() { return nullptr; }
};

// The set's node of the two aggregates (TPodatnicy).
class IPodatnicy {
public:
    virtual ~IPodatnicy() = default;
    virtual ICalcPodatnik* GetPodatnik(TKogoDane pKogo) = 0;
};

// The linear-rate return (PIT-36L, PIT-36LS) as the business annexes attached to it see it.
class IPIT36LZalaczniki {
public:
    virtual ~IPIT36LZalaczniki() = default;
    // The return's list of annexes of the given class ("TPITB", "TPITWZ", "TPITIP", ...); nullptr when the
    // return holds no such list.
    virtual TFormNode* ListaZalacznikow(const QString& pKlasaZalacznika) = 0;
    // The return's five-year exemption statement box (art. 44 ust. 7a) and its exemption-year box.
    virtual TPoleFormularza* Pole5LatZwolnienie() = 0;
    virtual TPoleFormularza* PoleRokZwolnienia() = 0;
};
