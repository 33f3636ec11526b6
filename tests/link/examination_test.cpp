// The simulated examination: answers a receiver can frame, and values the pages can draw.
#include "link/examination.h"
#include "link/protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Protocol::Bytes;

TEST(Examination, EveryAnswerHasItsLengthAndNoStartByteAfterItsFirst)
{
    for (const Protocol::AnswerSize& size : Protocol::kAnswerSizes) {
        SCOPED_TRACE(size.request);
        const Bytes data = Examination::AnswerData(size.request);
        EXPECT_EQ(data.size(), size.length);
        const Bytes frame = Protocol::PacketFrame(size.request, data);
        // A start byte makes the receiver begin a new packet, so one inside the data or the
        // checksum would cut the answer short.
        EXPECT_EQ(std::count(frame.begin(), frame.end(), Protocol::kStartByte), 1); // the checksum included
    }
    // A request with no examination behind it gets no data at all, not a default block.
    EXPECT_TRUE(Examination::AnswerData(0x42).empty());
}

struct TextCase {
    const char* text;
    std::uint8_t first;
    std::uint8_t second;
};

TEST(Examination, TextsTravelAsTwoBytes)
{
    // The first byte is the whole part plus 10, the second the hundredths plus 10, and 250 stands
    // for a missing part. "12.25" gives 12 + 10 = 22 and 25 + 10 = 35; "-5.50" gives -5 + 10 = 5
    // and 50 + 10 = 60.
    const TextCase cases[] = {
        {"", 250, 250}, {"12", 22, 250}, {"12.25", 22, 35}, {"-0.25", 10, 35}, {"-5.50", 5, 60}, {"0", 10, 250},
    };
    for (const TextCase& c : cases) {
        Bytes bytes;
        Examination::AppendText(bytes, QString::fromLatin1(c.text));
        EXPECT_EQ(bytes, (Bytes{c.first, c.second})) << c.text;
    }
}

// Levels come as value + 10 or 250; glyph codes are 0 ... 39.
void ExpectGlyphCodes(const Bytes& codes, bool& noResponseSeen)
{
    for (std::uint8_t code : codes) {
        if (code == Protocol::kEmptyByte)
            continue;
        // With the offset of 10, the codes 0 to 39 travel as 10 to 49.
        EXPECT_GE(code, 10);
        EXPECT_LE(code, 49);
        // Codes from 20 up, bytes from 30 up, count as no response. The flag is only ever raised,
        // so one caller can gather it over several blocks.
        noResponseSeen = noResponseSeen || code >= 30;
    }
}

TEST(Examination, PureToneSeriesCarryGlyphCodesWithNoResponsePoints)
{
    const Bytes data = Examination::AnswerData(Protocol::kPureTone);
    bool noResponse = false;
    // A series takes 24 bytes, 12 levels and then 12 codes, so the codes of series 3 are bytes 84
    // to 95.
    for (int series = 0; series < 4; ++series) // AC and the second series, both ears: levels then codes
        ExpectGlyphCodes(Bytes(data.begin() + series * 24 + 12, data.begin() + series * 24 + 24), noResponse);
    EXPECT_TRUE(noResponse);
    // The 24 bytes from 120 on may have gaps, but at least one must hold a level.
    EXPECT_NE(std::count(data.begin() + 120, data.begin() + 144, Protocol::kEmptyByte), 24); // masking noise
}

TEST(Examination, SpeechResultsMixWholeDecimalAndEmptyTexts)
{
    const Bytes data = Examination::AnswerData(Protocol::kSpeechResults);
    int whole = 0, decimal = 0, empty = 0;
    // The block is read as 52 texts of two bytes, and the comparisons add 0 or 1 to the counts. An
    // empty first byte makes the text empty whatever the second holds, so a text falls into
    // exactly one class.
    for (std::size_t m = 0; m < 52; ++m) {
        const std::uint8_t first = data[2 * m], second = data[2 * m + 1];
        empty += first == Protocol::kEmptyByte;
        whole += first != Protocol::kEmptyByte && second == Protocol::kEmptyByte;
        decimal += first != Protocol::kEmptyByte && second != Protocol::kEmptyByte;
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(decimal, 0);
    EXPECT_GT(empty, 0);
    const Bytes curves = Examination::AnswerData(Protocol::kSpeechCurves);
    bool noResponse = false;
    // A curve takes 50 bytes, 25 levels and then 25 codes; curve 3 has its codes in bytes 175 to
    // 199.
    for (int curve = 0; curve < 4; ++curve)
        ExpectGlyphCodes(Bytes(curves.begin() + curve * 50 + 25, curves.begin() + curve * 50 + 50), noResponse);
    EXPECT_TRUE(noResponse);
}

TEST(Examination, SisiAndStatResultsUseEveryCode)
{
    const Bytes sisi = Examination::AnswerData(Protocol::kSisi);
    std::set<int> codes;
    // The codes are the last six bytes of each 24-byte block, 18 to 23 and 42 to 47. They travel
    // without the value offset, unlike the tone decay codes below.
    for (int block = 0; block < 2; ++block)
        codes.insert(sisi.begin() + block * 24 + 18, sisi.begin() + block * 24 + 24);
    EXPECT_EQ(codes, (std::set<int>{'f', 'n', 'p', 'q', 0xE8}));
    const Bytes decay = Examination::AnswerData(Protocol::kToneDecay);
    std::set<int> stat;
    // Six rows of three bytes start at byte 90, with the code in the middle: bytes 91, 94 and so
    // on to 106. The offset is taken off before comparing.
    for (int row = 0; row < 6; ++row)
        stat.insert(decay[90 + row * 3 + 1] - Protocol::kValueOffset);
    EXPECT_EQ(stat, (std::set<int>{'f', 'n', 'p', 'q'}));
}

TEST(Examination, AblbNamesAReferenceEarAndThreeFrequencies)
{
    const Bytes data = Examination::AnswerData(Protocol::kAblb);
    EXPECT_EQ(data[0], Examination::LevelByte(0));
    for (int row = 0; row < 3; ++row) {
        // Bytes 1 to 3 name the frequencies as indexes, 9 being the highest allowed.
        EXPECT_LE(data[1 + row], Examination::LevelByte(9));
        // The levels follow in rows of 24 from byte 4, so row 2 starts at byte 52. Fewer than 24
        // empty bytes means the row has something to draw.
        const auto levels = data.begin() + 4 + row * 24;
        EXPECT_LT(std::count(levels, levels + 24, Protocol::kEmptyByte), 24);
    }
}

}
