#include <cstring>

// A copy onto itself through restrict-qualified parameters.
void Copy(char* text) {
    std::strcpy(text, text);
}
