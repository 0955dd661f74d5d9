#pragma once

// Sends the game's console text nowhere while alive; restored when it goes. Needs no test framework: the
// autoplayer and the benchmarks use it too.

#include "core/Console.h"

class MutedConsole {
public:
    MutedConsole() { SetConsoleSink([](std::string_view) {}); }
    ~MutedConsole() { SetConsoleSink(nullptr); }
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;
};
