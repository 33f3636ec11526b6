// Breaking texts into printed lines: the otoscopic comments by character count, the report text by width.
#include "report/textlines.h"

#include <gtest/gtest.h>

namespace {

// Breaks texts in two ways and compares the lines that come out. CommentLines takes a whole text
// and returns its lines at once, while GetReportLine returns one line per call and moves a
// position that the caller owns, so the tests call it in a loop until the position reaches the
// end. The function that measures text is passed in, which lets the tests use simple fixed widths
// instead of a real font.
QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

TEST(CommentLines, BreakAtACarriageReturnOrAfter31CharactersBetweenWords)
{
    const QString a31 = Repeat('a', 31);
    // "Central perforation with mucoid" is exactly 31 characters, so the break falls at the word's
    // end and the blank opens the next line. In the "Chalky" text the 31st character lies inside
    // "anterior-inferior", so the break goes back to the blank before it, and that blank is
    // dropped. A carriage return right after 31 characters ends a second, empty line, because the
    // count has already ended the first.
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
        {"a word is not broken inside",
         "Chalky plaque in the anterior-inferior quadrant.",
         {"Chalky plaque in the", "anterior-inferior quadrant."}},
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
    // 400 characters would need 13 lines of 31; the text beyond the ninth line is dropped.
    EXPECT_EQ(TextLines::CommentLines(Repeat('z', 400)).size(), 9);
}

// Every character 100 units wide: a width of 1000 holds 9 characters and stops at the 10th.
int Width(const QString& text)
{
    return int(text.size()) * 100;
}

// GetReportLine moves pos itself. maxLines ends the loop even if the position should stand still,
// so such a mistake fails a comparison instead of hanging the test.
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
    // With ten characters reaching the width of 1000, "one two th" is too long and the line goes
    // back to "one two". "three four" is ten characters as well, so "four" gets a line of its own.
    // In "abcdefghi jk" the tenth character is the blank itself, and there the line keeps it.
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
    // The blank at index 7 is used up by the break although the returned line does not contain it.
    EXPECT_EQ(pos, 8); // the 't' of "three"
    EXPECT_EQ(TextLines::GetReportLine(text, pos, 1000, Width), "three");
    EXPECT_EQ(pos, text.size());
}

TEST(ReportLine, ALineNarrowerThanOneCharacterStillMovesOn)
{
    // One character measures 100 against a width of 50, yet each call must take at least one, or a
    // loop over the text would never end.
    EXPECT_EQ(ReportLines("abc", 50, 5), QStringList({"a", "b", "c"}));
}

// The lines are found by measuring far fewer characters than the text's
// square: a report of zero-width characters (ZWNJ, which never fills a line)
// was measured after every character, 65,533 times over up to 65,533 characters.
TEST(ReportLine, MeasuresAFewTimesTheTextNotItsSquare)
{
    const QString words = QString("Sensorineural loss, worse on the left; ").repeated(500);
    const struct {
        const char* name;
        QString text;
        TextLines::TextWidth width;
    } cases[] = {
        {"zero-width characters", QString(65533, QChar(0x200C)), [](const QString&) { return 0; }},
        {"words", words, Width},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qint64 measured = 0;
        // Wraps the case's own width function and adds up the length of every string it is asked
        // to measure, over all lines of the text.
        const TextLines::TextWidth counting = [&](const QString& text) {
            measured += text.size();
            return c.width(text);
        };
        int pos = 0;
        QStringList lines;
        while (pos < c.text.size())
            lines << TextLines::GetReportLine(c.text, pos, 1000, counting);
        // Blanks are taken out on both sides because a break may drop the blank it falls on.
        EXPECT_EQ(lines.join("").remove(' '), QString(c.text).remove(' ')); // nothing lost, nothing doubled
        // For the 65,533 zero-width characters the bound is about 2.6 million characters, where
        // measuring after every character would come to about 2.1 billion.
        EXPECT_LT(measured, 40 * c.text.size());
    }
}

}
