// One PIT-37 page at 1000 x 1414 pixels through the renderer library, the icons module's start-up and
// one run of the form-page generator.
#include "bench_app.h"
#include "ryco_bench_paths.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/resources_graph.h"

#include "app/utils/dll_base_module.h"
#include "calc/framework/settlement_structure.h"
#include "platform/settings_store.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench_form_pages {

using bench_app::App;

// The benchmarks share one preparation, which must come before anything is loaded from
// ProgramResourceModule(): the application object, a settings folder inside the caller's temporary
// directory, and the program folder with the built binaries. Two of them then look up the type
// P37_29 in the settlement structure to get its page resource names. One draws the first of those
// pages in-process, the other hands their number to an external generator; the third only
// constructs the icons module. The caller's directory must outlive the work, as it is removed with
// its object.
void Setup(QTemporaryDir& Dir) {
    App();
    platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
}

static void BM_PIT37PageCreateBitmap(benchmark::State& state) {
    QTemporaryDir dir;
    Setup(dir);
    auto structure = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
    const QStringList names =
        structure->FFormulTypes->GetXMLFormulType(QStringLiteral("P37_29"))->GetSVGResNames();
    // Only the first name is loaded, so the list must not be empty. Loading stays outside the
    // loop, which leaves just the drawing in the time.
    TSVGImageArray pages = LoadSVGPageImages({names.first()}, ProgramResourceModule());
    for (auto _ : state) {
        auto bmp = pages[0].SVGImage->CreateBitmap(1000, 1414, false, 0);
        benchmark::DoNotOptimize(bmp.get());
    }
}
BENCHMARK(BM_PIT37PageCreateBitmap)->Unit(benchmark::kMillisecond);

static void BM_IconsModuleCreate(benchmark::State& state) {
    QTemporaryDir dir;
    Setup(dir);
    for (auto _ : state) {
        // The module is also destroyed within the pass, so its teardown is part of the figure.
        TIconsModule icons;
        benchmark::DoNotOptimize(icons.ObjectCount());
    }
}
BENCHMARK(BM_IconsModuleCreate)->Unit(benchmark::kMillisecond);

static void BM_GeneratorRunPIT37(benchmark::State& state) {
    QTemporaryDir dir;
    Setup(dir);
    // The generator checks the form's pages against the count it is given: the count the build made them in.
    const QString pages = QString::number(TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1)
                                              ->FFormulTypes->GetXMLFormulType(QStringLiteral("P37_29"))
                                              ->GetSVGResNames()
                                              .size());
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral(RYCO_BIN_DIR "/ryco_gen_formpages"),
                {dir.filePath(QStringLiteral("out")), QStringLiteral(RYCO_FIELDMAP_DIR "/pit37.fmap"),
                 QStringLiteral("FillDataTransferPIT37"), QStringLiteral("P37_29"),
                 QStringLiteral("pit37_29"), QStringLiteral("PIT-37"), pages, QStringLiteral("PIT37")});
        // Without -1 the wait would end after Qt's default of 30 seconds, and the exit code would
        // be read from a process still running.
        p.waitForFinished(-1);
        if (p.exitCode() != 0) state.SkipWithError("the generator failed");
    }
}
// A pass starts a whole process, so the count is fixed at three instead of being left to the
// library.
BENCHMARK(BM_GeneratorRunPIT37)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace bench_form_pages
