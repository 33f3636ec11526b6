// setup's dialogs: what each button does, the way from the splash through the dialogs, accessible controls.
#include "dialogchecks.h"
#include "markingtranslator.h"
#include "setupfixture.h"

#include "platform/messagebox.h"
#include "setup/copydlg.h"
#include "setup/groupdlg.h"
#include "setup/setupresource.h"
#include "setup/setuptemplates.h"
#include "setup/splashwnd.h"
#include "setup/welcomedlg.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTest>

namespace {

// Drives setup's dialogs by clicking controls found by their ids, then checks the dialogs' flags,
// the folders on the disk and the messages shown. The welcome dialog makes the destination folder,
// the group dialog makes the menu group's folder and the copying dialog runs the installation.
// CSplashWnd leads from one to the next through a callback that shows each dialog and returns its
// result. A MessageCapture is created before each click that brings up a message; it collects the
// texts and gives the answer.
void Click(QDialog& dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(FindControl(&dialog, id));
    // A failed ASSERT leaves only this function, not the calling test, which then goes on without
    // the click.
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

TEST_F(SetupTest, WelcomeOffersTheDefaultFolderAndMakesTheOneEntered)
{
    CWelcomeDlg welcome(Destination());
    EXPECT_EQ(GetDlgItemText(&welcome, IDC_FOLDER), Destination());
    // Neither "clinic" nor "programs" exists under the root yet, so the dialog has to make the
    // parent folders too.
    const QString folder = Root() + "/clinic/programs/Kel 70";
    SetDlgItemText(&welcome, IDC_FOLDER, folder);
    welcome.show();
    Click(welcome, IDC_BEGIN);
    EXPECT_TRUE(welcome.m_bBegin);
    EXPECT_EQ(welcome.m_strDestination, folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(welcome.result(), QDialog::Accepted);
}

TEST_F(SetupTest, WelcomeStaysWhenTheFolderCannotBeMade)
{
    // A plain file in the place of a parent folder stops the folder from being made whatever the
    // user's rights are, so the test also holds for root.
    Write(Root() + "/occupied", "a file where the folder should go");
    CWelcomeDlg welcome(Root() + "/occupied/Kel 70");
    welcome.show();
    MessageCapture messages;
    Click(welcome, IDC_BEGIN);
    EXPECT_EQ(messages.Texts(), QStringList{"can not create the folder"});
    EXPECT_FALSE(welcome.m_bBegin);
    // The dialog stays open so that another folder can be entered.
    EXPECT_TRUE(welcome.isVisible());
}

// A relative folder would be made on the installation medium, where setup
// runs, and its menu entry would not start: it is refused with a message.
TEST_F(SetupTest, WelcomeRefusesAFolderThatIsNoFullPath)
{
    // With the root as current directory, a relative folder made by mistake would turn up in the
    // listing at the end of the test.
    ASSERT_TRUE(QDir::setCurrent(Root()));
    // The tilde is not expanded: "~/Kel 70" is judged as typed and does not begin with a slash.
    // The empty text is refused in the same way.
    for (const char* typed : {"Kel 70", "../x", "~/Kel 70", ""}) {
        SCOPED_TRACE(typed);
        CWelcomeDlg welcome(Destination());
        SetDlgItemText(&welcome, IDC_FOLDER, typed);
        welcome.show();
        MessageCapture messages;
        Click(welcome, IDC_BEGIN);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].startsWith("The destination folder must be a full path"));
        EXPECT_FALSE(welcome.m_bBegin);
        EXPECT_TRUE(welcome.isVisible());
    }
    // Only the fixture's own "home" may be there after all four attempts.
    EXPECT_EQ(QDir(Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"home"});
}

// The installer speaks the interface's language; what the user typed stays as typed.
TEST_F(SetupTest, WelcomeSpeaksTheInterfacesLanguage)
{
    // The translator puts square brackets around texts from the two contexts named here, so a text
    // without brackets did not pass through translation.
    const MarkingTranslator translator({QStringLiteral("SetupTemplates"), QStringLiteral("CWelcomeDlg")});
    ASSERT_TRUE(QDir::setCurrent(Root()));
    CWelcomeDlg welcome(Destination());
    EXPECT_EQ(welcome.windowTitle(), "[Clinical audiometer setup]");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(FindControl(&welcome, IDCANCEL))->text(), "[E&xit Setup]");
    EXPECT_EQ(FindControl(&welcome, IDC_FOLDER)->accessibleName(), "[Directory]");
    // The "%1" looks like a placeholder of QString::arg. It must come out as typed and not be
    // filled with the other value in the message.
    SetDlgItemText(&welcome, IDC_FOLDER, "Kel %1");
    welcome.show();
    MessageCapture messages;
    Click(welcome, IDC_BEGIN);
    EXPECT_EQ(messages.Texts(),
              QStringList{"[The destination folder must be a full path, beginning with \"/\" (such as \""
                          + Destination() + "\"): \"Kel %1\" is not.]"});
}

