#pragma once
// What the assistant's frame benchmarks share: a shown main window over a new settlement of one taxpayer
// with the program's topics registered, and the assistant's main frame made in a page of it.

#include "assistant_topics.h"
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"
#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_topic_registration.h"
#include "transfer/converter/konwerter_zestawu.h"

namespace assistant_page_bench {

struct TAssistantPage {
    uMainForm::TMainForm* W = nullptr;
    TAsystentMainFrame* MainFrame = nullptr;
};

// Made on the first call, the window Width by Height with the page under its top 120 pixels.
inline TAssistantPage& AssistantPage(int Width = 1200, int Height = 860) {
    static TAssistantPage p;
    assistant_topics::Only({RejestrujTematyOdliczen, RejestrujTematyDochodow},
                           {RegisterAsystentTopicClasses});
    if (p.W) return p;
    main_window_bench::Env();
    RejestrujEksportyAsystenta();
    RejestrujKonwerterZestawu();
    RegisterAsystentBaseFrames();
    TCore::Initialize();
    p.W = main_window_bench::ShownWindow();
    p.W->resize(Width, Height);
    TRozliczenieCore* core = p.W->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
    p.W->SetRozliczenieVisible(true);
    auto* page = new QWidget(p.W);
    page->setGeometry(0, 120, Width, Height - 120);
    page->show();
    p.MainFrame = CreateAsystentMainFrame(p.W, page);
    return p;
}

} // namespace assistant_page_bench
