#include "app/core_settings.h"

#include "app/settings_module.h"
#include "platform/settings_store.h"

namespace core_settings {
TEncyclopediaLinkQuery gLinkQuery = nullptr;
QString Key() { return QString::fromLatin1(TSettingsModule::RegistryKey); }
} // namespace core_settings

QString CoreSetting(const QString& Name) {
    return platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, core_settings::Key(), Name)
        .value_or(QString());
}

void SetCoreSetting(const QString& Name, const QString& Value) {
    platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, core_settings::Key(), Name, Value);
}

QStringList TrustedMessageSenders() {
    QStringList r;
    for (const QString& s : CoreSetting(core_settings::cTrustedMessageSenders).split(u';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            r.append(s.trimmed());
    return r;
}

void SetEncyclopediaLinkQuery(TEncyclopediaLinkQuery Proc) { core_settings::gLinkQuery = Proc; }
QString GetEncyclopediaLinkQuery(const QString& LinkCode) {
    return core_settings::gLinkQuery ? core_settings::gLinkQuery(LinkCode) : QString();
}
