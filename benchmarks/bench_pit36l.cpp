// A PIT-36L with two PIT/B, a PIT/ZG, a PIT/DS, a PIT/O, a PIT/WZ, health contributions, an R&D and a
// payment-terminal relief and twelve months of advances.
//   BM_PIT36LFullCalculation: the first calculation of that return and its annexes.
//   BM_PIT36LPITBAmountChange: the domestic revenue of the first PIT/B changed and the set brought up to
//   date.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_registration.h"

#include <benchmark/benchmark.h>

namespace bench_pit36l {

using Ex2022::uPIT36L::TPIT36L;

// Runs the four registrations once per process, however often the two benchmarks are entered. It
// has to come before Zbuduj, which creates the return from its class name and then adds annexes of
// the registered kinds.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36L();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyPITO();
        done = true;
    }
}

// Z is the one owning pointer; the return F and the box Zmieniana live inside the set and go with
// it when the destructor calls Free. The deleted copy operations prevent a second Free of the same
// set. Zmieniana must start as null, because Zbuduj uses that to recognise the first PIT/B.
struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPIT36L* F = nullptr;
    TPFKwotowe* Zmieniana = nullptr;
    TZestaw() = default;
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() { Z->Free(); }
};

// Enters a whole amount and, when pBlokada is true, sets the user's calculation lock after it.
// With the default false the lock is not touched, neither set nor cleared.
void Wpisz(TPFKwotowe* p, int v, bool pBlokada = false) {
    p->SetValue(Currency::FromInt(v));
    if (pBlokada) p->SetCalcLockByUser(true);
}

// Expects a fresh TZestaw. It enters data only; the first PerformCalculations is left to the
// benchmarks.
void Zbuduj(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroPodatnika);
    TPIT36L* f = t.F = dynamic_cast<TPIT36L*>(t.Z->AddForm(QStringLiteral("TPIT36L"), kdPod));
    // Each pair is the revenue and cost of one PIT/B. Only the first names std::pair: the element
    // type of the list is deduced from it, and the second braces are converted to that type.
    for (auto [r, k] : {std::pair{100000, 40000}, {50000, 20000}}) {
        auto* dg =
            dynamic_cast<TPITB*>(f->PIT36L_RycoB->AddItem())->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        Wpisz(dg->PITB_PrzychDG->PITB_ppKrajPrzychDG, r);
        Wpisz(dg->PITB_KosztyDG->PITB_ppKrajKosztyDG, k);
        // Null only on the first pass, so the pointer stays on the first PIT/B, the one with
        // revenue 100000, and the second annex does not replace it.
        if (!t.Zmieniana) t.Zmieniana = dg->PITB_PrzychDG->PITB_ppKrajPrzychDG;
    }
    auto* zg = dynamic_cast<TPITZG*>(f->PIT36L_RycoZG->AddItem());
    zg->Panstwo->SetValue(QStringLiteral("Niemcy"));
    // Unlike the PIT/B amounts above, the three foreign figures are entered with the user's lock:
    // revenue 20000, cost 5000 and tax 1000.
    Wpisz(zg->PIT36L->PITZG_DochodDGLin->PITZG_ppBPrzychDGLin, 20000, true);
    Wpisz(zg->PIT36L->PITZG_DochodDGLin->PITZG_ppBKosztyDGLin, 5000, true);
    Wpisz(zg->PIT36L->PITZG_PodatekDGLin, 1000, true);
    auto* ds = dynamic_cast<TPITDS*>(f->PIT36L_RycoDS->AddItem());
    Wpisz(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_PrzychDSPRIndywid, 10000);
    Wpisz(ds->PITDS_DaneDotyczaceDSPRIndywid_1->PITDS_KosztyDSPRIndywid, 4000);
    auto* o = dynamic_cast<TPITO*>(f->PIT36L_RycoO->AddItem());
    Wpisz(o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_Termomodernizacja, 700, true);
    TPITWZ_FormNodeInternal* w = dynamic_cast<TPITWZ*>(f->PIT36L_RycoWZ->AddItem())->Wiersz(0, 0);
    w->Nazwa->SetValue(QStringLiteral("Kontrahent"));
    // A row may lack the WartoscNaZezn box, in which case its pointer is null and the 1000 goes
    // into Wartosc instead.
    Wpisz(w->WartoscNaZezn ? w->WartoscNaZezn : w->Wartosc, 1000);
    Wpisz(f->PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2, 5000);
    Wpisz(f->PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 2000);
    Wpisz(f->PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd, 500);
    // The 500 entered just above is accompanied by two choices, picked by item index: item 0 for
    // the kind of expense and item 1 for the kind of taxpayer.
    f->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow->GetItems(0)->SetValue(true);
    f->PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika->GetItems(1)->SetValue(true);
    // The two arrays are indexed by the month number itself, 1 to 12, so the loop must not start
    // at 0.
    for (int m = 1; m <= 12; ++m) {
        Wpisz(f->PIT36L_NaleznZalArt44Ust1Pkt1M[m], 1000);
        Wpisz(f->PIT36L_ZaplaconZalArt44Ust1Pkt1M[m], 1000);
    }
    // Equals the twelve monthly advances of 1000 entered above. Change both together to keep the
    // entered data consistent.
    Wpisz(f->PIT36L_ZaliczkaDG, 12000);
}

void BM_PIT36LFullCalculation(benchmark::State& state) {
    Rejestruj();
    for (auto _ : state) {
        state.PauseTiming();
        // Allocated so that its lifetime can end inside the paused stretch below; the destructor
        // of a local would run with the clock on.
        auto* t = new TZestaw;
        Zbuduj(*t);
        state.ResumeTiming();
        t->F->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(t->F->PIT36L_KwotaDoZaplaty->GetValue());
        state.PauseTiming();
        delete t; // freeing the set is not timed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PIT36LFullCalculation)->Unit(benchmark::kMillisecond);

void BM_PIT36LPITBAmountChange(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    // Untimed first calculation, without which the first iteration would also carry the cost of
    // calculating the whole return.
    t.F->GlobalSettings()->PerformCalculations();
    // Starts at the revenue Zbuduj entered for this box. The increment comes before the use, so
    // the first iteration sets 100001 and each later one a value higher by 1, never the amount
    // already in the box.
    int v = 100000;
    for (auto _ : state) {
        t.Zmieniana->SetValue(Currency::FromInt(++v));
        t.F->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(t.F->PIT36L_KwotaDoZaplaty->GetValue());
    }
}
BENCHMARK(BM_PIT36LPITBAmountChange)->Unit(benchmark::kMicrosecond);

} // namespace bench_pit36l
