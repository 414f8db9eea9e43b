// A PIT-36 whose PIT/ZG annexes sum the foreign rows of its PIT/B annexes.
//   BM_PIT36ZGFullCalculation: the first calculation of a return with 10 PIT/B annexes (all 18 foreign rows
//                              of each filled, over ten countries) and 10 PIT/ZG annexes (one per country).
//   BM_PIT36ZGOnePITBRowChange: one foreign row of the first PIT/B changed and the form set brought up to
//                               date.

#include "calc/framework/calc_observer.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <benchmark/benchmark.h>

namespace bench_pitzg_pitb {

// One number serves three uses: the count of PIT/B annexes, the count of PIT/ZG annexes and the
// size of kKraje. Raising it without adding names would leave null entries at the end of the
// array; lowering it without removing names does not compile.
constexpr int kAnnexes = 10;
// The same strings go into the dictionary, the PIT/B rows and the PIT/ZG annexes, so the country
// texts agree everywhere. Some hold non-ASCII letters, hence the reading through
// QString::fromUtf8.
const char* const kKraje[kAnnexes] = {"NIEMCY", "FRANCJA",   "CZECHY", "SŁOWACJA", "AUSTRIA",
                                      "WŁOCHY", "HISZPANIA", "DANIA",  "SZWECJA",  "NORWEGIA"};

// Besides registering the classes once per process, this prepares the country dictionary before
// Zbuduj enters country names.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyPITZG();
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        // Only an empty dictionary is filled, so existing entries are neither doubled nor
        // replaced. The entries get the texts 0 to 9, the index of each name in kKraje.
        if (kraje.Count() == 0)
            for (int i = 0; i < kAnnexes; ++i)
                new TDMKraj(&kraje, QString::number(i), QString::fromUtf8(kKraje[i]));
        done = true;
    }
}

// Z owns everything; R, Wiersz and PierwszyZG point into the set and end with it. Copying is
// deleted to keep Free to a single call.
struct TZestaw {
    TZestawFormularzy* Z = nullptr;
    TPITSkala* R = nullptr;
    TPFKwotowe* Wiersz = nullptr;
    TPITZG* PierwszyZG = nullptr;
    TZestaw() = default;
    TZestaw(const TZestaw&) = delete;
    TZestaw& operator=(const TZestaw&) = delete;
    ~TZestaw() { Z->Free(); }
};

// Derives a row from its number: pNr 12 gives the country at index 2, CZECHY, with revenue 1012
// and cost 300. Numbers from 10 up wrap round to the first countries again.
void Wiersz(TPFTekst* pKraj, TPFKwotowe* pPrzych, TPFKwotowe* pKoszty, int pNr) {
    pKraj->SetValue(QString::fromUtf8(kKraje[pNr % kAnnexes]));
    pPrzych->SetValue(Currency::FromInt(1000 + pNr));
    pKoszty->SetValue(Currency::FromInt(300));
}

