/*
 * Carries out one exchange over a connection: open, write the framed message, read until a whole
 * answer has come, close. Each failure along the way becomes an unacknowledged delivery with its
 * reason in words.
 */
#include "hl7/resultsender.h"

#include "hl7/incomingmessage.h"
#include "hl7/mllpframe.h"

namespace {

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

// Reads until the first whole frame and judges by that alone. The decoder lives outside the loop,
// so an answer split over several reads is put together.
Hl7::Delivery Answer(Mllp::Connection& connection, const QString& controlId, const QDeadlineTimer& deadline)
{
    Mllp::Decoder decoder;
    QString why;
    for (;;) {
        QByteArray bytes;
        if (!connection.Read(bytes, deadline, why))
            return {false, why};
        decoder.Feed(bytes);
        QByteArray frame;
        const Mllp::Decoder::Result result = decoder.Next(frame);
        if (result == Mllp::Decoder::Result::TooLarge)
            return {false, Tr("the receiver's answer is too large to be an acknowledgement")};
        if (result == Mllp::Decoder::Result::NeedMore)
            continue;
        const std::optional<Hl7::Acknowledgement> ack = Hl7::ParseAcknowledgement(frame, why);
        if (!ack)
            return {false, Tr("the receiver's answer cannot be read: %1").arg(why)};
        // Checked before acceptance: a positive answer that names another message must not count
        // for this one.
        if (!ack->controlId.isEmpty() && ack->controlId != controlId)
            return {false, Tr("the receiver acknowledged another message (%1)").arg(ack->controlId)};
        if (ack->accepted)
            return {true, QString()};
        return {false,
                ack->text.isEmpty() ? Tr("the receiver refused the message (%1)").arg(ack->code)
                                    : Tr("the receiver refused the message (%1): %2").arg(ack->code, ack->text)};
    }
}

}

Hl7::Delivery Hl7::Deliver(Mllp::Connection& connection, const QByteArray& message, const QString& controlId,
                           int deadlineMs)
{
    // One deadline serves all the steps: if opening takes 3 of 10 seconds, 7 remain for writing
    // and the answer.
    const QDeadlineTimer deadline(deadlineMs);
    QString why;
    Delivery delivery;
    if (!connection.Open(deadline, why))
        delivery = {false, why};
    else if (!connection.Write(Mllp::Frame(message), deadline, why))
        delivery = {false, why};
    else
        delivery = Answer(connection, controlId, deadline);
    // Reached on every outcome, a failed open included.
    connection.Close();
    return delivery;
}
