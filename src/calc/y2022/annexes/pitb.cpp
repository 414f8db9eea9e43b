// The PIT/B annex: its tree, its computed boxes and the checks of its boxes.

#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/annex_number_box.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/money.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"

#include <QLocale>
#include <QSet>

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;
using Ex2022::UPITClasses::TIdDaneDoStopk;

namespace pitb_cpp {

// The sum stays without a value until the first filled amount comes, so "nothing given" differs
// from zero. Parts empty, 0,00 and 5,00 give 5,00; empty parts alone leave no value, and
// PbSumaZalacznikow then empties its box instead of writing 0,00.
void PbDodaj(std::optional<Currency>& pSuma, TPFKwotowe* p) {
    if (NiePuste(p)) pSuma = pSuma.value_or(Currency()) + p->GetValue();
}
bool PbSprawdzaj(TFormNode* p) {
    return p->GetIsCheckAllErrors();
}

// The result is null for a node with no PIT/B above it. Several calculations below use it without
// a test, so their boxes must be created inside a TPITB tree.
TPITB* PbZal(const TFormNode* p) {
    return p->GetContextClass<TPITB>();
}

// Income (pDochod) or loss of a revenue and its costs.
void PbUstawDochodStrate(TPFKwotowe* pPole, TPFKwotowe* pR, TPFKwotowe* pK, bool pDochod) {
    // With neither side given there is no result at all, so both the income and the loss box stay
    // empty rather than show 0,00.
    if (!NiePuste(pR) && !NiePuste(pK)) {
        pPole->SetEmpty(true);
        return;
    }
    // One missing side counts as zero: costs of 60,00 without revenue are a loss of 60,00.
    const Currency r = WartoscNiePustego(pR), k = WartoscNiePustego(pK);
    // Called twice per pair, once for the income box and once for the loss box. Revenue 100,00 and
    // costs 60,00 give income 40,00 and an empty loss. Both comparisons include equality, so
    // 100,00 and 100,00 put 0,00 in both boxes.
    if (pDochod)
        UstawLubOproznij(pPole, k <= r ? std::optional<Currency>(r - k) : std::nullopt);
    else
        UstawLubOproznij(pPole, k >= r ? std::optional<Currency>(k - r) : std::nullopt);
}

// --- captions ---
const QString kPbNL = QStringLiteral("\r\n");
// The legal basis named in the captions depends on the kind of return, so the node asked must
// already hang in the tree of its return.
QString PbArt(TFormNode* pNode) {
    return PITBZeznanieSkala(pNode) ? QStringLiteral("art. 27 ust. 9 i 9a")
                                    : QStringLiteral("art. 30c ust. 4 i 5");
}
// The values index both tables of PbPodpis. A new template needs an entry at the same position in
// each of them.
enum TSzablon { SzK1, SzK2, SzK3, SzK4, SzK5, SzK6, SzK7 };
// Joins a beginning, the article for this return and an ending. SzK1 on a return taxed by the
// scale reads "Przychód uzyskany z zagranicy, o którym mowa w " + "art. 27 ust. 9 i 9a" + " ustawy
// (wykazany także w informacji PIT/ZG)".
QString PbPodpis(TFormNode* pNode, TSzablon pSzablon) {
    // Some entries run over several literals without a comma between them. A comma added inside
    // such an entry, or lost between two, would shift the later texts against TSzablon.
    static const char* const kPbPierwsze[] = {
        "Przychód uzyskany z zagranicy, o którym mowa w ",
        "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów, o którym mowa w ",
        "Przychód spółki uzyskany z zagranicy, o którym mowa w ",
        "Przychód przypadający na podatnika uzyskany z zagranicy, o którym mowa w ",
        "Kwota kosztów uzyskania przychodu spółki - poniesionych w celu osiągnięcia przychodów, o którym "
        "mowa w ",
        "Kwota kosztów uzyskania przychodu spółki przypadających na podatnika - poniesionych w celu "
        "osiągnięcia "
        "przychodów, o którym mowa w ",
        "Przychody uzyskane z zagranicy, o których mowa w "};
    static const char* const kPbOstatnie[] = {
        " ustawy (wykazany także w informacji PIT/ZG)",      " ustawy (wykazanych także w informacji PIT/ZG)",
        " ustawy (przeliczony także w informacji PIT/ZG)",   " ustawy (wykazany także w informacji PIT/ZG)",
        " ustawy (przeliczonych także w informacji PIT/ZG)", " ustawy (wykazanych także w informacji PIT/ZG)",
        " ustawy (wykazane także w informacji PIT/ZG)"};
    return QString::fromUtf8(kPbPierwsze[pSzablon]) + PbArt(pNode) + QString::fromUtf8(kPbOstatnie[pSzablon]);
}
const QString kPbLeadKrajDG = QStringLiteral("Przychody uzyskane na terytorium RP");
const QString kPbLeadZagrDG = QStringLiteral("Przychody uzyskane z zagranicy");
const QString kPbLeadKrajSP = QStringLiteral("Przychody przypadające na podatnika uzyskane na terytorium RP");
const QString kPbLeadZagrSP = QStringLiteral("Przychody przypadające na podatnika uzyskane z zagranicy");
// Builds the caption of an exempt-revenue box from its origin and the point of art. 21. Points 152
// and 153 have their own text; every other number gets the text of point 154, so a further point
// needs its own branch.
QString PbZwolniony(const QString& pLead, int pPkt) {
    QString druga;
    if (pPkt == 152)
        druga = QStringLiteral("ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy");
    else if (pPkt == 153)
        druga = QStringLiteral("ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy");
    else
        druga =
            QStringLiteral("ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy");
    return pLead +
           QStringLiteral(" NIE uwzględniane w obliczeniach na PIT/B a przenoszone jedynie do części ") +
           QLatin1Char('"') + QStringLiteral("Przychody zwolnione ... art. 21 ust. 1 pkt 152-154 ustawy") +
           QLatin1Char('"') + QStringLiteral(" na PIT-36 / PIT-36L wynikające z:") + kPbNL + druga;
}
const QString kPbKrajDG =
    QStringLiteral("Kraj uzyskania przychodu i poniesienia kosztów uzyskania przychodów z zagranicy "
                   "(wykazany także w informacji PIT/ZG)");
const QString kPbKrajSP =
    QStringLiteral("Kraj uzyskania przychodu i poniesienia kosztów uzyskania przychodów z zagranicy "
                   "przypadających na podatnika (wykazany także w informacji PIT/ZG)");

// --- messages ---
const QString kPbBrakPrzychodu =
    QStringLiteral("Podano koszty uzyskania przychodu w poz. %s, a nie podano kwoty przychodu "
                   "w poz. %s. Jeśli przychodu nie było, wpisz 0,00.");
// The first %s is the filled revenue box and the second the empty cost box, the order PbBrakKwoty
// passes by default. Reordering the sentence would name the wrong boxes.
const QString kPbBrakKosztow =
    QStringLiteral("Podano przychód w poz. %s, a nie podano kwoty kosztów uzyskania przychodu "
                   "w poz. %s. Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00.");
const QString kPbTylkoOstatni = QStringLiteral("Poz. %s wypełnia się tylko w ostatnim PIT/B.");
const QString kPbWyzsza = QStringLiteral("Kwota z poz. %s jest wyższa od kwoty z poz. %s - popraw dane.");
// Takes the same two numbers in the same order as kPbWyzsza, the checked box and then the total,
// because PbNieWiecejNizSuma passes one argument list to whichever text it picks.
const QString kPbNaOstatnim =
    QStringLiteral("Kwotę w poz. %s wykazuje się na ostatnim PIT/B (tj. na tym PIT/B, na "
                   "którym wypełnia się poz. %s).");
const QString kPbNieZnaleziono =
    QStringLiteral("Wpisana nazwa państwa nie została odnaleziona w tablicy wyboru dopiętej "
                   "do pola - popraw dane.");
const QString kPbKrajBezKwot =
    QStringLiteral("Podano kraj, a nie podano kwot przychodu i kosztów uzyskania przychodów z "
                   "zagranicy wykazywanych także w informacji PIT/ZG.");

// --- the place of a foreign amount: the parts of box 7/8 (C.x.14-17) or one of the rows ---
TPITB_ZagranicaDG* PbWierszDG(TFormNode* p) {
    // The same box classes serve the additional rows and the main boxes, so the parent tells them
    // apart: the result is null for a box that is not directly in a row.
    return NodeCast<TPITB_ZagranicaDG>(p->Parent());
}
TPITB_ZagranicaSPiPodatn* PbWierszSP(TFormNode* p) {
    return NodeCast<TPITB_ZagranicaSPiPodatn>(p->Parent());
}
// Searches upwards at any depth, so it finds part B for a main box and for a box in a row alike.
TPITB_DaneDotyczaceDzialalnosciGospodarczej* PbCzescB(TFormNode* p) {
    return p->GetContextClass<TPITB_DaneDotyczaceDzialalnosciGospodarczej>();
}
TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* PbSpolka(TFormNode* p) {
    return p->GetContextClass<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce>();
}
// The boxes that describe one foreign country in part B. A check of one of them reads the others
// here and need not know whether it stands in a row. The pointers stay null when the box is in
// neither place.
struct TMiejsceDG {
    TPFKwotowe* Przych = nullptr;
    TPFTekst* Kraj = nullptr;
    TPFKwotowe* Koszty = nullptr;
};
TMiejsceDG PbMiejsceDG(TFormNode* p) {
    TMiejsceDG m;
    // The row is tried first. A row's box lies inside part B as well, so the other order would
    // pair it with the main boxes instead of its own row.
    if (TPITB_ZagranicaDG* w = PbWierszDG(p)) {
        m = {w->PITB_ppZagrPrzychDG, w->PITB_ppZagrKraj, w->PITB_ppZagrKosztyDG};
    } else if (TPITB_DaneDotyczaceDzialalnosciGospodarczej* b = PbCzescB(p)) {
        // In the main boxes the three parts are spread out: revenue and country lie under the
        // revenue total, the costs under the cost total.
        m = {b->PITB_PrzychDG->PITB_ppZagrPrzychDG, b->PITB_PrzychDG->PITB_ppZagrKraj,
             b->PITB_KosztyDG->PITB_ppZagrKosztyDG};
    }
    return m;
}
// The partnership counterpart of TMiejsceDG. It has the company's amounts and the taxpayer's share
// of them side by side, and the exempt revenues that PbUdzialPrzychodu takes off the share.
struct TMiejsceSP {
    TPFKwotowe* PrzychSP = nullptr;
    TPFKwotowe* PrzychPod = nullptr;
    TPFTekst* Kraj = nullptr;
    TPFKwotowe* KosztySP = nullptr;
    TPFKwotowe* KosztyPod = nullptr;
    QList<TPFKwotowe*> Zwolnione;
};
TMiejsceSP PbMiejsceSP(TFormNode* p) {
    TMiejsceSP m;
    // Row before main boxes, for the same reason as in PbMiejsceDG: the partnership node is found
    // from inside a row too.
    if (TPITB_ZagranicaSPiPodatn* w = PbWierszSP(p)) {
        m = {w->PITB_ppZagrPrzychSP,
             w->PITB_ppZagrPrzychPodatnika,
             w->PITB_ppZagrPrzychIKosztPodatnikaKraj,
             w->PITB_ppZagrKosztySP,
             w->PITB_ppZagrKosztyPodatnika,
             {w->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152, w->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153,
              w->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154}};
    } else if (TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s = PbSpolka(p)) {
        TPITB_PrzychPodatnika* pp = s->PITB_PrzychPodatnika;
        m = {s->PITB_PrzychSP->PITB_ppZagrPrzychSP,
             pp->PITB_ppZagrPrzychPodatnika,
             pp->PITB_ppZagrPrzychIKosztPodatnikaKraj,
             s->PITB_KosztySP->PITB_ppZagrKosztySP,
             s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika,
             {pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152, pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153,
              pp->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154}};
    }
    return m;
}

// --- the taxpayer's share of a partnership amount ---
std::optional<Currency> PbUdzial(TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s,
                                 TPFKwotowe* pA) {
    // A missing amount or share gives no value, which the callers show as an empty box. A share
    // typed as 0 is a value and gives 0,00.
    if (!NiePuste(pA) || !NiePuste(s->PITB_Udzial)) return std::nullopt;
    // The product is worked out in long double and rounded once at the end: 33,333333333% of
    // 1000,00 is 333,33333333 and becomes 333,33.
    return RoundTo2DecimalsCurr(s->PITB_Udzial->GetValue() / 100.0L * pA->GetValue().ToLongDouble());
}

// Sets the taxpayer's revenue in one of two ways. With the ignore flag the box is typed by hand
// and only its absence is reported; without it the box is the company's revenue times the share,
// less the exempt revenues. The findings are attached here, during the calculation.
void PbUdzialPrzychodu(TKwota2Nieujemna* pPole, TPFKwotowe* pA, const QList<TPFKwotowe*>& pZwolnione) {
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s = PbSpolka(pPole);
    if (!s) return;
    if (s->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych->GetValue()) {
        // A share calculated before the flag was set must not pass for a typed amount, so it is
        // removed. A value whose last update was external stays.
        if (pPole->GetLastUpdateBy() != lubExternal) pPole->SetEmpty(true);
        pPole->SetIsResultField(false);
        // Tested after the clearing above, so a calculated remainder that was just removed counts
        // as missing.
        if (NiePuste(pA) && pPole->GetEmpty())
            pPole->AddErr(
                Komunikat(
                    TUserMsgWeight::Low, true,
                    QStringLiteral("Podano przychód spółki w poz. %s, a nie podano przychodu podlegającego "
                                   "opodatkowaniu przypadającego na podatnika w poz. %s. Jeśli przychodu "
                                   "podlegającego opodatkowaniu nie było, wpisz 0,00.")),
                {static_cast<TPoleFormularza*>(pA)->NumerPola(), pPole->NumerPola()});
        return;
    }
    // Undoes the input mark that the flag branch gave the box when the flag is switched off again.
    pPole->SetIsResultField(true);
    // Exempt boxes that are all empty count as zero, so the plain share remains.
    const Currency e = SumaNiePustych(pZwolnione).value_or(Currency());
    const std::optional<Currency> baza = PbUdzial(s, pA);
    // Without the company's revenue or the share there is nothing to calculate. That alone is no
    // finding; it becomes one when exempt revenue was typed, because that amount would have to be
    // taken off an unknown share.
    if (!baza) {
        pPole->SetEmpty(true);
        if (e > Currency())
            pPole->AddErr(
                Komunikat(
                    TUserMsgWeight::High, false,
                    QStringLiteral("Nie podano przychodu spółki i/lub udziału podatnika, a podano przychody "
                                   "zwolnione od podatku na podstawie art. 21 ust. 1 pkt 152-154 ustawy. "
                                   "Program nie może obliczyć wartości w poz. %s - popraw / uzupełnij dane "
                                   "wpływające na wynik tego pola.")),
                {pPole->NumerPola()});
        return;
    }
    // On a return of type S the exempt revenues are not taken off. Filling those boxes there is
    // reported by TPITB::DoCheckErrors.
    if (PITBTypS(pPole)) {
        pPole->SetValue(*baza);
    } else if (*baza - e < Currency()) {
        pPole->SetValue(Currency());
        pPole->AddErr(
            Komunikat(
                TUserMsgWeight::High, false,
                QStringLiteral("Wartość w poz. %s nie może być mniejsza od zera - popraw dane wpływające "
                               "na wynik tego pola.")),
            {pPole->NumerPola()});
    } else {
        pPole->SetValue(*baza - e);
    }
}

// Costs: the share leaves the input mark the ignore flag gave the box.
void PbUdzialKosztow(TKwota2Nieujemna* pPole, TPFKwotowe* pA, bool pWiersz, bool& pWejscie) {
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s = PbSpolka(pPole);
    if (!s) return;
    // The costs have a flag of their own, so a company can have typed costs and calculated
    // revenue, or the reverse.
    if (s->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty->GetValue()) {
        // A box in an additional row reports the missing costs in any mode, a main box in
        // check-all mode only.
        if (NiePuste(pA) && pPole->GetEmpty() && (pWiersz || PbSprawdzaj(pPole)))
            pPole->AddErr(errLow,
                          Komunikat(QStringLiteral(
                              "Podano koszty uzyskania przychodu spółki w poz. %s, a nie podano kosztów "
                              "uzyskania przychodu przypadających na podatnika w poz. %s. Jeśli "
                              "kosztów uzyskania przychodu nie było, wpisz 0,00.")),
                          {static_cast<TPoleFormularza*>(pA)->NumerPola(), pPole->NumerPola()});
        // As with the revenue, a calculated share is dropped once the flag is on and an externally
        // set value stays.
        if (pPole->GetLastUpdateBy() != lubExternal) pPole->SetEmpty(true);
        pPole->SetIsResultField(false);
        pWejscie = true;
        return;
    }
    // No exempt amounts are taken off the costs: company costs 400,00 at 25% give 100,00. A
    // missing amount or share empties the box.
    UstawLubOproznij(pPole, PbUdzial(s, pA));
    if (pWejscie) pPole->SetIsResultField(false);
}

// --- checks shared by several boxes ---
void PbBrakKwoty(TPoleFormularza* pPole, TPFKwotowe* pInne, const QString& pTekst,
                 bool pKolejnoscInnePierwsze = true) {
    // Speaks up for one-sided pairs only: this box empty and the other filled. Both empty or both
    // filled pass, and a typed 0,00 counts as filled, which is the answer the messages ask for.
    if (!pPole->GetEmpty() || !NiePuste(pInne)) return;
    // The numbers must follow the order of the %s marks in the text. By default the filled box
    // comes first.
    pPole->AddErr(errLow, Komunikat(pTekst),
                  pKolejnoscInnePierwsze
                      ? QVariantList{static_cast<TPoleFormularza*>(pInne)->NumerPola(), pPole->NumerPola()}
                      : QVariantList{pPole->NumerPola(), static_cast<TPoleFormularza*>(pInne)->NumerPola()});
}

// Compares a country box with the amounts that belong to it. In check-all mode amounts need a
// country, a country needs amounts, and the name must be found in the table; pKwoty says whether
// one of the amounts is filled.
void PbSprawdzKraj(TPFTekst* pKraj, bool pKwoty, const QString& pBrakKraju) {
    const QString t = pKraj->GetValue();
    const bool wpisany = !t.trimmed().isEmpty();
    if (PbSprawdzaj(pKraj)) {
        if (pKwoty) {
            if (!wpisany)
                pKraj->AddErr(errLow, Komunikat(pBrakKraju));
            else if (!PITB_ZnajdzKraj(t))
                pKraj->AddErr(errMid, Komunikat(kPbNieZnaleziono));
        } else if (wpisany) {
            // A country without amounts can get two findings, this one and the one for an unknown
            // name, since they are corrected separately.
            pKraj->AddErr(errLow, Komunikat(kPbKrajBezKwot));
            if (!PITB_ZnajdzKraj(t)) pKraj->AddErr(errMid, Komunikat(kPbNieZnaleziono));
        }
    }
    // Outside the check-all condition, so a typed "Polska" is reported at once, in any case and
    // with blanks around it.
    if (t.trimmed().toLower() == QLatin1String("polska"))
        pKraj->AddErr(errMid,
                      Komunikat(QStringLiteral("Wpisano \"Polska\", a pole jest na nazwę kraju z zagranicy - "
                                               "popraw wprowadzone dane.")));
}

// Two country boxes of one group with the same text: the first filled one gets the finding.
void PbPowtorzoneKraje(const QList<TPFTekst*>& pKraje) {
    QSet<QString> widziane;
    bool powtorzone = false;
    TPFTekst* pierwszy = nullptr;
    for (TPFTekst* k : pKraje) {
        // Names are compared trimmed and in upper case, so "Niemcy" and " niemcy" are the same
        // country. Empty boxes are skipped and do not count as repeats of each other.
        const QString t = k->GetValue().trimmed().toUpper();
        if (t.isEmpty()) continue;
        if (!pierwszy) pierwszy = k;
        if (widziane.contains(t)) powtorzone = true;
        widziane.insert(t);
    }
    // One finding covers the group however many names repeat. For Czechy, Niemcy, Niemcy it is
    // attached to the Czechy box, whose number the message names. A repeat needs two filled boxes,
    // so the pointer is set here.
    if (powtorzone)
        pierwszy->AddErr(
            errHigh,
            Komunikat(QStringLiteral("W podpolach do poz. %s powtórzono taką samą nazwę kraju - popraw dane "
                                     "(kwoty dotyczące tego samego kraju zsumuj w jednym podpolu).")),
            {pierwszy->NumerPola()});
}

// Reports a total box filled on a PIT/B that is not the last. The calculation empties these boxes
// there, so a value found by this check did not come from PbSumaZalacznikow.
void PbTylkoNaOstatnim(TPoleFormularza* pPole) {
    TPITB* z = PbZal(pPole);
    if (z && !z->Ostatni() && NiePuste(pPole))
        pPole->AddErr(errLow, Komunikat(kPbTylkoOstatni), {pPole->NumerPola()});
}

bool PbSzkodliwy(TPFTekst* pKraj) {
    const QString t = pKraj->GetValue();
    // An empty country is not on the list, so amounts without a country are treated like those of
    // an unlisted one when they are cleared. The year selects the list and has to go with the year
    // of the form.
    return !t.trimmed().isEmpty() && IsPanstwoSzkodliwa(t, 2022);
}

} // namespace pitb_cpp

