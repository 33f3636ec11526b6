// The examination the simulated instrument reports: one plausible patient's results in the instrument's answer layouts.
#pragma once

#include "link/protocol.h"

#include <QString>

#include <cstdint>

namespace Examination {

// The data bytes of the answer to a packet request; empty for any other byte.
Protocol::Bytes AnswerData(std::uint8_t request);

// One value as the instrument sends it: value + 10, or 250 for "no value" (1000).
std::uint8_t LevelByte(int value);
// A number text as the instrument sends it, in two bytes: "" (no value), a
// whole number "45", or one with two decimals "52.50", "-5.50". The first
// byte is the whole part + 10, the second the hundredths + 10, or 250 when
// the number is whole. A whole part of 0 goes as 10 whatever its sign, and
// the receiver reads it as negative: "-0.25" arrives as sent, "0.25" would
// not.
void AppendText(Protocol::Bytes& bytes, const QString& text);

}
