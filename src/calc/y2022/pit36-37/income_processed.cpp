// Processed plant and animal products and practical training: their domestic and foreign parts (the
// foreign ones brought over from the person's PIT/ZG annexes) and their foreign income by both methods.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/income_info_parts.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace income_processed_cpp {

// The user's value differs from the one brought over from the PIT/ZG annexes.
TError* KomunikatZG(TPoleFormularza* pPole, const QString& pWyraz) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    const QString nr = SkalaNumerPola(pPole);
    if (DochodyZalacznikiZG(z, pPole->GetKogoPole()).isEmpty())
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie "
                                     "przeniesiona kwota z załącznika PIT/ZG %s - proszę załączyć "
                                     "PIT/ZG %s i wypełnić na nim odpowiednie pozycje.")),
            {pWyraz, nr, pWyraz, pWyraz});
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z "
                                 "załącznika(-ów) PIT/ZG %s. Proszę wypełnić odpowiednie pozycje "
                                 "w załączniku(-ach) PIT/ZG %s.")),
        {nr, pWyraz, pWyraz});
}

// A foreign part of processed products, summed from section B of the person's PIT/ZG annexes.
class TZagrSPRZ : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    virtual QString KlasaZG() const = 0;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* z = KontekstowyFormularzWezla(this);
        if (!z || z->GetSTypeFormul()) return;
        UstawLubOproznij(this, DochodySumaZG(z, GetKogoPole(), KlasaZG()));
        SetIsResultField(true);
    }
    TError* ValueNotEqualMessage() override {
        if (ZeznanieTypuS(this)) return nullptr;
        return KomunikatZG(this, PodatnikOnFormWezla(this) ? QStringLiteral("podatnika")
                                                           : QStringLiteral("małżonka"));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITSkala* z = KontekstowyFormularzWezla(this);
        if (z && !z->WarunekWypelnianiaMalzonka(this)) KomunikatPolaWypelnionegoPrzezUzytkownika(z, this);
    }
};

} // namespace income_processed_cpp

using namespace income_processed_cpp;

class TPIT36_ppKrajPrzychSprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT36_ppKrajKosztySprzPrzetProdRoslZwierz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT36_ppZagrPrzychSprzPrzetProdRoslZwierz : public TZagrSPRZ {
public:
    using TZagrSPRZ::TZagrSPRZ;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychSprzPrzetProdRoslZwierz"); }
};
class TPIT36_ppZagrKosztySprzPrzetProdRoslZwierz : public TZagrSPRZ {
public:
    using TZagrSPRZ::TZagrSPRZ;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBKUPSprzPrzetProdRoslZwierz"); }
};

// Foreign practical-training revenue from section B of the person's PIT/ZG annexes (PIT-36 proper only).
class TPIT36_ppZagrPrzychPrakAbsStazUczn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* z = KontekstowyFormularzWezla(this);
        if (!ZeznaniePIT36NieS(z)) return;
        UstawLubOproznij(
            this, DochodySumaZG(z, GetKogoPole(), QStringLiteral("TPITZG_ppBInneZrodlaPrakAbsStazUczn")));
        SetIsResultField(true);
    }
    TError* ValueNotEqualMessage() override {
        if (!ZeznaniePIT36NieS(KontekstowyFormularzWezla(this))) return nullptr;
        return KomunikatZG(this,
                           GetKogoPole() == kdMal ? QStringLiteral("małżonka") : QStringLiteral("podatnika"));
    }
};

class TPIT36_ZagranicaPrzychodSPRZMetProgres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* z = KontekstowyFormularzWezla(this);
        if (ZeznaniePIT36NieS(z) && GlobalSettings()->Calculation())
            UstawLubOproznij(this, DochodySumaZG(z, GetKogoPole(),
                                                 QStringLiteral("TPITZG_ppAPrzychSprzPrzetProdRoslZwierz")));
    }
};

class TPIT36_ZagranicaKosztySPRZMetProgres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* z = KontekstowyFormularzWezla(this);
        if (ZeznaniePIT36NieS(z) && GlobalSettings()->Calculation())
            UstawLubOproznij(this, DochodySumaZG(z, GetKogoPole(),
                                                 QStringLiteral("TPITZG_ppAKUPSprzPrzetProdRoslZwierz")));
    }
};

