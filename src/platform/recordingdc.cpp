/*
 * Records drawing calls instead of painting them. Each On... hook takes a snapshot of the current
 * state from Item, adds its own geometry and appends it to m_items, so the list is in drawing
 * order. Coordinates are stored as the hook gets them, with the map mode beside them.
 */
#include "platform/recordingdc.h"

RecordingDC::RecordingDC(int dpi)
    : DeviceContext(dpi, dpi)
{
}

// Returns copies in drawing order, which stay valid after Clear.
std::vector<DrawnItem> RecordingDC::Items(DrawnItem::Kind kind) const
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& item : m_items) {
        if (item.kind == kind)
            found.push_back(item);
    }
    return found;
}

std::vector<DrawnItem> RecordingDC::TextsEqual(const QString& text) const
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& item : m_items) {
        if (item.kind == DrawnItem::Kind::Text && item.text == text)
            found.push_back(item);
    }
    return found;
}

// The state is copied at the moment of drawing, so a later change of pen or font does not alter
// items already recorded.
DrawnItem RecordingDC::Item(DrawnItem::Kind kind) const
{
    DrawnItem item;
    item.kind = kind;
    item.font = CurrentFont();
    item.pen = CurrentPen();
    item.brush = CurrentBrush();
    // Bitmaps and pictures carry the pen's colour too, though it says nothing about their content.
    item.colour = kind == DrawnItem::Kind::Text ? GetTextColor() : CurrentPen().colour;
    item.opaque = GetBkMode() == BkMode::Opaque;
    item.mapMode = GetMapMode();
    item.rtl = IsLayoutRtl();
    item.page = m_page;
    return item;
}

bool RecordingDC::NewPage()
{
    // Unpaged, the count stays at 0. Paged, the first call moves it to 1 and Pages() gives 2.
    // Clear does not set it back.
    if (!m_paged)
        return false;
    ++m_page;
    return true;
}

void RecordingDC::OnLine(QPoint from, QPoint to)
{
    DrawnItem item = Item(DrawnItem::Kind::Line);
    item.from = from;
    item.to = to;
    m_items.push_back(item);
}

void RecordingDC::OnRectangle(int left, int top, int right, int bottom)
{
    DrawnItem item = Item(DrawnItem::Kind::Rectangle);
    item.from = {left, top};
    item.to = {right, bottom};
    m_items.push_back(item);
}

void RecordingDC::OnEllipse(int left, int top, int right, int bottom)
{
    DrawnItem item = Item(DrawnItem::Kind::Ellipse);
    item.from = {left, top};
    item.to = {right, bottom};
    m_items.push_back(item);
}

void RecordingDC::OnText(int x, int y, const QString& text)
{
    DrawnItem item = Item(DrawnItem::Kind::Text);
    // Only the start is recorded; to stays at (0, 0).
    item.from = {x, y};
    item.text = text;
    m_items.push_back(item);
}

void RecordingDC::OnBitmap(int x, int y, const QImage&, int srcWidth, int srcHeight)
{
    DrawnItem item = Item(DrawnItem::Kind::Bitmap);
    item.from = {x, y};
    // Here to is the size of the source, not a corner, and the image itself is not kept.
    item.to = {srcWidth, srcHeight};
    m_items.push_back(item);
}

void RecordingDC::OnPicture(int x, int y, int width, int height, const QImage&)
{
    DrawnItem item = Item(DrawnItem::Kind::Picture);
    // Also a size: a picture at x 10 with width 200 has its right edge at 210, not at to.x().
    item.from = {x, y};
    item.to = {width, height};
    m_items.push_back(item);
}
