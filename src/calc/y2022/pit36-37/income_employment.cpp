// Employment and pension rows of the scale-rate return, and the employment cost options.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/foreign_parts.h"
#include "calc/y2022/pit36-37/income_info_parts.h"
#include "calc/y2022/pit36-37/income_info_rows.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace income_employment_cpp {

// First line of the section's row captions; WierszSP puts the row's own text below it.
const QString kWierszSP =
    QStringLiteral("Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy "
                   "nakładczej, a także zasiłki pieniężne z ubezpieczenia społecznego "
                   "wypłacone przez zakład pracy");
const QString kEmer =
    QStringLiteral("Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 ustawy");

QString WierszSP(const QString& pTekst) {
    return kWierszSP + QStringLiteral("\r\n") + pTekst;
}

// The same person's employment section.
TDochodyStosunekPracy* Sekcja(TFormNode* pNode) {
    // Gives null when the node is not within a scale-rate return or the return has no employment
    // section, so callers test the result before use. pNode itself must not be null, since its
    // person is asked for here.
    TPITSkala* z = KontekstowyFormularzWezla(pNode);
    return z && z->DochodyStosunekPracy ? z->DochodyStosunekPracy->DochodyOsoby(pNode->GetKogoPole())
                                        : nullptr;
}

TPIT36PIT37_KosztySP* Koszty(TFormNode* pNode) {
    // Passes a null section on as null costs, which leaves the callers a single test to make.
    TDochodyStosunekPracy* s = Sekcja(pNode);
    return s ? s->PIT36PIT37_KosztySP : nullptr;
}

TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* Informacje(TFormNode* pNode) {
    // Reaches the three cost options from a box elsewhere in the section; the separation allowance
    // uses it to find the commuting choice beside it.
    TPIT36PIT37_KosztySP* k = Koszty(pNode);
    return k ? k->PIT36PIT37_ppKosztySPBezAutorskDodatkInf : nullptr;
}

bool Sprawdz(TFormNode* pNode) {
    // Gate for the remarks about boxes still to be filled. Contradictions between entries are in
    // several places reported without asking it, so it must not be put in front of a whole check.
    return pNode->GlobalSettings()->CheckAllErrors();
}

} // namespace income_employment_cpp

using namespace income_employment_cpp;

// ---------------------------------------------------------------- section

void TDochodyStosunekPracy::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_PrzychSP = DochodyPole<TPIT36PIT37_PrzychSP>(this, WierszSP(QStringLiteral("Przychód")));
    PIT36PIT37_PrzychSP50ProcKoszty = DochodyPole<TPIT36PIT37_PrzychSP50ProcKoszty>(
        this, WierszSP(QStringLiteral(
                  "Przychód, do którego stosuje się 50% koszty uzyskania przychodów na podstawie "
                  "art. 22 ust. 9 pkt 3 ustawy")));
    PIT36PIT37_KosztySP =
        DochodyPole<TPIT36PIT37_KosztySP>(this, WierszSP(QStringLiteral("Koszty uzyskania przychodów")));
    PIT36PIT37_KosztySP50Proc = DochodyPole<TPIT36PIT37_KosztySP50Proc>(
        this, WierszSP(QStringLiteral(
                           "Koszty uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy, "
                           "tj. z tytułu korzystania przez ") +
                       QStringLiteral("twórców z praw autorskich i artystów wykonawców z praw pokrewnych, w "
                                      "rozumieniu odrębnych przepisów, ") +
                       QStringLiteral("lub rozporządzania przez nich tymi prawami")));
    PIT36PIT37_DochodSP = DochodyPole<TPIT36PIT37_DochodSP>(this, WierszSP(QStringLiteral("Dochód")));
    PIT36PIT37_StrataSP = DochodyPole<TPIT36PIT37_StrataSP>(this, WierszSP(QStringLiteral("Strata")));
    PIT36PIT37_ZalSP = DochodyPole<TPIT36PIT37_ZalSP>(this);
}

void TDochodyStosunekPracy::DoCheckErrors() {
    TSkalaOsoba::DoCheckErrors();
    // The boxes are read before the mode is tested, so that a change of any of them brings the check back.
    const bool zaliczka = NiePuste(PIT36PIT37_ZalSP);
    // The domestic parts alone are looked at here: revenue that comes entirely from abroad does
    // not ask for an advance. Ordinary revenue and revenue with 50% costs count equally, so either
    // one is enough.
    const bool przychod = NiePuste(PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj) ||
                          NiePuste(PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj);
    if (!Sprawdz(this) || ZeznanieTypuS(this) || zaliczka || !przychod) return;
    const QString w = DochodyWyrazZaliczki(this);
    // The message is attached to the advance box, not to the section, because that is where the
    // user has to type the amount or the 0.
    PIT36PIT37_ZalSP->AddErr(
        errLow,
        Komunikat(TUserMsgWeight::Low, true,
                  QStringLiteral("Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.")),
        {w, w});
}

// ---------------------------------------------------------------- domestic and foreign parts

