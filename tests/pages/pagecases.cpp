/*
 * Builds a table of the eight examination pages and gives, for each, a function that fills the
 * page and functions that spell out the bytes its state file must then hold. Filled integers
 * mostly follow their position in the file, so a block stored in the wrong place or order shows up
 * as a byte difference. The fill functions and the expected files are written separately and have
 * to agree: a value, count or order changed in one needs the same change in the other. The table
 * hides the typed functions behind CPage, so a test can loop over the pages without knowing their
 * classes.
 */
#include "pagecases.h"

#include "archive/archive.h"
#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include "workdirfixture.h"

#include <variant>

// A count of 1 gives a lone integer, which is how the mixed files below append single numbers; a
// count of 0 gives no bytes. Nothing is put between or after the integers, so results can be
// joined with +.
QByteArray IntRun(int from, int count)
{
    ArchiveWriter w;
    for (int i = 0; i < count; ++i)
        w.WriteInt32(from + i);
    return w.Bytes();
}

QByteArray IntTimes(int value, int count)
{
    ArchiveWriter w;
    for (int i = 0; i < count; ++i)
        w.WriteInt32(value);
    return w.Bytes();
}

// The length is stored in front of the characters, so an empty text still takes up one byte. The
// reset files below rely on this and write n empty texts as n zero bytes.
QByteArray Str(const QString& text)
{
    ArchiveWriter w;
    w.WriteString(text);
    return w.Bytes();
}

