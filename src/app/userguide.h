// The user guide: where it is, installed or beside the build, and showing it in Kel's help window.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace UserGuide {

inline constexpr char kFileName[] = "user-guide.html";
// The guide's essentials in Persian, beside the English one.
inline constexpr char kPersianFileName[] = "user-guide.fa.html";

// Where the guide may be, relative to the folder of the program, in the
// order they are tried: installed (PREFIX/bin/kel, PREFIX/share/kel/guide),
// then made by the build (build/src/app/kel, build/docs).
QStringList Candidates(const QString& strProgramDir);
// The first candidate that exists; empty when there is none. While the
// windows speak Persian the Persian guide comes first, the English one after.
QString Find(const QString& strProgramDir);
// Shows the guide in Kel's help window; a message when it is missing.
void Open(const QString& strProgramDir, QWidget* pOwner);

}