void TPIT36PIT37_PrzychSP::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    // One box gets two names: the typed member for checks that need this exact row, and FKraj for
    // the inherited calculation, which knows nothing of the derived class. FZagr below is set in
    // the same way. Without these assignments the base would have no parts to add up. The other
    // rows with domestic and foreign parts follow this pattern.
    FKraj = PIT36PIT37_ppPrzychSPKraj =
        DochodyPole<TPIT36PIT37_ppPrzychSPKraj>(this, QStringLiteral("Przychód - uzyskany na terytorium RP"));
    FZagr = PIT36_ppPrzychSPZagr = DochodyPole<TPIT36_ppPrzychSPZagr>(
        this, QStringLiteral("Przychód - uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

// Reverse of the section's check: that one looks for revenue without an advance, this one for
// costs or an advance without revenue. At most one of the two low remarks is given, with costs
// taking precedence over the advance.
void TPIT36PIT37_PrzychSP::DoCheckErrors() {
    TDochodyKwotaKrajZagr::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    TDochodyStosunekPracy* s = Sekcja(this);
    if (!z || !s || z->GetSTypeFormul()) return;
    // A spouse's amount is reported when the spouse's boxes may not be filled. This comes before
    // the CheckAllErrors gate, so it does not depend on that mode.
    if (!PodatnikOnFormWezla(this) && !z->WypelnianiePolMalzonkaDozwolone())
        KomunikatPolaWypelnionegoPrzezUzytkownika(z, this);
    // Both revenue rows are taken together, so costs of one kind are accepted next to revenue of
    // the other kind. Whether the amounts fit each other is examined in the checks of the cost
    // rows.
    const bool przychod = NiePuste(this) || NiePuste(s->PIT36PIT37_PrzychSP50ProcKoszty);
    const bool koszty = NiePuste(s->PIT36PIT37_KosztySP);
    const bool koszty50 = NiePuste(s->PIT36PIT37_KosztySP50Proc);
    const bool zaliczka = NiePuste(s->PIT36PIT37_ZalSP);
    if (!Sprawdz(this) || przychod) return;
    // With no costs of either kind, an advance is the one thing left that can point to forgotten
    // revenue. If that is empty too, the section is simply unused and nothing is said.
    if (!koszty && !koszty50) {
        if (zaliczka)
            PIT36PIT37_ppPrzychSPKraj->AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Low, false,
                          QStringLiteral("Podano kwotę %s, a nie podano kwoty przychodu. Jeśli przychodu nie "
                                         "było, wpisz 0,00.")),
                {DochodyWyrazZaliczki(this)});
        return;
    }
    // Points to the revenue box that matches the costs. Ordinary costs lead to the domestic
    // ordinary revenue; 50% costs on their own lead to the domestic revenue with 50% costs. With
    // both present, say 3000 and 500, the remark goes to the ordinary revenue.
    TKwota2Nieujemna* cel = koszty
                                ? PIT36PIT37_ppPrzychSPKraj
                                : s->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj;
    cel->AddErr(errLow, Komunikat(TUserMsgWeight::Low, true,
                                  QStringLiteral("Podano koszty uzyskania przychodu, a nie podano kwoty "
                                                 "przychodu. Jeśli przychodu nie było, wpisz 0,00.")));
}

void TPIT36PIT37_PrzychSP50ProcKoszty::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t = QStringLiteral("Przychód, do którego stosuje się 50% koszty uzyskania przychodów na "
                                     "podstawie art. 22 ust. 9 pkt 3 ustawy");
    FKraj = PIT36PIT37_ppPrzychSP50ProcKosztyKraj = DochodyPole<TPIT36PIT37_ppPrzychSP50ProcKosztyKraj>(
        this, t + QStringLiteral(" - uzyskany na terytorium RP"));
    FZagr = PIT36_ppPrzychSP50ProcKosztyZagr = DochodyPole<TPIT36_ppPrzychSP50ProcKosztyZagr>(
        this, t + QStringLiteral(" - uzyskany z zagranicy wykazany w informacji PIT/ZG"));
}

void TPIT36PIT37_ppKosztySPAutorskie::InitializeChilds() {
    // A part of the ordinary costs, not of the separate row for 50% costs. TPIT36PIT37_KosztySP
    // adds its sum on top of the limited or ticket costs, and the check of the 50% row warns when
    // the same kind of cost stands in both places.
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t =
        QStringLiteral(" (art. 22 ust. 9 pkt 3 ustawy) z tytułu korzystania przez twórców z praw "
                       "autorskich i artystów wykonawców z praw pokrewnych, w rozumieniu odrębnych "
                       "przepisów, lub rozporządzania przez nich tymi prawami");
    FKraj = PIT36PIT37_ppKosztySPAutorskieKraj = DochodyPole<TPIT36PIT37_ppKosztySPAutorskieKraj>(
        this, QStringLiteral("Faktycznie poniesione koszty uzyskania przychodów z Polski") + t);
    FZagr = PIT36_ppKosztySPAutorskieZagr = DochodyPole<TPIT36_ppKosztySPAutorskieZagr>(
        this, QStringLiteral("Faktycznie poniesione koszty uzyskania przychodów z zagranicy") + t);
}

void TPIT36PIT37_ppKosztySPBilety::InitializeChilds() {
    // The sum of these two boxes competes with the limited costs in
    // TPIT36PIT37_KosztySP::DoCalculate and counts there when it is the greater one.
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t =
        QStringLiteral(" (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do zakładu "
                       "lub zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub "
                       "komunikacji miejskiej");
    FKraj = PIT36PIT37_ppKosztySPKrajBilety =
        DochodyPole<TPIT36PIT37_ppKosztySPKrajBilety>(this, QStringLiteral("Wydatki z Polski") + t);
    FZagr = PIT36PIT37_ppKosztySPZagrBilety =
        DochodyPole<TPIT36PIT37_ppKosztySPZagrBilety>(this, QStringLiteral("Wydatki z zagranicy") + t);
}

void TPIT36PIT37_ppKosztySPKw::InitializeChilds() {
    // Holds the costs as entered. The cost total does not add this row; it takes
    // PIT36PIT37_ppKosztySPKwPoLimicie instead. A filled amount here is also what makes the three
    // cost options below it required.
    TDochodyKwotaKrajZagr::InitializeChilds();
    FKraj = PIT36PIT37_ppKosztySPKwKraj = DochodyPole<TPIT36PIT37_ppKosztySPKwKraj>(
        this, QStringLiteral("Koszty uzyskania przychodów z Polski"));
    FZagr = PIT36_ppKosztySPKwZagr =
        DochodyPole<TPIT36_ppKosztySPKwZagr>(this, QStringLiteral("Koszty uzyskania przychodów z zagranicy"));
}

// ---------------------------------------------------------------- costs

