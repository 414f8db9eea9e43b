// Rental, property rights and other sources rows of the scale-rate return.

#include "calc/framework/calc_messages.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/income_info_parts.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

// Defines a box with the inherited constructors and no calculation of its own. The types live in
// this source file, so code elsewhere cannot create them by name.
#define INCOME_OTHER_LEAF(Klasa)                                                                             \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };

// The first two are the domestic parts of the rental rows; the third is a part of the
// other-sources revenue, summed outside PIT-37.
INCOME_OTHER_LEAF(TPIT36_ppPrzychNajem)
INCOME_OTHER_LEAF(TPIT36_ppKosztyNajem)
INCOME_OTHER_LEAF(TPIT36_ppE3PrzychInneZrodla)
#undef INCOME_OTHER_LEAF

namespace income_other_cpp {

const QString kNajem = QStringLiteral("Najem lub dzierżawa");
const QString kPrawa = QStringLiteral("Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy");
const QString kInne = QStringLiteral("Inne źródła, niewymienione w wierszach powyższych");

// Puts the name of the row above the name of the column, separated by a line break: kNajem with
// "Przychód" gives "Najem lub dzierżawa\r\nPrzychód".
QString WierszInne(const QString& pWiersz, const QString& pTekst) {
    return pWiersz + QStringLiteral("\r\n") + pTekst;
}

// Shared with kKosztyZG by the rental costs and the property-rights costs, so a change of wording
// here shows in both sections.
const QString kKosztyRP =
    QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
                   "uzyskanych na terytorium RP");
const QString kKosztyZG =
    QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
                   "z zagranicy wykazanych w informacji PIT/ZG");

} // namespace income_other_cpp

using namespace income_other_cpp;

// ---------------------------------------------------------------- rental

void TDochodyKwotaNajmu::DoCalculate() {
    // The base calculation runs first, and the sum of the parts is then set on top of it. Outside
    // a PIT-36, or when GetSTypeFormul() is set, the method stops and what the base left stands.
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !z->CzyPIT36() || z->GetSTypeFormul()) return;
    DochodyUstawSume(this, {FKraj, FZagr});
}

