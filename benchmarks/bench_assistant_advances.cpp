// The scale advances on the assistant's page of a one-taxpayer settlement with an employment and other
// sources: the frame of fourteen sections built, bound and shown in the page until the window has laid it
// out, and its modal view from an income topic built, shown and closed again.
#include "assistant_page_bench.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"

#include <QTimer>

#include <benchmark/benchmark.h>

namespace bench_assistant_advances {

using namespace main_window_bench;
using namespace uAsystentZaliczkiSkalaFrame;

using TPage = assistant_page_bench::TAssistantPage;

TPage& Bench() {
    return assistant_page_bench::AssistantPage();
}

// The page opened over the taxpayer's employment and other sources, and the taxpayer's advances item.
TAsystentZaliczkiSkalaItem* OpenAdvances(TPage& p) {
    uAsystent::TAsystent* a = p.MainFrame->OpenAsystentPage();
    IAsystent* e = a ? a->AsystentIntf() : nullptr;
    if (!e) return nullptr;
    if (TIntfPtr<IStosunekPracy> praca = e->GetStosunekPracy()->AddPolska(kdPod))
        praca->GetPrzychod()->SetAsVariant(QVariant::fromValue(Currency::FromInt(40000)));
    e->GetInneZrodla()->AddPolska(kdPod);
    a->UpdateControls();
    QCoreApplication::processEvents();
    for (TAsystentCollection* c : a->Zaliczki)
        if (auto* z = dynamic_cast<TAsystentZaliczkiSkalaCollection*>(c); z && z->MenuKogo() == kdPod)
            return dynamic_cast<TAsystentZaliczkiSkalaItem*>(z->Count() > 0 ? z->Item(0) : z->AddItem());
    return nullptr;
}

int BoundControls(QWidget* Frame) {
    int n = 0;
    for (QWidget* w : Frame->findChildren<QWidget*>())
        if (auto* e = dynamic_cast<uAsystentControls::TEdit*>(w); e && e->AsystentField())
            ++n;
        else if (auto* c = dynamic_cast<uAsystentControls::TCheckBox*>(w); c && c->AsystentField())
            ++n;
    return n;
}

void BM_ScaleAdvancesFrameShown(benchmark::State& State) {
    TPage& p = Bench();
    TAnswerer answers;
    TAsystentZaliczkiSkalaItem* item = OpenAdvances(p);
    if (!item) {
        State.SkipWithError("no scale advances of the taxpayer");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    int controls = 0;
    int sections = 0;
    for (auto _ : State) {
        item->CreateFrame(nullptr);
        auto* f = dynamic_cast<TAsystentZaliczkiSkalaFrame*>(item->AsystentFrame());
        if (!f) {
            State.SkipWithError("no frame");
            break;
        }
        Until([f] { return f->isVisible(); });
        QCoreApplication::processEvents();
        State.PauseTiming();
        controls = BoundControls(f);
        sections = int(f->Sections().size());
        item->DestroyFrame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        State.ResumeTiming();
    }
    State.counters["sections"] = sections;
    State.counters["controls"] = controls;
    if (answers.Asked > 0) State.counters["questions"] = answers.Asked;
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_ScaleAdvancesFrameShown)->Unit(benchmark::kMillisecond);

// The view the employment's "Zaliczki" button opens, closed as soon as its window runs.
void BM_ScaleAdvancesModalShown(benchmark::State& State) {
    TPage& p = Bench();
    TAsystentZaliczkiSkalaItem* item = OpenAdvances(p);
    if (!item) {
        State.SkipWithError("no scale advances of the taxpayer");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    const TZaliczkiSkalaShowModalTypes types{TZaliczkiSkalaShowModalType::StosunekPracy,
                                             TZaliczkiSkalaShowModalType::ZaliczkiArt44ust1a};
    int shown = 0;
    for (auto _ : State) {
        QTimer::singleShot(0, [&shown] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                if (m->isVisible()) ++shown;
                m->close();
            }
        });
        TAsystentZaliczkiSkalaItem::ShowModal(item, kdPod, types);
        State.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        State.ResumeTiming();
    }
    State.counters["shown"] = shown;
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_ScaleAdvancesModalShown)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant_advances
