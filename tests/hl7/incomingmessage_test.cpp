// Orders, demographics and acknowledgements read from the hospital's bytes; Kel's own ACK; MLLP framing on a stream.
#include "hl7/hl7fields.h"
#include "hl7/incomingmessage.h"
#include "hl7/mllpframe.h"

#include <gtest/gtest.h>

namespace {

using Kind = Hl7::IncomingEvent::Kind;

// The type goes in as raw bytes, so ORM^O01 stays two components and lands in MSH-9, counting the
// first | as MSH-1. The control id is MSG0001 whatever the type, which is what the tests expect
// back. The closing \r lets the caller append the next segment directly.
QByteArray Msh(const char* type)
{
    return QByteArray("MSH|^~\\&|HIS|HOSP|Kel|CLINIC|20270105081500||") + type + "|MSG0001|P|2.5.1\r";
}

// PID-3 and PID-5 hold escapes, so a reader that skips unescaping is caught: MRN\F\7 must come out
// as MRN|7 and Ne\S\da as Ne^da. The second repetition after ~ has another number and authority;
// the expected values all come from the first.
const QByteArray kPid = "PID|1||MRN\\F\\7^^^HOSP^MR~OTHER^^^X||Ahmadi^Ne\\S\\da||19800214|F\r";
// The doctor here sits in PV1-8, the fallback for the referrer. The first case below carries this
// segment too, yet expects the doctor of its ORC-12, so PV1 counts when the order names nobody
// itself.
const QByteArray kPv1 = "PV1|1|O||||||D55^Karimi^Reza\r";

TEST(IncomingMessage, OrdersAndDemographics)
{
    // The placer and referrer columns describe the first order alone, and are left empty where the
    // message brings none. Between them the rows place the order number in ORC-2 or OBR-2, and the
    // referrer in ORC-12, OBR-16 or PV1-8. The second order of the two-order row has just a filler
    // number, FI-2, and still counts.
    const struct {
        const char* name;
        QByteArray bytes;
        Kind kind;
        int orders;
        const char* placer;
        const char* referrer;
    } cases[] = {
        {"ORM new",
         Msh("ORM^O01") + kPid + kPv1
             + "ORC|NW|PL-100|FI-200||||||20270105080000|||D12^Sadeghi^Mina\rOBR|1|PL-100|FI-200|AUD^Audiogram\r",
         Kind::NewOrders, 1, "PL-100", "Mina Sadeghi"},
        {"ORM two orders, referrer from PV1",
         Msh("ORM^O01") + kPid + kPv1 + "ORC|NW|PL-1\rOBR|1|PL-1\rORC|NW||FI-2\rOBR|1||FI-2\r", Kind::NewOrders, 2,
         "PL-1", "Reza Karimi"},
        {"ORM cancelled", Msh("ORM^O01") + kPid + "ORC|CA|PL-100|FI-200\r", Kind::CancelledOrders, 1, "PL-100", ""},
        {"OMG new, numbers from OBR",
         Msh("OMG^O19^OMG_O19") + kPid + "ORC|NW\rOBR|1|PL-7||AUD^Audiogram||||||||||||D9^Amini\r", Kind::NewOrders, 1,
         "PL-7", "Amini"},
        {"ADT A08", Msh("ADT^A08^ADT_A01") + kPid, Kind::Demographics, 0, "", ""},
        {"ADT A04, LF line ends", QByteArray(Msh("ADT^A04") + kPid).replace('\r', '\n'), Kind::Demographics, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        const std::optional<Hl7::IncomingEvent> e = Hl7::ParseIncoming(c.bytes, why);
        // ASSERT ends the test here, since the lines below dereference e.
        ASSERT_TRUE(e) << why.toStdString();
        EXPECT_EQ(e->kind, c.kind);
        EXPECT_EQ(e->controlId, "MSG0001");
        EXPECT_EQ(e->patient.number, "MRN|7");
        EXPECT_EQ(e->patient.authority, "HOSP");
        EXPECT_EQ(e->patient.family, "Ahmadi");
        EXPECT_EQ(e->patient.name, "Ne^da");
        EXPECT_EQ(e->patient.birthDate, "19800214");
        EXPECT_EQ(e->patient.sex, "F");
        // This has to be an ASSERT as well: with fewer orders than expected, orders[0] below would
        // read past the end of the vector.
        ASSERT_EQ(int(e->orders.size()), c.orders);
        if (c.orders) {
            EXPECT_EQ(e->orders[0].placer, c.placer);
            // ReferrerName puts the given name before the family name, the reverse of their order
            // in the message. With a family name alone, as in the OMG row, the result has no stray
            // space.
            EXPECT_EQ(e->orders[0].ReferrerName(), c.referrer);
            // The patient is read from PID once for the message and must also be filled in on the
            // order, which is later stored without the event around it.
            EXPECT_EQ(e->orders[0].patient.number, "MRN|7");
        }
    }
    QString why;
    // The loop has already parsed these same bytes and would have ended the test on failure, so
    // the result is used here without a check.
    const std::optional<Hl7::IncomingEvent> first = Hl7::ParseIncoming(cases[0].bytes, why);
    // The order time is kept to the minute: 20270105080000 in ORC-9 loses its seconds and becomes
    // 202701050800. The service below is the text of OBR-4, not its code AUD.
    EXPECT_EQ(first->orders[0].ordered, "202701050800");
    EXPECT_EQ(first->orders[0].service, "Audiogram");
}

TEST(IncomingMessage, RefusedWithAReasonTheSenderReads)
{
    // The reason column is a fragment that the full refusal must contain, so the wording may
    // change as long as it still names the type, segment, field or control code at fault. The last
    // row shows that new and cancelled orders in one message are refused as a whole, rather than
    // half applied.
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"garbage \x01\x02", "MSH"},
        {Msh("ORU^R01") + kPid, "ORU^R01"},
        {Msh("ORM^O01") + "ORC|NW|PL-1\r", "PID"},
        {Msh("ADT^A08") + "PID|1||^^^HOSP||X^Y\r", "PID-3"},
        {Msh("ORM^O01") + kPid, "ORC"},
        {Msh("ORM^O01") + kPid + "ORC|NW\r", "order number"},
        {Msh("ORM^O01") + kPid + "ORC|XO|PL-1\r", "XO"},
        {Msh("ORM^O01") + kPid + "ORC|NW|PL-1\rORC|CA|PL-2\r", "mixes"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so that a reason left by the row before cannot satisfy the
        // check.
        QString why;
        EXPECT_FALSE(Hl7::ParseIncoming(c.bytes, why)) << c.bytes.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
    }
}

TEST(IncomingMessage, KelsAcknowledgementAnswersTheMessage)
{
    QString why;
    const std::optional<Hl7::Message> order = Hl7::Message::Parse(Msh("ORM^O01") + kPid, why);
    ASSERT_TRUE(order);
    const QDateTime now(QDate(2027, 1, 5), QTime(8, 0));
    // Kel's acknowledgement goes straight back through Kel's own parser. The control id must be
    // that of the order answered, MSG0001, because the sender matches the answer to its message by
    // it.
    const std::optional<Hl7::Acknowledgement> aa = Hl7::ParseAcknowledgement(
        Hl7::BuildAcknowledgement(&*order, true, QString(), QStringLiteral("Clinic"), now), why);
    ASSERT_TRUE(aa);
    EXPECT_TRUE(aa->accepted);
    EXPECT_EQ(aa->controlId, "MSG0001");
    // A null message stands for input that was never parsed, so there is no control id to repeat
    // and an answer must still be built. The | in the text would end the field if written raw; it
    // comes back whole because it is escaped.
    const QByteArray ae =
        Hl7::BuildAcknowledgement(nullptr, false, QStringLiteral("too large | 1 MiB"), QString(), now);
    const std::optional<Hl7::Acknowledgement> refused = Hl7::ParseAcknowledgement(ae, why);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->accepted);
    EXPECT_EQ(refused->code, "AE");
    EXPECT_TRUE(refused->text.contains("too large | 1 MiB")) << refused->text.toStdString();
}

