// Copying a file over another: the old file stays whole until the new copy is complete.
#pragma once

#include <QString>

// Copies source to target, replacing a target that exists, and gives the
// copy the source's permissions (a program stays executable). False when the
// source cannot be read or the target cannot be written (pError: why, as the
// user reads it); the target is then unchanged.
bool CopyFileOver(const QString& source, const QString& target, QString* pError = nullptr);
