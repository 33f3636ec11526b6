#include "pages/picture.h"

#include "platform/devicecontext.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHimetricPerInch = 2540.0;
constexpr double kInchesPerMetre = 1000.0 / 25.4;
constexpr int kDefaultDpi = 96;

// A BMP keeps its resolution in the info header as pixels per metre (zero
// when the writer gave none); Qt would put its own default in their place.
struct BmpResolution {
    bool isBmp = false;
    qint32 xPerMetre = 0;
    qint32 yPerMetre = 0;
};

BmpResolution ReadBmpResolution(const QByteArray& bytes)
{
    constexpr qsizetype kXPelsOffset = 14 + 24; // file header, then the info header's 25th byte
    constexpr qsizetype kInfoHeaderMinimum = 40;
    BmpResolution r;
    if (bytes.size() < 14 + kInfoHeaderMinimum || !bytes.startsWith("BM"))
        return r;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    if (qFromLittleEndian<quint32>(p + 14) < kInfoHeaderMinimum)
        return r; // the old core header has no resolution
    r.isBmp = true;
    r.xPerMetre = qFromLittleEndian<qint32>(p + kXPelsOffset);
    r.yPerMetre = qFromLittleEndian<qint32>(p + kXPelsOffset + 4);
    return r;
}

double DpiOf(qint32 perMetre)
{
    return perMetre > 0 ? perMetre / kInchesPerMetre : kDefaultDpi;
}

// Whether Qt's resolution is the file's own or the default Qt gives every image.
double ImageDpi(int dotsPerMetre)
{
    static const int qtDefault = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    return dotsPerMetre > 0 && dotsPerMetre != qtDefault ? dotsPerMetre / kInchesPerMetre : kDefaultDpi;
}

// A drawn length in device pixels, truncated: no page is a million pixels
// long at any resolution, and a size beyond int (a picture claiming a tiny
// resolution) or no number at all must not reach the conversion.
int DrawnLength(double length)
{
    constexpr double kMaxLength = 1 << 20;
    return std::isfinite(length) ? static_cast<int>(std::clamp(length, -kMaxLength, kMaxLength)) : 0;
}

int Himetric(int pixels, double dpi)
{
    return static_cast<int>(std::lround(pixels * kHimetricPerInch / dpi));
}

}

bool CPicture::Load(const QString& path)
{
    return Take(PictureFiles::Load(path));
}

bool CPicture::LoadFromBuffer(const char* data, qsizetype length)
{
    return Take(data && length > 0 ? Decode(QByteArray::fromRawData(data, length)) : DecodedPicture());
}

bool CPicture::Take(const DecodedPicture& decoded)
{
    Free();
    if (decoded.image.isNull())
        return false;
    m_picture = decoded.image;
    m_himetric = decoded.himetric;
    return true;
}

DecodedPicture CPicture::Decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A hostile file may declare an enormous picture; Qt refuses beyond its allocation limit.
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    double dpiX = 0;
    double dpiY = 0;
    const BmpResolution bmp = ReadBmpResolution(bytes);
    if (bmp.isBmp) {
        dpiX = DpiOf(bmp.xPerMetre);
        dpiY = DpiOf(bmp.yPerMetre);
    } else {
        dpiX = ImageDpi(image.dotsPerMeterX());
        dpiY = ImageDpi(image.dotsPerMeterY());
    }
    return {image, QSize(Himetric(image.width(), dpiX), Himetric(image.height(), dpiY))};
}

QSize CPicture::DrawnSize(const DeviceContext& dc, double scale) const
{
    if (!IsLoaded())
        return {};
    return DrawnSize(dc, m_himetric, scale);
}

QSize CPicture::DrawnSize(const DeviceContext& dc, QSize himetric, double scale)
{
    const int width = DrawnLength(himetric.width() * dc.LogPixelsX() / kHimetricPerInch * scale);
    const int height = DrawnLength(himetric.height() * dc.LogPixelsY() / kHimetricPerInch * scale);
    return {width, height};
}

QSize CPicture::HimetricOf(QSize pixels, double dpi)
{
    return {Himetric(pixels.width(), dpi), Himetric(pixels.height(), dpi)};
}

void CPicture::Draw(DeviceContext& dc, int x, int y, double scale) const
{
    if (!IsLoaded())
        return;
    const QSize size = DrawnSize(dc, scale);
    if (size.width() <= 0 || size.height() <= 0)
        return; // a factor of 0 takes no space
    dc.DrawPicture(x, y, size.width(), -size.height(), m_picture);
}

void CPicture::Free()
{
    m_picture = QImage();
    m_himetric = QSize();
}
