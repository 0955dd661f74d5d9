#pragma once

// Lets a test assert the status and the message of any path that ends the process (fatal errors and the
// win), on top of ProcessExitThrows.

#include "core/ProcessExitThrows.h"

#include <gtest/gtest.h>

#include <string>

// Runs `action`, which must end the process; returns the exit it asked for. Fails the test if it returns.
template <typename Action>
ProcessExit ExpectProcessExit(Action&& action)
{
    ProcessExitThrows throws;
    try {
        action();
    } catch (const ProcessExit& exit) {
        return exit;
    }
    ADD_FAILURE() << "the process was expected to end";
    return ProcessExit(-999, "");
}

// Asserts that `statement` ends the process with status 1 after printing exactly `message` last.
#define EXPECT_FATAL(statement, message)                                          \
    do {                                                                          \
        ProcessExit fatalExit_ = ExpectProcessExit([&] { statement; });          \
        EXPECT_EQ(fatalExit_.status, 1);                                          \
        EXPECT_EQ(std::string(fatalExit_.what()), std::string(message));         \
    } while (false)
