/*
 * Declares the boxes as nodes of a form tree. Single boxes derive from text, enum, logical or
 * amount bases and override the calculation and checking hooks. Group nodes keep typed pointers to
 * their parts, which start null, so a group can be read only once its parts have been built. Two
 * groups extend others: the bank account with a closing flag, and the unsynchronised address with
 * the NIP-7 reason and description boxes.
 */
#pragma once
// Boxes several forms reuse: whose settlement this is, the bank account with its currency, numbers
// issued in other countries, an address not synchronised with the person's data, the correction kind
// and the per-person total of thermo-modernisation deductions.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/address_groups.h"

namespace Ex2022::UPITClasses {

// The header holds only a pointer to this class, so a forward declaration is enough and the
// include is spared.
class TCustomCelZlozeniaFormularza;

// --- settlement owner ---
class TRozliczOsobaFizyczna : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TRozliczPrzedsiebiorstwoWSpadku : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// Other code reads the choice by position: person_record.cpp takes item 0 as the natural person.
// The natural person therefore has to stay the first item, or identifiers would be demanded from
// the wrong kind of owner.
class TRozliczCzyje : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCalculate() override;
    void DoCheckErrors() override;
    TEnumItem* RozliczOsobaFizyczna = nullptr;
    TEnumItem* RozliczPrzedsiebiorstwoWSpadku = nullptr;

protected:
    void InitializeChilds() override;

private:
    void UstalRozliczCzyje(bool pSprawdzanie);
};

// --- bank account ---
// The text is one of the listed currency codes (letter case ignored).
bool IsKodWaluty(const QString& pText);

class TKrajSiedzibyBanku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
class TKodSWIFT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
class TNrRachBank : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
class TWalutaProwadzonRachun : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Currency codes have three letters, such as PLN or EUR, so longer text could not be a code.
    int GetMaxLen() override { return 3; }
    // The qualified name is needed: a plain IsKodWaluty here would find this static member again
    // and recurse without end.
    static bool IsKodWaluty(const QString& pText) { return UPITClasses::IsKodWaluty(pText); }
    void DoCheckErrors() override;
};
class TLikwidacjaRach : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override;
};

class TRachunekBankowy : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCheckErrors() override;
    TKrajSiedzibyBanku* KrajSiedzibyBanku = nullptr;
    TKodSWIFT* KodSWIFT = nullptr;
    TNrRachBank* NrRachBank = nullptr;
    TWalutaProwadzonRachun* WalutaProwadzonRachun = nullptr;

protected:
    void InitializeChilds() override;
};

// Has no DoCheckErrors of its own, so the group check inherited from the plain account also runs
// for this variant. A change there affects both.
class TRachBankPozostProwadzDzialaln : public TRachunekBankowy {
public:
    using TRachunekBankowy::TRachunekBankowy;
    TLikwidacjaRach* LikwidacjaRach = nullptr;

protected:
    void InitializeChilds() override;
};

// --- numbers issued in other countries ---
class TKrajWydaniaNrId : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
class TNrIdInnyKraj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};
class TPowodZgloszeniaNrId : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};
class TNrIdWInnychKrajach : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKrajWydaniaNrId* KrajWydaniaNrId = nullptr;
    TNrIdInnyKraj* NrIdInnyKraj = nullptr;
    TPowodZgloszeniaNrId* PowodZgloszeniaNrId = nullptr;

protected:
    void InitializeChilds() override;
};

// --- address not synchronised with the person's data ---
class TPoleAdresZKrajemNoSynchro : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
    // The index of the part (0 Kraj ... 9 Poczta); set by the group.
    int FIndeks = -1;
};
using TPoleAdresZKrajemNoSynchroClass = TPoleAdresZKrajemNoSynchro* (*)(TFormNode* AParent);

