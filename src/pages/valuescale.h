// The value scale of a graph grid, read from its y labels: which value each horizontal line stands for.
#pragma once

#include "pages/graphlayout.h"

#include <QString>

#include <optional>

struct ValueScale {
    double base = 0; // the value at horizontal line 0
    double step = 0; // the change of value per row downward; never 0

    // How many rows below line 0 a value lies (negative: above it).
    double RowsBelowTop(int value) const { return (value - base) / step; }
};

// A label as a decimal integer, read the way the C library's atoi reads it:
// leading white space, an optional sign, then digits up to the first other
// character. A label without leading digits reads as 0 ("dBHL", ""), "100%"
// as 100. Values beyond the int range saturate instead of overflowing.
int LabelValue(const QString& label);

// The scale of a grid: i is the first of the y labels 0 … nRows that reads
// as non-zero, j the next one; the step is (value(j) − value(i)) / (j − i) in
// integer division and the base value(i) − i × step. A label "0" therefore
// counts as absent. None when fewer than two labels read as non-zero or the
// step comes out 0: such a grid has no usable scale.
std::optional<ValueScale> ReadValueScale(const GraphLayout& layout);
