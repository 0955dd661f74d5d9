#pragma once

// Makes the game's process exit throw instead, so a test can assert the status and the message of any
// path that ends the process (fatal errors and the win).

#include "core/Fatal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

struct ProcessExit : std::runtime_error {
    ProcessExit(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// While alive, ending the process throws ProcessExit.
class ProcessExitThrows {
public:
    ProcessExitThrows() { SetEndProcessHandler(&Throw); }
    ~ProcessExitThrows() { SetEndProcessHandler(nullptr); }
    ProcessExitThrows(const ProcessExitThrows&) = delete;
    ProcessExitThrows& operator=(const ProcessExitThrows&) = delete;

private:
    [[noreturn]] static void Throw(int status, const std::string& message) { throw ProcessExit(status, message); }
};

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
