// The PIT-WZ model on the year module's private set: one month of one child ticked (written, the set
// recalculated, the relief read back) with 8 and with 16 children, that is one and two PIT/O annexes.
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"
#include "wizard-opwz/wz_zestaw.h"

#include <benchmark/benchmark.h>

namespace bench_wizard_model {

using namespace main_window_bench;
using namespace uWZ_Zestaw;

static void BM_WizardModelMonthTick(benchmark::State& state) {
    Env();
    TCore::Initialize();
    uMainForm::TMainForm* w = ShownWindow();
    {
        TWZZestaw model(w->RozliczenieCore()->ActiveCalcModuleNG());
        model.SetRodzajRozliczenia(wzrr_podatnika);
        const int children = int(state.range(0));
        for (int k = 1; k <= children; ++k) {
            TWZUlgaNaDziecko* u = model.UlgaNaDziecko(k);
            u->SetPesel(QStringLiteral("1525140%1").arg(k, 4, 10, QLatin1Char('0')));
            u->SetImie(QStringLiteral("Dziecko %1").arg(k));
            u->SetMiesiace(false, TMiesiace::Range(1, 6));
        }
        TWZUlgaNaDziecko* last = model.UlgaNaDziecko(children);
        TMiesiac month = 7;
        TMiesiace months = TMiesiace::Range(1, 6);
        for (auto _ : state) {
            // Ticked on, then off again the next time: the amount changes every round.
            if (months.Contains(month))
                months.Exclude(month);
            else
                months.Include(month);
            last->SetMiesiace(false, months);
            benchmark::DoNotOptimize(last->Kwota(false));
        }
    }
    FreeWindows();
    TCore::Finalize();
}
BENCHMARK(BM_WizardModelMonthTick)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace bench_wizard_model
