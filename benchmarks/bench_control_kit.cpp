// The tree-like list box: 2,000 rows in three levels are filled into a shown box, then End selects the
// last row and the box runs its timers until its layout has settled and the row is scrolled to.
#include "ui/controls/list_box_internal.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace bench_control_kit {

void App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance()) new QApplication(argc, argv); // lives to the end of the process
}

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
    while (Box.IsTimersEnabled()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace bench_control_kit
using namespace bench_control_kit;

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
