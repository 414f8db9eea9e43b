#include "calc/y2022/capital-foreign/pit39.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"

namespace Ex2022::UPIT39 {

namespace pit39_cpp {

using UPITClasses::TKoszty;
using UPITClasses::TPodatekNalezny;
using UPITClasses::TPrzychody;

TPIT39* Forma39(const TFormNode* n) {
    return n->GetContextClass<TPIT39>();
}

const QString kWydatkiMieszkaniowe = QStringLiteral(
    "Wydatki poniesione na własne cele mieszkaniowe uwzględniono do wysokości przychodu z odpłatnego zbycia "
    "nieruchomości i praw majątkowych - przy obliczaniu dochodu zwolnionego na podstawie art. 21 ust. 1 pkt "
    "131 "
    "ustawy.");

// A box the enabled PIT/ZG annexes fill.
template <class TBaza> class TPole39PITZG : public TBaza {
public:
    using TBaza::TBaza;
    void DoCalculate() override {
        TBaza::DoCalculate();
        if (TPIT39* f = Forma39(this)) UstawLubOproznij(this, UPIT38::SumaZG(f->PIT39_RycoZG, KlasaZG()));
    }
    TError* ValueNotEqualMessage() override {
        return UPIT38::KomunikatPolaZG(this, Forma39(this) ? Forma39(this)->PIT39_RycoZG : nullptr,
                                       TekstZZalacznikiem());
    }

protected:
    virtual QString KlasaZG() const = 0;
    virtual QString TekstZZalacznikiem() const = 0;
};

template <class TBaza, class TCzesc1, class TCzesc2>
using TSuma39 = UPIT38::TSumaDwochCzesci<TBaza, TCzesc1, TCzesc2>;

} // namespace pit39_cpp

using namespace pit39_cpp;

class TPIT39_Rok : public UPITClasses::TRok {
public:
    using UPITClasses::TRok::TRok;
    int32_t Min() override { return 0; }
};

class TTPIT39_UrzadSkarbowy : public UPITClasses::TUrzadSkarbowy {
public:
    using UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override {
        UPITClasses::TUrzadSkarbowy::DoCheckErrors();
        ErrIfNumerOnList0010978(this);
    }
};

// ---------------------------------------------------------------- boxes 20-24

class TPIT39_ppPrzychod : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    void DoCheckErrors() override {
        TPrzychody::DoCheckErrors();
        TPIT39* f = Forma39(this);
        if (!f || !GlobalSettings()->CheckAllErrors() || !GetEmpty()) return;
        if (NiePuste(f->ppKoszty))
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. "
                               "Jeśli przychodu nie było, wpisz 0,00.")));
        else if (NiePuste(f->ppSumaOdpisowAmortyzacyjnych))
            AddErr(errLow, Komunikat(QStringLiteral("Podano sumę odpisów amortyzacyjnych, a nie podano kwoty "
                                                    "przychodu. Jeśli przychodu nie było, wpisz 0,00.")));
    }
};
class TPIT39_ppPrzychodZZagranicy : public TPole39PITZG<TPrzychody> {
public:
    using TPole39PITZG<TPrzychody>::TPole39PITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychNieruchomosci"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. Proszę "
            "wpisać kwotę przychodu w załączniku(-ach) PIT/ZG.");
    }
};
class TPIT39_ppKoszty : public TKoszty {
public:
    using TKoszty::TKoszty;
    void DoCheckErrors() override {
        TKoszty::DoCheckErrors();
        TPIT39* f = Forma39(this);
        if (f && GlobalSettings()->CheckAllErrors() && GetEmpty() && NiePuste(f->ppPrzychod))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Podano przychód, a nie podano kwoty kosztów uzyskania "
                                            "przychodu. Jeśli kosztów uzyskania przychodu nie było, wpisz "
                                            "0,00.")));
    }
};
class TPIT39_ppKosztyZZagranicy : public TPole39PITZG<TKoszty> {
public:
    using TPole39PITZG<TKoszty>::TPole39PITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBKosztyNieruchomosci"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                              "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodu w "
                              "załączniku(-ach) PIT/ZG.");
    }
};
class TPIT39_ppSumaOdpisowAmortyzacyjnych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT39_ppSumaOdpisowAmortyzacyjnychZagranica : public TPole39PITZG<TKwota2Nieujemna> {
public:
    using TPole39PITZG<TKwota2Nieujemna>::TPole39PITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBSumaOdpisowAmort"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona suma odpisów amortyzacyjnych z załącznika(-ów) "
            "PIT/ZG. Proszę wpisać kwotę sumy odpisów amortyzacyjnych w załączniku(-ach) PIT/ZG.");
    }
};

