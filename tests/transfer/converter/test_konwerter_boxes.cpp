// Every box of a joint return's person parts, typed alone, and of each annex a person owns: a split, a return
// to one taxpayer and a join back keep the value. The boxes come from the forms' trees; a box that may not
// travel says why by a rule.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

#include <map>

namespace test_konwerter_boxes_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;

TDataTransferForm_* Opakowanie(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    return dynamic_cast<TDataTransferForm_*>(pSet->GetPITSkala(pKogo, false, rp_Default).Get());
}

TPITSkala* Zwrot(const TIntfPtr<IDataTransferSet>& pSet, TKogoDanePIT pKogo) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    return w ? dynamic_cast<TPITSkala*>(w->Form()) : nullptr;
}

void Licz(const TIntfPtr<IDataTransferSet>& pSet) {
    Obj(pSet)->Zestaw()->GetNextModifedObject();
}

// The person's part of a per-couple section, found by the person it holds; none for another node.
TFormNode* CzescOsoby(TFormNode* pSekcja, TKogoDane pKogo) {
    if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(pSekcja)) return para->OsobaBezwzgledna(pKogo);
    TFormNode* znaleziona = nullptr;
    int czesci = 0;
    for (int i = 0; pSekcja && i < pSekcja->ChildCount(); ++i) {
        TFormNode* c = pSekcja->GetChilds(i);
        auto* k = dynamic_cast<TFormulKogoData*>(c);
        if (!k || dynamic_cast<TFormularz*>(c) ||
            (czesci && c->ClassName() != pSekcja->GetChilds(0)->ClassName()))
            continue;
        ++czesci;
        if (k->GetKogoDane() == pKogo) znaleziona = c;
    }
    return czesci == 2 ? znaleziona : nullptr;
}

std::vector<int> Droga(TFormNode* pOd, TFormNode* pDo) {
    std::vector<int> droga;
    for (TFormNode* n = pDo; n && n != pOd; n = n->Parent()) {
        TFormNode* rodzic = n->Parent();
        for (int i = 0; rodzic && i < rodzic->ChildCount(); ++i)
            if (rodzic->GetChilds(i) == n) droga.insert(droga.begin(), i);
    }
    return droga;
}

TFormNode* Idz(TFormNode* pOd, const std::vector<int>& pDroga) {
    for (int i : pDroga)
        pOd = pOd && i < pOd->ChildCount() ? pOd->GetChilds(i) : nullptr;
    return pOd;
}

// One box of a person's part: where its section lies in the return, where the box lies in the part.
struct TPole {
    std::vector<int> Sekcja;
    TKogoDane Kogo;
    std::vector<int> Wczesci;
    QString Klasa;
    QString Analityka;
};

void Pola(TFormNode* pNode, std::vector<TPoleFormularza*>& pPola) {
    if (dynamic_cast<TFormularz*>(pNode)) return;
    if (auto* p = dynamic_cast<TPoleFormularza*>(pNode)) pPola.push_back(p);
    for (int i = 0; i < pNode->ChildCount(); ++i)
        Pola(pNode->GetChilds(i), pPola);
}

// The form's item of a box (an option's is its choice's).
TDataTransferItem* Pozycja(TDataTransferForm_* pW, TPoleFormularza* p) {
    if (!pW || !p) return nullptr;
    TDataTransferItem* item = pW->FindItemByPF(p);
    if (!item && dynamic_cast<TEnumItem*>(p))
        item = pW->FindItemByPF(dynamic_cast<TPoleFormularza*>(p->Parent()));
    return item;
}

// The boxes the user can type in the person parts of a new joint return: enabled and shown on the form (an
// option stands for its choice).
void Sekcje(TPITSkala* pZwrot, TDataTransferForm_* pW, TFormNode* pNode, std::vector<TPole>& pWynik) {
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        TFormNode* c = pNode->GetChilds(i);
        if (dynamic_cast<TFormularz*>(c)) continue;
        if (!CzescOsoby(c, kdPod) || !CzescOsoby(c, kdMal)) {
            Sekcje(pZwrot, pW, c, pWynik);
            continue;
        }
        for (TKogoDane kogo : {kdPod, kdMal}) {
            TFormNode* czesc = CzescOsoby(c, kogo);
            std::vector<TPoleFormularza*> pola;
            Pola(czesc, pola);
            for (TPoleFormularza* p : pola) {
                if (!p->GetEnabled()) continue;
                auto* opcje = dynamic_cast<TPFEnum*>(p);
                // A choice stands by its options; the facade's choice over a yes/no pair is no box.
                if ((opcje && opcje->ChildCount() > 0) ||
                    p->ClassName() == QLatin1String("TDataTransferChoice"))
                    continue;
                TDataTransferItem* item = pW->FindItemByPF(p);
                if (!item && dynamic_cast<TEnumItem*>(p))
                    item =
                        pW->FindItemByPF(p->Parent() ? dynamic_cast<TPoleFormularza*>(p->Parent()) : nullptr);
                if (!item) continue;
                pWynik.push_back(
                    {Droga(pZwrot, c), kogo, Droga(czesc, p), p->ClassName(), item->GetAnalytic()});
            }
        }
    }
}

