/*
 * Writes and checks the head that tells one kind of stored payload from another, then hands over a
 * stream for the fields that follow.
 */
#include "registerui/payloadframe.h"

#include <QIODevice>

#include <cstring>

namespace {

// Qt's encoding of strings and dates depends on this version, so writer and reader must share it.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

}

namespace PayloadFrame {

std::unique_ptr<QDataStream> Writer(QByteArray& payload, const char* magic, qint32 layout)
{
    auto out = std::make_unique<QDataStream>(&payload, QIODevice::WriteOnly);
    out->setVersion(kStreamVersion);
    // Raw bytes carry no length and no terminator: eight magic characters and the layout take 12
    // bytes.
    out->writeRawData(magic, int(std::strlen(magic)));
    *out << layout;
    return out;
}

std::unique_ptr<QDataStream> Reader(const QByteArray& payload, const char* magic, qint32 layout)
{
    const qsizetype magicSize = qsizetype(std::strlen(magic));
    if (!payload.startsWith(QByteArray(magic, magicSize)))
        return nullptr;
    // The stream owns a copy of the body: the payload may go before it does.
    auto in = std::make_unique<QDataStream>(payload.mid(magicSize));
    in->setVersion(kStreamVersion);
    qint32 read = 0;
    *in >> read;
    // A payload cut off within the layout's number fails by the status.
    if (in->status() != QDataStream::Ok || read != layout)
        return nullptr;
    return in;
}

}
