#pragma once
// The online services' settings over the program's settings module, and the program's password cipher
// for the internet settings.

#include "services/services_settings.h"

class TSettingsModule;

class TAppServicesSettings : public IServicesSettings {
public:
    explicit TAppServicesSettings(TSettingsModule& settings, TServicesSettingsRecord own = {});
    QString InternetSettings() const override;
    QString ApplicationSymbol() const override;
    QString ApplicationName() const override;
    QString UniqueID() const override;
    bool DownloadNewVersionViaBrowser() const override;
    QString TempDirectory() const override;
    QString UpdateServerUrl() const override { return FOwn.UpdateServerUrl; }
    QString ExchangeRateServiceUrl() const override { return FOwn.ExchangeRateServiceUrl; }
    QByteArray UpdatePublisherKey() const override { return FOwn.UpdatePublisherKey; }

private:
    TSettingsModule& FSettings;
    TServicesSettingsRecord FOwn;
};

// Installs the program's string encryption as the cipher of the stored proxy password.
void InstallProgramPasswordCipher();
