#pragma once

#include "core/Arena.h"

#include <new>
#include <utility>
#include <vector>

class GameObject;

// Level objects made together in one arena, with their nodes and boxes, listed in the order made. The
// objects are destroyed with the list; the arena's memory goes once nothing points into it any more.
class LevelObjects {
public:
    // An empty list with an arena of its own.
    LevelObjects();
    ~LevelObjects();
    LevelObjects(LevelObjects&& other) noexcept;
    LevelObjects& operator=(LevelObjects&& other) noexcept;
    LevelObjects(const LevelObjects&) = delete;
    LevelObjects& operator=(const LevelObjects&) = delete;

    // Makes a `Piece` in the arena from `arguments` followed by the arena, and lists it last. The place in
    // the list is taken first: a piece made but not listed would never be destroyed.
    template <class Piece, class... Arguments>
    Piece& Make(Arguments&&... arguments)
    {
        void* memory = ArenaAllocator<Piece>(arena).allocate(1);
        objects.push_back(nullptr);
        try {
            Piece* piece = new (memory) Piece(std::forward<Arguments>(arguments)..., arena);
            objects.back() = piece;
            return *piece;
        } catch (...) {
            objects.pop_back();
            throw;
        }
    }
    // Room for `count` objects in the list.
    void Reserve(std::size_t count) { objects.reserve(count); }

    const std::vector<GameObject*>& Objects() const { return objects; }

private:
    // Destroys the objects, first to last.
    void Clear() noexcept;

    ArenaRef arena;
    std::vector<GameObject*> objects;
};
