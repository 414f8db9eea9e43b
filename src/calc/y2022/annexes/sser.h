/*
 * Lays out the annex as one node of a form tree whose boxes are raw pointers, null until something
 * assigns them. The class declares no state besides these pointers, and its calculation and checks
 * both work on them, so the boxes have to exist before either runs. Building, calculating and
 * checking are protected overrides of the base class, while the override that takes an XML node is
 * public.
 */
#pragma once
// The SSE-R settlement of aid received in a special economic zone (PIT-36 only): identification, permit,
// aid, costs, income and tax boxes, up to two partnerships and its own SSE/A and SSE-R/A annex lists,
// which it numbers and checks.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

namespace Ex2022::UPITClasses {
// A declaration is enough here because the class only keeps pointers to these types; code that
// goes through the pointers needs the full definitions.
class TIdDaneDoStopk;
class TPoleLogiczneTakNie;
} // namespace Ex2022::UPITClasses

// These two stand in the global namespace, unlike the pair above; declared inside
// Ex2022::UPITClasses they would be different types.
class TSSEAy;
class TSSERAy;

class TSSER : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    TPFTekst* SSER_DaneSkladajacego = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFData* SSER_ZaRokPodatkowyOd = nullptr;
    TPFData* SSER_ZaRokPodatkowyDo = nullptr;
    TPFEnum* SSER_InformacjaOSkaladajacym = nullptr;
    TPFEnum* SSER_InformacjaOPrzedsiebiorcy = nullptr;
    TPFTekst* SSER_KodStrefyEkonomicznejDG = nullptr;
    TPFTekst* SSER_NumerZezwolenia = nullptr;
    TPFData* SSER_DataWydaniaZezwolenia = nullptr;
    TPFData* SSER_DataRozpoczeciaDzialalnosci = nullptr;
    TPFData* SSER_DataZmianyZezwolenia = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5 = nullptr;
    // A grid of aid by period: the exemption row has two boxes, while the property tax, other aid
    // and total rows have a third one for the year of filing. Code that walks the rows alike has
    // to allow for that gap.
    TKwota2* SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo = nullptr;
    TKwota2* SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy = nullptr;
    TKwota2* SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo = nullptr;
    TKwota2* SSER_UlgaPodatekOdNieruchomosciRokPodatkowy = nullptr;
    TKwota2* SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji = nullptr;
    TKwota2* SSER_InnaPomocWOkresieOdDo = nullptr;
    TKwota2* SSER_InnaPomocRokPodatkowy = nullptr;
    TKwota2* SSER_InnaPomocRokZlozeniaInformacji = nullptr;
    TPFTekst* SSER_InnaPomoc = nullptr;
    TKwota2* SSER_LacznaWartoscPomocyWOkresieOdDo = nullptr;
    TKwota2* SSER_LacznaWartoscPomocyRokPodatkowy = nullptr;
    TKwota2* SSER_LacznaWartoscPomocyRokZlozeniaInformacji = nullptr;
    TKwota2* SSER_KosztZakupSrodkowTrwalych = nullptr;
    TKwota2* SSER_KosztRozbudowaSrodkowTrwalych = nullptr;
    TKwota2* SSER_KosztWytworzenieWartNiematerialnych = nullptr;
    TKwota2* SSER_KosztWniesionyWklad = nullptr;
    TKwota2* SSER_LacznaWartoscKosztow = nullptr;
    // A plain double, while its ceiling below is a percent box; compare the two only after
    // checking that both use the same scale.
    TPFDouble* SSER_IntensywnoscPomocy = nullptr;
    TPFProcent* SSER_MaxIntensywnoscPomocy = nullptr;
    TKwota2* SSER_MaxWartoscPomocy = nullptr;
    TKwota2* SSER_WartoscPomocyDoWykorzystania = nullptr;
    TKwota2* SSER_ppWartoscPomocyDoWykorzystania = nullptr;
    TKwota2* SSER_DochodSSENaPodstZezwolenia = nullptr;
    TKwota2* SSER_PoniesioneStratyNieodliczoneWSSER = nullptr;
    TKwota2* SSER_ppPoniesioneStratyNieodliczoneWSSER = nullptr;
    TKwota2* SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty = nullptr;
    TKwota2* SSER_PodatekOdDochodu = nullptr;
    // An enumeration, although it shares its name with the amount above, so it holds a choice and
    // can't be summed.
    TPFEnum* SSER_pp1PodatekOdDochodu = nullptr;
    TKwota2* SSER_DopuszczalnaPomoc = nullptr;
    TKwota2* SSER_PodatekPrzekrIntensywnoscPomocy = nullptr;
    TKwota2* SSER_PodatekOdDochoduZwolnionego = nullptr;
    TKwota2* SSER_DochodZwolniony = nullptr;
    TKwota2* SSER_DochodNieobjetyRozliczeniem = nullptr;
    TKwota2* SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds = nullptr;
    TKwota2* SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds = nullptr;
    TKwota2* SSER_StrataRokPodatkowy = nullptr;
    TPFProcent* SSER_WielkoscZwolnieniaProcentowo = nullptr;
    TKwota2* SSER_WielkoscZwolnieniaKwotowo = nullptr;
    TKwota2* SSER_DochodJakiBylbyMozliwyDoZwolnienia = nullptr;
    TKwota2* SSER_DochodJakiNiePodlegalbyZwolnieniu = nullptr;
    TKwota2* SSER_StrataNiePrzypisanaDoDochodu = nullptr;
    TKwota2* SSER_DochodInnaDzialalnosc = nullptr;
    TKwota2* SSER_StrataInnaDzialalnosc = nullptr;
    TKwota2* SSER_Dochod = nullptr;
    TKwota2* SSER_StrataPrzedZmniejszeniamiZwiekszeniami = nullptr;
    TKwota2* SSER_UlgaOdDochodu = nullptr;
    TKwota2* SSER_ppUlgaOdDochodu = nullptr;
    TKwota2* SSER_KwotaZwiekszajacaPodstOpodatkowania = nullptr;
    TKwotaC* SSER_PodstawaOpodatkowania = nullptr;
    TKwota2* SSER_Strata = nullptr;
    TKwota2* SSER_Podatek = nullptr;
    TPFEnum* SSER_pp1Podatek = nullptr;
    TKwota2* SSER_OdliczeniaOdPodatku = nullptr;
    TKwota2* SSER_ppOdliczeniaOdPodatku = nullptr;
    TKwota2* SSER_NaleznyPodatek = nullptr;
    TKwota2* SSER_PodatekPrzyUwzglZwolnien = nullptr;
    TKwota2* SSER_PodatekNaRachFunduszuStrefowego = nullptr;
    // Two fixed slots, not a list, typed as bare form nodes: reaching the boxes inside a
    // partnership needs a cast or a search by class.
    TFormNode* SSER_DaneSpolkiIAdresSiedziby1 = nullptr;
    TFormNode* SSER_DaneSpolkiIAdresSiedziby2 = nullptr;
    // The counts are boxes apart from the lists SSEAy and SSERAy below, so the declarations alone
    // don't keep the two in step.
    TABSLiczba* SSER_IloscSSEA = nullptr;
    TABSLiczba* SSER_IloscSSERA = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;
    TSSEAy* SSEAy = nullptr;
    TSSERAy* SSERAy = nullptr;

    // The enterprise size chosen: small or medium.
    bool MalyLubSredniPrzedsiebiorca();
    void RecreateZalaczniki(const pugi::xml_node& pNode) override;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};
