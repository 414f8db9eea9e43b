#pragma once
// A class name written as a string literal. Look-ups that remember a name by its text's address take this
// type: only a literal makes one (the constructor runs at compile time and refuses a pointer or a text on the
// stack), so a text made at run time, whose address another name may take next, cannot reach them.

#include <cstddef>
#include <initializer_list>

class TClassLiteral {
public:
    template <size_t N> consteval TClassLiteral(const char (&pName)[N]) : FName(pName) {}
    // No class: a look-up that takes one as optional.
    consteval TClassLiteral(std::nullptr_t) {}
    constexpr TClassLiteral() = default;

    constexpr const char* Text() const { return FName; }
    constexpr explicit operator bool() const { return FName != nullptr; }
    constexpr bool operator==(const TClassLiteral&) const = default;

private:
    const char* FName = nullptr;
};

// Class names a rule asks in turn: `for (TClassLiteral k : TClassLiterals{"TA", "TB"})` (a braced list alone
// would decay the literals to pointers).
using TClassLiterals = std::initializer_list<TClassLiteral>;
