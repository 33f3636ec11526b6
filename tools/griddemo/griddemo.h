// The drawing check page: both ears' audiograms with sample series, a chart of every glyph code and a table.
#pragma once

class DeviceContext;

namespace GridDemo {

// The page's extent in twips from its top-left corner at logical (0, 0).
constexpr int kWidthTwips = 13700;
constexpr int kHeightTwips = 8400;

// Draws the page in the twips mapping mode (which it sets).
void Draw(DeviceContext& dc);

}
