#pragma once
// Settings of the application core that the settings module does not list: addresses and keys that are
// off (empty) unless the user's store sets them, under the program's registry key.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace core_settings {
inline const QString cModuleListAddress = QStringLiteral("ModuleListAddress");
inline const QString cModulePublisherKey = QStringLiteral("ModulePublisherKey");
inline const QString cMorvaliaBaseAddress = QStringLiteral("MorvaliaBaseAddress");
inline const QString cMorvaliaLinkCode = QStringLiteral("MorvaliaLinkCode");
inline const QString cMorvaliaCheckText = QStringLiteral("MorvaliaCheckText");
inline const QString cTrustedMessageSenders = QStringLiteral("TrustedMessageSenders");
} // namespace core_settings

// Empty when not set.
QString CoreSetting(const QString& Name);
void SetCoreSetting(const QString& Name, const QString& Value);
// The trusted sender programs: full paths separated by ";".
QStringList TrustedMessageSenders();

// The setting "HelpFilesFromWerdalia" of the running core (false without one).
bool HelpFilesFromWerdaliaSetting();
// The signed query of an encyclopedia link: "?kod=" + code + seconds of the local time since 1970 + the
// first four hex digits of the MD5 of code, seconds and the check text. Now: the clock (current time when
// invalid).
QString GetEncyclopediaLinkQuery(const QString& LinkCode, const QDateTime& Now = {});
// The encyclopedia's base address with the query; empty while the address is not set.
QString GetEncyclopediaLink(const QString& LinkCode, const QDateTime& Now = {});
