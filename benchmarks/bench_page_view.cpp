// The page view of a PIT-37: one page bitmap at screen size through the render thread, opening the view
// with all its pages rendered and their field controls, one typed value committed (undo state, calculation
// and refresh of every control, also with twenty findings on the boxes and their field messages), the values
// of the tax page drawn over its background, and the suggestions of a box over 10 000 remembered values.
#include "form_view_bench.h"
#include "ryco_bench_paths.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/render_thread.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/field_history.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/dll_base_module.h"
#include "import/year/import_registration.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/base_windows.h"
#include "ui/formview/autocomplete_panel.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench_page_view {

using form_view_bench::App;

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TCalcModulesNG> Modules;
    std::unique_ptr<form_view_bench::THarness> Window;
    TSetup() {
        App();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        Modules = std::make_unique<TCalcModulesNG>();
        Window = std::make_unique<form_view_bench::THarness>(Modules.get(), 1936, 1080);
    }
    // A view one screen (1920) wide.
    TWidokStronFormularzy* View() {
        auto* v = new TWidokStronFormularzy(Window.get(), Window.get());
        v->setGeometry(0, 0, 1936, 1080);
        v->AddFormul(Window->PIT37());
        return v;
    }
};

// Until every page has its background and the render thread has ended.
void WaitIdle(TWidokStronFormularzy* V) {
    const auto done = [V] {
        if (V->RenderThread()) return false;
        for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
            if (p->Bitmap().isNull()) return false;
        return true;
    };
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// With RYCO_BENCH_PAGES set to a folder, the pages' bitmaps as PNG files there: builds compared pixel by
// pixel.
void SavePages(TWidokStronFormularzy* V) {
    const QString folder = qEnvironmentVariable("RYCO_BENCH_PAGES");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    int n = 0;
    for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza()) {
        const QImage& b = p->Bitmap();
        // The name carries the format and a digest of every byte, the unused alpha of RGB32 included.
        QCryptographicHash md5(QCryptographicHash::Md5);
        for (int y = 0; y < b.height(); ++y)
            md5.addData(
                QByteArrayView(reinterpret_cast<const char*>(b.constScanLine(y)), b.width() * b.depth() / 8));
        b.save(QDir(folder).filePath(QStringLiteral("page%1_%2x%3_format%4_%5.png")
                                         .arg(++n)
                                         .arg(b.width())
                                         .arg(b.height())
                                         .arg(int(b.format()))
                                         .arg(QString::fromLatin1(md5.result().toHex()))));
    }
}

static void BM_PageBitmapThroughRenderThread(benchmark::State& state) {
    TSetup s;
    TWidokStronFormularzy* v = s.View();
    bool got = false;
    v->OnPageRendered = [&](TStronaFormularza*) { got = true; };
    v->SetActive(true);
    WaitIdle(v);
    for (auto _ : state) {
        state.PauseTiming();
        v->ReleasePageBitmaps();
        got = false;
        state.ResumeTiming();
        TRenderThread::Render(v);
        // Waiting as the program's event loop waits: a polling loop would take the worker's core.
        while (!got)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        WaitIdle(v);
        state.ResumeTiming();
    }
    SavePages(v);
    delete v;
}
BENCHMARK(BM_PageBitmapThroughRenderThread)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_OpenPIT37ViewAllPagesRendered(benchmark::State& state) {
    TSetup s;
    for (auto _ : state) {
        TWidokStronFormularzy* v = s.View();
        v->SetActive(true);
        WaitIdle(v);
        state.PauseTiming();
        delete v;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPIT37ViewAllPagesRendered)->Unit(benchmark::kMillisecond);

static void BM_CommitRecalculateRefresh(benchmark::State& state) {
    TSetup s;
    TWidokStronFormularzy* v = s.View();
    v->SetActive(true);
    WaitIdle(v);
    TFormulControl* box = nullptr;
    for (TFormulControl* c : v->AllFieldList())
        if (c->CIFRecord().Symbol == QLatin1String("52")) box = c;
    if (!box) {
        state.SkipWithError("no box 52");
        delete v;
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->ControlInterface()->SetText(QString::number(60000 + (++n % 2)));
        state.ResumeTiming();
        box->CommitValue();
    }
    state.counters["controls"] = double(v->AllFieldList().size());
    delete v;
}
BENCHMARK(BM_CommitRecalculateRefresh)->Unit(benchmark::kMillisecond);

static void BM_RenderDataTaxPage(benchmark::State& state) {
    TSetup s;
    TPITFormul* f = s.Window->PIT37();
    f->DataTransferForm()->FindItem(QStringLiteral("52"))->SetAsText(QStringLiteral("60000"));
    QImage page(1904, 2692, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.fill(Qt::white);
        f->RenderData(page, 2, 0xFF00008B, true);
        benchmark::DoNotOptimize(page.bits());
    }
}
BENCHMARK(BM_RenderDataTaxPage)->Unit(benchmark::kMillisecond);

// Findings on the boxes of the form, shown as their field messages while the commit recalculates.
int BoxFindings(TPITFormul* Form) {
    int findings = 0;
    IDataTransferForm* form = Form->DataTransferForm();
    for (int i = 0; i < form->ItemCount(); ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i)) findings += item->ErrorCount();
    return findings;
}

