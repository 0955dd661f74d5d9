#include "core/Arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Request {
    std::size_t bytes;
    std::size_t alignment;
};

// Small pieces, pieces that leave a block almost full, and pieces larger than a block: each is aligned as
// asked and none overlaps another, so every pattern written survives all later allocations.
TEST(Arena, AllocationsAreAlignedAndKeepTheirOwnBytes)
{
    const Request requests[] = {{1, 1},     {232, 8},       {3, 1},         {72, 16},      {1000000, 8}, {64, 64},
                                {48000, 8}, {3000000, 16},  {88, 8},        {1048576, 8},  {5, 4},       {2, 256}};
    ArenaRef arena(Arena::Create());
    std::vector<std::pair<unsigned char*, Request>> made;
    unsigned char pattern = 1;
    for (int round = 0; round < 3; ++round) {
        for (const Request& request : requests) {
            auto* memory = static_cast<unsigned char*>(arena.GetArena()->Allocate(request.bytes, request.alignment));
            ASSERT_NE(memory, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % request.alignment, 0u) << request.bytes;
            std::memset(memory, pattern++, request.bytes);
            made.emplace_back(memory, request);
        }
    }
    pattern = 1;
    for (const auto& [memory, request] : made) {
        const std::vector<unsigned char> expected(request.bytes, pattern++);
        EXPECT_EQ(std::memcmp(memory, expected.data(), request.bytes), 0) << request.bytes;
    }
}

// An allocator without an arena works on the ordinary heap, one allocation at a time.
TEST(Arena, AnAllocatorWithoutAnArenaUsesTheHeap)
{
    ArenaAllocator<double> heap;
    double* values = heap.allocate(3);
    values[2] = 1.5;
    EXPECT_EQ(values[2], 1.5);
    heap.deallocate(values, 3);
    EXPECT_EQ(heap, ArenaAllocator<int>());
    EXPECT_FALSE(heap == ArenaAllocator<double>(ArenaRef(Arena::Create())));
}

} // namespace
