#include "calc/framework/application_type.h"

#include <atomic>

namespace application_type_cpp {
// Written once by the core before any form set exists; atomic so worker threads read it safely.
std::atomic<uint8_t> ApplicationType{atPIT};
std::atomic<uint8_t> ApplicationTestMode{atmRelease};
} // namespace application_type_cpp

TApplicationType GetApplicationType() {
    return TApplicationType(application_type_cpp::ApplicationType.load());
}

void SetApplicationTypeValue(TApplicationType pType) {
    application_type_cpp::ApplicationType.store(pType);
}

TApplicationTestMode GetApplicationTestMode() {
    return TApplicationTestMode(application_type_cpp::ApplicationTestMode.load());
}

void SetApplicationTestModeValue(TApplicationTestMode pMode) {
    application_type_cpp::ApplicationTestMode.store(pMode);
}
