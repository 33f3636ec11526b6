/*
 * Turns a save that waits for the register into bytes and back, framed by PayloadFrame. Both
 * directions must keep the same order of fields.
 */
#include "registerui/pendingregistration.h"

#include "registerui/payloadframe.h"

namespace {

// The payload's first bytes and its layout's number.
constexpr char kMagic[] = "KELREGISTER";
// A changed list of fields needs a new number, or older payloads would be read into the wrong
// members.
constexpr qint32 kLayout = 1;

}

QByteArray PendingRegistration::Payload() const
{
    QByteArray payload;
    const std::unique_ptr<QDataStream> writer = PayloadFrame::Writer(payload, kMagic, kLayout);
    QDataStream& out = *writer;
    // The optional is written as a flag, an id and a version, with an empty id and 0 when it is
    // absent, so the fields after it keep their places.
    out << path << bytes << bNewExamination << known.has_value() << (known ? known->id : QString())
        << qint32(known ? known->version : 0) << openedSha << report;
    return payload;
}

std::optional<PendingRegistration> PendingRegistration::FromPayload(const QByteArray& payload)
{
    const std::unique_ptr<QDataStream> reader = PayloadFrame::Reader(payload, kMagic, kLayout);
    if (!reader)
        return std::nullopt;
    QDataStream& in = *reader;
    PendingRegistration pending;
    bool hasKnown = false;
    QString id;
    qint32 version = 0;
    in >> pending.path >> pending.bytes >> pending.bNewExamination >> hasKnown >> id >> version
        >> pending.openedSha >> pending.report;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    // The flag decides, not the id or the version, which are read in either case.
    if (hasKnown)
        pending.known = ExamVersion{id, version};
    return pending;
}
