// Opens with hub_opened.h, then includes hub.h: alone it is refused on that header's account; parsed after
// hub.h precompiled it passes.
#include "hub_opened.h"

#include "hub.h"

int HubFour(const THub& hub) {
    return 2 * HubTwice(hub);
}
