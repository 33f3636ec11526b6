// Where a graph grid lies, its cell sizes and the labels of its lines, for the grid and series drawing.
#pragma once

#include <QString>

#include <array>

// Logical units of the device context (twips on every page and form). The
// grid has nRows + 1 horizontal lines from y downward and nCols + 1 vertical
// lines from x rightward. szXLabel[i] is written under vertical line i and
// szYLabel[i] left of horizontal line i; an empty label draws nothing. The y
// labels that read as non-zero decimal integers also give the value scale
// of the series plotted on the grid.
struct GraphLayout {
    // Label slots per axis; a grid therefore has at most 49 rows and 49 columns.
    static constexpr int kLabelSlots = 50;
    static constexpr int kMaxLines = kLabelSlots - 1;

    int x = 0;
    int y = 0;
    int nRows = 0;
    int nCols = 0;
    int nColWidth = 0;
    int nRowHeight = 0;
    std::array<QString, kLabelSlots> szXLabel;
    std::array<QString, kLabelSlots> szYLabel;
};
