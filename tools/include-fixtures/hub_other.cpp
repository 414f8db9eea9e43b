// Includes what it uses, as hub_user.cpp does.
#include "hub.h"

int HubValue(const THub& hub) {
    return hub.Value;
}
