// What arrives from the hospital, read as pure functions of the bytes: acknowledgements of Kel's results, orders and demographics; and Kel's acknowledgements of them.
#pragma once

#include "hl7/hl7message.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Hl7 {

// The receiver's answer to one message.
struct Acknowledgement {
    bool accepted = false; // AA or CA
    QString code;          // MSA-1
    QString controlId;     // MSA-2: the message it answers
    QString text;          // MSA-3 and every ERR's texts, for the user
};
// Nothing, with the reason, for bytes that are no acknowledgement.
std::optional<Acknowledgement> ParseAcknowledgement(const QByteArray& bytes, QString& why);

// The patient as PID tells them.
struct PatientFacts {
    QString number;    // PID-3's first identifier
    QString authority; // its assigning authority
    QString family;
    QString name;
    QString sex;       // F, M, O, U, as sent
    QString birthDate; // YYYYMMDD
};

// One order for an audiogram.
struct WorkOrder {
    QString placer;
    QString filler;
    QString ordered;      // YYYYMMDD[HHMM...]: when it was ordered
    QString service;      // OBR-4's text, or its code
    QStringList referrer; // the ordering provider's components (XCN)
    PatientFacts patient;

    // "Family Name" of the XCN.
    QString ReferrerName() const;
};

struct IncomingEvent {
    enum class Kind { NewOrders, CancelledOrders, Demographics };
    Kind kind = Kind::NewOrders;
    QString type;      // "ORM^O01"
    QString controlId; // MSH-10
    PatientFacts patient;
    std::vector<WorkOrder> orders; // one per ORC, for the order kinds
};

// Reads ORM^O01 and OMG^O19 (ORC-1 NW new, CA/DC/OC cancelled) and ADT^A04
// and ADT^A08. Nothing, with the reason the sender will read in the AE, for
// anything else: no message, another type, no PID, no order number.
std::optional<IncomingEvent> ParseIncoming(const QByteArray& bytes, QString& why);

// The ACK Kel answers a message with: AA, or AE with the reason in MSA-3 and
// ERR. message is the one answered, when it could be read.
QByteArray BuildAcknowledgement(const Message* message, bool accepted, const QString& why, const QString& facility,
                                const QDateTime& now);

}