class TPIT39_Przychod : public TSuma39<TPrzychody, TPIT39_ppPrzychod, TPIT39_ppPrzychodZZagranicy> {
public:
    using TSumaDwochCzesci::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        TPrzychody::InitializeChilds();
        Czesci(QStringLiteral("Przychód (uzyskany w Polsce)"),
               QStringLiteral(
                   "Przychód uzyskany z zagranicy, o którym mowa w art. 30e ust. 8 i 9 ustawy wykazany w "
                   "informacji PIT/ZG"));
    }
};
class TPIT39_Koszty : public TSuma39<TKoszty, TPIT39_ppKoszty, TPIT39_ppKosztyZZagranicy> {
public:
    using TSumaDwochCzesci::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        TKoszty::InitializeChilds();
        Czesci(QStringLiteral("Koszty uzyskania przychodów (w Polsce)"),
               QStringLiteral(
                   "Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30e ust. 8 i 9 ustawy "
                   "wykazanych w informacji PIT/ZG"));
    }
};
class TPIT39_SumaOdpisowAmortyzacyjnych
    : public TSuma39<TKwota2Nieujemna, TPIT39_ppSumaOdpisowAmortyzacyjnych,
                     TPIT39_ppSumaOdpisowAmortyzacyjnychZagranica> {
public:
    using TSumaDwochCzesci::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        Czesci(QStringLiteral("Suma odpisów amortyzacyjnych (ze źródeł w Polsce)"),
               QStringLiteral(
                   "Suma odpisów amortyzacyjnych od źródła przychodu z zagranicy wykazana w informacji "
                   "PIT/ZG"));
    }
};

// Income is revenue less costs plus the depreciation written off (art. 30e ust. 2).
class TPIT39_Dochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        const bool puste =
            !NiePuste(f->Przychod) && !NiePuste(f->Koszty) && !NiePuste(f->SumaOdpisowAmortyzacyjnych);
        const Currency v = WartoscNiePustego(f->Przychod) - WartoscNiePustego(f->Koszty) +
                           WartoscNiePustego(f->SumaOdpisowAmortyzacyjnych);
        UstawLubOproznij(this, !puste && v >= Currency() ? std::optional<Currency>(v) : std::nullopt);
    }
};
// The loss mirrors the income, so that at most one of the two is positive.
class TPIT39_Strata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        const bool puste =
            !NiePuste(f->Przychod) && !NiePuste(f->Koszty) && !NiePuste(f->SumaOdpisowAmortyzacyjnych);
        const Currency v = WartoscNiePustego(f->Koszty) - WartoscNiePustego(f->Przychod) -
                           WartoscNiePustego(f->SumaOdpisowAmortyzacyjnych);
        UstawLubOproznij(this, !puste && v >= Currency() ? std::optional<Currency>(v) : std::nullopt);
    }
};

// ---------------------------------------------------------------- boxes 25-29

