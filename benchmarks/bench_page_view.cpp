// The page view of a PIT-37: one page bitmap at screen size through the render thread, opening the view
// with all its pages rendered and their field controls, one typed value committed (undo state, calculation
// and refresh of every control), and the values of the tax page drawn over its background.
#include "ui/formview/formul_control.h"
#include "ui/formview/render_thread.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/dll_base_module.h"
#include "app/rozliczenie_core.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/base_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench_page_view {

constexpr TRyco_2022 PIT37Kind = PIT37;

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never freed: the renderer library and the fonts outlive the benchmarks.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class THarness : public TMainFormInternal {
public:
    explicit THarness(TCalcModulesNG* Modules) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(RozliczenieCore(), rrPodatnika));
        resize(1936, 1080);
        show();
    }
    // The views go before the settlement they show.
    ~THarness() override {
        qDeleteAll(findChildren<TWidokStronFormularzy*>(Qt::FindDirectChildrenOnly));
        RozliczenieCore()->FreeAndNilRozliczenie();
    }
    TPITFormul* PIT37() {
        TRozliczenie* r = RozliczenieCore()->Rozliczenie();
        const auto l = r->FormulListByClass<uRozliczenie::TPIT37>();
        if (!l.empty()) return l.front();
        return r->FormulCollections()
            .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37Kind)].Symbol)
            ->AddExternal(kogo_podatnika);
    }
};

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TCalcModulesNG> Modules;
    std::unique_ptr<THarness> Window;
    TSetup() {
        App();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        Modules = std::make_unique<TCalcModulesNG>();
        Window = std::make_unique<THarness>(Modules.get());
    }
    // A view one screen (1920) wide.
    TWidokStronFormularzy* View() {
        auto* v = new TWidokStronFormularzy(Window.get(), Window.get());
        v->setGeometry(0, 0, 1936, 1080);
        v->AddFormul(Window->PIT37());
        return v;
    }
};

// Until every page has its background and the render thread has ended.
void WaitIdle(TWidokStronFormularzy* V) {
    const auto done = [V] {
        if (V->RenderThread()) return false;
        for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
            if (p->Bitmap().isNull()) return false;
        return true;
    };
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

} // namespace bench_page_view
using namespace bench_page_view;

static void BM_PageBitmapThroughRenderThread(benchmark::State& state) {
    TSetup s;
    TWidokStronFormularzy* v = s.View();
    bool got = false;
    v->OnPageRendered = [&](TStronaFormularza*) { got = true; };
    v->SetActive(true);
    WaitIdle(v);
    for (auto _ : state) {
        state.PauseTiming();
        v->ReleasePageBitmaps();
        got = false;
        state.ResumeTiming();
        TRenderThread::Render(v);
        while (!got)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.PauseTiming();
        WaitIdle(v);
        state.ResumeTiming();
    }
    delete v;
}
BENCHMARK(BM_PageBitmapThroughRenderThread)->Unit(benchmark::kMillisecond);

static void BM_OpenPIT37ViewAllPagesRendered(benchmark::State& state) {
    TSetup s;
    for (auto _ : state) {
        TWidokStronFormularzy* v = s.View();
        v->SetActive(true);
        WaitIdle(v);
        state.PauseTiming();
        delete v;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPIT37ViewAllPagesRendered)->Unit(benchmark::kMillisecond);

static void BM_CommitRecalculateRefresh(benchmark::State& state) {
    TSetup s;
    TWidokStronFormularzy* v = s.View();
    v->SetActive(true);
    WaitIdle(v);
    TFormulControl* box = nullptr;
    for (TFormulControl* c : v->AllFieldList())
        if (c->CIFRecord().Symbol == QLatin1String("52")) box = c;
    if (!box) {
        state.SkipWithError("no box 52");
        delete v;
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->ControlInterface()->SetText(QString::number(60000 + (++n % 2)));
        state.ResumeTiming();
        box->CommitValue();
    }
    state.counters["controls"] = double(v->AllFieldList().size());
    delete v;
}
BENCHMARK(BM_CommitRecalculateRefresh)->Unit(benchmark::kMillisecond);

static void BM_RenderDataTaxPage(benchmark::State& state) {
    TSetup s;
    TPITFormul* f = s.Window->PIT37();
    f->DataTransferForm()->FindItem(QStringLiteral("52"))->SetAsText(QStringLiteral("60000"));
    QImage page(1904, 2692, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::white);
        f->RenderData(page, 2, 0xFF00008B, true);
        benchmark::DoNotOptimize(page.bits());
    }
}
BENCHMARK(BM_RenderDataTaxPage)->Unit(benchmark::kMillisecond);
