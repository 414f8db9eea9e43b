// Income totals, minors' income, losses of past years and the social contributions deducted.

#include "calc/framework/box_sums.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_totals.h"
#include "calc/y2022/pit36-37/road_tax_income_after.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

#include <QLocale>

using Ex2022::Komunikat;

// ---------------------------------------------------------------- income totals

#define RYCO_TB_PLAIN(Klasa, Baza)                                                                           \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
RYCO_TB_PLAIN(TPIT36_ppStratNieodliczPrzezZmarlPrzeds, TKwota2Nieujemna)
RYCO_TB_PLAIN(TPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos, TPFLogiczne)
#undef RYCO_TB_PLAIN

void TPIT36PIT37_RazemDochody::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_RazemPrzych = CreateObj<TPIT36PIT37_RazemPrzych>(this, QStringLiteral("RAZEM\r\nPrzychód"));
    PIT36PIT37_RazemKoszty =
        CreateObj<TPIT36PIT37_RazemKoszty>(this, QStringLiteral("RAZEM\r\nKoszty uzyskania przychodów"));
    PIT36PIT37_RazemDochod = CreateObj<TPIT36PIT37_RazemDochod>(this, QStringLiteral("RAZEM\r\nDochód"));
    PIT36PIT37_RazemZal = CreateObj<TPIT36PIT37_RazemZal>(this);
}

// ---------------------------------------------------------------- minors' income

// The income of minor children carried from the person's PIT/M annexes (a full PIT-36 only).
class TPIT36_DochodMaloletnichDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override { return nullptr; }

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        using T = TPIT36_DochodMaloletnichDzieci;
        EAExecute({C(this, &T::T1, &T::T2, TCT::True), C(this, &T::T2, &T::T3, TCT::True),
                   C(this, &T::T3, &T::A3, TCT::True), C(this, &T::T3, &T::A2, TCT::False),
                   C(this, &T::T2, &T::T4, TCT::False), C(this, &T::T4, &T::A1, TCT::True)});
    }

private:
    TSkalaListaZalacznikow* Lista() { return TbListaPITM(TbZeznanie(this), TbOsoba(this)); }
    bool MaPITM() {
        TSkalaListaZalacznikow* l = Lista();
        return l && l->Count() > 0;
    }
    bool Komunikaty() { return TbOsobaWlasna(this) || TbWspolneOpodatkowanie(TbZeznanie(this)); }
    bool T1() { return ZeznaniePIT36NieS(this); }
    bool T2() { return AddErrorValueNotEqual(); }
    bool T3() { return MaPITM(); }
    bool T4() {
        if (MaPITM()) return true;
        SetEmpty(true);
        return false;
    }
    void A1() {
        TSkalaListaZalacznikow* l = Lista();
        std::optional<Currency> s;
        for (int i = 0; i < l->Count(); ++i)
            if (std::optional<Currency> v =
                    SumaNiePustych({TbKwotaKlasy(l->GetItem(i), QStringLiteral("TPITM_RazemDochod"))}))
                s = s.value_or(Currency()) + *v;
        UstawLubOproznij(this, s);
    }
    void A2() {
        if (!Komunikaty()) return;
        const QString w = TbSlowoOsoby(this);
        AddErr(errHigh,
               Komunikat(TUserMsgWeight::High, false,
                         QStringLiteral(
                             "Nie załączono załącznika PIT/M %s Do poz. %s zostanie przeniesiona kwota z "
                             "załącznika PIT/M %s - proszę załączyć PIT/M %s i wypełnić na nim odpowiednie "
                             "pozycje.")),
               {w, SkalaNumerPola(this), w, w});
    }
    void A3() {
        if (!Komunikaty()) return;
        const QString w = TbSlowoOsoby(this);
        AddErr(errHigh,
               Komunikat(TUserMsgWeight::High, false,
                         QStringLiteral(
                             "Do poz. %s zostanie przeniesiona kwota dochodu z załącznika PIT/M %s. Proszę "
                             "wpisać kwotę dochodu w załączniku PIT/M %s.")),
               {SkalaNumerPola(this), w, w});
    }
};

void TPIT36_DochodyMaloletnichDzieci::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_DochodMaloletnichDzieci = CreateObj<TPIT36_DochodMaloletnichDzieci>(
        this, QStringLiteral("Dochód - wykazany w załączniku PIT/M"));
    PIT36_ZalMaloletnichDzieci = CreateObj<TPIT36_ZalMaloletnichDzieci>(
        this, QStringLiteral(
                  "Należna zaliczka, w tym zaliczka pobrana przez płatnika - wykazana w załączniku PIT/M"));
}

// ---------------------------------------------------------------- losses of past years