namespace {

// Page cannot be deduced here and has to be named, as in Maker<CPTA2>(). The lambda returns the
// page as a CPage, which is the signature PageCase::make asks for.
template <class Page>
auto Maker()
{
    return [](QWidget* parent, const QString& dir) -> std::unique_ptr<CPage> {
        return std::make_unique<Page>(parent, dir);
    };
}

// Page is deduced from the function passed in, so Filler(FillPta) is enough. The cast is checked:
// a table entry that pairs one page's maker with another page's fill function throws std::bad_cast
// instead of writing into the wrong object.
template <class Page>
auto Filler(void (*fill)(Page&))
{
    return [fill](CPage& page) { fill(dynamic_cast<Page&>(page)); };
}

// Each integer holds its own position in the file (counted from `from`),
// which is where the layout puts it.
template <std::size_t N>
void Run(std::int32_t (&values)[N], int from)
{
    for (std::size_t i = 0; i < N; ++i)
        values[i] = from + int(i);
}

// Rows follow each other without a gap, row r starting at from + r * N. With rows of 8 and from =
// 24 they start at 24, 32 and 40. Three-dimensional members are passed one ear at a time.
template <std::size_t R, std::size_t N>
void Run(std::int32_t (&values)[R][N], int from)
{
    for (std::size_t r = 0; r < R; ++r)
        Run(values[r], from + int(r * N));
}

// ---- pure-tone audiometry: integers at byte offsets 0, 96, …, 528, then four texts

void FillPta(CPTA2& p)
{
    // Dividing a byte offset by 4 gives the integer's position. The first four blocks lie 24
    // integers apart, the last four 12 apart.
    Run(p.m_nRightAC, 0);
    Run(p.m_nLeftAC, 96 / 4);
    Run(p.m_nRightSeries2, 192 / 4);
    Run(p.m_nLeftSeries2, 288 / 4);
    Run(p.m_nRightSeries3, 384 / 4);
    Run(p.m_nLeftSeries3, 432 / 4);
    Run(p.m_nRightNoise, 480 / 4);
    Run(p.m_nLeftNoise, 528 / 4);
    // The four texts differ, so exchanging any two of them in the file is noticed.
    p.m_strRightAve2 = "12";
    p.m_strRightAve3 = "13.50";
    p.m_strLeftAve2 = "21";
    p.m_strLeftAve3 = "22.25";
}

QByteArray PtaFilled(const QString&)
{
    // The last block starts at integer 132 and holds 12, which makes 144 integers ahead of the
    // texts.
    return IntRun(0, 144) + Str("12") + Str("13.50") + Str("21") + Str("22.25");
}

QByteArray PtaReset(const QString&)
{
    // A reset average is the text "1000", not an empty text, and so needs the length and four
    // characters each time.
    return IntTimes(1000, 144) + Str("1000").repeated(4);
}

// ---- speech: four curves at byte offsets 0, 200, 400, 600, then texts 0 … 51

void FillSpeech(CSpeech3& p)
{
    // Each curve takes 50 integers, so byte offset 200 is integer 50 and the fourth curve ends at
    // 199.
    Run(p.m_nRightCurve1, 0);
    Run(p.m_nRightCurve2, 50);
    Run(p.m_nLeftCurve1, 100);
    Run(p.m_nLeftCurve2, 150);
    // Every text the page has is set, but SpeechFilled expects s0 to s51 only. A page that wrote
    // more than 52 texts to its state file would fail the comparison.
    for (int i = 0; i < CSpeech3::kResults; ++i)
        p.m_strResult[i] = QStringLiteral("s%1").arg(i);
}

QByteArray SpeechTexts(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += Str(QStringLiteral("s%1").arg(i));
    return bytes;
}

QByteArray SpeechFilled(const QString&)
{
    return IntRun(0, 200) + SpeechTexts(52);
}

QByteArray SpeechReset(const QString&)
{
    // The 52 zero bytes are 52 empty texts. They hold for a new page only, because a reset leaves
    // texts that are already there.
    return IntTimes(1000, 200) + QByteArray(52, '\0');
}

// ---- tone decay: Carhart rows of 8 at 0 and 96, 20 dB SL rows of 7 at 192 and 276, STAT rows of 3 at 360 and 396

void FillToneDecay(CToneDecay1& p)
{
    // Each array holds the right start for both values of the ear index. Carhart covers integers 0
    // to 47, the 20 dB rows 48 to 89 and STAT 90 to 107, which gives the 108 of the expected
    // files.
    const int carhart[] = {0, 96 / 4}, decay20[] = {192 / 4, 276 / 4}, stat[] = {360 / 4, 396 / 4};
    for (int ear = 0; ear < 2; ++ear) {
        Run(p.m_nCarhart[ear], carhart[ear]);
        Run(p.m_nDecay20[ear], decay20[ear]);
        Run(p.m_nStat[ear], stat[ear]);
    }
}

QByteArray ToneDecayFilled(const QString&)
{
    return IntRun(0, 108);
}

QByteArray ToneDecayReset(const QString&)
{
    return IntTimes(1000, 108);
}

// ---- SISI: classic right, classic left, non-classic right, non-classic left;
// each frequencies, scores, noise levels (3 integers each), result codes (3 bytes)

void FillSisi(CSISI3& p)
{
    // The file's order of records is written out here rather than taken from the values of the
    // enumerators, so renumbering those does not move the expected records.
    const int order[4][2] = {{CSISI3::kClassic, CSISI3::kRight},
                             {CSISI3::kClassic, CSISI3::kLeft},
                             {CSISI3::kNonClassic, CSISI3::kRight},
                             {CSISI3::kNonClassic, CSISI3::kLeft}};
    for (int k = 0; k < 4; ++k) {
        SisiRecord& rec = p.m_record[order[k][0]][order[k][1]];
        // Each record has its own hundred and each group its own ten. Record 2 gets frequencies
        // 200 to 202, scores 210 to 212, noise 220 to 222 and codes 'g' to 'i', so a mismatch
        // tells which record and group it came from.
        for (int i = 0; i < 3; ++i) {
            rec.nFreq[i] = 100 * k + i;
            rec.nScore[i] = 100 * k + 10 + i;
            rec.nNoise[i] = 100 * k + 20 + i;
            rec.nResult[i] = std::uint8_t('a' + 3 * k + i);
        }
    }
}

QByteArray SisiFilled(const QString&)
{
    QByteArray bytes;
    for (int k = 0; k < 4; ++k) {
        bytes += IntRun(100 * k, 3) + IntRun(100 * k + 10, 3) + IntRun(100 * k + 20, 3);
        // Result codes are appended as single bytes; IntRun would make them four bytes wide and
        // shift the next record.
        for (int i = 0; i < 3; ++i)
            bytes += char('a' + 3 * k + i);
    }
    return bytes;
}

// E8 03 00 00 is 1000 with the low byte first. The one-byte result codes hold just E8, the low
// byte of the same number.
QByteArray SisiReset(const QString&)
{
    // Per ear record nine groups E8 03 00 00, then E8 E8 E8.
    return (Hex("E8030000").repeated(9) + Hex("E8E8E8")).repeated(4);
}

// ---- ABLB: reference ear, measured frequencies and levels, copy frequencies (byte 304) and levels (316)

void FillAblb(CABLB2& p)
{
    // The file starts with 1 here, so every integer is its position plus one. The frequencies at
    // positions 1 to 3 become 2 to 4, and the first level, at byte 16 or position 4, becomes 5.
    p.m_nRefEar = 1;
    Run(p.m_nFreq, 2);
    Run(p.m_nLevel, 16 / 4 + 1);
    Run(p.m_nCopyFreq, 304 / 4 + 1);
    Run(p.m_nCopyLevel, 316 / 4 + 1);
}

QByteArray AblbFilled(const QString&)
{
    // One reference ear, 3 frequencies and 72 levels, then 3 and 72 for the copy, make 151
    // integers.
    return IntRun(1, 151);
}

QByteArray AblbReset(const QString&)
{
    // The first four zeros are the reference ear and the three measured frequency indexes. Indexes
    // reset to 0 and levels to 1000.
    return IntTimes(0, 4) + IntTimes(1000, 72) + IntTimes(0, 3) + IntTimes(1000, 72);
}

// ---- case history: 29 fields in the order of the form's table

using CaseField = std::variant<QString CCaseHistory::*, std::int32_t CCaseHistory::*>;

// The position in this table is the number k used by CaseText and CaseInt. Inserting or moving an
// entry shifts the integers at 4, 5, 11 and 21, and the cases in CaseInt have to follow.
const CaseField kCaseHistoryOrder[] = {
    &CCaseHistory::m_strName,
    &CCaseHistory::m_strAge,
    &CCaseHistory::m_strJob,
    &CCaseHistory::m_strReport,
    &CCaseHistory::m_nBestEar,
    &CCaseHistory::m_nProblem,
    &CCaseHistory::m_strPainStartDate,
    &CCaseHistory::m_strReferredBy,
    &CCaseHistory::m_strTel,
    &CCaseHistory::m_strAddress,
    &CCaseHistory::m_strMainProblem,
    &CCaseHistory::m_nVariation,
    &CCaseHistory::m_strIllness,
    &CCaseHistory::m_strFamilyProblem,
    &CCaseHistory::m_strBirthWeight,
    &CCaseHistory::m_strDelivery,
    &CCaseHistory::m_strAudiologist,
    &CCaseHistory::m_strNewbornProblem,
    &CCaseHistory::m_strFamilyCause,
    &CCaseHistory::m_strFamilyName,
    &CCaseHistory::m_strFamilyRelation,
    &CCaseHistory::m_nMiscarriage,
    &CCaseHistory::m_strComments,
    &CCaseHistory::m_strPregnancyLength,
    &CCaseHistory::m_strPregnancyIllness,
    &CCaseHistory::m_strNumber,
    &CCaseHistory::m_strDate,
    &CCaseHistory::m_strFamily,
    &CCaseHistory::m_strSex,
};

QString CaseText(int k)
{
    return QStringLiteral("field %1").arg(k);
}

// The integers of the form: best ear, problem, variation and miscarriage,
// each at the last button of its group (a value the page can hold).
int CaseInt(int k)
{
    // Values outside a group's buttons would make the page refuse its own file as damaged, so
    // these cannot simply be the position k.
    switch (k) {
    case 4: return 3;  // best ear: "Unknown"
    case 5: return 5;  // problem: "Others"
    default: return 1; // variation "In Position", miscarriage ticked
    }
}

void FillCaseHistory(CCaseHistory& p)
{
    for (int k = 0; k < int(std::size(kCaseHistoryOrder)); ++k) {
        // The variant tells whether the entry points to a text or an integer member. get_if
        // returns null for the integers, which then take the other branch.
        if (auto text = std::get_if<QString CCaseHistory::*>(&kCaseHistoryOrder[k]))
            p.*(*text) = CaseText(k);
        else
            p.*std::get<std::int32_t CCaseHistory::*>(kCaseHistoryOrder[k]) = CaseInt(k);
    }
}

QByteArray CaseHistoryFilled(const QString&)
{
    QByteArray bytes;
    // Walks the same table as the fill, so only the kind of the field and its number decide the
    // bytes.
    for (int k = 0; k < int(std::size(kCaseHistoryOrder)); ++k)
        bytes += std::holds_alternative<QString CCaseHistory::*>(kCaseHistoryOrder[k]) ? Str(CaseText(k))
                                                                                       : IntRun(CaseInt(k), 1);
    return bytes;
}

QByteArray CaseHistoryReset(const QString&)
{
    // Texts empty but the audiologist's two blanks; best ear, problem and
    // variation -1; miscarriage 0.
    return QByteArray(4, '\0') + IntTimes(-1, 2) + QByteArray(5, '\0') + IntTimes(-1, 1) + QByteArray(4, '\0')
        + Str("  ") + QByteArray(4, '\0') + IntTimes(0, 1) + QByteArray(7, '\0');
}

// ---- otoscopy: conditions, comments (left first), mark indexes (left first),
// pictures, then per mark the right ear's and the left ear's rectangle

void FillOtoscopy(COtoscopy& p)
{
    p.m_strPathologyRight = "Acute otitis media";
    p.m_strPathologyLeft = "Cholesteatoma";
    p.m_strCommentsRight = "right comment";
    p.m_strCommentsLeft = "left comment";
    // The mark indexes have to stay between -1 and 3 for the file to load again, so they do not
    // join the running numbers.
    p.m_nMarkLeft = 2;
    p.m_nMarkRight = 3;
    p.m_strPictureRight = "C:/Kel/7right.bmp";
    p.m_strPictureLeft = "C:/Kel/17left.bmp";
    for (int i = 0; i < COtoscopy::kMarks; ++i) {
        // Each mark uses eight numbers, four per ear. Mark 3 gets 124 to 127 on the right and 128
        // to 131 on the left, so all rectangles together form the run of 32 from 100.
        const int v = 100 + 8 * i;
        p.m_rcMarkRight[i] = {v, v + 1, v + 2, v + 3};
        p.m_rcMarkLeft[i] = {v + 4, v + 5, v + 6, v + 7};
    }
}

QByteArray OtoscopyFilled(const QString&)
{
    // The comments and mark indexes go left first, while the conditions and pictures go right
    // first.
    return Str("Acute otitis media") + Str("Cholesteatoma") + Str("left comment") + Str("right comment") + IntRun(2, 1)
        + IntRun(3, 1) + Str("C:/Kel/7right.bmp") + Str("C:/Kel/17left.bmp") + IntRun(100, 32);
}

// The one reset file that depends on the directory, because the normal pictures are stored with
// their full path.
QByteArray OtoscopyReset(const QString& dir)
{
    QByteArray marks;
    for (int i = 0; i < 2 * COtoscopy::kMarks; ++i)
        marks += IntRun(1000, 1) + IntRun(-100, 1) + IntRun(1000, 1) + IntRun(-100, 1);
    return Str("None").repeated(2) + Str(" ").repeated(2) + IntTimes(0, 2) + Str(dir + "/0right.bmp")
        + Str(dir + "/0left.bmp") + marks;
}

// ---- tuning-fork tests: the two comments, then the 45 cells in the file's order

using ForkRow = QString (CPrimaryTest::*)[CPrimaryTest::kForks];
// Names one cell as a row of the page plus a column in it.
struct ForkField {
    ForkRow row;
    int freq; // 0 = 128 Hz … 4 = 2048 Hz
};

// The columns follow no common pattern: the right Bing row runs 0, 1, 2, 4, 3 and the left one 3,
// 0, 4, 1, 2. Sorting this table would break the layout check.
const ForkField kForkOrder[] = {
    {&CPrimaryTest::m_strBingRight, 0},      {&CPrimaryTest::m_strBingRight, 1},
    {&CPrimaryTest::m_strBingRight, 2},      {&CPrimaryTest::m_strBingRight, 4},
    {&CPrimaryTest::m_strBingRight, 3},      {&CPrimaryTest::m_strBingLeft, 3},
    {&CPrimaryTest::m_strBingLeft, 0},       {&CPrimaryTest::m_strBingLeft, 4},
    {&CPrimaryTest::m_strBingLeft, 1},       {&CPrimaryTest::m_strBingLeft, 2},
    {&CPrimaryTest::m_strSchwabachRight, 3}, {&CPrimaryTest::m_strSchwabachRight, 4},
    {&CPrimaryTest::m_strSchwabachRight, 1}, {&CPrimaryTest::m_strSchwabachRight, 2},
    {&CPrimaryTest::m_strSchwabachRight, 0}, {&CPrimaryTest::m_strSchwabachLeft, 3},
    {&CPrimaryTest::m_strSchwabachLeft, 4},  {&CPrimaryTest::m_strSchwabachLeft, 1},
    {&CPrimaryTest::m_strSchwabachLeft, 0},  {&CPrimaryTest::m_strSchwabachLeft, 2},
    {&CPrimaryTest::m_strAbcRight, 0},       {&CPrimaryTest::m_strAbcRight, 4},
    {&CPrimaryTest::m_strAbcRight, 1},       {&CPrimaryTest::m_strAbcRight, 3},
    {&CPrimaryTest::m_strAbcRight, 2},       {&CPrimaryTest::m_strAbcLeft, 3},
    {&CPrimaryTest::m_strAbcLeft, 0},        {&CPrimaryTest::m_strAbcLeft, 4},
    {&CPrimaryTest::m_strAbcLeft, 1},        {&CPrimaryTest::m_strAbcLeft, 2},
    {&CPrimaryTest::m_strRinneRight, 3},     {&CPrimaryTest::m_strRinneRight, 0},
    {&CPrimaryTest::m_strRinneRight, 4},     {&CPrimaryTest::m_strRinneRight, 1},
    {&CPrimaryTest::m_strRinneRight, 2},     {&CPrimaryTest::m_strRinneLeft, 3},
    {&CPrimaryTest::m_strRinneLeft, 0},      {&CPrimaryTest::m_strRinneLeft, 4},
    {&CPrimaryTest::m_strRinneLeft, 1},      {&CPrimaryTest::m_strRinneLeft, 2},
    {&CPrimaryTest::m_strWeber, 3},          {&CPrimaryTest::m_strWeber, 0},
    {&CPrimaryTest::m_strWeber, 4},          {&CPrimaryTest::m_strWeber, 1},
    {&CPrimaryTest::m_strWeber, 2},
};

void FillPrimaryTest(CPrimaryTest& p)
{
    p.m_strCommentRight = "right comment";
    p.m_strCommentLeft = "left comment";
    // The number is the text's position in the file. The two comments take 0 and 1, so the first
    // cell is "#2" and the last "#46".
    for (int k = 0; k < int(std::size(kForkOrder)); ++k)
        (p.*kForkOrder[k].row)[kForkOrder[k].freq] = QStringLiteral("#%1").arg(k + 2);
}

QByteArray PrimaryTestFilled(const QString&)
{
    QByteArray bytes = Str("right comment") + Str("left comment");
    for (int k = 2; k < 47; ++k)
        bytes += Str(QStringLiteral("#%1").arg(k));
    return bytes;
}

QByteArray PrimaryTestReset(const QString&)
{
    // Two comments and 45 cells, each an empty text.
    return QByteArray(47, '\0');
}

}

