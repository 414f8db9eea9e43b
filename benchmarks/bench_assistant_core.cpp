// One answer committed with Enter in the assistant's page of a shown main window, until the engine has
// rewritten the forms and the page has refreshed its wrappers, bound controls and messages panel; on a
// joint settlement with two relief topics per spouse (about twenty wrappers).
#include "assistant_topics.h"
#include "main_window_bench.h"

#include "app/rozliczenie_core.h"

#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "transfer/converter/konwerter_zestawu.h"

#include <QFrame>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace bench_assistant_core {

using namespace main_window_bench;
using namespace uAsystentControls;

// A relief item of one engine interface: one wrapper per answer the getters give.
template <class TNode> class TBenchItem : public TAsystentItem {
public:
    using TGetters = std::vector<std::function<IAsyField*(TNode*)>>;
    TBenchItem(TAsystentBaseClass* Owner, IAsyNode* Node, const TGetters& Getters)
        : TAsystentItem(Owner, Node), FGetters(Getters) {}
    // Makes the wrappers in the order of the getters, and the frame later lays out its controls in
    // the same order. A node that does not give the TNode interface leaves the item without
    // fields.
    void CreateFields() override {
        TIntfPtr<TNode> n = AsystentQuery<TNode>(AsyNode());
        if (n)
            for (const auto& get : FGetters)
                NewAsystentObject<TAsystentField>(this, get(n.Get()));
    }
    // Only declared here: the body creates a TBenchFrame, which has to be a complete type by then,
    // so it follows that class.
    TAsystentFrameClass GetFrameClass() override;

private:
    TGetters FGetters;
};

// The frame of an item: one bound edit or check box per answer.
class TBenchFrame : public QFrame, public IAsystentFrame {
public:
    explicit TBenchFrame(QWidget* Host) : QFrame(Host) { setMinimumSize(600, 90); }
    // Passes the frame's address on before it is gone, so that whoever set the callback can drop
    // its pointer.
    ~TBenchFrame() override {
        if (OnFrameDestroy) OnFrameDestroy(this);
    }
    QWidget* FrameWidget() override { return this; }
    // Builds the controls from the item's fields, 150 pixels apart: the first at x = 10, the next
    // at 160 and 310. The controls are children of the frame, so Qt deletes them with it. A null
    // item is only stored, and controls made earlier remain. SaveAsText runs once all the fields
    // are bound.
    void SetAsystentItem(TAsystentItem* Value) override {
        FItem = Value;
        if (!Value) return;
        int x = 10;
        for (TAsystentField* f : Value->AsystentFields()) {
            if (f->FieldType() == uAsystentClasses::ftBoolean) {
                auto* c = new TCheckBox(this);
                c->setGeometry(x, 30, 140, 24);
                c->SetAsystentField(f);
            } else {
                auto* e = new TEdit(this);
                e->setGeometry(x, 30, 140, 30);
                e->SetAsystentField(f);
                Edits.push_back(e);
            }
            x += 150;
        }
        Value->SaveAsText();
    }
    TAsystentItem* AsystentItem() const override { return FItem; }
    // From here on the frame answers as one without accept and cancel buttons: it is always
    // accepted, never modified, and Accept and Cancel do nothing.
    bool AcceptCancelContentVisible() const override { return false; }
    void SetAcceptCancelContentVisible(bool) override {}
    void CheckIsModifiedPanel() override {}
    bool IsControlModified() override { return false; }
    void SetFocusFirstControl() override {}
    void Accept() override {}
    void Cancel() override {}
    bool Accepted() const override { return true; }
    // Edits only, in field order; check boxes are left out, so the front is the first answer that
    // is not a boolean. The pointers do not own the controls.
    std::vector<TEdit*> Edits;

private:
    TAsystentItem* FItem = nullptr;
};

template <class TNode> TAsystentFrameClass TBenchItem<TNode>::GetFrameClass() {
    return [](QWidget* Host) -> IAsystentFrame* { return new TBenchFrame(Host); };
}

