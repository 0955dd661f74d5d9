#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Bulk memory for many small objects made together and released together (a level's objects and their
// scene nodes): each allocation is a pointer bump, nothing is freed one by one, and the whole arena goes
// when the last allocator into it goes. Every shared_ptr made with allocate_shared keeps a copy of its
// allocator, so a node that outlives the level (a key carried under the player) keeps the memory alive.
// One thread allocates from an arena at a time; allocators may be copied and dropped on any thread.
class Arena {
public:
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // A fresh arena; it lives as long as an ArenaAllocator holds it.
    static Arena* Create();

    void* Allocate(std::size_t bytes, std::size_t alignment);
    void Hold() noexcept;
    // Frees the arena when this was its last holder.
    void Release() noexcept;

private:
    Arena() = default;
    ~Arena();

    // A new block of `bytes`, aligned to `alignment`, kept until the arena goes.
    std::byte* NewBlock(std::size_t bytes, std::size_t alignment);

    struct Block {
        std::byte* memory;
        std::size_t alignment;  // as allocated from the heap; 0 for a block mapped from the system
    };

    std::atomic<std::size_t> holders{0};
    std::vector<Block> blocks;
    std::byte* next = nullptr;  // the free part of the last block
    std::size_t left = 0;
};

// A standard allocator into an arena, or onto the ordinary heap when it holds none (the default), so
// the same code makes a level's objects in bulk and single objects one by one.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;

    ArenaAllocator() noexcept = default;
    explicit ArenaAllocator(Arena* arena) noexcept : arena(arena) { Hold(); }
    ArenaAllocator(const ArenaAllocator& other) noexcept : arena(other.arena) { Hold(); }
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena(other.GetArena()) { Hold(); }
    ArenaAllocator& operator=(const ArenaAllocator& other) noexcept
    {
        ArenaAllocator kept(other);
        std::swap(arena, kept.arena);
        return *this;
    }
    ~ArenaAllocator()
    {
        if (arena != nullptr) {
            arena->Release();
        }
    }

    T* allocate(std::size_t count)
    {
        if (arena == nullptr) {
            if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
                return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
            }
            return static_cast<T*>(::operator new(count * sizeof(T)));
        }
        return static_cast<T*>(arena->Allocate(count * sizeof(T), alignof(T)));
    }
    // Arena memory is given back only with the whole arena.
    void deallocate(T* memory, std::size_t) noexcept
    {
        if (arena == nullptr) {
            // Unsized: clang declares the sized forms only with -fsized-deallocation.
            if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
                ::operator delete(memory, std::align_val_t{alignof(T)});
            } else {
                ::operator delete(memory);
            }
        }
    }

    Arena* GetArena() const noexcept { return arena; }

    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const noexcept
    {
        return arena == other.GetArena();
    }

private:
    void Hold() noexcept
    {
        if (arena != nullptr) {
            arena->Hold();
        }
    }

    Arena* arena = nullptr;
};

// What a holder of the arena keeps: an allocator of plain bytes.
using ArenaRef = ArenaAllocator<std::byte>;
