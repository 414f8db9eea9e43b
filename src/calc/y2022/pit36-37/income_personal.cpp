// Personal activity row (art. 13) of the scale-rate return with the statutory cost limits of art. 13 pkt 7
// and pkt 9.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/income_info_parts.h"
#include "calc/y2022/pit36-37/income_info_rows.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

#define INCOME_ART13_LEAF(Klasa)                                                                             \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };

INCOME_ART13_LEAF(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw)
INCOME_ART13_LEAF(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw)
INCOME_ART13_LEAF(TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw)
#undef INCOME_ART13_LEAF

namespace income_personal_cpp {

const QString kWierszA13 = QStringLiteral("Działalność wykonywana osobiście, o której mowa w art. 13 ustawy");

QString WierszA13(const QString& pTekst) {
    return kWierszA13 + QStringLiteral("\r\n") + pTekst;
}

QString KosztyTekst(const QString& pSkad, const QString& pPunkty) {
    return QStringLiteral("Koszty uzyskania przychodu ") + pSkad +
           QStringLiteral(" z tytułu źródeł przychodów wymienionych w art. 13 ") + pPunkty;
}

const QString kWybierz = QStringLiteral("\r\n(wybierz właściwe podpole)");

// The activity kind of a PIT-11 as the form declares it (through its interface, else by its box class).
TRodzajDzialWykOs* RodzajPIT11(TFormNode* pPIT11) {
    if (auto* i = dynamic_cast<IPIT11DzialOs*>(pPIT11))
        if (auto* r = dynamic_cast<TRodzajDzialWykOs*>(i->RodzajDzialWykOs())) return r;
    return dynamic_cast<TRodzajDzialWykOs*>(DochodyZnajdzKlase(pPIT11, "TPIT11_RodzajDzialWykOs"));
}

// Walks the PIT-11 forms with domestic art. 13 amounts of the point and answers at the first that meets
// the test on its count of legal relationships.
bool PIT11Art13(const QList<TFormNode*>& pPIT11, int pPunkt,
                const std::function<bool(TIloscStosPrawnych*)>& pWarunek) {
    for (TFormNode* f : pPIT11) {
        TFormNode* dzial = DochodyZnajdzKlase(f, "TDzialOs");
        if (!dzial) dzial = f;
        const bool kwoty = NiePuste(DochodyZnajdzKwote(dzial, "TPrzychodDzialOsKraj")) ||
                           NiePuste(DochodyZnajdzKwote(dzial, "TKosztyDzialOsKraj"));
        if (!kwoty) continue;
        TRodzajDzialWykOs* rodzaj = RodzajPIT11(f);
        if (!rodzaj || !DochodyWybrane(pPunkt == 7 ? rodzaj->Art13Pkt7 : rodzaj->Art13Pkt9)) continue;
        auto* ilosc =
            dynamic_cast<TIloscStosPrawnych*>(DochodyZnajdzKlase(dzial, "TIloscStosPrawDzialOsKraj"));
        if (ilosc && pWarunek(ilosc)) return true;
    }
    return false;
}

} // namespace income_personal_cpp

using namespace income_personal_cpp;

// ---------------------------------------------------------------- section

