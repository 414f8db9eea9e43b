#include "calc/y2022/pit36-37/skala_one_box.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <algorithm>
#include <vector>

namespace skala_one_box {

namespace {
const char* const cJednoPole[] = {"TPIT36PIT37_OdsetkiOdKredytu", "TPIT36PIT37_DochodPoOdliczeniach",
                                  "TPIT36PIT37_WydatkiMieszkDoOdliczOdDochodu",
                                  "TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu",
                                  "TPIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych"};
} // namespace

std::span<const char* const> JednoPole() {
    return cJednoPole;
}

TFormNode* Znajdz(TFormNode* pRoot, const char* pKlasa) {
    if (!pRoot) return nullptr;
    const QLatin1String klasa(pKlasa);
    std::vector<TFormNode*> poziom{pRoot}, nastepny;
    while (!poziom.empty()) {
        nastepny.clear();
        for (TFormNode* n : poziom)
            for (int i = 0; i < n->ChildCount(); ++i) {
                TFormNode* c = n->GetChilds(i);
                if (dynamic_cast<TFormularz*>(c)) continue;
                if (c->ClassName() == klasa) return c;
                nastepny.push_back(c);
            }
        poziom.swap(nastepny);
    }
    return nullptr;
}

QString Osoby(TKogoDane pKogo) {
    return pKogo == kdMal ? QStringLiteral("mal") : QStringLiteral("pod");
}
QString KluczUdzialu(TKogoDane pKogo, const char* pKlasa) {
    return Osoby(pKogo) + u':' + QLatin1String(pKlasa);
}
QString KluczBlokady(TKogoDane pKogo, const char* pKlasa) {
    return KluczUdzialu(pKogo, pKlasa) + QStringLiteral(":blokada");
}
QString KwotaZapisu(Currency pKwota) {
    return QString::number(pKwota.Raw);
}
std::optional<Currency> KwotaZZapisu(const TPITSkala* pZwrot, const QString& pKlucz) {
    const auto it = pZwrot->ZapisPolaczenia.find(pKlucz);
    bool ok = false;
    const qlonglong raw = it == pZwrot->ZapisPolaczenia.end() ? 0 : it->second.toLongLong(&ok);
    return ok ? std::optional<Currency>(Currency::FromRaw(raw)) : std::nullopt;
}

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
    if (drugi && (!drugi->GetEmpty() || drugi->GetCalcLockByUser())) {
        drugi->SetCalcLockByUser(false);
        drugi->SetEmpty(true);
    }
    // Figures neither person typed the joint return computes itself.
    if (!jeden || (!pJego.Wpisana && !pJej.Wpisana)) return;
    const Currency jego = pJego.Kwota.value_or(Currency());
    const Currency jej = pJej.Kwota.value_or(Currency());
    // Whose the sum is, for a split that gives each person their amount back (and their lock).
    if (pJego.Blokada) pCel->ZapisPolaczenia[KluczBlokady(kdPod, pKlasa)] = QStringLiteral("1");
    if (pJej.Blokada) pCel->ZapisPolaczenia[KluczBlokady(kdMal, pKlasa)] = QStringLiteral("1");
    jeden->SetValue(jego + jej);
    // A joint return not yet calculated does not know its computed boxes: the lock goes on whatever it is.
    if (pJego.Blokada || pJej.Blokada) jeden->SetCalcLockByUser(true);
    pCel->ZapisPolaczenia[KluczUdzialu(kdPod, pKlasa)] = KwotaZapisu(jego);
    pCel->ZapisPolaczenia[KluczUdzialu(kdMal, pKlasa)] = KwotaZapisu(jej);
}

std::optional<TPodzialJednegoPola> PodzialJednegoPola(TPITSkala* pWspolny, const char* pKlasa) {
    TPFKwotowe* razem = PoleJednegoPola(pWspolny, kdPod, pKlasa);
    if (!razem || razem->GetEmpty() || (razem->GetIsResultField() && !razem->GetCalcLockByUser()))
        return std::nullopt;
    TPodzialJednegoPola p;
    const Currency t = razem->GetValue();
    p.Jej = std::min(KwotaZZapisu(pWspolny, KluczUdzialu(kdMal, pKlasa)).value_or(Currency()), t);
    const std::optional<Currency> jego = KwotaZZapisu(pWspolny, KluczUdzialu(kdPod, pKlasa));
    // A figure the program computes stays the person's only where the person locked it.
    auto zablokowana = [&](TKogoDane pOsoba) {
        return razem->GetIsResultField() && pWspolny->ZapisPolaczenia.count(KluczBlokady(pOsoba, pKlasa));
    };
    p.JejBlokada = zablokowana(kdMal);
    p.Reszta = t - p.Jej;
    p.WpisanaNaWspolnym = p.Reszta - jego.value_or(Currency());
    // His share of a joined figure he did not lock the program computes again.
    p.JegoOdblokowana =
        jego && p.WpisanaNaWspolnym == Currency() && razem->GetIsResultField() && !zablokowana(kdPod);
    return p;
}

void DoJednegoPolaZ(TPITSkala* pCel, TPITSkala* pJego, TKogoDane pJegoPozycja, TPITSkala* pJej,
                    TKogoDane pJejPozycja) {
    for (const char* klasa : cJednoPole)
        DoJednegoPola(pCel, klasa, KwotaOsoby(pJego ? PoleJednegoPola(pJego, pJegoPozycja, klasa) : nullptr),
                      KwotaOsoby(PoleJednegoPola(pJej, pJejPozycja, klasa)));
}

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
    for (size_t i = 0; i < pPrzed.size() && i < std::size(cJednoPole); ++i)
        DoJednegoPola(pZwrot, cJednoPole[i], pPrzed[i].first, pPrzed[i].second);
}

void RozdzielKolumny(TPITSkala* pZwrot) {
    for (const char* klasa : cJednoPole) {
        const std::optional<TPodzialJednegoPola> p = PodzialJednegoPola(pZwrot, klasa);
        TPFKwotowe* jego = PoleJednegoPola(pZwrot, kdPod, klasa);
        TPFKwotowe* jej = PoleJednegoPola(pZwrot, kdMal, klasa);
        if (p && jego && jej && p->Jej > Currency()) {
            UstawUdzial(jej, *p, kdMal);
            UstawUdzial(jego, *p, kdPod);
        }
        for (TKogoDane k : {kdPod, kdMal}) {
            pZwrot->ZapisPolaczenia.erase(KluczUdzialu(k, klasa));
            pZwrot->ZapisPolaczenia.erase(KluczBlokady(k, klasa));
        }
    }
}

} // namespace skala_one_box
