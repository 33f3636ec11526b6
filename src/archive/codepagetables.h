// The 8-bit code pages that working files can be written in.
#pragma once

#include <cstddef>

struct CodePageTable {
    const char* name;
    const char16_t* upper; // characters of the bytes 0x80..0xFF
};

extern const CodePageTable kCodePageTables[];
extern const std::size_t kCodePageTableCount;
