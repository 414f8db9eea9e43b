#include "ui/main/import_old_slowniki.h"

#include "app/field_history.h"
#include "app/utils/ini_files.h"
#include "app/utils/string_list_core.h"
#include "base/exception.h"
#include "calc/framework/resources.h"
#include "import/map_file.h"
#include "platform/settings_store.h"

#include <QDateTime>
#include <QIODevice>

int ImportOldSlowniki(int Year, const TResourceModule* Module, TFieldHistoryModule* History) {
    using platform::TRegistryRoot;
    using platform::TSettingsStore;
    static const QString map = QStringLiteral("SLOWNIKI_SLOWNIKI");
    if (!History || !ResourceExists(map, Module)) return 0;
    try {
        // The newest earlier key holding dictionaries wins; the one of 2017 is taken even without them.
        QString key;
        for (int y = Year;; --y) {
            key = QStringLiteral("Software\\ZubSoft\\Ryco%1NG").arg(y);
            if (TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, key + QStringLiteral("\\Dict")) ||
                y <= 2017)
                break;
        }
        const QString dictKey = key + QStringLiteral("\\Dict");
        const QString markKey = key + QStringLiteral("\\RycoKvo");
        if (!TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, markKey, QStringLiteral("DictOK"))
                 .value_or(QString())
                 .isEmpty())
            return 0;
        TStringListCore lines;
        lines.StrictDelimiter = true;
        lines.SetCommaText(TSettingsStore::ReadValue(TRegistryRoot::CurrentUser, dictKey, QStringLiteral("1"))
                               .value_or(QString()));
        std::unique_ptr<TFastMemIniFile> ini = TFastMemIniFile::CreateFromString(lines.GetText());
        TMapFile symbols;
        if (std::unique_ptr<QIODevice> stream = GetResourceStream(map, Module))
            symbols.LoadFromStream(*stream);

        int count = 0;
        for (const QString& section : ini->ReadSections()) {
            if (section.startsWith(u'_')) continue;
            QString current;
            if (!symbols.FindSlownikSymbol(section, current)) continue;
            TFieldSymbol* field = History->GetFieldSymbol(current);
            if (!field || !field->Items()) continue;
            QStringList entries;
            ini->ReadSection(section, entries);
            bool taken = false;
            for (const QString& e : entries) {
                if (e.trimmed().isEmpty() || e.size() <= 3) continue;
                field->Items()->Add(e);
                taken = true;
            }
            if (taken) ++count;
        }
        if (TSettingsStore::KeyExists(TRegistryRoot::CurrentUser, dictKey))
            TSettingsStore::WriteValue(TRegistryRoot::CurrentUser, markKey, QStringLiteral("DictOK"),
                                       QDateTime::currentDateTime().toString(Qt::ISODate));
        return count;
    } catch (const ERycoError&) {
        // Never a visible failure: the next module switch tries again.
        return 0;
    }
}
