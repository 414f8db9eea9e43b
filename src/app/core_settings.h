#pragma once
// Settings of the application core that the settings module does not list: addresses and keys that are
// off (empty) unless the user's store sets them, under the program's registry key.

#include <QString>
#include <QStringList>

namespace core_settings {
inline const QString cModuleListAddress = QStringLiteral("ModuleListAddress");
inline const QString cModulePublisherKey = QStringLiteral("ModulePublisherKey");
inline const QString cMorvaliaBaseAddress = QStringLiteral("MorvaliaBaseAddress");
inline const QString cMorvaliaLinkCode = QStringLiteral("MorvaliaLinkCode");
inline const QString cTrustedMessageSenders = QStringLiteral("TrustedMessageSenders");
} // namespace core_settings

// Empty when not set.
QString CoreSetting(const QString& Name);
void SetCoreSetting(const QString& Name, const QString& Value);
// The trusted sender programs: full paths separated by ";".
QStringList TrustedMessageSenders();

// The setting "HelpFilesFromWerdalia" of the running core (false without one).
bool HelpFilesFromWerdaliaSetting();
// The signed query of an encyclopedia link, built by the windows; without it nothing is appended.
using TEncyclopediaLinkQuery = QString (*)(const QString& LinkCode);
void SetEncyclopediaLinkQuery(TEncyclopediaLinkQuery Proc);
QString GetEncyclopediaLinkQuery(const QString& LinkCode);
