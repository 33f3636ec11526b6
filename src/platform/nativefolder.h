// Folders through the system's own calls: their entries under the names the system knows, what each entry is, and making a path of folders.
#pragma once

#include <QString>

#include <vector>

namespace NativeFolder {

// The names in the folder ("." and ".." left out) as FileName::Decode names
// them, so a name in another encoding's bytes is found again. False, with the
// system's reason in why, when the folder cannot be read.
bool List(const QString& folder, std::vector<QString>& names, QString* why);

struct Entry {
    enum class Kind { Gone, Folder, File, Other };
    Kind kind = Kind::Gone;   // the entry itself: a symbolic link to a folder is no Folder
    bool leadsToFile = false; // the entry, a link followed, is a regular file
    quint64 device = 0;       // of the file it leads to: the same two, the same file
    quint64 inode = 0;
};
// What the name is.
Entry Look(const QString& path);
// Whether this user may read the file; false with the reason in why.
bool CanRead(const QString& path, QString* why);

// Makes the folder and those above it that are missing; true when it is there.
bool MakePath(const QString& folder);

}
