/*
 * Wraps messages in MLLP's delimiters and takes them back out of a stream that may be cut
 * anywhere. Next consumes what Feed added and keeps an unfinished frame in the decoder's members
 * until more bytes come.
 */
#include "hl7/mllpframe.h"

QByteArray Mllp::Frame(const QByteArray& message)
{
    QByteArray framed;
    framed.reserve(message.size() + 3);
    framed.append(kStartBlock).append(message).append(kEndBlock).append(kCarriageReturn);
    return framed;
}

Mllp::Decoder::Result Mllp::Decoder::Next(QByteArray& message)
{
    qsizetype i = 0;
    Result result = Result::NeedMore;
    while (i < m_pending.size() && result == Result::NeedMore) {
        if (!m_inFrame) {
            const qsizetype start = m_pending.indexOf(kStartBlock, i);
            i = start < 0 ? m_pending.size() : start + 1;
            m_inFrame = start >= 0;
            m_frame.clear();
            m_oversized = false;
            continue;
        }
        const qsizetype end = m_pending.indexOf(kEndBlock, i);
        const qsizetype stop = end < 0 ? m_pending.size() : end;
        if (!m_oversized)
            m_frame.append(m_pending.constData() + i, stop - i);
        i = end < 0 ? stop : end + 1;
        // With a limit of 10, a frame is reported once its collected part passes 10 bytes. If its
        // end has not come, m_inFrame and m_oversized stay set, so later calls skip the rest
        // without reporting again.
        if (!m_oversized && m_frame.size() > m_max) {
            m_oversized = true;
            m_frame.clear();
            m_frame.squeeze();
            result = Result::TooLarge;
        }
        if (end >= 0) {
            m_inFrame = false;
            if (!m_oversized) {
                message = m_frame;
                m_frame.clear();
                result = Result::Message;
            }
        }
    }
    // The CR after 0x1C, and the bytes before the next frame, are dropped with the rest.
    m_pending.remove(0, i);
    return result;
}
