// The hand-filled pages in the running program: typed, left for other tabs, the program ended and started again,
// the report saved and opened with its document, a page whose file cannot be written.
#include "appfixture.h"
#include "unprivileged.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "pages/asehistory.h"
#include "pages/primarttest.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/tabctrl.h"
#include "report/report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>

namespace {

constexpr int kCaseHistoryTab = 0;
constexpr int kOtoscopyTab = 1;
constexpr int kPrimaryTestTab = 2;
constexpr int kPtaTab = 3;
constexpr int kReportTab = 8;

class ClinicalForms : public AppTest {
protected:
    void ChooseTab(int index) { View().Tab().Bar()->setCurrentIndex(index); }
    QWidget* Control(int id) { return FindControl(View().ShownPage()->GetWindow(), id); }
    QString Text(int id) { return GetDlgItemText(View().ShownPage()->GetWindow(), id); }
    // Key events with their characters, of any script, as a keyboard sends them.
    void Type(int id, const QString& text)
    {
        QWidget* control = Control(id);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c == u'\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                            c == u'\n' ? QStringLiteral("\r") : QString(c));
            QApplication::sendEvent(control, &press);
        }
    }
};

TEST_F(ClinicalForms, WhatIsTypedOnTheThreeFormsIsThereAfterOtherTabsAndARestart)
{
    const QString persian = QString::fromUtf8("گوش چپ کم شنوا\nآزمون دوباره");
    Start();
    Type(1066, "Sara Karimi");
    QTest::mouseClick(Control(1054), Qt::LeftButton, {}, QPoint(6, 6)); // best ear: right
    ChooseTab(kPrimaryTestTab);
    {
        ModalScript script;
        script.Answer(2, Mb::IdOk);
        qobject_cast<QAbstractButton*>(Control(1092))->click(); // Weber 512 Hz
    }
    Type(1228, "Wax");
    ChooseTab(kReportTab);
    Type(CReport::kTextId, persian);
    ChooseTab(kPtaTab);
    ChooseTab(kCaseHistoryTab);
    EXPECT_EQ(Text(1066), "Sara Karimi");

    Quit();
    Start();
    EXPECT_EQ(Text(1066), "Sara Karimi");
    EXPECT_TRUE(IsDlgButtonChecked(View().ShownPage()->GetWindow(), 1054));
    ChooseTab(kPrimaryTestTab);
    EXPECT_EQ(Text(1139), "Midline");
    EXPECT_EQ(Text(1228), "Wax");
    ChooseTab(kReportTab);
    EXPECT_EQ(Text(CReport::kTextId), QString(persian).replace("\n", "\r\n"));
}

// The case history shows the file at every paint of its own: after New the
// next one shows the empty form, over what was typed and not yet written.
TEST_F(ClinicalForms, NewEmptiesTheShownCaseHistoryAtItsNextPaint)
{
    Start();
    Type(1066, "Sara Karimi");
    QTest::mouseClick(Control(1221), Qt::LeftButton, {}, QPoint(6, 6)); // miscarriage
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    QTest::qWait(50);
    EXPECT_EQ(Text(1066), "");
    EXPECT_FALSE(IsDlgButtonChecked(View().ShownPage()->GetWindow(), 1221));
    const QByteArray reset = ReadBytes("/casehistory.tmp");
    ChooseTab(kPtaTab);
    EXPECT_EQ(ReadBytes("/casehistory.tmp"), reset);
    EXPECT_FALSE(reset.contains("Sara"));
}

