#pragma once

// Lets a test assert the failure a loader, the set-up or a frame hands back: there is one, it ends the
// program with status 1, and its message is exactly the one given.

#include "core/Failure.h"
#include "core/Result.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

// Shows a failure in gtest's messages by its status and text.
inline void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << "status " << failure.status << ": " << testing::PrintToString(failure.message);
}

inline testing::AssertionResult FailsWith(const std::optional<Failure>& failure, const std::string& message)
{
    if (!failure) {
        return testing::AssertionFailure() << "no failure; expected: " << message;
    }
    if (failure->status != 1 || failure->message != message) {
        return testing::AssertionFailure() << "status " << failure->status << ", message: " << failure->message
                                           << "\nexpected status 1, message: " << message;
    }
    return testing::AssertionSuccess();
}

template <typename T>
testing::AssertionResult FailsWith(const Result<T>& result, const std::string& message)
{
    return FailsWith(result ? std::nullopt : std::optional<Failure>(result.Error()), message);
}
