// What `kel --help` and `kel --version` print: both end the program before anything else starts.
#pragma once

#include <QString>

#include <cstdio>
#include <optional>

namespace Usage {

// The command line, the switches and the environment variables.
QString HelpText();
// "Kel <version>".
QString VersionText();
// When an argument asks for the help (--help, -h, /?) or the version
// (--version), prints it on out and gives the exit code; otherwise nothing.
// Needs no application object: it runs before one is made.
std::optional<int> HandleInfoSwitch(int argc, const char* const* argv, std::FILE* out);

}