void Wpisz(TPoleFormularza* p) {
    if (auto* k = dynamic_cast<TPFKwotowe*>(p))
        k->SetValue(Currency::FromInt(1234));
    else if (auto* l = dynamic_cast<TPFLogiczne*>(p))
        l->SetValue(true);
    else if (auto* e = dynamic_cast<TPFEnum*>(p))
        e->SetValue(1);
    else if (dynamic_cast<TPFData*>(p))
        p->SetAsVariant(QDate(2022, 5, 17));
    else if (dynamic_cast<TPFNumeryczne*>(p) || dynamic_cast<TPFDouble*>(p))
        p->SetAsVariant(7);
    else
        p->SetAsVariant(QStringLiteral("7"));
    if (p->GetIsResultField()) p->SetCalcLockByUser(true);
}

QString Tekst(TPoleFormularza* p) {
    if (!p || p->GetEmpty()) return {};
    if (auto* k = dynamic_cast<TPFKwotowe*>(p)) return QString::number(k->GetValue().ToDouble(), 'f', 2);
    if (auto* l = dynamic_cast<TPFLogiczne*>(p)) return l->GetValue() ? QStringLiteral("tak") : QString();
    return p->GetAsVariant().toString();
}

bool DaneUzytkownika(TPoleFormularza* p) {
    return !Tekst(p).isEmpty() && (!p->GetIsResultField() || p->GetCalcLockByUser());
}

// What the user typed in the joint return, by analytic path.
std::map<QString, QString> Wpisane(TDataTransferForm_* pW) {
    std::map<QString, QString> w;
    for (int i = 0; pW && i < pW->ItemCount(); ++i)
        if (TDataTransferItem* item = pW->Item(i))
            if (TPoleFormularza* p = item->PFBox(); p && DaneUzytkownika(p))
                w[item->GetAnalytic()] = Tekst(p);
    return w;
}

TPoleFormularza* PoleWlasne(TPITSkala* pZwrot, const TPole& pPole) {
    TFormNode* czesc = pZwrot ? CzescOsoby(Idz(pZwrot, pPole.Sekcja), pPole.Kogo) : nullptr;
    auto* p = dynamic_cast<TPoleFormularza*>(Idz(czesc, pPole.Wczesci));
    return p && p->ClassName() == pPole.Klasa ? p : nullptr;
}

// Boxes that do not travel by the rules of the change of kind, each with its reason.
struct TRegula {
    const char* Nazwa;
    std::function<bool(const TPole&, int pNa)> Dotyczy;
};

const std::vector<TRegula>& Reguly() {
    static const std::vector<TRegula> reguly = {
        // The strike-outs of the identifier are set anew on each new form from its number (kept equal on
        // every form of the person), not carried as typed.
        {"skreślenie NIP/PESEL idzie za numerem identyfikacyjnym",
         [](const TPole& p, int) {
             return p.Klasa == QLatin1String("TSkreslenieNIP") ||
                    p.Klasa == QLatin1String("TSkresleniePESEL");
         }},
        // The spouse's same-address mark is a box of the joint return only; apart it stays in her person
        // record and comes back with the join.
        {"znacznik adresu małżonka takiego jak podatnika jest tylko na zeznaniu wspólnym",
         [](const TPole& p, int pNa) {
             return pNa == 4 && p.Klasa == QLatin1String("TAdresZamieszMalzonkTakiSamJakPodatn");
         }},
        // On a one-person settlement the mark is the person record's, which a joint settlement never sets.
        {"znacznik braku małżonka na rozliczeniu jednej osoby idzie za rekordem osoby",
         [](const TPole& p, int pNa) { return pNa == 1 && p.Klasa == QLatin1String("TPodatnBezMalzonk"); }},
    };
    return reguly;
}

QString Regula(const TPole& pPole, int pNa) {
    for (const TRegula& r : Reguly())
        if (r.Dotyczy(pPole, pNa)) return QString::fromLatin1(r.Nazwa);
    return {};
}

