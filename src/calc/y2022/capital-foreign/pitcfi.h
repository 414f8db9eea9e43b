#pragma once
// PIT/CFI: the annex of a PIT-CFC with the controlled foreign entity's figures. The first annex of the
// list carries the entity's year, income per day and the tests of its kind; every annex holds seven rows
// of periods of unchanged shares, and its box 112 is its part of the income the return adds up.

#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>
#include <array>

class TPFKwotowe;
class TPFData;
class TPFDouble;
class TPFTekst;
class TPFNumeryczne;
class TPoleFormularza;

namespace Ex2022::UPITClasses {
class TPoleLogiczneTakNie;
}

namespace Ex2022::UPITCFC {
class TPITCFC;
}

namespace Ex2022::UPITCFI {

class TPITCFI;

// One row of the table of periods (boxes 42-51 of row 1; row n adds 10 × (n − 1)).
class TPITCFI_DaneOUdzialWZJK : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Any of its boxes holds a value.
    bool Uzywany();

    TPFTekst* NrOkresu = nullptr;                                       // 42
    TPFDouble* UdzialPodatnWZJK = nullptr;                              // 43
    TPFDouble* UdzialPodatWPrawGlosWZJK = nullptr;                      // 44
    TPFDouble* UdzialPodatWPrawDoZyskWZJK = nullptr;                    // 45
    UPITClasses::TPoleLogiczneTakNie* SprawowKontrFaktNadZJK = nullptr; // 46
    TPFData* DataPoczOkresu = nullptr;                                  // 47
    TPFData* DataKoncOkresu = nullptr;                                  // 48
    TPFNumeryczne* LiczbaDniWOkresWykaz = nullptr;                      // 49
    TPFDouble* PrawoPodatDoUczesWZyskZJK = nullptr;                     // 50
    TPFKwotowe* DochPrzypNaPodatZZJK = nullptr;                         // 51

protected:
    void InitializeChilds() override;
};

class TPITCFI : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    // The owning return (looked up once).
    UPITCFC::TPITCFC* PITCFC();
    // This is item 0 of the return's annex list.
    bool NrZalacznika01();
    // The first annex of the return's list; nullptr without one.
    TPITCFI* PierwszyZalacznik();
    // Boxes only the first annex fills (not owned).
    const QList<TPoleFormularza*>& ListaPol() const { return FListaPol; }
    void DoCheckErrors() override;

    TPFData* DataOd = nullptr;                                    // 4
    TPFData* DataDo = nullptr;                                    // 5
    TPFTekst* NrZalacznika = nullptr;                             // 6
    TPFTekst* PelnaNazwaZagrJednKontrol = nullptr;                // 10
    TPFKwotowe* PrzychZagrJednKontrol = nullptr;                  // 11
    TPFKwotowe* KosztUzyskPrzychZagrJednKontrol = nullptr;        // 12
    TPFKwotowe* DochZagrJednKontrol = nullptr;                    // 13
    TPFNumeryczne* LiczbaDniZJK = nullptr;                        // 14a
    TPFKwotowe* DochZagrJednKontrolPrzypNa1Dzien = nullptr;       // 14
    TPFKwotowe* PrzychZagrJednOsiagArt30fUst3Pkt3 = nullptr;      // 15
    TPFDouble* UdzialPrzychZagrJednKontrol = nullptr;             // 16
    TPFKwotowe* SumaWartAktywArt30fUst3Pkt4Litc = nullptr;        // 17
    TPFDouble* UdzialPrzychSumaWartAktyw = nullptr;               // 18
    TPFKwotowe* WartBilansowAktywZagrJedn = nullptr;              // 19
    TPFKwotowe* SumaWartAktywPoOdliczen = nullptr;                // 20
    TPFDouble* UdzialSumyWartAktywPoOdliczen = nullptr;           // 21
    TPFKwotowe* RoczneKosztyZatrudnZagrJedn = nullptr;            // 22
    TPFKwotowe* ZakumulowWartOdpisAmort = nullptr;                // 23
    TPFKwotowe* WartosWskaznikArt30fUst3Pkt5Litb = nullptr;       // 24
    TPFKwotowe* PrzychZTransZPodmNiepow = nullptr;                // 25
    TPFDouble* UdzialPrzychZTransZPodmNiepow = nullptr;           // 26
    TPFKwotowe* FaktyczZaplacPodatekArt30fUst3Pkt3Litc = nullptr; // 27
    TPFKwotowe* RoczDochWgPrzepOsPraw = nullptr;                  // 28
    TPFKwotowe* PodatekNaleznWgPrzepOsPraw = nullptr;             // 29
    TPFKwotowe* RoznicPodOblAFaktZaplPod = nullptr;               // 30
    TPFDouble* UdzialRoznicPodOblAFaktZaplPod = nullptr;          // 31
    TPFKwotowe* FaktyczZaplacPodatekPkt4Pkt5 = nullptr;           // 32
    TPFKwotowe* RoczDochPkt4Pkt5 = nullptr;                       // 33
    TPFKwotowe* PodatekNaleznPkt4Pkt5 = nullptr;                  // 34
    TPFKwotowe* RoznicPkt4Pkt5 = nullptr;                         // 35
    TPFDouble* UdzialRoznicPkt4Pkt5 = nullptr;                    // 36
    TPFKwotowe* SumaWartAktywArt30fUst7a = nullptr;               // 37
    TPFKwotowe* DochodZagrJednArt30fUst7a = nullptr;              // 38
    TPFNumeryczne* LiczbaDniZJKArt30fUst7a = nullptr;             // 39a
    TPFKwotowe* DochodZagrJednArt30fUst7aNa1Dzien = nullptr;      // 39
    TPFNumeryczne* LiczbaPodatnArt30fUst9 = nullptr;              // 40
    TPFNumeryczne* LiczbaInnychPodatnArt30fUst3d = nullptr;       // 41
    std::array<TPITCFI_DaneOUdzialWZJK*, 7> Wiersze{};            // 42-111
    TPFKwotowe* KwOdpDochZJKPropDoOkres = nullptr;                // 112

protected:
    void InitializeChilds() override;

private:
    UPITCFC::TPITCFC* FPITCFC = nullptr;
    QList<TPoleFormularza*> FListaPol;
};

// The PIT/CFI annexes of a PIT-CFC.
class TPITCFIy : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TPITCFI* AddPITCFI();
    TFormNode* AddItem() override;
};

} // namespace Ex2022::UPITCFI