using namespace pitb_cpp;

// The boxes no other file names.
namespace pitb_cpp {

class TPITB_Rok : public Ex2022::UPITClasses::TRok {
public:
    using TRok::TRok;
    int32_t Min() override { return 0; }
};

// The template takes the number from TPITB::NumerWLiscie, which is 0 for an annex outside a list;
// the template then sets nothing.
class TPITB_NrZalacznika : public TNrZalacznikaWLiscie<TPITB> {
public:
    using TNrZalacznikaWLiscie<TPITB>::TNrZalacznikaWLiscie;
};

// --- part B ---
class TPITB_ppKrajPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // This box and the cost box below check each other, and the finding goes to whichever of the
    // two is empty.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        if (PbSprawdzaj(this))
            PbBrakKwoty(this, PbCzescB(this)->PITB_KosztyDG->PITB_ppKrajKosztyDG, kPbBrakPrzychodu);
    }
};
class TPITB_ppKrajKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        if (PbSprawdzaj(this))
            PbBrakKwoty(this, PbCzescB(this)->PITB_PrzychDG->PITB_ppKrajPrzychDG, kPbBrakKosztow);
    }
};
class TPITB_ppZagrPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITB* z = PbZal(this);
        // Part B belongs on the first PIT/B, so on later ones a missing counterpart is not asked
        // for; the part itself reports there that it should not be filled.
        if (PbSprawdzaj(this) && z && z->Pierwszy())
            PbBrakKwoty(this, PbMiejsceDG(this).Koszty, kPbBrakPrzychodu);
    }
};
class TPITB_ppZagrKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPITB* z = PbZal(this);
        // The mirror of the revenue check above. PbMiejsceDG pairs the costs with the revenue of
        // the same row, or of the main boxes, so a row is not balanced by another country's
        // amount.
        if (PbSprawdzaj(this) && z && z->Pierwszy())
            PbBrakKwoty(this, PbMiejsceDG(this).Przych, kPbBrakKosztow);
    }
};
class TPITB_ppZagrKraj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        const TMiejsceDG m = PbMiejsceDG(this);
        // One filled amount is enough to need a country. The exempt revenues are not considered
        // here.
        PbSprawdzKraj(this, NiePuste(m.Przych) || NiePuste(m.Koszty),
                      QStringLiteral(
                          "Nie podano kraju uzyskania przychodu i poniesienia kosztów uzyskania przychodów z "
                          "zagranicy (wykazywanego także w informacji PIT/ZG)."));
    }
};
// These boxes add nothing to the base amount box but a class of their own. What happens to their
// amounts is decided by the nodes that read them: PolaZwolnione lists them and PbUdzialPrzychodu
// subtracts those of a partnership.
#define PITB_KWOTA(Klasa)                                                                                    \
    class Klasa : public TKwota2Nieujemna {                                                                  \
    public:                                                                                                  \
        using TKwota2Nieujemna::TKwota2Nieujemna;                                                            \
    };