void Zbuduj(TZestaw& t) {
    t.Z = TZestawFormularzy::Create(rroPodatnika);
    t.R = dynamic_cast<TPITSkala*>(t.Z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    t.R->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
    t.R->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
    // The choice of PIT-36 is calculated before the annexes are added. The call timed later is
    // therefore the first one that sees the annexes, not the first one on this set.
    t.R->GlobalSettings()->PerformCalculations();
    for (int i = 0; i < kAnnexes; ++i) {
        auto* b = dynamic_cast<TPITB*>(t.R->RycoB->RycoBOsoby(kdPod)->AddPITB());
        // Numbering starts one country further on each annex and runs on through its 18 rows: 0 to
        // 17 on the first, 9 to 26 on the last. One annex names eight countries twice and two
        // once, but over all ten annexes each country gets 18 rows.
        int nr = i;
        auto* dg = b->PITB_DaneDotyczaceDzialalnosciGospodarczej;
        Wiersz(dg->PITB_PrzychDG->PITB_ppZagrKraj, dg->PITB_PrzychDG->PITB_ppZagrPrzychDG,
               dg->PITB_KosztyDG->PITB_ppZagrKosztyDG, nr++);
        // This is row 0, so its country is NIEMCY and its revenue 1000. The first PIT/ZG is for
        // the same country, which ties the changed row to the total that is read.
        if (i == 0) t.Wiersz = dg->PITB_PrzychDG->PITB_ppZagrPrzychDG;
        for (TPITB_ZagranicaDG* z : dg->PITB_ZagranicaDG)
            Wiersz(z->PITB_ppZagrKraj, z->PITB_ppZagrPrzychDG, z->PITB_ppZagrKosztyDG, nr++);
        // Both partnerships are laid out alike: the first foreign row is split between the revenue
        // and cost sections, the further ones are in an array. nr is not reset between them.
        for (auto* s : {b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce1,
                        b->PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce2}) {
            Wiersz(s->PITB_PrzychPodatnika->PITB_ppZagrPrzychIKosztPodatnikaKraj,
                   s->PITB_PrzychPodatnika->PITB_ppZagrPrzychPodatnika,
                   s->PITB_KosztyPodatnika->PITB_ppZagrKosztyPodatnika, nr++);
            for (TPITB_ZagranicaSPiPodatn* z : s->PITB_ZagranicaSPiPodatn)
                Wiersz(z->PITB_ppZagrPrzychIKosztPodatnikaKraj, z->PITB_ppZagrPrzychPodatnika,
                       z->PITB_ppZagrKosztyPodatnika, nr++);
        }
    }
    // One annex per country, in the order of kKraje, added after the PIT/B rows are in place.
    for (int i = 0; i < kAnnexes; ++i) {
        auto* zg = dynamic_cast<TPITZG*>(t.R->RycoZG->RycoZGOsoby(kdPod)->AddPITZG());
        zg->Panstwo->SetValue(QString::fromUtf8(kKraje[i]));
        if (i == 0) t.PierwszyZG = zg;
    }
}

// The business revenue on the PIT/ZG for NIEMCY, the figure that the changed row is meant to
// reach.
TPFKwotowe* PrzychodZG(TZestaw& t) {
    return t.PierwszyZG->PIT36->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG;
}

void BM_PIT36ZGFullCalculation(benchmark::State& state) {
    Rejestruj();
    for (auto _ : state) {
        state.PauseTiming();
        auto* t = new TZestaw;
        // Building stays in the paused part, and the object is on the heap so that its destruction
        // can be paused as well.
        Zbuduj(*t);
        state.ResumeTiming();
        t->R->GlobalSettings()->PerformCalculations();
        benchmark::DoNotOptimize(PrzychodZG(*t)->GetValue());
        state.PauseTiming();
        delete t; // freeing the set is not timed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PIT36ZGFullCalculation)->Unit(benchmark::kMillisecond);

// One timed change, its own function so that callgrind can count the changes alone
// (--toggle-collect='*ZmianaWiersza*').
[[gnu::noinline]] void ZmianaWiersza(TZestaw& t, int n) {
    // n = 1 gives 1001, n = 99 gives 1099 and n = 100 gives 1000. As long as the caller raises n
    // by one each time, the value always differs from the one before.
    t.Wiersz->SetValue(Currency::FromInt(1000 + (n % 100)));
    t.R->GlobalSettings()->PerformCalculations();
    benchmark::DoNotOptimize(PrzychodZG(t)->GetValue());
}

void BM_PIT36ZGOnePITBRowChange(benchmark::State& state) {
    Rejestruj();
    TZestaw t;
    Zbuduj(t);
    t.R->GlobalSettings()->PerformCalculations();
    // Shared by the timed loop and the counted change after it, so the counted one also sets a new
    // amount.
    int n = 0;
    for (auto _ : state)
        ZmianaWiersza(t, ++n);
    // One more change, untimed, counts the calculation and check bodies it runs.
    int calc = 0, check = 0;
    // Installed only after the loop, so the timed iterations do not pay for the counting. Each
    // reported body adds to calc when the flag is true and to check otherwise.
    SetCalcBodyObserver([&](TFormNode*, bool pCalculation) { ++(pCalculation ? calc : check); });
    ZmianaWiersza(t, ++n);
    // The lambda holds references to the local counters, so it has to be removed before this
    // function returns.
    SetCalcBodyObserver(nullptr);
    state.counters["calc_bodies"] = calc;
    state.counters["check_bodies"] = check;
}
BENCHMARK(BM_PIT36ZGOnePITBRowChange)->Unit(benchmark::kMillisecond);

} // namespace bench_pitzg_pitb
