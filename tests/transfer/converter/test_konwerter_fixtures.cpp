// End to end: four fixture settlements, one of each kind, converted to every other kind; every value the
// user typed in the source must reach the target unless the target kind cannot hold it.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"

#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace test_konwerter_fixtures_cpp {

TIntfPtr<IDataTransferSet> Nowy(uint8_t pRodzaj) {
    RejestrujKonwerterZestawu();
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pRodzaj);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

TDataTransferSet* Obj(const TIntfPtr<IDataTransferSet>& p) {
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(p.Get());
    return own ? own->RycoSet() : nullptr;
}

TFormularz* Model(IInterface* p) {
    auto* w = dynamic_cast<TDataTransferForm*>(p);
    return w ? w->Form() : nullptr;
}

TIntfPtr<IDataTransferSet> Konwertuj(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa) {
    IDataTransferSet* raw = nullptr;
    TransformZestawToRodzajRozliczenia(&raw, pSet.Get(), pNa);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

QString Sprawdz(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa) {
    char16_t buf[4096] = {};
    CheckConvertRodzajRozliczenia(pSet.Get(), pNa, buf, 4096);
    return QString::fromUtf16(buf);
}

// The absolute person of the nearest person part above the node (the node itself included) within its
// own (possibly nested) form.
TKogoDane CzescOsoby(TFormNode* pNode, TFormNode* pForm) {
    for (TFormNode* n = pNode; n && n != pForm && !dynamic_cast<TFormularz*>(n); n = n->Parent())
        if (auto* k = dynamic_cast<IKogoDane*>(n);
            k && (k->GetKogoDane() == kdPod || k->GetKogoDane() == kdMal))
            return k->GetKogoDane();
    return kdUndef;
}

QString Tekst(TPoleFormularza* pPole) {
    if (auto* k = dynamic_cast<TPFKwotowe*>(pPole)) return QString::number(k->GetValue().ToDouble(), 'f', 2);
    return pPole->GetAsVariant().toString();
}

// The analytic path of a box below its top form: the class names (repeated blocks are not told apart, as
// the conversions may place them at other indexes).
QString Sciezka(TFormNode* pNode, TFormNode* pForm) {
    QStringList names;
    for (TFormNode* n = pNode; n && n != pForm; n = n->Parent())
        names.prepend(n->ClassName());
    return names.join(u'.');
}

bool Wpisane(TPoleFormularza* pPole) {
    if (auto* b = dynamic_cast<TPFLogiczne*>(pPole); b && !b->GetValue()) return false;
    return !pPole->GetEmpty() && (!pPole->GetIsResultField() || pPole->GetCalcLock());
}

void Pola(TFormNode* pNode, const std::function<void(TPoleFormularza*)>& pF) {
    if (auto* p = dynamic_cast<TPoleFormularza*>(pNode)) pF(p);
    for (int i = 0; i < pNode->ChildCount(); ++i)
        Pola(pNode->GetChilds(i), pF);
}

// One typed value: the form kind, the person it belongs to (the owner for a form's shared boxes), whether it
// is a shared box of a return, the path, the text.
struct TWartosc {
    QString Forma;
    QString Osoba;
    bool Wspolna = false;
    QString Sciezka;
    QString Tekst;
    bool operator<(const TWartosc& o) const {
        return std::tie(Forma, Osoba, Wspolna, Sciezka, Tekst) <
               std::tie(o.Forma, o.Osoba, o.Wspolna, o.Sciezka, o.Tekst);
    }
    bool operator==(const TWartosc& o) const = default;
};
using TWartosci = std::multiset<TWartosc>;

struct TForma {
    QString Nazwa;
    std::function<TIntfPtr<IInterface>(IDataTransferSet*, TKogoDanePIT, int)> Daj;
    bool Zwrot = false;
};

const std::vector<TForma>& Formy() {
    static const std::vector<TForma> formy = {
        {"PITSkala",
         [](IDataTransferSet* s, TKogoDanePIT k, int i) -> TIntfPtr<IInterface> {
             if (i) return {};
             return s->GetPITSkala(k, false, rp_Default);
         },
         true},
        {"PIT11_28",
         [](IDataTransferSet* s, TKogoDanePIT k, int i) -> TIntfPtr<IInterface> {
             return s->GetPIT11_28(k, i, false);
         }},
        {"PIT11_29",
         [](IDataTransferSet* s, TKogoDanePIT k, int i) -> TIntfPtr<IInterface> {
             return s->GetPIT11_29(k, i, false);
         }},
        {"PIT38",
         [](IDataTransferSet* s, TKogoDanePIT k, int i) -> TIntfPtr<IInterface> {
             if (i) return {};
             return s->GetPIT38(k, false);
         }},
        {"PIT28",
         [](IDataTransferSet* s, TKogoDanePIT k, int i) -> TIntfPtr<IInterface> {
             if (i) return {};
             return s->GetPIT28(k, false);
         }},
    };
    return formy;
}

// Every typed value of the set, by form kind and person. Forms of the set are found through the facade.
TWartosci Zbierz(const TIntfPtr<IDataTransferSet>& pSet, bool pTylkoPodatnik = false) {
    TWartosci w;
    const bool osobno = pSet->GetRodzajRozliczenia() == rrMalzonkowOsobno;
    for (const TForma& f : Formy())
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            if (kogo == kogo_malzonka && pTylkoPodatnik) continue;
            // Outside separate returns the one return is the taxpayer's.
            if (f.Zwrot && kogo == kogo_malzonka && !osobno) continue;
            for (int i = 0; i < 20; ++i) {
                TIntfPtr<IInterface> intf = f.Daj(pSet.Get(), kogo, i);
                TFormularz* form = intf ? Model(intf.Get()) : nullptr;
                if (!form) break;
                const QString wlasciciel = kogo == kogo_malzonka ? QStringLiteral("M") : QStringLiteral("P");
                Pola(form, [&](TPoleFormularza* p) {
                    if (!Wpisane(p)) return;
                    // The return's kind choice is the facade's, compared through the kind itself.
                    if (f.Zwrot && Sciezka(p, form).startsWith(QStringLiteral("TPITSkala_CzymJestem")))
                        return;
                    const TKogoDane czesc = CzescOsoby(p, form);
                    const QString osoba = czesc == kdPod   ? QStringLiteral("P")
                                          : czesc == kdMal ? QStringLiteral("M")
                                                           : wlasciciel;
                    w.insert({f.Nazwa, osoba, f.Zwrot && czesc == kdUndef, Sciezka(p, form), Tekst(p)});
                });
            }
        }
    return w;
}