// The wrapper of one relief for one person. FKogo decides both whom a new engine node is added for
// and which existing nodes are wrapped, so each spouse's collection shows only that spouse's
// relief.
template <class TNode, class TCol> class TBenchCollection : public TAsystentCollection {
public:
    TBenchCollection(TAsystentBaseClass* Owner, TKogoDane Kogo, IAsyCollection* Col,
                     typename TBenchItem<TNode>::TGetters Getters)
        : TAsystentCollection(Owner, Col), FKogo(Kogo), FGetters(std::move(Getters)) {}
    // The engine node is added first and then wrapped. The result is null when the engine
    // collection does not give the TCol interface or when its Add returns nothing.
    TAsystentItem* CreateNewItem() override {
        TIntfPtr<TCol> col = AsystentQuery<TCol>(AsyCollection());
        TIntfPtr<TNode> n = col ? col->Add(FKogo) : nullptr;
        return n ? NewAsystentObject<TBenchItem<TNode>>(this, static_cast<IAsyNode*>(n.Get()), FGetters)
                 : nullptr;
    }
    // Nodes of the other person, or of another interface, are passed over without a wrapper.
    void CreateItemForNode(IAsyNode* Node) override {
        TIntfPtr<TNode> n = AsystentQuery<TNode>(Node);
        if (n && n->GetKogo() == FKogo) NewAsystentObject<TBenchItem<TNode>>(this, Node, FGetters);
    }
    QString Caption() override { return QStringLiteral("Ulga"); }
    QString ItemCaption() override { return QStringLiteral("Ulga"); }
    QString GetTreeCaption() override { return QStringLiteral("Ulga"); }
    int MaxCount() override { return 1; }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TKogoDane MenuKogo() override { return FKogo; }

private:
    TKogoDane FKogo;
    typename TBenchItem<TNode>::TGetters FGetters;
};

// Registers a factory under the class name. It captures the getters by value, because it runs only
// when an assistant is built, long after the arguments of this call are gone. Each collection gets
// its own copy.
template <class TNode, class TCol>
void Register(const QString& ClassName, typename TBenchItem<TNode>::TGetters Getters) {
    RegisterAsystentCollectionClass(ClassName,
                                    [Getters](uAsystent::TAsystent* Owner, int, TKogoDane Kogo,
                                              IAsyCollection* Col) -> TAsystentCollection* {
                                        return NewAsystentObject<TBenchCollection<TNode, TCol>>(Owner, Kogo,
                                                                                                Col, Getters);
                                    });
}

IAsyField* F(IAsyField* Field) {
    return Field;
}

// Gives the two relief topics their bench collections, with three answers and two. The order of
// the getters matters: Page takes the first edit of the internet frame as Skala, so GetSkala has
// to stay the first getter whose field is not a boolean.
void RegisterBenchClasses() {
    Register<IInternet, IInternetCol>(QStringLiteral("TInternetAsystentCollection"),
                                      {[](IInternet* n) { return F(n->GetKorzystalRokPoprzedni().Get()); },
                                       [](IInternet* n) { return F(n->GetSkala().Get()); },
                                       [](IInternet* n) { return F(n->GetRyczalt().Get()); }});
    Register<IZwrotNienalezniePobranychSwiadczen, IZwrotNienalezniePobranychSwiadczenCol>(
        QStringLiteral("TZwrotNienalezniePobranychSwiadczenAsystentCollection"),
        {[](IZwrotNienalezniePobranychSwiadczen* n) { return F(n->GetSkala().Get()); },
         [](IZwrotNienalezniePobranychSwiadczen* n) { return F(n->GetRyczalt().Get()); }});
}

// What the benchmark needs of the page, all as plain pointers. Skala stays null when no bench
// frame could be opened, and BM_CommittedAnswer checks it.
struct TPage {
    uMainForm::TMainForm* W = nullptr;
    QWidget* Host = nullptr;
    uAsystent::TAsystent* A = nullptr;
    TMessagesPanel* Panel = nullptr;
    TEdit* Skala = nullptr;
    int Wrappers = 0;
};

