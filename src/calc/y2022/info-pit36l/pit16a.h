#pragma once
// PIT-16A: the declaration of the health contribution paid and deducted month by month, addressed to a
// tax office, with its ORD-ZU annexes (a declaration with one is a correction).

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

class TPFKwotowe;
class TPFTekst;

namespace Ex2022::UPITClasses {
class TCustomCelZlozeniaFormularza;
}

namespace Ex2022::UPIT16A {

class TPIT16A : public TFormularzKogoData, public IORDZUy {
public:
    using TFormularzKogoData::TFormularzKogoData;

    bool IsKorekta() override;
    int LiczbaORDZU() override;
    void RecreateZalaczniki() override;
    // Adds an ORD-ZU annex at the end; nullptr, with the list's error, when it is refused.
    TFormNode* AddORDZU();

    TPFTekst* NrDokumentu = nullptr;
    TFormNode* PIT16A_Rok = nullptr;
    TPFTekst* PIT16A_US = nullptr;
    UPITClasses::TCustomCelZlozeniaFormularza* PIT16A_CelZlozeniaFormularza = nullptr;
    TFormNode* DaneIdentyfikacyjne = nullptr;
    TPFKwotowe* ZaplaconaKwotaSkladki[12] = {};
    TPFKwotowe* OdliczonaKwotaSkladki[12] = {};
    TPFTekst* PIT16A_PodpisPodatnika = nullptr;
    TPFTekst* PIT16A_ImieNazwiskoPelnomocnika = nullptr;
    // The list of ORD-ZU annexes (TORDZUy).
    TFormulDataList* ORDZUy = nullptr;
    TFormNode* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

} // namespace Ex2022::UPIT16A
