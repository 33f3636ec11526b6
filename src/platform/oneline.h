// Outside text (names typed in a case history, file names) printed on a terminal or into a line-based result: always one line, never a terminal command.
#pragma once

#include <QByteArray>
#include <QString>

namespace OneLine {

// UTF-8 with every control character written out: "\t", "\n", "\r", "\\"
// for a backslash, "\x1b" for the others (C1 controls and the line and
// paragraph separators as "\u0085"), and a byte of a file name that is not
// UTF-8 (FileName::Decode keeps it) as "\xe4". The result holds no tab, no
// line break and no escape sequence, and tells apart every text it came from.
QByteArray Escape(const QString& text);

}
