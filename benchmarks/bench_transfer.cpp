// The year's data-transfer set over a single taxpayer's PIT-37.
//   BM_TransferWriteAndCalculate: one box written through its item (the advances, alternating between two
//                                 values) and the set's Calculate, which recalculates and routes the changes.
//   BM_TransferCreateSetWithPIT37: a new set with its PIT-37 wrapper and field map.
//   BM_TransferCreatePIT36Wrapper: a PIT-36 wrapper of a joint settlement: its model, the 1,495-record table
//                                  and the PIT-36 rows (a new set each time, as for PIT-37).
//   BM_TransferJointSettlementCalculate: a joint PIT-36 with PIT/B, PIT/ZG, PIT/O and 20 PIT-11, one amount
//                                        changed and the whole set calculated (PIT-11 filled on their models).
//   BM_TransferJointWith20PIT11: a joint settlement whose 20 PIT-11 (ten per spouse, both versions) are made,
//                                mapped and written through their wrappers, then calculated.

#include "calc/y2022/info-pit36l/pit11.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>

namespace bench_transfer_cpp {

TIntfPtr<IDataTransferSet> NewSet(uint8_t pKind = rrPodatnika) {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pKind);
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

void BM_TransferCreatePIT36Wrapper(benchmark::State& state) {
    for (auto _ : state) {
        TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowRazem);
        benchmark::DoNotOptimize(set->GetPITSkala(kogo_podatnika, true, rp_PIT36).Get());
    }
}
BENCHMARK(BM_TransferCreatePIT36Wrapper)->Unit(benchmark::kMillisecond);

void BM_TransferJointSettlementCalculate(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowRazem);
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
    TIntfPtr<IDataTransferItem> advances = pit36->FindItem(QStringLiteral("93"));
    bool odd = false;
    for (auto _ : state) {
        advances->SetAsCurr(Currency::FromInt(odd ? 3000 : 4000));
        odd = !odd;
        set->Calculate();
        benchmark::DoNotOptimize(pit36->FindItem(QStringLiteral("302"))->GetAsCurr());
    }
}
BENCHMARK(BM_TransferJointSettlementCalculate)->Unit(benchmark::kMillisecond);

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
