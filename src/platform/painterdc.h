// A device context that draws through a QPainter on a widget, an image, a printer or a preview.
#pragma once

#include "platform/devicecontext.h"

class QPainter;

class PainterDC : public DeviceContext {
public:
    // Draws on the painter's device at the device's own logical resolution.
    explicit PainterDC(QPainter& painter);
    // Draws at an explicit resolution (dots per inch) in both directions.
    PainterDC(QPainter& painter, int dpi);

    // A new page when the painter paints on a printer or a PDF writer.
    bool NewPage() override;

    // The thinnest line in device pixels: 1/288 inch (a quarter point), at least one pixel.
    int ThinPenPixels() const;

protected:
    void OnLine(QPoint from, QPoint to) override;
    void OnRectangle(int left, int top, int right, int bottom) override;
    void OnEllipse(int left, int top, int right, int bottom) override;
    void OnText(int x, int y, const QString& text) override;
    void OnBitmap(int x, int y, const QImage& image, int srcWidth, int srcHeight) override;
    void OnPicture(int x, int y, int width, int height, const QImage& image) override;

private:
    // The painter as every page and form is drawn: text antialiased, lines not, left to right.
    void Prepare();
    QPoint Device(int x, int y) const;
    // The device x of a vertical edge between pixels (mirrored: counted from the right edge).
    int DeviceEdgeX(int x) const;
    QRect DeviceRect(int left, int top, int right, int bottom) const;
    void ApplyPen();
    void ApplyBrush();

    QPainter& m_painter;
    int m_deviceWidth;
};
