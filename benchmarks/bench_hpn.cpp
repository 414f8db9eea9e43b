// The middle-class relief calculator: one run saves the settlement, loads the copy and calculates it
// from scratch.
//   BM_HPNJointPIT37: a joint PIT-37 with four PIT-11 and a PIT/O; one PIT-11 revenue changed and the set
//                     recalculated with the calculator on (one run).
//   BM_HPNPIT36Business: a single PIT-36 with employment and business income; one business revenue changed.
//   BM_HPNJointPIT37WithoutCalculator: the same change with the calculator off, for comparison.
// The counter runs_per_pass is the number of calculator runs per recalculation of the real set.

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_tax_due.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <benchmark/benchmark.h>

namespace bench_hpn_cpp {

using Ex2022::uPIT11::TPIT11;

// The time measured is that of bringing a settlement up to date after one amount changes, with the
// calculator on or off. Uruchom drives it: it registers the classes, lets a builder function fill
// a TZestaw, switches the calculator on if asked, and calculates once so that the loop starts from
// a settled set. The loop then alters the amount the builder chose and recalculates. The static
// flag here makes registration happen once, although three benchmarks call it.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyPodatnikow();
        RejestrujKlasyPIT11();
        done = true;
    }
}

// Owns the set Z and releases it on destruction. The other two pointers lead into that set, so
// they are not freed separately and must not be used after it.
struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;
    // The amount the loop changes. The builder picks it, which lets one loop serve both kinds of
    // return.
    TPFKwotowe* Zmieniany = nullptr;
    TZestaw() = default;
    // A copy would hold the same Z, and the set would be freed twice.
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() {
        if (Z) Z->Free();
    }
    // Needs a builder to have filled Z; there is no null check here, unlike in the destructor.
    void Przelicz() { Z->GlobalSettings()->PerformCalculations(); }
    TPIT36_ObliczenieZobowiazaniaPodatkowego* Sekcja() const { return R->ObliczenieZobowiazaniaPodatkowego; }
};

void ZbudujPIT37(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroMalzonkowRazem);
    t.R = dynamic_cast<TPITSkala*>(t.Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    t.R->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    t.R->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    for (int i = 0; i < 4; ++i) {
        // Forms 0 and 2 go to kdPod, 1 and 3 to kdMal. The revenues are 30000, 35000, 40000 and
        // 45000, so the two persons' totals differ: 70000 and 80000.
        auto* f = dynamic_cast<TPIT11*>(t.Z->AddForm(QStringLiteral("TPIT11"), i % 2 ? kdMal : kdPod));
        f->Zakres->Uproszczony->SetValue(true);
        f->SPKraj->PrzychodSP->SetValue(Currency::FromInt(30000 + 5000 * i));
        f->SPKraj->KosztUstawaSP->SetValue(Currency::FromInt(3000));
        if (i == 0) t.Zmieniany = f->SPKraj->PrzychodSP;
    }
    auto* o = dynamic_cast<TPITO*>(t.R->RycoO->AddPITO());
    // The index starts at 1. Both deduction sets get the same amounts, 500 from income and 300
    // from tax.
    for (int p = 1; p <= 2; ++p) {
        o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(p)->PITO_UlgaInternetowa->SetValue(
            Currency::FromInt(500));
        o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p)
            ->PITO_UlgaZaWyszkolenieUczniow->SetValue(Currency::FromInt(300));
    }
}

void ZbudujPIT36(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroPodatnika);
    t.R = dynamic_cast<TPITSkala*>(t.Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    t.R->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    t.R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    t.R->DochodyStosunekPracy->GetDochody(kdPod)->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(
        Currency::FromInt(40000));
    TPIT36_DG* dg = t.R->DochodyDG->GetDochody(kdPod);
    dg->PIT36_PrzychDG->SetValue(Currency::FromInt(60000));
    dg->PIT36_PrzychDG->SetCalcLockByUser(true);
    dg->PIT36_KosztyDG->SetValue(Currency::FromInt(20000));
    dg->PIT36_KosztyDG->SetCalcLockByUser(true);
    // The revenue box, not the costs box, is the one that changes, starting from 60000.
    t.Zmieniany = dg->PIT36_PrzychDG;
}

// Takes the builder as a function pointer, so the variants differ only in their set and the
// calculator switch while the measured steps stay identical.
void Uruchom(benchmark::State& state, void (*pZbuduj)(TZestaw&), bool pKalkulator) {
    Rejestruj();
    TZestaw t;
    pZbuduj(t);
    if (pKalkulator) t.Sekcja()->PIT36PIT37_CzyProgrObliczHPN->Tak->SetValue(true);
    // The first full calculation happens here, off the clock and after the switch is set. Without
    // it the first pass would also pay for calculating the new set.
    t.Przelicz();
    // The section's counter keeps running from the calculation above, so its present value is
    // subtracted at the end.
    const int start = t.Sekcja()->LiczbaUruchomienHPN();
    const Currency baza = t.Zmieniany->GetValue();
    int64_t przebiegi = 0;
    for (auto _ : state) {
        // The amount alternates between the base and the base plus one: 30000, 30001, 30000 and so
        // on for the joint return. It never drifts, so the tax situation stays nearly the same
        // however many passes run. The first pass writes the base amount again.
        t.Zmieniany->SetValue(baza + Currency::FromInt(przebiegi % 2));
        t.Przelicz();
        ++przebiegi;
        benchmark::DoNotOptimize(t.Sekcja()->PIT36PIT37_WynikHPNKwota->GetValue());
    }
    // If the counter rose by 20 over 10 passes, the result is 2.0. With no passes it is 0, which
    // avoids a division by zero.
    state.counters["runs_per_pass"] =
        przebiegi ? double(t.Sekcja()->LiczbaUruchomienHPN() - start) / double(przebiegi) : 0.0;
}

void BM_HPNJointPIT37(benchmark::State& state) {
    Uruchom(state, ZbudujPIT37, true);
}
void BM_HPNPIT36Business(benchmark::State& state) {
    Uruchom(state, ZbudujPIT36, true);
}
// Uses the same builder as BM_HPNJointPIT37, so the difference between the two times is the cost
// of the calculator.
void BM_HPNJointPIT37WithoutCalculator(benchmark::State& state) {
    Uruchom(state, ZbudujPIT37, false);
}

BENCHMARK(bench_hpn_cpp::BM_HPNJointPIT37)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_hpn_cpp::BM_HPNPIT36Business)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_hpn_cpp::BM_HPNJointPIT37WithoutCalculator)->Unit(benchmark::kMillisecond);

} // namespace bench_hpn_cpp
