/*
 * Answers a failed start by flipping the drawing mode between hardware and software and starting
 * the program once more. The stored GlobalUseDirect2D_auto mark links the steps: the first failure
 * writes it, a second failure that finds it only shows the error, and a successful run removes it
 * so that a later failure may retry again. ApplyRenderingSwitch turns the mode into Qt and
 * environment settings, so it has to run before the application object is created.
 */
#include "app/startup_recovery.h"

#include "app/core.h"
#include "app/utils/utils.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcStartupRendering, "ryco.app.rendering")

namespace startup_recovery_cpp {
const QString& RenderingKey() {
    static const QString k = QStringLiteral("Software\\ZubSoft\\RycoZub\\Params");
    return k;
}
} // namespace startup_recovery_cpp

void RecoverFromStartupError(const QString& ClassName, const QString& Message,
                             const TStartupRecoveryEnv& Env) {
    using platform::TRegistryRoot;
    using platform::TSettingsStore;
    const QString& key = startup_recovery_cpp::RenderingKey();
    const QString caption = QStringLiteral("Błąd w czasie uruchomienia ") + ProgramFilePath();
    // A missing value becomes an empty string. The mark is written as "0", so its presence counts,
    // not its number.
    const QString tried =
        TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, key, QStringLiteral("GlobalUseDirect2D_auto"))
            .value_or(QString());
    if (!tried.isEmpty()) {
        if (Env.ShowError) Env.ShowError(caption, ClassName + QStringLiteral(" : ") + Message);
        return;
    }
    // Without a callback or a consent nothing is written, so the next failure asks again.
    if (!Env.AskRetry ||
        !Env.AskRetry(caption,
                      QStringLiteral("Przepraszam, wystąpił problem z uruchomieniem. Spróbuję uruchomić "
                                     "się jeszcze raz z innymi parametrami. Dobrze?")))
        return;
    // The switch as it is now: the core's when it was read, else the stored one.
    const bool direct2D =
        Core ? Core->RenderingFlags().GlobalUseDirect2D : TRenderingFlags::Read().GlobalUseDirect2D;
    {
        // The switch and the mark go in together: a flipped switch without its mark would let the
        // next failure flip it back and retry endlessly. The block closes before StartAgain, as
        // the new process reads these values.
        TSettingsStore::TBatch batch;
        TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, QStringLiteral("GlobalUseDirect2D"),
                                   direct2D ? QStringLiteral("0") : QStringLiteral("1"));
        TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, QStringLiteral("GlobalUseDirect2D_auto"),
                                   QStringLiteral("0"));
        batch.Commit();
    }
    qCInfo(lcStartupRendering).noquote()
        << (direct2D ? QStringLiteral(
                           "Ponowne uruchomienie z rysowaniem programowym (bez akceleracji sprzętowej).")
                     : QStringLiteral("Ponowne uruchomienie z rysowaniem sprzętowym."));
    if (Env.StartAgain) Env.StartAgain(ProgramFilePath());
}

bool ApplyRenderingSwitch(bool UseDirect2D) {
    // False means that nothing was changed.
    if (UseDirect2D) return false;
    // What the user set for one start stays.
    const auto setUnlessSet = [](const char* Name, const QByteArray& Value) {
        if (!qEnvironmentVariableIsSet(Name)) qputenv(Name, Value);
    };
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    setUnlessSet("QT_QUICK_BACKEND", "software");
    setUnlessSet("LIBGL_ALWAYS_SOFTWARE", "1");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Whole words are compared, so "--disable-gpu-compositing" alone does not count as the flag.
    // The outer trim removes the leading space when the variable was empty.
    if (!flags.split(' ').contains("--disable-gpu")) {
        flags = (flags.trimmed() + " --disable-gpu").trimmed();
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
    qCInfo(lcStartupRendering).noquote()
        << QStringLiteral("Rysowanie programowe okien i przeglądarki (GlobalUseDirect2D = 0).");
    return true;
}

void StartupSucceeded() {
    using platform::TRegistryRoot;
    using platform::TSettingsStore;
    const QString& key = startup_recovery_cpp::RenderingKey();
    const QString name = QStringLiteral("GlobalUseDirect2D_auto");
    try {
        // The check spares the usual run, which has no mark, a needless delete.
        if (TSettingsStore::ValueExists(TRegistryRoot::CurrentUser, key, name))
            TSettingsStore::DeleteValue(TRegistryRoot::CurrentUser, key, name);
    } catch (const std::exception& e) {
        // The program ran; a store that cannot be written leaves the mark for the next end.
        qCWarning(lcStartupRendering).noquote() << QString::fromUtf8(e.what());
    }
}
