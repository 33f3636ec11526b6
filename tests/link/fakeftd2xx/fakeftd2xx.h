// A stand-in for the vendor's D2XX library: the calls the link makes, recorded, and bytes to read, scripted.
#pragma once

#include <cstdint>

struct FakeFtd2xx {
    std::uint32_t openStatus = 0; // what FT_Open answers
    int openedDevice = -1;
    std::uint32_t baud = 0;
    std::uint32_t readTimeout = 0; // 0: never set, as the driver starts
    std::uint32_t writeTimeout = 0;
    int writeCalls = 0;
    int bytesPerWrite = 0; // the largest count one FT_Write was given
    std::uint8_t written[64] = {};
    int writtenCount = 0;
    std::uint8_t toRead[512] = {}; // what FT_Read hands out, a byte a call
    int toReadCount = 0;
    int readPosition = 0;
};

// Exported by the stand-in: its one state, for the test to script and inspect.
extern "C" FakeFtd2xx* FakeFtd2xxState();
