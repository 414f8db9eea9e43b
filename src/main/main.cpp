// The main routine of Ryco2022Kvo.

#include "app/core.h"
#include "app/settings_module.h"
#include "app/startup_recovery.h"
#include "app/utils/dll_base_module.h"
#include "app/utils/sys_utils.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "main/main_setup.h"
#include "services/app/param_str.h"
#include "ui/controls/activity_tracker.h"
#include "ui/controls/shell_handlers.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    // Without a display the program still starts (and says so) on the offscreen platform.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pre-filled return reader's web engine shares its GL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Hardware or software drawing, as the switch that the recovery of a failed start flips says.
    ApplyRenderingSwitch(TRenderingFlags::Read().GlobalUseDirect2D);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ryco2022Kvo"));
    QApplication::setApplicationVersion(QStringLiteral("2022.0"));
    SetProgramFilePath(QApplication::applicationFilePath());
    SetApplicationTitle(QStringLiteral("Ryco 2022 Asystent"));
    // The toolkit's own dialogs (files, folders) speak Polish like the rest of the program.
    QTranslator toolkitPolish;
    if (toolkitPolish.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitPolish);

    std::unique_ptr<TApplicationActivityListener> tracking;
    // Stops before the listener it tells goes.
    std::unique_ptr<TApplicationActivityTracker> tracker;
    if (ServiceFileAsksForTracking()) {
        tracking = std::make_unique<TApplicationActivityListener>();
        tracker = std::make_unique<TApplicationActivityTracker>(tracking.get());
    }

    int rc = 0;
    try {
        PrepareCoreFactories();
        InstallControlKitHandlers();
        TCore::Initialize();
        if (ParamExists(QStringLiteral("/REMOVE"))) {
            if (Core) Core->RemoveUserInstallation();
        } else if (ProcessStartupParams(ProgramStartupGateEnv())) {
            if (Core) {
                if (::TMainFormBase* first = OpenFirstWindow()) {
                    std::printf("%s\n", qPrintable(StartedLine()));
                    std::fflush(stdout);
                    (void)first;
                    rc = QApplication::exec();
                    StartupSucceeded();
                }
                // Windows closed last are freed before the modules they use.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const std::vector<::TMainFormBase*> left = Core->MainFormList();
                for (::TMainFormBase* w : left)
                    delete dynamic_cast<QWidget*>(w);
            }
        }
    } catch (const ERycoError& e) {
        if (tracking) tracking->NotifyException(QDateTime::currentDateTime(), e);
        RecoverFromStartupError(QStringLiteral("ERycoError"), e.Message(), ProgramStartupRecoveryEnv());
        rc = 1;
    } catch (const std::exception& e) {
        if (tracking) tracking->NotifyException(QDateTime::currentDateTime(), e);
        RecoverFromStartupError(QStringLiteral("std::exception"), QString::fromUtf8(e.what()),
                                ProgramStartupRecoveryEnv());
        rc = 1;
    }
    TCore::Finalize();
    TDLLBaseModule::FreeRegisteredModules();
    return rc;
}
