// Frames, checksums and the packet receiver, as pure functions of bytes.
#include "link/packetreceiver.h"
#include "link/protocol.h"

#include "workdirfixture.h"

#include <gtest/gtest.h>

namespace {

Protocol::Bytes BytesOf(const char* hex)
{
    const QByteArray bytes = Hex(hex);
    return Protocol::Bytes(bytes.begin(), bytes.end());
}

TEST(Protocol, ChecksumIsTheExclusiveOrOfTheData)
{
    // 01 ^ 02 = 03, and 03 ^ 03 = 00. No data at all gives 0, which is the checksum an empty
    // packet carries.
    EXPECT_EQ(Protocol::Checksum(BytesOf("01 02 03")), 0x00);
    EXPECT_EQ(Protocol::Checksum(BytesOf("0F F0")), 0xFF);
    EXPECT_EQ(Protocol::Checksum(Protocol::Bytes{}), 0x00);
}

TEST(Protocol, FramesPutTheirBytesInOrder)
{
    EXPECT_EQ(Protocol::CommandFrame(8, 0), BytesOf("FE 08 00 FF"));
    // A query has the form of a command with the argument 0; only its number tells the instrument
    // to answer.
    EXPECT_EQ(Protocol::QueryFrame(10), BytesOf("FE 0A 00 FF"));
    EXPECT_EQ(Protocol::PacketFrame(0xA0, {}), BytesOf("FE A0 00 00 FF"));
    // A packet adds the length before the data and the checksum after it. Here 0F ^ F0 = FF, so
    // the checksum looks just like the end byte that follows.
    EXPECT_EQ(Protocol::PacketFrame(0xA3, BytesOf("0F F0")), BytesOf("FE A3 02 0F F0 FF FF"));
}

struct ReceiveCase {
    const char* name;
    const char* wire;
    PacketReceiver::Result result; // at the last byte
    const char* data;              // the data the record holds then
};

// The length decides where the data ends, so an FF in the data or as the checksum does not end the
// packet. After the checksum, bytes are skipped until an FF comes. In the restart case a sum kept
// from 01 and 02 would be 03 and turn the expected FF into FC, so the packet would be refused.
const ReceiveCase kReceiveCases[] = {
    {"plain", "FE A0 03 01 02 03 00 FF", PacketReceiver::Result::Good, "01 02 03"},
    {"empty packet", "FE A4 00 00 FF", PacketReceiver::Result::Good, ""},
    {"repeated start", "FE FE A0 02 0F F0 FF FF", PacketReceiver::Result::Good, "0F F0"},
    {"garbage before start", "00 55 FF 13 FE A0 02 0F F0 FF FF", PacketReceiver::Result::Good, "0F F0"},
    {"bytes before the end byte", "FE A0 02 0F F0 FF 00 7E 12 FF", PacketReceiver::Result::Good, "0F F0"},
    {"data bytes equal to the end byte", "FE A0 02 FF FF 00 FF", PacketReceiver::Result::Good, "FF FF"},
    {"bad checksum", "FE A0 03 01 02 03 01 FF", PacketReceiver::Result::BadChecksum, "01 02 03"},
    // A start byte drops an interrupted packet, its partial sum with it.
    {"restart after some data", "FE A0 03 01 02 FE A0 02 0F F0 FF FF", PacketReceiver::Result::Good, "0F F0"},
};

TEST(PacketReceiver, ReceivesEachWireForm)
{
    for (const ReceiveCase& c : kReceiveCases) {
        SCOPED_TRACE(c.name);
        PacketRecord record;
        PacketReceiver receiver(record);
        const QByteArray wire = Hex(c.wire);
        for (int i = 0; i < wire.size(); ++i) {
            const PacketReceiver::Result result = receiver.Feed(std::uint8_t(wire[i]));
            // Only the end byte may bring a result. Even a wrong checksum stays Pending until
            // then, so the rest of the frame is not left on the line for the next read.
            if (i + 1 < wire.size())
                ASSERT_EQ(result, PacketReceiver::Result::Pending) << "byte " << i;
            else
                EXPECT_EQ(result, c.result);
        }
        // This holds for the bad checksum too: the data is in the record by the time the packet is
        // refused.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.data), record.len), Hex(c.data));
    }
}

TEST(PacketReceiver, AnUnfinishedPacketKeepsWhatItStored)
{
    PacketRecord record;
    PacketReceiver receiver(record);
    // The packet announces five data bytes and only two come. The cast is needed because char may
    // be signed, which would make FE negative.
    for (char byte : Hex("FE A1 05 11 22"))
        EXPECT_EQ(receiver.Feed(std::uint8_t(byte)), PacketReceiver::Result::Pending);
    EXPECT_EQ(record.cmd, 0xA1);
    // The length is the one announced, not the number of bytes that arrived, so after an
    // unfinished packet it does not say how much of the data is valid.
    EXPECT_EQ(record.len, 5);
    EXPECT_EQ(record.data[1], 0x22);
}

}
