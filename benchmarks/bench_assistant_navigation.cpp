// The assistant's page with its main frame, tree and menus on a joint settlement holding every deduction
// topic of both spouses: opening the page, one answer with the tree rebuilt after it, and one undo.
#include "assistant_topics.h"
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"

#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_form.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_topic_registration.h"
#include "assistant/ui/asystent_tree.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "ui/controls/message_box.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace bench_assistant_navigation {

using namespace main_window_bench;

// The first amount answer of an item.
TAsystentField* FirstAmount(TAsystentItem* Item) {
    // Takes the first currency field, in field order, that can be edited and is not a result. Null
    // means the item has none, so callers must check.
    for (TAsystentField* f : Item->AsystentFields())
        if (f->FieldType() == uAsystentClasses::ftCurrency && !f->ReadOnly() && !f->IsResultField()) return f;
    return nullptr;
}

// State shared by the benchmarks below. A non-null W also marks the page as built, while Topics
// and Items are refreshed on each Open.
struct TPage {
    uMainForm::TMainForm* W = nullptr;
    QWidget* Page = nullptr;
    TAsystentMainFrame* MainFrame = nullptr;
    int Topics = 0, Items = 0;
};

TPage& Bench() {
    static TPage p;
    // Stands before the early return on purpose: the topic selection is renewed on each call, even
    // when the window exists already, since another benchmark may have installed a different set
    // in between.
    assistant_topics::Only({RejestrujTematyOdliczen, RejestrujTematyDochodow},
                           {RegisterAsystentTopicClasses});
    if (p.W) return p;
    Env();
    RejestrujEksportyAsystenta();
    RejestrujKonwerterZestawu();
    RegisterAsystentBaseFrames();
    TCore::Initialize();
    p.W = ShownWindow();
    p.W->resize(1200, 860);
    TRozliczenieCore* core = p.W->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowRazem));
    p.W->SetRozliczenieVisible(true);
    // The page is a child of the window, so Qt destroys it together with the window.
    p.Page = new QWidget(p.W);
    p.Page->setGeometry(0, 120, 1200, 740);
    p.Page->show();
    p.MainFrame = CreateAsystentMainFrame(p.W, p.Page);
    // Every deduction topic of both spouses with an amount, then back into the settlement document.
    TAnswerer answers;
    uAsystent::TAsystent* a = p.MainFrame->OpenAsystentPage();
    // The list is copied first, because adding items or answering could change Odliczenia while
    // the loop walks it.
    const std::vector<TAsystentCollection*> deductions(a->Odliczenia.begin(), a->Odliczenia.end());
    for (TAsystentCollection* c : deductions) {
        TAsystentItem* item = c->Count() > 0 ? c->Item(0) : c->AddItem();
        if (!item) continue;
        if (TAsystentField* f = FirstAmount(item)) f->SetAsText(QStringLiteral("100"));
    }
    // Events queued by the answers are handled while the page is still open, and those queued by
    // closing it are handled before the page is handed out.
    QCoreApplication::processEvents();
    p.MainFrame->CloseAsystentPage();
    QCoreApplication::processEvents();
    return p;
}

// Opens the page, lets its queued work finish and recounts topics and items. Closing is left to
// the caller, also on its error paths.
uAsystent::TAsystent* Open(TPage& P) {
    uAsystent::TAsystent* a = P.MainFrame->OpenAsystentPage();
    QCoreApplication::processEvents();
    P.Topics = int(a->Odliczenia.size());
    // The struct outlives the call, so without this reset the items of earlier openings would be
    // added in.
    P.Items = 0;
    for (TAsystentCollection* c : a->Odliczenia)
        P.Items += c->Count();
    return a;
}

void BM_OpenPage(benchmark::State& State) {
    TPage& p = Bench();
    TAnswerer answers;
    for (auto _ : State) {
        Open(p);
        // Closing and its queued events are kept out of the figure, but each opening needs them to
        // start from a closed page.
        State.PauseTiming();
        p.MainFrame->CloseAsystentPage();
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["topics"] = p.Topics;
    State.counters["items"] = p.Items;
    if (answers.Asked > 0) State.counters["questions"] = answers.Asked;
}
BENCHMARK(BM_OpenPage)->Unit(benchmark::kMillisecond);

// The taxpayer's internet relief amount, then the tree rebuilt as the controller's refresh does it.
TAsystentField* InternetAmount(uAsystent::TAsystent* A) {
    // Finds the collection by class name and owner, and checks Count() before asking for the first
    // item. The result is null when no such filled collection exists or its item has no editable
    // amount.
    for (TAsystentCollection* c : A->Odliczenia)
        if (c->ClassName() == QLatin1String("TInternetAsystentCollection") && c->MenuKogo() == kdPod &&
            c->Count() > 0)
            return FirstAmount(c->Item(0));
    return nullptr;
}

void BM_AnswerWithTreeRebuild(benchmark::State& State) {
    TPage& p = Bench();
    TAnswerer answers;
    uAsystent::TAsystent* a = Open(p);
    TAsystentField* amount = InternetAmount(a);
    if (!amount) {
        State.SkipWithError("no internet relief of the taxpayer");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    int n = 0;
    for (auto _ : State) {
        // Alternates between 250 and 200, so no pass repeats the answer of the one before.
        amount->SetAsText(QString::number(200 + (++n % 2) * 50));
        p.MainFrame->AsystentTree()->UpdateTree();
    }
    // Read before the page is closed, while the tree still shows the open assistant.
    State.counters["nodes"] = p.MainFrame->AsystentTree()->ListBoxInternal()->GlobalCount();
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_AnswerWithTreeRebuild)->Unit(benchmark::kMillisecond);

// Each pass prepares one change and one snapshot with the clock stopped, then times a single Undo.
void BM_Undo(benchmark::State& State) {
    TPage& p = Bench();
    TAnswerer answers;
    uAsystent::TAsystent* a = Open(p);
    TAsystentField* amount = InternetAmount(a);
    if (!amount) {
        State.SkipWithError("no internet relief of the taxpayer");
        p.MainFrame->CloseAsystentPage();
        return;
    }
    int n = 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Looked up again on each pass, because an undo may rebuild the items and leave the
        // earlier pointer dangling.
        amount = InternetAmount(a);
        if (amount) amount->SetAsText(QString::number(300 + (++n % 2) * 50));
        // Saved after the amount has changed, so that Undo has a step to take back. The amounts
        // alternate between 350 and 300.
        a->SaveUndoRedo();
        State.ResumeTiming();
        a->Undo(false);
        State.PauseTiming();
        // Events left by the undo are handled off the clock, so the figure covers the Undo call
        // alone and the next pass starts with an empty queue.
        QCoreApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["snapshots"] = double(a->FRedoUndoXMLList.size());
    p.MainFrame->CloseAsystentPage();
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant_navigation
