/*
 * Takes a picture file chosen as the clinic's logo, checks it, and keeps it in the working folder
 * as a 24-bit BMP. ReadPicture checks and decodes but stores nothing; Store encodes an image
 * through EncodeBmp and replaces the logo file; Current reads the file back the way the forms do.
 * Failures come back as a translated reason in strError, and no window is opened here.
 */
#include "report/cliniclogo.h"

#include "archive/workingfile.h"
#include "platform/nativefile.h"
#include "platform/workdir.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {

// What QImageReader may allocate for one picture, in megabytes.
constexpr int kAllocationLimitMb = 512;

// Why a picture was refused, or could not be kept.
const char kTooLarge[] =
    QT_TRANSLATE_NOOP("ClinicLogo", "at %1 x %2 pixels it is larger than a logo can be (%3 pixels a side)");
const char kTooManyPixels[] =
    QT_TRANSLATE_NOOP("ClinicLogo", "at %1 x %2 pixels it is larger than a logo can be (%3 bytes as a bitmap)");
const char kNotAPicture[] = QT_TRANSLATE_NOOP("ClinicLogo", "it is not a picture Kel can read");
const char kNotConverted[] = QT_TRANSLATE_NOOP("ClinicLogo", "the picture could not be converted");

// The size of the 24-bit BMP EncodeBmp writes of a picture this large: its
// rows padded to four bytes after the two headers.
qint64 BmpBytes(QSize size)
{
    constexpr qint64 kHeaderBytes = 14 + 40;
    // Three bytes a pixel, each row rounded up to a multiple of four: 10 x 10 pixels give rows of
    // 32 bytes and 54 + 320 = 374 bytes. The arithmetic is in 64 bits, so large sizes do not
    // overflow an int.
    return kHeaderBytes + ((qint64(size.width()) * 3 + 3) & ~qint64(3)) * size.height();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicLogo", text);
}

QString LogoPath(const QString& strWorkDir)
{
    return WorkingPath(strWorkDir, QString::fromLatin1(ClinicLogo::kFile));
}

}

namespace ClinicLogo {

bool ReadPicture(const QString& strPath, QImage& image, QString& strError)
{
    // Cleared first, so a caller that passes a filled image does not keep the old picture after a
    // failure.
    image = QImage();
    QByteArray bytes;
    if (NativeFile::ReadWhole(strPath, bytes, &strError, kMaxFileBytes) != NativeFile::ReadResult::Read)
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMb);
    // Taken from the picture's header before any pixels are decoded, so an oversized picture is
    // refused without allocating it. A format that cannot tell its size gives an invalid one,
    // which passes here and is left to the read below.
    const QSize size = reader.size();
    if (size.width() > kMaxSide || size.height() > kMaxSide) {
        strError =
            Tr(kTooLarge).arg(QString::number(size.width()), QString::number(size.height()), QString::number(kMaxSide));
        return false;
    }
    if (!reader.read(&image) || image.isNull()) {
        image = QImage();
        strError = Tr(kNotAPicture);
        return false;
    }
    // Kept as a bitmap that must still be read to be printed.
    if (BmpBytes(image.size()) > kMaxFileBytes) {
        strError =
            Tr(kTooManyPixels)
                .arg(QString::number(image.width()), QString::number(image.height()), QString::number(kMaxFileBytes));
        // Cleared only now, because the message above still needs the image's width and height.
        image = QImage();
        return false;
    }
    return true;
}

QImage Current(const QString& strWorkDir)
{
    return PictureFiles::Load(LogoPath(strWorkDir)).image;
}

QByteArray EncodeBmp(const QImage& image)
{
    // Paper is white: what the picture leaves transparent prints white.
    QImage flat(image.size(), QImage::Format_RGB888);
    // A new QImage starts with a default resolution, so the picture's own must be copied for the
    // BMP to record it.
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    // The painter must let go of the image before it is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(flat))
        return QByteArray();
    return bytes;
}

bool Store(const QString& strWorkDir, const QImage& image, QString& strError)
{
    const QByteArray bytes = EncodeBmp(image);
    // EncodeBmp reports failure as an empty array. Stopping here keeps the existing logo file
    // untouched.
    if (bytes.isEmpty()) {
        strError = Tr(kNotConverted);
        return false;
    }
    if (const std::optional<WriteFault> fault = ReplaceWorkingFile(LogoPath(strWorkDir), bytes)) {
        strError = WriteFaultText(WriteFailure::DriveC, *fault);
        return false;
    }
    return true;
}

bool Remove(const QString& strWorkDir, QString& strError)
{
    QFile file(LogoPath(strWorkDir));
    // A file that is not there counts as removed, so a second call succeeds as well.
    if (!QFileInfo::exists(file.fileName()) || file.remove())
        return true;
    strError = file.errorString();
    return false;
}

}
