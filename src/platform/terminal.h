// The console the program was started from: whether a stream is one, and a line typed on it without being shown.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace Terminal {

// Whether the stream is the console (a terminal), not a file or a pipe.
bool IsTerminal(std::FILE* stream);
// A line typed on the console without its characters shown (a password);
// nothing when standard input is not the console.
std::optional<std::string> ReadHiddenLine();

}
