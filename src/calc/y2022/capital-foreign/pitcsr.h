/*
 * Declares the statement's tree: ten cost boxes feed PITCSR_SumaKosztArt26haPrzedLimit, and
 * PITCSR_SumaKosztArt26ha is that sum capped at PITCSR_DochodPozarolnDG. Two heading marks choose
 * between the variants, and the two private lists hold the boxes that each variant leaves empty.
 * The pointers stay null until InitializeChilds has run, so the boxes may not be read before it.
 */
#pragma once
// PIT/CSR: the sport, culture and education relief statement of a living taxpayer (PIT-CSR) or of an
// enterprise in inheritance (PIT-CSRS), with its ORD-ZU statements and payment slips.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/relief_statement.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

namespace Ex2022::UPITClasses {
class TPoleLogiczneTakNie;
class TCelZlozeniaFormularza;
class TDaneIdentyfikacyjneOsobyFizycznej;
class TIdDaneDoStopk;
class TRok_NowaAnaliza;
} // namespace Ex2022::UPITClasses

class TPITCSR : public TOswiadczenieUlgi {
public:
    using TOswiadczenieUlgi::TOswiadczenieUlgi;

    // Size of PITCSR_Koszt; InitializeChilds must fill every slot, because the sum dereferences
    // each one.
    static constexpr int kLiczbaKosztow = 10;

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFLogiczne* SkresleniePITCSR = nullptr;
    TPFLogiczne* SkresleniePITCSRS = nullptr;
    Ex2022::UPITClasses::TRok_NowaAnaliza* RokPodatkowy = nullptr;
    TPFTekst* UrzadSkarbowy = nullptr;
    Ex2022::UPITClasses::TCelZlozeniaFormularza* PITCSR_CelZlozenia = nullptr;
    // Boxes 10-19, from the sports club to the graduates' pay.
    TKwota2Nieujemna* PITCSR_Koszt[kLiczbaKosztow] = {};
    TKwota2Nieujemna* PITCSR_SumaKosztArt26ha = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITCSR_CzyObliczDochodPozarolnDG = nullptr;
    TKwota2Nieujemna* PITCSR_DochodPozarolnDG = nullptr;
    TKwota2Nieujemna* PITCSR_SumaKosztArt26haPrzedLimit = nullptr;
    TPFTekst* PITCSR_PodpisPodatnika = nullptr;
    TPFTekst* PITCSR_ImieNazwisPodpisUprawnZaPodatn = nullptr;
    TPFTekst* PITCSR_ImieNazwisPodpisZarzadcySukcesyjn = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
    // Hand the two marks to the base class under its own names; both are null before
    // InitializeChilds.
    TPFLogiczne* SkreslenieTytulu() const override { return SkresleniePITCSR; }
    TPFLogiczne* SkreslenieTytuluS() const override { return SkresleniePITCSRS; }

private:
    // Set at the end of InitializeChilds. The order decides which box a message of DoCheckErrors
    // names.
    QList<TPoleFormularza*> FListaNIEwypelnianychNaCSR;
    QList<TPoleFormularza*> FListaNIEwypelnianychNaCSRS;
};