void TPIT36PIT37_DzialOsob::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_PrzychDzialOsob = DochodyPole<TPIT36PIT37_PrzychDzialOsob>(
        this, WierszA13(QStringLiteral(
                  "Przychód (z wyjątkiem umów zlecenia, o których mowa w art. 13 pkt 8 ustawy)")));
    PIT36PIT37_KosztyDzialOsob = DochodyPole<TPIT36PIT37_KosztyDzialOsob>(
        this, WierszA13(QStringLiteral(
                  "Koszty uzyskania przychodów (z wyjątkiem umów zlecenia, o których mowa w art. 13 "
                  "pkt 8 ustawy)")));
    PIT36PIT37_DochodDzialOsob =
        DochodyPole<TPIT36PIT37_DochodDzialOsob>(this, WierszA13(QStringLiteral("Dochód")));
    PIT36PIT37_StrataDzialOsob =
        DochodyPole<TPIT36PIT37_StrataDzialOsob>(this, WierszA13(QStringLiteral("Strata")));
    PIT36PIT37_ZalDzialOsob = DochodyPole<TPIT36PIT37_ZalDzialOsob>(this);
    PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8 = DochodyPole<TPIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8>(
        this, QStringLiteral("Przychód z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
    PIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8 = DochodyPole<TPIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8>(
        this,
        QStringLiteral("Koszty uzyskania przychodów z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
}

void TPIT36PIT37_PrzychDzialOsob::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t =
        QStringLiteral(" z działalności wykonywanej osobiście, o której mowa w art. 13 ustawy (z wyjątkiem "
                       "umów zlecenia, o których mowa w art. 13 pkt 8 ustawy)");
    FKraj = PIT36PIT37_ppKrajPrzychDzialOsob =
        DochodyPole<TPIT36PIT37_ppKrajPrzychDzialOsob>(this, QStringLiteral("Przychody z kraju") + t);
    FZagr = PIT36_ppZagrPrzychDzialOsob =
        DochodyPole<TPIT36_ppZagrPrzychDzialOsob>(this, QStringLiteral("Przychody z zagranicy") + t);
}

// ---------------------------------------------------------------- cost groups

void TPIT36_ppKosztyDzialOsob_Art13Pkt7::InitializeChilds() {
    TFormNode::InitializeChilds();
    Kraj = PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj =
        DochodyPole<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj>(
            this, KosztyTekst(QStringLiteral("z Polski"), QStringLiteral("pkt 7 ustawy")) + kWybierz);
    Ilosc = PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm =
        DochodyPole<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm>(this);
    Zagr = PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr = DochodyPole<TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr>(
        this, KosztyTekst(QStringLiteral("z zagranicy"), QStringLiteral("pkt 7 ustawy")) + kWybierz);
    PoLimicie = PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw =
        DochodyPole<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw>(this);
}

void TPIT36_ppKosztyDzialOsob_Art13Pkt9::InitializeChilds() {
    TFormNode::InitializeChilds();
    Kraj = PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj =
        DochodyPole<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj>(
            this, KosztyTekst(QStringLiteral("z Polski"), QStringLiteral("pkt 9 ustawy")) + kWybierz);
    Ilosc = PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm =
        DochodyPole<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm>(this);
    Zagr = PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr = DochodyPole<TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr>(
        this, KosztyTekst(QStringLiteral("z zagranicy"), QStringLiteral("pkt 9 ustawy")) + kWybierz);
    PoLimicie = PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw =
        DochodyPole<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw>(this);
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8::InitializeChilds() {
    TFormNode::InitializeChilds();
    const QString punkty = QStringLiteral(
        "pkt 2, 4, 6 i 8 ustawy (z wyjątkiem umów zlecenia, o których mowa w art. 13 pkt 8 ustawy)");
    Kraj = PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj =
        DochodyPole<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj>(
            this, KosztyTekst(QStringLiteral("z Polski"), punkty) + kWybierz);
    Zagr = PIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr =
        DochodyPole<TPIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr>(
            this, KosztyTekst(QStringLiteral("z zagranicy"), punkty) + kWybierz);
    PoLimicie = PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw =
        DochodyPole<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw>(this);
}

// ---------------------------------------------------------------- costs with the limits

void TPIT36PIT37_KosztyDzialOsob::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ppKosztyDzialOsob_Art13Pkt7 = DochodyPole<TPIT36_ppKosztyDzialOsob_Art13Pkt7>(this);
    PIT36_ppKosztyDzialOsob_Art13Pkt9 = DochodyPole<TPIT36_ppKosztyDzialOsob_Art13Pkt9>(this);
    PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8 =
        DochodyPole<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8>(this);
}

void TPIT36PIT37_KosztyDzialOsob::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || z->GetSTypeFormul()) return;
    const bool pit37 = z->CzyPIT37();
    TGlobalSettings* gs = GlobalSettings();
    bool nicNieWpisano = true;
    for (TDochodyGrupaKosztowArt13* g :
         {static_cast<TDochodyGrupaKosztowArt13*>(PIT36_ppKosztyDzialOsob_Art13Pkt7),
          static_cast<TDochodyGrupaKosztowArt13*>(PIT36_ppKosztyDzialOsob_Art13Pkt9),
          static_cast<TDochodyGrupaKosztowArt13*>(PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8)}) {
        const std::optional<Currency> wpisane =
            pit37 ? SumaNiePustych({g->Kraj}) : SumaNiePustych({g->Kraj, g->Zagr});
        if (!wpisane) {
            g->PoLimicie->SetEmpty(true);
            continue;
        }
        nicNieWpisano = false;
        if (!g->Ilosc) {
            g->PoLimicie->SetValue(*wpisane);
            continue;
        }
        // An empty count counts as one relationship.
        const bool kilka = DochodyWybrane(g->Ilosc->ZKilkuStosunkowPrawnych);
        const int rodzaj = kilka ? 3 : 2;
        const Currency limit = gs->LimitPodatkowy(rodzaj, 2022);
        if (*wpisane <= limit) {
            g->PoLimicie->SetValue(*wpisane);
            continue;
        }
        g->PoLimicie->SetValue(limit);
        const QString punkt = QString::number(g->Ilosc->Punkt());
        const QString tekst =
            kilka ? QStringLiteral(
                        "Kwotę kosztów uzyskania przychodu z kilku stosunków prawnych art. 13 pkt %1 "
                        "ustawy (tj. kwotę %m) ograniczono do przysługującego limitu kosztów w wysokości %s "
                        "zł.")
                  : QStringLiteral(
                        "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego art. 13 pkt "
                        "%1 ustawy (tj. kwotę %m) ograniczono do przysługującego limitu kosztów w "
                        "wysokości %s zł.");
        g->Kraj->AddInfo(Komunikat(TUserMsgWeight::Info, false, tekst.arg(punkt)),
                         {QVariant::fromValue(WartoscNiePustego(g->Kraj) + WartoscNiePustego(g->Zagr)),
                          gs->LimitPodatkowyAsText(rodzaj, 2022)});
    }
    if (nicNieWpisano)
        SetEmpty(true);
    else
        DochodyUstawSume(this, {PIT36_ppKosztyDzialOsob_Art13Pkt7->PoLimicie,
                                PIT36_ppKosztyDzialOsob_Art13Pkt9->PoLimicie,
                                PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8->PoLimicie});
}

