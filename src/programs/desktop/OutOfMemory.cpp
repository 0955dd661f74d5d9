#include "programs/desktop/OutOfMemory.h"

#include "core/Console.h"

#include <new>

const char* const outOfMemoryMessage = "Ran out of memory. Exiting...\n";

int EndingOnOutOfMemory(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        // Whatever the failed request was building has been freed by now, so printing is safe.
        ConsoleWrite(outOfMemoryMessage);
        return 1;
    }
}
