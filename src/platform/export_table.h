#pragma once
// The program's own entry points by name: the libraries of the program register what they export, so a
// run-time module can bind them from the running program as it would from a library file.

#include <QString>
#include <QStringList>

namespace platform {

using TExportProc = void (*)();

// Registering a name again replaces its entry.
void RegisterExport(const QString& Name, TExportProc Proc);
template <class F> void RegisterExportFunction(const QString& Name, F* Proc) {
    RegisterExport(Name, reinterpret_cast<TExportProc>(Proc));
}
// nullptr when the program does not export the name (exact comparison, as the loader does).
TExportProc FindExport(const QString& Name);
QStringList ExportNames();
// Only for tests: takes a name out again.
void UnregisterExport(const QString& Name);

} // namespace platform
