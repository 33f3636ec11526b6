#include "registerui/pendingregistration.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// The payload's first bytes and its layout's number.
constexpr char kMagic[] = "KELREGISTER";
constexpr qint32 kLayout = 1;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

}

QByteArray PendingRegistration::Payload() const
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out.writeRawData(kMagic, sizeof(kMagic) - 1);
    out << kLayout << path << bytes << bNewExamination << known.has_value() << (known ? known->id : QString())
        << qint32(known ? known->version : 0) << openedSha << report;
    return payload;
}

std::optional<PendingRegistration> PendingRegistration::FromPayload(const QByteArray& payload)
{
    constexpr int magicSize = sizeof(kMagic) - 1;
    if (!payload.startsWith(QByteArray(kMagic, magicSize)))
        return std::nullopt;
    QDataStream in(payload.mid(magicSize));
    in.setVersion(kStreamVersion);
    PendingRegistration pending;
    qint32 layout = 0;
    bool hasKnown = false;
    QString id;
    qint32 version = 0;
    in >> layout >> pending.path >> pending.bytes >> pending.bNewExamination >> hasKnown >> id >> version
        >> pending.openedSha >> pending.report;
    if (in.status() != QDataStream::Ok || layout != kLayout)
        return std::nullopt;
    if (hasKnown)
        pending.known = ExamVersion{id, version};
    return pending;
}
