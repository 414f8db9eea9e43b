#pragma once
// The PIT/D annex: housing deductions kept under acquired rights (loan interest, housing expenses, the
// housing-savings-bank relief, carried-over deductions), the parts taken in PIT-28 and in PIT-36/PIT-37
// and their split between the spouses. The returns and the taxpayer aggregation read the per-person
// shares through TPITD_DaneMalzonkow.

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/annexes/annex_persons.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <optional>

class TPFNumeryczne;
class TPFTekst;
class TPFLogiczne;
class TPITD;

namespace Ex2022::UPITClasses {
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// --- identification of the two persons ---

class TPITD_DaneIdentyfikacyjneOsobyFizycznej : public TDaneIdentyfikacyjneOsobyZalacznika {
public:
    using TDaneIdentyfikacyjneOsobyZalacznika::TDaneIdentyfikacyjneOsobyZalacznika;
    void DoCalculate() override;

protected:
    bool Obslugiwany() override;
};

class TPITD_DaneIdentyfikacyjneMalzonkow
    : public TParaOsobZalacznika<TPITD_DaneIdentyfikacyjneOsobyFizycznej> {
public:
    using TParaOsobZalacznika::TParaOsobZalacznika;
    // By position: kdPod the first node ("Dane podatnika", the annex's own person), kdMal the second.
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* GetDaneIdentyfikacyjne(TKogoDane KogoDane) const {
        return Pozycja(KogoDane);
    }
    // By person: the first node when it holds that person, else the second.
    TPITD_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsoby(TKogoDane pKogoDane) const {
        return Osoby(pKogoDane);
    }
};

// --- the per-person shares ---

class TPITD_DaneOsobyFizycznej : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    void DoCalculate() override;

    TKwota2Nieujemna* PITD_KwotaOdliczOdDoch_Odsetki_PIT28 = nullptr;
    TKwota2Nieujemna* PITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37 = nullptr;
    TKwota2Nieujemna* PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28 = nullptr;
    TKwota2Nieujemna* PITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37 = nullptr;
    TKwota2Nieujemna* PITD_KwotaOdliczOdPod_PIT28 = nullptr;
    TKwota2Nieujemna* PITD_KwotaOdliczOdPod_PIT36PIT37 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITD_DaneMalzonkow : public TParaOsobZalacznika<TPITD_DaneOsobyFizycznej> {
public:
    using TParaOsobZalacznika::TParaOsobZalacznika;
    // By position: kdPod the first node (the annex's own person), kdMal the second; nothing otherwise.
    TPITD_DaneOsobyFizycznej* GetDaneOsobyFizycznej(TKogoDane KogoDane) const { return Pozycja(KogoDane); }
    // By person: the first node when it holds that person, else the second.
    TPITD_DaneOsobyFizycznej* DochodyOsoby(TKogoDane pKogoDane) const { return Osoby(pKogoDane); }
};

// --- the amounts with inputs of their own ---

// Loan interest deductible in the tax year, within the loan limit of the completion year.
class TPITD_OdliczOdDoch_Odsetki : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;

    TPFNumeryczne* PITD_ppRokZakonczeniaInwestycji = nullptr;
    TKwota2Nieujemna* PITD_ppKwotaKredytu = nullptr;
    TKwota2Nieujemna* PITD_ppKwotaZaplaconychOdsetek = nullptr;
    TKwota2Nieujemna* PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz = nullptr;
    TKwota2Nieujemna* PITD_ppLacznaKwotaPoniesionychWydatkow = nullptr;
    TKwota2Nieujemna* PITD_ppKwotaUlgiObliczonaSamodzielnie = nullptr;

protected:
    void InitializeChilds() override;

private:
    std::optional<Currency> Odliczenie();
};

// Housing expenses of the year, limited by what is left of the 1992-2022 limit.
class TPITD_WydatkiMieszkaniowe : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
    void DoCheckErrors() override;

    TKwota2Nieujemna* PITD_ppPrzyslugujacyLimitOdliczen = nullptr;
    TKwota2Nieujemna* PITD_ppWykorzystanyLimitOdliczen = nullptr;
    TKwota2Nieujemna* PITD_ppPoniesioneWydatkiMieszkaniowe = nullptr;

protected:
    void InitializeChilds() override;
};

// The housing-savings-bank relief.
class TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
    void DoCheckErrors() override;

    TKwota2Nieujemna* PITD_ppWykorzystanyLimit_KasaMieszk = nullptr;
    TKwota2Nieujemna* PITD_ppKwotaDalszychWydatkow_KasaMieszk = nullptr;
    TKwota2Nieujemna* PITD_ppKwotaSplaconychOdsetek_KasaMieszk = nullptr;

protected:
    void InitializeChilds() override;
};

// --- the annex and its list ---

class TPITD : public TZalacznikKogoData, public Ex2022::IZalacznikIdentyfikacja {
public:
    TPITD(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
          pugi::xml_node_struct* pNode = nullptr);
    void DoCheckErrors() override;

    // The form set's view of the annex.
    int NrZalacznika() override;
    bool BezDanychMalzonka() override;
    bool CzyWykonacObliczenia(TFormNode*) override { return true; }
    TFormNode* DaneIdentyfikacyjneBloku(TKogoDane pPozycja) override;

    // The spouse's identification data are empty (identifier, surname, first name, date of birth).
    bool DaneMalzonkaPuste();
    // At least one of the twelve shares is filled.
    bool PodzialWypelniony();

    TPITD_DaneIdentyfikacyjneMalzonkow* PITD_DaneIdentyfikacyjneMalzonkow = nullptr;
    Ex2022::UPITClasses::TRok* Rok = nullptr;
    TPFLogiczne* PITD_OrzeczenieSeparacji = nullptr;
    TPITD_OdliczOdDoch_Odsetki* PITD_OdliczOdDoch_Odsetki = nullptr;
    TKwota2Nieujemna* PITD_OdliczOdDoch_Odsetki_PIT28 = nullptr;
    TKwota2Nieujemna* PITD_OdliczOdDoch_Odsetki_PIT36PIT37 = nullptr;
    TPFTekst* PITD_WydatkiMieszkaniowe_opis = nullptr;
    TPITD_WydatkiMieszkaniowe* PITD_WydatkiMieszkaniowe = nullptr;
    TKwota2Nieujemna* PITD_OdliczBezPokryciaWDochodzie = nullptr;
    TKwota2Nieujemna* PITD_OgolemDoOdliczeniaOdDochodu = nullptr;
    TKwota2Nieujemna* PITD_OdliczOdDoch_PrawaNabyte_PIT28 = nullptr;
    TKwota2Nieujemna* PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37 = nullptr;
    TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa* PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa = nullptr;
    TKwota2Nieujemna* PITD_KwotaOdliczBezPokryciaWLatachUbieglych = nullptr;
    TKwota2Nieujemna* PITD_OgolemDoOdliczeniaOdPodatku = nullptr;
    TKwota2Nieujemna* PITD_OdliczOdPod_PIT28 = nullptr;
    TKwota2Nieujemna* PITD_OdliczOdPod_PIT36PIT37 = nullptr;
    TPITD_DaneMalzonkow* PITD_DaneMalzonkow = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

// The list of PIT/D annexes of a return (PIT-36/PIT-37, PIT-28).
class TRycoD : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TPITD* AddPITD();
    using TFormulDataListKogoData::AddItem;
    TFormNode* AddItem() override;
};
