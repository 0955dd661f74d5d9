#pragma once

#include <functional>

// The line printed when memory runs out.
extern const char* const outOfMemoryMessage;

// Runs `body` and returns its result; when memory runs out inside it (a level-building thread's shortage
// is raised again on the calling thread), prints one line and returns status 1 instead of an abort. The
// stack is unwound first, so the line can be printed; main returns the status at once.
int EndingOnOutOfMemory(const std::function<int()>& body);
