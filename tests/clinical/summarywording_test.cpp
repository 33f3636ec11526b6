// The clinical summary's words: a window shows them in the interface's language, a record keeps them in English.
#include "clinical/summarytext.h"
#include "markingtranslator.h"
#include "pages/fields.h"
#include "pages/pta2.h"

#include <gtest/gtest.h>

namespace {

using namespace Clinical;

// Air conduction of the right ear only, a masked point where an unmasked one
// counts too, and a sound-field point: every kind of line the summary has.
ClinicalSummary RightEarOnly()
{
    CPTA2 pta(nullptr, QString());
    pta.ResetState();
    for (int hz : {500, 1000, 2000, 4000}) {
        pta.m_nRightAC[0][FrequencyIndex(hz)] = 45;
        pta.m_nRightAC[1][FrequencyIndex(hz)] = 0; // O
    }
    pta.m_nRightSeries2[0][FrequencyIndex(1000)] = 30;
    pta.m_nRightSeries2[1][FrequencyIndex(1000)] = 9; // S: sound field
    return Summarize(pta, ClinicalSettings());
}

}

TEST(SummaryWording, ARecordStaysEnglishWhileTheWindowIsTranslated)
{
    const ClinicalSummary summary = RightEarOnly();
    const QStringList english = Text::Lines(summary);
    const MarkingTranslator translator({QStringLiteral("SummaryText")});

    EXPECT_EQ(Text::Lines(summary), english);
    const QStringList shown = Text::Lines(summary, Text::For::Window);
    ASSERT_EQ(shown.size(), english.size());
    EXPECT_EQ(shown.front(), QStringLiteral("[Computed by Kel from the plotted thresholds]"));
    for (qsizetype i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE(english[i].toStdString());
        EXPECT_TRUE(shown[i].startsWith(u'[')) << shown[i].toStdString();
    }
    // The pieces inside a line are the window's too, numbers as they were.
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("[Right ear]: "))) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("[45 dB]"))) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("[Moderate]"))) << shown[1].toStdString();
    EXPECT_EQ(Text::AverageValue(summary.Of(Ear::Left).averages[0], Conduction::Air, Text::For::Window),
              QStringLiteral("[none: [no [air conduction] threshold at [500/1000/2000 Hz]]]"));
    EXPECT_EQ(Text::Legend(Text::For::Window).size(), Text::Legend().size());
}

TEST(SummaryWording, ARecordedGradeOrTypeIsShownInTheInterfacesLanguage)
{
    const MarkingTranslator translator({QStringLiteral("SummaryText")});
    const struct {
        const char* recorded;
        const char* shown;
    } cases[] = {
        {"Moderate", "[Moderate]"},
        {"\u2265 Moderately severe", "\u2265 [Moderately severe]"},
        {"Mixed", "[Mixed]"},
        {"Normal", "[Normal]"},
        {"", ""},
        {"moderate", "moderate"}, // not a word the summary writes
        {"\u2265 ", "\u2265 "},
        {"Right ear", "Right ear"}, // a text of the summary, but no grade or type
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::ShownWord(QString::fromUtf8(c.recorded)), QString::fromUtf8(c.shown)) << c.recorded;
}
