// The application object's set-up (every module the core makes itself, under the start-up lock) and a
// rebuild of the message panel with 1,000 messages.

#include "../tests/app/app_doubles.h"
#include "app/core.h"
#include "app/utils/utils.h"
#include "bench_app.h"
#include "import/year/import_registration.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_registration.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace bench_app_core {
// The settings, program and run folders all lie under one temporary directory, which this object
// owns. Env keeps the object in a static, so the directory lasts until the statics of the process
// are destroyed.
struct TEnv {
    QTemporaryDir dir;
    TEnv() {
        bench_app::App();
        Point();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        RejestrujEksportyImportu();
    }
    void Point() {
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("config")));
        SetProgramFilePath(dir.filePath(QStringLiteral("bin/Ryco2022Kvo")));
        TCore::SetRuntimeFolder(dir.filePath(QStringLiteral("run")));
    }
};
// Other benchmarks of the process point the settings and folders elsewhere: each use points them back here.
TEnv& Env() {
    // The constructor calls Point once, and the explicit call after it repeats that on every use.
    // The registrations stay in the constructor, so they run once per process.
    static TEnv e;
    e.Point();
    return e;
}

// Only Initialize is timed. Finalize runs with the clock stopped, so every pass after the first
// starts from a core that was taken down again.
static void BM_CoreSetUp(benchmark::State& state) {
    bench_app_core::Env();
    for (auto _ : state) {
        TCore::Initialize();
        state.PauseTiming();
        TCore::Finalize();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CoreSetUp)->Unit(benchmark::kMillisecond);

static void BM_MessagePanel1000(benchmark::State& state) {
    bench_app_core::Env();
    TCalcModulesNG modules;
    TTestWindow window;
    TRozliczenieCore rc(&window, &modules);
    rc.SetRozliczenie(std::make_unique<TRozliczenie_2022>(&rc, TDataTransfer_RodzajRozliczenia(1)));
    TPITFormul form(nullptr, TKogoDanePIT(0), nullptr);
    TTestView view(&form);
    view.FActive = true;
    rc.WidokStronFormularzyList().push_back(&view);
    std::vector<std::unique_ptr<TFakeControl>> controls;
    const TDataTransferErrorWeight weights[] = {err_High, err_Mid, err_Low, err_Info};
    // The names run downwards, and every third one carries a letter: i = 0 gives "1000a", i = 1
    // gives "999", i = 3 gives "997a". Each text occurs four times with two weights, because 250 %
    // 4 is 2: "Komunikat 0" is err_High at i = 0 and 500, and err_Low at i = 250 and 750.
    for (int i = 0; i < 1000; ++i) {
        auto* item = new TFakeItem(QString::number(1000 - i) + (i % 3 ? QString() : QStringLiteral("a")));
        item->AddError(QStringLiteral("Komunikat %1").arg(i % 250), weights[i % 4]);
        controls.push_back(std::make_unique<TFakeControl>(item, &form));
        rc.ControlList().push_back(controls.back().get());
    }
    for (auto _ : state) {
        rc.RefreshMessagePanel();
        benchmark::DoNotOptimize(window.Panel.CountAll());
    }
    state.counters["messages"] = window.Panel.CountAll();
    // The view is declared after rc and so is destroyed before it. Its address is taken out of
    // rc's list while it is still valid.
    rc.WidokStronFormularzyList().clear();
}
BENCHMARK(BM_MessagePanel1000)->Unit(benchmark::kMillisecond);

} // namespace bench_app_core
