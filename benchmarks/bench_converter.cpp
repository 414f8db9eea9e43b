// The settlement kind converter on the large joint settlement of bench_transfer (a joint PIT-36 with PIT/B,
// PIT/ZG, PIT/O and 20 PIT-11 with their amounts), as the summary converts it on every change.
//   BM_ConverterJointToSeparate: 3 -> 4, the joint return split into two own returns.
//   BM_ConverterSeparateToJoint: 4 -> 3, the result of the first conversion joined again.
//   BM_ConverterJointToSeparateEachChange: 3 -> 4 after each change of his housing loan interest, as the
//     summary converts, with hers typed and the spouses' own returns before the join recorded as PIT-37:
//     what each person's data needs is tried on scratch sets, and her data stays the same.
//   BM_ConverterOwnReturnsToJoint: 4 -> 3, the spouses' two own PIT-37 returns with their revenue joined, as
//     the annex edit walks join a small settlement once for every box: the join looks up the amounts both
//     returns bring in each return.
//   BM_ConverterCopyPIT36Node: the joint PIT-36 of that settlement (its annexes left out) copied node by
//     node into the PIT-36 of a new joint set, as the converter copies a return (a new target each time,
//     made outside the timing).
//   BM_SettlementKindChange: 3 -> 4 by the settlement's own change of kind, as the window's kind menu runs
//     it: the transform's set made the settlement's, the persons' data read into it, its undo state saved.

#include "../tests/settlement/year_fakes.h"
#include "bench_output.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/node_tree.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <sstream>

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
    return set;
}

TIntfPtr<IDataTransferSet> Konwertuj(const TIntfPtr<IDataTransferSet>& pSet, uint8_t pNa) {
    IDataTransferSet* raw = nullptr;
    TransformZestawToRodzajRozliczenia(&raw, pSet.Get(), pNa);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

// The converted set as its tree's XML and its JSON.
void Zapisz(const QString& pName, const TIntfPtr<IDataTransferSet>& pSet) {
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(pSet.Get());
    if (!own || !own->RycoSet() || !own->RycoSet()->Zestaw()) return;
    pugi::xml_document doc;
    pugi::xml_node root = doc;
    own->RycoSet()->Zestaw()->SaveToNode(root, true);
    std::ostringstream xml;
    doc.save(xml);
    RycoBench::WriteOutput(pName + QStringLiteral(".xml"), QByteArray::fromStdString(xml.str()));
    RycoBench::WriteOutput(pName + QStringLiteral(".json"), pSet->GetAsJSON());
}

void BM_ConverterJointToSeparate(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = WspolneRozliczenie();
    if (RycoBench::WritingOutput())
        Zapisz(QStringLiteral("converter_joint_to_separate"), Konwertuj(set, rrMalzonkowOsobno));
    for (auto _ : state)
        benchmark::DoNotOptimize(Konwertuj(set, rrMalzonkowOsobno).Get());
}
BENCHMARK(BM_ConverterJointToSeparate)->Unit(benchmark::kMillisecond);

void BM_ConverterSeparateToJoint(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = Konwertuj(WspolneRozliczenie(), rrMalzonkowOsobno);
    if (RycoBench::WritingOutput())
        Zapisz(QStringLiteral("converter_separate_to_joint"), Konwertuj(set, rrMalzonkowRazem));
    for (auto _ : state)
        benchmark::DoNotOptimize(Konwertuj(set, rrMalzonkowRazem).Get());
}
BENCHMARK(BM_ConverterSeparateToJoint)->Unit(benchmark::kMillisecond);

// The first node of the class below the root, depth first; nested forms are not entered.
TFormNode* Szukaj(TFormNode* pRoot, const char* pKlasa) {
    for (int i = 0; pRoot && i < pRoot->ChildCount(); ++i) {
        TFormNode* c = pRoot->GetChilds(i);
        if (dynamic_cast<TFormularz*>(c)) continue;
        if (c->ClassName() == QLatin1String(pKlasa)) return c;
        if (TFormNode* f = Szukaj(c, pKlasa)) return f;
    }
    return nullptr;
}

// The person's housing loan interest, a box only a PIT-36 keeps.
TPFKwotowe* Odsetki(TPITSkala* pZwrot, TKogoDane pKogo) {
    auto* para = dynamic_cast<TSkalaParaMalzonkow*>(Szukaj(pZwrot, "TOdliczeniaOdDochoduMalzonkow"));
    return para
               ? dynamic_cast<TPFKwotowe*>(Szukaj(para->OsobaBezwzgledna(pKogo), "TPIT36_ppOdsetkiOdKredytu"))
               : nullptr;
}

void BM_ConverterJointToSeparateEachChange(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> set = WspolneRozliczenie();
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, false, rp_Default);
    auto* zwrot = dynamic_cast<TPITSkala*>(dynamic_cast<TDataTransferForm*>(pit36.Get())->Form());
    zwrot->PopFormPod = zwrot->PopFormMal = pfPIT37;
    TPFKwotowe* jego = Odsetki(zwrot, kdPod);
    if (TPFKwotowe* jej = Odsetki(zwrot, kdMal)) jej->SetValue(Currency::FromInt(900));
    int kwota = 1000;
    for (auto _ : state) {
        if (jego) jego->SetValue(Currency::FromInt(++kwota));
        set->Calculate();
        benchmark::DoNotOptimize(Konwertuj(set, rrMalzonkowOsobno).Get());
    }
}
BENCHMARK(BM_ConverterJointToSeparateEachChange)->Unit(benchmark::kMillisecond);

