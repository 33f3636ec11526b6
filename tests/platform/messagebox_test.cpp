// Message boxes answer by themselves in automation and in tests, by the route the message policy chose.
#include "platform/messagebox.h"
#include "platform/messagepolicy.h"
#include "platform/modaldialog.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, CaptureKeepsTextsAndAnswersWithTheDefaultButton)
{
    MessageCapture capture;
    EXPECT_EQ(ShowMessageBox("USB Port Error"), Mb::IdOk);
    EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo | Mb::IconQuestion), Mb::IdYes);
    // The same question as above now gets No, because the flag moves the default to the second
    // button.
    EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo | Mb::DefButton2), Mb::IdNo);
    // A set answer outranks the default, which would be Yes here.
    capture.SetAnswer(Mb::IdNo);
    EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo), Mb::IdNo);
    EXPECT_EQ(capture.Texts(), (QStringList{"USB Port Error", "Leave?", "Leave?", "Leave?"}));
}

TEST(MessageBox, AutomationWritesOneLineToStandardError)
{
    ::testing::internal::CaptureStderr();
    // No capture is alive in this test, so the box takes the route in force at the start; a box
    // without a caption of its own is written under "Kel".
    EXPECT_EQ(ShowMessageBox("Set baud rate Error", Mb::OkCancel), Mb::IdOk);
    EXPECT_EQ(ShowCaptionedMessageBox("Cilinical audiometer setup", "Leave?", Mb::YesNo), Mb::IdYes);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Kel: Set baud rate Error\nCilinical audiometer setup: Leave?\n");
}

TEST(MessageBox, CaptureKeepsEachBoxsCaption)
{
    MessageCapture capture;
    ShowMessageBox("USB Port Error");
    ShowCaptionedMessageBox("Cilinical audiometer setup", "Leave?", Mb::YesNo);
    EXPECT_EQ(capture.Captions(), (QStringList{"Kel", "Cilinical audiometer setup"}));
}

}

namespace {

// The route is the innermost policy's; a silent one answers without a word,
// and the route in force before it comes back when it ends.
TEST(MessageBox, ThePolicyChosenAtStartRoutesEveryBoxAndDialog)
{
    ASSERT_EQ(MessagePolicy::Current(), MessageRoute::StandardError);
    ::testing::internal::CaptureStderr();
    {
        MessagePolicy quiet(MessageRoute::Silent);
        EXPECT_TRUE(MessagesUnattended());
        // This flag picks the second button for unattended runs; the plain Yes/No box written to
        // standard error above answers Yes.
        EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo | Mb::UnattendedButton2), Mb::IdNo);
        QDialog dialog;
        dialog.setWindowTitle("Webber");
        // The silent route cancels the dialog without showing it, and the text compared at the end
        // has no line for "Webber".
        EXPECT_EQ(RunModalDialog(dialog), Mb::IdCancel);
        EXPECT_FALSE(dialog.isVisible());
        // This changes the policy in place, so the next box is written although the block has not
        // ended.
        quiet.SetRoute(MessageRoute::StandardError);
        ShowMessageBox("USB Port Error");
    }
    // The inner policy is gone, so this line can only come from the route that was in force before
    // it.
    ShowMessageBox("Set baud rate Error");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kel: USB Port Error\nKel: Set baud rate Error\n");
    // Only the route is asked for here; a box opened under it would wait for a person.
    MessagePolicy person(MessageRoute::Window);
    EXPECT_FALSE(MessagesUnattended());
}

}
