// The PIT-WZ window with ten children in a joint request: the re-check that runs after an edit (every
// field's checks again, then the validation of all pages and frames), and one month ticked in the last
// child's frame (the frame written into the model, the set recalculated, all ten frames reloaded).
#include "main_window_bench.h"

#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/opwz_data_module.h"
#include "wizard-opwz/wz_child_frame.h"
#include "wizard-opwz/wz_form.h"

#include <benchmark/benchmark.h>

namespace bench_wizard_pitwz {
using namespace main_window_bench;

// A joint request of the taxpayer and the spouse with ten children, each claimed for the first half year.
QString TenChildren() {
    QStringList l{QStringLiteral("[Podatnik]"),
                  QStringLiteral("RR=2"),
                  QStringLiteral("nrIdent=02070803628"),
                  QStringLiteral("nazwisko=Kowalski"),
                  QStringLiteral("imie=Jan"),
                  QStringLiteral("dataUr=08-07-1902"),
                  QStringLiteral("kraj=Polska"),
                  QStringLiteral("kwZUS=1000"),
                  QStringLiteral("[Malzonek]"),
                  QStringLiteral("nrIdent=5260250274"),
                  QStringLiteral("nazwisko=Kowalska"),
                  QStringLiteral("imie=Anna"),
                  QStringLiteral("[Params]"),
                  QStringLiteral("UlgaNaDzieciCount=10")};
    for (int d = 1; d <= 10; ++d) {
        l << QStringLiteral("[UlgaNaDziecko_%1]").arg(d) << QStringLiteral("PESEL=1524070%1").arg(1000 + d);
        for (int m = 1; m <= 6; ++m)
            l << QStringLiteral("MiesPod%1=1").arg(m);
    }
    return l.join(QStringLiteral("\r\n"));
}

struct TShownWizard {
    uMainForm::TMainForm* Main;
    std::unique_ptr<uWZ_Form::TWZ_Form> Form;
    TShownWizard() : Main((Env(), TCore::Initialize(), ShownWindow())) {
        TOPWZ_DataModule::Create();
        Form = std::make_unique<uWZ_Form::TWZ_Form>(Main);
        Form->SetData(TenChildren());
        Form->show();
        QCoreApplication::processEvents();
    }
    ~TShownWizard() {
        Form.reset();
        FreeWindows();
        TCore::Finalize();
    }
};

void BM_WizardPITWZReCheckAfterEdit(benchmark::State& state) {
    TShownWizard w;
    UOPWZControls::TEdit* bilety = w.Form->eKwotaZaBilety;
    int k = 0;
    for (auto _ : state) {
        bilety->SetText(QString::number(100 + (k++ % 2)));
        w.Form->TempTimerTimer();
    }
}
BENCHMARK(BM_WizardPITWZReCheckAfterEdit)->Unit(benchmark::kMillisecond);

void BM_WizardPITWZMonthTickTenChildren(benchmark::State& state) {
    TShownWizard w;
    auto* last = w.Form->ListaDzieci().back();
    UOPWZControls::TCheckBox* july = last->Miesiac(0, 7);
    for (auto _ : state) {
        july->setChecked(!july->isChecked());
        benchmark::DoNotOptimize(last->eKwotaNaDziecko->text());
    }
}
BENCHMARK(BM_WizardPITWZMonthTickTenChildren)->Unit(benchmark::kMillisecond);

} // namespace bench_wizard_pitwz
