/*
 * Encodes values into a byte array and decodes them again, in little-endian order on any machine.
 * The data carries no type marks, so a reader must ask for the same fields in the order they were
 * written. Strings alone describe themselves: their prefix gives the length and tells 8-bit text
 * from UTF-16. All reading goes through Take, which throws ArchiveEndOfFile rather than pass the
 * end.
 */
#include "archive/archive.h"

#include "archive/codepage.h"

#include <QtEndian>

#include <bit>
#include <cstring>

namespace {

constexpr std::uint8_t kLongLength = 0xFF;  // a 16-bit length follows
constexpr quint16 kWideMarker = 0xFFFE;     // a wide string follows
constexpr quint16 kVeryLongLength = 0xFFFF; // a 32-bit length follows
// 0xFF is taken as the escape to longer forms, so one byte holds lengths up to 254.
constexpr quint32 kLongestShort = 0xFE;     // 254
// The two highest 16-bit values are markers, so a longer text needs the 32-bit form.
constexpr quint32 kLongestMedium = 0xFFFD;  // 65533

}

void ArchiveWriter::WriteInt32(std::int32_t value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    m_bytes.append(bytes, 4);
}

// Stores the bit pattern, not a rounded number: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
void ArchiveWriter::WriteFloat(float value)
{
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void ArchiveWriter::WriteByte(std::uint8_t value)
{
    m_bytes.append(char(value));
}

// Picks the shortest form: 254 gives FE, 300 gives FF 2C 01, and 65534 gives FF FF FF FE FF 00 00.
void ArchiveWriter::WriteLength(quint32 n)
{
    char bytes[2];
    if (n <= kLongestShort) {
        WriteByte(std::uint8_t(n));
    } else if (n <= kLongestMedium) {
        WriteByte(kLongLength);
        qToLittleEndian<quint16>(quint16(n), bytes);
        m_bytes.append(bytes, 2);
    } else {
        WriteByte(kLongLength);
        qToLittleEndian<quint16>(kVeryLongLength, bytes);
        m_bytes.append(bytes, 2);
        WriteInt32(std::int32_t(n));
    }
}

void ArchiveWriter::WriteString(const QString& text)
{
    bool exact = false;
    const QByteArray chars = CodePage::Encode(text, &exact);
    if (exact) {
        WriteLength(quint32(chars.size()));
        m_bytes.append(chars);
        return;
    }
    // The code page would re-spell the text (a Farsi yeh, Persian digits):
    // the wide form keeps every letter, and every reader of the archive reads it.
    WriteByte(kLongLength);
    char marker[2];
    qToLittleEndian<quint16>(kWideMarker, marker);
    m_bytes.append(marker, 2);
    // Counts UTF-16 units, not bytes: three letters give FF FE FF 03 and then six bytes.
    WriteLength(quint32(text.size()));
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + 2 * text.size());
    // Taken after the resize, which may move the buffer.
    char* out = m_bytes.data() + start;
    for (const QChar c : text) {
        qToLittleEndian<quint16>(c.unicode(), out);
        out += 2;
    }
}

ArchiveReader::ArchiveReader(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
}

// Checks before it moves, so a failed call leaves the position unchanged. The pointer leads into
// m_bytes and is not a copy.
const char* ArchiveReader::Take(qsizetype count)
{
    if (count < 0 || count > Remaining())
        throw ArchiveEndOfFile();
    const char* at = m_bytes.constData() + m_pos;
    m_pos += count;
    return at;
}

std::int32_t ArchiveReader::ReadInt32()
{
    return qFromLittleEndian<qint32>(Take(4));
}

float ArchiveReader::ReadFloat()
{
    return std::bit_cast<float>(ReadInt32());
}

std::uint8_t ArchiveReader::ReadByte()
{
    // The cast keeps 0xFF at 255 where char is signed; ReadLength compares against that.
    return std::uint8_t(*Take(1));
}

// Sets wide to true but never to false, so the caller must start it at false.
quint32 ArchiveReader::ReadLength(bool allowWide, bool& wide)
{
    const std::uint8_t first = ReadByte();
    if (first != kLongLength)
        return first;
    const quint16 medium = qFromLittleEndian<quint16>(Take(2));
    if (medium == kWideMarker && allowWide) {
        wide = true;
        // After the marker a normal length follows. With allowWide false a second 0xFFFE counts as
        // the length 65534, so the call nests only once.
        return ReadLength(false, wide);
    }
    if (medium != kVeryLongLength)
        return medium;
    return qFromLittleEndian<quint32>(Take(4));
}

QString ArchiveReader::ReadString()
{
    bool wide = false;
    const quint32 n = ReadLength(true, wide);
    // The declared length is checked against what is left before anything is allocated.
    const quint64 size = wide ? quint64(n) * 2 : n;
    // The size is held in 64 bits because twice a 32-bit count may not fit in 32.
    if (size > quint64(Remaining()))
        throw ArchiveEndOfFile();
    const char* chars = Take(qsizetype(size));
    // Decoding uses the code page selected now, so the letters come back only if it is the one
    // they were written with.
    if (!wide)
        return CodePage::Decode(QByteArray(chars, qsizetype(size)));
    // May start uninitialised, as the loop fills all n units.
    QString text(qsizetype(n), Qt::Uninitialized);
    for (quint32 i = 0; i < n; ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(chars + 2 * i));
    // Kept letter for letter: written again, it goes out in the wide form again.
    return text;
}
