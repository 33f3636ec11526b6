// The archive encoding of every working file: little-endian integers and floats, bytes, length-prefixed strings.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Reading past the end of the data: a file shorter than its field list, or a
// string whose declared length runs past the end.
class ArchiveEndOfFile : public std::runtime_error {
public:
    ArchiveEndOfFile()
        : std::runtime_error("unexpected end of file")
    {
    }
};

// Stores values. Field() takes the same arguments as ArchiveReader::Field(),
// so one field list serves for writing and reading.
class ArchiveWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteByte(std::uint8_t value);
    // The string in the program's code page, with the shortest length prefix,
    // when the code page holds every one of its characters; otherwise in the
    // wide form (0xFF, 0xFFFE, the length prefix counting UTF-16 units, UTF-16LE).
    void WriteString(const QString& text);

    void Field(const std::int32_t& value) { WriteInt32(value); }
    void Field(const float& value) { WriteFloat(value); }
    void Field(const std::uint8_t& value) { WriteByte(value); }
    void Field(const QString& text) { WriteString(text); }

    const QByteArray& Bytes() const { return m_bytes; }

private:
    void WriteLength(quint32 n);

    QByteArray m_bytes;
};

class ArchiveReader {
public:
    explicit ArchiveReader(QByteArray bytes);

    std::int32_t ReadInt32();
    float ReadFloat();
    std::uint8_t ReadByte();
    // Reads the 8-bit form (through the program's code page) and the wide
    // (UTF-16) form, which keeps every character as it was written.
    QString ReadString();

    void Field(std::int32_t& value) { value = ReadInt32(); }
    void Field(float& value) { value = ReadFloat(); }
    void Field(std::uint8_t& value) { value = ReadByte(); }
    void Field(QString& text) { text = ReadString(); }

    qsizetype Position() const { return m_pos; }
    qsizetype Remaining() const { return m_bytes.size() - m_pos; }

private:
    const char* Take(qsizetype count);
    quint32 ReadLength(bool allowWide, bool& wide);

    QByteArray m_bytes;
    qsizetype m_pos = 0;
};