// Types distinct falling amounts into the first free boxes of the node that belong to the person (any person
// when kdUndef), up to pIle boxes.
void Wpisz(TFormNode* pForm, TKogoDane pOsoba, int pIle, int& pLicznik, const QString& pSekcja = QString()) {
    ASSERT_TRUE(pForm);
    int wpisane = 0;
    Pola(pForm, [&](TPoleFormularza* p) {
        if (wpisane >= pIle) return;
        auto* kwota = dynamic_cast<TPFKwotowe*>(p);
        if (!kwota || kwota->GetIsResultField() || !kwota->GetEmpty()) return;
        if (p->GetContextForm() != pForm) return; // the nested annexes are filled on their own
        if (pOsoba != kdUndef && CzescOsoby(p, pForm) != pOsoba) return;
        if (!pSekcja.isEmpty() && !Sciezka(p, pForm).startsWith(pSekcja)) return;
        kwota->SetAsText(QString::number(1000 - ++pLicznik)); // falling: a part never exceeds its whole
        if (!kwota->GetEmpty()) ++wpisane;
    });
}

void Darowizna(TPITO* pPITO, int pBlok, const QString& pNazwa, int pCzesc) {
    auto* blok = dynamic_cast<TPITO_InformacjaOObdarowanymIDarowiznie*>(
        pPITO->PITO_InformacjaOObdarowanymIDarowiznie[pBlok]);
    ASSERT_TRUE(blok);
    blok->PITO_NazwaObdarowanego->SetAsVariant(pNazwa);
    blok->PITO_KrajObdarowanego->SetAsVariant(QStringLiteral("PL"));
    for (int i = 0; i < blok->ChildCount(); ++i)
        if (auto* kw = dynamic_cast<Ex2022::PITOClasses::TPITO_KwotaDarowiznyMalzonkow*>(blok->GetChilds(i)))
            kw->GetKwotaDarowizny(pCzesc)->PITO_KwotaDarowizny->Czesci[5]->SetAsText(
                QString::number(40 + pBlok));
}

