// The business frames on the assistant's page of a one-taxpayer settlement: the first show of the flat-rate
// business frame (seven rate sections made in code and bound to the item's 47 answers), from the item's
// frame request until the window has laid it out and painted it; and the child relief's "więcej dzieci >":
// eleven children added in one engine batch, each with its frame, until the window has refreshed and
// painted them.
#include "assistant_page_bench.h"

#include "assistant/ui/asystent_dg_ryczalt_frame.h"
#include "assistant/ui/asystent_ulga_na_dzieci_frame.h"

#include <benchmark/benchmark.h>

namespace bench_assistant_business_frames {

using namespace main_window_bench;
using namespace uAsystentDGRyczaltFrame;

using TPage = assistant_page_bench::TAssistantPage;

TPage& Bench() {
    return assistant_page_bench::AssistantPage(1600, 900);
}

void BM_FlatRateBusinessFrameFirstShow(benchmark::State& State) {
    TPage& p = Bench();
    TAnswerer answers;
    uAsystent::TAsystent* a = p.MainFrame->OpenAsystentPage();
    QCoreApplication::processEvents();
    TDGRyczaltAsystentCollection* col = nullptr;
    for (TAsystentCollection* c : a->PrzychodyPolska)
        if (auto* s = dynamic_cast<TDGRyczaltAsystentCollection*>(c); s && s->Kogo() == kdPod) col = s;
    TAsystentItem* item = col ? (col->Count() > 0 ? col->Item(0) : col->AddItem()) : nullptr;
    if (!item) {
        State.SkipWithError("no flat-rate business item of the taxpayer");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    // An amount at 8,5 %: the section opens as the frame binds.
    if (auto* i = dynamic_cast<TDGRyczaltAsystentItem*>(item)) {
        i->DzialalnoscJednoosobowa->SetAsVariant(true);
        i->Stawka85.PodatnikPolskaNieobjety->SetAsText(QStringLiteral("1000"));
    }
    QCoreApplication::processEvents();
    for (auto _ : State) {
        item->CreateFrame(nullptr);
        auto* f = dynamic_cast<TAsystentDGRyczaltFrame*>(item->AsystentFrame());
        if (!f) {
            State.SkipWithError("no flat-rate business frame");
            break;
        }
        QCoreApplication::processEvents();
        f->repaint();
        State.PauseTiming();
        item->DestroyFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["fields"] = double(item->AsystentFields().size());
    if (answers.Asked > 0) State.counters["questions"] = answers.Asked;
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_FlatRateBusinessFrameFirstShow)->Unit(benchmark::kMillisecond);

// Counts the window's refreshes: each one updates the messages panel once.
class TRefreshCounter : public IAsystentMessagesPanel {
public:
    explicit TRefreshCounter(IAsystentMessagesPanel* APanel) : FPanel(APanel) {}
    void BeginUpdate() override {
        ++Refreshes;
        if (FPanel) FPanel->BeginUpdate();
    }
    void EndUpdate() override {
        if (FPanel) FPanel->EndUpdate();
    }
    void Update() override {
        if (FPanel) FPanel->Update();
    }
    int Refreshes = 0;

private:
    IAsystentMessagesPanel* FPanel;
};

void BM_ElevenChildrenInOneBatch(benchmark::State& State) {
    using namespace uAsystentUlgaNaDzieciFrame;
    TPage& p = Bench();
    TAnswerer answers;
    uAsystent::TAsystent* a = p.MainFrame->OpenAsystentPage();
    QCoreApplication::processEvents();
    TUlgaNaDzieciAsystentCollection* col = nullptr;
    for (TAsystentCollection* c : a->Odliczenia)
        if (auto* u = dynamic_cast<TUlgaNaDzieciAsystentCollection*>(c)) col = u;
    if (!col) {
        State.SkipWithError("no child relief");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    IAsystentMessagesPanel* panel = a->MessagesPanel;
    TRefreshCounter counter(panel);
    a->MessagesPanel = &counter;
    int children = 0, frames = 0, refreshes = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TAsystentItem* item = col->Count() > 0 ? col->Item(0) : col->AddItem();
        if (item) item->CreateFrame(nullptr);
        auto* f = item ? dynamic_cast<TAsystentUlgaNaDzieciFrame*>(item->AsystentFrame()) : nullptr;
        if (!f) {
            State.SkipWithError("no child relief frame");
            break;
        }
        QCoreApplication::processEvents();
        counter.Refreshes = 0;
        State.ResumeTiming();
        f->CountButton(11)->click();
        QCoreApplication::processEvents();
        f->repaint();
        State.PauseTiming();
        auto* u = static_cast<TUlgaNaDzieciAsystentItem*>(item);
        children = u->Dzieci()->Count();
        frames = 0;
        for (TAsystentItem* d : u->Dzieci()->AsystentItems())
            if (d->AsystentFrame()) ++frames;
        refreshes = counter.Refreshes;
        // A relief never accepted goes with its children on cancel.
        f->Cancel();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["children"] = children;
    State.counters["frames"] = frames;
    State.counters["refreshes"] = refreshes;
    if (answers.Asked > 0) State.counters["questions"] = answers.Asked;
    a->MessagesPanel = panel;
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_ElevenChildrenInOneBatch)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant_business_frames
