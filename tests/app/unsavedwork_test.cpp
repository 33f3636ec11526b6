// Unsaved work across a restart, and the "*" of the title: what the working folder keeps of the last New, Open or
// Save, and what a start makes of it.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "app/workbaseline.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int kNameId = 1066; // "Name :" on the case history

class UnsavedWorkTest : public AppTest {
protected:
    QString Title() { return Frame().windowTitle(); }
    void TypeName(const QString& text)
    {
        auto* name = qobject_cast<QLineEdit*>(FindControl(View().ShownPage()->GetWindow(), kNameId));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, text);
    }
    // Lets the title follow what the working folder and the page did.
    static void Settle() { QTest::qWait(50); }
    // Ends as a logout does: no question, the files as they are.
    void EndBySignal()
    {
        Frame().RequestClose();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Frame().isVisible(); }, 2000));
        Quit();
    }
    QStringList QuestionsBeforeNew()
    {
        MessageCapture messages;
        messages.SetAnswer(Mb::IdCancel);
        Frame().OnCommand(ID_FILE_NEW);
        return messages.Texts();
    }
};

// New, typing and a reading, then the session ends without a save (a
// logout's signal, or Exit answered No): the next start shows the work as
// unsaved and asks before throwing it away.
TEST_F(UnsavedWorkTest, WorkNotSavedBeforeTheEndIsUnsavedAfterTheNextStart)
{
    for (const bool bySignal : {true, false}) {
        SCOPED_TRACE(bySignal ? "signal" : "Exit, No");
        Start();
        ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
        TypeName("Sara");
        View().OnConnectAndRead();
        if (bySignal) {
            EndBySignal();
        } else {
            MessageCapture messages;
            messages.SetAnswer(Mb::IdNo);
            Frame().OnCommand(ID_APP_EXIT);
            EXPECT_EQ(messages.Texts(), QStringList{"Save changes to Untitled?"});
            Quit();
        }
        const StateFiles left = ReadStateFiles(Dir());

        Start();
        EXPECT_EQ(Title(), "Untitled* - Kel");
        EXPECT_EQ(QuestionsBeforeNew(), QStringList{"Save changes to Untitled?"});
        EXPECT_EQ(ReadStateFiles(Dir()), left);
        Quit();
    }
}

// A document opened, changed and left unsaved comes back as that document:
// its title marked, and a Save writes it without asking for a name.
TEST_F(UnsavedWorkTest, AChangedDocumentComesBackUnderItsOwnName)
{
    QFile::copy(DataFile("patient.kel"), PathOf("/patient.kel"));
    Start({PathOf("/patient.kel")});
    EXPECT_EQ(Title(), "patient.kel - Kel");
    TypeName(" Karimi");
    Settle();
    EXPECT_EQ(Title(), "patient.kel* - Kel"); // as soon as it is typed
    EndBySignal();

    Start();
    EXPECT_EQ(Title(), "patient.kel* - Kel");
    m_strAnswer.clear(); // a file dialog would cancel the save
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    EXPECT_EQ(Title(), "patient.kel - Kel");
    EXPECT_TRUE(ReadBytes("/patient.kel").contains("Karimi"));
    Quit();

    // Saved: the next start has nothing unsaved.
    Start();
    EXPECT_EQ(Title(), "patient.kel - Kel");
    EXPECT_TRUE(QuestionsBeforeNew().isEmpty());
    EXPECT_FALSE(HoldsUnsavedWork(Dir()));
}

// The title follows the files of the working folder, whoever wrote them: a
// reading from the instrument marks it, a Save clears it.
TEST_F(UnsavedWorkTest, TheTitleMarksUnsavedResultsAtOnce)
{
    Start();
    EXPECT_EQ(Title(), "Untitled - Kel");
    Frame().OnCommand(ID_CONNECT_AND_READ);
    EXPECT_EQ(Title(), "Untitled* - Kel");
    EXPECT_TRUE(HoldsUnsavedWork(Dir()));
    m_strAnswer = PathOf("/read.kel");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE));
    EXPECT_EQ(Title(), "read.kel - Kel");
    EXPECT_FALSE(HoldsUnsavedWork(Dir()));
}

}