// A child of a PIT/O block, claimed for the whole year by the annex's person.
void Dziecko(TPITO* pPITO, int pBlok, const QString& pImie, const QString& pPesel) {
    TPITO_DaneIdentyfikacyjneDziecka* d = pPITO->PITO_DaneIdentyfikacyjneDziecka[pBlok];
    ASSERT_TRUE(d);
    d->PITO_ImieDziecka->SetAsVariant(pImie);
    d->PITO_NazwiskoDziecka->SetAsVariant(QStringLiteral("Nowak"));
    d->PITO_PESELDziecka->SetAsVariant(pPesel);
    d->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(true);
}

// The additions of a kind-4 fixture: the taxpayer's correction with its reason, children in both PIT/O
// (one shared by the spouses) and a PIT-28 of a private rental only.
void DodatkiOsobno(IDataTransferSet* pSet) {
    TIntfPtr<IDataTransferPITSkala> pod = pSet->GetPITSkala(kogo_podatnika, false, rp_Default);
    TIntfPtr<IDataTransferPITSkala> mal = pSet->GetPITSkala(kogo_malzonka, false, rp_Default);
    ASSERT_TRUE(pod && mal);
    TFormularz* ordzu = Model(pod->GetDataTransferORDZU(0, true).Get());
    ASSERT_TRUE(ordzu);
    bool uzasadnienie = false;
    Pola(ordzu, [&](TPoleFormularza* p) {
        if (p->ClassName() != QLatin1String("TORDZU_UzasadnPrzyczynZlozeniaKorekty")) return;
        p->SetAsVariant(QStringLiteral("Korekta kwoty przychodu"));
        uzasadnienie = true;
    });
    ASSERT_TRUE(uzasadnienie);
    auto* pitoPod = dynamic_cast<TPITO*>(Model(pod->GetDataTransferPITO(0, false).Get()));
    auto* pitoMal = dynamic_cast<TPITO*>(Model(mal->GetDataTransferPITO(0, false).Get()));
    ASSERT_TRUE(pitoPod && pitoMal);
    Dziecko(pitoPod, 0, QStringLiteral("Anna"), QStringLiteral("15231512345"));
    Dziecko(pitoPod, 1, QStringLiteral("Jan"), QStringLiteral("18281812346"));
    Dziecko(pitoMal, 0, QStringLiteral("Jan"), QStringLiteral("18281812346"));
    auto* pit28 = dynamic_cast<Ex2022::uPIT28::TPIT28*>(Model(pSet->GetPIT28(kogo_podatnika, true).Get()));
    ASSERT_TRUE(pit28);
    pit28->PIT28_pp1PrzychNajem85Polska->SetAsText(QStringLiteral("24000"));
    pit28->PIT28_pp1PrzychNajem125Polska->SetAsText(QStringLiteral("110000"));
}

// A person's return with its annexes.
void Zwrot(IDataTransferSet* pSet, TKogoDanePIT pKogo, TRodzajPowiazan pRodzaj, bool pWspolny,
           int& pLicznik) {
    TIntfPtr<IDataTransferPITSkala> z = pSet->GetPITSkala(pKogo, true, pRodzaj);
    ASSERT_TRUE(z);
    const TKogoDane osoba = pKogo == kogo_malzonka ? kdMal : kdPod;
    for (TKogoDane o : {kdPod, kdMal})
        if (pWspolny || o == osoba) Wpisz(Model(z.Get()), o, 4, pLicznik);
    TIntfPtr<IDataTransferPITO> pito = z->GetDataTransferPITO(0, true);
    auto* o = dynamic_cast<TPITO*>(Model(pito.Get()));
    ASSERT_TRUE(o);
    const int czesc = 1;
    Darowizna(o, 0, pKogo == kogo_malzonka ? QStringLiteral("Fundacja M") : QStringLiteral("Fundacja P"),
              czesc);
    Darowizna(o, 1, QStringLiteral("Stowarzyszenie"), pWspolny ? 2 : czesc);
    if (pRodzaj == rp_PIT36) {
        SCOPED_TRACE("PIT/B");
        Wpisz(Model(z->GetDataTransferPITB(pKogo, 0, true).Get()), kdUndef, 3, pLicznik);
        Wpisz(Model(z->GetDataTransferPITZ(pKogo, 0, true).Get()), kdUndef, 3, pLicznik);
        SCOPED_TRACE("PIT/D");
        Wpisz(Model(z->GetDataTransferPITD(0, true).Get()), kdUndef, 2, pLicznik);
        Model(z.Get())->SetUPOData(QStringLiteral("UPO"));
    } else {
        // The model gives a PIT/ZG only where the return can carry one.
        if (TIntfPtr<IDataTransferPITZG> zg = z->GetDataTransferPITZG(kogo_podatnika, 0, true))
            Wpisz(Model(zg.Get()), kdUndef, 3, pLicznik);
    }
}

