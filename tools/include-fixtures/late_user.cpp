// Opens as late_other.cpp does, then names TLate before it includes late.h: refused, though a precompiled
// header of both files' includes together would let it pass.
#include "box.h"

int Late(const TLate& late);

#include "late.h"
