// The reliefs from tax of the PIT/O annexes through a change of kind, judged by what the converted settlement
// computes beside the same data typed straight into the target kind: the child relief whatever road converted
// the set, and the art. 27g relief one of her annexes states when joined.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

#include "settlement/rozliczenie_2022.h"

#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_konwerter_relief_cpp {

using konwerter_kit::Konwertuj;
using konwerter_kit::Licz;
using konwerter_kit::Nowy;
using konwerter_kit::Obj;
using konwerter_kit::Opakowanie;
using konwerter_kit::Pole;
using konwerter_kit::TRozliczenieTestowe;

using TSet = TIntfPtr<IDataTransferSet>;

std::string Kwota(TPoleFormularza* pPole) {
    auto* k = dynamic_cast<TPFKwotowe*>(pPole);
    if (!k) return "(brak)";
    return k->GetEmpty() ? "" : QString::number(k->GetValue().ToDouble(), 'f', 2).toStdString();
}

const char* const cPrzychod = "Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cPrzychodMalzonka = "Malzonek.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota";
const char* const cPodatek = "PIT36PIT37_PodatekNalezny.Kwota";

void WpiszKwote(const TSet& pSet, TKogoDanePIT pKogo, const char* pSciezka, int pKwota) {
    auto* p = dynamic_cast<TPFKwotowe*>(Pole(pSet, pKogo, pSciezka));
    ASSERT_TRUE(p) << pSciezka;
    p->SetValue(Currency::FromInt(pKwota));
    Licz(pSet);
}

TPITO* Aneks(const TSet& pSet, TKogoDanePIT pKogo, int pNr, bool pUtworz) {
    TDataTransferForm_* w = Opakowanie(pSet, pKogo);
    TDataTransferForm_* a = w ? w->GetAnnex(::PITO, pKogo, pNr, pUtworz) : nullptr;
    return a ? dynamic_cast<TPITO*>(a->Form()) : nullptr;
}

// The child claimed for the whole year in the given parts (positions) of the annex.
void Dziecko(TPITO* pPITO, std::initializer_list<int> pCzesci) {
    TPITO_DaneIdentyfikacyjneDziecka* d = pPITO->PITO_DaneIdentyfikacyjneDziecka[0];
    ASSERT_TRUE(d);
    d->PITO_ImieDziecka->SetAsVariant(QStringLiteral("Anna"));
    d->PITO_NazwiskoDziecka->SetAsVariant(QStringLiteral("Nowak"));
    d->PITO_PESELDziecka->SetAsVariant(QStringLiteral("15231512345"));
    for (int c : pCzesci)
        d->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(c)->PITO_OdliczenieCalyRok->SetValue(true);
}

// The child relief of a person's return (its first PIT/O's row of the person), and its tax.
std::string Ulga(const TSet& pSet, TKogoDanePIT pRet, TKogoDane pOsoba) {
    TPITO* o = Aneks(pSet, pRet, 0, false);
    auto* g = o ? o->OdliczeniaOdPodatkuOsoby(pOsoba) : nullptr;
    return g ? Kwota(g->PITO_UlgaNaDzieci) : "(brak PIT/O)";
}

// What each person typed: revenue and whether the person claims the child (whole year).
struct TOsoba {
    int Przychod;
    bool Dziecko;
};

// The data typed straight into a set of the kind: one return (kinds 1, 2 and 3, the spouse's revenue on the
// joint return), or two own returns each with its person's PIT/O.
TSet Wprost(uint8_t pRodzaj, const TOsoba& pOn, const TOsoba& pOna) {
    TSet set = Nowy(pRodzaj);
    if (!set->GetPITSkala(kogo_podatnika, true, rp_PIT37)) return nullptr;
    const bool ona = pOna.Przychod || pOna.Dziecko;
    if (pRodzaj == 4 && ona && !set->GetPITSkala(kogo_malzonka, true, rp_PIT37)) return nullptr;
    Licz(set);
    if (pOn.Przychod) WpiszKwote(set, kogo_podatnika, cPrzychod, pOn.Przychod);
    if (pRodzaj == 3 && pOna.Przychod) WpiszKwote(set, kogo_podatnika, cPrzychodMalzonka, pOna.Przychod);
    if (pRodzaj == 4 && pOna.Przychod) WpiszKwote(set, kogo_malzonka, cPrzychod, pOna.Przychod);
    if (pRodzaj == 3) {
        std::vector<int> czesci;
        if (pOn.Dziecko) czesci.push_back(1);
        if (pOna.Dziecko) czesci.push_back(2);
        if (!czesci.empty()) {
            TPITO* o = Aneks(set, kogo_podatnika, 0, true);
            if (!o) return nullptr;
            TPITO_DaneIdentyfikacyjneDziecka* d = o->PITO_DaneIdentyfikacyjneDziecka[0];
            Dziecko(o, {});
            for (int c : czesci)
                d->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(c)->PITO_OdliczenieCalyRok->SetValue(true);
        }
    } else {
        const std::pair<TKogoDanePIT, TOsoba> osoby[] = {{kogo_podatnika, pOn}, {kogo_malzonka, pOna}};
        for (auto [kogo, o] : osoby)
            if (o.Dziecko && (kogo == kogo_podatnika || pRodzaj == 4)) {
                TPITO* a = Aneks(set, kogo, 0, true);
                if (!a) return nullptr;
                Dziecko(a, {1});
            }
    }
    Licz(set);
    set->Calculate();
    return set;
}