// The fixture of a kind: kind 4 with the returns of both, kind 3 a joint PIT-36 with both parts, kinds 1 and
// 2 the taxpayer's share.
TIntfPtr<IDataTransferSet> Fixture(uint8_t pRodzaj) {
    TIntfPtr<IDataTransferSet> set = Nowy(pRodzaj);
    int licznik = 0;
    Zwrot(set.Get(), kogo_podatnika, rp_PIT36, pRodzaj == 3, licznik);
    if (pRodzaj == 4) Zwrot(set.Get(), kogo_malzonka, rp_PIT37, false, licznik);
    // The income of an employment is typed by its parts (the totals are their sums).
    const QString pit11 = QStringLiteral("TPIT11_SPKraj.");
    Wpisz(Model(set->GetPIT11_28(kogo_podatnika, 0, true).Get()), kdUndef, 3, licznik, pit11);
    Wpisz(Model(set->GetPIT11_29(kogo_podatnika, 0, true).Get()), kdUndef, 3, licznik, pit11);
    Wpisz(Model(set->GetPIT38(kogo_podatnika, true).Get()), kdUndef, 3, licznik);
    if (pRodzaj >= 3)
        Wpisz(Model(set->GetPIT11_28(kogo_malzonka, 0, true).Get()), kdUndef, 3, licznik, pit11);
    if (pRodzaj == 4) DodatkiOsobno(set.Get());
    Obj(set)->Zestaw()->GetNextModifedObject();
    return set;
}

// What the conversion may leave behind: what the target kind cannot hold.
bool Dozwolone(const TWartosc& w, uint8_t pZ, uint8_t pNa, const QString& pBlokady) {
    const bool jeden = pNa <= 2;
    if (jeden && pBlokady.contains(QStringLiteral("formularze małżonka")) && w.Osoba == QStringLiteral("M"))
        return true;
    // A joint return to one person keeps only the taxpayer's part (3->1, 3->2 block only when asked so).
    if (jeden && w.Osoba == QStringLiteral("M"))
        return pZ == 3 || pBlokady.contains(QStringLiteral("małżonka"));
    // A join does not carry the header boxes of the spouse's own return.
    if (pZ == 4 && pNa == 3 && w.Forma == QStringLiteral("PITSkala") && w.Wspolna &&
        w.Osoba == QStringLiteral("M"))
        return true;
    // From a joint return to one person: the spouse's donations and children stay behind with their names.
    if (pZ == 3 && jeden && w.Wspolna &&
        (w.Sciezka.contains(QStringLiteral("Obdarowan")) || w.Sciezka.contains(QStringLiteral("Dziecka"))))
        return true;
    return false;
}

