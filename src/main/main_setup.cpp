/*
 * Connects the core to the modules and windows built on top of it. PrepareCoreFactories runs the
 * libraries' registrations and stores factory callables that the core calls later, so the main
 * routine runs it before TCore::Initialize. OpenFirstWindow then connects the database and makes
 * the window, and StartedLine describes what came up. The update module, the exchange-rate module
 * and the signature check share one settings object in gServices, made on first use. Two
 * environment builders supply the message boxes for the start-up gate and for the recovery after a
 * failed start.
 */
#include "main/main_setup.h"

#include "app/calc_module_ng2022.h"
#include "app/core.h"
#include "app/db_module_road.h"
#include "app/opp_module.h"
#include "app/plugins_module.h"
#include "app/ryco_library.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "assistant/deductions/deduction_topics.h"
#include "assistant/engine/asystent_exports.h"
#include "assistant/income/income_registration.h"
#include "assistant/ui/assistant_ui_registration.h"
#include "base/exception.h"
#include "base/safe_file.h"
#include "import/dict_interface.h"
#include "import/locality_street_tables.h"
#include "import/pfr_reader.h"
#include "import/year/help_file_module.h"
#include "import/year/import_registration.h"
#include "services/app/app_services_settings.h"
#include "services/app/param_str.h"
#include "services/app/update_module.h"
#include "services/efiling/send_to_edeklaracje.h"
#include "services/https_client.h"
#include "services/kursy_walut.h"
#include "settlement/rozliczenie.h"
#include "summary/summary_page.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/guides/przewodnik_data_module.h"
#include "ui/main/edeklaracje_wizard_form.h"
#include "ui/main/field_tool_windows.h"
#include "ui/main/kursy_walut_form.h"
#include "ui/main/main_form.h"
#include "ui/main/main_web_service.h"
#include "ui/main/update_notice.h"
#include "ui/prefilled/pfr_form.h"
#include "wizard-opwz/op_form.h"
#include "wizard-opwz/wz_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace main_setup {
// Keeps the service settings and the update host together, because the update module is given
// plain pointers to both.
struct TServices {
    std::unique_ptr<TAppServicesSettings> Settings;
    TMainFormUpdateHost Host;
};
// Empty until ServicesSettings is first called. It must not be reset while a module that was given
// a pointer into it is alive.
std::shared_ptr<TServices> gServices;

// Makes the shared settings on the first call and returns the same object afterwards, so C matters
// only the first time. C must already have its settings module, which is dereferenced here.
TAppServicesSettings& ServicesSettings(TCore& C) {
    if (!gServices) {
        gServices = std::make_shared<TServices>();
        gServices->Settings = std::make_unique<TAppServicesSettings>(*C.SettingsModule());
    }
    return *gServices->Settings;
}
// Module files of other years: fetched with the services' HTTPS client, checked with the publisher's key.
class TModuleDownloadServices : public IModuleDownloadServices {
public:
    // Every exception becomes false, so the caller sees one kind of failure. Text is assigned
    // before the code is checked: a 404 answer returns false but leaves its body in Text, and a
    // 200 answer with an empty body is false too.
    bool FetchText(const QString& Address, QString& Text) override {
        try {
            RequireHttpsAddress(Address);
            auto client =
                CreateHTTPSClient(Core ? Core->SettingsModule()->GetInternetSettings() : QString(), true);
            Text = client->Get(Address);
            return client->ResponseCode() == 200 && !Text.isEmpty();
        } catch (...) {
            return false;
        }
    }
    // The download dialog comes with the windows.
    bool ShowUpdateDialog(bool, const TWebsiteModuleRecord&) override { return false; }
    // A failure found here, or thrown as ERycoError, comes back as false with Error filled; other
    // exceptions go on to the caller.
    bool DownloadFile(const QString& Address, const QString& FileName,
                      const std::function<void(qint64, qint64, bool&)>& Progress, QString& Error) override {
        try {
            auto client =
                CreateHTTPSClient(Core ? Core->SettingsModule()->GetInternetSettings() : QString(), true);
            // Progress is captured by reference, which holds because the client is local and is
            // gone before this call returns. Cancel is passed through by reference, so the
            // caller's answer reaches the client.
            client->OnProgress = [&](qint64 Total, qint64 Received, bool& Cancel) {
                Progress(Total, Received, Cancel);
            };
            RequireHttpsAddress(Address);
            TSafeFileWriter file(FileName);
            if (!file.Open()) {
                Error = file.ErrorText();
                return false;
            }
            // The body goes directly into the writer's device, whatever the response code. Commit
            // must therefore come after the code check: a 404 sets "Serwer odpowiedział kodem
            // 404." and returns before anything is committed.
            const int code = client->Get(Address, &file.Device());
            if (code != 200) {
                Error = QStringLiteral("Serwer odpowiedział kodem %1.").arg(code);
                return false;
            }
            if (!file.Commit()) {
                Error = file.ErrorText();
                return false;
            }
            return true;
        } catch (const ERycoError& e) {
            Error = e.Message();
            return false;
        }
    }
    bool VerifySignature(const QString& FileName, QString& Error) override {
        // ServicesSettings dereferences the core's settings module, so both pointers are tested
        // before it is called.
        if (!Core || !Core->SettingsModule()) {
            Error = QStringLiteral("Brak klucza wydawcy.");
            return false;
        }
        return VerifyInstallerSignature(FileName, ServicesSettings(*Core).UpdatePublisherKey(), Error);
    }
};
// Registered by address in PrepareCoreFactories, so it has static lifetime rather than being a
// local there.
TModuleDownloadServices gModuleDownloadServices;