PITB_KWOTA(TPITB_ppKrajPrzychDGArt21Ust1Pkt152)
PITB_KWOTA(TPITB_ppKrajPrzychDGArt21Ust1Pkt153)
PITB_KWOTA(TPITB_ppKrajPrzychDGArt21Ust1Pkt154)
PITB_KWOTA(TPITB_ppZagrPrzychDGArt21Ust1Pkt152)
PITB_KWOTA(TPITB_ppZagrPrzychDGArt21Ust1Pkt153)
PITB_KWOTA(TPITB_ppZagrPrzychDGArt21Ust1Pkt154)
PITB_KWOTA(TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152)
PITB_KWOTA(TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt153)
PITB_KWOTA(TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt154)
PITB_KWOTA(TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152)
PITB_KWOTA(TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153)
PITB_KWOTA(TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154)
#undef PITB_KWOTA

class TPITB_DochodDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Works from the two totals of part B as they stand in their boxes, so the sums over the
    // country parts and rows are made in TPITB_PrzychDG and TPITB_KosztyDG, not here.
    void DoCalculate() override {
        auto* b = PbCzescB(this);
        PbUstawDochodStrate(this, b->PITB_PrzychDG, b->PITB_KosztyDG, true);
    }
};
class TPITB_StrataDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The other half of the pair: false selects the loss, so apart from equal totals one of the
    // two boxes is filled and the other empty.
    void DoCalculate() override {
        auto* b = PbCzescB(this);
        PbUstawDochodStrate(this, b->PITB_PrzychDG, b->PITB_KosztyDG, false);
    }
};

// --- part C ---
class TPITB_NazwaSpolki : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITB_NIPSP : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
// A share in percent kept to nine decimals.
class TPITB_Udzial : public TPFDouble {
public:
    using TPFDouble::TPFDouble;
    // Nine places keep a share such as 33,333333333 exact enough for the multiplication in
    // PbUdzial. More than six places bring a notice from the partnership's own check.
    double Digit() override { return 1e-9; }
    uint8_t RoundType() override { return 1; }
};
class TPITB_ppIgnorujUdzialProcentPrzych : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPITB_ppIgnorujUdzialProcentKoszty : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

const QString kPbBrakPrzychSP =
    QStringLiteral("Podano koszty uzyskania przychodu spółki w poz. %s, a nie podano kwoty "
                   "przychodu spółki w poz. %s. Jeśli spółka nie osiągnęła przychodu, wpisz "
                   "0,00.");
const QString kPbBrakPrzychSPFlaga =
    QStringLiteral("Podano przychód przypadający na podatnika w poz. %s, a nie podano "
                   "przychodu spółki w poz. %s.");
const QString kPbBrakKosztSP =
    QStringLiteral("Podano przychód spółki w poz. %s, a nie podano kwoty kosztów uzyskania "
                   "przychodu spółki w poz. %s. Jeśli spółka nie miała kosztów uzyskania "
                   "przychodu, wpisz 0,00.");
const QString kPbBrakKosztSPFlaga =
    QStringLiteral("Podano koszty uzyskania przychodu przypadające na podatnika w poz. "
                   "%s, a nie podano kosztów uzyskania przychodu spółki w poz. %s.");

// Partnership revenue: with the revenue flag set a typed taxpayer revenue needs it, otherwise the costs do.
void PbSprawdzPrzychSP(TPoleFormularza* pPole, TPFKwotowe* pPrzychPod, TPFKwotowe* pKosztySP) {
    if (!PbSprawdzaj(pPole)) return;
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s = PbSpolka(pPole);
    // With the flag the taxpayer's revenue is typed, so it is what calls for the company's
    // revenue. The return keeps the box from getting a second finding because of the costs.
    if (s->PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych->GetValue() && NiePuste(pPrzychPod) &&
        pPole->GetEmpty()) {
        PbBrakKwoty(pPole, pPrzychPod, kPbBrakPrzychSPFlaga);
        return;
    }
    // Reached without the flag, or with it while no taxpayer revenue is typed; then filled company
    // costs call for the company's revenue.
    PbBrakKwoty(pPole, pKosztySP, kPbBrakPrzychSP);
}
// The same rule for the costs, with the cost flag. Given costs of the taxpayer ask for the
// company's costs first; failing that, the company's revenue asks for them.
void PbSprawdzKosztySP(TPoleFormularza* pPole, TPFKwotowe* pKosztyPod, TPFKwotowe* pPrzychSP) {
    if (!PbSprawdzaj(pPole)) return;
    TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* s = PbSpolka(pPole);
    if (s->PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty->GetValue() && NiePuste(pKosztyPod) &&
        pPole->GetEmpty()) {
        PbBrakKwoty(pPole, pKosztyPod, kPbBrakKosztSPFlaga);
        return;
    }
    PbBrakKwoty(pPole, pPrzychSP, kPbBrakKosztSP);
}

class TPITB_ppKrajPrzychSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // The domestic boxes have one place per company, so they are read straight from the
        // partnership node; the foreign ones go through PbMiejsceSP because they also occur in
        // rows.
        auto* s = PbSpolka(this);
        PbSprawdzPrzychSP(this, s->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika,
                          s->PITB_KosztySP->PITB_ppKrajKosztySP);
    }
};
class TPITB_ppZagrPrzychSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        const TMiejsceSP m = PbMiejsceSP(this);
        PbSprawdzPrzychSP(this, m.PrzychPod, m.KosztySP);
    }
};
class TPITB_ppKrajKosztySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        auto* s = PbSpolka(this);
        PbSprawdzKosztySP(this, s->PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika,
                          s->PITB_PrzychSP->PITB_ppKrajPrzychSP);
    }
};
class TPITB_ppZagrKosztySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        const TMiejsceSP m = PbMiejsceSP(this);
        PbSprawdzKosztySP(this, m.KosztyPod, m.PrzychSP);
    }
};
class TPITB_ppKrajPrzychPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        auto* s = PbSpolka(this);
        TPITB_PrzychPodatnika* pp = s->PITB_PrzychPodatnika;
        // Domestic exempt revenues reduce the domestic share and foreign ones the foreign share,
        // so the two groups must not be mixed in these lists.
        PbUdzialPrzychodu(this, s->PITB_PrzychSP->PITB_ppKrajPrzychSP,
                          {pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152,
                           pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt153,
                           pp->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt154});
    }
};
class TPITB_ppZagrPrzychPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        const TMiejsceSP m = PbMiejsceSP(this);
        // In a row the exempt amounts are those of the same row, so the revenue of one country is
        // not lowered by another's exemption.
        PbUdzialPrzychodu(this, m.PrzychSP, m.Zwolnione);
    }
};
class TPITB_ppKrajKosztyPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        PbUdzialKosztow(this, PbSpolka(this)->PITB_KosztySP->PITB_ppKrajKosztySP, false, FWejscie);
    }

private:
    // Set by PbUdzialKosztow when it meets the ignore flag and not reset there. Later calculations
    // then leave the box marked as input even though they write the share into it.
    bool FWejscie = false;
};
class TPITB_ppZagrKosztyPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // The third argument is true for a box in an additional row, which makes missing costs
        // reportable outside check-all mode.
        PbUdzialKosztow(this, PbMiejsceSP(this).KosztySP, PbWierszSP(this) != nullptr, FWejscie);
    }

