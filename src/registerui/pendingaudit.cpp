#include "registerui/pendingaudit.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// The payload's first bytes and its layout's number.
constexpr char kMagic[] = "KELAUDIT";
constexpr qint32 kLayout = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

}

QByteArray PendingAudit::Payload() const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out.writeRawData(kMagic, sizeof(kMagic) - 1);
    const AuditEvent& e = event;
    // The kind by its word, as the register keeps it: a later Kel reads it whatever its numbering.
    out << kLayout << QString::fromLatin1(AuditWords::KindWord(e.kind)) << e.examinationId << qint32(e.version)
        << e.sha256 << e.target << e.detail << e.at << e.osUser << e.host << e.kelVersion << documentSha;
    return payload;
}

std::optional<PendingAudit> PendingAudit::FromPayload(const QByteArray& payload)
{
    constexpr int magicSize = sizeof(kMagic) - 1;
    if (!payload.startsWith(QByteArray(kMagic, magicSize)))
        return std::nullopt;
    QDataStream in(payload.mid(magicSize));
    in.setVersion(kStreamVersion);
    PendingAudit pending;
    AuditEvent& e = pending.event;
    qint32 layout = 0;
    qint32 version = 0;
    QString word;
    in >> layout >> word >> e.examinationId >> version >> e.sha256 >> e.target >> e.detail >> e.at >> e.osUser >> e.host
        >> e.kelVersion >> pending.documentSha;
    const std::optional<AuditEvent::Kind> kind = AuditWords::KindOf(word);
    if (in.status() != QDataStream::Ok || layout != kLayout || !kind)
        return std::nullopt;
    e.kind = *kind;
    e.version = version;
    return pending;
}
