/*
 * Checks the entries of the return and puts the annexes of a saved one back into their lists.
 * DoCheckErrors compares the PIT/Z boxes ticked in the additional information with the annexes
 * attached and flags a spouse's birth date where spouse data is not allowed; AddMessages does the
 * latter for whole sections. The two Kontrola functions settle the foreign part and the total of
 * exempt revenue, and may write a value as well as report one. BrakDanychPIT36 looks for user data
 * in the PIT-36 parts, and RecreateZalaczniki sorts saved annexes by class and person.
 */
#include "base/xml_attr.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <pugixml.hpp>

using Ex2022::Komunikat;

namespace skala_checks_cpp {

TFormNode* ZnajdzKlase(TFormNode* pNode, const QString& pKlasa) {
    return FirstDescendantOfClass(pNode, pKlasa);
}

// A missing node counts as one without data, so callers may pass on a null section or annex list
// without testing it first.
bool MaDane(TFormNode* pNode) {
    return pNode && !pNode->BrakDanychUzytkownika();
}

} // namespace skala_checks_cpp

// ---------------------------------------------------------------- spouse data

void KomunikatPolaWypelnionegoPrzezUzytkownika(TPITSkala* pZeznanie, TPoleFormularza* pPole) {
    if (!pZeznanie || !pPole || !pPole->InCheckPass()) return;
    if (!NiePuste(pPole)) return;
    // A computed value is no entry of the person's: a short lock says it is one when the box was just typed,
    // or when the reading left it on a value saved as the person's.
    const bool wpisane =
        pPole->ShortLockTyped() || (pPole->ShortLock() && pPole->GetLastUpdateBy() != lubCalculations);
    // A result box is passed over when its value was neither typed nor locked against calculation.
    // One that is no result box, or is under a calculation lock, is reported as soon as it is
    // filled.
    if (pPole->GetIsResultField() && !wpisane && !pPole->GetCalcLock()) return;
    const QString sposob = pZeznanie->PIT36PIT37_SposOpodatkowania
                               ? SkalaNumerPola(pZeznanie->PIT36PIT37_SposOpodatkowania)
                               : QString();
    pPole->AddErr(
        errMid,
        Komunikat(TUserMsgWeight::Undefined, false,
                  QStringLiteral("Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na "
                                 "rozliczenie małżonków razem) lub usunąć dane małżonka.")),
        {SkalaNumerPola(pPole), sposob});
}

// Goes depth first through the children, boxes nested in other boxes included. The node passed in
// is not tested itself, so a section can be handed over as it is.
void TPITSkala::AddMessages(TFormNode* pFormNode) {
    if (!pFormNode || !InCheckPass()) return;
    for (int i = 0; i < pFormNode->ChildCount(); ++i) {
        TFormNode* c = pFormNode->GetChilds(i);
        // The kind bits answer both casts: this walk visits every box of the spouse's sections.
        if (auto* pole = NodeCast<TPoleFormularza>(c)) KomunikatPolaWypelnionegoPrzezUzytkownika(this, pole);
        // A choice box is reported once, as a whole: what hangs below it is not visited.
        if (!NodeCast<TPFEnum>(c)) AddMessages(c);
    }
}

// ---------------------------------------------------------------- return checks

void TPITSkala::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    // On a PIT-37 nothing is asked about PIT/Z. The second person is checked only under joint
    // taxation with the spouse.
    if (!CzyPIT37()) {
        SprawdzPITZ(kdPod);
        if (OpodatkowanieZMalzonkiem()) SprawdzPITZ(kdMal);
    }
    if (!WypelnianiePolMalzonkaDozwolone())
        if (auto* dane = DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(kdMal))
            KomunikatPolaWypelnionegoPrzezUzytkownika(this, dane->DataUrodzenia);
}