namespace taxbase_losses_cpp {

// The person's income total and minors' income.
TPFKwotowe* RazemDochod(TFormNode* pNode) {
    TPITSkala* r = TbZeznanie(pNode);
    auto* s = r ? r->RazemDochodyMalzonkow->DochodyOsoby(TbOsoba(pNode)) : nullptr;
    return s ? s->PIT36PIT37_RazemDochod : nullptr;
}
TPFKwotowe* DochodMaloletnich(TFormNode* pNode) {
    TPITSkala* r = TbZeznanie(pNode);
    auto* s = r ? r->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(TbOsoba(pNode)) : nullptr;
    return s ? s->PIT36_DochodMaloletnichDzieci : nullptr;
}

constexpr uint16_t kBity[tsIlosc] = {0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020,
                                     0x0040, 0x0080, 0x0100, 0x0200, 0x0400, 0};
// Order of the general total, of the composition text and of the typed boxes the messages go to.
constexpr int kKolejnosc[tsIlosc] = {
    tsSP,        tsDG,         tsDSPR,        tsDzialOsob,   tsNajem,           tsPrawa, tsDzialNierejestr,
    tsSprzPrzet, tsInneZrodla, tsDzieciNajem, tsDzieciPrawa, tsDzieciInneZrodla};

struct TOpisStraty {
    const char* Opis;
    const char* OpisPP;
};
const TOpisStraty kStraty[tsIlosc] = {
    {"Straty z lat ubiegłych ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej - w "
     "wysokości "
     "nieprzekraczającej dochodu",
     "Straty z lat ubiegłych ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej"},
    {"Straty z lat ubiegłych z pozarolniczej działalności gospodarczej - w wysokości nieprzekraczającej "
     "dochodu",
     "Straty z lat ubiegłych z pozarolniczej działalności gospodarczej"},
    {"Straty z lat ubiegłych z działów specjalnych produkcji rolnej - w wysokości nieprzekraczającej dochodu",
     "Straty z lat ubiegłych z działów specjalnych produkcji rolnej"},
    {"Straty z lat ubiegłych z działalności wykonywanej osobiście - w wysokości nieprzekraczającej dochodu",
     "Straty z lat ubiegłych z działalności wykonywanej osobiście"},
    {"Straty z najmu i dzierżawy - w wysokości nieprzekraczającej dochodu",
     "Straty z lat ubiegłych z najmu i dzierżawy"},
    {"Straty z praw autorskich i innych praw, o których mowa w art. 18 ustawy - w wysokości "
     "nieprzekraczającej dochodu",
     "Straty z praw autorskich i innych praw, o których mowa w art. 18 ustawy"},
    {"Straty z lat ubiegłych z pozostałych innych źródeł - w wysokości nieprzekraczającej dochodu",
     "Straty z lat ubiegłych z pozostałych innych źródeł"},
    {"Straty z działalności nierejestrowanej, określonej w art. 20 ust. 1ba ustawy - w wysokości "
     "nieprzekraczającej "
     "dochodu",
     "Straty z działalności nierejestrowanej, określonej w art. 20 ust. 1ba ustawy"},
    {"Straty z lat ubiegłych z najmu lub dzierżawy małoletniego dziecka - w wysokości nieprzekraczającej "
     "dochodu "
     "małoletniego dziecka (wykazanego na PIT/M)",
     "Straty z lat ubiegłych z najmu lub dzierżawy małoletniego dziecka"},
    {"Straty z lat ubiegłych z praw majątkowych małoletniego dziecka - w wysokości nieprzekraczającej "
     "dochodu "
     "małoletniego dziecka (wykazanego na PIT/M)",
     "Straty z lat ubiegłych z praw majątkowych małoletniego dziecka"},
    {"Straty z lat ubiegłych z innych źródeł małoletniego dziecka - w wysokości nieprzekraczającej dochodu "
     "małoletniego dziecka (wykazanego na PIT/M)",
     "Straty z lat ubiegłych z innych źródeł małoletniego dziecka"},
    {"Straty ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych - w wysokości nieprzekraczającej "
     "dochodu",
     "Straty ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych"},
};

// A typed loss of one source.
class TWpisanaStrata : public TKwota2Nieujemna {
public:
    TWpisanaStrata(TFormNode* AParent, int AIndeks, const QString& ACaption)
        : TKwota2Nieujemna(AParent, ACaption), FIndeks(AIndeks) {}
    int FIndeks;
};

// A loss of one source limited to the income of that source.
class TOgraniczonaStrata : public TKwota2Nieujemna {
public:
    TOgraniczonaStrata(TFormNode* AParent, int AIndeks, const QString& ACaption)
        : TKwota2Nieujemna(AParent, ACaption), FIndeks(AIndeks) {}
    int FIndeks;

protected:
    TPIT36_StratyZLatUbieglych* Razem() const { return GetContextClass<TPIT36_StratyZLatUbieglych>(); }
    void DoCalculate() override;
    void DoCheckErrors() override;
    // The limit; nullopt when there is none to apply.
    std::optional<Currency> Limit(bool& pJest);
};

std::optional<Currency> TOgraniczonaStrata::Limit(bool& pJest) {
    TPITSkala* r = TbZeznanie(this);
    const TKogoDane k = TbOsoba(this);
    pJest = true;
    if (FIndeks >= tsDzieciNajem && FIndeks <= tsDzieciInneZrodla) {
        TSkalaListaZalacznikow* l = TbListaPITM(r, k);
        if (!l || l->Count() == 0) {
            pJest = false;
            return std::nullopt;
        }
        static const char* const kWlasny[] = {"TPITM_DochodNajem", "TPITM_DochodPrawa",
                                              "TPITM_DochodInneZrodla"};
        const int i = FIndeks - tsDzieciNajem;
        TFormNode* pitm = l->GetItem(0);
        const Currency wlasny = WartoscNiePustego(TbKwotaKlasy(pitm, QString::fromLatin1(kWlasny[i])));
        const Currency oboje = WartoscNiePustego(
            TbKwotaKlasy(pitm, QString::fromLatin1(kWlasny[i]) + QStringLiteral("PrawObojRodz")));
        const Currency polowa = DoGroszy(PolowaPrzedZaokragleniem(oboje));
        return wlasny + polowa;
    }
    static const TbZrodlo kZrodla[] = {
        TbZrodlo::SP,    TbZrodlo::DG,    TbZrodlo::DSPR,       TbZrodlo::DzialOsob,
        TbZrodlo::Najem, TbZrodlo::Prawa, TbZrodlo::InneZrodla, TbZrodlo::DzialNierejestr};
    const TbZrodlo z = FIndeks == tsSprzPrzet ? TbZrodlo::SPRZ : kZrodla[FIndeks];
    // On a full PIT-36 business losses may also consume the exempt business income.
    if (FIndeks == tsDG && !ZeznaniePIT36S(this))
        return WartoscNiePustego(TbDochodZrodla(r, z, k)) +
               WartoscNiePustego(TbPoleZrodla(r, z, k, QStringLiteral("TPIT36_DochodDGZwol")));
    return WartoscNiePustego(TbDochodZrodla(r, z, k));
}

void TOgraniczonaStrata::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPIT36_StratyZLatUbieglych* razem = Razem();
    if (!razem) return;
    const bool dzialaj = FIndeks == tsSprzPrzet ? ZeznaniePIT36(this)
                         : FIndeks == tsDG      ? ZeznaniePIT36(this)
                                                : ZeznaniePIT36NieS(this);
    if (!dzialaj) return;
    razem->FWystapieniaKorekt &= uint16_t(~kBity[FIndeks]);
    TKwota2Nieujemna* wpisana = razem->Wpisana(FIndeks);
    if (!NiePuste(wpisana)) {
        SetEmpty(true);
        return;
    }
    bool jest = true;
    const std::optional<Currency> limit = Limit(jest);
    if (!jest) {
        // Without a PIT/M annex there is nothing to cut to; the check pass asks for the annex.
        SetValue(wpisana->GetValue());
        return;
    }
    if (wpisana->GetValue() <= *limit) {
        SetValue(wpisana->GetValue());
        return;
    }
    SetValue(*limit);
    razem->FWystapieniaKorekt |= kBity[FIndeks];
    QString tekst;
    switch (FIndeks) {
    case tsSprzPrzet:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych ze sprzedaży przetworzonych produktów roślinnych i "
            "zwierzęcych skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m zł).");
        break;
    case tsDzieciNajem:
        tekst = QStringLiteral(
            "Kwotę straty z lat ubiegłych z najmu lub dzierżawy małoletniego dziecka skorygowano "
            "do wysokości dochodu z tego źródła małoletniego dziecka (tj. do kwoty %m zł).");
        break;
    case tsDzieciPrawa:
        tekst = QStringLiteral(
            "Kwotę straty z lat ubiegłych z praw majątkowych małoletniego dziecka skorygowano do "
            "wysokości dochodu z tego źródła małoletniego dziecka (tj. do kwoty %m zł).");
        break;
    case tsDzieciInneZrodla:
        tekst =
            QStringLiteral("Kwotę straty z lat ubiegłych z innych źródeł małoletniego dziecka skorygowano do "
                           "wysokości dochodu z innych źródeł małoletniego dziecka (tj. do kwoty %m zł).");
        break;
    case tsSP:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych ze stosunku: pracy, służbowego, spółdzielczego i z pracy "
            "nakładczej skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
        break;
    case tsDG:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych z pozarolniczej działalności gospodarczej skorygowano do "
            "wysokości dochodu z tego źródła (tj. do kwoty %m).");
        break;
    case tsDSPR:
        tekst = QStringLiteral(
            "Kwotę straty z lat ubiegłych z działów specjalnych produkcji rolnej skorygowano do "
            "wysokości dochodu z tego źródła (tj. do kwoty %m).");
        break;
    case tsDzialOsob:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych z działalności wykonywanej osobiście, o której mowa w art. "
            "13 ustawy skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
        break;
    case tsNajem:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych z najmu i dzierżawy skorygowano do wysokości dochodu z "
            "tego źródła (tj. do kwoty %m).");
        break;
    case tsPrawa:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych z praw autorskich i innych praw, o których mowa w art. 18 "
            "ustawy skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m).");
        break;
    case tsInneZrodla:
        tekst = QStringLiteral(
            "Kwotę straty z lat ubiegłych z innych źrodeł skorygowano do wysokości dochodu z tego "
            "źródła (tj. do kwoty %m).");
        break;
    default:
        tekst = QStringLiteral(
            "Kwotę strat z lat ubiegłych z działalności nierejestrowanej, określonej w art. 20 ust. "
            "1ba ustawy skorygowano do wysokości dochodu z tego źródła (tj. do kwoty %m zł).");
        break;
    }
    wpisana->AddErr(errInfo, Komunikat(TUserMsgWeight::Info, false, tekst), {TbKw(*limit)});
}

