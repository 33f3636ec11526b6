// One otoscopy picture as the page loads it: painted finely, brought down to size, mirrored for the left ear.
#pragma once

#include "pages/otopictures.h"

#include <QImage>
#include <QString>

namespace OtoPicture {

inline constexpr int kSize = 165; // pixels, square

// Picture n (0 … 17) of the ear. The same pixels on every run.
QImage Render(int picture, Ear ear);

// A 24-bit BMP at 96 dots per inch, with nothing in it that changes from run to run.
bool SaveBmp(const QImage& image, const QString& path);

}
