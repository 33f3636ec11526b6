// The pictures of setup, drawn in code: the splash picture, the begin button's picture and the icon.
#pragma once

#include <QImage>

namespace SetupArt {

// The splash window's picture (bitmap 146).
QImage Splash();
// The icon (128) of setup and of the installed program, square, of the given side in pixels;
// the begin button shows it too (bitmap 140).
QImage Icon(int side);

}
