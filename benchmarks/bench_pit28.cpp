// A PIT-28 with 20 PIT-28/B annexes.
//   BM_PIT28FullCalculation: the first calculation of a return with 20 PIT-28/B annexes (both partnership
//                            sections with a share and revenue at three rates), the person's totals on the
//                            first annex and the return's revenue, shares and deductions.
//   BM_PIT28PartnershipPartChange: one partnership part of the tenth annex changed and the set brought up
//                            to date.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28b.h"
#include "calc/y2022/pito/pito_registration.h"

#include <benchmark/benchmark.h>

namespace bench_pit28 {

using Ex2022::uPIT28::Kid;
using Ex2022::uPIT28::TPIT28;
using Ex2022::uPIT28B::TPIT28B;

// Sets both how many annexes Zbuduj adds and which one is changed later: index kAnnexes / 2, here
// 10, with ten annexes before it and nine after.
constexpr int kAnnexes = 20;

// Both benchmarks call this before Zbuduj, which asks for its forms by class name. The library may
// also enter a benchmark function several times while it settles the iteration count, so the
// static flag keeps the registration to one run per process.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT28();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyPITO();
        done = true;
    }
}

// Owns the form set through Z; F and Zmieniana only point into it and are invalid once the
// destructor has freed it. Copying is deleted because two copies would free the same set. Zbuduj
// has to fill the object before it is used.
struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPIT28* F = nullptr;
    TPFKwotowe* Zmieniana = nullptr;
    TZestaw() = default;
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() { Z->Free(); }
};

// Only enters amounts and leaves PerformCalculations to the caller, so the full benchmark can keep
// this work outside the timed part.
void Zbuduj(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroPodatnika);
    t.F = dynamic_cast<TPIT28*>(t.Z->AddForm(QStringLiteral("TPIT28"), kdPod));
    t.F->PIT28_pp1PrzychDG30Polska->SetValue(Currency::FromInt(50000));
    t.F->PIT28_pp1PrzychNajem85Polska->SetValue(Currency::FromInt(20000));
    t.F->PIT28_ppSkladkiZUS->SetValue(Currency::FromInt(5000));
    for (int i = 0; i < kAnnexes; ++i) {
        auto* b = dynamic_cast<TPIT28B*>(t.F->PIT28_Ryco28B->AddPIT28B());
        for (auto* s : b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki) {
            s->PIT28B_Udzial->SetValue(25);
            // Adding i makes the annexes differ: the first gets 1000, 500 and 100 in each section,
            // the last 1019, 519 and 119.
            Kid(s->Przych[0], 0)->SetValue(Currency::FromInt(1000 + i));
            Kid(s->Przych[2], 1)->SetValue(Currency::FromInt(500 + i));
            Kid(s->Przych17[5], 0)->SetValue(Currency::FromInt(100 + i));
        }
        if (i == kAnnexes / 2)
            t.Zmieniana = Kid(b->PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[0]->Przych[0], 0);
    }
}

void BM_PIT28FullCalculation(benchmark::State& state) {
    Rejestruj();
    for (auto _ : state) {
        state.PauseTiming();
        // On the heap so that the delete can stand between PauseTiming and ResumeTiming. A local
        // object would be destroyed at the end of the loop body, after the clock had been started
        // again.
        auto* t = new TZestaw;
        Zbuduj(*t);
        state.ResumeTiming();
        t->F->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(t->F->PIT28_RazemOgolemPrzychody->GetValue());
        state.PauseTiming();
        delete t; // freeing the set is not timed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PIT28FullCalculation)->Unit(benchmark::kMillisecond);

void BM_PIT28PartnershipPartChange(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    // Brings the whole return up to date before the loop, so the iterations time a change and its
    // consequences, not the first calculation.
    t.F->GlobalSettings()->PerformCalculations();
    int n = 0;
    for (auto _ : state) {
        // The amounts run 2001 to 2099, then 2000, then 2001 again. Neighbouring values differ,
        // and the first differs from the 1010 entered by Zbuduj, so no iteration sets the amount
        // already there.
        t.Zmieniana->SetValue(Currency::FromInt(2000 + (++n % 100)));
        t.F->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(t.F->PIT28_RazemOgolemPrzychody->GetValue());
    }
}
BENCHMARK(BM_PIT28PartnershipPartChange)->Unit(benchmark::kMillisecond);

} // namespace bench_pit28
