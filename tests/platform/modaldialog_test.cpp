// Modal dialogs answer by script in tests and cancel by themselves in automated runs, never waiting for a user.
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// The radios form one group, and their index counts from 0 at 1050: "Mid Line", 1052, is 2, and -1
// means that none is chosen.
constexpr DialogControl kControls[] = {
    {Ctl::Radio, 1050, "Right", 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, "Left", 14, 28, 80, 10},
    {Ctl::Radio, 1052, "Mid Line", 14, 44, 80, 10},
    {Ctl::DefButton, 1, "OK", 117, 7, 50, 14},
    {Ctl::Button, 2, "Cancel", 117, 24, 50, 14},
};
constexpr DialogTemplate kTemplate{148, "Webber", "MS Sans Serif", 8, 174, 87, kControls};

// Like the program's dialogs: OK takes the chosen position, Cancel nothing.
class ChoiceDialog : public QDialog {
public:
    ChoiceDialog()
    {
        // The controls have to be built first, since the connections below look them up by number.
        BuildDialog(this, kTemplate);
        connect(qobject_cast<QAbstractButton*>(FindControl(this, 1)), &QAbstractButton::clicked, this, [this] {
            m_nChosen = GetRadioIndex(this, 1050);
            accept();
        });
        connect(qobject_cast<QAbstractButton*>(FindControl(this, 2)), &QAbstractButton::clicked, this,
                &QDialog::reject);
    }
    // The start value is neither an index from 0 to 2 nor the -1 for no choice, so finding -7
    // later shows that OK's handler never ran.
    int m_nChosen = -7;
};

TEST(ModalDialog, AScriptPicksAButtonAndPressesOkOrCancelThroughTheDialogsOwnButtons)
{
    ModalScript script;
    // Answers are used up in the order given, one for each dialog run.
    script.Answer(2, Mb::IdOk);
    script.Answer(-1, Mb::IdOk);
    // The script picks the second radio and then cancels; the choice stays -7, because only OK's
    // handler reads the radios.
    script.Answer(1, Mb::IdCancel);
    struct Case {
        int result;
        int chosen;
    };
    for (const Case expected : {Case{Mb::IdOk, 2}, Case{Mb::IdOk, -1}, Case{Mb::IdCancel, -7}}) {
        ChoiceDialog dialog;
        EXPECT_EQ(RunModalDialog(dialog), expected.result);
        EXPECT_EQ(dialog.m_nChosen, expected.chosen);
    }
    // Nothing pending means that each of the three runs took its own answer.
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(script.Captions(), QStringList({"Webber", "Webber", "Webber"}));
}

TEST(ModalDialog, AStepSeesTheDialogAndADialogWithoutAStepIsCancelled)
{
    ModalScript script;
    QString seen;
    script.Then([&seen](QDialog& dialog) {
        seen = GetDlgItemText(&dialog, 1052);
        dialog.accept();
    });
    // A step that neither accepts nor rejects does not hang the test: the run ends with Cancel.
    script.Then([](QDialog&) {}); // leaves it open
    ChoiceDialog first, second, third;
    EXPECT_EQ(RunModalDialog(first), Mb::IdOk);
    EXPECT_EQ(seen, "Mid Line");
    EXPECT_EQ(RunModalDialog(second), Mb::IdCancel);
    // Both steps are used up by now, so this dialog is cancelled for want of one.
    EXPECT_EQ(RunModalDialog(third), Mb::IdCancel);
    // Captions count the dialogs that were run, including the one without a step.
    EXPECT_EQ(script.Captions().size(), 3);
    {
        ModalScript inner; // the innermost script answers
        inner.Answer(0, Mb::IdOk);
        ChoiceDialog dialog;
        EXPECT_EQ(RunModalDialog(dialog), Mb::IdOk);
    }
    // Still 3: the fourth dialog went to the inner script and left no trace in this one.
    EXPECT_EQ(script.Captions().size(), 3);
}

TEST(ModalDialog, AnAutomatedRunCancelsAnUnscriptedDialogWithOneLineOnStandardError)
{
    // The expected line below depends on this setting of the environment, so the test stops here
    // without it.
    ASSERT_EQ(qEnvironmentVariable("KEL_MESSAGES"), "stderr");
    ChoiceDialog dialog;
    ::testing::internal::CaptureStderr();
    // With no script alive, the message route decides: it cancels and writes the caption and the
    // answer.
    EXPECT_EQ(RunModalDialog(dialog), Mb::IdCancel);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kel: Webber: Cancel\n");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_nChosen, -7);
}

}
