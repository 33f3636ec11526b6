// Breaking texts into printed lines: the otoscopic comments by character count, the report text by width.
#include "report/textlines.h"

#include <gtest/gtest.h>

namespace {

QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

TEST(CommentLines, BreakAtACarriageReturnOrAfter31Characters)
{
    const QString a31 = Repeat('a', 31);
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"100 without breaks", Repeat('x', 100), {Repeat('x', 31), Repeat('x', 31), Repeat('x', 31), Repeat('x', 7)}},
        {"CR LF", "ab\r\ncd", {"ab", "cd"}},
        {"exactly 31", a31, {a31}},
        {"trimmed first", "  \r\n ab \r\n", {"ab"}},
        {"words are cut",
         "Central perforation with mucoid discharge.",
         {"Central perforation with mucoid", " discharge."}},
        {"CR right after 31", a31 + "\r\nb", {a31, "", "b"}},
        {"blank line", "a\r\n\r\nb", {"a", "", "b"}},
        {"the default", " ", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextLines::CommentLines(c.text), c.lines);
    }
}

TEST(CommentLines, AtMostNineLines)
{
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString::number(i);
    const QStringList lines = TextLines::CommentLines(twelve.join("\r\n"));
    EXPECT_EQ(lines, twelve.mid(0, 9));
    EXPECT_EQ(TextLines::CommentLines(Repeat('z', 400)).size(), 9);
}

// Every character 100 units wide: a width of 1000 holds 9 characters and stops at the 10th.
int Width(const QString& text)
{
    return int(text.size()) * 100;
}

QStringList ReportLines(const QString& text, int width, int maxLines = 20)
{
    QStringList lines;
    int pos = 0;
    while (pos < text.size() && lines.size() < maxLines)
        lines << TextLines::GetReportLine(text, pos, width, Width);
    return lines;
}

TEST(ReportLine, WrapsAtWordsAndBreaksWordsLongerThanTheLine)
{
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"the word that does not fit starts the next line", "one two three four", {"one two", "three", "four"}},
        {"a word longer than the line", "abcdefghijklmnop", {"abcdefghi", "jklmnop"}},
        {"blanks at the start of a line are dropped", "   ab\r\n    cd", {"ab", "cd"}},
        {"a blank line prints empty", "ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"a line feed alone ends a line", "ab\ncd", {"ab", "cd"}},
        {"a carriage return alone too", "ab\rcd", {"ab", "cd"}},
        {"stopped at a blank: unchanged", "abcdefghi jk", {"abcdefghi ", "jk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportLines(c.text, 1000), c.lines);
    }
}

TEST(ReportLine, AdvancesThePositionPastWhatItTook)
{
    const QString text = "one two three";
    int pos = 0;
    EXPECT_EQ(TextLines::GetReportLine(text, pos, 1000, Width), "one two");
    EXPECT_EQ(pos, 8); // the 't' of "three"
    EXPECT_EQ(TextLines::GetReportLine(text, pos, 1000, Width), "three");
    EXPECT_EQ(pos, text.size());
}

TEST(ReportLine, ALineNarrowerThanOneCharacterStillMovesOn)
{
    EXPECT_EQ(ReportLines("abc", 50, 5), QStringList({"a", "b", "c"}));
}

}
