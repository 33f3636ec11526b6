// setup --unattended DESTINATION: the installation without dialogs, for a clinic's IT person or a deployment script.
#pragma once

#include "setup/installplaces.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace Unattended {

inline constexpr char kSwitch[] = "--unattended";

// Whether the program's arguments (after its name) ask for it.
bool Requested(const QStringList& arguments);

// The same steps and checks as the dialogs, into the destination (made when
// it is not there) with the proposed menu group; every status and message
// goes to err. The medium is the current directory. 0 when the installation
// is complete, 1 when it is not, 2 for arguments that name no destination.
int Install(const InstallPlaces& places, const QStringList& arguments, const QString& callerFolder, std::FILE* err);

}
