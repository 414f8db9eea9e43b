// One JSON run of the assistant over a few hundred answers, and one update cycle over a PIT-37 with a
// PIT-11 and a PIT/O.
#include "assistant/engine/asystent_exports.h"
#include "assistant/engine/holder_tree.h"
#include "assistant_json_output.h"
#include "assistant_topics.h"
#include "calc/framework/form_bases.h"
#include "transfer/data_transfer_form.h"
#include "transfer/year/transfer_exports.h"

#include <benchmark/benchmark.h>

namespace bench_assistant {

// One entry with three answers. The names given to the nodes must match the keys that Answers
// writes, or the text and the tree no longer fit together.
class TBenchItem : public TKogoNode {
public:
    explicit TBenchItem(TSysNode* p) : TKogoNode(p, QString(), QString(), kdPod) {}
    void InitNode() override {
        TKogoNode::InitNode();
        NewAsyNode<TAsyCurrency>(this, QString(), QStringLiteral("Kwota"));
        NewAsyNode<TAsyBoolean>(this, QString(), QStringLiteral("Tak"));
        NewAsyNode<uAstSystem::TAsyText>(this, QString(), QStringLiteral("Opis"));
    }
};

// Entries without a per-person limit, so that one text carries many answers.
class TBenchCol : public TAsyCollection {
public:
    explicit TBenchCol(TSysNode* p) : TAsyCollection(p, QString(), QStringLiteral("Bench")) {}
    // The item is made inside the callback given to AddNotified, and its answers are assigned only
    // after that call has returned it. Each entry of the array makes a new item; there is no
    // search for an existing one.
    void AddItemFromJSON(const QJsonValue& e) override {
        TSubNode* item = AddNotified([&] { return NewAsyNode<TBenchItem>(this); });
        AssignItemJSON(item, TJSONWrapper::QtValueText(e));
    }
    void Update() override {
        TAsyCollection::Update();
        for (TSubNode* i : Items())
            i->Update();
    }
};

// User data in the first box that takes an amount, so that the form is not released as empty.
void Fill(IDataTransferForm* pForm) {
    // Tries the boxes in order and stops at the first after which the form reports user data.
    // Amounts written before that stay in their boxes. If the form is not a TDataTransferForm or
    // has no inner form, the early return is never taken and every box is tried.
    for (int i = 0; i < pForm->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = pForm->GetItem(i);
        // A box that refuses an amount by throwing is passed over and the next one is tried.
        // GetItem stands outside the try, so an exception from it ends Fill.
        try {
            if (item) {
                item->SetAsCurr(Currency::FromInt(1000));
                auto* w = dynamic_cast<TDataTransferForm*>(pForm);
                if (w && w->Form() && !w->Form()->BrakDanychUzytkownika()) return;
            }
        } catch (...) {
        }
    }
}

TAsyCollection* MakeBench(TSysNode* pRoot) {
    return NewAsyNode<TBenchCol>(pRoot);
}

// The single arg fills both places of %1: entry 1 has the amount 1.25 and the text "pozycja 1",
// entry 2 has 2.25 and "pozycja 2". Zero items give an empty array.
QString Answers(int pItems) {
    QString s = QStringLiteral(R"({"Bench":[)");
    for (int i = 0; i < pItems; ++i) {
        if (i) s += u',';
        s += QStringLiteral(R"({"Kogo":"Podatnik","Kwota":%1.25,"Tak":true,"Opis":{"Value":"pozycja %1"}})")
                 .arg(i + 1);
    }
    return s + QStringLiteral("]}");
}

void BM_CalculateAsystentJSON_300Answers(benchmark::State& state) {
    // The table is emptied before the bench topic is set, as Only would remove it again. The run
    // then holds this one topic.
    assistant_topics::Only({});
    SetAsystentTopicMaker(TAsyTopicRow::DaneIdentyfikacyjne, &MakeBench);
    // 100 entries of three answers make the 300 of the benchmark's name.
    const QString in = Answers(100);
    // Written before the loop, so the files take no part in the time. The text is passed as a
    // pointer into "in", which must stay unchanged while it is used.
    RycoBench::WriteAssistantOutputs(QStringLiteral("assistant_300_answers"),
                                     reinterpret_cast<const char16_t*>(in.utf16()));
    for (auto _ : state) {
        char16_t* out = nullptr;
        char16_t* err = nullptr;
        CalculateAsystentJSON(&out, reinterpret_cast<const char16_t*>(in.utf16()), false, false, false, &err);
        benchmark::DoNotOptimize(out);
        FreeAsystentText(out);
        FreeAsystentText(err);
    }
    // Takes MakeBench out of the process-wide table, so that it does not stay there for later
    // benchmarks.
    ClearAsystentTopicMakers();
}
BENCHMARK(BM_CalculateAsystentJSON_300Answers)->Unit(benchmark::kMillisecond);

void BM_UpdateCycle_PIT37_PIT11_PITO(benchmark::State& state) {
    assistant_topics::Only({});
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferPITSkala> pit = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    Fill(static_cast<IDataTransferForm*>(pit.Get()));
    // The temporary pointer returned by the getter lives until the end of the full expression, so
    // the form stays held while Fill works on it.
    Fill(static_cast<IDataTransferForm*>(pit->GetDataTransferPITO(0, true).Get()));
    Fill(static_cast<IDataTransferForm*>(set->GetPIT11_29(kogo_podatnika, 0, true).Get()));
    auto* root = NewAsyNode<uAstSystem::TAsystent>();
    // Holds the root by its interface until the function ends; root itself is only a plain
    // pointer.
    TIntfPtr<IAsystent> ref(static_cast<IAsystent*>(root));
    root->SetZestaw(set.Get());
    // The first update is made outside the loop, so the passes measure repeated cycles and not the
    // first one.
    root->Update();
    for (auto _ : state) {
        bool accept = true;
        root->Changed(root, root, accept);
    }
    // The set is released from the assistant while the local references to both still exist.
    root->ReleseZestaw();
}
BENCHMARK(BM_UpdateCycle_PIT37_PIT11_PITO)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant
