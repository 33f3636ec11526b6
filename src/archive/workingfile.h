// Writing and reading a working file: whole-file replacement, and the faults an owner tells in its own words.
#pragma once

#include "archive/archive.h"

#include <QString>
#include <functional>
#include <optional>

// What an owner tells the user when its file cannot be written.
enum class WriteFailure {
    DriveC,      // "Fail writing on drive C:"
    Disk,        // "Fail writing on Disk"
    FailingDisk, // "Failing to write on disk"
    Silent       // nothing
};

QString WriteFailureText(WriteFailure failure);

// A file that could not be written: which, and the system's reason
// ("No space left on device", "the file is read-only").
struct WriteFault {
    QString path;
    QString reason;
};

// What an owner shows for a fault: its own words on the first line ("Fail
// writing on drive C:"), the file and the reason on the second. Empty for
// WriteFailure::Silent.
QString WriteFaultText(WriteFailure failure, const WriteFault& fault);

enum class LoadResult {
    Loaded,  // every field was read
    Missing, // the file could not be opened; nothing was read
    Damaged  // the file ended before its last field; the fields before were read
};

// Writes the fields into a new file beside the old one and renames it over the
// old one, so the old file stays whole until the new one is complete (a file
// that holds these very bytes is not written again). Nothing when the file is
// written; else its fault, for the owner to tell, and the old file, if any,
// is unchanged.
std::optional<WriteFault> WriteWorkingFile(const QString& path, const std::function<void(ArchiveWriter&)>& fields);

// Just the file replacement. A file that holds these bytes already is left as it is.
bool ReplaceFile(const QString& path, const QByteArray& bytes);
// The same, with the fault when the file cannot be written.
std::optional<WriteFault> ReplaceWorkingFile(const QString& path, const QByteArray& bytes);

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
// Keeps the bytes as the damaged copy of the file at path; the fault when they cannot be written.
std::optional<WriteFault> KeepDamagedCopy(const QString& path, const QByteArray& bytes);
