#pragma once

// Uses THub before its own include of hub.h. The file that opens with it (hub_late_opener.cpp) passes after
// hub.h precompiled, so this header is refused by its own parse.
inline int HubThrice(const THub& hub) {
    return 3 * hub.Value;
}

#include "hub.h"
