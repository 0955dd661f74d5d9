#include "core/Arena.h"

namespace {
// The first block; later ones grow geometrically, so a large level takes few system allocations.
constexpr std::size_t firstBlockBytes = 64 * 1024;
} // namespace

Arena::Arena() : memory(firstBlockBytes) {}

Arena* Arena::Create()
{
    return new Arena();
}

void* Arena::Allocate(std::size_t bytes, std::size_t alignment)
{
    return memory.allocate(bytes, alignment);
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
