// The summary report of a two-person settlement filed separately, with every return the report reads.

#include "../tests/settlement/year_fakes.h"

#include "base/currency.h"

#include <benchmark/benchmark.h>

namespace bench_reports {

// Times the building of the summary report on a settlement made once. The constructor adds a form
// of each listed kind for both spouses, where the year has a collection for it, and calculates the
// result; the benchmark keeps one static sample and asks it for the report again and again.
struct TSample {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    // Declared after Core and Module, so it is destroyed before the objects it was built on.
    std::unique_ptr<TRozliczenie_2022> Rozliczenie;
    TSample() {
        RegisterTestFormClasses();
        Core.Module = &Module;
        Rozliczenie = std::make_unique<TRozliczenie_2022>(&Core, rrMalzonkowOsobno);
        Rozliczenie->SetUndoRedoSaveEnabled(false);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            for (TRyco_2022 kind :
                 {PIT36, PIT36L, PIT28, PIT38, PIT39, PITCFC, DSF1, PIT16A, PITRB, PITCSR}) {
                TFormulCollection* c = YearCollection(*Rozliczenie, kind);
                if (c) c->AddExternal(kogo);
            }
        }
        Rozliczenie->Calculate();
    }
};

void BM_SummaryReportKind4(benchmark::State& state) {
    static TSample s;
    int forms = 0;
    for (auto _ : state) {
        const QString xml = s.Rozliczenie->GetPodsumowanieRaport();
        // The space after the name keeps longer tag names out of the count.
        forms = int(xml.count(QStringLiteral("<FORMUL ")));
        benchmark::DoNotOptimize(xml);
    }
    state.counters["forms"] = forms;
}
BENCHMARK(BM_SummaryReportKind4)->Unit(benchmark::kMillisecond);

} // namespace bench_reports
