#pragma once

// Uses THub without including hub.h. The file that opens with it (hub_opener.cpp) includes hub.h next and
// passes after hub.h precompiled, so this header is refused by its own parse.
inline int HubTwice(const THub& hub) {
    return 2 * hub.Value;
}
