#pragma once
// What the form set and its shared routines ask of forms built in the form libraries of the year.
// A form class implements the interface of its kind next to its node base; the form set finds it with
// dynamic_cast, so the foundation never names a concrete form class.

#include "base/currency.h"
#include "calc/framework/calc_types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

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

    // The person's PIT-11 / PIT-8C forms (only those of the version when one is given), added to the
    // collection when one is given; true when any exists.
    virtual bool PIT11Exists(QList<TFormNode*>* pCollection = nullptr, const QString& Version = QString()) {
        return false;
    }
    virtual bool PIT8CExists(QList<TFormNode*>* pCollection = nullptr, const QString& Version = QString()) {
        return false;
    }

    // What the PIT-11 information form asks; an aggregate that does not know answers "no".
    // A PIT-11 of the person in the domestic-only scope.
    virtual bool PIT11Istnieje() { return false; }
    // The person's automatic-split switches (deductions, social and health contributions).
    virtual TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() { return nullptr; }
    virtual TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto() { return nullptr; }
    virtual TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto() { return nullptr; }
    // Gates of the PIT-11 row checks of the exempt 50 %-cost revenue.
    virtual bool PIT36Istnieje() { return false; }
    virtual bool PIT37Istnieje() { return false; }
    virtual bool Check1() { return false; }
    virtual bool F_20CA764C_8F2B_4e21_93D4_D5B06427053A() { return false; }
    virtual bool F_E43EE675_6DCB_449e_A877_78D218D97B15() { return false; }
    virtual bool F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() { return false; }
    virtual bool F_816908C9_0C32_4313_BEA7_41D8D07DCA2B() { return false; }
    virtual bool F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() { return false; }
    virtual bool F_1F7C5313_783B_441b_A80D_9A7F0980E05A() { return false; }
    // The person's taxable 50 %-cost revenue that was exempt before, by relief (empty counts as 0).
    virtual Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych() { return Currency(); }
    virtual Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny() { return Currency(); }
    virtual Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr() { return Currency(); }
    virtual Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus() { return Currency(); }

    // The person's identification record (TDaneIdentyfikacyjnePodatnika), tax office
    // (TUrzadSkarbowyPodatnika) and the flag that this office goes on the spouses' joint return.
    virtual TFormNode* DaneIdentyfikacyjneOsoby() { return nullptr; }
    virtual TFormNode* UrzadSkarbowyOsoby() { return nullptr; }
    virtual TPFLogiczne* TenUrzadWykazNaWspolnymRozliczeniu() { return nullptr; }
    // The person word in a grammatical case (a TDeklinacja value).
    virtual QString Opis(int pDeklinacja) { return QString(); }
    // The person has no forms but those listed (a joint PIT-36/37 counts for both persons).
    virtual bool NoneFormsOr16_19_Only() { return false; }
    virtual bool NoneFormsOr16_19_36L_OP_Only() { return false; }
    virtual bool NoneFormsOr16_19_ZAP3_NIP7_Only() { return false; }

    // --- The 50 %-cost tests of the person's PIT-11 forms, the data tests of the information forms,
    // the per-person totals and the zero-tax relief node; read by the PIT-36/37 boxes and the
    // contribution totals. An aggregate that does not know answers "no", 0 or nullptr.
    virtual bool F_2E8EBB10() { return false; }
    virtual bool F_530A1B11() { return false; }
    virtual bool F_B007243C() { return false; }
    virtual bool F_9B58AFE3() { return false; }
    virtual bool F_63760C4A_60E6_4b9d_AFDF_0B36575F5842() { return false; }
    virtual bool F_61675A6B() { return false; }
    virtual bool F_F11877FC() { return false; }
    virtual bool F_3DAB0080_3D43_4109_B8EB_90390B0BF452() { return false; }
    virtual bool F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4() { return false; }
    virtual bool F_A0EC9418_6963_4f6e_AA25_F3811BB34887() { return false; }
    virtual bool F_4053F90F_8966_436b_BAEE_0AF22097F83D() { return false; }
    virtual bool F_A1113B92() { return false; }
    // The remaining limit of 50 % costs.
    virtual Currency LimitB655E03C() { return Currency(); }
    // Data tests of the person's information forms.
    virtual bool MaDaneZInformacji() { return false; }
    virtual bool MaDaneZInformacjiLubPIT40A() { return false; }
    virtual bool JedenPIT40A() { return false; }
    virtual bool PIT40AZawieraDane() { return false; }
    virtual bool MaPrzychodArt20Ust1() { return false; }
    virtual bool MaKwotyPITR() { return false; }
    virtual bool MaKwotyPITRLubDzialOs() { return false; }
    // The person's main PIT-R forms plus those attached to the person's PIT-11 forms.
    virtual int IloscPITR() { return 0; }
    // Form queries of the information forms (added to the collection when one is given).
    virtual bool PIT40AIstnieje() { return false; }
    virtual bool PIT11AIstnieje() { return false; }
    virtual bool PITRGlownyIstnieje() { return false; }
    virtual bool PITRZalaczIstnieje() { return false; }
    virtual bool PIT40A11AExists(QList<TFormNode*>* pCollection = nullptr) { return false; }
    virtual bool PITRGlownyExists(QList<TFormNode*>* pCollection = nullptr) { return false; }
    virtual bool PITRZalacznikExists(QList<TFormNode*>* pCollection = nullptr) { return false; }
    virtual bool PITRGlownyZalacznikExists(QList<TFormNode*>* pCollection = nullptr) { return false; }
    // The aggregate's total boxes (children 4 and 6 to 11).
    virtual TPFKwotowe* GetLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj() { return nullptr; }
    virtual TPFKwotowe* GetLaczneKoszty50ProcPrAutorKraj() { return nullptr; }
    virtual TPFKwotowe* GetLaczne50ProcSPKraj() { return nullptr; }
    virtual TPFKwotowe* GetLacznaKwWyplStypendiumArt21Ust1Pkt40b() { return nullptr; }
    virtual TPFKwotowe* GetLaczneKosztySPIPrAutorFormWejsc() { return nullptr; }
    virtual TPFKwotowe* GetKoszty50ProcSPKrajLimitowane() { return nullptr; }
    virtual TPFKwotowe* GetKoszty50ProcPrAutorKrajLimitowane() { return nullptr; }
    // The zero-tax relief node (KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia; a box whose
    // own part changes calls SetToCalculate(true) on it) and one of its 113 children by field name,
    // e.g. "RazemPrzychodZwolnionySPUlgaDlaMlodych" (the class name with its T is accepted too).
    virtual TFormNode* GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia() { return nullptr; }
    virtual TPFKwotowe* KwotaZwolnionaDo26RokuZycia(const QString& pNazwa) { return nullptr; }
};