private:
    bool FWejscie = false;
};
class TPITB_ppZagrPrzychIKosztPodatnikaKraj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        const TMiejsceSP m = PbMiejsceSP(this);
        // The taxpayer's amounts decide, not the company's: a country is called for once the
        // taxpayer's own revenue or costs are filled.
        PbSprawdzKraj(this, NiePuste(m.PrzychPod) || NiePuste(m.KosztyPod),
                      QStringLiteral(
                          "Nie podano kraju uzyskania przychodu i poniesienia kosztów uzyskania przychodów z "
                          "zagranicy przypadających na podatnika (wykazywanego także w informacji PIT/ZG)."));
    }
};
class TPITB_DochodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The company's result comes from the company's full amounts. The taxpayer's result further
    // down is calculated from the taxpayer's own revenue and costs, not as a percentage of this
    // box, so exemptions and typed amounts are reflected in it.
    void DoCalculate() override {
        auto* s = PbSpolka(this);
        PbUstawDochodStrate(this, s->PITB_PrzychSP, s->PITB_KosztySP, true);
    }
};
class TPITB_StrataSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        auto* s = PbSpolka(this);
        PbUstawDochodStrate(this, s->PITB_PrzychSP, s->PITB_KosztySP, false);
    }
};
class TPITB_DochodPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        auto* s = PbSpolka(this);
        PbUstawDochodStrate(this, s->PITB_PrzychPodatnika, s->PITB_KosztyPodatnika, true);
    }
};
class TPITB_StrataPodatnika : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        auto* s = PbSpolka(this);
        PbUstawDochodStrate(this, s->PITB_PrzychPodatnika, s->PITB_KosztyPodatnika, false);
    }
};

// --- totals over the person's annexes ---
enum class TSumaZal { KrajPrzych, ZagrPrzych, KrajKoszty, ZagrKoszty };

// Adds one company's contribution to a running total. The taxpayer's amounts are taken, never the
// company's, because the totals are those of the person.
void PbDodajSpolke(std::optional<Currency>& s, TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce* sp,
                   TSumaZal r) {
    switch (r) {
    case TSumaZal::KrajPrzych:
        PbDodaj(s, sp->PITB_PrzychPodatnika->PITB_ppKrajPrzychPodatnika);
        break;
    case TSumaZal::KrajKoszty:
        PbDodaj(s, sp->PITB_KosztyPodatnika->PITB_ppKrajKosztyPodatnika);
        break;
    case TSumaZal::ZagrPrzych:
        PbDodaj(s, sp->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika);
        // The foreign amount of a company is its main box plus the additional rows. The domestic
        // cases have no rows, which is why they add a single box.
        for (TPITB_ZagranicaSPiPodatn* w : sp->PITB_ZagranicaSPiPodatn)
            PbDodaj(s, w->PITB_ppZagrPrzychPodatnika);
        break;
    case TSumaZal::ZagrKoszty:
        PbDodaj(s, sp->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika);
        for (TPITB_ZagranicaSPiPodatn* w : sp->PITB_ZagranicaSPiPodatn)
            PbDodaj(s, w->PITB_ppZagrKosztyPodatnika);
        break;
    }
}

// Adds one kind of amount over all PIT/B annexes of the list: the person's own business and both
// companies of each annex. It reads the individual boxes and not their subtotals, so domestic and
// foreign amounts stay apart.
void PbSumaZalacznikow(TKwota2Nieujemna* pPole, TSumaZal r) {
    auto* lista = NodeCast<TFormulDataList>(PbZal(pPole) ? PbZal(pPole)->Parent() : nullptr);
    const int n = lista ? lista->Count() : 0;
    // Totals stand on the last annex. On the others, and without a parent list, the box is
    // emptied, which also removes a total left from the time before another annex was added behind
    // this one.
    if (!lista || lista->ItemIndex(PbZal(pPole)) != n - 1) {
        pPole->SetEmpty(true);
        return;
    }
    std::optional<Currency> s;
    for (int i = 0; i < n; ++i) {
        auto* z = NodeCast<TPITB>(lista->GetItem(i));
        // List items of another class are passed over.
        if (!z) continue;
        TPITB_DaneDotyczaceDzialalnosciGospodarczej* b = z->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        switch (r) {
        case TSumaZal::KrajPrzych:
            PbDodaj(s, b->PITB_PrzychDG->PITB_ppKrajPrzychDG);
            break;
        case TSumaZal::KrajKoszty:
            PbDodaj(s, b->PITB_KosztyDG->PITB_ppKrajKosztyDG);
            break;
        case TSumaZal::ZagrPrzych:
            PbDodaj(s, b->PITB_PrzychDG->PITB_ppZagrPrzychDG);
            for (TPITB_ZagranicaDG* w : b->PITB_ZagranicaDG)
                PbDodaj(s, w->PITB_ppZagrPrzychDG);
            break;
        case TSumaZal::ZagrKoszty:
            PbDodaj(s, b->PITB_KosztyDG->PITB_ppZagrKosztyDG);
            for (TPITB_ZagranicaDG* w : b->PITB_ZagranicaDG)
                PbDodaj(s, w->PITB_ppZagrKosztyDG);
            break;
        }
        // Both company places are added for every annex. An unused one has empty boxes and
        // contributes nothing.
        PbDodajSpolke(s, z->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1, r);
        PbDodajSpolke(s, z->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2, r);
    }
    // With no filled amount on any annex the total is empty, not 0,00. Two annexes with 100,00 and
    // 50,00 of domestic revenue give 150,00 on the second and an empty box on the first.
    UstawLubOproznij(pPole, s);
}

class TPITB_ppKrajLacznyPrzychPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override { PbSumaZalacznikow(this, TSumaZal::KrajPrzych); }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_ppZagrLacznyPrzychPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override { PbSumaZalacznikow(this, TSumaZal::ZagrPrzych); }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_ppKrajLaczneKosztyPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override { PbSumaZalacznikow(this, TSumaZal::KrajKoszty); }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_ppZagrLaczneKosztyPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override { PbSumaZalacznikow(this, TSumaZal::ZagrKoszty); }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_LacznyDochodPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITB* z = PbZal(this);
        // Uses the totals before the PIT/IP income is brought in. On an annex that is not the last
        // these totals are empty, so income and loss come out empty as well.
        PbUstawDochodStrate(this, z->PITB_LacznyPrzychPrzedDolicz, z->PITB_LaczneKosztyPrzedDolicz, true);
    }
};
class TPITB_LacznaStrataPrzedDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITB* z = PbZal(this);
        PbUstawDochodStrate(this, z->PITB_LacznyPrzychPrzedDolicz, z->PITB_LaczneKosztyPrzedDolicz, false);
    }
};

// Box 26: the income of the first PIT/IP, on the last PIT/B.
class TPITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITB* z = PbZal(this);
        TFormulDataList* ip = PITBListaOsoby(z, QStringLiteral("TPITIP"));
        TFormulDataList* b = z->ListaPITB();
        std::optional<Currency> v;
        // Three conditions: the person has a PIT/B list, the PIT/IP list has an annex, and this is
        // the last PIT/B. Otherwise the value stays unset and the box is emptied. Only the first
        // PIT/IP is read.
        if (b && ip && ip->Count() > 0 && b->ItemIndex(z) == b->Count() - 1)
            v = KwotaNiePustego(NodeCast<TPFKwotowe>(
                ZnajdzKlase(ip->GetItem(0), QStringLiteral("TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1"))));
        UstawLubOproznij(this, v);
        // The box is marked as a result even when it was emptied, since its amount has to come
        // from the PIT/IP.
        SetIsResultField(true);
    }
    TError* ValueNotEqualMessage() override {
        TPITB* z = PbZal(this);
        // On an annex that is not the last, or with an empty box, the ordinary message applies.
        // The texts below speak of the transfer from the PIT/IP, which happens on the last annex
        // alone.
        if (GetEmpty() || !z || !z->Ostatni()) return TKwota2Nieujemna::ValueNotEqualMessage();
        TFormulDataList* ip = PITBListaOsoby(z, QStringLiteral("TPITIP"));
        // An attached PIT/IP has to be filled in; a missing one has to be attached first, hence
        // two texts.
        if (ip && ip->Count() > 0)
            return new TError(
                errHigh,
                Komunikat(QStringLiteral("Do poz. %s zostanie przeniesiona kwota z załącznika PIT/IP. Proszę "
                                         "wypełnić załącznik PIT/IP.")),
                {NumerPola()});
        return new TError(errHigh,
                          Komunikat(QStringLiteral(
                              "Nie załączono załącznika PIT/IP. Do poz. %s zostanie przeniesiona kwota "
                              "z załącznika PIT/IP - proszę załączyć PIT/IP i wypełnić na nim "
                              "odpowiednie pozycje.")),
                          {NumerPola()});
    }

private:
    static TFormNode* ZnajdzKlase(TFormNode* pNode, const QString& pKlasa) {
        // The box is found by its class name as text. Renaming the PIT/IP class without changing
        // the name given above would leave this box empty with no compile error.
        return ::FirstDescendantOfClass(pNode, pKlasa);
    }
};

// Boxes 27-29 on the last annex.
class TPITB_StrataPoZmniejsz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITB* z = PbZal(this);
        // The test is needed because the subtraction below treats empty boxes as zero and would
        // write 0,00 on every earlier annex.
        if (!z->Ostatni()) {
            SetEmpty(true);
            return;
        }
        const Currency s = WartoscNiePustego(z->PITB_LacznaStrataPrzedDolicz),
                       ip = WartoscNiePustego(z->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1);
        // The PIT/IP income reduces the loss down to zero at most: loss 300,00 and income 100,00
        // leave 200,00; income 1000,00 leaves 0,00. What exceeds the loss goes to
        // TPITB_DochodPodlegDolicz.
        SetValue(ZeroGdyUjemna(s - ip));
    }
};
class TPITB_DochodPodlegDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITB* z = PbZal(this);
        if (!z->Ostatni()) {
            SetEmpty(true);
            return;
        }
        const Currency s = WartoscNiePustego(z->PITB_LacznaStrataPrzedDolicz),
                       ip = WartoscNiePustego(z->PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1);
        // The reverse difference of the previous box, so at most one of the two is above zero.
        // Loss 300,00 and PIT/IP income 1000,00 give 700,00 to add; with income 100,00 nothing is
        // added.
        SetValue(ZeroGdyUjemna(ip - s));
    }
};
class TPITB_DochodPoDolicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITB* z = PbZal(this);
        if (!z->Ostatni()) {
            SetEmpty(true);
            return;
        }
        // Missing parts count as zero, so the last annex shows an amount here even if it is 0,00.
        // Income 200,00 without a loss and PIT/IP income 50,00 give 250,00.
        SetValue(WartoscNiePustego(z->PITB_LacznyDochodPrzedDolicz) +
                 WartoscNiePustego(z->PITB_DochodPodlegDolicz));
    }
};

