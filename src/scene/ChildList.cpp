/*
 * Keeps distinct children in one contiguous run, in the object itself up to inlineCapacity and on
 * the heap beyond it. Items() chooses the storage from capacity alone, so capacity and heapItems
 * must change together. Only the slots below count hold live objects, hence the placement new and
 * explicit destructor calls.
 */
#include "scene/ChildList.h"

#include <new>
#include <utility>

ChildList::~ChildList()
{
    Child* items = Items();
    for (std::uint32_t index = 0; index < count; ++index) {
        items[index].~Child();
    }
    if (capacity > inlineCapacity) {
        ::operator delete(heapItems);
    }
}

bool ChildList::insert(Child child)
{
    if (contains(child)) {
        return false;
    }
    if (count == capacity) {
        Grow();
    }
    new (Items() + count) Child(std::move(child));
    ++count;
    return true;
}

std::size_t ChildList::erase(const Child& child)
{
    Child* items = Items();
    for (std::uint32_t index = 0; index < count; ++index) {
        if (items[index] == child) {
            // Holds the erased child until return, so its destructor runs once the list is
            // consistent again. The last item fills the gap, so order is not kept: erasing B from
            // A B C D leaves A D C.
            Child removed = std::move(items[index]);
            items[index] = std::move(items[count - 1]);
            items[count - 1].~Child();
            --count;
            return 1;
        }
    }
    return 0;
}

bool ChildList::contains(const Child& child) const
{
    for (const Child& item : *this) {
        if (item == child) {
            return true;
        }
    }
    return false;
}

ChildList::Child* ChildList::Items()
{
    return capacity > inlineCapacity ? heapItems : std::launder(reinterpret_cast<Child*>(inlineItems));
}

const ChildList::Child* ChildList::Items() const
{
    return capacity > inlineCapacity ? heapItems : std::launder(reinterpret_cast<const Child*>(inlineItems));
}

void ChildList::Grow()
{
    const std::uint32_t grown = capacity * 2;
    Child* moved = static_cast<Child*>(::operator new(grown * sizeof(Child)));
    Child* items = Items();
    for (std::uint32_t index = 0; index < count; ++index) {
        new (moved + index) Child(std::move(items[index]));
        items[index].~Child();
    }
    if (capacity > inlineCapacity) {
        ::operator delete(heapItems);
    }
    // Set last, because Items() and the delete above still need the old pointer and capacity.
    heapItems = moved;
    capacity = grown;
}
