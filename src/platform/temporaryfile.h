// The new file a replacement writes beside its target, and the ones a killed program left behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct stat;

// A file is replaced by writing ".NAME.PID-N.new" in its folder and renaming
// it over NAME. A program killed between the two leaves that file behind; it
// is never read, and the next start removes it.
namespace TemporaryFile {

// The folder of a path: "." for a bare name, "/" for a name at the root.
QByteArray FolderOf(const QByteArray& path);

// What a temporary's name ends with.
inline constexpr char kSuffix[] = ".new";
// The process that wrote a temporary of one of the names (names without a
// folder), or 0 when the folder's entry is no such temporary.
qint64 WriterOf(const QByteArray& entry, const QList<QByteArray>& names);
// (POSIX) Creates a new temporary beside target, with the permissions of the file
// it replaces (existing), or the umask's for a new one. Its name goes to
// tempPath. -1 with errno set when the folder refuses.
int Create(const QByteArray& target, const struct stat* existing, QByteArray& tempPath);

// Removes the temporaries that processes no longer running left beside the
// named files of the folder (names without a folder, such as "pta_test.tmp").
// Those of a running program (another Kel in the same folder) stay. Returns
// how many were removed.
int RemoveLeftovers(const QString& folder, const QStringList& names);

}
