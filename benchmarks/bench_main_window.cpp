// The main window: from the core's set-up to a shown, activated window with its start area; and from there to a
// shown PIT-37 whose first page is rendered (offscreen platform).
#include "app/core.h"
#include "app/dll_base_module.h"
#include "app/rozliczenie_core.h"
#include "import/import_registration.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace bench_main_window {

struct TEnv {
    QTemporaryDir Dir;
    TEnv() {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "*.info=false");
        // Never freed: the renderer library and the fonts outlive the benchmarks.
        new QApplication(argc, argv);
        platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
        TCore::SetRuntimeFolder(Dir.filePath(QStringLiteral("run")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        RejestrujEksportyImportu();
    }
};
TEnv& Env() {
    static TEnv e;
    return e;
}

template <class F> void Until(F Done) {
    while (!Done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A window as the program opens it: made, shown, exposed and through its first activation.
uMainForm::TMainForm* ShownWindow() {
    auto* w = new uMainForm::TMainForm();
    w->show();
    w->activateWindow();
    Until([w] { return w->windowHandle() && w->windowHandle()->isExposed() && w->WindowCreated(); });
    return w;
}

void FreeWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!Core) return;
    const auto left = Core->MainFormList();
    for (::TMainFormBase* w : left) delete dynamic_cast<QWidget*>(w);
}

} // namespace bench_main_window
using namespace bench_main_window;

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
        uMainForm::TMainForm* w = ShownWindow();
        state.ResumeTiming();
        w->SetRozliczenieVisible(true);
        TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
        r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37)].Symbol)->AddExternal(kogo_podatnika);
        w->FormulTreeUpdate();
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
