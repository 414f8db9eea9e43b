/*
 * Checks the signature boxes, the residence certificate count and the spouse data that accompany a
 * PIT/D annex. The chosen way of taxation decides which signature message appears and which fields
 * the certificate message names. The three spouse boxes share two helpers: during calculation one
 * empties values left by an earlier calculation, and during checking the other compares the box
 * with the spouse's PIT/D tick. Findings go to the box concerned, with field numbers filled in
 * from SkalaNumerPola.
 */
#include "calc/y2022/pit36-37/road_ident_checks.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;
using Ex2022::kPodpisPapierowyMalzonka;
using Ex2022::kPodpisPapierowyPodatnika;

namespace road_ident_checks_cpp {

bool IcWszystko(TFormNode* n) {
    return n->GlobalSettings()->CheckAllErrors();
}

// Takes the option as a pointer to member, so one function serves options of different types. A
// return without the taxation section counts as having no option chosen.
template <class T> bool IcWybrano(TPITSkala* r, T* TPIT36PIT37_SposOpodatkowania::*pOpcja) {
    return r->PIT36PIT37_SposOpodatkowania && (r->PIT36PIT37_SposOpodatkowania->*pOpcja)->GetValue();
}

// Either kind of joint taxation counts, with a living or a deceased spouse. Callers that must tell
// them apart use IcWybrano directly.
bool IcWspolnie(TPITSkala* r) {
    return IcWybrano(r, &TPIT36PIT37_SposOpodatkowania::OpodatkowWspolnieZMalzonkiemZyjacym) ||
           IcWybrano(r, &TPIT36PIT37_SposOpodatkowania::OpodatkowWspolnieZMalzonkiemZmarlym);
}

bool IcMalzonekDolacza(TPITSkala* r) {
    return r->PIT36PIT37_ZalacznikPITDDolacza && r->PIT36PIT37_ZalacznikPITDDolacza->Malzonek->GetValue();
}

// A value the return computed earlier is emptied, outside PIT-36S and only while calculating.
void IcUsunWyliczona(TPFTekst* pPole) {
    TPITSkala* r = KontekstowyFormularzWezla(pPole);
    // The check pass must leave values untouched, so clearing is confined to calculation.
    if (!r || pPole->InCheckPass() || r->GetSTypeFormul()) return;
    // Only a value last written by calculation is removed; one entered by the user has another
    // origin and survives.
    if (pPole->GetLastUpdateBy() == lubCalculations) {
        pPole->SetEmpty(true);
        pPole->SetIsResultField(false);
    }
}

// The check-all pair of findings: missing while M is ticked, needless while it is not.
void IcBrakLubNiepotrzebnie(TPFTekst* pPole, const QString& pBrak, const QString& pNiepotrzebnie) {
    TPITSkala* r = KontekstowyFormularzWezla(pPole);
    if (!r || !IcWszystko(pPole) || r->GetSTypeFormul()) return;
    // Ticked and empty gives the missing finding, unticked and filled gives the needless one. The
    // other two combinations are in order and add nothing.
    const bool m = IcMalzonekDolacza(r);
    if (m && pPole->GetEmpty())
        pPole->AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, pBrak));
    else if (!m && NiePuste(pPole))
        pPole->AddErr(errLow, Komunikat(TUserMsgWeight::Low, true, pNiepotrzebnie));
}

} // namespace road_ident_checks_cpp

using namespace road_ident_checks_cpp;

// ---------------------------------------------------------------- signatures

void TPITSkala_PodpisOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_Podpis = CreateObj<TPIT36PIT37_Podpis>(
        this, PodatnikOnForm() ? QStringLiteral("Podpis podatnika") : QStringLiteral("Podpis małżonka"));
}

void TPITSkala_PodpisOsoby::DoCheckErrors() {
    TSkalaOsoba::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // An empty signature box is never reported; the messages below concern a box that has been
    // filled in.
    if (!r || r->GetSTypeFormul() || !NiePuste(PIT36PIT37_Podpis)) return;
    if (PodatnikOnForm()) {
        PIT36PIT37_Podpis->AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false, kPodpisPapierowyPodatnika));
    } else if (IcWybrano(r, &TPIT36PIT37_SposOpodatkowania::OpodatkowWspolnieZMalzonkiemZyjacym)) {
        // For the spouse the message follows the way of taxation: a living spouse gets the
        // paper-signature text, a deceased one is told to leave the field blank, and under other
        // options this method adds nothing.
        PIT36PIT37_Podpis->AddErr(errMid, Komunikat(TUserMsgWeight::Mid, false, kPodpisPapierowyMalzonka));
    } else if (IcWybrano(r, &TPIT36PIT37_SposOpodatkowania::OpodatkowWspolnieZMalzonkiemZmarlym)) {
        PIT36PIT37_Podpis->AddErr(
            errMid,
            Komunikat(TUserMsgWeight::Mid, false, QStringLiteral("Nie należy wypełniać tej poz. %s.")),
            {SkalaNumerPola(PIT36PIT37_Podpis)});
    }
}

QString TPITSkala_PodpisMalzonkow::CaptionOsoby(int pPozycja) const {
    return pPozycja == 1 ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
}

