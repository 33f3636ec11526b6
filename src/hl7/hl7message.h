// An HL7 v2 message as segments of fields: read from outside bytes as a pure function, and written a segment at a time.
#pragma once

#include "hl7/hl7escape.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Hl7 {

struct Segment {
    QByteArray id;
    // Each field as written (escaped); fields[n] is field n. For MSH,
    // fields[1] is the field separator and fields[2] the encoding characters.
    QList<QByteArray> fields;
};

class Message {
public:
    // Segments ended by CR (a LF or CR LF is taken as well); the first must be
    // MSH with its five separators, all different. Text declared "8859/1" in
    // MSH-18 is read as Latin-1, anything else as UTF-8. Nothing, with the
    // reason, for bytes that are no message.
    static std::optional<Message> Parse(const QByteArray& bytes, QString& why);

    const Delimiters& Separators() const { return m_delimiters; }
    const std::vector<Segment>& Segments() const { return m_segments; }
    // The first segment of a name, or null.
    const Segment* First(const char* id) const;
    std::vector<const Segment*> All(const char* id) const;

    // One part of a field, the escapes undone: repetition from 0, component
    // and subcomponent from 1; empty where the message has none.
    QString Value(const Segment& segment, int field, int component = 1, int repetition = 0, int subcomponent = 1) const;
    // The number of repetitions of a field (0 when empty).
    int Repetitions(const Segment& segment, int field) const;
    // "ORM^O01": MSH-9's message code and trigger event.
    QString Type() const;
    QString ControlId() const;

private:
    Delimiters m_delimiters;
    std::vector<Segment> m_segments;
};

// One segment written field by field, each text escaped.
class SegmentWriter {
public:
    explicit SegmentWriter(const char* id);
    // A field of plain text.
    SegmentWriter& Text(int field, const QString& text);
    // A field of components (empty ones kept in their places).
    SegmentWriter& Components(int field, const QStringList& components);
    // A field of several repetitions, each of components.
    SegmentWriter& Repeated(int field, const QList<QStringList>& repetitions);
    // A field written as given, already in the message's syntax.
    SegmentWriter& Raw(int field, const QByteArray& raw);
    QByteArray Bytes() const;

private:
    QByteArray m_id;
    QList<QByteArray> m_fields; // m_fields[n - 1] is field n
};

// Segments joined into a message, each ended by CR.
QByteArray Join(const std::vector<QByteArray>& segments);

}
