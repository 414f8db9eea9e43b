#include "app/send_to_edek_lib.h"

QString TSendToEdekLib::GetDLLFileName() {
    return QStringLiteral("libeFormZubLib.so");
}

void TSendToEdekLib::BindExports() {
    TDLLBaseModule::BindExports();
    // The browser of the pre-filled return is optional in the library: its absence is no error here.
    const bool silent = SilentLoadDLL();
    SetSilentLoadDLL(true);
    BindExport(QStringLiteral("GetHTMLBrowserIntf"), FGetHTMLBrowserIntf);
    SetSilentLoadDLL(silent);
}

void TSendToEdekLib::UnbindExports() {
    TDLLBaseModule::UnbindExports();
    FGetHTMLBrowserIntf = nullptr;
}
