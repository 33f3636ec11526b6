/*
 * Describes setup's four windows as constant tables of controls, each wrapped in a template with
 * its size, font and title. A dialog class builds its window from a template and then finds the
 * controls by id, as CWelcomeDlg does with IDC_BEGIN and IDC_FOLDER, so the ids here must agree
 * with those classes. The texts are only marked for translation here and looked up later under
 * kContext. The English text is the key, so changing one letter of it loses its translations.
 */
#include "setup/setuptemplates.h"

#include "setup/setupresource.h"

namespace {

constexpr char kFace[] = "MS Sans Serif";
constexpr int kPoints = 8;
// Shared by both edit fields; the scrolling lets a path or name be longer than the field is wide.
constexpr unsigned kEditStyle = CtlStyle::Border | CtlStyle::AutoHScroll;

// The picture covers the whole window: its 260 by 160 must change together with the size in
// kSplashTemplate.
constexpr DialogControl kSplash[] = {
    {Ctl::Picture, IDB_SPLASH, "", 0, 0, 260, 160, 0, nullptr,
     QT_TRANSLATE_NOOP("SetupTemplates", "Clinical audiometer setup")},
};

// The texts and the group box share the id -1, so none of them can be looked up singly. The begin
// button has no caption because CWelcomeDlg gives it an icon.
constexpr DialogControl kWelcome[] = {
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("SetupTemplates", "Welcome to the Clinical audiometer installation program"),
     10, 8, 260, 10, CtlStyle::Centre},
    {Ctl::Button, IDC_BEGIN, "", 14, 28, 36, 30, 0, nullptr,
     QT_TRANSLATE_NOOP("SetupTemplates", "Begin the installation")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("SetupTemplates", "Begin the installation by clicking the button ."), 58, 39,
     200, 10},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("SetupTemplates", "Directory"), 10, 70, 260, 54},
    {Ctl::Static, -1,
     QT_TRANSLATE_NOOP("SetupTemplates", "Software will be inistall at specified destination directory"), 18, 84, 244,
     10},
    {Ctl::Edit, IDC_FOLDER, "", 18, 100, 244, 13, kEditStyle, nullptr,
     QT_TRANSLATE_NOOP("SetupTemplates", "Directory")},
    {Ctl::Button, IDCANCEL, QT_TRANSLATE_NOOP("SetupTemplates", "E&xit Setup"), 210, 138, 60, 14},
};

// IDC_FOLDER holds the group name here and the destination folder in kWelcome. The same id can
// serve both because a lookup is made within one dialog.
constexpr DialogControl kGroup[] = {
    {Ctl::Static, -1,
     QT_TRANSLATE_NOOP("SetupTemplates", "Setup will add items to the group shown in the Start menu. "), 10, 10, 210,
     10},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("SetupTemplates", "You can enter a new group name below"), 10, 26, 210, 10},
    {Ctl::Edit, IDC_FOLDER, "", 10, 42, 210, 13, kEditStyle, nullptr,
     QT_TRANSLATE_NOOP("SetupTemplates", "You can enter a new group name below")},
    {Ctl::DefButton, IDOK, QT_TRANSLATE_NOOP("SetupTemplates", "&Continue"), 56, 72, 55, 14},
    {Ctl::Button, IDCANCEL, QT_TRANSLATE_NOOP("SetupTemplates", "C&ancel"), 119, 72, 55, 14},
};

// The status line starts empty, to be filled while the steps run. The two buttons are centred: 101
// units lie left of the first, and the second ends at 164 + 55 = 219, leaving 101 of the 320.
constexpr DialogControl kCopying[] = {
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("SetupTemplates", "Begin the installation by clicking the button."), 10, 10,
     300, 10},
    {Ctl::Static, IDC_STATUS, "", 10, 26, 300, 18},
    {Ctl::Progress, IDC_PROGRESS, "", 10, 48, 300, 12, 0, nullptr, QT_TRANSLATE_NOOP("SetupTemplates", "Progress")},
    {Ctl::Button, IDC_SETUP, QT_TRANSLATE_NOOP("SetupTemplates", "Setup"), 101, 72, 55, 14},
    {Ctl::Button, IDCANCEL, QT_TRANSLATE_NOOP("SetupTemplates", "Cancel"), 164, 72, 55, 14},
};

// The context the templates' texts are translated in; "Kel", the product's name, stays as it is.
constexpr char kContext[] = "SetupTemplates";

// The context must equal the one written in each QT_TRANSLATE_NOOP, or the lookup finds no
// translation.
constexpr DialogTemplate kSplashTemplate{IDD_SPLASH, "", kFace, kPoints, 260, 160, kSplash, kContext};
constexpr DialogTemplate kWelcomeTemplate{
    IDD_WELCOME, QT_TRANSLATE_NOOP("SetupTemplates", "Clinical audiometer setup"), kFace, kPoints, 280, 160, kWelcome,
    kContext};
constexpr DialogTemplate kGroupTemplate{IDD_GROUP, "Kel", kFace, kPoints, 230, 96, kGroup, kContext};
constexpr DialogTemplate kCopyingTemplate{
    IDD_COPYING, QT_TRANSLATE_NOOP("SetupTemplates", "Copying Files"), kFace, kPoints, 320, 96, kCopying, kContext};

}

// Like the three functions below, gives a reference to a constant that lasts for the whole run, so
// a caller may keep it.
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