class TPIT39_ppWlasneCeleMieszkaniowe : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT39_DochodZwolnionyArt21Ust1Pkt131 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPFKwotowe* pp1 = nullptr;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        if (!NiePuste(pp1)) {
            SetEmpty(true);
            return;
        }
        const Currency dochod = WartoscNiePustego(f->Dochod), przychod = WartoscNiePustego(f->Przychod),
                       wydatki = WartoscNiePustego(pp1);
        auto* wyd = static_cast<TPoleFormularza*>(pp1);
        if (dochod <= Currency()) {
            SetValue(Currency());
            wyd->AddInfo(Komunikat(kWydatkiMieszkaniowe));
        } else if (przychod < wydatki) {
            SetValue(DoGroszy(dochod));
            wyd->AddInfo(Komunikat(kWydatkiMieszkaniowe));
        } else if (przychod == Currency()) {
            SetValue(Currency());
        } else {
            SetValue(DoGroszy(UPIT38::MnozDziel(dochod, wydatki, przychod)));
        }
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        pp1 = CreateObj<TPIT39_ppWlasneCeleMieszkaniowe>(
            this, QStringLiteral(
                      "Wydatki poniesione na własne cele mieszkaniowe od dnia odpłatnego zbycia, nie później "
                      "niż w okresie dwóch lat od końca roku podatkowego, w którym nastąpiło odpłatne zbycie "
                      "(wydatki za kwotę przychodu uzyskanego ze zbycia tej nieruchomości lub tego prawa "
                      "majątkowego)"));
    }
};
class TPIT39_PodstawaObliczeniaPodatku : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        if (!NiePuste(f->Dochod) && !NiePuste(f->DochodZwolnionyArt21Ust1Pkt131))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(f->Dochod) -
                                   WartoscNiePustego(f->DochodZwolnionyArt21Ust1Pkt131)));
    }
};
class TPIT39_PodatekOdDochArt30e : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        if (!NiePuste(f->PodstawaObliczeniaPodatku))
            SetEmpty(true);
        else
            SetValue(Currency::FromRaw(WartoscNiePustego(f->PodstawaObliczeniaPodatku).Raw * 19 / 100));
    }
};
class TPIT39_pp1PodatekZaplZaGranicaArt30eUst8i9 : public TPole39PITZG<TKwota2Nieujemna> {
public:
    using TPole39PITZG<TKwota2Nieujemna>::TPole39PITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_PodatekNieruchomosci"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota podatku z załącznika(-ów) PIT/ZG. Proszę "
            "wpisać kwotę podatku w załączniku(-ach) PIT/ZG.");
    }
};
class TPIT39_PodatekZaplZaGranicaArt30eUst8i9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPFKwotowe* pp1 = nullptr;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        if (!NiePuste(pp1)) {
            SetEmpty(true);
            return;
        }
        if (!NiePuste(f->ppPrzychodZZagranicy) && !NiePuste(f->ppKosztyZZagranicy) &&
            !NiePuste(f->ppSumaOdpisowAmortyzacyjnychZagranica)) {
            SetValue(Currency());
            pp1->AddErr(errHigh,
                        Komunikat(QStringLiteral("Nie wykazano kwoty przychodu uzyskanego za granicą pomimo "
                                                 "podania kwoty podatku.")));
            return;
        }
        const Currency zagr = WartoscNiePustego(f->ppPrzychodZZagranicy) -
                              WartoscNiePustego(f->ppKosztyZZagranicy) +
                              WartoscNiePustego(f->ppSumaOdpisowAmortyzacyjnychZagranica);
        if (zagr <= Currency() || WartoscNiePustego(f->Dochod) <= Currency()) {
            SetValue(Currency());
            return;
        }
        const Currency limit =
            UPIT38::MnozDziel(zagr, WartoscNiePustego(f->PodatekOdDochArt30e), WartoscNiePustego(f->Dochod));
        if (WartoscNiePustego(pp1) <= limit) {
            SetValue(DoGroszy(WartoscNiePustego(pp1)));
        } else {
            SetValue(DoGroszy(limit));
            TUserMsg m = Komunikat(TUserMsgWeight::Info, false,
                                   QStringLiteral("Kwotę w poz. %s skorygowano do wysokości limitu "
                                                  "wynikającego z art. 30e ust. 8 i 9 ustawy."));
            AddErr(m, {NumerPola()});
        }
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        pp1 = CreateObj<TPIT39_pp1PodatekZaplZaGranicaArt30eUst8i9>(
            this,
            QStringLiteral("Podatek zapłacony za granicą przeliczony na złote (art. 30e ust. 8 i 9 ustawy)"));
    }
};
class TPIT39_PodatekNalezny : public TPodatekNalezny {
public:
    using TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        TPodatekNalezny::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f) return;
        if (!NiePuste(f->PodatekOdDochArt30e) && !NiePuste(f->PodatekZaplZaGranicaArt30eUst8i9))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(f->PodatekOdDochArt30e) -
                                   WartoscNiePustego(f->PodatekZaplZaGranicaArt30eUst8i9)));
    }
};

// ---------------------------------------------------------------- boxes 30-34

class TPIT39_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};
class TPIT39_pp2ZryczPodDochArt29_30_30a : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT39_ZryczPodDochArt29_30_30a
    : public UPIT38::TZryczPodatekCzesci<TKwota2Nieujemna, TPIT39_pp1ZryczPodDochArt29_30_30a,
                                         TPIT39_pp2ZryczPodDochArt29_30_30a,
                                         UPIT38::TWierszZrycz::Art29_30_30a> {
public:
    using TZryczPodatekCzesci::TZryczPodatekCzesci;
};

class TPIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};
class TPIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5
    : public UPIT38::TZryczPodatekCzesci<TKwota2Nieujemna, TPIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                         TPIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                         UPIT38::TWierszZrycz::Art30aUst1Pkt1_5> {
public:
    using TZryczPodatekCzesci::TZryczPodatekCzesci;
};

