// The frame of a payload kept among the pending work: its kind's first bytes, then the layout's number, in one stream version.
#pragma once

#include <QByteArray>
#include <QDataStream>

#include <memory>

namespace PayloadFrame {

// A stream that writes into payload after the kind's magic and the layout's number.
std::unique_ptr<QDataStream> Writer(QByteArray& payload, const char* magic, qint32 layout);
// A stream over what follows the magic and the layout; null when the payload
// is not of that kind or of another layout.
std::unique_ptr<QDataStream> Reader(const QByteArray& payload, const char* magic, qint32 layout);

}
