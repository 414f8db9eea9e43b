/*
 * Declares the node classes of the return; the boxes hang below the form as child nodes. The
 * pointers start as null and InitializeChilds is the hook in which such nodes create their
 * children, so no box may be read through them before it has run. TPIT39 exposes its boxes as
 * public fields, while the node for the monthly lump-sum amounts keeps its twelve boxes private
 * behind a getter that takes a month number.
 */
#pragma once
// PIT-39: the return on income from the paid disposal of real estate and property rights (art. 30e),
// with the housing exemption, foreign tax, uncollected lump-sum taxes and the PIT/ZG, ORD-ZU and US-PW
// annexes. No overpayment and no bank account.

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

// Forward declarations are enough here because the classes below hold only pointers to these
// types; code that reads a box must include the header defining it.
class TPFKwotowe;
class TPFTekst;
class TABSLiczba;
class TORDZUy;
class TUSPWy;

namespace Ex2022::UPITClasses {
class TCustomCelZlozeniaFormularza;
}

namespace Ex2022::UPIT39 {

using TMiesiaceEnum = int; // 1..12

// The month type is a plain int, so the compiler accepts 0 or 13 as readily as 3; callers have to
// handle the nullptr such a number gives.
class TPIT39_ZryczPodDochArt44Ust1b : public TFormNode {
public:
    using TFormNode::TFormNode;
    // nullptr outside 1..12.
    TPFKwotowe* GetKwotyWMiesiacach(TMiesiaceEnum pMiesiac) const;

protected:
    void InitializeChilds() override;

private:
    // Initialised to null, so no slot holds an indeterminate pointer before the boxes exist.
    TPFKwotowe* FMiesiace[12] = {};
};

class TPIT39 : public TFormularzKogoData, public IORDZUy {
public:
    using TFormularzKogoData::TFormularzKogoData;

    QString SymbolFormularza() override { return QStringLiteral("PIT-39"); }
    bool IsKorekta() override;
    int LiczbaORDZU() override;
    void RecreateZalaczniki() override;

    UPITClasses::TCustomCelZlozeniaFormularza* CelZlozenia = nullptr;
    TPFKwotowe* Przychod = nullptr;             // 20
    // Where the pp boxes are numbered, they take the number of the box they belong to plus a
    // letter: 20a and 20b go with 20, 25a with 25, 28a with 28.
    TPFKwotowe* ppPrzychod = nullptr;           // 20a
    TPFKwotowe* ppPrzychodZZagranicy = nullptr; // 20b
    TPFKwotowe* Koszty = nullptr;               // 21
    TPFKwotowe* ppKoszty = nullptr;
    TPFKwotowe* ppKosztyZZagranicy = nullptr;
    TPFKwotowe* SumaOdpisowAmortyzacyjnych = nullptr; // 22
    TPFKwotowe* ppSumaOdpisowAmortyzacyjnych = nullptr;
    TPFKwotowe* ppSumaOdpisowAmortyzacyjnychZagranica = nullptr;
    TPFKwotowe* Dochod = nullptr; // 23
    TPFKwotowe* Strata = nullptr; // 24
    TFormulDataListKogoData* PIT39_RycoZG = nullptr;
    TPFKwotowe* DochodZwolnionyArt21Ust1Pkt131 = nullptr;      // 25
    TPFKwotowe* ppWlasneCeleMieszkaniowe = nullptr;            // 25a
    TPFKwotowe* PodstawaObliczeniaPodatku = nullptr;           // 26
    TPFKwotowe* PodatekOdDochArt30e = nullptr;                 // 27
    TPFKwotowe* PodatekZaplZaGranicaArt30eUst8i9 = nullptr;    // 28
    TPFKwotowe* pp1PodatekZaplZaGranicaArt30eUst8i9 = nullptr; // 28a
    TPFKwotowe* PodatekNalezny = nullptr;                      // 29
    TPFKwotowe* ZryczPodDochArt29_30_30a = nullptr;            // 30
    TPFKwotowe* pp1ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* pp2ZryczPodDochArt29_30_30a = nullptr;
    TPFKwotowe* ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr; // 31
    TPFKwotowe* pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;
    TPFKwotowe* pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;
    TPFKwotowe* PodatekZaplZaGranicaArt30aUst9 = nullptr; // 32
    TPFKwotowe* pp1PodatekZaplZaGranicaArt30aUst9 = nullptr;
    TPFKwotowe* pp2PodatekZaplZaGranicaArt30aUst9 = nullptr;
    TPFKwotowe* RoznicaPomZryczPodAPodZaplZaGranica = nullptr;       // 33
    TPFKwotowe* PodatekDoZaplaty = nullptr;                          // 34
    // Boxes 35 to 46 are twelve numbers, one for each month, and are reached through
    // GetKwotyWMiesiacach.
    TPIT39_ZryczPodDochArt44Ust1b* ZryczPodDochArt44Ust1b = nullptr; // 35-46
    TPFTekst* InneInformacje = nullptr;                              // 52
    TABSLiczba* IloscPITZG = nullptr;                                // 53
    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::UPIT39
