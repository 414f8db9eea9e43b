#pragma once

// Uses std::string without including <string>: only a parse without the precompiled header refuses it.
inline std::string FormName() {
    return "PIT-37";
}
