// A joint PIT-37 with two PIT/O annexes of eight children each, claimed by both spouses.
//   BM_ChildReliefMonthChange: one month box of one child changed and the form set brought up to date
//                              (ordinal numbers, monthly maxima, joint amounts, the sharing and row 3).

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <benchmark/benchmark.h>

namespace bench_child_relief {

// The flag lets the benchmark function be entered repeatedly while the classes are registered once
// per process.
void Rejestruj() {
    static bool done = false;
    if (!done) {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPITOZalacznika();
        RejestrujKlasyPodatnikow();
        done = true;
    }
}

// Builds the whole settlement outside the loop, then times one box change plus the recalculation
// it causes.
void BM_ChildReliefMonthChange(benchmark::State& state) {
    Rejestruj();
    TZestawFormularzy* z = TZestawFormularzy::Create(rroMalzonkowRazem);
    auto* r = dynamic_cast<TPITSkala*>(z->AddForm(QStringLiteral("TPITSkala"), kdPod));
    r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
    r->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->SetValue(true);
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetValue(Currency::FromInt(40000));
    // Locking keeps the typed 40,000 as the tax, which a calculation could otherwise replace,
    // since no income is entered here.
    r->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->SetCalcLockByUser(true);
    TPFLogiczne* miesiac = nullptr;
    for (int a = 0; a < 2; ++a) {
        auto* o = dynamic_cast<TPITO*>(r->RycoO->AddPITO());
        for (int i = 0; i < TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
            TPITO_DaneIdentyfikacyjneDziecka* s = o->PITO_DaneIdentyfikacyjneDziecka[i];
            // Numbers run on across the annexes: annex 1, child 3 gives 1 * 8 + 3 = 11. The names
            // stay distinct as long as an annex holds no more than 8 children. Birth dates repeat
            // between annexes, so the name is what tells such children apart.
            s->PITO_ImieDziecka->SetValue(QStringLiteral("Dziecko%1").arg(a * 8 + i));
            s->PITO_NazwiskoDziecka->SetValue(QStringLiteral("Kowalski"));
            s->PITO_DataUrDziecka->SetDate(QDate(2012, 1, 1 + i));
            s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(true);
            // The second claimant gets the odd months 1, 3, 5, 7, 9 and 11, while the first claims
            // the whole year, so the two claims overlap for each child.
            for (int m = 1; m <= 12; m += 2)
                s->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)
                    ->PITO_OdliczenieMiesiacami->GetMiesiac(m)
                    ->SetValue(true);
        }
        // Month 2 was left unset by the loop above, so the first switch to true in the timed loop
        // is a real change.
        if (a == 0)
            miesiac = o->PITO_DaneIdentyfikacyjneDziecka[0]
                          ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2)
                          ->PITO_OdliczenieMiesiacami->GetMiesiac(2);
    }
    // The first full calculation is done before timing, so the loop measures bringing an already
    // calculated set up to date.
    z->GlobalSettings()->PerformCalculations();
    bool v = false;
    for (auto _ : state) {
        // The value flips on each pass, since setting the same value again would leave nothing to
        // recalculate.
        v = !v;
        miesiac->SetValue(v);
        z->GlobalSettings()->PerformCalculations();
    }
    // The month box belongs to this set, so its pointer must not be used after this call.
    z->Free();
}
BENCHMARK(BM_ChildReliefMonthChange)->Unit(benchmark::kMillisecond);

} // namespace bench_child_relief
