#include "app/startup_recovery.h"

#include "app/core.h"
#include "app/utils/utils.h"
#include "platform/settings_store.h"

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
    const QString tried =
        TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, key, QStringLiteral("GlobalUseDirect2D_auto"))
            .value_or(QString());
    if (!tried.isEmpty()) {
        if (Env.ShowError) Env.ShowError(caption, ClassName + QStringLiteral(" : ") + Message);
        return;
    }
    if (!Env.AskRetry ||
        !Env.AskRetry(caption,
                      QStringLiteral("Przepraszam, wystąpił problem z uruchomieniem. Spróbuję uruchomić "
                                     "się jeszcze raz z innymi parametrami. Dobrze?")))
        return;
    // The switch as it is now: the core's when it was read, else the stored one.
    const bool direct2D =
        Core ? Core->RenderingFlags().GlobalUseDirect2D : TRenderingFlags::Read().GlobalUseDirect2D;
    {
        TSettingsStore::TBatch batch;
        TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, QStringLiteral("GlobalUseDirect2D"),
                                   direct2D ? QStringLiteral("0") : QStringLiteral("1"));
        TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, key, QStringLiteral("GlobalUseDirect2D_auto"),
                                   QStringLiteral("0"));
        batch.Commit();
    }
    if (Env.StartAgain) Env.StartAgain(ProgramFilePath());
}
