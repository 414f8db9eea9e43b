/*
 * Keeps one global, unowned pointer to the registered host, null until set.
 */
#include "app/utils/controls_host.h"

namespace controls_host {

IControlsHost* gHost = nullptr;

} // namespace controls_host

IControlsHost* ControlsHost() {
    return controls_host::gHost;
}

void SetControlsHost(IControlsHost* Host) {
    controls_host::gHost = Host;
}
