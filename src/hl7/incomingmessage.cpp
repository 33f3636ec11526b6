/*
 * Turns received messages into acknowledgements or events, and builds the answer to an incoming
 * message. ParseIncoming checks the type, reads the patient and, for an order message, lets
 * ReadOrders collect one WorkOrder per ORC with the help of RequestAfter and Order. A refusal
 * leaves its reason in why and returns no event, so a message is taken whole or not at all.
 * BuildAcknowledgement carries such a reason back to the sender, and ParseAcknowledgement reads
 * the same kind of answer when it comes from the other side.
 */
#include "hl7/incomingmessage.h"

#include "hl7/hl7fields.h"
#include "hl7/resultmessage.h"

#include <algorithm>

namespace {

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

// The order control codes that end an order (table 0119).
constexpr const char* kCancelCodes[] = {"CA", "DC", "OC", "CR"};
constexpr const char* kNewCodes[] = {"NW", "SN"};
constexpr const char* kOrderTypes[] = {"ORM^O01", "OMG^O19"};
constexpr const char* kPatientTypes[] = {"ADT^A04", "ADT^A08"};
// An application error (table 0357) and its severity (table 0516).
constexpr char kErrorCode[] = "207";
constexpr char kErrorText[] = "Application internal error";
constexpr char kErrorTable[] = "HL70357";
constexpr char kSeverityError[] = "E";
constexpr char kAckType[] = "ACK";

// The comparison is exact and case-sensitive, so "nw" is not taken for "NW"; callers trim the
// value first where blanks may surround it.
template <size_t N>
bool OneOf(const QString& value, const char* const (&list)[N])
{
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char* item) { return value == QLatin1String(item); });
}

// Value defaults to the first repetition, so further identifiers or names in PID are not looked
// at. The birth date is cut to its day: 198001021230 becomes 19800102.
Hl7::PatientFacts Patient(const Hl7::Message& m, const Hl7::Segment& pid)
{
    using namespace Hl7::Pid;
    Hl7::PatientFacts p;
    p.number = m.Value(pid, kIdentifiers, 1).trimmed();
    p.authority = m.Value(pid, kIdentifiers, 4).trimmed();
    p.family = m.Value(pid, kName, 1).trimmed();
    p.name = m.Value(pid, kName, 2).trimmed();
    p.sex = m.Value(pid, kSex).trimmed();
    p.birthDate = m.Value(pid, kBirth).trimmed().left(8);
    return p;
}