void TPIT36PIT37_KosztySP::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // The options are created along with the amounts because DoCheckErrors reads both together:
    // the number of jobs and the commuting choice are handed to the limit check with the cost
    // boxes.
    PIT36PIT37_ppKosztySPBezAutorskDodatkInf = DochodyPole<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf>(
        this,
        QStringLiteral("Informacje (łącznie z Polski i zagranicy) dotyczące kosztów uzyskania przychodów"));
    PIT36PIT37_ppKosztySPAutorskie = DochodyPole<TPIT36PIT37_ppKosztySPAutorskie>(this);
    PIT36PIT37_ppKosztySPBilety = DochodyPole<TPIT36PIT37_ppKosztySPBilety>(this);
    PIT36PIT37_ppKosztySPKw = DochodyPole<TPIT36PIT37_ppKosztySPKw>(this);
    PIT36PIT37_ppKosztySPKwPoLimicie = DochodyPole<TPIT36PIT37_ppKosztySPKwPoLimicie>(this);
}

// Limited costs and ticket costs are alternatives and are not added to each other, while the
// authors' costs come on top in both cases. With limited costs of 3000, tickets of 3600 and
// authors' costs of 500 the total is 4100; with tickets of 2800 it is 3500.
void TPIT36PIT37_KosztySP::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || z->GetSTypeFormul()) return;
    if (!z->WarunekWypelnianiaMalzonka(this))
        return; // the other spouse's column while it may not be filled keeps its value
    // The greater of the limited costs and the ticket costs; on equality the limited costs.
    if (WartoscNiePustego(PIT36PIT37_ppKosztySPBilety) <= WartoscNiePustego(PIT36PIT37_ppKosztySPKwPoLimicie))
        DochodyUstawSume(this, {PIT36PIT37_ppKosztySPKwPoLimicie, PIT36PIT37_ppKosztySPAutorskie});
    else
        DochodyUstawSume(this, {PIT36PIT37_ppKosztySPBilety, PIT36PIT37_ppKosztySPAutorskie});
}

// Runs three separate checks: the costs against the limit that follows from the chosen options,
// commuting against the separation allowance, and the costs against revenue when part of the
// employment revenue is exempt. None of them stops the others, so several messages can appear at
// once.
void TPIT36PIT37_KosztySP::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf = PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    if (!z || z->GetSTypeFormul() || !inf) return;
    TPIT36PIT37_ppKosztySPIloscSP* ilosc = inf->PIT36PIT37_ppKosztySPIloscSP;
    TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = inf->PIT36PIT37_ppKosztySPInfoDojazd;
    TPIT36PIT37_ppKosztySPDodatekZaRozlake* dodatek = inf->PIT36PIT37_ppKosztySPDodatekZaRozlake;
    TKwota2Nieujemna* kraj = PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj;
    // The options are passed as single items next to their enums, so that the shared routine can
    // work with this return's own option classes. Of the amounts, the domestic box, the limited
    // costs, the tickets and the whole entered row go along.
    ErrKosztyPracyLimit(ilosc, dojazd, dojazd->ZDojazdem, GlobalSettings(), kraj,
                        PIT36PIT37_ppKosztySPKwPoLimicie, PIT36PIT37_ppKosztySPBilety,
                        PIT36PIT37_ppKosztySPKw, ilosc->ZJednegoSP, ilosc->ZWieluSP, dojazd->BezDojazdu);
    // The two choices exclude each other: someone paid a separation allowance cannot also claim
    // the raised commuting costs. The pre-selection in UstalInfoDojazd avoids this pair by
    // choosing BezDojazdu, but choices made by hand can still produce it. The message is attached
    // to the commuting choice, although changing either choice resolves it.
    if (z->WarunekWypelnianiaMalzonka(this) && dojazd->ZDojazdem->GetValue() &&
        dodatek->BylWyplDodatekZaRozlake->GetValue())
        dojazd->AddErr(
            errHigh,
            Komunikat(
                TUserMsgWeight::High, false,
                QStringLiteral("Ponieważ był wypłacany dodatek za rozłąkę, nie można zastosować "
                               "podwyższonych kosztów z tytułu dojazdów! Zmień zaznaczenie na \"bez "
                               "dojazdu\" z innej miejscowości (tj. program nie uwzględni dojazdu z innej "
                               "miejscowości) lub zaznacz kwadrat \"nie był wypłacany\" dodatek za "
                               "rozłąkę (jeśli chcesz skorzystać z podwyższenia limitu kosztów ze "
                               "względu na dojazd).")));
    TPFKwotowe* zwolniony =
        DochodyPrzychodZwolniony(this, QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    // The section is fetched for its revenue, which lies outside this cost row. It can be null,
    // hence the test of s within the condition below.
    TDochodyStosunekPracy* s = Sekcja(this);
    // With exempt revenue present, costs may reach the taxable revenue but not exceed it. Revenue
    // of 2000 with costs of 3000 is reported; costs of exactly 2000 are accepted. Without exempt
    // revenue the comparison is not made, so higher costs pass here.
    if (NiePuste(zwolniony) && s && WartoscNiePustego(s->PIT36PIT37_PrzychSP) < WartoscNiePustego(this))
        kraj->AddErr(errHigh,
                     Komunikat(TUserMsgWeight::High, false,
                               QStringLiteral("W przypadku zastosowania zwolnienia, o którym mowa w art. 21 "
                                              "ust. 1 pkt 148, 152-154 ustawy, roczne zryczałtowane koszty "
                                              "kwotowe oraz faktycznie poniesione stosuje się w wysokości "
                                              "nieprzekraczającej kwoty przychodów ze stosunku pracy i "
                                              "stosunków pokrewnych, która podlega opodatkowaniu - popraw "
                                              "dane.")));
}

void TPIT36PIT37_KosztySP50Proc::InitializeChilds() {
    TDochodyKwotaKrajZagr::InitializeChilds();
    const QString t = QStringLiteral(
        "Koszty uzyskania przychodu odliczane na podstawie art. 22 ust. 9 pkt 3 ustawy - poniesione w "
        "celu osiągnięcia przychodów z ");
    FKraj = PIT36PIT37_ppKosztySP50ProcKraj =
        DochodyPole<TPIT36PIT37_ppKosztySP50ProcKraj>(this, t + QStringLiteral("kraju"));
    FZagr = PIT36_ppKosztySP50ProcZagr = DochodyPole<TPIT36_ppKosztySP50ProcZagr>(
        this, t + QStringLiteral("zagranicy wykazanych w informacji PIT/ZG"));
}

