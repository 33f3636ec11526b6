// The texts of the desktop's files for an installed Kel: its menu entry, submenu and default application.
#pragma once

#include <QString>

namespace DesktopFile {

// The document type of ".kel" files.
inline constexpr char kMimeType[] = "application/x-kel";
// The icon's name in the icon theme.
inline constexpr char kIconName[] = "kel";

// A string value of a desktop entry: backslash, newline, tab and carriage
// return escaped, so no value can end its line or add a key.
QString Escape(const QString& value);

// One argument of an Exec key, quoted so the desktop passes it to the program
// as one unchanged word, whatever it holds (blanks, quotes, "$", "%").
QString ExecArgument(const QString& argument);

// The Exec key's command that starts the program by its path, whatever the
// path holds: the program itself, or the shell running it when the path has
// a percent sign.
QString ExecCommand(const QString& program);

// The entry that starts the program with the folder as its working
// directory and opens the documents of the ".kel" type it is given.
QString ApplicationEntry(const QString& program, const QString& folder);

// The submenu's name as the menu shows it.
QString DirectoryEntry(const QString& name);

// A menu file merged into the applications menu: a submenu named by the
// group's id holding the one entry.
QString MergedMenu(const QString& groupId, const QString& entryId);

// The text of a mimeapps.list with the entry as the default application of
// the document type: the key replaced where it is, or added to the
// [Default Applications] group; all other lines kept.
QString WithDefaultApplication(const QString& mimeApps, const QString& mimeType, const QString& entryId);

}
