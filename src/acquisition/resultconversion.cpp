/*
 * Turns one or two raw answer bytes into a page value by taking off the offset, once the empty
 * byte has been ruled out.
 */
#include "acquisition/resultconversion.h"

#include "link/protocol.h"

std::int32_t LevelFromByte(std::uint8_t b)
{
    // Tested before the subtraction, which would turn 250 into an ordinary-looking 240.
    if (b == Protocol::kEmptyByte)
        return Protocol::kEmptyValue;
    return std::int32_t{b} - Protocol::kValueOffset;
}

QString TextFromBytes(std::uint8_t b0, std::uint8_t b1)
{
    if (b0 == Protocol::kEmptyByte)
        return QString();
    const float whole = float(int{b0} - Protocol::kValueOffset);
    if (b1 == Protocol::kEmptyByte)
        return QString::asprintf("%d", int(whole));
    const float hundredths = float(int{b1} - Protocol::kValueOffset) / 100.0f;
    const float value = whole > 0 ? whole + hundredths : whole - hundredths;
    return QString::asprintf("%0.2f", double(value));
}
