#pragma once
// The closing page's table under test: a window with a settlement, the e-filing registered with the program's
// own definitions, and a gateway of our own on 127.0.0.1.
#include "main_form_fixture.h"

#include "../../platform/eformzublib/recording_wizard.h"
#include "../../platform/eformzublib/test_gateway.h"
#include "check_test_helpers.h"
#include "kit/local_server.h"

#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "platform/shell_services.h"
#include "services/efiling/send_to_edeklaracje.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_menu.h"
#include "ui/controls/shell_handlers.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/zakonczenie_table.h"

#include <QCheckBox>
#include <QLabel>

extern "C" {
void SetEFormZubLibWizard(IEFormZubLibWizard* Wizard);
void ForgetEFormZubLibKwoty();
}

using uMainForm::TMainForm;
using namespace check_test_helpers;

namespace closing_table_fixture {

using A = TZakonczenieButtonAction;

using TWizard = eform_test::TRecordingWizard;

// A gateway on 127.0.0.1 answering as eform_test::TGatewayScript (a receipt only once Received is set); the
// e-form library's settings point at it.
struct TTestGateway : eform_test::TGatewayScript {
    explicit TTestGateway(const QString& Folder)
        : cert(MakeTestCert(QStringLiteral("IP:127.0.0.1"))),
          server([this](const TTestRequest& r) { return Handle(r); }, cert.certPem, cert.keyPem) {
        ClearProxyEnvironment();
        QFile ca(Folder + QStringLiteral("/ca.pem"));
        if (ca.open(QIODevice::WriteOnly)) ca.write(cert.certPem);
        ca.close();
        const auto setting = [](const char* Name, const QString& Value) {
            platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                                 eformzublib::cEFormSettingsKey, QString::fromLatin1(Name),
                                                 Value);
        };
        setting("GatewayURL", server.BaseUrl());
        setting("CACertificatesFile", ca.fileName());
        setting("PollIntervalMs", QStringLiteral("10"));
        setting("PollTimeoutMs", QStringLiteral("300"));
    }
    TTestCert cert;
    TLocalServer server;
};

struct ClosingTable : OpenSettlementTest {
    void SetUp() override {
        MainFormTest::SetUp();
        RejestrujEFiling();
        ForgetEFormZubLibKwoty();
        // The program's own definitions, generated from the field maps.
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath(QStringLiteral("none.ini")));
    }
    void TearDown() override {
        SetEFormZubLibWizard(nullptr);
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        MainFormTest::TearDown();
    }
    void ShowClosingPage() {
        W->FormulTreeUpdate();
        if (W->CoDalejVisible()) QTest::mouseClick(W->TabItem(1), Qt::LeftButton);
        QTest::mouseClick(W->TabItem(3), Qt::LeftButton);
        ASSERT_TRUE(W->CoDalejVisible());
    }
    TZakonczenieTable* Table() const { return W->ZakonczenieTable(); }
    // The row of a form as the table shows it now (a change of the forms builds the rows anew).
    TZakonczenieTableRow* RowOf(TPITFormul* F) {
        QTest::qWait(5);
        for (TZakonczenieTableRow* r : Table()->Rows())
            if (r->Formul() == F) return r;
        return nullptr;
    }
    static void ClickIn(QWidget* W) {
        ASSERT_TRUE(W && W->isVisible() && W->isEnabled()) << (W ? W->objectName().toStdString() : "none");
        // A check box takes the click on its indicator.
        const QPoint at = qobject_cast<QCheckBox*>(W) ? QPoint(6, W->height() / 2) : W->rect().center();
        QTest::mouseClick(W, Qt::LeftButton, {}, at);
    }
};

} // namespace closing_table_fixture
