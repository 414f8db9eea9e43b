// Business and special agricultural production rows of the scale-rate return (PIT-36 only).

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/ea_calc_records.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

// Each generated class adds no behaviour to TKwota2Nieujemna; it exists so that one box has a type
// of its own, which DochodyPole takes as its template argument. The closing semicolon is part of
// the macro, so the uses below carry none.
#define INCOME_BIZ_LEAF(Klasa)                                                                               \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };

INCOME_BIZ_LEAF(TPIT36_DochodPITZArt44Ust7A)
INCOME_BIZ_LEAF(TPIT36_StrataPITZArt44Ust7A)
INCOME_BIZ_LEAF(TPIT36_pp1PrzychDSPR)
INCOME_BIZ_LEAF(TPIT36_pp2PrzychDSPR)
#undef INCOME_BIZ_LEAF

namespace income_business_cpp {

const QString kDG = QStringLiteral("Pozarolnicza działalność gospodarcza");
const QString kDSPR = QStringLiteral("Działy specjalne produkcji rolnej");

// Builds a two-line caption: the source of income, a line break, then the row's own text, for
// example "Działy specjalne produkcji rolnej" above "Strata". The agricultural section uses it as
// well as the business one.
QString WierszDG(const QString& pWiersz, const QString& pTekst) {
    return pWiersz + QStringLiteral("\r\n") + pTekst;
}

} // namespace income_business_cpp

using namespace income_business_cpp;

// ---------------------------------------------------------------- business

void TPIT36_DG::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    // These members are read by other boxes later. TPIT36_ZalDG::DoCheckErrors goes through
    // PIT36_PrzychDG without a null test, so the row has to be created here before the checks run.
    PIT36_PrzychDG = DochodyPole<TPIT36_PrzychDG>(this, WierszDG(kDG, QStringLiteral("Przychód")));
    PIT36_KosztyDG =
        DochodyPole<TPIT36_KosztyDG>(this, WierszDG(kDG, QStringLiteral("Koszty uzyskania przychodów")));
    PIT36_DochodDG = DochodyPole<TPIT36_DochodDG>(this, WierszDG(kDG, QStringLiteral("Dochód")));
    PIT36_DochodDGZwol = DochodyPole<TPIT36_DochodDGZwol>(this, WierszDG(kDG, QStringLiteral("Dochód")));
    PIT36_StrataDG = DochodyPole<TPIT36_StrataDG>(this, WierszDG(kDG, QStringLiteral("Strata")));
    PIT36_ZalDG = DochodyPole<TPIT36_ZalDG>(
        this, WierszDG(kDG, QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika")));
}

void TPIT36_PrzychDG::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_pp1PrzychDG = DochodyPole<TPIT36_pp1PrzychDG>(
        this, QStringLiteral(
                  "Przychód z pozarolniczej działalności gospodarczej uzyskany na terytorium RP wykazany "
                  "w informacji PIT/B"));
    PIT36_pp2PrzychDG = DochodyPole<TPIT36_pp2PrzychDG>(
        this, QStringLiteral(
                  "Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg "
                  "inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. "
                  "U. Nr 104, poz. 1104, z późn. zm.)"));
    PIT36_pp3PrzychDG = DochodyPole<TPIT36_pp3PrzychDG>(
        this,
        QStringLiteral("Przychód z pozarolniczej działalności gospodarczej uzyskany z zagranicy (z metodą "
                       "proporcjonalną) wykazany w informacji PIT/ZG (te same kwoty wykazane w PIT/B)"));
    // A child of the revenue row that takes no part in its DoCalculate: neither the sum nor the
    // test for a filled part looks at it, so an amount here alone leaves the revenue empty.
    PIT36_DochodPITZArt44Ust7A = DochodyPole<TPIT36_DochodPITZArt44Ust7A>(
        this,
        QStringLiteral("Dochód wynikający z zeznania PIT/Z pomniejszony o różnicę przychodu z zagranicy i "
                       "kosztów z zagranicy wykazanych na PIT/B"));
}

// Works as a small decision table. A False from czyPIT37 leads to czyWypelnione, whose True leads
// to suma and whose False leads to wyczysc. No record names a True from czyPIT37, so on a PIT-37
// neither the sum nor the clearing is reached. With 1000 in the first part, nothing in the second
// and 250 in the third, the row becomes 1250.
void TPIT36_PrzychDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // Not on PIT-37; otherwise the sum of the three revenue parts, empty when none is filled.
    TCalcProc czyPIT37 = CalcProc([this](bool& r) { r = ZeznaniePIT37(this); });
    TCalcProc czyWypelnione = CalcProc([this](bool& r) {
        r = NiePuste(PIT36_pp1PrzychDG) || NiePuste(PIT36_pp2PrzychDG) || NiePuste(PIT36_pp3PrzychDG);
    });
    TCalcProc suma = CalcProc([this](bool&) {
        DochodyUstawSume(this, {PIT36_pp1PrzychDG, PIT36_pp2PrzychDG, PIT36_pp3PrzychDG});
    });
    // Empties the row instead of writing zero, so that a return without business revenue does not
    // look like one that states 0,00.
    TCalcProc wyczysc = CalcProc([this](bool&) { SetEmpty(true); });
    WykonajEACalcRecords({TEACalcRecord::Create(czyPIT37, czyWypelnione, TCTTest::False),
                          TEACalcRecord::Create(czyWypelnione, suma, TCTTest::True),
                          TEACalcRecord::Create(czyWypelnione, wyczysc, TCTTest::False)});
}