// Three independent checks: the same costs entered in two places, the yearly limit for 50% costs,
// and costs above revenue when an exemption is used. The messages go to the domestic box even when
// the sum with the foreign part caused them.
void TPIT36PIT37_KosztySP50Proc::DoCheckErrors() {
    TDochodyKwotaKrajZagr::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    TDochodyStosunekPracy* s = Sekcja(this);
    if (!z || !s || z->GetSTypeFormul()) return;
    TPIT36PIT37_ppKosztySPAutorskie* autorskie = s->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPAutorskie;
    // Authors' costs can be given as actual costs within the ordinary cost row or as 50% costs in
    // this row, but not in both.
    if (NiePuste(autorskie) && NiePuste(this)) {
        // Prepares the second half of the list of boxes in the message. A PIT-37 names just this
        // row as the alternative. A PIT-36 also names the foreign box, which is filled through
        // PIT/ZG, and says whose column is meant.
        QString drugi;
        if (z->CzyPIT37())
            drugi = QStringLiteral("albo pole ") + SkalaNumerPola(this);
        else
            drugi = QStringLiteral("i/lub ") + SkalaNumerPola(autorskie->PIT36_ppKosztySPAutorskieZagr) +
                    QStringLiteral(" (przez podanie danych na PIT/ZG) albo pole ") + SkalaNumerPola(this) +
                    QStringLiteral(" ") +
                    (PodatnikOnFormWezla(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka"));
        PIT36PIT37_ppKosztySP50ProcKraj->AddErr(
            errLow,
            Komunikat(
                TUserMsgWeight::Low, false,
                QStringLiteral("Należy wypełnić tylko jedną pozycję dot. kosztów uzyskania przychodów z "
                               "tytułu praw autorskich w ramach stosunku pracy, tj. podpole %s %s.")),
            {SkalaNumerPola(autorskie->PIT36PIT37_ppKosztySPAutorskieKraj), drugi});
    }
    TPIT36PIT37_Prawa* prawa = z->DochodyPrawa ? z->DochodyPrawa->DochodyOsoby(GetKogoPole()) : nullptr;
    // The limit is tested here while the same person has no 50% costs in the property rights
    // section. Once those are filled, this check says nothing about the limit, even if the amount
    // here is above it.
    const bool prawaPuste = !prawa || !NiePuste(prawa->PIT36PIT37_KosztyPrawa50Proc);
    // The comparison is strict, so an amount equal to the limit passes. It is a low message
    // because actual costs may be higher, as its text explains. The percent sign is doubled in
    // "50%%" because the text has its %s places filled in, where a single one would be read as the
    // start of a place.
    if (NiePuste(this) && prawaPuste && GetValue() > GlobalSettings()->LimitPodatkowy(7, 2022))
        PIT36PIT37_ppKosztySP50ProcKraj->AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, false,
                      QStringLiteral("Przekroczono limit %s zł dla kosztów uzyskania przychodów, dla których "
                                     "można zastosować 50%% koszty uzyskania przychodów na podstawie art. 22 "
                                     "ust. 9 pkt 3 ustawy - wpisana kwota może pozostać w poz. %s, jeśli są "
                                     "to koszty uzyskania przychodów faktycznie poniesione.")),
            {GlobalSettings()->LimitPodatkowyAsText(7, 2022), SkalaNumerPola(this)});
    TPFKwotowe* zwolniony =
        DochodyPrzychodZwolniony(this, QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    // Same rule as for the ordinary costs, but measured against the revenue with 50% costs alone.
    // Ordinary revenue does not help: 50% costs of 1000 against such revenue of 800 are reported
    // even if the ordinary revenue is large.
    if (NiePuste(zwolniony) &&
        WartoscNiePustego(s->PIT36PIT37_PrzychSP50ProcKoszty) < WartoscNiePustego(this))
        PIT36PIT37_ppKosztySP50ProcKraj->AddErr(
            errHigh, Komunikat(TUserMsgWeight::High, false,
                               QStringLiteral(
                                   "Zastosowano zwolnienie, o którym mowa w art. 21 ust. 1 pkt 148, 152-154 "
                                   "ustawy i jednocześnie wpisano zbyt wysokie koszty uzyskania przychodów "
                                   "- popraw dane (opis poprawnego obliczenia kosztów uzyskania przychodów "
                                   "dostępny w dodatkowym pliku pomocy podłączonym do pola).")));
}

// ---------------------------------------------------------------- cost options

void TPIT36PIT37_ppKosztySPBezAutorskDodatkInf::InitializeChilds() {
    TFormNode::InitializeChilds();
    // The three options are siblings that consult each other: the pre-selection of commuting looks
    // at the source of the allowance choice and the reverse, and the allowance check reads the
    // commuting option.
    PIT36PIT37_ppKosztySPIloscSP = DochodyPole<TPIT36PIT37_ppKosztySPIloscSP>(this);
    PIT36PIT37_ppKosztySPInfoDojazd = DochodyPole<TPIT36PIT37_ppKosztySPInfoDojazd>(this);
    PIT36PIT37_ppKosztySPDodatekZaRozlake = DochodyPole<TPIT36PIT37_ppKosztySPDodatekZaRozlake>(this);
}

void TPIT36PIT37_ppKosztySPBezAutorskDodatkInf::DoCalculate() {
    TFormNode::DoCalculate();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z) return;
    // The heading is set again at calculation because it depends on the form: Poland and abroad
    // are mentioned on a PIT-36 alone. If the return is neither of the two forms, the heading
    // given at creation stays.
    if (z->CzyPIT36())
        SetCaption(QStringLiteral(
            "Informacje (łącznie z Polski i zagranicy) dotyczące kosztów uzyskania przychodów"));
    else if (z->CzyPIT37())
        SetCaption(QStringLiteral("Informacje dotyczące kosztów uzyskania przychodów"));
}

