#include "app/ryco_library.h"

#include "app/core.h"
#include "app/utils/utils.h"
#include "platform/export_table.h"

#include <QCoreApplication>

TRycoLibraryHooks& RycoLibraryHooks() {
    static TRycoLibraryHooks h;
    return h;
}

int TRycoLibrary::_Release() {
    const int r = FRefCount.fetch_sub(1) - 1;
    if (r == 0) delete this;
    return r;
}

void TRycoLibrary::ShowMainForm() {
    struct TFinalizer {
        ~TFinalizer() { TCore::Finalize(); }
    } finalizer;
    TCore::Initialize();
    SetApplicationTitle(QStringLiteral("Ryco 2022 Asystent"));
    const TRycoLibraryHooks& hooks = RycoLibraryHooks();
    if (hooks.StartupGate && !hooks.StartupGate()) return;
    if (hooks.RunMainForm) hooks.RunMainForm();
}

void GetRycoLibraryInterface(IRycoLibrary** Result) {
    if (!Result) return;
    auto* lib = new TRycoLibrary();
    lib->_AddRef();
    *Result = lib;
}

void RejestrujEksportyAplikacji() {
    platform::RegisterExportFunction(QStringLiteral("GetRycoLibraryInterface"), &GetRycoLibraryInterface);
}