void Porownaj(const TIntfPtr<IDataTransferSet>& pZ, const TIntfPtr<IDataTransferSet>& pNa, uint8_t pRz,
              uint8_t pRn, const QString& pBlokady) {
    const TWartosci zrodlo = Zbierz(pZ);
    TWartosci cel = Zbierz(pNa);
    ASSERT_FALSE(zrodlo.empty());
    std::vector<TWartosc> brak;
    for (const TWartosc& w : zrodlo) {
        auto it = cel.find(w);
        if (it == cel.end())
            brak.push_back(w);
        else
            cel.erase(it);
    }
    for (const TWartosc& w : brak) {
        // Shared boxes of a return may be found with either person in the other kind.
        auto it = cel.end();
        if (w.Wspolna)
            it = std::find_if(cel.begin(), cel.end(), [&](const TWartosc& c) {
                return c.Wspolna && c.Forma == w.Forma && c.Sciezka == w.Sciezka && c.Tekst == w.Tekst;
            });
        if (it != cel.end()) {
            cel.erase(it);
            continue;
        }
        EXPECT_TRUE(Dozwolone(w, pRz, pRn, pBlokady))
            << int(pRz) << "->" << int(pRn) << " lost " << qPrintable(w.Forma) << " [" << qPrintable(w.Osoba)
            << "] " << qPrintable(w.Sciezka) << " = " << qPrintable(w.Tekst);
    }
}

TEST(KonwerterZestawuFixtures, DwanascieKonwersji) {
    for (uint8_t z : {uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(4)}) {
        TIntfPtr<IDataTransferSet> zrodlo = Fixture(z);
        const TWartosci przed = Zbierz(zrodlo);
        // The fixture's typed values survive its own calculation in every form kind, for both persons.
        std::set<QString> rodzaje;
        for (const TWartosc& w : przed)
            rodzaje.insert(w.Forma + w.Osoba);
        for (const char* r : {"PITSkalaP", "PIT11_28P", "PIT11_29P", "PIT38P"})
            EXPECT_TRUE(rodzaje.count(r)) << r;
        if (z >= 3) {
            EXPECT_TRUE(rodzaje.count("PITSkalaM"));
            EXPECT_TRUE(rodzaje.count("PIT11_28M"));
        }
        if (z == 4) {
            EXPECT_TRUE(rodzaje.count("PIT28P"));
            auto jest = [&](const char* pCzesc, const char* pOsoba) {
                return std::any_of(przed.begin(), przed.end(), [&](const TWartosc& w) {
                    return w.Osoba == QLatin1String(pOsoba) && w.Sciezka.contains(QLatin1String(pCzesc));
                });
            };
            EXPECT_TRUE(jest("TORDZU_UzasadnPrzyczynZlozeniaKorekty", "P"));
            EXPECT_TRUE(jest("TPITO_OdliczenieCalyRok", "P"));
            EXPECT_TRUE(jest("TPITO_OdliczenieCalyRok", "M"));
            EXPECT_TRUE(Sprawdz(zrodlo, 1).indexOf(QStringLiteral("PIT-28")) < 0)
                << qPrintable(Sprawdz(zrodlo, 1));
        }
        for (uint8_t na : {uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(4)}) {
            if (na == z) continue;
            SCOPED_TRACE(testing::Message() << int(z) << "->" << int(na));
            const QString blokady = Sprawdz(zrodlo, na);
            TIntfPtr<IDataTransferSet> cel = Konwertuj(zrodlo, na);
            ASSERT_TRUE(cel);
            EXPECT_EQ(cel->GetRodzajRozliczenia(), TDataTransfer_RodzajRozliczenia(na));
            Porownaj(zrodlo, cel, z, na, blokady);
            EXPECT_TRUE(Zbierz(zrodlo) == przed); // the source is untouched
        }
    }
}

TEST(KonwerterZestawuFixtures, PowrotyOddajaWpisaneWartosci) {
    {
        TIntfPtr<IDataTransferSet> z = Fixture(4);
        TIntfPtr<IDataTransferSet> razem = Konwertuj(z, 3);
        ASSERT_TRUE(razem);
        TIntfPtr<IDataTransferSet> znow = Konwertuj(razem, 4);
        ASSERT_TRUE(znow);
        Porownaj(z, znow, 4, 3, QString());
    }
    {
        TIntfPtr<IDataTransferSet> z = Fixture(3);
        TIntfPtr<IDataTransferSet> osobno = Konwertuj(z, 4);
        ASSERT_TRUE(osobno);
        TIntfPtr<IDataTransferSet> znow = Konwertuj(osobno, 3);
        ASSERT_TRUE(znow);
        Porownaj(z, znow, 3, 3, QString());
    }
}

} // namespace test_konwerter_fixtures_cpp
