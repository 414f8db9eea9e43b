// The main window: from the core's set-up to a shown, activated window with its start area; and from there to
// a shown PIT-37 whose first page is rendered (offscreen platform).
#include "main_window_bench.h"

#include "app/opp_module.h"
#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "transfer/year/year_forms.h"
#include "ui/controls/opp_list_form.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <benchmark/benchmark.h>

namespace bench_main_window {

using namespace main_window_bench;

// User interface work is timed up to a visible result, with the clock stopped for teardown. The
// core is shared state that must be initialised before a window or frame is made and finalised
// only after these are gone. This benchmark sets the core up anew in each pass because that is
// part of what it times; the other two do it once around their loops.
static void BM_CoreSetUpToShownWindow(benchmark::State& state) {
    Env();
    for (auto _ : state) {
        TCore::Initialize();
        ShownWindow();
        state.PauseTiming();
        FreeWindows();
        TCore::Finalize();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CoreSetUpToShownWindow)->Unit(benchmark::kMillisecond);

static void BM_ShownWindowToPIT37FirstPageRendered(benchmark::State& state) {
    Env();
    TCore::Initialize();
    for (auto _ : state) {
        state.PauseTiming();
        // FreeWindows() ends each pass, so the window must be fetched again and w must not be kept
        // beyond it.
        uMainForm::TMainForm* w = ShownWindow();
        state.ResumeTiming();
        w->SetRozliczenieVisible(true);
        TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
        // The form kind serves as the index into the symbol table, and the symbol found there
        // selects the collection that the form is added to.
        r->FormulCollections()
            .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37)].Symbol)
            ->AddExternal(kogo_podatnika);
        w->FormulTreeUpdate();
        // The checks run in this order because front() on an empty list is undefined. Only the
        // first page's bitmap is awaited; later pages may still be without one when the clock
        // stops.
        Until([w] {
            TWidokStronFormularzy* v = w->ActivePageView();
            if (!v || v->Formularze().empty()) return false;
            const auto& pages = v->Formularze().front()->StronyFormularza();
            return !pages.empty() && !pages.front()->Bitmap().isNull();
        });
        state.PauseTiming();
        FreeWindows();
        state.ResumeTiming();
    }
    TCore::Finalize();
}
BENCHMARK(BM_ShownWindowToPIT37FirstPageRendered)->Unit(benchmark::kMillisecond);

// The organisation chooser's frame filled with 500 cards of a fixture list, up to its first shown picture.
static void BM_OrganisationFrameWith500Cards(benchmark::State& state) {
    Env();
    TCore::Initialize();
    QStringList lines;
    for (int i = 1; i <= 500; ++i)
        lines << QStringLiteral(
                     "%1,%2,\"Fundacja numer %1\",\"ul. Długa %1\",00-001,Warszawa,22%1,biuro%1@example.org,"
                     "http://www.fundacja%1.example,,,,,,,,%3,\"cel %1\",https://opp.example/%1")
                     .arg(i)
                     .arg(qint64(i), 10, 10, QLatin1Char('0'))
                     .arg(i % 7);
    // The module gets the lines by address; they are declared before it and so outlive it.
    TOPPModule module({}, &lines);
    for (auto _ : state) {
        auto* frame = new TOPPFrame(nullptr, true, false, &module);
        frame->resize(720, 600);
        frame->show();
        // Handles the events pending after show(), so that their work falls inside the measured
        // time.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frame->Cards().size());
        state.PauseTiming();
        delete frame;
        // Events left over from the deleted frame are handled off the clock and do not burden the
        // next pass.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    TCore::Finalize();
}
BENCHMARK(BM_OrganisationFrameWith500Cards)->Unit(benchmark::kMillisecond);

} // namespace bench_main_window
