// Calculation engine on a tree of boxes shaped as chains and a fan: every segment is one typed input and a
// chain of boxes (box = previous + G), and every chain box also reads one shared box G.
//   BM_Build:           building the tree (adding a child must stay constant time, so this is linear).
//   BM_FullCalculation: calculation of a freshly built tree (bytes_per_box: the heap the tree holds).
//   BM_OneChange:       one segment input changed and the tree brought up to date (touches one segment).
//   BM_SnapshotSave / BM_SnapshotLoad: the node XML snapshot of a tree of amount boxes, written and read
//                       back into a freshly built tree (loading must stay linear in the number of nodes).
//   BM_RouteChanges:    every box of a form, one in ten synchronised and one locked, marked changed and the
//                       changes taken from the form one by one, as the data-transfer set routes them (each
//                       take runs the calculations first).

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"

#include "calc/framework/node_xml.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

namespace bench_calc_engine {

class TBenchBox : public TPoleFormularza {
public:
    using TPoleFormularza::TPoleFormularza;
    TBenchBox* Prev = nullptr;
    TBenchBox* Shared = nullptr;

    QVariant GetAsVariant() override {
        BeforeRead();
        if (FStates.Contains(s_IsEmpty)) return {};
        return QVariant::fromValue(FValue);
    }
    void SetAsVariant(const QVariant& v) override {
        const Currency c = v.value<Currency>();
        ApplyStoreRule(c != FValue, [&] { FValue = c; });
    }
    // Typed access, as the rules read and write amount boxes: the variant is the transfer view's way in.
    Currency Amount() {
        BeforeRead();
        return FStates.Contains(s_IsEmpty) ? Currency() : FValue;
    }
    void Set(Currency c) {
        ApplyStoreRule(c != FValue, [&] { FValue = c; });
    }

protected:
    void DoCalculate() override {
        if (Prev) Set(Prev->Amount() + Shared->Amount());
    }

private:
    Currency FValue;
};

class TBenchSet : public TCustomZestawFormularzy {};

constexpr int SegmentLength = 100;

struct TBenchTree {
    TBenchSet* Root = TFormNode::CreateObj<TBenchSet>();
    TBenchBox* G = nullptr;
    std::vector<TBenchBox*> Inputs;
    std::vector<TBenchBox*> Last;

