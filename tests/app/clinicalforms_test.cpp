// The three hand-filled pages in the running program: typed, left for other tabs, the program ended and started again.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "pages/primarttest.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/tabctrl.h"
#include "report/report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>

namespace {

constexpr int kCaseHistoryTab = 0;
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

TEST_F(ClinicalForms, TheReportIsNoPartOfThePatientDocument)
{
    Start();
    ChooseTab(kReportTab);
    Type(CReport::kTextId, "Report of nobody's document");
    m_strAnswer = PathOf("/patient.kel");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    const QByteArray document = ReadBytes("/patient.kel");
    ASSERT_FALSE(document.isEmpty());
    EXPECT_FALSE(document.contains("nobody"));
    const QByteArray report = ReadBytes(CReport::kFile);
    EXPECT_TRUE(report.contains("nobody")); // the page was renewed for the save

    // New and Open leave both the file and the field alone.
    for (int command : {ID_FILE_NEW, ID_FILE_MRU_FILE1}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(Frame().OnCommand(command));
        QApplication::processEvents();
        EXPECT_EQ(ReadBytes(CReport::kFile), report);
        EXPECT_EQ(Text(CReport::kTextId), "Report of nobody's document");
    }
}

}
