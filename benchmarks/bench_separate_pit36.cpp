// Opening separate-spouses settlements with a PIT-36 per person whose identification, address and
// taxation-method boxes are all filled (the spouse's boxes too, where the return does not allow them), and
// the reduced file of the tests.

#include "../tests/settlement/year_fakes.h"
#include "ryco_bench_paths.h"

#include "settlement/settlement_xml.h"

#include <benchmark/benchmark.h>

namespace bench_separate_pit36 {

// Times the rebuilding of settlements from XML text. The sample prepares both texts once: one by
// filling a settlement in memory, calculating it and taking its XML, the other by reading a file
// from the source tree. Sample() shares them between the two benchmarks and is called before their
// loops, so the preparation is not timed.
struct TSample {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    QString XML, Reduced;
    TSample() {
        RegisterTestFormClasses();
        Core.Module = &Module;
        TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
        r.SetUndoRedoSaveEnabled(false);
        TFormulCollection* pit36 =
            r.FormulCollections().GetCollectionBySymbol(cFormulSymbols()[PIT36].Symbol);
        const QStringList texts = {"1",           "Kowalski", "Jan",      "01.02.1980",    "POLSKA",
                                   "MAZOWIECKIE", "WARSZAWA", "WARSZAWA", "MARSZAŁKOWSKA", "10",
                                   "5",           "WARSZAWA", "00-001"};
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TPITFormul* f = pit36->AddExternal(kogo);
            // Each collection nested in the return gets a form of its own, so the annexes are in
            // the XML too.
            for (int i = 0; i < f->FormulCollections().Count(); ++i)
                f->FormulCollections().Items(i)->AddExternal(kogo);
            IDataTransferForm* form = f->DataTransferForm();
            // A symbol that the form does not have gives a null item and is passed over.
            for (const char* b : {"6_1", "6_2", "6_3", "6_4"})
                if (TIntfPtr<IDataTransferItem> it = form->FindItem(QString::fromLatin1(b)))
                    it->SetAsBool(true);
            // The 13 texts repeat over the 24 boxes: box 12 takes the first, box 24 the last
            // ("00-001"), box 25 the first again and box 35 the eleventh ("5").
            for (int box = 12; box <= 35; ++box)
                if (TIntfPtr<IDataTransferItem> it = form->FindItem(box))
                    it->SetAsText(texts[(box - 12) % texts.size()]);
        }
        r.Calculate();
        XML = r.GetXML();
        QString error;
        ReadRozliczenieXMLFile(
            nullptr, QStringLiteral(RYCO_SOURCE_DIR "/tests/settlement/data/separate_pit36_spouse_boxes.xml"),
            Reduced, error);
    }
};

TSample& Sample() {
    static TSample s;
    return s;
}

void BM_OpenSeparatePIT36AllIdentificationBoxes(benchmark::State& state) {
    TSample& s = Sample();
    for (auto _ : state) {
        // The rebuilt settlement is freed at the end of each pass, so the time includes its
        // destruction.
        auto r = TRozliczenie_2022::Recreate(&s.Core, s.XML);
        benchmark::DoNotOptimize(r.get());
    }
    state.counters["bytes"] = double(s.XML.toUtf8().size());
}
BENCHMARK(BM_OpenSeparatePIT36AllIdentificationBoxes)->Unit(benchmark::kMillisecond);

void BM_OpenReducedFile(benchmark::State& state) {
    TSample& s = Sample();
    // Without the text there is nothing to rebuild, so the benchmark reports an error and times
    // nothing.
    if (s.Reduced.isEmpty()) {
        state.SkipWithError("the reduced file is missing");
        return;
    }
    for (auto _ : state) {
        auto r = TRozliczenie_2022::Recreate(&s.Core, s.Reduced);
        benchmark::DoNotOptimize(r.get());
    }
}
BENCHMARK(BM_OpenReducedFile)->Unit(benchmark::kMillisecond);

} // namespace bench_separate_pit36
