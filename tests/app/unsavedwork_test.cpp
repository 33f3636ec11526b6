// Unsaved work across a restart, and the "*" of the title: what the working folder keeps of the last New, Open or
// Save, and what a start makes of it.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "document/keldoc.h"
#include "document/workbaseline.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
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

// A start with a document (a double-click) after a crash or a logout: the
// work the folder still holds is offered for saving before the document
// replaces it; with nobody to answer, it is kept in a recovery copy and the
// user is told where.
TEST_F(UnsavedWorkTest, StartingWithADocumentOffersTheUnsavedWorkFirst)
{
    QFile::copy(DataFile("patient.kel"), PathOf("/patient.kel"));
    const struct {
        const char* name;
        int answer; // 0: nobody answers
        const char* title;
    } cases[] = {
        {"Yes", Mb::IdYes, "patient.kel - Kel"},
        {"No", Mb::IdNo, "patient.kel - Kel"},
        {"Cancel", Mb::IdCancel, "Untitled* - Kel"},
        {"unattended", 0, "patient.kel - Kel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ASSERT_TRUE(Frame().OnCommand(ID_FILE_NEW));
        TypeName("Sara");
        EndBySignal();
        const StateFiles left = ReadStateFiles(Dir());

        MessageCapture messages;
        messages.SetAnswer(c.answer);
        m_strAnswer = PathOf("/sara.kel"); // the name Yes saves the untitled work under
        Start({PathOf("/patient.kel")});
        EXPECT_EQ(Title(), c.title);
        ASSERT_EQ(messages.Texts().size(), 1);
        if (c.answer) {
            EXPECT_EQ(messages.Texts()[0], "Save changes to Untitled?");
        } else {
            EXPECT_TRUE(messages.Texts()[0].startsWith("The examination in the working folder (Untitled) was not "
                                                       "saved: it is kept as \""
                                                       + QDir::toNativeSeparators(Dir() + "/recovered ")))
                << messages.Texts()[0].toStdString();
        }
        EXPECT_EQ(QFile::exists(PathOf("/sara.kel")), c.answer == Mb::IdYes);
        if (c.answer == Mb::IdCancel) {
            EXPECT_EQ(ReadStateFiles(Dir()), left);
        }
        const QStringList recovered = QDir(Dir()).entryList({"recovered *.kel"});
        ASSERT_EQ(recovered.size(), c.answer ? 0 : 1);
        QStringList kept = recovered;
        if (c.answer == Mb::IdYes)
            kept << "sara.kel";
        for (const QString& name : kept) {
            QTemporaryDir other;
            CKelDoc doc(other.path());
            doc.NewDocument();
            ASSERT_TRUE(doc.OpenDocument(PathOf("/" + name), nullptr));
            EXPECT_EQ(ReadStateFiles(other.path()), left) << name.toStdString();
            QFile::remove(PathOf("/" + name));
        }
        Quit();
    }
}

}
