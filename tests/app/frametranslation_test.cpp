// The main window in another language: every text it shows goes through the translator, what goes into files stays as written.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/printjob.h"
#include "platform/tabctrl.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>

namespace {

// Brackets each line of every text Kel asks for, and of Qt's print preview:
// a text shown without brackets did not go through translation. Qt's other
// contexts stay as written (key names must still parse as shortcuts).
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString ctx = QString::fromLatin1(context);
        if (ctx.startsWith(u'Q') && ctx != QLatin1String("QPrintPreviewDialog"))
            return QString();
        QStringList lines = QString::fromUtf8(source).split(u'\n');
        for (QString& line : lines)
            line = u'[' + line + u']';
        return lines.join(u'\n');
    }
    bool isEmpty() const override { return false; }
};

class FrameTranslationTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        AppTest::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

private:
    MarkingTranslator m_translator;
};

bool Marked(const QString& text)
{
    return text.startsWith(u'[') && text.endsWith(u']');
}

// Every text under a menu that is not marked, with its path.
void Unmarked(const QMenu* menu, QStringList& out)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (!Marked(action->text()))
            out << action->text();
        if (action->menu())
            Unmarked(action->menu(), out);
        else if (!action->statusTip().isEmpty() && !Marked(action->statusTip()))
            out << action->text() + QStringLiteral(" (prompt: ") + action->statusTip() + u')';
    }
}

TEST_F(FrameTranslationTest, MenusToolbarTabsAndStatusBarShowTranslatedTexts)
{
    Start();
    QStringList unmarked;
    for (QAction* top : Frame().menuBar()->actions()) {
        if (!Marked(top->text()))
            unmarked << top->text();
        Unmarked(top->menu(), unmarked);
    }
    for (QAction* button : Frame().ToolBar()->actions()) {
        if (!button->isSeparator() && !Marked(button->toolTip()))
            unmarked << button->toolTip();
    }
    const TabCtrl* tabs = View().findChild<TabCtrl*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetItemCount(), 9);
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        if (!Marked(tabs->GetItemText(i)))
            unmarked << tabs->GetItemText(i);
    }
    EXPECT_EQ(unmarked, QStringList());
    // A command's prompt and its tooltip are translated as one text, split after.
    EXPECT_EQ(Frame().MenuItem(57600)->text(), "[&New\tCtrl+N]");
    EXPECT_EQ(Frame().MenuItem(57600)->statusTip(), "[Create a new document]");
    EXPECT_EQ(Frame().ToolbarButton(57600)->toolTip(), "[New]");
    QStringList statusTexts;
    for (const QLabel* label : Frame().StatusBar()->findChildren<QLabel*>())
        statusTexts << label->text();
    EXPECT_TRUE(statusTexts.contains("[Ready]")) << statusTexts.join(u'|').toStdString();
}

TEST_F(FrameTranslationTest, AnUntitledDocumentIsShownTranslatedButNamesItsFilesAsWritten)
{
    Start();
    EXPECT_EQ(Frame().windowTitle(), "[Untitled] - Kel");
    EXPECT_EQ(App().Document().GetTitle(), "Untitled");
    // The PDF a print proposes for a patient without a name is named from the document as written.
    EXPECT_TRUE(QFileInfo(View().PrintJob().ProposedPdf()).fileName().startsWith("Untitled - "))
        << View().PrintJob().ProposedPdf().toStdString();
}

TEST_F(FrameTranslationTest, ThePreviewKeepsOnePrintButtonWhenQtSpeaksTheLanguage)
{
    Start();
    Frame().OnCommand(57609);
    QPrintPreviewDialog* preview = View().PrintJob().Preview();
    ASSERT_NE(preview, nullptr);
    int prints = 0;
    for (const QAction* action : preview->findChildren<QAction*>())
        prints += action->text() == QLatin1String("[Print]") || action->text() == QLatin1String("Print");
    // Qt's own button, taken over; a second one would leave Qt's printing to an untitled PDF.
    EXPECT_EQ(prints, 1);
    preview->close();
    QCoreApplication::processEvents();
}

}
