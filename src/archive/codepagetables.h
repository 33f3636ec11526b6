// The 8-bit code pages that working files can be written in.
#pragma once

#include <cstddef>
#include <span>

// A character that the code page lacks, written as the byte of one that
// stands for it.
struct BestFit {
    char16_t from;
    char to;
};

struct CodePageTable {
    const char* name;
    const char16_t* upper; // characters of the bytes 0x80..0xFF
    std::span<const BestFit> bestFit = {};
};

extern const CodePageTable kCodePageTables[];
extern const std::size_t kCodePageTableCount;
