/*
 * Numbers windows from a shared counter as they are constructed and stores the controller together
 * with its freeing function; a null controller is ignored.
 */
#include "app/utils/main_form_base.h"

namespace main_form_base {
qint64 gNextWindowsHandle = 1;
}

TMainFormBase::TMainFormBase() : FWindowsHandle(main_form_base::gNextWindowsHandle++) {}
TMainFormBase::~TMainFormBase() = default;

void TMainFormBase::AdoptRozliczenieCore(TRozliczenieCore* Core, void (*Free)(TRozliczenieCore*)) {
    if (!Core) return;
    if (FRozliczenieCore)
        Free(Core);
    else
        FRozliczenieCore = {Core, Free};
}