class TPIT39_pp1PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT39_pp2PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT39_PodatekZaplZaGranicaArt30aUst9
    : public UPIT38::TPodatekZaplZaGranicaArt30aCzesci<TKwota2Nieujemna, TPIT39,
                                                       TPIT39_pp1PodatekZaplZaGranicaArt30aUst9,
                                                       TPIT39_pp2PodatekZaplZaGranicaArt30aUst9> {
public:
    using TPodatekZaplZaGranicaArt30aCzesci::TPodatekZaplZaGranicaArt30aCzesci;
};

class TPIT39_RoznicaPomZryczPodAPodZaplZaGranica
    : public UPIT38::TRoznicaZryczArt30a<TKwota2Nieujemna, TPIT39, 4> {
public:
    using TRoznicaZryczArt30a::TRoznicaZryczArt30a;
};
class TPIT39_PodatekDoZaplaty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT39* f = Forma39(this))
            UstawLubOproznij(this, SumaNiePustych({f->PodatekNalezny, f->ZryczPodDochArt29_30_30a,
                                                   f->RoznicaPomZryczPodAPodZaplZaGranica}));
    }
};

// ---------------------------------------------------------------- boxes 35-55

TPFKwotowe* TPIT39_ZryczPodDochArt44Ust1b::GetKwotyWMiesiacach(TMiesiaceEnum pMiesiac) const {
    return pMiesiac >= 1 && pMiesiac <= 12 ? FMiesiace[pMiesiac - 1] : nullptr;
}

void TPIT39_ZryczPodDochArt44Ust1b::InitializeChilds() {
    TFormNode::InitializeChilds();
    for (int m = 0; m < 12; ++m)
        FMiesiace[m] = CreateObj<TKwotaCNieujemna>(this, QStringLiteral("Miesiąc ") + QString::number(m + 1));
}

class TPIT39_DochPrzychWykazNaPodstArt45Ust3c : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT39_InneInformacje : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCalculate() override {
        TPFTekst240::DoCalculate();
        TPIT39* f = Forma39(this);
        if (!f || InCheckPass() || GetCalcLock() || ShortLock()) return;
        TPFKwotowe* p33 = f->RoznicaPomZryczPodAPodZaplZaGranica;
        // The printed number from the registry of the data-transfer view; without it, the box's own number.
        QString nr = ConvertAnalyticToFieldNumber(
            QStringLiteral("PIT39.PIT39_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"));
        if (nr.isEmpty()) nr = p33->NumerPola();
        UPIT38::UtrzymajUwage(
            this, p33, QStringLiteral("Kwotę w poz. %1 obliczono z zastosowaniem przypisu 4).").arg(nr));
        FAddErrorValueNotEqual = false;
    }
};
class TPIT39_IloscPITZG : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        if (TPIT39* f = Forma39(this)) UPIT38::ObliczLiczbeZG(this, f->PIT39_RycoZG);
    }
    TError* ValueNotEqualMessage() override {
        TPIT39* f = Forma39(this);
        return UPIT38::KomunikatLiczbyZG(this, f ? f->PIT39_RycoZG : nullptr, QStringLiteral("PIT-39"));
    }
};
class TPIT39_PodpisPodatnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCheckErrors() override {
        TPFTekst240::DoCheckErrors();
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};
class TPIT39_ImieINazwiskoPelnomocnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};

// ---------------------------------------------------------------- the form

bool TPIT39::IsKorekta() {
    return CelZlozenia && CelZlozenia->KorektaZeznania->GetValue();
}

int TPIT39::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->GetCountWithoutCalcInvok() : 0;
}

void TPIT39::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    UPIT38::OdtworzZalaczniki(this, PIT39_RycoZG, ORDZUy, USPWy);
}

