#include "summary_fixture.h"

#include "../ui/controls/modal_helpers.h"

#include "app/core.h"
#include "app/dll_base_module.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "import/import_registration.h"
#include "platform/settings_store.h"
#include "platform/shell_services.h"
#include "summary/summary_page.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/message_box.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>

namespace summary_fixture {
// A screen larger than the main window's floor.
void EnsureSummaryTestApp() {
    if (QApplication::instance()) return;
    static const QString config = QDir::temp().filePath(QStringLiteral("ryco_test_summary_screen.json"));
    QSaveFile f(config);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1600,"height":1000,"logicalDpi":96,)"
                R"("logicalBaseDpi":96,"dpr":1}]})");
        f.commit();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

struct TSummaryTestAppEnvironment : ::testing::Environment {
    void SetUp() override { EnsureSummaryTestApp(); }
};
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new TSummaryTestAppEnvironment);
} // namespace summary_fixture

void SummaryTest::SetUpTestSuite() {
    summary_fixture::EnsureSummaryTestApp();
    RejestrujKlasyRoku2022();
    RejestrujRozliczenie2022();
    RejestrujEksportyImportu();
    RegisterPodsumowanieClasses();
}

void SummaryTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    TCore::SetRuntimeFolder(dir.filePath(QStringLiteral("run")));
    {
        TSettingsModule s;
        s.SetIsLicAccept(true);
        s.SetM0011627(true);
        s.Save();
    }
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    uMainForm::TMainForm::EndApplication() = [] {};
    platform::ShellServices().OpenUrl = [](const QUrl&) { return true; };
}

void SummaryTest::TearDown() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Core) {
        const auto left = Core->MainFormList();
        for (::TMainFormBase* w : left) delete dynamic_cast<QWidget*>(w);
    }
    TCore::Finalize();
    platform::ShellServices() = platform::TShellServices();
    TCore::SetRuntimeFolder(QString());
    platform::TSettingsStore::SetRootFolder(QString());
}

uMainForm::TMainForm* SummaryTest::NewWindow() {
    if (!Core) TCore::Initialize();
    auto* w = new uMainForm::TMainForm();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(80);
    return w;
}

TRozliczenie* SummaryTest::OpenNew(uMainForm::TMainForm* W, TDataTransfer_RodzajRozliczenia Kind) {
    TRozliczenieCore* core = W->RozliczenieCore();
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, Kind));
    W->SetRozliczenieVisible(true);
    return core->Rozliczenie();
}

TPITFormul* SummaryTest::AddForm(uMainForm::TMainForm* W, TRyco_2022 Kind, TKogoDanePIT Kogo) {
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    TFormulCollection* c = r ? r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol) : nullptr;
    TPITFormul* f = c ? c->AddExternal(Kogo) : nullptr;
    if (f) r->Calculate();
    return f;
}

TPITFormul* SummaryTest::AddAnnex(TPITFormul* Owner, TRyco_2022 Kind) {
    TPITFormul* f = Owner ? Owner->AddSubFormul(cFormulSymbols()[size_t(Kind)].Symbol, Owner->Kogo()) : nullptr;
    if (f && f->Rozliczenie()) f->Rozliczenie()->Calculate();
    return f;
}

IDataTransferItem* SummaryTest::FindItem(TPITFormul* Formul, const QString& AnalyticEnd) {
    IDataTransferForm* form = Formul ? Formul->DataTransferForm() : nullptr;
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> it = form->GetItem(i); it && it->GetAnalytic().endsWith(AnalyticEnd))
            return it.Get();
    return nullptr;
}

TIntfPtr<IPodatnik> SummaryTest::Podatnik(uMainForm::TMainForm* W, TKogoDanePIT Kogo) {
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
    return set ? set->GetPodatnik(Kogo) : TIntfPtr<IPodatnik>();
}

void SummaryTest::ShowPodsumowanie(uMainForm::TMainForm* W) {
    W->SetPodsumowanieVisible(true);
    QTest::qWait(20);
}

QString SummaryTest::OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/summary");
    QDir().mkpath(out);
    return out;
}

void SummaryTest::Grab(QWidget* Widget, const QString& Name) {
    if (Widget) Widget->window()->grab().save(OutDir() + u'/' + Name + QStringLiteral(".png"));
}

void SummaryTest::AnswerNextBox(const QString& Button) {
    WhenModal([this, Button](QWidget* m) {
        if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
            boxTexts << box->LabelText()->text();
            for (QPushButton* b : box->Buttons())
                if (b->text() == Button) {
                    b->click();
                    return;
                }
        }
        m->close();
    });
}

void ClickByPlace(QWidget* W, QPoint At) {
    QWidget* top = W->window();
    const QPoint local = At.x() < 0 ? W->rect().center() : At;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, W->mapTo(top, local));
}

void FocusWidget(QWidget* W) {
    W->window()->activateWindow();
    QApplication::setActiveWindow(W->window());
    W->setFocus(Qt::TabFocusReason);
    QTest::qWait(5);
}
