#pragma once
// PIT-38: the return on capital gains (securities, derivatives, shares, virtual currencies) with the
// lump-sum taxes a payer did not collect, the refund account and the PIT/ZG, ORD-ZU and US-PW annexes.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TPFKwotowe;
class TPFTekst;
class TPFLogiczne;
class TPFProcent;
class TABSLiczba;
class TORDZUy;
class TUSPWy;

namespace Ex2022::UPITClasses {
class TCustomCelZlozeniaFormularza;
class TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
} // namespace Ex2022::UPITClasses

namespace Ex2022::UPIT38 {

// The twelve monthly art. 44 ust. 1b boxes.
class TPIT38_ZryczPodDochodArt44ust1b : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Month 1..12; nullptr outside.
    TPFKwotowe* GetKwotyWMiesiacach(int pMiesiac) const;

protected:
    void InitializeChilds() override;

private:
    TPFKwotowe* FMiesiace[12] = {};
};

class TPIT38 : public TFormularzKogoData, public IORDZUy {
public:
    using TFormularzKogoData::TFormularzKogoData;

    QString SymbolFormularza() override { return QStringLiteral("PIT-38"); }
    bool IsKorekta() override;
    int LiczbaORDZU() override;
    void RecreateZalaczniki() override;

    UPITClasses::TCustomCelZlozeniaFormularza* CelZlozenia = nullptr;
    UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjne = nullptr;
    TPFTekst* UrzadSkarbowy = nullptr;
    TFormNode* Rok = nullptr;
    // boxes 20-23 and their parts
    TPFKwotowe* PrzychPIT8C = nullptr;                      // 20
    TPFKwotowe* KosztyPIT8C = nullptr;                      // 21
    TPFKwotowe* InnePrzychody_Przych = nullptr;             // 22
    TPFKwotowe* ppInnePrzychody_Przych = nullptr;           // 22a
    TPFKwotowe* ppInnePrzychody_PrzychZZagranicy = nullptr; // 22b
    TPFKwotowe* InnePrzychody_Koszty = nullptr;             // 23
    TPFKwotowe* ppInnePrzychody_Koszty = nullptr;           // 23a
    TPFKwotowe* ppInnePrzychody_KosztyZZagranicy = nullptr; // 23b
    TFormulDataListKogoData* RycoZG = nullptr;
    TPFKwotowe* RazemPrzych = nullptr;                                   // 24
    TPFKwotowe* RazemKoszty = nullptr;                                   // 25
    TPFKwotowe* RazemDochod = nullptr;                                   // 26
    TPFKwotowe* RazemStrata = nullptr;                                   // 27
    TPFKwotowe* StratyZLatUbieglych = nullptr;                           // 28
    TPFKwotowe* PodstawaObliczeniaPodatku = nullptr;                     // 29
    TPFProcent* StawkaPodatku = nullptr;                                 // 30
    TPFKwotowe* PodatekOdDochArt30bUst1 = nullptr;                       // 31
    TPFKwotowe* PodatekZaplZaGranicaArt30bUst5a5b = nullptr;             // 32
    TPFKwotowe* pp1PodatekZaplZaGranicaArt30bUst5a5b = nullptr;          // 32a
    TPFKwotowe* PodatekNalezny = nullptr;                                // 33
    TPFKwotowe* ZryczPodDochArt29_30_30a = nullptr;                      // 44
    TPFKwotowe* pp1ZryczPodDochArt29_30_30a = nullptr;                   // 44a
    TPFKwotowe* pp2ZryczPodDochArt29_30_30a = nullptr;                   // 44b
    TPFKwotowe* ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;            // 45
    TPFKwotowe* pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;         // 45a
    TPFKwotowe* pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;         // 45b
    TPFKwotowe* PodatekZaplZaGranicaArt30aUst9 = nullptr;                // 46
    TPFKwotowe* pp1PodatekZaplZaGranicaArt30aUst9 = nullptr;             // 46a
    TPFKwotowe* pp2PodatekZaplZaGranicaArt30aUst9 = nullptr;             // 46b
    TPFKwotowe* RoznicaPomZryczPodAPodZaplZaGranica = nullptr;           // 47
    TPFKwotowe* SumaZaliczekPrzekazPlatnikow = nullptr;                  // 48
    TPFKwotowe* PodatekDoZaplaty = nullptr;                              // 49
    TPFKwotowe* Nadplata = nullptr;                                      // 50
    TPIT38_ZryczPodDochodArt44ust1b* ZryczPodDochodArt44ust1b = nullptr; // 51-62
    TPFKwotowe* DochPrzychWykazNaPodstArt45Ust3c = nullptr;              // 63
    TFormNode* OPP = nullptr;                                            // 64-67
    TPFTekst* InneInformacje = nullptr;                                  // 68
    TABSLiczba* IloscPITZG = nullptr;                                    // 69
    TPFTekst* PodpisPodatnika = nullptr;                                 // 75
    TPFKwotowe* PrzychWalutWirtual = nullptr;                            // 34
    TPFKwotowe* pp1PrzychWalutWirtual = nullptr;
    TPFKwotowe* pp2PrzychWalutWirtual = nullptr;
    TPFKwotowe* KosztPoniesWRokPodatWalutWirtual = nullptr; // 35
    TPFKwotowe* pp1KosztPoniesWRokPodatWalutWirtual = nullptr;
    TPFKwotowe* pp2KosztPoniesWRokPodatWalutWirtual = nullptr;
    TPFKwotowe* KosztNiepotrWLatUbiegWalutWirtual = nullptr; // 36
    TPFKwotowe* pp1KosztNiepotrWLatUbiegWalutWirtual = nullptr;
    TPFKwotowe* pp2KosztNiepotrWLatUbiegWalutWirtual = nullptr;
    TPFKwotowe* DochodWalutWirtual = nullptr;                   // 37
    TPFKwotowe* KosztNiepotrWRokPodatWalutWirtual = nullptr;    // 38
    TPFKwotowe* PodstObliczPodatkuArt30bUst1a = nullptr;        // 39
    TPFProcent* StawkaPodatkuArt30bUst1a = nullptr;             // 40
    TPFKwotowe* PodatekOdDochArt30bUst1a = nullptr;             // 41
    TPFKwotowe* PodatekZaplZaGranicaArt30bUst5e5f = nullptr;    // 42
    TPFKwotowe* pp1PodatekZaplZaGranicaArt30bUst5e5f = nullptr; // 42a
    TPFKwotowe* PodatekNaleznyArt30bUst1a = nullptr;            // 43
    TPFTekst* PosiadaczRachunku = nullptr;                      // 70
    TPFLogiczne* PrzepiszPosiadacza = nullptr;                  // 70a
    TPFTekst* KrajSiedzibyBankuOddz = nullptr;                  // 71
    TPFTekst* NumerIBAN = nullptr;                              // 73.1
    TPFTekst* KodSWIFT = nullptr;                               // 73.2
    TPFTekst* WalutaProwadzonRachun = nullptr;                  // 72
    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::UPIT38
