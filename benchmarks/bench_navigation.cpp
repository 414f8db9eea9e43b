// The forms tree and the tab strip of a joint PIT-37 settlement with 25 forms (the return with a PIT/O,
// a PIT/D and an ORD-ZU, ten PIT-11 per spouse and the spouse's PIT-8C): one rebuild of the tree with the
// strip's rebuild that follows it, as the main window runs them after every change of the set of forms.
#include "form_view_bench.h"
#include "ryco_bench_paths.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "app/utils/dll_base_module.h"
#include "platform/settings_store.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/base_windows.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace bench_navigation {

class THarness : public TMainFormInternal {
public:
    explicit THarness(TCalcModulesNG* Modules) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(RozliczenieCore(), rrMalzonkowRazem));
        FTree = new TFormulTree(this, this);
        FTree->setGeometry(0, 0, 300, 1080);
        FTabs = new TFormulTabControl(this);
        FTabs->setGeometry(300, 0, 1620, 24);
        resize(1920, 1080);
        show();
    }
    ~THarness() override {
        delete FTabs;
        delete FView;
        delete FTree;
        RozliczenieCore()->FreeAndNilRozliczenie();
    }
    TFormulTree* FormulTree() const override { return FTree; }

    TPITFormul* Add(int Kind, TKogoDanePIT Kogo) {
        TRozliczenie* r = RozliczenieCore()->Rozliczenie();
        TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
        TPITFormul* f = c ? c->AddExternal(Kogo) : nullptr;
        if (!f) throw std::runtime_error("form not added");
        return f;
    }
    TPITFormul* AddSub(TPITFormul* Owner, int Kind, TKogoDanePIT Kogo) {
        TPITFormul* f = Owner->AddSubFormul(cFormulSymbols()[size_t(Kind)].Symbol, Kogo);
        if (!f) throw std::runtime_error("annex not added");
        return f;
    }
    // The shown page: the return's, so that the strip selects and binds its tabs.
    void ShowReturn(TPITFormul* F) {
        FView = new TWidokStronFormularzy(this, this);
        FView->setGeometry(300, 24, 1620, 1056);
        FView->AddFormul(F);
        FView->SetActive(true);
    }

    TFormulTree* FTree;
    TFormulTabControl* FTabs;
    TWidokStronFormularzy* FView = nullptr;
};

struct TSetup {
    QTemporaryDir Dir;
    std::unique_ptr<TCalcModulesNG> Modules;
    std::unique_ptr<THarness> Window;
    TSetup() {
        form_view_bench::App();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        Modules = std::make_unique<TCalcModulesNG>();
        Window = std::make_unique<THarness>(Modules.get());
        THarness* w = Window.get();
        TPITFormul* pit37 = w->Add(PIT37, kogo_podatnika);
        w->AddSub(pit37, PITO, kogo_podatnika);
        w->AddSub(pit37, PITD, kogo_podatnika);
        w->AddSub(pit37, ORDZU, kogo_podatnika);
        for (int i = 0; i < 10; ++i) {
            w->Add(PIT11_29, kogo_podatnika);
            w->Add(PIT11_29, kogo_malzonka);
        }
        w->Add(PIT8C_11, kogo_malzonka);
        w->ShowReturn(pit37);
    }
};

static void BM_UpdateTreeWithTabStrip(benchmark::State& state) {
    TSetup s;
    THarness* w = s.Window.get();
    for (auto _ : state) {
        w->FTree->UpdateTree();
        w->FTabs->Update();
    }
    state.counters["rows"] = double(w->FTree->TreeView()->GlobalCount());
    state.counters["tabs"] = double(w->FTabs->MainHeader()->Count());
    state.counters["forms"] = double(w->RozliczenieCore()->Rozliczenie()->AllPITFormulList().size());
    // Lets the list box's deferred layout run once before the rows go.
    QCoreApplication::processEvents();
}
BENCHMARK(BM_UpdateTreeWithTabStrip)->Unit(benchmark::kMillisecond);

// The strip's part alone: its rebuild from the tree as it stands.
static void BM_TabStripUpdate(benchmark::State& state) {
    TSetup s;
    THarness* w = s.Window.get();
    w->FTree->UpdateTree();
    for (auto _ : state)
        w->FTabs->Update();
    state.counters["tabs"] = double(w->FTabs->MainHeader()->Count());
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TabStripUpdate)->Unit(benchmark::kMillisecond);

} // namespace bench_navigation
