// The first building of box 53's sub-field panel on a PIT-37 page view: its screen read, its controls
// moved onto the panel's page, a field control per sub-field, and the panel placed and scaled under the box.
// The generated screen when the module carries it, else the test folder's screen of box 53.
#include "form_view_bench.h"
#include "ryco_bench_paths.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/dll_base_module.h"
#include "calc/framework/resources.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/fmx_screen_name.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench_sub_field_panel {

// Times ShowSubFieldPanel when the panel does not exist yet: each pass deletes the panel with the
// clock stopped, so that the next one has to build it again. The setup registers the year's
// classes, points the settings and program folders at their places and puts a PIT-37 on a page
// view. The end of the function takes all this down in a fixed order, also when the box is not
// found.
static void BM_FirstBuildOfBox53Panel(benchmark::State& state) {
    form_view_bench::App();
    RejestrujKlasyRoku2022();
    RejestrujRozliczenie2022();
    QTemporaryDir dir;
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    auto modules = std::make_unique<TCalcModulesNG>();
    auto window = std::make_unique<form_view_bench::THarness>(modules.get(), 1000, 900);
    TPITFormul* pit37 = window->PIT37();
    const QString analytic = QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota");
    // The resource name comes from the form's symbol and the sub-field's analytic; its presence
    // decides which screen is measured, and the label at the end tells which one it was.
    const bool generated = ResourceExists(FMXScreenResourceName(pit37->FormulName().Symbol, analytic));
    QString fixture;
    if (!generated) {
        QFile f(QStringLiteral(RYCO_FORMVIEW_FIXTURES "/box53_screen.fmx"));
        if (f.open(QIODevice::ReadOnly)) fixture = QString::fromLatin1(f.readAll());
        // The source holds a reference to the local fixture text, so it must be cleared before
        // this function returns.
        TFormulControl::SubFieldScreenSource() = [&fixture](const QString&, QString& Text) {
            Text = fixture;
            return true;
        };
    }
    auto* v = new TWidokStronFormularzy(window.get(), window.get());
    v->setGeometry(0, 0, 816, 880);
    v->AddFormul(pit37);
    v->SetActive(true);
    TFormulControl* c53 = nullptr;
    for (TFormulControl* c : v->AllFieldList())
        if (c->CIFRecord().Symbol == QLatin1String("53")) c53 = c;
    if (!c53) {
        state.SkipWithError("no box 53");
    } else {
        for (auto _ : state) {
            c53->ShowSubFieldPanel();
            state.PauseTiming();
            // Checked while the clock is stopped, before the panel is used for its count and
            // deleted.
            if (!c53->SubFieldPanel()) {
                state.SkipWithError("no panel");
                break;
            }
            state.counters["sub-fields"] = double(c53->SubFieldList().size());
            delete c53->SubFieldPanel();
            state.ResumeTiming();
        }
    }
    state.SetLabel(generated ? "generated screen" : "test folder's screen");
    // The view is a child of the window but goes first, while the window and the modules still
    // exist; deleting it also takes it off its parent, so the window does not delete it again.
    delete v;
    TFormulControl::SubFieldScreenSource() = {};
    // The window was built on the modules' pointer, so it is destroyed before them.
    window.reset();
    modules.reset();
    // Put back before the temporary folder is removed at the end of the function, so the settings
    // do not keep pointing into it.
    platform::TSettingsStore::SetRootFolder(QString());
}
BENCHMARK(BM_FirstBuildOfBox53Panel)->Unit(benchmark::kMillisecond);

} // namespace bench_sub_field_panel