// An exempt-revenue box of the PIT-36/37 that keeps its amount less the entries taken over from the
// information forms (unassigned when none); the zero-tax relief node of the person reads it as a plain
// value, so the box calls SetToCalculate(true) on that node when the value changes.
class ISumWithoutDescription {
public:
    virtual ~ISumWithoutDescription() = default;
    virtual QVariant GetSumWithoutDescription() = 0;
    // The own part as the shared limit moves it: Stala less the named outputs of the person's zero-tax
    // relief node, never below 0. The outputs are the rows the box subtracts while its value does not follow
    // them (a value typed or locked over them); with none the own part is the value above, whatever the
    // limit.
    struct TCzescWlasna {
        Currency Stala;
        QStringList Wyniki;
        bool operator==(const TCzescWlasna&) const = default;
    };
    virtual TCzescWlasna GetCzescWlasna() { return {}; }
    // Unassigned again, as in a box just read.
    virtual void ForgetSumWithoutDescription() = 0;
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

// A return with PIT/D and PIT/2K annex lists (PIT-36/PIT-37, PIT-28): the first PIT/2K of its list, which
// the PIT/D compares its completion year with; nullptr when the list is empty.
class IPierwszyPIT2K {
public:
    virtual ~IPierwszyPIT2K() = default;
    virtual TFormNode* PierwszyPIT2K() = 0;
};

// --- Abolition relief (art. 27g): what the in-memory copies of the set ask of the annexes of other
// libraries.
// The PIT/B annex: empties the foreign data of every place whose country is not on the list of harmful
// tax jurisdictions (the business section and both partnership sections).
class ICzyszczenieZagranicyPITB {
public:
    virtual ~ICzyszczenieZagranicyPITB() = default;
    virtual void CzyscZagraniceSpozaListySzkodliwej() {}
};
// --- The set's generators: the settlement-kind checks ask a PIT-28 or PIT-36L whether it carries amounts.
class IWypelnionePolaZeznania {
public:
    virtual ~IWypelnionePolaZeznania() = default;
    virtual bool CzyWypelnionePola() { return false; }
};