// The figures a person meets: each return's child relief of each person and its tax.
std::vector<std::string> Liczby(const TSet& pSet, uint8_t pRodzaj) {
    std::vector<std::string> l;
    for (TKogoDanePIT ret : {kogo_podatnika, kogo_malzonka}) {
        if (ret == kogo_malzonka && (pRodzaj != 4 || !Opakowanie(pSet, ret))) break;
        l.push_back(Ulga(pSet, ret, kdPod));
        if (pRodzaj == 3) l.push_back(Ulga(pSet, ret, kdMal));
        l.push_back(Kwota(Pole(pSet, ret, cPodatek)));
    }
    return l;
}

struct TDroga {
    const char* Nazwa;
    std::vector<uint8_t> Rodzaje; // the start kind, then each kind converted to
    TOsoba On, Ona;
};

// A converted set computes the child relief as the same data typed straight into each kind on its road.
TEST(KonwerterUlgi, UlgaNaDzieciPoZmianieRodzaju) {
    const TDroga drogi[] = {
        {"samotny rodzic, wspólnie i z powrotem", {2, 3, 2}, {90000, true}, {0, false}},
        {"podatnik, wspólnie i z powrotem", {1, 3, 1}, {90000, true}, {0, false}},
        {"wspólnie, dziecko obojga, osobno i z powrotem", {3, 4, 3}, {60000, true}, {40000, true}},
        {"osobno, dziecko obojga, wspólnie i z powrotem", {4, 3, 4}, {60000, true}, {40000, true}},
        {"podatnik, osobno i z powrotem", {1, 4, 1}, {90000, true}, {0, false}},
    };
    for (const TDroga& d : drogi) {
        SCOPED_TRACE(d.Nazwa);
        TSet set = Wprost(d.Rodzaje[0], d.On, d.Ona);
        ASSERT_TRUE(set);
        for (size_t i = 1; i < d.Rodzaje.size(); ++i) {
            const uint8_t na = d.Rodzaje[i];
            SCOPED_TRACE(int(na));
            TSet cel = Konwertuj(set, na);
            ASSERT_TRUE(cel);
            cel->Calculate();
            TSet wprost = Wprost(na, d.On, na == 1 || na == 2 ? TOsoba{} : d.Ona);
            ASSERT_TRUE(wprost);
            EXPECT_EQ(Liczby(cel, na), Liczby(wprost, na));
            set = cel;
        }
    }
    // The figures of the single parent typed straight.
    TSet samotnie = Wprost(2, {90000, true}, {});
    ASSERT_TRUE(samotnie);
    EXPECT_EQ(Liczby(samotnie, 2), (std::vector<std::string>{"1112.04", "2488.00"}));
}

// Her own PIT-36 with a PIT/O that states the art. 27g relief typed (500) and a further PIT/O left to the
// program, joined: the relief is one amount a person a year, so the further annex takes nothing of it.
TEST(KonwerterUlgi, DalszyPITONieCofaUlgiArt27gPierwszego) {
    auto start = [](int pAneksy) {
        TSet set = Nowy(4);
        if (!set->GetPITSkala(kogo_podatnika, true, rp_PIT37) ||
            !set->GetPITSkala(kogo_malzonka, true, rp_PIT36))
            return TSet();
        Licz(set);
        WpiszKwote(set, kogo_podatnika, cPrzychod, 30000);
        WpiszKwote(set, kogo_malzonka, cPrzychod, 90000);
        for (int i = 0; i < pAneksy; ++i) {
            TPITO* o = Aneks(set, kogo_malzonka, i, true);
            if (!o) return TSet();
            Licz(set);
            auto* c = dynamic_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(o->PITO_ppSposobObliczeniaUlgaArt27g);
            if (!c || !c->PITO_ppSposobObliczeniaUlgaArt27g_pod) return TSet();
            c->PITO_ppSposobObliczeniaUlgaArt27g_pod->SetValue(i == 0 ? 1 : 0); // samodzielnie, przez program
            Licz(set);
            if (i == 0) {
                TPITO_UlgaArt27g* w = UlgaArt27gOsoby(o, kdMal);
                if (!w || !w->PITO_pp1UlgaArt27g) return TSet();
                w->PITO_pp1UlgaArt27g->SetValue(Currency::FromInt(500));
                Licz(set);
            }
        }
        set->Calculate();
        return set;
    };
    auto podatek = [&](int pAneksy) {
        TSet set = start(pAneksy);
        if (!set) return std::string("(brak startu)");
        TSet razem = Konwertuj(set, 3);
        if (!razem) return std::string("(brak)");
        razem->Calculate();
        return Kwota(Pole(razem, kogo_podatnika, cPodatek));
    };
    const std::string bezUlgi = podatek(0), pierwszy = podatek(1), oba = podatek(2);
    EXPECT_NE(pierwszy, bezUlgi);
    EXPECT_EQ(oba, pierwszy);
}

