#include "app/secret_store.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace secret_store {

const QString cService = QStringLiteral("Ryco2022Kvo");

class TDesktopSecretStore : public ISecretStore {
public:
    std::optional<QString> Read(const QString& Name) override {
        if (!ServiceAnswers()) return std::nullopt;
        QKeychain::ReadPasswordJob job(cService);
        job.setAutoDelete(false);
        job.setKey(Name);
        Run(job);
        if (job.error() == QKeychain::NoError) return job.textData();
        if (job.error() == QKeychain::EntryNotFound) return QString();
        return std::nullopt;
    }
    bool Write(const QString& Name, const QString& Secret) override {
        if (!ServiceAnswers()) return false;
        if (Secret.isEmpty()) {
            QKeychain::DeletePasswordJob job(cService);
            job.setAutoDelete(false);
            job.setKey(Name);
            Run(job);
            return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
        }
        QKeychain::WritePasswordJob job(cService);
        job.setAutoDelete(false);
        job.setKey(Name);
        job.setTextData(Secret);
        Run(job);
        return job.error() == QKeychain::NoError;
    }

private:
    // Without a secret service on the session bus a job would only wait for the bus's time-out.
    static bool ServiceAnswers() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()) return false;
        return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
    }
    static void Run(QKeychain::Job& Job) {
        QEventLoop loop;
        QObject::connect(&Job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        Job.start();
        loop.exec();
    }
};

std::unique_ptr<ISecretStore>& Installed() {
    static std::unique_ptr<ISecretStore> store;
    return store;
}

} // namespace secret_store

ISecretStore& SecretStore() {
    auto& s = secret_store::Installed();
    if (!s) s = std::make_unique<secret_store::TDesktopSecretStore>();
    return *s;
}

void SetSecretStore(std::unique_ptr<ISecretStore> Store) {
    secret_store::Installed() = std::move(Store);
}
