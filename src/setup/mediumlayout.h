// The installation medium's "res" folder made from the build's files, under the names setup takes them by.
#pragma once

#include <QString>
#include <QStringList>

namespace MediumLayout {

// Copies into the folder each file setup takes from the medium, found among
// the sources (files, or folders whose files count) by its name without
// regard to case: the generated "0left.bmp" goes onto the medium as
// "0LEFT.bmp". Returns the names that no source had, which the medium then
// lacks (setup passes over them) and the names that could not be copied.
QStringList Lay(const QString& resFolder, const QStringList& sources);

}
