// Folders and files that hold patients' data, made readable by their user only.
#pragma once

#include <QString>

namespace PrivateFolder {

// Makes the folder and each missing folder above it with mode 0700 (those
// already there are left as they are). False, with the reason, when one
// cannot be made.
bool Make(const QString& path, QString* errorText = nullptr);

// Makes an empty file with mode 0600 when there is none, for a program that
// would make it with the umask's mode (SQLite: its journals then take the
// file's mode). An existing file is left as it is.
bool MakeFile(const QString& path, QString* errorText = nullptr);

}