// The changes of kind: by the export, by the settlement's own change, and with the settlement saved and
// opened again after each change.
enum class TSposob { Eksport, Rozliczenie, ZapisIOdczyt };

TSet Przejdz(TSet pSet, const std::vector<uint8_t>& pNa, TSposob pSposob) {
    if (pSposob == TSposob::Eksport) {
        for (uint8_t na : pNa) {
            pSet = Konwertuj(pSet, na);
            if (!pSet) return nullptr;
            pSet->Calculate();
        }
        return pSet;
    }
    static TRozliczenieTestowe t;
    auto r = std::make_unique<TRozliczenie_2022>(&t.Core, pSet.Get());
    for (uint8_t na : pNa) {
        r->ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia(na));
        r->Calculate();
        if (pSposob == TSposob::ZapisIOdczyt) {
            r = TRozliczenie_2022::Recreate(&t.Core, r->GetXML());
            if (!r) return nullptr;
        }
    }
    return TSet(r->CustomDataTransferSet());
}

TPITO_pp3UlgaNaDzieci* WarunekDochodu(const TSet& pSet) {
    TPITO* o = Aneks(pSet, kogo_podatnika, 0, false);
    return o ? dynamic_cast<TPITO_pp3UlgaNaDzieci*>(o->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci)
             : nullptr;
}

// The chosen option of the taxpayer's copy of the income condition (-1: none), and whether it is typed.
std::pair<int, bool> Wybor(const TSet& pSet) {
    TPITO_pp3UlgaNaDzieci* e = WarunekDochodu(pSet);
    if (!e) return {-2, false};
    TPFEnum* k = e->PITO_pp3UlgaNaDzieci_pod;
    return {k->GetEmpty() ? -1 : int(k->GetValue()), !k->GetEmpty() && !k->GetIsResultField()};
}

// The single parent's tick that her income is within the limit (or one taxpayer's of the unmarried limit)
// has no place on a joint return. Any road back gives the person the tick typed; a joint return typed
// straight gets none it never had.
TEST(KonwerterUlgi, WarunekDochoduSamotnegoRodzicaWracaPoZmianieRodzaju) {
    struct TPrzypadek {
        const char* Nazwa;
        uint8_t Start;
        int Zaznaczona; // the option the person ticked herself (-1: none)
        std::vector<uint8_t> Na;
        std::pair<int, bool> Po;
    };
    const TPrzypadek przypadki[] = {
        {"samotny rodzic, wspólnie i z powrotem", 2, 1, {3, 2}, {1, true}},
        {"samotny rodzic, osobno i z powrotem", 2, 1, {4, 2}, {1, true}},
        {"samotny rodzic, podatnik i z powrotem", 2, 1, {1, 2}, {1, true}},
        {"samotny rodzic, wspólnie, podatnik i z powrotem", 2, 1, {3, 1, 2}, {1, true}},
        {"samotny rodzic bez znaku, wspólnie i z powrotem", 2, -1, {3, 2}, {-1, false}},
        {"podatnik z limitem 56 tys., wspólnie i z powrotem", 1, 2, {3, 1}, {2, true}},
        {"wspólnie wprost, na samotnego rodzica", 3, -1, {2}, {-1, false}},
    };
    // The parent with the child for the whole year typed straight into the kind, the option ticked.
    auto start = [](uint8_t pRodzaj, int pOpcja) {
        TSet set = Wprost(pRodzaj, {90000, true}, {});
        TPITO_pp3UlgaNaDzieci* e = set ? WarunekDochodu(set) : nullptr;
        if (!e) return TSet();
        if (pOpcja >= 0) {
            e->PITO_pp3UlgaNaDzieci_pod->GetItems(pOpcja)->Check();
            Licz(set);
            set->Calculate();
        }
        return set;
    };
    for (TSposob sposob : {TSposob::Eksport, TSposob::Rozliczenie, TSposob::ZapisIOdczyt})
        for (const TPrzypadek& c : przypadki) {
            SCOPED_TRACE(std::string(c.Nazwa) + ", sposób " + std::to_string(int(sposob)));
            TSet set = start(c.Start, c.Zaznaczona);
            ASSERT_TRUE(set);
            ASSERT_EQ(Wybor(set), std::make_pair(c.Zaznaczona, c.Zaznaczona >= 0));
            TSet cel = Przejdz(set, c.Na, sposob);
            ASSERT_TRUE(cel);
            EXPECT_EQ(Wybor(cel), c.Po);
            const uint8_t na = c.Na.back();
            TSet wprost = start(na, c.Po.first);
            ASSERT_TRUE(wprost);
            EXPECT_EQ(Liczby(cel, na), Liczby(wprost, na));
        }
}

} // namespace test_konwerter_relief_cpp
