// The main routine of Ryco2022Kvo.

#include "app/core.h"
#include "app/db_module_intf.h"
#include "app/dll_base_module.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/sys_utils.h"
#include "app/utils.h"
#include "calc/framework/exception.h"
#include "main/main_setup.h"
#include "services/param_str.h"
#include "ui/controls/shell_handlers.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace main_cpp {
// The controller binds the year's module the way a main window does; with no window yet it stays headless.
class THeadlessWindow : public TMainFormBase {
public:
    THeadlessWindow() { CreateRozliczenieCore(); }
    bool RozliczenieVisible() const override { return false; }
    bool SetRozliczenieVisible(bool) override { return true; }
    TMainFormBase* NoweOkno() override { return nullptr; }
    bool OpenRozliczenieFromXML(const QString&) override { return false; }
    bool OpenRozliczenieFromXMLFile(const QString&, bool) override { return false; }
    void Close() override {}
    int MessageBox(const QString& Text, const QString& Caption, int, const QStringList&) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Caption), qPrintable(Text));
        return -1;
    }
};
} // namespace main_cpp

int main(int argc, char** argv) {
    // Without a display the program still starts (and says so) on the offscreen platform.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pre-filled return reader's web engine shares its GL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ryco2022Kvo"));
    QApplication::setApplicationVersion(QStringLiteral("2022.0"));
    SetProgramFilePath(QApplication::applicationFilePath());
    SetApplicationTitle(QStringLiteral("Ryco 2022 Asystent"));

    std::unique_ptr<TApplicationActivityListener> tracking;
    if (ServiceFileAsksForTracking())
        tracking = std::make_unique<TApplicationActivityListener>();

    int rc = 0;
    try {
        PrepareCoreFactories();
        InstallControlKitHandlers();
        TCore::Initialize();
        if (ParamExists(QStringLiteral("/REMOVE"))) {
            if (Core)
                Core->RemoveUserInstallation();
        } else if (ProcessStartupParams(DefaultStartupGateEnv())) {
            if (Core) {
                // The database connects to the active item of its list (the SQLite file by default).
                if (IDataBaseModule* db = Core->DataBaseModule())
                    db->Connect();
                {
                    main_cpp::THeadlessWindow probe; // binds the year's module as the first window will
                }
                std::printf("%s\n", qPrintable(StartedLine()));
                std::fflush(stdout);
            }
        }
    } catch (const ERycoError& e) {
        if (tracking)
            tracking->NotifyException(QDateTime::currentDateTime(), e);
        QMessageBox::critical(nullptr, QStringLiteral("Błąd w czasie uruchomienia ") + ProgramFilePath(),
                              QStringLiteral("ERycoError : ") + e.Message());
        rc = 1;
    } catch (const std::exception& e) {
        if (tracking)
            tracking->NotifyException(QDateTime::currentDateTime(), e);
        QMessageBox::critical(nullptr, QStringLiteral("Błąd w czasie uruchomienia ") + ProgramFilePath(),
                              QStringLiteral("std::exception : ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    TCore::Finalize();
    TDLLBaseModule::FreeRegisteredModules();
    return rc;
}
