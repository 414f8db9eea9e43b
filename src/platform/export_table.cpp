/*
 * Maps names to untyped function pointers for the whole process. Registration, lookup and listing
 * each hold the table's one mutex, so they may be called from several threads.
 */
#include "platform/export_table.h"

#include <QHash>
#include <mutex>

namespace platform {

namespace export_table {
struct TTable {
    std::mutex Lock;
    QHash<QString, TExportProc> Procs;
};
// Built on first use, so registrations made by other files' static initialisers already find the
// table.
TTable& Table() {
    static TTable t;
    return t;
}
} // namespace export_table

void RegisterExport(const QString& Name, TExportProc Proc) {
    auto& t = export_table::Table();
    std::lock_guard g(t.Lock);
    if (Proc)
        t.Procs.insert(Name, Proc);
    else
        t.Procs.remove(Name);
}

TExportProc FindExport(const QString& Name) {
    auto& t = export_table::Table();
    std::lock_guard g(t.Lock);
    return t.Procs.value(Name, nullptr);
}

QStringList ExportNames() {
    auto& t = export_table::Table();
    std::lock_guard g(t.Lock);
    QStringList r = t.Procs.keys();
    r.sort();
    return r;
}

void UnregisterExport(const QString& Name) {
    RegisterExport(Name, nullptr);
}

} // namespace platform
