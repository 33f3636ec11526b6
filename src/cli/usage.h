// What `kel --help` and `kel --version` print: both end the program before anything else starts.
#pragma once

#include <QString>

#include <cstdio>

namespace Usage {

// The command line, the switches and the environment variables.
QString HelpText();
// "Kel <version>".
QString VersionText();
// Prints the help or the version on out and gives the exit code. Needs no
// application object: it runs before one is made.
int Print(bool bHelp, std::FILE* out);

}
