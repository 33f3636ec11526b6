/*
 * Copies the data bytes of an instrument answer into the members of a test page, guided by tables
 * that pair byte offsets with page members. Each converter first asks Holds whether the data reach
 * the length of its answer and returns false before writing anything if they do not. After that
 * check the tables and loops index the data directly, values passing through LevelFromByte or
 * TextFromBytes on the way. Nothing is remembered between calls, and writing the state file is
 * left to the caller.
 */
#include "acquisition/answerlayout.h"

#include "acquisition/resultconversion.h"
#include "link/protocol.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <cstddef>

namespace {

// Consecutive data bytes, one level each, filling one row of a page member.
template <class Page>
struct LevelRun {
    // Only the start is stored. The number of bytes comes from the size of the row, so resizing a
    // page member also changes which bytes are read.
    std::size_t first;
    // A function instead of a member pointer, so that a whole array, one row of a two-dimensional
    // array and a single integer fit the same table.
    std::span<std::int32_t> (*row)(Page& page);
};

// A number text sent in the two bytes from `first`.
template <class Page>
struct TextField {
    // Offset of the whole part; the hundredths are taken from first + 1.
    std::size_t first;
    QString Page::*text;
};

template <class Page, auto Member>
std::span<std::int32_t> Whole(Page& page)
{
    return page.*Member;
}

// Row is a template argument, so each row gets a plain function of its own whose address can stand
// in a LevelRun table.
template <class Page, auto Member, int Row>
std::span<std::int32_t> RowOf(Page& page)
{
    return (page.*Member)[Row];
}

// Takes the runs in table order and reads as many bytes as each row has elements. In the 0xA4
// table the run at 28 fills 24 levels from bytes 28 to 51, and the next run starts at 52. The
// indexing is not range-checked, so Holds must have accepted the data first.
template <class Page, std::size_t N>
void ConvertLevels(AnswerBytes data, Page& page, const LevelRun<Page> (&runs)[N])
{
    for (const LevelRun<Page>& run : runs) {
        const std::span<std::int32_t> row = run.row(page);
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = LevelFromByte(data[run.first + i]);
    }
}

// A minimum, not an exact match: longer data are accepted and the surplus is never looked at.
bool Holds(AnswerBytes data, std::uint8_t request)
{
    return data.size() >= Protocol::AnswerLength(request);
}

// ---- 0xA0: a [2][12] series is its 12 levels, then its 12 glyph codes.
using PT = CPTA2;
// Twelve runs of 12 bytes cover bytes 0 to 143 without a gap. Byte 30, for example, is 24 + 6 and
// lands in element 6 of the first row of m_nLeftAC.
const LevelRun<PT> kPureToneLevels[] = {
    {0, RowOf<PT, &PT::m_nRightAC, 0>},       {12, RowOf<PT, &PT::m_nRightAC, 1>},
    {24, RowOf<PT, &PT::m_nLeftAC, 0>},       {36, RowOf<PT, &PT::m_nLeftAC, 1>},
    {48, RowOf<PT, &PT::m_nRightSeries2, 0>}, {60, RowOf<PT, &PT::m_nRightSeries2, 1>},
    {72, RowOf<PT, &PT::m_nLeftSeries2, 0>},  {84, RowOf<PT, &PT::m_nLeftSeries2, 1>},
    {96, Whole<PT, &PT::m_nRightSeries3>},    {108, Whole<PT, &PT::m_nLeftSeries3>},
    {120, Whole<PT, &PT::m_nRightNoise>},     {132, Whole<PT, &PT::m_nLeftNoise>},
};
// Two bytes each, directly after the levels; the last text ends with byte 151.
const TextField<PT> kPureToneTexts[] = {
    {144, &PT::m_strRightAve2},
    {146, &PT::m_strRightAve3},
    {148, &PT::m_strLeftAve2},
    {150, &PT::m_strLeftAve3},
};

// ---- 0xA1: each curve's 25 scores (0, 5, ... 120 dB), then their glyph codes.
using SP = CSpeech3;
// Eight runs of 25 bytes, 0 to 199, right ear before left. Byte 130 is 125 + 5, the glyph code of
// the left ear's first curve at 25 dB. Glyph codes lose the offset of 10 just as the scores do.
const LevelRun<SP> kSpeechCurveLevels[] = {
    {0, RowOf<SP, &SP::m_nRightCurve1, 0>},  {25, RowOf<SP, &SP::m_nRightCurve1, 1>},
    {50, RowOf<SP, &SP::m_nRightCurve2, 0>}, {75, RowOf<SP, &SP::m_nRightCurve2, 1>},
    {100, RowOf<SP, &SP::m_nLeftCurve1, 0>}, {125, RowOf<SP, &SP::m_nLeftCurve1, 1>},
    {150, RowOf<SP, &SP::m_nLeftCurve2, 0>}, {175, RowOf<SP, &SP::m_nLeftCurve2, 1>},
};

// ---- 0xA3: groups of three bytes, rows 0, 1, 2. The order is the
// instrument's, not the state file's (there each ear's result codes follow
// its noise levels).
enum class SisiField { Frequency, Score, Noise, Result };
struct SisiGroup {
    std::size_t first;
    int method;
    int ear;
    SisiField field;
};
constexpr int kClassic = CSISI3::kClassic, kNonClassic = CSISI3::kNonClassic;
constexpr int kRight = CSISI3::kRight, kLeft = CSISI3::kLeft;
// Sixteen groups of three bytes, 0 to 47; the non-classic half repeats the classic one 24 bytes
// later. Byte 37 is 36 + 1, the non-classic score of the left ear in row 1.
constexpr SisiGroup kSisiGroups[] = {
    {0, kClassic, kRight, SisiField::Frequency},     {3, kClassic, kRight, SisiField::Score},
    {6, kClassic, kRight, SisiField::Noise},         {9, kClassic, kLeft, SisiField::Frequency},
    {12, kClassic, kLeft, SisiField::Score},         {15, kClassic, kLeft, SisiField::Noise},
    {18, kClassic, kRight, SisiField::Result},       {21, kClassic, kLeft, SisiField::Result},
    {24, kNonClassic, kRight, SisiField::Frequency}, {27, kNonClassic, kRight, SisiField::Score},
    {30, kNonClassic, kRight, SisiField::Noise},     {33, kNonClassic, kLeft, SisiField::Frequency},
    {36, kNonClassic, kLeft, SisiField::Score},      {39, kNonClassic, kLeft, SisiField::Noise},
    {42, kNonClassic, kRight, SisiField::Result},    {45, kNonClassic, kLeft, SisiField::Result},
};

// Gives the array that takes converted levels. Null for Result is the signal by which ConvertSisi
// stores the byte unchanged.
std::int32_t* SisiLevels(SisiRecord& record, SisiField field)
{
    switch (field) {
    case SisiField::Frequency: return record.nFreq;
    case SisiField::Score: return record.nScore;
    case SisiField::Noise: return record.nNoise;
    case SisiField::Result: break;
    }
    return nullptr;
}

// ---- 0xA4: the reference ear, the three frequency indexes, then each
// row's 24 matched levels.
using AB = CABLB2;
// Presents the single integer as a row of one element. It is converted like a level, so byte 11
// gives 1.
std::span<std::int32_t> ReferenceEar(AB& page)
{
    return {&page.m_nRefEar, 1};
}
const LevelRun<AB> kAblbLevels[] = {
    {0, ReferenceEar},
    {1, Whole<AB, &AB::m_nFreq>},
    {4, RowOf<AB, &AB::m_nLevel, 0>},
    {28, RowOf<AB, &AB::m_nLevel, 1>},
    {52, RowOf<AB, &AB::m_nLevel, 2>},
};

// One of the tone decay page's [ear][row][field] tables, from byte `first`
// on; returns the byte after it.
template <class Table>
std::size_t ConvertRecords(AnswerBytes data, std::size_t first, Table& table)
{
    // The last index runs fastest: all fields of a row, then the next row, then the next ear. The
    // references make the loops write into the page's own table.
    for (auto& ear : table) {
        for (auto& row : ear) {
            for (std::int32_t& value : row)
                value = LevelFromByte(data[first++]);
        }
    }
    return first;
}

}