namespace income_employment_cpp {

// Walks the PIT-11 forms with domestic employment amounts and answers at the first that meets the test.
bool PIT11SP(const QList<TFormNode*>& pPIT11, const std::function<bool(TFormNode*)>& pWarunek) {
    for (TFormNode* f : pPIT11) {
        // The search is narrowed to the domestic employment part, so that choices and amounts from
        // other parts of the form do not answer for it. A form without such a part is searched as
        // a whole.
        TFormNode* sp = DochodyZnajdzKlase(f, "TPIT11_SPKraj");
        if (!sp) sp = f;
        // A form counts once one of the three amounts is filled: revenue, statutory costs or
        // ticket costs. Options ticked on a form without these amounts are ignored and do not
        // influence the return.
        const bool kwoty = NiePuste(DochodyZnajdzKwote(sp, "TPrzychodSPKraj")) ||
                           NiePuste(DochodyZnajdzKwote(sp, "TKosztySPUstawoweKraj")) ||
                           NiePuste(DochodyZnajdzKwote(sp, "TKosztyImienneBiletyKraj"));
        if (kwoty && pWarunek(sp)) return true;
    }
    // Also the answer for an empty list, so with no PIT-11 at hand all the questions built on this
    // helper are answered "no".
    return false;
}

TRodzajKosztSP* IloscPIT11(TFormNode* pSP) {
    // Null when the part has no such choice or it is of another type. PIT11Ilosc treats that as
    // the condition not being met and goes on to the next form.
    return dynamic_cast<TRodzajKosztSP*>(DochodyZnajdzKlase(pSP, "TKosztySPIloscStosPracyKraj"));
}

TKosztyADodatekRozlaka* DodatekPIT11(TFormNode* pSP) {
    return dynamic_cast<TKosztyADodatekRozlaka*>(DochodyZnajdzKlase(pSP, "TKosztySPDodatekRozlakaKraj"));
}

bool PIT11Ilosc(const QList<TFormNode*>& pPIT11, const std::function<bool(TRodzajKosztSP*)>& pWarunek) {
    // Joins the amount test with a condition on the number of jobs. Both have to hold on the same
    // form: an amount on one PIT-11 and an option on another do not combine.
    return PIT11SP(pPIT11, [&](TFormNode* sp) {
        TRodzajKosztSP* r = IloscPIT11(sp);
        return r && pWarunek(r);
    });
}

bool PIT11Dodatek(const QList<TFormNode*>& pPIT11,
                  const std::function<bool(TKosztyADodatekRozlaka*)>& pWarunek) {
    // Does for the separation allowance what PIT11Ilosc does for the number of jobs, again with
    // amount and option on one form.
    return PIT11SP(pPIT11, [&](TFormNode* sp) {
        TKosztyADodatekRozlaka* d = DodatekPIT11(sp);
        return d && pWarunek(d);
    });
}

// The PIT-36 comparison with the person's first PIT/ZG annex that chose the option.
void PorownajZG(TPFEnum* pPole, TEnumItem* pSprzeczna, const QString& pKlasaZG, const QString& pOpcjaZG,
                const QString& pTekst) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    // A PIT-37 is not compared with annexes. An empty choice is left to the separate checks for a
    // choice still to be made, as it contradicts nothing yet.
    if (!z || z->CzyPIT37() || pPole->GetEmpty()) return;
    TPoleFormularza* zg = DochodyPierwszyZGZOpcja(z, pPole->GetKogoPole(), pKlasaZG, pOpcjaZG);
    // Works in one direction. For the number of jobs, "many" on an annex against "one" on the
    // return is reported, while "one" on an annex against "many" on the return is not, because
    // other jobs may account for it. The annex's box number fills the first %s and the return's
    // own the second, so pTekst must keep that order.
    if (zg && DochodyWybrane(pSprzeczna))
        pPole->AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false, pTekst),
                      {SkalaNumerPola(zg), SkalaNumerPola(pPole)});
}

} // namespace income_employment_cpp

void TPIT36PIT37_ppKosztySPIloscSP::InitializeChilds() {
    TPFEnum::InitializeChilds();
    ZJednegoSP = AddEnum<TSkala_ZJednegoSP>();
    ZJednegoSP->SetCaption(QStringLiteral("Z jednego stosunku pracy"));
    ZWieluSP = AddEnum<TZWieluSP>();
    ZWieluSP->SetCaption(QStringLiteral("Z wielu stosunków pracy"));
}

bool TPIT36PIT37_ppKosztySPIloscSP::IloscStosPracyPodana(const QList<TFormNode*>& pPIT11) {
    // Asks whether some PIT-11 states the number at all, whichever option it is. The pre-selection
    // and its check use this to tell "no information" from an answer.
    return PIT11Ilosc(pPIT11, [](TRodzajKosztSP* r) { return !r->GetEmpty(); });
}

bool TPIT36PIT37_ppKosztySPIloscSP::PIT11ZWielomaStosunkami(const QList<TFormNode*>& pPIT11) {
    // The PIT-11 choice joins two questions in four options: one or more jobs, each with or
    // without commuting. Here the two options for more jobs are taken together; the commuting box
    // groups the same four the other way.
    return PIT11Ilosc(pPIT11, [](TRodzajKosztSP* r) {
        return DochodyWybrane(r->WiecejNizJeden) || DochodyWybrane(r->WiecejNizJedenZDojazdem);
    });
}

bool TPIT36PIT37_ppKosztySPIloscSP::PIT11ZJednymStosunkiem(const QList<TFormNode*>& pPIT11) {
    // One form is enough for a yes, so with two forms both this and PIT11ZWielomaStosunkami can be
    // true. Callers ask about many jobs first, which lets "many" win.
    return PIT11Ilosc(pPIT11, [](TRodzajKosztSP* r) {
        return DochodyWybrane(r->Jeden) || DochodyWybrane(r->JedenZDojazdem);
    });
}

