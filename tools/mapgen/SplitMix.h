#pragma once

#include <cstdint>

// A small random number generator whose output is fixed by its seed on every platform (the standard
// library's distributions are not), so a generated map is the same wherever it is made.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state(seed) {}

    // The next 64 random bits.
    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from 0 to count-1 (count > 0).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

private:
    std::uint64_t state;
};
