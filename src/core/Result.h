#pragma once

#include "core/Failure.h"

#include <utility>
#include <variant>

// A value, or the failure that kept it from being made.
template <typename T>
class Result {
public:
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state(std::in_place_index<1>, std::move(failure)) {}

    bool HasValue() const { return state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    // The value; only when there is one.
    T& operator*() { return std::get<0>(state); }
    const T& operator*() const { return std::get<0>(state); }
    T* operator->() { return &std::get<0>(state); }
    const T* operator->() const { return &std::get<0>(state); }
    // The failure; only when there is no value.
    const Failure& Error() const { return std::get<1>(state); }

private:
    std::variant<T, Failure> state;
};
