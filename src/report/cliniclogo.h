// The clinic's logo: the working folder's "/arm.bmp" that every printed form shows at its top left.
#pragma once

#include "pages/picturefiles.h"

#include <QImage>
#include <QString>

namespace ClinicLogo {

inline constexpr char kFile[] = "/arm.bmp";
// The largest picture file read, and the largest picture: a logo is small,
// and a file beyond these is no logo but a mistake (or an attack on memory).
// The logo is printed as every picture of the forms is read, so the bitmap
// kept of a chosen picture must stay within the same size.
inline constexpr qint64 kMaxFileBytes = PictureFiles::kMaxFileBytes;
inline constexpr int kMaxSide = 8000;

// Reads a picture in any format Qt reads. Only a regular file within the
// limits is read, and only a picture whose bitmap (EncodeBmp) stays within
// them is taken: a folder, a device or a FIFO is refused without waiting.
// False with the reason in strError ("it is not a picture Kel can read").
bool ReadPicture(const QString& strPath, QImage& image, QString& strError);

// The logo of the working folder as the forms print it (PictureFiles); a
// null image when there is none or it is refused.
QImage Current(const QString& strWorkDir);

// Stores the picture as the working folder's logo: a 24-bit BMP keeping the
// picture's resolution, transparent parts white as on paper, written whole
// or not at all. False with the reason when it cannot be written.
bool Store(const QString& strWorkDir, const QImage& image, QString& strError);
// The folder keeps no logo afterwards. False with the reason when it still does.
bool Remove(const QString& strWorkDir, QString& strError);

// The picture as the BMP Store writes.
QByteArray EncodeBmp(const QImage& image);

}