    explicit TBenchTree(int pBoxes) {
        G = TFormNode::CreateObj<TBenchBox>(Root, QStringLiteral("G"));
        G->Set(Currency::FromInt(1));
        for (int s = 0; s < pBoxes / SegmentLength; ++s) {
            auto* input = TFormNode::CreateObj<TBenchBox>(Root, QStringLiteral("I"));
            input->Set(Currency::FromInt(s));
            Inputs.push_back(input);
            TBenchBox* prev = input;
            for (int k = 1; k < SegmentLength; ++k) {
                auto* box = TFormNode::CreateObj<TBenchBox>(Root, QString::number(k));
                box->Prev = prev;
                box->Shared = G;
                prev = box;
            }
            Last.push_back(prev);
        }
    }
    ~TBenchTree() { Root->Free(); }
    void Calculate() { Root->GlobalSettings()->PerformCalculations(); }
};

void BM_Build(benchmark::State& state) {
    for (auto _ : state) {
        auto* tree = new TBenchTree(static_cast<int>(state.range(0)));
        state.PauseTiming();
        benchmark::DoNotOptimize(tree->Last.back());
        delete tree;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FullCalculation(benchmark::State& state) {
    size_t heap = 0; // heap in use by a calculated tree (the boxes and what they learned)
    for (auto _ : state) {
        state.PauseTiming();
        const size_t before = mallinfo2().uordblks;
        auto* tree = new TBenchTree(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        tree->Calculate();
        state.PauseTiming();
        heap = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(tree->Last.back()->Amount());
        delete tree;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes_per_box"] = double(heap) / double(state.range(0));
}

void BM_OneChange(benchmark::State& state) {
    TBenchTree tree(static_cast<int>(state.range(0)));
    tree.Calculate();
    TBenchBox* input = tree.Inputs[tree.Inputs.size() / 2];
    TBenchBox* last = tree.Last[tree.Last.size() / 2];
    int64_t v = 0;
    for (auto _ : state) {
        input->Set(Currency::FromInt(++v % 1000));
        tree.Calculate();
        benchmark::DoNotOptimize(last->Amount());
    }
    // The tail of the changed segment must be current.
    if (last->Amount() != Currency::FromInt(v % 1000 + SegmentLength - 1))
        state.SkipWithError("segment not recalculated");
}

// Groups of 100 amount boxes under a form, so that both the nesting and the per-element lookup count.
class TSnapshotForm : public TFormularz {
public:
    TSnapshotForm(TFormNode* AParent, int pBoxes) : TFormularz(AParent), FBoxes(pBoxes) {}

protected:
    void InitializeChilds() override {
        for (int g = 0; g < FBoxes / 100; ++g) {
            auto* group = CreateObj<TFormNode>(this);
            for (int k = 0; k < 100; ++k)
                CreateObj<TKwota2>(group, QString::number(k));
        }
    }

private:
    int FBoxes;
};

struct TSnapshotTree {
    TBenchSet* Root = TFormNode::CreateObj<TBenchSet>();
    TSnapshotForm* Form;
    explicit TSnapshotTree(int pBoxes) { Form = TFormNode::CreateObj<TSnapshotForm>(Root, pBoxes); }
    ~TSnapshotTree() { Root->Free(); }
    void Fill() {
        int64_t v = 0;
        for (int g = 0; g < Form->ChildCount(); ++g)
            for (int k = 0; k < Form->GetChilds(g)->ChildCount(); ++k)
                static_cast<TKwota2*>(Form->GetChilds(g)->GetChilds(k))
                    ->SetValue(Currency::FromRaw(++v * 100));
    }
};

void BM_SnapshotSave(benchmark::State& state) {
    TSnapshotTree tree(static_cast<int>(state.range(0)));
    tree.Fill();
    for (auto _ : state) {
        pugi::xml_document doc;
        SaveNodeSnapshot(tree.Root, doc);
        benchmark::DoNotOptimize(doc.document_element());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SnapshotLoad(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    pugi::xml_document doc;
    {
        TSnapshotTree source(boxes);
        source.Fill();
        SaveNodeSnapshot(source.Root, doc);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto* target = new TSnapshotTree(boxes);
        state.ResumeTiming();
        LoadNodeSnapshot(target->Root, doc.document_element());
        state.PauseTiming();
        auto* last =
            static_cast<TKwota2*>(target->Form->GetChilds(target->Form->ChildCount() - 1)->GetChilds(99));
        if (last->InputValue() != Currency::FromRaw(int64_t(boxes) * 100))
            state.SkipWithError("snapshot not restored");
        delete target;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

class TRouteForm : public TFormularz {
public:
    TRouteForm(TFormNode* AParent, int pBoxes) : TFormularz(AParent), FBoxes(pBoxes) {}

protected:
    void InitializeChilds() override {
        for (int k = 0; k < FBoxes; ++k) {
            auto* box = CreateObj<TBenchBox>(this, QString::number(k));
            if (k % 10 == 0) box->SetSynchronization(true);
            if (k == 1) box->SetCalcLock(true);
        }
    }

private:
    int FBoxes;
};

void BM_RouteChanges(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    TBenchSet* root = TFormNode::CreateObj<TBenchSet>();
    auto* form = TFormNode::CreateObj<TRouteForm>(root, boxes);
    root->GlobalSettings()->PerformCalculations();
    while (root->GetNextModifedObject())
        while (form->GetNextModifedObject()) {
        }
    int taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->InvalidateBranch();
        state.ResumeTiming();
        taken = 0;
        while (TFormNode* node = root->GetNextModifedObject())
            if (node == form)
                while (form->GetNextModifedObject())
                    ++taken;
    }
    if (taken != boxes) state.SkipWithError("not every change routed");
    root->Free();
    state.SetItemsProcessed(state.iterations() * boxes);
}

BENCHMARK(BM_Build)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotSave)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotLoad)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullCalculation)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneChange)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteChanges)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace bench_calc_engine
