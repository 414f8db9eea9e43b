// The year's data-transfer set over a single taxpayer's PIT-37.
//   BM_TransferWriteAndCalculate: one box written through its item (the advances, alternating between two
//                                 values) and the set's Calculate, which recalculates and routes the changes.
//   BM_TransferCreateSetWithPIT37: a new set with its PIT-37 wrapper and field map.
//   BM_TransferCreatePIT36Wrapper: a PIT-36 wrapper of a joint settlement: its model, the 1,495-record table
//                                  and the PIT-36 rows (a new set each time, as for PIT-37).
//   BM_TransferJointSettlementCalculate: a joint PIT-36 with PIT/B, PIT/ZG, PIT/O and 20 PIT-11, one amount
//                                        changed and the whole set calculated (PIT-11 filled on their
//                                        models).
//   BM_TransferJointWith20PIT11: a joint settlement whose 20 PIT-11 (ten per spouse, both versions) are made,
//                                mapped and written through their wrappers, then calculated.
//   BM_TransferLargeJointPIT36: a joint PIT-36 with PIT/B and PIT/ZG for each spouse, PIT/O and 20 PIT-11
//                               made and filled through the set, then fully calculated (calc_ms: the
//                               calculation alone).
//   BM_TransferPIT37WithPIT11/N: a PIT-37 with N PIT-11 made and filled through the set, then calculated:
//                                the time must grow linearly with N.
//   BM_TransferJointPIT37With40PIT11OneChange: one typed value in a PIT-11 of a joint PIT-37 with 40 PIT-11
//                                              and the set's Calculate.

#include "calc/y2022/info-pit36l/pit11.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>

#include <chrono>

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
        TIntfPtr<IDataTransferPIT11> pit11 =
            set->GetPIT11_29(i % 2 ? kogo_malzonka : kogo_podatnika, i / 2, true);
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

void FillPIT11(IDataTransferSet* pSet, TKogoDanePIT pKogo, int pIndex, int pAmount) {
    TIntfPtr<IDataTransferPIT11> pit11 =
        pIndex % 2 ? pSet->GetPIT11_28(pKogo, pIndex / 2, true) : pSet->GetPIT11_29(pKogo, pIndex / 2, true);
    pit11->FindItem(29001)->SetAsCurr(Currency::FromInt(pAmount));
    pit11->FindItem(30001)->SetAsCurr(Currency::FromInt(250));
    pit11->FindItem(33)->SetAsCurr(Currency::FromInt(300));
}

void BM_TransferLargeJointPIT36(benchmark::State& state) {
    double calcNs = 0;
    for (auto _ : state) {
        TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowRazem);
        TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            pit36->GetDataTransferPITB(kogo, 0, true);
            pit36->GetDataTransferPITZG(kogo, 0, true);
        }
        pit36->GetDataTransferPITO(0, true);
        for (int i = 0; i < 20; ++i)
            FillPIT11(set.Get(), i % 2 ? kogo_malzonka : kogo_podatnika, i / 2, 40000 + 1000 * i);
        pit36->FindItem(QStringLiteral("89"))->SetAsCurr(Currency::FromInt(50000));
        const auto start = std::chrono::steady_clock::now();
        set->Calculate();
        const auto took = std::chrono::steady_clock::now() - start;
        calcNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count());
        benchmark::DoNotOptimize(pit36->FindItem(QStringLiteral("302"))->GetAsCurr());
    }
    state.counters["calc_ms"] = state.iterations() ? calcNs / 1e6 / double(state.iterations()) : 0;
}
BENCHMARK(BM_TransferLargeJointPIT36)->Unit(benchmark::kMillisecond);

// One settlement made, filled and calculated (its own function, for instruction counts of one run).
[[gnu::noinline]] void BuildPIT37WithPIT11(int pCount) {
    TIntfPtr<IDataTransferSet> set = NewSet();
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    for (int i = 0; i < pCount; ++i)
        FillPIT11(set.Get(), kogo_podatnika, i, 6000 + 10 * i);
    set->Calculate();
    benchmark::DoNotOptimize(set.Get());
}

// The tables read once per process (symbols, field maps), kept out of the single timed run of 500.
[[gnu::noinline]] void WarmPIT37WithPIT11() {
    TIntfPtr<IDataTransferSet> set = NewSet();
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    FillPIT11(set.Get(), kogo_podatnika, 0, 6000);
    set->Calculate();
}

void BM_TransferPIT37WithPIT11(benchmark::State& state) {
    WarmPIT37WithPIT11();
    for (auto _ : state)
        BuildPIT37WithPIT11(int(state.range(0)));
}
BENCHMARK(BM_TransferPIT37WithPIT11)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferPIT37WithPIT11)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TransferJointPIT37With40PIT11OneChange(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = NewSet(rrMalzonkowRazem);
    TIntfPtr<IDataTransferPITSkala> pit37 = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    for (int i = 0; i < 40; ++i)
        FillPIT11(set.Get(), i % 2 ? kogo_malzonka : kogo_podatnika, i / 2, 6000 + 100 * i);
    set->Calculate();
    TIntfPtr<IDataTransferItem> income = set->GetPIT11_29(kogo_podatnika, 3, false)->FindItem(29001);
    bool odd = false;
    for (auto _ : state) {
        income->SetAsCurr(Currency::FromInt(odd ? 7000 : 8000));
        odd = !odd;
        set->Calculate();
        benchmark::DoNotOptimize(pit37->FindItem(138)->GetAsCurr());
    }
}
BENCHMARK(BM_TransferJointPIT37With40PIT11OneChange)->Unit(benchmark::kMillisecond);

} // namespace bench_transfer_cpp
