/*
 * Folds in the seed, x and y one after another, mixing after each, so the two coordinates are not
 * interchangeable.
 */
#include "Hash.h"

namespace {

// One round of a well-mixing 32-bit finaliser.
std::uint32_t Mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

}  // namespace

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    return Mix(Mix(Mix(seed ^ 0x9E3779B9u) ^ x) + y * 0x85EBCA6Bu);
}

double HashUnit(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    // Keeps 24 bits, so the largest result is 16777215 / 16777216.
    return (Hash(x, y, seed) >> 8) / 16777216.0;
}
