#pragma once

// Sends the game's console text nowhere while alive; restored when it goes. The autoplayer, the benchmarks
// and the tests use it.

#include "core/Console.h"

class MutedConsole {
public:
    MutedConsole() { SetConsoleSink([](std::string_view) {}); }
    ~MutedConsole() { SetConsoleSink(nullptr); }
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;
};