// Boxes 30a-33: copies of the totals.
class TPITB_ppKrajLacznyPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // A copy of the total calculated before the addition. An empty source empties the copy, so
        // the box is blank on the earlier annexes without asking for the position itself.
        UstawLubOproznij(
            this,
            KwotaNiePustego(PbZal(this)->PITB_LacznyPrzychPrzedDolicz->PITB_ppKrajLacznyPrzychPrzedDolicz));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_ppZagrLacznyPrzych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // Only the income and the loss change through the PIT/IP amount; revenue and costs are
        // carried over as they are.
        UstawLubOproznij(
            this,
            KwotaNiePustego(PbZal(this)->PITB_LacznyPrzychPrzedDolicz->PITB_ppZagrLacznyPrzychPrzedDolicz));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_ppKrajLaczneKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        UstawLubOproznij(
            this,
            KwotaNiePustego(PbZal(this)->PITB_LaczneKosztyPrzedDolicz->PITB_ppKrajLaczneKosztyPrzedDolicz));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_ppZagrLaczneKoszty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        UstawLubOproznij(
            this,
            KwotaNiePustego(PbZal(this)->PITB_LaczneKosztyPrzedDolicz->PITB_ppZagrLaczneKosztyPrzedDolicz));
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbTylkoNaOstatnim(this);
    }
};
class TPITB_LacznyDochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Follows the income after the addition, not the difference of the two copied totals, which
    // would leave out the PIT/IP amount.
    void DoCalculate() override { UstawLubOproznij(this, KwotaNiePustego(PbZal(this)->PITB_DochodPoDolicz)); }
};
class TPITB_LacznaStrata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        // Follows the reduced loss for the same reason. Revenue 500,00, costs 800,00 and PIT/IP
        // income 1000,00 end as income 700,00 and loss 0,00.
        UstawLubOproznij(this, KwotaNiePustego(PbZal(this)->PITB_StrataPoZmniejsz));
    }
};

// Boxes 34-36 belong on the last annex and do not exceed the totals they come from.
void PbNieWiecejNizSuma(TPoleFormularza* pPole, TPFKwotowe* pSuma, bool pErrMid) {
    // The callers pass amount boxes, which this cast relies on; a text box must not be handed in.
    auto* p = static_cast<TPFKwotowe*>(pPole);
    TPITB* z = PbZal(pPole);
    // Equal amounts pass. The total is empty on an annex that is not the last and counts as zero,
    // so any positive amount typed there gets past this line and is reported as standing on the
    // wrong annex.
    if (!(WartoscNiePustego(pSuma) < WartoscNiePustego(p))) return;
    const QVariantList a{pPole->NumerPola(), static_cast<TPoleFormularza*>(pSuma)->NumerPola()};
    // The two branches differ in when they report: this one in check-all mode alone, the other
    // with the weights of the message itself. Both choose the text by position: too high on the
    // last PIT/B, wrong annex on the others.
    if (pErrMid) {
        if (PbSprawdzaj(pPole)) pPole->AddErr(errMid, Komunikat(z->Ostatni() ? kPbWyzsza : kPbNaOstatnim), a);
    } else if (z->Ostatni()) {
        pPole->AddErr(Komunikat(TUserMsgWeight::Mid, true, kPbWyzsza), a);
    } else {
        pPole->AddErr(Komunikat(TUserMsgWeight::Mid, false, kPbNaOstatnim), a);
    }
}
class TPITB_NieodlOdDochSklSpoleczZaliczDoKUP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // Contributions counted as costs cannot be more than all the costs, hence the comparison
        // with the cost total.
        PbNieWiecejNizSuma(this, PbZal(this)->PITB_LaczneKwoty->PITB_LaczneKoszty, true);
    }
};
class TPITB_PrzychZawieszWykonywDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // Compared with the revenue total; the costs of the suspended business below are compared
        // with the cost total.
        PbNieWiecejNizSuma(this, PbZal(this)->PITB_LaczneKwoty->PITB_LacznyPrzych, false);
    }
};
class TPITB_KosztyZawieszWykonywDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        PbNieWiecejNizSuma(this, PbZal(this)->PITB_LaczneKwoty->PITB_LaczneKoszty, false);
    }
};

class TPITB_OpisZawieszDG : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPITB* z = PbZal(this);
        const QString t = GetValue().toUpper();
        auto* lista = z ? z->ListaPITB() : nullptr;
        // A missing annex gives a missing list, so this one test covers both before the loop uses
        // them. A blank description is no duplicate of another blank one.
        if (!PbSprawdzaj(this) || t.trimmed().isEmpty() || !lista) return;
        for (int i = 0; i < lista->Count(); ++i) {
            auto* inny = NodeCast<TPITB>(lista->GetItem(i));
            // The annex itself is skipped, or its own text would match. Both sides are in upper
            // case, so a difference in letter case alone does not make the texts distinct.
            if (inny && inny != z && inny->PITB_OpisZawieszDG->GetValue().toUpper() == t) {
                AddErr(errMid,
                       Komunikat(QStringLiteral(
                           "W poz. %s na kilku PIT/B załączonych do %s wpisano identyczny tekst.")),
                       {NumerPola(), PITBSymbolZeznania(z)});
                // One match is enough: with three equal texts this box still gets a single
                // finding.
                return;
            }
        }
    }
};

} // namespace pitb_cpp

// ---------------------------------------------------------------- tree

void TPITB_ZagranicaDG::InitializeChilds() {
    TFormNode::InitializeChilds();
    // The captions are made while the row is being built and take the article from the return
    // above it, so the row must already have its parent.
    PITB_ppZagrPrzychDG = CreateObj<TPITB_ppZagrPrzychDG>(this, PbPodpis(this, SzK1), true);
    PITB_ppZagrKraj = CreateObj<TPITB_ppZagrKraj>(this, kPbKrajDG, true);
    PITB_ppZagrKosztyDG = CreateObj<TPITB_ppZagrKosztyDG>(this, PbPodpis(this, SzK2), true);
    PITB_ppZagrPrzychDGArt21Ust1Pkt152 =
        CreateObj<TPITB_ppZagrPrzychDGArt21Ust1Pkt152>(this, PbZwolniony(kPbLeadZagrDG, 152), true);
    PITB_ppZagrPrzychDGArt21Ust1Pkt153 =
        CreateObj<TPITB_ppZagrPrzychDGArt21Ust1Pkt153>(this, PbZwolniony(kPbLeadZagrDG, 153), true);
    PITB_ppZagrPrzychDGArt21Ust1Pkt154 =
        CreateObj<TPITB_ppZagrPrzychDGArt21Ust1Pkt154>(this, PbZwolniony(kPbLeadZagrDG, 154), true);
}

void TPITB_PrzychDG::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // The country parts are children of the total, and DoCalculate below sums them. Adding a part
    // here does not add it to the sum; that needs an entry there too.
    PITB_ppKrajPrzychDG =
        CreateObj<TPITB_ppKrajPrzychDG>(this, QStringLiteral("Przychód uzyskany na terytorium RP"), true);
    PITB_ppZagrPrzychDG = CreateObj<TPITB_ppZagrPrzychDG>(this, PbPodpis(this, SzK1), true);
    PITB_ppZagrKraj = CreateObj<TPITB_ppZagrKraj>(this, kPbKrajDG, true);
    // The exempt revenues sit under the total without being part of it; their captions say that
    // they are carried over to the PIT-36 or PIT-36L instead.
    PITB_ppKrajPrzychDGArt21Ust1Pkt152 =
        CreateObj<TPITB_ppKrajPrzychDGArt21Ust1Pkt152>(this, PbZwolniony(kPbLeadKrajDG, 152), true);
    PITB_ppKrajPrzychDGArt21Ust1Pkt153 =
        CreateObj<TPITB_ppKrajPrzychDGArt21Ust1Pkt153>(this, PbZwolniony(kPbLeadKrajDG, 153), true);
    PITB_ppKrajPrzychDGArt21Ust1Pkt154 =
        CreateObj<TPITB_ppKrajPrzychDGArt21Ust1Pkt154>(this, PbZwolniony(kPbLeadKrajDG, 154), true);
    PITB_ppZagrPrzychDGArt21Ust1Pkt152 =
        CreateObj<TPITB_ppZagrPrzychDGArt21Ust1Pkt152>(this, PbZwolniony(kPbLeadZagrDG, 152), true);
    PITB_ppZagrPrzychDGArt21Ust1Pkt153 =
        CreateObj<TPITB_ppZagrPrzychDGArt21Ust1Pkt153>(this, PbZwolniony(kPbLeadZagrDG, 153), true);
    PITB_ppZagrPrzychDGArt21Ust1Pkt154 =
        CreateObj<TPITB_ppZagrPrzychDGArt21Ust1Pkt154>(this, PbZwolniony(kPbLeadZagrDG, 154), true);
}

void TPITB_PrzychDG::DoCalculate() {
    QList<TPFKwotowe*> l{PITB_ppKrajPrzychDG, PITB_ppZagrPrzychDG};
    // The additional rows are siblings of this total inside part B and are reached through it.
    // They are created after this box, so a row that does not exist yet is skipped.
    if (auto* b = PbCzescB(this))
        for (TPITB_ZagranicaDG* w : b->PITB_ZagranicaDG)
            if (w) l << w->PITB_ppZagrPrzychDG;
    // Domestic 100,00, foreign 50,00 and one row of 25,00 give 175,00. With all parts empty the
    // total is emptied.
    UstawLubOproznij(this, SumaNiePustych(l));
}

void TPITB_KosztyDG::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajKosztyDG = CreateObj<TPITB_ppKrajKosztyDG>(
        this,
        QStringLiteral(
            "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych na "
            "terytorium RP"),
        true);
    PITB_ppZagrKosztyDG = CreateObj<TPITB_ppZagrKosztyDG>(this, PbPodpis(this, SzK2), true);
}

void TPITB_KosztyDG::DoCalculate() {
    QList<TPFKwotowe*> l{PITB_ppKrajKosztyDG, PITB_ppZagrKosztyDG};
    // Collects the same places as the revenue total. The two lists have to cover the same rows, or
    // the income would set revenue against the costs of other countries.
    if (auto* b = PbCzescB(this))
        for (TPITB_ZagranicaDG* w : b->PITB_ZagranicaDG)
            if (w) l << w->PITB_ppZagrKosztyDG;
    UstawLubOproznij(this, SumaNiePustych(l));
}

