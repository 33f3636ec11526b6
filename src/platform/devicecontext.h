// The drawing surface that pages and printed forms draw on, in logical units (twips or pixels).
#pragma once

#include "platform/fontmapper.h"
#include "platform/gdi.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

// A device context keeps the selected font, pen, brush, text colour,
// background mode and mapping mode, like the drawing layer the pages were
// designed for. Drawing operations take logical coordinates; in twips mode
// one unit is 1/1440 inch and y grows upward, so a page's content runs from
// y = 0 into negative y. A text drawn at (x, y) has the top-left corner of its
// cell there. The defaults are a black 1-unit solid pen, a white brush, black
// text on an opaque white background, the pixel mapping mode and left-to-right layout.
class DeviceContext {
public:
    DeviceContext(int dpiX, int dpiY);
    virtual ~DeviceContext();

    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // Ends the page and begins the next one on a device of pages (a printer,
    // a PDF file); false where there is no next page (a picture, a window).
    virtual bool NewPage() { return false; }

    int LogPixelsX() const { return m_dpiX; }
    int LogPixelsY() const { return m_dpiY; }

    void SetMapMode(MapMode mode) { m_mapMode = mode; }
    MapMode GetMapMode() const { return m_mapMode; }

    // Mirrored layout: logical x runs from the right edge of the device leftward;
    // texts and pictures keep their reading direction.
    void SetLayoutRtl(bool rtl) { m_rtl = rtl; }
    bool IsLayoutRtl() const { return m_rtl; }

    void SelectFont(const FontSpec& font) { m_font = font; }
    const FontSpec& CurrentFont() const { return m_font; }
    void SelectPen(const PenSpec& pen) { m_pen = pen; }
    const PenSpec& CurrentPen() const { return m_pen; }
    void SelectBrush(const BrushSpec& brush) { m_brush = brush; }
    const BrushSpec& CurrentBrush() const { return m_brush; }
    void SetTextColor(ColorRef colour) { m_textColour = colour; }
    ColorRef GetTextColor() const { return m_textColour; }
    void SetBkMode(BkMode mode) { m_bkMode = mode; }
    BkMode GetBkMode() const { return m_bkMode; }
    void SetBkColor(ColorRef colour) { m_bkColour = colour; }
    ColorRef GetBkColor() const { return m_bkColour; }

    void MoveTo(int x, int y) { m_pos = {x, y}; }
    void LineTo(int x, int y);
    QPoint CurrentPosition() const { return m_pos; }
    // Outline with the pen, inside filled with the brush; corners in logical units.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void TextOut(int x, int y, const QString& text);

    // Width and cell height of the text in the selected font, in logical units.
    QSize GetTextExtent(const QString& text) const;

    // No line of a page or a form holds more characters than this. A longer
    // text (a clinic name of megabytes read from its file) is drawn and
    // measured as its first characters only: laying it out whole took
    // minutes and gigabytes for a page that shows a line of it.
    static constexpr qsizetype kMaxTextLength = 4096;
    // The text as it is drawn and measured: at most kMaxTextLength characters, no pair of surrogates cut.
    static QString DrawnText(const QString& text);
    // Cell height plus external leading of the selected font, in logical units.
    int GetLineHeight() const;

    // Copies the top-left srcWidth x srcHeight pixels of the image, one image
    // pixel to one device pixel, with the top-left corner at (x, y).
    void DrawBitmap(int x, int y, const QImage& image, int srcWidth, int srcHeight);
    // Draws the whole image scaled into width x height logical units from the
    // corner (x, y); a negative height extends downward in twips mode.
    void DrawPicture(int x, int y, int width, int height, const QImage& image);

    // Logical units to device pixels and back, for lengths along x or y.
    int ToDeviceX(int logical) const;
    int ToDeviceY(int logical) const;
    int ToLogicalX(int device) const;
    int ToLogicalY(int device) const;

protected:
    // The selected font as resolved for this device, with its cell metrics
    // and its measures in device pixels.
    struct ResolvedFont {
        FontSpec request;
        bool twips;
        QFont font;
        CellMetrics cell;
        QFontMetrics metrics;
        // Widths in device pixels of short texts measured in it: a page
        // measures the same few texts (a cell's average character) again and
        // again. At most kMostWidths texts of kMostWidthLength characters.
        mutable QHash<QString, int> widths;
    };
    static constexpr qsizetype kMostWidths = 512;
    static constexpr qsizetype kMostWidthLength = 64;
    const ResolvedFont& SelectedFont() const;
    // The text's width in the selected font, in device pixels.
    int TextWidth(const QString& text) const;

    virtual void OnLine(QPoint from, QPoint to) = 0;
    virtual void OnRectangle(int left, int top, int right, int bottom) = 0;
    virtual void OnEllipse(int left, int top, int right, int bottom) = 0;
    virtual void OnText(int x, int y, const QString& text) = 0;
    virtual void OnBitmap(int x, int y, const QImage& image, int srcWidth, int srcHeight) = 0;
    virtual void OnPicture(int x, int y, int width, int height, const QImage& image) = 0;

private:
    int m_dpiX;
    int m_dpiY;
    MapMode m_mapMode = MapMode::Pixels;
    bool m_rtl = false;
    FontSpec m_font{QStringLiteral("MS Sans Serif"), 0, 400, false, false};
    PenSpec m_pen;
    BrushSpec m_brush;
    ColorRef m_textColour = Colours::Black;
    ColorRef m_bkColour = Colours::White;
    BkMode m_bkMode = BkMode::Opaque;
    QPoint m_pos;
    // Pages select the same few fonts again and again while they paint;
    // resolving one reads the face's tables, so each is resolved once.
    mutable std::vector<ResolvedFont> m_fonts;
};