TEST(Acknowledgement, CodesAndTheReceiversText)
{
    // MSH-10 here is 9, the acknowledgement's own id. The cases expect ID1 from MSA-2, so a parser
    // that took the id from the header would fail.
    const QByteArray head = "MSH|^~\\&|ENGINE||Kel||20270105||ACK|9|P|2.5.1\r";
    // The text is gathered from MSA-3, then the description in ERR-3, then the user message in
    // ERR-8, joined with "; ". Empty parts leave no separator behind: the AR row has no MSA-3 and
    // yields the ERR-3 text alone. AA and CA both count as accepted.
    const struct {
        QByteArray rest;
        bool accepted;
        const char* text;
    } cases[] = {
        {"MSA|AA|ID1\r", true, ""},
        {"MSA|CA|ID1\r", true, ""},
        {"MSA|AE|ID1|Unknown patient\rERR||PID^1^3|101^Required field missing^HL70357|E||||Number \\T\\ unknown\r",
         false, "Unknown patient; Required field missing; Number & unknown"},
        {"MSA|AR|ID1\rERR|||207^Application internal error^HL70357|E\r", false, "Application internal error"},
    };
    for (const auto& c : cases) {
        QString why;
        const std::optional<Hl7::Acknowledgement> ack = Hl7::ParseAcknowledgement(head + c.rest, why);
        ASSERT_TRUE(ack) << why.toStdString();
        EXPECT_EQ(ack->accepted, c.accepted);
        EXPECT_EQ(ack->controlId, "ID1");
        EXPECT_EQ(ack->text, c.text);
    }
    QString why;
    // A header without an MSA segment acknowledges nothing, even though its type says ACK.
    EXPECT_FALSE(Hl7::ParseAcknowledgement(head, why));
}