void TOgraniczonaStrata::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    // The minors' rental box speaks for the three minors' boxes.
    if (FIndeks != tsDzieciNajem || !InCheckPass() || !ZeznaniePIT36NieS(this)) return;
    TPIT36_StratyZLatUbieglych* razem = Razem();
    TSkalaListaZalacznikow* l = TbListaPITM(TbZeznanie(this), TbOsoba(this));
    if (!razem || (l && l->Count() > 0)) return;
    for (int i : {tsDzieciNajem, tsDzieciPrawa, tsDzieciInneZrodla})
        if (TKwota2Nieujemna* w = razem->Wpisana(i); NiePuste(w)) {
            w->AddErr(
                errHigh,
                Komunikat(
                    TUserMsgWeight::High, false,
                    QStringLiteral(
                        "Podano straty z lat ubiegłych małoletniego dziecka, a nie załączono PIT/M %s.")),
                {TbSlowoOsoby(this)});
            return;
        }
}

// Each source's pair of boxes is a class of its own: other forms find the boxes by class name.
class TPIT36_StratyZLatUbieglychSP : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychSP(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsSP, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychSP : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychSP(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsSP, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDG : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDG(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDG, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDG : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDG(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDG, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDSPR : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDSPR(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDSPR, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDSPR : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDSPR(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDSPR, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDzialOsob : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDzialOsob(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDzialOsob, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDzialOsob : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDzialOsob(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDzialOsob, ACaption) {}
};
class TPIT36_StratyZLatUbieglychNajem : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychNajem(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsNajem, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychNajem : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychNajem(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsNajem, ACaption) {}
};
class TPIT36_StratyZLatUbieglychPrawaAutorskie : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychPrawaAutorskie(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsPrawa, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychPrawaAutorskie : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychPrawaAutorskie(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsPrawa, ACaption) {}
};
class TPIT36_StratyZLatUbieglychInneZrodla : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychInneZrodla(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsInneZrodla, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychInneZrodla : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychInneZrodla(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsInneZrodla, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDzialNierejestr, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDzialNierejestr, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDzieciNajem : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDzieciNajem(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDzieciNajem, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDzieciNajem : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDzieciNajem(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDzieciNajem, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDzieciPrawa : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDzieciPrawa(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDzieciPrawa, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDzieciPrawa : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDzieciPrawa(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDzieciPrawa, ACaption) {}
};
class TPIT36_StratyZLatUbieglychDzieciInneZrodla : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychDzieciInneZrodla(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsDzieciInneZrodla, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychDzieciInneZrodla : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychDzieciInneZrodla(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsDzieciInneZrodla, ACaption) {}
};
class TPIT36_StratyZLatUbieglychSprzPrzetProdRoslZwierz : public TOgraniczonaStrata {
public:
    TPIT36_StratyZLatUbieglychSprzPrzetProdRoslZwierz(TFormNode* AParent, const QString& ACaption)
        : TOgraniczonaStrata(AParent, tsSprzPrzet, ACaption) {}
};
class TPIT36_ppStratyZLatUbieglychSprzPrzetProdRoslZwierz : public TWpisanaStrata {
public:
    TPIT36_ppStratyZLatUbieglychSprzPrzetProdRoslZwierz(TFormNode* AParent, const QString& ACaption)
        : TWpisanaStrata(AParent, tsSprzPrzet, ACaption) {}
};

// Creates the limited (pWpisana false) or the typed box of a source.
TKwota2Nieujemna* UtworzStrate(TFormNode* pRodzic, int pIndeks, bool pWpisana) {
    const QString c = QString::fromUtf8(pWpisana ? kStraty[pIndeks].OpisPP : kStraty[pIndeks].Opis);
    switch (pIndeks) {
    case tsSP:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychSP>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychSP>(pRodzic, c);
    case tsDG:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDG>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDG>(pRodzic, c);
    case tsDSPR:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDSPR>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDSPR>(pRodzic, c);
    case tsDzialOsob:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDzialOsob>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDzialOsob>(pRodzic, c);
    case tsNajem:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychNajem>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychNajem>(pRodzic, c);
    case tsPrawa:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychPrawaAutorskie>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychPrawaAutorskie>(pRodzic, c);
    case tsInneZrodla:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychInneZrodla>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychInneZrodla>(pRodzic, c);
    case tsDzialNierejestr:
        return pWpisana
                   ? static_cast<TKwota2Nieujemna*>(
                         TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba>(pRodzic,
                                                                                                      c))
                   : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba>(pRodzic, c);
    case tsDzieciNajem:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDzieciNajem>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDzieciNajem>(pRodzic, c);
    case tsDzieciPrawa:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDzieciPrawa>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDzieciPrawa>(pRodzic, c);
    case tsDzieciInneZrodla:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychDzieciInneZrodla>(pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychDzieciInneZrodla>(pRodzic, c);
    case tsSprzPrzet:
        return pWpisana ? static_cast<TKwota2Nieujemna*>(
                              TFormNode::CreateObj<TPIT36_ppStratyZLatUbieglychSprzPrzetProdRoslZwierz>(
                                  pRodzic, c))
                        : TFormNode::CreateObj<TPIT36_StratyZLatUbieglychSprzPrzetProdRoslZwierz>(pRodzic, c);
    }
    return nullptr;
}

// The general total of the limited boxes.
class TPIT36_StratyZLatUbieglychOgol : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* razem = GetContextClass<TPIT36_StratyZLatUbieglych>();
        if (!razem || !GlobalSettings()->Calculation() || !ZeznaniePIT36(this)) return;
        if (ZeznaniePIT36S(this)) {
            UstawLubOproznij(this, SumaWlaczonychNiePustych({razem->Ograniczona(tsDG)}));
            return;
        }
        std::optional<Currency> s;
        for (int i : kKolejnosc)
            if (std::optional<Currency> v = SumaWlaczonychNiePustych({razem->Ograniczona(i)}))
                s = s.value_or(Currency()) + *v;
        UstawLubOproznij(this, s);
    }
};

} // namespace taxbase_losses_cpp

void TPIT36_StratyZLatUbieglych::InitializeChilds() {
    using namespace taxbase_losses_cpp;
    TKwota2Nieujemna::InitializeChilds();
    FWystapieniaKorekt = 0;
    PIT36_StratyZLatUbieglychOgol = CreateObj<TPIT36_StratyZLatUbieglychOgol>(
        this, QStringLiteral("Straty z lat ubiegłych ") + TbSlowoOsoby(this));
    for (int i = 0; i < tsIlosc; ++i) {
        Ograniczone << UtworzStrate(this, i, false);
        Wpisane << UtworzStrate(this, i, true);
    }
}

void TPIT36_StratyZLatUbieglych::DoCalculate() {
    using namespace taxbase_losses_cpp;
    TKwota2Nieujemna::DoCalculate();
    if (!ZeznaniePIT36(this)) return;
    TPFKwotowe* ogol = PIT36_StratyZLatUbieglychOgol;
    if (!NiePuste(ogol)) {
        SetEmpty(true);
        return;
    }
    const bool s = ZeznaniePIT36S(this);
    const Currency d = s ? WartoscNiePustego(TbDochodZrodla(TbZeznanie(this), TbZrodlo::DG, TbOsoba(this)))
                         : WartoscNiePustego(RazemDochod(this)) + WartoscNiePustego(DochodMaloletnich(this));
    if (ogol->GetValue() <= d) {
        SetValue(ogol->GetValue());
        return;
    }
    SetValue(d);
    QString sklad;
    if (FWystapieniaKorekt == 0)
        sklad = QStringLiteral("kwotę ") + FormatUserMsgText(QStringLiteral("%m"), {TbKw(ogol->GetValue())});
    else if (s) {
        if (WartoscNiePustego(Ograniczona(tsDG)) > Currency())
            sklad = FormatUserMsgText(QStringLiteral("%m"), {TbKw(WartoscNiePustego(Ograniczona(tsDG)))});
    } else {
        QStringList czesci;
        for (int i : kKolejnosc)
            if (WartoscNiePustego(Ograniczona(i)) > Currency())
                czesci << FormatUserMsgText(QStringLiteral("%m"), {TbKw(WartoscNiePustego(Ograniczona(i)))});
        sklad = czesci.join(QStringLiteral(" + "));
    }
    for (int i : kKolejnosc)
        if (TKwota2Nieujemna* w = Wpisana(i); NiePuste(w)) {
            w->AddErr(errInfo,
                      Komunikat(TUserMsgWeight::Info, false,
                                QStringLiteral(
                                    "Łączną kwotę strat z lat ubiegłych %s (tj. %s) skorygowano do wysokości "
                                    "dochodu pomniejszonego o odliczenia.")),
                      {TbSlowoOsoby(this), sklad});
            break;
        }
}

void TPIT36_StratyZLatUbieglych::DoCheckErrors() {
    using namespace taxbase_losses_cpp;
    TKwota2Nieujemna::DoCheckErrors();
    if (!InCheckPass() || !ZeznaniePIT36NieS(this)) return;
    TPFKwotowe* razem = RazemDochod(this);
    TPFKwotowe* dzieci = DochodMaloletnich(this);
    const QString nrR = razem ? SkalaNumerPola(razem) : QString();
    const QString nrD = dzieci ? SkalaNumerPola(dzieci) : QString();
    TKwota2Nieujemna* inne = Wpisana(tsInneZrodla);
    const Currency dochod = WartoscNiePustego(razem) + WartoscNiePustego(dzieci);
    if (!GetEmpty() && WartoscNiePustego(razem) == Currency() && WartoscNiePustego(dzieci) == Currency()) {
        for (int i : kKolejnosc)
            if (TKwota2Nieujemna* w = Wpisana(i); NiePuste(w)) {
                w->AddErr(
                    errMid,
                    Komunikat(TUserMsgWeight::Mid, false,
                              QStringLiteral(
                                  "W poz. %s wpisano odliczenia, chociaż w poz. %s nie wystąpił dochód.")),
                    {SkalaNumerPola(this), nrR + QStringLiteral(" i/lub ") + nrD});
                break;
            }
    } else if (!GetEmpty() && GetValue() > dochod) {
        inne->AddErr(
            errMid,
            Komunikat(TUserMsgWeight::Mid, false,
                      QStringLiteral("Odliczenie z poz. %s przekracza dochód %s wykazany w poz. %s o %m zł. "
                                     "Należy zmniejszyć kwotę odliczenia.")),
            {SkalaNumerPola(this), TbSlowoOsoby(this), nrR + QStringLiteral(" i ") + nrD,
             TbKw(GetValue() - dochod)});
    }
    TPITSkala* r = TbZeznanie(this);
    if (GetEmpty() && r && NiePuste(r->PIT36_StratyZLatUbieglychOpis))
        inne->AddErr(errLow,
                     Komunikat(TUserMsgWeight::Low, true,
                               QStringLiteral(
                                   "Nie wpisano kwoty w poz. %s lub niepotrzebnie wpisano tekst w poz. %s.")),
                     {SkalaNumerPola(this), SkalaNumerPola(r->PIT36_StratyZLatUbieglychOpis)});
}

// ---------------------------------------------------------------- loss of a deceased entrepreneur

// PIT-36S: the loss the deceased entrepreneur did not deduct, up to the business income left after losses.
class TPIT36_StratNieodliczPrzezZmarlPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36_ppStratNieodliczPrzezZmarlPrzeds* PIT36_ppStratNieodliczPrzezZmarlPrzeds = nullptr;

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        PIT36_ppStratNieodliczPrzezZmarlPrzeds = CreateObj<TPIT36_ppStratNieodliczPrzezZmarlPrzeds>(
            this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITSkala* r = TbZeznanie(this);
        if (!r || (!TbOsobaWlasna(this) && !TbWspolneOpodatkowanie(r)) || !ZeznaniePIT36S(this)) return;
        TPFKwotowe* wpisana = PIT36_ppStratNieodliczPrzezZmarlPrzeds;
        if (!NiePuste(wpisana)) {
            SetEmpty(true);
            return;
        }
        auto* osoba = GetContextClass<TOdliczeniaOdDochoduStratOsoby>();
        TPFKwotowe* dg = TbDochodZrodla(r, TbZrodlo::DG, kdPod);
        TPFKwotowe* straty = osoba ? osoba->PIT36_StratyZLatUbieglych : nullptr;
        const Currency l = WartoscNiePustego(dg) - WartoscNiePustego(straty);
        if (wpisana->GetValue() <= l) {
            SetValue(wpisana->GetValue());
            return;
        }
        SetValue(ZeroGdyUjemna(l));
        wpisana->AddErr(
            errInfo,
            Komunikat(
                TUserMsgWeight::Info, false,
                QStringLiteral("Kwotę strat nieodliczonych przez zmarłego przedsiębiorcę (tj. kwotę %m zł) "
                               "skorygowano do wysokości dochodu z poz. %s pomniejszonego o kwotę z poz. "
                               "%s.")),
            {TbKw(wpisana->GetValue()), dg ? SkalaNumerPola(dg) : QString(),
             straty ? SkalaNumerPola(straty) : QString()});
    }
};

// ---------------------------------------------------------------- sources of the losses

void TPIT36_StratyZLatUbieglychOpis::InitializeChilds() {
    TPFTekst::InitializeChilds();
    TPITSkala* r = GetContextClass<TPITSkala>();
    PIT36_StratyZLatUbieglychOpisMalzonkow = CreateObj<TPIT36_StratyZLatUbieglychOpisMalzonkow>(
        this, r ? r->GetKogoDane() : kdPod, false, QString(), true);
}

void TPIT36_StratyZLatUbieglychOpis::DoCalculate() {
    TPFTekst::DoCalculate();
    if (!ZeznaniePIT36NieS(this) || !PIT36_StratyZLatUbieglychOpisMalzonkow) return;
    auto tekst = [this](TKogoDane p) {
        TPIT36_StratyZLatUbieglychOpisOsoby* o = PIT36_StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(p);
        TPFTekst* t = o ? o->PIT36_ppStratyZLatUbieglychOpis : nullptr;
        return NiePuste(t) ? t->GetValue().trimmed() : QString();
    };
    const QString t1 = tekst(kdPod);
    QString t2 = tekst(kdMal);
    if (!t1.isEmpty() && !t2.isEmpty()) {
        t2 = QLocale().toLower(t2.left(1)) + t2.mid(1);
        SetValue(t1 + QStringLiteral(", ") + t2);
    } else if (!t1.isEmpty() || !t2.isEmpty()) {
        SetValue(t1.isEmpty() ? t2 : t1);
    } else {
        SetEmpty(true);
    }
}

void TPIT36_StratyZLatUbieglychOpisOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_ppStratyZLatUbieglychOpis = CreateObj<TPIT36_ppStratyZLatUbieglychOpis>(
        this, QStringLiteral("Straty z lat ubiegłych ") +
                  (PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka")) +
                  QStringLiteral(" (wymienić źródła):"));
}

void TPIT36_ppStratyZLatUbieglychOpis::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !InCheckPass() || !ZeznaniePIT36NieS(this)) return;
    if (!TbOsobaWlasna(this) && !r->WypelnianiePolMalzonkaDozwolone())
        KomunikatPolaWypelnionegoPrzezUzytkownika(r, this);
    if (!GetIsCheckAllErrors() || !TbOsobaDozwolona(this) || !GetEmpty()) return;
    auto* s = r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(TbOsoba(this));
    if (s && NiePuste(s->PIT36_StratyZLatUbieglych))
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true, QStringLiteral("Brak wymienionych źródeł strat %s.")),
               {TbSlowoOsoby(this)});
}

// ---------------------------------------------------------------- social contributions

void TTbSkladkaZPIT11::UzupelnijZPIT11(TPFKwotowe* pKwota, bool pDodajPozycje) {
    if (!GlobalSettings()->Calculation()) return;
    if (pDodajPozycje) {
        Sumator()->ClearCalculated(this, ID());
        if (NiePuste(pKwota))
            SumatorAdd(QVariant::fromValue(pKwota->GetValue()), QStringLiteral("Dane z PIT-11"), true);
    }
    if (GetCalcLock() || GlobalSettings()->Loading()) return;
    QVariant d;
    if (!GetEmpty() || NiePuste(pKwota))
        d = QVariant::fromValue(WartoscNiePustego(this) - WartoscNiePustego(pKwota));
    const bool rozne = d.isValid() != SumWithoutDescription.isValid() ||
                       (d.isValid() && d.value<Currency>() != SumWithoutDescription.value<Currency>());
    if (!rozne) return;
    SumWithoutDescription = d;
    // The person's ZUS split group is a group, not a box.
    if (TFormNode* podzial = Ex2022::PierwszyPotomekKlasy(Ex2022::PodatnikOsoby(this, TbOsoba(this)),
                                                          QStringLiteral("TPodzialSkladekZUSRazemPITWejsc")))
        podzial->SetToCalculate(true);
}

void TPIT36PIT37_ppSkladkaZUS::DoCalculate() {
    TTbSkladkaZPIT11::DoCalculate();
    if (ZeznaniePIT36S(this) || !TbOsobaDozwolona(this)) return;
    UzupelnijZPIT11(
        TbPolePodatnika(this, TbOsoba(this), QStringLiteral("TKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37")),
        true);
}

void TPIT36PIT37_SkladkaZUS::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36PIT37_ppSkladkaZUS = CreateObj<TPIT36PIT37_ppSkladkaZUS>(
        this, QStringLiteral("Składki na ubezpieczenia społeczne ") + TbSlowoOsoby(this) +
                  QStringLiteral(
                      " których podstawę wymiaru stanowi dochód/przychód podlegający opodatkowaniu (tzn. "
                      "nie dotyczy składek których podstawę wymiaru stanowi dochód/przychód zwolniony od "
                      "podatku)"));
}

void TPIT36PIT37_SkladkaZUS::DoCalculate() {
    using namespace taxbase_losses_cpp;
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !r->WarunekWypelnianiaMalzonka(this)) return;
    TPFKwotowe* wpisana = PIT36PIT37_ppSkladkaZUS;
    TPFKwotowe* razem = RazemDochod(this);
    const TUserMsg msg = Komunikat(
        TUserMsgWeight::Info, false,
        QStringLiteral(
            "Skorygowano kwotę składki na ubezpieczenia społeczne %s do wysokości dochodu z poz. %s."));
    const QString nrR = razem ? SkalaNumerPola(razem) : QString();
    if (r->CzyPIT37()) {
        if (!NiePuste(wpisana)) {
            SetEmpty(true);
        } else if (wpisana->GetValue() > WartoscNiePustego(razem)) {
            SetValue(WartoscNiePustego(razem));
            wpisana->AddErr(errInfo, msg, {TbSlowoOsoby(this), nrR});
        } else {
            SetValue(wpisana->GetValue());
        }
        return;
    }
    if (!ZeznaniePIT36NieS(this)) return;
    if (!NiePuste(wpisana)) {
        SetEmpty(true);
        return;
    }
    auto* straty = r->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(TbOsoba(this));
    TPFKwotowe* dzieci = DochodMaloletnich(this);
    const Currency limit = WartoscNiePustego(razem) + WartoscNiePustego(dzieci) -
                           WartoscNiePustego(straty ? straty->PIT36_StratyZLatUbieglych : nullptr);
    if (wpisana->GetValue() <= limit) {
        SetValue(wpisana->GetValue());
        return;
    }
    SetValue(ZeroGdyUjemna(limit));
    wpisana->AddErr(errInfo, msg,
                    {TbSlowoOsoby(this), nrR + QStringLiteral(" i ") +
                                             (dzieci ? SkalaNumerPola(dzieci) : QString()) +
                                             QStringLiteral(" pomniejszonego o odliczenia")});
}

void TPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154::DoCalculate() {
    TTbSkladkaZPIT11::DoCalculate();
    UzupelnijZPIT11(
        TbPolePodatnika(this, TbOsoba(this),
                        QStringLiteral("TLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154")),
        true);
}

namespace taxbase_losses_cpp {
// Whether any exempt-revenue part of a person's additional information holds data.
bool CzesciZwolnioneWypelnione(TPITSkala* pZeznanie, TDodatkoweInformacjePodatnika* a) {
    if (!a) return false;
    QList<TPoleFormularza*> pola{
        a->PIT36PIT37_PrzychZwolnOdPodatStosPrac, a->PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8,
        a->PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn, a->PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn};
    if (!pZeznanie->CzyPIT37()) pola << a->PIT36_PrzychZwolnOdPodatZPDG;
    for (TPoleFormularza* p : pola)
        if (NiePuste(p)) return true;
    return false;
}
} // namespace taxbase_losses_cpp

void TPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154::DoCheckErrors() {
    using namespace taxbase_losses_cpp;
    TTbSkladkaZPIT11::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!InCheckPass() || !r || r->GetSTypeFormul() || GetEmpty()) return;
    const TKogoDane k = TbOsoba(this);
    const TUserMsg a =
        Komunikat(TUserMsgWeight::Low, true,
                  QStringLiteral("Wykazano kwotę w poz. %s, a nie wypełniono części \"Przychody zwolnione od "
                                 "podatku na podstawie art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy\" - "
                                 "popraw dane."));
    const bool wlasne = CzesciZwolnioneWypelnione(r, r->DodatkoweInformacje->DodatkoweInformacjeOsoby(k));
    if (TbWspolneOpodatkowanie(r)) {
        if (!wlasne) AddErr(errLow, a, {SkalaNumerPola(this)});
        return;
    }
    if (TbOsobaWlasna(this)) {
        if (!wlasne) AddErr(errLow, a, {SkalaNumerPola(this)});
        return;
    }
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if (!zestaw || !zestaw->_IsRodzajRozliczenia(rroMalzonkowOsobno)) return;
    for (int i = 0; i < zestaw->FormCount(); ++i) {
        auto* inny = dynamic_cast<TPITSkala*>(zestaw->FormAt(i));
        if (!inny || inny == r) continue;
        const bool dotyczy = inny->CzyPIT37() || (inny->CzyPIT36() && !inny->GetSTypeFormul());
        if (dotyczy &&
            !CzesciZwolnioneWypelnione(inny, inny->DodatkoweInformacje->GetDodatkoweInformacje(kdPod)))
            AddErr(errLow,
                   Komunikat(TUserMsgWeight::Low, true,
                             QStringLiteral(
                                 "Wykazano kwotę w poz. %s, a nie wypełniono części \"Przychody zwolnione od "
                                 "podatku na podstawie art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy\" na "
                                 "PIT-36/PIT-37 małżonka - popraw dane.")),
                   {SkalaNumerPola(this)});
        return;
    }
}

