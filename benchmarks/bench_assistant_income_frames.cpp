// The employment frame on the assistant's page of a one-taxpayer settlement: one revenue amount committed
// with Enter in the frame, until the engine's cycle, the calculation and the window's controls are done.
#include "assistant_page_bench.h"

#include "assistant/ui/asystent_stosunek_pracy_frame.h"
#include "ui/controls/message_box.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace bench_assistant_income_frames {

using namespace main_window_bench;
using namespace uAsystentStosunekPracyFrame;

using TPage = assistant_page_bench::TAssistantPage;

TPage& Bench() {
    return assistant_page_bench::AssistantPage();
}

void BM_EmploymentAmountCommitted(benchmark::State& State) {
    TPage& p = Bench();
    TAnswerer answers;
    uAsystent::TAsystent* a = p.MainFrame->OpenAsystentPage();
    QCoreApplication::processEvents();
    TAsystentStosunekPracyCollection* col = nullptr;
    // There is no break, so the last matching collection wins if there are several. The cast is
    // tested before Kogo() is called, since it gives null for collections of other topics.
    for (TAsystentCollection* c : a->PrzychodyPolska)
        if (auto* s = dynamic_cast<TAsystentStosunekPracyCollection*>(c); s && s->Kogo() == kdPod) col = s;
    // An existing item is reused and one is added only to an empty collection, so repeated runs on
    // the shared page don't pile up items.
    TAsystentItem* item = col ? (col->Count() > 0 ? col->Item(0) : col->AddItem()) : nullptr;
    if (item) item->CreateFrame(nullptr);
    auto* f = item ? dynamic_cast<TAsystentStosunekPracyFrame*>(item->AsystentFrame()) : nullptr;
    // This one test covers a missing collection, a missing item and a frame of another type. The
    // page is closed before leaving, because the next run opens it again.
    if (!f) {
        State.SkipWithError("no employment frame of the taxpayer");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    QCoreApplication::processEvents();
    uAsystentControls::TEdit* edit = f->Edit(QStringLiteral("Przychod"));
    int n = 0;
    for (auto _ : State) {
        edit->setFocus();
        // The amount alternates between 50100 and 50000, so each Enter commits a value different
        // from the one before.
        edit->setText(QString::number(50000 + (++n % 2) * 100));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers synchronously and takes no ownership, so the event can live on the
        // stack.
        QCoreApplication::sendEvent(edit, &press);
        // Work the commit has queued is run here, inside the timed pass.
        QCoreApplication::processEvents();
    }
    State.counters["fields"] = double(item->AsystentFields().size());
    if (answers.Asked > 0) State.counters["questions"] = answers.Asked;
    f->Cancel();
    QCoreApplication::processEvents();
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_EmploymentAmountCommitted)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant_income_frames