void TPIT39::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-39"));
    SetVersion(QStringLiteral("10"));
    CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    CreateObj<TPIT39_Rok>(this, QStringLiteral("Rok"))->SetRequired(true);
    CreateObj<TTPIT39_UrzadSkarbowy>(this, QStringLiteral("Urząd ..."));
    CelZlozenia =
        CreateObj<UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    CreateObj<UPITClasses::TRodzajKorekty>(this, QStringLiteral("Rodzaj korekty"));
    auto* dane = CreateObj<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne i aktualny adres zamieszkania"));
    dane->NrIdent->SetNIPEnabled(true);
    dane->NrIdent->SetPESELEnabled(true);
    auto* p20 = CreateObj<TPIT39_Przychod>(this, QStringLiteral("Przychód"));
    Przychod = p20;
    ppPrzychod = p20->pp1;
    ppPrzychodZZagranicy = p20->pp2;
    auto* p21 = CreateObj<TPIT39_Koszty>(this, QStringLiteral("Koszty uzyskania przychodów"));
    Koszty = p21;
    ppKoszty = p21->pp1;
    ppKosztyZZagranicy = p21->pp2;
    auto* p22 =
        CreateObj<TPIT39_SumaOdpisowAmortyzacyjnych>(this, QStringLiteral("Suma odpisów amortyzacyjnych"));
    SumaOdpisowAmortyzacyjnych = p22;
    ppSumaOdpisowAmortyzacyjnych = p22->pp1;
    ppSumaOdpisowAmortyzacyjnychZagranica = p22->pp2;
    Dochod = CreateObj<TPIT39_Dochod>(this, QStringLiteral("Dochód"));
    Strata = CreateObj<TPIT39_Strata>(this, QStringLiteral("Strata"));
    PIT39_RycoZG = UPIT38::UtworzListePITZG(this, GetKogoDane());
    auto* p25 = CreateObj<TPIT39_DochodZwolnionyArt21Ust1Pkt131>(
        this, QStringLiteral("Dochód zwolniony na podstawie art. 21 ust. 1 pkt 131 ustawy"));
    DochodZwolnionyArt21Ust1Pkt131 = p25;
    ppWlasneCeleMieszkaniowe = p25->pp1;
    PodstawaObliczeniaPodatku =
        CreateObj<TPIT39_PodstawaObliczeniaPodatku>(this, QStringLiteral("Podstawa obliczenia podatku"));
    PodatekOdDochArt30e = CreateObj<TPIT39_PodatekOdDochArt30e>(
        this, QStringLiteral("Podatek od dochodów, o których mowa w art. 30e ustawy"));
    auto* p28 = CreateObj<TPIT39_PodatekZaplZaGranicaArt30eUst8i9>(
        this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30e ust. 8 i 9 ustawy"));
    PodatekZaplZaGranicaArt30eUst8i9 = p28;
    pp1PodatekZaplZaGranicaArt30eUst8i9 = p28->pp1;
    PodatekNalezny = CreateObj<TPIT39_PodatekNalezny>(this, QStringLiteral("Podatek należny"));
    UPIT38::UtworzZryczaltowaneArt30a<TPIT39_ZryczPodDochArt29_30_30a,
                                      TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                      TPIT39_PodatekZaplZaGranicaArt30aUst9>(this);
    RoznicaPomZryczPodAPodZaplZaGranica = CreateObj<TPIT39_RoznicaPomZryczPodAPodZaplZaGranica>(
        this, QStringLiteral("Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą"));
    PodatekDoZaplaty = CreateObj<TPIT39_PodatekDoZaplaty>(this, QStringLiteral("KWOTA DO ZAPŁATY"));
    ZryczPodDochArt44Ust1b = CreateObj<TPIT39_ZryczPodDochArt44Ust1b>(
        this, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy"));
    CreateObj<TPIT39_DochPrzychWykazNaPodstArt45Ust3c>(this, QStringLiteral("Dochody (przychody)"));
    CreateObj<TOPP>(this, QStringLiteral("OPP"));
    InneInformacje = CreateObj<TPIT39_InneInformacje>(this, QStringLiteral("Informacje dodatkowe"));
    IloscPITZG = CreateObj<TPIT39_IloscPITZG>(this, QStringLiteral("PIT/ZG"));
    ORDZUy = CreateObj<TORDZUy>(this);
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));
    CreateObj<TPIT39_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    CreateObj<TPIT39_ImieINazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu "
                             "podatnika"));
    // Box 30 and its parts name boxes 31 and 32.
    const QString n = QStringLiteral(" z wyjątkiem podatku wykazanego w poz. ") +
                      ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola() + QStringLiteral(", ") +
                      PodatekZaplZaGranicaArt30aUst9->NumerPola() + QStringLiteral(" oraz w części F");
    ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli "
                       "podatek ten nie został pobrany przez płatnika,") +
        n);
    pp1ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 "
                       "ustawy, jeżeli podatek ten nie został pobrany przez płatnika,") +
        n);
    pp2ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM "
                       "art. 30a ust. 1 pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez "
                       "płatnika,") +
        n);
    CreateObj<UPITClasses::TIdDaneDoStopk>(this);
}

} // namespace Ex2022::UPIT39

void RejestrujKlasyPIT39() {
    RegisterFormClass<Ex2022::UPIT39::TPIT39>(QStringLiteral("TPIT39"));
}
