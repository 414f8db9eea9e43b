// Loading a settlement of about 1 MB from its XML and calculating it, writing its XML, saving one
// undo state.

#include "../tests/settlement/year_fakes.h"

#include "base/currency.h"

#include <benchmark/benchmark.h>

namespace bench_settlement {

// Makes one large settlement and times three operations on it. The sample's constructor adds a
// return per spouse, grows the document with annexes and keeps only its XML; each benchmark
// rebuilds a settlement from that text through the shared core. The loading benchmark rebuilds
// inside its loop, the other two once before theirs.
struct TSample {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    QString XML;
    TSample() {
        RegisterTestFormClasses();
        Core.Module = &Module;
        TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
        r.SetUndoRedoSaveEnabled(false);
        TFormulCollection* pit37 =
            r.FormulCollections().GetCollectionBySymbol(cFormulSymbols()[PIT37].Symbol);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TPITFormul* f = pit37->AddExternal(kogo);
            f->DataTransferForm()->FindItem(52)->SetAsCurr(Currency::FromInt(60000 + kogo));
        }
        // Annexes until the document reaches about 1 MB.
        for (int i = 0; r.GetXML().size() < 1000 * 1000 && i < 200; ++i) {
            // Even turns take the first return and odd turns the second, so the annexes are shared
            // evenly between the spouses.
            TPITFormul* owner = pit37->Get(i % 2);
            if (!owner->FormulCollections().Items(0)->AddExternal(owner->Kogo())) break;
        }
        r.Calculate();
        XML = r.GetXML();
    }
};

TSample& Sample() {
    static TSample s;
    return s;
}

void BM_RecreateAndCalculate1MB(benchmark::State& state) {
    TSample& s = Sample();
    for (auto _ : state) {
        auto r = TRozliczenie_2022::Recreate(&s.Core, s.XML);
        benchmark::DoNotOptimize(r.get());
    }
    state.counters["bytes"] = double(s.XML.toUtf8().size());
}
BENCHMARK(BM_RecreateAndCalculate1MB)->Unit(benchmark::kMillisecond);

void BM_GetXML(benchmark::State& state) {
    TSample& s = Sample();
    auto r = TRozliczenie_2022::Recreate(&s.Core, s.XML);
    for (auto _ : state)
        benchmark::DoNotOptimize(r->GetXML());
}
BENCHMARK(BM_GetXML)->Unit(benchmark::kMillisecond);

void BM_SaveUndoRedoState(benchmark::State& state) {
    TSample& s = Sample();
    // Rebuilt before the loop, so that only the saving is timed.
    auto r = TRozliczenie_2022::Recreate(&s.Core, s.XML);
    for (auto _ : state)
        r->SaveUndoRedoState(false, QString());
}
BENCHMARK(BM_SaveUndoRedoState)->Unit(benchmark::kMillisecond);

} // namespace bench_settlement
