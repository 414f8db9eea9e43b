#include "calc/framework/money.h"

#include "base/exception.h"
#include "base/format_settings.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace money_detail {

constexpr int kExponentLimit = 255;
constexpr long double kTolerancePlain = 0.001L;
constexpr long double kToleranceEps = 1e-7L;
constexpr long double kNearZero = 1e-9L;

long double Pow10(int n) {
    long double b = 1.0L;
    for (int i = 0; i < n; ++i)
        b *= 10.0L;
    return b;
}

// Values reach these routines through doubles (typed text, double sums); a few units of the last place
// of a double must not move a value that sits on the grid off it, nor across the half-way threshold. The
// amounts themselves are exact to the ten-thousandth in the extended type: past a thousandth of a step the
// noise of a double would round a large amount on the grid up by a step (14-digit incomes).
long double Noise(long double y) {
    return std::fmin(std::fmax(std::fabs(y), 1.0L) * 4.0L * DBL_EPSILON, 0.001L);
}

[[noreturn]] void ThrowOutOfRange() {
    throw ERycoError(QStringLiteral("Kwota poza zakresem."));
}

Currency MoneyFromZloty(long double zloty) {
    long double raw = std::nearbyint(zloty * static_cast<long double>(Currency::Scale));
    if (!(raw > -9223372036854775808.0L && raw < 9223372036854775808.0L)) ThrowOutOfRange();
    return Currency::FromRaw(static_cast<int64_t>(raw));
}

struct Rounded {
    bool Unchanged = true; // rtNone (or another byte), or rtNearest near zero
    long double Count = 0;
    int E = 0;
    long double B = 1;
};

Rounded RoundCore(uint8_t type, double step, long double x, long double tolerance) {
    Rounded r;
    if (type < rtNearest || type > rtDown) return r;
    if (type == rtNearest && std::fabs(x) <= kNearZero) return r;
    r.E = RoundStepExponent(step);
    r.B = Pow10(std::abs(r.E));
    long double y = r.E <= 0 ? x * r.B : x / r.B;
    const long double noise = Noise(y);
    const long double nearest = std::nearbyint(y);
    if (std::fabs(y - nearest) <= noise) y = nearest;
    const long double q = std::trunc(y);
    const long double frac = std::fabs(y - q);
    switch (type) {
    case rtNearest: {
        const long double s = x > 0 ? 1.0L : -1.0L;
        r.Count = frac < 0.5L - tolerance - noise ? q : q + s;
        break;
    }
    case rtUp: {
        const long double s = x >= 0 ? 1.0L : -1.0L;
        r.Count = frac < kNearZero ? q : q + s;
        break;
    }
    default:
        r.Count = q;
        break;
    }
    r.Unchanged = false;
    return r;
}

long double FloatResult(const Rounded& r, long double x) {
    if (r.Unchanged) return x;
    return r.E <= 0 ? r.Count / r.B : r.Count * r.B;
}

Currency MoneyResult(const Rounded& r, long double x) {
    if (r.Unchanged) return MoneyFromZloty(x);
    if (r.E >= -4) {
        // count × 10^(e+4) is exact in a 64-bit mantissa whenever it fits the money range
        long double raw = r.Count * Pow10(r.E + 4);
        if (!(raw > -9223372036854775808.0L && raw < 9223372036854775808.0L)) ThrowOutOfRange();
        return Currency::FromRaw(static_cast<int64_t>(raw));
    }
    return MoneyFromZloty(r.Count / r.B);
}

