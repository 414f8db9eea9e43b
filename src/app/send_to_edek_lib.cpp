#include "app/send_to_edek_lib.h"

namespace send_to_edek_lib_cpp {
THTMLBrowserWindowFunc gWindow = nullptr;
}

void TSendToEdekLib::SetHTMLBrowserWindow(THTMLBrowserWindowFunc Func) {
    send_to_edek_lib_cpp::gWindow = Func;
}

QString TSendToEdekLib::GetDLLFileName() {
    return QStringLiteral("libeFormZubLib.so");
}

void TSendToEdekLib::BindExports() {
    TDLLBaseModule::BindExports();
    // The browser of the pre-filled return is optional in the library: its absence is no error here.
    const bool silent = SilentLoadDLL();
    SetSilentLoadDLL(true);
    BindExport(QStringLiteral("GetHTMLBrowserIntf"), FGetHTMLBrowserIntf);
    using TSetBrowser = void (*)(THTMLBrowserWindowFunc);
    TSetBrowser setBrowser = nullptr;
    BindExport(QStringLiteral("SetEFormZubLibHTMLBrowser"), setBrowser);
    if (setBrowser) setBrowser(send_to_edek_lib_cpp::gWindow);
    SetSilentLoadDLL(silent);
}

void TSendToEdekLib::UnbindExports() {
    TDLLBaseModule::UnbindExports();
    FGetHTMLBrowserIntf = nullptr;
}
