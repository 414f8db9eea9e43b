/*
 * Keeps the core's optional settings as plain text in the current user's store, under the settings
 * module's registry key, and builds the encyclopedia links from them. Values are read from the
 * store at the time of the call, so a change made through SetCoreSetting is seen by the next
 * reader.
 */
#include "app/core_settings.h"

#include "app/settings_module.h"
#include "platform/settings_store.h"

#include <QCryptographicHash>

namespace core_settings {
QString Key() {
    return QString::fromLatin1(TSettingsModule::RegistryKey);
}
} // namespace core_settings

QString CoreSetting(const QString& Name) {
    return platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, core_settings::Key(),
                                               Name)
        .value_or(QString());
}

void SetCoreSetting(const QString& Name, const QString& Value) {
    platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, core_settings::Key(), Name,
                                         Value);
}

// Blank entries are dropped and the rest trimmed: " /a ; ;/b" gives "/a" and "/b".
QStringList TrustedMessageSenders() {
    QStringList r;
    for (const QString& s :
         CoreSetting(core_settings::cTrustedMessageSenders).split(u';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) r.append(s.trimmed());
    return r;
}

QString GetEncyclopediaLinkQuery(const QString& LinkCode, const QDateTime& Now) {
    const QDateTime now = Now.isValid() ? Now : QDateTime::currentDateTime();
    // The local wall time counted as if it were UTC.
    const QString seconds = QString::number(QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch());
    // The digest must cover the same seconds text that the query carries, so it is built once.
    // Local 1970-01-02 00:00:00 gives 86400 in whatever time zone.
    const QByteArray digest = QCryptographicHash::hash(
        (LinkCode + seconds + CoreSetting(core_settings::cMorvaliaCheckText)).toUtf8(),
        QCryptographicHash::Md5);
    return QStringLiteral("?kod=") + LinkCode + seconds + QString::fromLatin1(digest.toHex().left(4));
}

QString GetEncyclopediaLink(const QString& LinkCode, const QDateTime& Now) {
    const QString base = CoreSetting(core_settings::cMorvaliaBaseAddress).trimmed();
    return base.isEmpty() ? QString() : base + GetEncyclopediaLinkQuery(LinkCode, Now);
}
