#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A fixed-size set of small indices (opened doors, used keys) that can be hashed and compared, so a
// search can remember the combinations it has seen.
class IndexSet {
public:
    IndexSet() = default;
    // A set able to hold the indices 0 to size-1, all absent.
    explicit IndexSet(int size);

    // Whether `index` is in the set.
    bool Has(int index) const { return (words[static_cast<size_t>(index / 64)] >> (index % 64)) & 1u; }
    // Puts `index` in the set.
    void Add(int index) { words[static_cast<size_t>(index / 64)] |= std::uint64_t{1} << (index % 64); }
    // The number of indices present.
    int Count() const;
    // The set as bytes, for use as (part of) a hash key.
    std::string Bytes() const;
    bool operator==(const IndexSet& other) const = default;

private:
    std::vector<std::uint64_t> words;
};
