// Reading a grid's value scale from its y labels: which labels count and what step and base they give.
#include "pages/valuescale.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

GraphLayout GridWithYLabels(const std::vector<QString>& labels)
{
    GraphLayout layout;
    // The labels stand on the grid lines, one more than the rows between them, so the list must
    // not be empty.
    layout.nRows = int(labels.size()) - 1;
    for (size_t i = 0; i < labels.size(); ++i)
        layout.szYLabel[i] = labels[i];
    return layout;
}

struct ScaleCase {
    std::vector<QString> labels;
    double base;
    double step;
};

TEST(ValueScale, ReadsTheFirstTwoNonZeroLabels)
{
    const ScaleCase cases[] = {
        {{"dBHL", "-10", "", "0", "", "10"}, -15, 5},
        {{"100%", "", "80", "", "60"}, 100, -10},
        {{"dB", "", "10", "", "20", ""}, 0, 5},       // ladder: 0 dB at the top, downward
        {{"Var.", "", "100", "", "90", ""}, 110, -5}, // balance plot: 110 dB at the top
        {{"0", " 7", "", "", "-2"}, 10, -3},          // "0" is absent; (-2 - 7) / 3 = -3
        {{"", "10", "", "", "21"}, 7, 3},             // integer division: 11 / 3 = 3
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.labels[0].toStdString() + "," + c.labels[1].toStdString());
        const auto scale = ReadValueScale(GridWithYLabels(c.labels));
        // Dereferencing an empty optional is undefined, so the test must stop here.
        ASSERT_TRUE(scale.has_value());
        EXPECT_EQ(scale->base, c.base);
        EXPECT_EQ(scale->step, c.step);
    }
}

TEST(ValueScale, LabelsReadAsTheirLeadingDecimalInteger)
{
    // Words and an actual 0 both read as 0, which is why the scale skips either. Reading stops at
    // the first character that is not a digit, and values too large are held at the limits of int.
    const std::pair<QString, int> cases[] = {{"100%", 100},
                                             {"dBHL", 0},
                                             {"-10", -10},
                                             {"+5", 5},
                                             {" \t7", 7},
                                             {"1.5", 1},
                                             {".125", 0},
                                             {"", 0},
                                             {"-", 0},
                                             {"99999999999", INT_MAX},
                                             {"-99999999999", INT_MIN},
                                             {"KHZ", 0}};
    for (const auto& [label, value] : cases)
        EXPECT_EQ(LabelValue(label), value) << label.toStdString();
}

}
