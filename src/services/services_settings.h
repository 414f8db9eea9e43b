#pragma once
// What the online services read of the program's settings, behind a small interface, and the entries of our
// own that the program's settings table does not hold (server addresses, the publisher key).

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class IServicesSettings {
public:
    virtual ~IServicesSettings() = default;
    virtual QString InternetSettings() const = 0; // packed internet-settings text
    virtual QString ApplicationSymbol() const = 0;
    virtual QString ApplicationName() const = 0;
    virtual QString UniqueID() const = 0;
    virtual bool DownloadNewVersionViaBrowser() const = 0;
    virtual QString TempDirectory() const = 0; // ends with a path separator
    virtual QString UpdateServerUrl() const = 0;
    virtual QString ExchangeRateServiceUrl() const = 0;
    virtual QByteArray UpdatePublisherKey() const = 0; // PEM public key that signs installers
};

// Our own entries, with their defaults.
struct TServicesSettingsRecord {
    static constexpr const char* kDefaultUpdateServerUrl = "https://aktualizacje.kvo-software.pl";
    static constexpr const char* kDefaultExchangeRateServiceUrl = "https://api.nbp.pl";
    QString UpdateServerUrl = QString::fromLatin1(kDefaultUpdateServerUrl);
    QString ExchangeRateServiceUrl = QString::fromLatin1(kDefaultExchangeRateServiceUrl);
    QByteArray UpdatePublisherKey; // none by default: no installer is started until the key is set
};

// A settings object over fixed values (start-up defaults and tests).
class TPlainServicesSettings : public IServicesSettings {
public:
    QString FInternetSettings, FApplicationSymbol, FApplicationName = QStringLiteral("Ryco 2022 Asystent"),
                                                   FUniqueID, FTempDirectory;
    bool FDownloadNewVersionViaBrowser = false;
    TServicesSettingsRecord FOwn;

    QString InternetSettings() const override { return FInternetSettings; }
    QString ApplicationSymbol() const override { return FApplicationSymbol; }
    QString ApplicationName() const override { return FApplicationName; }
    QString UniqueID() const override { return FUniqueID; }
    bool DownloadNewVersionViaBrowser() const override { return FDownloadNewVersionViaBrowser; }
    QString TempDirectory() const override { return FTempDirectory; }
    QString UpdateServerUrl() const override { return FOwn.UpdateServerUrl; }
    QString ExchangeRateServiceUrl() const override { return FOwn.ExchangeRateServiceUrl; }
    QByteArray UpdatePublisherKey() const override { return FOwn.UpdatePublisherKey; }
};

// The routine that protects stored passwords (the program's string encryption), installed at start-up.
struct TPasswordCipher {
    std::function<QString(const QString& plain)> Encrypt;
    std::function<std::optional<QString>(const QString& stored)> Decrypt; // empty: not an encrypted text
};
void SetPasswordCipher(TPasswordCipher cipher);
const TPasswordCipher& GetPasswordCipher();

// UTF-16 text compressed with zlib, as Base64 without line breaks (and back; empty on malformed input).
QString PackStringBase64(const QString& text);
std::optional<QString> UnpackStringBase64(const QString& text);
