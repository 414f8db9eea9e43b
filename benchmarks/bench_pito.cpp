// A joint PIT-37 with three PIT/O annexes and the persons' aggregates.
//   BM_PIT37PITOFullCalculation: the first calculation of the return with its three annexes (part B and C
//                                amounts of both persons on each).
//   BM_PIT37PITOEntryChange: one part C amount on PIT/O no. 1 changed and the form set brought up to date.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <benchmark/benchmark.h>

namespace bench_pito {

// With two persons and four amounts per person on each annex, 3 annexes give 24 entered amounts.
constexpr int kAnnexes = 3;

// The static flag limits the registrations to one run per process, although both benchmarks call
// this and each may be entered more than once.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyPodatnikow();
        done = true;
    }
}

// The destructor frees the set through Z, and with it the return and the annex that R and Pierwszy
// point to, so neither pointer may outlive this object. It cannot be copied, since each copy would
// free the same set.
struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;
    TPITO* Pierwszy = nullptr;
    TZestaw() = default;
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() { Z->Free(); }
};

// Creates the set for spouses taxed together, then chooses PIT-37 and the joint way of taxation
// before any annex is added. No calculation is requested here.
void Zbuduj(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroMalzonkowRazem);
    t.R = dynamic_cast<TPITSkala*>(t.Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    t.R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    t.R->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    // No income is entered in this set, so the tax is given directly as 8000 and then locked as
    // the user's figure. The part C amounts below come to 1203 per person (300 + 301 + 302 and
    // three times 100), well under that tax for both persons together.
    t.R->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Currency::FromInt(8000));
    t.R->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    for (int i = 0; i < kAnnexes; ++i) {
        auto* o = dynamic_cast<TPITO*>(t.R->RycoO->AddPITO());
        if (i == 0) t.Pierwszy = o;
        // Persons are numbered from 1, not 0, in both getters.
        for (int p = 1; p <= 2; ++p) {
            auto* b = o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(p);
            b->PITO_UlgaInternetowa->SetValue(Currency::FromInt(500 + i));
            b->PITO_Termomodernizacja->SetValue(Currency::FromInt(2000));
            auto* c = o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p);
            c->PITO_UlgaZaWyszkolenieUczniow->SetValue(Currency::FromInt(300 + i));
            c->PITO_InneUlgiOdPodatku->SetValue(Currency::FromInt(100));
        }
    }
}

// The result both benchmarks read after calculating: the deductions from tax of the person kdPod
// on the return itself, not on an annex.
TPFKwotowe* Odliczenia(TZestaw& t) {
    return t.R->OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(kdPod)->PIT36PIT37_OdliczeniaOdPodatku;
}

void BM_PIT37PITOFullCalculation(benchmark::State& state) {
    Rejestruj();
    for (auto _ : state) {
        state.PauseTiming();
        // Created with new so that freeing it can be placed in the paused part; a local would be
        // destroyed after ResumeTiming.
        auto* t = new TZestaw;
        Zbuduj(*t);
        state.ResumeTiming();
        t->R->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(Odliczenia(*t)->GetValue());
        state.PauseTiming();
        delete t; // freeing the set is not timed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PIT37PITOFullCalculation)->Unit(benchmark::kMillisecond);

void BM_PIT37PITOEntryChange(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    t.R->GlobalSettings()->PerformCalculations();
    int n = 0;
    // Looked up once before the loop, so that walking to the box is not part of the timed change.
    // It is the box of person 1 on the first annex, which holds 300 after Zbuduj.
    auto* wiersz = t.Pierwszy->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
                       ->PITO_UlgaZaWyszkolenieUczniow;
    for (auto _ : state) {
        // Gives 301 to 399, then 300, and starts over. Each value differs from the one before it,
        // the entered 300 included, so each iteration is a real change.
        wiersz->SetValue(Currency::FromInt(300 + (++n % 100)));
        t.R->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(Odliczenia(t)->GetValue());
    }
}
BENCHMARK(BM_PIT37PITOEntryChange)->Unit(benchmark::kMillisecond);

} // namespace bench_pito
