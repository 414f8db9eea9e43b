// The assistant's windows: building the editing window of the schema's largest form, one commit of an amount
// with its recalculation, and both persons' trees for an imported settlement of about 1 MB.
#include "bench_app.h"
#include "prep_settlement.h"

#include "Reduvizuzereri/windows/data_form.h"
#include "Reduvizuzereri/windows/data_form_controls.h"
#include "Reduvizuzereri/windows/data_tree_view.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench_plugin_windows {
using namespace RycoPrep;

// Three benchmarks over the 2022 schema, each starting with app() so that the application exists
// before a widget is made. The two window benchmarks pick a form with largestForm and open it with
// editingWindow; the tree benchmark reads and calculates a settlement once and then builds the
// trees in its timed loop. The schema is fetched before the timing starts.
void app() {
    bench_app::App();
}

// The element counts itself before its children, so a leaf gives 1 and a parent of two leaves
// gives 3.
int elementCount(TElementDef* E) {
    int n = 1;
    for (int i = 0; i < E->ChildCount(); ++i)
        n += elementCount(E->GetChildElement(i));
    return n;
}

TFormDef* largestForm(TRycoDataDef* Def, int* Count = nullptr) {
    TFormDef* best = nullptr;
    int most = 0;
    // The strict comparison keeps the first of equally large forms. Without forms the result is
    // null and Count gets 0.
    for (const auto& f : Def->Forms())
        if (const int n = elementCount(f.get()); n > most) {
            most = n;
            best = f.get();
        }
    if (Count) *Count = most;
    return best;
}

std::unique_ptr<TData_form> editingWindow(TFormDef* Form) {
    auto f = std::make_unique<TData_form>(nullptr, std::make_unique<TRycoData>(2022, -1));
    f->SetKogo(kd_podatnika);
    f->SetPITTypes(PITTypeSet(PIT_Skala));
    f->SetMainPITType(PIT_Skala);
    f->SetFormDef(Form);
    f->show();
    // Handles the events that showing the window has queued, so that they fall inside the caller's
    // timing and not after it.
    QCoreApplication::processEvents();
    return f;
}

void BM_EditingWindowOfTheLargestForm(benchmark::State& state) {
    app();
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    int elements = 0;
    TFormDef* form = largestForm(def.get(), &elements);
    int controls = 0;
    for (auto _ : state) {
        // The window is destroyed at the end of each pass, so its teardown is timed along with its
        // building.
        auto f = editingWindow(form);
        controls = int(f->findChildren<TSimpleControl*>().size());
    }
    state.counters["elements"] = elements;
    state.counters["controls"] = controls;
}
BENCHMARK(BM_EditingWindowOfTheLargestForm)->Unit(benchmark::kMillisecond);

void BM_OneCommitWithRecalculation(benchmark::State& state) {
    app();
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    auto f = editingWindow(largestForm(def.get()));
    TKwotaEdit* amount = nullptr;
    // isVisible holds only when the parents are shown too, which is why editingWindow shows the
    // window first.
    for (TKwotaEdit* k : f->findChildren<TKwotaEdit*>())
        if (!k->GetReadOnly() && k->isVisible()) {
            amount = k;
            break;
        }
    if (!amount) {
        state.SkipWithError("no amount to enter");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        amount->EditEnter();
        // The amount differs from the one committed just before: n = 1 gives 1001,50, n = 499
        // gives 1499,50 and n = 500 starts over at 1000,50.
        amount->Edit()->setText(QString::number(1000 + (++n % 500)) + QStringLiteral(",50"));
        amount->EditExit();
    }
}
BENCHMARK(BM_OneCommitWithRecalculation)->Unit(benchmark::kMillisecond);

void BM_BothTreesOfAnImported1MBSettlement(benchmark::State& state) {
    app();
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    const QString xml = Bench::settlement();
    auto data = Bench::readSettlement(xml, def.get());
    if (!data) {
        state.SkipWithError("settlement not read");
        return;
    }
    QString errs;
    def->CalculateAll(data.get(), errs);
    int items = 0;
    for (auto _ : state) {
        // Reset in each pass, so the counter reports the items of one pair of trees and not a sum
        // over the passes.
        items = 0;
        for (TKogoData k : {kd_podatnika, kd_malzonka}) {
            Data::TreeView::TTreeView t;
            t.SetRycoDataDef(def);
            t.SetRycoData(data.get());
            t.SetKogoTreeView(k);
            t.LoadTreeView();
            QTreeWidgetItemIterator it(&t);
            for (; *it; ++it)
                ++items;
        }
    }
    state.counters["bytes"] = double(xml.toUtf8().size());
    state.counters["items"] = items;
}
BENCHMARK(BM_BothTreesOfAnImported1MBSettlement)->Unit(benchmark::kMillisecond);

} // namespace bench_plugin_windows
