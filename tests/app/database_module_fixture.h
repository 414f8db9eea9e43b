#pragma once
// A database module over one private SQLite file: the settings hold that file as their only, active entry.

#include "app/database_module.h"
#include "app/database_settings.h"
#include "app/settings_module.h"

#include <QCoreApplication>

#include <memory>

inline std::unique_ptr<TDataBaseModule> SQLiteDataBaseModule(TSettingsModule* Settings, const QString& File) {
    TDataBaseSettngItemList list;
    TDataBaseSettngItem item(&list);
    item.SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") + File);
    item.SetActive(true);
    QString t = item.AsString();
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    TDataBaseSettings init(Settings);
    init.SetTempAsString(QLatin1Char('"') + t + QLatin1Char('"'));
    init.Save();
    return std::make_unique<TDataBaseModule>(Settings, QCoreApplication::applicationDirPath() +
                                                           QStringLiteral("/libRycoZubDB.so"));
}
