// The toolbar's button images at the toolbar's button size: drawn in code, the two with a question mark pictures.
#pragma once

#include <QPixmap>
#include <QSize>

inline constexpr QSize kToolbarImageSize{28, 23};

// The image of a toolbar command; a blank image for an id without one.
QPixmap ToolbarImage(int id);
