#include "core/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace {
EndProcessHandler endProcessHandler = nullptr;
}

void EndProcess(int status, const std::string& message)
{
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fflush(stdout);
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
