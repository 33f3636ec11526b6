// One message taken to the receiver and its acknowledgement read: success only on AA or CA for that very message.
#pragma once

#include "hl7/mllpconnection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Hl7 {

inline constexpr int kDefaultDeadlineMs = 10000;

struct Delivery {
    bool acknowledged = false;
    // Why not: no connection, no answer in time, or the receiver's AE/AR with its own text.
    QString why;
};

// Opens the connection, writes the framed message and waits for the answer,
// all within deadlineMs; the connection is closed again.
Delivery Deliver(Mllp::Connection& connection, const QByteArray& message, const QString& controlId, int deadlineMs);

}
