// The ABLB page as drawn: ladders and balance plot for either reference ear, rungs, curves and their gaps.
#include "pagedrawing.h"
#include "pagepainttest.h"

#include "pages/ablb2.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int E = 1000;
constexpr int kY = -1000;
const ColorRef kRowColours[] = {Colours::Green, Colours::Red, Colours::Blue};

struct Side {
    int ladderX[3];
    int plotX;
};
const Side kRightSide{{400, 1500, 2600}, 3900};
const Side kLeftSide{{8300, 9400, 10500}, 11600};

// A ladder's rung: the reference level 5 x i dB on the left line to the
// matched level on the right line, 0 dB at the top, 225 twips per 5 dB.
Segment Rung(int x, int step, int level)
{
    return {{x, kY - step * 225}, {x + 600, int(kY - level / 5.0 * 225)}};
}

// A point of the balance plot: 175 twips per 5 dB, 110 dB at the top line.
QPoint PlotPoint(int x, int step, int level)
{
    return {x + step * 175, int(kY - (110 - level) / 5.0 * 175)};
}

void FillLevels(std::int32_t (&levels)[3][24], std::initializer_list<std::initializer_list<std::pair<int, int>>> rows)
{
    for (auto& row : levels)
        std::fill(std::begin(row), std::end(row), E);
    int r = 0;
    for (const auto& row : rows) {
        for (const auto& [step, level] : row)
            levels[r][step] = level;
        ++r;
    }
}

// The outline of each ladder and of the plot.
std::vector<Segment> Outlines(const Side& side)
{
    std::vector<Segment> lines;
    for (const int x : side.ladderX) {
        lines.push_back({{x, kY}, {x + 600, kY}});
        lines.push_back({{x, kY - 23 * 225}, {x + 600, kY - 23 * 225}});
        lines.push_back({{x + 600, kY}, {x + 600, kY - 23 * 225}});
    }
    lines.push_back({{side.plotX, kY}, {side.plotX + 22 * 175, kY}});
    lines.push_back({{side.plotX, kY - 22 * 175}, {side.plotX + 22 * 175, kY - 22 * 175}});
    lines.push_back({{side.plotX + 11 * 175, kY}, {side.plotX + 11 * 175, kY - 22 * 175}});
    return lines;
}

using AblbDrawing = PagePaintTest<CABLB2>;

TEST_F(AblbDrawing, MissingFileShowsThreeEmptyLaddersAt250HzAndAnEmptyPlot)
{
    CABLB2 page(nullptr, Dir());
    page.OnPaint(dc);

    const auto right = dc.TextsEqual("Right");
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].from, QPoint(5, 0));
    EXPECT_EQ(right[0].colour, Colours::Red);
    EXPECT_EQ(right[0].font, (FontSpec{"Times New Roman", -600, 700, true}));
    EXPECT_TRUE(dc.TextsEqual("Left").empty());
    const auto titles = dc.TextsEqual("250Hz");
    ASSERT_EQ(titles.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        // Centred over the ladder at 100 twips a character, 300 above it.
        EXPECT_EQ(titles[size_t(row)].from, QPoint(kRightSide.ladderX[row] + 300 - 200, kY + 300));
        EXPECT_EQ(titles[size_t(row)].colour, Colours::Black);
    }
    EXPECT_TRUE(DrewAll(dc, Outlines(kRightSide)));
    for (const ColorRef colour : kRowColours)
        EXPECT_TRUE(LinesIn(dc, colour).empty());
    // Every ladder line is solid; the plot's inner lines are dotted but its middle ones.
    EXPECT_EQ(dc.TextsEqual("Ref.").size(), 3u);
    EXPECT_EQ(dc.TextsEqual("Ref").size(), 1u);
    EXPECT_EQ(dc.TextsEqual("Var.").size(), 4u);
    EXPECT_EQ(dc.TextsEqual("110").size(), 3u);
    EXPECT_EQ(dc.TextsEqual("100").size(), 5u);
}

