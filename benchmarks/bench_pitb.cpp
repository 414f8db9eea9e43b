// A PIT-36 with many business annexes.
//   BM_PIT36FullCalculation: the first calculation of a return with 50 PIT/B annexes (their part B and a
//                            partnership filled) and 50 PIT/WZ annexes (a row of lists B and C each), the
//                            totals on the last annexes and the return's business income and art. 26i chain.
//   BM_PIT36FirstPITBChange: one amount on the first PIT/B changed and the form set brought up to date.

#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <benchmark/benchmark.h>

namespace bench_pitb {

constexpr int kAnnexes = 50;

void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyZalacznikow();
        done = true;
    }
}

struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;
    TPITB* Pierwszy = nullptr;
    TZestaw() = default;
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() { Z->Free(); }
};

// Builds the return and every annex in one loop (further annex kinds are added to the same loop).
void Zbuduj(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroPodatnika);
    t.R = dynamic_cast<TPITSkala*>(t.Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    t.R->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    t.R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    t.R->GlobalSettings()->PerformCalculations();
    for (int i = 0; i < kAnnexes; ++i) {
        auto* b = dynamic_cast<TPITB*>(t.R->RycoB->RycoBOsoby(kdPod)->AddPITB());
        if (i == 0) {
            t.Pierwszy = b;
            b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(
                Currency::FromInt(10000));
            b->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(
                Currency::FromInt(4000));
        }
        auto* s = b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1;
        s->PITB_Udzial->SetValue(25);
        s->PITB_PrzychSP->PITB_ppKrajPrzychSP->SetValue(Currency::FromInt(1000 + i));
        s->PITB_KosztySP->PITB_ppKrajKosztySP->SetValue(Currency::FromInt(400));
        auto* wz = dynamic_cast<TPITWZ*>(t.R->RycoWZ->RycoWZOsoby(kdPod)->AddPITWZ());
        wz->Wiersz(0, 0)->WartoscNaZezn->SetValue(Currency::FromInt(10 + i));
        wz->Wiersz(1, 0)->WartoscNaZezn->SetValue(Currency::FromInt(20 + i));
    }
}

void BM_PIT36FullCalculation(benchmark::State& state) {
    Rejestruj();
    for (auto _ : state) {
        state.PauseTiming();
        auto* t = new TZestaw;
        Zbuduj(*t);
        state.ResumeTiming();
        t->R->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(t->R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG->GetValue());
        state.PauseTiming();
        delete t; // freeing the set is not timed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PIT36FullCalculation)->Unit(benchmark::kMillisecond);

void BM_PIT36FirstPITBChange(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    t.R->GlobalSettings()->PerformCalculations();
    int n = 0;
    for (auto _ : state) {
        t.Pierwszy->PITB_DaneDotyczaceDzialalnosciGospodarczej->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(
            Currency::FromInt(10000 + (++n % 100)));
        t.R->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(t.R->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG->GetValue());
    }
}
BENCHMARK(BM_PIT36FirstPITBChange)->Unit(benchmark::kMillisecond);

} // namespace bench_pitb
