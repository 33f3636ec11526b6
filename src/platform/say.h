// The program's one way of writing a line to a terminal: "Kel: <text>".
#pragma once

#include <QString>

#include <cstdio>

// Writes "Kel: ", the text on one line (its control characters and the bytes
// of a file name that are not UTF-8 written out, OneLine::Escape) and a line
// break to the stream, and flushes it: a line a script or a person reads as it
// comes, which outside text (a file's name, a server's answer) cannot split or
// colour.
void Say(std::FILE* to, const QString& text);