void TPITB_DaneDotyczaceDzialalnosciGospodarczej::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITB_PrzychDG = CreateObj<TPITB_PrzychDG>(this, QStringLiteral("Przychód"), true);
    PITB_KosztyDG = CreateObj<TPITB_KosztyDG>(this, QStringLiteral("Koszty uzyskania przychodu"), true);
    PITB_DochodDG = CreateObj<TPITB_DochodDG>(this, QStringLiteral("Dochód"), true);
    PITB_StrataDG = CreateObj<TPITB_StrataDG>(this, QStringLiteral("Strata"), true);
    // The reference to the pointer lets the loop fill the array itself. The size comes from the
    // declaration, and the loops over the rows follow it.
    for (TPITB_ZagranicaDG*& w : PITB_ZagranicaDG)
        w = CreateObj<TPITB_ZagranicaDG>(this, QString(), true);
}

// The boxes for points 152 to 154, six of the main part and three of each row. The list serves the
// check for a return of type S and the check that part B is empty on later annexes. The rows must
// exist when it is called.
QList<TFormNode*> TPITB_DaneDotyczaceDzialalnosciGospodarczej::PolaZwolnione() const {
    QList<TFormNode*> l{
        PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt152, PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt153,
        PITB_PrzychDG->PITB_ppKrajPrzychDGArt21Ust1Pkt154, PITB_PrzychDG->PITB_ppZagrPrzychDGArt21Ust1Pkt152,
        PITB_PrzychDG->PITB_ppZagrPrzychDGArt21Ust1Pkt153, PITB_PrzychDG->PITB_ppZagrPrzychDGArt21Ust1Pkt154};
    for (TPITB_ZagranicaDG* w : PITB_ZagranicaDG)
        l << w->PITB_ppZagrPrzychDGArt21Ust1Pkt152 << w->PITB_ppZagrPrzychDGArt21Ust1Pkt153
          << w->PITB_ppZagrPrzychDGArt21Ust1Pkt154;
    return l;
}

// The main country box comes first, then the rows. PbPowtorzoneKraje relies on this order when it
// picks the box for its finding.
QList<TPFTekst*> TPITB_DaneDotyczaceDzialalnosciGospodarczej::PolaKrajow() const {
    QList<TPFTekst*> l{PITB_PrzychDG->PITB_ppZagrKraj};
    for (TPITB_ZagranicaDG* w : PITB_ZagranicaDG)
        l << w->PITB_ppZagrKraj;
    return l;
}

// Findings of part B are attached while it calculates.
void TPITB_DaneDotyczaceDzialalnosciGospodarczej::DoCalculate() {
    TFormNode::DoCalculate();
    TPITB* z = PbZal(this);
    if (z && !z->Pierwszy()) {
        // The totals cover the country amounts and the rows. The exempt revenues are in none of
        // them, so they are looked at separately below.
        bool dane = NiePuste(PITB_PrzychDG) || NiePuste(PITB_KosztyDG) || NiePuste(PITB_DochodDG) ||
                    NiePuste(PITB_StrataDG);
        for (TFormNode* p : PolaZwolnione())
            dane = dane || NiePuste(p);
        // One finding for the whole part, attached to the loss box whichever box is filled.
        if (dane)
            PITB_StrataDG->AddErr(
                errMid, Komunikat(QStringLiteral("Część B (tj. \"Przychody, koszty i dochody / straty z "
                                                 "pozarolniczej działalności gospodarczej\") wypełnia się "
                                                 "tylko na pierwszym załączniku PIT/B - patrz: przypisy na "
                                                 "formularzu.")));
    }
    // Run on every annex and in every mode: two rows with the same country are to be summed into
    // one.
    PbPowtorzoneKraje(PolaKrajow());
}

void TPITB_DaneDotyczaceDzialalnosciGospodarczej::CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji() {
    // Empties the foreign revenue and costs of a country that is not on the list, or of no
    // country. The country name and the exempt revenues stay. The totals are not touched here and
    // have to be calculated again afterwards.
    if (!PbSzkodliwy(PITB_PrzychDG->PITB_ppZagrKraj)) {
        PITB_PrzychDG->PITB_ppZagrPrzychDG->SetEmpty(true);
        PITB_KosztyDG->PITB_ppZagrKosztyDG->SetEmpty(true);
    }
    // Each row is judged by its own country, so a listed country in one row does not keep the
    // amounts of another.
    for (TPITB_ZagranicaDG* w : PITB_ZagranicaDG)
        if (!PbSzkodliwy(w->PITB_ppZagrKraj)) {
            w->PITB_ppZagrPrzychDG->SetEmpty(true);
            w->PITB_ppZagrKosztyDG->SetEmpty(true);
        }
}

void TPITB_ZagranicaSPiPodatn::InitializeChilds() {
    TFormNode::InitializeChilds();
    // The company's amount and the taxpayer's part lie side by side in the row, so PbMiejsceSP can
    // take the share from the company's amount of the same country.
    PITB_ppZagrPrzychSP = CreateObj<TPITB_ppZagrPrzychSP>(this, PbPodpis(this, SzK3), true);
    PITB_ppZagrPrzychPodatnika = CreateObj<TPITB_ppZagrPrzychPodatnika>(this, PbPodpis(this, SzK4), true);
    PITB_ppZagrPrzychIKosztPodatnikaKraj =
        CreateObj<TPITB_ppZagrPrzychIKosztPodatnikaKraj>(this, kPbKrajSP, true);
    PITB_ppZagrKosztySP = CreateObj<TPITB_ppZagrKosztySP>(this, PbPodpis(this, SzK5), true);
    PITB_ppZagrKosztyPodatnika = CreateObj<TPITB_ppZagrKosztyPodatnika>(this, PbPodpis(this, SzK6), true);
    PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152 =
        CreateObj<TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152>(this, PbZwolniony(kPbLeadZagrSP, 152), true);
    PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153 =
        CreateObj<TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153>(this, PbZwolniony(kPbLeadZagrSP, 153), true);
    PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154 =
        CreateObj<TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154>(this, PbZwolniony(kPbLeadZagrSP, 154), true);
}

void TPITB_PrzychSP::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajPrzychSP = CreateObj<TPITB_ppKrajPrzychSP>(
        this, QStringLiteral("Przychód spółki uzyskany na terytorium RP"), true);
    PITB_ppZagrPrzychSP = CreateObj<TPITB_ppZagrPrzychSP>(this, PbPodpis(this, SzK3), true);
}

void TPITB_PrzychSP::DoCalculate() {
    QList<TPFKwotowe*> l{PITB_ppKrajPrzychSP, PITB_ppZagrPrzychSP};
    // Sums the company's full revenue from the main boxes and the rows; the share plays no part at
    // this level.
    if (auto* s = PbSpolka(this))
        for (TPITB_ZagranicaSPiPodatn* w : s->PITB_ZagranicaSPiPodatn)
            if (w) l << w->PITB_ppZagrPrzychSP;
    UstawLubOproznij(this, SumaNiePustych(l));
}

void TPITB_PrzychPodatnika::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // Switches the two main boxes and the revenue boxes of the rows together from calculated
    // shares to typed amounts. There is one flag for the company, not one for each country.
    PITB_ppIgnorujUdzialProcentPrzych = CreateObj<TPITB_ppIgnorujUdzialProcentPrzych>(
        this, QStringLiteral("Ignoruj udział procentowy"), true);
    PITB_ppKrajPrzychPodatnika = CreateObj<TPITB_ppKrajPrzychPodatnika>(
        this, QStringLiteral("Przychód przypadający na podatnika uzyskany na terytorium RP"), true);
    PITB_ppZagrPrzychPodatnika = CreateObj<TPITB_ppZagrPrzychPodatnika>(this, PbPodpis(this, SzK4), true);
    PITB_ppZagrPrzychIKosztPodatnikaKraj =
        CreateObj<TPITB_ppZagrPrzychIKosztPodatnikaKraj>(this, kPbKrajSP, true);
    PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152 =
        CreateObj<TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152>(this, PbZwolniony(kPbLeadKrajSP, 152), true);
    PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt153 =
        CreateObj<TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt153>(this, PbZwolniony(kPbLeadKrajSP, 153), true);
    PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt154 =
        CreateObj<TPITB_ppKrajPrzychPodatnikaArt21Ust1Pkt154>(this, PbZwolniony(kPbLeadKrajSP, 154), true);
    PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152 =
        CreateObj<TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152>(this, PbZwolniony(kPbLeadZagrSP, 152), true);
    PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153 =
        CreateObj<TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153>(this, PbZwolniony(kPbLeadZagrSP, 153), true);
    PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154 =
        CreateObj<TPITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154>(this, PbZwolniony(kPbLeadZagrSP, 154), true);
}

void TPITB_PrzychPodatnika::DoCalculate() {
    // Sums amounts that already have the share applied and the exemptions taken off. Applying the
    // percentage to this total again would count it twice. Each part is rounded by itself, so the
    // sum can differ by a grosz from the share of the company's total.
    QList<TPFKwotowe*> l{PITB_ppKrajPrzychPodatnika, PITB_ppZagrPrzychPodatnika};
    if (auto* s = PbSpolka(this))
        for (TPITB_ZagranicaSPiPodatn* w : s->PITB_ZagranicaSPiPodatn)
            if (w) l << w->PITB_ppZagrPrzychPodatnika;
    UstawLubOproznij(this, SumaNiePustych(l));
}

void TPITB_KosztySP::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajKosztySP = CreateObj<TPITB_ppKrajKosztySP>(
        this,
        QStringLiteral(
            "Kwota kosztów uzyskania przychodu spółki - poniesionych w celu osiągnięcia przychodów "
            "uzyskanych na terytorium RP"),
        true);
    PITB_ppZagrKosztySP = CreateObj<TPITB_ppZagrKosztySP>(this, PbPodpis(this, SzK5), true);
}

void TPITB_KosztySP::DoCalculate() {
    QList<TPFKwotowe*> l{PITB_ppKrajKosztySP, PITB_ppZagrKosztySP};
    // The company's costs, domestic and foreign with the rows, matched to the revenue places of
    // TPITB_PrzychSP.
    if (auto* s = PbSpolka(this))
        for (TPITB_ZagranicaSPiPodatn* w : s->PITB_ZagranicaSPiPodatn)
            if (w) l << w->PITB_ppZagrKosztySP;
    UstawLubOproznij(this, SumaNiePustych(l));
}

