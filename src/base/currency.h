#pragma once
// Money: a signed 64-bit count of ten-thousandths of a złoty. Never a floating number in storage.

#include <QMetaType>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

struct Currency {
    static constexpr int64_t Scale = 10000;

    int64_t Raw = 0; // ten-thousandths

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw) {
        Currency c;
        c.Raw = raw;
        return c;
    }
    static constexpr Currency FromInt(int64_t zloty) { return FromRaw(zloty * Scale); }
    // Złoty as a floating value, rounded to the nearest ten-thousandth, ties to even.
    static Currency FromDouble(long double zloty) {
        return FromRaw(static_cast<int64_t>(std::nearbyint(zloty * static_cast<long double>(Scale))));
    }
    static constexpr Currency Max() { return FromRaw(std::numeric_limits<int64_t>::max()); }
    static constexpr Currency Min() { return FromRaw(std::numeric_limits<int64_t>::min()); }

    long double ToLongDouble() const { return static_cast<long double>(Raw) / Scale; }
    double ToDouble() const { return static_cast<double>(ToLongDouble()); }
    // Whole złoty, truncated toward zero.
    constexpr int64_t Trunc() const { return Raw / Scale; }

    constexpr Currency operator-() const { return FromRaw(-Raw); }
    constexpr Currency operator+(Currency o) const { return FromRaw(Raw + o.Raw); }
    constexpr Currency operator-(Currency o) const { return FromRaw(Raw - o.Raw); }
    constexpr Currency operator*(int64_t k) const { return FromRaw(Raw * k); }
    constexpr Currency& operator+=(Currency o) {
        Raw += o.Raw;
        return *this;
    }
    constexpr Currency& operator-=(Currency o) {
        Raw -= o.Raw;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;
};

Q_DECLARE_METATYPE(Currency)
