// The plug-in's only exports.
#include "Reduvizuzereri/windows/intfs_impl.h"

// C linkage keeps the exported names unmangled, so they can be looked up by plain name, and
// default visibility exports them even when the build hides symbols.
#define RYCOPREP_EXPORT extern "C" __attribute__((visibility("default")))

RYCOPREP_EXPORT bool GetRycoPrepIntfs(intptr_t AppHandle, IRycoPrepEvents* Events, IRycoPrepIntfs** Intfs,
                                      IRycoPrepText* ErrorText) {
    return RycoPrep::GetRycoPrepIntfsImpl(AppHandle, Events, Intfs, ErrorText);
}

RYCOPREP_EXPORT void SetApplicationType(unsigned char Type) {
    RycoPrep::gApplicationType = Type;
}

RYCOPREP_EXPORT void SetApplicationTestMode(unsigned char Mode) {
    RycoPrep::gApplicationTestMode = Mode;
}
