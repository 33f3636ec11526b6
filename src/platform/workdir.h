// The process's current directory, as objects capture it for their working files.
#pragma once

#include <QString>

// The current directory with forward slashes and no trailing slash (except a
// root), so that a working file's path is this string followed by a name
// beginning with "/".
QString CurrentDirectory();

// The path of a working file: the captured directory followed by its name.
QString WorkingPath(const QString& directory, const QString& name);