// ---------------------------------------------------------------- count boxes

void TDochodyIloscPodmArt13::InitializeChilds() {
    TPFEnum::InitializeChilds();
    ZJednegoStosunkuPrawnego = AddEnum<TSkala_ZJednegoStosunkuPrawnego>();
    ZJednegoStosunkuPrawnego->SetCaption(QStringLiteral("Z JEDNEGO stosunku prawnego"));
    ZKilkuStosunkowPrawnych = AddEnum<TSkala_ZKilkuStosunkowPrawnych>();
    ZKilkuStosunkowPrawnych->SetCaption(QStringLiteral("Od więcej niż jednego podmiotu albo od tego samego "
                                                       "podmiotu, ale z tytułu KILKU stosunków prawnych"));
}

TKwota2Nieujemna* TDochodyIloscPodmArt13::KosztKraj() const {
    auto* g = dynamic_cast<TDochodyGrupaKosztowArt13*>(Parent());
    return g ? g->Kraj : nullptr;
}

TKwota2Nieujemna* TDochodyIloscPodmArt13::KosztZagr() const {
    auto* g = dynamic_cast<TDochodyGrupaKosztowArt13*>(Parent());
    return g ? g->Zagr : nullptr;
}

bool TDochodyIloscPodmArt13::IloscPodanaWPIT11(const QList<TFormNode*>& pPIT11) const {
    return PIT11Art13(pPIT11, Punkt(), [](TIloscStosPrawnych* i) { return !i->GetEmpty(); });
}

bool TDochodyIloscPodmArt13::PIT11ZKilkomaPodmiotami(const QList<TFormNode*>& pPIT11) const {
    return PIT11Art13(pPIT11, Punkt(), [](TIloscStosPrawnych* i) { return DochodyWybrane(i->Kilka); });
}

bool TDochodyIloscPodmArt13::PIT11ZJednymPodmiotem(const QList<TFormNode*>& pPIT11) const {
    return PIT11Art13(pPIT11, Punkt(), [](TIloscStosPrawnych* i) { return DochodyWybrane(i->Jeden); });
}

bool TDochodyIloscPodmArt13::BrakWyboruPrzyKwocie() {
    if (!GlobalSettings()->CheckAllErrors() || !GetEmpty()) return false;
    return NiePuste(KosztKraj()) || (ZeznaniePIT36(this) && NiePuste(KosztZagr()));
}

