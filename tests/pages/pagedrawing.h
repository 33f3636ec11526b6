// Reading a recorded page back: the texts in a table's cells, a table's lines, plotted points and segments.
#pragma once

#include "pages/graphlayout.h"
#include "pages/tablelayout.h"
#include "platform/recordingdc.h"

#include <QPoint>
#include <QString>

#include <utility>
#include <vector>

// The recording resolution of the page tests.
constexpr int kTestDpi = 96;

// The texts drawn in each cell of a table, [row][column]: a text belongs to
// the row whose top line it starts 60 twips below and to the column that
// holds its middle (cell texts are centred by character count). A cell
// without a text has an item with an empty text; a cell with two texts has
// them joined by "|", so that a comparison shows the fault.
using CellGrid = std::vector<std::vector<DrawnItem>>;
CellGrid CellsOf(const RecordingDC& dc, const TableLayout& table);
using TextGrid = std::vector<std::vector<QString>>;
TextGrid TextsOf(const CellGrid& cells);

using Segment = std::pair<QPoint, QPoint>;
// The lines DrawTable draws for the layout.
std::vector<Segment> TableLines(const TableLayout& table);
// Whether every one of the segments was drawn.
bool DrewAll(const RecordingDC& dc, const std::vector<Segment>& segments);
// The drawn lines in this colour, in drawing order.
std::vector<Segment> LinesIn(const RecordingDC& dc, ColorRef colour);
std::vector<DrawnItem> LineItemsIn(const RecordingDC& dc, ColorRef colour);

// The point of a value on vertical line k of a grid whose value scale has
// the given base (value at the top line) and step per row, truncated toward
// zero as the series are plotted.
QPoint GridPoint(const GraphLayout& grid, double base, double step, int k, int value);

// The texts in the given font face, in drawing order.
std::vector<DrawnItem> TextsInFace(const RecordingDC& dc, const QString& face);
// Index of the first item of the recording that is this text; -1 when none.
int IndexOfText(const RecordingDC& dc, const QString& text);
