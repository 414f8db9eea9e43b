#pragma once
// Main windows on a real application object whose settings, run-time folder and program folder are
// temporary; windows left open are freed before the core.

#include "../controls/ui_test_app.h"
#include "kit/window_kit.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/dll_base_module.h"
#include "import/year/import_registration.h"
#include "platform/settings_store.h"
#include "platform/shell_services.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/message_box.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The application of this folder's tests, on a screen larger than the main window's floor, so that
// placements can be checked.
inline void EnsureMainFormTestApp() {
    if (QApplication::instance()) return;
    // Each test process has its own screen file: a file shared by processes running side by side was
    // at times missing when one of them started (it then aborted).
    static QTemporaryFile config(
        QDir::temp().filePath(QStringLiteral("ryco_test_ui_main_screen_XXXXXX.json")));
    if (config.open()) {
        config.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1600,"height":1000,"logicalDpi":96,)"
                     R"("logicalBaseDpi":96,"dpr":1}]})");
        config.flush();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Made before any test of the executable, so that the other fixtures' own set-ups find it.
struct TMainFormTestAppEnvironment : ::testing::Environment {
    void SetUp() override { EnsureMainFormTestApp(); }
};
inline ::testing::Environment* const gMainFormTestAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new TMainFormTestAppEnvironment);

struct MainFormTest : ::testing::Test {
    static void SetUpTestSuite() {
        EnsureMainFormTestApp();
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        RejestrujEksportyImportu(); // the address dictionaries the core binds
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        TCore::SetRuntimeFolder(dir.filePath(QStringLiteral("run")));
        // A user who agreed to the agreement and switched the one-time notice off (the first start has its
        // own tests).
        {
            TSettingsModule s;
            s.SetIsLicAccept(true);
            s.SetM0011627(true);
            s.Save();
        }
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        uMainForm::TMainForm::EndApplication() = [] {};
        platform::ShellServices().OpenUrl = [this](const QUrl& u) {
            opened << u;
            return true;
        };
    }
    void TearDown() override {
        FreeWindows();
        TCore::Finalize();
        platform::ShellServices() = platform::TShellServices();
        TCore::SetRuntimeFolder(QString());
        platform::TSettingsStore::SetRootFolder(QString());
    }
    static void FreeWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!Core) return;
        const auto left = Core->MainFormList();
        for (::TMainFormBase* w : left)
            delete dynamic_cast<QWidget*>(w);
    }
    // Settings written as a previous run left them.
    void StoreSettings(const std::function<void(TSettingsModule&)>& Fill) {
        TSettingsModule s;
        Fill(s);
        s.Save();
    }
    void StartCore() {
        TCore::Initialize();
        ASSERT_TRUE(Core);
    }
    uMainForm::TMainForm* NewWindow() {
        auto* w = new uMainForm::TMainForm();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        (void)QTest::qWaitForWindowActive(w, 2000); // the first activation
        return w;
    }
    // A new settlement of one taxpayer in the window, shown (without the settlement edit window).
    static TRozliczenie* OpenNew(uMainForm::TMainForm* W) {
        TRozliczenieCore* core = W->RozliczenieCore();
        core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, rrPodatnika));
        W->SetRozliczenieVisible(true);
        return core->Rozliczenie();
    }
    // A form of the kind added for the taxpayer to the window's settlement.
    static TPITFormul* AddForm(uMainForm::TMainForm* W, TRyco_2022 Kind) {
        TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
        TFormulCollection* c =
            r ? r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol) : nullptr;
        return c ? c->AddExternal(kogo_podatnika) : nullptr;
    }
    // The forms tree made again and a form's view made the active one of the window.
    static void ShowFormView(uMainForm::TMainForm* W, TPITFormul* F) {
        W->FormulTreeUpdate();
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
        ASSERT_TRUE(W->RozliczenieCore()->WidokStronFormularzyActiveByFormul(F) ||
                    (W->ActivePageView() && W->ActivePageView()->GetFormul() == F));
        ASSERT_SOON_LONG(W->ActivePageView() && W->ActivePageView()->GetFormul() == F);
    }
    // The taxpayer's annex of that kind under a form (a PIT/O under a PIT-37).
    static TPITFormul* AddAnnex(TPITFormul* Owner, TRyco_2022 Kind) {
        TFormulCollections& own = Owner->FormulCollections();
        for (int i = 0; i < own.Count(); ++i)
            if (own.Items(i)->FormulName().Index == int(Kind))
                return own.Items(i)->AddExternal(kogo_podatnika);
        return nullptr;
    }
    static QString OutDir() {
        const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/ui/main");
        QDir().mkpath(out);
        return out;
    }
    // Answers the next message box with the button of that caption, remembering its text.
    void AnswerNextBox(const QString& Button) {
        WhenModal(
            [this, Button](QWidget* m) {
                if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
                    boxTexts << box->LabelText()->text();
                    kit::PressOrClose(box, Button);
                    return;
                }
                m->close();
            },
            &pending);
    }
    // Cancels the next file dialog once it is up (other modal windows before it are left alone).
    static void CancelNextFileDialog() {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                d && d->isVisible()) {
                poll->stop();
                poll->deleteLater();
                d->reject();
            }
        });
        poll->start();
    }
    QTemporaryDir dir;
    QList<QUrl> opened;
    QStringList boxTexts;
    // Owns the answers a test left waiting for a message box: they go with the test.
    QObject pending;
};
