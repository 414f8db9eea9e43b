#pragma once
// Settings that name one active SQLite settlement database, as the database dialog stores them.

#include "app/database_settings.h"
#include "app/settings_module.h"

#include <QString>

inline void StoreSQLiteConnection(TSettingsModule* Settings, const QString& DbPath) {
    TDataBaseSettngItemList list;
    TDataBaseSettngItem item(&list);
    item.SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + DbPath);
    item.SetActive(true);
    QString t = item.AsString();
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    TDataBaseSettings init(Settings);
    init.SetTempAsString(u'"' + t + u'"');
    init.Save();
}
