#include <string>
#include <vector>

// Each element copied by a loop that only reads it.
std::size_t Length(const std::vector<std::string>& names) {
    std::size_t n = 0;
    for (const std::string name : names)
        n += name.size();
    return n;
}
