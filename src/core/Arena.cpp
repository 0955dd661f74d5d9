#include "core/Arena.h"

#include <cstdint>

namespace {
// Blocks of one size: large enough that a level takes few system allocations, small enough that the
// last block's unused part costs little. Pages of a block are only touched as objects fill them.
constexpr std::size_t blockBytes = 1024 * 1024;
} // namespace

Arena* Arena::Create()
{
    return new Arena();
}

void* Arena::Allocate(std::size_t bytes, std::size_t alignment)
{
    const std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(next) % alignment) % alignment;
    if (next == nullptr || padding + bytes > left) {
        // An allocation larger than a block gets a block of its own size; the current block stays open.
        if (bytes + alignment > blockBytes) {
            blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes + alignment));
            std::byte* own = blocks.back().get();
            return own + (alignment - reinterpret_cast<std::uintptr_t>(own) % alignment) % alignment;
        }
        blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(blockBytes));
        next = blocks.back().get();
        left = blockBytes;
        return Allocate(bytes, alignment);
    }
    std::byte* memory = next + padding;
    next = memory + bytes;
    left -= padding + bytes;
    return memory;
}

void Arena::Hold() noexcept
{
    holders.fetch_add(1, std::memory_order_relaxed);
}

void Arena::Release() noexcept
{
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}