void Sprawdz(TRodzajPowiazan pRodzaj, TKogoDane pKogo, std::vector<std::string>& pBledy, int& pPol) {
    std::vector<TPole> pola;
    {
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        TDataTransferForm_* w =
            dynamic_cast<TDataTransferForm_*>(set->GetPITSkala(kogo_podatnika, true, pRodzaj).Get());
        ASSERT_TRUE(w);
        Licz(set);
        Sekcje(static_cast<TPITSkala*>(w->Form()), w, w->Form(), pola);
    }
    std::erase_if(pola, [&](const TPole& p) { return p.Kogo != pKogo; });
    pPol += int(pola.size());
    const char* zwrot = pRodzaj == rp_PIT36 ? "PIT-36 " : "PIT-37 ";
    for (const TPole& pole : pola) {
        const std::string nazwa =
            zwrot + pole.Analityka.toStdString() + " (" + pole.Klasa.toStdString() + ")";
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, pRodzaj));
        TPITSkala* wspolny = Zwrot(set, kogo_podatnika);
        Licz(set);
        TPoleFormularza* p = PoleWlasne(wspolny, pole);
        ASSERT_TRUE(p) << nazwa;
        Wpisz(p);
        Licz(set);
        const QString wartosc = Tekst(p);
        if (wartosc.isEmpty()) {
            pBledy.push_back(nazwa + ": nie przyjmuje wpisu");
            continue;
        }
        const std::map<QString, QString> przed = Wpisane(Opakowanie(set, kogo_podatnika));
        auto wlasny = [&](const TIntfPtr<IDataTransferSet>& pCel, int pNa) {
            if (!pCel) {
                pBledy.push_back(nazwa + ": brak zestawu po zmianie na " + std::to_string(pNa));
                return;
            }
            const TKogoDanePIT kogo = pole.Kogo == kdMal ? kogo_malzonka : kogo_podatnika;
            TPITSkala* z = Zwrot(pCel, kogo);
            // The value stands in a box the own return shows.
            TPoleFormularza* cel = PoleWlasne(z, pole);
            if ((Tekst(cel) == wartosc && Pozycja(Opakowanie(pCel, kogo), cel)) ||
                !Regula(pole, pNa).isEmpty())
                return;
            pBledy.push_back(nazwa + ": zwrot własny po zmianie na " + std::to_string(pNa) + " ma '" +
                             Tekst(PoleWlasne(z, pole)).toStdString() + "' (" +
                             (z ? (z->CzyPIT36() ? "PIT-36" : "PIT-37") : "brak zwrotu") + ")");
        };
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        wlasny(osobno, 4);
        if (pole.Kogo == kdPod) wlasny(Konwertuj(set, 1), 1);
        if (!osobno) continue;
        TIntfPtr<IDataTransferSet> razem = Konwertuj(osobno, 3);
        const std::map<QString, QString> po = Wpisane(razem ? Opakowanie(razem, kogo_podatnika) : nullptr);
        for (const auto& [analityka, tekst] : przed) {
            auto it = po.find(analityka);
            const QString wrocilo = it == po.end() ? QString() : it->second;
            if (wrocilo != tekst && Regula(pole, 3).isEmpty())
                pBledy.push_back(nazwa + ": po 3-4-3 " + analityka.toStdString() + " ma '" +
                                 wrocilo.toStdString() + "' zamiast '" + tekst.toStdString() + "'");
        }
    }
}

// Annex boxes that do not travel as typed, each with its reason.
QString RegulaZalacznika(const QString& pAnalityka) {
    // The footer line is composed anew on each form from the identification boxes above it.
    if (pAnalityka.endsWith(QLatin1String(".IdDaneDoStopk.Tekst")))
        return QStringLiteral("stopka danych identyfikacyjnych jest składana przez formularz");
    return {};
}

