/*
 * Turns an audit event into bytes that can be kept and back again, framed by PayloadFrame. Payload
 * and FromPayload must name the same fields in the same order and types, since the stream does not
 * mark them.
 */
#include "registerui/pendingaudit.h"

#include "registerui/payloadframe.h"

namespace {

// The payload's first bytes and its layout's number.
constexpr char kMagic[] = "KELAUDIT";
// Raise this when the fields change; payloads with another number are then turned away instead of
// being misread.
constexpr qint32 kLayout = 1;

}

QByteArray PendingAudit::Payload() const
{
    QByteArray payload;
    // Declared after payload, so the stream is destroyed before the bytes it writes into.
    const std::unique_ptr<QDataStream> writer = PayloadFrame::Writer(payload, kMagic, kLayout);
    QDataStream& out = *writer;
    const AuditEvent& e = event;
    // The kind by its word, as the register keeps it: a later Kel reads it whatever its numbering.
    out << QString::fromLatin1(AuditWords::KindWord(e.kind)) << e.examinationId << qint32(e.version)
        << e.sha256 << e.target << e.detail << e.at << e.osUser << e.host << e.kelVersion << documentSha;
    return payload;
}

std::optional<PendingAudit> PendingAudit::FromPayload(const QByteArray& payload)
{
    const std::unique_ptr<QDataStream> reader = PayloadFrame::Reader(payload, kMagic, kLayout);
    if (!reader)
        return std::nullopt;
    QDataStream& in = *reader;
    PendingAudit pending;
    AuditEvent& e = pending.event;
    qint32 version = 0;
    QString word;
    in >> word >> e.examinationId >> version >> e.sha256 >> e.target >> e.detail >> e.at >> e.osUser >> e.host
        >> e.kelVersion >> pending.documentSha;
    const std::optional<AuditEvent::Kind> kind = AuditWords::KindOf(word);
    // Truncated bytes and a kind's word that is not known here both give nothing, not a
    // half-filled event.
    if (in.status() != QDataStream::Ok || !kind)
        return std::nullopt;
    e.kind = *kind;
    e.version = version;
    return pending;
}
