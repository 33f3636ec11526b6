/*
 * Keeps the drawing state and passes drawing calls, still in logical units, to the hooks a derived
 * device implements. Text is cut by the same function for drawing and measuring, so the two agree.
 * Measuring resolves the selected font through a cache, works in device pixels and converts to
 * logical units last.
 */
#include "platform/devicecontext.h"

#include <cmath>

namespace {

// a * b / c rounded half away from zero, as the mapping of logical units does.
int MulDiv(int a, int b, int c)
{
    // The product is formed in double, so it cannot overflow int. At 72 dpi, 10 twips give 0.5 and
    // round to 1, -10 to -1.
    return int(std::lround(double(a) * b / c));
}

}

// The fallback also keeps the divisor in ToLogicalX and ToLogicalY above zero.
DeviceContext::DeviceContext(int dpiX, int dpiY)
    : m_dpiX(dpiX > 0 ? dpiX : 96)
    , m_dpiY(dpiY > 0 ? dpiY : 96)
{
}

DeviceContext::~DeviceContext() = default;

void DeviceContext::LineTo(int x, int y)
{
    // The hook needs the old position, so m_pos moves only afterwards.
    OnLine(m_pos, {x, y});
    m_pos = {x, y};
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    OnRectangle(left, top, right, bottom);
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom)
{
    OnEllipse(left, top, right, bottom);
}

void DeviceContext::TextOut(int x, int y, const QString& text)
{
    OnText(x, y, DrawnText(text));
}

QString DeviceContext::DrawnText(const QString& text)
{
    if (text.size() <= kMaxTextLength)
        return text;
    // If the 4096th unit opens a surrogate pair, 4095 are kept.
    const qsizetype length = text[kMaxTextLength - 1].isHighSurrogate() ? kMaxTextLength - 1 : kMaxTextLength;
    return text.left(length);
}

// The mapping mode is part of the key because it changes how a height is resolved. The reference
// lasts only until another font is added, since the vector may move its elements.
const DeviceContext::ResolvedFont& DeviceContext::SelectedFont() const
{
    const bool twips = m_mapMode == MapMode::Twips;
    for (const ResolvedFont& resolved : m_fonts) {
        if (resolved.twips == twips && resolved.request == m_font)
            return resolved;
    }
    const QFont font = FontMapper::Resolve(m_font, m_dpiY, twips);
    m_fonts.push_back({m_font, twips, font, FontMapper::Metrics(font), QFontMetrics(font)});
    return m_fonts.back();
}

QSize DeviceContext::GetTextExtent(const QString& text) const
{
    return {ToLogicalX(TextWidth(text)), ToLogicalY(SelectedFont().cell.cellHeight())};
}

int DeviceContext::TextWidth(const QString& text) const
{
    const ResolvedFont& selected = SelectedFont();
    const bool remembered = text.size() <= kMostWidthLength;
    if (remembered) {
        if (const auto found = selected.widths.constFind(text); found != selected.widths.cend())
            return *found;
    }
    const int width = selected.metrics.horizontalAdvance(FontMapper::TextFor(m_font, DrawnText(text)));
    if (remembered) {
        // A full cache is emptied whole; later calls refill it.
        if (selected.widths.size() >= kMostWidths)
            selected.widths.clear();
        selected.widths.insert(text, width);
    }
    return width;
}

int DeviceContext::GetLineHeight() const
{
    const CellMetrics& cell = SelectedFont().cell;
    return ToLogicalY(cell.cellHeight() + cell.externalLeading);
}

void DeviceContext::DrawBitmap(int x, int y, const QImage& image, int srcWidth, int srcHeight)
{
    if (!image.isNull())
        OnBitmap(x, y, image, srcWidth, srcHeight);
}

void DeviceContext::DrawPicture(int x, int y, int width, int height, const QImage& image)
{
    if (!image.isNull())
        OnPicture(x, y, width, height, image);
}

int DeviceContext::ToDeviceX(int logical) const
{
    // At 96 dpi, 200 twips give 13 pixels, and 13 pixels give back 195 twips, so a round trip can
    // lose a little.
    return m_mapMode == MapMode::Twips ? MulDiv(logical, m_dpiX, 1440) : logical;
}

int DeviceContext::ToDeviceY(int logical) const
{
    return m_mapMode == MapMode::Twips ? MulDiv(logical, m_dpiY, 1440) : logical;
}

int DeviceContext::ToLogicalX(int device) const
{
    return m_mapMode == MapMode::Twips ? MulDiv(device, 1440, m_dpiX) : device;
}

int DeviceContext::ToLogicalY(int device) const
{
    return m_mapMode == MapMode::Twips ? MulDiv(device, 1440, m_dpiY) : device;
}
