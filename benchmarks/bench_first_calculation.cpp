// The first calculation of a PIT-37 with N filled PIT-11 forms of one person (5, 50, 500), per box of the
// tree: the whole set is brought up to date once after it was built, as when a settlement is opened.
// Counters: boxes (the nodes of the tree), ns_per_box (the calculation's time over the boxes).

#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace bench_first_calculation {

TZestawFormularzy* Build(int Forms) {
    RejestrujKlasyPIT36PIT37();
    RejestrujKlasyInfoPIT36L();
    RejestrujKlasyPodatnikow();
    TZestawFormularzy* set = TZestawFormularzy::Create(rroPodatnika);
    auto* r = static_cast<TPITSkala*>(set->AddForm(QStringLiteral("TPITSkala"), kdPod));
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    for (int i = 0; i < Forms; ++i) {
        auto* f = static_cast<Ex2022::uPIT11::TPIT11*>(set->AddForm(QStringLiteral("TPIT11"), kdPod));
        f->SPKraj->PrzychodSP->SetValue(Currency::FromInt(3000 + i));
        f->SPKraj->KosztUstawaSP->SetValue(Currency::FromInt(250));
        f->SP->ZaliczkaSP->SetValue(Currency::FromInt(200));
    }
    return set;
}

int Boxes(TFormNode* Node) {
    int n = 1;
    for (int i = 0; i < Node->ChildCount(); ++i)
        n += Boxes(Node->GetChilds(i));
    return n;
}

void BM_FirstCalculationPerBox(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    int boxes = 0;
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TZestawFormularzy* set = Build(forms);
        boxes = Boxes(set);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        set->GlobalSettings()->PerformCalculations();
        ns += double(t.nsecsElapsed());
        state.PauseTiming();
        set->Free();
        state.ResumeTiming();
    }
    state.counters["boxes"] = boxes;
    state.counters["ns_per_box"] = boxes ? ns / double(state.iterations()) / boxes : 0;
}
BENCHMARK(BM_FirstCalculationPerBox)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace bench_first_calculation
