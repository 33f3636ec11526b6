// Where the installer puts the libraries meant for the system (the vendor's driver library), and what such a library's file is called.
#pragma once

#include <QString>

// $KEL_LIBDIR when set, otherwise the folder the installer puts such
// libraries in: ".local/lib" in the user's home on Linux, which the dynamic
// loader does not search (programs that load a library by name at run time
// look there themselves); the system folder on Windows.
QString UserLibraryFolder();

// The file of the library called name: "libftd2xx.so" on Linux,
// "FTD2XX.DLL" on Windows.
QString LibraryFileName(const QString& name);
