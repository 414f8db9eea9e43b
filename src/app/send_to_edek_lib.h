#pragma once
// The two libraries an e-filing needs, loaded for one sending: the address library (ours names no file:
// its dictionaries are built in) and the e-form library, which the e-filing adapter then binds by the
// same full path, so both share one loaded instance.

#include "app/utils/dll_base_module.h"
#include "platform/eformzublib/html_browser_intf.h"

class TUSADRLib : public TDLLBaseModule {
public:
    TUSADRLib() { AfterConstruction(); }
    ~TUSADRLib() override { FreeLibrary(); }
    QString GetDLLFileName() override { return QString(); }
};

class TSendToEdekLib : public TDLLBaseModule {
public:
    using TGetHTMLBrowserIntf = void (*)(void** Intf);
    TSendToEdekLib() { AfterConstruction(); }
    ~TSendToEdekLib() override { FreeLibrary(); }
    QString GetDLLFileName() override;
    void BindExports() override;
    void UnbindExports() override;
    TGetHTMLBrowserIntf GetHTMLBrowserIntf() const { return FGetHTMLBrowserIntf; }
    // The program's browser window, handed to the library whenever it is bound.
    static void SetHTMLBrowserWindow(THTMLBrowserWindowFunc Func);

private:
    TGetHTMLBrowserIntf FGetHTMLBrowserIntf = nullptr;
};