void TPIT36_KosztyDG::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PIT36_pp1KosztyDG = DochodyPole<TPIT36_pp1KosztyDG>(
        this, QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
                             "uzyskanych na terytorium RP wykazane w informacji PIT/B"));
    PIT36_pp2KosztyDG = DochodyPole<TPIT36_pp2KosztyDG>(
        this,
        QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów "
                       "uzyskanych z zagranicy wykazanych w informacji PIT/ZG (te same kwoty wykazane w "
                       "PIT/B)"));
    // Like the PIT/Z income under the revenue row, this loss is held below the costs but stays out
    // of their sum.
    PIT36_StrataPITZArt44Ust7A = DochodyPole<TPIT36_StrataPITZArt44Ust7A>(
        this,
        QStringLiteral("Strata wynikająca z zeznania PIT/Z pomniejszona o różnicę przychodu z zagranicy i "
                       "kosztów z zagranicy wykazanych na PIT/B"));
}

void TPIT36_KosztyDG::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // Leaving before the sum keeps whatever the box holds; it is not cleared on a PIT-37.
    if (ZeznaniePIT37(this)) return;
    DochodyUstawSume(this, {PIT36_pp1KosztyDG, PIT36_pp2KosztyDG});
}

void TPIT36_ZalDG::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // An advance that has been entered ends the check, and a typed 0 has to count as entered,
    // because that is what the message asks for. DochodyDG is tested here because the next step
    // goes through it.
    if (!z || !z->CzyPIT36() || !z->DochodyDG || NiePuste(this)) return;
    // Takes the business rows of the person this advance belongs to, so that one spouse's revenue
    // does not ask for the other's advance.
    TPIT36_DG* dg = z->DochodyDG->DochodyOsoby(GetKogoPole());
    if (!dg) return;
    // The investment-relief increase alone needs no advance.
    if (!NiePuste(dg->PIT36_PrzychDG->PIT36_pp1PrzychDG) && !NiePuste(dg->PIT36_PrzychDG->PIT36_pp3PrzychDG))
        return;
    // The text has two %s places and the same words fill both, hence the pair {w, w}: "nie podano
    // kwoty należnej zaliczki. Jeśli należnej zaliczki nie było, wpisz 0."
    const QString w = DochodyWyrazZaliczki(this);
    AddErr(errLow,
           Komunikat(TUserMsgWeight::Low, true,
                     QStringLiteral("Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.")),
           {w, w});
}

// ---------------------------------------------------------------- special agricultural production

void TPIT36_DSPR::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36_PrzychDSPR = DochodyPole<TPIT36_PrzychDSPR>(this, WierszDG(kDSPR, QStringLiteral("Przychód")));
    PIT36_KosztyDSPR =
        DochodyPole<TPIT36_KosztyDSPR>(this, WierszDG(kDSPR, QStringLiteral("Koszty uzyskania przychodów")));
    PIT36_DochodDSPR = DochodyPole<TPIT36_DochodDSPR>(this, WierszDG(kDSPR, QStringLiteral("Dochód")));
    PIT36_StrataDSPR = DochodyPole<TPIT36_StrataDSPR>(this, WierszDG(kDSPR, QStringLiteral("Strata")));
    PIT36_ZalDSPR = DochodyPole<TPIT36_ZalDSPR>(
        this, WierszDG(kDSPR, QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika")));
}

void TPIT36_PrzychDSPR::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // The word is chosen once, when the boxes are created, from the column the row stands in, and
    // is then built into all three captions. The calculation does not refresh it.
    const QString w = PodatnikOnFormWezla(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    PIT36_pp1PrzychDSPR = DochodyPole<TPIT36_pp1PrzychDSPR>(
        this, QStringLiteral("Przychód ") + w + QStringLiteral(" nieprowadzącego ksiąg"));
    PIT36_pp2PrzychDSPR = DochodyPole<TPIT36_pp2PrzychDSPR>(
        this,
        QStringLiteral("Kwoty zwiększające przychód z tytułu utraty przez ") + w +
            QStringLiteral(" prawa do ulg inwestycyjnych, w związku z art. ") +
            QStringLiteral("7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z "
                           "późn. zm.)"));
    PIT36_pp3PrzychDSPR = DochodyPole<TPIT36_pp3PrzychDSPR>(
        this, QStringLiteral("Przychód ") + w +
                  QStringLiteral(" prowadzącego księgi wykazany w informacji PIT/DS"));
}

// Adds the three revenue parts, for example 5000, nothing and 1200 to 6200. The guards stand
// before the sum because each of them must leave the present amount untouched, not empty it.
void TPIT36_PrzychDSPR::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !z->CzyPIT36() || z->GetSTypeFormul()) return;
    if (!z->WarunekWypelnianiaMalzonka(this))
        return; // the other spouse's column while it may not be filled keeps its value
    DochodyUstawSume(this, {PIT36_pp1PrzychDSPR, PIT36_pp2PrzychDSPR, PIT36_pp3PrzychDSPR});
}

void TPIT36_PrzychDSPR::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !z->CzyPIT36() || z->GetSTypeFormul()) return;
    // Counterpart of the early return in DoCalculate: the amount left standing in a spouse's
    // column that may not be filled is handed over here to be reported. If the calculation emptied
    // it, the user's entry would vanish without a word.
    if (!z->WarunekWypelnianiaMalzonka(this)) KomunikatPolaWypelnionegoPrzezUzytkownika(z, this);
}