void TPITB_KosztyPodatnika::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // Separate from the revenue flag: PbUdzialKosztow reads this one for the domestic box, the
    // foreign box and the rows.
    PITB_ppIgnorujUdzialProcentKoszty = CreateObj<TPITB_ppIgnorujUdzialProcentKoszty>(
        this, QStringLiteral("Ignoruj udział procentowy"), true);
    PITB_ppKrajKosztyPodatnika = CreateObj<TPITB_ppKrajKosztyPodatnika>(
        this,
        QStringLiteral(
            "Kwota kosztów uzyskania przychodu spółki przypadających na podatnika - poniesionych w celu "
            "osiągnięcia przychodów uzyskanych na terytorium RP"),
        true);
    PITB_ppZagrKosztyPodatnika = CreateObj<TPITB_ppZagrKosztyPodatnika>(this, PbPodpis(this, SzK6), true);
}

void TPITB_KosztyPodatnika::DoCalculate() {
    QList<TPFKwotowe*> l{PITB_ppKrajKosztyPodatnika, PITB_ppZagrKosztyPodatnika};
    // The taxpayer's costs include the rows, as the revenue does, so that TPITB_DochodPodatnika
    // compares like with like.
    if (auto* s = PbSpolka(this))
        for (TPITB_ZagranicaSPiPodatn* w : s->PITB_ZagranicaSPiPodatn)
            if (w) l << w->PITB_ppZagrKosztyPodatnika;
    UstawLubOproznij(this, SumaNiePustych(l));
}

void TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITB_NazwaSpolki = CreateObj<TPITB_NazwaSpolki>(this, QStringLiteral("Nazwa spółki"), true);
    PITB_Udzial = CreateObj<TPITB_Udzial>(this, QStringLiteral("Udział podatnika"), true);
    PITB_NIPSP = CreateObj<TPITB_NIPSP>(this, QStringLiteral("Identyfikator podatkowy NIP"), true);
    PITB_PrzychSP = CreateObj<TPITB_PrzychSP>(this, QStringLiteral("Przychód spółki"), true);
    PITB_PrzychPodatnika =
        CreateObj<TPITB_PrzychPodatnika>(this, QStringLiteral("Przychód przypadający na podatnika"), true);
    PITB_KosztySP =
        CreateObj<TPITB_KosztySP>(this, QStringLiteral("Koszty uzyskania przychodu spółki"), true);
    PITB_KosztyPodatnika = CreateObj<TPITB_KosztyPodatnika>(
        this, QStringLiteral("Koszty uzyskania przychodu przypadające na podatnika"), true);
    PITB_DochodSP = CreateObj<TPITB_DochodSP>(this, QStringLiteral("Dochód spółki"), true);
    PITB_DochodPodatnika = CreateObj<TPITB_DochodPodatnika>(
        this, QStringLiteral("Dochód przypadający (-ca) na podatnika"), true);
    PITB_StrataSP = CreateObj<TPITB_StrataSP>(this, QStringLiteral("Strata spółki"), true);
    PITB_StrataPodatnika =
        CreateObj<TPITB_StrataPodatnika>(this, QStringLiteral("Strata przypadająca na podatnika"), true);
    // The rows come last. The totals created above reach them through this node and skip those not
    // yet there.
    for (TPITB_ZagranicaSPiPodatn*& w : PITB_ZagranicaSPiPodatn)
        w = CreateObj<TPITB_ZagranicaSPiPodatn>(this, QString(), true);
}

// The exempt boxes hang under the taxpayer's revenue and in the rows. TPITB collects them from
// both companies for the check on a return of type S.
QList<TFormNode*> TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::PolaZwolnione() const {
    TPITB_PrzychPodatnika* p = PITB_PrzychPodatnika;
    QList<TFormNode*> l{
        p->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt152, p->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt153,
        p->PITB_ppKrajPrzychPodatnikaArt21Ust1Pkt154, p->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152,
        p->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153, p->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154};
    for (TPITB_ZagranicaSPiPodatn* w : PITB_ZagranicaSPiPodatn)
        l << w->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt152 << w->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt153
          << w->PITB_ppZagrPrzychPodatnikaArt21Ust1Pkt154;
    return l;
}

QList<TPFTekst*> TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::PolaKrajow() const {
    QList<TPFTekst*> l{PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj};
    for (TPITB_ZagranicaSPiPodatn* w : PITB_ZagranicaSPiPodatn)
        l << w->PITB_ppZagrPrzychIKosztPodatnikaKraj;
    return l;
}

namespace pitb_cpp {
// More than six decimals in the shortest text that reads back as the stored share (the difference of the
// value and its whole part would carry floating noise).
bool PbPonadSzescMiejsc(long double pUdzial) {
    // Narrowed to double because the shortest text is made for that type; the spare digits of a
    // long double would not belong to the typed share.
    const double v = static_cast<double>(pUdzial);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString t = c.toString(v, 'f', QLocale::FloatingPointShortest);
    const int kropka = t.indexOf(QLatin1Char('.'));
    // Counts the characters behind the point: 33.3333333 has ten characters and the point at index
    // 2, so seven decimals and true; 12.5 has one. A whole number has no point and gives false.
    return kropka >= 0 && t.size() - kropka - 1 > 6;
}
} // namespace pitb_cpp

void TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    const bool all = PbSprawdzaj(this);
    const bool przych = NiePuste(PITB_PrzychSP), koszty = NiePuste(PITB_KosztySP);
    const bool nazwa = NiePuste(PITB_NazwaSpolki), udzial = NiePuste(PITB_Udzial), nip = NiePuste(PITB_NIPSP);
    // A named company with neither revenue nor costs. The finding needs a box to attach to and
    // takes the domestic revenue.
    if (all && !przych && !koszty && (nazwa || udzial || nip))
        PITB_PrzychSP->PITB_ppKrajPrzychSP->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano przychodu i kosztów uzyskania przychodu spółki.")));
    // One filled item is enough to expect the rest, while a wholly empty company place gives no
    // finding. The share and the NIP below follow the same pattern.
    if (all && !nazwa && (przych || koszty || udzial || nip))
        PITB_NazwaSpolki->AddErr(errLow, Komunikat(QStringLiteral("Nie podano nazwy spółki.")));
    // A given share is checked in every mode. Both 0 and 100 are accepted, and the notice about
    // decimals comes only for a share within that range.
    if (udzial) {
        const long double u = PITB_Udzial->GetValue();
        if (u < 0)
            PITB_Udzial->AddErr(errMid,
                                Komunikat(QStringLiteral("Wpisany procent udziału nie może być ujemny.")));
        else if (u > 100)
            PITB_Udzial->AddErr(errMid, Komunikat(QStringLiteral("Wpisany procent udziału przekracza 100.")));
        else if (PbPonadSzescMiejsc(u))
            PITB_Udzial->AddErr(
                Komunikat(TUserMsgWeight::Info, false,
                          QStringLiteral("W poz. %s dopuszczono wprowadzenie udziału podatnika z dowolną "
                                         "ilością miejsc po przecinku (w celu wykonania dokładnych "
                                         "obliczeń), a wysyłka do systemu e-Deklaracje zaokrągla tę "
                                         "wartość do sześciu miejsc po przecinku.")),
                {PITB_Udzial->NumerPola()});
    } else if (all && (nazwa || nip || przych || koszty)) {
        PITB_Udzial->AddErr(errLow, Komunikat(QStringLiteral("Nie podano udziału (w %).")));
    }
    // A wrong NIP is reported at once, a missing one in check-all mode and only when something
    // else of the company is given.
    if (nip && !CheckNIP(PITB_NIPSP->GetValue()))
        PITB_NIPSP->AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
    else if (all && !nip && (nazwa || udzial || przych || koszty))
        PITB_NIPSP->AddErr(errLow, Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP.")));
    PbPowtorzoneKraje(PolaKrajow());
}

void TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce::
    CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji() {
    // The flags decide how the taxpayer's amounts are cleared. Without a flag they are calculated
    // and become empty at the next calculation, once the company's amount is gone. With the flag
    // they are typed and would stay, so they are emptied here.
    const bool fp = PITB_PrzychPodatnika->PITB_ppIgnorujUdzialProcentPrzych->GetValue();
    const bool fk = PITB_KosztyPodatnika->PITB_ppIgnorujUdzialProcentKoszty->GetValue();
    if (!PbSzkodliwy(PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj)) {
        PITB_PrzychSP->PITB_ppZagrPrzychSP->SetEmpty(true);
        PITB_KosztySP->PITB_ppZagrKosztySP->SetEmpty(true);
        if (fp) PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika->SetEmpty(true);
        if (fk) PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika->SetEmpty(true);
    }
    // The rows have their own countries but share the company's two flags.
    for (TPITB_ZagranicaSPiPodatn* w : PITB_ZagranicaSPiPodatn)
        if (!PbSzkodliwy(w->PITB_ppZagrPrzychIKosztPodatnikaKraj)) {
            w->PITB_ppZagrPrzychSP->SetEmpty(true);
            w->PITB_ppZagrKosztySP->SetEmpty(true);
            if (fp) w->PITB_ppZagrPrzychPodatnika->SetEmpty(true);
            if (fk) w->PITB_ppZagrKosztyPodatnika->SetEmpty(true);
        }
}

void TPITB_LacznyPrzychPrzedDolicz::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajLacznyPrzychPrzedDolicz = CreateObj<TPITB_ppKrajLacznyPrzychPrzedDolicz>(
        this, QStringLiteral("Przychody uzyskane na terytorium RP"), true);
    PITB_ppZagrLacznyPrzychPrzedDolicz =
        CreateObj<TPITB_ppZagrLacznyPrzychPrzedDolicz>(this, PbPodpis(this, SzK7), true);
}
void TPITB_LacznyPrzychPrzedDolicz::DoCalculate() {
    // On an annex that is not the last both parts are empty, so this total is too; the position in
    // the list is tested in PbSumaZalacznikow.
    UstawLubOproznij(
        this, SumaNiePustych({PITB_ppKrajLacznyPrzychPrzedDolicz, PITB_ppZagrLacznyPrzychPrzedDolicz}));
}

void TPITB_LaczneKosztyPrzedDolicz::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajLaczneKosztyPrzedDolicz = CreateObj<TPITB_ppKrajLaczneKosztyPrzedDolicz>(
        this,
        QStringLiteral(
            "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych na "
            "terytorium RP"),
        true);
    // The caption is the one of a person's foreign costs, as the total mixes the business and the
    // companies.
    PITB_ppZagrLaczneKosztyPrzedDolicz =
        CreateObj<TPITB_ppZagrLaczneKosztyPrzedDolicz>(this, PbPodpis(this, SzK2), true);
}
void TPITB_LaczneKosztyPrzedDolicz::DoCalculate() {
    UstawLubOproznij(
        this, SumaNiePustych({PITB_ppKrajLaczneKosztyPrzedDolicz, PITB_ppZagrLaczneKosztyPrzedDolicz}));
}

