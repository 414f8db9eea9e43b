// The summary page of the year in a shown main window (its comparison of settlement kinds, the purpose and
// identification sections), on a joint settlement (a joint PIT-37 with its PIT/O, two PIT-11 of each spouse).
//   BM_SummaryFourKinds: the four kinds compared on the workers, from the block's Update to the last
//                        result shown. Counters: update_ms (the Update call on the UI thread: the XML taken,
//                        the rows put in their loading state), longest_ui_step_ms (the longest turn of the
//                        event loop while the kinds arrive: a delivery with its repaint).
//   BM_SummaryTakeXML: what the UI thread takes before a worker starts: the settlement XML, its hash and
//                      the copy's core.
//   BM_SummaryDelivery: one kind's result shown on its row (report total, warning, loading state left) and
//                       cached.
//   BM_SummaryOneKindOnACopy: one kind on one worker: the copy rebuilt from the XML and its report, without
//                             and with a conversion.
//   BM_SummaryPostWithRefresh: a surname typed into the identification section's edit and posted: the box
//                              written, the settlement calculated, the window and every summary control
//                              refreshed, the comparison's run stopped and offered again.

#include "main_window_bench.h"
#include "summary_comparison_fixture.h"

#include "summary/summary_comparison.h"
#include "summary/summary_controls.h"
#include "summary/summary_converter.h"
#include "summary/summary_page.h"

#include "app/rozliczenie_core.h"
#include "ui/controls/base_windows.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

