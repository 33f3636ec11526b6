// MLLP's framing of HL7 messages on a byte stream: 0x0B, the message, 0x1C 0x0D; a pure reader of the stream's bytes.
#pragma once

#include <QByteArray>

#include <optional>

namespace Mllp {

inline constexpr char kStartBlock = 0x0B;
inline constexpr char kEndBlock = 0x1C;
inline constexpr char kCarriageReturn = 0x0D;
// The largest message Kel takes from outside.
inline constexpr qsizetype kMaxMessage = 1024 * 1024;

QByteArray Frame(const QByteArray& message);

// Takes the stream's bytes as they come and gives each whole message.
// Bytes outside a frame are dropped; a frame longer than the limit is given
// up, and the decoder says so once, then drops its bytes up to its end.
class Decoder {
public:
    explicit Decoder(qsizetype maxMessage = kMaxMessage)
        : m_max(maxMessage)
    {
    }

    enum class Result { NeedMore, Message, TooLarge };
    // Adds bytes; call Next until it gives NeedMore.
    void Feed(const QByteArray& bytes) { m_pending.append(bytes); }
    Result Next(QByteArray& message);
    // Whether part of a frame is waiting for its end.
    bool InFrame() const { return m_inFrame; }

private:
    qsizetype m_max;
    QByteArray m_pending;
    QByteArray m_frame;
    bool m_inFrame = false;
    bool m_oversized = false;
};

}