// A derived group can put its own part classes into the address by overriding InitPartClasses,
// without repeating how the group is built.
class TAdresZKrajemNoSynchro : public TAdresZKrajem {
public:
    using TAdresZKrajem::TAdresZKrajem;
    // Factories, one for each part: each takes the parent node and returns the part. They start
    // null, and calling a null one is undefined, so they must be set before the parts are created.
    TPoleAdresZKrajemNoSynchroClass KrajClass = nullptr, WojewodztwoClass = nullptr, PowiatClass = nullptr,
                                    GminaClass = nullptr, UlicaClass = nullptr, NrDomuClass = nullptr,
                                    NrLokaluClass = nullptr, MiejscowoscClass = nullptr,
                                    KodPocztowyClass = nullptr, PocztaClass = nullptr;
    TPoleAdresZKrajemNoSynchro *Kraj = nullptr, *Wojewodztwo = nullptr, *Powiat = nullptr, *Gmina = nullptr,
                               *Ulica = nullptr, *NrDomu = nullptr, *NrLokalu = nullptr,
                               *Miejscowosc = nullptr, *KodPocztowy = nullptr, *Poczta = nullptr;
    // The ten own parts, Kraj ... Poczta.
    QList<TPoleAdresZKrajemNoSynchro*> CzesciNoSynchro() const;
    // The part's own checks; the NIP-7 variant replaces them by the group's.
    virtual bool SprawdzaCzesci() { return true; }

protected:
    void InitializeChilds() override;
    virtual void InitPartClasses();
};

class TPowodZgloszeniaAdresu : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};
class TOkreslOpisAdresNietypow : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override;
};

class TNIP7_AdresPozostWykonywDzialaln : public TAdresZKrajemNoSynchro {
public:
    using TAdresZKrajemNoSynchro::TAdresZKrajemNoSynchro;
    void DoCheckErrors() override;
    // Turns off the checks of the single parts, because this group's DoCheckErrors takes them
    // over; with true here both levels would be active.
    bool SprawdzaCzesci() override { return false; }
    TPowodZgloszeniaAdresu* PowodZgloszeniaAdresu = nullptr;
    TOkreslOpisAdresNietypow* OkreslOpisAdresNietypow = nullptr;

protected:
    void InitializeChilds() override;
};

// --- correction kind ---
class TRodzajKorekty : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    void DoCheckErrors() override;
    TCustomCelZlozeniaFormularza* FCustomCelZlozeniaFormularza = nullptr;

protected:
    void InitializeChilds() override;
};

// --- thermo-modernisation totals ---
// PIT/O: the person's thermo-modernisation deduction.
class IPITOTermomodernizacja {
public:
    // Virtual, so that deleting an implementer through this interface runs its full destructor.
    virtual ~IPITOTermomodernizacja() = default;
    // The argument picks the person, so one annex object can be asked about either spouse.
    virtual Currency Termomodernizacja(TKogoDane pKogo) = 0;
};

class TTermomodernizacjaWydatkiOgolem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;
};

class TTermomodernizacjaWydatkiOgolemOsoby : public TFormulKogoData {
public:
    // The third base argument is derived from the person: kdPod passes true, kdMal passes false. A
    // caller cannot set it separately.
    TTermomodernizacjaWydatkiOgolemOsoby(TFormNode* AParent, TKogoDane AKogo, const QString& ACaption)
        : TFormulKogoData(AParent, AKogo, AKogo == kdPod, ACaption) {}
    TTermomodernizacjaWydatkiOgolem* TermomodernizacjaWydatkiOgolem = nullptr;

protected:
    void InitializeChilds() override;
};

class TTermomodernizacjaWydatkiOgolemMalzonkow : public TFormNode {
public:
    using TFormNode::TFormNode;
    TTermomodernizacjaWydatkiOgolemOsoby* GetTermomodernizacjaWydatkiOgolemOsoby(TKogoDane pKogo);

protected:
    void InitializeChilds() override;

private:
    // Two slots, both null until filled. TKogoDane also has kdUndef, so a person value must be
    // checked or mapped before it serves as an index here.
    TTermomodernizacjaWydatkiOgolemOsoby* FOsoby[2] = {};
};

} // namespace Ex2022::UPITClasses