// Two opposite mistakes are looked for: a box ticked with no PIT/Z in the list, and a PIT/Z
// attached but left empty with no box ticked. pPozycja is the position on the return and also
// picks the word for the person in the messages.
void TPITSkala::SprawdzPITZ(TKogoDane pPozycja) {
    using namespace skala_checks_cpp;
    const QString w = pPozycja == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    TDodatkoweInformacjePodatnika* a = DodatkoweInformacje->GetDodatkoweInformacje(pPozycja);
    TPIT36_RycoZ* z = RycoZ->GetRycoZ(pPozycja);
    if (!a || !z) return;
    TPFLogiczne* rok = a->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
    TPFLogiczne* piecLat = a->PIT36_InfDodat_5LatZwolnienieArt44Ust7a;
    const bool s = GetSTypeFormul();
    const bool wszystko = GlobalSettings()->CheckAllErrors();
    // Each ticked box gets its own message, so two ticks can give two. The return at the end of
    // the block is also what lets GetItem(0) below rely on an item being there.
    if (z->Count() == 0) {
        const QString tekst =
            QStringLiteral("Zaznaczono kwadrat w poz. %s, a nie dołączono do zestawu PIT/Z %s.");
        if (!s && rok && rok->GetValue())
            rok->AddErr(errLow, Komunikat(TUserMsgWeight::Undefined, false, tekst), {SkalaNumerPola(rok), w});
        if (piecLat && piecLat->GetValue())
            piecLat->AddErr(errLow, Komunikat(TUserMsgWeight::Undefined, false, tekst),
                            {SkalaNumerPola(piecLat), w});
        return;
    }
    // The first annex alone decides; later ones in the list are not looked into.
    TFormNode* pierwszy = z->GetItem(0);
    TFormNode* dzialalnosc =
        ZnajdzKlase(pierwszy, QStringLiteral("TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej"));
    TFormNode* doliczenie =
        ZnajdzKlase(pierwszy, QStringLiteral("TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy"));
    const bool pusty =
        (!dzialalnosc || dzialalnosc->GetDeepEmpty()) && (!doliczenie || doliczenie->GetDeepEmpty());
    // An annex with data in either part passes without a tick. An empty one is reported only with
    // CheckAllErrors on.
    if (!pusty || !wszystko) return;
    if (s) {
        if (piecLat && !piecLat->GetValue())
            piecLat->AddErr(
                errLow,
                Komunikat(TUserMsgWeight::Undefined, false,
                          QStringLiteral("Nie zaznaczono kwadratu w poz. %s lub niepotrzebnie dołączono "
                                         "do zestawu PIT/Z.")),
                {SkalaNumerPola(piecLat)});
    } else if (rok && piecLat && !rok->GetValue() && !piecLat->GetValue()) {
        // Either tick is enough here: with rok off and piecLat on the condition fails and nothing
        // is reported. The message names both boxes but hangs on rok.
        rok->AddErr(errLow,
                    Komunikat(TUserMsgWeight::Undefined, false,
                              QStringLiteral(
                                  "Nie zaznaczono kwadratu w poz. %s lub %s albo niepotrzebnie dołączono do "
                                  "zestawu PIT/Z %s.")),
                    {SkalaNumerPola(rok), SkalaNumerPola(piecLat), w});
    }
}

// ---------------------------------------------------------------- data of the PIT-36-only parts

bool TPITSkala::BrakDanychPIT36(TKogoDane pKogo) {
    using skala_checks_cpp::MaDane;
    // The description of past losses takes no person, so data in it makes the answer false for
    // both positions. The same goes for KwDoZaplaty in the list below.
    if (MaDane(PIT36_StratyZLatUbieglychOpis)) return false;
    if (auto* s = OdliczeniaOdDochoduStratMalzonkow->Pozycja(pKogo);
        s && MaDane(s->PIT36_StratyZLatUbieglych))
        return false;
    if (auto* o = OdliczeniaOdDochoduMalzonkow->Pozycja(pKogo)) {
        // These nodes are asked one by one rather than the whole deductions group, so data in its
        // other boxes does not count. The casts give the braced list one element type, which the
        // loop needs.
        for (TFormNode* n : {static_cast<TFormNode*>(o->PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj),
                             static_cast<TFormNode*>(o->PIT36_DodatkowaObnizkaDochod),
                             static_cast<TFormNode*>(o->PIT36_DochodZwolnionyOdPodatku),
                             static_cast<TFormNode*>(o->PIT36_ppOdsetkiOdKredytu),
                             static_cast<TFormNode*>(o->PIT36_ppWydatkiMieszkDoOdliczOdDochodu)})
            if (MaDane(n)) return false;
    }
    TFormNode* const reszta[] = {KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->Pozycja(pKogo),
                                 ObliczeniePodatkuMalzonkow->Pozycja(pKogo),
                                 KwDoZaplaty,
                                 KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(pKogo),
                                 ZryczPodDochArt44Ust1bMalzonkow->Pozycja(pKogo),
                                 OdsetkiArt22eUst1Pkt4IUst2Malzonkow->Pozycja(pKogo),
                                 PIT36_NaleznZalArt44Ust1MMalzonkow->Pozycja(pKogo),
                                 NalezneZalArt44Ust1a1cI7UstawyMalzonkow->Pozycja(pKogo),
                                 RycoB->GetRycoB(pKogo),
                                 RycoM->GetRycoM(pKogo),
                                 RycoZG->GetRycoZG(pKogo),
                                 RycoBR->GetRycoBR(pKogo),
                                 RycoDS->GetRycoDS(pKogo),
                                 RycoZ->GetRycoZ(pKogo),
                                 SSERy->GetSSERy(pKogo),
                                 RycoMIT->GetRycoMIT(pKogo),
                                 RycoPM->GetRycoPM(pKogo),
                                 RycoIP->GetRycoIP(pKogo),
                                 RycoNZI->GetRycoNZI(pKogo)};
    for (TFormNode* n : reszta)
        if (MaDane(n)) return false;
    return true;
}

