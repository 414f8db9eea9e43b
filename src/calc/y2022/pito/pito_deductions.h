#pragma once
// The deduction groups of a PIT/O: part B (deductions from income, for a PIT-28 from revenue) and part C
// (deductions from tax) of both persons, the annex-wide boxes of part C and the annex number. The rows
// are capped by their own rules; this unit gives the groups, the totals the main return takes over and
// the maxima that cap the rows.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/number_boxes.h"

#include <optional>

class TPFTekst;
class TPFEnum;

class TPITO_NrZalacznika : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    int32_t Min() override { return 0; }
    int32_t Max() override { return 99; }
    void DoCalculate() override;
    void DoCheckErrors() override;
    TError* ValueNotEqualMessage() override;
};

// The annex-wide boxes of part C.
class TPITO_OdliczeniaOdPodatku : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* PITO_MaxKwOdliczeniaOdPodatku = nullptr;
    TPFEnum* PITO_pp1UlgaNaDzieci = nullptr;
    TPFEnum* PITO_pp3UlgaNaDzieci = nullptr;
    TPFTekst* PITO_InneUlgiOdPodatku_opis = nullptr;
    TABSLiczba* PITO_LiczbaDzieci = nullptr;

protected:
    void InitializeChilds() override;
};

namespace Ex2022::PITOClasses {

// One person's part B.
class TOdliczeniaOdDochodu : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TKwota2Nieujemna* PITO_Limit6ProcDarowizn = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaPozytekPubliczny = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaKultReligijny = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaKrwiodawstwo = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaKsztalcenieZawodowe = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaOdbudowPalacKamienic = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaPrzeciwCOVID19 = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaLimitowanaTabletLaptop = nullptr;
    TKwota2Nieujemna* PITO_DarowiznaOdrebneUstawy = nullptr;
    TKwota2Nieujemna* PITO_Rehabilitacyjne = nullptr;
    TKwota2Nieujemna* PITO_ZwrotSwiadczen = nullptr;
    TKwota2Nieujemna* PITO_UlgaInternetowa = nullptr;
    TKwota2Nieujemna* PITO_Termomodernizacja = nullptr;
    TKwota2Nieujemna* PITO_WplatyNaIKZE = nullptr;
    TKwota2Nieujemna* PITO_InneUlgiOdDochodu = nullptr;
    TKwota2Nieujemna* PITO_RazemOdliczeniaOdDochodu = nullptr;
    TKwota2Nieujemna* PITO_MaxKwOdliczeniaOdDochodu = nullptr;
    TPFTekst* PITO_ppInneUlgiOdDochodu_opis = nullptr;
    TKwota2Nieujemna* PITO_SkladkiCzlonkowskieZwiazkiZawodowe = nullptr;
    TKwota2Nieujemna* PITO_WydatkiNaNabycieObjecieUdzialowAkcji = nullptr;
    TKwota2Nieujemna* PITO_UlgaNaZabytki = nullptr;

protected:
    void InitializeChilds() override;
};

// One person's part C.
class TOdliczeniaOdPodatku : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TKwota2Nieujemna* PITO_UlgaZaWyszkolenieUczniow = nullptr;
    TKwota2Nieujemna* PITO_SkladkiZUSAktywiz = nullptr;
    TKwota2Nieujemna* PITO_UlgaNaDzieci = nullptr;
    TKwota2Nieujemna* PITO_UlgaArt27g = nullptr;
    TKwota2Nieujemna* PITO_InneUlgiOdPodatku = nullptr;
    TKwota2Nieujemna* PITO_RazemOdliczeniaOdPodatku = nullptr;
    TPFTekst* PITO_ppInneUlgiOdPodatku_opis = nullptr;

protected:
    void InitializeChilds() override;
};

// Part B of both persons: position 1 the annex's person, position 2 the other.
class TOdliczeniaOdDochoduMalzonkow : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TOdliczeniaOdDochodu* GetOdliczeniaOdDochodu(int KogoDane) {
        return KogoDane == 1 ? FGrupy[0] : FGrupy[1];
    }
    TOdliczeniaOdDochodu* OdliczeniaOdDochoduOsoby(TKogoDane pKogoDane);

protected:
    void InitializeChilds() override;

private:
    TOdliczeniaOdDochodu* FGrupy[2] = {};
};

// Part C of both persons.
class TOdliczeniaOdPodatkuMalzonkow : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TOdliczeniaOdPodatku* GetOdliczeniaOdPodatku(int KogoDane) {
        return KogoDane == 1 ? FGrupy[0] : FGrupy[1];
    }
    TOdliczeniaOdPodatku* OdliczeniaOdPodatkuOsoby(TKogoDane pKogoDane);

protected:
    void InitializeChilds() override;

private:
    TOdliczeniaOdPodatku* FGrupy[2] = {};
};

// The capping rules the rows of parts B and C share: the row's value and which correction message the
// row attaches (the rows own the message texts).
enum class TKorektaWiersza { Brak, Limit6Proc, Dochod, Podatek, PodatekPomniejszony };
struct TWynikWiersza {
    std::optional<Currency> Wartosc; // empty for an empty entry
    TKorektaWiersza Korekta = TKorektaWiersza::Brak;
    bool SaWczesniejsze = false; // some earlier row of the chain is not empty
};
// Part B: the row at chain position pPozycjaWLancuchu (1 the public-benefit donation ... 17 the monument
// relief) of the person group takes the smaller of its entry and what the person's cap leaves after the
// earlier rows (the first five also capped by the 6 % limit when that is strictly lower).
TWynikWiersza RegulaPozostalegoDochodu(TOdliczeniaOdDochodu* pGrupa, int pPozycjaWLancuchu,
                                       const std::optional<Currency>& pWpis);
// The 17 rows of part B in chain order (1 the public-benefit donation ... 17 the monument relief).
QList<TPFKwotowe*> LancuchCzesciB(TOdliczeniaOdDochodu* pGrupa);
// Box references joined by ", " with " i " before the last.
QString OdwolaniaPol(const QList<TPoleFormularza*>& pPola);
// Part C: row 1, 2, 4 or 5 of a position (1 or 2) shares the annex's maximum with the rows before it
// (row by row, position 1 before position 2).
TWynikWiersza RegulaPozostalegoPodatku(TFormNode* pPITO, int pWiersz, int pPozycja,
                                       const std::optional<Currency>& pWpis);

} // namespace Ex2022::PITOClasses
