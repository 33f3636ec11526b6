// All otoscopy pictures on one sheet, each pair under its condition's name, for a person to look at.
#pragma once

#include <QImage>

namespace ContactSheet {

// Needs a QGuiApplication for the names' font.
QImage Make();

}