// Each part is stored twice: under its own name for code that needs that very box, and as FKraj or
// FZagr, through which TDochodyKwotaNajmu::DoCalculate sums it. A part left out of the second
// assignment would exist but be missing from the total.
void TPIT36_PrzychNajem::InitializeChilds() {
    TDochodyKwotaNajmu::InitializeChilds();
    FKraj = PIT36_ppPrzychNajem =
        DochodyPole<TPIT36_ppPrzychNajem>(this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    FZagr = PIT36_pp1PrzychNajem = DochodyPole<TPIT36_pp1PrzychNajem>(
        this, QStringLiteral("Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

// Follows the same pattern as the rental revenue, so the shared DoCalculate serves both boxes and
// only the parts and labels differ.
void TPIT36_KosztyNajem::InitializeChilds() {
    TDochodyKwotaNajmu::InitializeChilds();
    FKraj = PIT36_ppKosztyNajem = DochodyPole<TPIT36_ppKosztyNajem>(this, kKosztyRP);
    FZagr = PIT36_pp1KosztyNajem = DochodyPole<TPIT36_pp1KosztyNajem>(this, kKosztyZG);
}

// The base runs before any box is added. Revenue and costs are kept as separate boxes, and so are
// income and loss, each labelled through WierszInne with the same row name.
void TPIT36_Najem::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_PrzychNajem = DochodyPole<TPIT36_PrzychNajem>(this, WierszInne(kNajem, QStringLiteral("Przychód")));
    PIT36_KosztyNajem = DochodyPole<TPIT36_KosztyNajem>(
        this, WierszInne(kNajem, QStringLiteral("Koszty uzyskania przychodów")));
    PIT36_DochodNajem = DochodyPole<TPIT36_DochodNajem>(this, WierszInne(kNajem, QStringLiteral("Dochód")));
    PIT36_StrataNajem = DochodyPole<TPIT36_StrataNajem>(this, WierszInne(kNajem, QStringLiteral("Strata")));
}

// ---------------------------------------------------------------- property rights

void TPIT36PIT37_Prawa::InitializeChilds() {
    // Two pairs of revenue and costs stand side by side: one for the 50% costs under art. 22 ust.
    // 9 pkt 1-3 and one for the rest. TPIT36PIT37_KosztyPrawa50Proc checks its limit on the first
    // pair's costs alone; the ordinary costs do not enter it.
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_PrzychPrawa50ProcKoszty = DochodyPole<TPIT36PIT37_PrzychPrawa50ProcKoszty>(
        this, WierszInne(kPrawa,
                         QStringLiteral("Przychód, do którego stosuje się 50% koszty uzyskania przychodów na "
                                        "podstawie art. 22 ust. 9 pkt 1-3 ustawy")));
    PIT36PIT37_PrzychPrawa =
        DochodyPole<TPIT36PIT37_PrzychPrawa>(this, WierszInne(kPrawa, QStringLiteral("Przychód")));
    PIT36PIT37_KosztyPrawa50Proc = DochodyPole<TPIT36PIT37_KosztyPrawa50Proc>(
        this, WierszInne(kPrawa, QStringLiteral(
                                     "Koszty uzyskania przychodów odliczane na podstawie art. 22 ust. 9 pkt "
                                     "1-3 ustawy")));
    PIT36PIT37_KosztyPrawa = DochodyPole<TPIT36PIT37_KosztyPrawa>(
        this, WierszInne(kPrawa, QStringLiteral("Koszty uzyskania przychodów")));
    PIT36PIT37_DochodPrawa =
        DochodyPole<TPIT36PIT37_DochodPrawa>(this, WierszInne(kPrawa, QStringLiteral("Dochód")));
    PIT36PIT37_StrataPrawa =
        DochodyPole<TPIT36PIT37_StrataPrawa>(this, WierszInne(kPrawa, QStringLiteral("Strata")));
    PIT36PIT37_ZalPrawa = DochodyPole<TPIT36PIT37_ZalPrawa>(this);
}

// The label is built once and given two endings, so the domestic and the foreign part cannot drift
// apart in wording.
void TPIT36PIT37_PrzychPrawa50ProcKoszty::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t = QStringLiteral("Przychód, do którego stosuje się 50% koszty uzyskania przychodów na "
                                     "podstawie art. 22 ust. 9 pkt 1-3 ustawy");
    FKraj = PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty = DochodyPole<TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty>(
        this, t + QStringLiteral(" - uzyskany na terytorium RP"));
    FZagr = PIT36_ppZagrPrzychPrawa50ProcKoszty = DochodyPole<TPIT36_ppZagrPrzychPrawa50ProcKoszty>(
        this, t + QStringLiteral(" - uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

void TPIT36PIT37_PrzychPrawa::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    FKraj = PIT36PIT37_ppKrajPrzychPrawa = DochodyPole<TPIT36PIT37_ppKrajPrzychPrawa>(
        this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    FZagr = PIT36_ppZagrPrzychPrawa = DochodyPole<TPIT36_ppZagrPrzychPrawa>(
        this, QStringLiteral("Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

void TPIT36PIT37_KosztyPrawa50Proc::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t = QStringLiteral("Koszty uzyskania przychodów odliczane na podstawie art. 22 ust. 9 pkt "
                                     "1-3 ustawy - poniesione w celu "
                                     "osiągnięcia przychodów ");
    FKraj = PIT36PIT37_ppKrajKosztyPrawa50Proc = DochodyPole<TPIT36PIT37_ppKrajKosztyPrawa50Proc>(
        this, t + QStringLiteral("uzyskane na terytorium RP"));
    FZagr = PIT36_ppZagrKosztyPrawa50Proc = DochodyPole<TPIT36_ppZagrKosztyPrawa50Proc>(
        this, t + QStringLiteral("z zagranicy wykazane w informacji PIT/ZG"));
}

// Warns when the person's 50% costs exceed the yearly limit, which is shared between this section
// and employment. With a limit of 100, costs of 70 here and 50 in employment pass one by one, but
// together make 120, and the message reports 20 over. It is a low-weight message, since costs
// actually incurred may stay above the limit, and the amounts are not changed.
void TPIT36PIT37_KosztyPrawa50Proc::DoCheckErrors() {
    TDochodyKwotaKrajZagr::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // With this box empty nothing is reported here, even if the employment costs alone are over
    // the limit.
    if (!z || z->GetSTypeFormul() || !NiePuste(this)) return;
    // The employment costs are taken for the same person as this box, so spouses are not added
    // together. If the section, the person's part or the box is absent, e is nullptr and this box
    // is tested alone.
    TDochodyStosunekPracy* sp =
        z->DochodyStosunekPracy ? z->DochodyStosunekPracy->DochodyOsoby(GetKogoPole()) : nullptr;
    TPIT36PIT37_KosztySP50Proc* e = sp ? sp->PIT36PIT37_KosztySP50Proc : nullptr;
    // The number is for comparing and the text for the message. Both are fetched with the same
    // arguments, which have to be changed together, or the message would quote a limit other than
    // the one tested.
    const Currency limit = GlobalSettings()->LimitPodatkowy(7, 2022);
    const QString limitTekst = GlobalSettings()->LimitPodatkowyAsText(7, 2022);
    // Opening shared by both messages. It is a format text: %s takes the arguments in order, and
    // %% prints a single percent sign, so a literal percent added here has to be doubled.
    const QString poczatek = QStringLiteral(
        "Przekroczono limit %s zł dla kosztów uzyskania przychodów, dla których można zastosować 50%% "
        "koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy - ");
    if (!NiePuste(e)) {
        // An amount equal to the limit passes. The three arguments fill the limit, the number of
        // this box and the excess, in the order of the %s marks. The error hangs on the domestic
        // part, although the value tested is the whole box, foreign part included where it is
        // summed.
        if (GetValue() > limit)
            PIT36PIT37_ppKrajKosztyPrawa50Proc->AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Low, false,
                          poczatek +
                              QStringLiteral("wpisana kwota może pozostać w poz. %s, jeśli są to koszty "
                                             "uzyskania przychodów faktycznie poniesione. Kwota "
                                             "ponad limit: %s zł.")),
                {limitTekst, SkalaNumerPola(this), CurrencyToGeneralText(GetValue() - limit)});
    } else if (GetValue() + e->GetValue() > limit) {
        // Here the text has four %s marks, because it names both boxes. The excess is counted from
        // the joint sum, so it can be above zero while each box alone is within the limit.
        PIT36PIT37_ppKrajKosztyPrawa50Proc->AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, false,
                      poczatek +
                          QStringLiteral("wpisane kwoty mogą pozostać w poz. %s i %s, jeśli są to koszty "
                                         "uzyskania przychodów faktycznie poniesione. Kwota ponad "
                                         "limit: %s zł.")),
            {limitTekst, SkalaNumerPola(this), SkalaNumerPola(e),
             CurrencyToGeneralText(GetValue() + e->GetValue() - limit)});
    }
}

// Sets FKraj and FZagr like its neighbours, but the sum is made by its own DoCalculate below.
void TPIT36PIT37_KosztyPrawa::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    FKraj = PIT36PIT37_ppKrajKosztyPrawa = DochodyPole<TPIT36PIT37_ppKrajKosztyPrawa>(this, kKosztyRP);
    FZagr = PIT36_ppZagrKosztyPrawa = DochodyPole<TPIT36_ppZagrKosztyPrawa>(this, kKosztyZG);
}

void TPIT36PIT37_KosztyPrawa::DoCalculate() {
    // Calls TKwota2Nieujemna directly and passes over TDochodyKwotaKrajZagr, whose
    // InitializeChilds this class does use. Going through that class would bring in the combining
    // rule from which this box departs.
    TKwota2Nieujemna::DoCalculate();
    // Unlike the other combining boxes, also in the S variant.
    if (ZeznaniePIT37(this))
        DochodyUstawSume(this, {FKraj});
    else
        DochodyUstawSume(this, {FKraj, FZagr});
}

// ---------------------------------------------------------------- other sources

void TPIT36PIT37_InneZrodla::InitializeChilds() {
    // TPIT36PIT37_DochodInneZrodla finds the revenue and cost boxes through this section, as its
    // Parent(), and uses the pointers without testing them. They therefore have to be set here
    // before any calculation.
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_PrzychInneZrodla =
        DochodyPole<TPIT36PIT37_PrzychInneZrodla>(this, WierszInne(kInne, QStringLiteral("Przychód")));
    PIT36PIT37_KosztyInneZrodla = DochodyPole<TPIT36PIT37_KosztyInneZrodla>(
        this, WierszInne(kInne, QStringLiteral("Koszty uzyskania przychodów")));
    PIT36PIT37_DochodInneZrodla =
        DochodyPole<TPIT36PIT37_DochodInneZrodla>(this, WierszInne(kInne, QStringLiteral("Dochód")));
    PIT36PIT37_StrataInneZrodla =
        DochodyPole<TPIT36PIT37_StrataInneZrodla>(this, WierszInne(kInne, QStringLiteral("Strata")));
    PIT36PIT37_ZalInneZrodla = DochodyPole<TPIT36PIT37_ZalInneZrodla>(this);
}

// Four parts instead of the usual two, so FKraj and FZagr are not used and DoCalculate names the
// parts itself. The foreign pensions stand apart from other foreign revenue because the income box
// adds them separately.
void TPIT36PIT37_PrzychInneZrodla::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_ppE1PrzychInneZrodla = DochodyPole<TPIT36_ppE1PrzychInneZrodla>(
        this, QStringLiteral(
                  "Emerytury - renty zagraniczne nieubruttowione stosownie do art. 55 ust. 6 ustawy\r\n"
                  "(prawo do emer. - renty i obowiązek podatkowy istniał w dniu 1 stycznia 1992 r. lub po "
                  "tym dniu)\r\n(wybierz właściwe podpole)"));
    PIT36PIT37_ppKrajPrzychInneZrodla = DochodyPole<TPIT36PIT37_ppKrajPrzychInneZrodla>(this);
    PIT36_ppZagrPrzychInneZrodla = DochodyPole<TPIT36_ppZagrPrzychInneZrodla>(
        this,
        QStringLiteral("Przychody z zagranicy z innych źródeł, niewymienionych w wierszach powyższych i w "
                       "podpolach powyższych\r\n(wybierz właściwe podpole)"));
    PIT36_ppE3PrzychInneZrodla = DochodyPole<TPIT36_ppE3PrzychInneZrodla>(this);
}

// On a PIT-37 the domestic part is the whole revenue; otherwise all four parts are added. In the S
// variant the method stops after the base calculation, so no sum is set.
void TPIT36PIT37_PrzychInneZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (ZeznanieTypuS(this)) return;
    if (ZeznaniePIT37(this))
        DochodyUstawSume(this, {PIT36PIT37_ppKrajPrzychInneZrodla});
    else
        DochodyUstawSume(this, {PIT36_ppE1PrzychInneZrodla, PIT36PIT37_ppKrajPrzychInneZrodla,
                                PIT36_ppZagrPrzychInneZrodla, PIT36_ppE3PrzychInneZrodla});
}

