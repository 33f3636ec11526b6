// A picture read from a file or from bytes, drawn at its natural size times a scale.
#pragma once

#include "pages/picturefiles.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class DeviceContext;

// The printed forms draw the otoscopy pictures and the clinic's logo with it.
// The natural size comes from the file's own resolution (96 dots per inch
// when the file gives none) and is kept in hundredths of a millimetre, so a
// picture takes the same share of an inch on every device it is drawn on,
// measured in that device's pixels.
class CPicture {
public:
    CPicture() = default;
    ~CPicture() { Free(); }

    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Frees any picture, then takes the file's (PictureFiles: read safely,
    // decoded once while the file stays as it is); true only when it holds a picture.
    bool Load(const QString& path);
    // Frees any picture, then decodes the bytes; true only when they are a picture.
    bool LoadFromBuffer(const char* data, qsizetype length);
    // The picture the bytes hold, with its natural size; a null image when they hold none.
    static DecodedPicture Decode(const QByteArray& bytes);

    // Nothing without a picture. Otherwise the whole picture with its top-left
    // corner at (x, y): its natural size in the device's pixels, times the
    // scale, truncated, taken as logical units, extending rightward and
    // downward in the twips mapping mode.
    void Draw(DeviceContext& dc, int x, int y, double scale) const;

    void Free();

    bool IsLoaded() const { return !m_picture.isNull(); }
    // Width and height in hundredths of a millimetre; empty without a picture.
    QSize HimetricSize() const { return m_himetric; }
    // The picture's own width and height in pixels; empty without a picture.
    QSize PixelSize() const { return m_picture.size(); }
    // The logical width and height Draw gives on dc with the scale.
    QSize DrawnSize(const DeviceContext& dc, double scale) const;
    // The same for a picture of that natural size (hundredths of a millimetre).
    static QSize DrawnSize(const DeviceContext& dc, QSize himetric, double scale);
    // The natural size of a picture of so many pixels at a resolution.
    static QSize HimetricOf(QSize pixels, double dpi);

private:
    // Frees any picture, then keeps the one decoded; true when there is one.
    bool Take(const DecodedPicture& decoded);

    QImage m_picture;
    QSize m_himetric;
};