void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a =
        CreateObj<TPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a>(
            this, QStringLiteral("Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-36 / PIT-37"));
    PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow =
        CreateObj<TPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow>(
            this, QStringLiteral("Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-36 / PIT-37"));
    PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154 =
        CreateObj<TPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154>(
            this, QStringLiteral(
                      "Składki na ubezpieczenia społeczne zapłacone od przychodów zwolnionych na podstawie "
                      "art. 21 ust. 1 pkt 148 ustawy"));
    PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos =
        CreateObj<TPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos>(
            this, QStringLiteral("Do poz. PIT36PIT37PITOsobaFizyczna.PIT36PIT37_SkladNaUbezpSpoleczIZdrow."
                                 "PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a przenieś kwotę z poz. "
                                 "PIT36PIT37PITOsobaFizyczna.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS"));
}

// ---------------------------------------------------------------- the person's loss and contribution group

void TOdliczeniaOdDochoduStratOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    const QString w = TbSlowoOsoby(this);
    PIT36_StratyZLatUbieglych = CreateObj<TPIT36_StratyZLatUbieglych>(
        this, QStringLiteral("Straty z lat ubiegłych ") + w +
                  QStringLiteral(" - w wysokości nieprzekraczającej dochodu"));
    PIT36_StratNieodliczPrzezZmarlPrzeds = CreateObj<TPIT36_StratNieodliczPrzezZmarlPrzeds>(this);
    PIT36PIT37_SkladkaZUS =
        CreateObj<TPIT36PIT37_SkladkaZUS>(this, QStringLiteral("Składki na ubezpieczenia społeczne ") + w);
    PIT36_DochodPoOdliczenCzesc = CreateObj<TPIT36_DochodPoOdliczenCzesc>(
        this, QStringLiteral(
                  "Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia społeczne"));
}
