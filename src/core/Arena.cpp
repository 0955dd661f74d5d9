#include "core/Arena.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace {
// After a small first block, so that a small level costs little, blocks of one size as large as a huge
// page: a large level takes few system allocations and, where the system offers huge pages, few page
// faults. The last block's unused part is never touched.
constexpr std::size_t firstBlockBytes = 64 * 1024;
constexpr std::size_t blockBytes = 2 * 1024 * 1024;
} // namespace

Arena* Arena::Create()
{
    return new Arena();
}

namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
// A whole block mapped from the system at a multiple of its size, so it is exactly one huge page where
// the system gives them; null when the system refuses.
std::byte* MapHugeBlock()
{
    const std::size_t mapped = 2 * blockBytes;
    void* address = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) {
        return nullptr;
    }
    auto* start = static_cast<std::byte*>(address);
    const std::size_t head = (blockBytes - reinterpret_cast<std::uintptr_t>(start) % blockBytes) % blockBytes;
    if (head > 0) {
        munmap(start, head);
    }
    munmap(start + head + blockBytes, mapped - head - blockBytes);
    madvise(start + head, blockBytes, MADV_HUGEPAGE);  // only advice: where refused, ordinary pages serve
    return start + head;
}
#endif

} // namespace

Arena::~Arena()
{
    for (const Block& block : blocks) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
        if (block.alignment == 0) {
            munmap(block.memory, blockBytes);
            continue;
        }
#endif
        ::operator delete(block.memory, std::align_val_t{block.alignment});
    }
}

void* Arena::Allocate(std::size_t bytes, std::size_t alignment)
{
    const std::size_t padding = (alignment - reinterpret_cast<std::uintptr_t>(next) % alignment) % alignment;
    if (next != nullptr && padding + bytes <= left) {
        std::byte* memory = next + padding;
        next = memory + bytes;
        left -= padding + bytes;
        return memory;
    }
    // An allocation larger than a block gets a block of its own; the current block stays open.
    const std::size_t nextBlockBytes = blocks.empty() ? firstBlockBytes : blockBytes;
    if (bytes + alignment > nextBlockBytes) {
        return NewBlock(bytes, std::max(alignment, alignof(std::max_align_t)));
    }
    next = NewBlock(nextBlockBytes, alignof(std::max_align_t));
    left = nextBlockBytes;
    return Allocate(bytes, alignment);
}

// A block of the ordinary size comes straight from the system where it can; any other from the heap.
std::byte* Arena::NewBlock(std::size_t bytes, std::size_t alignment)
{
    // Room in the list first: a block allocated but not listed would never be freed.
    if (blocks.size() == blocks.capacity()) {
        blocks.reserve(2 * blocks.size() + 8);
    }
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    if (bytes == blockBytes) {
        if (std::byte* mapped = MapHugeBlock()) {
            blocks.push_back(Block{mapped, 0});
            return mapped;
        }
    }
#endif
    auto* memory = static_cast<std::byte*>(::operator new(bytes, std::align_val_t{alignment}));
    blocks.push_back(Block{memory, alignment});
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
