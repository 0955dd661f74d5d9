#pragma once

#include <functional>

// The line printed when memory runs out.
extern const char* const outOfMemoryMessage;

// Runs `body` and returns its result; when memory runs out inside it, ends the process with one line and
// status 1 instead of an abort. The stack is unwound first, so the line can be printed.
int EndingOnOutOfMemory(const std::function<int()>& body);