// ---------------------------------------------------------------- exempt revenue

void KontrolaCzesciZagrPrzychoduZwolnionego(TPITSkala* pZeznanie, TKwota2Nieujemna* pPole,
                                            const QVariant& pWartosc) {
    using namespace skala_checks_cpp;
    if (!pZeznanie || !pPole) return;
    const QString w = PodatnikOnFormWezla(pPole) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    // On a PIT-37 the foreign amount has no place. A calculated one is cleared first, so what
    // NiePuste still finds came from elsewhere and is reported instead of being deleted.
    if (pZeznanie->CzyPIT37()) {
        if (pPole->GetLastUpdateBy() == lubCalculations) pPole->SetEmpty(true);
        pPole->SetIsResultField(false);
        if (NiePuste(pPole))
            pPole->AddErr(
                Komunikat(TUserMsgWeight::High, false,
                          QStringLiteral("Kwot zagranicznych nie wypełnia się na PIT-37 (wypełnia się na "
                                         "PIT-36) - popraw dane.")));
        return;
    }
    if (pZeznanie->GetSTypeFormul()) return;
    pPole->SetIsResultField(true);
    TPIT36_RycoZG* zg = pZeznanie->RycoZG->RycoZGOsoby(pPole->GetKogoPole());
    const int p = zg ? zg->Count() : 0;
    // The flag splits the work. While it is off, the amount handed in is written and no message is
    // given; while it is on, the value stays untouched and a message tells where the amount will
    // come from.
    if (!pPole->AddErrorValueNotEqual()) {
        const std::optional<Currency> v = TPFKwotowe::VariantToCurrency(pWartosc);
        // Without a PIT/ZG, or with a variant that holds no amount, the box is emptied rather than
        // set to 0, so an old sum does not outlive its annex.
        if (p > 0 && v)
            pPole->SetValue(*v);
        else
            pPole->SetEmpty(true);
        return;
    }
    const QString numer = SkalaNumerPola(pPole);
    if (p > 0)
        pPole->AddErr(
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) "
                                     "PIT/ZG %s. Proszę wpisać kwotę przychodu w załączniku(-ach) PIT/ZG %s "
                                     "odpowiednio w części \"Przychody zwolnione\".")),
            {numer, w, w});
    else
        pPole->AddErr(
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie "
                                     "przeniesiona kwota z załącznika(-ów) PIT/ZG %s z części \"Przychody "
                                     "zwolnione\" - proszę załączyć PIT/ZG %s i wypełnić na nim odpowiednie "
                                     "pozycje.")),
            {w, numer, w, w});
}

