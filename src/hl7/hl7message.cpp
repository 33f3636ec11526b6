/*
 * Splits received bytes into segments and fields, and builds segments and messages for sending.
 * Parse takes the separators from the MSH segment, settles the character set and stores the fields
 * still escaped; Value later cuts out one part and undoes its escapes. SegmentWriter goes the
 * other way: its text methods escape and join their parts, and all of them store through Raw until
 * Bytes puts the segment together and Join ends it. Reading follows the message's own separators,
 * writing the default ones.
 */
#include "hl7/hl7message.h"

#include "hl7/hl7fields.h"

#include <QCoreApplication>

namespace {

constexpr char kLatin1[] = "8859/1";

// CR LF must be replaced before the single LF, and lines of nothing but white space are dropped,
// so no segment in the result is blank.
QList<QByteArray> SplitLines(const QByteArray& bytes)
{
    QByteArray normal = bytes;
    normal.replace("\r\n", "\r");
    normal.replace('\n', '\r');
    QList<QByteArray> lines;
    for (const QByteArray& line : normal.split('\r')) {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

}

std::optional<Hl7::Message> Hl7::Message::Parse(const QByteArray& input, QString& why)
{
    QByteArray bytes = input;
    // The separators and MSH-18 are looked up in the first 4096 bytes alone; the whole input is
    // split once its character set is settled.
    const QList<QByteArray> probe = SplitLines(bytes.left(4096));
    if (probe.isEmpty() || !probe.first().startsWith(kMsh) || probe.first().size() < 8) {
        why = Tr("the message does not begin with an MSH segment");
        return std::nullopt;
    }
    const QByteArray head = probe.first();
    Message message;
    Delimiters& d = message.m_delimiters;
    // In "MSH|^~\&" these are the characters after the name, in the order of the Delimiters
    // members; the size check above guarantees all five.
    d = {head[3], head[4], head[5], head[6], head[7]};
    const QByteArray chars{&d.field, 1};
    const QByteArray all = QByteArray() + d.field + d.component + d.repetition + d.escape + d.subcomponent;
    for (int i = 0; i < all.size(); ++i) {
        if (all.indexOf(all[i], i + 1) >= 0 || all[i] == '\r' || all[i] == '\n') {
            why = Tr("the MSH segment's separators are not five different characters");
            return std::nullopt;
        }
    }
    // The separators are ASCII, so the text's character set can be read before it is decoded.
    const QList<QByteArray> mshFields = head.split(d.field);
    // The separator itself counts as MSH-1, so in this plain split MSH-18 stands at index 17.
    // Latin-1 input becomes UTF-8 as a whole, since Unescape decodes nothing else.
    if (mshFields.size() >= Msh::kCharset && mshFields[Msh::kCharset - 1].trimmed() == kLatin1)
        bytes = QString::fromLatin1(bytes).toUtf8();
    for (const QByteArray& line : SplitLines(bytes)) {
        Segment segment;
        segment.fields = line.split(d.field);
        segment.id = segment.fields.first();
        // Without this insertion MSH would be numbered one lower than the other segments; with it,
        // fields[9] is MSH-9.
        if (segment.id == kMsh)
            segment.fields.insert(1, chars);
        message.m_segments.push_back(std::move(segment));
    }
    return message;
}

const Hl7::Segment* Hl7::Message::First(const char* id) const
{
    for (const Segment& segment : m_segments) {
        if (segment.id == id)
            return &segment;
    }
    return nullptr;
}

std::vector<const Hl7::Segment*> Hl7::Message::All(const char* id) const
{
    std::vector<const Segment*> found;
    for (const Segment& segment : m_segments) {
        if (segment.id == id)
            found.push_back(&segment);
    }
    return found;
}

QString Hl7::Message::Value(const Segment& segment, int field, int component, int repetition, int subcomponent) const
{
    if (field <= 0 || field >= segment.fields.size())
        return QString();
    // MSH-1 and MSH-2 hold the separators themselves, so splitting or unescaping would take them
    // apart.
    if (segment.id == kMsh && field <= Msh::kEncoding)
        return QString::fromLatin1(segment.fields[field]);
    // The splits come before Unescape, so an escaped separator inside a text, such as \S\, does
    // not divide it.
    const QList<QByteArray> repetitions = segment.fields[field].split(m_delimiters.repetition);
    if (repetition < 0 || repetition >= repetitions.size())
        return QString();
    const QList<QByteArray> components = repetitions[repetition].split(m_delimiters.component);
    if (component < 1 || component > components.size())
        return QString();
    const QList<QByteArray> subs = components[component - 1].split(m_delimiters.subcomponent);
    if (subcomponent < 1 || subcomponent > subs.size())
        return QString();
    return Unescape(subs[subcomponent - 1], m_delimiters);
}

int Hl7::Message::Repetitions(const Segment& segment, int field) const
{
    if (field <= 0 || field >= segment.fields.size() || segment.fields[field].isEmpty())
        return 0;
    return int(segment.fields[field].count(m_delimiters.repetition)) + 1;
}

QString Hl7::Message::Type() const
{
    // Parse returns no message without a leading MSH, so front() exists for a parsed message.
    const Segment& msh = m_segments.front();
    return Value(msh, Msh::kType, 1) + u'^' + Value(msh, Msh::kType, 2);
}

QString Hl7::Message::ControlId() const
{
    return Value(m_segments.front(), Msh::kControlId);
}

Hl7::SegmentWriter::SegmentWriter(const char* id)
    : m_id(id)
{
}

Hl7::SegmentWriter& Hl7::SegmentWriter::Raw(int field, const QByteArray& raw)
{
    // Fields may be set in any order: setting field 5 first adds four empty ones before it. The
    // number must be at least 1.
    while (m_fields.size() < field)
        m_fields << QByteArray();
    m_fields[field - 1] = raw;
    return *this;
}

Hl7::SegmentWriter& Hl7::SegmentWriter::Text(int field, const QString& text)
{
    return Raw(field, Escape(text));
}

Hl7::SegmentWriter& Hl7::SegmentWriter::Components(int field, const QStringList& components)
{
    return Repeated(field, {components});
}

Hl7::SegmentWriter& Hl7::SegmentWriter::Repeated(int field, const QList<QStringList>& repetitions)
{
    const Delimiters d;
    QList<QByteArray> written;
    for (const QStringList& components : repetitions) {
        QList<QByteArray> parts;
        for (const QString& part : components)
            parts << Escape(part);
        // Empty components at the end are dropped and inner ones kept: "A", "", "B", "" is written
        // A^^B.
        while (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        written << parts.join(d.component);
    }
    return Raw(field, written.join(d.repetition));
}

QByteArray Hl7::SegmentWriter::Bytes() const
{
    QByteArray out = m_id;
    // MSH-1 is the separator written between the name and MSH-2.
    const int first = m_id == kMsh ? 1 : 0;
    // Empty fields still get their separator, which keeps later ones in position: a PID with just
    // field 3 set to 7 is PID|||7.
    for (int i = first; i < m_fields.size(); ++i)
        out.append(kFieldSep).append(m_fields[i]);
    return out;
}

QByteArray Hl7::Join(const std::vector<QByteArray>& segments)
{
    QByteArray out;
    for (const QByteArray& segment : segments)
        out.append(segment).append(kSegmentEnd);
    return out;
}
