// Where setup installs on a Linux desktop: the stand-ins for the default folder, the Windows folder,
// the system folder and the Start menu.
#pragma once

#include <QString>

struct InstallPlaces {
    // The menu group the dialogs propose, and an unattended installation takes.
    static constexpr char kDefaultGroup[] = "Kel Program";

    QString home;         // the user's home: the default destination folder is made here
    QString configHome;   // the user's configuration folder ($XDG_CONFIG_HOME)
    QString dataHome;     // the user's data folder ($XDG_DATA_HOME): menu entries, icons, document types
    QString systemFolder; // the user's library folder ($KEL_LIBDIR)

    // From $HOME, $XDG_CONFIG_HOME, $XDG_DATA_HOME and $KEL_LIBDIR, with the
    // freedesktop defaults ~/.config, ~/.local/share and ~/.local/lib.
    static InstallPlaces FromEnvironment();

    // "Kel 70" in the home folder.
    QString DefaultDestination() const;
    // Where "kelpath.doc" goes: "kel" in the configuration folder.
    QString WindowsFolder() const;
    // The applications menu's folder of entries; the group's folder is made in it.
    QString MenuFolder() const;
    QString GroupFolder(const QString& group) const;
};

// A group name as a file name and menu name: lower-case letters and digits,
// every other run of characters a single '-' ("Kel Program" gives
// "kel-program"); "kel" when nothing is left.
QString GroupId(const QString& group);
