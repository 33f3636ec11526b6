// File names as the bytes the system knows them by, and whole-file reads and replacements done with the system's own calls.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// A file name on this system is a string of bytes, not always valid UTF-8
// (names carried over from Windows-1256 systems). Inside the program it is a
// QString: valid UTF-8 is decoded as usual, and each byte that is not part of
// a valid sequence becomes the lone surrogate U+DC80 + (byte - 0x80), so that
// EncodeFileName gives back exactly the bytes DecodeFileName was given.
namespace FileName {

QString Decode(const QByteArray& bytes);
QByteArray Encode(const QString& name);
// The bytes that Decode kept as surrogates, or -1 for a character that is not one.
int EscapedByte(QChar c);
// The program's arguments after its name, decoded as file names: argv's bytes
// are kept, where QCoreApplication::arguments() would replace them.
QStringList Arguments(int argc, char** argv);

}

namespace NativeFile {

enum class ReadResult {
    Read,
    CannotOpen,     // missing, no permission, ...: errorText says why
    NotRegularFile, // a folder, a FIFO, a device: never opened for reading, never waited on
    ReadError,
    TooLarge, // larger than the caller takes: nothing was read
};

// What a regular file is at a moment, as the system tells it: the same
// stamp later means the same file with the same contents (a file replaced
// has another inode, one written in place another change time). On Windows
// the device is the volume's serial number and the inode the file's index on
// it. Times are nanoseconds since 1970, as finely as the file system keeps
// them (Windows: 100 ns).
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const FileStamp& other) const;
    // Whether the file changed so shortly before now that a change after
    // it could still leave the same stamp: 2 s where the file system keeps
    // whole seconds (or FAT's two), 50 ms where its times have fractions.
    bool IsRecent() const;
};

// The stamp of a regular file, a link followed to one; nothing for anything
// else and for a file that is not there.
std::optional<FileStamp> StampOf(const QString& path);
// The same for a folder: its stamp changes when a name in it comes, goes or
// leads to another file.
std::optional<FileStamp> FolderStampOf(const QString& path);

// Reads the whole of a regular file, a link only when it leads to one.
// Anything else (a folder, a device, a FIFO, a socket) is refused before it
// is opened, and opening never blocks; errorText receives the reason on
// failure. A file of more than maxBytes bytes (when maxBytes is not
// negative) is not read. stamp receives the file's stamp as it was read.
ReadResult ReadWhole(const QString& path, QByteArray& bytes, QString* errorText = nullptr, qint64 maxBytes = -1,
                     FileStamp* stamp = nullptr);

// Replaces the file's contents with bytes so that at every moment the file
// holds either its old or its new contents: the bytes go to a new file in the
// same folder, which is then renamed over the old one. Where the folder lets
// the existing file be changed but no new file be created, the file is
// rewritten in place instead. A file whose write permission has been taken
// away (made read-only) is never replaced, nor is anything but a regular
// file. A full disk or a file-size limit fails the call (the limit's signal
// must be ignored, see IgnoreFileSizeSignal). On failure the old file is
// unchanged and false is returned, errorText receiving the reason.
// Durable::Yes also waits until the new contents are on the disk before the
// rename (a power cut then finds the old or the new file); Durable::No leaves
// that to the system, which keeps the rename after the data on the usual
// filesystems, and costs no wait: for the working files, rewritten often.
enum class Durable { No, Yes };
// Links::Follow replaces the file a symbolic link leads to (the user's own
// link to a document). Links::Replace, for a file made anew from elsewhere
// (an export), never writes through a link: the new file is renamed over the
// link itself, whose target stays untouched; and a file in a folder that
// everyone may write to, kept apart by the sticky bit but belonging to
// another user, is refused: that user could have planted the name.
enum class Links { Follow, Replace };
bool Replace(const QString& path, const QByteArray& bytes, QString* errorText = nullptr, Durable durable = Durable::Yes,
             Links links = Links::Follow);

// Replaces several files together: every new content is written beside its
// file first, and only when all are written are they renamed over the old
// ones, so that a full disk or a refusing file leaves every file as it was.
// -1 on success, else the index of the file that failed (errorText: why).
int ReplaceAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* errorText = nullptr,
               Durable durable = Durable::Yes);

// Whether Replace could write the file: a regular file that may be written,
// or none yet in a folder where one may be created.
bool CanReplace(const QString& path);

// Whether the two names lead to the same file (the same device and inode;
// on Windows the same volume and file index).
bool SameFile(const QString& first, const QString& second);

// A file-size limit (SIGXFSZ) ends the process by default in the middle of a
// write; ignored, the write fails with EFBIG and is reported like a full disk.
// Windows has no such limit: nothing to do there.
void IgnoreFileSizeSignal();

}
