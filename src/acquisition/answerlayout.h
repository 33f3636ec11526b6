// Where the data bytes of each instrument answer go in its test page: byte ranges, their conversion, the members they fill.
#pragma once

#include <cstdint>
#include <span>

class CABLB2;
class CPTA2;
class CSISI3;
class CSpeech3;
class CToneDecay1;

// An answer's data bytes: the received packet's data area. The length byte
// of the packet is not consulted; the bytes are taken where the layout says.
using AnswerBytes = std::span<const std::uint8_t>;

// Each fills the members its answer carries and touches nothing else, the
// state file included. Data shorter than the answer's length (Protocol::
// AnswerLength) convert nothing and give false.

// 0xA0: both ears' threshold series, masking noise and the four averages.
bool ConvertPureTone(AnswerBytes data, CPTA2& page);
// 0xA1: the four curves, scores then glyph codes.
bool ConvertSpeechCurves(AnswerBytes data, CSpeech3& page);
// 0xB1: result texts 0 ... 51; 52 ... 61 keep what they hold.
bool ConvertSpeechResults(AnswerBytes data, CSpeech3& page);
// 0xA2: the 108 values in the state file's order.
bool ConvertToneDecay(AnswerBytes data, CToneDecay1& page);
// 0xA3: per method, both ears' frequencies, scores and noise, then both
// ears' result codes, which come as they are (not as levels).
bool ConvertSisi(AnswerBytes data, CSISI3& page);
// 0xA4: the reference ear and the measured block; the copy block stays.
bool ConvertAblb(AnswerBytes data, CABLB2& page);
