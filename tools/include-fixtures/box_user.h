#pragma once

// Uses TBox without including box.h: it compiles only after a file that does.
inline int Twice(const TBox& box) {
    return 2 * box.Value;
}