// Open and New show the new examination on the page that is shown, not made
// again: its values, its report, and neither "Sudden" nor "Smooth" (a pair
// bound to no value) chosen, as on a page made now.
TEST_F(ClinicalForms, OpenAndNewShowTheNewExaminationOnTheShownPage)
{
    Start();
    const CPage* history = View().ShownPage();
    QTest::mouseClick(Control(CCaseHistory::kSuddenId), Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(IsDlgButtonChecked(history->GetWindow(), CCaseHistory::kSuddenId));
    ASSERT_TRUE(App().OpenDocumentFile(DataFile("golden.kel")));
    EXPECT_EQ(View().ShownPage(), history);
    EXPECT_EQ(Text(1066), "Sara Karimi");
    EXPECT_FALSE(IsDlgButtonChecked(history->GetWindow(), CCaseHistory::kSuddenId));

    ChooseTab(kReportTab);
    const CPage* report = View().ShownPage();
    Type(CReport::kTextId, "left ear");
    MessageCapture unsaved; // "Save changes?" is answered No
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    EXPECT_EQ(View().ShownPage(), report);
    EXPECT_EQ(Text(CReport::kTextId), "");
}

// The report belongs to its examination: Save writes it beside the document,
// New empties it, Open brings back the one beside the document, or none.
TEST_F(ClinicalForms, TheReportGoesWithItsDocument)
{
    Start();
    ChooseTab(kReportTab);
    Type(CReport::kTextId, "Report of the first patient");
    m_strAnswer = PathOf("/first.kel");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    const QByteArray firstReport = ReadBytes(CReport::kFile);
    EXPECT_TRUE(firstReport.contains("first patient"));
    EXPECT_EQ(ReadBytes("/first.kelreport"), firstReport);
    EXPECT_FALSE(ReadBytes("/first.kel").contains("first patient")); // the document's own format is unchanged

    // The next patient starts with an empty report, whose text is asked about before it is thrown away.
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    EXPECT_EQ(Text(CReport::kTextId), "");
    Type(CReport::kTextId, "Report of the second patient");
    {
        MessageCapture messages;
        messages.SetAnswer(Mb::IdCancel);
        App().OpenDocumentFile(PathOf("/first.kel"));
        EXPECT_EQ(messages.Texts(), QStringList{"Save changes to Untitled?"});
    }
    m_strAnswer = PathOf("/second.kel");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));

    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/first.kel")));
    EXPECT_EQ(Text(CReport::kTextId), "Report of the first patient");
    EXPECT_EQ(ReadBytes(CReport::kFile), firstReport);
    EXPECT_TRUE(ReadBytes("/second.kelreport").contains("second patient"));

    // A document of another writer has no report beside it: none is shown with it.
    ASSERT_TRUE(App().OpenDocumentFile(DataFile("patient.kel")));
    EXPECT_EQ(Text(CReport::kTextId), "");
    EXPECT_FALSE(App().Document().IsModified());
}

// A report that cannot be written beside the document fails the save, says
// which file, and writes neither.
TEST_F(ClinicalForms, ASaveWhoseReportCannotBeWrittenWritesNothing)
{
    Start();
    ChooseTab(kReportTab);
    Type(CReport::kTextId, "Report");
    ASSERT_TRUE(QDir().mkpath(PathOf("/third.kelreport")));
    m_strAnswer = PathOf("/third.kel");
    MessageCapture messages;
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("third.kelreport")) << messages.Texts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(PathOf("/third.kel")));
    EXPECT_EQ(Frame().windowTitle(), "Untitled* - Kel");
}

// A page whose file cannot be written when its tab is left keeps its window
// and what is typed in it: the tab stays, once the message is said, until the
// cause is mended.
TEST_F(ClinicalForms, APageThatCannotWriteItsFileIsNotLeft)
{
    const struct {
        const char* page;
        int tab;
        int id;
        const char* file;
    } cases[] = {
        {"case history", kCaseHistoryTab, 1066, "/casehistory.tmp"},
        {"otoscopy", kOtoscopyTab, 1029, "/otoscopy_test.tmp"},
        {"report", kReportTab, CReport::kTextId, CReport::kFile},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ChooseTab(c.tab);
        ChooseTab(kPtaTab); // the page's file is there
        ChooseTab(c.tab);
        Type(c.id, "typed");
        const QString typed = Text(c.id);
        ASSERT_TRUE(SetMode(PathOf(c.file), 0444));
        {
            MessageCapture messages;
            ChooseTab(kPtaTab);
            EXPECT_EQ(FirstLines(messages.Texts()), QStringList{"Fail writing on drive C:"});
        }
        EXPECT_EQ(View().Tab().GetCurSel(), c.tab);
        EXPECT_EQ(View().m_nCurTab, c.tab);
        View().ShownPage()->GetWindow()->repaint(); // the message box covered the page
        EXPECT_EQ(Text(c.id), typed);

        ASSERT_TRUE(SetMode(PathOf(c.file), 0644));
        ChooseTab(kPtaTab);
        EXPECT_EQ(View().m_nCurTab, kPtaTab);
        EXPECT_TRUE(ReadBytes(c.file).contains("typed"));
    }
}

}