TEST_F(SetupTest, ExitSetupAnsweredNoKeepsTheWelcomeDialog)
{
    CWelcomeDlg welcome(Destination());
    welcome.show();
    MessageCapture messages;
    messages.SetAnswer(Mb::IdNo);
    Click(welcome, IDCANCEL);
    EXPECT_EQ(messages.Texts(), QStringList{"Are you sure yo want to exit?"});
    EXPECT_EQ(messages.Captions(), QStringList{"Cilinical audiometer setup"});
    EXPECT_TRUE(welcome.isVisible());
    // m_bExit is true after the answer No and false after Yes; whether the dialog has closed is
    // told by its visibility.
    EXPECT_TRUE(welcome.m_bExit);

    // The same dialog is asked again, which shows that the first No left it working.
    messages.SetAnswer(Mb::IdYes);
    Click(welcome, IDCANCEL);
    EXPECT_FALSE(welcome.isVisible());
    EXPECT_FALSE(welcome.m_bExit);
    EXPECT_FALSE(welcome.m_bBegin);
}

TEST_F(SetupTest, GroupContinuesIntoItsFolderOrCancels)
{
    CGroupDlg group(Places());
    EXPECT_EQ(GetDlgItemText(&group, IDC_FOLDER), "Kel Program");
    SetDlgItemText(&group, IDC_FOLDER, "Audiology");
    Click(group, IDOK);
    EXPECT_TRUE(group.m_bContinue);
    EXPECT_EQ(group.m_strGroup, "Audiology");
    // The Continue button itself makes the group's folder, before any file is copied.
    EXPECT_TRUE(QFileInfo(Places().GroupFolder("Audiology")).isDir());

    // Cancelling needs a new dialog, since the first has already continued and set its flags.
    CGroupDlg cancelled(Places());
    MessageCapture messages;
    Click(cancelled, IDCANCEL);
    EXPECT_EQ(messages.Texts(), QStringList{"Setup is Canceled!"});
    EXPECT_TRUE(cancelled.m_bCancelled);
    EXPECT_FALSE(cancelled.m_bContinue);
}

TEST_F(SetupTest, CopyingRunsTheStepsOnceWithTheProgressFilled)
{
    MakeMedium(Root() + "/medium");
    // The welcome dialog makes this folder on the usual way through setup; here the copying dialog
    // is used alone.
    QDir().mkpath(Destination());
    CCopyDlg copying(Places(), Destination(), "Kel Program");
    auto* progress = qobject_cast<QProgressBar*>(FindControl(&copying, IDC_PROGRESS));
    EXPECT_EQ(progress->minimum(), 1);
    EXPECT_EQ(progress->maximum(), 1000);
    copying.show();
    MessageCapture messages;
    Click(copying, IDC_SETUP);
    EXPECT_EQ(messages.Texts(), QStringList{"Installation Complete."});
    EXPECT_EQ(progress->value(), 1000);
    // The button is switched off by the run, so a second click cannot start the steps again.
    EXPECT_FALSE(FindControl(&copying, IDC_SETUP)->isEnabled());
    // The status keeps the text of the last step, which writes kelpath.doc.
    EXPECT_EQ(GetDlgItemText(&copying, IDC_STATUS), "copying \\kelpath.doc to windows\\");
    EXPECT_EQ(copying.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(Destination() + "/kel"));
}

TEST_F(SetupTest, CopyingCancelledCopiesNothing)
{
    MakeMedium(Root() + "/medium");
    CCopyDlg copying(Places(), Destination(), "Kel Program");
    MessageCapture messages;
    Click(copying, IDCANCEL);
    EXPECT_EQ(messages.Texts(), QStringList{"Setup is Canceled!"});
    EXPECT_TRUE(copying.m_bCancelled);
    // The destination was not made beforehand, so its absence shows that cancelling made neither
    // the folder nor a file in it.
    EXPECT_FALSE(QFileInfo::exists(Destination()));
}

