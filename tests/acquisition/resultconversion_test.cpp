// The instrument's bytes as page values: the byte conversions and where each answer's bytes go.
#include "acquisition/answerlayout.h"
#include "acquisition/resultconversion.h"
#include "link/protocol.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "statefiles.h"
#include "workdirfixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ResultConversion, LevelsAreTheByteLessTenAnd250IsNoValue)
{
    // Both neighbours of 250 follow the subtraction, 249 giving 239 and 251 giving 241, so 250
    // alone stands apart: it gives 1000, not 240. Bytes below 10 give negative levels, down to
    // -10.
    const struct {
        std::uint8_t byte;
        std::int32_t level;
    } cases[] = {{250, 1000}, {10, 0}, {0, -10}, {11, 1}, {130, 120}, {249, 239}, {251, 241}, {255, 245}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelFromByte(c.byte), c.level) << int(c.byte);
}

TEST(ResultConversion, NumberTextsFromTwoBytes)
{
    // Both bytes carry an offset of 10: {22, 35} is 12 and 25 hundredths. Hundredths above 99
    // carry into the whole part, so {255, 255} is 245 plus 2.45. Under a negative whole part they
    // move away from zero: {5, 60} is -5.50, not -4.50. A second byte of 250 leaves the decimals
    // out.
    const struct {
        std::uint8_t b0, b1;
        const char* text;
    } cases[] = {
        {250, 250, ""},       {250, 35, ""}, // no value, whatever the second byte
        {22, 250, "12"},      {10, 250, "0"},    {0, 250, "-10"},
        {255, 250, "245"},    {22, 35, "12.25"}, {62, 60, "52.50"},
        {66, 77, "56.67"},    {10, 35, "-0.25"}, // a whole part of 0 always reads as negative
        {5, 60, "-5.50"},     {9, 10, "-1.00"},  {10, 10, "0.00"},
        {255, 255, "247.45"}, {22, 0, "11.90"}, // hundredths below 10 subtract
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFromBytes(c.b0, c.b1), QString::fromLatin1(c.text)) << int(c.b0) << ", " << int(c.b1);
}

// An answer whose every byte differs from its neighbours: byte k is k.
Bytes Distinct(std::uint8_t request)
{
    // The longest answer used here has 200 bytes, so the values neither wrap nor reach 250, and a
    // byte that lands in the wrong place shows up as a wrong level.
    Bytes data(Protocol::AnswerLength(request));
    for (std::size_t k = 0; k < data.size(); ++k)
        data[k] = std::uint8_t(k);
    return data;
}

class AnswerLayout : public WorkDirTest { };

TEST_F(AnswerLayout, PureToneBytesLandInFileOrderThenTheFourAverages)
{
    const Bytes data = Distinct(Protocol::kPureTone);
    CPTA2 page(nullptr, Dir());
    ASSERT_TRUE(ConvertPureTone(data, page));
    ASSERT_TRUE(page.SaveState());
    const QByteArray file = ReadBytes(CPTA2::kStateFile);
    EXPECT_TRUE(LevelsInFileOrder(file, data, 144));
    // Five strings are asked for and four expected: FileStrings stops where the file ends, so a
    // list of exactly four also shows that no further string follows the averages.
    EXPECT_EQ(FileStrings(file, 144 * 4, 5),
              QStringList({TextFromBytes(144, 145), TextFromBytes(146, 147), TextFromBytes(148, 149),
                           TextFromBytes(150, 151)}));
    EXPECT_EQ(page.m_nRightAC[1][0], LevelFromByte(12)); // the first glyph code
    EXPECT_EQ(page.m_nLeftNoise[11], LevelFromByte(143));
}

TEST_F(AnswerLayout, SpeechCurvesLandInFileOrderAndResultsTakeTwoBytesEach)
{
    const Bytes curves = Distinct(Protocol::kSpeechCurves);
    Bytes results = Distinct(Protocol::kSpeechResults);
    results[6] = 250; // result 3: no value
    CSpeech3 page(nullptr, Dir());
    // The texts start out non-empty, so the empty result 3 below must come from its byte 250, and
    // entries the answer does not reach can be told from converted ones.
    for (QString& text : page.m_strResult)
        text = QStringLiteral("held");
    ASSERT_TRUE(ConvertSpeechCurves(curves, page));
    ASSERT_TRUE(ConvertSpeechResults(results, page));
    ASSERT_TRUE(page.SaveState());
    const QByteArray file = ReadBytes(CSpeech3::kStateFile);
    EXPECT_TRUE(LevelsInFileOrder(file, curves, 200));
    const QStringList texts = FileStrings(file, 200 * 4, 53);
    ASSERT_EQ(texts.size(), 52);
    for (int m = 0; m < 52; ++m)
        EXPECT_EQ(texts[m], TextFromBytes(results[2 * m], results[2 * m + 1])) << m;
    EXPECT_TRUE(texts[3].isEmpty());
    for (int m = 52; m < CSpeech3::kResults; ++m)
        EXPECT_EQ(page.m_strResult[m], "held") << m;
}

