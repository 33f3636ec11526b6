// How the instrument's answer bytes become page values: a level, a number text, or the byte itself.
#pragma once

#include <QString>

#include <cstdint>

// The instrument sends every value, glyph code or index plus 10, and the
// byte 250 for "no value". 250 gives the empty marker 1000; any other byte b
// gives b - 10 (so 10 is 0 and 0 is -10).
std::int32_t LevelFromByte(std::uint8_t b);

// A number text sent as two bytes: the whole part plus 10, then the
// hundredths plus 10 (250: a whole number). (250, any) is the empty text;
// (22, 250) is "12"; (22, 35) is "12.25"; (5, 60) is "-5.50". The hundredths
// are added to a positive whole part and taken from any other, so a whole
// part of 0 always reads as negative: (10, 35) is "-0.25". The value is
// computed and held in single precision before it is written with two
// decimals.
QString TextFromBytes(std::uint8_t b0, std::uint8_t b1);
