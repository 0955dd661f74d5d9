/*
 * Fatal funnels into EndProcess, which prints before handing over. A handler that returned would
 * fall through to std::exit, keeping the noreturn promise.
 */
#include "core/Fatal.h"

#include "core/Console.h"

#include <cstdlib>

namespace {
EndProcessHandler endProcessHandler = nullptr;
}

void EndProcess(int status, const std::string& message)
{
    ConsoleWrite(message);
    if (endProcessHandler != nullptr) {
        endProcessHandler(status, message);
    }
    std::exit(status);
}

void Fatal(const std::string& message)
{
    EndProcess(1, message);
}

void SetEndProcessHandler(EndProcessHandler handler)
{
    endProcessHandler = handler;
}
