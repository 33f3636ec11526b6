// Message boxes answer by themselves in automation and in tests.
#include "platform/messagebox.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, CaptureKeepsTextsAndAnswersWithTheDefaultButton)
{
    MessageCapture capture;
    EXPECT_EQ(ShowMessageBox("USB Port Error"), Mb::IdOk);
    EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo | Mb::IconQuestion), Mb::IdYes);
    EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo | Mb::DefButton2), Mb::IdNo);
    capture.SetAnswer(Mb::IdNo);
    EXPECT_EQ(ShowMessageBox("Leave?", Mb::YesNo), Mb::IdNo);
    EXPECT_EQ(capture.Texts(), (QStringList{"USB Port Error", "Leave?", "Leave?", "Leave?"}));
}

TEST(MessageBox, AutomationWritesOneLineToStandardError)
{
    ::testing::internal::CaptureStderr();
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
