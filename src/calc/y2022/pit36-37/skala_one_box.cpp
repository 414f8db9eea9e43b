/*
 * Moves a fixed set of deduction amounts between the two persons' boxes and the taxpayer's one
 * box, and back again. Joining takes each person's figures as TKwotaOsoby copies (KwotaOsoby,
 * KwotyKolumn) and passes them to DoJednegoPola, which writes the sum and notes the shares in
 * ZapisPolaczenia.JednoPole. Splitting goes the other way: PodzialJednegoPola reads the box and
 * that record, and UstawUdzial writes each share. The record is the state both directions share,
 * so it has to outlive the joint form and be erased only after a split has read it. Boxes are
 * found by class name through a level-by-level walk.
 */
#include "calc/y2022/pit36-37/skala_one_box.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <algorithm>
#include <vector>

namespace skala_one_box {

namespace {
// Entries are compared with ClassName() as text, so a renamed box class has to be renamed here
// too: otherwise Znajdz returns null and the amount is passed over silently. The order also
// matters, since KwotyKolumn and ZlaczKolumny pair their data by index.
const char* const cJednoPole[] = {"TPIT36PIT37_OdsetkiOdKredytu", "TPIT36PIT37_DochodPoOdliczeniach",
                                  "TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu",
                                  "TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu",
                                  "TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych"};
} // namespace

std::span<const char* const> JednoPole() {
    return cJednoPole;
}

namespace {
// The subtree level by level, nested forms not entered, until pStop says so.
template <class F> void Wszerz(TFormNode* pRoot, F&& pStop) {
    // pRoot itself is never offered to pStop, only its descendants are.
    if (!pRoot) return;
    std::vector<TFormNode*> poziom{pRoot}, nastepny;
    while (!poziom.empty()) {
        nastepny.clear();
        for (TFormNode* n : poziom)
            for (int i = 0; i < n->ChildCount(); ++i) {
                TFormNode* c = n->GetChilds(i);
                // A nested form is skipped before pStop sees it, so it can neither match nor lead
                // to a box of its own inside.
                if (dynamic_cast<TFormularz*>(c)) continue;
                if (pStop(c)) return;
                nastepny.push_back(c);
            }
        poziom.swap(nastepny);
    }
}
} // namespace

TFormNode* Znajdz(TFormNode* pRoot, const char* pKlasa) {
    const QLatin1String klasa(pKlasa);
    TFormNode* wynik = nullptr;
    Wszerz(pRoot, [&](TFormNode* c) {
        if (c->ClassName() == klasa) wynik = c;
        return wynik != nullptr;
    });
    return wynik;
}

std::vector<TFormNode*> ZnajdzKazda(TFormNode* pRoot, std::span<const char* const> pKlasy) {
    std::vector<TFormNode*> wynik(pKlasy.size(), nullptr);
    std::vector<QLatin1String> klasy(pKlasy.begin(), pKlasy.end());
    // Counts the slots still null. The !wynik[k] test below keeps the nearest node and stops a
    // second node of the same class from lowering the count twice, which would end the walk too
    // early.
    size_t brak = klasy.size();
    Wszerz(pRoot, [&](TFormNode* c) {
        const QString klasa = c->ClassName();
        for (size_t k = 0; k < klasy.size(); ++k)
            if (!wynik[k] && klasa == klasy[k]) {
                wynik[k] = c;
                --brak;
            }
        return brak == 0;
    });
    return wynik;
}

// Returns null when the return, its deduction section, the person's part or the class is absent,
// and also when the node found is not an amount box; callers test only the pointer.
TPFKwotowe* PoleJednegoPola(TPITSkala* pZwrot, TKogoDane pPozycja, const char* pKlasa) {
    TFormNode* o = pZwrot && pZwrot->OdliczeniaOdDochoduMalzonkow
                       ? pZwrot->OdliczeniaOdDochoduMalzonkow->GetDochody(pPozycja)
                       : nullptr;
    return dynamic_cast<TPFKwotowe*>(Znajdz(o, pKlasa));
}

// A figure the program computed is no amount of the person's.
bool Wpisana(TPFKwotowe* pPole) {
    return NiePuste(pPole) && (!pPole->GetIsResultField() || pPole->GetCalcLockByUser());
}

// An empty box leaves Kwota without a value, unlike a box holding zero. DoJednegoPolaZ passes null
// for an absent return, so this relies on NiePuste answering false for null; Blokada is read only
// behind Wpisana for the same reason.
TKwotaOsoby KwotaOsoby(TPFKwotowe* pPole) {
    TKwotaOsoby k;
    if (NiePuste(pPole)) k.Kwota = pPole->GetValue();
    k.Wpisana = Wpisana(pPole);
    k.Blokada = k.Wpisana && pPole->GetCalcLockByUser();
    return k;
}

void DoJednegoPola(TPITSkala* pCel, const char* pKlasa, const TKwotaOsoby& pJego, const TKwotaOsoby& pJej) {
    TPFKwotowe* jeden = PoleJednegoPola(pCel, kdPod, pKlasa);
    TPFKwotowe* drugi = PoleJednegoPola(pCel, kdMal, pKlasa);
    // The lock is tested as well because an empty box can still carry one, and it would otherwise
    // stay on the spouse's unused box.
    if (drugi && (!drugi->GetEmpty() || drugi->GetCalcLockByUser())) {
        drugi->SetCalcLockByUser(false);
        drugi->SetEmpty(true);
    }
    if (!jeden) return;
    const Currency jego = pJego.Kwota.value_or(Currency());
    const Currency jej = pJej.Kwota.value_or(Currency());
    // Figures neither person typed the joint return computes itself. Their shares are still recorded: an
    // annex a split gives back brings its figure back, and what the joint return holds beyond it is the
    // taxpayer's.
    if (!pJego.Wpisana && !pJej.Wpisana) {
        // Both locks are recorded as false, since a lock counts only on an amount that is Wpisana.
        if (jego != Currency() || jej != Currency())
            pCel->ZapisPolaczenia.JednoPole[QLatin1String(pKlasa)] = {{jego, false}, {jej, false}};
        return;
    }
    // With his 300 typed and her 200 locked, the box gets 500 and a lock, and the record keeps
    // {300, false} and {200, true}.
    jeden->SetValue(jego + jej);
    // A joint return not yet calculated does not know its computed boxes: the lock goes on whatever it is.
    if (pJego.Blokada || pJej.Blokada) jeden->SetCalcLockByUser(true);
    // Whose the sum is, for a split that gives each person their amount back (and their lock).
    pCel->ZapisPolaczenia.JednoPole[QLatin1String(pKlasa)] = {{jego, pJego.Blokada}, {jej, pJej.Blokada}};
}

std::optional<TPodzialJednegoPola> PodzialJednegoPola(TPITSkala* pWspolny, const char* pKlasa) {
    TPFKwotowe* razem = PoleJednegoPola(pWspolny, kdPod, pKlasa);
    // A computed figure without a lock has nothing to split, because the program works it out anew
    // for each person.
    if (!razem || razem->GetEmpty() || (razem->GetIsResultField() && !razem->GetCalcLockByUser()))
        return std::nullopt;
    const auto wpis = pWspolny->ZapisPolaczenia.JednoPole.find(QLatin1String(pKlasa));
    // Without a record PodzialKwoty gets null. wpis->second is read below only when k.ZWpisu is
    // true, so that flag must stay false for a null entry.
    const TPodzialKwoty k = PodzialKwoty(
        razem->GetValue(), wpis == pWspolny->ZapisPolaczenia.JednoPole.end() ? nullptr : &wpis->second);
    TPodzialJednegoPola p;
    p.Jej = k.Jej;
    // A figure the program computes stays the person's only where the person locked it.
    p.JejBlokada = k.ZWpisu && razem->GetIsResultField() && wpis->second.Jej.Blokada;
    // Everything beyond her share is his: with 550 in the box and k.Jej 200, Reszta is 350,
    // including whatever was added on the joint return.
    p.Reszta = razem->GetValue() - k.Jej;
    p.WpisanaNaWspolnym = k.WpisanaNaWspolnym;
    // His share of a joined figure he did not lock the program computes again.
    p.JegoOdblokowana = k.ZWpisu && k.WpisanaNaWspolnym == Currency() && razem->GetIsResultField() &&
                        !wpis->second.Jego.Blokada;
    return p;
}

// Both persons' figures are copied before DoJednegoPola empties or writes the target box of that
// class.
void DoJednegoPolaZ(TPITSkala* pCel, TPITSkala* pJego, TKogoDane pJegoPozycja, TPITSkala* pJej,
                    TKogoDane pJejPozycja) {
    for (const char* klasa : cJednoPole)
        DoJednegoPola(pCel, klasa, KwotaOsoby(pJego ? PoleJednegoPola(pJego, pJegoPozycja, klasa) : nullptr),
                      KwotaOsoby(PoleJednegoPola(pJej, pJejPozycja, klasa)));
}

// pPole must not be null. Her box is written only for a positive share and is otherwise left as it
// was, while his is always written or emptied: with Jej 200 and Reszta 0, she gets 200 and his box
// is cleared.
void UstawUdzial(TPFKwotowe* pPole, const TPodzialJednegoPola& pPodzial, TKogoDane pKogo) {
    if (pKogo == kdMal) {
        if (pPodzial.Jej > Currency()) {
            pPole->SetValue(pPodzial.Jej);
            if (pPodzial.JejBlokada) pPole->SetCalcLockByUser(true);
        }
        return;
    }
    if (pPodzial.JegoOdblokowana) pPole->SetCalcLockByUser(false);
    if (pPodzial.Reszta > Currency())
        pPole->SetValue(pPodzial.Reszta);
    else
        pPole->SetEmpty(true);
}

TKwotyKolumn KwotyKolumn(TPITSkala* pZwrot) {
    TKwotyKolumn k;
    for (const char* klasa : cJednoPole)
        k.push_back({KwotaOsoby(PoleJednegoPola(pZwrot, kdPod, klasa)),
                     KwotaOsoby(PoleJednegoPola(pZwrot, kdMal, klasa))});
    return k;
}

void ZlaczKolumny(TPITSkala* pZwrot, const TKwotyKolumn& pPrzed) {
    // pPrzed has to come from KwotyKolumn, whose pairs follow cJednoPole; the index is the only
    // link between an amount and its class.
    for (size_t i = 0; i < pPrzed.size() && i < std::size(cJednoPole); ++i)
        DoJednegoPola(pZwrot, cJednoPole[i], pPrzed[i].first, pPrzed[i].second);
}

std::vector<TWpisanaNaWspolnym> RozdzielKolumny(TPITSkala* pZwrot) {
    std::vector<TWpisanaNaWspolnym> wpisane;
    for (const char* klasa : cJednoPole) {
        const std::optional<TPodzialJednegoPola> p = PodzialJednegoPola(pZwrot, klasa);
        TPFKwotowe* jego = PoleJednegoPola(pZwrot, kdPod, klasa);
        TPFKwotowe* jej = PoleJednegoPola(pZwrot, kdMal, klasa);
        // Without a positive share of hers, his box keeps its value and lock untouched.
        if (p && jego && jej && p->Jej > Currency()) {
            UstawUdzial(jej, *p, kdMal);
            UstawUdzial(jego, *p, kdPod);
        }
        if (p && jego && p->WpisanaNaWspolnym > Currency()) wpisane.push_back({jego, p->WpisanaNaWspolnym});
        // Erased whether or not anything was split, so that a later join does not meet old shares.
        // p holds its own copies and is not affected.
        pZwrot->ZapisPolaczenia.JednoPole.erase(QLatin1String(klasa));
    }
    return wpisane;
}

// Both values go into one arg() call, which replaces %1 and %2 in a single pass, so a percent sign
// inside the amount is not taken for a marker.
QString NotatkaWpisanej(const QString& pKwota, const QString& pPozycja, bool pRozdzielenie) {
    return pRozdzielenie
               ? QStringLiteral(
                     "Przy rozdzieleniu zeznania wspólnego kwota %1 zł z poz. %2, wpisana na nim bez "
                     "podziału między małżonków, przeszła na zeznanie podatnika. Jeśli jej część "
                     "przysługuje małżonkowi, przenieś ją na zeznanie małżonka.")
                     .arg(pKwota, pPozycja)
               : QStringLiteral(
                     "Przy zmianie wspólnego zeznania PIT-37 na PIT-36 kwota %1 zł z poz. %2, wpisana "
                     "na PIT-37 bez podziału między małżonków, przeszła do części podatnika. Jeśli jej "
                     "część przysługuje małżonkowi, przenieś ją do części małżonka.")
                     .arg(pKwota, pPozycja);
}

} // namespace skala_one_box
