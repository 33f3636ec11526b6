// A long text shows its first screen at once and the whole text after it, looking the same and reading whole throughout.
#include "platform/stagedtextedit.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A paragraph of many thousand characters, with words of different lengths
// and a character outside the basic plane in every sentence.
QString LongParagraph(qsizetype length)
{
    const QString sentence =
        QStringLiteral("Tinnitus on the right since the 1990s, worse at night \U0001F442 retest. ");
    QString text;
    while (text.size() < length)
        text += sentence;
    return text.left(length);
}

struct StagedEdit : ::testing::Test {
    StagedEdit()
    {
        edit.resize(420, 120);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    // What the edit's text area shows.
    QImage Shown() { return edit.viewport()->grab().toImage(); }
    CStagedTextEdit edit;
};

TEST_F(StagedEdit, ALongTextShowsTheSameLinesBeforeAndAfterTheWholeIsIn)
{
    const QString text = LongParagraph(65534);
    int changes = 0;
    QObject::connect(&edit, &QPlainTextEdit::textChanged, [&changes] { ++changes; });
    edit.SetTextStaged(text);
    ASSERT_TRUE(edit.IsStaged());
    EXPECT_LT(edit.toPlainText().size(), 10000);
    EXPECT_EQ(edit.FullText(), text);
    const QImage first = Shown();

    // The paint asked for the rest; the events after it put it in.
    QTRY_VERIFY(!edit.IsStaged());
    EXPECT_EQ(edit.toPlainText(), text);
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    EXPECT_EQ(edit.textCursor().position(), 0);
    EXPECT_EQ(edit.verticalScrollBar()->value(), 0);
}

TEST_F(StagedEdit, InputBeforeTheWholeTextIsInFindsItIn)
{
    const QString text = LongParagraph(30000);
    edit.SetTextStaged(text);
    ASSERT_TRUE(edit.IsStaged());
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("!"));
    EXPECT_FALSE(edit.IsStaged());
    EXPECT_EQ(edit.toPlainText(), text + u'!');
}

TEST_F(StagedEdit, ShortTextsAndHiddenEditsTakeTheTextAtOnce)
{
    edit.SetTextStaged(QStringLiteral("Wax in both canals"));
    EXPECT_FALSE(edit.IsStaged());
    EXPECT_EQ(edit.toPlainText(), "Wax in both canals");

    edit.SetTextStaged(LongParagraph(20000));
    ASSERT_TRUE(edit.IsStaged());
    edit.SetTextStaged(QStringLiteral("replaced before it was in")); // the pending text is dropped
    EXPECT_FALSE(edit.IsStaged());
    EXPECT_EQ(edit.FullText(), "replaced before it was in");

    edit.hide();
    edit.SetTextStaged(LongParagraph(20000));
    EXPECT_FALSE(edit.IsStaged());
    EXPECT_EQ(edit.toPlainText(), LongParagraph(20000));
}

}
