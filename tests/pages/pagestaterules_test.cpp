// Rules of single pages' state: the speech page's document block, ABLB's frequency texts, otoscopy's reset, the fork cells.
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
#include "pages/valuerules.h"

#include "workdirfixture.h"

#include <QFile>
#include <QSet>

#include <limits>

namespace {

// Adds nothing to the working directory fixture but a suite name of its own.
class PageStateRules : public WorkDirTest { };

// Texts(0, 52) is the beginning of Texts(0, 62), so the same helper gives both a document block
// and the shorter state file cut from it.
QByteArray Texts(int from, int count)
{
    QByteArray bytes;
    for (int i = from; i < from + count; ++i)
        bytes += Str(QStringLiteral("t%1").arg(i));
    return bytes;
}

// Follows one block through both formats: document to page, page to state file, state file to a
// second page, and back to a document. Each step uses what the step before left behind.
TEST_F(PageStateRules, SpeechDocumentBlockCarriesAll62TextsAndTheStateFile52)
{
    // A document block: the 200 integers, then 62 texts.
    const QByteArray block = IntRun(0, 200) + Texts(0, 62);
    CSpeech3 page(nullptr, Dir());
    ArchiveReader reader(block + Hex("01020304")); // what follows the block is the next page's
    page.ReadDocumentFields(reader);
    // The four extra bytes have to be left over. Reading one text too many or too few would put
    // the next page's fields out of step.
    EXPECT_EQ(reader.Remaining(), 4);
    ASSERT_TRUE(page.SaveState());
    EXPECT_EQ(ReadBytes("/speech_test.tmp"), IntRun(0, 200) + Texts(0, 52));

    // Saving a document from the state file: texts 52 … 61 are empty.
    CSpeech3 loaded(nullptr, Dir());
    // Reads the file saved above by the first page, so that save has to come first.
    ASSERT_EQ(loaded.LoadState(), LoadResult::Loaded);
    ArchiveWriter writer;
    loaded.WriteDocumentFields(writer);
    // The block keeps its 62 texts even when the page was loaded from 52; the last ten are written
    // as empty texts of one zero byte each.
    EXPECT_EQ(writer.Bytes(), IntRun(0, 200) + Texts(0, 52) + QByteArray(10, '\0'));

    // Without its last byte the block ends inside text 61. Reading a document block passes the
    // exception on to the caller, whereas LoadState turns a short file into LoadResult::Damaged.
    ArchiveReader shortBlock(block.left(block.size() - 1));
    EXPECT_THROW(loaded.ReadDocumentFields(shortBlock), ArchiveEndOfFile);
}

TEST_F(PageStateRules, SpeechResetEmptiesTheCurvesAndKeepsTheTexts)
{
    CSpeech3 page(nullptr, Dir());
    // This is the last integer of the last curve, so a reset that stops early is noticed.
    page.m_nLeftCurve2[1][24] = 7;
    page.m_strResult[3] = "45";
    page.ResetState();
    EXPECT_EQ(page.m_nLeftCurve2[1][24], 1000);
    EXPECT_EQ(page.m_strResult[3], "45");
}

TEST_F(PageStateRules, AblbReadsItsFileWhenConstructedAndRebuildsTheFrequencyTexts)
{
    // Reference ear left; measured indexes 3, 9 and 12 (out of range); copy indexes -1, 0, 10.
    WriteBytes("/ablb_test.tmp",
               IntRun(1, 1) + Hex("03000000 09000000 0C000000") + IntTimes(60, 72) + Hex("FFFFFFFF 00000000 0A000000")
                   + IntTimes(1000, 72));
    // No LoadState call follows: the constructor itself reads the file, which therefore has to be
    // written before this line.
    CABLB2 page(nullptr, Dir());
    EXPECT_EQ(page.m_nRefEar, 1);
    // A reset level is 1000, so 60 in the last cell shows that the levels were read in spite of
    // the odd frequency indexes before them.
    EXPECT_EQ(page.m_nLevel[2][23], 60);
    // Index 0 gives 250, 3 gives 1000 and 9 gives 8000. Indexes without an entry of their own
    // still get a text: 12 shows 1500 and -1 shows 500.
    const QString measured[] = {"1000", "8000", "1500"};
    const QString copy[] = {"500", "250", "1500"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(page.m_strFreq[CABLB2::kMeasured][row], measured[row]);
        EXPECT_EQ(page.m_strFreq[CABLB2::kCopy][row], copy[row]);
    }

    // A missing file: every row shows 250 Hz; a damaged one, what it holds.
    QFile::remove(PathOf("/ablb_test.tmp"));
    // The same page object is used again, so the texts of the first file have to be replaced, not
    // just left at their starting values.
    EXPECT_EQ(page.LoadState(), LoadResult::Missing);
    for (const auto& texts : page.m_strFreq)
        EXPECT_EQ(QStringList(std::begin(texts), std::end(texts)), QStringList({"250", "250", "250"}));
    // The file holds the reference ear, one whole index of 5 and a single byte of the next. Row 0
    // therefore shows 2000, while row 1 cannot be read and shows 250.
    WriteBytes("/ablb_test.tmp", IntRun(0, 1) + Hex("05000000 06"));
    EXPECT_EQ(page.LoadState(), LoadResult::Damaged);
    EXPECT_EQ(page.m_strFreq[CABLB2::kMeasured][0], "2000");
    EXPECT_EQ(page.m_strFreq[CABLB2::kMeasured][1], "250");
}

TEST_F(PageStateRules, OtoscopyResetClearsMarksByTheirRightEdgeAndRestoresTheNormalPictures)
{
    COtoscopy page(nullptr, Dir());
    EXPECT_EQ(page.m_strPictureRight, Dir() + "/0right.bmp");
    EXPECT_EQ(page.m_strPictureLeft, Dir() + "/0left.bmp");
    // Relies on the otoscopy page being entry 1 of the table; for another page the cast inside
    // fill would throw.
    PageCases()[1].fill(page);
    // The description is not part of the state file and fill does not set it, so it is given a
    // value here for the reset to clear.
    page.m_strDescriptionLeft = "A cholesteatoma is a slowing expanding";
    page.ResetState();
    EXPECT_EQ(page.m_strPathologyRight, "None");
    EXPECT_EQ(page.m_strDescriptionLeft, " ");
    EXPECT_EQ(page.m_strPictureRight, Dir() + "/0right.bmp");
    EXPECT_EQ(page.m_strPictureLeft, Dir() + "/0left.bmp");
    EXPECT_EQ(page.m_nMarkRight, 0);
    EXPECT_EQ(page.m_nMarkLeft, 0);
    for (int i = 0; i < COtoscopy::kMarks; ++i) {
        EXPECT_LE(page.m_rcMarkRight[i].right, 0); // not drawn, not printed
        EXPECT_LE(page.m_rcMarkLeft[i].right, 0);
    }
}

// One integer of a page and the least and greatest values a writer can store there.
struct ValueRange {
    const char* what;
    std::function<std::unique_ptr<CExamPage>(const QString& dir)> make;
    // Returns a reference, so the same accessor puts the value into the writing page and reads it
    // from the loaded one.
    std::function<std::int32_t&(CExamPage&)> field;
    // Both bounds are inclusive. They have to stay clear of the ends of the 32-bit range, because
    // the test also tries least - 1 and greatest + 1.
    std::int32_t least;
    std::int32_t greatest;
};

// Page has to be named in each call, since it cannot be deduced from a lambda. The unchecked cast
// relies on make and field sharing that one Page, so an accessor is handed only pages made by the
// same entry.
template <class Page>
ValueRange Range(const char* what, std::int32_t& (*field)(Page&), std::int32_t least, std::int32_t greatest)
{
    return {what, [](const QString& dir) -> std::unique_ptr<CExamPage> { return std::make_unique<Page>(nullptr, dir); },
            [field](CExamPage& page) -> std::int32_t& { return field(static_cast<Page&>(page)); }, least, greatest};
}

// A state file holding a value no writer can store is damaged: the page reads
// none of it. The bounds themselves are read as they are.
TEST_F(PageStateRules, AValueNoWriterCanStoreMakesTheStateFileDamaged)
{
    namespace VR = ValueRules;
    // Where the field is an array, the entry takes its last element, so a check that stops before
    // the end lets a bad value through and fails the test.
    const ValueRange ranges[] = {
        Range<CCaseHistory>(
            "best ear", [](CCaseHistory& p) -> std::int32_t& { return p.m_nBestEar; }, -1, 3),
        Range<CCaseHistory>(
            "problem", [](CCaseHistory& p) -> std::int32_t& { return p.m_nProblem; }, -1, 5),
        Range<CCaseHistory>(
            "variation", [](CCaseHistory& p) -> std::int32_t& { return p.m_nVariation; }, -1, 1),
        Range<CCaseHistory>(
            "miscarriage", [](CCaseHistory& p) -> std::int32_t& { return p.m_nMiscarriage; }, 0, 1),
        Range<COtoscopy>(
            "left mark index", [](COtoscopy& p) -> std::int32_t& { return p.m_nMarkLeft; }, -1, 3),
        Range<COtoscopy>(
            "shown mark's top", [](COtoscopy& p) -> std::int32_t& { return p.m_rcMarkLeft[3].top; },
            VR::kLeastMarkCoordinate, VR::kGreatestMarkCoordinate),
        Range<CPTA2>(
            "left noise", [](CPTA2& p) -> std::int32_t& { return p.m_nLeftNoise[11]; }, VR::kLeastTestValue,
            VR::kGreatestTestValue),
        Range<CSpeech3>(
            "speech glyph", [](CSpeech3& p) -> std::int32_t& { return p.m_nLeftCurve2[1][24]; }, VR::kLeastTestValue,
            VR::kGreatestTestValue),
        Range<CToneDecay1>(
            "STAT", [](CToneDecay1& p) -> std::int32_t& { return p.m_nStat[1][2][2]; }, VR::kLeastTestValue,
            VR::kGreatestTestValue),
        Range<CSISI3>(
            "SISI noise", [](CSISI3& p) -> std::int32_t& { return p.m_record[1][1].nNoise[2]; }, VR::kLeastTestValue,
            VR::kGreatestTestValue),
        Range<CABLB2>(
            "ABLB copy level", [](CABLB2& p) -> std::int32_t& { return p.m_nCopyLevel[2][23]; }, VR::kLeastTestValue,
            VR::kGreatestTestValue),
    };
    for (const ValueRange& r : ranges) {
        SCOPED_TRACE(r.what);
        const struct {
            std::int32_t value;
            // For the best ear, -1 and 3 load, while -2 and 4 are damaged. The smallest 32-bit
            // integer is tried as well, because negating it overflows and a check on the absolute
            // value could miss it.
            LoadResult read;
        } values[] = {{r.least, LoadResult::Loaded},
                      {r.greatest, LoadResult::Loaded},
                      {r.least - 1, LoadResult::Damaged},
                      {r.greatest + 1, LoadResult::Damaged},
                      {std::numeric_limits<std::int32_t>::min(), LoadResult::Damaged}};
        for (const auto& v : values) {
            SCOPED_TRACE(v.value);
            auto writer = r.make(Dir());
            writer->ResetState();
            // A reset hides the marks, so this one is made visible for its coordinate to count. It
            // has to come after the reset and before the tested value is stored, or it would
            // overwrite that value. For other pages the cast gives null and nothing happens.
            if (auto* oto = dynamic_cast<COtoscopy*>(writer.get()))
                oto->m_rcMarkLeft[3] = {300, 320, 600, 640}; // shown
            r.field(*writer) = v.value;
            ASSERT_TRUE(writer->SaveState());
            // Kept from before the second page exists, since a page may read its file as early as
            // its constructor. The comparison at the end shows that loading, even of a damaged
            // file, does not rewrite it.
            const QByteArray file = ReadBytes(writer->StateFileName());

            auto reader = r.make(Dir());
            EXPECT_EQ(reader->LoadState(), v.read);
            if (v.read == LoadResult::Loaded) {
                EXPECT_EQ(r.field(*reader), v.value);
            }
            EXPECT_TRUE(VR::HoldsPossibleValues(*reader)); // what is read is what a page can hold
            EXPECT_EQ(ReadBytes(writer->StateFileName()), file);
        }
    }
}

TEST_F(PageStateRules, ASpeechFileNoWriterCanStoreShowsNoneOfItsTexts)
{
    CSpeech3 writer(nullptr, Dir());
    writer.m_strResult[0] = "45";
    // A single curve value out of range, ahead of every text in the file, is enough to have the
    // texts refused too.
    writer.m_nRightCurve1[0][0] = 5000;
    ASSERT_TRUE(writer.SaveState());
    CSpeech3 reader(nullptr, Dir());
    // A missing file would leave this text alone, and a file cut short keeps the fields before the
    // cut. An impossible value instead empties the whole page, including what it held before.
    reader.m_strResult[1] = "shown before";
    EXPECT_EQ(reader.LoadState(), LoadResult::Damaged);
    EXPECT_EQ(reader.m_strResult[0], "");
    EXPECT_EQ(reader.m_strResult[1], "");
    EXPECT_EQ(reader.m_nRightCurve1[0][0], 1000);
}

TEST_F(PageStateRules, EveryForkControlHasATextOfItsOwn)
{
    CPrimaryTest page(nullptr, Dir());
    // Holds addresses, not contents: all texts are still empty here and would count as one if
    // compared by value.
    QSet<const QString*> texts{page.TextOf(CPrimaryTest::kCommentRightId), page.TextOf(CPrimaryTest::kCommentLeftId)};
    QSet<int> buttons;
    for (const ForkCell& cell : CPrimaryTest::Cells()) {
        // Looking up a text by control number and by cell has to lead to the same string object.
        EXPECT_EQ(page.TextOf(cell.nResultId), &page.CellText(cell));
        texts.insert(page.TextOf(cell.nResultId));
        buttons.insert(cell.nButtonId);
    }
    EXPECT_EQ(texts.size(), 47);
    // Checked separately, because one control number without a text would add a null pointer and
    // still count towards the 47.
    EXPECT_FALSE(texts.contains(nullptr));
    EXPECT_EQ(buttons.size(), 45);
    EXPECT_EQ(page.TextOf(1052), nullptr); // a button, not a text
    // The loop only shows that the two lookups agree with each other. These last lines tie them to
    // particular members of the page.
    EXPECT_EQ(&page.CellText({ForkTest::Weber, ForkEar::Both, 0, 1091, 1137}), &page.m_strWeber[0]);
    EXPECT_EQ(page.TextOf(1108), &page.m_strAbcRight[0]);
}

}