void TPITSkala_PodpisMalzonkow::DoCheckErrors() {
    TSkalaPara::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    // Runs after the base check and passes the spouse's signature node to the return when spouse
    // fields may not be filled in.
    if (r && !r->WypelnianiePolMalzonkaDozwolone()) r->AddMessages(GetPodpis(kdMal));
}

// ---------------------------------------------------------------- residence certificate

void TPIT36PIT37_CertyfikatRezydencji::DoCheckErrors() {
    TABSLiczba::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    auto* para = r ? r->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy : nullptr;
    if (!para) return;
    // The pair and the box inside each position share one name; Pozycja selects the person first,
    // then the member gives that person's box.
    TPFLogiczne* w1 = para->Pozycja(kdPod)->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
    TPFLogiczne* w2 = para->Pozycja(kdMal)->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy;
    // An empty count is read as 0, so it follows the same path as an entered zero.
    const int n = GetEmpty() ? 0 : static_cast<int>(GetValue());
    if (n > 0) {
        // Two ticked boxes under joint taxation call for more than one certificate: a count of 1
        // is reported, 2 is accepted. With one box ticked, 1 is enough.
        if (IcWspolnie(r) && w1->GetValue() && w2->GetValue() && n == 1)
            AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Low, false,
                          QStringLiteral(
                              "Zaznaczono poz. %s i %s, a wpisano tylko 1 certyfikat rezydencji w poz. %s.")),
                {SkalaNumerPola(w1), SkalaNumerPola(w2), SkalaNumerPola(this)});
        // Any positive count ends the check, since the finding below is about certificates not
        // given at all.
        return;
    }
    if (!IcWszystko(this) || !(w1->GetValue() || w2->GetValue())) return;
    const bool indywidualnie =
        IcWybrano(r, &TPIT36PIT37_SposOpodatkowania::OpodatkowIndywidualne) ||
        IcWybrano(r, &TPIT36PIT37_SposOpodatkowania::OpodatkowJakoOsSamotnieWychowDzieci);
    // Under individual or single-parent taxation only the taxpayer's field is named. Joint
    // taxation, or no option chosen yet, names both fields joined by "i/lub".
    const QString poz = IcWspolnie(r) || !indywidualnie
                            ? SkalaNumerPola(w1) + QStringLiteral(" i/lub ") + SkalaNumerPola(w2)
                            : SkalaNumerPola(w1);
    AddErr(errLow,
           Komunikat(TUserMsgWeight::Low, true,
                     QStringLiteral(
                         "Obowiązek złożenia certyfikatu rezydencji ciąży na podatnikach mających miejsce "
                         "zamieszkania w innym niż RP państwie UE lub państwie należącym do EOG, lub "
                         "Konfederacji Szwajcarskiej (lub niepotrzebnie zaznaczono kwadrat w poz. %s).")),
           {poz});
}

// ---------------------------------------------------------------- spouse data for the PIT/D

void TPIT36PIT37_NumerIDMalzonka::DoCalculate() {
    // The base calculation comes first, and the leftover computed value is cleared after it. The
    // two boxes below follow the same order.
    TPFTekst::DoCalculate();
    IcUsunWyliczona(this);
}
void TPIT36PIT37_ppImieNazwiskoMalzonka::DoCalculate() {
    TPFTekst::DoCalculate();
    IcUsunWyliczona(this);
}
void TPIT36PIT37_ppUSMalzonka::DoCalculate() {
    TPFTekst::DoCalculate();
    IcUsunWyliczona(this);
}

void TPIT36PIT37_NumerIDMalzonka::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TPITSkala* r = KontekstowyFormularzWezla(this);
    if (!r || r->GetSTypeFormul()) return;
    const QString id = GetValue();
    // Either kind of identifier will do, so the finding needs both tests to fail. It does not wait
    // for check-all, unlike the pair below, and an unrecognised number that is also needless can
    // get both findings.
    if (!id.isEmpty() && !CheckPESEL(id) && !CheckNIP(id))
        AddErr(errLow,
               Komunikat(
                   TUserMsgWeight::Low, false,
                   QStringLiteral(
                       "Identyfikator podatkowy wpisany w poz. %s nie został rozpoznany jako NIP lub numer "
                       "PESEL.")),
               {SkalaNumerPola(this)});
    IcBrakLubNiepotrzebnie(this, QStringLiteral("Nie podano identyfikatora podatkowego małżonka."),
                           QStringLiteral("Niepotrzebnie podano identyfikator podatkowy małżonka."));
}

// No guards are needed here, because the helper itself tests the return, check-all and the return
// type.
void TPIT36PIT37_ppImieNazwiskoMalzonka::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    IcBrakLubNiepotrzebnie(this, QStringLiteral("Nie podano nazwiska i imienia małżonka."),
                           QStringLiteral("Niepotrzebnie podano nazwisko i imię małżonka."));
}

// Only presence is checked: any text satisfies the rule while the spouse's tick is set.
void TPIT36PIT37_ppUSMalzonka::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    IcBrakLubNiepotrzebnie(
        this, QStringLiteral("Nie podano urzędu, do którego został złożony załącznik PIT/D."),
        QStringLiteral("Niepotrzebnie podano urząd, do którego został złożony załącznik PIT/D."));
}
