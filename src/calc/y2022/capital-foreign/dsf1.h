#pragma once
// DSF-1: the solidarity levy return of one person: 4 % of the total income above 1 000 000 zł, the
// income and contribution parts optionally taken from the person's other returns in the set.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

class TPFKwotowe;
class TPFEnum;
class TORDZUy;
class TUSPWy;

namespace Ex2022::UPITClasses {
class TCustomCelZlozeniaFormularza;
class TPoleLogiczneTakNie;
} // namespace Ex2022::UPITClasses

namespace Ex2022::UDSF1 {

class TDSF1 : public TFormularzKogoData, public IORDZUy {
public:
    using TFormularzKogoData::TFormularzKogoData;

    int LiczbaORDZU() override;
    // A copy of the set keeps the form's ORD-ZU annexes and payment slips.
    void RecreateZalaczniki() override;

    TFormNode* Rok = nullptr;                                         // 4
    UPITClasses::TCustomCelZlozeniaFormularza* CelZlozenia = nullptr; // 6
    TPFEnum* RodzajKorekty = nullptr;                                 // 7
    TPFKwotowe* LacznDochod = nullptr;                                // 20
    UPITClasses::TPoleLogiczneTakNie* ppLacznDochod = nullptr;        // 20a
    TPFKwotowe* ppLacznDochodSkala = nullptr;                         // 20b
    TPFKwotowe* ppLacznDochodPapiery = nullptr;                       // 20c
    TPFKwotowe* ppLacznDochodLiniowka = nullptr;                      // 20d
    TPFKwotowe* ppLacznDochodZagrJednKontr = nullptr;                 // 20e
    TPFKwotowe* SkladNaUbezp = nullptr;                               // 21
    UPITClasses::TPoleLogiczneTakNie* ppSkladNaUbezp = nullptr;       // 21a
    TPFKwotowe* ppSkladSkala = nullptr;                               // 21b
    TPFKwotowe* ppSkladLiniowka = nullptr;                            // 21c
    TPFKwotowe* ppSkladZdrowot = nullptr;                             // 21d
    TPFKwotowe* KwotArt30fUst5 = nullptr;                             // 22
    TPFKwotowe* DochodPoPomniejszen = nullptr;                        // 23
    TPFKwotowe* PodstObliczDaninSolidarn = nullptr;                   // 24
    TPFKwotowe* DaninaSolidarnosciow = nullptr;                       // 25
    TPFKwotowe* PodatZaplacZaGranic = nullptr;                        // 26
    TPFKwotowe* NaleznDaninSolidarnDoZaplat = nullptr;                // 27
    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::UDSF1