namespace bench_summary_cpp {

struct TWindow {
    uMainForm::TMainForm* W = nullptr;
    TPodsumowanieFrame_2022* Page = nullptr;
    TPodsumowanieRowContainer* Block = nullptr;
    TWindow() {
        main_window_bench::Env();
        summary_comparison_fixture::RegisterYear();
        RegisterPodsumowanieClasses();
        if (!Core) TCore::Initialize();
        W = main_window_bench::ShownWindow();
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(summary_comparison_fixture::JointSettlement(core));
        W->SetRozliczenieVisible(true);
        W->SetPodsumowanieVisible(true);
        Page = dynamic_cast<TPodsumowanieFrame_2022*>(W->PodsumowanieFrame());
        Block = Page ? Page->PodsumowanieRowContainer() : nullptr;
        if (!Block) {
            std::fprintf(stderr, "the summary page of the year was not made\n");
            std::exit(1);
        }
        Block->SetIsRowsExpanded(true);
        WaitDone();
    }
    bool Done() const {
        if (Block->PodsumowanieConverterThread()) return false;
        for (TPodsumowanieRow* r : Block->PodsumowanieRowList())
            if (r->IsLoading()) return false;
        return true;
    }
    // The longest turn of the event loop until the comparison is done, in ms. Between turns with nothing to
    // do the loop sleeps a millisecond, as the window's own sleeps until an event: spinning it took the one
    // core from the workers.
    double WaitDone() {
        double longest = 0;
        QElapsedTimer t;
        while (!Done()) {
            t.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            longest = std::max(longest, t.nsecsElapsed() / 1e6);
            if (!Done()) QThread::msleep(1);
        }
        return longest;
    }
};

TWindow& Window() {
    static TWindow w;
    return w;
}

// One comparison from the block's Update to the last kind shown, in a function of its own for callgrind's
// toggle (the workers' part is their task, `Start`'s second lambda); gives the longest turn, Update's ms in
// Update.
[[gnu::noinline]] double OneComparison(TWindow& w, double& Update) {
    w.Block->ClearCache();
    QElapsedTimer t;
    t.start();
    w.Block->Update();
    Update = t.nsecsElapsed() / 1e6;
    return w.WaitDone();
}

void BM_SummaryFourKinds(benchmark::State& State) {
    TWindow& w = Window();
    double update = 0, updateMax = 0, longest = 0;
    int n = 0;
    for (auto _ : State) {
        double u = 0;
        longest = std::max(longest, OneComparison(w, u));
        update += u;
        updateMax = std::max(updateMax, u);
        ++n;
    }
    State.counters["update_ms"] = n ? update / n : 0;
    State.counters["update_max_ms"] = updateMax;
    State.counters["longest_ui_step_ms"] = longest;
    State.counters["workers"] = PodsumowanieWorkers().Count();
}
BENCHMARK(BM_SummaryFourKinds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_SummaryTakeXML(benchmark::State& State) {
    TWindow& w = Window();
    TRozliczenieCore* core = w.W->RozliczenieCore();
    for (auto _ : State) {
        const QString xml = core->Rozliczenie()->GetXML();
        benchmark::DoNotOptimize(RozliczenieXMLHash(xml));
        benchmark::DoNotOptimize(std::make_shared<TPodsumowanieConverterCore>(*core));
    }
}
BENCHMARK(BM_SummaryTakeXML)->Unit(benchmark::kMillisecond);

void BM_SummaryDelivery(benchmark::State& State) {
    TWindow& w = Window();
    TPodsumowanieRow* row = w.Block->RowOfKind(rrMalzonkowOsobno);
    const QString raport = row->RaportXML(), xml = row->ConvertedXML(), warning = row->Warning();
    for (auto _ : State) {
        row->SetRaportXML(raport);
        row->SetWarning(warning);
        row->SetConvertedXML(xml);
        row->EndLoading();
        w.Block->AddToCache(rrMalzonkowOsobno, xml, raport, warning, QByteArray("h"));
        row->repaint();
    }
}
BENCHMARK(BM_SummaryDelivery)->Unit(benchmark::kMillisecond);

void BM_SummaryOneKindOnACopy(benchmark::State& State) {
    TWindow& w = Window();
    auto core = std::make_shared<TPodsumowanieConverterCore>(*w.W->RozliczenieCore());
    const QString xml = w.W->RozliczenieCore()->Rozliczenie()->GetXML();
    for (auto _ : State) {
        std::unique_ptr<TRozliczenie_2022> r = TRozliczenie_2022::Recreate(core.get(), xml);
        if (State.range(0) == 1) r->ConvertRodzajRozliczenia(rrMalzonkowOsobno);
        benchmark::DoNotOptimize(r->GetPodsumowanieRaport());
    }
}
// 0: the copy and its report (the current kind); 1: with the conversion to spouses separately.
BENCHMARK(BM_SummaryOneKindOnACopy)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

void BM_SummaryPostWithRefresh(benchmark::State& State) {
    TWindow& w = Window();
    TRozliczenie* r = w.W->RozliczenieCore()->Rozliczenie();
    TIntfPtr<IPodatnik> p = r->CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    TIntfPtr<IDataTransferString> nazwisko = p->GetNazwisko();
    uPodsumowanieBaseFrame_2022::TEdit* e = nullptr;
    for (auto* c : w.Page->findChildren<uPodsumowanieBaseFrame_2022::TEdit*>())
        if (c->DataTransferItem() == static_cast<IDataTransferItem*>(nazwisko.Get())) e = c;
    if (!e) {
        State.SkipWithError("the identification section has no surname edit");
        return;
    }
    int controls = 0;
    for (QWidget* c : w.Page->findChildren<QWidget*>())
        controls += uPodsumowanieBaseFrame_2022::AsPodsumowanieControl(c) ? 1 : 0;
    int i = 0;
    for (auto _ : State) {
        e->SetText(++i % 2 ? QStringLiteral("Kowalska") : QStringLiteral("Nowak"));
        e->Post(true, false);
    }
    if (nazwisko->GetAsString() != e->Text()) State.SkipWithError("the post did not reach the box");
    State.counters["summary_controls"] = controls;
    w.Block->Update();
    w.WaitDone();
}
BENCHMARK(BM_SummaryPostWithRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace bench_summary_cpp