namespace income_processed_cpp {

TPIT36_SprzPrzetProdRoslZwierzPakiet* Pakiet(TFormNode* pNode) {
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow
               ? z->PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow->DochodyOsoby(pNode->GetKogoPole())
               : nullptr;
}

// Revenue minus costs when the costs are not above the revenue, else 0; empty when both are empty.
std::optional<Currency> RoznicaNieujemna(TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
    if (!NiePuste(pPrzychod) && !NiePuste(pKoszty)) return std::nullopt;
    const Currency p = WartoscNiePustego(pPrzychod), k = WartoscNiePustego(pKoszty);
    return ZeroGdyUjemna(p - k);
}

} // namespace income_processed_cpp

// ---------------------------------------------------------------- package

void TPIT36_SprzPrzetProdRoslZwierzPakiet::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_DochodSprzPrzetProdRoslZwierz =
        DochodyPole<TPIT36_DochodSprzPrzetProdRoslZwierz>(this, QStringLiteral("Dochód"));
    PIT36_StrataSprzPrzetProdRoslZwierz =
        DochodyPole<TPIT36_StrataSprzPrzetProdRoslZwierz>(this, QStringLiteral("Strata"));
    PIT36_KosztySprzPrzetProdRoslZwierz = DochodyPole<TPIT36_KosztySprzPrzetProdRoslZwierz>(
        this, QStringLiteral("Koszty uzyskania przychodów"));
    PIT36_PrzychSprzPrzetProdRoslZwierz =
        DochodyPole<TPIT36_PrzychSprzPrzetProdRoslZwierz>(this, QStringLiteral("Przychód"));
}

void TPIT36_PrzychSprzPrzetProdRoslZwierz::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz = DochodyPole<TPIT36_ppKrajPrzychSprzPrzetProdRoslZwierz>(
        this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz = DochodyPole<TPIT36_ppZagrPrzychSprzPrzetProdRoslZwierz>(
        this, QStringLiteral("Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

void TPIT36_PrzychSprzPrzetProdRoslZwierz::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (ZeznanieTypuS(this)) return;
    DochodyUstawSume(this,
                     {PIT36_ppKrajPrzychSprzPrzetProdRoslZwierz, PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz});
}

void TPIT36_KosztySprzPrzetProdRoslZwierz::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ppKrajKosztySprzPrzetProdRoslZwierz = DochodyPole<TPIT36_ppKrajKosztySprzPrzetProdRoslZwierz>(
        this, QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
                             "uzyskanych na terytorium RP"));
    PIT36_ppZagrKosztySprzPrzetProdRoslZwierz = DochodyPole<TPIT36_ppZagrKosztySprzPrzetProdRoslZwierz>(
        this,
        QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z "
                       "zagranicy wykazanych w informacji PIT/ZG"));
}

void TPIT36_KosztySprzPrzetProdRoslZwierz::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (ZeznanieTypuS(this)) return;
    DochodyUstawSume(this,
                     {PIT36_ppKrajKosztySprzPrzetProdRoslZwierz, PIT36_ppZagrKosztySprzPrzetProdRoslZwierz});
}

void TPIT36_DochodSprzPrzetProdRoslZwierz::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* p = dynamic_cast<TPIT36_SprzPrzetProdRoslZwierzPakiet*>(Parent());
    if (!p || !ZeznaniePIT36NieS(KontekstowyFormularzWezla(this))) return;
    TPFKwotowe* przychod = p->PIT36_PrzychSprzPrzetProdRoslZwierz;
    TPFKwotowe* koszty = p->PIT36_KosztySprzPrzetProdRoslZwierz;
    if ((NiePuste(przychod) || NiePuste(koszty)) && WartoscNiePustego(koszty) <= WartoscNiePustego(przychod))
        SetValue(WartoscNiePustego(przychod) - WartoscNiePustego(koszty));
    else
        SetEmpty(true);
}

