/*
 * Carries out the drawing calls of DeviceContext on a QPainter. Logical coordinates pass through
 * Device, DeviceEdgeX or DeviceRect, which also mirror them for a right-to-left layout, and the
 * selected pen, brush and font are set on the painter at each drawing call that uses them. The
 * painter is held by reference, so it must outlive the context, and it must already be active at
 * construction, when its device is asked for its size.
 */
#include "platform/painterdc.h"

#include "platform/fontmapper.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

PainterDC::PainterDC(QPainter& painter)
    : DeviceContext(painter.device()->logicalDpiX(), painter.device()->logicalDpiY())
    , m_painter(painter)
    , m_deviceWidth(painter.device()->width())
{
    Prepare();
}

PainterDC::PainterDC(QPainter& painter, int dpi)
    : DeviceContext(dpi, dpi)
    , m_painter(painter)
    , m_deviceWidth(painter.device()->width())
{
    Prepare();
}

void PainterDC::Prepare()
{
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Pages and forms are drawn left to right whatever language the windows
    // speak: right to left, "-10" would read "10-" and ".125" "125.".
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

int PainterDC::ThinPenPixels() const
{
    // At 600 dpi 600/288 rounds to 2 pixels; at 96 dpi it rounds to 0 and is raised to 1.
    return std::max(1, int(std::lround(LogPixelsX() / 288.0)));
}

QPoint PainterDC::Device(int x, int y) const
{
    int dx = ToDeviceX(x);
    // In Twips mode logical y grows upwards and device y downwards, hence the sign; in the other
    // modes y is taken as it is.
    const int dy = GetMapMode() == MapMode::Twips ? -ToDeviceY(y) : y;
    // This mirrors a pixel, not an edge: on a device 100 wide, pixel 0 becomes 99, while
    // DeviceEdgeX turns edge 0 into 100.
    if (IsLayoutRtl())
        dx = m_deviceWidth - 1 - dx;
    return {dx, dy};
}

int PainterDC::DeviceEdgeX(int x) const
{
    const int dx = ToDeviceX(x);
    return IsLayoutRtl() ? m_deviceWidth - dx : dx;
}

QRect PainterDC::DeviceRect(int left, int top, int right, int bottom) const
{
    const int x1 = DeviceEdgeX(left);
    const int x2 = DeviceEdgeX(right);
    const int y1 = Device(left, top).y();
    const int y2 = Device(right, bottom).y();
    // Mirroring or the Twips sign can swap the sides, so they are sorted first. QRect's corners
    // are inclusive, hence the -1: on a mirrored device 100 wide, edges 10 and 30 become 90 and
    // 70, covering pixels 70 to 89.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

void PainterDC::ApplyPen()
{
    const PenSpec& selected = CurrentPen();
    if (selected.style == PenStyle::Null) {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    const int width = std::max(ThinPenPixels(), ToDeviceX(selected.width));
    QPen pen(QColor::fromRgb(selected.colour), width);
    pen.setStyle(selected.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    // Square caps would lengthen each dot and narrow the gaps, so dotted lines get flat ones.
    pen.setCapStyle(selected.style == PenStyle::Dot ? Qt::FlatCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter.setPen(pen);
}

void PainterDC::ApplyBrush()
{
    const BrushSpec& selected = CurrentBrush();
    m_painter.setBrush(selected.hollow ? QBrush(Qt::NoBrush) : QBrush(QColor::fromRgb(selected.colour)));
}

void PainterDC::OnLine(QPoint from, QPoint to)
{
    ApplyPen();
    m_painter.drawLine(Device(from.x(), from.y()), Device(to.x(), to.y()));
}

void PainterDC::OnRectangle(int left, int top, int right, int bottom)
{
    ApplyPen();
    ApplyBrush();
    m_painter.drawRect(DeviceRect(left, top, right, bottom));
}

void PainterDC::OnEllipse(int left, int top, int right, int bottom)
{
    ApplyPen();
    ApplyBrush();
    // Only the curve is smoothed; the hint goes off again so that later lines and rectangles keep
    // the state set by Prepare.
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.drawEllipse(DeviceRect(left, top, right, bottom));
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void PainterDC::OnText(int x, int y, const QString& text)
{
    const ResolvedFont& selected = SelectedFont();
    const QString shown = FontMapper::TextFor(CurrentFont(), text);
    const CellMetrics& cell = selected.cell;
    const int width = TextWidth(text);
    // The upper corner of the text cell. Mirrored, the edge is the cell's right side: on a device
    // 500 wide, x at 20 with a width of 60 gives 480, then 420.
    QPoint corner(DeviceEdgeX(x), Device(x, y).y());
    if (IsLayoutRtl())
        corner.rx() -= width; // the cell is mirrored, its letters are not
    if (GetBkMode() == BkMode::Opaque)
        m_painter.fillRect(QRect(corner.x(), corner.y(), width, cell.cellHeight()), QColor::fromRgb(GetBkColor()));
    m_painter.setFont(selected.font);
    m_painter.setPen(QColor::fromRgb(GetTextColor()));
    // drawText wants the baseline, which lies the ascent below the top of the cell.
    m_painter.drawText(QPoint(corner.x(), corner.y() + cell.ascent), shown);
}

void PainterDC::OnBitmap(int x, int y, const QImage& image, int srcWidth, int srcHeight)
{
    QPoint corner(DeviceEdgeX(x), Device(x, y).y());
    // The part drawn is cut to what the image holds, and mirroring below shifts by that reduced
    // width; the image itself is not flipped.
    const QRect source(0, 0, std::min(srcWidth, image.width()), std::min(srcHeight, image.height()));
    if (IsLayoutRtl())
        corner.rx() -= source.width();
    m_painter.drawImage(corner, image, source);
}

void PainterDC::OnPicture(int x, int y, int width, int height, const QImage& image)
{
    // DeviceRect leaves out the right and bottom edge pixels; the extra one each way makes the
    // scaled picture cover them too.
    const QRect target = DeviceRect(x, y, x + width, y + height).adjusted(0, 0, 1, 1);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(target, image);
}

bool PainterDC::NewPage()
{
    // A widget or an image is no paged device: the cast gives null and the answer is false.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(m_painter.device());
    return paged && paged->newPage();
}
