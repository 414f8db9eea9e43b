#pragma once
// A window of the test with its controller on the year's module and a settlement of one taxpayer; page
// views of its forms, waits for their render threads, and the folder of the pictures.

#include "../controls/ui_test_app.h"
#include "base/child_of.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formularz_pdf.h"
#include "ui/formview/strona_formularza.h"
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
#include "ui/controls/svg_classes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace page_view_harness {

class THarness : public TMainFormInternal {
public:
    explicit THarness(TCalcModulesNG* Modules) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Modules->HighestModule());
        RozliczenieCore()->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(RozliczenieCore(), rrPodatnika));
        resize(1000, 900);
    }
    // The views go before the settlement they show.
    ~THarness() override {
        qDeleteAll(ChildrenOf<TWidokStronFormularzy>(this, QString(), Qt::FindDirectChildrenOnly));
        RozliczenieCore()->FreeAndNilRozliczenie();
    }
    // The settlement's first form of the kind, added when it has none yet.
    TPITFormul* Formul(TRyco_2022 Kind) {
        TRozliczenie* r = RozliczenieCore()->Rozliczenie();
        TFormulCollection* c =
            r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
        if (!c) return nullptr;
        return c->Count() ? c->Get(0) : c->AddExternal(kogo_podatnika);
    }
    TPITFormul* PIT37() { return Formul(TRyco_2022::PIT37); }
    // A view of the form filling a width of W (its client width W - 16).
    TWidokStronFormularzy* View(TPITFormul* Formul, int W = 816, int H = 880) {
        auto* v = new TWidokStronFormularzy(this, this);
        v->setGeometry(0, 0, W, H);
        v->setVisible(false);
        v->AddFormul(Formul);
        // The tests reach the boxes of views never shown: made at once.
        v->BuildControls();
        return v;
    }
    // The sent-form guard: a test refuses with 2; every question is counted.
    int CanEditSentFormul(const QString& Mode, TPITFormul* F, IFormulControl*) override {
        ++GuardAsked;
        LastGuardMode = Mode;
        LastGuardFormul = F;
        const int answer = F && F == GuardRefuses ? 2 : GuardAnswer;
        // Going on confirms the edit of a filed form, as the window's answer does.
        if (answer == 1 && F && !F->GeteDekNrRef().isEmpty()) F->EditAfterSendTimeStamp().SetTimeStamp();
        return answer;
    }
    int GuardAnswer = 1, GuardAsked = 0;
    QString LastGuardMode;
    TPITFormul* LastGuardFormul = nullptr;
    TPITFormul* GuardRefuses = nullptr; // asked about this form, the guard cancels
    // The HPN calculator the window was asked for, over which control.
    int ShowKalkulatorHPN(QWidget* Owner) override {
        HPNOwners.push_back(Owner);
        return 1;
    }
    std::vector<QWidget*> HPNOwners;
};

inline std::vector<TStronaFormularza*>& Pages(TWidokStronFormularzy* V) {
    return V->Formularze().front()->StronyFormularza();
}

// The field control of the view over the layout record of that symbol.
inline TFormulControl* ControlOf(TWidokStronFormularzy* V, const QString& Symbol) {
    for (uFormulComponents::TFormularz* f : V->Formularze())
        for (TStronaFormularza* p : f->StronyFormularza())
            for (TFormulControl* c : p->ControlList())
                if (c->CIFRecord().Symbol == Symbol) return c;
    return nullptr;
}

inline QWidget* EditorOf(TFormulControl* C) {
    return C && C->ControlInterface() ? C->ControlInterface()->GetControl() : nullptr;
}

// Until the view's render thread has ended.
inline bool WaitRendered(TWidokStronFormularzy* V, int Ms = 20000) {
    QElapsedTimer t;
    t.start();
    do {
        QTest::qWait(5);
        if (!V->RenderThread() && t.elapsed() > 20) {
            QTest::qWait(5);
            if (!V->RenderThread()) return true;
        }
    } while (t.elapsed() < Ms);
    return false;
}

inline QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/formview");
    QDir().mkpath(out);
    return out;
}

struct TPageViewFixture : ::testing::Test {
    static void SetUpTestSuite() {
        EnsureTestApp();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        UseLibrary(QString());
        modules = std::make_unique<TCalcModulesNG>();
        window = std::make_unique<THarness>(modules.get());
        window->show();
    }
    void TearDown() override {
        window.reset();
        QTest::qWait(1);
        modules.reset();
        EXPECT_TRUE(TFormularzPDF::List().empty());
        TFormularzPDF::FreeAll();
        UseLibrary(QString());
        platform::TSettingsStore::SetRootFolder(QString());
    }
    static void UseLibrary(const QString& Name) {
        ReleaseSVGLibrary();
        platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                             QStringLiteral("Software\\ZubSoft\\RycoZub\\Params"),
                                             QStringLiteral("SVGLibDefName"), Name);
    }
    // The view of the form, active and rendered, in an active window.
    TWidokStronFormularzy* ShownView(TPITFormul* Formul) {
        TWidokStronFormularzy* v = window->View(Formul);
        v->SetActive(true);
        EXPECT_TRUE(WaitRendered(v));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return v;
    }
    QTemporaryDir dir;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<THarness> window;
};

} // namespace page_view_harness
