// The otoscopy conditions and the picture files that show them, and which stored picture names may be loaded.
#pragma once

#include "symbols/ear.h"

#include <QString>
#include <span>

// A condition of the otoscopy lists and the number of its pictures.
struct OtoCondition {
    const char* name;
    int picture;
};

namespace OtoPictures {

// The normal tympanic membrane, shown above each ear's condition picture.
inline constexpr int kNormal = 0;
inline constexpr int kCount = 18; // pictures 0 … 17, one per condition

// The 18 conditions in list order (after "None").
std::span<const OtoCondition> Conditions();

// The picture number of a condition name (compared exactly, case-sensitive);
// -1 for "None" and any other text.
int PictureOf(const QString& condition);

// "/7right.bmp", "/7left.bmp"; picture 1 of the right ear is "/1Right.bmp".
QString FileName(int picture, Ear ear);

// What the page stores: the working directory followed by the file name.
QString StoredPath(const QString& workDir, int picture, Ear ear);

// Whether the last component of a stored path (after '/' or '\') is a
// picture name: a number 0 … 17, then "right.bmp" or "left.bmp", in any case.
bool IsPictureName(const QString& storedPath);

// The file to load for a stored path. Documents and state files may come
// from another machine, so the stored folder is never used: only a picture
// name, looked up in the working directory, exactly or else without regard
// to case ("0LEFT.bmp", "2Left.bmp" and "1right.bmp" from an installation
// medium made on a case-insensitive system). Empty when there is none that
// is a regular file.
QString FindFile(const QString& workDir, const QString& storedPath);

}
