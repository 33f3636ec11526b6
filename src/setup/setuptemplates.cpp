#include "setup/setuptemplates.h"

#include "setup/setupresource.h"

namespace {

constexpr char kFace[] = "MS Sans Serif";
constexpr int kPoints = 8;
constexpr unsigned kEditStyle = CtlStyle::Border | CtlStyle::AutoHScroll;

constexpr DialogControl kSplash[] = {
    {Ctl::Picture, IDB_SPLASH, "", 0, 0, 260, 160, 0, nullptr, "Clinical audiometer setup"},
};

constexpr DialogControl kWelcome[] = {
    {Ctl::Static, -1, "Welcome to the Clinical audiometer installation program", 10, 8, 260, 10, CtlStyle::Centre},
    {Ctl::Button, IDC_BEGIN, "", 14, 28, 36, 30, 0, nullptr, "Begin the installation"},
    {Ctl::Static, -1, "Begin the installation by clicking the button .", 58, 39, 200, 10},
    {Ctl::GroupBox, -1, "Directory", 10, 70, 260, 54},
    {Ctl::Static, -1, "Software will be inistall at specified destination directory", 18, 84, 244, 10},
    {Ctl::Edit, IDC_FOLDER, "", 18, 100, 244, 13, kEditStyle, nullptr, "Directory"},
    {Ctl::Button, IDCANCEL, "E&xit Setup", 210, 138, 60, 14},
};

constexpr DialogControl kGroup[] = {
    {Ctl::Static, -1, "Setup will add items to the group shown in the Start menu. ", 10, 10, 210, 10},
    {Ctl::Static, -1, "You can enter a new group name below", 10, 26, 210, 10},
    {Ctl::Edit, IDC_FOLDER, "", 10, 42, 210, 13, kEditStyle, nullptr, "You can enter a new group name below"},
    {Ctl::DefButton, IDOK, "&Continue", 56, 72, 55, 14},
    {Ctl::Button, IDCANCEL, "C&ancel", 119, 72, 55, 14},
};

constexpr DialogControl kCopying[] = {
    {Ctl::Static, -1, "Begin the installation by clicking the button.", 10, 10, 300, 10},
    {Ctl::Static, IDC_STATUS, "", 10, 26, 300, 18},
    {Ctl::Progress, IDC_PROGRESS, "", 10, 48, 300, 12, 0, nullptr, "Progress"},
    {Ctl::Button, IDC_SETUP, "Setup", 101, 72, 55, 14},
    {Ctl::Button, IDCANCEL, "Cancel", 164, 72, 55, 14},
};

constexpr DialogTemplate kSplashTemplate{IDD_SPLASH, "", kFace, kPoints, 260, 160, kSplash};
constexpr DialogTemplate kWelcomeTemplate{IDD_WELCOME, "Clinical audiometer setup", kFace, kPoints, 280, 160, kWelcome};
constexpr DialogTemplate kGroupTemplate{IDD_GROUP, "Kel", kFace, kPoints, 230, 96, kGroup};
constexpr DialogTemplate kCopyingTemplate{IDD_COPYING, "Copying Files", kFace, kPoints, 320, 96, kCopying};

}

const DialogTemplate& SetupTemplates::Splash()
{
    return kSplashTemplate;
}

const DialogTemplate& SetupTemplates::Welcome()
{
    return kWelcomeTemplate;
}

const DialogTemplate& SetupTemplates::Group()
{
    return kGroupTemplate;
}

const DialogTemplate& SetupTemplates::Copying()
{
    return kCopyingTemplate;
}
