#pragma once

// Reached by three files of these fixtures, and the largest header late_user.cpp reaches: were late_user.cpp
// parsed after a hub, this would be it, and TLate would be known before the line that names it.
struct TLate {
    int Value = 0;
};
