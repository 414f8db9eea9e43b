// The tree-like list box: 2,000 rows in three levels are filled into a shown box, then End selects the
// last row and the box runs its timers until its layout has settled and the row is scrolled to. The form
// preview from Show to its sharp first page, the opening of a long flat combo box, and the settings dialog
// over large dictionaries.
#include "form_view_bench.h"
#include "ryco_bench_paths.h"
#include "ui/controls/flat_combo_box.h"
#include "ui/controls/history_field_frame.h"
#include "ui/controls/list_box_internal.h"
#include "ui/controls/settings_form.h"
#include "ui/formview/formul_preview.h"

#include "app/core.h"
#include "app/field_history.h"
#include "app/settings_module.h"
#include "app/utils/dll_base_module.h"
#include "calc/framework/settlement_structure.h"
#include "import/year/import_registration.h"
#include "platform/settings_store.h"
#include "transfer/year/year_registration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench_control_kit {

using form_view_bench::App;

// 20 top rows, 10 forms each, 9 annexes each: 20 + 200 + 1,800 = 2,020 rows, the last one an annex.
void Fill(TListBoxInternal& Box) {
    for (int t = 0; t < 20; ++t) {
        auto* top = new TListBoxItemInternal(&Box);
        top->SetText(QStringLiteral("Rozliczenie %1").arg(2022 - t));
        Box.AddObject(top);
        for (int f = 0; f < 10; ++f) {
            auto* form = new TListBoxItemInternal(&Box);
            form->SetText(QStringLiteral("Formularz PIT-37 nr %1").arg(f));
            top->AddObject(form);
            for (int a = 0; a < 9; ++a) {
                auto* annex = new TListBoxItemInternal(&Box);
                annex->SetText(QStringLiteral("Załącznik PIT/O nr %1 do formularza").arg(a));
                form->AddObject(annex);
            }
        }
    }
}

void Settle(TListBoxInternal& Box) {
    while (Box.IsTimersEnabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

static void BM_TreeListBoxFillAndSelectLast(benchmark::State& state) {
    App();
    for (auto _ : state) {
        QWidget window;
        window.resize(400, 600);
        auto* box = new TListBoxInternal(&window);
        box->setGeometry(0, 0, 400, 600);
        window.show();
        Fill(*box);
        box->CollapseAll();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &end);
        Settle(*box);
        if (box->Selected() != box->GlobalItems().back() || !box->Selected()->Visible())
            state.SkipWithError("the last row is not selected and shown");
    }
    state.SetItemsProcessed(state.iterations() * 2020);
}
BENCHMARK(BM_TreeListBoxFillAndSelectLast)->Unit(benchmark::kMillisecond)->Iterations(3);

// The preview of a PIT-37 over a window: from Show (growing out of a button, the thumbnail first) until
// the render thread's drawing of the first page is shown sharp.
static void BM_FormulPreviewShowToSharpFirstPage(benchmark::State& state) {
    QTemporaryDir dir;
    App();
    RejestrujKlasyRoku2022();
    RejestrujRozliczenie2022();
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    TCalcModulesNG modules;
    form_view_bench::THarness window(&modules, 1000, 900);
    auto structure = TXMLRozliczenie::CanCreate(modules.HighestModule()->GetResourceHandle(), rrPodatnika);
    TXMLFormul* pit37 = nullptr;
    for (TXMLFormul* f : structure->FFormulList)
        if (f->FType == QStringLiteral("P37_29")) pit37 = f;
    if (!pit37) {
        state.SkipWithError("no PIT-37 in the year's structure");
        return;
    }
    auto* button = new QWidget(&window);
    button->setGeometry(600, 300, 22, 21);
    button->show();
    for (auto _ : state) {
        QPointer<TFormulPreview2> preview = new TFormulPreview2(&window, window.RozliczenieCore());
        preview->Show(button, pit37);
        while (preview && preview->PageShown() != TFormulPreview2::TPageShown::Sharp)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        if (!preview) state.SkipWithError("the preview went away");
        delete preview;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FormulPreviewShowToSharpFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// A flat combo box of 200 rows with the last one chosen: opening its list, scrolled to that row.
static void BM_FlatComboBoxOpen200Rows(benchmark::State& state) {
    App();
    QWidget window;
    window.resize(400, 300);
    auto* combo = new TFlatComboBox(&window);
    combo->setGeometry(10, 10, 250, 26);
    QStringList rows;
    for (int i = 1; i <= 200; ++i)
        rows << QStringLiteral("Urząd skarbowy numer %1").arg(i);
    combo->AssignStrings(rows);
    combo->SetItemIndex(199);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        combo->SetDropDownState(true);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!combo->DropDown()) state.SkipWithError("the list did not open");
        combo->SetDropDownState(false);
        // A list just closed opens again only after its 100 ms lock.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FlatComboBoxOpen200Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

// The settings dialog over 42 dictionaries of 2,000 values each: opening it and choosing one dictionary
// on its "Słowniki" tab, the values listed.
static void BM_SettingsDialogOpenAndChooseDictionary(benchmark::State& state) {
    QTemporaryDir dir;
    App();
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    TCore::SetRuntimeFolder(dir.filePath(QStringLiteral("run")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    RejestrujKlasyRoku2022();
    RejestrujRozliczenie2022();
    RejestrujEksportyImportu(); // the address dictionaries the core binds
    TCore::Initialize();
    const QStringList names = THistoryFieldFrame::SlownikiNames();
    if (names.size() != 42 || !Core || !Core->FieldHistoryModule()) {
        state.SkipWithError("no 42 dictionaries");
        return;
    }
    for (const QString& n : names) {
        TSymbolItems* items = Core->FieldHistoryModule()->GetFieldSymbol(n)->Items();
        for (int i = 0; i < 2000; ++i)
            items->Add(QStringLiteral("%1 wartość %2").arg(n).arg(i));
    }
    const int chosen = names.indexOf(QStringLiteral("Nazwiska"));
    for (auto _ : state) {
        auto* form = new TSettingsForm;
        form->show();
        form->TabControl2->setCurrentWidget(form->tiSlowniki);
        form->HistoryFieldFrame->SlownikiComboBox()->setCurrentIndex(chosen);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (form->HistoryFieldFrame->SlownikListBox()->GlobalCount() != 2000)
            state.SkipWithError("not listed");
        form->close();
        delete form;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    Core->SettingsModule()->SetNoSave(true);
    TCore::Finalize();
    TCore::SetRuntimeFolder(QString());
    platform::TSettingsStore::SetRootFolder(QString());
}
BENCHMARK(BM_SettingsDialogOpenAndChooseDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace bench_control_kit
