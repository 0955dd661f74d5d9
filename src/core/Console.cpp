#include "core/Console.h"

#include <cstdio>
#include <utility>

namespace {
std::function<void(std::string_view)> consoleSink;
}

void ConsoleWrite(std::string_view text)
{
    if (consoleSink) {
        consoleSink(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void SetConsoleSink(std::function<void(std::string_view)> sink)
{
    consoleSink = std::move(sink);
}