TEST(MllpDecoder, FramesOnAStream)
{
    // The limit of 16 bytes is small enough to be passed by two short feeds further down.
    Mllp::Decoder decoder(16);
    QByteArray message;
    // Bytes before a frame, a frame in two parts, two frames at once.
    decoder.Feed("noise\x0bHEL");
    // The noise before \x0b is dropped and HEL is held until the rest arrives, so there is no
    // message yet although a frame is open.
    EXPECT_EQ(decoder.Next(message), Mllp::Decoder::Result::NeedMore);
    EXPECT_TRUE(decoder.InFrame());
    // The literal is cut after each \x0b because a hex escape in C++ takes in all hex digits that
    // follow: \x0bA would be read as the single value 0xBA.
    decoder.Feed("LO\x1c\r\x0b"
                 "A\x1c\r\x0b"
                 "B\x1c\r");
    for (const char* expected : {"HELLO", "A", "B"}) {
        ASSERT_EQ(decoder.Next(message), Mllp::Decoder::Result::Message);
        EXPECT_EQ(message, expected);
    }
    EXPECT_EQ(decoder.Next(message), Mllp::Decoder::Result::NeedMore);
    // Too large: said once, its bytes dropped up to its end, the next frame read.
    decoder.Feed("\x0b" + QByteArray(10, 'x'));
    // Ten bytes are within the limit of 16, so the decoder just waits.
    EXPECT_EQ(decoder.Next(message), Mllp::Decoder::Result::NeedMore);
    decoder.Feed(QByteArray(10, 'x'));
    // Now 20 bytes are in the frame. The excess is reported at once, without waiting for an end
    // that may never come.
    EXPECT_EQ(decoder.Next(message), Mllp::Decoder::Result::TooLarge);
    decoder.Feed(QByteArray(1000, 'y'));
    // NeedMore, not a second TooLarge: the 1000 bytes belong to the frame already reported.
    EXPECT_EQ(decoder.Next(message), Mllp::Decoder::Result::NeedMore);
    decoder.Feed("\x1c\r\x0bNEXT\x1c\r");
    ASSERT_EQ(decoder.Next(message), Mllp::Decoder::Result::Message);
    EXPECT_EQ(message, "NEXT");
    EXPECT_EQ(Mllp::Frame("M"), QByteArray("\x0bM\x1c\r"));
}

}
