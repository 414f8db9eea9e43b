#include <string>

// A record with a member neither set nor given a default.
struct TResponse {
    int Status = 200;
    std::string Body;
};

TResponse NotFound() {
    return TResponse{404};
}
