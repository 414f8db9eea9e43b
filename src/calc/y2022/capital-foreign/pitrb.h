#pragma once
// PIT/RB: the robotisation relief statement of a living taxpayer (PIT-RB) or of an enterprise in
// inheritance (PIT-RBS), with its ORD-ZU statements and payment slips.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/relief_statement.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

namespace Ex2022::UPITClasses {
class TPoleLogiczneTakNie;
class TCelZlozeniaFormularza;
class TIdDaneDoStopk;
class TRok_NowaAnaliza;
class TUrzadSkarbowy;
class TRodzajKorekty;
} // namespace Ex2022::UPITClasses

// The person's business income for the relief statements: the PIT-36 column of the person (on a joint
// settlement of spouses any PIT-36/PIT-37) and the PIT-36L of the person. `pTylkoPIT36`: a PIT-37 is no
// source; `pSumujWszystkie`: every source adds (otherwise the last of each kind counts). False when no
// source exists.
bool DochodDGOsobyZRozliczenia(TFormNode* pNode, TKogoDane pKogo, bool pTylkoPIT36, bool pSumujWszystkie,
                               Currency& pDochod);

class TPITRB_DaneIdentyfikacyjne
    : public Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
public:
    using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
        TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
    // Country, voivodeship, county, commune, street, house, flat, locality, postal code.
    const QList<TPoleFormularza*>& FList() const { return FLista; }
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;

private:
    QList<TPoleFormularza*> FLista;
};

class TPITRB : public TOswiadczenieUlgi {
public:
    using TOswiadczenieUlgi::TOswiadczenieUlgi;

    TPITRB_DaneIdentyfikacyjne* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFLogiczne* SkresleniePITRB = nullptr;
    TPFLogiczne* SkresleniePITRBS = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* RokPodatkowy = nullptr;
    TPFTekst* UrzadSkarbowy = nullptr;
    Ex2022::UPITClasses::TCelZlozeniaFormularza* PITRB_CelZlozInform = nullptr;
    Ex2022::UPITClasses::TRodzajKorekty* PITRB_RodzajKorekty = nullptr;
    TPFEnum* PITRB_WielkoscPodatnArt7PrawoPrzeds = nullptr;
    // 12-19: art. 52jb ust. 2 pkt 1 lit. a-e, pkt 2, pkt 3, pkt 4.
    TKwota2Nieujemna* PITRB_KosztKwalif[8] = {};
    TKwota2Nieujemna* PITRB_RazemKosztKwalif = nullptr;
    TKwota2Nieujemna* PITRB_LaczneKosztKwalifArt52jbUst1I2 = nullptr;
    TKwota2Nieujemna* PITRB_DochodPozarolnDG = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITRB_CzyObliczDochodPozarolnDG = nullptr;
    TKwota2Nieujemna* PITRB_LaczneKosztKwalifArt52jbUst1I2Wylicz50Proc = nullptr;
    TKwota2Nieujemna* PITRB_KosztKwalifNieodliczWPoprzedLatachArt52jbUst8 = nullptr;
    TKwota2Nieujemna* PITRB_KosztKwalifDoOdliczWRokPodatkArt52jb = nullptr;
    TKwota2Nieujemna* PITRB_KosztKwalifDoOdliczWRokPodatkArt52jbWyliczSuma = nullptr;
    TKwota2Nieujemna* PITRB_KosztKwalifPozostDoOdliczWLatachNastep = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITRB_KosztKwalifPozostDoOdliczWLatachNastep_DodatkDzialan =
        nullptr;
    TKwota2Nieujemna* PITRB_ZwiekszPodstawObliczPodatkuArt52jbUst6 = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITRB_WRokPodatZainstalPierwRobotaPrzem = nullptr;
    TPFTekst* PITRB_PodpisPodatnika = nullptr;
    TPFTekst* PITRB_ImieNazwisPodpisUprawnZaPodatn = nullptr;
    TPFTekst* PITRB_ImieNazwisPodpisZarzadcySukcesyjn = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    const QList<TPoleFormularza*>& FList_KomunikatPITRBSkresleniePITRBAZbedneWypPol() const {
        return FListRB;
    }
    const QList<TPoleFormularza*>& FList_KomunikatPITRBSkresleniePITRBSAZbedneWypPol() const {
        return FListRBS;
    }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
    TPFLogiczne* SkreslenieTytulu() const override { return SkresleniePITRB; }
    TPFLogiczne* SkreslenieTytuluS() const override { return SkresleniePITRBS; }

private:
    QList<TPoleFormularza*> FListRB;
    QList<TPoleFormularza*> FListRBS;
};
