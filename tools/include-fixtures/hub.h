#pragma once

// Reached by enough files to be precompiled once for them (a hub).
struct THub {
    int Value = 0;
};