void TPIT36_StrataSprzPrzetProdRoslZwierz::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* p = dynamic_cast<TPIT36_SprzPrzetProdRoslZwierzPakiet*>(Parent());
    if (!p || !ZeznaniePIT36NieS(KontekstowyFormularzWezla(this))) return;
    TPFKwotowe* przychod = p->PIT36_PrzychSprzPrzetProdRoslZwierz;
    TPFKwotowe* koszty = p->PIT36_KosztySprzPrzetProdRoslZwierz;
    if ((NiePuste(przychod) || NiePuste(koszty)) && WartoscNiePustego(przychod) <= WartoscNiePustego(koszty))
        SetValue(WartoscNiePustego(koszty) - WartoscNiePustego(przychod));
    else
        SetEmpty(true);
}

// ---------------------------------------------------------------- practical training

void TPIT36PIT37_PrzychPrakAbsStazUcznOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_PrzychPrakAbsStazUczn = DochodyPole<TPIT36PIT37_PrzychPrakAbsStazUczn>(this);
}

void TPIT36PIT37_PrzychPrakAbsStazUczn::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36PIT37_ppKrajPrzychPrakAbsStazUczn = DochodyPole<TPIT36PIT37_ppKrajPrzychPrakAbsStazUczn>(
        this, QStringLiteral("Przychody z kraju z praktyk absolwenckich oraz staży uczniowskich"));
    PIT36_ppZagrPrzychPrakAbsStazUczn = DochodyPole<TPIT36_ppZagrPrzychPrakAbsStazUczn>(
        this, QStringLiteral("Przychody z zagranicy z praktyk absolwenckich oraz staży uczniowskich"));
}

void TPIT36PIT37_PrzychPrakAbsStazUczn::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    if (z->CzyPIT37())
        DochodyUstawSume(this, {PIT36PIT37_ppKrajPrzychPrakAbsStazUczn});
    else if (ZeznaniePIT36NieS(z))
        DochodyUstawSume(this, {PIT36PIT37_ppKrajPrzychPrakAbsStazUczn, PIT36_ppZagrPrzychPrakAbsStazUczn});
}

// ---------------------------------------------------------------- foreign income by method

void TPIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!ZeznaniePIT36NieS(z) || !z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow) return;
    TPIT36PIT37_PrzychPrakAbsStazUcznOsoby* o =
        z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(GetKogoPole());
    if (o) DochodyUstawSume(this, {o->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36_ppZagrPrzychPrakAbsStazUczn});
}

void TPIT36_ZagranicaDochodPrakAbsStazUcznMetProgres::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (ZeznaniePIT36NieS(z) && GlobalSettings()->Calculation())
        UstawLubOproznij(
            this, DochodySumaZG(z, GetKogoPole(), QStringLiteral("TPITZG_ppAInneZrodlaPrakAbsStazUczn")));
}

void TPIT36_ZagranicaDochodSPRZMetProporcjon::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPIT36_SprzPrzetProdRoslZwierzPakiet* p = Pakiet(this);
    if (!p || !ZeznaniePIT36NieS(KontekstowyFormularzWezla(this))) return;
    UstawLubOproznij(
        this,
        RoznicaNieujemna(p->PIT36_PrzychSprzPrzetProdRoslZwierz->PIT36_ppZagrPrzychSprzPrzetProdRoslZwierz,
                         p->PIT36_KosztySprzPrzetProdRoslZwierz->PIT36_ppZagrKosztySprzPrzetProdRoslZwierz));
}

void TPIT36_ZagranicaDochodSPRZMetProgres::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ZagranicaPrzychodSPRZMetProgres = DochodyPole<TPIT36_ZagranicaPrzychodSPRZMetProgres>(this);
    PIT36_ZagranicaKosztySPRZMetProgres = DochodyPole<TPIT36_ZagranicaKosztySPRZMetProgres>(this);
}

void TPIT36_ZagranicaDochodSPRZMetProgres::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!ZeznaniePIT36NieS(KontekstowyFormularzWezla(this))) {
        SetEmpty(true);
        return;
    }
    UstawLubOproznij(
        this, RoznicaNieujemna(PIT36_ZagranicaPrzychodSPRZMetProgres, PIT36_ZagranicaKosztySPRZMetProgres));
}