TEST_F(AblbDrawing, RungsAndCurvesLeaveOutUnmeasuredStepsAndThePlotEndsAtStep22)
{
    CABLB2 ablb(nullptr, Dir());
    ablb.m_nFreq[0] = 3;
    ablb.m_nFreq[1] = 9;
    ablb.m_nFreq[2] = 12; // undefined: 1500 Hz by its row
    FillLevels(ablb.m_nLevel, {{{4, 20}, {5, E}, {6, 30}}, {{0, 0}, {22, 110}}, {{10, 60}, {23, 115}}});
    PaintSaved(ablb);

    const QString titles[] = {"1000Hz", "8000Hz", "1500Hz"};
    const std::vector<Segment> rungs[] = {
        {Rung(400, 4, 20), Rung(400, 6, 30)},
        {Rung(1500, 0, 0), Rung(1500, 22, 110)},
        {Rung(2600, 10, 60), Rung(2600, 23, 115)},
    };
    const std::vector<Segment> curves[] = {
        {{PlotPoint(3900, 4, 20), PlotPoint(3900, 6, 30)}},
        {{PlotPoint(3900, 0, 0), PlotPoint(3900, 22, 110)}},
        {}, // one point on the plot: no line
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(dc.TextsEqual(titles[row]).size(), 1u);
        EXPECT_EQ(dc.TextsEqual(titles[row])[0].from.x(), kRightSide.ladderX[row] + 300 - 300);
        std::vector<Segment> expected = rungs[row];
        expected.insert(expected.end(), curves[row].begin(), curves[row].end());
        EXPECT_EQ(LinesIn(dc, kRowColours[row]), expected);
        for (const DrawnItem& line : LineItemsIn(dc, kRowColours[row]))
            EXPECT_EQ(line.pen.style, PenStyle::Solid);
    }
    // The rungs from 20 dB and 30 dB, none from 25 dB; the 115 dB rung ends on the bottom line.
    EXPECT_EQ(rungs[0][1].first, QPoint(400, kY - 6 * 225));
    EXPECT_EQ(rungs[2][1].second, QPoint(2600 + 600, kY - 23 * 225));
    EXPECT_EQ(curves[1][0].first, QPoint(3900, kY - 22 * 175));
    EXPECT_EQ(curves[1][0].second, QPoint(3900 + 22 * 175, kY));
}

TEST_F(AblbDrawing, LeftReferenceEarDrawsTheCopyOfTheMeasuredLevelsOnTheRightHalf)
{
    CABLB2 ablb(nullptr, Dir());
    ablb.m_nRefEar = 1;
    ablb.m_nFreq[0] = 1;
    ablb.m_nFreq[1] = 3;
    ablb.m_nFreq[2] = 5;
    ablb.m_nCopyFreq[0] = 9; // the copy block's frequencies title nothing
    FillLevels(ablb.m_nLevel, {{{2, 30}, {4, 40}}, {{8, 45}}, {{12, 60}, {14, 65}}});
    FillLevels(ablb.m_nCopyLevel, {{{20, 5}}});
    ASSERT_TRUE(ablb.SaveState());
    const QByteArray file = ReadBytes(CABLB2::kStateFile);

    CABLB2 page(nullptr, Dir());
    page.OnPaint(dc);

    const auto left = dc.TextsEqual("Left");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].from, QPoint(9000, 0));
    EXPECT_EQ(left[0].colour, Colours::Blue);
    EXPECT_TRUE(dc.TextsEqual("Right").empty());
    EXPECT_TRUE(DrewAll(dc, Outlines(kLeftSide)));
    const char* titles[] = {"500Hz", "1000Hz", "2000Hz"};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(dc.TextsEqual(titles[row]).size(), 1u) << titles[row];
    EXPECT_TRUE(dc.TextsEqual("8000Hz").empty());
    EXPECT_EQ(LinesIn(dc, Colours::Green),
              (std::vector<Segment>{
                  Rung(8300, 2, 30), Rung(8300, 4, 40), {PlotPoint(11600, 2, 30), PlotPoint(11600, 4, 40)}}));
    EXPECT_EQ(LinesIn(dc, Colours::Red), (std::vector<Segment>{Rung(9400, 8, 45)}));
    // The copy is made in memory; the file stays as it was.
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(std::equal(std::begin(page.m_nLevel[row]), std::end(page.m_nLevel[row]), page.m_nCopyLevel[row]));
    EXPECT_EQ(ReadBytes(CABLB2::kStateFile), file);
}

TEST_F(AblbDrawing, PrintingDrawsLaddersAndPlotWithItsOwnSizes)
{
    const std::int32_t ladder[24] = {E, E, 10, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E};
    dc.SetMapMode(MapMode::Twips);
    CABLB2::DrawLadder(ladder, 500, -8000, 400, 150, dc, "750Hz", Colours::Red);
    EXPECT_EQ(LinesIn(dc, Colours::Red), (std::vector<Segment>{{{500, -8000 - 2 * 150}, {900, -8000 - 2 * 150}}}));
    EXPECT_TRUE(DrewAll(dc, {{{500, -8000}, {900, -8000}}, {{500, -8000 - 23 * 150}, {900, -8000 - 23 * 150}}}));
    ASSERT_EQ(dc.TextsEqual("750Hz").size(), 1u);
    EXPECT_EQ(dc.TextsEqual("750Hz")[0].from, QPoint(500 + 200 - 200, -8000 + 300));

    dc.Clear();
    std::int32_t levels[3][24];
    FillLevels(levels, {{}, {}, {{0, 110}, {1, 100}}});
    CABLB2::DrawBalancePlot(levels, 2000, -8000, 100, 120, dc);
    EXPECT_EQ(LinesIn(dc, Colours::Blue), (std::vector<Segment>{{{2000, -8000}, {2100, -8000 - 2 * 120}}}));
    EXPECT_TRUE(DrewAll(dc, {{{2000, -8000 - 22 * 120}, {2000 + 2200, -8000 - 22 * 120}}}));
}

}
