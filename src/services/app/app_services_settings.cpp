/*
 * Answers the online services' questions about settings, forwarding most of them to the program's
 * settings module at the moment of the call. The two service addresses and the publisher key come
 * from the record handed over at construction and kept here. The settings module is held by
 * reference only, so it must outlive this object.
 */
#include "services/app/app_services_settings.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/encryption.h"
#include "base/exception.h"
#include "platform/process_transport.h"

#include <QDir>

TAppServicesSettings::TAppServicesSettings(TSettingsModule& settings, TServicesSettingsRecord own)
    : FSettings(settings), FOwn(std::move(own)) {}

QString TAppServicesSettings::InternetSettings() const {
    return FSettings.GetInternetSettings();
}
QString TAppServicesSettings::ApplicationSymbol() const {
    return FSettings.ApplicationSymbol();
}
QString TAppServicesSettings::ApplicationName() const {
    return FSettings.ApplicationName();
}
QString TAppServicesSettings::UniqueID() const {
    return FSettings.GetUniqueID();
}
bool TAppServicesSettings::DownloadNewVersionViaBrowser() const {
    return FSettings.GetDownloadNewVersionViaBrowser();
}

QString TAppServicesSettings::TempDirectory() const {
    // The application object's private folder of the user.
    if (Core) return Core->TempDirectory();
    const QString dir = TCore::DefaultTempDirectory();
    // The check gets the cleaned path, without a trailing slash, while the caller gets the
    // folder's text unchanged.
    if (!platform::TProcessTransport::PreparePrivateFolder(QDir::cleanPath(dir)))
        throw ERycoError(
            QStringLiteral("Folder tymczasowy %1 nie należy do bieżącego użytkownika.").arg(dir));
    return dir;
}

void InstallProgramPasswordCipher() {
    SetPasswordCipher({[](const QString& plain) { return EncryptDecryptString(plain, true); },
                       [](const QString& stored) -> std::optional<QString> {
                           // A failed decryption becomes an empty optional, so no standard
                           // exception leaves the callback.
                           try {
                               return EncryptDecryptString(stored, false);
                           } catch (const std::exception&) {
                               return std::nullopt;
                           }
                       }});
}
