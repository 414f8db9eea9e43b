// The library that carries the year's symbol-registry text as a resource of the program.
namespace symbols_resource_cpp {
int Anchor = 0;
} // namespace symbols_resource_cpp
