// Printing: a twenty-page settlement (PIT-37 and PIT-36, each with a PIT/O) exported to PDF through the print
// window, from the recorded pages to the file written on the worker (offscreen platform).
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"
#include "platform/shell_services.h"
#include "settlement/formul.h"
#include "transfer/year/year_forms.h"
#include "ui/main/print_form.h"

#include <QCheckBox>
#include <QFile>
#include <QPdfDocument>

#include <vector>

#include <benchmark/benchmark.h>

namespace bench_print {
using namespace main_window_bench;
// Builds a settlement of two main forms with annexes, opens the print window on it and times
// CreatePDF. The forms are added first, then the settlement is calculated and marked for printing,
// and only then is the window made, whose page boxes are trimmed to a fixed number. After each
// export the PDF is opened, with the clock stopped, to count its pages.
TPITFormul* AddForm(TRozliczenie* R, TRyco_2022 Kind) {
    return R->FormulCollections()
        .GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol)
        ->AddExternal(kogo_podatnika);
}
// Looks through the collections nested in the owner and adds a form to those of the PITO index; an
// owner without one stays as it was.
void AddPITO(TPITFormul* Owner) {
    TFormulCollections& own = Owner->FormulCollections();
    for (int i = 0; i < own.Count(); ++i)
        if (own.Items(i)->FormulName().Index == int(PITO)) own.Items(i)->AddExternal(kogo_podatnika);
}

static void BM_TwentyPageSettlementToPDF(benchmark::State& state) {
    Env();
    qputenv("HOME", Env().Dir.filePath(QStringLiteral("home")).toUtf8());
    // The replacement only answers true, so a request to show the file opens no folder window.
    platform::ShellServices().ShowFileInFolder = [](const QString&) { return true; };
    TCore::Initialize();
    uMainForm::TMainForm* w = ShownWindow();
    w->SetRozliczenieVisible(true);
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    AddPITO(AddForm(r, PIT37));
    AddPITO(AddForm(r, PIT36));
    r->Calculate();
    r->SetAllFormulToPrint();
    w->SetCurrentFileName(Env().Dir.filePath(QStringLiteral("r.xml")));
    r->ResetModified();
    TPrintForm window(w, r);
    // Twenty pages whatever the forms' layouts: pages are left out from the ends of the tabs in turn.
    constexpr int kPages = 20;
    std::vector<std::vector<QCheckBox*>> kept;
    int total = 0;
    for (TPITTabItem2* tab : window.Tabs()) {
        kept.push_back(tab->PagesToPrintArray());
        total += int(kept.back().size());
    }
    // The trimming below leaves each tab at least one page, so with more than twenty tabs it could
    // never get down to twenty and would not end.
    if (total < kPages || window.Tabs().size() > size_t(kPages)) {
        state.SkipWithError("the settlement has fewer than twenty pages, or more tabs");
        return;
    }
    // Two tabs of 12 and 11 pages make 23: the turns take one page from the first, the second and
    // the first again, leaving 10 and 10.
    for (size_t t = 0; total > kPages; t = (t + 1) % kept.size())
        if (kept[t].size() > 1) {
            kept[t].back()->setChecked(false);
            kept[t].pop_back();
            --total;
        }
    const QString pdf = TPrintForm::PDFFileName(w->GetSuggestNameToPrint(r));
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // With the old file gone, the page count below cannot come from an earlier pass.
        QFile::remove(pdf);
        state.ResumeTiming();
        window.CreatePDF();
        state.PauseTiming();
        QPdfDocument doc;
        doc.load(pdf);
        pages = doc.pageCount();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_TwentyPageSettlementToPDF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace bench_print
