#pragma once
// PIT-CFC: the return of one person on the income of a controlled foreign entity (art. 30f): the entity,
// its real activity, the income attributable to the person from the PIT/CFI annexes, the deductions and
// the 19 % tax, with the PIT/CFI, ORD-ZU and US-PW annexes.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>
#include <array>

class TPFKwotowe;
class TPFData;
class TPFEnum;
class TPFTekst;
class TEnumItem;
class TABSLiczba;
class TORDZUy;
class TUSPWy;
class TOPP;

namespace Ex2022::UPITClasses {
class TCustomCelZlozeniaFormularza;
class TPoleLogiczneTakNie;
class TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
} // namespace Ex2022::UPITClasses

namespace Ex2022::UPITCFI {
class TPITCFIy;
}

namespace Ex2022::UPITCFC {

// The section of the controlled foreign entity (boxes 20-31); its address is never synchronised.
class TPITCFC_ZagrJednKontrolowana : public TFormNode {
public:
    using TFormNode::TFormNode;
    void AfterConstruction() override;
    void DoCheckErrors() override;

    TPFEnum* ZagrJednKontrolOKtorejMowaW = nullptr; // 20
    TPFEnum* WZagrJednKontrolPodatnJest = nullptr;  // 21
    TPFEnum* ZagrJednOKtorejMowaW = nullptr;        // 22
    TPFTekst* NazwaZagrJednKontrolow = nullptr;     // 23
    TPFTekst* KodKrajuWydaniaNrIdent = nullptr;     // 24
    TPFTekst* NrIdentZagrJednKontrolow = nullptr;   // 25
    TPFTekst* Kraj = nullptr;                       // 26
    TPFTekst* Miejscowosc = nullptr;                // 27
    TPFTekst* KodPocztowy = nullptr;                // 28
    TPFTekst* Ulica = nullptr;                      // 29
    TPFTekst* NrDomu = nullptr;                     // 30
    TPFTekst* NrLokalu = nullptr;                   // 31

protected:
    void InitializeChilds() override;
};

class TPITCFC : public TFormularzKogoData, public IORDZUy, public IAdresZamieszkaniaFormy {
public:
    using TFormularzKogoData::TFormularzKogoData;

    bool IsKorekta() override;
    int LiczbaORDZU() override;
    void RecreateZalaczniki() override;
    TFormNode* AdresZamieszkaniaIdentyfikacji() override;
    void DoCheckErrors() override;

    // Box 32 answered "Tak": the entity carries on a real activity.
    bool ProwadziRzeczywistaDG();
    // Option n (1..5) of box 22 is set ("kwadrat nr n").
    bool Pkt(int n);
    // Boxes a person with a real-activity entity does not fill (not owned).
    const QList<TFormNode*>& KomunikatOgolnyListaPol() const { return FKomunikatOgolnyListaPol; }

    TPFData* DataOd = nullptr;                                        // 4
    TPFData* DataDo = nullptr;                                        // 5
    UPITClasses::TCustomCelZlozeniaFormularza* CelZlozenia = nullptr; // 7
    TPFEnum* RodzajKorekty = nullptr;                                 // 7a
    UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjne = nullptr;
    TPITCFC_ZagrJednKontrolowana* ZagrJednKontrolowana = nullptr;         // 20-31
    TPFKwotowe* PodatekNaleznyDoZaplaty = nullptr;                        // 45
    TOPP* OPP = nullptr;                                                  // 46-49
    TPFTekst* InneInformacje = nullptr;                                   // 50
    TPFTekst* PodpisPodatnika = nullptr;                                  // 52
    UPITClasses::TPoleLogiczneTakNie* ZJKProwadzIstotRzeczywDG = nullptr; // 32
    TPFEnum* RzeczywDGSpelnPrzeslan = nullptr;                            // 33
    TEnumItem* InnePozwUznProwRzeczywDG = nullptr;                        // 33_6
    TPFTekst* WskazInnychPrzeslanek = nullptr;                            // 34
    TPFKwotowe* KwOdpowDochZJK = nullptr;                                 // 35
    TPFKwotowe* DywidOtrzymOdZJK = nullptr;                               // 36
    TPFKwotowe* DochZOdplatZbycUdzia = nullptr;                           // 37
    TPFKwotowe* KwArt30fUst6 = nullptr;                                   // 38
    TPFKwotowe* ppKwArt30fUst6 = nullptr;                                 // 38a
    TPFKwotowe* DochPoOdlicz = nullptr;                                   // 39
    TPFKwotowe* KwDoOdliczWNastep5Lat = nullptr;                          // 40
    TPFKwotowe* PodstObliczPodatk = nullptr;                              // 41
    TPFKwotowe* ObliczPodatArt30fUst1 = nullptr;                          // 42
    TPFKwotowe* PodatZaplacPrzezJednZalezn = nullptr;                     // 43
    TPFKwotowe* PodatZaplacPrzezZJK = nullptr;                            // 44
    TABSLiczba* IloscPITCFI = nullptr;                                    // 51
    UPITCFI::TPITCFIy* PITCFIy = nullptr;
    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;

protected:
    void InitializeChilds() override;

private:
    QList<TFormNode*> FKomunikatOgolnyListaPol;
};

} // namespace Ex2022::UPITCFC
