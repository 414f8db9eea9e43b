// The settlement kind converter on the large joint settlement of bench_transfer (a joint PIT-36 with PIT/B,
// PIT/ZG, PIT/O and 20 PIT-11 with their amounts), as the summary converts it on every change.
//   BM_ConverterJointToSeparate: 3 -> 4, the joint return split into two own returns.
//   BM_ConverterSeparateToJoint: 4 -> 3, the result of the first conversion joined again.

#include "calc/y2022/info-pit36l/pit11.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>

namespace bench_converter_cpp {

TIntfPtr<IDataTransferSet> WspolneRozliczenie() {
    RejestrujKonwerterZestawu();
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrMalzonkowRazem);
    TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    pit36->GetDataTransferPITB(kogo_podatnika, 0, true);
    pit36->GetDataTransferPITZG(kogo_podatnika, 0, true);
    pit36->GetDataTransferPITO(0, true);
    for (int i = 0; i < 20; ++i) {
        TIntfPtr<IDataTransferPIT11> pit11 = set->GetPIT11_29(i % 2 ? kogo_malzonka : kogo_podatnika, i / 2, true);
        auto* form = dynamic_cast<TDataTransferForm*>(static_cast<IDataTransferForm*>(pit11.Get()));
        auto* model = form ? dynamic_cast<Ex2022::uPIT11::TPIT11*>(form->Form()) : nullptr;
        if (model && model->SPKraj && model->SPKraj->PrzychodSP) {
            model->SPKraj->PrzychodSP->SetValue(Currency::FromInt(40000 + 1000 * i));
            model->SPKraj->KosztUstawaSP->SetValue(Currency::FromInt(3000));
        }
    }
    pit36->FindItem(QStringLiteral("89"))->SetAsCurr(Currency::FromInt(50000));
    set->Calculate();
    return set;
}

TIntfPtr<IDataTransferSet> Konwertuj(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa) {
    IDataTransferSet* raw = nullptr;
    TransformZestawToRodzajRozliczenia(&raw, pSet.Get(), pNa);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

void BM_ConverterJointToSeparate(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = WspolneRozliczenie();
    for (auto _ : state) benchmark::DoNotOptimize(Konwertuj(set, rrMalzonkowOsobno).Get());
}
BENCHMARK(BM_ConverterJointToSeparate)->Unit(benchmark::kMillisecond);

void BM_ConverterSeparateToJoint(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = Konwertuj(WspolneRozliczenie(), rrMalzonkowOsobno);
    for (auto _ : state) benchmark::DoNotOptimize(Konwertuj(set, rrMalzonkowRazem).Get());
}
BENCHMARK(BM_ConverterSeparateToJoint)->Unit(benchmark::kMillisecond);

} // namespace bench_converter_cpp