// Costs have a single domestic and a single foreign part, without counterparts to the E1 and E3
// revenue. The income box likewise adds those two without subtracting costs.
void TPIT36PIT37_KosztyInneZrodla::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    FKraj = PIT36PIT37_ppKrajKosztyInneZrodla = DochodyPole<TPIT36PIT37_ppKrajKosztyInneZrodla>(this);
    FZagr = PIT36_ppZagrKosztyInneZrodla = DochodyPole<TPIT36_ppZagrKosztyInneZrodla>(
        this,
        QStringLiteral("Koszty uzyskania przychodów z zagranicy z innych źródeł, niewymienionych w wierszach "
                       "powyższych\r\n(wybierz właściwe podpole)"));
}

// This part holds the income other than foreign pensions. The total below uses it outside PIT-37,
// while on a PIT-37 the income is worked out from revenue and costs directly.
void TPIT36PIT37_DochodInneZrodla::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_DochodPozostaleInneZrodla = DochodyPole<TPIT36_DochodPozostaleInneZrodla>(
        this, QStringLiteral("Dochód z wyjątkiem emerytur - rent z zagranicy"));
}

// Adds to the other-sources income two revenues kept in sections of their own:
// PIT36PIT37_PrzychPrakAbsStazUczn (s) and PIT36PIT37_PrzychZZasilkuMacierzyns (m). Neither is
// reduced by costs. On a PIT-37 the result is never negative as long as the amounts read are not,
// and it is empty, not 0, when there is nothing to show.
void TPIT36PIT37_DochodInneZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    auto* sekcja = dynamic_cast<TPIT36PIT37_InneZrodla*>(Parent());
    // Outside a TPIT36PIT37_InneZrodla section the sibling boxes cannot be reached, so the base's
    // result stands; the same goes for a return with GetSTypeFormul() set.
    if (!z || !sekcja || z->GetSTypeFormul()) return;
    const TKogoDane kogo = GetKogoPole();
    // Both lookups go by the person of this box, so each spouse gets their own amounts. An absent
    // section or person's part leaves nullptr, which is then treated like an empty box.
    TPIT36PIT37_PrzychPrakAbsStazUcznOsoby* praktyki =
        z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow
            ? z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(kogo)
            : nullptr;
    TPFKwotowe* s = praktyki ? praktyki->PIT36PIT37_PrzychPrakAbsStazUczn : nullptr;
    TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby* macierzynski =
        z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow
            ? z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow->DochodyOsoby(kogo)
            : nullptr;
    TPFKwotowe* m = macierzynski ? macierzynski->PIT36PIT37_PrzychZZasilkuMacierzyns : nullptr;
    TPIT36PIT37_PrzychInneZrodla* przychod = sekcja->PIT36PIT37_PrzychInneZrodla;
    // Outside PIT-37 the total is a plain sum. E1 and E3 enter as revenue, and costs have no term
    // of their own here, so they can count just through PIT36_DochodPozostaleInneZrodla.
    if (!z->CzyPIT37()) {
        DochodyUstawSume(this, {przychod->PIT36_ppE1PrzychInneZrodla, PIT36_DochodPozostaleInneZrodla,
                                przychod->PIT36_ppE3PrzychInneZrodla, s, m});
        return;
    }
    // The domestic parts are read directly instead of the totals of the parent boxes, so the
    // result does not depend on whether those totals have already been refreshed in this pass.
    TPFKwotowe* p = przychod->PIT36PIT37_ppKrajPrzychInneZrodla;
    TPFKwotowe* k = sekcja->PIT36PIT37_KosztyInneZrodla->PIT36PIT37_ppKrajKosztyInneZrodla;
    const bool pp = NiePuste(p), kk = NiePuste(k);
    const bool ss = NiePuste(s), mm = NiePuste(m);
    // Four empty boxes give an empty income. A box filled with 0 is enough to go on and end with a
    // value.
    if (!pp && !kk && !ss && !mm) {
        SetEmpty(true);
        return;
    }
    const Currency sm = WartoscNiePustego(s) + WartoscNiePustego(m);
    // Costs above revenue never reach s and m: they cancel the domestic revenue at most.
    const bool kosztyNieWieksze = WartoscNiePustego(k) <= WartoscNiePustego(p);
    if (!ss && !mm) {
        // Revenue 100 and costs 30 give 70; 100 and 100 give a filled 0; 100 and 120 leave the box
        // empty, because no income remains.
        if (kosztyNieWieksze)
            SetValue(WartoscNiePustego(p) - WartoscNiePustego(k));
        else
            SetEmpty(true);
        return;
    }
    // With no domestic revenue or costs, the two added revenues are the whole income.
    if (!pp && !kk) {
        SetValue(sm);
        return;
    }
    // With s and m making 50 together, revenue 100 and costs 30 give 120. With costs of 120 the
    // result is 50: the 20 of excess costs is not taken from the added revenues, and the box stays
    // filled, unlike in the case without them.
    SetValue(kosztyNieWieksze ? WartoscNiePustego(p) - WartoscNiePustego(k) + sm : sm);
}