// Reads the first nine components of the field's first repetition. Dropping the empty ones at the
// end turns an empty field into an empty list, which is what Order tests before it tries the next
// source.
QStringList Components(const Hl7::Message& m, const Hl7::Segment& s, int field)
{
    QStringList parts;
    for (int c = 1; c <= 9; ++c)
        parts << m.Value(s, field, c);
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// The OBR that follows an ORC, up to the next ORC.
const Hl7::Segment* RequestAfter(const Hl7::Message& m, size_t orc)
{
    // Stopping at the next ORC keeps an order without an OBR from taking over the request of the
    // order after it. The pointer returned points into the message and lives no longer than it.
    for (size_t i = orc + 1; i < m.Segments().size(); ++i) {
        if (m.Segments()[i].id == Hl7::kOrc)
            break;
        if (m.Segments()[i].id == Hl7::kObr)
            return &m.Segments()[i];
    }
    return nullptr;
}

Hl7::WorkOrder Order(const Hl7::Message& m, const Hl7::Segment& orc, const Hl7::Segment* obr, const Hl7::Segment* pv1)
{
    Hl7::WorkOrder o;
    // The ORC's value wins and the OBR fills in when it is blank; without an OBR the result stays
    // empty.
    const auto either = [&](int orcField, int obrField) {
        const QString fromOrc = m.Value(orc, orcField).trimmed();
        return fromOrc.isEmpty() && obr ? m.Value(*obr, obrField).trimmed() : fromOrc;
    };
    o.placer = either(Hl7::Orc::kPlacer, Hl7::Obr::kPlacer);
    o.filler = either(Hl7::Orc::kFiller, Hl7::Obr::kFiller);
    o.ordered = either(Hl7::Orc::kTime, Hl7::Obr::kRequested);
    // With no time in ORC or OBR, the time of the message itself (MSH-7) stands in.
    if (o.ordered.isEmpty())
        o.ordered = m.Value(m.Segments().front(), Hl7::Msh::kTime).trimmed();
    // Twelve characters keep the time to the minute and drop seconds and zone: 20240102123045+0100
    // becomes 202401021230. A bare date stays as it is.
    o.ordered = o.ordered.left(12);
    if (obr) {
        o.service = m.Value(*obr, Hl7::Obr::kService, 2).trimmed();
        if (o.service.isEmpty())
            o.service = m.Value(*obr, Hl7::Obr::kService, 1).trimmed();
    }
    // The ordering provider is looked for in ORC-12, then OBR-16, then PV1-8, and the first field
    // with content is taken whole; components are not mixed between sources.
    o.referrer = Components(m, orc, Hl7::Orc::kOrdering);
    if (o.referrer.isEmpty() && obr)
        o.referrer = Components(m, *obr, Hl7::Obr::kOrdering);
    if (o.referrer.isEmpty() && pv1)
        o.referrer = Components(m, *pv1, Hl7::Pv1::kReferring);
    return o;
}

// Expects event.patient to be filled already, since it is copied into the orders. On false, event
// may hold the orders read so far, and ParseIncoming discards it.
bool ReadOrders(const Hl7::Message& m, Hl7::IncomingEvent& event, QString& why)
{
    const Hl7::Segment* pv1 = m.First(Hl7::kPv1);
    bool cancelled = false, created = false;
    for (size_t i = 0; i < m.Segments().size(); ++i) {
        const Hl7::Segment& orc = m.Segments()[i];
        if (orc.id != Hl7::kOrc)
            continue;
        const QString control = m.Value(orc, Hl7::Orc::kControl).trimmed();
        const bool cancel = OneOf(control, kCancelCodes);
        if (!cancel && !OneOf(control, kNewCodes)) {
            why = Tr("the order control code \"%1\" is neither a new order nor a cancellation").arg(control);
            return false;
        }
        // The position i is passed because the OBR belongs to this ORC by its place in the
        // message, whereas the PV1 is shared by all orders.
        Hl7::WorkOrder order = Order(m, orc, RequestAfter(m, i), pv1);
        if (order.placer.isEmpty() && order.filler.isEmpty()) {
            why = Tr("an order has neither a placer nor a filler order number");
            return false;
        }
        order.patient = event.patient;
        event.orders.push_back(std::move(order));
        (cancel ? cancelled : created) = true;
    }
    // An event has a single kind for all its orders, so NW beside CA in one message cannot be
    // expressed and is refused.
    if (event.orders.empty() || (cancelled && created)) {
        why = event.orders.empty() ? Tr("the message holds no ORC segment")
                                   : Tr("the message mixes new orders and cancellations");
        return false;
    }
    event.kind = cancelled ? Hl7::IncomingEvent::Kind::CancelledOrders : Hl7::IncomingEvent::Kind::NewOrders;
    return true;
}

}

// The given name comes first: "77", "Family", "Given" yields "Given Family". With both names empty
// the identifier "77" is returned, and value() gives an empty string where the list is too short.
QString Hl7::WorkOrder::ReferrerName() const
{
    const QString given = referrer.value(2), family = referrer.value(1);
    const QString name = QStringList({given, family}).join(u' ').trimmed();
    return name.isEmpty() ? referrer.value(0) : name;
}

// A refusal such as AE is still a result, with accepted false; nothing is returned just when the
// bytes cannot be parsed or hold no MSA.
std::optional<Hl7::Acknowledgement> Hl7::ParseAcknowledgement(const QByteArray& bytes, QString& why)
{
    const std::optional<Message> m = Message::Parse(bytes, why);
    if (!m)
        return std::nullopt;
    const Segment* msa = m->First(kMsa);
    if (!msa) {
        why = Tr("the answer holds no MSA segment");
        return std::nullopt;
    }
    Acknowledgement ack;
    ack.code = m->Value(*msa, Msa::kCode).trimmed();
    ack.controlId = m->Value(*msa, Msa::kControlId).trimmed();
    ack.accepted = ack.code == QLatin1String(kAccept) || ack.code == QLatin1String(kCommitAccept);
    QStringList texts;
    if (const QString text = m->Value(*msa, Msa::kText).trimmed(); !text.isEmpty())
        texts << text;
    for (const Segment* err : m->All(kErr)) {
        // Senders may repeat one reason in several fields, so a text already collected is skipped:
        // "bad code" in both MSA-3 and ERR-8 appears once.
        for (const QString& text :
             {m->Value(*err, Err::kCode, 2), m->Value(*err, Err::kDiagnostic), m->Value(*err, Err::kUserMessage)}) {
            if (!text.trimmed().isEmpty() && !texts.contains(text.trimmed()))
                texts << text.trimmed();
        }
    }
    ack.text = texts.join(QStringLiteral("; "));
    return ack;
}