TPoleFormularza* TDochodyIloscPodmArt13::PierwszyZGZKilkomaStosunkami() {
    const QString klasa = Punkt() == 7 ? QStringLiteral("TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm")
                                       : QStringLiteral("TPITZG_ppBKosztyDzialOsob_Art13Pkt9IloscPodm");
    return DochodyPierwszyZGZOpcja(KontekstowyFormularzWezla(this), GetKogoPole(), klasa,
                                   QStringLiteral("TPITZG_ZKilkuStosunkowPrawnych"));
}

void TDochodyIloscPodmArt13::SprawdzZG() {
    if (ZeznaniePIT37(this) || !DochodyWybrane(ZJednegoStosunkuPrawnego)) return;
    TPoleFormularza* zg = PierwszyZGZKilkomaStosunkami();
    if (zg)
        AddErr(errMid,
               Komunikat(TUserMsgWeight::Mid, false,
                         QStringLiteral(
                             "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"Od więcej niż "
                             "jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
                             "prawnych\", a w poz. %s zaznaczono \"Z JEDNEGO stosunku prawnego\" - popraw "
                             "zaznaczenia.")),
               {SkalaNumerPola(zg), SkalaNumerPola(this)});
}

void TDochodyIloscPodmArt13::DoCalculate() {
    TPFEnum::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (z) {
        const QString p = QStringLiteral("pkt ") + QString::number(Punkt());
        if (z->CzyPIT36())
            SetCaption(
                QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu (łącznie z Polski i "
                               "zagranicy) z tytułu źródeł przychodów wymienionych w art. 13 ") +
                p + QStringLiteral(" ustawy") + kWybierz);
        else if (z->CzyPIT37())
            SetCaption(
                QStringLiteral("Ilość podmiotów dotyczących kosztów uzyskania przychodu z tytułu źródeł "
                               "przychodów wymienionych w art. 13 ") +
                p + QStringLiteral(" ustawy") + kWybierz);
    }
    if (!GlobalSettings()->Calculation()) return;
    if (auto* p7 = dynamic_cast<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm*>(this))
        UstalIloscPodmArt13Pkt7(p7);
    else if (auto* p9 = dynamic_cast<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm*>(this))
        UstalIloscPodmArt13Pkt9(p9);
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm::DoCheckErrors() {
    TDochodyIloscPodmArt13::DoCheckErrors();
    if (ZeznanieTypuS(this)) return;
    if (!NiePuste(KosztKraj()) && (!ZeznaniePIT36(this) || !NiePuste(KosztZagr()))) {
        SprawdzIloscPodmArt13Pkt7(this, false);
        return;
    }
    if (GetEmpty()) {
        const bool wszystko = GlobalSettings()->CheckAllErrors();
        if (wszystko)
            AddErr(errLow,
                   Komunikat(
                       TUserMsgWeight::Low, true,
                       QStringLiteral("Nie określono ilości stosunków prawnych dotyczących kosztów uzyskania "
                                      "przychodu z tytułu źródeł przychodów wymienionych w art. 13 pkt 7 "
                                      "ustawy.")));
        SprawdzIloscPodmArt13Pkt7(this, wszystko);
        return;
    }
    SprawdzZG();
    SprawdzIloscPodmArt13Pkt7(this, false);
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm::DoCheckErrors() {
    TDochodyIloscPodmArt13::DoCheckErrors();
    if (NiePuste(KosztKraj()) || (ZeznaniePIT36(this) && NiePuste(KosztZagr()))) {
        if (GetEmpty()) {
            if (GlobalSettings()->CheckAllErrors())
                AddErr(errLow,
                       Komunikat(TUserMsgWeight::Low, true,
                                 QStringLiteral(
                                     "Nie określono ilości stosunków prawnych dotyczących kosztów "
                                     "uzyskania przychodu z tytułu źródeł przychodów wymienionych w art. "
                                     "13 pkt 9 ustawy.")));
        } else {
            SprawdzZG();
        }
    }
    SprawdzIloscPodmArt13Pkt9(this);
}

// ---------------------------------------------------------------- pre-selection from PIT-11

namespace income_personal_cpp {

void UstalIlosc(TDochodyIloscPodmArt13* pPole) {
    QList<TFormNode*> pit11;
    if (!pPole) return;
    if (!BramkaWyborowZPIT11(pPole, pit11) || !pPole->IloscPodanaWPIT11(pit11))
        return DochodyOproznijWyborZPIT11(pPole);
    const bool wynik = pPole->GetIsResultField();
    {
        const bool blokada = pPole->DeepShortLock();
        if (pPole->PIT11ZKilkomaPodmiotami(pit11)) {
            if (!(blokada && (DochodyWybrane(pPole->ZJednegoStosunkuPrawnego) || pPole->GetEmpty())))
                DochodyWybierz(pPole->ZKilkuStosunkowPrawnych);
        } else if (pPole->PIT11ZJednymPodmiotem(pit11)) {
            if (!(DochodyWybrane(pPole->ZKilkuStosunkowPrawnych) && DochodyZewnetrzny(pPole)) &&
                !(blokada && pPole->GetEmpty()))
                DochodyWybierz(pPole->ZJednegoStosunkuPrawnego);
        }
    }
    pPole->SetIsResultField(wynik);
}

// The count of legal relations left open while a PIT-11 of the source names one ("jeden" or "kilka").
QString IloscNieokreslona(const QString& pPunkt, const QString& pIloscWPIT11) {
    return QStringLiteral(
               "Nie określono ilości stosunków prawnych w ramach źródła z art. 13 pkt %1 ustawy, a "
               "przynajmniej na jednym PIT-11 z wykazaną kwotą przychodu lub/i kosztów z tego źródła "
               "określono \"%2\".")
        .arg(pPunkt, pIloscWPIT11);
}

void SprawdzIlosc(TDochodyIloscPodmArt13* pPole, bool pBrakKilku, bool pBrakJednego,
                  TUserMsgWeight pWagaHigh) {
    QList<TFormNode*> pit11;
    if (!pPole || !BramkaWyborowZPIT11(pPole, pit11) || !pPole->IloscPodanaWPIT11(pit11)) return;
    const QString p = QString::number(pPole->Punkt());
    const bool wszystko = pPole->GlobalSettings()->CheckAllErrors();
    const bool blokada = pPole->DeepShortLock();
    if (pPole->PIT11ZKilkomaPodmiotami(pit11) && !DochodyWybrane(pPole->ZKilkuStosunkowPrawnych)) {
        if (blokada && DochodyWybrane(pPole->ZJednegoStosunkuPrawnego))
            pPole->AddErr(
                errHigh,
                Komunikat(pWagaHigh, false,
                          QStringLiteral("Wskazano, że koszty w ramach źródła z art. 13 pkt %1 ustawy "
                                         "dotyczą \"jednego\" stosunku prawnego, a przynajmniej na "
                                         "jednym PIT-11 z wykazaną kwotą przychodu lub/i kosztów z tego "
                                         "źródła określono \"kilka\".")
                              .arg(p)));
        else if (wszystko && blokada && pPole->GetEmpty() && !pBrakKilku)
            pPole->AddErr(
                errLow, Komunikat(TUserMsgWeight::Low, true, IloscNieokreslona(p, QStringLiteral("kilka"))));
    } else if (wszystko && pPole->PIT11ZJednymPodmiotem(pit11) &&
               !DochodyWybrane(pPole->ZJednegoStosunkuPrawnego)) {
        if (DochodyWybrane(pPole->ZKilkuStosunkowPrawnych) && DochodyZewnetrzny(pPole)) return;
        if (blokada && pPole->GetEmpty() && !pBrakJednego)
            pPole->AddErr(
                errLow, Komunikat(TUserMsgWeight::Low, true, IloscNieokreslona(p, QStringLiteral("jeden"))));
    }
}

} // namespace income_personal_cpp

void UstalIloscPodmArt13Pkt7(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* pPole) {
    UstalIlosc(pPole);
}

void UstalIloscPodmArt13Pkt9(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm* pPole) {
    UstalIlosc(pPole);
}

void SprawdzIloscPodmArt13Pkt7(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm* pPole, bool pBrakZgloszony) {
    SprawdzIlosc(pPole, pBrakZgloszony, pBrakZgloszony, TUserMsgWeight::Undefined);
}

void SprawdzIloscPodmArt13Pkt9(TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm* pPole) {
    if (!pPole) return;
    SprawdzIlosc(pPole, pPole->BrakWyboruPrzyKwocie(), pPole->BrakWyboruPrzyKwocie2(), TUserMsgWeight::High);
}