TEST_F(AnswerLayout, ToneDecayAndAblbBytesLandInFileOrder)
{
    const Bytes decay = Distinct(Protocol::kToneDecay);
    CToneDecay1 tonedecay(nullptr, Dir());
    ASSERT_TRUE(ConvertToneDecay(decay, tonedecay));
    ASSERT_TRUE(tonedecay.SaveState());
    EXPECT_TRUE(LevelsInFileOrder(ReadBytes(CToneDecay1::kStateFile), decay, 108));

    const Bytes ablb = Distinct(Protocol::kAblb);
    CABLB2 balance(nullptr, Dir());
    // 77 cannot come from this answer, whose bytes 0 to 75 give levels -10 to 65.
    for (auto& row : balance.m_nCopyLevel)
        std::fill(std::begin(row), std::end(row), 77);
    ASSERT_TRUE(ConvertAblb(ablb, balance));
    ASSERT_TRUE(balance.SaveState());
    const QByteArray file = ReadBytes(CABLB2::kStateFile);
    EXPECT_TRUE(LevelsInFileOrder(file, ablb, 76));
    // Three more integers lie between the 76 levels and the copy block, which therefore starts at
    // byte 316.
    EXPECT_EQ(FileInt32s(file, (76 + 3) * 4, 72), std::vector<std::int32_t>(72, 77)); // the copy block stays
}

// The instrument sends each method's frequencies, scores and noise of both
// ears, then both ears' result codes; the file keeps each ear's codes after
// its noise levels. Byte offsets in "/sisi_test.tmp" of each group of three.
TEST_F(AnswerLayout, SisiGroupsGoToTheirEarAndResultCodesComeRaw)
{
    // One ear's record under one method takes 39 bytes in the file: three groups of integers at 12
    // bytes each, then three code bytes. The records start at 0, 39, 78 and 117, so the first
    // one's codes sit at 36.
    const struct {
        int firstByte;
        int fileOffset;
        bool raw;
    } groups[] = {
        {0, 0, false},    {3, 12, false},   {6, 24, false},  {9, 39, false},  {12, 51, false},  {15, 63, false},
        {18, 36, true},   {21, 75, true},   {24, 78, false}, {27, 90, false}, {30, 102, false}, {33, 117, false},
        {36, 129, false}, {39, 141, false}, {42, 114, true}, {45, 153, true},
    };
    const Bytes data = Distinct(Protocol::kSisi);
    CSISI3 page(nullptr, Dir());
    ASSERT_TRUE(ConvertSisi(data, page));
    ASSERT_TRUE(page.SaveState());
    const QByteArray file = ReadBytes(CSISI3::kStateFile);
    // Twelve integer groups of 12 bytes and four code groups of 3 make 156. A file of another size
    // ends the test here, before the loop indexes into it.
    ASSERT_EQ(file.size(), 156);
    for (const auto& group : groups) {
        for (int row = 0; row < 3; ++row) {
            const std::uint8_t byte = data[group.firstByte + row];
            if (group.raw)
                EXPECT_EQ(std::uint8_t(file[group.fileOffset + row]), byte) << group.firstByte + row;
            else
                EXPECT_EQ(FileInt32s(file, group.fileOffset + 4 * row, 1).at(0), LevelFromByte(byte))
                    << group.firstByte + row;
        }
    }
}

TEST_F(AnswerLayout, AnAnswerShorterThanItsLayoutConvertsNothing)
{
    // One byte short and filled with 20, which would convert to level 10. The first level still
    // being 1000 shows that the answer is refused as a whole, although that level's own byte
    // arrived.
    const Bytes shortAnswer(Protocol::AnswerLength(Protocol::kPureTone) - 1, 20);
    CPTA2 pta(nullptr, Dir());
    EXPECT_FALSE(ConvertPureTone(shortAnswer, pta));
    EXPECT_EQ(pta.m_nRightAC[0][0], 1000);
    EXPECT_EQ(pta.m_strRightAve2, "1000");
    CSISI3 sisi(nullptr, Dir());
    EXPECT_FALSE(ConvertSisi(Bytes(47, 20), sisi));
    EXPECT_EQ(sisi.m_record[CSISI3::kClassic][CSISI3::kRight].nFreq[0], 1000);
}

}
