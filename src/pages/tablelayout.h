// Where a table lies and how its rows and columns are sized, for the table drawing operations.
#pragma once

// Logical units of the device context (twips on every page and form). The
// table has nRows + 1 horizontal lines from y downward; its first column
// (the caption column) may be wider or narrower than the others.
struct TableLayout {
    int x = 0; // left edge
    int y = 0; // top edge: the first horizontal line
    int nRows = 0;
    int nCols = 0;     // the caption column included
    int nColWidth = 0; // every column but the first
    int nFirstColWidth = 0;
    int nRowHeight = 0;

    int Right() const { return x + nFirstColWidth + (nCols - 1) * nColWidth; }
    int Bottom() const { return y - nRows * nRowHeight; }
};