void BM_ConverterOwnReturnsToJoint(benchmark::State& state) {
    RejestrujKonwerterZestawu();
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrMalzonkowOsobno);
    TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    int kwota = 170000;
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        TIntfPtr<IDataTransferPITSkala> pit37 = set->GetPITSkala(kogo, true, rp_PIT37);
        auto* form = dynamic_cast<TDataTransferForm*>(pit37.Get());
        TDataTransferItem* item =
            form ? form->FindItemByAnalyticObj(QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychSP."
                                                              "PIT36PIT37_ppPrzychSPKraj.Kwota"))
                 : nullptr;
        if (auto* przychod = item ? dynamic_cast<TPFKwotowe*>(item->PFBox()) : nullptr)
            przychod->SetValue(Currency::FromInt(kwota));
        kwota -= 80000;
    }
    set->Calculate();
    if (RycoBench::WritingOutput())
        Zapisz(QStringLiteral("converter_own_returns_to_joint"), Konwertuj(set, rrMalzonkowRazem));
    for (auto _ : state)
        benchmark::DoNotOptimize(Konwertuj(set, rrMalzonkowRazem).Get());
}
BENCHMARK(BM_ConverterOwnReturnsToJoint)->Unit(benchmark::kMillisecond);

TPITSkala* Zwrot(const TIntfPtr<IDataTransferPITSkala>& pWrapper) {
    auto* form = dynamic_cast<TDataTransferForm*>(pWrapper.Get());
    return form ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
}

void BM_ConverterCopyPIT36Node(benchmark::State& state) {
    TIntfPtr<IDataTransferSet> zrodlo = WspolneRozliczenie();
    TPITSkala* z = Zwrot(zrodlo->GetPITSkala(kogo_podatnika, false, rp_Default));
    pugi::xml_document doc;
    auto cel = [] {
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrMalzonkowRazem);
        return TIntfPtr<IDataTransferSet>::Adopt(raw);
    };
    if (RycoBench::WritingOutput()) {
        TIntfPtr<IDataTransferSet> set = cel();
        TKonwerterZestawu::KopiujWezel(z, Zwrot(set->GetPITSkala(kogo_podatnika, true, rp_PIT36)), doc);
        Zapisz(QStringLiteral("converter_copy_pit36_node"), set);
    }
    for (auto _ : state) {
        state.PauseTiming();
        TIntfPtr<IDataTransferSet> set = cel();
        TPITSkala* t = Zwrot(set->GetPITSkala(kogo_podatnika, true, rp_PIT36));
        state.ResumeTiming();
        TKonwerterZestawu::KopiujWezel(z, t, doc);
        state.PauseTiming();
        set.Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConverterCopyPIT36Node)->Unit(benchmark::kMillisecond);

void BM_SettlementKindChange(benchmark::State& state) {
    RegisterTestFormClasses();
    TFakeCalcModule module;
    module.Transform = true;
    TFakeRozliczenieCore core;
    core.Module = &module;
    TIntfPtr<IDataTransferSet> set = WspolneRozliczenie();
    if (RycoBench::WritingOutput()) {
        TRozliczenie_2022 r(&core, set.Get());
        r.ConvertRodzajRozliczenia(rrMalzonkowOsobno);
        const TIntfPtr<IDataTransferSet> po(r.CustomDataTransferSet());
        Zapisz(QStringLiteral("settlement_kind_change"), po);
        RycoBench::WriteOutput(QStringLiteral("settlement_kind_change_settlement.xml"), r.GetXML());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto r = std::make_unique<TRozliczenie_2022>(&core, set.Get());
        state.ResumeTiming();
        r->ConvertRodzajRozliczenia(rrMalzonkowOsobno);
        benchmark::DoNotOptimize(r->CustomDataTransferSet());
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettlementKindChange)->Unit(benchmark::kMillisecond);

} // namespace bench_converter_cpp