// 10^0 .. 10^18, the powers of ten that fit 64 bits.
constexpr std::array<int64_t, 19> kPow10 = [] {
    std::array<int64_t, 19> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Money on an exact integer grid: the remainder is known exactly, so the half-way test needs no tolerance
// for floating noise. thresholdNum/thresholdDen is 0.5 minus the tolerance.
Currency RoundCurrExact(uint8_t type, double step, Currency value, __int128 thresholdNum,
                        __int128 thresholdDen) {
    if (type < rtNearest || type > rtDown) return value;
    int k = RoundStepExponent(step) + 4; // grid unit in ten-thousandths is 10^k
    if (k <= 0) return value;            // every amount already sits on a grid that fine
    if (k > 30) k = 30;                  // beyond the money range; results are the same
    const __int128 raw = value.Raw;
    __int128 unit, q, rem;
    if (k <= 18) {
        // The unit fits 64 bits, so the division does too (a 128-bit division costs a library call,
        // and every amount box read comes here).
        const int64_t unit64 = kPow10[k];
        const int64_t r = value.Raw % unit64;
        if (r == 0) return value; // on the grid: every rounding kind keeps it
        unit = unit64;
        q = value.Raw / unit64;
        rem = r < 0 ? -__int128(r) : __int128(r);
    } else {
        unit = 1;
        for (int i = 0; i < k; ++i)
            unit *= 10;
        q = raw / unit;
        rem = raw % unit < 0 ? -(raw % unit) : raw % unit;
    }
    __int128 count = q;
    switch (type) {
    case rtNearest:
        if (raw == 0) return value;
        if (!(rem * thresholdDen < thresholdNum * unit)) count = q + (raw > 0 ? 1 : -1);
        break;
    case rtUp:
        if (!(rem * 1000000000 < unit)) count = q + (raw >= 0 ? 1 : -1);
        break;
    default:
        break;
    }
    const __int128 result = count * unit;
    if (result > INT64_MAX || result < INT64_MIN) ThrowOutOfRange();
    return Currency::FromRaw(static_cast<int64_t>(result));
}

} // namespace money_detail

int RoundStepExponent(double Step) {
    using namespace money_detail;
    if (Step == 1.0) return 0;
    if (Step == 0.01) return -2; // the grosze step of most boxes, without the loop
    int e = 0;
    if (Step < 1.0) {
        if (Step <= 0.0) return -kExponentLimit;
        while (Step < 0.9 && e > -kExponentLimit) {
            Step *= 10.0;
            --e;
        }
        return e;
    }
    do {
        Step /= 10.0;
        ++e;
    } while (Step > 1.1);
    return e;
}

double RoundToDigit(uint8_t RoundType, double Step, double Value) {
    using namespace money_detail;
    return static_cast<double>(FloatResult(RoundCore(RoundType, Step, Value, kTolerancePlain), Value));
}

long double RoundToDigitExt(uint8_t RoundType, double Step, long double Value) {
    using namespace money_detail;
    return FloatResult(RoundCore(RoundType, Step, Value, kTolerancePlain), Value);
}

Currency RoundToDigitCurr(uint8_t RoundType, double Step, long double Value) {
    using namespace money_detail;
    return MoneyResult(RoundCore(RoundType, Step, Value, kTolerancePlain), Value);
}

Currency RoundToDigitCurrEps(uint8_t RoundType, double Step, long double Value) {
    using namespace money_detail;
    return MoneyResult(RoundCore(RoundType, Step, Value, kToleranceEps), Value);
}

Currency RoundCurrToDigit(uint8_t RoundType, double Step, Currency Value) {
    return money_detail::RoundCurrExact(RoundType, Step, Value, 499, 1000);
}

Currency RoundCurrToDigitEps(uint8_t RoundType, double Step, Currency Value) {
    return money_detail::RoundCurrExact(RoundType, Step, Value, 4999999, 10000000);
}

int64_t RoundToWhole(uint8_t RoundType, double Value) {
    using namespace money_detail;
    const long double v = std::trunc(FloatResult(RoundCore(RoundType, 1.0, Value, kTolerancePlain), Value));
    if (!(v > -9223372036854775808.0L && v < 9223372036854775808.0L))
        throw ERycoError(QStringLiteral("Liczba poza zakresem liczb całkowitych."));
    return static_cast<int64_t>(v);
}

Currency RoundTo2DecimalsCurr(long double Value) {
    return RoundToDigitCurrEps(rtNearest, 0.01, Value);
}

int DecimalPlaces(long double Value) {
    // Counted on the general text of the value; the separator is whatever that text uses for 1.1.
    const TFormatSettings& fs = CalcFormatSettings();
    const QString text = FloatToStr(Value, fs);
    const QChar sep = FloatToStr(1.1L, fs).at(1);
    const qsizetype at = text.indexOf(sep);
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}
