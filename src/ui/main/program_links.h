#pragma once
// The web addresses and names of the program's links (the program's page, forum, organisation, maker,
// partner, support mail): settings of their own, empty until given, so an empty one hides its link.

#include <QString>

// The settings key of the links.
QString ProgramLinksKey();
// A web address of that name; only https addresses count, anything else reads as empty.
QString LinkAddress(const QString& Name);
// A plain text of that name (a name shown on a link), trimmed.
QString LinkText(const QString& Name);
// The support address as "mailto:"; empty without a plain address.
QString SupportMailAddress();
// Opens the web address of that name with the shell; false when it is empty.
bool OpenLinkAddress(const QString& Name);