bool TPIT36PIT37_ppKosztySPIloscSP::BrakWyboruPrzyKwocie() {
    TPIT36PIT37_KosztySP* k = GetContextClass<TPIT36PIT37_KosztySP>();
    // True when costs are entered but the number of jobs is not chosen. SprawdzIloscStosunkowPracy
    // asks this to hold back its own low remark in that situation.
    return GlobalSettings()->CheckAllErrors() && k && NiePuste(k->PIT36PIT37_ppKosztySPKw) && GetEmpty();
}

void TPIT36PIT37_ppKosztySPIloscSP::DoCalculate() {
    TPFEnum::DoCalculate();
    // The choice is derived from PIT-11 during a calculation run alone, so other passes through
    // DoCalculate do not alter it.
    if (GlobalSettings()->Calculation()) UstalIloscStosunkowPracy(this);
}

void TPIT36PIT37_ppKosztySPIloscSP::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    if (!ZeznanieTypuS(this)) {
        TPIT36PIT37_KosztySP* k = Koszty(this);
        // The cost row is what makes the choice required. A costs node that cannot be found is
        // passed as null.
        ErrIfEnumEmptyA(Sprawdz(this), k ? k->PIT36PIT37_ppKosztySPKw : nullptr, this);
        PorownajZG(this, ZJednegoSP, QStringLiteral("TPITZG_ppBKosztySPIloscSP"),
                   QStringLiteral("TPITZG_ZWieluSP"),
                   QStringLiteral(
                       "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"wiele\" stosunków "
                       "pracy, a w poz. %s \"jeden\" stosunek pracy - popraw zaznaczenia."));
    }
    // Stands outside the test for the S type, unlike the checks above it. Whether PIT-11 data may
    // be consulted is decided by the gate inside that function.
    SprawdzIloscStosunkowPracy(this);
}

void TPIT36PIT37_ppKosztySPInfoDojazd::InitializeChilds() {
    TPFEnum::InitializeChilds();
    BezDojazdu = AddEnum<TSkala_BezDojazdu>();
    BezDojazdu->SetCaption(QStringLiteral("Bez dojazdu z innej miejscowości"));
    ZDojazdem = AddEnum<TZDojazdem>();
    ZDojazdem->SetCaption(QStringLiteral("Dojazd z innej miejscowości"));
}

bool TPIT36PIT37_ppKosztySPInfoDojazd::PIT11ZDodatkiem(const QList<TFormNode*>& pPIT11) {
    // Needed by the commuting box because an allowance on a PIT-11 changes which commuting option
    // is pre-selected.
    return PIT11Dodatek(pPIT11, [](TKosztyADodatekRozlaka* d) { return DochodyWybrane(d->ZDodatkiem); });
}

bool TPIT36PIT37_ppKosztySPInfoDojazd::PIT11BezDojazdu(const QList<TFormNode*>& pPIT11) {
    // The same four options as for the number of jobs, grouped by commuting: one job and more jobs
    // without commuting both count.
    return PIT11Ilosc(pPIT11, [](TRodzajKosztSP* r) {
        return DochodyWybrane(r->Jeden) || DochodyWybrane(r->WiecejNizJeden);
    });
}

bool TPIT36PIT37_ppKosztySPInfoDojazd::PIT11ZDojazdem(const QList<TFormNode*>& pPIT11) {
    // Can be true together with PIT11BezDojazdu when the forms differ; UstalInfoDojazd then lets
    // commuting decide.
    return PIT11Ilosc(pPIT11, [](TRodzajKosztSP* r) {
        return DochodyWybrane(r->JedenZDojazdem) || DochodyWybrane(r->WiecejNizJedenZDojazdem);
    });
}

void TPIT36PIT37_ppKosztySPInfoDojazd::DoCalculate() {
    TPFEnum::DoCalculate();
    if (GlobalSettings()->Calculation()) UstalInfoDojazd(this);
}

void TPIT36PIT37_ppKosztySPInfoDojazd::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    if (ZeznanieTypuS(this)) return;
    TPIT36PIT37_KosztySP* k = Koszty(this);
    ErrIfEnumEmptyB(Sprawdz(this), k ? k->PIT36PIT37_ppKosztySPKw : nullptr, this);
    // Reports the return's "no commuting" against an annex that claims commuting. The opposite
    // pair passes, since the commuting may concern a domestic job.
    PorownajZG(
        this, BezDojazdu, QStringLiteral("TPITZG_ppBKosztySPInfoDojazd"), QStringLiteral("TPITZG_ZDojazdem"),
        QStringLiteral("Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"z dojazdem\" z innej "
                       "miejscowości, a w poz. %s zaznaczono \"bez dojazdu\" z innej miejscowości - popraw "
                       "zaznaczenia."));
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::InitializeChilds() {
    TPFEnum::InitializeChilds();
    NieBylWyplDodatekZaRozlake = AddEnum<TSkala_NieBylWyplDodatekZaRozlake>();
    NieBylWyplDodatekZaRozlake->SetCaption(QStringLiteral("Nie był wypłacany dodatek za rozłąkę"));
    BylWyplDodatekZaRozlake = AddEnum<TBylWyplDodatekZaRozlake>();
    BylWyplDodatekZaRozlake->SetCaption(QStringLiteral("Był wypłacany dodatek za rozłąkę"));
}

bool TPIT36PIT37_ppKosztySPDodatekZaRozlake::PIT11ZDodatkiem(const QList<TFormNode*>& pPIT11) {
    return PIT11Dodatek(pPIT11, [](TKosztyADodatekRozlaka* d) { return DochodyWybrane(d->ZDodatkiem); });
}

bool TPIT36PIT37_ppKosztySPDodatekZaRozlake::DodatekPodanyWPIT11(const QList<TFormNode*>& pPIT11) {
    // True for either answer about the allowance. When no form gives one, the pre-selection
    // withdraws a choice that it made earlier.
    return PIT11Dodatek(pPIT11, [](TKosztyADodatekRozlaka* d) { return !d->GetEmpty(); });
}

