// The business frames on the assistant's page of a one-taxpayer settlement: the first show of the flat-rate
// business frame (seven rate sections made in code and bound to the item's 47 answers), from the item's
// frame request until the window has laid it out and painted it.
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"

#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_dg_ryczalt_frame.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_topic_registration.h"
#include "transfer/converter/konwerter_zestawu.h"

#include <benchmark/benchmark.h>

namespace {

using namespace main_window_bench;
using namespace uAsystentDGRyczaltFrame;

struct TPage {
    uMainForm::TMainForm* W = nullptr;
    TAsystentMainFrame* MainFrame = nullptr;
};

TPage& Bench() {
    static TPage p;
    if (p.W) return p;
    Env();
    RejestrujTematyOdliczen();
    RejestrujTematyDochodow();
    RejestrujEksportyAsystenta();
    RejestrujKonwerterZestawu();
    RegisterAsystentBaseFrames();
    RegisterAsystentTopicClasses();
    TCore::Initialize();
    p.W = ShownWindow();
    p.W->resize(1600, 900);
    TRozliczenieCore* core = p.W->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
    p.W->SetRozliczenieVisible(true);
    auto* page = new QWidget(p.W);
    page->setGeometry(0, 120, 1600, 780);
    page->show();
    p.MainFrame = CreateAsystentMainFrame(p.W, page);
    return p;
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

} // namespace
