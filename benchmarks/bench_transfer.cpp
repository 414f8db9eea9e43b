// The year's data-transfer set over a single taxpayer's PIT-37.
//   BM_TransferWriteAndCalculate: one box written through its item (the advances, alternating between two
//                                 values) and the set's Calculate, which recalculates and routes the changes.
//   BM_TransferCreateSetWithPIT37: a new set with its PIT-37 wrapper and field map.
//   BM_TransferJointWith20PIT11: a joint settlement whose 20 PIT-11 (ten per spouse, both versions) are made,
//                                mapped and written through their wrappers, then calculated.

#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>

namespace bench_transfer_cpp {

TIntfPtr<IDataTransferSet> NewSet() {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

void BM_TransferWriteAndCalculate(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = NewSet();
    TIntfPtr<IDataTransferPITSkala> pit37 = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    pit37->FindItem(52)->SetAsCurr(Currency::FromInt(60000));
    pit37->FindItem(53001)->SetAsCurr(Currency::FromInt(3000));
    set->Calculate();
    TIntfPtr<IDataTransferItem> advances = pit37->FindItem(56);
    bool odd = false;
    for (auto _ : state) {
        advances->SetAsCurr(Currency::FromInt(odd ? 3000 : 4000));
        odd = !odd;
        set->Calculate();
        benchmark::DoNotOptimize(pit37->FindItem(138)->GetAsCurr());
    }
}
BENCHMARK(BM_TransferWriteAndCalculate)->Unit(benchmark::kMicrosecond);

void BM_TransferCreateSetWithPIT37(benchmark::State& state) {
    for (auto _ : state) {
        TIntfPtr<IDataTransferSet> set = NewSet();
        benchmark::DoNotOptimize(set->GetPITSkala(kogo_podatnika, true, rp_PIT37).Get());
    }
}
BENCHMARK(BM_TransferCreateSetWithPIT37)->Unit(benchmark::kMillisecond);

void BM_TransferJointWith20PIT11(benchmark::State& state) {
    for (auto _ : state) {
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrMalzonkowRazem);
        TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
        set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
            for (int i = 0; i < 10; ++i) {
                TIntfPtr<IDataTransferPIT11> pit11 =
                    i % 2 ? set->GetPIT11_28(kogo, i / 2, true) : set->GetPIT11_29(kogo, i / 2, true);
                pit11->FindItem(29001)->SetAsCurr(Currency::FromInt(6000 + 100 * i));
                pit11->FindItem(30001)->SetAsCurr(Currency::FromInt(250));
                pit11->FindItem(33)->SetAsCurr(Currency::FromInt(300));
            }
        set->Calculate();
        benchmark::DoNotOptimize(set.Get());
    }
}
BENCHMARK(BM_TransferJointWith20PIT11)->Unit(benchmark::kMillisecond);

} // namespace bench_transfer_cpp
