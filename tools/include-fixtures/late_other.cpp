// Opens with the same headers as late_user.cpp and includes what it uses.
#include "box.h"
#include "late.h"

int Both(const TBox& box, const TLate& late) {
    return box.Value + late.Value;
}
