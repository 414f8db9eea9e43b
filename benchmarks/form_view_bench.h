#pragma once
// What the form-view benchmarks share: the offscreen application and a window with its controller on the
// year's module and a settlement of one taxpayer.

#include "base/child_of.h"
#include "ui/formview/widok_stron_formularzy.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "ui/controls/base_windows.h"

#include "bench_app.h"

namespace form_view_bench {

using bench_app::App;

class THarness : public TMainFormInternal {
public:
    THarness(TCalcModulesNG* Modules, int Width, int Height) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(RozliczenieCore(), rrPodatnika));
        resize(Width, Height);
        show();
    }
    // The views go before the settlement they show.
    ~THarness() override {
        qDeleteAll(ChildrenOf<TWidokStronFormularzy>(this, QString(), Qt::FindDirectChildrenOnly));
        RozliczenieCore()->FreeAndNilRozliczenie();
    }
    // The settlement's PIT-37, added when it has none yet.
    TPITFormul* PIT37() {
        TRozliczenie* r = RozliczenieCore()->Rozliczenie();
        const auto l = r->FormulListByClass<uRozliczenie::TPIT37>();
        if (!l.empty()) return l.front();
        return r->FormulCollections()
            .GetCollectionBySymbol(cFormulSymbols()[size_t(TRyco_2022::PIT37)].Symbol)
            ->AddExternal(kogo_podatnika);
    }
};

} // namespace form_view_bench
