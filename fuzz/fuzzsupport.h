// What every fuzz target shares: one Qt application, a working directory of its own, message boxes swallowed.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// Made once, on the first input: the offscreen Qt application, the fonts,
// a fresh working directory (given to every object, never made current:
// libFuzzer reads its corpus by relative paths), and a capture that answers every
// message box with its default button.
void Init();

// The working directory as pages capture it.
const QString& WorkDir();

// Writes the bytes as the working file name ("/pta_test.tmp"), replacing it.
void WriteFile(const QString& name, const std::uint8_t* data, std::size_t size);

// Forgets the messages shown by the last input, so that none accumulate.
void ForgetMessages();

}
