#pragma once

#include <cstdint>

// Our own deterministic integer hash of two coordinates and a seed (a few multiply-xorshift rounds);
// every random choice in the pictures comes from it, so the output never changes between runs.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

// The hash mapped to [0, 1).
double HashUnit(std::uint32_t x, std::uint32_t y, std::uint32_t seed);
