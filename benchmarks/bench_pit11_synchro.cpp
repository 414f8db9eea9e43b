// One person with 50 PIT-11 forms: the time for one change of the 50 %-cost kind on one form to reach the
// other 49 (the choice passed on and the set brought up to date).

#include "calc/framework/calc_observer.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"

#include <benchmark/benchmark.h>

namespace bench_pit11_synchro {

constexpr int FormCount = 50;

// One timed change, its own function so that callgrind counts the steady changes alone
// (--toggle-collect='*OneChange*').
[[gnu::noinline]] void OneChange(TZestawFormularzy* pSet, Ex2022::uPIT11::TPIT11* pForm, uint8_t pOption) {
    pForm->SP->RodzajStosKosztSP->SetValue(pOption);
    pSet->GlobalSettings()->PerformCalculations();
}

void BM_CostKindChangeReachesAllForms(benchmark::State& state) {
    RejestrujKlasyInfoPIT36L();
    TZestawFormularzy* set = TZestawFormularzy::Create(rroPodatnika);
    std::vector<Ex2022::uPIT11::TPIT11*> forms;
    for (int i = 0; i < FormCount; ++i) {
        auto* f = static_cast<Ex2022::uPIT11::TPIT11*>(set->AddForm(QStringLiteral("TPIT11"), kdPod));
        f->SPKraj->PrzychodSP->SetValue(Currency::FromInt(1000 + i));
        forms.push_back(f);
    }
    set->GlobalSettings()->PerformCalculations();
    uint8_t option = 0;
    for (auto _ : state) {
        OneChange(set, forms[0], option);
        state.PauseTiming();
        if (!forms.back()->SP->RodzajStosKosztSP->GetItems(option)->GetValue())
            state.SkipWithError("the last form did not take the choice");
        option = option == 0 ? 1 : 0;
        state.ResumeTiming();
    }
    // One more change, untimed, counts the calculation bodies it runs.
    int bodies = 0;
    SetCalcBodyObserver([&](TFormNode*, bool pCalculation) { bodies += pCalculation ? 1 : 0; });
    OneChange(set, forms[0], option);
    SetCalcBodyObserver(nullptr);
    state.counters["calc_bodies"] = bodies;
    set->Free();
}
BENCHMARK(BM_CostKindChangeReachesAllForms)->Unit(benchmark::kMicrosecond);

} // namespace bench_pit11_synchro
