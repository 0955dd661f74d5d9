#pragma once

#include <string>

// Ends the process the one way the game ever ends early: writes `message` to the console exactly as given
// and exits with `status`. Every fatal error and the win go through here, so tests can swap the exit for a
// throw and assert the message of any path.
[[noreturn]] void EndProcess(int status, const std::string& message);

// A fatal error: the message, then exit status 1.
[[noreturn]] void Fatal(const std::string& message);

// Replaces the process exit: tests throw instead, and the browser build stops the game on its page. The
// handler must not return; it is called after the message has been printed and flushed. nullptr restores
// the real exit.
using EndProcessHandler = void (*)(int status, const std::string& message);
void SetEndProcessHandler(EndProcessHandler handler);
