// Includes what it uses, and makes box_user.h and text_user.h compile after it, as in a unity batch.
#include <string>

#include "box.h"
#include "box_user.h"
#include "text_user.h"

int BoxedNameLength() {
    return Twice(TBox{}) + static_cast<int>(FormName().size());
}
