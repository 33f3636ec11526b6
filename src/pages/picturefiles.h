// Picture files of the working folder: read safely, decoded once while they stay as they are, found in any case.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture as its file gives it: its pixels and its natural size in
// hundredths of a millimetre. A null image when there is none.
struct DecodedPicture {
    QImage image;
    QSize himetric;
};

// The otoscopy page paints its four pictures at every paint, and every form
// prints the logo and the condition pictures at every render, preview
// repaints included. Each file is read and decoded once, and again only when
// it changed: another file under its name, or the same file written since.
// Only a regular file of at most kMaxFileBytes is read, a link only when it
// leads to one: a device, a FIFO or a socket is never opened, and counts, like
// a larger file, as no picture.
namespace PictureFiles {

inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The picture in the file; a null image when there is no such file, it is
// refused as above, or it holds no picture.
DecodedPicture Load(const QString& path);

// The picture file named name in the folder, or else the first by name of
// those whose names differ from it only in case ("0LEFT.bmp" for
// "0left.bmp"); only names ending in ".bmp" are looked at. Empty when none is
// a regular file. The folder is listed once, and again when a name in it
// came or went.
QString Find(const QString& folder, const QString& name);

}
