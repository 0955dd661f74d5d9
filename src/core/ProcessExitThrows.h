#pragma once

// Turns the game's process exit into a thrown ProcessExit, so a caller outlives every path that ends the
// process (fatal errors) and can read its status and message. The tests and the autoplayer use it.

#include "core/Fatal.h"

#include <stdexcept>
#include <string>

// The game asking to end the process: the status it asked for, and what it printed last as what().
struct ProcessExit : std::runtime_error {
    ProcessExit(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

// While alive, ending the process throws ProcessExit. Trap: the handler is process-wide, so only one may
// be alive at a time, and it must outlive whatever can end the process (declare it before the game).
class ProcessExitThrows {
public:
    ProcessExitThrows() { SetEndProcessHandler(&Throw); }
    ~ProcessExitThrows() { SetEndProcessHandler(nullptr); }
    ProcessExitThrows(const ProcessExitThrows&) = delete;
    ProcessExitThrows& operator=(const ProcessExitThrows&) = delete;

private:
    // The handler: throws instead of exiting.
    [[noreturn]] static void Throw(int status, const std::string& message) { throw ProcessExit(status, message); }
};