// The splash leads on only from a dialog that ended the way that goes on.
TEST_F(SetupTest, TheSplashLeadsThroughTheDialogsThatAreAnsweredOnward)
{
    MakeMedium(Root() + "/medium");
    // Each word of an ending is used up by one dialog, in the order shown. "begin cancel" begins
    // in the welcome dialog and cancels in the group dialog, so the copying dialog never appears.
    const struct {
        const char* ending; // how the user leaves each dialog, in turn
        const char* shown;
        bool installed;
    } cases[] = {
        {"begin continue setup", "CWelcomeDlg CGroupDlg CCopyDlg", true},
        {"close", "CWelcomeDlg", false},
        {"begin cancel", "CWelcomeDlg CGroupDlg", false},
        {"begin close", "CWelcomeDlg CGroupDlg", false},
        {"begin continue cancel", "CWelcomeDlg CGroupDlg CCopyDlg", false},
    };
    for (const auto& c : cases) {
        // Removes what the case before installed; otherwise the program from the first case would
        // still be found in the later ones.
        QDir(Places().home).removeRecursively();
        QStringList endings = QString::fromLatin1(c.ending).split(' ');
        QStringList shown;
        // The callback takes the place of a user at each dialog. takeFirst needs a list that is
        // not empty, so an ending must hold a word for every dialog that appears.
        CSplashWnd splash(Places(), [&](QDialog& dialog) {
            shown << dialog.metaObject()->className();
            const QString ending = endings.takeFirst();
            const int id = ending == "begin" ? IDC_BEGIN
                : ending == "continue"       ? IDOK
                : ending == "setup"          ? IDC_SETUP
                                             : IDCANCEL;
            // "close" ends the dialog through reject() and not through a button, yet it must stop
            // the chain just as Cancel does.
            if (ending == "close")
                dialog.reject();
            else
                Click(dialog, id);
            return dialog.result();
        });
        MessageCapture messages;
        splash.RunDialogs();
        EXPECT_EQ(shown.join(' '), c.shown) << c.ending;
        EXPECT_EQ(QFileInfo::exists(Destination() + "/kel"), c.installed) << c.ending;
        // The splash ends as accepted even when the user gave up on the way, so its result does
        // not tell whether anything was installed.
        EXPECT_EQ(splash.result(), QDialog::Accepted) << c.ending;
    }
}

TEST(SetupTemplates, EveryControlThatIsNotPlainTextHasAName)
{
    for (const DialogTemplate* tpl : {&SetupTemplates::Splash(), &SetupTemplates::Welcome(), &SetupTemplates::Group(),
                                      &SetupTemplates::Copying()}) {
        QDialog dialog;
        // The controls are built from the template alone, so the names must be in the template and
        // cannot come from a dialog class.
        BuildDialog(&dialog, *tpl);
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // A label is known by its own text. The splash picture is a label too but shows an
            // image, so it is not passed over.
            if (control->inherits("QLabel") && control->objectName() != QString::number(IDB_SPLASH))
                continue;
            EXPECT_FALSE(control->accessibleName().isEmpty()) << tpl->id << " " << control->objectName().toStdString();
        }
    }
}

// The installer's dialogs take their keys as the program's do: Enter on
// "C&ancel" cancels, Escape runs Cancel's own handling ("Setup is Canceled!").
TEST_F(SetupTest, TheDialogsTakeTheirKeysAndShowTheirTextsWhole)
{
    MakeMedium(Root() + "/medium");
    QDir().mkpath(Destination());
    // Each entry is a function that makes a new dialog, not a dialog, so CheckDialog can make one
    // whenever it needs a fresh start.
    const std::pair<const char*, DialogMaker> dialogs[] = {
        {"welcome", [this] { return std::unique_ptr<QDialog>(new CWelcomeDlg(Destination())); }},
        {"group", [this] { return std::unique_ptr<QDialog>(new CGroupDlg(Places())); }},
        {"copying", [this] { return std::unique_ptr<QDialog>(new CCopyDlg(Places(), Destination(), "Kel Program")); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        CheckDialog(make);
    }
    CGroupDlg group(Places());
    group.show();
    MessageCapture messages;
    // The key goes to the folder field, where the user would be typing, so it has to get from
    // there to the dialog's cancel handling.
    QTest::keyClick(FindControl(&group, IDC_FOLDER), Qt::Key_Escape);
    EXPECT_EQ(messages.Texts(), QStringList{"Setup is Canceled!"});
    EXPECT_TRUE(group.m_bCancelled);
}

}
