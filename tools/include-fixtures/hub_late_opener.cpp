// Opens with hub_late_opened.h and includes what it uses: alone it is refused on that header's account;
// parsed after hub.h precompiled it passes.
#include "hub_late_opened.h"

int HubSix(const THub& hub) {
    return 2 * HubThrice(hub);
}
