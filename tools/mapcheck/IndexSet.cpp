/*
 * Packs the set into whole 64-bit words, so 65 indices take two, and counts or copies out those
 * words.
 */
#include "IndexSet.h"

#include <bit>

IndexSet::IndexSet(int size) : words(static_cast<size_t>((size + 63) / 64), 0)
{
}

int IndexSet::Count() const
{
    int count = 0;
    for (std::uint64_t word : words) {
        count += std::popcount(word);
    }
    return count;
}

std::string IndexSet::Bytes() const
{
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::uint64_t));
}