// Tests also pick entries by position: the first has to stay the case history, index 1 the
// otoscopy page and the last one ABLB.
const std::vector<PageCase>& PageCases()
{
    // Built once, on the first call, so references to its entries stay valid for the whole test
    // run. The two flags at the end of an entry are missingResets and clinical, in that order.
    static const std::vector<PageCase> cases = {
        {"case history", "/casehistory.tmp", Maker<CCaseHistory>(), Filler(FillCaseHistory), CaseHistoryFilled,
         CaseHistoryReset, "Fail writing on drive C:", true, true},
        {"otoscopy", "/otoscopy_test.tmp", Maker<COtoscopy>(), Filler(FillOtoscopy), OtoscopyFilled, OtoscopyReset,
         "Fail writing on drive C:", true, true},
        {"tuning-fork tests", "/primary_test.tmp", Maker<CPrimaryTest>(), Filler(FillPrimaryTest), PrimaryTestFilled,
         PrimaryTestReset, "Fail writing on drive C:", true, true},
        {"pure-tone audiometry", "/pta_test.tmp", Maker<CPTA2>(), Filler(FillPta), PtaFilled, PtaReset,
         "Fail writing on drive C:", true, false},
        {"speech", "/speech_test.tmp", Maker<CSpeech3>(), Filler(FillSpeech), SpeechFilled, SpeechReset,
         "Failing to write on disk", false, false},
        {"tone decay", "/tonedecay_test.tmp", Maker<CToneDecay1>(), Filler(FillToneDecay), ToneDecayFilled,
         ToneDecayReset, "Fail writing on drive C:", true, false},
        {"SISI", "/sisi_test.tmp", Maker<CSISI3>(), Filler(FillSisi), SisiFilled, SisiReset, "Fail writing on Disk",
         true, false},
        {"ABLB", "/ablb_test.tmp", Maker<CABLB2>(), Filler(FillAblb), AblbFilled, AblbReset, "", true, false},
    };
    return cases;
}