// The windows the main window finds by class name.
void RegisterMainWindows() {
    RegisterFieldToolWindows();
    TEDeklaracjeWizardForm::RegisterWindow();
    RegisterMainWindowsWBService();
    TPrzewodnikDataModule::Create();
    uOP_Form::TOP_Form::RegisterWindow();
    uWZ_Form::TWZ_Form::RegisterWindow();
    RegisterPodsumowanieClasses();
    RegisterAssistantUiClasses();
}
} // namespace main_setup

void PrepareCoreFactories() {
    SetModuleDownloadServices(&main_setup::gModuleDownloadServices);
    RejestrujKlasyRoku2022();
    RejestrujKonwerterZestawu();
    RejestrujRozliczenie2022();
    RejestrujEksportyImportu();
    RejestrujTematyOdliczen();
    RejestrujEksportyAsystenta();
    RejestrujTematyDochodow();
    RejestrujEksportyAplikacji();
    RejestrujEFiling();
    SetPFRWindow(&TPFRForm::OpenFormAndReadXML);
    TKursyWalutForm::RegisterWindow();
    main_setup::RegisterMainWindows();
    // A host that runs the program as a library passes the same gate; the main window comes with the UI.
    RycoLibraryHooks().StartupGate = [] { return ProcessStartupParams(ProgramStartupGateEnv()); };

    // The factories below capture nothing and take the core as a parameter where they need it, so
    // they can be stored now and called after this function has returned.
    TCoreFactories& f = CoreFactories();
    f.Modules[TCoreModuleKind::cmIcons] = [](TCore&) -> std::shared_ptr<void> {
        return std::make_shared<TIconsModule>();
    };
    f.Modules[TCoreModuleKind::cmAddressTables] = [](TCore&) -> std::shared_ptr<void> {
        StartTabAdrInitThreads();
        StartTabMieUliThreads(QFileInfo(ProgramFilePath()).fileName());
        // The holder stops the threads when the core frees it.
        return std::shared_ptr<void>(reinterpret_cast<void*>(1), [](void*) {
            // The pointer value 1 is only a non-null marker and is never dereferenced; the deleter
            // ignores it. The threads are stopped in the reverse order of their start.
            StopTabMieUliThreads();
            StopTabAdrInitThreads();
        });
    };
    f.DataBase = [](TCore& C) -> std::shared_ptr<IDataBaseModule> {
        // The outer module takes ownership of the inner one. Code that needs the inner module
        // casts to TDataBaseModuleRoad and asks for Module(), as the cmOPP factory and
        // DataBaseState do.
        return std::make_shared<TDataBaseModuleRoad>(std::make_unique<TDataBaseModule>(C.SettingsModule()));
    };
    f.Modules[TCoreModuleKind::cmHelpFile] = [](TCore&) -> std::shared_ptr<void> {
        return std::make_shared<THelpFileModule>();
    };
    f.Modules[TCoreModuleKind::cmUpdate] = [](TCore& C) -> std::shared_ptr<void> {
        // This call has to come first: it makes gServices, which the next line reads for the
        // address of Host.
        auto& s = main_setup::ServicesSettings(C);
        return std::make_shared<TUpdateModule>(&s, &main_setup::gServices->Host);
    };
    f.MainForm = []() -> TMainFormBase* {
        // Needs the application object, since qApp is handed to the window. The window is already
        // shown when its plain pointer is returned.
        auto* w = new uMainForm::TMainForm(qApp);
        w->show();
        return w;
    };
    f.Modules[TCoreModuleKind::cmOPP] = [](TCore& C) -> std::shared_ptr<void> {
        // The cast gives null when the database module is missing or of another class, and a null
        // module is then passed on.
        auto* road = dynamic_cast<TDataBaseModuleRoad*>(C.DataBaseModule());
        return std::make_shared<TOPPModule>(TOPPDataBase::Of(road ? road->Module() : nullptr));
    };
    // The calculation module borrows the core's organisation module while the core holds it.
    SetOPPModuleProvider([]() -> std::shared_ptr<IOPPModule> {
        // The void pointer must be cast back to TOPPModule, the type the cmOPP factory stored,
        // before it converts to the interface; change both places together. The returned pointer
        // shares ownership with m, so the module stays alive while a borrower holds it.
        const std::shared_ptr<void> m = Core ? Core->Module(TCoreModuleKind::cmOPP) : nullptr;
        return m ? std::shared_ptr<IOPPModule>(m, static_cast<TOPPModule*>(m.get())) : nullptr;
    });
    f.Modules[TCoreModuleKind::cmPlugins] = [](TCore&) -> std::shared_ptr<void> {
        return std::make_shared<TPluginsModule>();
    };
    f.Modules[TCoreModuleKind::cmKursyWalut] = [](TCore& C) -> std::shared_ptr<void> {
        return std::make_shared<TKursWalutModule>(&main_setup::ServicesSettings(C));
    };
}

