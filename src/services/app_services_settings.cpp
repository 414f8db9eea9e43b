/*
 * Answers settings queries by asking the settings module afresh at each call, supplies a folder
 * for temporary files, and registers the pair of functions that encrypt and decrypt stored
 * passwords.
 */
#include "services/app_services_settings.h"

#include "app/encryption.h"
#include "app/settings_module.h"

#include <QDir>

TAppServicesSettings::TAppServicesSettings(TSettingsModule& settings, TServicesSettingsRecord own)
    : FSettings(settings), FOwn(std::move(own)) {}

QString TAppServicesSettings::InternetSettings() const { return FSettings.GetInternetSettings(); }
QString TAppServicesSettings::ApplicationSymbol() const { return FSettings.ApplicationSymbol(); }
QString TAppServicesSettings::ApplicationName() const { return FSettings.ApplicationName(); }
QString TAppServicesSettings::UniqueID() const { return FSettings.GetUniqueID(); }
bool TAppServicesSettings::DownloadNewVersionViaBrowser() const { return FSettings.GetDownloadNewVersionViaBrowser(); }

QString TAppServicesSettings::TempDirectory() const {
    const QString dir = QDir::tempPath() + QStringLiteral("/Ryco2022Kvo/");
    // The folder is made at each request, so one deleted while the program runs comes back on the
    // next call; an existing folder is left as it is.
    QDir().mkpath(dir);
    return dir;
}

void InstallProgramPasswordCipher() {
    SetPasswordCipher({[](const QString& plain) { return EncryptDecryptString(plain, true); },
                       [](const QString& stored) -> std::optional<QString> {
                           try {
                               return EncryptDecryptString(stored, false);
                           } catch (const std::exception&) {
                               // A decryption that throws a standard exception yields no value,
                               // which differs from an empty password.
                               return std::nullopt;
                           }
                       }});
}
