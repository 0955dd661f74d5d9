#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class Transformable;

// The children a node owns, each at most once (by identity), in no particular order. Most nodes have
// none, one or two (an object's collision box; a box's two corners), so two are held inline and only a
// node with more takes memory of its own.
class ChildList {
public:
    using Child = std::shared_ptr<Transformable>;

    ChildList() noexcept {}
    ~ChildList();
    // Children name their parent; a copied list would own them twice.
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    // Adds `child` unless it is already there; answers whether it was added.
    bool insert(Child child);
    // Removes `child` if it is there; answers how many were removed (0 or 1). The child is released
    // only once the list is consistent again, so its destruction may safely look at this list.
    std::size_t erase(const Child& child);
    bool contains(const Child& child) const;
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

    Child* begin() { return Items(); }
    Child* end() { return Items() + count; }
    const Child* begin() const { return Items(); }
    const Child* end() const { return Items() + count; }

private:
    static constexpr std::uint32_t inlineCapacity = 2;

    Child* Items();
    const Child* Items() const;
    // Moves the children to memory for twice as many.
    void Grow();

    std::uint32_t count = 0;
    std::uint32_t capacity = inlineCapacity;
    union {
        alignas(Child) unsigned char inlineItems[inlineCapacity * sizeof(Child)];
        Child* heapItems;
    };
};