bool ConvertPureTone(AnswerBytes data, CPTA2& page)
{
    if (!Holds(data, Protocol::kPureTone))
        return false;
    ConvertLevels(data, page, kPureToneLevels);
    for (const TextField<PT>& field : kPureToneTexts)
        page.*field.text = TextFromBytes(data[field.first], data[field.first + 1]);
    return true;
}

bool ConvertSpeechCurves(AnswerBytes data, CSpeech3& page)
{
    if (!Holds(data, Protocol::kSpeechCurves))
        return false;
    ConvertLevels(data, page, kSpeechCurveLevels);
    return true;
}

bool ConvertSpeechResults(AnswerBytes data, CSpeech3& page)
{
    if (!Holds(data, Protocol::kSpeechResults))
        return false;
    // Result m sits in bytes 2m and 2m + 1, so result 51 comes from bytes 102 and 103.
    for (std::size_t m = 0; m < CSpeech3::kStoredResults; ++m)
        page.m_strResult[m] = TextFromBytes(data[2 * m], data[2 * m + 1]);
    return true;
}

bool ConvertToneDecay(AnswerBytes data, CToneDecay1& page)
{
    if (!Holds(data, Protocol::kToneDecay))
        return false;
    // Each table starts at the byte where the one before it ended, so the order of these three
    // calls is part of the layout.
    std::size_t next = ConvertRecords(data, 0, page.m_nCarhart);
    next = ConvertRecords(data, next, page.m_nDecay20);
    ConvertRecords(data, next, page.m_nStat);
    return true;
}

bool ConvertSisi(AnswerBytes data, CSISI3& page)
{
    if (!Holds(data, Protocol::kSisi))
        return false;
    for (const SisiGroup& group : kSisiGroups) {
        SisiRecord& record = page.m_record[group.method][group.ear];
        std::int32_t* levels = SisiLevels(record, group.field);
        for (std::size_t row = 0; row < 3; ++row) {
            const std::uint8_t byte = data[group.first + row];
            // The same byte reads differently by field: 12 is a score of 2 but the result code 12,
            // and 250 is the empty marker in a score but stays 250 as a code.
            if (levels)
                levels[row] = LevelFromByte(byte);
            else
                record.nResult[row] = byte;
        }
    }
    return true;
}

bool ConvertAblb(AnswerBytes data, CABLB2& page)
{
    if (!Holds(data, Protocol::kAblb))
        return false;
    ConvertLevels(data, page, kAblbLevels);
    return true;
}