// The annexes a person owns on her own list: every box of one typed in one settlement (an annex travels
// whole), each box's value then looked up in the own return's annex and back on the joint one.
void SprawdzZalaczniki(TKogoDane pKogo, std::vector<std::string>& pBledy, int& pPol) {
    const TKogoDanePIT osoba = pKogo == kdMal ? kogo_malzonka : kogo_podatnika;
    const std::pair<TRyco_2022, const char*> rodzaje[] = {
        {PITB, "PIT/B"},   {PITZ, "PIT/Z"},   {PITDS, "PIT/DS"},   {PITBR, "PIT/BR"},   {PITM, "PIT/M"},
        {PITZG, "PIT/ZG"}, {SSER, "SSE-R"},   {PITMIT, "PIT/MIT"}, {PITNZI, "PIT/NZI"}, {PITPM, "PIT/PM"},
        {PITIP, "PIT/IP"}, {PITSE, "PIT/SE"}, {PITWZ, "PIT/WZ"}};
    for (auto [rodzaj, nazwa] : rodzaje) {
        TIntfPtr<IDataTransferSet> set = Nowy(3);
        ASSERT_TRUE(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
        TDataTransferForm_* zal = Opakowanie(set, kogo_podatnika)->GetAnnex(rodzaj, osoba, 0, true);
        // A kind the joint return does not take has nothing to carry.
        if (!zal || !zal->Form()) continue;
        Licz(set);
        std::vector<TPoleFormularza*> pola;
        for (int i = 0; i < zal->Form()->ChildCount(); ++i)
            Pola(zal->Form()->GetChilds(i), pola);
        for (TPoleFormularza* p : pola) {
            auto* opcje = dynamic_cast<TPFEnum*>(p);
            if (!p->GetEnabled() || (opcje && opcje->ChildCount() > 0) ||
                p->ClassName() == QLatin1String("TDataTransferChoice") || !Pozycja(zal, p))
                continue;
            Wpisz(p);
        }
        Licz(set);
        const std::map<QString, QString> przed = Wpisane(zal);
        pPol += int(przed.size());
        const std::string rodzajOsoby = std::string(nazwa) + (pKogo == kdMal ? " małżonka" : " podatnika");
        if (przed.empty()) pBledy.push_back(rodzajOsoby + ": nic nie przyjęło wpisu");
        // A lambda may not name a structured binding (clang 14).
        const auto rodzajZal = rodzaj;
        auto porownaj = [&](const TIntfPtr<IDataTransferSet>& pCel, TKogoDanePIT pZwrot, const char* pDroga) {
            TDataTransferForm_* w = pCel ? Opakowanie(pCel, pZwrot) : nullptr;
            TDataTransferForm_* a = w ? w->GetAnnex(rodzajZal, osoba, 0, false) : nullptr;
            const std::map<QString, QString> po = Wpisane(a);
            for (const auto& [analityka, tekst] : przed) {
                auto it = po.find(analityka);
                const QString jest = it == po.end() ? QString() : it->second;
                if (jest != tekst && RegulaZalacznika(analityka).isEmpty())
                    pBledy.push_back(rodzajOsoby + " " + pDroga + ": " + analityka.toStdString() + " ma '" +
                                     jest.toStdString() + "' zamiast '" + tekst.toStdString() + "'");
            }
        };
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(set, 4);
        porownaj(osobno, osoba, "po zmianie na 4");
        if (pKogo == kdPod) porownaj(Konwertuj(set, 1), kogo_podatnika, "po zmianie na 1");
        if (osobno) porownaj(Konwertuj(osobno, 3), kogo_podatnika, "po 3-4-3");
    }
}

void SprawdzWszystkie(TRodzajPowiazan pRodzaj, TKogoDane pKogo) {
    std::vector<std::string> bledy;
    int pol = 0;
    Sprawdz(pRodzaj, pKogo, bledy, pol);
    EXPECT_GT(pol, 100);
    std::string tekst;
    for (const std::string& b : bledy)
        tekst += b + "\n";
    EXPECT_TRUE(bledy.empty()) << bledy.size() << " z " << pol << "\n" << tekst;
}

void SprawdzWszystkieZalaczniki(TKogoDane pKogo) {
    std::vector<std::string> bledy;
    int pol = 0;
    SprawdzZalaczniki(pKogo, bledy, pol);
    EXPECT_GT(pol, 100);
    std::string tekst;
    for (const std::string& b : bledy)
        tekst += b + "\n";
    EXPECT_TRUE(bledy.empty()) << bledy.size() << " z " << pol << "\n" << tekst;
}

TEST(KonwerterKazdePole, ZalacznikowPodatnika) {
    SprawdzWszystkieZalaczniki(kdPod);
}

TEST(KonwerterKazdePole, ZalacznikowMalzonka) {
    SprawdzWszystkieZalaczniki(kdMal);
}

TEST(KonwerterKazdePole, PodatnikaWspolnegoPIT36) {
    SprawdzWszystkie(rp_PIT36, kdPod);
}

TEST(KonwerterKazdePole, MalzonkaWspolnegoPIT36) {
    SprawdzWszystkie(rp_PIT36, kdMal);
}

TEST(KonwerterKazdePole, PodatnikaWspolnegoPIT37) {
    SprawdzWszystkie(rp_PIT37, kdPod);
}

TEST(KonwerterKazdePole, MalzonkaWspolnegoPIT37) {
    SprawdzWszystkie(rp_PIT37, kdMal);
}

} // namespace test_konwerter_boxes_cpp
