// The median of a benchmark's repeated measurements.
#pragma once

#include <algorithm>
#include <vector>

// The middle value once sorted (the upper one of an even count); -1 when there is none.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}
