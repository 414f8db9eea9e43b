// The assistant's transfer: opening the year's tables and schema, reading a settlement of about 1 MB and
// generating and writing both persons' returns.
#include "bench_output.h"
#include "prep_settlement.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/transfer_creating.h"
#include "Reduvizuzereri/transfer_xml_write.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace bench_plugin_transfer {
using namespace RycoPrep;
using RycoPrep::Bench::readSettlement;
using RycoPrep::Bench::settlement;

void BM_OpenTablesAndSchema(benchmark::State& state) {
    for (auto _ : state) {
        ClearTransferAnalizaCache();
        ClearRycoDataDefs();
        TRycoZubTransferAnaliza* t = TransferAnalizaForYear(2022);
        TAnalytic a;
        for (int i = 0; i < t->GetCount(); ++i)
            t->FindAnal(t->GetRycoZubForm(i)->FormConst().Family, QStringLiteral("1"), a); // every table read
        benchmark::DoNotOptimize(GetRycoDataDef(2022, -1).get());
    }
}
BENCHMARK(BM_OpenTablesAndSchema)->Unit(benchmark::kMillisecond);

void BM_ReadSettlement1MB(benchmark::State& state) {
    const QString xml = settlement();
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    for (auto _ : state)
        benchmark::DoNotOptimize(readSettlement(xml, def.get()));
    state.counters["bytes"] = double(xml.toUtf8().size());
}
BENCHMARK(BM_ReadSettlement1MB)->Unit(benchmark::kMillisecond);

// One generation and writing of both persons' returns.
[[gnu::noinline]] void GenerateAndWrite(TRycoDataDef* def, TRycoData* data, bool writeOutput) {
    TTreeView trees[2];
    ITransferForms forms[2];
    QString genErr[2];
    for (int i = 0; i < 2; ++i) {
        TTransferFormsCreating gen(def);
        forms[i] = gen.GenTransferForms(data, i == 0 ? kd_podatnika : kd_malzonka, genErr[i],
                                        TConversion::Null(), true);
        trees[i].LoadTreeView(forms[i], i == 0 ? kd_podatnika : kd_malzonka, nullptr, true);
    }
    TRycoDataToRycoZubXML w;
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    QString err;
    w.GenRycoZubXML(2022, KogoSet(kd_podatnika) | KogoSet(kd_malzonka), {&trees[0], &trees[1]}, QString(),
                    false, docs, err);
    for (const auto& d : docs)
        benchmark::DoNotOptimize(RycoZubXMLDocumentText(*d));
    if (writeOutput) {
        for (size_t i = 0; i < docs.size(); ++i)
            RycoBench::WriteOutput(QStringLiteral("plugin_output_%1.xml").arg(i),
                                   RycoZubXMLDocumentText(*docs[i]));
        RycoBench::WriteOutput(QStringLiteral("plugin_output.err"),
                               genErr[0] + u'|' + genErr[1] + u'|' + err);
    }
}

// A timed run, its own function so that callgrind counts the steady runs alone
// (--toggle-collect='*SteadyRun*').
[[gnu::noinline]] void SteadyRun(TRycoDataDef* def, TRycoData* data) {
    GenerateAndWrite(def, data, false);
}

void BM_GenerateAndWriteBothPersons(benchmark::State& state) {
    std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(2022, -1);
    auto data = readSettlement(settlement(), def.get());
    QString errs;
    def->CalculateAll(data.get(), errs);
    // The first run outside the timing: it writes the outputs when asked and fills the one-time tables.
    GenerateAndWrite(def.get(), data.get(), RycoBench::WritingOutput());
    for (auto _ : state)
        SteadyRun(def.get(), data.get());
}
BENCHMARK(BM_GenerateAndWriteBothPersons)->Unit(benchmark::kMillisecond);

} // namespace bench_plugin_transfer