// The connection is tried before the window is made, and its result does not stop the window.
// DataBaseState later tells whether the database is open.
TMainFormBase* OpenFirstWindow() {
    if (!Core) return nullptr;
    if (IDataBaseModule* db = Core->DataBaseModule()) db->Connect();
    return Core->CreateMainForm();
}

TStartupGateEnv ProgramStartupGateEnv() {
    TStartupGateEnv env = DefaultStartupGateEnv();
    // Replaces only the warning box and keeps the other defaults. The box has no parent, as the
    // gate runs before the first window exists.
    env.ShowWarning = [](const QString& Title, const QString& Text) {
        TMessageBoxForm::Show(nullptr, Title, Text, KitIcons().Error,
                              {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
    };
    return env;
}

TStartupRecoveryEnv ProgramStartupRecoveryEnv() {
    TStartupRecoveryEnv env;
    // True only for the Retry button, which is also the default one; Cancel or closing the box
    // gives false.
    env.AskRetry = [](const QString& Caption, const QString& Text) {
        return QMessageBox::question(nullptr, Caption, Text, QMessageBox::Retry | QMessageBox::Cancel,
                                     QMessageBox::Retry) == QMessageBox::Retry;
    };
    env.ShowError = [](const QString& Caption, const QString& Text) {
        QMessageBox::critical(nullptr, Caption, Text);
    };
    // The shell does not run a program file on this system, so the program is started directly.
    env.StartAgain = [](const QString& ProgramFile) { QProcess::startDetached(ProgramFile, {}); };
    return env;
}

namespace main_setup {
// Needs a non-null Core, which StartedLine has tested before calling.
QString DataBaseState() {
    auto* road = dynamic_cast<TDataBaseModuleRoad*>(Core->DataBaseModule());
    if (!road) return QStringLiteral("niedostępna");
    if (!road->Module()->Connected())
        return QStringLiteral("nie połączona (") + road->Module()->LastErrorMessage() + u')';
    // With an active item whose DataBase is "a.db" the text is "otwarta (a.db)"; without an active
    // item it is just "otwarta".
    const TDataBaseSettngItem* item = road->Module()->Settings().GetActiveItem();
    return QStringLiteral("otwarta") + (item ? QStringLiteral(" (") + item->DataBase + u')' : QString());
}
} // namespace main_setup
using main_setup::DataBaseState;

QString StartedLine() {
    if (!Core) return QStringLiteral("Ryco 2022 Asystent: program nie został uruchomiony.");
    // Without a calculation module the year reads "brak" and the module counts as "niepowiązany".
    TCalcModuleNG* m = Core->CalcModulesNG() ? Core->CalcModulesNG()->HighestModule() : nullptr;
    QString year = m ? QString::number(m->RokPodatkowy()) : QStringLiteral("brak");
    const bool bound = m && m->DLLHandle() == TDLLBaseModule::THandleKind::OwnModule;
    // All four values go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%4" inside a database name or error message would be taken for a marker.
    return QStringLiteral("Ryco 2022 Asystent uruchomiony: moduł obliczeń za %1 rok %2, baza rozliczeń %3, "
                          "moduły: %4.")
        .arg(year, bound ? QStringLiteral("powiązany z programem") : QStringLiteral("niepowiązany"),
             DataBaseState(), Core->CreatedModules().join(QStringLiteral(", ")));
}