std::optional<Hl7::IncomingEvent> Hl7::ParseIncoming(const QByteArray& bytes, QString& why)
{
    const std::optional<Message> m = Message::Parse(bytes, why);
    if (!m)
        return std::nullopt;
    IncomingEvent event;
    event.type = m->Type();
    event.controlId = m->ControlId();
    // Type() joins just the first two components of MSH-9, so ORM^O01^ORM_O01 matches ORM^O01
    // here.
    const bool orders = OneOf(event.type, kOrderTypes);
    if (!orders && !OneOf(event.type, kPatientTypes)) {
        why = Tr("Kel takes no message of the type \"%1\"").arg(event.type);
        return std::nullopt;
    }
    const Segment* pid = m->First(kPid);
    if (!pid) {
        why = Tr("the message holds no PID segment");
        return std::nullopt;
    }
    event.patient = Patient(*m, *pid);
    if (event.patient.number.isEmpty()) {
        why = Tr("the PID segment names no patient number (PID-3)");
        return std::nullopt;
    }
    // This holds for the ADT types; for orders ReadOrders sets the kind once all ORC segments are
    // read.
    event.kind = IncomingEvent::Kind::Demographics;
    if (orders && !ReadOrders(*m, event, why))
        return std::nullopt;
    return event;
}

QByteArray Hl7::BuildAcknowledgement(const Message* message, bool accepted, const QString& why, const QString& facility,
                                     const QDateTime& now)
{
    // A null message leaves msh null, and from() then yields empty strings, so an unreadable
    // message still gets an answer, with an empty MSA-2.
    const Segment* msh = message ? &message->Segments().front() : nullptr;
    const auto from = [&](int field, int component = 1) {
        return msh ? message->Value(*msh, field, component) : QString();
    };
    std::vector<QByteArray> segments;
    // The sender's application and facility become the receiver's. MSH-9 repeats the trigger
    // event, ACK^O01^ACK for an ORM^O01. Field 1 is not set because Bytes writes it as the
    // separator.
    segments.push_back(SegmentWriter(kMsh)
                           .Raw(Msh::kEncoding, kEncodingChars)
                           .Text(Msh::kSendingApp, QLatin1String(kSendingApp))
                           .Text(Msh::kSendingFacility, facility)
                           .Text(Msh::kReceivingApp, from(Msh::kSendingApp))
                           .Text(Msh::kReceivingFacility, from(Msh::kSendingFacility))
                           .Text(Msh::kTime, now.toString(QStringLiteral("yyyyMMddHHmmss")))
                           .Components(Msh::kType, {kAckType, from(Msh::kType, 2), kAckType})
                           .Text(Msh::kControlId, NewControlId())
                           .Text(Msh::kProcessing, QLatin1String(kProcessingProduction))
                           .Text(Msh::kVersion, QLatin1String(kVersion))
                           .Text(Msh::kCharset, QLatin1String(kCharset))
                           .Bytes());
    SegmentWriter msa(kMsa);
    // MSA-2 returns the control ID of the answered message, by which the sender can match the
    // answer; MSH-10 above holds a new one for the answer itself.
    msa.Text(Msa::kCode, QLatin1String(accepted ? kAccept : kError)).Text(Msa::kControlId, from(Msh::kControlId));
    // MSA-3 takes the first 80 characters, counted before escaping; ERR-8 below carries the whole
    // reason.
    if (!accepted)
        msa.Text(Msa::kText, why.left(80));
    segments.push_back(msa.Bytes());
    if (!accepted)
        segments.push_back(SegmentWriter(kErr)
                               .Components(Err::kCode, {kErrorCode, kErrorText, kErrorTable})
                               .Text(Err::kSeverity, QLatin1String(kSeverityError))
                               .Text(Err::kUserMessage, why)
                               .Bytes());
    return Join(segments);
}
