// A joint PIT-37 of two persons with 20 PIT-11 forms each and two PIT-40A/11A forms: the full calculation,
// bringing the set up to date after one PIT-11 box changes, and the number of runs of the zero-tax relief
// aggregation that a typed exempt amount costs (counter "aggregation_runs").

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/relief_node.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <benchmark/benchmark.h>

namespace bench_info_rows {

// Build() makes a filled but not yet calculated settlement, and the three benchmarks use it in two
// ways. The full calculation needs a new set in each pass, because a set has its first calculation
// only once. The other two calculate a single set beforehand, then change one box per pass and
// time the update. In both cases the benchmark frees the set itself after its last use.
constexpr int FormsPerPerson = 20;

// Plain pointers without a destructor, so it can be returned by value; the user calls Set->Free()
// once. Return and PIT11 lead into the set and are invalid after that.
struct TZestaw {
    TZestawFormularzy* Set = nullptr;
    TPITSkala* Return = nullptr;
    // Filled person by person: indexes 0 to 19 belong to kdPod, 20 to 39 to kdMal.
    std::vector<Ex2022::uPIT11::TPIT11*> PIT11;
};

TZestaw Build() {
    // Registration comes first, since AddForm below is given its classes by name as text.
    RejestrujKlasyPIT36PIT37();
    RejestrujKlasyInfoPIT36L();
    RejestrujKlasyPodatnikow();
    TZestaw z;
    z.Set = TZestawFormularzy::Create(rroMalzonkowRazem);
    z.Return = static_cast<TPITSkala*>(z.Set->AddForm(QStringLiteral("TPITSkala"), kdPod));
    z.Return->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    z.Return->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    for (TKogoDane k : {kdPod, kdMal}) {
        for (int i = 0; i < FormsPerPerson; ++i) {
            // The cast is unchecked, so the class name in the text and the type in the cast must
            // be changed together.
            auto* f = static_cast<Ex2022::uPIT11::TPIT11*>(z.Set->AddForm(QStringLiteral("TPIT11"), k));
            f->Zakres->Uproszczony->SetValue(true);
            // Revenues run from 3000 to 3019 for each person, 60190 in total, so no two forms of
            // one person carry the same amount.
            f->SPKraj->PrzychodSP->SetValue(Currency::FromInt(3000 + i));
            f->SPKraj->KosztUstawaSP->SetValue(Currency::FromInt(250));
            f->SPKraj->IloscStosPracaSP->WiecejNizJeden->SetValue(true);
            f->SP->ZaliczkaSP->SetValue(Currency::FromInt(200));
            f->PIT11_UmowaZlecPonad26Lat->PIT11_PrzychodUmowaZlecKraj->SetValue(Currency::FromInt(500));
            z.PIT11.push_back(f);
        }
        auto* e =
            static_cast<Ex2022::uPIT40A11A::TPIT40A11A*>(z.Set->AddForm(QStringLiteral("TPIT40A11A"), k));
        e->PIT40A11A_SkresleniePIT11A->SetCalcLockByUser(true);
        e->PIT40A11A_SkresleniePIT11A->SetValue(true);
        e->PrzychodEmerytKraj->SetValue(Currency::FromInt(15000));
        e->ZaliczkaNaPodatekZRozlZapl->SetValue(Currency::FromInt(900));
    }
    return z;
}

void BM_FullCalculation(benchmark::State& state) {
    for (auto _ : state) {
        // Building and freeing are off the clock; only PerformCalculations is timed.
        state.PauseTiming();
        TZestaw z = Build();
        state.ResumeTiming();
        z.Set->GlobalSettings()->PerformCalculations();
        state.PauseTiming();
        z.Set->Free();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

void BM_OnePit11BoxChanges(benchmark::State& state) {
    TZestaw z = Build();
    z.Set->GlobalSettings()->PerformCalculations();
    int64_t v = 4000;
    for (auto _ : state) {
        // Index 3 is the fourth form of kdPod, built with 3003. The value rises with each pass,
        // 4000, 4001 and so on, so there is a real change to carry through every time.
        z.PIT11[3]->SPKraj->PrzychodSP->SetValue(Currency::FromInt(v++));
        z.Set->GlobalSettings()->PerformCalculations();
    }
    z.Set->Free();
}
BENCHMARK(BM_OnePit11BoxChanges)->Unit(benchmark::kMillisecond);

void BM_TypedExemptAmount(benchmark::State& state) {
    TZestaw z = Build();
    z.Set->GlobalSettings()->PerformCalculations();
    auto* osoba = dynamic_cast<IPodatnicy*>(z.Set->Podatnicy)->GetPodatnik(kdPod);
    // The cast gives null if the object is of another class. The benchmark still runs then, but
    // reports -1 instead of a count.
    auto* ulgi = dynamic_cast<Ex2022::uPodatnicy::TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia*>(
        osoba->GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia());
    TTbPrzychodZwolniony* sp =
        z.Return->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)->PIT36PIT37_PrzychZwolnOdPodatStosPrac;
    int64_t v = 100;
    int runs = 0;
    for (auto _ : state) {
        sp->Pkt148Kraj->SetValue(Currency::FromInt(v++));
        // Read after the box is set, so the difference below covers only runs made during
        // PerformCalculations.
        const int before = ulgi ? ulgi->IloscObliczen() : 0;
        z.Set->GlobalSettings()->PerformCalculations();
        // Overwritten in each pass: the reported counter is that of the last pass, not an average.
        runs = ulgi ? ulgi->IloscObliczen() - before : -1;
    }
    state.counters["aggregation_runs"] = runs;
    z.Set->Free();
}
BENCHMARK(BM_TypedExemptAmount)->Unit(benchmark::kMillisecond);

} // namespace bench_info_rows