// Twenty findings on a PIT-37: an invalid PESEL, and text that is no amount typed into the first free amount
// boxes until the form carries twenty.
static void BM_CommitRecalculateRefreshWithFindings(benchmark::State& state) {
    constexpr int Wanted = 20;
    TSetup s;
    TWidokStronFormularzy* v = s.View();
    v->SetActive(true);
    WaitIdle(v);
    TFormulControl *box = nullptr, *pesel = nullptr;
    for (TFormulControl* c : v->AllFieldList()) {
        if (c->CIFRecord().Symbol == QLatin1String("52")) box = c;
        if (c->CIFRecord().Symbol == QLatin1String("1")) pesel = c;
    }
    if (!box || !pesel) {
        state.SkipWithError("no box 52 or 1");
        delete v;
        return;
    }
    const auto commit = [](TFormulControl* C, const QString& Text) {
        C->ControlInterface()->SetText(Text);
        C->CommitValue();
    };
    TPITFormul* pit37 = s.Window->PIT37();
    commit(pesel, QStringLiteral("12345678901"));
    for (TFormulControl* c : v->AllFieldList()) {
        if (BoxFindings(pit37) >= Wanted) break;
        IDataTransferItem* item = c->DataTransferItem();
        if (c == box || !item || !c->ControlInterface() || c->ControlInterface()->GetReadOnly() ||
            (int(item->DataType()) & 0x7F) != dtt_Currency || item->ErrorCount() > 0)
            continue;
        commit(c, QStringLiteral("abc"));
    }
    const int findings = BoxFindings(pit37);
    if (findings < Wanted) {
        state.SkipWithError("fewer than twenty findings");
        delete v;
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box->ControlInterface()->SetText(QString::number(60000 + (++n % 2)));
        state.ResumeTiming();
        box->CommitValue();
    }
    state.counters["findings"] = BoxFindings(pit37);
    state.counters["findings_before"] = findings;
    delete v;
}
BENCHMARK(BM_CommitRecalculateRefreshWithFindings)->Unit(benchmark::kMillisecond);

// The surname box's suggestions after "Kowal" with 10 000 remembered surnames, all of them starting so (the
// list shows the setting's most).
static void BM_UpdateAutoCompleteOver10000Values(benchmark::State& state) {
    TSetup s;
    TCore::SetRuntimeFolder(s.Dir.filePath(QStringLiteral("run")));
    RejestrujEksportyImportu();
    {
        TSettingsModule settings;
        settings.SetIsLicAccept(true);
        settings.SetM0011627(true);
        settings.SetAutoComplete(true);
        settings.SetAutoCompleteMoreThan(false);
        settings.Save();
    }
    TCore::Initialize();
    TFieldSymbol* symbol =
        Core ? Core->FieldHistoryModule()->GetFieldSymbol(QStringLiteral("Nazwiska")) : nullptr;
    if (!symbol) {
        state.SkipWithError("no dictionary Nazwiska");
        TCore::Finalize();
        return;
    }
    for (int i = 0; i < 10000; ++i)
        symbol->Items()->Add(QStringLiteral("Kowalski%1").arg(i, 5, 10, QLatin1Char('0')));
    TWidokStronFormularzy* v = s.View();
    v->SetActive(true);
    WaitIdle(v);
    TFormulControl* box = nullptr;
    for (TFormulControl* c : v->AllFieldList())
        if (c->DataTransferItem() &&
            c->DataTransferItem()->GetAnalytic().endsWith(
                QLatin1String("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                Qt::CaseInsensitive))
            box = c;
    if (!box) {
        state.SkipWithError("no surname box");
        delete v;
        TCore::Finalize();
        return;
    }
    box->ControlInterface()->SetText(QStringLiteral("Kowal"));
    for (auto _ : state)
        box->UpdateAutoComplete();
    state.counters["shown"] = box->AutoCompletePanel() ? box->AutoCompletePanel()->Count() : 0;
    state.counters["remembered"] = symbol->Items()->Count();
    box->CloseAutoCompletePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete v;
    s.Window.reset();
    TCore::Finalize();
}
BENCHMARK(BM_UpdateAutoCompleteOver10000Values)->Unit(benchmark::kMillisecond);

} // namespace bench_page_view
