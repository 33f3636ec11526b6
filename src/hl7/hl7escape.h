// HL7 v2's escapes: a text written into a field so that its separators arrive as letters, and read back.
#pragma once

#include <QByteArray>
#include <QString>

namespace Hl7 {

// The five characters that structure a message, as MSH-1 and MSH-2 name them.
struct Delimiters {
    char field = '|';
    char component = '^';
    char repetition = '~';
    char escape = '\\';
    char subcomponent = '&';
};

// The text as UTF-8 with | ^ ~ \ & written \F\ \S\ \R\ \E\ \T\ and line ends
// as \X0D\ and \X0A\, so no text can end a field or a segment.
QByteArray Escape(const QString& text, const Delimiters& d = {});
// The text of a field's part: the escapes undone (\.br\ a line end, the
// highlighting escapes dropped, an unknown or unfinished one kept as written).
QString Unescape(const QByteArray& raw, const Delimiters& d = {});

}
