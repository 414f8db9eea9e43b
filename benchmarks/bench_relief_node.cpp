// Spouses settling separately, ten PIT-11 forms per person with revenue under the zero-tax reliefs
// (young relief without advances, senior relief with advances and costs), above the common limit: the
// time to bring the set up to date after one PIT-11 box changes, and the relief node's runs per change.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/relief_node.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench_relief_node {

constexpr int FormsPerPerson = 10;

Currency Zl(int64_t v) {
    return Currency::FromInt(v);
}

void BM_ReliefNodeAfterOnePit11BoxChange(benchmark::State& state) {
    RejestrujKlasyPIT36PIT37();
    RejestrujKlasyInfoPIT36L();
    RejestrujKlasyPodatnikow();
    TZestawFormularzy* set = TZestawFormularzy::Create(rroMalzonkowOsobno);
    std::vector<Ex2022::uPIT11::TPIT11*> forms;
    for (TKogoDane kogo : {kdPod, kdMal})
        for (int i = 0; i < FormsPerPerson; ++i) {
            auto* f = static_cast<Ex2022::uPIT11::TPIT11*>(set->AddForm(QStringLiteral("TPIT11"), kogo));
            f->SetVersion(QStringLiteral("29"));
            f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148->SetValue(Zl(5000 + i));
            f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148->SetValue(Zl(1000 + i));
            f->PIT11_SPWiekEmerytalnyKraj->PIT11_PrzychodSPWiekEmerytalnyKraj->SetValue(Zl(3000 + i));
            f->PIT11_SPWiekEmerytalnyKraj->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj->SetValue(Zl(1000));
            f->PIT11_SPWiekEmerytalnyKraj->PIT11_Koszty50ProcSPWiekEmerytalnyKraj->SetValue(Zl(500));
            forms.push_back(f);
        }
    set->GlobalSettings()->PerformCalculations();
    auto* lista = static_cast<Ex2022::uPodatnicy::TPodatnicy*>(set->Podatnicy);
    auto* node = lista->Podatnik(kdPod)->KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;
    const int before = node->IloscObliczen();
    int64_t step = 0;
    for (auto _ : state) {
        forms[3]->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148->SetValue(Zl(6000 + (++step % 2)));
        set->GlobalSettings()->PerformCalculations();
    }
    state.counters["node_runs_per_change"] =
        benchmark::Counter(double(node->IloscObliczen() - before) / double(state.iterations()));
    // The node's own run alone, on the same data.
    const int64_t iterations = state.iterations();
    auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < iterations; ++i) {
        node->SetToCalculate(true);
        set->GlobalSettings()->PerformCalculations();
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["node_run_only_us"] = benchmark::Counter(us / double(iterations));
    set->Free();
}
BENCHMARK(BM_ReliefNodeAfterOnePit11BoxChange)->Unit(benchmark::kMicrosecond);

} // namespace bench_relief_node
