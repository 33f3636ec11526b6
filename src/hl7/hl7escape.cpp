/*
 * Writes text into a field and reads it back, with the bytes of UTF-8 as the working form in both
 * directions. Escape replaces separators and line ends by sequences framed in the escape
 * character; Unescape finds such frames, asks EscapeValue for their bytes and decodes the
 * collected bytes at the end. The functions share no state, so both directions depend on being
 * given the same Delimiters.
 */
#include "hl7/hl7escape.h"

namespace {

// \Xhh...\: bytes in hexadecimal.
QByteArray HexBytes(const QByteArray& digits, bool& ok)
{
    ok = digits.size() % 2 == 0 && !digits.isEmpty();
    const QByteArray bytes = QByteArray::fromHex(digits);
    // fromHex skips characters that are not hexadecimal digits, so "GG" gives no bytes and fails
    // this comparison, while "0D0A" gives two bytes for four digits.
    ok = ok && bytes.size() * 2 == digits.size();
    return bytes;
}

// The bytes one escape sequence (between the escape characters) stands for; false when it is none Kel knows.
bool EscapeValue(const QByteArray& body, const Hl7::Delimiters& d, QByteArray& out)
{
    if (body == "F")
        out = QByteArray(1, d.field);
    else if (body == "S")
        out = QByteArray(1, d.component);
    else if (body == "T")
        out = QByteArray(1, d.subcomponent);
    else if (body == "R")
        out = QByteArray(1, d.repetition);
    else if (body == "E")
        out = QByteArray(1, d.escape);
    else if (body == ".br")
        out = QByteArray("\n");
    else if (body == "H" || body == "N")
        out.clear();
    else if (body.startsWith('X')) {
        bool ok = false;
        out = HexBytes(body.mid(1), ok);
        return ok;
    } else
        return false;
    return true;
}

}

QByteArray Hl7::Escape(const QString& text, const Delimiters& d)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    const auto sequence = [&](const char* body) { out.append(d.escape).append(body).append(d.escape); };
    // Comparing single bytes cannot cut a character, because UTF-8 builds its longer characters
    // from bytes outside ASCII.
    for (char c : utf8) {
        if (c == d.field)
            sequence("F");
        else if (c == d.component)
            sequence("S");
        else if (c == d.subcomponent)
            sequence("T");
        else if (c == d.repetition)
            sequence("R");
        else if (c == d.escape)
            sequence("E");
        else if (c == '\r')
            sequence("X0D");
        else if (c == '\n')
            sequence("X0A");
        else
            out.append(c);
    }
    return out;
}

QString Hl7::Unescape(const QByteArray& raw, const Delimiters& d)
{
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != d.escape) {
            out.append(raw[i]);
            continue;
        }
        const qsizetype end = raw.indexOf(d.escape, i + 1);
        QByteArray value;
        if (end < 0 || !EscapeValue(raw.mid(i + 1, end - i - 1), d, value)) {
            out.append(raw[i]);
            continue;
        }
        out.append(value);
        i = end;
    }
    return QString::fromUtf8(out);
}