void KontrolaSumyPrzychoduZwolnionego(TPITSkala* pZeznanie, TKwota2Nieujemna* pKraj, TKwota2Nieujemna* pZagr,
                                      TKwota2Nieujemna* pRazem) {
    if (!pZeznanie || !pKraj || !pZagr || !pRazem) return;
    const bool czesci = NiePuste(pKraj) || NiePuste(pZagr);
    if (!czesci && pRazem->GetEmpty()) {
        pRazem->SetIsResultField(false);
        return;
    }
    const Currency suma = pKraj->GetValue() + pZagr->GetValue();
    // A total typed by the person is kept. Parts of 100,00 and 50,00 against a typed 140,00 give
    // the message, while a typed total with no parts at all passes without comparison.
    if (pRazem->GetLastUpdateBy() == lubExternal && NiePuste(pRazem)) {
        pRazem->SetIsResultField(false);
        if (czesci && pRazem->GetValue() != suma)
            pRazem->AddErr(Komunikat(
                TUserMsgWeight::High, true,
                QStringLiteral(
                    "Suma kwot krajowych i zagranicznych nie jest równa kwocie ogółem - popraw dane.")));
        return;
    }
    // From here the total belongs to the calculation: 100,00 and 50,00 write 150,00, and once both
    // parts are gone the old sum is cleared.
    pRazem->SetIsResultField(true);
    if (czesci)
        pRazem->SetValue(suma);
    else
        pRazem->SetEmpty(true);
}

// ---------------------------------------------------------------- annexes of a saved return

void TPITSkala::RecreateZalaczniki() {
    QList<pugi::xml_node> wezly;
    ZbierzWezlyZalacznikow(WezelXML(), wezly);
    // Maps an annex class to the list of the given absolute person. A null answer means the class
    // is no per-person annex handled here, and the loop below uses that as its test.
    auto naOsobe = [this](const QString& k, TKogoDane kogo) -> TSkalaListaZalacznikow* {
        if (k == QLatin1String("TPITB")) return RycoB->RycoBOsoby(kogo);
        if (k == QLatin1String("TPITBR")) return RycoBR->RycoBROsoby(kogo);
        if (k == QLatin1String("TPITZ")) return RycoZ->RycoZOsoby(kogo);
        if (k == QLatin1String("TPITMIT")) return RycoMIT->RycoMITOsoby(kogo);
        if (k == QLatin1String("TPITNZI")) return RycoNZI->RycoNZIOsoby(kogo);
        if (k == QLatin1String("TPITM")) return RycoM->RycoMOsoby(kogo);
        if (k == QLatin1String("TPITZG")) return RycoZG->RycoZGOsoby(kogo);
        if (k == QLatin1String("TPITDS")) return RycoDS->RycoDSOsoby(kogo);
        if (k == QLatin1String("TPITIP")) return RycoIP->RycoIPOsoby(kogo);
        if (k == QLatin1String("TPITSE")) return RycoSE->RycoSEOsoby(kogo);
        if (k == QLatin1String("TPITPM")) return RycoPM->RycoPMOsoby(kogo);
        if (k == QLatin1String("TSSER")) return SSERy->SSERyOsoby(kogo);
        if (k == QLatin1String("TPITWZ")) return RycoWZ->RycoWZOsoby(kogo);
        return nullptr;
    };
    for (const pugi::xml_node& el : wezly) {
        const QString klasa = QString::fromUtf8(el.name());
        // The single lists take the return's person whatever the element says.
        TFormulDataList* jedna = nullptr;
        if (klasa == QLatin1String("TPITD"))
            jedna = RycoD;
        else if (klasa == QLatin1String("TPITO"))
            jedna = RycoO;
        else if (klasa == QLatin1String("TORDZU"))
            jedna = ORDZUy;
        else if (klasa == QLatin1String("TUSPW"))
            jedna = USPWy;
        if (jedna) {
            OdtworzZalacznik(this, jedna, el);
            continue;
        }
        // kdPod serves only to ask whether the class is known. The question comes before the
        // person code is read, so a foreign kind is skipped in silence and not reported for its
        // person.
        if (!naOsobe(klasa, kdPod))
            continue; // PIT-2K comes in the second pass; other kinds belong to other returns
        const QString kogoTekst = XmlAttr(el, "kogodata");
        const TKogoDane kogo = StrToKogoDane(kogoTekst);
        if (kogo != kdPod && kogo != kdMal) {
            // A damaged person code must not put the annex into the other person's list.
            ZglosOdrzucenie(this, {klasa, kogoTekst, kOdrzucenieOsoba,
                                   QStringLiteral("Nierozpoznana osoba, której dotyczy załącznik")});
            continue;
        }
        OdtworzZalacznik(this, naOsobe(klasa, kogo), el);
    }
    // Starts after the whole first loop, so the other annexes have been dealt with by then,
    // whatever the order in the file.
    for (const pugi::xml_node& el : wezly)
        if (QLatin1String(el.name()) == QLatin1String("TPIT2K")) OdtworzZalacznik(this, Ryco2K, el);
}
