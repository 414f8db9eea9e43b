// The import dialog on a settlement file of about 1 MB, of the year before and of this year: loading it into
// the dialog's base on its worker, and building the preview of the forms and boxes that would arrive
// (offscreen platform, the program's own year module).
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/settlement_xml.h"
#include "transfer/year/year_forms.h"
#include "ui/controls/message_box.h"
#include "ui/main/import_form.h"
#include "ui/main/import_preview.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace bench_import {
using namespace main_window_bench;

static void BM_LoadA1MBFileAndBuildItsPreview(benchmark::State& state) {
    Env();
    // The carry-over's report box is closed as soon as it is up.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) box->reject();
    });
    answer.start();
    TCore::Initialize();
    uMainForm::TMainForm* w = ShownWindow();
    w->SetRozliczenieVisible(true);
    FillToSize(w->RozliczenieCore()->Rozliczenie(), 1024 * 1024);
    QString digested, crc, error;
    StripRozliczenieCRC(w->RozliczenieCore()->Rozliczenie()->GetXML(), digested, crc);
    const QString year = QString::number(state.range(0));
    digested.replace(QRegularExpression(QStringLiteral("ROKROZLICZENIA=\"[^\"]*\"")),
                     QStringLiteral("ROKROZLICZENIA=\"%1\"").arg(year));
    const QString file = Env().Dir.filePath(QStringLiteral("duzy%1.Ryco%1Kvo").arg(year));
    if (!WriteRozliczenieXMLFile(file, AddRozliczenieCRC(digested), false, error)) {
        state.SkipWithError("the file was not written");
        return;
    }
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
    w->SetRozliczenieVisible(false);
    qint64 loadMs = 0, previewMs = 0;
    int runs = 0, forms = 0, rows = 0;
    for (auto _ : state) {
        TImportForm d(w);
        d.show();
        QElapsedTimer clock;
        clock.start();
        d.FileEdit()->setText(file);
        Until([&] { return !d.Loading(); });
        loadMs += clock.restart();
        if (!d.RozliczenieBase()) {
            state.SkipWithError("the file did not load");
            break;
        }
        d.ShowPreview();
        Until([&] { return !d.Loading() && d.PreviewBuilds() > 0; });
        previewMs += clock.elapsed();
        ++runs;
        forms = int(d.XMLRozliczenieTreeView()->FormItems().size());
        rows = int(d.FormulDataTreeView()->Rows().size());
    }
    state.counters["file_bytes"] = double(QFileInfo(file).size());
    state.counters["load_ms"] = runs ? double(loadMs) / runs : 0;
    state.counters["preview_ms"] = runs ? double(previewMs) / runs : 0;
    state.counters["forms"] = forms;
    state.counters["rows_of_first_form"] = rows;
    FreeWindows();
    TCore::Finalize();
}
// 2021: the year before, through the carry-over (which keeps none of these forms); 2022: this year's file
// whole.
BENCHMARK(BM_LoadA1MBFileAndBuildItsPreview)
    ->Arg(2021)
    ->Arg(2022)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace bench_import
