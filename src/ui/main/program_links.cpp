/*
 * Reads each link setting from the current user's registry branch on every call and keeps no
 * values between calls. LinkText gives the trimmed text, LinkAddress and SupportMailAddress let it
 * through only in the form they accept, and OpenLinkAddress hands the shell only what LinkAddress
 * let through.
 */
#include "ui/main/program_links.h"

#include "app/utils/utils.h"
#include "platform/settings_store.h"

#include <QRegularExpression>
#include <QUrl>

QString ProgramLinksKey() {
    return QStringLiteral("Software\\Kvo_software\\R2022\\Links");
}

// A missing value and a blank one both come back empty, so callers need a single check.
QString LinkText(const QString& Name) {
    return platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, ProgramLinksKey(), Name)
        .value_or(QString())
        .trimmed();
}

QString LinkAddress(const QString& Name) {
    const QString a = LinkText(Name);
    return QUrl(a).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? a : QString();
}

QString SupportMailAddress() {
    // One plain address: nothing that would add recipients, headers or a body to the mail.
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    const QString a = LinkText(QStringLiteral("SupportMail"));
    return plain.match(a).hasMatch() ? QStringLiteral("mailto:") + a : QString();
}

bool OpenLinkAddress(const QString& Name) {
    const QString a = LinkAddress(Name);
    return !a.isEmpty() && ShellOpen(a);
}
