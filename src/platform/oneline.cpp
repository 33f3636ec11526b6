/*
 * Turns text into a single printable line by walking its UTF-16 units, gathering ordinary ones
 * into runs and writing the rest as escapes.
 */
#include "platform/oneline.h"

#include "platform/nativefile.h"

namespace {

QByteArray Hex(unsigned value, int digits)
{
    return QByteArray::number(value, 16).rightJustified(digits, '0');
}

// What a character becomes, or nothing when it stays as it is.
QByteArray Written(char16_t c)
{
    switch (c) {
    case u'\t': return "\\t";
    case u'\n': return "\\n";
    case u'\r': return "\\r";
    case u'\\': return "\\\\";
    default: break;
    }
    if (c < 0x20 || c == 0x7f)
        return "\\x" + Hex(c, 2);
    if ((c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029)
        return "\\u" + Hex(c, 4);
    return QByteArray();
}

}

QByteArray OneLine::Escape(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Ordinary units are converted as a run, because half of a surrogate pair converted alone
    // would not give its character. Each escape flushes the run first to keep the order.
    QString plain;
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar c : text) {
        if (const int byte = FileName::EscapedByte(c); byte >= 0) {
            flush();
            out += "\\x" + Hex(unsigned(byte), 2);
        } else if (const QByteArray written = Written(c.unicode()); !written.isEmpty()) {
            flush();
            out += written;
        } else {
            plain += c;
        }
    }
    flush();
    return out;
}
