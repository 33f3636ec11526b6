// The program's 8-bit code page: text is Unicode inside, 8-bit in every working file.
#pragma once

#include <QByteArray>
#include <QString>

// One program-wide setting, read at start from KEL_CODEPAGE ("windows-1256"
// unless set; "windows-1250" ... "windows-1258" are known). Conversion
// happens only where strings enter or leave a file.
namespace CodePage {

inline constexpr char kDefault[] = "windows-1256";

// Selects a code page by name ("windows-1252" or just "1252"); false, and no
// change, for an unknown name.
bool Select(const QString& name);
QString Current();
// Applies KEL_CODEPAGE; returns false when it names an unknown code page.
bool SelectFromEnvironment();

// A character that the code page lacks becomes the character that stands for
// it (windows-1256: the Farsi yeh the Arabic yeh, Persian digits 0 to 9), else
// '?'; never dropped.
// pExact, when given, tells whether every character is the code page's own,
// so that Decode gives the text back letter for letter.
QByteArray Encode(const QString& text, bool* pExact = nullptr);
QString Decode(const QByteArray& bytes);

}
