// A device context that keeps a list of what was drawn, for tests of pages and forms.
#pragma once

#include "platform/devicecontext.h"

#include <QRect>
#include <vector>

struct DrawnItem {
    enum class Kind { Line, Rectangle, Ellipse, Text, Bitmap, Picture };

    Kind kind = Kind::Line;
    QPoint from; // line start, text or bitmap corner, rectangle (left, top)
    QPoint to;   // line end, rectangle (right, bottom), picture size
    QString text;
    FontSpec font;
    ColorRef colour = Colours::Black; // text colour, or the pen colour of shapes
    PenSpec pen;
    BrushSpec brush;
    bool opaque = true; // text drawn on the background colour
    MapMode mapMode = MapMode::Pixels;
    int page = 0;
    bool rtl = false;
};

class RecordingDC : public DeviceContext {
public:
    // Text extents are measured as on a device of this resolution.
    explicit RecordingDC(int dpi = 96);

    const std::vector<DrawnItem>& Items() const { return m_items; }
    std::vector<DrawnItem> Items(DrawnItem::Kind kind) const;
    std::vector<DrawnItem> Texts() const { return Items(DrawnItem::Kind::Text); }
    std::vector<DrawnItem> Lines() const { return Items(DrawnItem::Kind::Line); }
    // Every drawn text equal to the given one.
    std::vector<DrawnItem> TextsEqual(const QString& text) const;
    void Clear() { m_items.clear(); }
    // A recording may stand for a device of pages: each new page is counted,
    // and the items drawn on it carry its number (0 the first).
    void SetPaged(bool paged) { m_paged = paged; }
    bool NewPage() override;
    int Pages() const { return m_page + 1; }

protected:
    void OnLine(QPoint from, QPoint to) override;
    void OnRectangle(int left, int top, int right, int bottom) override;
    void OnEllipse(int left, int top, int right, int bottom) override;
    void OnText(int x, int y, const QString& text) override;
    void OnBitmap(int x, int y, const QImage& image, int srcWidth, int srcHeight) override;
    void OnPicture(int x, int y, int width, int height, const QImage& image) override;

private:
    DrawnItem Item(DrawnItem::Kind kind) const;

    std::vector<DrawnItem> m_items;
    bool m_paged = false;
    int m_page = 0;
};
