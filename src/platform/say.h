// The program's one way of writing a line to a terminal: "Kel: <text>".
#pragma once

#include <QString>

#include <cstdio>

// Writes "Kel: ", the text in the system's encoding and a line break to the
// stream, and flushes it: a line a script or a person reads as it comes.
void Say(std::FILE* to, const QString& text);
