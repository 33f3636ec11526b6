// A figure known exactly, or only as a bound: a no-response threshold lies somewhere above the level plotted.
#pragma once

#include <algorithm>
#include <limits>

namespace Clinical {

// Every figure is computed on ranges: a threshold with a response is one
// value; one without is [level, infinity). Sums, differences, the better and
// the worse of two carry the bounds through, so a figure is never shown as
// more certain than the thresholds it came from.
struct Range {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    double low = 0;
    double high = 0;

    static constexpr Range Exact(double value) { return {value, value}; }
    static constexpr Range AtLeast(double value) { return {value, kInfinity}; }

    constexpr bool IsExact() const { return low == high; }
    // Neither bound is known: no figure at all.
    constexpr bool IsUnknown() const { return low == -kInfinity && high == kInfinity; }

    // The same monotone (non-decreasing) function of both bounds.
    template <class F>
    Range Map(F f) const
    {
        return {f(low), f(high)};
    }

    friend constexpr bool operator==(const Range&, const Range&) = default;
};

constexpr Range operator+(Range a, Range b)
{
    return {a.low + b.low, a.high + b.high};
}

constexpr Range operator-(Range a, Range b)
{
    return {a.low - b.high, a.high - b.low};
}

// k >= 0.
constexpr Range operator*(Range a, double k)
{
    return {a.low * k, a.high * k};
}

// k > 0. Averages divide: 60 / 3 is exactly 20, 60 x (1 / 3) is not.
constexpr Range operator/(Range a, double k)
{
    return {a.low / k, a.high / k};
}

// The lower (better) and the higher (worse) of two figures.
constexpr Range Lower(Range a, Range b)
{
    return {std::min(a.low, b.low), std::min(a.high, b.high)};
}

constexpr Range Higher(Range a, Range b)
{
    return {std::max(a.low, b.low), std::max(a.high, b.high)};
}

}
