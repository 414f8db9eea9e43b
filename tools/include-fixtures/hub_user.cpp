// Includes what it uses: one of the files that make hub.h and late.h worth precompiling.
#include "hub.h"
#include "late.h"

int HubAndLate(const THub& hub, const TLate& late) {
    return hub.Value + late.Value;
}
