// The abolition relief of a joint PIT-36 with a PIT/ZG of each spouse, computed through an in-memory copy of
// the whole set.
//   BM_Art27gRecalculation: a foreign amount of the taxpayer's PIT/ZG changed; the set calculates again, the
//                           copy is saved, loaded, prepared and calculated once (counter "copies").
//   BM_Art27gEditNotRead: the tax office of the return changed (the relief does not read it): no copy is
//   built
//                         (counter "copies" must stay 0).

#include "calc/framework/dictionary_module.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_office.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_mirror.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <benchmark/benchmark.h>

namespace bench_art27g_cpp {

// The static flag makes repeated calls harmless, as both benchmarks call this first. The country
// is added only when the dictionary is empty, and its name must stay the text that Zbuduj writes
// into Panstwo.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyPodatnikow();
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        if (kraje.Count() == 0) new TDMKraj(&kraje, QStringLiteral("DE"), QStringLiteral("NIEMCY"));
        done = true;
    }
}

// Owns the form set through Z alone; the other pointers reach into forms of that set and must not
// be used after it is freed. Copying is deleted because two copies would free the same set. Zbuduj
// has to fill Z before the destructor runs.
struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;
    TPFKwotowe* Przychod = nullptr;
    TPITO* O = nullptr;
    TZestaw() = default;
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() { Z->Free(); }
};

// Builds the return from the top down: the kind of form and joint taxation first, then a PIT/ZG
// for each spouse, then the PIT/O with its method of computing the relief. The calculation comes
// last, so the loops start from a set that is already calculated.
void Zbuduj(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroMalzonkowRazem);
    t.R = dynamic_cast<TPITSkala*>(t.Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    t.R->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    t.R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    t.R->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    int n = 0;
    // The taxpayer gets 40000 of revenue and the spouse 10000, each with 1000 of costs, which
    // leaves 39000 and 9000. Only the taxpayer's revenue box is kept in t, as that is the one
    // BM_Art27gRecalculation edits.
    for (TKogoDane k : {kdPod, kdMal}) {
        auto* zg = dynamic_cast<TPITZG*>(t.R->RycoZG->RycoZGOsoby(k)->AddPITZG());
        zg->Panstwo->SetValue(QStringLiteral("NIEMCY"));
        TPFKwotowe* p = zg->PIT36->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG;
        p->SetValue(Currency::FromInt(k == kdPod ? 40000 : 10000));
        zg->PIT36->DG->PITZG_BDochodDG->PITZG_ppBKosztyDG->SetValue(Currency::FromInt(1000));
        if (k == kdPod) t.Przychod = p;
        ++n;
    }
    t.O = dynamic_cast<TPITO*>(t.R->RycoO->AddPITO());
    auto* m = static_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(t.O->PITO_ppSposobObliczeniaUlgaArt27g);
    m->PITO_ppSposobObliczeniaUlgaArt27g_pod->GetItems(0)->Check();
    m->GetItems(0)->Check();
    t.R->GlobalSettings()->PerformCalculations();
}

void BM_Art27gRecalculation(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    // Read after Zbuduj, so the copies made while the set was built are not in the counter.
    const int przed = LiczbaKopiiUlgiAbolicyjnej();
    int n = 0;
    for (auto _ : state) {
        // The amount differs from the previous one on each pass: 40001 on the first, 40099 on the
        // 99th, 40000 on the 100th, then 40001 again. Zbuduj left 40000 there, so the first pass
        // is a change too.
        t.Przychod->SetValue(Currency::FromInt(40000 + (++n % 100)));
        t.R->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(UlgaArt27gOsoby(t.O, kdPod)->PITO_pp1UlgaArt27gPrzedLimitem->GetValue());
    }
    // kAvgIterations divides the difference by the number of passes, so 50 copies over 50 passes
    // show as 1.
    state.counters["copies"] =
        benchmark::Counter(LiczbaKopiiUlgiAbolicyjnej() - przed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Art27gRecalculation)->Unit(benchmark::kMillisecond);

void BM_Art27gEditNotRead(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    const int przed = LiczbaKopiiUlgiAbolicyjnej();
    int n = 0;
    for (auto _ : state) {
        // The name changes on each pass in the same way, from "Urząd Skarbowy 1" up to 99, then 0.
        // The passes therefore make a real edit, and a zero counter cannot come from writing the
        // same text again.
        t.R->UrzadSkarbowy->SetValue(QStringLiteral("Urząd Skarbowy %1").arg(++n % 100));
        t.R->GlobalSettings()->PerformCalculations();
        // The relief is read inside the loop, before the counter is taken. A copy built by this
        // read, and not by the calculation, would be counted as well.
        benchmark::DoNotOptimize(UlgaArt27gOsoby(t.O, kdPod)->PITO_pp1UlgaArt27gPrzedLimitem->GetValue());
    }
    state.counters["copies"] =
        benchmark::Counter(LiczbaKopiiUlgiAbolicyjnej() - przed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Art27gEditNotRead)->Unit(benchmark::kMillisecond);

} // namespace bench_art27g_cpp