void TPITB_LacznyPrzych::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajLacznyPrzych = CreateObj<TPITB_ppKrajLacznyPrzych>(
        this, QStringLiteral("Przychody uzyskane na terytorium RP (po doliczeniu)"), true);
    PITB_ppZagrLacznyPrzych = CreateObj<TPITB_ppZagrLacznyPrzych>(this, PbPodpis(this, SzK7), true);
}
void TPITB_LacznyPrzych::DoCalculate() {
    // Sums the two copies, not the earlier total, so the parts shown under this box always add up
    // to its calculated value.
    UstawLubOproznij(this, SumaNiePustych({PITB_ppKrajLacznyPrzych, PITB_ppZagrLacznyPrzych}));
}

namespace pitb_cpp {
// Chooses the message for a typed total that differs from the calculated one. On an annex that is
// not the last the cause is the place, so the text says that; otherwise the box's own message is
// used.
TError* PbTylkoNaOstatnimNiezgodna(TPFKwotowe* pPole, const std::function<TError*()>& pDomyslny) {
    TPITB* z = PbZal(pPole);
    if (pPole->GetEmpty() || !z || z->Ostatni()) return pDomyslny();
    return new TError(errLow, Komunikat(kPbTylkoOstatni), {pPole->NumerPola()});
}
} // namespace pitb_cpp

TError* TPITB_LacznyPrzych::ValueNotEqualMessage() {
    // The qualified call inside the lambda reaches the base version directly. A virtual call would
    // come back to this method and never end.
    return PbTylkoNaOstatnimNiezgodna(this, [this] { return TKwota2Nieujemna::ValueNotEqualMessage(); });
}

void TPITB_LaczneKoszty::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    PITB_ppKrajLaczneKoszty = CreateObj<TPITB_ppKrajLaczneKoszty>(
        this,
        QStringLiteral(
            "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych na "
            "terytorium RP (po doliczeniu)"),
        true);
    PITB_ppZagrLaczneKoszty = CreateObj<TPITB_ppZagrLaczneKoszty>(this, PbPodpis(this, SzK2), true);
}
void TPITB_LaczneKoszty::DoCalculate() {
    UstawLubOproznij(this, SumaNiePustych({PITB_ppKrajLaczneKoszty, PITB_ppZagrLaczneKoszty}));
}
TError* TPITB_LaczneKoszty::ValueNotEqualMessage() {
    return PbTylkoNaOstatnimNiezgodna(this, [this] { return TKwota2Nieujemna::ValueNotEqualMessage(); });
}

void TPITB_LaczneKwoty::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITB_LacznyPrzych =
        CreateObj<TPITB_LacznyPrzych>(this, QStringLiteral("Przychody (po doliczeniu)"), true);
    PITB_LaczneKoszty = CreateObj<TPITB_LaczneKoszty>(
        this, QStringLiteral("Koszty uzyskania przychodów (po doliczeniu)"), true);
    PITB_LacznyDochod = CreateObj<TPITB_LacznyDochod>(this, QStringLiteral("Dochód (po doliczeniu)"), true);
    PITB_LacznaStrata = CreateObj<TPITB_LacznaStrata>(this, QStringLiteral("Strata (po doliczeniu)"), true);
}

void TPITB::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/B"));
    FVersion = QStringLiteral("15");
    // The annex belongs to one person and has no pair of spouses, unlike the PIT/2K.
    DaneIdentyfikacyjne = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
        QStringLiteral("Identyfikator podatkowy NIP"));
    // A PIT/B identifies the person by NIP, so PESEL is switched off and the caption changed to
    // match.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    Rok = CreateObj<TPITB_Rok>(this, QStringLiteral("Rok"), true);
    PITB_NrZalacznika = CreateObj<TPITB_NrZalacznika>(this, QStringLiteral("Nr załącznika"), true);
    PITB_DaneDotyczaceDzialalnosciGospodarczej = CreateObj<TPITB_DaneDotyczaceDzialalnosciGospodarczej>(
        this, QStringLiteral("Dane dotyczące działalności gospodarczej"), true);
    PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1 =
        CreateObj<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce>(
            this, QStringLiteral("Dane dotyczące spółki(1)"), true);
    PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2 =
        CreateObj<TPITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce>(
            this, QStringLiteral("Dane dotyczące spółki(2)"), true);
    // From here the boxes follow the calculation: totals, income or loss, the PIT/IP income, the
    // corrected income or loss, and the copies in PITB_LaczneKwoty.
    PITB_LacznyPrzychPrzedDolicz =
        CreateObj<TPITB_LacznyPrzychPrzedDolicz>(this, QStringLiteral("Przychody"), true);
    PITB_LaczneKosztyPrzedDolicz =
        CreateObj<TPITB_LaczneKosztyPrzedDolicz>(this, QStringLiteral("Koszty uzyskania przychodów"), true);
    PITB_LacznyDochodPrzedDolicz =
        CreateObj<TPITB_LacznyDochodPrzedDolicz>(this, QStringLiteral("Dochód"), true);
    PITB_LacznaStrataPrzedDolicz =
        CreateObj<TPITB_LacznaStrataPrzedDolicz>(this, QStringLiteral("Strata"), true);
    PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1 = CreateObj<
        TPITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1>(
        this,
        QStringLiteral(
            "Kwota dochodu z kwalifikowanych praw własności intelektualnej niepodlegającego opodatkowaniu na "
            "podstawie art. 30ca ust. 1 ustawy, tj. wg stawki 5%"),
        true);
    PITB_StrataPoZmniejsz =
        CreateObj<TPITB_StrataPoZmniejsz>(this, QStringLiteral("Strata po zmniejszeniu"), true);
    PITB_DochodPodlegDolicz =
        CreateObj<TPITB_DochodPodlegDolicz>(this, QStringLiteral("Dochód podlegający doliczeniu"), true);
    PITB_DochodPoDolicz = CreateObj<TPITB_DochodPoDolicz>(this, QStringLiteral("Dochód po doliczeniu"), true);
    PITB_LaczneKwoty = CreateObj<TPITB_LaczneKwoty>(
        this,
        QStringLiteral("Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej"),
        true);
    PITB_NieodlOdDochSklSpoleczZaliczDoKUP = CreateObj<TPITB_NieodlOdDochSklSpoleczZaliczDoKUP>(
        this,
        QStringLiteral("Nieodliczone od dochodu składki na ubezpieczenia społeczne podatnika oraz osób z nim "
                       "współpracujących zaliczone do kosztów uzyskania przychodów"),
        true);
    PITB_OpisZawieszDG = CreateObj<TPITB_OpisZawieszDG>(this, QStringLiteral("Opis"), true);
    PITB_PrzychZawieszWykonywDG = CreateObj<TPITB_PrzychZawieszWykonywDG>(this, QString(), true);
    PITB_KosztyZawieszWykonywDG = CreateObj<TPITB_KosztyZawieszWykonywDG>(this, QString(), true);
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this, QString(), true);

    // Must stay behind the creation of the three parts, because PolaZwolnione reads their boxes
    // and rows. The list keeps the pointers for DoCheckErrors.
    FListaNieWypelnianychNaS = PITB_DaneDotyczaceDzialalnosciGospodarczej->PolaZwolnione() +
                               PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1->PolaZwolnione() +
                               PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2->PolaZwolnione();
}

bool TPITB::BrakDanychUzytkownika() {
    // One node with user data settles the answer. The list is kept by hand, so a box added in
    // InitializeChilds does not count until it is named here.
    for (TFormNode* n : std::initializer_list<TFormNode*>{
             PITB_NrZalacznika, PITB_DaneDotyczaceDzialalnosciGospodarczej,
             PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1,
             PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2, PITB_LacznyPrzychPrzedDolicz,
             PITB_LaczneKosztyPrzedDolicz, PITB_LacznyDochodPrzedDolicz, PITB_LacznaStrataPrzedDolicz,
             PITB_DochZKwalifPrWlasIntelNiepodOpodArt30caUst1, PITB_StrataPoZmniejsz, PITB_DochodPodlegDolicz,
             PITB_DochodPoDolicz, PITB_LaczneKwoty, PITB_OpisZawieszDG})
        if (!n->BrakDanychUzytkownika()) return false;
    return true;
}

TFormulDataList* TPITB::ListaPITB() {
    return PITBListaOsoby(this, QStringLiteral("TPITB"));
}

int TPITB::NumerWLiscie() {
    TFormulDataList* l = ListaPITB();
    // Positions count from 1 for the annex number. 0 means that there is no list, which the number
    // box takes as nothing to set.
    return l ? l->ItemIndex(this) + 1 : 0;
}

bool TPITB::Pierwszy() {
    TFormulDataList* l = ListaPITB();
    // An annex outside a list counts as the first, so part B is allowed there. A negative index is
    // treated the same way.
    return !l || l->ItemIndex(this) <= 0;
}

bool TPITB::Ostatni() {
    TFormulDataList* l = ListaPITB();
    if (!l) return true;
    const int i = l->ItemIndex(this);
    // A single annex is both first and last. In a list of three the index 2 is the last; an annex
    // not found in the list counts as last as well.
    return i < 0 || i == l->Count() - 1;
}

void TPITB::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    // On the other returns the exempt revenues are permitted, so the check ends here.
    if (!PITBTypS(this)) return;
    QString numery;
    // Reports the first filled exempt box and attaches the finding to it, with the box number
    // returned in numery. Further filled boxes come up once this one is emptied.
    if (TFormNode* p = FindFirstFilledField({FListaNieWypelnianychNaS}, numery))
        p->AddErr(
            errHigh,
            Komunikat(
                PITBZeznanieSkala(this)
                    ? QStringLiteral("Dołączono PIT/B do PIT-36S i wypełniono poz. %s - popraw dane.")
                    : QStringLiteral("Dołączono PIT/B do PIT-36LS i wypełniono poz. %s - popraw dane.")),
            {numery});
}

// Applies the clearing to the business and to both companies. It changes entered data and nothing
// in this class calls it, so it runs on the caller's decision alone.
void TPITB::CzyscZagraniceSpozaListySzkodliwej() {
    PITB_DaneDotyczaceDzialalnosciGospodarczej->CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
    PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1
        ->CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
    PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2
        ->CzyscJesliPanstwoNieJestNaLiscieSzkodliwejKonkurencji();
}
