// Fuzz target: any byte stream a peer sends to the listener for orders, through the MLLP framing, the message reader, the worklist's change and the ACK.
#include "fuzzsupport.h"

#include "hl7/incomingmessage.h"
#include "hl7/mllpframe.h"
#include "hl7/orderlistener.h"
#include "hl7/worklist.h"

#include <QDateTime>

namespace {

// A small limit, so that inputs reach the too-large path as well.
constexpr qsizetype kLimit = 4096;

void Handle(const QByteArray& message, std::vector<Hl7::WorklistOrder>& orders)
{
    const Hl7::ListenerAnswer answer = Hl7::ReadOrderMessage(message);
    if (answer.event)
        Hl7::ApplyEvent(orders, *answer.event, QDateTime());
    QString why;
    const std::optional<Hl7::Message> parsed = Hl7::Message::Parse(message, why);
    const QByteArray ack = Hl7::BuildAcknowledgement(parsed ? &*parsed : nullptr, answer.event.has_value(), answer.why,
                                                     QStringLiteral("Clinic"), QDateTime());
    // Kel's own answer reads back as an acknowledgement of what it answers.
    const std::optional<Hl7::Acknowledgement> back = Hl7::ParseAcknowledgement(ack, why);
    if (!back || back->accepted != answer.event.has_value())
        __builtin_trap();
    for (const Hl7::WorklistOrder& o : orders)
        (void)o.Matches(QStringLiteral("a"));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    Mllp::Decoder decoder(kLimit);
    std::vector<Hl7::WorklistOrder> orders;
    // In two parts, as a connection delivers them.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& part : {bytes.left(bytes.size() / 2), bytes.mid(bytes.size() / 2)}) {
        decoder.Feed(part);
        for (;;) {
            QByteArray message;
            const Mllp::Decoder::Result result = decoder.Next(message);
            if (result == Mllp::Decoder::Result::NeedMore)
                break;
            if (result == Mllp::Decoder::Result::Message)
                Handle(message, orders);
        }
    }
    // The same bytes as one message, without the framing.
    Handle(bytes, orders);
    Fuzz::ForgetMessages();
    return 0;
}