bool TPIT36PIT37_ppKosztySPDodatekZaRozlake::PIT11BezDodatku(const QList<TFormNode*>& pPIT11) {
    return PIT11Dodatek(pPIT11, [](TKosztyADodatekRozlaka* d) { return DochodyWybrane(d->BezDodatku); });
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::DoCalculate() {
    TPFEnum::DoCalculate();
    if (GlobalSettings()->Calculation()) UstalDodatekZaRozlake(this);
}

void TPIT36PIT37_ppKosztySPDodatekZaRozlake::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    if (ZeznanieTypuS(this)) return;
    TPIT36PIT37_KosztySP* k = Koszty(this);
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf = Informacje(this);
    // The commuting option goes along because the allowance matters in connection with commuting.
    // It is null when the options node cannot be reached.
    ErrIfEnumEmptyC(Sprawdz(this), k ? k->PIT36PIT37_ppKosztySPKw : nullptr, this,
                    inf ? inf->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem : nullptr);
    PorownajZG(this, NieBylWyplDodatekZaRozlake, QStringLiteral("TPITZG_ppBKosztySPDodatekZaRozlake"),
               QStringLiteral("TPITZG_BylWyplDodatekZaRozlake"),
               QStringLiteral(
                   "Przynajmniej na jednym załączniku PIT/ZG w poz. %s zaznaczono \"był wypłacany\" "
                   "dodatek za rozłąkę, a w poz. %s zaznaczono \"nie był wypłacany\" dodatek za rozłąkę - "
                   "popraw zaznaczenia."));
}

// ---------------------------------------------------------------- pre-selection from PIT-11

namespace income_employment_cpp {
// Keeps the box's result mark across a pre-selection.
struct ZachowajWynik {
    TPoleFormularza* Pole;
    bool Wynik;
    // The mark is read before anything is selected, and p must not be null, so the callers test
    // the box first.
    explicit ZachowajWynik(TPoleFormularza* p) : Pole(p), Wynik(p->GetIsResultField()) {}
    // Restoring in the destructor covers the early returns as well as the normal end. The object
    // therefore has to stay a named local until the selection is done.
    ~ZachowajWynik() { Pole->SetIsResultField(Wynik); }
};
} // namespace income_employment_cpp

// Takes the number of jobs over from the PIT-11 forms, with "many" on one form outweighing "one"
// on others. The gate supplies the list of forms, so it must be called before the questions about
// them.
void UstalIloscStosunkowPracy(TPIT36PIT37_ppKosztySPIloscSP* pPole) {
    QList<TFormNode*> pit11;
    if (!pPole) return;
    // Without usable forms or without a stated number, a choice that an earlier calculation made
    // has lost its ground and is withdrawn. The user's own choice survives, because the clearing
    // function looks at who set it.
    if (!BramkaWyborowZPIT11(pPole, pit11) || !TPIT36PIT37_ppKosztySPIloscSP::IloscStosPracyPodana(pit11))
        return DochodyOproznijWyborZPIT11(pPole);
    ZachowajWynik zachowaj(pPole);
    const bool blokada = pPole->DeepShortLock();
    if (TPIT36PIT37_ppKosztySPIloscSP::PIT11ZWielomaStosunkami(pit11)) {
        // With the box locked, neither a chosen "one" nor an empty box is changed;
        // SprawdzIloscStosunkowPracy reports these two cases instead. Unlocked, "one" is replaced
        // by "many".
        if (!(blokada && (DochodyWybrane(pPole->ZJednegoSP) || pPole->GetEmpty())))
            DochodyWybierz(pPole->ZWieluSP);
    } else if (TPIT36PIT37_ppKosztySPIloscSP::PIT11ZJednymStosunkiem(pit11)) {
        // A "many" brought in from outside is kept although the forms speak of one job, since it
        // may rest on jobs that the forms do not cover. A locked empty box stays empty.
        if (!(DochodyWybrane(pPole->ZWieluSP) && DochodyZewnetrzny(pPole)) && !(blokada && pPole->GetEmpty()))
            DochodyWybierz(pPole->ZJednegoSP);
    }
}

// Reports what UstalIloscStosunkowPracy had to leave alone. It repeats the same gate and the same
// order of questions, so a change to the rules in one has to be carried over to the other.
void SprawdzIloscStosunkowPracy(TPIT36PIT37_ppKosztySPIloscSP* pPole) {
    QList<TFormNode*> pit11;
    if (!pPole || !BramkaWyborowZPIT11(pPole, pit11)) return;
    if (!TPIT36PIT37_ppKosztySPIloscSP::IloscStosPracyPodana(pit11)) return;
    const bool wszystko = Sprawdz(pPole);
    const bool blokada = pPole->DeepShortLock();
    if (TPIT36PIT37_ppKosztySPIloscSP::PIT11ZWielomaStosunkami(pit11) && !DochodyWybrane(pPole->ZWieluSP)) {
        // A locked "one" against "many" on a form is a contradiction and is reported in every
        // mode. A locked empty box is merely incomplete, so that branch waits for CheckAllErrors
        // and gives way when costs without a choice are already reported.
        if (blokada && DochodyWybrane(pPole->ZJednegoSP))
            pPole->AddErr(
                errHigh,
                Komunikat(TUserMsgWeight::High, false,
                          QStringLiteral("Wskazano, że koszty w ramach stosunku pracy dotyczą "
                                         "\"jednego\" stosunku pracy, a przynajmniej na jednym PIT-11 "
                                         "z wykazaną kwotą przychodu lub/i kosztów zaznaczono, że "
                                         "koszty z tego źródła przysługują \"z więcej niż jednego "
                                         "stosunku pracy\".")));
        else if (wszystko && blokada && pPole->GetEmpty() && !pPole->BrakWyboruPrzyKwocie())
            pPole->AddErr(
                errLow, Komunikat(TUserMsgWeight::Low, true,
                                  QStringLiteral("Nie określono ilości stosunków pracy, a przynajmniej na "
                                                 "jednym PIT-11 z wykazaną kwotą przychodu lub/i kosztów ze "
                                                 "stosunku pracy zaznaczono, że koszty z tego źródła "
                                                 "przysługują\" z więcej niż jednego stosunku pracy\".")));
    } else if (wszystko && TPIT36PIT37_ppKosztySPIloscSP::PIT11ZJednymStosunkiem(pit11) &&
               !DochodyWybrane(pPole->ZJednegoSP)) {
        // Matches the exception in the pre-selection: an outside "many" was kept there on purpose,
        // so it is not reported here.
        if (DochodyWybrane(pPole->ZWieluSP) && DochodyZewnetrzny(pPole)) return;
        if (blokada && pPole->GetEmpty() && !pPole->BrakWyboruPrzyKwocie2())
            pPole->AddErr(
                errLow, Komunikat(TUserMsgWeight::Low, true,
                                  QStringLiteral("Nie określono ilości stosunków pracy, a przynajmniej na "
                                                 "jednym PIT-11 z wykazaną kwotą przychodu lub/i kosztów ze "
                                                 "stosunku pracy wskazano, że koszty z tego źródła "
                                                 "przysługują z jednego stosunku pracy.")));
    }
}

