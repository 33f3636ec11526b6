// Writing and reading a working file: whole-file replacement, owner-specific write-failure messages.
#pragma once

#include "archive/archive.h"

#include <QString>
#include <functional>

class QWidget;

// What an owner tells the user when its file cannot be written.
enum class WriteFailure {
    DriveC,      // "Fail writing on drive C:"
    Disk,        // "Fail writing on Disk"
    FailingDisk, // "Failing to write on disk"
    Silent       // nothing
};

QString WriteFailureText(WriteFailure failure);

enum class LoadResult {
    Loaded,  // every field was read
    Missing, // the file could not be opened; nothing was read
    Damaged  // the file ended before its last field; the fields before were read
};

// Writes the fields into a new file beside the old one and renames it over the
// old one, so the old file stays whole until the new one is complete (a file
// that holds these very bytes is not written again). On
// failure the owner's message is shown (owner: the message box's parent) and
// false is returned; the old file, if any, is unchanged.
bool SaveWorkingFile(const QString& path, const std::function<void(ArchiveWriter&)>& fields,
                     WriteFailure failure, QWidget* owner = nullptr);

// Just the file replacement, without a message. A file that holds these
// bytes already is left as it is.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

// Whether the file is there and holds exactly these bytes: writing them would change nothing.
bool FileHolds(const QString& path, const QByteArray& bytes);

// Reads the fields from the file. A missing file reads nothing; a file that
// ends early stops at the field that runs past its end. Extra bytes are ignored.
LoadResult LoadWorkingFile(const QString& path, const std::function<void(ArchiveReader&)>& fields);

// The text shown once when a file ended before all its fields were read.
QString DamagedFileText(const QString& path);

// A damaged working file is left as it is until the user changes what its
// page shows; before the page writes over it, its bytes are kept beside it
// as "NAME.damaged" (only the newest such copy). What the window says of it.
QString DamagedCopyPath(const QString& path);
QString DamagedCopyText(const QString& path);
// Keeps the bytes as the damaged copy of the file at path; false when they cannot be written.
bool KeepDamagedCopy(const QString& path, const QByteArray& bytes);
