// The pages and the tuning-fork result dialogs in the interface's language: what they show is translated, what they store is not.
#include "pagecases.h"
#include "pagewindowfixture.h"

#include "pages/abcme.h"
#include "pages/bing.h"
#include "pages/primarttest.h"
#include "pages/webber.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include "markingtranslator.h"

#include <QAbstractButton>
#include <QAccessible>

#include <memory>

namespace {

using PageTranslation = PageWindowTest;

TEST_F(PageTranslation, EveryPageShowsItsTextsInTheInterfaceLanguage)
{
    // Made before the pages, so it is already there when a page looks up its texts while its
    // window is built.
    MarkingTranslator translator;
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        auto page = c.make(nullptr, Dir());
        Show(*page);
        ExpectInInterfaceLanguage(page->GetWindow());
        page->DestroyWindow();
    }
}

TEST_F(PageTranslation, ResultDialogsShowTheirCaptionsAndChoicesInTheInterfaceLanguage)
{
    MarkingTranslator translator;
    // The array owns the dialogs and ends with the test body, before the fixture's m_tab they were
    // made with.
    const std::unique_ptr<CResultDialog> dialogs[] = {std::make_unique<CAbcme>(&m_tab), std::make_unique<CBing>(&m_tab),
                                                      std::make_unique<CWebber>(&m_tab)};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_TRUE(MarkingTranslator::IsMarked(dialog->windowTitle()));
        ExpectInInterfaceLanguage(dialog.get());
    }
}

TEST_F(PageTranslation, ATuningForkCellIsNamedInTheInterfaceLanguageAndStoresTheEnglishWord)
{
    MarkingTranslator translator;
    CPrimaryTest page(nullptr, Dir());
    Show(page);
    const auto M = &MarkingTranslator::Mark;
    const ForkCell& rinne = CPrimaryTest::Cells().front();
    ASSERT_EQ(rinne.nButtonId, 1056); // Rinne, right ear, 128 Hz
    // The pattern and the test's word are marked separately and the number not at all. The
    // finished name, "Rinne right 128 Hz" without its marks, then goes whole into the marked "%1:
    // no result".
    const QString name = M("%1 right %2 Hz").arg(M("Rinne"), QStringLiteral("128"));
    EXPECT_EQ(Control(page, rinne.nButtonId)->accessibleName(), M("%1: no result").arg(name));
    EXPECT_EQ(Control(page, rinne.nResultId)->accessibleName(), M("%1 result").arg(name));
    // The last cell is a Weber one, whose name has no ear in it.
    const ForkCell& weber = CPrimaryTest::Cells().back();
    ASSERT_EQ(weber.test, ForkTest::Weber);
    EXPECT_EQ(Control(page, weber.nButtonId)->accessibleName(),
              M("%1: no result").arg(M("%1 %2 Hz").arg(M("Weber"), QStringLiteral("2048"))));

    // In place before the click, which returns only when the dialog has closed; answer 0 is the
    // first button, "Positive".
    ModalScript script;
    script.Answer(0, Mb::IdOk);
    qobject_cast<QAbstractButton*>(Control(page, rinne.nButtonId))->click();
    EXPECT_EQ(script.Captions(), QStringList{M("Result")});
    EXPECT_EQ(GetDlgItemText(page.GetWindow(), rinne.nResultId), "Positive");
    // To a screen reader the label's name is translated, but its value is the stored word.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Control(page, rinne.nResultId))->text(QAccessible::Value),
              "Positive");
    // A second page, never shown, reads the word back from the file while the translator is still
    // there.
    CPrimaryTest stored(nullptr, Dir());
    stored.LoadState();
    EXPECT_EQ(*stored.TextOf(rinne.nResultId), "Positive");
}

}