// Builds the window and the page once per process and returns the same ones afterwards. The topic
// tables are installed on every call, before the early return, because another benchmark may have
// replaced them. On the first call they must be in place before the assistant's page opens.
TPage& Page() {
    static TPage p;
    assistant_topics::Only({RejestrujTematyOdliczen}, {RegisterBenchClasses});
    if (p.W) return p;
    Env();
    RejestrujEksportyAsystenta();
    RejestrujKonwerterZestawu();
    TCore::Initialize();
    p.W = ShownWindow();
    TRozliczenieCore* core = p.W->RozliczenieCore();
    // A joint settlement, so that each topic comes once for the taxpayer and once for the spouse.
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrMalzonkowRazem));
    p.W->SetRozliczenieVisible(true);
    p.Host = new QWidget(p.W);
    p.Host->setGeometry(0, 120, 640, 600);
    p.Host->show();
    p.A = uAsystent::TAsystent::OpenAsystentPage(p.W, p.Host);
    p.Panel = new TMessagesPanel(p.W, p.W, true);
    p.Panel->setGeometry(650, 130, 290, 200);
    p.Panel->show();
    // The panel is attached before any item is added, so the refreshes those additions cause
    // already have it.
    p.A->MessagesPanel = p.Panel;
    p.W->SetAsystentMessagesVisible(true);
    // Every topic's item of both spouses; the taxpayer's internet relief open in its frame.
    for (TAsystentCollection* c : p.A->AsystentCollections())
        if (c->Count() == 0) c->AddItem();
    for (TAsystentCollection* c : p.A->AsystentCollections())
        if (c->MenuKogo() == kdPod && dynamic_cast<TBenchCollection<IInternet, IInternetCol>*>(c)) {
            // Relies on the loop above, which adds an item to each collection that has none.
            TAsystentItem* item = c->AsystentItems().front();
            item->CreateFrame(nullptr);
            if (auto* f = dynamic_cast<TBenchFrame*>(item->AsystentFrame())) p.Skala = f->Edits.front();
        }
    // Counts the assistant itself, each collection, each item and each field. An internet
    // collection with one item makes 1 + 1 + 3 = 5 and the other relief 1 + 1 + 2 = 4, so both
    // spouses' reliefs and the assistant come to 19.
    p.Wrappers = 1;
    for (TAsystentCollection* c : p.A->AsystentCollections()) {
        ++p.Wrappers;
        for (TAsystentItem* i : c->AsystentItems())
            p.Wrappers += 1 + int(i->AsystentFields().size());
    }
    // The page's first refresh and the PIT-37 the amounts need are made before the measure.
    QCoreApplication::processEvents();
    return p;
}

// sendEvent delivers at once and does not take the event over, so the events can live on the
// stack. Whatever the handlers do directly is finished when this returns.
void Enter(QWidget* W) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(W, &press);
    QApplication::sendEvent(W, &release);
}

// Times only the Enter key; typing the new amount is done with the clock stopped. As Enter
// delivers its events directly, the time covers the work done before the handlers return.
void BM_CommittedAnswer(benchmark::State& State) {
    TPage& p = Page();
    if (!p.Skala) {
        State.SkipWithError(("no bound edit among " + std::to_string(p.Wrappers) + " wrappers").c_str());
        return;
    }
    // An edit commits as a person would do it, in an active window with the focus on it, so both
    // are settled before the first pass.
    p.W->activateWindow();
    p.Skala->setFocus();
    QCoreApplication::processEvents();
    // A question would wait for a person: it is closed and the run reported as failed.
    int questions = 0;
    QTimer guard;
    // The timer can fire while Enter is still on the stack, because a modal question runs an event
    // loop of its own. The lambda holds questions by reference; guard is declared after it and so
    // is destroyed first.
    QObject::connect(&guard, &QTimer::timeout, [&questions] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            ++questions;
            m->close();
        }
    });
    guard.start(50);
    int n = 0;
    for (auto _ : State) {
        State.PauseTiming();
        p.Skala->selectAll();
        // The amount alternates, 150 on the first pass, 100 on the second, then 150 again, so each
        // Enter commits a changed answer. The selection made just before lets the insert replace
        // the old text instead of adding to it.
        p.Skala->insert(QString::number(100 + (++n % 2) * 50));
        State.ResumeTiming();
        Enter(p.Skala);
    }
    // The counters describe the page that was measured, so times are comparable only between runs
    // where they agree.
    State.counters["wrappers"] = p.Wrappers;
    State.counters["topics"] = double(p.A->AsystentCollections().size());
    State.counters["lines"] = p.Panel->Count();
    if (questions > 0) State.SkipWithError("a question was asked");
    // An empty field after the loop means that the key presses never reached the answer, and the
    // time would then describe no commit at all.
    if (p.Skala->AsystentField()->AsText().isEmpty()) State.SkipWithError("the answer was not written");
}
BENCHMARK(BM_CommittedAnswer)->Unit(benchmark::kMillisecond);

} // namespace bench_assistant_core
