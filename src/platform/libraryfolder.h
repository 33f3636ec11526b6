// The user's own library folder: where the installer puts the libraries meant for the system folder.
#pragma once

#include <QString>

// $KEL_LIBDIR when set, otherwise ".local/lib" in the user's home. The
// dynamic loader does not search it; programs that load a library by name
// at run time look there themselves.
QString UserLibraryFolder();
