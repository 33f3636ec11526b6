// A small random number source with a fixed seed, the same numbers on every run and every machine.
#pragma once

#include <cstdint>

// splitmix64: the standard library's distributions differ between
// implementations, so the pictures draw their numbers from this alone.
class CSeededRandom {
public:
    explicit CSeededRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // A number in [0, 1).
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // A number in [low, high).
    double Between(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t m_state;
};