// Chooses the commuting option in this order: withdraw if the forms may not be used, respect
// outside data, withdraw if no form says anything about commuting, and then select. Commuting on
// one form outweighs "no commuting" on others.
void UstalInfoDojazd(TPIT36PIT37_ppKosztySPInfoDojazd* pPole) {
    QList<TFormNode*> pit11;
    if (!pPole) return;
    if (!BramkaWyborowZPIT11(pPole, pit11)) return DochodyOproznijWyborZPIT11(pPole);
    ZachowajWynik zachowaj(pPole);
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf =
        pPole->GetContextClass<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf>();
    // Commuting and allowance are treated as a pair. If either was brought in from outside, the
    // calculation leaves this box alone, because a derived choice could contradict the imported
    // one.
    if (DochodyZewnetrzny(pPole) || (inf && DochodyZewnetrzny(inf->PIT36PIT37_ppKosztySPDodatekZaRozlake)))
        return;
    if (!TPIT36PIT37_ppKosztySPInfoDojazd::PIT11ZDojazdem(pit11) &&
        !TPIT36PIT37_ppKosztySPInfoDojazd::PIT11BezDojazdu(pit11))
        return DochodyOproznijWyborZPIT11(pPole);
    if (TPIT36PIT37_ppKosztySPInfoDojazd::PIT11ZDojazdem(pit11)) {
        // With a separation allowance the raised commuting costs do not apply.
        if (TPIT36PIT37_ppKosztySPInfoDojazd::PIT11ZDodatkiem(pit11))
            DochodyWybierz(pPole->BezDojazdu);
        else
            DochodyWybierz(pPole->ZDojazdem);
    } else if (TPIT36PIT37_ppKosztySPInfoDojazd::PIT11BezDojazdu(pit11)) {
        DochodyWybierz(pPole->BezDojazdu);
    }
}

void UstalDodatekZaRozlake(TPIT36PIT37_ppKosztySPDodatekZaRozlake* pPole) {
    QList<TFormNode*> pit11;
    if (!pPole) return;
    // As with the number of jobs, both a closed gate and silence of the forms on the allowance
    // withdraw an earlier derived choice.
    if (!BramkaWyborowZPIT11(pPole, pit11) ||
        !TPIT36PIT37_ppKosztySPDodatekZaRozlake::DodatekPodanyWPIT11(pit11))
        return DochodyOproznijWyborZPIT11(pPole);
    ZachowajWynik zachowaj(pPole);
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf =
        pPole->GetContextClass<TPIT36PIT37_ppKosztySPBezAutorskDodatkInf>();
    // Mirror of the test in UstalInfoDojazd, seen from the other box of the pair. It comes after
    // the withdrawal, so a derived choice is still cleared when the forms no longer support it.
    if (DochodyZewnetrzny(pPole) || (inf && DochodyZewnetrzny(inf->PIT36PIT37_ppKosztySPInfoDojazd))) return;
    // One form with the allowance paid is enough, even if the rest say it was not. UstalInfoDojazd
    // follows the same precedence, which keeps the two derived choices consistent.
    if (TPIT36PIT37_ppKosztySPDodatekZaRozlake::PIT11ZDodatkiem(pit11))
        DochodyWybierz(pPole->BylWyplDodatekZaRozlake);
    else if (TPIT36PIT37_ppKosztySPDodatekZaRozlake::PIT11BezDodatku(pit11))
        DochodyWybierz(pPole->NieBylWyplDodatekZaRozlake);
}

// ---------------------------------------------------------------- pensions

void TPIT36PIT37_Emer::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    // This section has revenue, income and an advance but no rows for costs or a loss.
    PIT36PIT37_PrzychEmer = DochodyPole<TPIT36PIT37_PrzychEmer>(this, kEmer + QStringLiteral("\r\nPrzychód"));
    PIT36PIT37_DochodEmer = DochodyPole<TPIT36PIT37_DochodEmer>(this, QStringLiteral("Dochód"));
    PIT36PIT37_ZalEmer = DochodyPole<TPIT36PIT37_ZalEmer>(this);
}

// Checks both directions in one place: revenue without an advance and an advance without revenue.
// If both are filled or both are empty, nothing is reported.
void TPIT36PIT37_Emer::DoCheckErrors() {
    TSkalaOsoba::DoCheckErrors();
    const bool zaliczka = NiePuste(PIT36PIT37_ZalEmer);
    const bool przychod = NiePuste(PIT36PIT37_PrzychEmer);
    // Placed after the two boxes have been read, as in the employment section, so that both are
    // consulted even when the mode is off.
    if (!Sprawdz(this)) return;
    const QString w = DochodyWyrazZaliczki(this);
    if (!zaliczka && przychod) {
        PIT36PIT37_ZalEmer->AddErr(
            errLow,
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.")),
            {w, w});
        return;
    }
    // This text has a single %s place, so w is passed once here and twice in the message above.
    if (!przychod && zaliczka)
        PIT36PIT37_PrzychEmer->AddErr(
            errLow,
            Komunikat(
                TUserMsgWeight::Low, false,
                QStringLiteral("Podano kwotę %s, a nie podano kwoty przychodu. Jeśli przychodu nie było, "
                               "wpisz 0,00.")),
            {w});
}
