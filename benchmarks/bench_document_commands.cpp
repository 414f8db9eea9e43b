// The main window's document commands: a settlement of spouses filing separately with twenty forms created
// through the new-settlement frame, and a settlement file of about 1 MB written and opened again (offscreen
// platform, the program's own year module).
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/formul.h"
#include "transfer/year/year_forms.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/create_rozliczenie_frame.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace bench_document_commands {
using namespace main_window_bench;

// Ticks the PIT-37 of each person and adds PIT/O annexes with the rows' plus buttons until the frame counts
// Count forms.
bool TickForms(TCreateRozliczenieFrame* Frame, int Count) {
    for (TRozliczenieTree* tree : {Frame->NewFormulTreePodatnik(), Frame->NewFormulTreeMalzonek()})
        for (TRozliczenieTreeItem* t : tree->EntryItems())
            if (t->XMLFormul()->FType.startsWith(QLatin1String("P37_")))
                for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                    if (r->CheckBox() && !r->CheckBox()->isChecked()) r->CheckBox()->click();
    TOsobaListBoxItemLayout* last = nullptr;
    for (int pass = 0; pass < Count && Frame->GetFormulCount() < Count; ++pass) {
        const int before = Frame->GetFormulCount();
        for (TRozliczenieTree* tree : {Frame->NewFormulTreePodatnik(), Frame->NewFormulTreeMalzonek()})
            for (TRozliczenieTreeItem* t : tree->EntryItems())
                for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                    if (Frame->GetFormulCount() < Count &&
                        t->XMLFormul()->FType.startsWith(QLatin1String("PO_")) && r->AddButton() &&
                        r->isEnabledTo(tree)) {
                        r->AddButton()->click();
                        last = r;
                    }
        if (Frame->GetFormulCount() == before) break;
    }
    // An annex whose first copy also counts its return may pass the mark: one copy less.
    if (Frame->GetFormulCount() > Count && last && last->RemoveButton()) last->RemoveButton()->click();
    return Frame->GetFormulCount() == Count;
}

static void BM_CreateKind4SettlementOf20FormsThroughTheFrame(benchmark::State& state) {
    Env();
    TCore::Initialize();
    uMainForm::TMainForm* w = ShownWindow();
    w->resize(1200, 800);
    int created = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* frame = new TCreateRozliczenieFrame(w, false, w);
        frame->setGeometry(0, 0, 1000, 700);
        frame->show();
        frame->OnCreateRozliczenie = [&created](QObject*) { ++created; };
        frame->SetRodzajRozliczenia(4);
        if (!TickForms(frame, 20)) {
            state.SkipWithError("the frame does not offer twenty forms");
            delete frame;
            break;
        }
        const int before = created;
        state.ResumeTiming();
        frame->CreateRozliczenieButtonClick();
        Until([&] { return created > before; });
        state.PauseTiming();
        state.counters["forms"] = double(w->RozliczenieCore()->Rozliczenie()->AllPITFormulList().size());
        delete frame;
        w->RozliczenieCore()->Rozliczenie()->ResetModified();
        w->SetRozliczenieVisible(false);
        state.ResumeTiming();
    }
    FreeWindows();
    TCore::Finalize();
}
BENCHMARK(BM_CreateKind4SettlementOf20FormsThroughTheFrame)->Unit(benchmark::kMillisecond);

// The shown main window holding a settlement filled to about 1 MB.
static uMainForm::TMainForm* ShownWindowWith1MBSettlement() {
    Env();
    TCore::Initialize();
    uMainForm::TMainForm* w = ShownWindow();
    w->SetRozliczenieVisible(true);
    FillToSize(w->RozliczenieCore()->Rozliczenie(), 1024 * 1024);
    return w;
}

static void BM_SaveAndReopenA1MBSettlementFile(benchmark::State& state) {
    uMainForm::TMainForm* w = ShownWindowWith1MBSettlement();
    const QString file = Env().Dir.filePath(QStringLiteral("duzy.Ryco2022Kvo"));
    qint64 size = 0, saveMs = 0, openMs = 0;
    int runs = 0;
    for (auto _ : state) {
        TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
        QElapsedTimer clock;
        clock.start();
        if (!w->SaveRozliczenie(r, file, false, true)) {
            state.SkipWithError("the file was not written");
            break;
        }
        saveMs += clock.restart();
        size = QFileInfo(file).size();
        // RYCO_BENCH_KEEP=<file>: a copy of the saved settlement, to open by hand.
        if (const QString keep = qEnvironmentVariable("RYCO_BENCH_KEEP"); !keep.isEmpty() && runs == 0) {
            QFile::remove(keep);
            QFile::copy(file, keep);
        }
        clock.restart();
        w->SetRozliczenieVisible(false);
        w->OpenFile(file);
        openMs += clock.elapsed();
        ++runs;
        if (!w->RozliczenieVisible()) {
            state.SkipWithError("the file did not open");
            break;
        }
    }
    state.counters["file_bytes"] = double(size);
    state.counters["save_ms"] = runs ? double(saveMs) / runs : 0;
    state.counters["close_open_ms"] = runs ? double(openMs) / runs : 0;
    state.counters["forms"] = double(w->RozliczenieCore()->Rozliczenie()->AllPITFormulList().size());
    FreeWindows();
    TCore::Finalize();
}
BENCHMARK(BM_SaveAndReopenA1MBSettlementFile)->Unit(benchmark::kMillisecond);

// The window's refresh after a committed amount of the shown PIT-37 in the opened 1 MB settlement: the
// calculation, the shown controls and the message panel. Arg 1: every form's view made first (as the views
// were made on opening before they were made when first shown).
static void BM_RefreshAfterACommitInTheOpened1MBSettlement(benchmark::State& state) {
    uMainForm::TMainForm* w = ShownWindowWith1MBSettlement();
    const QString file = Env().Dir.filePath(QStringLiteral("duzy_commit.Ryco2022Kvo"));
    if (!w->SaveRozliczenie(w->RozliczenieCore()->Rozliczenie(), file, false, true)) {
        state.SkipWithError("the file was not written");
        return;
    }
    w->SetRozliczenieVisible(false);
    w->OpenFile(file);
    TRozliczenieCore* core = w->RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    if (state.range(0))
        for (TWidokStronFormularzy* v : w->PageViews())
            v->BuildControls();
    TWidokStronFormularzy* shown = w->ActivePageView();
    IDataTransferForm* form = shown && shown->GetFormul() ? shown->GetFormul()->DataTransferForm() : nullptr;
    TIntfPtr<IDataTransferItem> box;
    for (int i = 0; form && i < form->ItemCount() && !box; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i);
            item && item->DataType() == dtt_Currency && item->GetEnabled() && !item->IsResultField())
            box = item;
    if (!box) {
        state.SkipWithError("no amount box on the shown form");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        box->SetAsString(QString::number(1000 + (++n % 7)));
        r->Calculate();
        core->UpdateControls();
    }
    state.counters["controls"] = double(core->ControlList().size());
    FreeWindows();
    TCore::Finalize();
}
BENCHMARK(BM_RefreshAfterACommitInTheOpened1MBSettlement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace bench_document_commands
